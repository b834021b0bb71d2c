#include "window/minuterie.h"

Minuterie::Minuterie(int millisecondes, QObject* parent) : QObject(parent) {
    // A coarse timer may be off by tens of milliseconds at one second a step.
    minuteur.setTimerType(Qt::PreciseTimer);
    minuteur.setInterval(millisecondes);
    connect(&minuteur, &QTimer::timeout, this, &Minuterie::tic);
}

void Minuterie::demarrer() {
    if (!minuteur.isActive()) {
        minuteur.start();
    }
}

void Minuterie::arreter() { minuteur.stop(); }

bool Minuterie::actif() const { return minuteur.isActive(); }

int Minuterie::intervalle() const { return minuteur.interval(); }

void Minuterie::reglerIntervalle(int millisecondes) {
    if (millisecondes != minuteur.interval()) {
        minuteur.setInterval(millisecondes);
    }
}
