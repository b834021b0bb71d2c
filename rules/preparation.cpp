#include "rules/preparation.h"

#include "rules/design.h"

namespace chutecalc {

void preparerPartie(partie& partie, Hasard& hasard, std::uint64_t graine) {
    hasard.semer(graine);
    for (std::size_t i = 0; i < panneauxDesReponses.size(); ++i) {
        partie.colonnes.at(i).panneau = panneauxDesReponses.at(i);
    }
}

}  // namespace chutecalc
