#include "window/jeu.h"

#include "rules/design.h"
#include "rules/preparation.h"
#include "window/minuterie.h"
#include "window/panneau_parlant.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    creerComposants();
    relierEvenements();
    FormCreate();
}

void TForm1::relierEvenements() {
    relierBouton(Button1, &TForm1::Button1Click);
    relierBouton(Button2, &TForm1::Button2Click);
    relierBouton(Button3, &TForm1::Button3Click);
    offrirLePleinEcran();
    connect(chrono, &Minuterie::tic, this, &TForm1::chronoTimer);
    connect(alerte, &Minuterie::tic, this, &TForm1::alerteTimer);
    // Key preview: the window sees each key-down before whichever component has the focus.
    for (QWidget* composant : std::initializer_list<QWidget*>{this, Button1, Edit1, Button2, Memo1, Button3}) {
        composant->installEventFilter(this);
    }
}

// A player can never click a hidden or disabled button, and no other channel may:
// accessibility's "Press" action reaches a hidden "Nouvelle partie" too, and would
// wipe the game in play.
void TForm1::relierBouton(QPushButton* bouton, void (TForm1::*gestionnaire)()) {
    connect(bouton, &QPushButton::clicked, this, [this, bouton, gestionnaire] {
        if (!bouton->isHidden() && bouton->isEnabled()) {
            (this->*gestionnaire)();
        }
    });
}

void TForm1::FormCreate() { chutecalc::preparerPartie(partie, hasard, chutecalc::panneauxDesReponses); }

void TForm1::Button1Click() { regles.nouvellePartie(); }

void TForm1::Button2Click() { regles.ouvrirLesExplications(); }

void TForm1::Button3Click() { regles.fermerLesExplications(); }

void TForm1::chronoTimer() { regles.descendreBrique(); }

void TForm1::alerteTimer() { regles.faireClignoterLAlerte(); }

void TForm1::FormKeyDown(int touche) {
    regles.toucheEnfoncee(touche, {.gauche = Qt::Key_Left, .droite = Qt::Key_Right, .bas = Qt::Key_Down});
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

// Qt would pass the focus of a hidden component on to the next one; here it stays
// with the window itself, so that the arrow keys go to the game and nowhere else.
void TForm1::montrer(QWidget* composant, bool visible) {
    if (visible) {
        composant->show();
        return;
    }
    if (composant == focusWidget()) {
        composant->clearFocus();
        QAccessibleEvent focus(fond, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    composant->hide();
}
