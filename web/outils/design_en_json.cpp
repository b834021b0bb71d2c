// A build tool: writes the window's design table as JSON, for the step that makes the
// page (its geometry and texts) and for the page's tests, which check the page
// against it. Run on the build machine while the page is built.
//
// usage: design_en_json > design.json

#include "rules/choix.h"
#include "rules/design.h"
#include "rules/formes.h"

#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using chutecalc::Composant;

// Returns the text with its JSON quotes. A quote, a backslash and a line break are escaped, since
// raw they would end the string early or make it invalid; other bytes pass unchanged. Multi-byte
// UTF-8 characters come through whole, as none of their bytes equals one of those three.
std::string enChaine(std::string_view texte) {
    std::string json = "\"";
    for (const char caractere : texte) {
        switch (caractere) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            default:
                json += caractere;
        }
    }
    return json + "\"";
}

std::string enCouleur(std::optional<chutecalc::Couleur> couleur) {
    // A bare null, without quotes, keeps an unset colour distinct from black, which is "#000000".
    if (!couleur) {
        return "null";
    }
    // A stream of its own, so that hexadecimal does not stay set on std::cout, where main writes
    // decimal numbers.
    std::ostringstream hexadecimal;
    // The width holds for the next output only, so it is set after the '#': 0xFF is padded to
    // 0000FF.
    hexadecimal << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << *couleur;
    return enChaine(hexadecimal.str());
}

std::string enRectangle(const chutecalc::Rectangle& r) {
    return "{\"gauche\": " + std::to_string(r.gauche) + ", \"haut\": " + std::to_string(r.haut) +
           ", \"largeur\": " + std::to_string(r.largeur) + ", \"hauteur\": " + std::to_string(r.hauteur) + "}";
}

std::string_view enNature(chutecalc::Nature nature) {
    switch (nature) {
        case chutecalc::Nature::forme:
            return "forme";
        case chutecalc::Nature::libelle:
            return "libelle";
        case chutecalc::Nature::paragraphe:
            return "paragraphe";
        case chutecalc::Nature::panneau:
            return "panneau";
        case chutecalc::Nature::bouton:
            return "bouton";
        case chutecalc::Nature::ligneDeTexte:
            return "ligneDeTexte";
        case chutecalc::Nature::texteLong:
            return "texteLong";
        case chutecalc::Nature::tableau:
            return "tableau";
    }
    return "";
}

// Texts go through enChaine, which adds their quotes; numbers and booleans are written bare. An
// unset police gives null, while one set to 0 gives 0.
std::string enObjet(const Composant& c) {
    return "{\"nom\": " + enChaine(c.nom) + ", \"nature\": " + enChaine(enNature(c.nature)) +
           ", \"place\": " + enRectangle(c.place) + ", \"visible\": " + (c.visible ? "true" : "false") +
           ", \"texte\": " + enChaine(c.texte) + ", \"nomAccessible\": " + enChaine(c.nomAccessible) +
           ", \"fond\": " + enCouleur(c.fond) + ", \"encre\": " + enCouleur(c.encre) +
           ", \"police\": " + (c.police ? std::to_string(*c.police) : "null") +
           ", \"colonne\": " + std::to_string(c.colonne) + ", \"marge\": " + std::to_string(c.marge) + "}";
}

// An unset bordure gives null instead of an object. The conditional needs its parentheses: + binds
// tighter than ?:, and would draw the text before it into the condition.
std::string enObjet(const chutecalc::Retouche& r) {
    return "{\"nom\": " + enChaine(r.nom) + ", \"fond\": " + enCouleur(r.fond) + ", \"encre\": " + enCouleur(r.encre) +
           ", \"bordure\": " +
           (r.bordure ? "{\"couleur\": " + enCouleur(r.bordure->couleur) +
                            ", \"epaisseur\": " + std::to_string(r.bordure->epaisseur) + "}"
                      : "null") +
           "}";
}

}  // namespace

// What the teacher's page offers: the settings' keys, each table, each sort of
// calculation and each pace with the words the rules give them; the sort and the pace a
// game has without a choice are the defaults; and the box for missed calculations
// coming back.
std::string enJsonDesChoix() {
    std::string json = "{\"cleDesTables\": " + enChaine(chutecalc::cleDesTables) +
                       ", \"cleDeLaVitesse\": " + enChaine(chutecalc::cleDeLaVitesse) +
                       ", \"cleDuCalcul\": " + enChaine(chutecalc::cleDuCalcul) +
                       ", \"cleDeLaCommande\": " + enChaine(chutecalc::cleDeLaCommande) +
                       ", \"cleDeLaRevue\": " + enChaine(chutecalc::cleDeLaRevue) + R"(, "revue": {"mot": )" +
                       enChaine(chutecalc::oui) + ", \"nom\": " + enChaine(chutecalc::texteDeLaRevue) +
                       "}, \"tables\": [";
    for (int table = chutecalc::premiereTable; table <= chutecalc::derniereTable; ++table) {
        json += (table == chutecalc::premiereTable ? "{\"mot\": " : ", {\"mot\": ") + enChaine(std::to_string(table)) +
                ", \"nom\": " + enChaine(chutecalc::nomDeLaTable(table)) + "}";
    }
    json += "], \"calculs\": [";
    for (const chutecalc::CalculPropose& propose : chutecalc::calculsProposes) {
        json += (json.back() == '[' ? "{\"mot\": " : ", {\"mot\": ") + enChaine(propose.mot) +
                ", \"nom\": " + enChaine(propose.nom) +
                ", \"exemple\": " + enChaine(chutecalc::exempleDuCalcul(propose.sorte)) +
                ", \"parDefaut\": " + (propose.sorte == chutecalc::Choix{}.calcul ? "true" : "false") + "}";
    }
    json += "], \"commandes\": [";
    for (std::size_t rang = 0; rang < chutecalc::commandesProposees.size(); ++rang) {
        const chutecalc::CommandeProposee& proposee = chutecalc::commandesProposees.at(rang);
        json += (rang == 0 ? "{\"mot\": " : ", {\"mot\": ") + enChaine(proposee.mot) +
                ", \"nom\": " + enChaine(chutecalc::nomsDesCommandes.at(rang)) +
                ", \"parDefaut\": " + (proposee.commande == chutecalc::Choix{}.commande ? "true" : "false") + "}";
    }
    json += "], \"vitesses\": [";
    for (const chutecalc::AllureProposee& proposee : chutecalc::alluresProposees) {
        json += (json.back() == '[' ? "{\"mot\": " : ", {\"mot\": ") + enChaine(proposee.mot) +
                ", \"nom\": " + enChaine(proposee.nom) +
                ", \"pas\": " + enChaine(chutecalc::pasDeLAllure(proposee.allure)) +
                ", \"parDefaut\": " + (proposee.allure == chutecalc::Choix{}.allure ? "true" : "false") + "}";
    }
    return json + "]}";
}

int main() {
    const auto& fenetre = chutecalc::fenetreDuJeu;
    std::cout << "{\n\"fenetre\": {\"titre\": " << enChaine(fenetre.titre)
              << ", \"nomAccessible\": " << enChaine(fenetre.nomAccessible) << ", \"largeur\": " << fenetre.largeur
              << ", \"hauteur\": " << fenetre.hauteur << ", \"fond\": " << enCouleur(fenetre.fond)
              << ", \"police\": " << enChaine(fenetre.police)
              << ", \"policeDeRemplacement\": " << enChaine(fenetre.policeDeRemplacement)
              << ", \"taillePolice\": " << fenetre.taillePolice
              << "},\n\"aireDeJeu\": " << enRectangle(chutecalc::aireDeJeu)
              << ",\n\"textes\": {\"sansJavaScript\": " << enChaine(chutecalc::sansJavaScript)
              << ", \"sansDemarrage\": " << enChaine(chutecalc::sansDemarrage) << "},\n\"choix\": " << enJsonDesChoix()
              << ",\n\"ordreDeTabulation\": [";
    for (std::size_t i = 0; i < chutecalc::ordreDeTabulation.size(); ++i) {
        std::cout << (i == 0 ? "" : ", ")
                  << enChaine(chutecalc::design.at(chutecalc::ordreDeTabulation.at(i).rang).nom);
    }
    std::cout << "],\n\"composants\": [\n";
    for (std::size_t rang = 0; rang < chutecalc::design.size(); ++rang) {
        std::cout << (rang == 0 ? "  " : ",\n  ") << enObjet(chutecalc::design.at(rang));
    }
    std::cout << "\n],\n\"plusDeContraste\": [\n";
    for (std::size_t rang = 0; rang < chutecalc::plusDeContraste.size(); ++rang) {
        std::cout << (rang == 0 ? "  " : ",\n  ") << enObjet(chutecalc::plusDeContraste.at(rang));
    }
    // The background of a map's cell, by its state's number.
    std::cout << "\n],\n\"teintesDesEtats\": [";
    for (std::size_t etat = 0; etat < chutecalc::teintesDesEtats.size(); ++etat) {
        std::cout << (etat == 0 ? "" : ", ") << enCouleur(chutecalc::teintesDesEtats.at(etat));
    }
    std::cout << "]\n}\n";
    return 0;
}
