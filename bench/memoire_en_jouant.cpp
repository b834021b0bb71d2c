#include "bench/epreuves.h"
#include "bench/mesures.h"
#include "tests/window/outils.h"
#include "window/annonceur.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include <random>

namespace epreuves {

namespace {

// One event of play: mostly a fall step, sometimes a steering key, and a new game
// whenever the last one is lost. @return whether it was a fall step.
bool jouerUnInstant(TForm1& fenetre, std::mt19937& des) {
    if (outils::composant<QPushButton>(fenetre, "Button1")->isVisible()) {
        outils::cliquer(fenetre, "Button1");
    }
    switch (std::uniform_int_distribution<int>{0, 3}(des)) {
        case 0:
            outils::appuyer(fenetre, Qt::Key_Left);
            return false;
        case 1:
            outils::appuyer(fenetre, Qt::Key_Right);
            return false;
        default:
            emit outils::chrono(fenetre)->tic();
            QCoreApplication::processEvents();  // lets the window repaint, as it would in play
            return true;
    }
}

void laisserPartirLesPhrases() {
    QTest::qWait(Annonceur::dureeDeVie + 1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// Ten minutes at the fastest pace is 6,000 fall steps; the memory is read after
// twenty thousand events of warm-up, once every cache has been filled. Played in
// seconds, those minutes leave the phrases of the last few seconds for screen readers,
// which a player's pace would long have let go: each read waits for them to go first.
Croissance memoireEnJouant() {
    TForm1 fenetre;
    fenetre.show();
    std::mt19937 des(7);
    for (int instant = 0; instant < 20000; ++instant) {
        jouerUnInstant(fenetre, des);
    }
    laisserPartirLesPhrases();
    const long avant = mesures::memoireResidenteKio();
    const long tasAvant = mesures::tasEnUsage();
    int tics = 0;
    while (tics < 6000) {
        tics += jouerUnInstant(fenetre, des) ? 1 : 0;
    }
    laisserPartirLesPhrases();
    return {avant, mesures::memoireResidenteKio(), tasAvant, mesures::tasEnUsage(), tics};
}

}  // namespace epreuves
