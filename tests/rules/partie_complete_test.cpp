#include "rules/geometrie.h"
#include "rules/tables.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

namespace chutecalc {
namespace {

void verifierColonnes(const test::JeuDeTest& jeu) {
    for (int c = 1; c <= 5; ++c) {
        const colonne& colonne = jeu.partie().colonneNumero(c);
        ASSERT_EQ(colonne.produit, colonne.facteur1 * colonne.facteur2);
        ASSERT_EQ(jeu.fenetre.panneaux.at(c), std::to_string(colonne.produit));
    }
}

// Whole games through the fake window, as a child who answers two right for one
// wrong plays them, from the first click to the loss and into the next game.
class PartieComplete : public testing::TestWithParam<std::uint64_t> {};

TEST_P(PartieComplete, IsPlayedFromTheFirstBrickToTheLossAndAgain) {
    test::JeuDeTest jeu(GetParam());
    for (int manche = 0; manche < 2; ++manche) {
        jeu.nouvellePartie();
        int tour = 0;
        while (jeu.partie().erreurs < 10) {
            const bool aRateExpres = tour++ % 3 == 2 && jeu.repondreFaux();
            if (!aRateExpres) {
                jeu.repondreJuste();
            }
            verifierColonnes(jeu);
            ASSERT_EQ(jeu.fenetre.terrain, jeu.partie().erreurs == 0 ? blanc : teinte(jeu.partie().erreurs));
            ASSERT_EQ(jeu.fenetre.alerte, jeu.partie().erreurs == 9);
        }
        EXPECT_GE(jeu.partie().score, 18U);
        EXPECT_EQ(jeu.fenetre.score, std::to_string(jeu.partie().score));
        EXPECT_TRUE(jeu.fenetre.montre(Label2));
        EXPECT_TRUE(jeu.fenetre.montre(Button1));
        EXPECT_FALSE(jeu.fenetre.chrono);
        EXPECT_FALSE(jeu.fenetre.montre(Label3));
        EXPECT_EQ(jeu.fenetre.brique.haut, 368);
    }
}

INSTANTIATE_TEST_SUITE_P(Graines, PartieComplete, testing::Values(1U, 2U, 3U, 20261215U));

}  // namespace
}  // namespace chutecalc
