#pragma once

#include "web/cadence.h"
#include "web/element.h"

#include <array>
#include <optional>
#include <string>

/// The page's voice for screen readers, and the window itself when it has the focus.
///
/// Three twin elements stand for the window: when a button hides itself, the focus goes
/// to one of them, where the arrow keys reach the game and screen readers hand them
/// over. While a twin has the focus, each phrase goes to the next one, as its role
/// description, and the focus moves there: screen readers say a newly focused element
/// at once, with its role description in place of a role's name, and a key pressed
/// just after does not drop the phrase before it is sent to speech, as a key drops a
/// live region's queued message (Orca 43). While the focus is elsewhere (a text box, a
/// button), the phrases go to a polite live region, which takes it from nobody.
class Annonceur {
public:
    Annonceur() = default;
    Annonceur(const Annonceur&) = delete;
    Annonceur& operator=(const Annonceur&) = delete;
    Annonceur(Annonceur&&) = delete;
    Annonceur& operator=(Annonceur&&) = delete;
    ~Annonceur();

    void annoncer(const std::string& phrase);

    /// The window itself takes the focus, saying what it is ("Aire de jeu").
    void prendreLeFocus();

private:
    [[nodiscard]] bool aLeFocus() const;
    /// The twin that has the focus, or the end of `voix`.
    [[nodiscard]] const Element* voixQuiALeFocus() const;
    void dire();
    void donnerLaParole(const std::string& texte);
    void ecrireDansLaRegion(const std::string& phrase);
    static void reveiller(void* annonceur);

    std::array<Element, 3> voix{Element("voix1"), Element("voix2"), Element("voix3")};
    Element region{"annonces"};
    Cadence cadence;
    std::optional<long> reveil;  ///< the browser's timeout that gives the phrases waiting their turn
};
