// The window's design: every component of the design table made a widget, at its
// place, with its colours, font and text.

#include "rules/cadrage.h"
#include "rules/design.h"
#include "window/annonceur.h"
#include "window/carte_des_tables.h"
#include "window/icones.h"
#include "window/jeu.h"
#include "window/legende_ajustee.h"
#include "window/minuterie.h"
#include "window/palette.h"
#include "window/panneau_parlant.h"
#include "window/placement.h"
#include "window/police.h"
#include "window/reglages_du_bureau.h"
#include "window/texte.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

using chutecalc::Composant;
using chutecalc::Nature;

namespace {

QRect enQRect(const chutecalc::Rectangle& place) { return {place.gauche, place.haut, place.largeur, place.hauteur}; }

void peindreLeFond(QWidget* composant, chutecalc::Couleur couleur) {
    colorer(composant, QPalette::Window, couleur);
    composant->setAutoFillBackground(true);
}

QFrame* creerForme(QWidget* parent) {
    auto* forme = new QFrame(parent);
    forme->setFrameStyle(QFrame::Box | QFrame::Plain);
    forme->setLineWidth(1);
    return forme;
}

/// A label, or a paragraph: one whose text changes in play, and which a screen reader
/// reads as its text without being told of each change.
QLabel* creerLibelle(QWidget* parent, const Composant& modele) {
    QLabel* libelle = modele.nature == Nature::paragraphe ? new PanneauParlant(parent, QString()) : new QLabel(parent);
    libelle->setText(texte(modele.texte));
    libelle->setTextFormat(Qt::PlainText);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    libelle->setWordWrap(modele.nature == Nature::paragraphe);
    libelle->setMargin(modele.marge);
    return libelle;
}

/// A panel: a 1-pixel raised bevel around a caption centred both ways.
PanneauParlant* creerPanneau(QWidget* parent, const Composant& modele) {
    auto* panneau = new PanneauParlant(parent, texte(modele.nomAccessible));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setLineWidth(1);
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setTextFormat(Qt::PlainText);
    // Only the buttons and the text boxes are tab stops.
    panneau->setFocusPolicy(Qt::NoFocus);
    return panneau;
}

QPushButton* creerBouton(QWidget* parent, const Composant& modele) {
    auto* bouton = new QPushButton(texte(modele.texte), parent);
    bouton->setAutoDefault(true);  // Enter or Return on a focused button clicks it, as Space does
    return bouton;
}

QPlainTextEdit* creerTexteLong(QWidget* parent, const Composant& modele) {
    auto* memo = new QPlainTextEdit(texte(modele.texte), parent);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setTabChangesFocus(true);
    return memo;
}

QWidget* creerSelonSaNature(QWidget* parent, const Composant& modele) {
    switch (modele.nature) {
        case Nature::forme:
            return creerForme(parent);
        case Nature::libelle:
        case Nature::paragraphe:
            return creerLibelle(parent, modele);
        case Nature::panneau:
            return creerPanneau(parent, modele);
        case Nature::bouton:
            return creerBouton(parent, modele);
        case Nature::ligneDeTexte:
            return new QLineEdit(parent);
        case Nature::texteLong:
            return creerTexteLong(parent, modele);
        case Nature::tableau:
            return new CarteDesTables(parent);
    }
    return nullptr;
}

void habiller(QWidget* composant, const Composant& modele) {
    composant->setObjectName(texte(modele.nom));
    if (modele.encre) {
        colorer(composant, QPalette::WindowText, *modele.encre);
    }
    if (modele.fond) {
        peindreLeFond(composant, *modele.fond);
    }
    if (!modele.nomAccessible.empty() && modele.nature != Nature::panneau) {
        composant->setAccessibleName(texte(modele.nomAccessible));
    }
    composant->setVisible(modele.visible);
}

QString enCss(chutecalc::Couleur couleur) { return QColor::fromRgb(couleur).name(); }

QString feuilleDeStyle(const chutecalc::Bordure& bordure, std::optional<chutecalc::Couleur> fond,
                       chutecalc::Couleur encre) {
    QString regles = QStringLiteral("border: %1px solid %2; color: %3;")
                         .arg(bordure.epaisseur)
                         .arg(enCss(bordure.couleur), enCss(encre));
    if (fond) {
        regles += QStringLiteral(" background-color: %1;").arg(enCss(*fond));
    }
    return regles;
}

}  // namespace

void TForm1::creerComposants() {
    setWindowTitle(texte(chutecalc::fenetreDuJeu.titre));
    setWindowIcon(iconeDeFenetre());
    setFont(policeDuJeu());
    peindreLeFond(this, chutecalc::fenetreDuJeu.fond);

    fond = new QWidget(this);
    fond->setObjectName(QStringLiteral("fond"));
    // In the table's order, which is also the stacking order.
    for (std::size_t rang = 0; rang < chutecalc::design.size(); ++rang) {
        composants.at(rang) = creerSelonSaNature(fond, chutecalc::design.at(rang));
        habiller(composants.at(rang), chutecalc::design.at(rang));
        places.at(rang) = chutecalc::design.at(rang).place;
    }
    ordonnerTabulation();
    chrono = creerMinuterie(chutecalc::chronoDuJeu);
    alerte = creerMinuterie(chutecalc::alerteDuJeu);
    annonceur = new Annonceur(this);
    reglagesDuBureau = new ReglagesDuBureau(this);
    connect(reglagesDuBureau, &ReglagesDuBureau::changes, this, &TForm1::habillerSelonLeContraste);
    creerLeContour();

    ouvrirALaTailleDuDessin();
}

// The client area is the design's; the frame, where a window manager adds one, comes
// around it, and the design's outer bounds are what must be whole on the screen. A
// screen too small for them gets the design scaled down to what it holds.
void TForm1::ouvrirALaTailleDuDessin() {
    const chutecalc::Formulaire& modele = chutecalc::fenetreDuJeu;
    const QRect libre = screen()->availableGeometry();
    const QSize cadreDeFenetre(modele.bords.largeur - modele.largeur, modele.bords.hauteur - modele.hauteur);
    const chutecalc::Cadre ajuste =
        chutecalc::cadrer(libre.width() - cadreDeFenetre.width(), libre.height() - cadreDeFenetre.height());
    const double echelle = std::min(1.0, ajuste.echelle);
    const QSize client(static_cast<int>(modele.largeur * echelle), static_cast<int>(modele.hauteur * echelle));
    resize(client);
    move(placerEnEntier(QRect(enQRect(modele.bords).topLeft(), client + cadreDeFenetre), libre));
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fond->setGeometry(rect());
    cadrerLeDessin();
}

// Every component at its place, in its font, at the scale the window's size gives.
void TForm1::cadrerLeDessin() {
    cadre = chutecalc::cadrer(width(), height());
    QFont police = font();
    police.setPixelSize(cadre.police(chutecalc::fenetreDuJeu.taillePolice));
    setFont(police);
    for (std::size_t rang = 0; rang < chutecalc::design.size(); ++rang) {
        placer(rang);
    }
    ajusterLaBrique();
    placerLeContour();
}

// Over the box, in black on its green as on the more contrasted look's white, thick
// enough to be seen from the back of a classroom; clicks go through it.
void TForm1::creerLeContour() {
    contour = new QFrame(fond);
    contour->setObjectName(QStringLiteral("contour"));
    contour->setFrameStyle(QFrame::Box | QFrame::Plain);
    contour->setAttribute(Qt::WA_TransparentForMouseEvents);
    colorer(contour, QPalette::WindowText, chutecalc::noir);
    contour->hide();
}

void TForm1::placerLeContour() {
    if (!caseEntouree) {
        contour->hide();
        return;
    }
    contour->setLineWidth(cadre.police(epaisseurDuContour));
    contour->setGeometry(composants.at(*caseEntouree)->geometry());
    contour->show();
    contour->raise();
}

void TForm1::ajusterLaBrique() {
    ajusterALaLargeur(*composant<QLabel>(chutecalc::calcul), cadre.police(chutecalc::fenetreDuJeu.taillePolice),
                      cadre.police(chutecalc::texteDeLaBrique.plusPetitePolice),
                      cadre.police(chutecalc::texteDeLaBrique.marge));
}

void TForm1::placer(std::size_t rang) {
    const Composant& modele = chutecalc::design.at(rang);
    QWidget* composant = composants.at(rang);
    if (modele.police) {
        QFont police = composant->font();
        police.setPixelSize(cadre.police(*modele.police));
        composant->setFont(police);
    }
    const QRect place = enQRect(cadre.appliquer(places.at(rang)));
    if (modele.nature == Nature::libelle) {
        // A label is exactly as large as its text, drawn on one line from its top-left corner.
        composant->move(place.topLeft());
        composant->adjustSize();
    } else {
        composant->setGeometry(place);
    }
}

Minuterie* TForm1::creerMinuterie(const chutecalc::ModeleDeMinuterie& modele) {
    auto* minuterie = new Minuterie(modele.periode, this, horloge);
    minuterie->setObjectName(texte(modele.nom));
    return minuterie;
}

// The design's colours, or where the desktop asks for more contrast, the design's own
// changes for it. A border is drawn by a style sheet, which takes the colours too.
void TForm1::habillerSelonLeContraste() {
    const bool plus = reglagesDuBureau->plusDeContraste();
    for (std::size_t i = 0; i < chutecalc::plusDeContraste.size(); ++i) {
        const chutecalc::Retouche& retouche = chutecalc::plusDeContraste.at(i);
        const std::size_t rang = chutecalc::rangsDesRetouches.at(i);
        const Composant& modele = chutecalc::design.at(rang);
        QWidget* composant = composants.at(rang);
        const std::optional<chutecalc::Couleur> teinte = plus && retouche.fond ? retouche.fond : modele.fond;
        // The design's texts are black where it names no ink.
        const chutecalc::Couleur encre =
            plus && retouche.encre ? *retouche.encre : modele.encre.value_or(chutecalc::noir);
        // A style sheet taken away puts back the palette it found: the colours come after.
        composant->setStyleSheet(plus && retouche.bordure ? feuilleDeStyle(*retouche.bordure, teinte, encre)
                                                          : QString());
        if (teinte) {
            peindreLeFond(composant, *teinte);
        }
        colorer(composant, QPalette::WindowText, encre);
        placer(rang);
    }
    // A border drawn or taken away changes the room the brick's text has.
    ajusterLaBrique();
}

// F11, as in most programs, and the desktop's own key for full screen where it has one.
void TForm1::offrirLePleinEcran() {
    QList<QKeySequence> touches = QKeySequence::keyBindings(QKeySequence::FullScreen);
    if (!touches.contains(QKeySequence(Qt::Key_F11))) {
        touches.append(QKeySequence(Qt::Key_F11));
    }
    for (const QKeySequence& touche : touches) {
        connect(new QShortcut(touche, this), &QShortcut::activated, this,
                [this] { setWindowState(windowState() ^ Qt::WindowFullScreen); });
    }
}

void TForm1::ordonnerTabulation() {
    for (std::size_t i = 1; i < chutecalc::ordreDeTabulation.size(); ++i) {
        setTabOrder(composants.at(chutecalc::ordreDeTabulation.at(i - 1).rang),
                    composants.at(chutecalc::ordreDeTabulation.at(i).rang));
    }
}
