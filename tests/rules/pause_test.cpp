#include "rules/regles.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>

namespace chutecalc {
namespace {

struct Pause {
    const char* quand;
    bool commencee;
    bool perdue;
    bool reprendre;
    bool chronoApres;
};

// The explanations pause a falling brick and let it fall again, but never bring a
// game back that has not started or that is lost.
TEST(PauseDesExplications, StopsARunningFallAndStartsItAgainOnlyInAGameStillOn) {
    const std::array cas{Pause{"before the first game", false, false, false, false},
                         Pause{"while the brick falls", true, false, true, true},
                         Pause{"after a loss, paused earlier in the game", true, true, true, false}};
    for (const auto& [quand, commencee, perdue, reprendre, chronoApres] : cas) {
        SCOPED_TRACE(quand);
        test::JeuDeTest jeu;
        if (commencee) {
            jeu.regles.nouvellePartie();
        }
        if (perdue) {
            jeu.regles.suspendreLaChute();
            jeu.regles.reprendreLaChute();
            jeu.perdre();
        }
        jeu.regles.suspendreLaChute();
        EXPECT_FALSE(jeu.fenetre.chrono);
        EXPECT_EQ(jeu.partie.reprendre, reprendre);
        jeu.regles.reprendreLaChute();
        EXPECT_EQ(jeu.fenetre.chrono, chronoApres);
    }
}

struct Touche {
    int code = 0;
    Position brique;
};

TEST(Touches, LeftAndRightSteerDownHastensAndAnyOtherKeyDoesNothing) {
    constexpr Fleches fleches{.gauche = 37, .droite = 39, .bas = 40};
    const std::array cas{Touche{37, {224, 48}}, Touche{39, {336, 48}}, Touche{40, {280, 80}}, Touche{38, {280, 48}},
                         Touche{32, {280, 48}}};
    for (const auto& [code, brique] : cas) {
        test::JeuDeTest jeu;
        jeu.regles.nouvellePartie();
        jeu.regles.toucheEnfoncee(code, fleches);
        EXPECT_EQ(jeu.fenetre.brique, brique) << "key " << code;
    }
}

}  // namespace
}  // namespace chutecalc
