#include "rules/regles.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

// suspendue is what chuteSuspendue must be while the explanations are open, chronoApres whether
// the timer runs once they are closed.
struct Pause {
    const char* quand;
    bool commencee;
    bool perdue;
    bool suspendue;
    bool chronoApres;
};

/// What lies over the play field while the game waits: the explanations, or the map of
/// the tables, each opened by its button.
struct Volet {
    const char* nom;
    Piece bouton;
};

class PauseDUnVolet : public testing::TestWithParam<Volet> {};

INSTANTIATE_TEST_SUITE_P(Volets, PauseDUnVolet,
                         testing::Values(Volet{"explications", Button2}, Volet{"carte", Button5}),
                         [](const testing::TestParamInfo<Volet>& cas) { return std::string(cas.param.nom); });

// Each pauses a falling brick and lets it fall again, but never brings a game back
// that has not started or that is lost.
TEST_P(PauseDUnVolet, StopsARunningFallAndStartsItAgainOnlyInAGameStillOn) {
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
            jeu.controleur.cliquer(GetParam().bouton);
            jeu.controleur.cliquer(Button3);
            jeu.perdre();
        }
        jeu.controleur.cliquer(GetParam().bouton);
        EXPECT_FALSE(jeu.fenetre.chrono);
        EXPECT_EQ(jeu.partie().chuteSuspendue, suspendue);
        jeu.controleur.cliquer(Button3);
        EXPECT_EQ(jeu.fenetre.chrono, chronoApres);
        EXPECT_FALSE(jeu.partie().chuteSuspendue);
    }
}

// Each takes the place of its button, with the way back beside it; the other buttons
// stay where they are but cannot be clicked meanwhile.
TEST(Explications, OpenAndCloseShowingAndHidingTheirComponentsInTurn) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.vider();
    jeu.controleur.cliquer(Button2);
    EXPECT_EQ(jeu.fenetre.vider(),
              (std::vector<std::string>{"montrer Memo1", "desactiver Button1", "desactiver Button4",
                                        "desactiver Button5", "cacher Button2", "montrer Button3", "arreter chrono"}));
    jeu.controleur.cliquer(Button5);
    EXPECT_TRUE(jeu.fenetre.vider().empty()) << "the map's button is disabled under the explanations";
    jeu.controleur.cliquer(Button3);
    EXPECT_EQ(jeu.fenetre.vider(),
              (std::vector<std::string>{"cacher Memo1", "cacher StringGrid1", "activer Button1", "activer Button4",
                                        "activer Button2", "activer Button5", "montrer Button2", "montrer Button5",
                                        "cacher Button3", "demarrer chrono"}));
}

TEST(CarteDesTables, OpensAsTheExplanationsDoAndSaysWhatItSumsUp) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.fenetre.vider();
    jeu.fenetre.annonces.clear();
    jeu.controleur.cliquer(Button5);
    const std::string resume = "Mes tables : 0 sue, 0 \u00E0 revoir, 15 pas encore vues.";
    EXPECT_EQ(jeu.fenetre.vider(),
              (std::vector<std::string>{"dessiner StringGrid1 " + resume, "montrer StringGrid1", "desactiver Button1",
                                        "desactiver Button4", "desactiver Button2", "cacher Button5", "montrer Button3",
                                        "arreter chrono"}));
    EXPECT_EQ(jeu.fenetre.annonces, std::vector<std::string>{resume});
    jeu.controleur.cliquer(Button2);
    EXPECT_TRUE(jeu.fenetre.vider().empty()) << "the explanations' button is disabled under the map";
    jeu.controleur.cliquer(Button3);
    EXPECT_FALSE(jeu.fenetre.montre(StringGrid1));
    EXPECT_TRUE(jeu.fenetre.montre(Button5));
    EXPECT_TRUE(jeu.fenetre.chrono);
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
