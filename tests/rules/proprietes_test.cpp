#include "tests/support/joueur.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

namespace chutecalc {
namespace {

struct Partie {
    const char* nom;
    std::uint64_t graine;
    Choix choix;
};

void PrintTo(const Partie& partie, std::ostream* flux) { *flux << partie.nom; }

// Long random plays of everything a player can do, clicks, keys, taps anywhere and the
// timers' ticks, in the designed game and in games a teacher set, with the promises of
// the rules checked after every single step.
class Proprietes : public testing::TestWithParam<Partie> {};

TEST_P(Proprietes, HoldAfterEveryStepOfALongRandomPlay) {
    test::Joueur joueur(GetParam().graine, GetParam().choix);
    std::mt19937 des(static_cast<std::mt19937::result_type>(GetParam().graine));
    for (int coup = 0; coup < 100000; ++coup) {
        joueur.jouer(static_cast<std::uint32_t>(des()));
        const auto rompue = joueur.promesseRompue();
        ASSERT_FALSE(rompue.has_value()) << "after step " << coup << ": " << *rompue;
    }
    EXPECT_GT(joueur.partiesPerdues(), 0);
    EXPECT_GT(joueur.partiesRejouees(), 0);
}

constexpr Choix tablesDe7Et8Lente{.tables = 1U << 7U | 1U << 8U, .allure = Allure::lente};
constexpr Choix tablesDe2A12{.tables = 0b1111111111100};
constexpr Choix tablesDe7Et8Revues{.tables = 1U << 7U | 1U << 8U, .revoir = true};
constexpr Choix jeuDessineRevu{.revoir = true};
constexpr Choix divisionsDessinees{.calcul = SorteDeCalcul::division};
constexpr Choix facteurTables7Et8{.tables = 1U << 7U | 1U << 8U, .calcul = SorteDeCalcul::facteur};
constexpr Choix melangeRevu{.calcul = SorteDeCalcul::melange, .revoir = true};
constexpr Choix deuxContacteurs{.commande = Commande::deuxContacteurs};
constexpr Choix unContacteurLent{.tables = 1U << 6U, .allure = Allure::lente, .commande = Commande::unContacteur};

INSTANTIATE_TEST_SUITE_P(
    Graines, Proprietes,
    testing::Values(Partie{"jeuDessine11", 11U, {}}, Partie{"jeuDessine4242", 4242U, {}},
                    Partie{"tables7Et8Lente", 7U, tablesDe7Et8Lente}, Partie{"tables2A12", 99U, tablesDe2A12},
                    Partie{"tables7Et8Revues", 78U, tablesDe7Et8Revues}, Partie{"jeuDessineRevu", 5U, jeuDessineRevu},
                    Partie{"divisionsDessinees", 56U, divisionsDessinees},
                    Partie{"facteurTables7Et8", 8U, facteurTables7Et8}, Partie{"melangeRevu", 3U, melangeRevu},
                    Partie{"deuxContacteurs", 22U, deuxContacteurs}, Partie{"unContacteurLent", 1U, unContacteurLent}),
    [](const testing::TestParamInfo<Partie>& partie) { return std::string(partie.param.nom); });

}  // namespace
}  // namespace chutecalc
