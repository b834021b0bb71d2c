#include "bench/epreuves.h"
#include "bench/mesures.h"
#include "tests/window/outils.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <iostream>

namespace epreuves {

namespace {

// The event loop itself, idle until the time is up (QTest's waits poll, and
// would be measured instead of the game).
void attendre(int millisecondes) {
    QEventLoop boucle;
    QTimer minuteur;
    minuteur.setSingleShot(true);
    QObject::connect(&minuteur, &QTimer::timeout, &boucle, &QEventLoop::quit);
    minuteur.start(millisecondes);
    boucle.exec();
}

}  // namespace

int processeur(const QString& allure) {
    TForm1 fenetre;
    fenetre.show();
    if (allure != QStringLiteral("repos")) {
        outils::cliquer(fenetre, "Button1");
    }
    if (allure == QStringLiteral("100")) {
        // 360 right answers bring the fall to its fastest pace.
        for (int reponse = 0; reponse < 360; ++reponse) {
            outils::poserSur(fenetre, outils::colonneJuste(fenetre));
        }
    }
    attendre(1000);
    const double processeurAvant = mesures::tempsProcesseur();
    const std::int64_t debut = mesures::maintenantNs();
    attendre(5000);
    const double secondes = static_cast<double>(mesures::maintenantNs() - debut) / 1e9;
    std::cout << 100.0 * (mesures::tempsProcesseur() - processeurAvant) / secondes << ' '
              << outils::chrono(fenetre)->intervalle() << std::endl;
    return 0;
}

}  // namespace epreuves
