#include "web/jeu.h"

#include "rules/geometrie.h"
#include "rules/preparation.h"

#include <emscripten/key_codes.h>

#include <array>
#include <iterator>
#include <span>
#include <string>

using emscripten::val;

namespace {

val composant(const val& document, const char* nom) { return document.call<val>("getElementById", val(nom)); }

bool montre(const val& element) { return !element["hidden"].as<bool>(); }

// What a player can click, or give the focus to.
bool actif(const val& element) { return montre(element) && !element["disabled"].as<bool>(); }

// With Alt, Ctrl or Meta held, the arrows are the browser's: back, forward, word moves.
bool pourLeNavigateur(bool alt, bool ctrl, bool meta) { return alt || ctrl || meta; }

// Where taps are the game's, in the design's coordinates: the columns, from the
// brick's launch row down to the bottom of the answer boxes.
constexpr int terrainGauche = chutecalc::bordLePlusAGauche;
constexpr int terrainDroite = chutecalc::bordLePlusADroite + chutecalc::largeurCase;
constexpr int terrainHaut = chutecalc::depart.haut;
constexpr int terrainBas = chutecalc::basDesReponses;

}  // namespace

TForm1::TForm1()
    : aire(composant(document, "aire")),
      Shape1(composant(document, "Shape1")),
      Label2(composant(document, "Label2")),
      Label3(composant(document, "Label3")),
      calcul(composant(document, "calcul")),
      Panel2(composant(document, "Panel2")),
      Panel3(composant(document, "Panel3")),
      Panel4(composant(document, "Panel4")),
      Panel5(composant(document, "Panel5")),
      Panel6(composant(document, "Panel6")),
      Button1(composant(document, "Button1")),
      Edit1(composant(document, "Edit1")),
      Button2(composant(document, "Button2")),
      Memo1(composant(document, "Memo1")),
      Button3(composant(document, "Button3")),
      annonces(composant(document, "annonces")) {
    relierEvenements();
    FormCreate();
    reprendreLesGestes();
}

void TForm1::relierEvenements() {
    emscripten_set_click_callback("#Button1", this, EM_FALSE, (clic<&TForm1::Button1, &TForm1::Button1Click>));
    emscripten_set_click_callback("#Button2", this, EM_FALSE, (clic<&TForm1::Button2, &TForm1::Button2Click>));
    emscripten_set_click_callback("#Button3", this, EM_FALSE, (clic<&TForm1::Button3, &TForm1::Button3Click>));
    // Key preview: the page sees each key-down, in the capture phase, before the focused element.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE, toucheEnfoncee);
    // Only touches on the play area itself: the controls laid over it take their own.
    emscripten_set_touchstart_callback("#aire", this, EM_FALSE, toucher);
    emscripten_set_mousedown_callback("#aire", this, EM_FALSE, presserLaSouris);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, prendreLeFocus);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, devenirVisible);
}

void TForm1::FormCreate() {
    chutecalc::preparerPartie(partie, hasard, chutecalc::panneauxDesReponses);
    Button1.call<void>("focus");
}

// What the player did while the game was loading acts now, in the order it came: a
// click is given again to its target, a key to the game as the window would take it.
void TForm1::reprendreLesGestes() {
    const val garder = val::module_property("garderLesGestes");
    for (const char* type : {"click", "keydown"}) {
        val::global().call<void>("removeEventListener", val(type), garder, val(true));
    }
    const val gestes = val::module_property("gestesEnAttente");
    for (int i = 0; i < gestes["length"].as<int>(); ++i) {
        const val geste = gestes[i];
        if (geste["type"].as<std::string>() == "click") {
            geste["target"].call<void>("click");
        } else if (!pourLeNavigateur(geste["altKey"].as<bool>(), geste["ctrlKey"].as<bool>(),
                                     geste["metaKey"].as<bool>())) {
            FormKeyDown(geste["keyCode"].as<int>());
        }
    }
    composant(document, "jeu").call<void>("removeAttribute", val("aria-busy"));
}

void TForm1::Button1Click() { regles.nouvellePartie(); }

void TForm1::chronoTimer() { regles.descendreBrique(); }

void TForm1::alerteTimer() { montrerAlerte(!montre(Label3)); }

void TForm1::FormKeyDown(int touche) {
    regles.toucheEnfoncee(touche, {.gauche = DOM_VK_LEFT, .droite = DOM_VK_RIGHT, .bas = DOM_VK_DOWN});
}

// Tablets have no arrow keys: a tap on the play field left of the brick steers it
// left, right of it steers it right, and below it in its column hastens it.
void TForm1::toucherLeTerrain(double x, double y) {
    const chutecalc::Position brique = positionBrique();
    if (x < brique.gauche) {
        regles.dirigerGauche();
    } else if (x >= brique.gauche + chutecalc::largeurCase) {
        regles.dirigerDroite();
    } else if (y >= brique.haut + chutecalc::hauteurCase) {
        regles.accelererChute();
    }
}

// A player can never click a hidden or disabled button, and no other channel (a
// script's click(), an assistive tool's action) may set off its handler either.
template <val TForm1::*bouton, void (TForm1::*gestionnaire)()>
EM_BOOL TForm1::clic(int /*type*/, const EmscriptenMouseEvent* /*evenement*/, void* page) {
    auto* moi = static_cast<TForm1*>(page);
    const val& element = moi->*bouton;
    if (actif(element)) {
        (moi->*gestionnaire)();
    }
    return EM_FALSE;
}

// The key goes on to the focused element (the caret moves in a text box); outside
// the text boxes the arrows are the game's alone and never scroll the page.
EM_BOOL TForm1::toucheEnfoncee(int /*type*/, const EmscriptenKeyboardEvent* evenement, void* page) {
    if (pourLeNavigateur(evenement->altKey != 0, evenement->ctrlKey != 0, evenement->metaKey != 0)) {
        return EM_FALSE;
    }
    auto* moi = static_cast<TForm1*>(page);
    const auto touche = static_cast<int>(evenement->keyCode);
    moi->FormKeyDown(touche);
    const bool fleche = touche == DOM_VK_LEFT || touche == DOM_VK_RIGHT || touche == DOM_VK_DOWN || touche == DOM_VK_UP;
    const val focus = moi->document["activeElement"];
    const bool dansUnTexte = focus == moi->Edit1 || focus == moi->Memo1;
    return fleche && !dansUnTexte ? EM_TRUE : EM_FALSE;
}

// A tap on the play field is the game's: no zoom, no scroll, no emulated mouse click.
// The page may be scaled to the screen: the tap is read in the design's pixels.
EM_BOOL TForm1::toucher(int /*type*/, const EmscriptenTouchEvent* evenement, void* page) {
    auto* moi = static_cast<TForm1*>(page);
    const val cadre = moi->aire.call<val>("getBoundingClientRect");
    const double echelle = cadre["width"].as<double>() / moi->aire["offsetWidth"].as<double>();
    bool surLeTerrain = false;
    const std::span touches(std::data(evenement->touches), static_cast<std::size_t>(evenement->numTouches));
    for (const EmscriptenTouchPoint& point : touches) {
        const double x = (static_cast<double>(point.clientX) - cadre["left"].as<double>()) / echelle;
        const double y = (static_cast<double>(point.clientY) - cadre["top"].as<double>()) / echelle;
        if (point.isChanged != 0 && x >= terrainGauche && x < terrainDroite && y >= terrainHaut && y < terrainBas) {
            moi->toucherLeTerrain(x, y);
            surLeTerrain = true;
        }
    }
    return surLeTerrain ? EM_TRUE : EM_FALSE;
}

// The play area takes the focus when a button hides itself; a click where no control
// lies leaves the focus where it was, as in the window.
EM_BOOL TForm1::presserLaSouris(int /*type*/, const EmscriptenMouseEvent* /*evenement*/, void* /*page*/) {
    return EM_TRUE;
}

// A window made active again gives the focus to its first shown, enabled tab stop
// when nothing has it; so does the page, when its window or its tab comes back.
EM_BOOL TForm1::prendreLeFocus(int /*type*/, const EmscriptenFocusEvent* /*evenement*/, void* page) {
    static_cast<TForm1*>(page)->activer();
    return EM_FALSE;
}

EM_BOOL TForm1::devenirVisible(int /*type*/, const EmscriptenVisibilityChangeEvent* evenement, void* page) {
    if (evenement->hidden == 0) {
        static_cast<TForm1*>(page)->activer();
    }
    return EM_FALSE;
}

void TForm1::activer() {
    if (document["activeElement"] != document["body"]) {
        return;
    }
    for (const val* arret : {&Button1, &Edit1, &Button2, &Memo1, &Button3}) {
        if (actif(*arret)) {
            arret->call<void>("focus");
            return;
        }
    }
}

// Hiding the focused element leaves the focus on the window itself, the play area,
// where the arrow keys reach the game and nothing else, and where screen readers
// pass them on.
void TForm1::cacher(val composant) {
    if (composant == document["activeElement"]) {
        val sansDefiler = val::object();
        sansDefiler.set("preventScroll", true);
        aire.call<void>("focus", sansDefiler);
    }
    composant.set("hidden", true);
}

val TForm1::panneauDe(chutecalc::Panneau panneau) const {
    const std::array reponses{&Panel2, &Panel3, &Panel4, &Panel5, &Panel6};
    return *reponses.at(chutecalc::rangDuPanneau(panneau));
}
