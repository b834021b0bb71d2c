#pragma once

#include "rules/design.h"

#include <algorithm>
#include <cmath>

namespace chutecalc {

/// How a window of any size shows the design: scaled uniformly to the window's
/// limiting side and centred, the window's green around it. The game's numbers stay
/// the design's; only what is drawn is scaled.
struct Cadre {
    double echelle = 1.0;
    int gauche = 0;
    int haut = 0;

    [[nodiscard]] int x(int gaucheDuDessin) const { return gauche + arrondi(gaucheDuDessin * echelle); }
    [[nodiscard]] int y(int hautDuDessin) const { return haut + arrondi(hautDuDessin * echelle); }

    /// Each edge is scaled on its own, so that rectangles that touch or overlap in the
    /// design still do on the screen, whatever the scale.
    [[nodiscard]] Rectangle appliquer(const Rectangle& place) const {
        return {.gauche = x(place.gauche),
                .haut = y(place.haut),
                .largeur = x(place.droite()) - x(place.gauche),
                .hauteur = y(place.bas()) - y(place.haut)};
    }

    /// The point of the design drawn at a point of the window, to the pixel.
    [[nodiscard]] Position dansLeDessin(double xFenetre, double yFenetre) const {
        return {.gauche = static_cast<int>(std::floor((xFenetre - gauche) / echelle)),
                .haut = static_cast<int>(std::floor((yFenetre - haut) / echelle))};
    }

    /// A character height: never larger than the scaled box it is drawn in, and
    /// never nothing.
    [[nodiscard]] constexpr int police(int pixels) const { return std::max(1, static_cast<int>(pixels * echelle)); }

private:
    static int arrondi(double valeur) { return static_cast<int>(std::lround(valeur)); }
};

/// The frame for a client area of this size.
inline Cadre cadrer(int largeur, int hauteur) {
    const double echelle = std::min(static_cast<double>(largeur) / fenetreDuJeu.largeur,
                                    static_cast<double>(hauteur) / fenetreDuJeu.hauteur);
    const Cadre centre{.echelle = echelle};
    return {.echelle = echelle,
            .gauche = (largeur - centre.x(fenetreDuJeu.largeur)) / 2,
            .haut = (hauteur - centre.y(fenetreDuJeu.hauteur)) / 2};
}

}  // namespace chutecalc
