#include "rules/formes.h"
#include "rules/annonces.h"
#include "rules/carte.h"
#include "rules/choix.h"
#include "rules/design.h"
#include "rules/revision.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace chutecalc {
namespace {

using Annonces = std::vector<std::string>;

/// One form of the fact 7x8 = 56, carried by the brick from column 1 over a board of
/// 7x8, 3x4, 2x10, 1x8 and 6x1: what the brick and the boxes show, which other box
/// answers it too, what a wrong landing shows and says, and what the loss lists.
struct CasDeForme {
    const char* nom;
    Forme forme;
    std::string brique;
    std::array<int, nombreColonnes> cases;
    std::optional<int> autreJuste;
    std::string lancement;
    std::string correction;
    std::string verdict;
    std::string aRevoir;
};

void PrintTo(const CasDeForme& cas, std::ostream* flux) { *flux << cas.nom; }

class FormeDeLaBrique : public testing::TestWithParam<CasDeForme> {
protected:
    void SetUp() override {
        jeu.nouvellePartie();
        jeu.poserLePlateauConnu(GetParam().forme);
    }

    Annonces poserSur(int c) { return jeu.entendreLaPoseSur(c); }

    test::JeuDeTest jeu{20261215, Choix{.calcul = SorteDeCalcul::melange}};
};

TEST_P(FormeDeLaBrique, ShowsAndSaysTheFactInItsForm) {
    const CasDeForme& cas = GetParam();
    const partie& p = jeu.partie();
    EXPECT_EQ(notation(p.colonneNumero(1)), cas.brique);
    for (int c = 1; c <= nombreColonnes; ++c) {
        EXPECT_EQ(reponse(p.colonneNumero(c)), cas.cases.at(static_cast<std::size_t>(c - 1))) << "box " << c;
    }
    EXPECT_EQ(annonceDuLancement(p), cas.lancement);
    EXPECT_EQ(texteARevoir({static_cast<const Calcul&>(p.colonneNumero(1))}),
              std::string("\u00C0 revoir :\n") + cas.correction);
    EXPECT_EQ(annonceARevoir({static_cast<const Calcul&>(p.colonneNumero(1))}), cas.aRevoir);
}

TEST_P(FormeDeLaBrique, ALandingIsRightOnEveryBoxShowingTheAnswer) {
    const std::optional<int> autre = GetParam().autreJuste;
    poserSur(autre.value_or(1));
    EXPECT_EQ(jeu.partie().score, 1U);
    EXPECT_EQ(jeu.partie().erreurs, 0);
}

TEST_P(FormeDeLaBrique, AWrongLandingShowsAndSaysTheWholeFact) {
    const Annonces annonces = poserSur(2);
    EXPECT_EQ(jeu.partie().erreurs, 1);
    EXPECT_EQ(jeu.fenetre.paragraphes["Label6"], GetParam().correction);
    ASSERT_EQ(annonces.size(), 1U);
    EXPECT_TRUE(annonces.front().starts_with(GetParam().verdict)) << annonces.front();
}

INSTANTIATE_TEST_SUITE_P(Formes, FormeDeLaBrique,
                         testing::Values(CasDeForme{"multiplication",
                                                    Forme::multiplication,
                                                    "7x8",
                                                    {56, 12, 20, 8, 6},
                                                    std::nullopt,
                                                    "7 fois 8. R\u00E9ponses : 56, 12, 20, 8, 6.",
                                                    "7x8 = 56",
                                                    "Faux : 7 fois 8 font 56. Erreurs : 1.",
                                                    "\u00C0 revoir : 7 fois 8, 56."},
                                         CasDeForme{"division",
                                                    Forme::division,
                                                    "56 : 8",
                                                    {7, 3, 2, 1, 6},
                                                    std::nullopt,
                                                    "56 divis\u00E9 par 8. R\u00E9ponses : 7, 3, 2, 1, 6.",
                                                    "56 : 8 = 7",
                                                    "Faux : 56 divis\u00E9 par 8 \u00E9gale 7. Erreurs : 1.",
                                                    "\u00C0 revoir : 56 divis\u00E9 par 8, 7."},
                                         CasDeForme{"secondFacteurInconnu",
                                                    Forme::secondFacteurInconnu,
                                                    "7x? = 56",
                                                    {8, 4, 10, 8, 1},
                                                    4,
                                                    "7 fois combien font 56 ? R\u00E9ponses : 8, 4, 10, 8, 1.",
                                                    "7x8 = 56",
                                                    "Faux : 7 fois 8 font 56. Erreurs : 1.",
                                                    "\u00C0 revoir : 7 fois 8, 56."},
                                         CasDeForme{"premierFacteurInconnu",
                                                    Forme::premierFacteurInconnu,
                                                    "?x8 = 56",
                                                    {7, 3, 2, 1, 6},
                                                    std::nullopt,
                                                    "Combien de fois 8 font 56 ? R\u00E9ponses : 7, 3, 2, 1, 6.",
                                                    "7x8 = 56",
                                                    "Faux : 7 fois 8 font 56. Erreurs : 1.",
                                                    "\u00C0 revoir : 7 fois 8, 56."}),
                         [](const testing::TestParamInfo<CasDeForme>& cas) { return std::string(cas.param.nom); });

// A fact missed in two forms that show it alike is listed once, seen and heard.
TEST(FormeDeLaBrique, TheLossListsEachWholeFactOnce) {
    const std::vector<Calcul> manques{{7, 8, 56, Forme::multiplication},
                                      {7, 8, 56, Forme::secondFacteurInconnu},
                                      {7, 8, 56, Forme::division},
                                      {7, 8, 56, Forme::premierFacteurInconnu},
                                      {8, 7, 56, Forme::premierFacteurInconnu}};
    EXPECT_EQ(texteARevoir(manques), "\u00C0 revoir :\n7x8 = 56\n56 : 8 = 7\n8x7 = 56");
    EXPECT_EQ(annonceARevoir(manques), "\u00C0 revoir : 7 fois 8, 56 ; 56 divis\u00E9 par 8, 7 ; 8 fois 7, 56.");
}

struct Sorte {
    const char* nom;
    Choix choix;
    std::set<Forme> formes;
};

void PrintTo(const Sorte& sorte, std::ostream* flux) { *flux << sorte.nom; }

class SorteChoisie : public testing::TestWithParam<Sorte> {};

// At every launch, over many games right and wrong, the brick asks in one of the forms
// chosen, and every box shows its own fact's answer in that form; each form comes.
TEST_P(SorteChoisie, EveryLaunchAsksInAChosenFormAndEveryBoxAnswersInIt) {
    test::JeuDeTest jeu(31, GetParam().choix);
    jeu.nouvellePartie();
    std::set<Forme> vues;
    int changements = 0;
    Forme derniere = Forme::multiplication;
    for (int brique = 0; brique < 400; ++brique) {
        const partie& p = jeu.partie();
        const colonne& cible = p.colonneNumero(p.cible);
        ASSERT_TRUE(GetParam().formes.contains(cible.forme)) << notation(cible);
        ASSERT_EQ(jeu.fenetre.legendeBrique, notation(cible));
        ASSERT_EQ(p.attendu, reponse(cible));
        for (int c = 1; c <= nombreColonnes; ++c) {
            ASSERT_EQ(p.colonneNumero(c).forme, cible.forme) << "box " << c << " at brick " << brique;
            ASSERT_EQ(jeu.fenetre.panneaux.at(c), std::to_string(reponse(p.colonneNumero(c))));
        }
        vues.insert(cible.forme);
        changements += cible.forme != derniere ? 1 : 0;
        derniere = cible.forme;
        if (p.erreurs == erreursPerdantes) {
            jeu.nouvellePartie();
        } else if (brique % 3 != 0 || !jeu.repondreFaux()) {
            jeu.repondreJuste();
        }
    }
    EXPECT_EQ(vues, GetParam().formes);
    EXPECT_GE(changements, GetParam().formes.size() > 2 ? 100 : 0);
}

constexpr std::uint16_t tables7Et8 = 1U << 7U | 1U << 8U;
const std::set<Forme> lesFacteurs{Forme::secondFacteurInconnu, Forme::premierFacteurInconnu};

INSTANTIATE_TEST_SUITE_P(
    Sortes, SorteChoisie,
    testing::Values(
        Sorte{"multiplication", {}, {Forme::multiplication}},
        Sorte{"divisionDessinee", {.calcul = SorteDeCalcul::division}, {Forme::division}},
        Sorte{"divisionDes7Et8", {.tables = tables7Et8, .calcul = SorteDeCalcul::division}, {Forme::division}},
        Sorte{"facteurDessine", {.calcul = SorteDeCalcul::facteur}, lesFacteurs},
        Sorte{"facteurDes7Et8", {.tables = tables7Et8, .calcul = SorteDeCalcul::facteur}, lesFacteurs},
        Sorte{"melangeDessine",
              {.calcul = SorteDeCalcul::melange},
              {Forme::multiplication, Forme::division, Forme::secondFacteurInconnu, Forme::premierFacteurInconnu}},
        Sorte{"melangeDes7Et8",
              {.tables = tables7Et8, .calcul = SorteDeCalcul::melange},
              {Forme::multiplication, Forme::division, Forme::secondFacteurInconnu, Forme::premierFacteurInconnu}}),
    [](const testing::TestParamInfo<Sorte>& sorte) { return std::string(sorte.param.nom); });

// What was missed comes back as it was asked: a replay's first brick, and a return
// three bricks after the miss.
TEST(FormeDeLaBrique, AMissComesBackInTheFormItWasMissed) {
    test::JeuDeTest jeu(12, Choix{.calcul = SorteDeCalcul::melange, .revoir = true});
    jeu.nouvellePartie();
    for (int brique = 0; brique < 100 && jeu.partie().colonneNumero(jeu.partie().cible).forme == Forme::multiplication;
         ++brique) {
        jeu.repondreJuste();
    }
    const Calcul manque = static_cast<const Calcul&>(jeu.partie().colonneNumero(jeu.partie().cible));
    ASSERT_NE(manque.forme, Forme::multiplication);
    ASSERT_TRUE(jeu.repondreFaux());
    jeu.repondreJuste();
    jeu.repondreJuste();
    EXPECT_EQ(static_cast<const Calcul&>(jeu.partie().colonneNumero(jeu.partie().cible)), manque);
    EXPECT_EQ(jeu.fenetre.legendeBrique, notation(manque));

    jeu.perdre();
    jeu.controleur.cliquer(Button4);
    EXPECT_EQ(static_cast<const Calcul&>(jeu.partie().colonneNumero(jeu.partie().cible)), manque);
    EXPECT_EQ(jeu.fenetre.legendeBrique, notation(manque));
}

// The map is of facts: a division missed marks its fact, whatever the form.
TEST(FormeDeLaBrique, TheMapMarksTheFactWhateverItsForm) {
    test::JeuDeTest jeu(5, Choix{.tables = tables7Et8, .calcul = SorteDeCalcul::division});
    jeu.nouvellePartie();
    const Calcul manque = static_cast<const Calcul&>(jeu.partie().colonneNumero(jeu.partie().cible));
    ASSERT_TRUE(jeu.repondreFaux());
    jeu.controleur.cliquer(Button5);
    const std::string nom = std::to_string(manque.facteur1) + " fois " + std::to_string(manque.facteur2) + ", " +
                            std::to_string(manque.produit) + " : \u00E0 revoir";
    const std::string nomInverse = std::to_string(manque.facteur2) + " fois " + std::to_string(manque.facteur1) + ", " +
                                   std::to_string(manque.produit) + " : \u00E0 revoir";
    bool marque = false;
    for (const CaseDeLaCarte& caseDeLaCarte : jeu.fenetre.carte.cases) {
        marque |= caseDeLaCarte.nomAccessible == nom || caseDeLaCarte.nomAccessible == nomInverse;
    }
    EXPECT_TRUE(marque) << jeu.fenetre.carte.resume;
}

// The explanations say what the brick asks, after the design's rules and before the
// line for taps; the designed game's are the design's.
TEST(FormeDeLaBrique, TheExplanationsSayWhatTheBrickAsks) {
    const std::array<std::pair<SorteDeCalcul, std::string>, 4> cas{{
        {SorteDeCalcul::multiplication, "vous avez perdu."},
        {SorteDeCalcul::division,
         "vous avez perdu.\nLa brique porte une division, comme 56 : 8 : dirigez-la vers la "
         "case qui montre combien de fois 8 va dans 56."},
        {SorteDeCalcul::facteur,
         "vous avez perdu.\nSur la brique, un facteur manque, comme dans 7x? = 56 : "
         "dirigez-la vers la case qui montre le facteur qui manque."},
        {SorteDeCalcul::melange,
         "vous avez perdu.\nLa brique porte une multiplication, une division comme 56 : 8, "
         "ou un facteur manque, comme dans 7x? = 56 : dirigez-la vers la case qui y "
         "r\u00E9pond."},
    }};
    for (const auto& [sorte, fin] : cas) {
        const test::JeuDeTest jeu(1, Choix{.calcul = sorte});
        const int largeur = design.at(Memo1.rang).place.largeur;
        EXPECT_TRUE(jeu.controleur.texteDesExplications(largeur, false).ends_with(fin));
        const std::string touche = jeu.controleur.texteDesExplications(largeur, true);
        EXPECT_TRUE(touche.starts_with(jeu.controleur.texteDesExplications(largeur, false) + "\nSur un \u00E9cran"));
    }
}

}  // namespace
}  // namespace chutecalc
