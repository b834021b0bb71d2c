#pragma once

#include <cstdint>
#include <functional>
#include <memory>

/// A wake-up of a clock: it calls its owner back once the clock reads the time asked for.
class Reveil {
public:
    Reveil() = default;
    Reveil(const Reveil&) = delete;
    Reveil& operator=(const Reveil&) = delete;
    Reveil(Reveil&&) = delete;
    Reveil& operator=(Reveil&&) = delete;
    virtual ~Reveil() = default;

    /// Rings at `echeance`, in the clock's milliseconds (at once if that is past), in place
    /// of any time asked for before.
    virtual void programmer(std::int64_t echeance) = 0;
    virtual void annuler() = 0;
};

/// What the window's timers keep time by: the system's clock, whose wake-ups are the
/// event loop's precise timers; or, in the tests, a clock that moves only when the test
/// moves it, so that no fall step comes between a key and what the test reads next.
class Horloge {
public:
    Horloge() = default;
    Horloge(const Horloge&) = delete;
    Horloge& operator=(const Horloge&) = delete;
    Horloge(Horloge&&) = delete;
    Horloge& operator=(Horloge&&) = delete;
    virtual ~Horloge() = default;

    /// Milliseconds since some start of the clock's own.
    [[nodiscard]] virtual std::int64_t maintenant() const = 0;

    /// A wake-up that calls `sonner` on the event loop's thread, as the event loop does.
    virtual std::unique_ptr<Reveil> nouveauReveil(std::function<void()> sonner) = 0;
};

/// The system's clock, for the whole program.
Horloge& horlogeDuSysteme();
