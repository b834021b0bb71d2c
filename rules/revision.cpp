/*
 * Keeps the misses of the game in play and a replay's queue, whose front stays the calculation to
 * bring back until juste() removes it or faux() sends it to the back.
 */
#include "rules/revision.h"

#include "rules/textes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace chutecalc {

std::string notation(const Calcul& calcul) {
    return std::to_string(calcul.facteur1) + "x" + std::to_string(calcul.facteur2);
}

std::string correction(const Calcul& calcul) { return notation(calcul) + " = " + std::to_string(calcul.produit); }

std::string texteARevoir(const std::vector<Calcul>& calculs) {
    std::string texte(titreARevoir);
    for (const Calcul& calcul : calculs) {
        texte += '\n' + correction(calcul);
    }
    return texte;
}

void Revision::oublier() {
    manquees.clear();
    aRamenerEncore.clear();
}

void Revision::reprendre() { aRamenerEncore = std::exchange(manquees, {}); }

std::optional<Calcul> Revision::aRamener() const {
    if (aRamenerEncore.empty()) {
        return std::nullopt;
    }
    return aRamenerEncore.front();
}

// While there is one to bring back, it is the one the brick carries.
void Revision::juste() {
    if (!aRamenerEncore.empty()) {
        aRamenerEncore.erase(aRamenerEncore.begin());
    }
}

void Revision::faux(const Calcul& calcul) {
    // Equality covers the order of the factors, so 7x8 and 8x7 are noted as two misses.
    if (std::find(manquees.begin(), manquees.end(), calcul) == manquees.end()) {
        manquees.push_back(calcul);
    }
    // With A, B, C queued, a miss on A leaves B, C, A. The 0 keeps next() from stepping past the
    // end of an empty queue.
    std::rotate(aRamenerEncore.begin(), std::next(aRamenerEncore.begin(), aRamenerEncore.empty() ? 0 : 1),
                aRamenerEncore.end());
}

}  // namespace chutecalc
