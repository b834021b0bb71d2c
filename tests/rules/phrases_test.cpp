/*
 * Checks how enPhrases turns text cut into short lines into whole paragraphs, first on small
 * samples, then on the game's own explanations. A single line break becomes one space, while a
 * blank line still separates paragraphs.
 */
#include "rules/phrases.h"
#include "rules/textes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace chutecalc {
namespace {

struct Cas {
    std::string_view nom;
    std::string_view lignes;
    std::string_view phrases;
};

class Phrases : public testing::TestWithParam<Cas> {};

TEST_P(Phrases, JoinTheLinesOfEachParagraphAndKeepTheBlankLinesBetween) {
    EXPECT_EQ(enPhrases(GetParam().lignes), GetParam().phrases);
}

// A line that already ends in a space gains no second one. In the last case the breaks at both
// ends vanish and the three between "Un." and "Deux." shrink to two, the one form of separator
// that may remain.
INSTANTIATE_TEST_SUITE_P(
    Textes, Phrases,
    testing::Values(Cas{"vide", "", ""}, Cas{"une ligne", "Une phrase.", "Une phrase."},
                    Cas{"coupee avec espace", "tomber petit \u00E0 \npetit.", "tomber petit \u00E0 petit."},
                    Cas{"coupee sans espace", "au bout de 9 erreurs, un\nmessage", "au bout de 9 erreurs, un message"},
                    Cas{"deux paragraphes", "Un.\n\nDeux\ntrois.", "Un.\n\nDeux trois."},
                    Cas{"lignes vides en trop", "\nUn.\n\n\nDeux.\n", "Un.\n\nDeux."}),
    [](const testing::TestParamInfo<Cas>& cas) {
        // Test names may not contain spaces, so "deux paragraphes" becomes "deux_paragraphes".
        std::string nom(cas.param.nom);
        std::replace(nom.begin(), nom.end(), ' ', '_');
        return nom;
    });

// The game's explanations: four paragraphs, each ending with its sentence.
TEST(Phrases, TheExplanationsBecomeFourParagraphsOfWholeSentences) {
    const std::string texte = enPhrases(explications);
    std::size_t paragraphes = 1;
    // Each hit must be the first of exactly two breaks, and the search resumes after both. A lone
    // break fails the comparison, and so does a third one, found as the start of a new pair. Three
    // separators bring the count from 1 to 4.
    for (std::size_t i = texte.find('\n'); i != std::string::npos; i = texte.find('\n', i + 2)) {
        EXPECT_EQ(texte.substr(i, 2), "\n\n");
        EXPECT_EQ(texte.at(i - 1), '.') << texte.substr(0, i);
        ++paragraphes;
    }
    EXPECT_EQ(paragraphes, 4U);
    EXPECT_EQ(texte.back(), '.');
}

}  // namespace
}  // namespace chutecalc
