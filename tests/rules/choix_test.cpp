#include "rules/choix.h"
#include "rules/controleur.h"
#include "rules/design.h"
#include "rules/progression.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace chutecalc {
namespace {

Choix choixDe(const std::vector<int>& tables, Allure allure = Allure::normale, bool revoir = false) {
    Choix choix{.allure = allure, .revoir = revoir};
    for (const int table : tables) {
        choix.ajouter(table);
    }
    return choix;
}

// A query string with the choice it must give. An empty nommes means that nothing may be reported.
struct Lien {
    std::string requete;
    std::vector<int> tables;
    Allure allure;
    /// What the page must name of what it did not understand, one part per sentence.
    std::vector<std::string> nommes;
};

class LectureDuLien : public testing::TestWithParam<Lien> {};

// What was understood is played; each part that was not is named, quoted as it was
// written once decoded, and nothing stops the game.
TEST_P(LectureDuLien, KeepsWhatItUnderstandsAndNamesTheRest) {
    const Lien& lien = GetParam();
    const Lecture lecture = lireLeLien(lien.requete);
    EXPECT_EQ(lecture.choix, choixDe(lien.tables, lien.allure));
    std::vector<std::string> phrases;
    // Splits the report at its line breaks. The last sentence has none after it, so find gives
    // npos and min brings it back to the end; debut then passes the size and the loop stops. An
    // empty report gives no sentence at all.
    for (std::size_t debut = 0; debut < lecture.incompris.size();) {
        const std::size_t fin = std::min(lecture.incompris.find('\n', debut), lecture.incompris.size());
        phrases.push_back(lecture.incompris.substr(debut, fin - debut));
        debut = fin + 1;
    }
    // Must stop the test when the counts differ, because the loop below indexes phrases by the
    // positions of nommes.
    ASSERT_EQ(phrases.size(), lien.nommes.size()) << lecture.incompris;
    for (std::size_t i = 0; i < lien.nommes.size(); ++i) {
        EXPECT_NE(phrases[i].find(lien.nommes[i]), std::string::npos) << phrases[i];
    }
}

// Escapes are decoded in names and values alike, so "%74ables" reads as "tables", while the
// malformed "7%ZZ" is quoted unchanged. Plus signs around a number and empty items are ignored,
// but a list with no item at all is reported. One bad item does not spoil the others: "0,7,13"
// keeps 7 and names 0 and 13. A number too large for a 32-bit int is reported like any other wrong
// table.
INSTANTIATE_TEST_SUITE_P(
    Choix, LectureDuLien,
    testing::Values(Lien{"", {}, Allure::normale, {}}, Lien{"tables=7,8&vitesse=lente", {7, 8}, Allure::lente, {}},
                    Lien{"vitesse=tres-lente&tables=2,5,10", {2, 5, 10}, Allure::tresLente, {}},
                    Lien{"tables=7%2C8&vitesse=tr%C3%A8s-lente", {7, 8}, Allure::tresLente, {}},
                    Lien{"tables=+6,+7+,8,&&vitesse=normale", {6, 7, 8}, Allure::normale, {}},
                    Lien{"tables=1,12", {1, 12}, Allure::normale, {}}, Lien{"tables=toutes", {}, Allure::normale, {}},
                    Lien{"tables=0,7,13", {7}, Allure::normale, {"\u00AB\u00A00\u00A0\u00BB", "13"}},
                    Lien{"tables=sept", {}, Allure::normale, {"sept"}},
                    Lien{"tables=7.5,-3,8x", {}, Allure::normale, {"7.5", "-3", "8x"}},
                    Lien{"tables=999999999999", {}, Allure::normale, {"999999999999"}},
                    Lien{"tables=", {}, Allure::normale, {"Aucune table"}},
                    Lien{"tables", {}, Allure::normale, {"Aucune table"}},
                    Lien{"tables=,", {}, Allure::normale, {"Aucune table"}},
                    Lien{"vitesse=rapide&tables=9", {9}, Allure::normale, {"rapide"}},
                    Lien{"vitesse=", {}, Allure::normale, {"n'est pas une vitesse"}},
                    Lien{"couleur=rouge&tables=3", {3}, Allure::normale, {"couleur"}},
                    Lien{"tables=7%ZZ", {}, Allure::normale, {"7%ZZ"}}, Lien{"%74ables=4", {4}, Allure::normale, {}}));

TEST(LectureDuLien, ReadsWhetherMissedCalculationsComeBack) {
    const std::vector<std::pair<std::string, bool>> cas{
        {"revoir=oui", true}, {"revoir=non", false}, {"revoir=+oui+&tables=7", true}, {"", false}};
    for (const auto& [requete, revoir] : cas) {
        const Lecture lecture = lireLeLien(requete);
        EXPECT_EQ(lecture.choix.revoir, revoir) << requete;
        EXPECT_TRUE(lecture.incompris.empty()) << requete;
    }
    EXPECT_EQ(lireLeLien("revoir=peut-etre").incompris,
              "\u00AB\u00A0peut-etre\u00A0\u00BB ne dit pas si les calculs manqu\u00E9s reviennent : oui ou non.");
    EXPECT_FALSE(lireLeLien("revoir=").choix.revoir);
}

TEST(LectureDuLien, ReadsWhatTheBrickAsks) {
    const std::vector<std::pair<std::string, SorteDeCalcul>> cas{
        {"calcul=division", SorteDeCalcul::division},
        {"calcul=facteur&tables=7", SorteDeCalcul::facteur},
        {"calcul=melange", SorteDeCalcul::melange},
        {"calcul=m%C3%A9lange", SorteDeCalcul::melange},
        {"calcul=+division+", SorteDeCalcul::division},
        {"calcul=multiplication", SorteDeCalcul::multiplication},
        {"", SorteDeCalcul::multiplication}};
    for (const auto& [requete, sorte] : cas) {
        const Lecture lecture = lireLeLien(requete);
        EXPECT_EQ(lecture.choix.calcul, sorte) << requete;
        EXPECT_TRUE(lecture.incompris.empty()) << requete;
    }
    const Lecture fausse = lireLeLien("calcul=soustraction&tables=7");
    EXPECT_EQ(fausse.incompris,
              "\u00AB\u00A0soustraction\u00A0\u00BB n'est pas un calcul du jeu : division, "
              "facteur, melange ou multiplication.");
    EXPECT_EQ(fausse.choix, choixDe({7}));
}

TEST(LectureDuLien, ReadsHowTheChildPlays) {
    const std::vector<std::pair<std::string, Commande>> cas{{"commande=deux-contacteurs", Commande::deuxContacteurs},
                                                            {"commande=+un-contacteur", Commande::unContacteur},
                                                            {"commande=fleches", Commande::fleches},
                                                            {"", Commande::fleches}};
    for (const auto& [requete, commande] : cas) {
        const Lecture lecture = lireLeLien(requete);
        EXPECT_EQ(lecture.choix.commande, commande) << requete;
        EXPECT_TRUE(lecture.incompris.empty()) << requete;
    }
    EXPECT_EQ(lireLeLien("commande=souris").incompris,
              "\u00AB\u00A0souris\u00A0\u00BB n'est pas une commande du jeu : deux-contacteurs, un-contacteur ou "
              "fleches.");
}

TEST(LectureDuLien, SaysWhatWentWrongInWordsAnAdultUnderstands) {
    EXPECT_EQ(lireLeLien("tables=13").incompris,
              "\u00AB\u00A013\u00A0\u00BB n'est pas une table : les tables vont de 1 \u00E0 12.");
    EXPECT_EQ(lireLeLien("vitesse=rapide").incompris,
              "\u00AB\u00A0rapide\u00A0\u00BB n'est pas une vitesse : lente, tres-lente ou normale.");
    EXPECT_EQ(lireLeLien("tables=").incompris, "Aucune table n'est donn\u00E9e : toutes les tables sont jou\u00E9es.");
    EXPECT_EQ(lireLeLien("niveau=2").incompris,
              "\u00AB\u00A0niveau\u00A0\u00BB n'est pas un r\u00E9glage du jeu : tables, vitesse, calcul, revoir ou "
              "commande.");
}

// A setting read again replaces the first: a settings file's tables give way to the
// command line's.
TEST(LectureDuLien, ASettingReadAgainReplacesTheFirst) {
    Lecture lecture;
    lireLeReglage("tables", "7,8", lecture);
    lireLeReglage("vitesse", "lente", lecture);
    lireLeReglage("tables", "3", lecture);
    // Replacement goes setting by setting: the second list drops 7 and 8, but the pace read
    // between the two lists stays.
    EXPECT_EQ(lecture.choix, choixDe({3}, Allure::lente));
}

// What the page keeps of a link is the choice as a link says it, which reads back the same.
TEST(RequeteDuChoix, ReadsBackAsTheSameChoice) {
    for (const Choix& choix :
         {choixDe({}), choixDe({7}), choixDe({1, 12}), choixDe({2, 5, 10}, Allure::lente),
          choixDe({}, Allure::tresLente), choixDe({}, Allure::normale, true), choixDe({7, 8}, Allure::lente, true),
          Choix{.calcul = SorteDeCalcul::division}, Choix{.calcul = SorteDeCalcul::facteur, .revoir = true},
          Choix{.tables = 1U << 9U, .calcul = SorteDeCalcul::melange}, Choix{.commande = Commande::unContacteur},
          Choix{.allure = Allure::lente, .commande = Commande::deuxContacteurs}}) {
        const Lecture relue = lireLeLien(requeteDuChoix(choix));
        EXPECT_EQ(relue.choix, choix) << requeteDuChoix(choix);
        EXPECT_TRUE(relue.incompris.empty());
    }
    EXPECT_EQ(requeteDuChoix(choixDe({7, 8}, Allure::lente)), "tables=7,8&vitesse=lente");
    EXPECT_EQ(requeteDuChoix(choixDe({7, 8}, Allure::lente, true)), "tables=7,8&vitesse=lente&revoir=oui");
    EXPECT_EQ(requeteDuChoix(choixDe({})), "");
    EXPECT_EQ(requeteDuChoix(
                  Choix{.tables = 1U << 9U, .allure = Allure::lente, .calcul = SorteDeCalcul::melange, .revoir = true}),
              "tables=9&vitesse=lente&calcul=melange&revoir=oui");
}

// The margin says the choice and what was not understood, in both editions; with
// neither, it stays empty and hidden.
TEST(MargeDuChoix, SaysTheChoiceAndWhatWasNotUnderstood) {
    test::FenetreFactice fenetre;
    Controleur jeu(fenetre, lireLeLien("tables=7,13&vitesse=lente&x=1"));
    jeu.preparerPartie(1);
    EXPECT_EQ(fenetre.paragraphes["Label4"], "Table de 7, vitesse lente");
    EXPECT_TRUE(fenetre.montre(Label4));
    // Two parts are not understood, the table 13 and the setting x. Their two sentences are joined
    // by a single line break, hence one.
    EXPECT_EQ(std::count(fenetre.paragraphes["Label5"].begin(), fenetre.paragraphes["Label5"].end(), '\n'), 1);
    EXPECT_TRUE(fenetre.montre(Label5));

    test::FenetreFactice sansChoix;
    Controleur designe(sansChoix);
    designe.preparerPartie(1);
    // Stronger than finding empty texts: no paragraph was written at all.
    EXPECT_TRUE(sansChoix.paragraphes.empty());
    EXPECT_FALSE(sansChoix.montre(Label4));
    EXPECT_FALSE(sansChoix.montre(Label5));
}

TEST(TexteDuChoix, NamesTheTablesAndASlowPace) {
    const std::vector<std::pair<Choix, std::string>> cas{
        {choixDe({}), ""},
        {choixDe({7}), "Table de 7"},
        {choixDe({7, 8}), "Tables de 7 et 8"},
        {choixDe({10, 2, 5}), "Tables de 2, 5 et 10"},
        {choixDe({7, 8}, Allure::lente), "Tables de 7 et 8, vitesse lente"},
        {choixDe({}, Allure::tresLente), "Vitesse tr\u00E8s lente"},
        {choixDe({}, Allure::normale, true), "Les calculs manqu\u00E9s reviennent"},
        {choixDe({7, 8}, Allure::lente, true), "Tables de 7 et 8, vitesse lente, les calculs manqu\u00E9s reviennent"},
        {Choix{.calcul = SorteDeCalcul::division}, "Divisions"},
        {Choix{.tables = 1U << 6U, .calcul = SorteDeCalcul::facteur, .revoir = true},
         "Table de 6, facteur manquant, les calculs manqu\u00E9s reviennent"},
        {Choix{.allure = Allure::lente, .calcul = SorteDeCalcul::melange}, "Vitesse lente, calculs m\u00E9lang\u00E9s"},
        {Choix{.commande = Commande::deuxContacteurs}, "Deux contacteurs"},
        {Choix{.tables = 1U << 6U, .allure = Allure::lente, .commande = Commande::unContacteur},
         "Table de 6, vitesse lente, un contacteur"},
    };
    for (const auto& [choix, texte] : cas) {
        EXPECT_EQ(texteDuChoix(choix), texte);
    }
}

class TablesChoisies : public testing::TestWithParam<std::vector<int>> {};

// Every box and every brick: one factor a chosen table, the other 1 to 10, the table
// on either side; and over a long game every table and every multiple comes.
TEST_P(TablesChoisies, EveryCalculationIsOneOfTheTablesOnEitherSide) {
    const std::vector<int>& tables = GetParam();
    const std::set<int> choisies(tables.begin(), tables.end());
    test::JeuDeTest jeu(7, choixDe(tables));
    jeu.nouvellePartie();
    std::set<int> vues;
    std::set<int> multiples;
    bool tableAGauche = false;
    bool tableADroite = false;
    for (int brique = 0; brique < 400; ++brique) {
        for (int n = 1; n <= nombreColonnes; ++n) {
            const colonne& c = jeu.partie().colonneNumero(n);
            const bool aGauche = choisies.contains(c.facteur1) && c.facteur2 >= 1 && c.facteur2 <= dernierMultiple;
            const bool aDroite = choisies.contains(c.facteur2) && c.facteur1 >= 1 && c.facteur1 <= dernierMultiple;
            ASSERT_TRUE(aGauche || aDroite) << int{c.facteur1} << "x" << int{c.facteur2};
            ASSERT_EQ(c.produit, c.facteur1 * c.facteur2);
            ASSERT_EQ(jeu.fenetre.panneaux.at(n), std::to_string(c.produit));
            tableAGauche |= aGauche && !aDroite;
            tableADroite |= aDroite && !aGauche;
            vues.insert(aGauche ? c.facteur1 : c.facteur2);
            multiples.insert(aGauche ? c.facteur2 : c.facteur1);
        }
        jeu.repondreJuste();
    }
    EXPECT_EQ(vues, choisies);
    EXPECT_EQ(multiples.size(), std::size_t{dernierMultiple});
    EXPECT_TRUE(tableAGauche);
    EXPECT_TRUE(tableADroite);
}

INSTANTIATE_TEST_SUITE_P(Choix, TablesChoisies,
                         testing::Values(std::vector<int>{7}, std::vector<int>{7, 8}, std::vector<int>{2, 5, 10},
                                         std::vector<int>{1}, std::vector<int>{12},
                                         std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));

// A choice with the fall timer's interval expected at the first launch and much later. A smaller
// interval is a faster fall.
struct Allures {
    Choix choix;
    int auDepart;
    int apres200;  ///< the interval after 200 right answers
};

class AllureChoisie : public testing::TestWithParam<Allures> {};

// With tables, no new table ever comes in, and the fall speeds up as the design's
// does once all are in; a slow pace never speeds up.
TEST_P(AllureChoisie, SetsTheFallAndItsSpeedingUp) {
    const Allures& cas = GetParam();
    test::JeuDeTest jeu(11, cas.choix);
    jeu.nouvellePartie();
    EXPECT_EQ(jeu.fenetre.intervalle, cas.auDepart);
    while (jeu.partie().score < 200) {
        jeu.repondreJuste();
    }
    EXPECT_EQ(jeu.fenetre.intervalle, cas.apres200);
    if (cas.choix.tablesChoisies()) {
        EXPECT_EQ(jeu.partie().niveau, niveauDeDepart);
    }
}

// With the normal pace the interval shrinks from 1000 to 100. The slow paces hold 2000 or 3000,
// with or without chosen tables.
INSTANTIATE_TEST_SUITE_P(Choix, AllureChoisie,
                         testing::Values(Allures{choixDe({7, 8}), 1000, 100},
                                         Allures{choixDe({7}, Allure::lente), 2000, 2000},
                                         Allures{choixDe({}, Allure::lente), 2000, 2000},
                                         Allures{choixDe({}, Allure::tresLente), 3000, 3000},
                                         Allures{choixDe({3, 4}, Allure::tresLente), 3000, 3000}));

// The teacher's page and the help say what each pace does, from the interval it gives.
TEST(AllureProposee, EachPaceSaysHowOftenTheBrickStepsAndWhetherItSpeedsUp) {
    std::vector<std::string> dits;
    dits.reserve(alluresProposees.size());
    for (const AllureProposee& proposee : alluresProposees) {
        dits.push_back(std::string(proposee.nom) + " : " + pasDeLAllure(proposee.allure));
    }
    EXPECT_EQ(dits, (std::vector<std::string>{"Normale : un pas par seconde, de plus en plus vite",
                                              "Lente : un pas toutes les 2 secondes",
                                              "Tr\u00E8s lente : un pas toutes les 3 secondes"}));
}

// The choice is heard once a game, just before its first calculation.
TEST(AnnonceDuChoix, ComesOnceBeforeTheFirstCalculation) {
    test::JeuDeTest jeu(5, choixDe({7, 8}, Allure::lente));
    jeu.nouvellePartie();
    ASSERT_FALSE(jeu.fenetre.annonces.empty());
    EXPECT_EQ(jeu.fenetre.annonces.back().rfind("Tables de 7 et 8, vitesse lente. ", 0), 0U)
        << jeu.fenetre.annonces.back();
    jeu.repondreJuste();
    EXPECT_EQ(jeu.fenetre.annonces.back().find("Tables"), std::string::npos);
}

}  // namespace
}  // namespace chutecalc
