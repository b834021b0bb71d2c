// Lets libFuzzer choose the game and the player's moves: the first eight bytes seed the
// game's draws, the next two a teacher's choice (none, often), and each two after that
// are one move, a tap's point included. Any broken promise of the rules aborts.

#include "rules/choix.h"
#include "tests/support/joueur.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>

namespace {

std::uint64_t lire(std::span<const std::uint8_t> octets) {
    std::uint64_t valeur = 0;
    for (const std::uint8_t octet : octets) {
        valeur = (valeur << 8U) | octet;
    }
    return valeur;
}

// Twelve bits for the tables 1 to 12, two for the pace; the last two, when both are
// set, ask for the designed game.
chutecalc::Choix choixDe(std::uint64_t bits) {
    if ((bits & 0xC000U) == 0xC000U) {
        return {};
    }
    constexpr std::array allures{chutecalc::Allure::normale, chutecalc::Allure::lente, chutecalc::Allure::tresLente,
                                 chutecalc::Allure::normale};
    return {.tables = static_cast<std::uint16_t>((bits & 0xFFFU) << 1U), .allure = allures.at(bits >> 12U & 3U)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::span<const std::uint8_t> octets(donnees, taille);
    constexpr std::size_t entete = sizeof(std::uint64_t) + 2;
    if (octets.size() < entete) {
        return 0;
    }
    chutecalc::test::Joueur joueur(lire(octets.first(8)), choixDe(lire(octets.subspan(8, 2))));
    for (std::size_t rang = entete; rang + 1 < octets.size(); rang += 2) {
        joueur.jouer(static_cast<std::uint32_t>(lire(octets.subspan(rang, 2))));
        if (const auto rompue = joueur.promesseRompue()) {
            std::cerr << "broken promise: " << *rompue << '\n';
            std::abort();
        }
    }
    return 0;
}
