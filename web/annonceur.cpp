#include "web/annonceur.h"

#include <emscripten/html5.h>

#include <utility>

using emscripten::val;

namespace {

val composant(const val& document, const char* nom) { return document.call<val>("getElementById", val(nom)); }

}  // namespace

Annonceur::Annonceur(val page)
    : document(std::move(page)),
      voix1(composant(document, "voix1")),
      voix2(composant(document, "voix2")),
      region(composant(document, "annonces")),
      auRepos(voix1.call<std::string>("getAttribute", val("aria-roledescription"))) {}

// Browsers tell screen readers where the focus is once a frame: a twin that had the
// focus for part of a frame only is never told. So the phrases of one frame all go to
// the twin that takes the focus in it, together; the last few only, should a hidden
// page, which has no frames, wake with a backlog.
void Annonceur::annoncer(const std::string& phrase) {
    if (!aLeFocus()) {
        ecrireDansLaRegion(phrase);
        return;
    }
    constexpr std::size_t phrasesGardees = 3;
    const bool premiere = dansLImage.empty();
    if (premiere) {
        emscripten_request_animation_frame(oublierLImage, this);
    }
    dansLImage.push_back(phrase);
    if (dansLImage.size() > phrasesGardees) {
        dansLImage.pop_front();
    }
    std::string texte;
    for (const std::string& dite : dansLImage) {
        texte += (texte.empty() ? "" : " ") + dite;
    }
    if (premiere) {
        donnerLaParole(texte);
    } else {
        document["activeElement"].call<void>("setAttribute", val("aria-roledescription"), val(texte));
    }
}

int Annonceur::oublierLImage(double /*instant*/, void* annonceur) {
    static_cast<Annonceur*>(annonceur)->dansLImage.clear();
    return EM_FALSE;
}

void Annonceur::prendreLeFocus() { donnerLaParole(auRepos); }

bool Annonceur::aLeFocus() const {
    const val focus = document["activeElement"];
    return focus == voix1 || focus == voix2;
}

void Annonceur::donnerLaParole(const std::string& texte) {
    const val suivante = document["activeElement"] == voix1 ? voix2 : voix1;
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
    constexpr int phrasesGardees = 5;
    val paragraphe = document.call<val>("createElement", val("p"));
    paragraphe.set("textContent", phrase);
    region.call<void>("append", paragraphe);
    while (region["childElementCount"].as<int>() > phrasesGardees) {
        region["firstElementChild"].call<void>("remove");
    }
}
