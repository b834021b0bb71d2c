#include "window/police.h"

QFont policeDuJeu() {
    const QString comic = QStringLiteral("Comic Sans MS");
    QFont::insertSubstitutions(comic, QStringList{QStringLiteral("Comic Neue"), QStringLiteral("Sans Serif")});
    QFont police(comic);
    police.setPixelSize(16);
    return police;
}
