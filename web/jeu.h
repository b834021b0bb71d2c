#pragma once

#include "rules/design.h"
#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "rules/regles.h"
#include "web/annonceur.h"
#include "web/minuterie.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <string>

/// The game's page, the browser's twin of the desktop window: the same components
/// (elements with the design's names, laid out by the page's HTML and CSS), the same
/// handlers feeding clicks, arrow keys, taps and timer ticks to the same rules, and
/// the same window operations, done on the page's elements.
class TForm1 : private chutecalc::Fenetre {
public:
    TForm1();

private:
    void relierEvenements();
    void FormCreate();
    void reprendreLesGestes();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void chronoTimer();
    void alerteTimer();
    void FormKeyDown(int touche);
    bool toucherA(double xPage, double yPage);
    void toucherLeTerrain(double x, double y);

    template <emscripten::val TForm1::*bouton, void (TForm1::*gestionnaire)()>
    static EM_BOOL clic(int type, const EmscriptenMouseEvent* evenement, void* page);
    static EM_BOOL toucheEnfoncee(int type, const EmscriptenKeyboardEvent* evenement, void* page);
    static EM_BOOL toucher(int type, const EmscriptenTouchEvent* evenement, void* page);
    static EM_BOOL prendreLeFocus(int type, const EmscriptenFocusEvent* evenement, void* page);
    static EM_BOOL devenirVisible(int type, const EmscriptenVisibilityChangeEvent* evenement, void* page);
    static EM_BOOL changerDeTaille(int type, const EmscriptenUiEvent* evenement, void* page);
    void ecrireLesExplications();
    [[nodiscard]] double basDesCases() const;
    void redonnerLeFocus();

    void montrer(emscripten::val& composant, bool visible);

    // The window operations, in jeu_operations.cpp.
    void legenderPanneau(chutecalc::Panneau panneau, const std::string& legende) override;
    void montrerBrique() override;
    [[nodiscard]] chutecalc::Position positionBrique() const override;
    void placerBrique(chutecalc::Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void teinterTerrain(chutecalc::Couleur couleur) override;
    void montrerPerdu(bool visible) override;
    void montrerAlerte(bool visible) override;
    [[nodiscard]] bool alerteMontree() const override;
    void montrerNouvellePartie(bool visible) override;
    void activerNouvellePartie(bool actif) override;
    void montrerExplications(bool visible) override;
    void montrerBoutonExplications(bool visible) override;
    void montrerRetourAuJeu(bool visible) override;
    void demarrerChrono() override;
    void arreterChrono() override;
    [[nodiscard]] bool chronoActif() const override;
    [[nodiscard]] int intervalleChrono() const override;
    void reglerIntervalleChrono(int millisecondes) override;
    void demarrerAlerte() override;
    void arreterAlerte() override;
    [[nodiscard]] bool mouvementsReduits() const override;
    void annoncer(const std::string& phrase) override;

    emscripten::val document = emscripten::val::global("document");
    emscripten::val aire;
    /// The design's components, by their rank in its table; those the handlers and the
    /// window operations name are the same elements again.
    std::array<emscripten::val, chutecalc::design.size()> composants;
    emscripten::val Shape1;
    emscripten::val Label2;
    emscripten::val Label3;
    emscripten::val calcul;
    emscripten::val Button1;
    emscripten::val Edit1;
    emscripten::val Button2;
    emscripten::val Memo1;
    emscripten::val Button3;
    /// The explanations as the design breaks their lines, and as sentences for a
    /// narrower box to wrap; on a touch screen, with how to play with the fingers.
    std::string explicationsDessinees;
    std::string explicationsEnPhrases;
    Annonceur annonceur{document};
    Minuterie chrono{chutecalc::chronoDuJeu.periode, [this] { chronoTimer(); }};
    Minuterie alerte{chutecalc::alerteDuJeu.periode, [this] { alerteTimer(); }};

    chutecalc::partie partie;
    chutecalc::Hasard hasard;
    chutecalc::Regles regles{partie, *this, hasard};
};
