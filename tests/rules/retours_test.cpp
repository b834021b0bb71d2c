#include "rules/choix.h"
#include "rules/design.h"
#include "rules/formes.h"
#include "rules/progression.h"
#include "rules/revision.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

/// A sitting played brick by brick, and where the calculations it missed came back.
struct Seance {
    const char* nom;
    /// One move a brick: J lands it right, F wrong, P wrong and loses the game; N (no
    /// brick) starts a new game.
    std::string coups;
    /// One letter a brick: the same letter, the same calculation, the first brick of
    /// each letter being the one it was missed on; '.', a brick that must not carry
    /// that letter's calculation, where a wrong ladder would bring it; '?', any.
    std::string attendu;
    bool revoir = true;
};

class RetoursDesManques : public testing::TestWithParam<Seance> {};

Choix tables7Et8(bool revoir) {
    Choix choix{.revoir = revoir};
    choix.ajouter(7);
    choix.ajouter(8);
    return choix;
}

TEST_P(RetoursDesManques, ComeBackAtTheThirdThenTheFifthBrickUntilKnown) {
    const Seance& seance = GetParam();
    test::JeuDeTest jeu(20270101, tables7Et8(seance.revoir));
    jeu.nouvellePartie();
    std::vector<Calcul> briques;
    for (const char coup : seance.coups) {
        if (coup == 'N') {
            jeu.nouvellePartie();
            continue;
        }
        const Calcul& brique = jeu.partie().colonneNumero(jeu.partie().cible);
        briques.push_back(brique);
        EXPECT_EQ(jeu.fenetre.legendeBrique, notation(brique));
        EXPECT_EQ(jeu.partie().attendu, brique.produit);
        if (coup == 'P') {
            jeu.partie().erreurs = erreursPerdantes - 1;
        }
        if (coup == 'J') {
            jeu.repondreJuste();
        } else {
            ASSERT_TRUE(jeu.repondreFaux()) << "brick " << briques.size();
        }
    }
    ASSERT_EQ(briques.size(), seance.attendu.size());
    std::map<char, Calcul> manques;
    for (std::size_t i = 0; i < briques.size(); ++i) {
        const char lettre = seance.attendu[i];
        if (lettre >= 'A' && lettre <= 'Z') {
            const auto [manque, premier] = manques.try_emplace(lettre, briques[i]);
            EXPECT_EQ(manque->second, briques[i]) << "brick " << i + 1 << " should carry " << lettre << "'s";
        } else if (lettre == '.') {
            for (const auto& [nom, calcul] : manques) {
                EXPECT_NE(calcul, briques[i]) << "brick " << i + 1 << " carries " << nom << "'s";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Echelle, RetoursDesManques,
    testing::Values(Seance{"RightTwiceIsKnown", "FJJJJJJJJJJJJJJJJJJJ", "A??A????A??.?.??????"},
                    Seance{"MissedOnAReturnClimbsAgain", "FJJFJJJJJJJJJJJJJJJJ", "A??A??A?.??A??.?????"},
                    Seance{"MissedOnTheSecondReturnClimbsAgain", "FJJJJJJJFJJJJJJJJJJJ", "A??A????A??A?.??A??."},
                    Seance{"TwoDueAtOnceTheFirstMissedFirst", "FJJJJFJJJJJJJJJJJJJJ", "A??A?B??AB????B?????"},
                    Seance{"DueAfterALossInTheNextGame", "FPNJJJJJJJJJJJJJJJJJJ", "AB?AB???AB??????????"},
                    Seance{"NoneWithoutTheChoice", "FJJJJJJJJJJJJJJJJJJJ", "A??.????.???????????", false}),
    [](const testing::TestParamInfo<Seance>& cas) { return std::string(cas.param.nom); });

// A replay brings back the last game's first, as it always has; a return waits behind it.
TEST(RetoursDesManques, AReplayComesFirst) {
    test::JeuDeTest jeu(20270101, tables7Et8(true));
    jeu.nouvellePartie();
    std::vector<Calcul> manques;
    while (jeu.partie().erreurs < erreursPerdantes) {
        const Calcul brique = static_cast<const Calcul&>(jeu.partie().colonneNumero(jeu.partie().cible));
        if (jeu.repondreFaux() && std::find(manques.begin(), manques.end(), brique) == manques.end()) {
            manques.push_back(brique);
        }
    }
    jeu.controleur.cliquer(Button4);
    for (const Calcul& manque : manques) {
        EXPECT_EQ(jeu.partie().colonneNumero(jeu.partie().cible), manque);
        jeu.repondreJuste();
    }
}

}  // namespace
}  // namespace chutecalc
