// The window's design: every component at its place, with its colours, font and text.

#include "rules/geometrie.h"
#include "rules/textes.h"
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

namespace {

constexpr QColor vert{0x00, 0x80, 0x00};
constexpr QColor rouge{0xFF, 0x00, 0x00};
constexpr QColor gris{0x50, 0x50, 0x50};
constexpr QColor vertPale{0x83, 0xE3, 0xA0};
constexpr QColor rose{0xFF, 0xC0, 0xC0};

void colorer(QWidget* composant, QPalette::ColorRole role, QColor couleur) {
    QPalette palette = composant->palette();
    palette.setColor(role, couleur);
    composant->setPalette(palette);
}

void peindreLeFond(QWidget* composant, QColor couleur) {
    colorer(composant, QPalette::Window, couleur);
    composant->setAutoFillBackground(true);
}

template <typename Composant, typename... Arguments>
Composant* creer(QWidget* parent, const char* nom, QRect place, const Arguments&... arguments) {
    auto* composant = new Composant(parent, arguments...);
    composant->setObjectName(QString::fromLatin1(nom));
    composant->setGeometry(place);
    return composant;
}

/// A label is exactly as large as its text, drawn on one line from its top-left corner.
QLabel* creerLibelle(QWidget* parent, const char* nom, QPoint coin, const QString& texte) {
    auto* libelle = creer<QLabel>(parent, nom, QRect(coin, QSize()));
    libelle->setText(texte);
    libelle->setTextFormat(Qt::PlainText);
    libelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return libelle;
}

void agrandirLaPolice(QWidget* composant, int hauteurDeCaractere) {
    QFont grande = composant->font();
    grande.setPixelSize(hauteurDeCaractere);
    composant->setFont(grande);
}

/// A panel: a 1-pixel raised bevel around a caption centred both ways.
PanneauParlant* creerPanneau(QWidget* parent, const char* nom, QRect place, QColor couleur, const QString& nature) {
    auto* panneau = creer<PanneauParlant>(parent, nom, place, nature);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setLineWidth(1);
    panneau->setAlignment(Qt::AlignCenter);
    panneau->setTextFormat(Qt::PlainText);
    peindreLeFond(panneau, couleur);
    return panneau;
}

QPushButton* creerBouton(QWidget* parent, const char* nom, QRect place, const QString& legende) {
    auto* bouton = creer<QPushButton>(parent, nom, place);
    bouton->setText(legende);
    bouton->setAutoDefault(true);  // Enter or Return on a focused button clicks it, as Space does
    return bouton;
}

}  // namespace

void TForm1::creerComposants() {
    setWindowTitle(QStringLiteral("CHUTECALC"));
    setWindowIcon(iconeDeFenetre());
    setFont(policeDuJeu());
    peindreLeFond(this, vert);

    defilement = new QScrollArea(this);
    defilement->setFrameShape(QFrame::NoFrame);
    defilement->setFocusPolicy(Qt::NoFocus);
    defilement->setWidgetResizable(true);
    fond = new Fond(defilement);
    fond->setObjectName(QStringLiteral("fond"));
    peindreLeFond(fond, vert);
    defilement->setWidget(fond);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(defilement);

    // Created in this order, which is also the stacking order: the shape and the
    // labels first, beneath every panel, button and text box.
    creerTerrain();
    creerLibelles();
    creerPanneaux();
    creerBoutonsEtTextes();
    ordonnerTabulation();
    chrono = new Minuterie(1000, this);
    chrono->setObjectName(QStringLiteral("chrono"));
    alerte = new Minuterie(500, this);
    alerte->setObjectName(QStringLiteral("alerte"));
    annonceur = new Annonceur(this);

    // The client area is the design's; the frame, where a window manager adds one, comes
    // around it, and the design's outer bounds are what must be whole on a small screen.
    resize(602, 503);
    move(placerEnEntier(QRect(277, 114, 618, 542), screen()->availableGeometry()));
}

void TForm1::creerTerrain() {
    Shape1 = creer<QFrame>(fond, "Shape1", QRect(168, 48, 281, 353));
    Shape1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Shape1->setLineWidth(1);
    colorer(Shape1, QPalette::WindowText, Qt::black);
    peindreLeFond(Shape1, Qt::white);
}

void TForm1::creerLibelles() {
    Label1 = creerLibelle(fond, "Label1", {24, 88}, QStringLiteral("Score :"));
    Label1->adjustSize();

    Label2 = creerLibelle(fond, "Label2", {200, 184}, QStringLiteral("Perdu !"));
    agrandirLaPolice(Label2, 67);
    colorer(Label2, QPalette::WindowText, rouge);
    peindreLeFond(Label2, gris);
    Label2->adjustSize();
    Label2->hide();

    Label3 = creerLibelle(fond, "Label3", {136, 456}, QString::fromUtf8(chutecalc::texteDeLAlerte));
    agrandirLaPolice(Label3, 21);
    colorer(Label3, QPalette::WindowText, rouge);
    Label3->setAccessibleName(QStringLiteral("Alerte"));
    Label3->adjustSize();
    Label3->hide();
    fond->compterToujours(Label3);
}

void TForm1::creerPanneaux() {
    const QSize taille(chutecalc::largeurCase, chutecalc::hauteurCase);
    calcul = creerPanneau(fond, "calcul", QRect({chutecalc::depart.gauche, chutecalc::depart.haut}, taille), rose,
                          QStringLiteral("Brique"));
    calcul->hide();
    const auto reponse = [this, taille](const char* nom, int colonne) {
        const QRect place({chutecalc::bordColonne(colonne), chutecalc::hautDesReponses}, taille);
        return creerPanneau(fond, nom, place, vertPale, QStringLiteral("R\u00E9ponse %1").arg(colonne));
    };
    Panel2 = reponse("Panel2", 1);
    Panel3 = reponse("Panel3", 2);
    Panel4 = reponse("Panel4", 3);
    Panel5 = reponse("Panel5", 4);
    Panel6 = reponse("Panel6", 5);
}

void TForm1::creerBoutonsEtTextes() {
    Button1 = creerBouton(fond, "Button1", QRect(168, 16, 129, 25), QStringLiteral("Nouvelle partie"));
    Edit1 = creer<QLineEdit>(fond, "Edit1", QRect(24, 120, 97, 31));
    Edit1->setAccessibleName(QStringLiteral("Score"));
    Button2 = creerBouton(fond, "Button2", QRect(320, 16, 129, 25), QStringLiteral("Explications"));
    Memo1 = creer<QPlainTextEdit>(fond, "Memo1", QRect(16, 48, 577, 385));
    Memo1->setPlainText(QString::fromUtf8(chutecalc::explications));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setTabChangesFocus(true);
    Memo1->setAccessibleName(QStringLiteral("Explications"));
    Memo1->hide();
    Button3 = creerBouton(fond, "Button3", QRect(224, 360, 153, 33), QStringLiteral("Retourner au jeu"));
    Button3->hide();
}

// Only the buttons and the text boxes are tab stops.
void TForm1::ordonnerTabulation() {
    for (QLabel* panneau : std::initializer_list<QLabel*>{calcul, Panel2, Panel3, Panel4, Panel5, Panel6}) {
        panneau->setFocusPolicy(Qt::NoFocus);
    }
    setTabOrder(Button1, Edit1);
    setTabOrder(Edit1, Button2);
    setTabOrder(Button2, Memo1);
    setTabOrder(Memo1, Button3);
}
