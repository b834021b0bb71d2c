#include "tests/window/outils.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using outils::brique;
using outils::composant;

/// The explanations laid over the play field: they pause a falling brick, and only
/// a game still going resumes when they are taken away.
class ExplicationsTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() { QVERIFY(ouvrirLaFenetre()); }

    void avantLaPremierePartieNeDemarrentRien() {
        ouvrir();
        QVERIFY(composant<QPlainTextEdit>(*fenetre, "Memo1")->isVisible());
        QVERIFY(composant<QPushButton>(*fenetre, "Button1")->isVisible());
        QVERIFY(!composant<QPushButton>(*fenetre, "Button1")->isEnabled());
        QVERIFY(!outils::chrono(*fenetre)->actif());
        fermer();
        QVERIFY(!composant<QPlainTextEdit>(*fenetre, "Memo1")->isVisible());
        QVERIFY(composant<QPushButton>(*fenetre, "Button1")->isEnabled());
        QVERIFY(!outils::chrono(*fenetre)->actif());
    }

    void unSeulDesDeuxBoutonsEstMontre() {
        ouvrir();
        QVERIFY(!composant<QPushButton>(*fenetre, "Button2")->isVisible());
        QVERIFY(composant<QPushButton>(*fenetre, "Button3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), nullptr);
        fermer();
        QVERIFY(composant<QPushButton>(*fenetre, "Button2")->isVisible());
        QVERIFY(!composant<QPushButton>(*fenetre, "Button3")->isVisible());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    void pendantUnePartieArretentLaChuteJusquAuRetour() {
        outils::cliquer(*fenetre, "Button1");
        ouvrir();
        QVERIFY(!outils::chrono(*fenetre)->actif());
        fermer();
        QVERIFY(outils::chrono(*fenetre)->actif());
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
    }

    void apresUneDefaiteLaPartieResteArretee() {
        outils::cliquer(*fenetre, "Button1");
        ouvrir();
        fermer();  // leaves the game ready to resume at any later close
        outils::seTromper(*fenetre, 10);
        ouvrir();
        QVERIFY(!composant<QPushButton>(*fenetre, "Button1")->isEnabled());
        fermer();
        QVERIFY(composant<QPushButton>(*fenetre, "Button1")->isEnabled());
        QVERIFY(!outils::chrono(*fenetre)->actif());
    }

    // The explanations hide the brick but the keys still reach it, and a landing
    // reached with Down launches the next brick at once.
    void lesFlechesAgissentSurLaBriqueCachee() {
        outils::cliquer(*fenetre, "Button1");
        ouvrir();
        outils::appuyer(*fenetre, Qt::Key_Left);
        QCOMPARE(brique(*fenetre)->x(), 224);
        for (int pas = 0; pas < 10; ++pas) {
            outils::appuyer(*fenetre, Qt::Key_Down);
        }
        QCOMPARE(brique(*fenetre)->y(), 368);
        QVERIFY(!outils::chrono(*fenetre)->actif());
        outils::appuyer(*fenetre, Qt::Key_Down);
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
        QVERIFY(outils::chrono(*fenetre)->actif());
        fermer();
        QVERIFY(outils::chrono(*fenetre)->actif());
    }

    void uneFlecheBasDansLesExplicationsFaitUnSeulPas() {
        outils::cliquer(*fenetre, "Button1");
        ouvrir();
        auto* memo = composant<QPlainTextEdit>(*fenetre, "Memo1");
        memo->setFocus();
        memo->moveCursor(QTextCursor::End);  // where the box has no use for Down
        outils::appuyer(*fenetre, Qt::Key_Down);
        QCOMPARE(brique(*fenetre)->y(), 80);
        outils::appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(brique(*fenetre)->x(), 336);
    }

    // In the system's colour for text boxes, over the brick and the answer boxes.
    void lesExplicationsCouvrentLAireDeJeu() {
        outils::cliquer(*fenetre, "Button1");
        ouvrir();
        const QColor papier = composant<QPlainTextEdit>(*fenetre, "Memo1")->palette().color(QPalette::Base);
        QCOMPARE(outils::couleurA(*fenetre, {300, 300}), papier);
        QCOMPARE(outils::couleurA(*fenetre, {190, 420}), papier);
    }

private:
    void ouvrir() { outils::cliquer(*fenetre, "Button2"); }
    void fermer() { outils::cliquer(*fenetre, "Button3"); }
};

QTEST_MAIN(ExplicationsTest)
#include "explications_test.moc"
