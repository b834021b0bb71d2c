#include "rules/retours.h"

#include <tuple>

namespace chutecalc {

Retours::Retour& Retours::de(const Calcul& calcul) {
    return retours.at((static_cast<std::size_t>(calcul.forme) * facteursPossibles + calcul.facteur1) *
                          facteursPossibles +
                      calcul.facteur2);
}

std::optional<Calcul> Retours::lancer() {
    ++briques;
    std::optional<std::size_t> premier;
    for (std::size_t i = 0; i < retours.size(); ++i) {
        const Retour& r = retours.at(i);
        if (r.du != 0 && r.du <= briques &&
            (!premier || std::tie(r.du, r.manque) < std::tie(retours.at(*premier).du, retours.at(*premier).manque))) {
            premier = i;
        }
    }
    if (!premier) {
        return std::nullopt;
    }
    const auto forme = static_cast<Forme>(*premier / (facteursPossibles * facteursPossibles));
    const auto facteur1 = static_cast<std::uint8_t>(*premier / facteursPossibles % facteursPossibles);
    const auto facteur2 = static_cast<std::uint8_t>(*premier % facteursPossibles);
    return Calcul{facteur1, facteur2, static_cast<std::uint8_t>(facteur1 * facteur2), forme};
}

void Retours::juste(const Calcul& calcul) {
    Retour& retour = de(calcul);
    if (retour.du == 0 || retour.du > briques) {
        return;
    }
    if (++retour.marche == ecartsDesRetours.size()) {
        retour = {};
    } else {
        retour.du = briques + ecartsDesRetours.at(retour.marche);
    }
}

void Retours::faux(const Calcul& calcul) {
    de(calcul) = {.du = briques + ecartsDesRetours.front(), .marche = 0, .manque = ++manques};
}

}  // namespace chutecalc
