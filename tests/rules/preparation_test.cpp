#include "rules/preparation.h"

#include "rules/design.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace chutecalc {
namespace {

TEST(Preparation, BindsTheColumnsInOrderAndLeavesEverythingElseAtZero) {
    partie partie;
    Hasard hasard;
    preparerPartie(partie, hasard, 1);

    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        const colonne& colonne = partie.colonneNumero(c);
        EXPECT_EQ(design.at(colonne.panneau.rang).colonne, c);
        EXPECT_EQ(colonne.facteur1, 0);
        EXPECT_EQ(colonne.facteur2, 0);
        EXPECT_EQ(colonne.produit, 0);
    }
    EXPECT_EQ(partie.score, 0U);
    EXPECT_EQ(partie.erreurs, 0);
    EXPECT_EQ(partie.niveau, 0);
    EXPECT_EQ(partie.cible, 0);
    EXPECT_EQ(partie.attendu, 0);
    EXPECT_FALSE(partie.chuteSuspendue);
}

std::vector<int> dixTirages(std::uint64_t graine) {
    partie partie;
    Hasard hasard;
    preparerPartie(partie, hasard, graine);
    std::vector<int> tirages;
    tirages.reserve(10);
    for (int n = 0; n < 10; ++n) {
        tirages.push_back(hasard.tirer(1, 1000));
    }
    return tirages;
}

TEST(Preparation, SeedsTheDrawsSoThatTheSameSeedReplaysTheSameGame) {
    EXPECT_EQ(dixTirages(7), dixTirages(7));
    // Without this line, a preparation that ignored its seed would pass the check above.
    EXPECT_NE(dixTirages(7), dixTirages(8));
}

}  // namespace
}  // namespace chutecalc
