// What the game's rules may do to the window, done on its widgets.

#include "window/annonceur.h"
#include "window/jeu.h"
#include "window/minuterie.h"
#include "window/panneau_parlant.h"
#include "window/reglages_du_bureau.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::legenderPanneau(chutecalc::Panneau panneau, const std::string& legende) {
    qobject_cast<QLabel*>(composants.at(static_cast<std::size_t>(panneau.numero)))
        ->setText(QString::fromStdString(legende));
}

void TForm1::montrerBrique() { calcul->show(); }

chutecalc::Position TForm1::positionBrique() const {
    const chutecalc::Rectangle& place = places.at(chutecalc::rangDe("calcul"));
    return {place.gauche, place.haut};
}

void TForm1::placerBrique(chutecalc::Position position) {
    chutecalc::Rectangle& place = places.at(chutecalc::rangDe("calcul"));
    place.gauche = position.gauche;
    place.haut = position.haut;
    placer(chutecalc::rangDe("calcul"));
}

void TForm1::legenderBrique(const std::string& legende) { calcul->setText(QString::fromStdString(legende)); }

void TForm1::ecrireScore(const std::string& texte) { Edit1->setText(QString::fromStdString(texte)); }

void TForm1::effacerScore() { Edit1->clear(); }

void TForm1::teinterTerrain(chutecalc::Couleur couleur) {
    QPalette palette = Shape1->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(couleur));
    Shape1->setPalette(palette);
}

void TForm1::montrerPerdu(bool visible) { Label2->setVisible(visible); }

void TForm1::montrerAlerte(bool visible) { Label3->setVisible(visible); }

bool TForm1::alerteMontree() const { return !Label3->isHidden(); }

void TForm1::montrerNouvellePartie(bool visible) { montrer(Button1, visible); }

void TForm1::activerNouvellePartie(bool actif) { Button1->setEnabled(actif); }

void TForm1::montrerExplications(bool visible) { montrer(Memo1, visible); }

void TForm1::montrerBoutonExplications(bool visible) { montrer(Button2, visible); }

void TForm1::montrerRetourAuJeu(bool visible) { montrer(Button3, visible); }

void TForm1::demarrerChrono() { chrono->demarrer(); }

void TForm1::arreterChrono() { chrono->arreter(); }

bool TForm1::chronoActif() const { return chrono->actif(); }

int TForm1::intervalleChrono() const { return chrono->intervalle(); }

void TForm1::reglerIntervalleChrono(int millisecondes) { chrono->reglerIntervalle(millisecondes); }

void TForm1::demarrerAlerte() { alerte->demarrer(); }

void TForm1::arreterAlerte() { alerte->arreter(); }

bool TForm1::mouvementsReduits() const { return reglagesDuBureau->sansAnimations(); }

void TForm1::annoncer(const std::string& phrase) { annonceur->annoncer(QString::fromStdString(phrase)); }
