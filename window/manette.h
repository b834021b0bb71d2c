#pragma once

#include "rules/commande.h"

#include <QObject>
#include <QTimer>

#include <SDL.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

/// The left stick's sides pushed past half-way, by gamepad: each counts as its d-pad
/// button, pressed as the stick gets there.
using Inclinaisons = std::map<SDL_JoystickID, std::set<chutecalc::Appui>>;

/// The game's press that a game controller's event makes, if any: A, B, the d-pad's
/// left, right and down, any other button; or the left stick newly past half-way to
/// the left, the right or down. Its up, and letting go, are nothing.
std::optional<chutecalc::Appui> appuiDe(const SDL_Event& evenement, Inclinaisons& inclinaisons);

/// The gamepads plugged in, at any time, read through SDL2's game controllers: they give
/// every known pad the standard mapping (A, B, the d-pad, the sticks) from SDL's
/// database, as most Linux games read them. Each press goes to `appuyer`.
class Manettes : public QObject {
    Q_OBJECT

public:
    explicit Manettes(std::function<void(chutecalc::Appui)> rappel);
    ~Manettes() override;
    Manettes(const Manettes&) = delete;
    Manettes& operator=(const Manettes&) = delete;
    Manettes(Manettes&&) = delete;
    Manettes& operator=(Manettes&&) = delete;

private:
    void lire();

    std::function<void(chutecalc::Appui)> appuyer;
    QTimer releve;
    Inclinaisons inclinaisons;
    std::map<SDL_JoystickID, SDL_GameController*> ouvertes;
};
