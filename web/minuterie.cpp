#include "web/minuterie.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <utility>

Minuterie::Minuterie(int millisecondes, void (*tic)(void*), void* destinataire)
    : tic(tic), destinataire(destinataire), intervalleMs(millisecondes) {}

Minuterie::~Minuterie() { arreter(); }

void Minuterie::demarrer() {
    if (enMarche) {
        return;
    }
    enMarche = true;
    echeance = ticEnCours.value_or(emscripten_get_now()) + intervalleMs;
    planifier();
}

void Minuterie::arreter() {
    enMarche = false;
    planifier();
}

void Minuterie::reglerIntervalle(int millisecondes) {
    if (millisecondes == intervalleMs) {
        return;
    }
    intervalleMs = millisecondes;
    if (enMarche) {
        arreter();
        demarrer();
    }
}

void Minuterie::reveiller(void* minuterie) {
    auto* moi = static_cast<Minuterie*>(minuterie);
    moi->reveil.reset();
    moi->rattraper();
}

// Every tick due by now runs, in order; a tick may stop the timer, or stop and
// start it again (a landing launches the next brick), which moves the next due time.
void Minuterie::rattraper() {
    const double maintenant = emscripten_get_now();
    while (enMarche && echeance <= maintenant) {
        ticEnCours = echeance;
        echeance += intervalleMs;
        tic(destinataire);
        ticEnCours.reset();
    }
    planifier();
}

void Minuterie::planifier() {
    if (reveil) {
        emscripten_clear_timeout(*reveil);
        reveil.reset();
    }
    if (enMarche) {
        reveil = emscripten_set_timeout(reveiller, std::max(0.0, echeance - emscripten_get_now()), this);
    }
}
