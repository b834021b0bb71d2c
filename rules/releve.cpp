#include "rules/releve.h"

#include <algorithm>

namespace chutecalc {

std::size_t Releve::fait(int facteur1, int facteur2) {
    const auto [petit, grand] = std::minmax(facteur1, facteur2);
    return static_cast<std::size_t>(petit) * facteursPossibles + static_cast<std::size_t>(grand);
}

void Releve::noter(const Calcul& calcul, bool juste) {
    etats.at(fait(calcul.facteur1, calcul.facteur2)) = juste ? EtatDuFait::su : EtatDuFait::aRevoir;
}

EtatDuFait Releve::etat(int facteur1, int facteur2) const { return etats.at(fait(facteur1, facteur2)); }

}  // namespace chutecalc
