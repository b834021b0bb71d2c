#include "bench/epreuves.h"
#include "bench/mesures.h"
#include "tests/window/outils.h"

#include <QCoreApplication>
#include <QEvent>

namespace epreuves {

namespace {

// Tells when the play field has been painted where the brick left it. Qt paints at
// its own pace, coalescing the moves made in between, so each step waits for its
// own paint; the brick itself is not repainted, since Qt moves its pixels.
class PeintureDuTerrain : public QObject {
public:
    bool peinte = false;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        peinte = peinte || evenement->type() == QEvent::Paint;
        return QObject::eventFilter(objet, evenement);
    }
};

}  // namespace

double coutDUnPas(int pas) {
    TForm1 fenetre;
    fenetre.show();
    outils::cliquer(fenetre, "Button1");
    PeintureDuTerrain peinture;
    outils::composant<QWidget>(fenetre, "Shape1")->installEventFilter(&peinture);
    QCoreApplication::processEvents();
    const double avant = mesures::tempsProcesseur();
    for (int fait = 0; fait < pas; ++fait) {
        peinture.peinte = false;
        if (outils::composant<QWidget>(fenetre, "Button1")->isVisible()) {
            outils::cliquer(fenetre, "Button1");  // the game was lost: the brick only moves in a new one
        }
        outils::appuyer(fenetre, Qt::Key_Down);
        while (!peinture.peinte) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    return (mesures::tempsProcesseur() - avant) * 1e6 / pas;
}

}  // namespace epreuves
