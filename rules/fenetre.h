#pragma once

#include "rules/carte.h"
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
    virtual void legenderPanneau(Piece panneau, const std::string& legende) = 0;

    // The brick, `calcul`.
    [[nodiscard]] virtual Position positionBrique() const = 0;
    virtual void placerBrique(Position position) = 0;
    virtual void legenderBrique(const std::string& legende) = 0;

    // The score box, `Edit1`.
    virtual void ecrireScore(const std::string& texte) = 0;
    virtual void effacerScore() = 0;

    // The paragraphs in the margins: the teacher's choice, `Label4`, and what of it was
    // not understood, `Label5`; the right answer after a wrong landing, `Label6`, and
    // the calculations missed at the loss, `Label7`.
    virtual void ecrireParagraphe(Piece paragraphe, const std::string& texte) = 0;

    // The map of the tables, `StringGrid1`: its caption, headers and cells, in place of
    // those it had.
    virtual void dessinerLaCarte(const Carte& carte) = 0;

    // The play field, `Shape1`.
    virtual void teinterTerrain(Couleur couleur) = 0;

    // Any component: the brick, the labels, the buttons, the explanations.
    virtual void montrer(Piece piece, bool visible) = 0;
    [[nodiscard]] virtual bool montre(Piece piece) const = 0;
    virtual void activer(Piece piece, bool actif) = 0;
    [[nodiscard]] virtual bool actif(Piece piece) const = 0;

    // The keyboard's focus: on a component, or on the window itself, where the arrow
    // keys reach the game and nothing else.
    [[nodiscard]] virtual bool aLeFocus(Piece piece) const = 0;
    virtual void donnerLeFocusALaFenetre() = 0;

    // The fall timer, `chrono`. Its interval only changes while it is stopped.
    virtual void demarrerChrono() = 0;
    virtual void arreterChrono() = 0;
    [[nodiscard]] virtual bool chronoActif() const = 0;
    [[nodiscard]] virtual int intervalleChrono() const = 0;
    virtual void reglerIntervalleChrono(int millisecondes) = 0;

    // The alert timer, `alerte`.
    virtual void demarrerAlerte() = 0;
    virtual void arreterAlerte() = 0;

    /// An answer box outlined, beyond the brick above it, so that the column a switch
    /// would drop the brick on stands out; or no longer.
    virtual void entourerLaCase(Piece panneau, bool entouree) = 0;

    /// The time, in milliseconds from an instant of the window's own: what the rules
    /// read to tell how long ago a press or the loss came. A double, as a browser's
    /// clock is, so that no 64-bit integer is carried into the page's JavaScript.
    [[nodiscard]] virtual double maintenant() const = 0;

    /// Whether the player asked the system for less motion on screen.
    [[nodiscard]] virtual bool mouvementsReduits() const = 0;

    /// Hands a phrase to the player's screen reader, through whatever channel this
    /// platform's screen readers speak; shows nothing. The rules say one phrase per
    /// event of the game, so a phrase may cut short the one before it, as the next
    /// move does.
    virtual void annoncer(const std::string& phrase) = 0;
};

}  // namespace chutecalc
