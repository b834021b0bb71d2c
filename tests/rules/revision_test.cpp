#include "rules/revision.h"
#include "rules/annonces.h"
#include "rules/design.h"
#include "rules/formes.h"
#include "tests/support/jeu_de_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chutecalc {
namespace {

using Calculs = std::vector<Calcul>;

// sept8 and huit7 have the same product, 56, so a list that compared products alone would merge
// them and fail the first test.
constexpr Calcul sept8{7, 8, 56};
constexpr Calcul six9{6, 9, 54};
constexpr Calcul huit7{8, 7, 56};
constexpr Calcul trois4{3, 4, 12};

TEST(Revision, KeepsEachCalculationMissedOnceInTheOrderItWasFirstMissed) {
    Revision revision;
    for (const Calcul& manque : {sept8, six9, sept8, huit7, six9}) {
        revision.faux(manque);
    }
    EXPECT_EQ(revision.manques(), (Calculs{sept8, six9, huit7})) << "8x7 is shown apart from 7x8";
    revision.oublier();
    EXPECT_TRUE(revision.manques().empty());
}

TEST(Revision, AReplayBringsBackEachInOrderUntilRightAndOneMissedAgainAfterTheOthers) {
    Revision revision;
    for (const Calcul& manque : {sept8, six9, trois4}) {
        revision.faux(manque);
    }
    revision.reprendre();
    EXPECT_TRUE(revision.manques().empty()) << "the replay has missed nothing yet";

    Calculs ramenes;
    // The queue starts as 7x8, 6x9, 3x4. 7x8 is right and leaves; 6x9 is wrong and goes behind
    // 3x4; 3x4 leaves; 6x9, now alone, is wrong again and comes straight back; the last answer
    // empties the queue.
    const std::vector<bool> reponses{true, false, true, false, true};  // 7x8 right, 6x9 wrong, 3x4 right, 6x9...
    for (const bool juste : reponses) {
        ASSERT_TRUE(revision.aRamener().has_value());
        const Calcul brique = *revision.aRamener();
        ramenes.push_back(brique);
        // juste() takes no argument because it concerns the calculation now at the head of the
        // queue, whereas faux() has to be told what was missed.
        juste ? revision.juste() : revision.faux(brique);
    }
    EXPECT_EQ(ramenes, (Calculs{sept8, six9, trois4, six9, six9}));
    EXPECT_EQ(revision.aRamener(), std::nullopt) << "each answered right: the game goes on as any other";
    EXPECT_EQ(revision.manques(), (Calculs{six9})) << "missed again in this game, so listed once at its loss";
}

TEST(Revision, ANewGameForgetsWhatAReplayHadLeftToBringBack) {
    Revision revision;
    revision.faux(sept8);
    revision.reprendre();
    // Called after reprendre, when the calculation is in the queue and no longer in the list:
    // oublier has to clear both.
    revision.oublier();
    EXPECT_EQ(revision.aRamener(), std::nullopt);
}

TEST(Revision, WordsShownAndHeard) {
    EXPECT_EQ(correction(sept8), "7x8 = 56");
    // The shown text puts each calculation on its own line; the spoken one below says "fois",
    // separates with semicolons and ends with a full stop, so that it reads as one sentence.
    EXPECT_EQ(texteARevoir({sept8, six9}), "\u00C0 revoir :\n7x8 = 56\n6x9 = 54");
    EXPECT_EQ(annonceARevoir({sept8, six9}), "\u00C0 revoir : 7 fois 8, 56 ; 6 fois 9, 54.");
    EXPECT_EQ(annonceARevoir({trois4}), "\u00C0 revoir : 3 fois 4, 12.");
}

/// A game on the fake window, with what its brick carries.
class Erreurs : public ::testing::Test {
protected:
    Erreurs() { jeu.nouvellePartie(); }

    [[nodiscard]] const Calcul& brique() const { return jeu.partie().colonneNumero(jeu.partie().cible); }

    /// Lands the brick on a wrong box. @return what it carried
    Calcul manquer() {
        // Copied before the answer: after the landing, brique() gives the next brick's
        // calculation.
        const Calcul manque = brique();
        EXPECT_TRUE(jeu.repondreFaux());
        return manque;
    }

    /// Loses the game, missing a calculation at each landing. @return what was missed, each once
    Calculs perdreEnNotant() {
        Calculs manques;
        while (jeu.partie().erreurs < erreursPerdantes) {
            const Calcul manque = manquer();
            if (std::find(manques.begin(), manques.end(), manque) == manques.end()) {
                manques.push_back(manque);
            }
        }
        return manques;
    }

    test::JeuDeTest jeu;
};

TEST_F(Erreurs, AWrongLandingShowsTheRightAnswerUntilTheNextLanding) {
    const Calcul manque = manquer();
    EXPECT_TRUE(jeu.fenetre.montre(Label6));
    EXPECT_EQ(jeu.fenetre.paragraphes["Label6"], correction(manque));
    EXPECT_EQ(jeu.fenetre.annonces.back().find(correction(manque)), std::string::npos)
        << "a screen reader hears the product in the verdict, not the line again";

    const Calcul suivant = manquer();
    EXPECT_EQ(jeu.fenetre.paragraphes["Label6"], correction(suivant)) << "the next wrong landing's answer";

    jeu.repondreJuste();
    EXPECT_FALSE(jeu.fenetre.montre(Label6));

    jeu.perdre();
    ASSERT_TRUE(jeu.fenetre.montre(Label6)) << "the loss's own answer";
    jeu.nouvellePartie();
    EXPECT_FALSE(jeu.fenetre.montre(Label6)) << "nor into the next game";
}

TEST_F(Erreurs, TheLossListsWhatWasMissedOnceAndOffersToReplayIt) {
    EXPECT_FALSE(jeu.fenetre.montre(Button4));
    const Calculs manques = perdreEnNotant();

    EXPECT_TRUE(jeu.fenetre.montre(Label7));
    EXPECT_EQ(jeu.fenetre.paragraphes["Label7"], texteARevoir(manques));
    EXPECT_TRUE(jeu.fenetre.montre(Button4));
    EXPECT_TRUE(jeu.fenetre.montre(Button1));
    const std::string& dernier = jeu.fenetre.annonces.back();
    EXPECT_TRUE(dernier.ends_with(annonceDeLaDefaite(jeu.partie()) + " " + annonceARevoir(manques))) << dernier;
    for (const std::string& annonce : jeu.fenetre.annonces) {
        EXPECT_EQ(annonce == dernier, annonce.find("revoir") != std::string::npos) << "heard once: " << annonce;
    }
}

// The missed calculations come first, each with its product on a box, and each until
// answered right; the list of the replay's own loss is of the replay.
TEST_F(Erreurs, AReplayBringsTheMissedCalculationsBackFirstThenGoesOnAsANewGame) {
    const Calculs manques = perdreEnNotant();
    ASSERT_GE(manques.size(), 2U);
    jeu.controleur.cliquer(Button4);
    EXPECT_FALSE(jeu.fenetre.montre(Label7));
    EXPECT_FALSE(jeu.fenetre.montre(Button4));
    EXPECT_EQ(jeu.partie().score, 0U);
    EXPECT_EQ(jeu.partie().erreurs, 0);

    Calculs ramenes;
    const auto lancer = [&] {
        ramenes.push_back(brique());
        EXPECT_EQ(jeu.fenetre.legendeBrique, notation(brique()));
        EXPECT_EQ(jeu.fenetre.panneaux[jeu.partie().cible], std::to_string(brique().produit));
    };
    lancer();
    manquer();  // the first missed again: it comes back after the others
    for (std::size_t i = 0; i < manques.size(); ++i) {
        lancer();
        jeu.repondreJuste();
    }
    Calculs attendus(manques.begin() + 1, manques.end());
    attendus.insert(attendus.begin(), manques.front());
    attendus.push_back(manques.front());
    EXPECT_EQ(ramenes, attendus);
    EXPECT_EQ(jeu.partie().score, manques.size());
    EXPECT_EQ(jeu.partie().erreurs, 1);

    const Calculs dansLaReprise = perdreEnNotant();
    Calculs attenduALaPerte{manques.front()};
    for (const Calcul& manque : dansLaReprise) {
        if (!(manque == manques.front())) {
            attenduALaPerte.push_back(manque);
        }
    }
    EXPECT_EQ(jeu.fenetre.paragraphes["Label7"], texteARevoir(attenduALaPerte));
}

TEST_F(Erreurs, ANewGameAfterTheLossBringsNothingBack) {
    perdreEnNotant();
    test::JeuDeTest temoin;
    temoin.hasard() = jeu.hasard();
    jeu.nouvellePartie();
    temoin.nouvellePartie();
    EXPECT_EQ(jeu.fenetre.legendeBrique, temoin.fenetre.legendeBrique) << "the draw of any new game";
}

}  // namespace
}  // namespace chutecalc
