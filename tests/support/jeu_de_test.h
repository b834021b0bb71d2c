#pragma once

#include "rules/choix.h"
#include "rules/controleur.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "tests/support/fenetre_factice.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chutecalc::test {

/// The keys' codes the tests' window gives: the browser's.
inline constexpr CodesDesTouches flechesDeTest{.gauche = 37, .droite = 39, .bas = 40, .espace = 32, .entree = 13};

/// One game as a window holds it: the controller on a fake window, prepared with a
/// seeded random source and a teacher's choice, and the moves a player makes, each
/// through the controller as the window hands it an event.
class JeuDeTest {
public:
    explicit JeuDeTest(std::uint64_t graine = 20261215, Choix choix = {});

    void nouvellePartie() { controleur.cliquer(Button1); }
    void gauche() { controleur.toucheEnfoncee({flechesDeTest.gauche}, flechesDeTest); }
    void droite() { controleur.toucheEnfoncee({flechesDeTest.droite}, flechesDeTest); }
    void accelerer() { controleur.toucheEnfoncee({flechesDeTest.bas}, flechesDeTest); }

    /// Steers the brick over column c with Left and Right, as a player would.
    void amenerSur(int c);

    /// Runs fall steps until the brick stands on its last row, one step from landing.
    void amenerEnBas();

    /// Runs fall steps until the brick lands.
    void laisserTomber();

    /// Lands the brick on its target column.
    void repondreJuste();

    /// Lands the brick on a column whose answer is not the expected one, if the
    /// five columns show any. @return whether such a column was found.
    bool repondreFaux();

    /// Makes `nombre` errors, answering right whenever no wrong column is on show.
    void seTromper(int nombre);

    /// Makes errors until the game is lost.
    void perdre();

    /// A board whose calculations are known: 7x8, 3x4, 2x10, 1x8 and 6x1, in that form,
    /// the brick carrying the first; the draws that follow are the seeded source's.
    void poserLePlateauConnu(Forme forme = Forme::multiplication);

    /// Lands the brick on column c and returns what that one step gave to hear.
    std::vector<std::string> entendreLaPoseSur(int c);

    /// A column, other than the target, that shows the expected answer.
    [[nodiscard]] std::optional<int> autreColonneJuste() const;

    /// The game in play, and the controller's random source, which a test may set
    /// as it needs.
    [[nodiscard]] const chutecalc::partie& partie() const { return controleur.partie; }
    [[nodiscard]] chutecalc::partie& partie() { return controleur.partie; }
    [[nodiscard]] Hasard& hasard() { return controleur.hasard; }

    FenetreFactice fenetre;
    Controleur controleur;
};

}  // namespace chutecalc::test
