#include "rules/colonnes.h"

#include "tests/support/fenetre_factice.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

using Facteurs = std::set<int>;

// Second factors are kept apart by the size of the first: a partner of 11 goes into seconds, a
// partner of 12 into partenairesDesGrands under 12. In one common set, the shorter list of
// partners the big factors have would not show.
struct Tirages {
    Facteurs premiers;
    Facteurs seconds;  // partners of a first factor up to 11
    std::map<int, Facteurs> partenairesDesGrands;
};

// The generator is seeded with the level itself, so a level sees the same draws on each run and a
// failure can be replayed. The sets record that a factor came up, not how often, hence the large
// number of draws: a factor that happened not to appear would look like one out of play.
Tirages tirerBeaucoup(std::uint8_t niveau) {
    Hasard hasard;
    hasard.semer(niveau);
    test::FenetreFactice fenetre;
    Tirages tirages;
    for (int n = 0; n < 20000; ++n) {
        colonne colonne;
        tirerColonne(colonne, niveau, hasard, fenetre);
        EXPECT_EQ(colonne.produit, colonne.facteur1 * colonne.facteur2);
        tirages.premiers.insert(colonne.facteur1);
        if (colonne.facteur1 <= 11) {
            tirages.seconds.insert(colonne.facteur2);
        } else {
            tirages.partenairesDesGrands[colonne.facteur1].insert(colonne.facteur2);
        }
    }
    return tirages;
}

struct FacteursEnJeu {
    std::uint8_t niveau;
    Facteurs premiers;
    Facteurs seconds;
};

class TirageParNiveau : public testing::TestWithParam<FacteursEnJeu> {};

// Over many draws every factor in play shows up, and nothing else ever does:
// 1 disappears from level 7, and the big factors arrive one level at a time.
TEST_P(TirageParNiveau, DrawsEveryFactorInPlayAndNoOther) {
    const FacteursEnJeu& attendu = GetParam();
    const Tirages tirages = tirerBeaucoup(attendu.niveau);
    EXPECT_EQ(tirages.premiers, attendu.premiers);
    EXPECT_EQ(tirages.seconds, attendu.seconds);
}

// Shared by levels 10 to 14, where second factors no longer grow while first factors go on to 11,
// 12, 15 and 25. It has no 1, which level 6 was the last to draw.
const Facteurs jusquA8{10, 4, 2, 3, 5, 9, 6, 7, 8};

INSTANTIATE_TEST_SUITE_P(Niveaux, TirageParNiveau,
                         testing::Values(FacteursEnJeu{5, {1, 10, 4, 2, 3}, {1, 10, 4, 2, 3}},
                                         FacteursEnJeu{6, {1, 10, 4, 2, 3, 5}, {1, 10, 4, 2, 3, 5}},
                                         FacteursEnJeu{7, {10, 4, 2, 3, 5, 9}, {10, 4, 2, 3, 5, 9}},
                                         FacteursEnJeu{8, {10, 4, 2, 3, 5, 9, 6}, {10, 4, 2, 3, 5, 9, 6}},
                                         FacteursEnJeu{9, {10, 4, 2, 3, 5, 9, 6, 7}, {10, 4, 2, 3, 5, 9, 6, 7}},
                                         FacteursEnJeu{10, jusquA8, jusquA8},
                                         FacteursEnJeu{11, {10, 4, 2, 3, 5, 9, 6, 7, 8, 11}, jusquA8},
                                         FacteursEnJeu{12, {10, 4, 2, 3, 5, 9, 6, 7, 8, 11, 12}, jusquA8},
                                         FacteursEnJeu{13, {10, 4, 2, 3, 5, 9, 6, 7, 8, 11, 12, 15}, jusquA8},
                                         FacteursEnJeu{14, {10, 4, 2, 3, 5, 9, 6, 7, 8, 11, 12, 15, 25}, jusquA8}),
                         [](const testing::TestParamInfo<FacteursEnJeu>& cas) {
                             // Each level appears once in the list, so the names stay distinct, as
                             // the framework requires. std::to_string widens the 8-bit level to an
                             // int and gives "niveau5", not a character.
                             return "niveau" + std::to_string(cas.param.niveau);
                         });

TEST(Tirage, BigFactorsKeepSmallPartners) {
    const Tirages tirages = tirerBeaucoup(14);
    // at() throws if 12 was never drawn as a first factor, so a missing big factor fails the test
    // instead of comparing an empty set.
    EXPECT_EQ(tirages.partenairesDesGrands.at(12), (Facteurs{2, 3, 5}));
    EXPECT_EQ(tirages.partenairesDesGrands.at(15), (Facteurs{4, 2, 3}));
    EXPECT_EQ(tirages.partenairesDesGrands.at(25), (Facteurs{4, 2, 3}));
}

// Redrawing the target's column must not change what the falling brick expects.
TEST(Tirage, ChangesOnlyTheDrawnColumnAndItsAnswerBox) {
    test::JeuDeTest jeu;
    jeu.nouvellePartie();
    const partie avant = jeu.partie();
    jeu.fenetre.vider();

    tirerColonne(jeu.partie().colonneNumero(avant.cible), avant.niveau, jeu.hasard(), jeu.fenetre);

    const colonne& tiree = jeu.partie().colonneNumero(avant.cible);
    EXPECT_EQ(jeu.fenetre.vider(), std::vector<std::string>{"Panel" + std::to_string(avant.cible + 1) + " " +
                                                            std::to_string(tiree.produit)});
    for (int c = 1; c <= 5; ++c) {
        if (c != avant.cible) {
            EXPECT_EQ(jeu.partie().colonneNumero(c).produit, avant.colonneNumero(c).produit) << c;
            EXPECT_EQ(jeu.partie().colonneNumero(c).facteur1, avant.colonneNumero(c).facteur1) << c;
        }
    }
    EXPECT_EQ(jeu.partie().cible, avant.cible);
    EXPECT_EQ(jeu.partie().attendu, avant.attendu);
}

}  // namespace
}  // namespace chutecalc
