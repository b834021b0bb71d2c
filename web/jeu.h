#pragma once

#include "rules/controleur.h"
#include "rules/design.h"
#include "rules/fenetre.h"
#include "web/annonceur.h"
#include "web/element.h"
#include "web/lien.h"
#include "web/minuterie.h"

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
    void Button4Click();
    void Button5Click();
    void chronoTimer();
    void alerteTimer();
    bool FormKeyDown(int touche, bool duSysteme);
    bool toucherA(double xPage, double yPage);

    // The page's events, each handed to the page's TForm1 (`page`).
    template <void (TForm1::*gestionnaire)()>
    static void clic(void* page);
    static bool toucheEnfoncee(void* page, int touche, bool duSysteme);
    static bool toucher(void* page, double x, double y);
    static bool appuyer(void* page, int quoi);
    static void manette(void* page, int quoi);
    static void revenir(void* page);
    static void changerDeTaille(void* page);
    void ecrireLesExplications();
    [[nodiscard]] int ordonneeDuDessin(double y) const;
    void redonnerLeFocus();

    [[nodiscard]] const Element& element(chutecalc::Piece piece) const { return composants.at(piece.rang); }

    // The window operations, in jeu_operations.cpp.
    void legenderPanneau(chutecalc::Piece panneau, const std::string& legende) override;
    void ecrireParagraphe(chutecalc::Piece paragraphe, const std::string& texte) override;
    void dessinerLaCarte(const chutecalc::Carte& carte) override;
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
    void entourerLaCase(chutecalc::Piece panneau, bool entouree) override;
    [[nodiscard]] double maintenant() const override;
    [[nodiscard]] bool mouvementsReduits() const override;
    void annoncer(const std::string& phrase) override;

    Element jeuDansLaPage{"jeu"};
    Element aire{"aire"};
    /// The design's components, by their rank in its table.
    std::array<Element, chutecalc::design.size()> composants;
    /// On a touch screen the explanations also say how to play with the fingers.
    const bool tactile = repond("(pointer: coarse)");
    Annonceur annonceur;
    Minuterie chrono{chutecalc::chronoDuJeu.periode, [](void* page) { static_cast<TForm1*>(page)->chronoTimer(); },
                     this};
    Minuterie alerte{chutecalc::alerteDuJeu.periode, [](void* page) { static_cast<TForm1*>(page)->alerteTimer(); },
                     this};

    chutecalc::Controleur controleur{*this, lectureDuLien()};
};
