#pragma once

#include "rules/hasard.h"
#include "rules/partie.h"

#include <array>
#include <cstdint>

namespace chutecalc {

/// Start-up: seeds the random source, then binds columns 1 to 5, in order, to the
/// answer boxes the window gives. Done once per window; a new game does neither.
void preparerPartie(partie& partie, Hasard& hasard, const std::array<Piece, nombreColonnes>& panneaux,
                    std::uint64_t graine = graineDuJour());

}  // namespace chutecalc
