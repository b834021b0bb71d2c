// Lets libFuzzer choose the game and the player's moves: the first eight bytes seed the
// game's draws, the next three a teacher's choice (none, often), and each two after
// that are one move, a tap's point included. Any broken promise of the rules aborts.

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

// Twelve bits for the tables 1 to 12, two for the pace, one for missed calculations
// coming back, one that, when set, drops the tables for the designed progression; then
// two for what the brick asks, and two for how the child plays.
chutecalc::Choix choixDe(std::uint64_t bits) {
    constexpr std::array allures{chutecalc::Allure::normale, chutecalc::Allure::lente, chutecalc::Allure::tresLente,
                                 chutecalc::Allure::normale};
    constexpr std::array commandes{chutecalc::Commande::fleches, chutecalc::Commande::deuxContacteurs,
                                   chutecalc::Commande::unContacteur, chutecalc::Commande::fleches};
    const bool dessine = (bits & 0x8000U) != 0;
    return {.tables = dessine ? std::uint16_t{0} : static_cast<std::uint16_t>((bits & 0xFFFU) << 1U),
            .allure = allures.at(bits >> 12U & 3U),
            .calcul = static_cast<chutecalc::SorteDeCalcul>(bits >> 16U & 3U),
            .revoir = (bits & 0x4000U) != 0,
            .commande = commandes.at(bits >> 18U & 3U)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::span<const std::uint8_t> octets(donnees, taille);
    constexpr std::size_t entete = sizeof(std::uint64_t) + 3;
    if (octets.size() < entete) {
        return 0;
    }
    chutecalc::test::Joueur joueur(lire(octets.first(8)), choixDe(lire(octets.subspan(8, 3))));
    for (std::size_t rang = entete; rang + 1 < octets.size(); rang += 2) {
        joueur.jouer(static_cast<std::uint32_t>(lire(octets.subspan(rang, 2))));
        if (const auto rompue = joueur.promesseRompue()) {
            std::cerr << "broken promise: " << *rompue << '\n';
            std::abort();
        }
    }
    return 0;
}
