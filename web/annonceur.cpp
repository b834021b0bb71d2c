#include "web/annonceur.h"

#include "web/composant.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <utility>

using emscripten::val;

Annonceur::Annonceur(val page)
    : document(std::move(page)),
      voix{composant(document, "voix1"), composant(document, "voix2"), composant(document, "voix3")},
      region(composant(document, "annonces")),
      auRepos(voix[0].call<std::string>("getAttribute", val("aria-roledescription"))) {}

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

void Annonceur::prendreLeFocus() { donnerLaParole(auRepos); }

bool Annonceur::aLeFocus() const { return voixQuiALeFocus() != voix.end(); }

const val* Annonceur::voixQuiALeFocus() const {
    const val focus = document["activeElement"];
    return std::find_if(voix.begin(), voix.end(), [&focus](const val& une) { return focus == une; });
}

// Each phrase to the next twin in turn: a screen reader that missed one focus still
// hears the next as a new one, never as the focus it already had.
void Annonceur::donnerLaParole(const std::string& texte) {
    const val* const active = voixQuiALeFocus();
    const auto rang = static_cast<std::size_t>(active - voix.begin());
    const val& suivante = voix.at(active == voix.end() ? 0 : (rang + 1) % voix.size());
    suivante.call<void>("setAttribute", val("aria-roledescription"), val(texte));
    val sansDefiler = val::object();
    sansDefiler.set("preventScroll", true);
    suivante.call<void>("focus", sansDefiler);
}

// Each phrase is a paragraph of its own, added to the region: browsers tell screen
// readers what a frame changed, and two phrases written over each other in one frame
// would leave them the last one only. The last few stay, which is more than one frame
// ever brings.
void Annonceur::ecrireDansLaRegion(const std::string& phrase) {
    val paragraphe = document.call<val>("createElement", val("p"));
    paragraphe.set("textContent", phrase);
    region.call<void>("append", paragraphe);
    while (region["childElementCount"].as<int>() > Cadence::paragraphesGardes) {
        region["firstElementChild"].call<void>("remove");
    }
}
