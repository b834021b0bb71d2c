#pragma once

#include "rules/choix.h"
#include "rules/partie.h"
#include "rules/textes.h"

#include <string>
#include <string_view>
#include <vector>

namespace chutecalc {

// What a player who cannot see the screen hears of the game, in the same words in
// every edition. Numbers are written as digits and the calculation with "fois" and
// "divisé par", so that a screen reader says "7 fois 8" and not the letter x.

/// What the teacher chose, heard before a game's first calculation: "Tables de 7 et 8,
/// vitesse lente."; nothing for the designed game.
std::string annonceDuChoix(const Choix& choix);

/// The brick just launched, then the five answers from left to right:
/// "7 fois 8. Réponses : 12, 20, 56, 8, 6.", "7 fois combien font 56 ? Réponses : 3, 8, …"
std::string annonceDuLancement(const partie& jeu);

/// The box now under the brick, with its place, so that two moves in a row never
/// sound the same: "56, case 4". @pre 1 <= c <= 5
std::string annonceDuDeplacement(const partie& jeu, int c);

/// "Juste ! Score : 13."
std::string annonceDeLaReussite(const partie& jeu);

/// The right answer and the count, told before the columns are drawn again:
/// "Faux : 7 fois 8 font 56. Erreurs : 3.", "Faux : 56 divisé par 8 égale 7. Erreurs : 3."
std::string annonceDeLErreur(const partie& jeu);

/// The blinking alert's own text, said once when the alert starts.
inline constexpr std::string_view annonceDeLAlerte = texteDeLAlerte;

/// The loss, then the way back into the next game, with the keys that reach "Nouvelle
/// partie" from where the focus is in both editions once a brick has landed (the window
/// itself): "Perdu ! Score : 13. Pour rejouer : Tab, puis Espace."
std::string annonceDeLaDefaite(const partie& jeu);

/// The calculations missed in the game just lost, each with its result, said once
/// after the loss: "À revoir : 7 fois 8, 56 ; 56 divisé par 8, 7."
std::string annonceARevoir(const std::vector<Calcul>& calculs);

}  // namespace chutecalc
