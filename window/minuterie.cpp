#include "window/minuterie.h"

Minuterie::Minuterie(int millisecondes, QObject* parent, Horloge& source)
    : QObject(parent),
      horloge(source),
      reveil(source.nouveauReveil([this] { sonner(); })),
      intervalleMs(millisecondes) {}

void Minuterie::demarrer() {
    if (!enMarche) {
        enMarche = true;
        compterDepuis(horloge.maintenant());
    }
}

void Minuterie::arreter() {
    enMarche = false;
    reveil->annuler();
}

void Minuterie::reglerIntervalle(int millisecondes) {
    if (millisecondes != intervalleMs) {
        intervalleMs = millisecondes;
        if (enMarche) {
            compterDepuis(horloge.maintenant());
        }
    }
}

void Minuterie::compterDepuis(std::int64_t instant) {
    echeance = instant + intervalleMs;
    reveil->programmer(echeance);
}

// As Qt's precise timers do: the next tick is due an interval after this one was, unless
// a stall has let that time pass too, when it comes an interval from now.
void Minuterie::sonner() {
    const std::int64_t instant = horloge.maintenant();
    compterDepuis(echeance + intervalleMs < instant ? instant : echeance);
    emit tic();
}
