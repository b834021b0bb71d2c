#include "window/horloge.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A coarse timer may be off by tens of milliseconds at one second a step.
class ReveilDeQt final : public Reveil {
public:
    ReveilDeQt(const QElapsedTimer& horloge, std::function<void()> sonner) : depart(horloge) {
        minuteur.setTimerType(Qt::PreciseTimer);
        minuteur.setSingleShot(true);
        QObject::connect(&minuteur, &QTimer::timeout, std::move(sonner));
    }

    void programmer(std::int64_t echeance) override {
        minuteur.start(static_cast<int>(std::max<std::int64_t>(0, echeance - depart.elapsed())));
    }

    void annuler() override { minuteur.stop(); }

private:
    const QElapsedTimer& depart;
    QTimer minuteur;
};

class HorlogeDuSysteme final : public Horloge {
public:
    HorlogeDuSysteme() { depart.start(); }

    [[nodiscard]] std::int64_t maintenant() const override { return depart.elapsed(); }

    std::unique_ptr<Reveil> nouveauReveil(std::function<void()> sonner) override {
        return std::make_unique<ReveilDeQt>(depart, std::move(sonner));
    }

private:
    QElapsedTimer depart;
};

}  // namespace

Horloge& horlogeDuSysteme() {
    static HorlogeDuSysteme horloge;
    return horloge;
}
