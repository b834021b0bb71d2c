#include "tests/window/outils.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using outils::brique;

/// Resizing the window moves nothing; a window too small for its components
/// scrolls them, and the game's geometry stays that of the design.
class DefilementTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    void agrandirLaFenetreNeDeplaceRien() {
        fenetre->resize(900, 700);
        QTest::qWait(0);
        QCOMPARE(outils::reponse(*fenetre, 1)->pos(), QPoint(168, 400));
        QCOMPARE(outils::couleurA(*fenetre, {700, 600}), QColor(0x008000));
        QVERIFY(!defilement()->horizontalScrollBar()->isVisible());
        QVERIFY(!defilement()->verticalScrollBar()->isVisible());
    }

    void uneFenetreTropPetiteDefileSansChangerLaGeometrieDuJeu() {
        fenetre->resize(300, 250);
        QTRY_VERIFY_WITH_TIMEOUT(defilement()->horizontalScrollBar()->isVisible(), outils::patience);
        QVERIFY(defilement()->verticalScrollBar()->isVisible());
        defilement()->horizontalScrollBar()->setValue(defilement()->horizontalScrollBar()->maximum());
        defilement()->verticalScrollBar()->setValue(defilement()->verticalScrollBar()->maximum());

        outils::appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(brique(*fenetre)->pos(), QPoint(336, 48));
        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
    }

    // Up and Down in the score box are the game's, not the view's.
    void lesFlechesNeFontPasDefilerLaVue() {
        fenetre->resize(300, 250);
        QTRY_VERIFY_WITH_TIMEOUT(defilement()->verticalScrollBar()->isVisible(), outils::patience);
        fenetre->findChild<QWidget*>(QStringLiteral("Edit1"))->setFocus();
        outils::appuyer(*fenetre, Qt::Key_Down);
        QCOMPARE(defilement()->verticalScrollBar()->value(), 0);
        QCOMPARE(brique(*fenetre)->y(), 80);
    }

    void lesBarresNeCouvrentQueLesComposantsMontres() {
        fenetre->resize(500, 440);
        QTest::qWait(0);
        QVERIFY(!defilement()->horizontalScrollBar()->isVisible());
        outils::cliquer(*fenetre, "Button2");  // the explanations reach further right
        QTRY_VERIFY_WITH_TIMEOUT(defilement()->horizontalScrollBar()->isVisible(), outils::patience);
    }

    // The alert's place counts whether it is lit or not: a window a little shorter
    // than the design keeps its scroll bar, and a view scrolled down stays there.
    void lAlerteQuiClignoteNeFaitPasBougerLaVue() {
        fenetre->resize(602, 440);
        QCoreApplication::processEvents();
        QScrollBar* barre = defilement()->verticalScrollBar();
        QVERIFY(barre->isVisible());
        barre->setValue(barre->maximum());
        const int enBas = barre->value();
        for (int clignement = 0; clignement < 4; ++clignement) {
            emit outils::alerte(*fenetre)->tic();
            QCoreApplication::processEvents();
            QVERIFY(barre->isVisible());
            QCOMPARE(barre->value(), enBas);
        }
    }

private:
    [[nodiscard]] QScrollArea* defilement() const { return fenetre->findChild<QScrollArea*>(); }
};

QTEST_MAIN(DefilementTest)
#include "defilement_test.moc"
