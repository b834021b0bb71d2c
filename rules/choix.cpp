#include "rules/choix.h"

#include "rules/progression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <initializer_list>
#include <optional>

namespace chutecalc {

namespace {

constexpr std::string_view blancs = " \t";

// Returns a view into the same text, so the text must outlive it. Blank or empty text gives an
// empty view.
std::string_view sansBlancs(std::string_view texte) {
    const auto debut = texte.find_first_not_of(blancs);
    if (debut == std::string_view::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(blancs) + 1 - debut);
}

// « mot » explication.
void signaler(Lecture& lecture, std::string_view mot, std::initializer_list<std::string_view> explication) {
    // The no-break spaces keep the guillemets on the same line as the word they enclose.
    lecture.nouvellePhrase().append("\u00AB\u00A0").append(mot).append("\u00A0\u00BB ");
    for (const std::string_view morceau : explication) {
        lecture.incompris.append(morceau);
    }
}

std::optional<int> table(std::string_view texte) {
    int nombre = 0;
    // from_chars skips no blanks and reports overflow as an error. Comparing fin with the end also
    // refuses a number with something after it, such as "7x".
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), nombre);
    if (erreur != std::errc{} || fin != texte.data() + texte.size() || nombre < premiereTable ||
        nombre > derniereTable) {
        return std::nullopt;
    }
    return nombre;
}

std::optional<int> chiffreHexadecimal(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return std::nullopt;
}

// A '%' that no two hexadecimal digits follow stays as it is, as browsers leave it.
std::string decode(std::string_view texte) {
    std::string clair;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        // Both digits must lie inside the text: "%37" has them and becomes "7", while the sign in
        // "100%" is kept.
        const auto fort = i + 2 < texte.size() ? chiffreHexadecimal(texte[i + 1]) : std::nullopt;
        const auto faible = fort ? chiffreHexadecimal(texte[i + 2]) : std::nullopt;
        if (texte[i] == '%' && faible) {
            clair += static_cast<char>(*fort * 16 + *faible);
            i += 2;
        } else {
            clair += texte[i] == '+' ? ' ' : texte[i];
        }
    }
    return clair;
}

// The table is in the order of the sorts, so that a sort finds its entry by its value.
static_assert(std::all_of(calculsProposes.begin(), calculsProposes.end(), [](const CalculPropose& p) {
    return &p - calculsProposes.begin() == static_cast<std::ptrdiff_t>(p.sorte);
}));

static_assert(std::all_of(commandesProposees.begin(), commandesProposees.end(), [](const CommandeProposee& p) {
    return &p - commandesProposees.begin() == static_cast<std::ptrdiff_t>(p.commande);
}));

const CalculPropose& propose(SorteDeCalcul sorte) { return calculsProposes.at(static_cast<std::size_t>(sorte)); }

// Each part of the margin's list, its first capitalised and the others not: every part
// begins with an unaccented letter.
void ajouterALaListe(std::string& texte, std::string_view morceau) {
    if (morceau.empty()) {
        return;
    }
    const std::size_t debut = texte.empty() ? 0 : texte.append(", ").size();
    texte.append(morceau);
    const auto lettre = static_cast<unsigned char>(texte[debut]);
    texte[debut] = static_cast<char>(debut == 0 ? std::toupper(lettre) : std::tolower(lettre));
}

}  // namespace

// The table at this rank among the chosen ones, in increasing order, counted from 0. The rank must
// be below nombreDeTables(), since nothing else stops the search.
int Choix::table(int rang) const {
    int table = premiereTable;
    // The rank goes down only on a chosen table, as the first test short-circuits the second. With
    // 7 and 8 chosen and rank 1, the loop passes 7, lowering the rank to 0, and stops at 8.
    while (!contient(table) || rang-- > 0) {
        ++table;
    }
    return table;
}

int intervalleDeDepartPour(Allure allure) {
    switch (allure) {
        case Allure::lente:
            return 2 * intervalleDeDepart;
        case Allure::tresLente:
            return 3 * intervalleDeDepart;
        case Allure::normale:
            break;
    }
    return intervalleDeDepart;
}

std::string pasDeLAllure(Allure allure) {
    const int secondes = intervalleDeDepartPour(allure) / 1000;
    const std::string pas =
        secondes == 1 ? "un pas par seconde" : "un pas toutes les " + std::to_string(secondes) + " secondes";
    return accelere(allure) ? pas + ", de plus en plus vite" : pas;
}

std::string nomDeLaTable(int table) { return "Table de " + std::to_string(table); }

void lireLesTables(std::string_view valeur, Lecture& lecture) {
    // Starts from no table, which stands for all of them, so a setting given twice keeps only its
    // last value.
    lecture.choix.tables = 0;
    if (sansBlancs(valeur) == toutesLesTables) {
        return;
    }
    bool uneTableDonnee = false;
    // For "7,8" debut goes 0, 2, 4: the last piece leaves it one past the size, which ends the
    // loop.
    for (std::size_t debut = 0; debut <= valeur.size();) {
        const auto virgule = std::min(valeur.find(',', debut), valeur.size());
        const std::string_view morceau = sansBlancs(valeur.substr(debut, virgule - debut));
        debut = virgule + 1;
        if (morceau.empty()) {
            continue;  // "7,,8" or a trailing comma, as a hand-typed link may have
        }
        // Set even when the piece is refused: it gets its own message, and the one about no table
        // at all would be wrong beside it.
        uneTableDonnee = true;
        if (const auto nombre = table(morceau)) {
            lecture.choix.ajouter(*nombre);
        } else {
            signaler(lecture, morceau,
                     {"n'est pas une table : les tables vont de ", std::to_string(premiereTable), " \u00E0 ",
                      std::to_string(derniereTable), "."});
        }
    }
    if (!uneTableDonnee) {
        lecture.nouvellePhrase().append("Aucune table n'est donn\u00E9e : toutes les tables sont jou\u00E9es.");
    }
}

// An unknown or empty speed is reported and leaves the pace as it was.
void lireLaVitesse(std::string_view valeur, Lecture& lecture) {
    const std::string_view vitesse = sansBlancs(valeur);
    if (vitesse == vitesseLente) {
        lecture.choix.allure = Allure::lente;
    } else if (vitesse == vitesseTresLente || vitesse == "tr\u00E8s-lente") {
        lecture.choix.allure = Allure::tresLente;
    } else if (vitesse == vitesseNormale) {
        lecture.choix.allure = Allure::normale;
    } else {
        signaler(lecture, vitesse,
                 {"n'est pas une vitesse : ", vitesseLente, ", ", vitesseTresLente, " ou ", vitesseNormale, "."});
    }
}

void lireLeCalcul(std::string_view valeur, Lecture& lecture) {
    const std::string_view mot = sansBlancs(valeur);
    const auto* const propose = std::find_if(calculsProposes.begin(), calculsProposes.end(),
                                             [mot](const CalculPropose& p) { return p.mot == mot; });
    if (propose != calculsProposes.end()) {
        lecture.choix.calcul = propose->sorte;
    } else if (mot == "m\u00E9lange") {
        lecture.choix.calcul = SorteDeCalcul::melange;
    } else {
        signaler(lecture, mot,
                 {"n'est pas un calcul du jeu : ", calculsProposes[1].mot, ", ", calculsProposes[2].mot, ", ",
                  calculsProposes[3].mot, " ou ", calculsProposes[0].mot, "."});
    }
}

void lireLaCommande(std::string_view valeur, Lecture& lecture) {
    const std::string_view mot = sansBlancs(valeur);
    const auto* const proposee = std::find_if(commandesProposees.begin(), commandesProposees.end(),
                                              [mot](const CommandeProposee& p) { return p.mot == mot; });
    if (proposee != commandesProposees.end()) {
        lecture.choix.commande = proposee->commande;
    } else {
        signaler(lecture, mot,
                 {"n'est pas une commande du jeu : ", commandesProposees[1].mot, ", ", commandesProposees[2].mot,
                  " ou ", commandesProposees[0].mot, "."});
    }
}

void lireLaRevue(std::string_view valeur, Lecture& lecture) {
    const std::string_view reponse = sansBlancs(valeur);
    if (reponse == oui || reponse == non) {
        lecture.choix.revoir = reponse == oui;
    } else {
        signaler(lecture, reponse, {"ne dit pas si les calculs manqu\u00E9s reviennent : ", oui, " ou ", non, "."});
    }
}

void lireLeReglage(std::string_view cle, std::string_view valeur, Lecture& lecture) {
    if (cle == cleDesTables) {
        lireLesTables(valeur, lecture);
    } else if (cle == cleDeLaVitesse) {
        lireLaVitesse(valeur, lecture);
    } else if (cle == cleDuCalcul) {
        lireLeCalcul(valeur, lecture);
    } else if (cle == cleDeLaRevue) {
        lireLaRevue(valeur, lecture);
    } else if (cle == cleDeLaCommande) {
        lireLaCommande(valeur, lecture);
    } else {
        signaler(lecture, cle,
                 {"n'est pas un r\u00E9glage du jeu : ", cleDesTables, ", ", cleDeLaVitesse, ", ", cleDuCalcul, ", ",
                  cleDeLaRevue, " ou ", cleDeLaCommande, "."});
    }
}

// Cuts at '&' and '=' before decoding, so that an encoded separator inside a value stays part of
// that value.
Lecture lireLeLien(std::string_view requete) {
    Lecture lecture;
    for (std::size_t debut = 0; debut < requete.size();) {
        const auto fin = std::min(requete.find('&', debut), requete.size());
        const std::string_view partie = requete.substr(debut, fin - debut);
        debut = fin + 1;
        if (partie.empty()) {
            continue;
        }
        const auto egal = std::min(partie.find('='), partie.size());
        const std::string cle = decode(partie.substr(0, egal));
        // Without '=', egal is the size of the piece; the clamp then gives an empty value where
        // substr would throw for a start past the end.
        lireLeReglage(sansBlancs(cle), decode(partie.substr(std::min(egal + 1, partie.size()))), lecture);
    }
    return lecture;
}

std::string requeteDuChoix(const Choix& choix) {
    std::string requete;
    for (int rang = 0; rang < choix.nombreDeTables(); ++rang) {
        requete.append(rang == 0 ? cleDesTables : ",");
        requete.append(rang == 0 ? "=" : "").append(std::to_string(choix.table(rang)));
    }
    if (!accelere(choix.allure)) {
        requete.append(requete.empty() ? "" : "&").append(cleDeLaVitesse).append("=");
        requete.append(choix.allure == Allure::lente ? vitesseLente : vitesseTresLente);
    }
    if (choix.calcul != SorteDeCalcul::multiplication) {
        requete.append(requete.empty() ? "" : "&").append(cleDuCalcul).append("=").append(propose(choix.calcul).mot);
    }
    if (choix.revoir) {
        requete.append(requete.empty() ? "" : "&").append(cleDeLaRevue).append("=").append(oui);
    }
    if (choix.commande != Commande::fleches) {
        requete.append(requete.empty() ? "" : "&").append(cleDeLaCommande).append("=");
        requete.append(commandesProposees.at(static_cast<std::size_t>(choix.commande)).mot);
    }
    return requete;
}

std::string texteDuChoix(const Choix& choix) {
    const int nombre = choix.nombreDeTables();
    std::string tables = nombre == 1 ? nomDeLaTable(choix.table(0)) : nombre == 0 ? "" : "Tables de ";
    for (int rang = 0; nombre > 1 && rang < nombre; ++rang) {
        tables.append(rang == 0 ? "" : rang + 1 == nombre ? " et " : ", ").append(std::to_string(choix.table(rang)));
    }
    std::string texte;
    ajouterALaListe(texte, tables);
    if (!accelere(choix.allure)) {
        ajouterALaListe(texte, choix.allure == Allure::lente ? "vitesse lente" : "vitesse tr\u00E8s lente");
    }
    ajouterALaListe(texte, propose(choix.calcul).dansLaMarge);
    if (choix.revoir) {
        ajouterALaListe(texte, texteDeLaRevue);
    }
    ajouterALaListe(texte, commandesProposees.at(static_cast<std::size_t>(choix.commande)).dansLaMarge);
    return texte;
}

}  // namespace chutecalc
