#pragma once

#include <QLabel>

/// Gives the label the largest pixel size, from `taille` down to `plusPetite`, at which
/// its text fits on one line inside its frame with `marge` pixels to spare each side.
void ajusterALaLargeur(QLabel& libelle, int taille, int plusPetite, int marge);
