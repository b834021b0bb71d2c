#include "rules/choix.h"
#include "rules/commande.h"
#include "rules/design.h"
#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/progression.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>

namespace chutecalc {
namespace {

using test::flechesDeTest;

/// A game played with switches: the window's clock moves only when the test moves it,
/// by more than the half-second between two presses at each press.
class Contacteurs : public test::JeuDeTest {
public:
    explicit Contacteurs(Commande laCommande, Allure allure = Allure::normale)
        : JeuDeTest(20261215, Choix{.allure = allure, .commande = laCommande}), commande(laCommande) {}

    void attendre(double duree) { fenetre.instant += duree; }
    bool espace() { return appuyerSur(flechesDeTest.espace); }
    bool entree() { return appuyerSur(flechesDeTest.entree); }
    [[nodiscard]] int colonneDeLaBrique() const { return colonneSous(fenetre.brique.gauche); }

    /// Loses the game: a last error, dropped on a box that does not answer the brick.
    void perdre() {
        partie().erreurs = erreursPerdantes - 1;
        const int fausse = reponse(partie().colonneNumero(1)) == partie().attendu ? 2 : 1;
        for (int pas = 0; pas < nombreColonnes && colonneDeLaBrique() != fausse; ++pas) {
            if (choix() == Commande::deuxContacteurs) {
                espace();
            } else {
                controleur.ticDuChrono();
            }
        }
        choix() == Commande::deuxContacteurs ? entree() : espace();
        laisserAtterrir();
    }

    /// Lets the dropped brick fall to its landing, tick by tick.
    void laisserAtterrir() {
        for (int pas = 0; pas < 12 && partie().lachee; ++pas) {
            controleur.ticDuChrono();
        }
    }

private:
    [[nodiscard]] Commande choix() const { return commande; }

    bool appuyerSur(int code) {
        attendre(entreDeuxAppuis + 100);
        return controleur.toucheEnfoncee({code}, flechesDeTest);
    }

    Commande commande;
};

/// What a press did to a brick waiting over column 3.
enum class Effet { rien, aDroite, lachee };

struct Entree {
    const char* nom;
    Commande commande;
    std::function<bool(Contacteurs&)> appuyer;
    Effet effet;
};

void PrintTo(const Entree& entree, std::ostream* flux) { *flux << entree.nom; }

class EntreeDesContacteurs : public testing::TestWithParam<Entree> {};

TEST_P(EntreeDesContacteurs, EachPressDoesWhatItsModeSays) {
    Contacteurs jeu(GetParam().commande);
    jeu.nouvellePartie();
    jeu.attendre(1000);
    const bool prise = GetParam().appuyer(jeu);
    const Effet effet = jeu.partie().lachee            ? Effet::lachee
                        : jeu.colonneDeLaBrique() == 4 ? Effet::aDroite
                                                       : Effet::rien;
    EXPECT_EQ(effet, GetParam().effet);
    EXPECT_EQ(jeu.fenetre.brique.haut, depart.haut);
    if (GetParam().commande != Commande::fleches) {
        EXPECT_EQ(prise, effet != Effet::rien);
    }
}

constexpr Position dansLaMarge{60, 450};

const auto espace = [](Contacteurs& jeu) { return jeu.espace(); };
const auto entree = [](Contacteurs& jeu) { return jeu.entree(); };
const auto droite = [](Contacteurs& jeu) {
    jeu.droite();
    return false;
};
const auto bas = [](Contacteurs& jeu) {
    jeu.accelerer();
    return false;
};
std::function<bool(Contacteurs&)> clic(Appui appui) {
    return [appui](Contacteurs& jeu) { return jeu.controleur.appuyerHorsDesControles(appui); };
}
std::function<bool(Contacteurs&)> manette(Appui appui) {
    return [appui](Contacteurs& jeu) {
        jeu.controleur.appuyerSurLaManette(appui);
        return jeu.partie().lachee || jeu.colonneDeLaBrique() != 3;  // a gamepad's press is never the toolkit's
    };
}
const auto toucher = [](Contacteurs& jeu) { return jeu.controleur.toucher(dansLaMarge); };
// "Explications", a control: no switch there.
const auto toucherUnBouton = [](Contacteurs& jeu) { return jeu.controleur.toucher({500, 25}); };

INSTANTIATE_TEST_SUITE_P(
    Modes, EntreeDesContacteurs,
    testing::Values(Entree{"deux_espace", Commande::deuxContacteurs, espace, Effet::aDroite},
                    Entree{"deux_entree", Commande::deuxContacteurs, entree, Effet::lachee},
                    Entree{"deux_clicGauche", Commande::deuxContacteurs, clic(Appui::clicGauche), Effet::aDroite},
                    Entree{"deux_clicDroit", Commande::deuxContacteurs, clic(Appui::clicDroit), Effet::lachee},
                    Entree{"deux_clicDuMilieu", Commande::deuxContacteurs, clic(Appui::autreClic), Effet::rien},
                    Entree{"deux_toucherUnBouton", Commande::deuxContacteurs, toucherUnBouton, Effet::rien},
                    Entree{"deux_toucher", Commande::deuxContacteurs, toucher, Effet::aDroite},
                    Entree{"deux_manetteA", Commande::deuxContacteurs, manette(Appui::manetteA), Effet::aDroite},
                    Entree{"deux_manetteB", Commande::deuxContacteurs, manette(Appui::manetteB), Effet::lachee},
                    Entree{"deux_manetteDroite", Commande::deuxContacteurs, manette(Appui::manetteDroite), Effet::rien},
                    Entree{"deux_flecheDroite", Commande::deuxContacteurs, droite, Effet::rien},
                    Entree{"deux_flecheBas", Commande::deuxContacteurs, bas, Effet::rien},
                    Entree{"un_espace", Commande::unContacteur, espace, Effet::lachee},
                    Entree{"un_entree", Commande::unContacteur, entree, Effet::lachee},
                    Entree{"un_clicDroit", Commande::unContacteur, clic(Appui::clicDroit), Effet::lachee},
                    Entree{"un_clicDuMilieu", Commande::unContacteur, clic(Appui::autreClic), Effet::lachee},
                    Entree{"un_toucherUnBouton", Commande::unContacteur, toucherUnBouton, Effet::rien},
                    Entree{"un_toucher", Commande::unContacteur, toucher, Effet::lachee},
                    Entree{"un_manetteX", Commande::unContacteur, manette(Appui::autreBoutonDeManette), Effet::lachee},
                    Entree{"un_manetteGauche", Commande::unContacteur, manette(Appui::manetteGauche), Effet::lachee},
                    Entree{"un_flecheDroite", Commande::unContacteur, droite, Effet::rien},
                    Entree{"fleches_espace", Commande::fleches, espace, Effet::rien},
                    Entree{"fleches_clicGauche", Commande::fleches, clic(Appui::clicGauche), Effet::rien},
                    Entree{"fleches_manetteDroite", Commande::fleches, manette(Appui::manetteDroite), Effet::aDroite}),
    [](const testing::TestParamInfo<Entree>& cas) { return std::string(cas.param.nom); });

// The first switch walks the brick across, from the fifth column back to the first,
// and nothing falls by the timer: the brick waits at the top for the child.
TEST(DeuxContacteurs, TheFirstMovesRightRoundAndNothingFalls) {
    Contacteurs jeu(Commande::deuxContacteurs);
    jeu.nouvellePartie();
    EXPECT_FALSE(jeu.fenetre.chrono);
    std::array<int, 5> colonnes{};
    for (int& colonne : colonnes) {
        jeu.espace();
        colonne = jeu.colonneDeLaBrique();
    }
    EXPECT_EQ(colonnes, (std::array{4, 5, 1, 2, 3}));
    EXPECT_EQ(jeu.fenetre.annonces.back().substr(jeu.fenetre.annonces.back().find(", case")), ", case 3");
    EXPECT_EQ(jeu.fenetre.brique.haut, depart.haut);
}

// The second drops the brick: it falls in short steps, and lands to be judged.
TEST(DeuxContacteurs, TheSecondDropsTheBrickWhichLandsAndIsJudged) {
    Contacteurs jeu(Commande::deuxContacteurs);
    jeu.nouvellePartie();
    while (jeu.colonneDeLaBrique() != jeu.partie().cible) {
        jeu.espace();
    }
    jeu.entree();
    EXPECT_TRUE(jeu.fenetre.chrono);
    EXPECT_EQ(jeu.fenetre.intervalle, pasDeLaChuteLachee);
    jeu.espace();
    EXPECT_EQ(jeu.colonneDeLaBrique(), jeu.partie().cible) << "a press during the drop moves nothing";
    jeu.laisserAtterrir();
    EXPECT_EQ(jeu.partie().score, 1U);
    EXPECT_FALSE(jeu.fenetre.chrono);
    EXPECT_EQ(jeu.fenetre.brique, depart);
}

// The scan steps at the pace the teacher chose, and a step is heard as a move is.
TEST(UnContacteur, TheBrickScansAtThePaceAndTheBoxUnderItIsOutlined) {
    for (const auto& [allure, intervalle] : std::array<std::pair<Allure, int>, 3>{
             {{Allure::normale, 1000}, {Allure::lente, 2000}, {Allure::tresLente, 3000}}}) {
        Contacteurs jeu(Commande::unContacteur, allure);
        jeu.nouvellePartie();
        EXPECT_TRUE(jeu.fenetre.chrono);
        EXPECT_EQ(jeu.fenetre.intervalle, intervalle);
        EXPECT_EQ(jeu.fenetre.caseEntouree, 3);
        std::array<int, 5> colonnes{};
        for (int& colonne : colonnes) {
            jeu.controleur.ticDuChrono();
            colonne = jeu.colonneDeLaBrique();
            EXPECT_EQ(jeu.fenetre.caseEntouree, colonne);
            EXPECT_NE(jeu.fenetre.annonces.back().find(", case " + std::to_string(colonne)), std::string::npos);
        }
        EXPECT_EQ(colonnes, (std::array{4, 5, 1, 2, 3}));
        EXPECT_EQ(jeu.fenetre.brique.haut, depart.haut);
    }
}

TEST(UnContacteur, APressDropsTheBrickWhereTheScanIsAndTheScanGoesOnAfterTheLanding) {
    Contacteurs jeu(Commande::unContacteur);
    jeu.nouvellePartie();
    jeu.controleur.ticDuChrono();
    jeu.espace();
    jeu.laisserAtterrir();
    EXPECT_EQ(jeu.partie().score + jeu.partie().erreurs, 1U);
    EXPECT_EQ(jeu.fenetre.intervalle, intervalleDeDepart);
    EXPECT_TRUE(jeu.fenetre.chrono);
    EXPECT_EQ(jeu.fenetre.brique, depart);
}

// A tremor's double press counts once; a press after it, once the half-second has gone.
TEST(Contacteurs, APressWithinHalfASecondOfTheOneBeforeIsIgnored) {
    Contacteurs jeu(Commande::deuxContacteurs);
    jeu.nouvellePartie();
    jeu.espace();
    jeu.attendre(-(entreDeuxAppuis + 100) + 200);
    EXPECT_TRUE(jeu.controleur.toucheEnfoncee({flechesDeTest.espace}, flechesDeTest));
    EXPECT_EQ(jeu.colonneDeLaBrique(), 4);
    jeu.attendre(entreDeuxAppuis - 1);
    jeu.controleur.toucheEnfoncee({flechesDeTest.espace}, flechesDeTest);
    EXPECT_EQ(jeu.colonneDeLaBrique(), 4) << "within half a second of the ignored one";
    jeu.attendre(entreDeuxAppuis);
    jeu.controleur.toucheEnfoncee({flechesDeTest.espace}, flechesDeTest);
    EXPECT_EQ(jeu.colonneDeLaBrique(), 5);
}

// The switches alone start the game and start it again, two seconds after the loss.
TEST(Contacteurs, TheSwitchesStartAndRestartTheGame) {
    Contacteurs jeu(Commande::deuxContacteurs);
    jeu.espace();
    EXPECT_NE(jeu.partie().niveau, 0) << "the first switch clicks \"Nouvelle partie\"";
    jeu.perdre();
    ASSERT_TRUE(jeu.fenetre.montre(Button4));
    jeu.fenetre.instant += 100;
    jeu.controleur.toucheEnfoncee({flechesDeTest.entree}, flechesDeTest);
    EXPECT_EQ(jeu.partie().erreurs, erreursPerdantes) << "pressed within two seconds of \"Perdu !\"";
    jeu.attendre(apresLaDefaite);
    jeu.entree();
    EXPECT_EQ(jeu.partie().erreurs, 0);
    EXPECT_FALSE(jeu.fenetre.montre(Button4));

    Contacteurs seul(Commande::unContacteur);
    seul.entree();
    seul.perdre();
    seul.attendre(apresLaDefaite);
    seul.entree();
    EXPECT_EQ(seul.partie().erreurs, 0) << "one switch: a new game";
}

// While a game is on, Space and Enter are the switches, not the focused button's.
TEST(Contacteurs, SpaceOnAFocusedButtonIsTheSwitchsDuringAGame) {
    Contacteurs jeu(Commande::deuxContacteurs);
    jeu.fenetre.focus = Button1;
    EXPECT_FALSE(jeu.espace()) << "before the first game, the button's";
    jeu.nouvellePartie();
    jeu.fenetre.focus = Button2;
    EXPECT_TRUE(jeu.espace());
    EXPECT_EQ(jeu.colonneDeLaBrique(), 4);
    jeu.perdre();
    jeu.fenetre.focus = Button1;
    jeu.attendre(apresLaDefaite);
    EXPECT_FALSE(jeu.entree()) << "after the loss, the focused button's";
}

// The d-pad plays as the arrows do, and A starts a game.
TEST(Manette, WithTheArrowsTheDPadSteersAndHastensAndAStarts) {
    Contacteurs jeu(Commande::fleches);
    jeu.controleur.appuyerSurLaManette(Appui::manetteA);
    ASSERT_NE(jeu.partie().niveau, 0);
    jeu.controleur.appuyerSurLaManette(Appui::manetteGauche);
    EXPECT_EQ(jeu.colonneDeLaBrique(), 2);
    jeu.controleur.appuyerSurLaManette(Appui::manetteBas);
    EXPECT_EQ(jeu.fenetre.brique.haut, depart.haut + pasDeChute);
    jeu.controleur.appuyerSurLaManette(Appui::manetteA);
    EXPECT_EQ(jeu.fenetre.brique.haut, depart.haut + pasDeChute) << "A during a game does nothing";
}

TEST(Contacteurs, TheExplanationsSayHowToPlayWithThem) {
    const int largeur = design.at(Memo1.rang).place.largeur;
    EXPECT_NE(Contacteurs(Commande::deuxContacteurs)
                  .controleur.texteDesExplications(largeur, false)
                  .find("Avec deux contacteurs : le premier (Espace)"),
              std::string::npos);
    EXPECT_NE(Contacteurs(Commande::unContacteur)
                  .controleur.texteDesExplications(largeur, false)
                  .find("Avec un contacteur : la brique passe seule de case en case"),
              std::string::npos);
    EXPECT_EQ(Contacteurs(Commande::fleches).controleur.texteDesExplications(largeur, false).find("contacteur"),
              std::string::npos);
}

}  // namespace
}  // namespace chutecalc
