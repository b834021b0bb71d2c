#pragma once

#include <QObject>
#include <QTimer>

/// A millisecond timer that keeps its count when asked for what it already does:
/// starting it while it runs, or setting the interval it already has, does not
/// restart it (a plain QTimer would push its next tick back by a whole interval).
/// Its first tick comes one full interval after a start, and it keeps precise time.
class Minuterie : public QObject {
    Q_OBJECT

public:
    Minuterie(int millisecondes, QObject* parent);

    void demarrer();
    void arreter();
    [[nodiscard]] bool actif() const;
    [[nodiscard]] int intervalle() const;

    /// While running, a new interval restarts the count with that interval.
    void reglerIntervalle(int millisecondes);

signals:
    void tic();

private:
    QTimer minuterieDeQt;
};
