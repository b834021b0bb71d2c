#pragma once

namespace chutecalc {

/// A place in the window's design, in pixels from the top left of its client area.
/// Scrolling or scaling the window never changes these numbers.
struct Position {
    int gauche = 0;
    int haut = 0;

    friend bool operator==(Position, Position) = default;
};

inline constexpr int largeurColonne = 56;

/// An answer box, and the brick, which has its size: each box overlaps its
/// right-hand neighbour by one pixel, so that together they span the play field.
inline constexpr int largeurCase = largeurColonne + 1;
inline constexpr int hauteurCase = 33;

/// The answer boxes' top row, which is the play field's bottom outline row.
inline constexpr int hautDesReponses = 400;
inline constexpr int basDesReponses = hautDesReponses + hauteurCase;

/// Left edge of column c (1 to 5): 168, 224, 280, 336, 392.
constexpr int bordColonne(int c) { return 112 + largeurColonne * c; }

/// The column whose answer box lies under a brick with this left edge.
constexpr int colonneSous(int gauche) { return (gauche - 112) / largeurColonne; }

inline constexpr int bordLePlusAGauche = bordColonne(1);
inline constexpr int bordLePlusADroite = bordColonne(5);

/// Every brick starts over the middle column, whatever its target.
inline constexpr Position depart{bordColonne(3), 48};

inline constexpr int pasDeChute = 32;

/// A brick whose top has reached this row lands at its next step: from 48 that is
/// after ten moves, at 368.
inline constexpr int hautDePose = 360;

}  // namespace chutecalc
