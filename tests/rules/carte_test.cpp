#include "rules/carte.h"
#include "rules/choix.h"
#include "rules/colonnes.h"
#include "rules/design.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chutecalc {
namespace {

Choix lesTables(std::initializer_list<int> tables) {
    Choix choix;
    for (const int table : tables) {
        choix.ajouter(table);
    }
    return choix;
}

/// A game whose next brick carries the calculation a test names.
class Carte : public testing::Test {
protected:
    explicit Carte(Choix choix = lesTables({7, 8})) : jeu(20270101, choix) { jeu.nouvellePartie(); }

    void porter(const Calcul& calcul) {
        poserCalcul(jeu.partie().colonneNumero(jeu.partie().cible), calcul, jeu.fenetre);
        jeu.partie().attendu = calcul.produit;
    }

    [[nodiscard]] const chutecalc::Carte& ouverte() {
        jeu.controleur.cliquer(Button5);
        return jeu.fenetre.carte;
    }

    /// The cell of that table (a row's header) and that multiplier (a column's).
    [[nodiscard]] static CaseDeLaCarte cellule(const chutecalc::Carte& carte, int table, int multiplicateur) {
        for (std::size_t l = 0; l < carte.lignes.size(); ++l) {
            for (std::size_t c = 0; c < carte.colonnes(); ++c) {
                if (carte.lignes[l] == std::to_string(table) &&
                    carte.entetes.at(c + 1) == std::to_string(multiplicateur)) {
                    return carte.caseA(l, c);
                }
            }
        }
        ADD_FAILURE() << table << " x " << multiplicateur << " is not on the map";
        return {};
    }

    test::JeuDeTest jeu;
};

TEST_F(Carte, HasARowForEachOfTheTeachersTablesTimesOneToTen) {
    const chutecalc::Carte& carte = ouverte();
    EXPECT_EQ(carte.entetes, (std::vector<std::string>{"\u00D7", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    ASSERT_EQ(carte.lignes.size(), 2U);
    EXPECT_EQ(carte.lignes, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(carte.cases.size(), 20U);
    EXPECT_EQ(cellule(carte, 8, 9),
              (CaseDeLaCarte{"72 \u25CB", EtatDuFait::pasEncoreVu, "8 fois 9, 72 : pas encore vue"}));
    EXPECT_EQ(carte.resume, "Mes tables : 0 sue, 0 \u00E0 revoir, 19 pas encore vues.") << "7x8 and 8x7 are one fact";
}

// A fact's state is the answer it was last given, whichever way round it was asked.
TEST_F(Carte, EachFactIsKnownOrToReviewByItsLastAnswerEitherWayRound) {
    porter({7, 8, 56});
    ASSERT_TRUE(jeu.repondreFaux());
    porter({6, 7, 42});
    jeu.repondreJuste();
    porter({9, 8, 72});
    ASSERT_TRUE(jeu.repondreFaux());
    const chutecalc::Carte& avant = ouverte();
    EXPECT_EQ(cellule(avant, 7, 8), (CaseDeLaCarte{"56 \u2717", EtatDuFait::aRevoir, "7 fois 8, 56 : \u00E0 revoir"}));
    EXPECT_EQ(cellule(avant, 8, 7), (CaseDeLaCarte{"56 \u2717", EtatDuFait::aRevoir, "8 fois 7, 56 : \u00E0 revoir"}));
    EXPECT_EQ(cellule(avant, 7, 6), (CaseDeLaCarte{"42 \u2713", EtatDuFait::su, "7 fois 6, 42 : sue"}));
    EXPECT_EQ(avant.resume, "Mes tables : 1 sue, 2 \u00E0 revoir, 16 pas encore vues.");
    jeu.controleur.cliquer(Button3);

    porter({8, 7, 56});
    jeu.repondreJuste();
    const chutecalc::Carte& apres = ouverte();
    EXPECT_EQ(cellule(apres, 7, 8).etat, EtatDuFait::su);
    EXPECT_EQ(cellule(apres, 8, 7).etat, EtatDuFait::su);
    EXPECT_EQ(apres.resume, "Mes tables : 2 sues, 1 \u00E0 revoir, 16 pas encore vues.");
}

// The sitting outlives a game: a new one starts with the map as the last one left it.
TEST_F(Carte, KeepsTheSittingAcrossGames) {
    porter({7, 3, 21});
    ASSERT_TRUE(jeu.repondreFaux());
    jeu.perdre();
    jeu.nouvellePartie();
    EXPECT_EQ(cellule(ouverte(), 7, 3).etat, EtatDuFait::aRevoir);
}

// A landing hastened while the map is open shows on it at once.
TEST_F(Carte, FollowsALandingHastenedUnderIt) {
    porter({8, 8, 64});
    jeu.controleur.cliquer(Button5);
    jeu.repondreJuste();
    EXPECT_EQ(cellule(jeu.fenetre.carte, 8, 8).etat, EtatDuFait::su);
}

class CarteDuDessin : public Carte {
protected:
    CarteDuDessin() : Carte({}) {}
};

// The design's game maps the factors in play at its level, each with those it is paired with.
TEST_F(CarteDuDessin, MapsTheFactorsInPlayAtTheLevel) {
    const chutecalc::Carte& depart = ouverte();
    EXPECT_EQ(depart.entetes, (std::vector<std::string>{"\u00D7", "1", "2", "3", "4", "10"}));
    EXPECT_EQ(depart.lignes.size(), 5U);
    EXPECT_EQ(depart.resume, "Mes tables : 0 sue, 0 \u00E0 revoir, 15 pas encore vues.");
    jeu.controleur.cliquer(Button3);

    jeu.partie().niveau = 12;
    const chutecalc::Carte& loin = ouverte();
    EXPECT_EQ(loin.entetes.front(), "\u00D7");
    EXPECT_EQ(loin.entetes.at(1), "2") << "no factor 1 from level 7 on";
    ASSERT_EQ(loin.lignes.back(), "12");
    std::vector<std::string> aDouze;
    for (std::size_t c = 0; c < loin.colonnes(); ++c) {
        if (!loin.caseA(loin.lignes.size() - 1, c).vide()) {
            aDouze.push_back(loin.entetes.at(c + 1));
        }
    }
    EXPECT_EQ(aDouze, (std::vector<std::string>{"2", "3", "5"}));
}

}  // namespace
}  // namespace chutecalc
