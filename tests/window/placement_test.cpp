/*
 * Runs `placerEnEntier` on the same window rectangle against several free screen areas and
 * compares the corner it returns.
 */
#include "window/placement.h"

#include <QTest>

/// The window opens at the design's place, 277,114 with outer bounds of 618 x 542,
/// unless the screen's free area cannot hold it whole there.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void laFenetreResteEntiereSurLEcran_data() {
        QTest::addColumn<QRect>("disponible");
        QTest::addColumn<QPoint>("coin");
        QTest::newRow("grand \u00E9cran") << QRect(0, 0, 1920, 1080) << QPoint(277, 114);
        // The exact limit: 277 + 618 = 895 and 114 + 542 = 656.
        QTest::newRow("juste assez grand") << QRect(0, 0, 895, 656) << QPoint(277, 114);
        // Too low by 56 pixels, so the window moves up: 600 - 542 = 58.
        QTest::newRow("netbook 1024 x 600") << QRect(0, 0, 1024, 600) << QPoint(277, 58);
        QTest::newRow("netbook, barre en haut") << QRect(0, 24, 1024, 576) << QPoint(277, 58);
        // Both directions shift: 800 - 618 = 182 and 600 - 542 = 58.
        QTest::newRow("800 x 600") << QRect(0, 0, 800, 600) << QPoint(182, 58);
        // Where the window cannot fit, the area's top left corner wins over a negative position.
        QTest::newRow("plus petit que la fen\u00EAtre") << QRect(0, 0, 600, 400) << QPoint(0, 0);
        QTest::newRow("second \u00E9cran \u00E0 droite") << QRect(1920, 0, 1280, 1024) << QPoint(1920, 114);
    }

    void laFenetreResteEntiereSurLEcran() {
        QFETCH(QRect, disponible);
        QFETCH(QPoint, coin);
        QCOMPARE(placerEnEntier(QRect(277, 114, 618, 542), disponible), coin);
    }
};

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
