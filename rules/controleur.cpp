#include "rules/controleur.h"

#include "rules/design.h"
#include "rules/formes.h"
#include "rules/geometrie.h"
#include "rules/phrases.h"
#include "rules/preparation.h"
#include "rules/textes.h"

#include <algorithm>
#include <string>
#include <utility>

namespace chutecalc {

Controleur::Controleur(Fenetre& vue, Lecture choixLu) : fenetre(vue), lecture(std::move(choixLu)) {}

void Controleur::preparerPartie(std::uint64_t graine) {
    chutecalc::preparerPartie(partie, hasard, graine);
    ecrireDansLaMarge(Label4, texteDuChoix(lecture.choix));
    ecrireDansLaMarge(Label5, lecture.incompris);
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
    } else if (bouton == Button5) {
        regles.ouvrirLaCarte();
    } else if (bouton == Button3) {
        regles.retournerAuJeu();
    }
}

bool Controleur::toucheEnfoncee(Touche touche, const CodesDesTouches& codes) {
    if (touche.duSysteme) {
        return false;
    }
    if (lecture.choix.commande != Commande::fleches) {
        const bool contacteur = touche.code == codes.espace || touche.code == codes.entree;
        // Outside a game, a focused button takes its keys, as it does with the arrows.
        if (!contacteur || (!regles.briqueEnAttente() && !partie.lachee && unBoutonALeFocus())) {
            return false;
        }
        appuyer(touche.code == codes.espace ? Appui::espace : Appui::entree);
        return true;
    }
    if (touche.code == codes.gauche) {
        regles.dirigerGauche();
    } else if (touche.code == codes.droite) {
        regles.dirigerDroite();
    } else if (touche.code == codes.bas) {
        regles.accelererChute();
    }
    return false;
}

bool Controleur::appuyerHorsDesControles(Appui appui) { return appuyer(appui); }

void Controleur::appuyerSurLaManette(Appui appui) {
    if (lecture.choix.commande != Commande::fleches) {
        appuyer(appui);
    } else if (appui == Appui::manetteGauche) {
        regles.dirigerGauche();
    } else if (appui == Appui::manetteDroite) {
        regles.dirigerDroite();
    } else if (appui == Appui::manetteBas) {
        regles.accelererChute();
    } else if (appui == Appui::manetteA) {
        cliquer(Button1);
    }
}

// A tremor's presses come as one: any press, kept or not, starts the half-second again.
bool Controleur::appuyer(Appui appui) {
    const Contact contact = contactDe(lecture.choix.commande, appui);
    if (contact == Contact::aucun) {
        return false;
    }
    const double instant = fenetre.maintenant();
    const bool tremblement = dernierAppui && instant - *dernierAppui < entreDeuxAppuis;
    dernierAppui = instant;
    if (!tremblement) {
        if (contact == Contact::premier) {
            regles.premierContact();
        } else {
            regles.secondContact();
        }
    }
    return true;
}

bool Controleur::unBoutonALeFocus() const {
    return std::any_of(ordreDeTabulation.begin(), ordreDeTabulation.end(),
                       [this](Piece p) { return design.at(p.rang).nature == Nature::bouton && fenetre.aLeFocus(p); });
}

// The field's right outline belongs to column 5, as the last box's right edge does.
bool Controleur::toucher(Position point) {
    if (lecture.choix.commande != Commande::fleches) {
        return !sousUnControle(point) && appuyer(Appui::toucher);
    }
    if (!aireDeJeu.contient(point) || sousUnControle(point)) {
        return false;
    }
    const Position brique = fenetre.positionBrique();
    const int colonne = std::min(nombreColonnes, colonneSous(point.gauche));
    if (colonne != colonneSous(brique.gauche)) {
        regles.dirigerVers(colonne);
    } else if (point.haut >= brique.haut + hauteurCase) {
        regles.accelererChute();
    }
    return true;
}

void Controleur::ticDuChrono() { regles.ticDuChrono(); }

void Controleur::ticDeLAlerte() { regles.faireClignoterLAlerte(); }

// The explanations and their button lie over the field while they are shown.
bool Controleur::sousUnControle(Position point) const {
    return std::any_of(ordreDeTabulation.begin(), ordreDeTabulation.end(),
                       [&](Piece p) { return fenetre.montre(p) && design.at(p.rang).place.contient(point); });
}

std::optional<Piece> Controleur::premierArret() const {
    // The order decides: with Button1 disabled and Button4 hidden, Edit1 is tried next.
    const auto* const arret = std::find_if(ordreDeTabulation.begin(), ordreDeTabulation.end(),
                                           [this](Piece p) { return fenetre.montre(p) && fenetre.actif(p); });
    if (arret == ordreDeTabulation.end()) {
        return std::nullopt;
    }
    return *arret;
}

// What is added is a paragraph of its own, each a line in the design's lines.
std::string Controleur::texteDesExplications(int largeur, bool tactile) const {
    const bool dessinees = largeur >= design.at(Memo1.rang).place.largeur;
    std::string texte = dessinees ? std::string(explications) : enPhrases(explications);
    for (const std::string& ajout : {ceQueDemandeLaBrique(lecture.choix.calcul), commentJouer(lecture.choix.commande),
                                     tactile ? std::string(explicationsDuToucher) : std::string()}) {
        if (!ajout.empty()) {
            texte.append(dessinees ? "\n" : "\n\n").append(ajout);
        }
    }
    return texte;
}

}  // namespace chutecalc
