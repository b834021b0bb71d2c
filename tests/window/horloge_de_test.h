#pragma once

#include "window/horloge.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

/// A clock that only the test moves: time stands still until `avancer`, so that no tick
/// comes between a test's key and what it reads next, however slow the machine.
class HorlogeDeTest final : public Horloge {
public:
    [[nodiscard]] std::int64_t maintenant() const override { return instant; }
    std::unique_ptr<Reveil> nouveauReveil(std::function<void()> sonner) override;

    /// Moves the clock on by `duree` ms, ringing each wake-up that falls due on the way,
    /// earliest first, each at its own due time.
    void avancer(std::int64_t duree);

private:
    class ReveilDeTest;
    [[nodiscard]] ReveilDeTest* prochain(std::int64_t fin) const;

    std::int64_t instant = 0;
    std::vector<ReveilDeTest*> reveils;
};
