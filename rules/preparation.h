#pragma once

#include "rules/hasard.h"
#include "rules/partie.h"

#include <cstdint>

namespace chutecalc {

/// Start-up: seeds the random source, then binds columns 1 to 5, in order, to the
/// design's answer boxes. Done once per window; a new game does neither.
void preparerPartie(partie& partie, Hasard& hasard, std::uint64_t graine);

}  // namespace chutecalc
