/*
 * Feeds clicks, key codes, touch points and timer ticks to the controller and reads their effect
 * from a fake window: what is shown, where the brick is, who has the focus, and the journal of
 * calls. Every test starts from a newly built ControleurDeTest, and those with table rows build
 * one per row, so no case inherits the state of another. A click on Button1 launches the game, and
 * must come before any key, touch or fall step that is to move the brick.
 */
#include "rules/controleur.h"
#include "rules/design.h"
#include "tests/support/fenetre_factice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

// Handed to the controller with each key press, so it is these values that decide which key
// steers. The codes 38 and 32 used below are outside the three and must leave the brick alone.
constexpr Fleches fleches{.gauche = 37, .droite = 39, .bas = 40};

/// The window's controller on a fake window, prepared as a window prepares it.
struct ControleurDeTest {
    // The fixed seed makes the draws the same in each test and each run. The body runs once both
    // members are built, so the controller is ready to prepare its game.
    ControleurDeTest() { controleur.preparerPartie(20261216); }

    // Must stay above controleur, which is built from it: members are constructed in the order
    // they are declared and destroyed in reverse.
    test::FenetreFactice fenetre;
    Controleur controleur{fenetre};
};

// The loop unpacks these fields by position, so their order has to match the names in its binding.
struct Clic {
    const char* quand;
    bool montre;
    bool actif;
    bool partieLancee;
};

// "Nouvelle partie" would wipe the game in play: only a button the player can see and
// click takes a click, whatever sends it.
TEST(Clics, AButtonTakesAClickOnlyWhileItIsShownAndEnabled) {
    const std::array cas{Clic{"shown and enabled", true, true, true}, Clic{"hidden", false, true, false},
                         Clic{"disabled", true, false, false}, Clic{"hidden and disabled", false, false, false}};
    for (const auto& [quand, montre, actif, partieLancee] : cas) {
        SCOPED_TRACE(quand);
        ControleurDeTest jeu;
        // Written straight into the fake after the preparation, so the case overrides whatever
        // state the preparation gave the button.
        jeu.fenetre.visibles.at(Button1.rang) = montre;
        jeu.fenetre.actifs.at(Button1.rang) = actif;
        jeu.controleur.cliquer(Button1);
        // A launch both shows the brick and starts the fall timer; checking the two catches a
        // refused click that still did half of the work.
        EXPECT_EQ(jeu.fenetre.montre(calcul), partieLancee);
        EXPECT_EQ(jeu.fenetre.chrono, partieLancee);
    }
}

// One sequence in which each click sets up the next: Button3 is refused while hidden, Button2
// opens the explanations and disables Button1, Button3 closes them, and only then does Button1
// launch.
TEST(Clics, EachButtonDoesItsOwnThing) {
    ControleurDeTest jeu;
    jeu.controleur.cliquer(Button3);
    EXPECT_TRUE(jeu.fenetre.journal.empty()) << "the way back is hidden until the explanations open";
    jeu.controleur.cliquer(Button2);
    EXPECT_TRUE(jeu.fenetre.montre(Memo1));
    jeu.controleur.cliquer(Button1);
    EXPECT_FALSE(jeu.fenetre.montre(calcul)) << "no new game while the explanations disable its button";
    jeu.controleur.cliquer(Button3);
    EXPECT_FALSE(jeu.fenetre.montre(Memo1));
    jeu.controleur.cliquer(Button1);
    EXPECT_TRUE(jeu.fenetre.montre(calcul));
}

// A toolkit hands the focus of a control that hides on to the next one, and the arrow
// keys with it; the game keeps them: the focus goes to the window itself.
TEST(Focus, AButtonThatHidesWithTheFocusLeavesItToTheWindowItself) {
    ControleurDeTest jeu;
    jeu.fenetre.focus = Button1;
    jeu.controleur.cliquer(Button1);
    const std::vector<std::string> journal = jeu.fenetre.vider();
    // The order is the point: the focus must move to the window immediately before the button is
    // hidden. Once the button is hidden, a toolkit could already have passed the focus on to
    // another control.
    const auto focus = std::find(journal.begin(), journal.end(), "focus fenetre");
    ASSERT_NE(focus, journal.end());
    EXPECT_EQ(*std::next(focus), "cacher Button1");
    EXPECT_EQ(jeu.fenetre.focus, std::nullopt);

    jeu.fenetre.focus = Edit1;
    jeu.controleur.cliquer(Button2);
    EXPECT_EQ(jeu.fenetre.focus, Edit1) << "a control that stays shown keeps the focus";
}

TEST(Focus, TheFirstTabStopShownAndEnabledIsNewGameThenTheScoreBox) {
    ControleurDeTest jeu;
    // The launch hides Button1, and Button4 stays hidden until a loss, so the search passes both
    // and stops at Edit1, third in the tab order.
    EXPECT_EQ(jeu.controleur.premierArret(), Button1);
    jeu.controleur.cliquer(Button1);
    EXPECT_EQ(jeu.controleur.premierArret(), Edit1);
    for (const Piece arret : ordreDeTabulation) {
        jeu.fenetre.actifs.at(arret.rang) = false;
    }
    EXPECT_EQ(jeu.controleur.premierArret(), std::nullopt);
}

TEST(Focus, TabGoesThroughTheButtonsAndTextBoxesInTheDesignsOrder) {
    std::vector<std::string_view> noms;
    noms.reserve(ordreDeTabulation.size());
    for (const Piece arret : ordreDeTabulation) {
        noms.push_back(design.at(arret.rang).nom);
    }
    EXPECT_EQ(noms, (std::vector<std::string_view>{"Button1", "Button4", "Edit1", "Button2", "Memo1", "Button3"}));
}

struct Touche {
    int code = 0;
    Position brique;
};

TEST(Touches, LeftAndRightSteerDownHastensAndAnyOtherKeyDoesNothing) {
    // One column is 56 wide and one fall step 32 high: from 280, 48, left gives 280 - 56 = 224,
    // right 280 + 56 = 336, and down 48 + 32 = 80.
    const std::array cas{Touche{37, {224, 48}}, Touche{39, {336, 48}}, Touche{40, {280, 80}}, Touche{38, {280, 48}},
                         Touche{32, {280, 48}}};
    for (const auto& [code, brique] : cas) {
        ControleurDeTest jeu;
        jeu.controleur.cliquer(Button1);
        jeu.controleur.toucheEnfoncee(code, fleches);
        EXPECT_EQ(jeu.fenetre.brique, brique) << "key " << code;
    }
}

struct Toucher {
    const char* ou = "";
    Position point;
    Position brique;
    int phrases = 0;  ///< what a screen reader is handed after the launch
};

// The brick starts at 280, 48, over column 3: its box spans 280 to 337, 48 to 81.
TEST(Toucher, ATapSteersTheBrickToItsColumnOrHastensItFromBelow) {
    // A tap two columns away moves the brick there in one go, with one announcement: 280 - 2 * 56
    // = 168 for column 1, 280 + 2 * 56 = 392 for column 5. The outline at 448 still counts as
    // column 5, whose box covers 392 to 448. The two taps in column 3 sit on either side of the
    // brick's lower edge: 80 is its last row and does nothing, 81 is just below and hastens it.
    const std::array cas{
        Toucher{"in the field over column 1", {170, 200}, {168, 48}, 1},
        Toucher{"on the answer box of column 5", {420, 415}, {392, 48}, 1},
        Toucher{"on the field's right outline", {448, 300}, {392, 48}, 1},
        Toucher{"below the brick, in its column", {300, 81}, {280, 80}, 0},
        Toucher{"on the brick", {300, 80}, {280, 48}, 0},
    };
    for (const auto& [ou, point, brique, phrases] : cas) {
        SCOPED_TRACE(ou);
        ControleurDeTest jeu;
        jeu.controleur.cliquer(Button1);
        // The launch makes announcements of its own; dropping them leaves only those of the tap to
        // count.
        jeu.fenetre.annonces.clear();
        jeu.controleur.toucher(point);
        EXPECT_EQ(jeu.fenetre.brique, brique);
        EXPECT_EQ(jeu.fenetre.annonces.size(), static_cast<std::size_t>(phrases));
    }
}

TEST(Minuteurs, TheFallTimerRunsAFallStepAndTheAlertTimerABlink) {
    ControleurDeTest jeu;
    jeu.controleur.cliquer(Button1);
    jeu.controleur.ticDuChrono();
    EXPECT_EQ(jeu.fenetre.brique.haut, 80);
    jeu.controleur.ticDeLAlerte();
    EXPECT_TRUE(jeu.fenetre.montre(Label3));
}

}  // namespace
}  // namespace chutecalc
