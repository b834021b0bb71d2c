/*
 * Drives a game one move at a time and checks it from outside. Each move first saves the game and
 * the brick's place and empties the journal, then calls the rules, then reads from the journal
 * which columns were redrawn. The checks compare the state after the move with fixed limits and
 * with the saved state, so they speak of the last move only and are to be asked after each one.
 */
#include "tests/support/joueur.h"

#include "rules/regles.h"
#include "rules/tables.h"

#include <algorithm>

namespace chutecalc::test {

namespace {

// Half of the ten entries are ticks. The number 27 gives 27 % 10 = 7, a tick; 13 gives 3, the fast
// fall.
constexpr std::array coups{Joueur::Coup::nouvellePartie,
                           Joueur::Coup::gauche,
                           Joueur::Coup::droite,
                           Joueur::Coup::bas,
                           Joueur::Coup::explications,
                           Joueur::Coup::tic,
                           Joueur::Coup::tic,
                           Joueur::Coup::tic,
                           Joueur::Coup::tic,
                           Joueur::Coup::tic};

// A level puts that many entries of the factor table in play, counted from 1, but from level 7 on
// the first entry is dropped: level 5 has entries 1 to 5, level 7 has entries 2 to 7.
bool enJeu(int facteurCherche, int niveau) {
    for (int entree = niveau >= 7 ? 2 : 1; entree <= niveau; ++entree) {
        if (facteur(entree) == facteurCherche) {
            return true;
        }
    }
    return false;
}

std::string texte(int nombre) { return std::to_string(nombre); }

}  // namespace

Joueur::Joueur(std::uint64_t graine) : jeu(graine) {}

void Joueur::jouer(unsigned choix) { jouer(coups.at(choix % coups.size())); }

void Joueur::jouer(Coup coup) {
    // Saved before anything runs: the checks for a falling score, a new loss and a fall after the
    // loss all need the state from before the move.
    avant = jeu.partie;
    briqueAvant = jeu.fenetre.brique;
    jeu.fenetre.vider();
    switch (coup) {
        case Coup::nouvellePartie:
            // The new-game button can be clicked only while it is shown and enabled.
            if (jeu.fenetre.montre(Button1) && !explicationsMontrees) {
                jeu.regles.nouvellePartie();
            }
            break;
        case Coup::gauche:
            jeu.regles.dirigerGauche();
            break;
        case Coup::droite:
            jeu.regles.dirigerDroite();
            break;
        case Coup::bas:
            jeu.regles.accelererChute();
            break;
        case Coup::explications:
            basculerLesExplications();
            break;
        case Coup::tic:
            // The fake timer never fires by itself, so a tick counts only while the rules have it
            // running.
            if (jeu.fenetre.chrono) {
                jeu.regles.descendreBrique();
            }
            break;
    }
    noterLesColonnesTirees();
}

void Joueur::basculerLesExplications() {
    explicationsMontrees = !explicationsMontrees;
    if (explicationsMontrees) {
        jeu.regles.ouvrirLesExplications();
    } else {
        jeu.regles.fermerLesExplications();
    }
}

// A column's factors are judged by the level at which they were drawn.
void Joueur::noterLesColonnesTirees() {
    for (const std::string& operation : jeu.fenetre.journal) {
        if (operation.starts_with("Panel")) {
            // Panel2 is column 1, held at index 0: "Panel4 56" gives '4' - '2' = 2, the third
            // column. Columns not redrawn keep the level of their earlier draw.
            niveauDuTirage.at(static_cast<std::size_t>(operation.at(5) - '2')) = jeu.partie.niveau;
        }
    }
    // Only the move that reaches the limit counts, so a lost game is not counted again while its
    // errors stay there.
    if (avant.erreurs < erreursPerdantes && jeu.partie.erreurs == erreursPerdantes) {
        ++perdues;
    }
}

std::optional<std::string> Joueur::promesseRompue() const {
    if (auto rompue = briqueRompue()) {
        return rompue;
    }
    if (auto rompue = compteursRompus()) {
        return rompue;
    }
    // At level 0 the columns are skipped: colonneRompue looks up each caption with at(), which
    // throws where none has been written.
    for (int c = 1; jeu.partie.niveau != 0 && c <= nombreColonnes; ++c) {
        if (auto rompue = colonneRompue(c)) {
            return rompue;
        }
    }
    return defaiteRompue();
}

std::optional<std::string> Joueur::briqueRompue() const {
    const Position brique = jeu.fenetre.brique;
    const int colonne = colonneSous(brique.gauche);
    // Being over a column is not enough: the left edge must lie exactly on the column's edge. The
    // range is tested first, so bordColonne is asked only about real columns.
    if (colonne < 1 || colonne > nombreColonnes || brique.gauche != bordColonne(colonne)) {
        return "brick off the columns at left " + texte(brique.gauche);
    }
    // Eleven rows are allowed, the launch row and ten whole steps below it.
    if (brique.haut < depart.haut || brique.haut > depart.haut + 10 * pasDeChute ||
        (brique.haut - depart.haut) % pasDeChute != 0) {
        return "brick off its rows at top " + texte(brique.haut);
    }
    return std::nullopt;
}

std::optional<std::string> Joueur::compteursRompus() const {
    const partie& p = jeu.partie;
    if (p.erreurs > erreursPerdantes) {
        return "errors past 10: " + texte(p.erreurs);
    }
    // No error means white; teinte is asked only from the first error on, and the check above has
    // already ruled out a count past the limit.
    if (jeu.fenetre.terrain != (p.erreurs == 0 ? blanc : teinte(p.erreurs))) {
        return "field shade does not match " + texte(p.erreurs) + " errors";
    }
    if (p.niveau != 0 && (p.niveau < niveauDeDepart || p.niveau > niveauMaximal)) {
        return "level out of 5..14: " + texte(p.niveau);
    }
    const int intervalle = jeu.fenetre.intervalle;
    if (intervalle % palierIntervalle != 0 || intervalle < intervalleMinimal || intervalle > intervalleDeDepart) {
        return "fall interval out of 1000, 900 ... 100: " + texte(intervalle);
    }
    // The score may drop only when a new game starts: either no level was set before the move, or
    // the errors went from the losing count back to 0.
    const bool nouvelle = avant.niveau == 0 || (avant.erreurs == erreursPerdantes && p.erreurs == 0);
    if (!nouvelle && p.score < avant.score) {
        return "score went down";
    }
    return std::nullopt;
}

std::optional<std::string> Joueur::colonneRompue(int c) const {
    const colonne& colonne = jeu.partie.colonneNumero(c);
    const int niveau = niveauDuTirage.at(static_cast<std::size_t>(c - 1));
    // Gives each message the column's numbers, as in "column 2 (7x8 at level 9): first factor not
    // in play".
    const auto rompue = [&](const char* quoi) {
        return "column " + texte(c) + " (" + texte(colonne.facteur1) + "x" + texte(colonne.facteur2) + " at level " +
               texte(niveau) + "): " + quoi;
    };
    if (colonne.produit != colonne.facteur1 * colonne.facteur2 ||
        jeu.fenetre.panneaux.at(c) != texte(colonne.produit)) {
        return rompue("product shown is not the product of the factors");
    }
    if (!enJeu(colonne.facteur1, niveau)) {
        return rompue("first factor not in play");
    }
    // The second factor comes from the first ten entries at most, so 11, 12, 15 and 25, the last
    // four of the table, are never allowed there. The first factors 12, 15 and 25 replace this
    // rule with short lists of their own, whatever the level: 12x5 passes, 15x5 does not.
    bool partenaireJuste = enJeu(colonne.facteur2, std::min(niveau, 10));
    if (colonne.facteur1 == 12) {
        partenaireJuste = colonne.facteur2 == 2 || colonne.facteur2 == 3 || colonne.facteur2 == 5;
    } else if (colonne.facteur1 == 15 || colonne.facteur1 == 25) {
        partenaireJuste = colonne.facteur2 == 2 || colonne.facteur2 == 3 || colonne.facteur2 == 4;
    }
    return partenaireJuste ? std::nullopt : std::optional(rompue("second factor not allowed"));
}

std::optional<std::string> Joueur::defaiteRompue() const {
    // The losing move itself is left out, since fewer errors were saved before it, and so is a new
    // game, which clears them. In between, the brick's height must not change and the timer must
    // be stopped; a sideways move is not judged.
    const bool resteePerdue = avant.erreurs == erreursPerdantes && jeu.partie.erreurs == erreursPerdantes;
    if (resteePerdue && (jeu.fenetre.brique.haut != briqueAvant.haut || jeu.fenetre.chrono)) {
        return "a fall step ran after the loss";
    }
    return std::nullopt;
}

}  // namespace chutecalc::test
