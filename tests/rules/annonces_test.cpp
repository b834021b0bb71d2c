#include "rules/annonces.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chutecalc {
namespace {

using Annonces = std::vector<std::string>;

// What a player hears, event by event, on a board whose calculations are known: the
// brick carries 7x8 from column 1, and only column 1 shows 56.
class CeQuOnEntend : public testing::Test {
protected:
    void SetUp() override {
        jeu.nouvellePartie();
        jeu.poserLePlateauConnu();
    }

    Annonces poserSur(int c) { return jeu.entendreLaPoseSur(c); }

    test::JeuDeTest jeu;
};

TEST_F(CeQuOnEntend, ALaunchSaysTheCalculationInWordsThenTheFiveProductsInOrder) {
    EXPECT_EQ(annonceDuLancement(jeu.partie()), "7 fois 8. R\u00E9ponses : 56, 12, 20, 8, 6.");
}

TEST_F(CeQuOnEntend, ANewGameIsHeardAsOneLaunch) {
    test::JeuDeTest autre;
    autre.nouvellePartie();
    EXPECT_EQ(autre.fenetre.annonces, Annonces{"1 fois 1. R\u00E9ponses : 1, 9, 10, 30, 8."});
}

// The box's place makes two moves in a row differ, which some screen readers need
// to say the second; a key that moves nothing says nothing.
TEST_F(CeQuOnEntend, EachMoveSaysTheBoxNowUnderTheBrickAndItsPlace) {
    struct Cas {
        int depuis;
        void (test::JeuDeTest::*touche)();
        Annonces entendu;
    };
    const std::vector<Cas> cas{
        {3, &test::JeuDeTest::gauche, {"12, case 2"}},
        {3, &test::JeuDeTest::droite, {"8, case 4"}},
        {2, &test::JeuDeTest::gauche, {"56, case 1"}},
        {4, &test::JeuDeTest::droite, {"6, case 5"}},
        {1, &test::JeuDeTest::gauche, {}},
        {5, &test::JeuDeTest::droite, {}},
        {3, &test::JeuDeTest::accelerer, {}},
    };
    for (const Cas& un : cas) {
        jeu.amenerSur(un.depuis);
        jeu.fenetre.annonces.clear();
        (jeu.*un.touche)();
        EXPECT_EQ(jeu.fenetre.annonces, un.entendu) << "from column " << un.depuis;
    }
}

TEST(CeQuOnEntendAvantLaPartie, MovingTheHiddenBrickBeforeTheFirstGameSaysNothing) {
    test::JeuDeTest jeu;
    jeu.gauche();
    jeu.droite();
    jeu.accelerer();
    EXPECT_TRUE(jeu.fenetre.annonces.empty());
}

// The verdict and the next brick are one phrase: a second one would cut the first short.
TEST_F(CeQuOnEntend, ARightLandingSaysTheScoreThenTheNextBrick) {
    jeu.partie().score = 12;
    const Annonces entendu = poserSur(1);
    ASSERT_EQ(entendu.size(), 1U);
    EXPECT_EQ(entendu.front(), "Juste ! Score : 13. 3 fois 4. R\u00E9ponses : 6, 12, 20, 8, 6.");
}

TEST_F(CeQuOnEntend, AWrongLandingSaysTheRightAnswerAndTheCountThenTheNextBrick) {
    jeu.partie().erreurs = 2;
    const Annonces entendu = poserSur(2);
    ASSERT_EQ(entendu.size(), 1U);
    EXPECT_EQ(entendu.front(), "Faux : 7 fois 8 font 56. Erreurs : 3. 2 fois 10. R\u00E9ponses : 30, 6, 20, 8, 6.");
}

TEST_F(CeQuOnEntend, TheNinthErrorSaysTheAlertOnce) {
    jeu.partie().erreurs = 8;
    const Annonces entendu = poserSur(2);
    ASSERT_EQ(entendu.size(), 1U);
    EXPECT_EQ(entendu.front(),
              "Faux : 7 fois 8 font 56. Erreurs : 9. Vous n'avez plus le droit \u00E0 l'erreur ! 2 fois 10. "
              "R\u00E9ponses : 30, 6, 20, 8, 6.");
}

// Then what was missed in the game, here the one error it made.
TEST_F(CeQuOnEntend, TheTenthErrorSaysTheRightAnswerThenTheLossWithTheScoreThenWhatToGoOver) {
    jeu.partie().erreurs = 9;
    jeu.partie().score = 13;
    EXPECT_EQ(poserSur(2), Annonces{"Faux : 7 fois 8 font 56. Erreurs : 10. Perdu ! Score : 13. Pour rejouer : Tab, "
                                    "puis Espace. \u00C0 revoir : 7 fois 8, 56."});
}

}  // namespace
}  // namespace chutecalc
