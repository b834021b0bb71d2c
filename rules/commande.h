#pragma once

#include "rules/choix.h"

#include <cstdint>
#include <string>

namespace chutecalc {

/// A press a player makes, whatever the toolkit calls it: a key of the switches, a
/// mouse button or a tap anywhere but on the window's buttons and text boxes, or a
/// button of a gamepad in its standard mapping (the d-pad's too).
enum class Appui : std::uint8_t {
    espace,
    entree,
    clicGauche,
    clicDroit,
    autreClic,
    toucher,
    manetteA,
    manetteB,
    manetteGauche,
    manetteDroite,
    manetteBas,
    autreBoutonDeManette,
};

/// What a press is where the child plays with switches: the first switch (two switches:
/// it moves the brick; one switch: it drops it), the second (it drops the brick), or
/// none of them.
enum class Contact : std::uint8_t { aucun, premier, second };

/// Two switches: Space, the mouse's left button, a tap, or a gamepad's A is the first,
/// and Enter, the right button, or B the second. One switch: any of these presses, and
/// any gamepad button, is it. With the arrows, none is a switch.
Contact contactDe(Commande commande, Appui appui);

/// A press within this long of the one before is a tremor's, and is ignored.
inline constexpr double entreDeuxAppuis = 500;

/// After "Perdu !", the switches start a game only once this long has gone, so that a
/// press meant for the last brick does not start the next game.
inline constexpr double apresLaDefaite = 2000;

/// A dropped brick falls to its landing at this many milliseconds a step.
inline constexpr int pasDeLaChuteLachee = 80;

/// What the explanations say of the switches, where the child plays with them;
/// nothing for the arrows.
std::string commentJouer(Commande commande);

}  // namespace chutecalc
