#pragma once

#include "rules/choix.h"
#include "rules/releve.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chutecalc {

/// One fact of the map: its product with the sign of its state, the state itself (which
/// the editions colour), and what a screen reader calls it: "7 fois 8, 56 : à revoir".
/// Where a table is never paired with a multiplier there is no fact: its text is empty.
struct CaseDeLaCarte {
    std::string texte;
    EtatDuFait etat = EtatDuFait::pasEncoreVu;
    std::string nomAccessible;

    [[nodiscard]] bool vide() const { return texte.empty(); }
    friend bool operator==(const CaseDeLaCarte&, const CaseDeLaCarte&) = default;
};

/// "Mes tables": where the child stands in this sitting, a row for each table in play
/// and a column for each multiplier, under a caption that sums it up and is also what
/// a screen reader hears as it opens.
struct Carte {
    std::string resume;
    /// The corner's, then each column's.
    std::vector<std::string> entetes;
    /// Each row's.
    std::vector<std::string> lignes;
    /// Row by row, as many a row as there are columns.
    std::vector<CaseDeLaCarte> cases;

    [[nodiscard]] std::size_t colonnes() const { return entetes.size() - 1; }
    /// @pre ligne < lignes.size(), colonne < colonnes()
    [[nodiscard]] const CaseDeLaCarte& caseA(std::size_t ligne, std::size_t colonne) const {
        return cases.at(ligne * colonnes() + colonne);
    }
};

/// The map of the tables in play: the teacher's, each times 1 to 10; or the design's
/// factors at `niveau` (its first level before any game), each with the factors the
/// game pairs it with. A fact shown in two rows (7x8 in the 7s, 8x7 in the 8s) is
/// counted once in the caption.
Carte carteDesTables(const Releve& releve, const Choix& choix, std::uint8_t niveau);

}  // namespace chutecalc
