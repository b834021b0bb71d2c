#include "window/minuterie.h"
#include "tests/window/outils.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

/// The timers' promises, measured on real time with short intervals: asking a
/// timer for what it already does must never push its next tick back.
class MinuterieTest : public QObject {
    Q_OBJECT

private slots:
    void lePremierTicVientUnIntervalleApresLeDemarrage() {
        Minuterie minuterie(100, nullptr);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        QElapsedTimer horloge;
        horloge.start();
        minuterie.demarrer();
        QVERIFY(tics.wait(outils::patience));
        QVERIFY2(horloge.elapsed() >= 95, qPrintable(QString::number(horloge.elapsed())));
    }

    void redemarrerUneMinuterieQuiTourneNeDecalePasSesTics() {
        Minuterie minuterie(200, nullptr);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        QElapsedTimer horloge;
        horloge.start();
        minuterie.demarrer();
        QTest::qWait(120);
        minuterie.demarrer();
        minuterie.reglerIntervalle(200);
        QVERIFY(tics.wait(outils::patience));
        QVERIFY2(horloge.elapsed() < 300, qPrintable(QString::number(horloge.elapsed())));
    }

    // A precise timer never ticks early: a first tick before the old interval is the
    // new interval's, however busy the machine.
    void unNouvelIntervalleVautAuProchainDemarrage() {
        Minuterie minuterie(1000, nullptr);
        minuterie.reglerIntervalle(50);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        QElapsedTimer horloge;
        horloge.start();
        minuterie.demarrer();
        QVERIFY(tics.wait(outils::patience));
        QVERIFY2(horloge.elapsed() < 1000, qPrintable(QString::number(horloge.elapsed())));
        QCOMPARE(minuterie.intervalle(), 50);
    }

    void uneMinuterieArreteeNeTicPlus() {
        Minuterie minuterie(20, nullptr);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        QVERIFY(tics.wait(outils::patience));
        minuterie.arreter();
        minuterie.arreter();
        const auto avant = tics.count();
        QTest::qWait(80);
        QCOMPARE(tics.count(), avant);
        QVERIFY(!minuterie.actif());
    }
};

QTEST_MAIN(MinuterieTest)
#include "minuterie_test.moc"
