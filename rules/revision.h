#pragma once

#include "rules/partie.h"

#include <optional>
#include <string>
#include <vector>

namespace chutecalc {

/// The calculations of a list without those whose whole fact one before already says:
/// 7x? = 56 and ?x8 = 56 are shown "7x8 = 56", as 7x8 is.
std::vector<Calcul> unParFait(const std::vector<Calcul>& calculs);

/// The calculations missed, under their heading, one a line, as the window lists them
/// at the loss: "À revoir :\n7x8 = 56\n56 : 8 = 7".
std::string texteARevoir(const std::vector<Calcul>& calculs);

/// What a child got wrong, kept for as long as the window is open and never written
/// anywhere: the calculations missed in the game in play, each once, in the order they
/// were first missed; and, in a game that replays the last game's, the ones it has yet
/// to bring back, which come first, a calculation missed again after the others.
class Revision {
public:
    /// A new game: nothing missed yet, nothing to bring back.
    void oublier();

    /// A replay: the calculations missed in the game that ended are the ones to bring
    /// back, and the new game has missed none yet.
    void reprendre();

    /// The calculation the next brick must carry, while a replay has one to bring back.
    [[nodiscard]] std::optional<Calcul> aRamener() const;

    /// A landing of the brick: a right one takes the calculation it brought back off
    /// the list; a wrong one notes the brick's `calcul` missed, and sends the one it
    /// brought back behind the others.
    void juste();
    void faux(const Calcul& calcul);

    [[nodiscard]] const std::vector<Calcul>& manques() const { return manquees; }

private:
    std::vector<Calcul> manquees;
    std::vector<Calcul> aRamenerEncore;
};

}  // namespace chutecalc
