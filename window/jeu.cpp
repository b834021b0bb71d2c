#include "window/jeu.h"

#include "rules/design.h"
#include "window/minuterie.h"

#include <QKeyEvent>
#include <QPushButton>

#include <utility>

TForm1::TForm1(chutecalc::Lecture reglage, QWidget* parent) : QWidget(parent), jeu(*this, std::move(reglage)) {
    creerComposants();
    relierEvenements();
    FormCreate();
}

void TForm1::relierEvenements() {
    connect(composant<QPushButton>(chutecalc::Button1), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(composant<QPushButton>(chutecalc::Button2), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(composant<QPushButton>(chutecalc::Button3), &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(composant<QPushButton>(chutecalc::Button4), &QPushButton::clicked, this, &TForm1::Button4Click);
    offrirLePleinEcran();
    connect(chrono, &Minuterie::tic, this, &TForm1::chronoTimer);
    connect(alerte, &Minuterie::tic, this, &TForm1::alerteTimer);
    // Key preview: the window sees each key-down before whichever component has the focus.
    installEventFilter(this);
    for (const chutecalc::Piece arret : chutecalc::ordreDeTabulation) {
        composants.at(arret.rang)->installEventFilter(this);
    }
}

void TForm1::FormCreate() { jeu.preparerPartie(); }

void TForm1::Button1Click() { jeu.cliquer(chutecalc::Button1); }

void TForm1::Button2Click() { jeu.cliquer(chutecalc::Button2); }

void TForm1::Button3Click() { jeu.cliquer(chutecalc::Button3); }

void TForm1::Button4Click() { jeu.cliquer(chutecalc::Button4); }

void TForm1::chronoTimer() { jeu.ticDuChrono(); }

void TForm1::alerteTimer() { jeu.ticDeLAlerte(); }

void TForm1::FormKeyDown(int touche) {
    jeu.toucheEnfoncee(touche, {.gauche = Qt::Key_Left, .droite = Qt::Key_Right, .bas = Qt::Key_Down});
}

// Qt offers a key press to the focused component, then to each of its parents in
// turn while they ignore it (a line edit ignores Down, for one). Only the first of
// these deliveries is the player's key-down; the others must not act again.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == destinataireDesTouches()) {
        FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* TForm1::destinataireDesTouches() {
    QWidget* focus = focusWidget();
    return focus != nullptr ? focus : this;
}
