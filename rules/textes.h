#pragma once

#include <string_view>

namespace chutecalc {

// The texts the window shows that both editions must word alike: the desktop window
// takes them as they are, and the page's HTML is written from them when it is built.

/// The alert that blinks from the ninth error; a screen reader hears it once.
inline constexpr std::string_view texteDeLAlerte = "Vous n'avez plus le droit \u00E0 l'erreur !";

/// The heading of the calculations missed in a game, shown and said at the loss.
inline constexpr std::string_view titreARevoir = "\u00C0 revoir :";

/// The map of where the child stands, and its button.
inline constexpr std::string_view titreDeLaCarte = "Mes tables";

/// The rules of the game, as the explanations box shows them: ten lines, the third and
/// fourth ending in a space where the sentence goes on.
inline constexpr std::string_view explications =
    "Cliquez sur Nouvelle partie pour commencer.\n"
    "\n"
    "Une brique sur laquelle est inscrite un calcul va appara\u00EEtre et tomber petit \u00E0 \n"
    "petit. Utilisez les fl\u00E8ches droite et gauche pour la diriger et faire en sorte \n"
    "qu'elle tombe sur le bon r\u00E9sultat.\n"
    "\n"
    "Vous pouvez acc\u00E9l\u00E9rer la chute avec la fl\u00E8che bas.\n"
    "\n"
    "A chaque erreur, le fond devient plus sombre. Au bout de 9 erreurs, un\n"
    "message d'alerte clignote. A la dixi\u00E8me erreur, vous avez perdu.";

/// What the explanations add on a touch screen, where there are no arrow keys.
inline constexpr std::string_view explicationsDuToucher =
    "Sur un \u00E9cran tactile, touchez la case du r\u00E9sultat pour y amener la brique, et touchez sous la "
    "brique pour acc\u00E9l\u00E9rer sa chute.";

/// What the page says where the browser runs no script at all.
inline constexpr std::string_view sansJavaScript =
    "Pour jouer \u00E0 CHUTECALC, ce navigateur doit permettre JavaScript : demandez \u00E0 un adulte de "
    "l'autoriser pour cette page.";

/// What the page says where neither of the game's programs could start.
inline constexpr std::string_view sansDemarrage =
    "Le jeu n'a pas pu d\u00E9marrer dans ce navigateur. Rechargez la page, ou ouvrez-la dans un autre "
    "navigateur.";

}  // namespace chutecalc
