#include "rules/annonces.h"

#include "rules/formes.h"
#include "rules/revision.h"

namespace chutecalc {

namespace {

// The calculation of the whole fact, and its result: "7 fois 8" and 56; "56 divisé par
// 8" and 7. A missing factor, once found, is the multiplication.
std::string calculDe(const Calcul& calcul) {
    if (calcul.forme == Forme::division) {
        return std::to_string(calcul.produit) + " divis\u00E9 par " + std::to_string(calcul.facteur2);
    }
    return std::to_string(calcul.facteur1) + " fois " + std::to_string(calcul.facteur2);
}

std::string resultatDe(const Calcul& calcul) {
    return std::to_string(calcul.forme == Forme::division ? reponse(calcul) : calcul.produit);
}

// What the brick asks, as a sentence: "7 fois 8.", "56 divisé par 8.", "7 fois combien
// font 56 ?", "Combien de fois 8 font 56 ?".
std::string questionDe(const Calcul& calcul) {
    const std::string produit = std::to_string(calcul.produit);
    switch (calcul.forme) {
        case Forme::secondFacteurInconnu:
            return std::to_string(calcul.facteur1) + " fois combien font " + produit + " ?";
        case Forme::premierFacteurInconnu:
            return "Combien de fois " + std::to_string(calcul.facteur2) + " font " + produit + " ?";
        case Forme::multiplication:
        case Forme::division:
            break;
    }
    return calculDe(calcul) + ".";
}

}  // namespace

std::string annonceDuChoix(const Choix& choix) {
    std::string annonce = texteDuChoix(choix);
    // An empty choice stays empty instead of becoming a lone full stop.
    return annonce.empty() ? annonce : annonce + ".";
}

std::string annonceDuLancement(const partie& jeu) {
    std::string annonce = questionDe(jeu.colonneNumero(jeu.cible)) + " R\u00E9ponses : ";
    for (int c = 1; c <= nombreColonnes; ++c) {
        annonce += std::to_string(reponse(jeu.colonneNumero(c))) + (c < nombreColonnes ? ", " : ".");
    }
    return annonce;
}

std::string annonceDuDeplacement(const partie& jeu, int c) {
    return std::to_string(reponse(jeu.colonneNumero(c))) + ", case " + std::to_string(c);
}

std::string annonceDeLaReussite(const partie& jeu) { return "Juste ! Score : " + std::to_string(jeu.score) + "."; }

std::string annonceDeLErreur(const partie& jeu) {
    const Calcul& brique = jeu.colonneNumero(jeu.cible);
    return "Faux : " + calculDe(brique) + (brique.forme == Forme::division ? " \u00E9gale " : " font ") +
           resultatDe(brique) + ". Erreurs : " + std::to_string(jeu.erreurs) + ".";
}

std::string annonceDeLaDefaite(const partie& jeu) {
    return "Perdu ! Score : " + std::to_string(jeu.score) + ". Pour rejouer : Tab, puis Espace.";
}

std::string annonceARevoir(const std::vector<Calcul>& calculs) {
    std::string annonce(titreARevoir);
    std::string_view separateur = " ";
    for (const Calcul& calcul : unParFait(calculs)) {
        annonce += separateur;
        annonce += calculDe(calcul) + ", " + resultatDe(calcul);
        separateur = " ; ";
    }
    return annonce + ".";
}

}  // namespace chutecalc
