#pragma once

#include "rules/partie.h"
#include "rules/tables.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace chutecalc {

/// Where a child stands with one fact, in this sitting.
enum class EtatDuFait : std::uint8_t {
    pasEncoreVu,  ///< never asked yet
    su,           ///< answered right the last time it was asked
    aRevoir,      ///< missed, and not answered right since
};
inline constexpr std::size_t nombreDEtats = 3;

/// What a child answered, fact by fact, from the window's opening to its closing, and
/// never written anywhere. A fact is a pair of factors in either order: 7x8 and 8x7
/// are the same fact.
class Releve {
public:
    void noter(const Calcul& calcul, bool juste);
    [[nodiscard]] EtatDuFait etat(int facteur1, int facteur2) const;

    /// The same fact in either order, by its place in the record, one of `faits`: its
    /// smaller factor's row, its larger one's column. @pre 0 <= each <= plusGrandFacteur
    [[nodiscard]] static std::size_t fait(int facteur1, int facteur2);
    static constexpr std::size_t faits = facteursPossibles * facteursPossibles;

private:
    std::array<EtatDuFait, faits> etats{};
};

}  // namespace chutecalc
