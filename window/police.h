#pragma once

#include <QFont>
#include <QStringList>

/// The window's font, as the design table names it, at its size; where that font is
/// missing (Comic Sans MS, on most free desktops), its look-alike, then any sans serif.
QFont policeDuJeu();
