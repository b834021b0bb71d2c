#pragma once

#include "rules/choix.h"
#include "rules/geometrie.h"
#include "rules/partie.h"
#include "tests/support/jeu_de_test.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace chutecalc::test {

/// Plays any sequence of what a player can do in the window, each handed to the
/// controller as the window hands it an event, on a game set by a teacher's choice or
/// by none, and tells after each step whether one of the rules' promises is broken.
/// Random tests and the fuzzer drive it with their own choices.
class Joueur {
public:
    /// The moves, chosen by number; any number picks one.
    enum class Coup {
        nouvellePartie,
        rejouerLesErreurs,
        explications,
        carte,
        retourAuJeu,
        gauche,
        droite,
        bas,
        toucheDuSysteme,
        toucher,
        ticDuChrono,
        ticDeLAlerte,
        espace,
        entree,
        clic,
        manette
    };

    explicit Joueur(std::uint64_t graine, Choix choixDeLEnseignant = {});

    /// Plays the move numbered `numero`: its remainder by the number of moves picks the
    /// move (ticks weighted as the most frequent event of a real game), the rest of it
    /// a tap's or a click's point anywhere in the window, its mouse or gamepad button,
    /// and how long after the move before it comes, up to over a second.
    void jouer(std::uint32_t numero);

    /// The first promise that the last move broke, said in words; none if all hold.
    [[nodiscard]] std::optional<std::string> promesseRompue() const;

    [[nodiscard]] int partiesPerdues() const { return perdues; }
    [[nodiscard]] int partiesRejouees() const { return rejouees; }

private:
    void jouer(Coup coup, std::uint32_t reste);
    void noterLeCoup();
    [[nodiscard]] std::optional<std::string> formeRompue() const;
    [[nodiscard]] std::optional<std::string> briqueRompue() const;
    [[nodiscard]] std::optional<std::string> compteursRompus() const;
    [[nodiscard]] std::optional<std::string> intervalleRompu() const;
    [[nodiscard]] std::optional<std::string> colonneRompue(int c) const;
    [[nodiscard]] bool facteursPermis(const Calcul& calcul, int niveau) const;
    [[nodiscard]] std::optional<std::string> defaiteRompue() const;
    [[nodiscard]] std::optional<std::string> contacteursRompus() const;
    [[nodiscard]] std::optional<std::string> carteRompue() const;

    Choix choix;
    JeuDeTest jeu;
    partie avant;
    Position briqueAvant;
    std::array<int, nombreColonnes> niveauDuTirage{};
    /// Every calculation landed wrong so far: a replay, or a return of what was missed,
    /// may bring any back, at any level.
    std::vector<Calcul> manques;
    int perdues = 0;
    int rejouees = 0;
};

}  // namespace chutecalc::test
