#pragma once

#include <QIcon>

/// The title bar's icon: a speckled 32 x 32 picture in 16 colours.
QIcon iconeDeFenetre();

/// The program's icon: the same picture bearing a green 6 on a black square.
QIcon iconeDuProgramme();
