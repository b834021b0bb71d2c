#pragma once

#include "rules/partie.h"
#include "rules/tables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace chutecalc {

/// How many bricks after a miss the calculation comes back, then how many after it was
/// answered right there: the second time right, it is known. Spaced out, as a child
/// learns a fact best: soon, then a little later.
inline constexpr std::array ecartsDesRetours{3, 5};

/// The calculations a child missed, for as long as the window is open, each brought
/// back as a brick's calculation a few bricks after it was last missed or answered
/// right, until it has been answered right at every return in a row. A calculation
/// comes back as it was shown: 7x8 and 8x7 are apart, and so are 7x8 and 56 : 8. Bricks count on from one game
/// to the next, so a return due when a game is lost is due in the next one.
class Retours {
public:
    /// A brick is launched: it is counted, and carries the calculation this gives, if
    /// one is due. When several are, the one due first, then the one missed first,
    /// comes now, and the others at the next bricks.
    std::optional<Calcul> lancer();

    /// The landing of the brick just launched, carrying `calcul`: right, a return moves
    /// up one rung, or is known after the last; wrong, it starts again from the first.
    /// A calculation answered right before it is due waits for its return.
    void juste(const Calcul& calcul);
    void faux(const Calcul& calcul);

private:
    /// A calculation's place in the sitting: not to come back (`du` 0), or to come back
    /// on brick `du`, at rung `marche` of `ecartsDesRetours`, last missed at miss `manque`.
    struct Retour {
        int du = 0;
        std::uint8_t marche = 0;
        int manque = 0;
    };

    Retour& de(const Calcul& calcul);

    /// By the calculation as it was shown, 7x8 apart from 8x7 and from 56 : 8.
    std::array<Retour, nombreDeFormes * facteursPossibles * facteursPossibles> retours{};
    int briques = 0;
    int manques = 0;
};

}  // namespace chutecalc
