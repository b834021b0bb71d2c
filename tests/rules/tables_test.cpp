#include "rules/tables.h"
#include "rules/design.h"
#include "rules/geometrie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace chutecalc {
namespace {

// The order of the factors is the game's progression: the easy tables first, the
// big factors, whose partners are kept small, last.
TEST(Tables, FactorsAreFourteenDistinctOnesTheEasyFirstTheBigLast) {
    const std::set<int> distincts(facteurs.begin(), facteurs.end());
    EXPECT_EQ(distincts.size(), facteurs.size());
    EXPECT_EQ((std::set<int>(facteurs.begin(), facteurs.begin() + 5)), (std::set<int>{1, 2, 3, 4, 10}));
    EXPECT_EQ((std::set<int>(facteurs.end() - 4, facteurs.end())), (std::set<int>{11, 12, 15, 25}));
    EXPECT_EQ(facteur(1), facteurs.front());
    EXPECT_EQ(facteur(14), facteurs.back());
}

int rouge(Couleur c) { return static_cast<int>(c >> 16U); }
int vert(Couleur c) { return static_cast<int>((c >> 8U) & 0xFFU); }
int bleu(Couleur c) { return static_cast<int>(c & 0xFFU); }

// Each error darkens the field: a child must see the count grow, up to the grey
// behind "Perdu !", which lies on the field at the tenth.
TEST(Tables, ShadesAreGreysStrictlyDarkerEachErrorEndingInTheLossLabelsGrey) {
    Couleur avant = blanc;
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        const Couleur c = teinte(n);
        EXPECT_EQ(rouge(c), vert(c));
        EXPECT_EQ(vert(c), bleu(c));
        EXPECT_LT(rouge(c), rouge(avant));
        avant = c;
    }
    EXPECT_EQ(teinte(10), design.at(rangDe("Label2")).fond);
}

TEST(Geometrie, EachColumnEdgeLiesOverItsOwnColumn) {
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(bordColonne(c) + largeurColonne, bordColonne(c + 1));
        EXPECT_EQ(colonneSous(bordColonne(c)), c);
        EXPECT_EQ(colonneSous(bordColonne(c) + largeurColonne - 1), c);
    }
}

}  // namespace
}  // namespace chutecalc
