#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace chutecalc {

/// Designates a component of the window: its rank in the window's design table, by
/// which both editions keep their components. The rules never look inside, they only
/// pass it back to the window.
struct Piece {
    std::size_t rang = 0;

    friend bool operator==(Piece, Piece) = default;
};

/// How the brick asks the fact 7x8 = 56: "7x8", the design's; "56 : 8"; "7x? = 56",
/// the second factor missing; "?x8 = 56", the first.
enum class Forme : std::uint8_t { multiplication, division, secondFacteurInconnu, premierFacteurInconnu };
inline constexpr std::size_t nombreDeFormes = 4;

/// A fact, a multiplication with its product, and the form the brick asks it in.
struct Calcul {
    std::uint8_t facteur1 = 0;
    std::uint8_t facteur2 = 0;
    std::uint8_t produit = 0;  ///< at most 12 x 10, so 8 bits are enough
    Forme forme = Forme::multiplication;

    friend bool operator==(const Calcul&, const Calcul&) = default;
};

/// One answer column: a calculation, whose answer in its form its answer box shows.
struct colonne : Calcul {
    Piece panneau;
};

inline constexpr int nombreColonnes = 5;

/// The game in play. One lives beside each window, from start-up to the end of the run.
struct partie {
    std::array<colonne, nombreColonnes> colonnes{};
    /// Correct landings. Wide enough that no real game can ever overflow it: a child's
    /// score must never fall back to zero.
    std::uint32_t score = 0;
    std::uint8_t cible = 0;       ///< column whose calculation the brick carries, 1 to 5
    std::uint8_t erreurs = 0;     ///< wrong landings, 0 to 10
    std::uint8_t niveau = 0;      ///< leading entries of `facteurs` in play; 0 before the first game
    std::uint8_t attendu = 0;     ///< answer of the brick's calculation, in its form
    bool chuteSuspendue = false;  ///< the explanations stopped a running fall, which their closing resumes
    bool lachee = false;          ///< a switch dropped the brick, which falls to its landing

    /// Columns are numbered 1 to 5 from left to right, as the game speaks of them.
    /// @pre 1 <= i <= 5
    colonne& colonneNumero(int i) { return colonnes.at(static_cast<std::size_t>(i - 1)); }
    [[nodiscard]] const colonne& colonneNumero(int i) const { return colonnes.at(static_cast<std::size_t>(i - 1)); }
};

}  // namespace chutecalc
