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

/// How long after the first paint the memory is read: whatever the window does once it
/// is shown (the desktop's settings it reads) is done by then.
constexpr int delaiDeLaMemoire = 500;

// The first paint event of any widget of the window; once the painting it opens
// has been flushed to the screen, the zero timer fires and the time is read; the
// memory, a moment later.
class Guetteur : public QObject {
public:
    Guetteur() {
        releve.setSingleShot(true);
        releve.setInterval(0);
        memoire.setSingleShot(true);
        memoire.setInterval(delaiDeLaMemoire);
        connect(&releve, &QTimer::timeout, [this] {
            std::cout << mesures::maintenantNs() << ' ' << std::flush;
            memoire.start();
        });
        connect(&memoire, &QTimer::timeout, [] {
            std::cout << mesures::memoireResidenteKio() << std::endl;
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
    QTimer memoire;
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
