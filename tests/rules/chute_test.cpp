#include "rules/geometrie.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

using Journal = std::vector<std::string>;

TEST(NouvellePartie, ResetsTheDisplayDrawsFiveColumnsAndLaunchesABrick) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();

    const auto& journal = jeu.fenetre.journal;
    const Journal debut(journal.begin(), journal.begin() + 9);
    EXPECT_EQ(debut, (Journal{"terrain #FFFFFF", "cacher Button1", "cacher Button4", "cacher Label2", "cacher Label6",
                              "cacher Label7", "effacer score", "intervalle chrono 1000",
                              "Panel2 " + jeu.fenetre.panneaux[1]}));
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(jeu.fenetre.panneaux[c], std::to_string(jeu.partie().colonneNumero(c).produit));
    }
    EXPECT_TRUE(jeu.fenetre.montre(calcul));
    EXPECT_EQ(jeu.partie().niveau, 5);
    EXPECT_EQ(jeu.partie().score, 0U);
    EXPECT_EQ(jeu.fenetre.score, "");
    EXPECT_EQ(journal.back(), "demarrer chrono");
}

TEST(Lancement, PutsTheTargetsCalculationOverTheMiddleColumn) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();

    const colonne& cible = jeu.partie().colonneNumero(jeu.partie().cible);
    EXPECT_GE(jeu.partie().cible, 1);
    EXPECT_LE(jeu.partie().cible, 5);
    EXPECT_EQ(jeu.fenetre.brique, (Position{280, 48}));
    EXPECT_EQ(jeu.fenetre.legendeBrique, std::to_string(cible.facteur1) + "x" + std::to_string(cible.facteur2));
    EXPECT_EQ(jeu.partie().attendu, cible.produit);
    EXPECT_TRUE(jeu.fenetre.chrono);
}

TEST(Chute, ABrickLeftAloneLandsOnTheEleventhStep) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();

    for (int pas = 1; pas <= 10; ++pas) {
        jeu.controleur.ticDuChrono();
        EXPECT_EQ(jeu.fenetre.brique.haut, 48 + 32 * pas);
    }
    jeu.fenetre.vider();
    jeu.controleur.ticDuChrono();
    const Journal journal = jeu.fenetre.vider();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "arreter chrono");
    EXPECT_EQ(jeu.fenetre.brique, (Position{280, 48}));
}

// Down runs a step on the spot and leaves the timer's ticks alone: pressing it ten
// times takes the brick to its last row, and the next tick lands it.
TEST(Chute, HasteningRunsStepsWithoutTouchingTheFallTimer) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.vider();

    for (int n = 0; n < 10; ++n) {
        jeu.accelerer();
    }
    EXPECT_EQ(jeu.fenetre.brique.haut, 368);
    for (const std::string& operation : jeu.fenetre.vider()) {
        EXPECT_EQ(operation.find("chrono"), std::string::npos) << operation;
    }
    jeu.controleur.ticDuChrono();
    EXPECT_EQ(jeu.fenetre.brique.haut, 48);
}

TEST(Chute, HasteningBeforeTheFirstGameDoesNothing) {
    test::JeuDeTest jeu;
    for (int n = 0; n < 20; ++n) {
        jeu.accelerer();
    }
    EXPECT_TRUE(jeu.fenetre.journal.empty());
    EXPECT_EQ(jeu.partie().score, 0U);
}

TEST(Chute, HasteningWorksWhileTheFallTimerIsStopped) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.arreterChrono();
    jeu.accelerer();
    EXPECT_EQ(jeu.fenetre.brique.haut, 80);
}

// Horizontal positions in pixels before and after the presses. The Left presses all come before
// the Right ones.
struct Pilotage {
    int depart;
    int gauche;  // presses of Left, then
    int droite;  // presses of Right
    int arrivee;
};

class PilotageDeLaBrique : public testing::TestWithParam<Pilotage> {};

TEST_P(PilotageDeLaBrique, MovesOneColumnAPressAndStopsAtTheEdges) {
    const Pilotage& cas = GetParam();
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.brique.gauche = cas.depart;
    for (int n = 0; n < cas.gauche; ++n) {
        jeu.gauche();
    }
    for (int n = 0; n < cas.droite; ++n) {
        jeu.droite();
    }
    EXPECT_EQ(jeu.fenetre.brique.gauche, cas.arrivee);
    EXPECT_EQ(jeu.fenetre.brique.haut, 48);
}

// Presses against an edge are not stored up: nine Lefts stop at 168, and a single Right then leads
// to 224.
INSTANTIATE_TEST_SUITE_P(Cas, PilotageDeLaBrique,
                         testing::Values(Pilotage{280, 1, 0, 224}, Pilotage{280, 0, 1, 336}, Pilotage{280, 2, 0, 168},
                                         Pilotage{280, 0, 2, 392}, Pilotage{168, 1, 0, 168}, Pilotage{392, 0, 1, 392},
                                         Pilotage{280, 9, 0, 168}, Pilotage{280, 0, 9, 392}, Pilotage{280, 9, 1, 224},
                                         Pilotage{392, 3, 0, 224}));

TEST(Pilotage, TheBrickCanStillBeSteeredOnItsLastRow) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    for (int n = 0; n < 10; ++n) {
        jeu.controleur.ticDuChrono();
    }
    jeu.droite();
    EXPECT_EQ(jeu.fenetre.brique, (Position{336, 368}));
}

// A column to reach and the exact journal the trip must leave, empty when the brick is already
// there.
struct Destination {
    int colonne;
    Journal placements;
};

// A tap on a column's answer box brings the brick there as the arrows would, one column a
// move, and the player hears the box it ends over, once. (A tap in the brick's own column
// hastens it or, on the brick, does nothing: the controller's tests.)
TEST(Pilotage, ABrickSentToAColumnGetsThereMoveByMoveAndIsHeardOnceThere) {
    const std::array cas{Destination{1, {"placer calcul 224,48", "placer calcul 168,48"}},
                         Destination{5, {"placer calcul 336,48", "placer calcul 392,48"}},
                         Destination{4, {"placer calcul 336,48"}}, Destination{2, {"placer calcul 224,48"}}};
    for (const auto& [colonne, placements] : cas) {
        test::JeuDeTest jeu;
        jeu.nouvellePartie();
        jeu.fenetre.vider();
        jeu.fenetre.annonces.clear();
        jeu.controleur.toucher({bordColonne(colonne) + largeurColonne / 2, hautDesReponses + hauteurCase / 2});
        EXPECT_EQ(jeu.fenetre.vider(), placements) << "to column " << colonne;
        const auto entendu = placements.empty()
                                 ? Journal{}
                                 : Journal{jeu.fenetre.panneaux[colonne] + ", case " + std::to_string(colonne)};
        EXPECT_EQ(jeu.fenetre.annonces, entendu) << "to column " << colonne;
    }
}

}  // namespace
}  // namespace chutecalc
