#pragma once

#include <emscripten/val.h>

#include <deque>
#include <string>

/// The page's voice for screen readers, and the window itself when it has the focus.
///
/// Two twin elements stand for the window: when a button hides itself, the focus goes
/// to one of them, where the arrow keys reach the game and screen readers hand them
/// over. While a twin has the focus, each phrase goes to the other one, as its role
/// description, and the focus moves there: screen readers say a newly focused element
/// at once, with its role description in place of a role's name, and a key pressed
/// just after does not drop the phrase before it is sent to speech, as a key drops a
/// live region's queued message (Orca 43). While the focus is elsewhere (a text box, a
/// button), the phrases go to a polite live region, which takes it from nobody.
class Annonceur {
public:
    explicit Annonceur(emscripten::val page);

    void annoncer(const std::string& phrase);

    /// The window itself takes the focus, saying what it is ("Aire de jeu").
    void prendreLeFocus();

private:
    [[nodiscard]] bool aLeFocus() const;
    void donnerLaParole(const std::string& texte);
    void ecrireDansLaRegion(const std::string& phrase);
    static int oublierLImage(double instant, void* annonceur);

    emscripten::val document;
    emscripten::val voix1;
    emscripten::val voix2;
    emscripten::val region;
    std::string auRepos;  ///< what a twin says when the focus merely comes to the window
    /// The phrases given since the browser last told screen readers what changed, once a frame.
    std::deque<std::string> dansLImage;
};
