/*
 * Takes the text line by line and chooses the separator only when the next non-empty line arrives:
 * a space within a paragraph, a blank line between two.
 */
#include "rules/phrases.h"

namespace chutecalc {

namespace {

std::string_view sansEspacesAutour(std::string_view ligne) {
    const auto debut = ligne.find_first_not_of(' ');
    if (debut == std::string_view::npos) {
        return {};
    }
    return ligne.substr(debut, ligne.find_last_not_of(' ') - debut + 1);
}

}  // namespace

std::string enPhrases(std::string_view lignes) {
    std::string texte;
    bool apresUneLigneVide = false;
    while (!lignes.empty()) {
        const auto fin = lignes.find('\n');
        const std::string_view ligne = sansEspacesAutour(lignes.substr(0, fin));
        lignes = fin == std::string_view::npos ? std::string_view{} : lignes.substr(fin + 1);
        if (ligne.empty()) {
            // Blank lines before the first text leave no trace, several in a row count as one, and
            // those at the end are dropped.
            apresUneLigneVide = !texte.empty();
            continue;
        }
        if (!texte.empty()) {
            texte += apresUneLigneVide ? "\n\n" : " ";
        }
        texte += ligne;
        apresUneLigneVide = false;
    }
    return texte;
}

}  // namespace chutecalc
