#pragma once

#include "window/horloge.h"

#include <QObject>

#include <cstdint>
#include <memory>

/// A millisecond timer that keeps its count when asked for what it already does:
/// starting it while it runs, or setting the interval it already has, does not
/// restart it (a plain QTimer would push its next tick back by a whole interval).
/// Its first tick comes one full interval after a start, and each next one an interval
/// after the one before was due; after a stall, the next one comes an interval on.
class Minuterie : public QObject {
    Q_OBJECT

public:
    /// A timer of `horloge`, which must outlive it.
    Minuterie(int millisecondes, QObject* parent, Horloge& horloge = horlogeDuSysteme());

    void demarrer();
    void arreter();
    [[nodiscard]] bool actif() const { return enMarche; }
    [[nodiscard]] int intervalle() const { return intervalleMs; }

    /// While running, a new interval restarts the count with that interval.
    void reglerIntervalle(int millisecondes);

signals:
    void tic();

private:
    void sonner();
    void compterDepuis(std::int64_t instant);

    Horloge& horloge;
    std::unique_ptr<Reveil> reveil;
    int intervalleMs;
    bool enMarche = false;
    std::int64_t echeance = 0;
};
