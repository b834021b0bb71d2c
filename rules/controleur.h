#pragma once

#include "rules/choix.h"
#include "rules/commande.h"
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

/// The codes a toolkit gives the keys the game answers to: the arrows, and the keys a
/// switch interface sends.
struct CodesDesTouches {
    int gauche;
    int droite;
    int bas;
    int espace;
    int entree;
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
    /// by words): the game leaves it alone. Shift does not matter. Where the child plays
    /// with switches, Space and Enter are the switches and the arrows do nothing; while a
    /// game is on, or wherever no button has the focus, they are the game's alone.
    /// @return whether the key is the game's alone, which the toolkit then gives to no
    /// control: the arrows are not, so that the score box's caret moves with them.
    bool toucheEnfoncee(Touche touche, const CodesDesTouches& codes);

    /// A mouse button pressed, or a finger put down, on none of the window's buttons
    /// and text boxes, as the toolkit tells: a switch, where the child plays with them.
    /// @return whether the press was the game's
    bool appuyerHorsDesControles(Appui appui);

    /// A button of a gamepad, in its standard mapping: with the arrows, the d-pad steers
    /// and hastens as they do and A clicks "Nouvelle partie" where it is shown; with
    /// switches, a switch's press.
    void appuyerSurLaManette(Appui appui);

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
    /// A press of the switches, unless a tremor's, within `entreDeuxAppuis` of the one
    /// before. @return whether it is one of the switches
    bool appuyer(Appui appui);
    [[nodiscard]] bool unBoutonALeFocus() const;
    [[nodiscard]] bool sousUnControle(Position point) const;

    Fenetre& fenetre;
    chutecalc::partie partie;
    Hasard hasard;
    Lecture lecture;
    Regles regles{partie, fenetre, hasard, lecture.choix};
    std::optional<double> dernierAppui;
};

}  // namespace chutecalc
