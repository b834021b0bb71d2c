#pragma once

#include <QString>

/// The benchmark's trials. The start-up and CPU trials run in a process of their
/// own, started by the orchestrator; the others run in the orchestrator itself.
namespace epreuves {

/// Shows the game's window, or the bare one, and prints, once the first paint
/// has reached the screen, the monotonic clock in ns, and half a second later the
/// resident memory in KiB.
int premierAffichage(bool jeu);

/// Prints the share of one core, in percent, that the game uses over 5 seconds:
/// "repos" before any game, "1000" while a brick falls at 1 s a step, "100" at 0.1 s.
int processeur(const QString& allure);

/// Mean microseconds of CPU that one fall step costs, the brick's move painted and
/// flushed to the screen, over this many steps of a game (landings included).
double coutDUnPas(int pas);

struct Ecart {
    double moyenneMs;
    double maxMs;
};

/// Tick-to-tick error of the fall timer at this interval, over this many ticks.
Ecart precisionDuChrono(int intervalleMs, int tics);

struct Croissance {
    long avantKio;
    long apresKio;
    long tasAvant;
    long tasApres;
    int tics;
};

/// Resident memory and heap in use before and after ten minutes of play at full speed.
Croissance memoireEnJouant();

}  // namespace epreuves
