/*
 * Turns the window's events into calls on the rules: clicks, keys, taps and timer ticks each end
 * in at most one call to `regles`. The brick's position and the state of the buttons are asked of
 * `fenetre` at each event, so no copy is kept here. `preparerPartie` comes first, since it draws
 * the game that the other handlers act on.
 */
#include "rules/controleur.h"

#include "rules/design.h"
#include "rules/geometrie.h"
#include "rules/preparation.h"

#include <algorithm>
#include <string>
#include <utility>

namespace chutecalc {

// `regles` takes `reglage.choix` in its own initialiser, so it must stay declared after `reglage`
// in the class.
Controleur::Controleur(Fenetre& vue, Lecture lecture) : fenetre(vue), reglage(std::move(lecture)) {}

void Controleur::preparerPartie(std::uint64_t graine) {
    // Qualified, because the method's own name hides the free function.
    chutecalc::preparerPartie(partie, hasard, panneauxDesReponses, graine);
    ecrireDansLaMarge(Label4, texteDuChoix(reglage.choix));
    ecrireDansLaMarge(Label5, reglage.incompris);
}

// An empty text leaves the paragraph as it was, hidden in the design.
void Controleur::ecrireDansLaMarge(Piece paragraphe, const std::string& texte) {
    if (!texte.empty()) {
        fenetre.ecrireParagraphe(paragraphe, texte);
        fenetre.montrer(paragraphe, true);
    }
}

void Controleur::cliquer(Piece bouton) {
    if (!fenetre.montre(bouton) || !fenetre.actif(bouton)) {
        return;
    }
    if (bouton == Button1) {
        regles.nouvellePartie();
    } else if (bouton == Button4) {
        regles.rejouerLesErreurs();
    } else if (bouton == Button2) {
        regles.ouvrirLesExplications();
    } else if (bouton == Button3) {
        regles.fermerLesExplications();
    }
}

// The codes are known only at run time, so a `switch` could not hold them.
void Controleur::toucheEnfoncee(int touche, const Fleches& fleches) {
    if (touche == fleches.gauche) {
        regles.dirigerGauche();
    } else if (touche == fleches.droite) {
        regles.dirigerDroite();
    } else if (touche == fleches.bas) {
        regles.accelererChute();
    }
}

// The field's right outline belongs to column 5, as the last box's right edge does.
void Controleur::toucher(Position point) {
    const Position brique = fenetre.positionBrique();
    const int colonne = std::min(nombreColonnes, colonneSous(point.gauche));
    // Steering comes first: a tap in another column never hastens the brick, however low it lies.
    if (colonne != colonneSous(brique.gauche)) {
        regles.dirigerVers(colonne);
    } else if (point.haut >= brique.haut + hauteurCase) {
        regles.accelererChute();
    }
}

void Controleur::ticDuChrono() { regles.descendreBrique(); }

void Controleur::ticDeLAlerte() { regles.faireClignoterLAlerte(); }

std::optional<Piece> Controleur::premierArret() const {
    // The order decides: with Button1 disabled and Button4 hidden, Edit1 is tried next.
    const auto* const arret = std::find_if(ordreDeTabulation.begin(), ordreDeTabulation.end(),
                                           [this](Piece p) { return fenetre.montre(p) && fenetre.actif(p); });
    if (arret == ordreDeTabulation.end()) {
        return std::nullopt;
    }
    return *arret;
}

}  // namespace chutecalc
