#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/revision.h"
#include "rules/tables.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

using Journal = std::vector<std::string>;

// Matching by prefix lets "Panel" count the redraws of all columns together, while panneauDe
// narrows the count to one column.
int fois(const Journal& journal, const std::string& prefixe) {
    return static_cast<int>(
        std::count_if(journal.begin(), journal.end(), [&](const std::string& op) { return op.starts_with(prefixe); }));
}

// The journal numbers panels one above their column, so column 1 is "Panel2 ". The closing space
// ends the name, where the panel's text follows.
std::string panneauDe(int c) { return "Panel" + std::to_string(c + 1) + " "; }

// The next column, wrapping round: 2 gives 3, and 5 gives 5 % 5 + 1 = 1. For columns 1 to 5 the
// result is never c itself.
int voisine(int c) { return c % 5 + 1; }

class Atterrissage : public testing::Test {
protected:
    void SetUp() override { jeu.nouvellePartie(); }

    /// Lands the brick on column c and returns what the landing step told the window.
    Journal poserSur(int c) {
        jeu.amenerSur(c);
        jeu.amenerEnBas();
        jeu.fenetre.vider();
        jeu.controleur.ticDuChrono();
        return jeu.fenetre.vider();
    }

    // Changes the product first, because column c may be the target or may show the right product
    // by chance.
    void poserMalSur(int c) {
        montrerUnAutreProduit(c);
        poserSur(c);
    }

    void montrerUnAutreProduit(int c) {
        jeu.partie().colonneNumero(c).produit = static_cast<std::uint8_t>(jeu.partie().attendu + 1);
    }

    test::JeuDeTest jeu;
};

TEST_F(Atterrissage, OnTheTargetScoresRedrawsItAndLaunchesTheNextBrick) {
    const int cible = jeu.partie().cible;
    const Journal journal = poserSur(cible);

    EXPECT_EQ(jeu.partie().score, 1U);
    EXPECT_EQ(jeu.fenetre.score, "1");
    const Journal debut(journal.begin(), journal.begin() + 5);
    EXPECT_EQ(debut, (Journal{"arreter chrono", "cacher Label6", "score 1",
                              panneauDe(cible) + jeu.fenetre.panneaux[cible], "placer calcul 280,48"}));
    EXPECT_EQ(fois(journal, "Panel"), 1);
    EXPECT_EQ(journal.back(), "demarrer chrono");
}

// The product is what is judged: any box showing it is a right answer.
TEST_F(Atterrissage, OnAnotherColumnShowingTheSameProductIsRightAndRedrawsOnlyThatColumn) {
    const int cible = jeu.partie().cible;
    const int autre = voisine(cible);
    jeu.partie().colonneNumero(autre).produit = jeu.partie().attendu;
    const colonne avant = jeu.partie().colonneNumero(cible);

    const Journal journal = poserSur(autre);

    EXPECT_EQ(jeu.partie().score, 1U);
    EXPECT_EQ(jeu.partie().erreurs, 0);
    EXPECT_EQ(fois(journal, panneauDe(autre)), 1);
    EXPECT_EQ(fois(journal, "Panel"), 1);
    EXPECT_EQ(jeu.partie().colonneNumero(cible).facteur1, avant.facteur1);
    EXPECT_EQ(jeu.partie().colonneNumero(cible).facteur2, avant.facteur2);
}

TEST_F(Atterrissage, WrongDarkensTheFieldThenRedrawsTheLandedOnColumnAndTheTarget) {
    const int cible = jeu.partie().cible;
    const int autre = voisine(cible);
    montrerUnAutreProduit(autre);
    const Calcul brique = static_cast<const Calcul&>(jeu.partie().colonneNumero(cible));

    const Journal journal = poserSur(autre);

    EXPECT_EQ(jeu.partie().erreurs, 1);
    EXPECT_EQ(jeu.partie().score, 0U);
    EXPECT_EQ(jeu.fenetre.score, "");
    const Journal debut(journal.begin(), journal.begin() + 8);
    EXPECT_EQ(debut, (Journal{"arreter chrono", "cacher Label6", "terrain #E1E1E1", "Label6 " + correction(brique),
                              "montrer Label6", panneauDe(autre) + jeu.fenetre.panneaux[autre],
                              panneauDe(cible) + jeu.fenetre.panneaux[cible], "placer calcul 280,48"}));
    EXPECT_EQ(journal.back(), "demarrer chrono");
}

TEST_F(Atterrissage, WrongOnTheTargetItselfRedrawsItTwice) {
    const int cible = jeu.partie().cible;
    montrerUnAutreProduit(cible);

    const Journal journal = poserSur(cible);

    EXPECT_EQ(jeu.partie().erreurs, 1);
    EXPECT_EQ(fois(journal, panneauDe(cible)), 2);
    EXPECT_EQ(fois(journal, "Panel"), 2);
    EXPECT_TRUE(jeu.fenetre.chrono);
}

TEST_F(Atterrissage, EachErrorDarkensTheFieldOneShadeAndTheNinthStartsTheAlert) {
    for (int erreur = 1; erreur <= 9; ++erreur) {
        SCOPED_TRACE(erreur);
        montrerUnAutreProduit(1);
        const Journal journal = poserSur(1);
        EXPECT_EQ(jeu.partie().erreurs, erreur);
        EXPECT_EQ(jeu.fenetre.terrain, teinte(erreur));
        EXPECT_EQ(fois(journal, "demarrer alerte"), erreur == 9 ? 1 : 0);
        EXPECT_TRUE(jeu.fenetre.chrono);
    }
    EXPECT_TRUE(jeu.fenetre.alerte);
}

TEST_F(Atterrissage, TheTenthErrorLosesAndLeavesTheBrickWhereItLanded) {
    while (jeu.partie().erreurs < 9) {
        poserMalSur(2);
    }
    jeu.fenetre.visibles.at(Label3.rang) = true;  // caught mid-blink
    const auto panneaux = jeu.fenetre.panneaux;
    const std::string legende = jeu.fenetre.legendeBrique;
    montrerUnAutreProduit(4);

    const Journal journal = poserSur(4);

    const std::string attendue = correction(jeu.partie().colonneNumero(jeu.partie().cible));
    EXPECT_EQ(journal, (Journal{"arreter chrono", "cacher Label6", "terrain #505050", "Label6 " + attendue,
                                "montrer Label6", "montrer Label2", "montrer Button1", "montrer Button4",
                                "Label7 " + jeu.fenetre.paragraphes["Label7"], "montrer Label7", "arreter alerte",
                                "cacher Label3"}));
    EXPECT_EQ(jeu.partie().erreurs, 10);
    EXPECT_FALSE(jeu.fenetre.chrono);
    EXPECT_FALSE(jeu.fenetre.alerte);
    EXPECT_FALSE(jeu.fenetre.montre(Label3));
    EXPECT_EQ(jeu.fenetre.brique, (Position{bordColonne(4), 368}));
    EXPECT_TRUE(jeu.fenetre.montre(calcul));
    EXPECT_EQ(jeu.fenetre.legendeBrique, legende);
    EXPECT_EQ(jeu.fenetre.panneaux, panneaux);
}

TEST_F(Atterrissage, AfterALossDownIsInertButLeftAndRightStillMoveTheBrick) {
    while (jeu.partie().erreurs < 10) {
        poserMalSur(3);
    }
    jeu.fenetre.vider();

    for (int n = 0; n < 5; ++n) {
        jeu.accelerer();
    }
    EXPECT_TRUE(jeu.fenetre.vider().empty());
    EXPECT_EQ(jeu.fenetre.brique, (Position{280, 368}));

    jeu.gauche();
    EXPECT_EQ(jeu.fenetre.brique, (Position{224, 368}));
    jeu.droite();
    jeu.droite();
    EXPECT_EQ(jeu.fenetre.brique, (Position{336, 368}));
}

TEST_F(Atterrissage, ANewGameAfterALossStartsAfresh) {
    jeu.repondreJuste();
    jeu.perdre();

    jeu.fenetre.vider();
    jeu.nouvellePartie();

    const Journal journal = jeu.fenetre.vider();
    EXPECT_EQ(jeu.fenetre.terrain, blanc);
    EXPECT_FALSE(jeu.fenetre.montre(Label2));
    EXPECT_FALSE(jeu.fenetre.montre(Button1));
    EXPECT_EQ(jeu.fenetre.score, "");
    EXPECT_EQ(fois(journal, "Panel"), 5);
    EXPECT_EQ(jeu.fenetre.brique, (Position{280, 48}));
    EXPECT_EQ(jeu.partie().erreurs, 0);
    EXPECT_EQ(jeu.partie().score, 0U);
    EXPECT_TRUE(jeu.fenetre.chrono);
}

}  // namespace
}  // namespace chutecalc
