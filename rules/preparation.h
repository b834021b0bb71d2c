#pragma once

#include "rules/hasard.h"
#include "rules/partie.h"

#include <array>
#include <cstdint>

namespace chutecalc {

/// The answer boxes as both windows hand them out: their components are named
/// Panel2 to Panel6, for columns 1 to 5, and each is known by its number.
inline constexpr std::array<Panneau, nombreColonnes> panneauxDesReponses{Panneau{2}, Panneau{3}, Panneau{4}, Panneau{5},
                                                                         Panneau{6}};

/// Where an answer box stands among the five, from 0 at the left. @pre one of `panneauxDesReponses`
constexpr std::size_t rangDuPanneau(Panneau panneau) {
    return static_cast<std::size_t>(panneau.numero - panneauxDesReponses.front().numero);
}

/// Start-up: seeds the random source, then binds columns 1 to 5, in order, to the
/// answer boxes the window gives. Done once per window; a new game does neither.
void preparerPartie(partie& partie, Hasard& hasard, const std::array<Panneau, nombreColonnes>& panneaux,
                    std::uint64_t graine = graineDuJour());

}  // namespace chutecalc
