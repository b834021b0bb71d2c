#pragma once

#include "rules/choix.h"
#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "rules/regles.h"

#include <cstdint>
#include <optional>
#include <string>

namespace chutecalc {

namespace test {
class JeuDeTest;
}

/// The codes a toolkit gives the arrow keys the game answers to.
struct Fleches {
    int gauche;
    int droite;
    int bas;
};

/// A key-down as a toolkit reports it: its code, and whether one of the system's
/// modifiers (Alt, Ctrl, Meta) is held with it.
struct Touche {
    int code = 0;
    bool duSysteme = false;
};

/// What both editions' window does with the player's events, whatever its toolkit: it
/// owns the game in play, its random source and its rules, and answers each handler of
/// the window. The window keeps what its toolkit must do: make and lay out the
/// components, listen, keep time, speak.
class Controleur {
public:
    /// Binds the game to its window, which must outlive it, with what the teacher
    /// chose for it. Nothing is drawn until `preparerPartie`.
    explicit Controleur(Fenetre& vue, Lecture choixLu = {});

    /// Start-up, once per window: seeds the random source, then binds columns 1 to 5
    /// to their answer boxes; the margin says what the teacher chose and what of it was
    /// not understood. A new game does none of this.
    void preparerPartie(std::uint64_t graine = graineDuJour());

    /// A click on one of the window's buttons. A hidden or disabled button takes no
    /// click, whatever sent it: a player never can, and no other channel may (an
    /// assistive tool's action, a script's click()), since "Nouvelle partie" would wipe
    /// the game in play.
    void cliquer(Piece bouton);

    /// A key-down, whatever the key: Left and Right steer, Down hastens, any other
    /// does nothing. With Alt, Ctrl or Meta a key is the system's (back, forward, a move
    /// by words): the game leaves it alone. Shift does not matter.
    void toucheEnfoncee(Touche touche, const Fleches& fleches);

    /// A tap at a point of the design, for touch screens that have no arrow keys: in a
    /// column of the field, or on its answer box, it brings the brick over that column;
    /// below the brick, in its own column, it hastens it; on the brick it does nothing.
    /// @return whether the tap was the game's: on the field or its answer boxes, where
    /// no control on show lies over them. Any other is the toolkit's, to give to what
    /// lies there.
    bool toucher(Position point);

    void ticDuChrono();
    void ticDeLAlerte();

    /// Where the focus goes when the window becomes active with nothing focused: the
    /// first tab stop that is shown and enabled, if any.
    [[nodiscard]] std::optional<Piece> premierArret() const;

    /// The explanations' text for their box at this width, in the design's pixels: the
    /// design's lines where it has the design's width, its sentences, which the box
    /// wraps, where it is narrower (a phone's); then what the brick asks, where the teacher
    /// chose other than products; on a touch screen, the line for taps.
    [[nodiscard]] std::string texteDesExplications(int largeur, bool tactile) const;

private:
    // The rules' tests set up boards and counts that play would take long to reach.
    friend class test::JeuDeTest;

    void ecrireDansLaMarge(Piece paragraphe, const std::string& texte);
    [[nodiscard]] bool sousUnControle(Position point) const;

    Fenetre& fenetre;
    chutecalc::partie partie;
    Hasard hasard;
    Lecture lecture;
    Regles regles{partie, fenetre, hasard, lecture.choix};
};

}  // namespace chutecalc
