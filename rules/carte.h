#pragma once

#include "rules/choix.h"
#include "rules/releve.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chutecalc {

/// One fact of the map: its product with the sign of its state, the state itself (which
/// the editions colour), and what a screen reader calls it: "7 fois 8, 56 : à revoir".
struct CaseDeLaCarte {
    std::string texte;
    EtatDuFait etat = EtatDuFait::pasEncoreVu;
    std::string nomAccessible;

    friend bool operator==(const CaseDeLaCarte&, const CaseDeLaCarte&) = default;
};

/// One table, under its header; a multiplier the table is never paired with has no cell.
struct LigneDeLaCarte {
    std::string entete;
    std::vector<std::optional<CaseDeLaCarte>> cases;
};

/// "Mes tables": where the child stands in this sitting, a row for each table in play
/// and a column for each multiplier, under a caption that sums it up and is also what
/// a screen reader hears as it opens.
struct Carte {
    std::string resume;
    /// The corner's, then each column's.
    std::vector<std::string> entetes;
    std::vector<LigneDeLaCarte> lignes;
};

/// The sign each state shows beside the product, so that no state is told by its colour alone.
std::string_view signeDeLEtat(EtatDuFait etat);

/// The map of the tables in play: the teacher's, each times 1 to 10; or the design's
/// factors at `niveau` (its first level before any game), each with the factors the
/// game pairs it with. A fact shown in two rows (7x8 in the 7s, 8x7 in the 8s) is
/// counted once in the caption.
Carte carteDesTables(const Releve& releve, const Choix& choix, std::uint8_t niveau);

}  // namespace chutecalc
