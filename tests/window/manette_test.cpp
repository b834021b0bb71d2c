#include "window/manette.h"

#include <QTest>

#include <optional>
#include <vector>

using chutecalc::Appui;

namespace {

SDL_Event bouton(Uint8 lequel, Uint32 type = SDL_CONTROLLERBUTTONDOWN, SDL_JoystickID manette = 0) {
    SDL_Event evenement{};
    evenement.type = type;
    evenement.cbutton.which = manette;
    evenement.cbutton.button = lequel;
    return evenement;
}

SDL_Event axe(Uint8 lequel, Sint16 valeur, SDL_JoystickID manette = 0) {
    SDL_Event evenement{};
    evenement.type = SDL_CONTROLLERAXISMOTION;
    evenement.caxis.which = manette;
    evenement.caxis.axis = lequel;
    evenement.caxis.value = valeur;
    return evenement;
}

}  // namespace

/// What SDL's game controllers hand the program, turned into the game's presses: this
/// machine has no uinput to plug a virtual pad in, so the test feeds the events SDL
/// would give.
class ManetteTest : public QObject {
    Q_OBJECT

private slots:
    void chaqueBoutonEstUnAppui() {
        Inclinaisons inclinaisons;
        const std::vector<std::pair<SDL_Event, std::optional<Appui>>> cas{
            {bouton(SDL_CONTROLLER_BUTTON_A), Appui::manetteA},
            {bouton(SDL_CONTROLLER_BUTTON_B), Appui::manetteB},
            {bouton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Appui::manetteGauche},
            {bouton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Appui::manetteDroite},
            {bouton(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Appui::manetteBas},
            {bouton(SDL_CONTROLLER_BUTTON_DPAD_UP), std::nullopt},
            {bouton(SDL_CONTROLLER_BUTTON_X), Appui::autreBoutonDeManette},
            {bouton(SDL_CONTROLLER_BUTTON_START), Appui::autreBoutonDeManette},
            {bouton(SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLERBUTTONUP), std::nullopt},
        };
        for (const auto& [evenement, attendu] : cas) {
            QCOMPARE(appuiDe(evenement, inclinaisons), attendu);
        }
    }

    // The stick counts once as it passes half-way, and again only once it came back.
    void leStickPousseCompteUneFois() {
        Inclinaisons inclinaisons;
        const std::vector<std::pair<SDL_Event, std::optional<Appui>>> cas{
            {axe(SDL_CONTROLLER_AXIS_LEFTX, -10000), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, -20000), Appui::manetteGauche},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, -32768), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_RIGHTX, 0), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, -30000), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, 0), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, -20000), Appui::manetteGauche},
            {axe(SDL_CONTROLLER_AXIS_LEFTX, 32767), Appui::manetteDroite},
            {axe(SDL_CONTROLLER_AXIS_LEFTY, 20000), Appui::manetteBas},
            {axe(SDL_CONTROLLER_AXIS_LEFTY, 25000), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTY, -32768), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_RIGHTY, 32767), std::nullopt},
            {axe(SDL_CONTROLLER_AXIS_LEFTY, 20000, 1), Appui::manetteBas},
        };
        for (const auto& [evenement, attendu] : cas) {
            QCOMPARE(appuiDe(evenement, inclinaisons), attendu);
        }
    }
};

QTEST_APPLESS_MAIN(ManetteTest)
#include "manette_test.moc"
