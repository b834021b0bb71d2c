#include "rules/carte.h"

#include "rules/colonnes.h"
#include "rules/progression.h"
#include "rules/tables.h"
#include "rules/textes.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace chutecalc {

namespace {

/// Factors as bits, bit n for the factor n: read from the lowest, they come in order.
using Facteurs = std::uint32_t;

constexpr Facteurs avec(Facteurs facteurs, int f) { return facteurs | Facteurs{1} << f; }
constexpr bool dans(Facteurs facteurs, int f) { return (facteurs >> f & 1U) != 0; }

// The entries of `facteurs` a draw at this level can give, up to entry `derniere`.
Facteurs facteursEnJeu(std::uint8_t niveau, int derniere) {
    Facteurs enJeu = 0;
    for (int entree = 1; entree <= std::min<int>(derniere, niveau); ++entree) {
        if (niveau < niveauSansUn || facteur(entree) != 1) {
            enJeu = avec(enJeu, facteur(entree));
        }
    }
    return enJeu;
}

// The partners `tirerColonne` gives a first factor: 12 only 2, 3 or 5; 15 and 25 only
// 4, 2 or 3; any other the factors in play up to entry 10. A teacher's tables go with 1 to 10.
Facteurs partenaires(int table, const Choix& choix, std::uint8_t niveau) {
    if (choix.tablesChoisies()) {
        return ((Facteurs{1} << (dernierMultiple + 1)) - 1) & ~Facteurs{1};
    }
    if (table == 12) {
        return avec(avec(avec(0, facteur(4)), facteur(5)), facteur(6));
    }
    if (table == 15 || table == 25) {
        return avec(avec(avec(0, facteur(3)), facteur(4)), facteur(5));
    }
    return facteursEnJeu(niveau, 10);
}

Facteurs tablesEnJeu(const Choix& choix, std::uint8_t niveau) {
    return choix.tablesChoisies() ? Facteurs{choix.tables} : facteursEnJeu(niveau, niveau);
}

/// What a state shows beside a product, so that no state is told by its colour alone,
/// and what it is called.
struct MotsDeLEtat {
    std::string_view signe;
    std::string_view nom;
};

constexpr auto motsDesEtats = [] {
    std::array<MotsDeLEtat, nombreDEtats> mots{};
    mots.at(static_cast<std::size_t>(EtatDuFait::pasEncoreVu)) = {"\u25CB", "pas encore vue"};
    mots.at(static_cast<std::size_t>(EtatDuFait::su)) = {"\u2713", "sue"};
    mots.at(static_cast<std::size_t>(EtatDuFait::aRevoir)) = {"\u2717", "\u00E0 revoir"};
    return mots;
}();

constexpr const MotsDeLEtat& motsDe(EtatDuFait etat) { return motsDesEtats.at(static_cast<std::size_t>(etat)); }

std::string assembler(std::initializer_list<std::string_view> morceaux) {
    std::string texte;
    for (const std::string_view morceau : morceaux) {
        texte.append(morceau);
    }
    return texte;
}

CaseDeLaCarte caseDuFait(int table, int multiplicateur, EtatDuFait etat) {
    const std::string produit = std::to_string(table * multiplicateur);
    return {.texte = assembler({produit, " ", motsDe(etat).signe}),
            .etat = etat,
            .nomAccessible = assembler({std::to_string(table), " fois ", std::to_string(multiplicateur), ", ", produit,
                                        " : ", motsDe(etat).nom})};
}

// "12 sues", "1 sue", "3 à revoir", "25 pas encore vues".
std::string compteDe(int nombre, EtatDuFait etat) {
    const bool pluriel = nombre > 1 && etat != EtatDuFait::aRevoir;
    return assembler({std::to_string(nombre), " ", motsDe(etat).nom, pluriel ? "s" : ""});
}

}  // namespace

Carte carteDesTables(const Releve& releve, const Choix& choix, std::uint8_t niveau) {
    const std::uint8_t niveauMontre = std::max(niveau, niveauDeDepart);
    const Facteurs tables = tablesEnJeu(choix, niveauMontre);
    Facteurs multiplicateurs = 0;
    for (int table = 1; table <= plusGrandFacteur; ++table) {
        multiplicateurs |= dans(tables, table) ? partenaires(table, choix, niveauMontre) : 0;
    }
    Carte carte;
    carte.entetes.emplace_back("\u00D7");
    for (int m = 1; m <= plusGrandFacteur; ++m) {
        if (dans(multiplicateurs, m)) {
            carte.entetes.push_back(std::to_string(m));
        }
    }
    // A fact on two rows is counted once.
    std::array<bool, Releve::faits> compte{};
    std::array<int, nombreDEtats> nombres{};
    for (int table = 1; table <= plusGrandFacteur; ++table) {
        if (!dans(tables, table)) {
            continue;
        }
        carte.lignes.push_back(std::to_string(table));
        const Facteurs partenairesDeLaTable = partenaires(table, choix, niveauMontre);
        for (int m = 1; m <= plusGrandFacteur; ++m) {
            if (!dans(multiplicateurs, m)) {
                continue;
            }
            if (!dans(partenairesDeLaTable, m)) {
                carte.cases.emplace_back();
                continue;
            }
            const EtatDuFait etat = releve.etat(table, m);
            if (!compte.at(Releve::fait(table, m))) {
                compte.at(Releve::fait(table, m)) = true;
                ++nombres.at(static_cast<std::size_t>(etat));
            }
            carte.cases.push_back(caseDuFait(table, m, etat));
        }
    }
    const auto resume = [&](EtatDuFait etat) { return compteDe(nombres.at(static_cast<std::size_t>(etat)), etat); };
    carte.resume = assembler({titreDeLaCarte, " : ", resume(EtatDuFait::su), ", ", resume(EtatDuFait::aRevoir), ", ",
                              resume(EtatDuFait::pasEncoreVu), "."});
    return carte;
}

}  // namespace chutecalc
