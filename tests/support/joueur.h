#pragma once

#include "rules/geometrie.h"
#include "rules/partie.h"
#include "tests/support/jeu_de_test.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace chutecalc::test {

/// Plays any sequence of what the window can make the rules do, in an order a
/// player could cause it, and tells after each step whether one of the rules'
/// promises is broken. Random tests and the fuzzer drive it with their own choices.
class Joueur {
public:
    /// The moves, chosen by number; any number picks one.
    enum class Coup { nouvellePartie, gauche, droite, bas, explications, tic };

    explicit Joueur(std::uint64_t graine);

    /// Plays the move numbered `choix` (taken modulo the number of moves, with
    /// ticks weighted as the most frequent event of a real game).
    void jouer(unsigned choix);

    /// The first promise that the last move broke, said in words; none if all hold.
    [[nodiscard]] std::optional<std::string> promesseRompue() const;

    [[nodiscard]] int partiesPerdues() const { return perdues; }

private:
    void jouer(Coup coup);
    void basculerLesExplications();
    void noterLesColonnesTirees();
    [[nodiscard]] std::optional<std::string> briqueRompue() const;
    [[nodiscard]] std::optional<std::string> compteursRompus() const;
    [[nodiscard]] std::optional<std::string> colonneRompue(int c) const;
    [[nodiscard]] std::optional<std::string> defaiteRompue() const;

    JeuDeTest jeu;
    partie avant;
    Position briqueAvant;
    bool explicationsMontrees = false;
    std::array<int, nombreColonnes> niveauDuTirage{};
    int perdues = 0;
};

}  // namespace chutecalc::test
