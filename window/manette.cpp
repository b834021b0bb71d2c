#include "window/manette.h"

#include <utility>

namespace {

/// Half of the stick's travel.
constexpr int miCourse = 16384;

std::optional<chutecalc::Appui> bouton(Uint8 bouton) {
    switch (bouton) {
        case SDL_CONTROLLER_BUTTON_A:
            return chutecalc::Appui::manetteA;
        case SDL_CONTROLLER_BUTTON_B:
            return chutecalc::Appui::manetteB;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return chutecalc::Appui::manetteGauche;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return chutecalc::Appui::manetteDroite;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return chutecalc::Appui::manetteBas;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return std::nullopt;
        default:
            return chutecalc::Appui::autreBoutonDeManette;
    }
}

// The stick's side it is now past half-way on, if any.
std::optional<chutecalc::Appui> cote(const SDL_ControllerAxisEvent& axe) {
    using chutecalc::Appui;
    if (axe.axis == SDL_CONTROLLER_AXIS_LEFTX && (axe.value <= -miCourse || axe.value >= miCourse)) {
        return axe.value < 0 ? Appui::manetteGauche : Appui::manetteDroite;
    }
    if (axe.axis == SDL_CONTROLLER_AXIS_LEFTY && axe.value >= miCourse) {
        return Appui::manetteBas;
    }
    return std::nullopt;
}

// A side counts once as the stick gets there; the axis moved back from it lets it go.
std::optional<chutecalc::Appui> inclinaison(const SDL_ControllerAxisEvent& axe, std::set<chutecalc::Appui>& poussees) {
    using chutecalc::Appui;
    if (axe.axis != SDL_CONTROLLER_AXIS_LEFTX && axe.axis != SDL_CONTROLLER_AXIS_LEFTY) {
        return std::nullopt;
    }
    const std::optional<Appui> ici = cote(axe);
    const auto& deCetAxe = axe.axis == SDL_CONTROLLER_AXIS_LEFTX ? std::set{Appui::manetteGauche, Appui::manetteDroite}
                                                                 : std::set{Appui::manetteBas};
    for (const Appui quitte : deCetAxe) {
        if (quitte != ici) {
            poussees.erase(quitte);
        }
    }
    return ici && poussees.insert(*ici).second ? ici : std::nullopt;
}

}  // namespace

std::optional<chutecalc::Appui> appuiDe(const SDL_Event& evenement, Inclinaisons& inclinaisons) {
    switch (evenement.type) {
        case SDL_CONTROLLERBUTTONDOWN:
            return bouton(evenement.cbutton.button);
        case SDL_CONTROLLERAXISMOTION:
            return inclinaison(evenement.caxis, inclinaisons[evenement.caxis.which]);
        default:
            return std::nullopt;
    }
}

// Without a joystick subsystem (no permission, no udev), no gamepad plays: the game
// goes on with the keyboard and the mouse.
Manettes::Manettes(std::function<void(chutecalc::Appui)> rappel) : appuyer(std::move(rappel)) {
    // SDL would otherwise take SIGINT and SIGTERM for itself, and the program would no
    // longer end on them as a desktop's session and a terminal expect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return;
    }
    // SDL is read at each frame, on the event loop's thread, as the game's timers are.
    connect(&releve, &QTimer::timeout, this, &Manettes::lire);
    releve.start(16);
}

Manettes::~Manettes() {
    for (const auto& [identifiant, manette] : ouvertes) {
        SDL_GameControllerClose(manette);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Manettes::lire() {
    SDL_Event evenement;
    while (SDL_PollEvent(&evenement) != 0) {
        if (evenement.type == SDL_CONTROLLERDEVICEADDED) {
            if (SDL_GameController* manette = SDL_GameControllerOpen(evenement.cdevice.which)) {
                ouvertes[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(manette))] = manette;
            }
        } else if (evenement.type == SDL_CONTROLLERDEVICEREMOVED) {
            if (const auto ouverte = ouvertes.find(evenement.cdevice.which); ouverte != ouvertes.end()) {
                SDL_GameControllerClose(ouverte->second);
                ouvertes.erase(ouverte);
            }
            inclinaisons.erase(evenement.cdevice.which);
        } else if (const auto appui = appuiDe(evenement, inclinaisons)) {
            appuyer(*appui);
        }
    }
}
