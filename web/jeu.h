#pragma once

#include "rules/controleur.h"
#include "rules/design.h"
#include "rules/fenetre.h"
#include "web/annonceur.h"
#include "web/minuterie.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>

#include <array>
#include <string>

/// The game's page, the browser's twin of the desktop window: the same components
/// (elements with the design's names, laid out by the page's HTML and CSS), the same
/// handlers handing clicks, arrow keys, taps and timer ticks to the game's controller,
/// and the same window operations, done on the page's elements.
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

    template <void (TForm1::*gestionnaire)()>
    static EM_BOOL clic(int type, const EmscriptenMouseEvent* evenement, void* page);
    static EM_BOOL toucheEnfoncee(int type, const EmscriptenKeyboardEvent* evenement, void* page);
    static EM_BOOL toucher(int type, const EmscriptenTouchEvent* evenement, void* page);
    static EM_BOOL prendreLeFocus(int type, const EmscriptenFocusEvent* evenement, void* page);
    static EM_BOOL devenirVisible(int type, const EmscriptenVisibilityChangeEvent* evenement, void* page);
    static EM_BOOL changerDeTaille(int type, const EmscriptenUiEvent* evenement, void* page);
    void ecrireLesExplications();
    [[nodiscard]] double basDesCases() const;
    void redonnerLeFocus();
    void donnerLeFocusAuPremierArret();

    [[nodiscard]] emscripten::val& element(chutecalc::Piece piece) { return composants.at(piece.rang); }
    [[nodiscard]] const emscripten::val& element(chutecalc::Piece piece) const { return composants.at(piece.rang); }

    // The window operations, in jeu_operations.cpp.
    void legenderPanneau(chutecalc::Piece panneau, const std::string& legende) override;
    [[nodiscard]] chutecalc::Position positionBrique() const override;
    void placerBrique(chutecalc::Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void teinterTerrain(chutecalc::Couleur couleur) override;
    void montrer(chutecalc::Piece piece, bool visible) override;
    [[nodiscard]] bool montre(chutecalc::Piece piece) const override;
    void activer(chutecalc::Piece piece, bool actif) override;
    [[nodiscard]] bool actif(chutecalc::Piece piece) const override;
    [[nodiscard]] bool aLeFocus(chutecalc::Piece piece) const override;
    void donnerLeFocusALaFenetre() override;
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
    /// The design's components, by their rank in its table.
    std::array<emscripten::val, chutecalc::design.size()> composants;
    /// The explanations as the design breaks their lines, and as sentences for a
    /// narrower box to wrap; on a touch screen, with how to play with the fingers.
    std::string explicationsDessinees;
    std::string explicationsEnPhrases;
    Annonceur annonceur{document};
    Minuterie chrono{chutecalc::chronoDuJeu.periode, [this] { chronoTimer(); }};
    Minuterie alerte{chutecalc::alerteDuJeu.periode, [this] { alerteTimer(); }};

    chutecalc::Controleur jeu{*this};
};
