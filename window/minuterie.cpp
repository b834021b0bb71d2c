#include "window/minuterie.h"

Minuterie::Minuterie(int millisecondes, QObject* parent) : QObject(parent) {
    // A coarse timer may be off by tens of milliseconds at one second a step.
    minuterieDeQt.setTimerType(Qt::PreciseTimer);
    minuterieDeQt.setInterval(millisecondes);
    connect(&minuterieDeQt, &QTimer::timeout, this, &Minuterie::tic);
}

void Minuterie::demarrer() {
    if (!minuterieDeQt.isActive()) {
        minuterieDeQt.start();
    }
}

void Minuterie::arreter() { minuterieDeQt.stop(); }

bool Minuterie::actif() const { return minuterieDeQt.isActive(); }

int Minuterie::intervalle() const { return minuterieDeQt.interval(); }

void Minuterie::reglerIntervalle(int millisecondes) {
    if (millisecondes != minuterieDeQt.interval()) {
        minuterieDeQt.setInterval(millisecondes);
    }
}
