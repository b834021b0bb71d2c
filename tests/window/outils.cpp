#include "tests/window/outils.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <utility>

bool TestDeFenetre::ouvrirLaFenetre(chutecalc::Lecture lecture) {
    fenetre = std::make_unique<TForm1>(std::move(lecture), outils::graine, horloge);
    fenetre->show();
    // With no window manager to hand it the focus (Xvfb), the window asks for it.
    fenetre->activateWindow();
    return QTest::qWaitForWindowActive(fenetre.get(), outils::patience);
}

void TestDeFenetre::cleanup() { fenetre.reset(); }

namespace outils {

QLabel* brique(const TForm1& fenetre) { return composant<QLabel>(fenetre, "calcul"); }

QLabel* reponse(const TForm1& fenetre, int c) {
    return fenetre.findChild<QLabel*>(QStringLiteral("Panel%1").arg(c + 1));
}

Minuterie* chrono(const TForm1& fenetre) { return composant<Minuterie>(fenetre, "chrono"); }

Minuterie* alerte(const TForm1& fenetre) { return composant<Minuterie>(fenetre, "alerte"); }

// Read on the screen, at whatever scale the window shows the design: the box under
// the brick's middle.
int colonneDeLaBrique(const TForm1& fenetre) {
    const int milieu = brique(fenetre)->geometry().center().x();
    for (int c = 1; c <= 5; ++c) {
        if (reponse(fenetre, c)->geometry().contains(milieu, reponse(fenetre, c)->y())) {
            return c;
        }
    }
    return 0;
}

namespace {

// As a child reads the brick: "7x8", "56 : 8", "7x? = 56" or "?x8 = 56".
int reponseALaBrique(const TForm1& fenetre) {
    const QString texte = brique(fenetre)->text();
    if (texte.contains(QLatin1Char(':'))) {
        const QStringList termes = texte.split(QStringLiteral(" : "));
        return termes.at(0).toInt() / termes.at(1).toInt();
    }
    const QStringList membres = texte.split(QStringLiteral(" = "));
    const QStringList facteurs = membres.at(0).split(QLatin1Char('x'));
    if (membres.size() == 1) {
        return facteurs.at(0).toInt() * facteurs.at(1).toInt();
    }
    const QString connu = facteurs.at(0) == QStringLiteral("?") ? facteurs.at(1) : facteurs.at(0);
    return membres.at(1).toInt() / connu.toInt();
}

int premiereColonne(const TForm1& fenetre, bool juste) {
    for (int c = 1; c <= 5; ++c) {
        if ((reponse(fenetre, c)->text().toInt() == reponseALaBrique(fenetre)) == juste) {
            return c;
        }
    }
    return 0;
}

}  // namespace

int colonneJuste(const TForm1& fenetre) { return premiereColonne(fenetre, true); }

int colonneFausse(const TForm1& fenetre) { return premiereColonne(fenetre, false); }

void appuyer(TForm1& fenetre, Qt::Key touche, Qt::KeyboardModifiers modificateurs) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &fenetre, touche, modificateurs);
}

void cliquer(const TForm1& fenetre, const char* bouton) {
    QTest::mouseClick(composant<QPushButton>(fenetre, bouton), Qt::LeftButton);
}

void poserSur(TForm1& fenetre, int c) {
    while (colonneDeLaBrique(fenetre) > c) {
        appuyer(fenetre, Qt::Key_Left);
    }
    while (colonneDeLaBrique(fenetre) < c) {
        appuyer(fenetre, Qt::Key_Right);
    }
    // A falling brick goes down at each tick; the tick that lands it launches the next
    // one higher up, or leaves it where it is when the game is lost.
    for (int avant = brique(fenetre)->y();; avant = brique(fenetre)->y()) {
        emit chrono(fenetre)->tic();
        if (brique(fenetre)->y() <= avant) {
            return;
        }
    }
}

void seTromper(TForm1& fenetre, int erreurs) {
    while (erreurs > 0) {
        const int fausse = colonneFausse(fenetre);
        poserSur(fenetre, fausse != 0 ? fausse : colonneJuste(fenetre));
        erreurs -= fausse != 0 ? 1 : 0;
    }
}

QColor couleurA(TForm1& fenetre, QPoint point) {
    return fenetre.grab(QRect(point, QSize(1, 1))).toImage().pixelColor(0, 0);
}

}  // namespace outils
