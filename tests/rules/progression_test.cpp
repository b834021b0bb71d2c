#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace chutecalc {
namespace {

struct Palier {
    std::uint32_t bonnesReponses;
    int niveau;
    int intervalle;
};

// One long game, checked at each step of the progression: new factors every 20
// right answers, then a faster fall, never faster than 100 ms.
TEST(Progression, RightAnswersBringNewFactorsThenAFasterFall) {
    const std::vector<Palier> paliers{{19, 5, 1000},   {20, 6, 1000},   {40, 7, 1000},   {60, 8, 1000},
                                      {80, 9, 1000},   {100, 10, 1000}, {120, 11, 1000}, {140, 12, 1000},
                                      {160, 13, 1000}, {179, 13, 1000}, {180, 14, 1000}, {199, 14, 1000},
                                      {200, 14, 900},  {220, 14, 800},  {340, 14, 200},  {359, 14, 200},
                                      {360, 14, 100},  {380, 14, 100},  {420, 14, 100}};
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    for (const Palier& palier : paliers) {
        while (jeu.partie().score < palier.bonnesReponses) {
            jeu.repondreJuste();
        }
        SCOPED_TRACE(palier.bonnesReponses);
        EXPECT_EQ(jeu.partie().niveau, palier.niveau);
        EXPECT_EQ(jeu.fenetre.intervalle, palier.intervalle);
    }
    EXPECT_EQ(jeu.partie().erreurs, 0);
}

TEST(Progression, WrongAnswersNeitherRaiseTheLevelNorSpeedUp) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    for (int n = 0; n < 9; ++n) {
        ASSERT_TRUE(jeu.repondreFaux());
    }
    EXPECT_EQ(jeu.partie().niveau, 5);
    EXPECT_EQ(jeu.fenetre.intervalle, 1000);
}

// A child's score must never fall back to zero, however long the game.
TEST(Progression, TheScoreKeepsCountingPast16Bits) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    jeu.partie().score = 65535;
    jeu.repondreJuste();
    EXPECT_EQ(jeu.partie().score, 65536U);
    EXPECT_EQ(jeu.fenetre.score, "65536");

    jeu.partie().score = 65539;  // the next one is a multiple of 20
    jeu.repondreJuste();
    EXPECT_EQ(jeu.partie().niveau, 6);
}

}  // namespace
}  // namespace chutecalc
