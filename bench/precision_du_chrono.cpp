/*
 * Runs an event loop until the timer has ticked the wanted number of times, comparing each gap
 * between ticks with the nominal interval.
 */
#include "bench/epreuves.h"
#include "window/minuterie.h"

#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace epreuves {

Ecart precisionDuChrono(int intervalleMs, int tics) {
    Minuterie chrono(intervalleMs, nullptr);
    QEventLoop boucle;
    QElapsedTimer horloge;
    qint64 precedent = 0;
    int recus = 0;
    double somme = 0;
    double pire = 0;
    QObject::connect(&chrono, &Minuterie::tic, [&] {
        const qint64 instant = horloge.nsecsElapsed();
        const double ecartMs = std::abs(static_cast<double>(instant - precedent) / 1e6 - intervalleMs);
        precedent = instant;
        somme += ecartMs;
        pire = std::max(pire, ecartMs);
        // Only this ends the loop, so tics must be at least 1.
        if (++recus == tics) {
            boucle.quit();
        }
    });
    // Started just before the timer: the first gap counts from precedent's initial 0.
    horloge.start();
    chrono.demarrer();
    boucle.exec();
    return {somme / tics, pire};
}

}  // namespace epreuves
