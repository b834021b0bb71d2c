#pragma once

#include <string>
#include <string_view>

/// An element of the page, found once by its id; what the game does to it, done by
/// the page's script (element.js). Setting what is already set changes nothing.
class Element {
public:
    explicit Element(std::string_view id);

    void cacher(bool cache) const;
    [[nodiscard]] bool cache() const;
    void desactiver(bool desactive) const;
    [[nodiscard]] bool desactive() const;

    /// A text box's value, or a panel's caption.
    void ecrireValeur(const std::string& valeur) const;
    void legender(const std::string& legende) const;
    /// Its caption, where too wide for its `largeur` less its borders and `marge` each
    /// side, in the largest font that fits, down to `plusPetite`.
    void ajusterALaLargeur(int largeur, int plusPetite, int marge) const;
    void ecrireAttribut(const char* nom, const std::string& valeur) const;
    void retirerAttribut(const char* nom) const;

    /// Where its style puts it, in pixels of its container.
    void placer(int gauche, int haut) const;
    [[nodiscard]] int gauche() const;
    [[nodiscard]] int haut() const;
    void peindre(const std::string& couleur) const;
    /// Its size and bottom edge as laid out, in pixels of its container.
    [[nodiscard]] int largeur() const;
    [[nodiscard]] double bas() const;
    /// A point of the viewport in the element's own pixels, at whatever scale it is shown.
    [[nodiscard]] double abscisse(double xVue) const;
    [[nodiscard]] double ordonnee(double yVue) const;

    [[nodiscard]] bool aLeFocus() const;
    /// Gives it the keyboard's focus without scrolling anything into view.
    void prendreLeFocus() const;

    /// Adds a paragraph saying `texte` at its end, and keeps the last `gardes` only.
    void ajouterParagraphe(const std::string& texte, int gardes) const;

    /// A table emptied under a new caption, then filled: its column headers, then row
    /// by row, a row's header and its cells, each with the text it shows, a class for
    /// the style, and the name a screen reader says; a cell with no text is empty.
    void viderLeTableau(const std::string& legende) const;
    void ajouterEnteteDeColonne(const std::string& texte) const;
    void ajouterLigne(const std::string& entete) const;
    void ajouterCase(const std::string& texte, const std::string& classe, const std::string& nom) const;

    /// Each click calls `rappel(moi)`.
    void ecouterLesClics(void (*rappel)(void* moi), void* moi) const;
    /// Each touch that starts on it calls `rappel(moi, x, y)` with its point in the viewport;
    /// a touch for which it answers true is the game's, which the browser then leaves alone.
    void ecouterLesDoigts(bool (*rappel)(void* moi, double x, double y), void* moi) const;

private:
    int numero;
};

/// Whether the screen, or the person through the system's settings, is as the media query says.
bool repond(const char* requete);

/// Whether nothing on the page has the keyboard's focus.
bool focusNullePart();

// Done by the page's script, element.js.
extern "C" {
/// Each key-down, wherever it goes, calls `rappel(moi, code, duSysteme)` before the focused
/// element has it; `duSysteme` says whether Alt, Ctrl or Meta is held with it.
void ecouterLesTouches(bool (*rappel)(void* moi, int touche, bool duSysteme), void* moi);
/// The window made active again, or the page's tab shown again, calls `rappel(moi)`.
void ecouterLeRetour(void (*rappel)(void* moi), void* moi);
/// Each mouse button pressed, or finger put down, on none of the page's controls, and
/// which nothing took before: `rappel(moi, quoi)` with `quoi` 0 for the left button, 1
/// the right, 2 another, 3 a finger; a press it answers true for is the game's, which
/// the browser then leaves alone (no context menu).
void ecouterLesAppuis(bool (*rappel)(void* moi, int quoi), void* moi);
/// Each button of a gamepad in the standard mapping pressed, the left stick pushed
/// counting as its d-pad: `rappel(moi, quoi)` with `quoi` 0 for A, 1 B, 2 left, 3
/// right, 4 down, 5 any other.
void ecouterLaManette(void (*rappel)(void* moi, int quoi), void* moi);
/// Each change of the window's size, or of a phone's orientation, calls `rappel(moi)`.
void ecouterLesRedimensionnements(void (*rappel)(void* moi), void* moi);
/// Calls `rappel(moi)` in a task of its own, next, so that the page can answer the player in between.
void ensuite(void (*rappel)(void* moi), void* moi);
}

/// A gesture the page kept while the game loaded.
struct GesteEnAttente {
    enum class Nature { clic, touche, toucher };

    int numero;

    [[nodiscard]] Nature nature() const;
    /// Gives the click again to the element it was meant for.
    void recliquer() const;
    [[nodiscard]] int touche() const;
    /// Whether Alt, Ctrl or Meta was held with the key.
    [[nodiscard]] bool toucheDuSysteme() const;
    [[nodiscard]] int points() const;
    [[nodiscard]] double abscisse(int point) const;
    [[nodiscard]] double ordonnee(int point) const;
};

/// Takes the gestures the page kept while the game loaded, oldest first; the page keeps
/// no more. @return how many there are, numbered from 0
int prendreLesGestes();
