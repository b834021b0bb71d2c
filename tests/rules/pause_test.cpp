#include "rules/regles.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

struct Pause {
    const char* quand;
    bool commencee;
    bool perdue;
    bool suspendue;
    bool chronoApres;
};

// The explanations pause a falling brick and let it fall again, but never bring a
// game back that has not started or that is lost.
TEST(PauseDesExplications, StopsARunningFallAndStartsItAgainOnlyInAGameStillOn) {
    const std::array cas{Pause{"before the first game", false, false, false, false},
                         Pause{"while the brick falls", true, false, true, true},
                         Pause{"after a loss, paused earlier in the game", true, true, false, false}};
    for (const auto& [quand, commencee, perdue, suspendue, chronoApres] : cas) {
        SCOPED_TRACE(quand);
        test::JeuDeTest jeu;
        if (commencee) {
            jeu.nouvellePartie();
        }
        if (perdue) {
            jeu.controleur.cliquer(Button2);
            jeu.controleur.cliquer(Button3);
            jeu.perdre();
        }
        jeu.controleur.cliquer(Button2);
        EXPECT_FALSE(jeu.fenetre.chrono);
        EXPECT_EQ(jeu.partie().chuteSuspendue, suspendue);
        jeu.controleur.cliquer(Button3);
        EXPECT_EQ(jeu.fenetre.chrono, chronoApres);
        EXPECT_FALSE(jeu.partie().chuteSuspendue);
    }
}

// The explanations take the place of their button, with the way back beside them;
// "Nouvelle partie" stays where it is but cannot be clicked meanwhile.
TEST(Explications, OpenAndCloseShowingAndHidingTheirComponentsInTurn) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.vider();
    jeu.controleur.cliquer(Button2);
    EXPECT_EQ(jeu.fenetre.vider(),
              (std::vector<std::string>{"montrer Memo1", "desactiver Button1", "desactiver Button4", "cacher Button2",
                                        "montrer Button3", "arreter chrono"}));
    jeu.controleur.cliquer(Button3);
    EXPECT_EQ(jeu.fenetre.vider(), (std::vector<std::string>{"cacher Memo1", "activer Button1", "activer Button4",
                                                             "montrer Button2", "cacher Button3", "demarrer chrono"}));
}

struct Clignotement {
    bool moinsDeMouvement;
    bool avant;
    bool apres;
};

TEST(Alerte, EachTickTurnsItOverUnlessThePlayerAskedForLessMotion) {
    const std::array cas{Clignotement{false, false, true}, Clignotement{false, true, false},
                         Clignotement{true, false, true}, Clignotement{true, true, true}};
    for (const auto& [moinsDeMouvement, avant, apres] : cas) {
        test::JeuDeTest jeu;
        jeu.fenetre.moinsDeMouvement = moinsDeMouvement;
        jeu.fenetre.visibles.at(Label3.rang) = avant;
        jeu.controleur.ticDeLAlerte();
        EXPECT_EQ(jeu.fenetre.montre(Label3), apres) << "less motion " << moinsDeMouvement << ", shown " << avant;
    }
}

}  // namespace
}  // namespace chutecalc
