#include "tests/support/jeu_de_test.h"

#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/progression.h"

namespace chutecalc::test {

JeuDeTest::JeuDeTest(std::uint64_t graine, Choix choix) : controleur(fenetre, Lecture{.choix = choix}) {
    controleur.preparerPartie(graine);
}

void JeuDeTest::amenerSur(int c) {
    while (colonneSous(fenetre.brique.gauche) > c) {
        gauche();
    }
    while (colonneSous(fenetre.brique.gauche) < c) {
        droite();
    }
}

void JeuDeTest::amenerEnBas() {
    while (fenetre.brique.haut < hautDePose) {
        controleur.ticDuChrono();
    }
}

void JeuDeTest::laisserTomber() {
    amenerEnBas();
    controleur.ticDuChrono();
}

void JeuDeTest::repondreJuste() {
    amenerSur(partie().cible);
    laisserTomber();
}

bool JeuDeTest::repondreFaux() {
    for (int c = 1; c <= nombreColonnes; ++c) {
        if (reponse(partie().colonneNumero(c)) != partie().attendu) {
            amenerSur(c);
            laisserTomber();
            return true;
        }
    }
    return false;
}

void JeuDeTest::seTromper(int nombre) {
    const int visees = partie().erreurs + nombre;
    while (partie().erreurs < visees) {
        if (!repondreFaux()) {
            repondreJuste();
        }
    }
}

void JeuDeTest::perdre() { seTromper(erreursPerdantes - partie().erreurs); }

std::optional<int> JeuDeTest::autreColonneJuste() const {
    for (int c = 1; c <= nombreColonnes; ++c) {
        if (c != partie().cible && reponse(partie().colonneNumero(c)) == partie().attendu) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace chutecalc::test
