#pragma once

#include "rules/choix.h"
#include "rules/hasard.h"
#include "rules/partie.h"

#include <cstdint>
#include <string>

namespace chutecalc {

/// What the calculation asks, as its box shows it: the product; for "56 : 8", 7; for
/// a missing factor, that factor.
std::uint8_t reponse(const Calcul& calcul);

/// The brick's text: "7x8", "56 : 8", "7x? = 56", "?x8 = 56".
std::string notation(const Calcul& calcul);

/// The whole fact, as the window shows it after a wrong landing: "7x8 = 56", "56 : 8 =
/// 7"; a missing factor, found, is the multiplication's.
std::string correction(const Calcul& calcul);

/// The fact 7x8 = 56 as the brick asks it in a game of that sort: "7x8", "56 : 8",
/// "7x? = 56"; nothing for a mixed game, which asks all three.
std::string exempleDuCalcul(SorteDeCalcul sorte);

/// What the explanations say the brick asks, with an example, where it asks other
/// than products; nothing for the design's.
std::string ceQueDemandeLaBrique(SorteDeCalcul sorte);

/// The form of the next brick, as the teacher's choice asks: the missing factor on
/// either side, and in a mixed game any of the three. Only these two draw from the
/// random source, so that a game of products draws as the design does.
Forme tirerLaForme(SorteDeCalcul sorte, Hasard& hasard);

}  // namespace chutecalc
