#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace chutecalc {

/// A colour as 0xRRGGBB.
using Couleur = std::uint32_t;

/// The factors in the order they come into play: a game starts with the first five,
/// and each level brings in the next one, so 11, 12, 15 and 25 come last.
inline constexpr std::array<std::uint8_t, 14> facteurs{1, 10, 4, 2, 3, 5, 9, 6, 7, 8, 11, 12, 15, 25};

/// No factor of the game, the design's or a teacher's table, is larger.
inline constexpr int plusGrandFacteur = *std::max_element(facteurs.begin(), facteurs.end());
/// The factors 0 to `plusGrandFacteur`, for what is kept by factor.
inline constexpr std::size_t facteursPossibles = plusGrandFacteur + 1;

/// Fill of the play field after the n-th error of a game: ever darker greys.
/// The last one is also the background of the loss label.
inline constexpr std::array<Couleur, 10> teintes{0xE1E1E1, 0xD1D1D1, 0xC0C0C0, 0xB0B0B0, 0xA0A0A0,
                                                 0x909090, 0x808080, 0x707070, 0x606060, 0x505050};

inline constexpr Couleur blanc = 0xFFFFFF;

/// Entry n of `facteurs`, numbered from 1. @pre 1 <= n <= 14
constexpr std::uint8_t facteur(int n) { return facteurs.at(static_cast<std::size_t>(n - 1)); }

/// Entry n of `teintes`, numbered from 1. @pre 1 <= n <= 10
constexpr Couleur teinte(int n) { return teintes.at(static_cast<std::size_t>(n - 1)); }

}  // namespace chutecalc
