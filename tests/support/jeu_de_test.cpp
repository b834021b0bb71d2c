/*
 * Plays through the rules, not by writing to the game's state: steering and fall steps are
 * repeated until the fake window shows the brick where it is wanted. The loops end only if the
 * rules really move the brick, so they need a game under way.
 */
#include "tests/support/jeu_de_test.h"

#include "rules/design.h"
#include "rules/geometrie.h"
#include "rules/preparation.h"

namespace chutecalc::test {

JeuDeTest::JeuDeTest(std::uint64_t graine, Choix reglage) : choix(reglage) {
    preparerPartie(partie, hasard, panneauxDesReponses, graine);
}

void JeuDeTest::amenerSur(int c) {
    while (colonneSous(fenetre.brique.gauche) > c) {
        regles.dirigerGauche();
    }
    while (colonneSous(fenetre.brique.gauche) < c) {
        regles.dirigerDroite();
    }
}

void JeuDeTest::amenerEnBas() {
    while (fenetre.brique.haut < hautDePose) {
        regles.descendreBrique();
    }
}

void JeuDeTest::laisserTomber() {
    amenerEnBas();
    // The brick already stands on its last row, so this one step lands it.
    regles.descendreBrique();
}

void JeuDeTest::repondreJuste() {
    amenerSur(partie.cible);
    laisserTomber();
}

bool JeuDeTest::repondreFaux() {
    for (int c = 1; c <= nombreColonnes; ++c) {
        // Products are compared, not column numbers, because several columns may show the expected
        // product.
        if (partie.colonneNumero(c).produit != partie.attendu) {
            amenerSur(c);
            laisserTomber();
            return true;
        }
    }
    return false;
}

void JeuDeTest::perdre() {
    while (partie.erreurs < erreursPerdantes) {
        if (!repondreFaux()) {
            repondreJuste();
        }
    }
}

std::optional<int> JeuDeTest::autreColonneJuste() const {
    for (int c = 1; c <= nombreColonnes; ++c) {
        if (c != partie.cible && partie.colonneNumero(c).produit == partie.attendu) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace chutecalc::test
