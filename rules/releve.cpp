#include "rules/releve.h"

#include <algorithm>

namespace chutecalc {

namespace {

std::pair<int, int> fait(int facteur1, int facteur2) { return std::minmax(facteur1, facteur2); }

}  // namespace

void Releve::noter(const Calcul& calcul, bool juste) {
    faits[fait(calcul.facteur1, calcul.facteur2)] = juste ? EtatDuFait::su : EtatDuFait::aRevoir;
}

EtatDuFait Releve::etat(int facteur1, int facteur2) const {
    const auto trouve = faits.find(fait(facteur1, facteur2));
    return trouve == faits.end() ? EtatDuFait::pasEncoreVu : trouve->second;
}

}  // namespace chutecalc
