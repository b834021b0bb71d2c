/*
 * Registers the design font's fallbacks with Qt, then builds the font with its size in pixels,
 * independent of screen DPI.
 */
#include "window/police.h"

#include "rules/design.h"
#include "window/texte.h"

QFont policeDuJeu() {
    const QString police = texte(chutecalc::fenetreDuJeu.police);
    QFont::insertSubstitutions(
        police, QStringList{texte(chutecalc::fenetreDuJeu.policeDeRemplacement), QStringLiteral("Sans Serif")});
    QFont choisie(police);
    choisie.setPixelSize(chutecalc::fenetreDuJeu.taillePolice);
    return choisie;
}
