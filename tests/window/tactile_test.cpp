#include "tests/window/outils.h"

#include <QPlainTextEdit>
#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

using outils::brique;
using outils::composant;

/// A game played on a touch laptop or a whiteboard: a tap on the play field or its
/// answer boxes is the game's, a tap on a control is the control's, and a mouse click on
/// the field does nothing.
class TactileTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    // Made before the first window, as a touch screen is there before the game starts.
    void initTestCase() { ecran = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen); }

    void init() {
        QVERIFY(ouvrirLaFenetre());
        toucher({232, 28});  // "Nouvelle partie"
    }

    void chaqueToucherAgitSurCeQuIlTouche_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("brique");
        QTest::addColumn<bool>("explications");
        QTest::newRow("la case deux colonnes a droite") << QPoint(420, 415) << QPoint(392, 48) << false;
        QTest::newRow("la case la plus a gauche") << QPoint(190, 415) << QPoint(168, 48) << false;
        QTest::newRow("sous la brique") << QPoint(300, 300) << QPoint(280, 80) << false;
        QTest::newRow("la brique") << QPoint(300, 60) << QPoint(280, 48) << false;
        QTest::newRow("le vert") << QPoint(60, 300) << QPoint(280, 48) << false;
        QTest::newRow("Explications") << QPoint(384, 28) << QPoint(280, 48) << true;
    }

    void chaqueToucherAgitSurCeQuIlTouche() {
        QFETCH(QPoint, point);
        QFETCH(QPoint, brique);
        QFETCH(bool, explications);
        toucher(point);
        QCOMPARE(outils::brique(*fenetre)->pos(), brique);
        QCOMPARE(composant<QPlainTextEdit>(*fenetre, "Memo1")->isVisible(), explications);
    }

    void lesExplicationsSeFermentDUnToucher() {
        toucher({384, 28});
        toucher({300, 376});  // "Retourner au jeu"
        QVERIFY(!composant<QPlainTextEdit>(*fenetre, "Memo1")->isVisible());
        QVERIFY(outils::chrono(*fenetre)->actif());
    }

    // On a whiteboard the design is drawn larger: the tap is read in its own pixels.
    void unToucherSurLeDessinAgrandiEstLuDansSesPixels() {
        fenetre->resize(602 * 2, 503 * 2);
        toucher({420 * 2, 415 * 2});
        QCOMPARE(brique(*fenetre)->x(), 392 * 2);
    }

    void unClicDeSourisSurLAireDeJeuNeFaitRien() {
        QTest::mouseClick(fenetre.get(), Qt::LeftButton, {}, {420, 415});
        QCOMPARE(brique(*fenetre)->pos(), QPoint(280, 48));
    }

    void lesExplicationsFinissentParLaLigneDesToucher() {
        const QString texte = composant<QPlainTextEdit>(*fenetre, "Memo1")->toPlainText();
        QVERIFY2(texte.endsWith(QStringLiteral("touchez sous la brique pour acc\u00E9l\u00E9rer sa chute.")),
                 qPrintable(texte));
    }

private:
    void toucher(QPoint point) {
        QTest::touchEvent(fenetre.get(), ecran).press(0, point, fenetre.get());
        QTest::touchEvent(fenetre.get(), ecran).release(0, point, fenetre.get());
    }

    QPointingDevice* ecran = nullptr;
};

QTEST_MAIN(TactileTest)
#include "tactile_test.moc"
