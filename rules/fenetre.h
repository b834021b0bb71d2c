#pragma once

#include "rules/geometrie.h"
#include "rules/partie.h"
#include "rules/tables.h"

#include <string>

namespace chutecalc {

/// Everything the rules may do to the window, named after the widget it acts on.
/// The brick's position and the fall interval live in the window alone: the rules
/// read them back from here instead of keeping copies that could drift.
///
/// Showing what is shown, hiding what is hidden, starting a running timer or
/// stopping a stopped one changes nothing.
class Fenetre {
public:
    Fenetre() = default;
    Fenetre(const Fenetre&) = delete;
    Fenetre& operator=(const Fenetre&) = delete;
    Fenetre(Fenetre&&) = delete;
    Fenetre& operator=(Fenetre&&) = delete;
    virtual ~Fenetre() = default;

    // An answer box.
    virtual void legenderPanneau(Panneau panneau, const std::string& legende) = 0;

    // The brick, `calcul`.
    virtual void montrerBrique() = 0;
    [[nodiscard]] virtual Position positionBrique() const = 0;
    virtual void placerBrique(Position position) = 0;
    virtual void legenderBrique(const std::string& legende) = 0;

    // The score box, `Edit1`.
    virtual void ecrireScore(const std::string& texte) = 0;
    virtual void effacerScore() = 0;

    // The play field, `Shape1`.
    virtual void teinterTerrain(Couleur couleur) = 0;

    // The loss label `Label2`, the alert label `Label3`, the new-game button `Button1`.
    virtual void montrerPerdu(bool visible) = 0;
    virtual void montrerAlerte(bool visible) = 0;
    [[nodiscard]] virtual bool alerteMontree() const = 0;
    /// Hiding a component that has the keyboard's focus leaves the focus on the
    /// window itself, where the arrow keys reach the game.
    virtual void montrerNouvellePartie(bool visible) = 0;
    virtual void activerNouvellePartie(bool actif) = 0;

    // The explanations `Memo1`, the button that opens them `Button2` and the one that
    // closes them `Button3`.
    virtual void montrerExplications(bool visible) = 0;
    virtual void montrerBoutonExplications(bool visible) = 0;
    virtual void montrerRetourAuJeu(bool visible) = 0;

    // The fall timer, `chrono`. Its interval only changes while it is stopped.
    virtual void demarrerChrono() = 0;
    virtual void arreterChrono() = 0;
    [[nodiscard]] virtual bool chronoActif() const = 0;
    [[nodiscard]] virtual int intervalleChrono() const = 0;
    virtual void reglerIntervalleChrono(int millisecondes) = 0;

    // The alert timer, `alerte`.
    virtual void demarrerAlerte() = 0;
    virtual void arreterAlerte() = 0;

    /// Whether the player asked the system for less motion on screen.
    [[nodiscard]] virtual bool mouvementsReduits() const = 0;

    /// Hands a phrase to the player's screen reader, through whatever channel this
    /// platform's screen readers speak; shows nothing. The rules say one phrase per
    /// event of the game, so a phrase may cut short the one before it, as the next
    /// move does.
    virtual void annoncer(const std::string& phrase) = 0;
};

}  // namespace chutecalc
