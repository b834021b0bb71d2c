#include "rules/colonnes.h"

#include "rules/formes.h"
#include "rules/tables.h"

#include <cassert>
#include <string>

namespace chutecalc {

namespace {

std::uint8_t tirerFacteur1(std::uint8_t niveau, Hasard& hasard) {
    std::uint8_t facteur1 = facteur(hasard.tirer(1, niveau));
    while (niveau >= niveauSansUn && facteur1 == 1) {
        facteur1 = facteur(hasard.tirer(1, niveau));
    }
    return facteur1;
}

// The big factors keep their partners small so that every product stays a
// reasonable sum for a child: 12 goes with 2, 3 or 5; 15 and 25 with 4, 2 or 3.
std::uint8_t tirerFacteur2(std::uint8_t facteur1, std::uint8_t niveau, Hasard& hasard) {
    if (facteur1 == 12) {
        return facteur(hasard.tirer(4, 6));
    }
    if (facteur1 == 15 || facteur1 == 25) {
        return facteur(hasard.tirer(3, 5));
    }
    // Entries beyond the level are drawn again rather than clipped, so every
    // allowed entry stays equally likely.
    int entree = hasard.tirer(1, 10);
    while (entree > niveau || (niveau >= niveauSansUn && entree == 1)) {
        entree = hasard.tirer(1, 10);
    }
    return facteur(entree);
}

// A fact drawn anew is shown in the form the column's box has, the last brick's.
void montrerLeProduit(colonne& colonne, Fenetre& fenetre) {
    poserCalcul(colonne,
                {colonne.facteur1, colonne.facteur2, static_cast<std::uint8_t>(colonne.facteur1 * colonne.facteur2),
                 colonne.forme},
                fenetre);
}

}  // namespace

void poserCalcul(colonne& colonne, const Calcul& calcul, Fenetre& fenetre) {
    static_cast<Calcul&>(colonne) = calcul;
    fenetre.legenderPanneau(colonne.panneau, std::to_string(reponse(colonne)));
}

void tirerColonne(colonne& colonne, std::uint8_t niveau, Hasard& hasard, Fenetre& fenetre) {
    assert(niveau >= 5 && std::size_t{niveau} <= facteurs.size());
    colonne.facteur1 = tirerFacteur1(niveau, hasard);
    colonne.facteur2 = tirerFacteur2(colonne.facteur1, niveau, hasard);
    montrerLeProduit(colonne, fenetre);
}

void tirerColonneDesTables(colonne& colonne, const Choix& choix, Hasard& hasard, Fenetre& fenetre) {
    assert(choix.tablesChoisies());
    const auto table = static_cast<std::uint8_t>(choix.table(hasard.tirer(1, choix.nombreDeTables()) - 1));
    const auto multiple = static_cast<std::uint8_t>(hasard.tirer(1, dernierMultiple));
    const bool tableDAbord = hasard.tirer(0, 1) == 0;
    colonne.facteur1 = tableDAbord ? table : multiple;
    colonne.facteur2 = tableDAbord ? multiple : table;
    montrerLeProduit(colonne, fenetre);
}

}  // namespace chutecalc
