#pragma once

#include <QFont>
#include <QStringList>

/// The window's font: "Comic Sans MS" at 16 pixels, or where that font is
/// missing (on most free desktops) its look-alike Comic Neue, then any sans serif.
QFont policeDuJeu();
