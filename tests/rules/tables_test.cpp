#include "rules/tables.h"
#include "rules/geometrie.h"

#include <gtest/gtest.h>

namespace chutecalc {
namespace {

// The order of the factors is the game's progression: it must not be "tidied".
TEST(Tables, FactorsComeInTheirOrderOfProgression) {
    const std::array<std::uint8_t, 14> attendus{1, 10, 4, 2, 3, 5, 9, 6, 7, 8, 11, 12, 15, 25};
    EXPECT_EQ(facteurs, attendus);
    EXPECT_EQ(facteur(1), 1);
    EXPECT_EQ(facteur(14), 25);
}

TEST(Tables, ShadesAreGreysThatDarkenUpToTheLossLabelsGrey) {
    const std::array<Couleur, 10> attendues{0xE1E1E1, 0xD1D1D1, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0,
                                            0x909090, 0x808080, 0x707070, 0x606060, 0x505050};
    EXPECT_EQ(teintes, attendues);
    EXPECT_EQ(teinte(1), 0xE1E1E1U);
    EXPECT_EQ(teinte(10), 0x505050U);
}

TEST(Geometrie, EachColumnEdgeLiesOverItsOwnColumn) {
    const std::array<int, 5> bords{168, 224, 280, 336, 392};
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(bordColonne(c), bords.at(static_cast<std::size_t>(c - 1)));
        EXPECT_EQ(colonneSous(bordColonne(c)), c);
    }
}

}  // namespace
}  // namespace chutecalc
