#pragma once

#include <cstdint>

namespace chutecalc {

// How a game grows harder, and how many errors it forgives.

inline constexpr std::uint8_t niveauDeDepart = 5;
inline constexpr std::uint8_t niveauMaximal = 14;
inline constexpr int intervalleDeDepart = 1000;
inline constexpr int intervalleMinimal = 100;
inline constexpr int palierIntervalle = 100;
/// Every this many correct answers the game gets harder.
inline constexpr std::uint32_t bonnesReponsesParPalier = 20;
/// At this many errors the alert starts blinking; at one more the game is lost.
inline constexpr std::uint8_t erreursAvantAlerte = 9;
inline constexpr std::uint8_t erreursPerdantes = 10;

}  // namespace chutecalc
