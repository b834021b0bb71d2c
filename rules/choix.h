#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace chutecalc {

// What a teacher sets for a class, outside the child's screen: which tables the game
// asks, how fast the brick falls, what the brick asks of each fact, whether what the
// child missed comes back, and how the child plays. No choice is the designed game.

/// How fast the brick falls: the design's pace, which grows faster with the score, or
/// a slow one, which never does.
enum class Allure : std::uint8_t { normale, lente, tresLente };

/// What the brick asks of the facts drawn: their product, as the design does; a
/// division by one of their factors; the factor missing beside the other and the
/// product; or, brick by brick, any of the three.
enum class SorteDeCalcul : std::uint8_t { multiplication, division, facteur, melange };

/// How the child plays: with the arrows and taps, as the design does; with two
/// switches, one that moves the brick and one that drops it; or with one switch, which
/// drops the brick as it passes from column to column by itself.
enum class Commande : std::uint8_t { fleches, deuxContacteurs, unContacteur };

/// The tables a teacher may choose, the table of n being n times 1 to 10, as a class
/// recites it.
inline constexpr int premiereTable = 1;
inline constexpr int derniereTable = 12;
inline constexpr int dernierMultiple = 10;

struct Choix {
    /// Bit n for the table of n; none, the design's progression.
    std::uint16_t tables = 0;
    Allure allure = Allure::normale;
    SorteDeCalcul calcul = SorteDeCalcul::multiplication;
    /// A calculation landed wrong comes back a few bricks later, until it is known.
    bool revoir = false;
    Commande commande = Commande::fleches;

    [[nodiscard]] bool tablesChoisies() const { return tables != 0; }
    [[nodiscard]] bool contient(int table) const { return (tables >> table & 1U) != 0; }
    /// @pre premiereTable <= table <= derniereTable
    void ajouter(int table) { tables = static_cast<std::uint16_t>(tables | 1U << table); }
    [[nodiscard]] int nombreDeTables() const { return std::popcount(tables); }
    /// The chosen table of that rank, the smallest being of rank 0.
    /// @pre 0 <= rang < nombreDeTables()
    [[nodiscard]] int table(int rang) const;

    friend bool operator==(const Choix&, const Choix&) = default;
};

/// The fall timer's interval when a game starts, in milliseconds.
int intervalleDeDepartPour(Allure allure);

/// Whether the fall grows faster as the score grows.
constexpr bool accelere(Allure allure) { return allure == Allure::normale; }

/// A choice read from a teacher's words, and what in them was not understood, each
/// said in a sentence an adult understands. What was understood is kept: a wrong table
/// beside good ones leaves the good ones.
struct Lecture {
    Choix choix;
    /// A sentence a line.
    std::string incompris;

    /// Where the next sentence is to be written, on a line of its own.
    std::string& nouvellePhrase() { return incompris.empty() ? incompris : incompris.append("\n"); }
};

/// The names of the settings, in a link, on the command line and in a settings file.
inline constexpr std::string_view cleDesTables = "tables";
inline constexpr std::string_view cleDeLaVitesse = "vitesse";
inline constexpr std::string_view cleDuCalcul = "calcul";
inline constexpr std::string_view cleDeLaRevue = "revoir";
inline constexpr std::string_view cleDeLaCommande = "commande";

/// The words of the settings' values that are not numbers.
inline constexpr std::string_view toutesLesTables = "toutes";
inline constexpr std::string_view vitesseNormale = "normale";
inline constexpr std::string_view vitesseLente = "lente";
inline constexpr std::string_view vitesseTresLente = "tres-lente";
inline constexpr std::string_view oui = "oui";
inline constexpr std::string_view non = "non";

/// What the margin says of missed calculations that come back, and the teacher's page
/// beside its box.
inline constexpr std::string_view texteDeLaRevue = "Les calculs manqu\u00E9s reviennent";

/// A sort of calculation as the teacher's page and the help offer it: its word in the
/// settings, its name on the page, and what the margin says of it, nothing for the
/// design's.
struct CalculPropose {
    SorteDeCalcul sorte;
    std::string_view mot;
    std::string_view nom;
    std::string_view dansLaMarge;
};

/// The sorts of calculation, the design's first.
inline constexpr std::array calculsProposes{
    CalculPropose{SorteDeCalcul::multiplication, "multiplication", "Multiplication", ""},
    CalculPropose{SorteDeCalcul::division, "division", "Division", "divisions"},
    CalculPropose{SorteDeCalcul::facteur, "facteur", "Facteur manquant", "facteur manquant"},
    CalculPropose{SorteDeCalcul::melange, "melange", "Les trois m\u00E9lang\u00E9s", "calculs m\u00E9lang\u00E9s"},
};

/// A way of playing as the margin and the settings say it: its word in the settings, and
/// what the margin says of it, nothing for the design's.
struct CommandeProposee {
    Commande commande;
    std::string_view mot;
    std::string_view dansLaMarge;
};

/// The ways of playing, the design's first.
inline constexpr std::array commandesProposees{
    CommandeProposee{Commande::fleches, "fleches", ""},
    CommandeProposee{Commande::deuxContacteurs, "deux-contacteurs", "deux contacteurs"},
    CommandeProposee{Commande::unContacteur, "un-contacteur", "un contacteur"},
};

/// What each way of playing does, in the order of `commandesProposees`, as the teacher's
/// page and the help say it (the game's page never does: it is left out of it).
inline constexpr std::array nomsDesCommandes{
    std::string_view{"Fl\u00E8ches ou toucher"},
    std::string_view{"Deux contacteurs : Espace d\u00E9place la brique, Entr\u00E9e la l\u00E2che"},
    std::string_view{"Un contacteur : la brique passe de case en case, un appui la l\u00E2che"},
};

/// A pace as the teacher's page and the help offer it: its word in the settings, and
/// its name on the page.
struct AllureProposee {
    Allure allure;
    std::string_view mot;
    std::string_view nom;
};

/// The paces, the design's first.
inline constexpr std::array alluresProposees{
    AllureProposee{Allure::normale, vitesseNormale, "Normale"},
    AllureProposee{Allure::lente, vitesseLente, "Lente"},
    AllureProposee{Allure::tresLente, vitesseTresLente, "Tr\u00E8s lente"},
};

/// What a pace does, from its interval: "un pas par seconde, de plus en plus vite", "un
/// pas toutes les 2 secondes".
std::string pasDeLAllure(Allure allure);

/// "Table de 7": one table, as the margin and the teacher's page name it.
std::string nomDeLaTable(int table);

/// "7,8" or "2, 5, 10"; "toutes", the design's progression.
void lireLesTables(std::string_view valeur, Lecture& lecture);

/// "lente", "tres-lente" (or "très-lente"); "normale", the design's.
void lireLaVitesse(std::string_view valeur, Lecture& lecture);

/// "division", "facteur", "melange" (or "mélange"); "multiplication", the design's.
void lireLeCalcul(std::string_view valeur, Lecture& lecture);

/// "deux-contacteurs", "un-contacteur"; "fleches", the design's.
void lireLaCommande(std::string_view valeur, Lecture& lecture);

/// "oui" or "non"; "non", the design's.
void lireLaRevue(std::string_view valeur, Lecture& lecture);

/// One setting by its name; a name that is none of the above is not understood.
void lireLeReglage(std::string_view cle, std::string_view valeur, Lecture& lecture);

/// The query of a link, without its "?": "tables=7,8&vitesse=lente", its parts
/// percent-encoded or not, as a browser or a messaging app may have left them.
Lecture lireLeLien(std::string_view requete);

/// The choice as a link's query says it:
/// "tables=7,8&vitesse=lente&calcul=division&revoir=oui&commande=un-contacteur";
/// nothing for the designed game.
std::string requeteDuChoix(const Choix& choix);

/// What the screen says of the choice: "Tables de 7 et 8, vitesse lente", "Table de
/// 6", "Vitesse très lente", "Divisions", "Table de 6, facteur manquant, les calculs
/// manqués reviennent"; nothing for the designed game.
std::string texteDuChoix(const Choix& choix);

}  // namespace chutecalc
