#include "bench/epreuves.h"
#include "bench/fenetre_nue.h"
#include "bench/mesures.h"
#include "window/jeu.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <iostream>
#include <memory>

namespace {

// The first paint event of any widget of the window; once the painting it opens
// has been flushed to the screen, the zero timer fires and the reading is taken.
class Guetteur : public QObject {
public:
    Guetteur() {
        releve.setSingleShot(true);
        releve.setInterval(0);
        connect(&releve, &QTimer::timeout, [] {
            std::cout << mesures::maintenantNs() << ' ' << mesures::memoireResidenteKio() << std::endl;
            QApplication::quit();
        });
    }

    bool eventFilter(QObject* observe, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && !vu) {
            vu = true;
            releve.start();
        }
        return QObject::eventFilter(observe, evenement);
    }

private:
    QTimer releve;
    bool vu = false;
};

}  // namespace

namespace epreuves {

int premierAffichage(bool jeu) {
    std::unique_ptr<QWidget> fenetre;
    if (jeu) {
        fenetre = std::make_unique<TForm1>();
    } else {
        fenetre = std::make_unique<FenetreNue>();
    }
    Guetteur guetteur;
    QApplication::instance()->installEventFilter(&guetteur);
    fenetre->show();
    return QApplication::exec();
}

}  // namespace epreuves
