#include "web/jeu.h"

#include "rules/design.h"
#include "rules/geometrie.h"

#include <emscripten/key_codes.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The page's element of each component of the design, found by the component's name.
// Only the names come into the program: the page holds the rest of the design already.
template <std::size_t... rangs>
std::array<Element, sizeof...(rangs)> elementsDuDesign(std::index_sequence<rangs...> /*rangs*/) {
    return {Element(chutecalc::design.at(rangs).nom)...};
}

}  // namespace

// The start comes in two tasks, so that neither holds a slow phone long: the game is
// made, then it listens, and takes what the player did meanwhile, which the page kept.
TForm1::TForm1() : composants(elementsDuDesign(std::make_index_sequence<chutecalc::design.size()>())) {
    FormCreate();
    ensuite(
        [](void* page) {
            static_cast<TForm1*>(page)->relierEvenements();
            static_cast<TForm1*>(page)->reprendreLesGestes();
        },
        this);
}

void TForm1::relierEvenements() {
    element(chutecalc::Button1).ecouterLesClics(clic<&TForm1::Button1Click>, this);
    element(chutecalc::Button2).ecouterLesClics(clic<&TForm1::Button2Click>, this);
    element(chutecalc::Button3).ecouterLesClics(clic<&TForm1::Button3Click>, this);
    element(chutecalc::Button4).ecouterLesClics(clic<&TForm1::Button4Click>, this);
    element(chutecalc::Button5).ecouterLesClics(clic<&TForm1::Button5Click>, this);
    // Key preview: the page sees each key-down before the focused element.
    ecouterLesTouches(toucheEnfoncee, this);
    // Only touches on the play area itself: the controls laid over it take their own.
    aire.ecouterLesDoigts(toucher, this);
    // Anywhere else but on a control, a press may be a switch's; and a gamepad plays.
    ecouterLesAppuis(appuyer, this);
    ecouterLaManette(manette, this);
    ecouterLeRetour(revenir, this);
    ecouterLesRedimensionnements(changerDeTaille, this);
}

void TForm1::ecrireLesExplications() {
    if (!montre(chutecalc::Memo1)) {
        return;  // no width to read: it is written as it is shown
    }
    const Element& Memo1 = element(chutecalc::Memo1);
    Memo1.ecrireValeur(controleur.texteDesExplications(Memo1.largeur(), tactile));
}

// A phone turned while the explanations are open gives them another width.
void TForm1::changerDeTaille(void* page) { static_cast<TForm1*>(page)->ecrireLesExplications(); }

void TForm1::FormCreate() {
    controleur.preparerPartie();
    element(chutecalc::Memo1)
        .ecrireValeur(
            controleur.texteDesExplications(chutecalc::design.at(chutecalc::Memo1.rang).place.largeur, tactile));
    redonnerLeFocus();
}

// What the player did while the game was loading acts now, in the order it came: a
// click is given again to its target, a key to the game as the window would take it,
// a tap on the play area to the game as the touch screen would give it.
void TForm1::reprendreLesGestes() {
    const int nombre = prendreLesGestes();
    for (int numero = 0; numero < nombre; ++numero) {
        const GesteEnAttente geste{numero};
        switch (geste.nature()) {
            case GesteEnAttente::Nature::clic:
                geste.recliquer();
                break;
            case GesteEnAttente::Nature::touche:
                FormKeyDown(geste.touche(), geste.toucheDuSysteme());
                break;
            case GesteEnAttente::Nature::toucher:
                for (int point = 0; point < geste.points(); ++point) {
                    toucherA(geste.abscisse(point), geste.ordonnee(point));
                }
                break;
        }
    }
    jeuDansLaPage.retirerAttribut("aria-busy");
}

void TForm1::Button1Click() { controleur.cliquer(chutecalc::Button1); }

void TForm1::Button2Click() { controleur.cliquer(chutecalc::Button2); }

void TForm1::Button3Click() { controleur.cliquer(chutecalc::Button3); }

void TForm1::Button4Click() { controleur.cliquer(chutecalc::Button4); }

void TForm1::Button5Click() { controleur.cliquer(chutecalc::Button5); }

void TForm1::chronoTimer() { controleur.ticDuChrono(); }

void TForm1::alerteTimer() { controleur.ticDeLAlerte(); }

bool TForm1::FormKeyDown(int touche, bool duSysteme) {
    return controleur.toucheEnfoncee({.code = touche, .duSysteme = duSysteme}, {.gauche = DOM_VK_LEFT,
                                                                                .droite = DOM_VK_RIGHT,
                                                                                .bas = DOM_VK_DOWN,
                                                                                .espace = DOM_VK_SPACE,
                                                                                .entree = DOM_VK_RETURN});
}

template <void (TForm1::*gestionnaire)()>
void TForm1::clic(void* page) {
    (static_cast<TForm1*>(page)->*gestionnaire)();
}

// The key goes on to the focused element (the caret moves in a text box), unless the
// game takes it alone (a switch's, which a focused button would click on too). What
// the browser must not do with the game's arrows, the page's own listener has settled
// before (page/touches_et_pressions.js).
bool TForm1::toucheEnfoncee(void* page, int touche, bool duSysteme) {
    return static_cast<TForm1*>(page)->FormKeyDown(touche, duSysteme);
}

// A tap on the play field is the game's.
bool TForm1::toucher(void* page, double x, double y) { return static_cast<TForm1*>(page)->toucherA(x, y); }

bool TForm1::appuyer(void* page, int quoi) {
    constexpr std::array appuis{chutecalc::Appui::clicGauche, chutecalc::Appui::clicDroit, chutecalc::Appui::autreClic,
                                chutecalc::Appui::toucher};
    return static_cast<TForm1*>(page)->controleur.appuyerHorsDesControles(appuis.at(static_cast<std::size_t>(quoi)));
}

void TForm1::manette(void* page, int quoi) {
    constexpr std::array appuis{chutecalc::Appui::manetteA,      chutecalc::Appui::manetteB,
                                chutecalc::Appui::manetteGauche, chutecalc::Appui::manetteDroite,
                                chutecalc::Appui::manetteBas,    chutecalc::Appui::autreBoutonDeManette};
    static_cast<TForm1*>(page)->controleur.appuyerSurLaManette(appuis.at(static_cast<std::size_t>(quoi)));
}

// The page may be scaled to the screen: the tap is read in the design's pixels.
bool TForm1::toucherA(double xPage, double yPage) {
    return controleur.toucher(
        {static_cast<int>(std::floor(aire.abscisse(xPage))), ordonneeDuDessin(aire.ordonnee(yPage))});
}

// A phone on its side makes the answer boxes taller than the design's: a point on one
// is read at the same fraction of the design's box.
int TForm1::ordonneeDuDessin(double y) const {
    using chutecalc::hautDesReponses;
    const double basDesCases = element(chutecalc::panneauxDesReponses.front()).bas();
    if (y >= hautDesReponses && y < basDesCases) {
        y = hautDesReponses + (y - hautDesReponses) * chutecalc::hauteurCase / (basDesCases - hautDesReponses);
    }
    return static_cast<int>(std::floor(y));
}

// A window made active again gives the focus to its first shown, enabled tab stop
// when nothing has it; so does the page, when its window or its tab comes back.
void TForm1::revenir(void* page) { static_cast<TForm1*>(page)->redonnerLeFocus(); }

// When the window itself has the focus, as after a button hid itself, the focus stays
// there, where the arrows reach the game and screen readers keep handing them over.
// Only a page where nothing has the focus gives it to its first tab stop.
void TForm1::redonnerLeFocus() {
    if (!focusNullePart()) {
        return;
    }
    if (const auto arret = controleur.premierArret()) {
        element(*arret).prendreLeFocus();
    }
}
