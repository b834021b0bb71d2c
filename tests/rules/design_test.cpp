#include "rules/design.h"
#include "rules/geometrie.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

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

// A retouch for a name the table lacks would change nothing, silently.
TEST(Design, EveryMoreContrastRetouchNamesAComponentOfTheTable) {
    for (const Retouche& retouche : plusDeContraste) {
        EXPECT_NO_THROW(placeDe(retouche.nom)) << retouche.nom;
    }
}

// The rules move the brick over the answer boxes: the design's boxes must be where
// the rules' columns are, side by side over the whole field, on its bottom row.
TEST(Design, TheAnswerBoxesSpanTheFieldAlongItsBottomRowOnTheRulesColumns) {
    const Rectangle& champ = placeDe("Shape1");
    for (int c = 1; c <= nombreColonnes; ++c) {
        SCOPED_TRACE(c);
        const Composant& boite =
            design.at(static_cast<std::size_t>(panneauxDesReponses.at(static_cast<std::size_t>(c - 1)).numero));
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

// Ten lines, broken where the design breaks them: the third and fourth end in a space,
// where the sentence goes on.
TEST(Design, TheExplanationsAreTenLinesTheThirdAndFourthEndingInASpace) {
    std::vector<std::string_view> lignes;
    for (std::size_t debut = 0, fin = 0; fin != std::string_view::npos; debut = fin + 1) {
        fin = explications.find('\n', debut);
        lignes.push_back(explications.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
    }
    ASSERT_EQ(lignes.size(), 10U);
    EXPECT_EQ(lignes.at(0), "Cliquez sur Nouvelle partie pour commencer.");
    EXPECT_TRUE(lignes.at(1).empty() && lignes.at(5).empty() && lignes.at(7).empty());
    EXPECT_TRUE(lignes.at(2).ends_with("petit \u00E0 ") && lignes.at(3).ends_with("en sorte "));
    EXPECT_EQ(lignes.at(9), "message d'alerte clignote. A la dixi\u00E8me erreur, vous avez perdu.");
}

}  // namespace
}  // namespace chutecalc
