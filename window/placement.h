#pragma once

#include <QPoint>
#include <QRect>

/// Where a window that wants the place `voulue` opens on a screen whose free area
/// is `disponible`: at its place when it fits there whole; otherwise moved just
/// enough to be whole on screen, and no more. A window larger than the free area
/// keeps its top-left corner (and its title bar) on screen.
QPoint placerEnEntier(QRect voulue, QRect disponible);
