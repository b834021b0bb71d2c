/*
 * Checks how the game's design is scaled and centred in a window of a given size. Each case gets a
 * Cadre from cadrer, passes design rectangles or font sizes through it, and compares the results
 * with the window or with each other. The parameterised cases hold for windows of many shapes,
 * with a pixel allowed for rounding, and the plain ones pin exact values at the design's own size
 * and at twice that size.
 */
#include "rules/cadrage.h"
#include "rules/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace chutecalc {
namespace {

struct Fenetre {
    int largeur;
    int hauteur;
};

class Cadrage : public testing::TestWithParam<Fenetre> {};

// Whatever the window, the whole design fits in it, touches two opposite sides and
// has equal margins (to the pixel) on the other two.
TEST_P(Cadrage, TheWholeDesignFitsCentredAgainstTheLimitingSide) {
    const auto [largeur, hauteur] = GetParam();
    const Cadre cadre = cadrer(largeur, hauteur);
    // Left and top are not given, so this is the whole design placed at the origin.
    const Rectangle dessin = cadre.appliquer({.largeur = fenetreDuJeu.largeur, .hauteur = fenetreDuJeu.hauteur});
    EXPECT_GE(dessin.gauche, 0);
    EXPECT_GE(dessin.haut, 0);
    EXPECT_LE(dessin.droite(), largeur);
    EXPECT_LE(dessin.bas(), hauteur);
    // An odd number of spare pixels cannot be split evenly, so the two margins may differ by one.
    EXPECT_LE(std::abs(dessin.gauche - (largeur - dessin.droite())), 1);
    EXPECT_LE(std::abs(dessin.haut - (hauteur - dessin.bas())), 1);
    EXPECT_TRUE(dessin.largeur >= largeur - 1 || dessin.hauteur >= hauteur - 1);
}

// The answer boxes overlap their neighbours by a pixel in the design; scaled, they must
// still touch, and the brick that fits one box fits each of them.
TEST_P(Cadrage, NeighbouringBoxesStillTouchAndKeepOneSize) {
    const auto [largeur, hauteur] = GetParam();
    const Cadre cadre = cadrer(largeur, hauteur);
    for (int c = 1; c < 5; ++c) {
        const Rectangle ici = cadre.appliquer(caseDeReponse(c));
        const Rectangle voisine = cadre.appliquer(caseDeReponse(c + 1));
        // Boxes meant to touch could drift apart once scaled to whole pixels; a right edge short
        // of the neighbour's left edge would show as a gap.
        EXPECT_GE(ici.droite(), voisine.gauche) << "box " << c;
        EXPECT_LE(std::abs(ici.largeur - voisine.largeur), 1) << "box " << c;
    }
}

TEST_P(Cadrage, FontsNeverOutgrowTheirScaledBoxes) {
    const auto [largeur, hauteur] = GetParam();
    const Cadre cadre = cadrer(largeur, hauteur);
    for (const int taille : {16, 21, 67}) {
        // The floor of 1 matters in tiny windows: at 1 by 1 the scale is about 1/602, so 16 would
        // shrink to 0.03, yet the font size stays 1.
        EXPECT_LE(cadre.police(taille), std::max(1.0, taille * cadre.echelle));
        EXPECT_GE(cadre.police(taille), 1);
    }
}

// Covers the design's own size, wide and tall screens, windows smaller than the design, one
// limited by its width alone (301x503), and a single pixel.
INSTANTIATE_TEST_SUITE_P(Fenetres, Cadrage,
                         testing::Values(Fenetre{602, 503}, Fenetre{1366, 768}, Fenetre{1920, 1080},
                                         Fenetre{1080, 1920}, Fenetre{500, 400}, Fenetre{301, 503}, Fenetre{3840, 2160},
                                         Fenetre{1, 1}),
                         [](const testing::TestParamInfo<Fenetre>& fenetre) {
                             return std::to_string(fenetre.param.largeur) + "x" + std::to_string(fenetre.param.hauteur);
                         });

TEST(Cadrage, AtTheDesignsOwnSizeNothingChanges) {
    const Cadre cadre = cadrer(fenetreDuJeu.largeur, fenetreDuJeu.hauteur);
    for (const Composant& composant : design) {
        EXPECT_EQ(cadre.appliquer(composant.place), composant.place) << composant.nom;
    }
    EXPECT_EQ(cadre.police(16), 16);
}

TEST(Cadrage, TwiceTheSizeDoublesEveryPlace) {
    EXPECT_EQ(cadrer(1204, 1006).appliquer(caseDeReponse(1)),
              (Rectangle{.gauche = 336, .haut = 800, .largeur = 114, .hauteur = 66}));
    // The height still limits the scale to 2, so the 100 extra pixels of width become two margins
    // of 50: the box moves from 336 to 386 and keeps its size.
    EXPECT_EQ(cadrer(1304, 1006).appliquer(caseDeReponse(1)),
              (Rectangle{.gauche = 386, .haut = 800, .largeur = 114, .hauteur = 66}));
}

}  // namespace
}  // namespace chutecalc
