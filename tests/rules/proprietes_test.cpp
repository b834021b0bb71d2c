#include "tests/support/joueur.h"

#include <gtest/gtest.h>

#include <random>

namespace chutecalc {
namespace {

// Long random plays of everything a player can cause, with the promises of the
// rules checked after every single step.
class Proprietes : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Proprietes, HoldAfterEveryStepOfALongRandomPlay) {
    test::Joueur joueur(GetParam());
    std::mt19937_64 des(GetParam());
    for (int coup = 0; coup < 100000; ++coup) {
        joueur.jouer(static_cast<unsigned>(des()));
        const auto rompue = joueur.promesseRompue();
        ASSERT_FALSE(rompue.has_value()) << "after step " << coup << ": " << *rompue;
    }
    EXPECT_GT(joueur.partiesPerdues(), 0);
}

INSTANTIATE_TEST_SUITE_P(Graines, Proprietes, testing::Values(11U, 4242U));

}  // namespace
}  // namespace chutecalc
