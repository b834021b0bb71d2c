#include "rules/choix.h"
#include "rules/commande.h"
#include "rules/geometrie.h"
#include "rules/progression.h"
#include "tests/window/outils.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using outils::brique;
using outils::composant;

/// The game played with switches as a switch interface sends them, Space and Enter
/// alone, or the mouse's buttons, wherever the focus is.
class ContacteursTest : public TestDeFenetre {
    Q_OBJECT

    void appuyer(Qt::Key touche) {
        horloge.avancer(chutecalc::entreDeuxAppuis + 100);
        outils::appuyer(*fenetre, touche);
    }

    [[nodiscard]] int colonne() const { return outils::colonneDeLaBrique(*fenetre); }

    /// Moves the brick over column c with Space, drops it with Enter, and lets it land.
    void poserSur(int c) {
        for (int pas = 0; pas < 5 && colonne() != c; ++pas) {
            appuyer(Qt::Key_Space);
        }
        appuyer(Qt::Key_Return);
        laisserAtterrir();
    }

    void laisserAtterrir() {
        for (int pas = 0; pas < 12; ++pas) {
            horloge.avancer(chutecalc::pasDeLaChuteLachee);
        }
    }

private slots:
    // From the first press to the replay, Space and Enter alone: the focused button
    // never clicks on them while a game is on.
    void unePartieEntiereAvecEspaceEtEntree() {
        QVERIFY(ouvrirLaFenetre(chutecalc::lireLeLien("commande=deux-contacteurs")));
        appuyer(Qt::Key_Space);
        QVERIFY(brique(*fenetre)->isVisible());
        composant<QPushButton>(*fenetre, "Button2")->setFocus();
        poserSur(outils::colonneJuste(*fenetre));
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral("1"));
        QVERIFY(!composant<QWidget>(*fenetre, "Memo1")->isVisible());
        horloge.avancer(5000);
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));  // nothing falls by the timer
        for (int erreur = 0; erreur < 10; ++erreur) {
            const int fausse = outils::colonneFausse(*fenetre);
            poserSur(fausse != 0 ? fausse : outils::colonneJuste(*fenetre));
        }
        QTRY_VERIFY_WITH_TIMEOUT(composant<QLabel>(*fenetre, "Label2")->isVisible(), outils::patience);
        if (QWidget* focus = QApplication::focusWidget()) {
            focus->clearFocus();
        }
        horloge.avancer(chutecalc::apresLaDefaite);
        appuyer(Qt::Key_Return);
        QVERIFY(!composant<QLabel>(*fenetre, "Label2")->isVisible());
        QVERIFY(composant<QLineEdit>(*fenetre, "Edit1")->text().isEmpty());
    }

    // One switch: the brick scans by itself, its box outlined, and a click drops it.
    void unContacteurBalayeEtUnClicLache() {
        QVERIFY(ouvrirLaFenetre(chutecalc::lireLeLien("commande=un-contacteur")));
        outils::cliquer(*fenetre, "Button1");
        horloge.avancer(chutecalc::intervalleDeDepart);
        QCOMPARE(colonne(), 4);
        const auto* contour = composant<QFrame>(*fenetre, "contour");
        QVERIFY(contour->isVisible());
        QCOMPARE(contour->geometry(), outils::reponse(*fenetre, 4)->geometry());
        horloge.avancer(chutecalc::entreDeuxAppuis);
        QTest::mouseClick(composant<QWidget>(*fenetre, "Shape1"), Qt::RightButton);
        laisserAtterrir();
        const bool juste = composant<QLineEdit>(*fenetre, "Edit1")->text() == QStringLiteral("1");
        const bool faux = outils::couleurA(*fenetre, {200, 300}) == QColor(0xE1E1E1);
        QVERIFY(juste != faux);
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
    }
};

QTEST_MAIN(ContacteursTest)
#include "contacteurs_test.moc"
