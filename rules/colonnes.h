#pragma once

#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"

#include <cstdint>

namespace chutecalc {

/// From this level on the factor 1 is never drawn: it makes the sums too easy.
inline constexpr std::uint8_t niveauSansUn = 7;

/// Draws a new factor pair for one column among the factors that `niveau` puts in
/// play, sets its product and shows that product on the column's answer box.
/// Touches nothing else: not the other columns, not the brick's target.
/// @pre 5 <= niveau <= 14 (below 5 no second factor could ever be drawn)
void tirerColonne(colonne& colonne, std::uint8_t niveau, Hasard& hasard, Fenetre& fenetre);

}  // namespace chutecalc
