#pragma once

#include "rules/choix.h"
#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"

#include <cstdint>

namespace chutecalc {

/// From this level on the factor 1 is never drawn: it makes the sums too easy.
inline constexpr std::uint8_t niveauSansUn = 7;

/// Draws a new factor pair for one column among the factors that `niveau` puts in
/// play, sets its product and shows its answer, in the column's form, on the column's
/// answer box.
/// Touches nothing else: not the other columns, not the brick's target.
/// @pre 5 <= niveau <= 14 (below 5 no second factor could ever be drawn)
void tirerColonne(colonne& colonne, std::uint8_t niveau, Hasard& hasard, Fenetre& fenetre);

/// Draws a new factor pair for one column as a teacher's tables ask: one of the chosen
/// tables times 1 to 10, the table on either side at random, so that 7x8 and 8x7 both
/// come; then as `tirerColonne`. @pre the choice has tables
void tirerColonneDesTables(colonne& colonne, const Choix& choix, Hasard& hasard, Fenetre& fenetre);

/// Gives one column that calculation, and shows its answer on the column's answer box.
void poserCalcul(colonne& colonne, const Calcul& calcul, Fenetre& fenetre);

}  // namespace chutecalc
