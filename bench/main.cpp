// Measures what the game costs to run and prints each figure beside its target.
// Start-up and CPU are read in fresh processes of this same program.

#include "bench/epreuves.h"
#include "bench/mesures.h"
#include "bench/portail.h"

#include <QApplication>
#include <QProcess>

#include <atomic>
#include <iomanip>
#include <iostream>
#include <thread>
#include <vector>

namespace {

// With 21 readings the quantile ranks are 0.25, 0.5 and 0.75 times 20, that is 5, 10 and 15: whole
// numbers, so each printed quartile and median is a reading and not an interpolation.
constexpr int paires = 21;

// Runs this same program with other arguments and returns the words it printed. The call blocks
// until the child ends, or for 60 seconds at most, so two children started in turn do not compete
// for the machine.
QStringList lancer(const QStringList& arguments, const QProcessEnvironment& environnement) {
    QProcess enfant;
    enfant.setProcessEnvironment(environnement);
    enfant.start(QCoreApplication::applicationFilePath(), arguments);
    enfant.waitForFinished(60000);
    // simplified() turns the final newline and runs of blanks into single spaces: "123 456\n"
    // gives two items. Empty output gives a list of one empty string, which the callers' number
    // conversions read as 0.
    return QString::fromLocal8Bit(enfant.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
}

// A D-Bus session of the benchmark's own, as a desktop session has one, for as long as it lives.
class BusDeSession {
public:
    BusDeSession() {
        demon.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        demon.waitForReadyRead(60000);
        environnementDuBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                                  QString::fromLocal8Bit(demon.readLine()).trimmed());
    }
    BusDeSession(const BusDeSession&) = delete;
    BusDeSession& operator=(const BusDeSession&) = delete;
    BusDeSession(BusDeSession&&) = delete;
    BusDeSession& operator=(BusDeSession&&) = delete;
    ~BusDeSession() {
        portail.terminate();
        portail.waitForFinished(60000);
        demon.terminate();
        demon.waitForFinished(60000);
    }

    [[nodiscard]] QProcessEnvironment environnement() const { return environnementDuBus; }

    /// Starts the settings portal on this bus, as a desktop session does, for as long as the bus lives.
    void servirLePortail() {
        portail.setProcessEnvironment(environnementDuBus);
        portail.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--portail")});
        portail.waitForReadyRead(60000);
    }

private:
    QProcess demon;
    QProcess portail;
    // Initialised before the constructor's body runs: the body then only replaces the bus address
    // in this copy of the system's environment.
    QProcessEnvironment environnementDuBus = QProcessEnvironment::systemEnvironment();
};

struct Demarrage {
    double millisecondes;
    double memoireMio;
};

// The clock is read before the child is launched, so process creation and library loading count as
// start-up. The child answers with the same monotonic clock, then its memory: a start at
// 5,000,000,000 ns and a paint at 5,250,000,000 ns give 250 ms, and 51,200 KiB give 50 MiB.
Demarrage demarrer(const QString& fenetre, const QProcessEnvironment& environnement) {
    const std::int64_t debut = mesures::maintenantNs();
    const QStringList lu = lancer({QStringLiteral("--premier-affichage"), fenetre}, environnement);
    return {static_cast<double>(lu.value(0).toLongLong() - debut) / 1e6, lu.value(1).toDouble() / 1024};
}

// The game and the bare window start back to back in pairs, the game first in one
// pair and second in the next, so that a drift of the machine weighs on both sides
// of each pair's ratio alike; the ratios' median and spread say where start-up stands.
void mesurerLeDemarrage(const char* bus, const QProcessEnvironment& environnement) {
    std::vector<double> jeu;
    std::vector<double> nue;
    std::vector<double> rapports;
    std::vector<double> memoireJeu;
    std::vector<double> memoireNue;
    for (int paire = 0; paire < paires; ++paire) {
        // Even pairs start with the game: 11 of the 21, against 10 that start with the bare
        // window.
        const bool jeuDAbord = paire % 2 == 0;
        const Demarrage premier = demarrer(jeuDAbord ? QStringLiteral("jeu") : QStringLiteral("nue"), environnement);
        const Demarrage second = demarrer(jeuDAbord ? QStringLiteral("nue") : QStringLiteral("jeu"), environnement);
        // Whatever the order of the two starts, j is the game's reading and n the bare window's,
        // so the lists below never mix them.
        const Demarrage& j = jeuDAbord ? premier : second;
        const Demarrage& n = jeuDAbord ? second : premier;
        jeu.push_back(j.millisecondes);
        nue.push_back(n.millisecondes);
        rapports.push_back(j.millisecondes / n.millisecondes);
        memoireJeu.push_back(j.memoireMio);
        memoireNue.push_back(n.memoireMio);
    }
    const mesures::Repartition rapport = mesures::repartition(rapports);
    std::cout << bus << ": start-up to first paint, " << paires << " interleaved pairs: game median "
              << mesures::mediane(jeu) << " ms, bare Qt window median " << mesures::mediane(nue)
              << " ms; game/bare ratio per pair: median " << rapport.mediane << ", quartiles "
              << rapport.premierQuartile << " to " << rapport.troisiemeQuartile << ", range " << rapport.minimum
              << " to " << rapport.maximum << " (target: median at most 1.05)\n";
    const double mJeu = mesures::mediane(memoireJeu);
    const double mNue = mesures::mediane(memoireNue);
    std::cout << bus << ": resident memory half a second after the first paint: game " << mJeu
              << " MiB, bare Qt window " << mNue << " MiB, difference " << mJeu - mNue
              << " MiB (target: at most 1 MiB)\n";
}

// Each growth is the reading after minus the reading before, so a negative figure means that
// memory was given back.
void mesurerLaMemoireEnJouant() {
    const epreuves::Croissance croissance = epreuves::memoireEnJouant();
    std::cout << "resident memory over " << croissance.tics
              << " fall steps (ten minutes at 100 ms): " << static_cast<double>(croissance.avantKio) / 1024
              << " MiB before, " << static_cast<double>(croissance.apresKio) / 1024 << " MiB after, growth "
              << croissance.apresKio - croissance.avantKio << " KiB; heap in use grew by "
              << croissance.tasApres - croissance.tasAvant << " bytes (target: 0)\n";
}

// Each pace gets a fresh process, whose CPU time therefore holds nothing of the trials before it.
// The child prints the percentage first, then its timer's interval.
void mesurerLeProcesseur() {
    for (const char* allure : {"repos", "1000", "100"}) {
        const QStringList lu = lancer({QStringLiteral("--processeur"), QString::fromLatin1(allure)},
                                      QProcessEnvironment::systemEnvironment());
        // The interval shown is the one the child's timer reports, not the word that was asked
        // for, so the label tells the pace really measured.
        const QString quand = QString::fromLatin1(allure) == QStringLiteral("repos")
                                  ? QStringLiteral("idle before a game")
                                  : QStringLiteral("while a brick falls at %1 ms").arg(lu.value(1));
        std::cout << "CPU " << quand.toStdString() << ": " << lu.value(0).toDouble() << " % of one core"
                  << (QString::fromLatin1(allure) == QStringLiteral("repos") ? " (target: 0.0 %)" : "") << '\n';
    }
}

// Ten ticks of 1000 ms and fifty of 100 ms take about 10 and 5 seconds, so one call lasts some 15
// seconds.
void mesurerLeChrono(const char* charge) {
    for (const auto& [intervalle, tics] : {std::pair{1000, 10}, std::pair{100, 50}}) {
        const epreuves::Ecart ecart = epreuves::precisionDuChrono(intervalle, tics);
        std::cout << "fall timer at " << intervalle << " ms, " << charge << ", " << tics << " ticks: error mean "
                  << ecart.moyenneMs << " ms, max " << ecart.maxMs
                  << " ms (target: mean at most 1 ms, max at most 5 ms)\n";
    }
}

// Repeats the timer trial while a second thread spins. That thread holds references to the two
// local atomics, so it has to be joined before this function returns.
void mesurerLeChronoSousCharge() {
    std::atomic<bool> fini = false;
    std::atomic<std::uint64_t> resultat = 0;  // keeps the busy loop from being optimised away
    std::thread occupe([&fini, &resultat] {
        std::uint64_t calcul = 1;
        // Relaxed order is enough: the flag only ends the loop and publishes no other data.
        while (!fini.load(std::memory_order_relaxed)) {
            // Unsigned arithmetic wraps on overflow, so the loop can run for any length of time
            // with defined behaviour.
            calcul = calcul * 6364136223846793005U + 1;
        }
        resultat = calcul;
    });
    mesurerLeChrono("one core busy");
    // Must come before join(), which would otherwise wait for a loop that never ends.
    fini = true;
    occupe.join();
}

}  // namespace

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--premier-affichage")) {
        return epreuves::premierAffichage(arguments.at(2) == QStringLiteral("jeu"));
    }
    if (arguments.size() == 2 && arguments.at(1) == QStringLiteral("--portail")) {
        return epreuves::servirLePortail();
    }
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--processeur")) {
        return epreuves::processeur(arguments.at(2));
    }
    // A fall step alone, to profile: valgrind --tool=callgrind chutecalc_bench --pas 2000
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--pas")) {
        std::cout << epreuves::coutDUnPas(arguments.at(2).toInt()) << " us per fall step\n";
        return 0;
    }
    std::cout << std::fixed << std::setprecision(2) << "platform: " << QApplication::platformName().toStdString()
              << '\n';
    // Without a session bus the desktop's settings come from GSettings; with one, from its
    // settings portal where one runs, as on a desktop, else GSettings again.
    QProcessEnvironment sansBus = QProcessEnvironment::systemEnvironment();
    sansBus.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
    mesurerLeDemarrage("without a session bus", sansBus);
    BusDeSession bus;
    mesurerLeDemarrage("with a session bus, no portal", bus.environnement());
    bus.servirLePortail();
    mesurerLeDemarrage("with a session bus and its settings portal", bus.environnement());
    mesurerLaMemoireEnJouant();
    mesurerLeProcesseur();
    std::cout << "CPU of one fall step, the brick's move painted and flushed: " << epreuves::coutDUnPas(2000)
              << " us (mean of 2000 steps)\n";
    mesurerLeChrono("idle");
    mesurerLeChronoSousCharge();
    return 0;
}
