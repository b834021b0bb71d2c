#include "tests/support/joueur.h"

#include <set>
#include <utility>

#include "rules/commande.h"
#include "rules/design.h"
#include "rules/formes.h"
#include "rules/progression.h"
#include "rules/tables.h"

#include <algorithm>

namespace chutecalc::test {

namespace {

constexpr std::array coups{Joueur::Coup::nouvellePartie,  Joueur::Coup::rejouerLesErreurs,
                           Joueur::Coup::explications,    Joueur::Coup::carte,
                           Joueur::Coup::retourAuJeu,     Joueur::Coup::gauche,
                           Joueur::Coup::droite,          Joueur::Coup::bas,
                           Joueur::Coup::toucheDuSysteme, Joueur::Coup::toucher,
                           Joueur::Coup::ticDeLAlerte,    Joueur::Coup::ticDuChrono,
                           Joueur::Coup::ticDuChrono,     Joueur::Coup::ticDuChrono,
                           Joueur::Coup::ticDuChrono,     Joueur::Coup::ticDuChrono,
                           Joueur::Coup::ticDuChrono,     Joueur::Coup::espace,
                           Joueur::Coup::entree,          Joueur::Coup::clic,
                           Joueur::Coup::manette};

constexpr std::array appuisDeManette{Appui::manetteA,      Appui::manetteB,   Appui::manetteGauche,
                                     Appui::manetteDroite, Appui::manetteBas, Appui::autreBoutonDeManette};

constexpr std::array clics{Appui::clicGauche, Appui::clicDroit, Appui::autreClic};

Position pointDe(std::uint32_t reste) {
    return {.gauche = static_cast<int>(reste % fenetreDuJeu.largeur),
            .haut = static_cast<int>(reste / fenetreDuJeu.largeur % fenetreDuJeu.hauteur)};
}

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

Joueur::Joueur(std::uint64_t graine, Choix choixDeLEnseignant)
    : choix(choixDeLEnseignant), jeu(graine, choixDeLEnseignant) {}

void Joueur::jouer(std::uint32_t numero) {
    jouer(coups.at(numero % coups.size()), static_cast<std::uint32_t>(numero / coups.size()));
}

void Joueur::jouer(Coup coup, std::uint32_t reste) {
    avant = jeu.partie();
    briqueAvant = jeu.fenetre.brique;
    jeu.fenetre.vider();
    jeu.fenetre.instant += reste % 1201;
    Controleur& controleur = jeu.controleur;
    switch (coup) {
        case Coup::nouvellePartie:
            controleur.cliquer(Button1);
            break;
        case Coup::rejouerLesErreurs:
            controleur.cliquer(Button4);
            rejouees += avant.erreurs == erreursPerdantes && jeu.partie().erreurs == 0 ? 1 : 0;
            break;
        case Coup::explications:
            controleur.cliquer(Button2);
            break;
        case Coup::carte:
            controleur.cliquer(Button5);
            break;
        case Coup::retourAuJeu:
            controleur.cliquer(Button3);
            break;
        case Coup::gauche:
            jeu.gauche();
            break;
        case Coup::droite:
            jeu.droite();
            break;
        case Coup::bas:
            jeu.accelerer();
            break;
        case Coup::toucheDuSysteme:
            controleur.toucheEnfoncee({.code = flechesDeTest.gauche, .duSysteme = true}, flechesDeTest);
            break;
        case Coup::toucher:
            controleur.toucher(pointDe(reste));
            break;
        case Coup::espace:
            controleur.toucheEnfoncee({flechesDeTest.espace}, flechesDeTest);
            break;
        case Coup::entree:
            controleur.toucheEnfoncee({flechesDeTest.entree}, flechesDeTest);
            break;
        case Coup::clic:
            controleur.appuyerHorsDesControles(clics.at(reste % clics.size()));
            break;
        case Coup::manette:
            controleur.appuyerSurLaManette(appuisDeManette.at(reste % appuisDeManette.size()));
            break;
        // A toolkit's stopped timer does not tick.
        case Coup::ticDuChrono:
            if (jeu.fenetre.chrono) {
                controleur.ticDuChrono();
            }
            break;
        case Coup::ticDeLAlerte:
            if (jeu.fenetre.alerte) {
                controleur.ticDeLAlerte();
            }
            break;
    }
    noterLeCoup();
}

// A column's factors are judged by the level at which they were drawn.
void Joueur::noterLeCoup() {
    const partie& p = jeu.partie();
    for (const std::string& operation : jeu.fenetre.journal) {
        if (operation.starts_with("Panel")) {
            niveauDuTirage.at(static_cast<std::size_t>(operation.at(5) - '2')) = p.niveau;
        }
    }
    if (p.erreurs > avant.erreurs) {
        manques.push_back(avant.colonneNumero(avant.cible));
    }
    if (avant.erreurs < erreursPerdantes && p.erreurs == erreursPerdantes) {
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
    if (auto rompue = intervalleRompu()) {
        return rompue;
    }
    if (auto rompue = jeu.partie().niveau != 0 ? formeRompue() : std::nullopt) {
        return rompue;
    }
    for (int c = 1; jeu.partie().niveau != 0 && c <= nombreColonnes; ++c) {
        if (auto rompue = colonneRompue(c)) {
            return rompue;
        }
    }
    if (auto rompue = carteRompue()) {
        return rompue;
    }
    if (auto rompue = contacteursRompus()) {
        return rompue;
    }
    return defaiteRompue();
}

// One thing over the field at a time; the map, while shown, as the sitting stands, and
// each fact on it counted once in its caption.
std::optional<std::string> Joueur::carteRompue() const {
    const FenetreFactice& fenetre = jeu.fenetre;
    if (!fenetre.montre(StringGrid1)) {
        return std::nullopt;
    }
    if (fenetre.montre(Memo1)) {
        return "the map and the explanations both shown";
    }
    const Carte& carte = fenetre.carte;
    std::set<std::pair<int, int>> faits;
    for (std::size_t l = 0; l < carte.lignes.size(); ++l) {
        for (std::size_t c = 0; c < carte.colonnes(); ++c) {
            if (!carte.caseA(l, c).vide()) {
                faits.insert(std::minmax(std::stoi(carte.lignes[l]), std::stoi(carte.entetes.at(c + 1))));
            }
        }
    }
    int comptes = 0;
    for (std::size_t debut = fenetre.carte.resume.find_first_of("0123456789"); debut != std::string::npos;
         debut = fenetre.carte.resume.find_first_of("0123456789", fenetre.carte.resume.find(' ', debut))) {
        comptes += std::stoi(fenetre.carte.resume.substr(debut));
    }
    if (comptes != static_cast<int>(faits.size())) {
        return "the map's caption counts " + texte(comptes) + " facts, its cells hold " +
               texte(static_cast<int>(faits.size()));
    }
    return std::nullopt;
}

// The brick asks its calculation in a form the teacher's choice allows, and a
// landing is judged on that calculation's answer.
std::optional<std::string> Joueur::formeRompue() const {
    const partie& p = jeu.partie();
    const colonne& brique = p.colonneNumero(p.cible);
    if (jeu.fenetre.legendeBrique != notation(brique) || p.attendu != reponse(brique)) {
        return "the brick reads " + jeu.fenetre.legendeBrique + ", expecting " + texte(p.attendu) + ", for " +
               notation(brique);
    }
    const bool facteur = brique.forme == Forme::secondFacteurInconnu || brique.forme == Forme::premierFacteurInconnu;
    const bool permise =
        choix.calcul == SorteDeCalcul::melange ||
        (choix.calcul == SorteDeCalcul::facteur
             ? facteur
             : brique.forme == (choix.calcul == SorteDeCalcul::division ? Forme::division : Forme::multiplication));
    return permise ? std::nullopt : std::optional("the brick asks " + notation(brique) + " in another game's form");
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
    const partie& p = jeu.partie();
    if (p.erreurs > erreursPerdantes) {
        return "errors past 10: " + texte(p.erreurs);
    }
    if (jeu.fenetre.terrain != (p.erreurs == 0 ? blanc : teinte(p.erreurs))) {
        return "field shade does not match " + texte(p.erreurs) + " errors";
    }
    if (p.niveau != 0 && (p.niveau < niveauDeDepart || p.niveau > niveauMaximal)) {
        return "level out of 5..14: " + texte(p.niveau);
    }
    if (choix.tablesChoisies() && p.niveau > niveauDeDepart) {
        return "the level rose in a game of the teacher's tables";
    }
    const bool nouvelle = avant.niveau == 0 || (avant.erreurs == erreursPerdantes && p.erreurs == 0);
    if (!nouvelle && p.score < avant.score) {
        return "score went down";
    }
    return std::nullopt;
}

// The design's pace starts at a second and grows faster by tenths; a teacher's slow
// pace never changes, nor does the switches' scan but for a drop's short steps. Before
// the first game the timer has its design's interval.
std::optional<std::string> Joueur::intervalleRompu() const {
    const int intervalle = jeu.fenetre.intervalle;
    if (jeu.partie().niveau == 0) {
        return intervalle == intervalleDeDepart ? std::nullopt : std::optional("interval set before the first game");
    }
    if (choix.commande != Commande::fleches) {
        const bool permis = jeu.partie().lachee ? intervalle == pasDeLaChuteLachee
                                                : intervalle == intervalleDeDepartPour(choix.allure) ||
                                                      intervalle == pasDeLaChuteLachee;
        return permis ? std::nullopt : std::optional("the switches' interval is " + texte(intervalle));
    }
    if (!accelere(choix.allure)) {
        return intervalle == intervalleDeDepartPour(choix.allure)
                   ? std::nullopt
                   : std::optional("the teacher's slow pace changed: " + texte(intervalle));
    }
    if (intervalle % palierIntervalle != 0 || intervalle < intervalleMinimal || intervalle > intervalleDeDepart) {
        return "fall interval out of 1000, 900 ... 100: " + texte(intervalle);
    }
    return std::nullopt;
}

std::optional<std::string> Joueur::colonneRompue(int c) const {
    const colonne& colonne = jeu.partie().colonneNumero(c);
    const int niveau = niveauDuTirage.at(static_cast<std::size_t>(c - 1));
    const auto rompue = [&](const char* quoi) {
        return "column " + texte(c) + " (" + texte(colonne.facteur1) + "x" + texte(colonne.facteur2) + " at level " +
               texte(niveau) + "): " + quoi;
    };
    if (colonne.produit != colonne.facteur1 * colonne.facteur2 ||
        jeu.fenetre.panneaux.at(c) != texte(reponse(colonne))) {
        return rompue("the box does not show its fact's answer");
    }
    if (colonne.forme != jeu.partie().colonneNumero(jeu.partie().cible).forme) {
        return rompue("the box does not answer in the brick's form");
    }
    // The fact came back, in whatever form the boxes now show.
    const bool rejoue = std::any_of(manques.begin(), manques.end(), [&colonne](const Calcul& manque) {
        return manque.facteur1 == colonne.facteur1 && manque.facteur2 == colonne.facteur2;
    });
    return rejoue || facteursPermis(colonne, niveau) ? std::nullopt : std::optional(rompue("factors not in play"));
}

// The teacher's tables, each times 1 to 10 either way round; or the design's factors in
// play at that level, the big ones with their small partners.
bool Joueur::facteursPermis(const Calcul& calcul, int niveau) const {
    const int f1 = calcul.facteur1;
    const int f2 = calcul.facteur2;
    if (choix.tablesChoisies()) {
        const auto table = [this](int f) { return f >= premiereTable && f <= derniereTable && choix.contient(f); };
        const auto multiple = [](int f) { return f >= 1 && f <= dernierMultiple; };
        return (table(f1) && multiple(f2)) || (multiple(f1) && table(f2));
    }
    if (!enJeu(f1, niveau)) {
        return false;
    }
    if (f1 == 12) {
        return f2 == 2 || f2 == 3 || f2 == 5;
    }
    if (f1 == 15 || f1 == 25) {
        return f2 == 2 || f2 == 3 || f2 == 4;
    }
    return enJeu(f2, std::min(niveau, 10));
}

// With switches, the brick falls only once dropped; with two, no timer runs but the
// drop's; with one, the box under the brick is the one outlined.
std::optional<std::string> Joueur::contacteursRompus() const {
    const partie& p = jeu.partie();
    if (choix.commande == Commande::fleches || p.niveau == 0 || p.erreurs == erreursPerdantes) {
        return std::nullopt;
    }
    if (!p.lachee && jeu.fenetre.brique.haut != depart.haut) {
        return "a brick not dropped fell to top " + texte(jeu.fenetre.brique.haut);
    }
    if (choix.commande == Commande::deuxContacteurs && !p.lachee && jeu.fenetre.chrono) {
        return "the fall timer runs for a brick waiting for two switches";
    }
    if (choix.commande == Commande::unContacteur &&
        jeu.fenetre.caseEntouree != colonneSous(jeu.fenetre.brique.gauche)) {
        return "box " + texte(jeu.fenetre.caseEntouree) + " outlined, the brick over " +
               texte(colonneSous(jeu.fenetre.brique.gauche));
    }
    return std::nullopt;
}

std::optional<std::string> Joueur::defaiteRompue() const {
    const bool resteePerdue = avant.erreurs == erreursPerdantes && jeu.partie().erreurs == erreursPerdantes;
    if (resteePerdue && (jeu.fenetre.brique.haut != briqueAvant.haut || jeu.fenetre.chrono)) {
        return "a fall step ran after the loss";
    }
    return std::nullopt;
}

}  // namespace chutecalc::test
