#include "window/minuterie.h"
#include "tests/window/horloge_de_test.h"
#include "tests/window/outils.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

/// The timers' promises, on a clock the test moves: asking a timer for what it already
/// does must never push its next tick back. And the system's clock, once, against a
/// witness timer of Qt's own.
class MinuterieTest : public QObject {
    Q_OBJECT

private slots:
    void lePremierTicVientUnIntervalleApresLeDemarrage() {
        HorlogeDeTest horloge;
        Minuterie minuterie(100, nullptr, horloge);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        horloge.avancer(99);
        QCOMPARE(tics.count(), 0);
        horloge.avancer(1);
        QCOMPARE(tics.count(), 1);
        horloge.avancer(300);
        QCOMPARE(tics.count(), 4);
    }

    // Asked again 100 ms into a 200 ms interval, it still ticks at 200 ms.
    void redemarrerUneMinuterieQuiTourneNeDecalePasSesTics() {
        HorlogeDeTest horloge;
        Minuterie minuterie(200, nullptr, horloge);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        horloge.avancer(100);
        minuterie.demarrer();
        minuterie.reglerIntervalle(200);
        horloge.avancer(100);
        QCOMPARE(tics.count(), 1);
    }

    void unNouvelIntervalleVautAuProchainDemarrage() {
        HorlogeDeTest horloge;
        Minuterie minuterie(1000, nullptr, horloge);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.reglerIntervalle(50);
        minuterie.demarrer();
        horloge.avancer(50);
        QCOMPARE(tics.count(), 1);
        QCOMPARE(minuterie.intervalle(), 50);
    }

    // As the game does when the fall speeds up: the count starts again with the new interval.
    void unNouvelIntervallePendantLaMarcheRepartDeLInstantPresent() {
        HorlogeDeTest horloge;
        Minuterie minuterie(200, nullptr, horloge);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        horloge.avancer(150);
        minuterie.reglerIntervalle(300);
        horloge.avancer(299);
        QCOMPARE(tics.count(), 0);
        horloge.avancer(1);
        QCOMPARE(tics.count(), 1);
    }

    void uneMinuterieArreteeNeTicPlus() {
        HorlogeDeTest horloge;
        Minuterie minuterie(20, nullptr, horloge);
        QSignalSpy tics(&minuterie, &Minuterie::tic);
        minuterie.demarrer();
        horloge.avancer(20);
        minuterie.arreter();
        minuterie.arreter();
        horloge.avancer(80);
        QCOMPARE(tics.count(), 1);
        QVERIFY(!minuterie.actif());
    }

    // Timers due one after the other fire in that order however late the machine wakes:
    // started together, a witness due at half the interval comes first, and the timer's
    // tick before a witness due at one and a half.
    void surLHorlogeDuSystemeLePremierTicVientUnIntervalleApresLeDemarrage() {
        Minuterie minuterie(100, nullptr);
        QTimer avant;
        QTimer apres;
        QStringList ordre;
        QEventLoop boucle;
        for (auto [temoin, delai, nom] : {std::tuple{&avant, 50, "avant"}, std::tuple{&apres, 150, "apres"}}) {
            temoin->setTimerType(Qt::PreciseTimer);
            temoin->setSingleShot(true);
            temoin->setInterval(delai);
            QObject::connect(temoin, &QTimer::timeout, &boucle, [&ordre, &boucle, nom = QString::fromLatin1(nom)] {
                ordre << nom;
                if (ordre.size() == 3) {
                    boucle.quit();
                }
            });
        }
        QObject::connect(&minuterie, &Minuterie::tic, &boucle, [&] {
            ordre << QStringLiteral("tic");
            minuterie.arreter();
            if (ordre.size() == 3) {
                boucle.quit();
            }
        });
        QTimer::singleShot(outils::patience, &boucle, &QEventLoop::quit);
        minuterie.demarrer();
        avant.start();
        apres.start();
        boucle.exec();
        QCOMPARE(ordre, (QStringList{QStringLiteral("avant"), QStringLiteral("tic"), QStringLiteral("apres")}));
    }
};

QTEST_MAIN(MinuterieTest)
#include "minuterie_test.moc"
