// The window's design: every component of the design table made a widget, at its
// place, with its colours, font and text.

#include "rules/design.h"
#include "window/annonceur.h"
#include "window/fond.h"
#include "window/icones.h"
#include "window/jeu.h"
#include "window/minuterie.h"
#include "window/panneau_parlant.h"
#include "window/placement.h"
#include "window/police.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using chutecalc::Composant;
using chutecalc::Nature;

namespace {

QString texte(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QRect enQRect(const chutecalc::Rectangle& place) { return {place.gauche, place.haut, place.largeur, place.hauteur}; }

void colorer(QWidget* composant, QPalette::ColorRole role, chutecalc::Couleur couleur) {
    QPalette palette = composant->palette();
    palette.setColor(role, QColor::fromRgb(couleur));
    composant->setPalette(palette);
}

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

QLabel* creerLibelle(QWidget* parent, const Composant& modele) {
    auto* libelle = new QLabel(texte(modele.texte), parent);
    libelle->setTextFormat(Qt::PlainText);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
            return creerLibelle(parent, modele);
        case Nature::panneau:
            return creerPanneau(parent, modele);
        case Nature::bouton:
            return creerBouton(parent, modele);
        case Nature::ligneDeTexte:
            return new QLineEdit(parent);
        case Nature::texteLong:
            return creerTexteLong(parent, modele);
    }
    return nullptr;
}

void habiller(QWidget* composant, const Composant& modele) {
    composant->setObjectName(texte(modele.nom));
    composant->setGeometry(enQRect(modele.place));
    if (modele.police) {
        QFont police = composant->font();
        police.setPixelSize(*modele.police);
        composant->setFont(police);
    }
    if (modele.encre) {
        colorer(composant, QPalette::WindowText, *modele.encre);
    }
    if (modele.fond) {
        peindreLeFond(composant, *modele.fond);
    }
    if (!modele.nomAccessible.empty() && modele.nature != Nature::panneau) {
        composant->setAccessibleName(texte(modele.nomAccessible));
    }
    // A label is exactly as large as its text, drawn on one line from its top-left corner.
    if (modele.nature == Nature::libelle) {
        composant->adjustSize();
    }
    composant->setVisible(modele.visible);
}

}  // namespace

void TForm1::creerComposants() {
    setWindowTitle(texte(chutecalc::fenetreDuJeu.titre));
    setWindowIcon(iconeDeFenetre());
    setFont(policeDuJeu());
    peindreLeFond(this, chutecalc::fenetreDuJeu.fond);

    defilement = new QScrollArea(this);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidgetResizable(true);
    fond = new Fond(defilement);
    fond->setObjectName(QStringLiteral("fond"));
    peindreLeFond(fond, chutecalc::fenetreDuJeu.fond);
    defilement->setWidget(fond);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);

    // In the table's order, which is also the stacking order.
    for (std::size_t rang = 0; rang < chutecalc::design.size(); ++rang) {
        composants.at(rang) = creerSelonSaNature(fond, chutecalc::design.at(rang));
        habiller(composants.at(rang), chutecalc::design.at(rang));
    }
    nommerLesComposants();
    ordonnerTabulation();
    fond->compterToujours(Label3);
    chrono = creerMinuterie(chutecalc::chronoDuJeu);
    alerte = creerMinuterie(chutecalc::alerteDuJeu);
    annonceur = new Annonceur(this);

    // The client area is the design's; the frame, where a window manager adds one, comes
    // around it, and the design's outer bounds are what must be whole on a small screen.
    resize(chutecalc::fenetreDuJeu.largeur, chutecalc::fenetreDuJeu.hauteur);
    move(placerEnEntier(enQRect(chutecalc::fenetreDuJeu.bords), screen()->availableGeometry()));
}

// The components the handlers and the window operations act on by name.
void TForm1::nommerLesComposants() {
    using chutecalc::rangDe;
    Shape1 = qobject_cast<QFrame*>(composants.at(rangDe("Shape1")));
    Label2 = qobject_cast<QLabel*>(composants.at(rangDe("Label2")));
    Label3 = qobject_cast<QLabel*>(composants.at(rangDe("Label3")));
    calcul = qobject_cast<PanneauParlant*>(composants.at(rangDe("calcul")));
    Button1 = qobject_cast<QPushButton*>(composants.at(rangDe("Button1")));
    Edit1 = qobject_cast<QLineEdit*>(composants.at(rangDe("Edit1")));
    Button2 = qobject_cast<QPushButton*>(composants.at(rangDe("Button2")));
    Memo1 = qobject_cast<QPlainTextEdit*>(composants.at(rangDe("Memo1")));
    Button3 = qobject_cast<QPushButton*>(composants.at(rangDe("Button3")));
}

Minuterie* TForm1::creerMinuterie(const chutecalc::Minuteur& modele) {
    auto* minuterie = new Minuterie(modele.periode, this);
    minuterie->setObjectName(texte(modele.nom));
    return minuterie;
}

void TForm1::ordonnerTabulation() {
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, Memo1);
    setTabOrder(Memo1, Button3);
}
