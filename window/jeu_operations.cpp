// What the game's rules may do to the window, done on its widgets.

#include "window/annonceur.h"
#include "window/jeu.h"
#include "window/minuterie.h"
#include "window/panneau_parlant.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void TForm1::legenderPanneau(chutecalc::Panneau panneau, const std::string& legende) {
    panneauDe(panneau)->setText(QString::fromStdString(legende));
}

void TForm1::montrerBrique() { calcul->show(); }

chutecalc::Position TForm1::positionBrique() const { return {calcul->x(), calcul->y()}; }

void TForm1::placerBrique(chutecalc::Position position) { calcul->move(position.gauche, position.haut); }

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

void TForm1::montrerNouvellePartie(bool visible) {
    if (visible) {
        Button1->show();
    } else {
        cacher(Button1);
    }
}

void TForm1::demarrerChrono() { chrono->demarrer(); }

void TForm1::arreterChrono() { chrono->arreter(); }

bool TForm1::chronoActif() const { return chrono->actif(); }

int TForm1::intervalleChrono() const { return chrono->intervalle(); }

void TForm1::reglerIntervalleChrono(int millisecondes) { chrono->reglerIntervalle(millisecondes); }

void TForm1::demarrerAlerte() { alerte->demarrer(); }

void TForm1::arreterAlerte() { alerte->arreter(); }

void TForm1::annoncer(const std::string& phrase) { annonceur->annoncer(QString::fromStdString(phrase)); }
