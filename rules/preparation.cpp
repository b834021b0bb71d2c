/*
 * Seeds the draws, then gives each column its box by index; the calculations stay as they were.
 */
#include "rules/preparation.h"

namespace chutecalc {

void preparerPartie(partie& partie, Hasard& hasard, const std::array<Piece, nombreColonnes>& panneaux,
                    std::uint64_t graine) {
    hasard.semer(graine);
    for (std::size_t i = 0; i < panneaux.size(); ++i) {
        partie.colonnes.at(i).panneau = panneaux.at(i);
    }
}

}  // namespace chutecalc
