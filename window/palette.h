#pragma once

#include "rules/tables.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

/// Sets one colour of a widget's palette, which its children inherit unless they set their own.
inline void colorer(QWidget* composant, QPalette::ColorRole role, chutecalc::Couleur couleur) {
    QPalette palette = composant->palette();
    palette.setColor(role, QColor::fromRgb(couleur));
    composant->setPalette(palette);
}
