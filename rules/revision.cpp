#include "rules/revision.h"

#include "rules/formes.h"
#include "rules/textes.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace chutecalc {

std::vector<Calcul> unParFait(const std::vector<Calcul>& calculs) {
    std::vector<Calcul> uniques;
    for (const Calcul& calcul : calculs) {
        if (std::none_of(uniques.begin(), uniques.end(),
                         [&calcul](const Calcul& avant) { return correction(avant) == correction(calcul); })) {
            uniques.push_back(calcul);
        }
    }
    return uniques;
}

std::string texteARevoir(const std::vector<Calcul>& calculs) {
    std::string texte(titreARevoir);
    for (const Calcul& calcul : unParFait(calculs)) {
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
