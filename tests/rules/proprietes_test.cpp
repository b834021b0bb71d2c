#include "rules/geometrie.h"
#include "rules/tables.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>

namespace chutecalc {
namespace {

// Long random sequences of everything the window can make the rules do, in the
// order a player could cause it, with the promises of the rules checked after
// every single step.
class Joueur {
public:
    explicit Joueur(std::uint64_t graine) : jeu(graine), des(graine) {}

    void jouerUnCoup() {
        avant = jeu.partie;
        briqueAvant = jeu.fenetre.brique;
        jeu.fenetre.vider();
        switch (std::uniform_int_distribution<int>{0, 9}(des)) {
            case 0:
                if (jeu.fenetre.nouvellePartieVisible && !explicationsMontrees) {
                    jeu.nouvellePartie();
                }
                break;
            case 1:
                jeu.regles.dirigerGauche();
                break;
            case 2:
                jeu.regles.dirigerDroite();
                break;
            case 3:
                jeu.regles.accelererChute();
                break;
            case 4:
                basculerLesExplications();
                break;
            default:
                if (jeu.fenetre.chrono) {
                    jeu.regles.descendreBrique();
                }
                break;
        }
        noterLesColonnesTirees();
    }

    void verifier() const {
        const partie& p = jeu.partie;
        const bool commencee = p.niveau != 0;
        ASSERT_TRUE(colonneSous(jeu.fenetre.brique.gauche) >= 1 && colonneSous(jeu.fenetre.brique.gauche) <= 5);
        ASSERT_EQ(jeu.fenetre.brique.gauche, bordColonne(colonneSous(jeu.fenetre.brique.gauche)));
        ASSERT_EQ((jeu.fenetre.brique.haut - 48) % 32, 0);
        ASSERT_TRUE(jeu.fenetre.brique.haut >= 48 && jeu.fenetre.brique.haut <= 368);
        ASSERT_LE(p.erreurs, 10);
        ASSERT_EQ(jeu.fenetre.terrain, p.erreurs == 0 ? blanc : teinte(p.erreurs));
        ASSERT_TRUE(commencee ? (p.niveau >= 5 && p.niveau <= 14) : p.niveau == 0);
        ASSERT_TRUE(jeu.fenetre.intervalle % 100 == 0 && jeu.fenetre.intervalle >= 100 &&
                    jeu.fenetre.intervalle <= 1000);
        for (int c = 1; commencee && c <= 5; ++c) {
            verifierColonne(c);
        }
        const bool nouvellePartie = avant.niveau == 0 || (avant.erreurs == 10 && p.erreurs == 0);
        if (!nouvellePartie) {
            ASSERT_GE(p.score, avant.score);
        }
        if (avant.erreurs == 10 && p.erreurs == 10) {
            ASSERT_EQ(jeu.fenetre.brique.haut, briqueAvant.haut);
            ASSERT_FALSE(jeu.fenetre.chrono);
        }
    }

    [[nodiscard]] int parties() const { return partiesPerdues; }

private:
    void basculerLesExplications() {
        explicationsMontrees = !explicationsMontrees;
        if (explicationsMontrees && jeu.fenetre.chrono) {
            jeu.fenetre.arreterChrono();
            jeu.partie.reprendre = true;
        } else if (!explicationsMontrees && jeu.partie.reprendre && jeu.partie.erreurs < 10) {
            jeu.fenetre.demarrerChrono();
        }
    }

    void noterLesColonnesTirees() {
        for (const std::string& operation : jeu.fenetre.journal) {
            if (operation.starts_with("Panel")) {
                niveauDuTirage.at(static_cast<std::size_t>(operation.at(5) - '2')) = jeu.partie.niveau;
            }
        }
        if (avant.erreurs < 10 && jeu.partie.erreurs == 10) {
            ++partiesPerdues;
        }
    }

    void verifierColonne(int c) const {
        const colonne& colonne = jeu.partie.colonneNumero(c);
        const int niveau = niveauDuTirage.at(static_cast<std::size_t>(c - 1));
        ASSERT_EQ(colonne.produit, colonne.facteur1 * colonne.facteur2);
        ASSERT_EQ(jeu.fenetre.panneaux.at(c + 1), std::to_string(colonne.produit));
        ASSERT_TRUE(enJeu(colonne.facteur1, niveau)) << int{colonne.facteur1} << " at level " << niveau;
        if (colonne.facteur1 == 12) {
            ASSERT_TRUE(std::set<int>({2, 3, 5}).contains(colonne.facteur2));
        } else if (colonne.facteur1 == 15 || colonne.facteur1 == 25) {
            ASSERT_TRUE(std::set<int>({2, 3, 4}).contains(colonne.facteur2));
        } else {
            ASSERT_TRUE(enJeu(colonne.facteur2, std::min(niveau, 10))) << int{colonne.facteur2} << " at " << niveau;
        }
    }

    static bool enJeu(int facteurCherche, int niveau) {
        for (int entree = niveau >= 7 ? 2 : 1; entree <= niveau; ++entree) {
            if (facteur(entree) == facteurCherche) {
                return true;
            }
        }
        return false;
    }

    test::JeuDeTest jeu;
    std::mt19937_64 des;
    partie avant;
    Position briqueAvant;
    bool explicationsMontrees = false;
    std::array<int, 5> niveauDuTirage{};
    int partiesPerdues = 0;
};

class Proprietes : public testing::TestWithParam<std::uint64_t> {};

TEST_P(Proprietes, HoldAfterEveryStepOfALongRandomPlay) {
    Joueur joueur(GetParam());
    for (int coup = 0; coup < 100000; ++coup) {
        joueur.jouerUnCoup();
        ASSERT_NO_FATAL_FAILURE(joueur.verifier()) << "after step " << coup;
    }
    EXPECT_GT(joueur.parties(), 0);
}

INSTANTIATE_TEST_SUITE_P(Graines, Proprietes, testing::Values(11U, 4242U));

}  // namespace
}  // namespace chutecalc
