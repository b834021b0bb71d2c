#pragma once

#include "tests/window/horloge_de_test.h"
#include "window/jeu.h"
#include "window/minuterie.h"

#include <QColor>
#include <QLabel>
#include <QObject>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <memory>

/// The base of the window's test cases: each test gets a new window, shown and
/// active, and it is closed after the test.
class TestDeFenetre : public QObject {
    Q_OBJECT

protected:
    /// Opens the window, with what a teacher chose; true once it is the active window.
    bool ouvrirLaFenetre(chutecalc::Lecture lecture = {});

    /// The window's timers keep this clock's time, which only the test moves.
    HorlogeDeTest horloge;
    std::unique_ptr<TForm1> fenetre;

private slots:
    void cleanup();
};

/// What a player sees and does in the game's window, for the window's tests: the
/// components are found by their names, ticks of the timers are sent as the timers
/// would send them, and keys are pressed on whatever has the focus.
namespace outils {

/// How long a test waits for what should come at once before it calls it a hang:
/// a small CI machine with both cores busy can take seconds to map a window.
inline constexpr int patience = 60000;

/// The seed of every test window's draws: a test knows what it will be dealt.
inline constexpr std::uint64_t graine = 20261231;

template <typename Composant>
Composant* composant(const TForm1& fenetre, const char* nom) {
    return fenetre.findChild<Composant*>(QString::fromLatin1(nom));
}

QLabel* brique(const TForm1& fenetre);
/// The answer box of column c (1 to 5).
QLabel* reponse(const TForm1& fenetre, int c);
Minuterie* chrono(const TForm1& fenetre);
Minuterie* alerte(const TForm1& fenetre);

/// The column under the brick.
int colonneDeLaBrique(const TForm1& fenetre);

/// A column whose box shows the answer to the brick, or one that does not; 0 if none.
int colonneJuste(const TForm1& fenetre);
int colonneFausse(const TForm1& fenetre);

/// Presses a key where the keyboard's input goes: the focused component, or the window.
void appuyer(TForm1& fenetre, Qt::Key touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);

void cliquer(const TForm1& fenetre, const char* bouton);

/// Steers the brick over column c with the arrow keys, then lets the fall timer
/// tick until it lands.
void poserSur(TForm1& fenetre, int c);

/// Lands bricks on wrong columns (on a right one when none is on show) until
/// `erreurs` more errors are made.
void seTromper(TForm1& fenetre, int erreurs);

/// The colour the window shows at a point of the design.
QColor couleurA(TForm1& fenetre, QPoint point);

}  // namespace outils
