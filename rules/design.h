#pragma once

#include "rules/geometrie.h"
#include "rules/partie.h"
#include "rules/progression.h"
#include "rules/releve.h"
#include "rules/tables.h"
#include "rules/textes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace chutecalc {

// The window's design, as a form editor would hold it: every component with its
// place, colours, font and text. The desktop window builds its widgets by walking
// this table, and the page's geometry and texts are written from it when the page is
// built; no other file names these numbers.

/// A rectangle of the design, in pixels of the window's client area.
struct Rectangle {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;

    [[nodiscard]] constexpr int droite() const { return gauche + largeur; }
    [[nodiscard]] constexpr int bas() const { return haut + hauteur; }
    /// Its left and top edges are its own, its right and bottom ones its neighbours'.
    [[nodiscard]] constexpr bool contient(Position point) const {
        return point.gauche >= gauche && point.gauche < droite() && point.haut >= haut && point.haut < bas();
    }
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

/// What kind of component a row describes, as a toolkit offers them.
enum class Nature {
    forme,         ///< a filled rectangle with a 1-pixel outline in its ink
    libelle,       ///< a line of text as large as itself, from its top-left corner
    paragraphe,    ///< a text from its top-left corner that wraps at its right edge
    panneau,       ///< a 1-pixel raised bevel around a caption centred both ways
    bouton,        ///< a push button
    ligneDeTexte,  ///< a single-line text box
    texteLong,     ///< a multi-line text box that wraps at its right edge
    tableau,       ///< a table of cells under a caption, with row and column headers
};

inline constexpr Couleur vert = 0x008000;
inline constexpr Couleur rouge = 0xFF0000;
inline constexpr Couleur noir = 0x000000;

struct Composant {
    std::string_view nom;
    Nature nature = Nature::libelle;
    /// A label's size is its text's in its font; the table gives the designed one.
    Rectangle place;
    bool visible = true;
    std::string_view texte;
    /// What a screen reader calls the component, where its text does not say it;
    /// a panel's caption comes after it ("Réponse 1 : 56").
    std::string_view nomAccessible;
    /// Without one, the toolkit's own: the system's colours for buttons and text boxes.
    std::optional<Couleur> fond;
    std::optional<Couleur> encre;
    /// Character height in pixels; without one, the window's.
    std::optional<int> police;
    /// The answer column (1 to 5) whose product the component shows, or 0.
    int colonne = 0;
    /// Pixels between a paragraph's edges and its text, where it has a background of its own.
    int marge = 0;
};

/// The window itself.
struct Formulaire {
    std::string_view titre;
    /// What a screen reader calls the window itself when the focus comes to it, where
    /// the window is a page and has to be named.
    std::string_view nomAccessible;
    /// Where the window opens, frame included.
    Rectangle bords;
    /// The client area that holds the design.
    int largeur = 0;
    int hauteur = 0;
    Couleur fond = vert;
    std::string_view police;
    /// The free look-alike of `police`, for the systems that lack it: the page carries it.
    std::string_view policeDeRemplacement;
    int taillePolice = 0;
};

inline constexpr Formulaire fenetreDuJeu{
    .titre = "CHUTECALC",
    .nomAccessible = "Aire de jeu",
    .bords = {.gauche = 277, .haut = 114, .largeur = 618, .hauteur = 542},
    .largeur = 602,
    .hauteur = 503,
    .fond = vert,
    .police = "Comic Sans MS",
    .policeDeRemplacement = "Comic Neue",
    .taillePolice = 16,
};

/// The play field: the columns from the brick's launch row down to the answer boxes'
/// top row, which is its bottom outline row.
inline constexpr Rectangle terrain{.gauche = bordLePlusAGauche,
                                   .haut = depart.haut,
                                   .largeur = bordLePlusADroite + largeurCase - bordLePlusAGauche,
                                   .hauteur = hautDesReponses + 1 - depart.haut};

/// The field with its answer boxes: where a tap steers or hastens the brick, and what a
/// phone's layout scales as one piece.
inline constexpr Rectangle aireDeJeu{.gauche = terrain.gauche,
                                     .haut = terrain.haut,
                                     .largeur = terrain.largeur,
                                     .hauteur = basDesReponses - terrain.haut};

constexpr Rectangle caseDeReponse(int c) {
    return {.gauche = bordColonne(c), .haut = hautDesReponses, .largeur = largeurCase, .hauteur = hauteurCase};
}

constexpr Composant reponse(std::string_view nom, int c, std::string_view nomAccessible) {
    return {.nom = nom,
            .nature = Nature::panneau,
            .place = caseDeReponse(c),
            .nomAccessible = nomAccessible,
            .fond = 0x83E3A0,
            .colonne = c};
}

/// Every component, in the order of creation, which is also their stacking order:
/// the shape and the labels beneath every panel, button and text box.
inline constexpr std::array design{
    Composant{.nom = "Shape1", .nature = Nature::forme, .place = terrain, .fond = blanc, .encre = noir},
    Composant{.nom = "Label1", .place = {24, 88, 53, 23}, .texte = "Score :"},
    Composant{.nom = "Label2",
              .place = {200, 184, 214, 95},
              .visible = false,
              .texte = "Perdu !",
              .fond = teintes.back(),
              .encre = rouge,
              .police = 67},
    Composant{.nom = "Label3",
              .place = {136, 456, 348, 29},
              .visible = false,
              .texte = texteDeLAlerte,
              .nomAccessible = "Alerte",
              .fond = vert,
              .encre = rouge,
              .police = 21},
    // What the teacher chose, and what of it the game did not understand, in the margin
    // under the score: shown only when there is something to say.
    Composant{.nom = "Label4", .nature = Nature::paragraphe, .place = {16, 168, 144, 96}, .visible = false},
    Composant{
        .nom = "Label5", .nature = Nature::paragraphe, .place = {16, 272, 144, 176}, .visible = false, .police = 13},
    // In the right margin, beside the field: the right answer after a wrong landing, and
    // at the loss the calculations missed in the game, black on white to be read at a glance.
    Composant{.nom = "Label6",
              .nature = Nature::paragraphe,
              .place = {457, 104, 129, 40},
              .visible = false,
              .fond = blanc,
              .encre = noir,
              .police = 21,
              .marge = 4},
    Composant{.nom = "Label7",
              .nature = Nature::paragraphe,
              .place = {457, 160, 129, 273},
              .visible = false,
              .fond = blanc,
              .encre = noir,
              .marge = 4},
    Composant{.nom = "calcul",
              .nature = Nature::panneau,
              .place = {depart.gauche, depart.haut, largeurCase, hauteurCase},
              .visible = false,
              .nomAccessible = "Brique",
              .fond = 0xFFC0C0},
    reponse("Panel2", 1, "R\u00E9ponse 1"),
    reponse("Panel3", 2, "R\u00E9ponse 2"),
    reponse("Panel4", 3, "R\u00E9ponse 3"),
    reponse("Panel5", 4, "R\u00E9ponse 4"),
    reponse("Panel6", 5, "R\u00E9ponse 5"),
    Composant{.nom = "Button1", .nature = Nature::bouton, .place = {168, 16, 129, 25}, .texte = "Nouvelle partie"},
    // Shown with "Nouvelle partie" at the loss, and next after it for Tab.
    Composant{.nom = "Button4",
              .nature = Nature::bouton,
              .place = {8, 16, 152, 25},
              .visible = false,
              .texte = "Rejouer mes erreurs"},
    Composant{.nom = "Edit1", .nature = Nature::ligneDeTexte, .place = {24, 120, 97, 31}, .nomAccessible = "Score"},
    Composant{.nom = "Button2", .nature = Nature::bouton, .place = {320, 16, 129, 25}, .texte = "Explications"},
    Composant{.nom = "Button5", .nature = Nature::bouton, .place = {457, 16, 129, 25}, .texte = titreDeLaCarte},
    Composant{.nom = "Memo1",
              .nature = Nature::texteLong,
              .place = {16, 48, 577, 385},
              .visible = false,
              .texte = explications,
              .nomAccessible = "Explications"},
    // "Mes tables", over the field as the explanations are, and above "Retourner au jeu".
    Composant{.nom = "StringGrid1",
              .nature = Nature::tableau,
              .place = {16, 48, 577, 304},
              .visible = false,
              .fond = blanc,
              .encre = noir,
              .police = 13},
    Composant{.nom = "Button3",
              .nature = Nature::bouton,
              .place = {224, 360, 153, 33},
              .visible = false,
              .texte = "Retourner au jeu"},
};

/// The background of a fact's cell on the map, by its state; its sign tells the state
/// as well, for the colour-blind and in the system's forced colours. Black text holds
/// well over 4.5:1 on each.
inline constexpr std::array<Couleur, nombreDEtats> teintesDesEtats = [] {
    std::array<Couleur, nombreDEtats> fonds{};
    fonds.at(static_cast<std::size_t>(EtatDuFait::pasEncoreVu)) = blanc;
    fonds.at(static_cast<std::size_t>(EtatDuFait::su)) = 0xB8E6B8;
    fonds.at(static_cast<std::size_t>(EtatDuFait::aRevoir)) = 0xFFC8A0;
    return fonds;
}();

constexpr Couleur teinteDeLEtat(EtatDuFait etat) { return teintesDesEtats.at(static_cast<std::size_t>(etat)); }

/// A line drawn inside a component's edges, in place of its own.
struct Bordure {
    Couleur couleur = noir;
    int epaisseur = 1;
};

/// How a component changes where more contrast is asked for: the desktop's high
/// contrast, the browser's `prefers-contrast: more`.
struct Retouche {
    std::string_view nom;
    std::optional<Couleur> fond;
    std::optional<Couleur> encre;
    std::optional<Bordure> bordure;
};

/// A red that keeps 3:1 on white for those without red or green cones.
inline constexpr Couleur rougeFonce = 0xB00000;

/// More contrast, for a child who sees poorly: the same design, whose texts, the brick
/// and the answer boxes stand out from what lies behind them (4.5:1 for text, 3:1 for
/// the shapes), and whose red alert and loss stay readable for the colour-blind.
inline constexpr std::array plusDeContraste{
    Retouche{.nom = "Label1", .encre = blanc},
    Retouche{.nom = "Label4", .encre = blanc},
    Retouche{.nom = "Label5", .encre = blanc},
    Retouche{.nom = "Label2", .fond = blanc, .encre = rougeFonce, .bordure = Bordure{.epaisseur = 3}},
    Retouche{.nom = "Label3", .fond = blanc, .encre = rougeFonce},
    Retouche{.nom = "calcul", .bordure = Bordure{.epaisseur = 3}},
    Retouche{.nom = "Panel2", .bordure = Bordure{}},
    Retouche{.nom = "Panel3", .bordure = Bordure{}},
    Retouche{.nom = "Panel4", .bordure = Bordure{}},
    Retouche{.nom = "Panel5", .bordure = Bordure{}},
    Retouche{.nom = "Panel6", .bordure = Bordure{}},
};

/// The timers: the fall timer's first interval, and the alert's blink.
struct ModeleDeMinuterie {
    std::string_view nom;
    int periode = 0;
};
inline constexpr ModeleDeMinuterie chronoDuJeu{.nom = "chrono", .periode = intervalleDeDepart};
inline constexpr ModeleDeMinuterie alerteDuJeu{.nom = "alerte", .periode = 500};

/// Where the component named `nom` stands in `design`; a name the table lacks stops the build.
consteval std::size_t rangDe(std::string_view nom) {
    const auto* const trouve =
        std::find_if(design.begin(), design.end(), [nom](const Composant& c) { return c.nom == nom; });
    if (trouve == design.end()) {
        throw std::out_of_range("no such component");
    }
    return static_cast<std::size_t>(trouve - design.begin());
}

// The components the rules and both editions act on by name.
inline constexpr Piece Shape1{rangDe("Shape1")};
inline constexpr Piece Label2{rangDe("Label2")};
inline constexpr Piece Label3{rangDe("Label3")};
inline constexpr Piece Label4{rangDe("Label4")};
inline constexpr Piece Label5{rangDe("Label5")};
inline constexpr Piece Label6{rangDe("Label6")};
inline constexpr Piece Label7{rangDe("Label7")};
inline constexpr Piece calcul{rangDe("calcul")};

/// The brick's text is drawn in the window's font, or smaller where it would not fit
/// between the brick's edges with `marge` pixels to spare ("120 : 12", "25x? = 100"),
/// but never smaller than `plusPetitePolice`.
struct TexteDeLaBrique {
    int plusPetitePolice;
    int marge;
};
inline constexpr TexteDeLaBrique texteDeLaBrique{.plusPetitePolice = 9, .marge = 2};
inline constexpr Piece Button1{rangDe("Button1")};
inline constexpr Piece Button4{rangDe("Button4")};
inline constexpr Piece Edit1{rangDe("Edit1")};
inline constexpr Piece Button2{rangDe("Button2")};
inline constexpr Piece Button5{rangDe("Button5")};
inline constexpr Piece Memo1{rangDe("Memo1")};
inline constexpr Piece StringGrid1{rangDe("StringGrid1")};
inline constexpr Piece Button3{rangDe("Button3")};

/// The rank in `design` of each row of `plusDeContraste`: a name the table lacks stops the build.
inline constexpr auto rangsDesRetouches = []() consteval {
    std::array<std::size_t, plusDeContraste.size()> rangs{};
    for (std::size_t i = 0; i < plusDeContraste.size(); ++i) {
        rangs.at(i) = rangDe(plusDeContraste.at(i).nom);
    }
    return rangs;
}
();

/// The answer boxes of columns 1 to 5, as the rules know them.
inline constexpr std::array<Piece, nombreColonnes> panneauxDesReponses = [] {
    std::array<Piece, nombreColonnes> panneaux{};
    for (std::size_t rang = 0; rang < design.size(); ++rang) {
        if (design.at(rang).colonne != 0) {
            panneaux.at(static_cast<std::size_t>(design.at(rang).colonne - 1)) = Piece{rang};
        }
    }
    return panneaux;
}();

/// Whether Tab stops at a component of this kind: the buttons, the text boxes and the
/// table do, the panels, the labels and the shape do not.
constexpr bool arretDeTabulation(Nature nature) {
    return nature == Nature::bouton || nature == Nature::ligneDeTexte || nature == Nature::texteLong ||
           nature == Nature::tableau;
}

/// The tab stops, in the order Tab goes through them, which is the table's.
inline constexpr auto ordreDeTabulation = [] {
    constexpr auto nombre = static_cast<std::size_t>(
        std::count_if(design.begin(), design.end(), [](const Composant& c) { return arretDeTabulation(c.nature); }));
    std::array<Piece, nombre> arrets{};
    std::size_t suivant = 0;
    for (std::size_t rang = 0; rang < design.size(); ++rang) {
        if (arretDeTabulation(design.at(rang).nature)) {
            arrets.at(suivant++) = Piece{rang};
        }
    }
    return arrets;
}();

}  // namespace chutecalc
