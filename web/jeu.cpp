#include "web/jeu.h"

#include "rules/design.h"
#include "rules/geometrie.h"
#include "rules/phrases.h"
#include "rules/textes.h"
#include "web/composant.h"

#include <emscripten/key_codes.h>

#include <array>
#include <iterator>
#include <span>
#include <string>
#include <utility>

using emscripten::val;

namespace {

// The page's element of each component of the design, found by the component's name.
// Only the names come into the program: the page holds the rest of the design already.
template <std::size_t... rangs>
std::array<val, sizeof...(rangs)> elementsDuDesign(const val& document, std::index_sequence<rangs...> /*rangs*/) {
    static constexpr std::array noms{chutecalc::design.at(rangs).nom...};
    return {composant(document, std::string(noms.at(rangs)).c_str())...};
}

}  // namespace

TForm1::TForm1()
    : aire(composant(document, "aire")),
      composants(elementsDuDesign(document, std::make_index_sequence<chutecalc::design.size()>())) {
    relierEvenements();
    FormCreate();
    reprendreLesGestes();
}

void TForm1::relierEvenements() {
    emscripten_set_click_callback("#Button1", this, EM_FALSE, clic<&TForm1::Button1Click>);
    emscripten_set_click_callback("#Button2", this, EM_FALSE, clic<&TForm1::Button2Click>);
    emscripten_set_click_callback("#Button3", this, EM_FALSE, clic<&TForm1::Button3Click>);
    // Key preview: the page sees each key-down, in the capture phase, before the focused element.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, toucheEnfoncee);
    // Only touches on the play area itself: the controls laid over it take their own.
    emscripten_set_touchstart_callback("#aire", this, EM_FALSE, toucher);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, prendreLeFocus);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, devenirVisible);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, changerDeTaille);
}

// The design's ten lines where the box has the design's width (scaled or not); in a
// narrower one, a phone's, its sentences, which the box wraps where they fit.
void TForm1::ecrireLesExplications() {
    if (!montre(chutecalc::Memo1)) {
        return;  // no width to read: it is written as it is shown
    }
    val& Memo1 = element(chutecalc::Memo1);
    const bool etroite = Memo1["offsetWidth"].as<int>() < chutecalc::design.at(chutecalc::Memo1.rang).place.largeur;
    const std::string& texte = etroite ? explicationsEnPhrases : explicationsDessinees;
    if (Memo1["value"].as<std::string>() != texte) {
        Memo1.set("value", texte);
    }
}

// A phone turned while the explanations are open gives them another width.
EM_BOOL TForm1::changerDeTaille(int /*type*/, const EmscriptenUiEvent* /*evenement*/, void* page) {
    static_cast<TForm1*>(page)->ecrireLesExplications();
    return EM_FALSE;
}

void TForm1::FormCreate() {
    jeu.preparerPartie();
    val& Memo1 = element(chutecalc::Memo1);
    explicationsDessinees = Memo1["value"].as<std::string>();
    explicationsEnPhrases = chutecalc::enPhrases(explicationsDessinees);
    // On a touch screen the explanations also say how to play with the fingers.
    if (repond(document, "(pointer: coarse)")) {
        const std::string toucher = "\n" + std::string(chutecalc::explicationsDuToucher);
        explicationsDessinees += toucher;
        explicationsEnPhrases += "\n" + toucher;
    }
    Memo1.set("value", explicationsDessinees);
    donnerLeFocusAuPremierArret();
}

// What the player did while the game was loading acts now, in the order it came: a
// click is given again to its target, a key to the game as the window would take it,
// a tap on the play area to the game as the touch screen would give it.
void TForm1::reprendreLesGestes() {
    const val gestes = val::module_property("prendreLesGestesEnAttente")();
    for (int i = 0; i < gestes["length"].as<int>(); ++i) {
        const val geste = gestes[i];
        const auto type = geste["type"].as<std::string>();
        if (type == "click") {
            geste["target"].call<void>("click");
        } else if (type == "keydown") {
            FormKeyDown(geste["keyCode"].as<int>());
        } else {
            const val points = geste["changedTouches"];
            for (int j = 0; j < points["length"].as<int>(); ++j) {
                toucherA(points[j]["clientX"].as<double>(), points[j]["clientY"].as<double>());
            }
        }
    }
    composant(document, "jeu").call<void>("removeAttribute", val("aria-busy"));
}

void TForm1::Button1Click() { jeu.cliquer(chutecalc::Button1); }

void TForm1::Button2Click() { jeu.cliquer(chutecalc::Button2); }

void TForm1::Button3Click() { jeu.cliquer(chutecalc::Button3); }

void TForm1::chronoTimer() { jeu.ticDuChrono(); }

void TForm1::alerteTimer() { jeu.ticDeLAlerte(); }

void TForm1::FormKeyDown(int touche) {
    jeu.toucheEnfoncee(touche, {.gauche = DOM_VK_LEFT, .droite = DOM_VK_RIGHT, .bas = DOM_VK_DOWN});
}

template <void (TForm1::*gestionnaire)()>
EM_BOOL TForm1::clic(int /*type*/, const EmscriptenMouseEvent* /*evenement*/, void* page) {
    (static_cast<TForm1*>(page)->*gestionnaire)();
    return EM_FALSE;
}

// The key goes on to the focused element (the caret moves in a text box). What the
// browser keeps for itself, and what it must not do with the game's arrows, the
// page's own listener has settled before (page_1_touches_et_pressions.js).
EM_BOOL TForm1::toucheEnfoncee(int /*type*/, const EmscriptenKeyboardEvent* evenement, void* page) {
    static_cast<TForm1*>(page)->FormKeyDown(static_cast<int>(evenement->keyCode));
    return EM_FALSE;
}

// A tap on the play field is the game's: no zoom, no scroll, no emulated mouse click.
EM_BOOL TForm1::toucher(int /*type*/, const EmscriptenTouchEvent* evenement, void* page) {
    auto* moi = static_cast<TForm1*>(page);
    bool surLeTerrain = false;
    const std::span touches(std::data(evenement->touches), static_cast<std::size_t>(evenement->numTouches));
    for (const EmscriptenTouchPoint& point : touches) {
        if (point.isChanged != 0) {
            surLeTerrain |= moi->toucherA(static_cast<double>(point.clientX), static_cast<double>(point.clientY));
        }
    }
    return surLeTerrain ? EM_TRUE : EM_FALSE;
}

// The page may be scaled to the screen: the tap is read in the design's pixels.
bool TForm1::toucherA(double xPage, double yPage) {
    const val cadre = aire.call<val>("getBoundingClientRect");
    const double echelle = cadre["width"].as<double>() / aire["offsetWidth"].as<double>();
    const double x = (xPage - cadre["left"].as<double>()) / echelle;
    const double y = (yPage - cadre["top"].as<double>()) / echelle;
    using chutecalc::aireDeJeu;
    if (x < aireDeJeu.gauche || x >= aireDeJeu.droite() || y < aireDeJeu.haut || y >= basDesCases()) {
        return false;
    }
    jeu.toucher({static_cast<int>(x), static_cast<int>(y)});
    return true;
}

// A phone on its side makes the answer boxes taller than the design's.
double TForm1::basDesCases() const {
    const val& caseDeReponse = element(chutecalc::panneauxDesReponses.front());
    return caseDeReponse["offsetTop"].as<double>() + caseDeReponse["offsetHeight"].as<double>();
}

// A window made active again gives the focus to its first shown, enabled tab stop
// when nothing has it; so does the page, when its window or its tab comes back.
EM_BOOL TForm1::prendreLeFocus(int /*type*/, const EmscriptenFocusEvent* /*evenement*/, void* page) {
    static_cast<TForm1*>(page)->redonnerLeFocus();
    return EM_FALSE;
}

EM_BOOL TForm1::devenirVisible(int /*type*/, const EmscriptenVisibilityChangeEvent* evenement, void* page) {
    if (evenement->hidden == 0) {
        static_cast<TForm1*>(page)->redonnerLeFocus();
    }
    return EM_FALSE;
}

// When the window itself has the focus, as after a button hid itself, the focus stays
// there, where the arrows reach the game and screen readers keep handing them over.
// Only a page where nothing has the focus gives it to its first tab stop.
void TForm1::redonnerLeFocus() {
    if (document["activeElement"] == document["body"]) {
        donnerLeFocusAuPremierArret();
    }
}

void TForm1::donnerLeFocusAuPremierArret() {
    if (const auto arret = jeu.premierArret()) {
        element(*arret).call<void>("focus");
    }
}
