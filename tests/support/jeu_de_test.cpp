#include "tests/support/jeu_de_test.h"

#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/progression.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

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

void JeuDeTest::poserLePlateauConnu(Forme forme) {
    const std::array<std::pair<std::uint8_t, std::uint8_t>, nombreColonnes> paires{
        {{7, 8}, {3, 4}, {2, 10}, {1, 8}, {6, 1}}};
    for (std::size_t i = 0; i < paires.size(); ++i) {
        colonne& colonne = partie().colonnes.at(i);
        std::tie(colonne.facteur1, colonne.facteur2) = paires.at(i);
        colonne.produit = static_cast<std::uint8_t>(colonne.facteur1 * colonne.facteur2);
        colonne.forme = forme;
    }
    partie().cible = 1;
    partie().attendu = reponse(partie().colonneNumero(1));
    fenetre.annonces.clear();
}

std::vector<std::string> JeuDeTest::entendreLaPoseSur(int c) {
    amenerSur(c);
    amenerEnBas();
    fenetre.annonces.clear();
    controleur.ticDuChrono();
    return std::exchange(fenetre.annonces, {});
}

std::optional<int> JeuDeTest::autreColonneJuste() const {
    for (int c = 1; c <= nombreColonnes; ++c) {
        if (c != partie().cible && reponse(partie().colonneNumero(c)) == partie().attendu) {
            return c;
        }
    }
    return std::nullopt;
}

}  // namespace chutecalc::test
