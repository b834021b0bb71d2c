#include "rules/hasard.h"

#include <chrono>

namespace chutecalc {

// Both halves of the seed count: two seeds that differ only in their high bits (two
// starts a few seconds apart) still give two games.
void Hasard::semer(std::uint64_t graine) { generateur.seed(static_cast<std::uint32_t>(graine ^ (graine >> 32U))); }

int Hasard::tirer(int a, int b) { return std::uniform_int_distribution<int>{a, b}(generateur); }

std::uint64_t graineDuJour() {
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count());
}

}  // namespace chutecalc
