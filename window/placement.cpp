/*
 * Moves a rectangle inside another without resizing it, one axis at a time.
 */
#include "window/placement.h"

#include <algorithm>

namespace {

int rentrer(int debut, int longueur, int premier, int dernier) {
    // dernier is inclusive: 90, 20 long, in 0 to 99 gives 80. One too long starts at premier.
    return std::max(premier, std::min(debut, dernier - longueur + 1));
}

}  // namespace

QPoint placerEnEntier(QRect voulue, QRect disponible) {
    return {rentrer(voulue.x(), voulue.width(), disponible.left(), disponible.right()),
            rentrer(voulue.y(), voulue.height(), disponible.top(), disponible.bottom())};
}
