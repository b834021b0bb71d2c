#include "rules/retours.h"

#include <algorithm>
#include <cstddef>
#include <tuple>

namespace chutecalc {

std::optional<Calcul> Retours::lancer() {
    ++briques;
    const auto premier = std::min_element(enAttente.begin(), enAttente.end(), [](const Retour& a, const Retour& b) {
        return std::tie(a.du, a.manque) < std::tie(b.du, b.manque);
    });
    if (premier == enAttente.end() || premier->du > briques) {
        return std::nullopt;
    }
    return premier->calcul;
}

void Retours::juste(const Calcul& calcul) {
    const auto retour = trouver(calcul);
    if (retour == enAttente.end() || retour->du > briques) {
        return;
    }
    if (static_cast<std::size_t>(++retour->marche) == ecartsDesRetours.size()) {
        enAttente.erase(retour);
    } else {
        retour->du = briques + ecartsDesRetours.at(static_cast<std::size_t>(retour->marche));
    }
}

void Retours::faux(const Calcul& calcul) {
    auto retour = trouver(calcul);
    if (retour == enAttente.end()) {
        retour = enAttente.insert(enAttente.end(), Retour{.calcul = calcul});
    }
    retour->marche = 0;
    retour->du = briques + ecartsDesRetours.front();
    retour->manque = ++manques;
}

std::vector<Retours::Retour>::iterator Retours::trouver(const Calcul& calcul) {
    return std::find_if(enAttente.begin(), enAttente.end(), [&](const Retour& r) { return r.calcul == calcul; });
}

}  // namespace chutecalc
