#pragma once

#include <cstdint>
#include <random>

namespace chutecalc {

/// The game's source of uniform draws. A run seeds it once; a test seeds it with a
/// number of its own so that a whole game can be played again identically.
class Hasard {
public:
    void semer(std::uint64_t graine);

    /// A whole number drawn uniformly from a to b, both included. @pre a <= b
    int tirer(int a, int b);

private:
    std::mt19937_64 generateur;
};

/// A seed taken from the time of day, different at each start of the program.
std::uint64_t graineDuJour();

}  // namespace chutecalc
