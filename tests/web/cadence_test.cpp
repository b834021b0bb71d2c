#include "web/cadence.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The page's voice as a screen reader user meets it: a phrase is said at once unless
// the last one was said less than a quarter of a second ago; then it waits for the
// rest of that quarter, and whatever comes meanwhile goes with it, in order.
TEST(Cadence, AFirstPhraseIsSaidAtOnce) {
    Cadence cadence;
    EXPECT_EQ(cadence.garder("7 fois 8.", 1000), std::optional<double>{0});
    EXPECT_EQ(cadence.prendre(), "7 fois 8.");
    EXPECT_TRUE(cadence.vide());
}

struct Ecart {
    double apres;  // ms after the last phrase said
    double attente;
};

TEST(Cadence, APhraseWaitsForTheRestOfTheGapAfterTheLastOneSaid) {
    for (const auto& [apres, attente] : {Ecart{0, 250}, Ecart{100, 150}, Ecart{249, 1}, Ecart{250, 0}, Ecart{900, 0}}) {
        Cadence cadence;
        cadence.aParle(5000);
        const std::optional<double> reveil = cadence.garder("56, case 1", 5000 + apres);
        ASSERT_TRUE(reveil.has_value()) << apres;
        EXPECT_DOUBLE_EQ(*reveil, attente) << apres;
    }
}

TEST(Cadence, PhrasesThatComeWhileOneWaitsGoWithItInOrder) {
    Cadence cadence;
    cadence.aParle(0);
    EXPECT_TRUE(cadence.garder("12, case 2", 10).has_value());
    EXPECT_EQ(cadence.garder("56, case 1", 20), std::nullopt);
    EXPECT_EQ(cadence.prendre(), "12, case 2 56, case 1");
}

// A page woken late with a backlog says the last three, not a minute of old moves.
TEST(Cadence, OnlyTheLastThreeWait) {
    Cadence cadence;
    cadence.aParle(0);
    for (const char* phrase : {"un", "deux", "trois", "quatre", "cinq"}) {
        cadence.garder(phrase, 10);
    }
    EXPECT_EQ(cadence.prendre(), "trois quatre cinq");
}

TEST(Cadence, OnceSaidTheNextPhraseSetsAWakeUpOfItsOwn) {
    Cadence cadence;
    cadence.aParle(0);
    cadence.garder("un", 100);
    cadence.prendre();
    cadence.aParle(250);
    EXPECT_EQ(cadence.garder("deux", 300), std::optional<double>{200});
}

}  // namespace
