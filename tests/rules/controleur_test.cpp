#include "rules/controleur.h"
#include "rules/design.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <vector>

namespace chutecalc {
namespace {

using test::flechesDeTest;

/// The window's controller on a fake window, prepared as a window prepares it.
struct ControleurDeTest : test::JeuDeTest {
    ControleurDeTest() : JeuDeTest(20261216) {}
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

TEST(Focus, TabGoesThroughTheButtonsTextBoxesAndTableInTheDesignsOrder) {
    std::vector<std::string_view> noms;
    noms.reserve(ordreDeTabulation.size());
    for (const Piece arret : ordreDeTabulation) {
        noms.push_back(design.at(arret.rang).nom);
    }
    EXPECT_EQ(noms, (std::vector<std::string_view>{"Button1", "Button4", "Edit1", "Button2", "Button5", "Memo1",
                                                   "StringGrid1", "Button3"}));
}

struct ToucheEtBrique {
    Touche touche;
    Position brique;
};

// Alt, Ctrl or Meta with an arrow is the system's (back, forward, a move by words): a
// child reaching for it must not also steer the brick.
TEST(Touches, LeftAndRightSteerDownHastensAndAnyOtherKeyOrTheSystemsDoesNothing) {
    const std::array cas{ToucheEtBrique{{37}, {224, 48}},       ToucheEtBrique{{39}, {336, 48}},
                         ToucheEtBrique{{40}, {280, 80}},       ToucheEtBrique{{38}, {280, 48}},
                         ToucheEtBrique{{32}, {280, 48}},       ToucheEtBrique{{37, true}, {280, 48}},
                         ToucheEtBrique{{39, true}, {280, 48}}, ToucheEtBrique{{40, true}, {280, 48}}};
    for (const auto& [touche, brique] : cas) {
        ControleurDeTest jeu;
        jeu.controleur.cliquer(Button1);
        jeu.controleur.toucheEnfoncee(touche, flechesDeTest);
        EXPECT_EQ(jeu.fenetre.brique, brique) << "key " << touche.code << (touche.duSysteme ? " with Ctrl" : "");
    }
}

struct Toucher {
    const char* ou = "";
    Position point;
    Position brique;
    int phrases = 0;  ///< what a screen reader is handed after the launch
    bool pris = true;
};

// The brick starts at 280, 48, over column 3: its box spans 280 to 337, 48 to 81. The
// field spans 168 to 449 across, 48 to 401 down, and its answer boxes 400 to 433.
TEST(Toucher, ATapSteersTheBrickToItsColumnOrHastensItFromBelow) {
    const std::array cas{
        Toucher{"in the field over column 1", {170, 200}, {168, 48}, 1},
        Toucher{"on the field's left outline", {168, 300}, {168, 48}, 1},
        Toucher{"on the answer box of column 5", {420, 415}, {392, 48}, 1},
        Toucher{"on the answer boxes' last row", {420, 432}, {392, 48}, 1},
        Toucher{"on the field's right outline", {448, 300}, {392, 48}, 1},
        Toucher{"below the brick, in its column", {300, 81}, {280, 80}, 0},
        Toucher{"on the brick", {300, 80}, {280, 48}, 0},
        Toucher{"left of the field", {167, 300}, {280, 48}, 0, false},
        Toucher{"right of the field", {449, 300}, {280, 48}, 0, false},
        Toucher{"above the field", {300, 47}, {280, 48}, 0, false},
        Toucher{"below the answer boxes", {300, 433}, {280, 48}, 0, false},
        Toucher{"on a button", {232, 28}, {280, 48}, 0, false},
    };
    for (const auto& [ou, point, brique, phrases, pris] : cas) {
        SCOPED_TRACE(ou);
        ControleurDeTest jeu;
        jeu.controleur.cliquer(Button1);
        jeu.fenetre.annonces.clear();
        EXPECT_EQ(jeu.controleur.toucher(point), pris);
        EXPECT_EQ(jeu.fenetre.brique, brique);
        EXPECT_EQ(jeu.fenetre.annonces.size(), static_cast<std::size_t>(phrases));
    }
}

// The explanations and their button lie over the field: a tap on them is theirs.
TEST(Toucher, ATapOnAControlLaidOverTheFieldIsTheControls) {
    ControleurDeTest jeu;
    jeu.controleur.cliquer(Button1);
    jeu.controleur.cliquer(Button2);
    EXPECT_FALSE(jeu.controleur.toucher({300, 250})) << "the explanations' text";
    EXPECT_FALSE(jeu.controleur.toucher({300, 376})) << "\"Retourner au jeu\"";
    jeu.controleur.cliquer(Button3);
    EXPECT_TRUE(jeu.controleur.toucher({420, 415}));
    EXPECT_EQ(jeu.fenetre.brique, (Position{392, 48}));
}

struct Explications {
    const char* ou = "";
    int largeur = 0;
    bool tactile = false;
    const char* debut = "";
    const char* fin = "";
};

// The design breaks the explanations' lines for its own box; a phone's narrower box
// wraps their sentences instead, and a touch screen has no arrows to speak of alone.
TEST(Explications, TheTextFitsTheBoxsWidthAndATouchScreenEndsWithTheLineForTaps) {
    const std::array cas{
        Explications{"the design's box", 577, false, "Cliquez sur Nouvelle partie pour commencer.\n\nUne brique",
                     "A la dixi\u00E8me erreur, vous avez perdu."},
        Explications{"a larger box", 900, false, "Cliquez", "vous avez perdu."},
        Explications{"the design's box, touched", 577, true, "Cliquez",
                     "vous avez perdu.\nSur un \u00E9cran tactile, touchez la case du r\u00E9sultat pour y amener la "
                     "brique, et touchez sous la brique pour acc\u00E9l\u00E9rer sa chute."},
        Explications{"a phone's box", 300, false,
                     "Cliquez sur Nouvelle partie pour commencer.\n\nUne brique sur laquelle est inscrite un calcul va "
                     "appara\u00EEtre et tomber petit \u00E0 petit. Utilisez",
                     "un message d'alerte clignote. A la dixi\u00E8me erreur, vous avez perdu."},
        Explications{"a phone's box, touched", 300, true, "Cliquez",
                     "vous avez perdu.\n\nSur un \u00E9cran tactile, touchez"},
    };
    ControleurDeTest jeu;
    for (const auto& [ou, largeur, tactile, debut, fin] : cas) {
        SCOPED_TRACE(ou);
        const std::string texte = jeu.controleur.texteDesExplications(largeur, tactile);
        EXPECT_TRUE(texte.starts_with(debut)) << texte;
        EXPECT_NE(texte.find(fin), std::string::npos) << texte;
        EXPECT_TRUE(tactile || texte.ends_with(fin)) << texte;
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
