#include "rules/choix.h"
#include "tests/window/outils.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using outils::brique;
using outils::composant;

/// The window shows the whole design at any size: scaled uniformly to its limiting
/// side and centred, the green around it. The game itself keeps the design's
/// geometry, steps and columns.
class CadrageTest : public TestDeFenetre {
    Q_OBJECT

private slots:
    void init() {
        // A failure here leaves init at once, and Qt Test then skips the test itself, so nothing
        // runs without a window.
        QVERIFY(ouvrirLaFenetre());
        outils::cliquer(*fenetre, "Button1");
    }

    // The scale is the smaller of width / 602 and height / 503. For 1920 x 1080 these are about
    // 3.19 and 2.15, so the height decides; for 301 x 503 they are 0.5 and 1, so the width does.
    void leDessinEntierAuCentre_data() {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<double>("echelle");
        QTest::newRow("à sa taille") << QSize(602, 503) << 1.0;
        QTest::newRow("double") << QSize(1204, 1006) << 2.0;
        QTest::newRow("tableau blanc, limité en hauteur") << QSize(1920, 1080) << 1080.0 / 503;
        QTest::newRow("étroite, limitée en largeur") << QSize(301, 503) << 0.5;
        QTest::newRow("netbook, plus petite que le dessin") << QSize(500, 400) << 400.0 / 503;
    }

    void leDessinEntierAuCentre() {
        QFETCH(QSize, taille);
        QFETCH(double, echelle);
        fenetre->resize(taille);
        // The new size may take effect only after some events, and the geometry read below depends
        // on it.
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->size(), taille, outils::patience);

        // The design's whole area, 602 x 503 scaled, has equal margins on each side.
        const QRectF dessin((taille.width() - 602 * echelle) / 2, (taille.height() - 503 * echelle) / 2, 602 * echelle,
                            503 * echelle);
        // Scaled edges seldom fall on whole pixels: at 1920 x 1080 the field's left edge is
        // expected at 313.72 + 360.72 = 674.43, so one pixel of difference is accepted.
        const auto aPeuPres = [](double vu, double attendu) { return std::abs(vu - attendu) <= 1.0; };
        const QRect terrain = composant<QFrame>(*fenetre, "Shape1")->geometry();
        QVERIFY2(aPeuPres(terrain.x(), dessin.x() + 168 * echelle) &&
                     aPeuPres(terrain.y(), dessin.y() + 48 * echelle) && aPeuPres(terrain.width(), 281 * echelle) &&
                     aPeuPres(terrain.height(), 353 * echelle),
                 qPrintable(QStringLiteral("field at %1,%2 %3x%4")
                                .arg(terrain.x())
                                .arg(terrain.y())
                                .arg(terrain.width())
                                .arg(terrain.height())));
        // QRect::right() is the last pixel inside, hence the + 1 to get the edge. The fifth box
        // must end where the field does: 168 + 281 = 449.
        QVERIFY(aPeuPres(outils::reponse(*fenetre, 5)->geometry().right() + 1, dessin.x() + 449 * echelle));
        QVERIFY(aPeuPres(outils::reponse(*fenetre, 1)->geometry().bottom() + 1, dessin.y() + 433 * echelle));
        // Font sizes are cut down to whole pixels, not rounded, and compared exactly: at scale
        // 0.5, 67 gives 33.5 and so 33.
        QCOMPARE(composant<QLabel>(*fenetre, "Label2")->font().pixelSize(), static_cast<int>(67 * echelle));
        QCOMPARE(brique(*fenetre)->font().pixelSize(), static_cast<int>(16 * echelle));

        // Both points lie just inside opposite corners. They fall in the margin where there is one
        // and on the design's own background where there is none, and must be the same green
        // either way.
        QCOMPARE(outils::couleurA(*fenetre, {1, 1}), QColor(0x008000));
        QCOMPARE(outils::couleurA(*fenetre, {taille.width() - 2, taille.height() - 2}), QColor(0x008000));
        QCOMPARE(outils::couleurA(*fenetre, terrain.center() - QPoint(0, terrain.height() / 4)), QColor(Qt::white));
    }

    // The brick steps a column's width at the window's scale, and the game reads its
    // columns as at 1:1.
    void unePartieSeJoueALEchelle_data() {
        // One size on each side of 1:1, with scales of about 2.15 and 0.66.
        QTest::addColumn<QSize>("taille");
        QTest::newRow("tableau blanc") << QSize(1920, 1080);
        QTest::newRow("petite") << QSize(400, 334);
    }

    void unePartieSeJoueALEchelle() {
        QFETCH(QSize, taille);
        fenetre->resize(taille);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->size(), taille, outils::patience);
        // Read after the resize, so that both positions are in pixels of the same scale.
        const int avant = brique(*fenetre)->x();
        QCOMPARE(outils::colonneDeLaBrique(*fenetre), 3);
        outils::appuyer(*fenetre, Qt::Key_Right);
        QCOMPARE(outils::colonneDeLaBrique(*fenetre), 4);
        // The step is measured against the distance between two boxes as drawn, so it must match
        // to the pixel, with no tolerance.
        QCOMPARE(brique(*fenetre)->x() - avant, outils::reponse(*fenetre, 4)->x() - outils::reponse(*fenetre, 3)->x());

        outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        // A score of 1 shows that the landing was judged in the column where the brick is seen.
        QCOMPARE(composant<QLineEdit>(*fenetre, "Edit1")->text(), QStringLiteral("1"));
        QCOMPARE(outils::colonneDeLaBrique(*fenetre), 3);  // the next brick, at its launch place
        QCOMPARE(brique(*fenetre)->y(), composant<QFrame>(*fenetre, "Shape1")->y());
    }

    // The design's fonts scale with it: the explanations keep their ten lines.
    void lesExplicationsGardentLeursLignes() {
        fenetre->resize(1920, 1080);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->width(), 1920, outils::patience);
        outils::cliquer(*fenetre, "Button2");
        auto* memo = composant<QPlainTextEdit>(*fenetre, "Memo1");
        QCOMPARE(memo->document()->lineCount(), 10);
        QTextBlock ligne = memo->document()->firstBlock();
        for (; ligne.isValid(); ligne = ligne.next()) {
            // A font too wide for the scaled box would wrap a paragraph onto a second line, and
            // the count here would be 2.
            QCOMPARE(ligne.layout()->lineCount(), 1);
        }
    }

    // Every brick's text is drawn whole inside the brick, at every size, the longest
    // ("?x12 = 120") in a smaller font; the designed game's keep the window's font.
    void chaqueBriqueTientSonTexte_data() {
        QTest::addColumn<QSize>("taille");
        QTest::newRow("à sa taille") << QSize(602, 503);
        QTest::newRow("tableau blanc") << QSize(1920, 1080);
        QTest::newRow("netbook") << QSize(500, 400);
    }

    void chaqueBriqueTientSonTexte() {
        QFETCH(QSize, taille);
        QVERIFY(ouvrirLaFenetre(chutecalc::lireLeLien("tables=12&calcul=melange")));
        fenetre->resize(taille);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->size(), taille, outils::patience);
        outils::cliquer(*fenetre, "Button1");
        qsizetype plusLongue = 0;
        for (int coup = 0; coup < 300 && plusLongue < 10; ++coup) {
            const QLabel& calcul = *brique(*fenetre);
            const int largeur = QFontMetrics(calcul.font()).horizontalAdvance(calcul.text());
            QVERIFY2(largeur <= calcul.contentsRect().width(),
                     qPrintable(QStringLiteral("%1 is %2 px wide in a %3 px brick")
                                    .arg(calcul.text())
                                    .arg(largeur)
                                    .arg(calcul.contentsRect().width())));
            if (!calcul.text().contains(QLatin1Char(':')) && !calcul.text().contains(QLatin1Char('?'))) {
                QCOMPARE(calcul.font().pixelSize(), fenetre->font().pixelSize());
            }
            plusLongue = std::max(plusLongue, calcul.text().size());
            outils::poserSur(*fenetre, outils::colonneJuste(*fenetre));
        }
        QCOMPARE(plusLongue, 10);
    }

    void F11BasculeLePleinEcran() {
        outils::appuyer(*fenetre, Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(fenetre->isFullScreen(), outils::patience);
        QTRY_COMPARE_WITH_TIMEOUT(fenetre->size(), fenetre->screen()->geometry().size(), outils::patience);
        // 281 is the field's width at 1:1, so this needs a screen larger than the design in both
        // directions. The state, the size and the layout may settle one after the other, so each
        // is waited for.
        QTRY_VERIFY_WITH_TIMEOUT(composant<QFrame>(*fenetre, "Shape1")->width() > 281, outils::patience);
        QCOMPARE(brique(*fenetre)->text().isEmpty(), false);  // the game goes on

        outils::appuyer(*fenetre, Qt::Key_F11);
        QTRY_VERIFY_WITH_TIMEOUT(!fenetre->isFullScreen(), outils::patience);
    }
};

// Supplies the main function that runs the slots. As the class is declared in a .cpp file, its moc
// output has to be included after it.
QTEST_MAIN(CadrageTest)
#include "cadrage_test.moc"
