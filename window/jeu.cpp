#include "window/jeu.h"

#include "rules/design.h"
#include "window/minuterie.h"
#include "window/texte.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTouchEvent>

#include <algorithm>
#include <utility>

TForm1::TForm1(chutecalc::Lecture lecture, std::uint64_t graine, Horloge& temps)
    : horloge(temps), controleur(*this, std::move(lecture)) {
    creerComposants();
    relierEvenements();
    FormCreate(graine);
}

void TForm1::relierEvenements() {
    connect(composant<QPushButton>(chutecalc::Button1), &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(composant<QPushButton>(chutecalc::Button2), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(composant<QPushButton>(chutecalc::Button3), &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(composant<QPushButton>(chutecalc::Button4), &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(composant<QPushButton>(chutecalc::Button5), &QPushButton::clicked, this, &TForm1::Button5Click);
    offrirLePleinEcran();
    connect(chrono, &Minuterie::tic, this, &TForm1::chronoTimer);
    connect(alerte, &Minuterie::tic, this, &TForm1::alerteTimer);
    // Key preview: the window sees each key-down before whichever component has the focus.
    installEventFilter(this);
    // Touches on the components come up to the window unless one takes them: none does.
    setAttribute(Qt::WA_AcceptTouchEvents);
    // The component that takes the focus for a tab stop: the map's is its table.
    for (const chutecalc::Piece arret : chutecalc::ordreDeTabulation) {
        QWidget* composant = composants.at(arret.rang);
        (composant->focusProxy() != nullptr ? composant->focusProxy() : composant)->installEventFilter(this);
    }
}

void TForm1::FormCreate(std::uint64_t graine) {
    controleur.preparerPartie(graine);
    // The window draws the design at any scale: the box always has the design's width.
    const int largeur = chutecalc::design.at(chutecalc::Memo1.rang).place.largeur;
    composant<QPlainTextEdit>(chutecalc::Memo1)
        ->setPlainText(texte(controleur.texteDesExplications(largeur, ecranTactile())));
}

// A touch laptop or a whiteboard: the explanations say how to play with the fingers too.
bool TForm1::ecranTactile() {
    const QList<const QInputDevice*> peripheriques = QInputDevice::devices();
    return std::any_of(peripheriques.begin(), peripheriques.end(),
                       [](const QInputDevice* p) { return p->type() == QInputDevice::DeviceType::TouchScreen; });
}

void TForm1::Button1Click() { controleur.cliquer(chutecalc::Button1); }

void TForm1::Button2Click() { controleur.cliquer(chutecalc::Button2); }

void TForm1::Button3Click() { controleur.cliquer(chutecalc::Button3); }

void TForm1::Button4Click() { controleur.cliquer(chutecalc::Button4); }

void TForm1::Button5Click() { controleur.cliquer(chutecalc::Button5); }

void TForm1::chronoTimer() { controleur.ticDuChrono(); }

void TForm1::alerteTimer() { controleur.ticDeLAlerte(); }

void TForm1::ManetteButtonDown(chutecalc::Appui appui) { controleur.appuyerSurLaManette(appui); }

bool TForm1::FormKeyDown(const QKeyEvent& touche) {
    const bool duSysteme = (touche.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0;
    return controleur.toucheEnfoncee({.code = touche.key(), .duSysteme = duSysteme}, {.gauche = Qt::Key_Left,
                                                                                      .droite = Qt::Key_Right,
                                                                                      .bas = Qt::Key_Down,
                                                                                      .espace = Qt::Key_Space,
                                                                                      .entree = Qt::Key_Return});
}

// A press that no button or text box took, which Qt hands up to the window: on the
// field, the labels or the green around them. With switches, it is one of them.
void TForm1::FormMouseDown(const QMouseEvent& souris) {
    controleur.appuyerHorsDesControles(souris.button() == Qt::LeftButton    ? chutecalc::Appui::clicGauche
                                       : souris.button() == Qt::RightButton ? chutecalc::Appui::clicDroit
                                                                            : chutecalc::Appui::autreClic);
}

void TForm1::mousePressEvent(QMouseEvent* event) { FormMouseDown(*event); }

// A finger put down on the field or its answer boxes is the game's. A touch the game
// leaves, on a button or a text box, Qt gives the component as a mouse's press.
bool TForm1::FormTouch(QTouchEvent& toucher) {
    bool pris = false;
    for (const QEventPoint& doigt : toucher.points()) {
        if (doigt.state() == QEventPoint::Pressed) {
            pris = controleur.toucher(cadre.dansLeDessin(doigt.position().x(), doigt.position().y())) || pris;
        }
    }
    toucher.setAccepted(pris);
    return true;
}

// The window made active again with nothing focused gives the focus to its first
// shown, enabled tab stop, as the page does; the window itself, when it has the focus
// (as after a button hid itself), keeps it.
void TForm1::FormActivate() {
    if (focusWidget() != nullptr) {
        return;
    }
    if (const auto arret = controleur.premierArret()) {
        composants.at(arret->rang)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool TForm1::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
            return FormTouch(*static_cast<QTouchEvent*>(event));
        case QEvent::WindowActivate:
            FormActivate();
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

// Qt offers a key press to the focused component, then to each of its parents in
// turn while they ignore it (a line edit ignores Down, for one). Only the first of
// these deliveries is the player's key-down; the others must not act again.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // A key the game takes alone (a switch's) goes to no component: a focused button
    // would click on it too.
    if (event->type() == QEvent::KeyPress && watched == destinataireDesTouches() &&
        FormKeyDown(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* TForm1::destinataireDesTouches() {
    QWidget* focus = focusWidget();
    return focus != nullptr ? focus : this;
}
