#include "window/minuterie.h"
#include "tests/window/outils.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

/// Which comes first, a tick of the timer or the witness's timeout. Timers due one after
/// the other fire in that order however late the machine wakes: the answer depends on
/// when each was due, never on how busy the machine is.
QString premierDesDeux(Minuterie& minuterie, QTimer& temoin) {
    QString premier;
    QEventLoop boucle;
    QObject::connect(&minuterie, &Minuterie::tic, &boucle, [&] {
        premier = premier.isEmpty() ? QStringLiteral("minuterie") : premier;
        boucle.quit();
    });
    QObject::connect(&temoin, &QTimer::timeout, &boucle, [&] {
        premier = premier.isEmpty() ? QStringLiteral("temoin") : premier;
        boucle.quit();
    });
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    garde.start(outils::patience);
    boucle.exec();
    return premier;
}

}  // namespace

/// The timers' promises, on real time with short intervals: asking a timer for what it
/// already does must never push its next tick back.
class MinuterieTest : public QObject {
    Q_OBJECT

private slots:
    // Started together, a witness due at half the interval comes first.
    void lePremierTicVientUnIntervalleApresLeDemarrage() {
        Minuterie minuterie(100, nullptr);
        QTimer temoin;
        temoin.setTimerType(Qt::PreciseTimer);
        temoin.setSingleShot(true);
        minuterie.demarrer();
        temoin.start(50);
        QCOMPARE(premierDesDeux(minuterie, temoin), QStringLiteral("temoin"));
    }

    // Restarted 100 ms into a 200 ms interval, it still ticks at 200 ms, before a
    // witness due at 250 ms; pushed back, it would tick at 300 ms, after it.
    void redemarrerUneMinuterieQuiTourneNeDecalePasSesTics() {
        Minuterie minuterie(200, nullptr);
        QTimer temoin;
        temoin.setTimerType(Qt::PreciseTimer);
        temoin.setSingleShot(true);
        QTimer relance;
        relance.setTimerType(Qt::PreciseTimer);
        relance.setSingleShot(true);
        QObject::connect(&relance, &QTimer::timeout, &minuterie, [&] {
            minuterie.demarrer();
            minuterie.reglerIntervalle(200);
            temoin.start(150);
        });
        minuterie.demarrer();
        relance.start(100);
        QCOMPARE(premierDesDeux(minuterie, temoin), QStringLiteral("minuterie"));
    }

    // A precise timer never ticks early: the new interval's first tick comes before a
    // witness due at half the old interval.
    void unNouvelIntervalleVautAuProchainDemarrage() {
        Minuterie minuterie(1000, nullptr);
        minuterie.reglerIntervalle(50);
        QTimer temoin;
        temoin.setTimerType(Qt::PreciseTimer);
        temoin.setSingleShot(true);
        minuterie.demarrer();
        temoin.start(500);
        QCOMPARE(premierDesDeux(minuterie, temoin), QStringLiteral("minuterie"));
        QCOMPARE(minuterie.intervalle(), 50);
    }

    // Stopped after a tick, it does not tick again before a witness due four intervals on.
    void uneMinuterieArreteeNeTicPlus() {
        Minuterie minuterie(20, nullptr);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        QVERIFY(tics.wait(outils::patience));
        minuterie.arreter();
        minuterie.arreter();
        QVERIFY(!minuterie.actif());
        QTimer temoin;
        temoin.setTimerType(Qt::PreciseTimer);
        temoin.setSingleShot(true);
        temoin.start(80);
        QCOMPARE(premierDesDeux(minuterie, temoin), QStringLiteral("temoin"));
    }
};

QTEST_MAIN(MinuterieTest)
#include "minuterie_test.moc"
