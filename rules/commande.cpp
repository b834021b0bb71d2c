#include "rules/commande.h"

namespace chutecalc {

namespace {

Contact deDeuxContacteurs(Appui appui) {
    switch (appui) {
        case Appui::espace:
        case Appui::clicGauche:
        case Appui::toucher:
        case Appui::manetteA:
            return Contact::premier;
        case Appui::entree:
        case Appui::clicDroit:
        case Appui::manetteB:
            return Contact::second;
        case Appui::autreClic:
        case Appui::manetteGauche:
        case Appui::manetteDroite:
        case Appui::manetteBas:
        case Appui::autreBoutonDeManette:
            break;
    }
    return Contact::aucun;
}

}  // namespace

Contact contactDe(Commande commande, Appui appui) {
    switch (commande) {
        case Commande::deuxContacteurs:
            return deDeuxContacteurs(appui);
        case Commande::unContacteur:
            return Contact::premier;
        case Commande::fleches:
            break;
    }
    return Contact::aucun;
}

std::string commentJouer(Commande commande) {
    switch (commande) {
        case Commande::deuxContacteurs:
            return "Avec deux contacteurs : le premier (Espace) d\u00E9place la brique d'une case vers la droite, et "
                   "le "
                   "second (Entr\u00E9e) la l\u00E2che sur la case qu'elle survole. Le premier lance aussi une "
                   "nouvelle "
                   "partie ; apr\u00E8s une partie perdue, le second rejoue les erreurs.";
        case Commande::unContacteur:
            return "Avec un contacteur : la brique passe seule de case en case ; un appui la l\u00E2che sur la case "
                   "entour\u00E9e, ou lance une partie.";
        case Commande::fleches:
            break;
    }
    return {};
}

}  // namespace chutecalc
