#include "rules/design.h"
#include "rules/geometrie.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace chutecalc {
namespace {

bool contient(const Rectangle& grand, const Rectangle& petit) {
    return petit.gauche >= grand.gauche && petit.haut >= grand.haut && petit.droite() <= grand.droite() &&
           petit.bas() <= grand.bas();
}

const Rectangle& placeDe(std::string_view nom) {
    for (const Composant& composant : design) {
        if (composant.nom == nom) {
            return composant.place;
        }
    }
    throw std::out_of_range(std::string(nom));
}

TEST(Design, EveryComponentHasANameOfItsOwnAndLiesInTheWindow) {
    const Rectangle fenetre{0, 0, fenetreDuJeu.largeur, fenetreDuJeu.hauteur};
    std::set<std::string_view> noms;
    for (const Composant& composant : design) {
        SCOPED_TRACE(composant.nom);
        EXPECT_TRUE(noms.insert(composant.nom).second);
        EXPECT_TRUE(contient(fenetre, composant.place));
    }
}

// The rules move the brick over the answer boxes: the design's boxes must be where
// the rules' columns are, side by side over the whole field, on its bottom row.
TEST(Design, TheAnswerBoxesSpanTheFieldAlongItsBottomRowOnTheRulesColumns) {
    const Rectangle& champ = placeDe("Shape1");
    for (int c = 1; c <= nombreColonnes; ++c) {
        SCOPED_TRACE(c);
        const Composant& boite = design.at(panneauxDesReponses.at(static_cast<std::size_t>(c - 1)).rang);
        EXPECT_EQ(boite.colonne, c);
        EXPECT_EQ(boite.nom, "Panel" + std::to_string(c + 1));
        EXPECT_EQ(boite.place.gauche, bordColonne(c));
        EXPECT_EQ(boite.place.haut, champ.bas() - 1);
        EXPECT_EQ(boite.place.largeur, placeDe("calcul").largeur);
        EXPECT_EQ(boite.place.hauteur, placeDe("calcul").hauteur);
    }
    EXPECT_EQ(placeDe("Panel2").gauche, champ.gauche);
    EXPECT_EQ(placeDe("Panel6").droite(), champ.droite());
}

TEST(Design, TheBrickStartsAtItsLaunchPlaceOnTheFieldsTopRow) {
    EXPECT_EQ((Position{placeDe("calcul").gauche, placeDe("calcul").haut}), depart);
    EXPECT_EQ(placeDe("calcul").haut, placeDe("Shape1").haut);
}

// "Perdu !" is read on the darkest shade of the field, whole.
TEST(Design, TheLossLabelLiesWhollyInsideThePlayField) { EXPECT_TRUE(contient(placeDe("Shape1"), placeDe("Label2"))); }

// The explanations cover the field, the score and its box; their way back lies on them.
TEST(Design, TheExplanationsCoverTheFieldAndTheScoreWithTheWayBackOnThem) {
    for (const char* nom : {"Shape1", "Label1", "Edit1", "Panel2", "Panel6", "Button3"}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(contient(placeDe("Memo1"), placeDe(nom)));
    }
}

}  // namespace
}  // namespace chutecalc
