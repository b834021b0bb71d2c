// Lets libFuzzer choose the player's moves: the first eight bytes seed the game's
// draws, each further byte is one move. Any broken promise of the rules aborts.

#include "tests/support/joueur.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::span<const std::uint8_t> octets(donnees, taille);
    if (octets.size() < sizeof(std::uint64_t)) {
        return 0;
    }
    std::uint64_t graine = 0;
    for (const std::uint8_t octet : octets.first(sizeof graine)) {
        graine = (graine << 8U) | octet;
    }
    chutecalc::test::Joueur joueur(graine);
    for (const std::uint8_t coup : octets.subspan(sizeof graine)) {
        joueur.jouer(coup);
        if (const auto rompue = joueur.promesseRompue()) {
            std::cerr << "broken promise: " << *rompue << '\n';
            std::abort();
        }
    }
    return 0;
}
