#pragma once

#include <optional>

/// A millisecond timer of the page that keeps time by the clock. Browsers throttle
/// a hidden page's timers to once a second or less; when such a page wakes, the
/// ticks that fell due meanwhile run in order, each as if at its own due time: a
/// timer started during a tick counts its first interval from that tick's due time.
///
/// Like the window's timers: starting it while it runs, or setting the interval it
/// already has, changes nothing; its first tick comes one full interval after a start.
class Minuterie {
public:
    /// Each tick calls `tic` with `destinataire`.
    Minuterie(int millisecondes, void (*tic)(void*), void* destinataire);
    Minuterie(const Minuterie&) = delete;
    Minuterie& operator=(const Minuterie&) = delete;
    Minuterie(Minuterie&&) = delete;
    Minuterie& operator=(Minuterie&&) = delete;
    ~Minuterie();

    void demarrer();
    void arreter();
    [[nodiscard]] bool actif() const { return enMarche; }
    [[nodiscard]] int intervalle() const { return intervalleMs; }

    /// While running, a new interval restarts the count with that interval.
    void reglerIntervalle(int millisecondes);

private:
    static void reveiller(void* minuterie);
    void rattraper();
    void planifier();

    void (*tic)(void*);
    void* destinataire;
    int intervalleMs;
    bool enMarche = false;
    double echeance = 0;               ///< due time of the next tick, on the page's clock (ms)
    std::optional<double> ticEnCours;  ///< due time of the tick being run, if one is
    std::optional<long> reveil;        ///< the browser's timeout that wakes this timer
};
