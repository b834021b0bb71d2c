#include "rules/regles.h"

#include "rules/annonces.h"
#include "rules/colonnes.h"
#include "rules/commande.h"
#include "rules/design.h"
#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/revision.h"
#include "rules/tables.h"

#include <array>
#include <optional>
#include <string>

namespace chutecalc {

namespace {

/// The buttons the explanations and the map put out of reach while they lie over the game.
constexpr std::array boutonsDuJeu{Button1, Button4, Button2, Button5};

}  // namespace

Regles::Regles(chutecalc::partie& etat, Fenetre& vue, Hasard& source, const Choix& choixDeLEnseignant)
    : partie(etat), fenetre(vue), hasard(source), choix(choixDeLEnseignant) {}

void Regles::nouvellePartie() {
    revision.oublier();
    commencer();
}

void Regles::rejouerLesErreurs() {
    revision.reprendre();
    commencer();
}

// The teacher's choice is heard once a game, before its first calculation.
void Regles::commencer() {
    effacerAffichage();
    initPartie();
    retenir(annonceDuChoix(choix));
    lancerBrique();
}

void Regles::montrer(Piece piece, bool visible) {
    if (!visible && fenetre.aLeFocus(piece)) {
        fenetre.donnerLeFocusALaFenetre();
    }
    fenetre.montrer(piece, visible);
}

void Regles::effacerAffichage() {
    fenetre.teinterTerrain(blanc);
    montrer(Button1, false);
    montrer(Button4, false);
    montrer(Label2, false);
    montrer(Label6, false);
    montrer(Label7, false);
    fenetre.effacerScore();
}

void Regles::initPartie() {
    partie.score = 0;
    partie.erreurs = 0;
    partie.niveau = niveauDeDepart;
    fenetre.reglerIntervalleChrono(intervalleDeDepartPour(choix.allure));
    for (int numero = 1; numero <= nombreColonnes; ++numero) {
        tirer(numero);
    }
    montrer(calcul, true);
}

// A calculation brought back is the target's, in the form it was missed, so that its
// answer shows on a box.
void Regles::lancerBrique() {
    partie.cible = static_cast<std::uint8_t>(hasard.tirer(1, nombreColonnes));
    const std::optional<Calcul> ramene = calculARamener();
    mettreEnForme(ramene ? ramene->forme : tirerLaForme(choix.calcul, hasard));
    if (ramene) {
        poserCalcul(partie.colonneNumero(partie.cible), *ramene, fenetre);
    }
    fenetre.placerBrique(depart);
    const colonne& cible = partie.colonneNumero(partie.cible);
    fenetre.legenderBrique(notation(cible));
    partie.attendu = reponse(cible);
    partie.lachee = false;
    // Two switches: the brick waits at the top; one switch: the scan steps at the pace.
    if (choix.commande == Commande::unContacteur) {
        fenetre.reglerIntervalleChrono(intervalleDeDepartPour(choix.allure));
        entourerLaCaseDeLaBrique();
    }
    if (choix.commande != Commande::deuxContacteurs) {
        fenetre.demarrerChrono();
    }
    retenir(annonceDuLancement(partie));
    annoncer();
}

// A replay brings back the last game's first; a return due meanwhile waits for the next brick.
std::optional<Calcul> Regles::calculARamener() {
    const std::optional<Calcul> retour = choix.revoir ? retours.lancer() : std::nullopt;
    return revision.aRamener() ? revision.aRamener() : retour;
}

// Every box answers the brick's question: in a mixed game, a box whose form changes
// shows its fact's answer in the new one.
void Regles::mettreEnForme(Forme forme) {
    for (colonne& colonne : partie.colonnes) {
        if (colonne.forme != forme) {
            poserCalcul(colonne, {colonne.facteur1, colonne.facteur2, colonne.produit, forme}, fenetre);
        }
    }
}

void Regles::descendreBrique() {
    if (fenetre.positionBrique().haut >= hautDePose) {
        poserBrique();
    } else {
        deplacerBrique(0, pasDeChute);
    }
}

void Regles::ticDuChrono() {
    if (choix.commande == Commande::unContacteur && !partie.lachee) {
        avancerEnBoucle();
    } else {
        descendreBrique();
    }
}

bool Regles::briqueEnAttente() const {
    return partieCommencee() && partie.erreurs < erreursPerdantes && !partie.lachee && !fenetre.montre(Memo1) &&
           !fenetre.montre(StringGrid1);
}

void Regles::premierContact() {
    if (offert(Button1)) {
        nouvellePartie();
    } else if (briqueEnAttente() && choix.commande == Commande::deuxContacteurs) {
        avancerEnBoucle();
    } else if (briqueEnAttente()) {
        lacher();
    }
}

void Regles::secondContact() {
    if (offert(Button4)) {
        rejouerLesErreurs();
    } else if (briqueEnAttente()) {
        lacher();
    }
}

// The child takes in "Perdu !" before a press can start the next game.
bool Regles::offert(Piece bouton) const {
    return fenetre.montre(bouton) && fenetre.actif(bouton) &&
           (partie.erreurs < erreursPerdantes || fenetre.maintenant() - instantDeLaDefaite >= apresLaDefaite);
}

void Regles::avancerEnBoucle() {
    if (!glisser(1)) {
        deplacerBrique(bordLePlusAGauche - fenetre.positionBrique().gauche, 0);
    }
    if (choix.commande == Commande::unContacteur) {
        entourerLaCaseDeLaBrique();
    }
    annoncerLaPlace();
}

// The brick falls on its own in short steps the child can follow, to be judged as any
// landing is.
void Regles::lacher() {
    partie.lachee = true;
    fenetre.arreterChrono();
    fenetre.reglerIntervalleChrono(pasDeLaChuteLachee);
    fenetre.demarrerChrono();
}

void Regles::entourerLaCaseDeLaBrique() {
    const int sous = colonneSous(fenetre.positionBrique().gauche);
    if (sous == caseEntouree) {
        return;
    }
    if (caseEntouree != 0) {
        fenetre.entourerLaCase(partie.colonneNumero(caseEntouree).panneau, false);
    }
    caseEntouree = sous;
    fenetre.entourerLaCase(partie.colonneNumero(caseEntouree).panneau, true);
}

void Regles::dirigerGauche() {
    if (glisser(-1)) {
        annoncerLaPlace();
    }
}

void Regles::dirigerDroite() {
    if (glisser(1)) {
        annoncerLaPlace();
    }
}

// Move by move, as the arrows would, but the player hears only where the brick ends.
void Regles::dirigerVers(int colonne) {
    const int ici = colonneSous(fenetre.positionBrique().gauche);
    const int sens = colonne < ici ? -1 : 1;
    bool bouge = false;
    for (int c = ici; c != colonne; c += sens) {
        bouge |= glisser(sens);
    }
    if (bouge) {
        annoncerLaPlace();
    }
}

void Regles::accelererChute() {
    if (partieCommencee() && partie.erreurs < erreursPerdantes) {
        descendreBrique();
    }
}

void Regles::ouvrirLesExplications() { couvrirLeJeu(Memo1, Button2); }

void Regles::ouvrirLaCarte() {
    const Carte carteDuMoment = carte();
    fenetre.dessinerLaCarte(carteDuMoment);
    couvrirLeJeu(StringGrid1, Button5);
    retenir(carteDuMoment.resume);
    annoncer();
}

void Regles::couvrirLeJeu(Piece volet, Piece sonBouton) {
    montrer(volet, true);
    for (const Piece bouton : boutonsDuJeu) {
        if (bouton != sonBouton) {
            fenetre.activer(bouton, false);
        }
    }
    montrer(sonBouton, false);
    montrer(Button3, true);
    suspendreLaChute();
}

void Regles::retournerAuJeu() {
    montrer(Memo1, false);
    montrer(StringGrid1, false);
    for (const Piece bouton : boutonsDuJeu) {
        fenetre.activer(bouton, true);
    }
    montrer(Button2, true);
    montrer(Button5, true);
    montrer(Button3, false);
    reprendreLaChute();
}

void Regles::faireClignoterLAlerte() { montrer(Label3, fenetre.mouvementsReduits() || !fenetre.montre(Label3)); }

void Regles::suspendreLaChute() {
    if (fenetre.chronoActif()) {
        fenetre.arreterChrono();
        partie.chuteSuspendue = true;
    }
}

// A brick launched by a landing while the explanations were open has its timer
// running already, and starting a running timer changes nothing; a lost game is the
// one state in which the fall must stay stopped.
void Regles::reprendreLaChute() {
    if (partie.chuteSuspendue && partie.erreurs < erreursPerdantes) {
        fenetre.demarrerChrono();
    }
    partie.chuteSuspendue = false;
}

// The last correction stays until this landing.
void Regles::poserBrique() {
    fenetre.arreterChrono();
    partie.lachee = false;
    montrer(Label6, false);
    const int sousLaBrique = colonneSous(fenetre.positionBrique().gauche);
    // Any column showing the expected answer counts, not only the target.
    const bool juste = reponse(partie.colonneNumero(sousLaBrique)) == partie.attendu;
    noterLaReponse(juste);
    if (juste) {
        reussir(sousLaBrique);
    } else {
        echouer(sousLaBrique);
    }
    // A landing hastened under the map changes it.
    if (fenetre.montre(StringGrid1)) {
        fenetre.dessinerLaCarte(carte());
    }
}

// Before the columns are drawn again: the target's pair is the brick's calculation.
void Regles::noterLaReponse(bool juste) {
    const Calcul& brique = partie.colonneNumero(partie.cible);
    releve.noter(brique, juste);
    if (!choix.revoir) {
        return;
    }
    if (juste) {
        retours.juste(brique);
    } else {
        retours.faux(brique);
    }
}

Carte Regles::carte() const { return carteDesTables(releve, choix, partie.niveau); }

void Regles::reussir(int colonneSousLaBrique) {
    ++partie.score;
    revision.juste();
    fenetre.ecrireScore(std::to_string(partie.score));
    retenir(annonceDeLaReussite(partie));
    if (partie.score % bonnesReponsesParPalier == 0) {
        progresser();
    }
    tirer(colonneSousLaBrique);
    lancerBrique();
}

// New factors first; once all are in play, a faster fall. A teacher's tables are all
// in play from the start, and a slow pace stays slow, as the switches' scan does. The
// fall timer is stopped here, so a new interval takes effect at the next launch.
void Regles::progresser() {
    if (!choix.tablesChoisies() && partie.niveau < niveauMaximal) {
        ++partie.niveau;
    } else if (accelere(choix.allure) && choix.commande == Commande::fleches &&
               fenetre.intervalleChrono() > intervalleMinimal) {
        fenetre.reglerIntervalleChrono(fenetre.intervalleChrono() - palierIntervalle);
    }
}

// The miss is noted for the loss and a replay, and the right answer shown; a screen
// reader hears it in the verdict, so the line is only shown.
void Regles::corriger() {
    const Calcul& brique = partie.colonneNumero(partie.cible);
    revision.faux(brique);
    fenetre.ecrireParagraphe(Label6, correction(brique));
    montrer(Label6, true);
}

void Regles::echouer(int colonneSousLaBrique) {
    ++partie.erreurs;
    fenetre.teinterTerrain(teinte(partie.erreurs));
    corriger();
    // Told before the columns are drawn again: the target's pair is the calculation.
    retenir(annonceDeLErreur(partie));
    if (partie.erreurs == erreursAvantAlerte) {
        fenetre.demarrerAlerte();
        retenir(annonceDeLAlerte);
    }
    if (partie.erreurs < erreursPerdantes) {
        tirer(colonneSousLaBrique);
        tirer(partie.cible);
        lancerBrique();
    } else {
        perdre();
    }
}

// The brick stays where it landed, and the boxes, the score and the darkest shade
// stay too, so that the child sees how the game ended, beside what it missed.
void Regles::perdre() {
    instantDeLaDefaite = fenetre.maintenant();
    montrer(Label2, true);
    montrer(Button1, true);
    montrer(Button4, true);
    fenetre.ecrireParagraphe(Label7, texteARevoir(revision.manques()));
    montrer(Label7, true);
    fenetre.arreterAlerte();
    montrer(Label3, false);
    retenir(annonceDeLaDefaite(partie));
    retenir(annonceARevoir(revision.manques()));
    annoncer();
}

void Regles::tirer(int numero) {
    colonne& colonne = partie.colonneNumero(numero);
    if (choix.tablesChoisies()) {
        tirerColonneDesTables(colonne, choix, hasard, fenetre);
    } else {
        tirerColonne(colonne, partie.niveau, hasard, fenetre);
    }
}

bool Regles::glisser(int sens) {
    const int gauche = fenetre.positionBrique().gauche;
    if (sens < 0 ? gauche <= bordLePlusAGauche : gauche >= bordLePlusADroite) {
        return false;
    }
    deplacerBrique(sens * largeurColonne, 0);
    return true;
}

void Regles::deplacerBrique(int decalage, int hauteur) {
    const Position position = fenetre.positionBrique();
    fenetre.placerBrique({position.gauche + decalage, position.haut + hauteur});
}

// Before the first game the brick is hidden and the boxes are empty: nothing to say.
void Regles::annoncerLaPlace() {
    if (partieCommencee()) {
        retenir(annonceDuDeplacement(partie, colonneSous(fenetre.positionBrique().gauche)));
        annoncer();
    }
}

bool Regles::partieCommencee() const { return partie.niveau != 0; }

void Regles::retenir(std::string_view phrase) {
    if (!aDire.empty()) {
        aDire += ' ';
    }
    aDire += phrase;
}

void Regles::annoncer() {
    fenetre.annoncer(aDire);
    aDire.clear();
}

}  // namespace chutecalc
