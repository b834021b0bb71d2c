#pragma once

#include <cstdint>
#include <random>

namespace chutecalc {

/// The game's source of uniform draws. A run seeds it once; a test seeds it with a
/// number of its own so that a whole game can be played again identically. Its engine
/// works in 32 bits, which the page's JavaScript computes natively; 64-bit arithmetic
/// would be emulated there, step by step.
class Hasard {
public:
    void semer(std::uint64_t graine);

    /// A whole number drawn uniformly from a to b, both included. @pre a <= b
    int tirer(int a, int b);

private:
    std::mt19937 generateur;
};

/// A seed taken from the time of day, different at each start of the program.
std::uint64_t graineDuJour();

}  // namespace chutecalc
