#include "web/annonceur.h"

#include "rules/design.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

Annonceur::~Annonceur() {
    if (reveil) {
        emscripten_clear_timeout(*reveil);
    }
}

void Annonceur::annoncer(const std::string& phrase) {
    if (!aLeFocus() && cadence.vide()) {
        ecrireDansLaRegion(phrase);
        return;
    }
    const std::optional<double> attente = cadence.garder(phrase, emscripten_get_now());
    if (attente && *attente <= 0) {
        dire();
    } else if (attente) {
        reveil = emscripten_set_timeout(reveiller, *attente, this);
    }
}

void Annonceur::reveiller(void* annonceur) {
    auto* moi = static_cast<Annonceur*>(annonceur);
    moi->reveil.reset();
    moi->dire();
}

void Annonceur::dire() {
    const std::string texte = cadence.prendre();
    if (aLeFocus()) {
        donnerLaParole(texte);
        cadence.aParle(emscripten_get_now());
    } else {
        ecrireDansLaRegion(texte);
    }
}

void Annonceur::prendreLeFocus() { donnerLaParole(std::string(chutecalc::fenetreDuJeu.nomAccessible)); }

bool Annonceur::aLeFocus() const { return voixQuiALeFocus() != voix.end(); }

const Element* Annonceur::voixQuiALeFocus() const {
    return std::find_if(voix.begin(), voix.end(), [](const Element& une) { return une.aLeFocus(); });
}

// Each phrase to the next twin in turn: a screen reader that missed one focus still
// hears the next as a new one, never as the focus it already had.
void Annonceur::donnerLaParole(const std::string& texte) {
    const Element* const active = voixQuiALeFocus();
    const auto rang = static_cast<std::size_t>(active - voix.begin());
    const Element& suivante = voix.at(active == voix.end() ? 0 : (rang + 1) % voix.size());
    suivante.ecrireAttribut("aria-roledescription", texte);
    suivante.prendreLeFocus();
}

// Each phrase is a paragraph of its own, added to the region: browsers tell screen
// readers what a frame changed, and two phrases written over each other in one frame
// would leave them the last one only. The last few stay, which is more than one frame
// ever brings.
void Annonceur::ecrireDansLaRegion(const std::string& phrase) {
    region.ajouterParagraphe(phrase, Cadence::paragraphesGardes);
}
