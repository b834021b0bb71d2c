#include "rules/hasard.h"

#include <chrono>

namespace chutecalc {

void Hasard::semer(std::uint64_t graine) { generateur.seed(graine); }

int Hasard::tirer(int a, int b) { return std::uniform_int_distribution<int>{a, b}(generateur); }

std::uint64_t graineDuJour() {
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(maintenant).count());
}

}  // namespace chutecalc
