#include "rules/formes.h"

namespace chutecalc {

namespace {

Forme facteurInconnu(Hasard& hasard) {
    return hasard.tirer(0, 1) == 0 ? Forme::secondFacteurInconnu : Forme::premierFacteurInconnu;
}

}  // namespace

std::uint8_t reponse(const Calcul& calcul) {
    switch (calcul.forme) {
        case Forme::division:
        case Forme::premierFacteurInconnu:
            return calcul.facteur1;
        case Forme::secondFacteurInconnu:
            return calcul.facteur2;
        case Forme::multiplication:
            break;
    }
    return calcul.produit;
}

std::string notation(const Calcul& calcul) {
    const std::string facteur1 = std::to_string(calcul.facteur1);
    const std::string facteur2 = std::to_string(calcul.facteur2);
    const std::string produit = std::to_string(calcul.produit);
    switch (calcul.forme) {
        case Forme::division:
            return produit + " : " + facteur2;
        case Forme::secondFacteurInconnu:
            return facteur1 + "x? = " + produit;
        case Forme::premierFacteurInconnu:
            return "?x" + facteur2 + " = " + produit;
        case Forme::multiplication:
            break;
    }
    return facteur1 + "x" + facteur2;
}

std::string correction(const Calcul& calcul) {
    if (calcul.forme == Forme::division) {
        return notation(calcul) + " = " + std::to_string(reponse(calcul));
    }
    return notation({calcul.facteur1, calcul.facteur2, calcul.produit}) + " = " + std::to_string(calcul.produit);
}

std::string exempleDuCalcul(SorteDeCalcul sorte) {
    const auto exemple = [](Forme forme) { return notation({7, 8, 56, forme}); };
    switch (sorte) {
        case SorteDeCalcul::multiplication:
            return exemple(Forme::multiplication);
        case SorteDeCalcul::division:
            return exemple(Forme::division);
        case SorteDeCalcul::facteur:
            return exemple(Forme::secondFacteurInconnu);
        case SorteDeCalcul::melange:
            break;
    }
    return {};
}

std::string ceQueDemandeLaBrique(SorteDeCalcul sorte) {
    const std::string division = exempleDuCalcul(SorteDeCalcul::division);
    const std::string facteur = exempleDuCalcul(SorteDeCalcul::facteur);
    switch (sorte) {
        case SorteDeCalcul::division:
            return "La brique porte une division, comme " + division +
                   " : dirigez-la vers la case qui montre combien de fois 8 va dans 56.";
        case SorteDeCalcul::facteur:
            return "Sur la brique, un facteur manque, comme dans " + facteur +
                   " : dirigez-la vers la case qui montre le facteur qui manque.";
        case SorteDeCalcul::melange:
            return "La brique porte une multiplication, une division comme " + division +
                   ", ou un facteur manque, comme dans " + facteur + " : dirigez-la vers la case qui y r\u00E9pond.";
        case SorteDeCalcul::multiplication:
            break;
    }
    return {};
}

Forme tirerLaForme(SorteDeCalcul sorte, Hasard& hasard) {
    switch (sorte) {
        case SorteDeCalcul::division:
            return Forme::division;
        case SorteDeCalcul::facteur:
            return facteurInconnu(hasard);
        case SorteDeCalcul::melange: {
            const int tiree = hasard.tirer(1, 3);
            return tiree == 1 ? Forme::multiplication : tiree == 2 ? Forme::division : facteurInconnu(hasard);
        }
        case SorteDeCalcul::multiplication:
            break;
    }
    return Forme::multiplication;
}

}  // namespace chutecalc
