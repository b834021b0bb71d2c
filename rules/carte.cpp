#include "rules/carte.h"

#include "rules/colonnes.h"
#include "rules/progression.h"
#include "rules/tables.h"
#include "rules/textes.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace chutecalc {

namespace {

using Facteurs = std::vector<int>;

Facteurs enOrdre(Facteurs facteurs) {
    std::sort(facteurs.begin(), facteurs.end());
    return facteurs;
}

// The entries of `facteurs` a draw at this level can give, from `premiere` to `derniere`.
Facteurs facteursEnJeu(std::uint8_t niveau, int premiere, int derniere) {
    Facteurs enJeu;
    for (int entree = premiere; entree <= std::min<int>(derniere, niveau); ++entree) {
        if (niveau < niveauSansUn || facteur(entree) != 1) {
            enJeu.push_back(facteur(entree));
        }
    }
    return enOrdre(enJeu);
}

// The partners `tirerColonne` gives each first factor: 12 only 2, 3 or 5; 15 and 25
// only 4, 2 or 3; any other the factors in play up to entry 10.
Facteurs partenaires(int table, std::uint8_t niveau) {
    if (table == 12) {
        return enOrdre({facteur(4), facteur(5), facteur(6)});
    }
    if (table == 15 || table == 25) {
        return enOrdre({facteur(3), facteur(4), facteur(5)});
    }
    return facteursEnJeu(niveau, 1, 10);
}

struct Rangee {
    int table;
    Facteurs multiplicateurs;
};

std::vector<Rangee> rangees(const Choix& choix, std::uint8_t niveau) {
    std::vector<Rangee> enJeu;
    if (choix.tablesChoisies()) {
        Facteurs unADix(dernierMultiple);
        for (int m = 1; m <= dernierMultiple; ++m) {
            unADix.at(static_cast<std::size_t>(m - 1)) = m;
        }
        for (int rang = 0; rang < choix.nombreDeTables(); ++rang) {
            enJeu.push_back({choix.table(rang), unADix});
        }
        return enJeu;
    }
    const std::uint8_t niveauMontre = std::max(niveau, niveauDeDepart);
    for (const int table : facteursEnJeu(niveauMontre, 1, niveauMontre)) {
        enJeu.push_back({table, partenaires(table, niveauMontre)});
    }
    return enJeu;
}

std::string_view nomDeLEtat(EtatDuFait etat) {
    switch (etat) {
        case EtatDuFait::su:
            return "sue";
        case EtatDuFait::aRevoir:
            return "\u00E0 revoir";
        case EtatDuFait::pasEncoreVu:
            break;
    }
    return "pas encore vue";
}

CaseDeLaCarte caseDuFait(int table, int multiplicateur, EtatDuFait etat) {
    const std::string produit = std::to_string(table * multiplicateur);
    return {.texte = produit + " " + std::string(signeDeLEtat(etat)),
            .etat = etat,
            .nomAccessible = std::to_string(table) + " fois " + std::to_string(multiplicateur) + ", " + produit +
                             " : " + std::string(nomDeLEtat(etat))};
}

// "12 sues", "1 sue", "3 à revoir", "25 pas encore vues".
std::string compte(int nombre, EtatDuFait etat) {
    std::string texte = std::to_string(nombre) + " " + std::string(nomDeLEtat(etat));
    return nombre > 1 && etat != EtatDuFait::aRevoir ? texte + "s" : texte;
}

}  // namespace

std::string_view signeDeLEtat(EtatDuFait etat) {
    switch (etat) {
        case EtatDuFait::su:
            return "\u2713";
        case EtatDuFait::aRevoir:
            return "\u2717";
        case EtatDuFait::pasEncoreVu:
            break;
    }
    return "\u25CB";
}

Carte carteDesTables(const Releve& releve, const Choix& choix, std::uint8_t niveau) {
    const std::vector<Rangee> enJeu = rangees(choix, niveau);
    std::set<int> multiplicateurs;
    for (const Rangee& rangee : enJeu) {
        multiplicateurs.insert(rangee.multiplicateurs.begin(), rangee.multiplicateurs.end());
    }
    Carte carte;
    carte.entetes.emplace_back("\u00D7");
    for (const int m : multiplicateurs) {
        carte.entetes.push_back(std::to_string(m));
    }
    std::array<std::set<std::pair<int, int>>, 3> faitsParEtat;
    for (const Rangee& rangee : enJeu) {
        LigneDeLaCarte& ligne = carte.lignes.emplace_back(LigneDeLaCarte{.entete = std::to_string(rangee.table)});
        for (const int m : multiplicateurs) {
            if (!std::binary_search(rangee.multiplicateurs.begin(), rangee.multiplicateurs.end(), m)) {
                ligne.cases.emplace_back(std::nullopt);
                continue;
            }
            const EtatDuFait etat = releve.etat(rangee.table, m);
            faitsParEtat.at(static_cast<std::size_t>(etat)).insert(std::minmax(rangee.table, m));
            ligne.cases.emplace_back(caseDuFait(rangee.table, m, etat));
        }
    }
    const auto nombre = [&](EtatDuFait etat) {
        return static_cast<int>(faitsParEtat.at(static_cast<std::size_t>(etat)).size());
    };
    carte.resume = std::string(titreDeLaCarte) + " : " + compte(nombre(EtatDuFait::su), EtatDuFait::su) + ", " +
                   compte(nombre(EtatDuFait::aRevoir), EtatDuFait::aRevoir) + ", " +
                   compte(nombre(EtatDuFait::pasEncoreVu), EtatDuFait::pasEncoreVu) + ".";
    return carte;
}

}  // namespace chutecalc
