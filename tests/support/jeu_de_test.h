#pragma once

#include "rules/choix.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "rules/regles.h"
#include "tests/support/fenetre_factice.h"

#include <cstdint>
#include <optional>

namespace chutecalc::test {

/// One game bound to a fake window and a seeded random source, with the moves a
/// player makes: steer the brick over a column and let it land.
class JeuDeTest {
public:
    explicit JeuDeTest(std::uint64_t graine = 20261215, Choix reglage = {});

    /// Steers the brick over column c with Left and Right, as a player would.
    void amenerSur(int c);

    /// Runs fall steps until the brick stands on its last row, one step from landing.
    void amenerEnBas();

    /// Runs fall steps until the brick lands.
    void laisserTomber();

    /// Lands the brick on its target column.
    void repondreJuste();

    /// Lands the brick on a column whose product is not the expected one, if the
    /// five columns show any. @return whether such a column was found.
    bool repondreFaux();

    /// Makes errors until the game is lost, answering right whenever no wrong
    /// column is on show.
    void perdre();

    /// A column, other than the target, that shows the expected product.
    [[nodiscard]] std::optional<int> autreColonneJuste() const;

    chutecalc::partie partie;
    FenetreFactice fenetre;
    Hasard hasard;
    Choix choix;
    Regles regles{partie, fenetre, hasard, choix};
};

}  // namespace chutecalc::test
