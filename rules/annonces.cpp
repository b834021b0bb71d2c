/*
 * Builds the spoken French sentences from a game or a choice. The functions only read what they
 * are given and return a new string, so each sentence reflects the state at the moment of the
 * call, and the caller must ask for it before that state changes.
 */
#include "rules/annonces.h"

namespace chutecalc {

namespace {

std::string calculDe(const Calcul& calcul) {
    return std::to_string(calcul.facteur1) + " fois " + std::to_string(calcul.facteur2);
}

}  // namespace

std::string annonceDuChoix(const Choix& choix) {
    std::string annonce = texteDuChoix(choix);
    // An empty choice stays empty instead of becoming a lone full stop.
    return annonce.empty() ? annonce : annonce + ".";
}

std::string annonceDuLancement(const partie& jeu) {
    std::string annonce = calculDe(jeu.colonneNumero(jeu.cible)) + ". R\u00E9ponses : ";
    for (int c = 1; c <= nombreColonnes; ++c) {
        // The last product takes the full stop, the others a comma.
        annonce += std::to_string(jeu.colonneNumero(c).produit) + (c < nombreColonnes ? ", " : ".");
    }
    return annonce;
}

std::string annonceDuDeplacement(const partie& jeu, int c) {
    return std::to_string(jeu.colonneNumero(c).produit) + ", case " + std::to_string(c);
}

std::string annonceDeLaReussite(const partie& jeu) { return "Juste ! Score : " + std::to_string(jeu.score) + "."; }

std::string annonceDeLErreur(const partie& jeu) {
    return "Faux : " + calculDe(jeu.colonneNumero(jeu.cible)) + " font " + std::to_string(jeu.attendu) +
           ". Erreurs : " + std::to_string(jeu.erreurs) + ".";
}

std::string annonceDeLaDefaite(const partie& jeu) {
    return "Perdu ! Score : " + std::to_string(jeu.score) + ". Pour rejouer : Tab, puis Espace.";
}

std::string annonceARevoir(const std::vector<Calcul>& calculs) {
    std::string annonce(titreARevoir);
    // A plain space follows the title; from the second calculation on, the separator is a
    // semicolon.
    std::string_view separateur = " ";
    for (const Calcul& calcul : calculs) {
        annonce += separateur;
        annonce += calculDe(calcul) + ", " + std::to_string(calcul.produit);
        separateur = " ; ";
    }
    return annonce + ".";
}

}  // namespace chutecalc
