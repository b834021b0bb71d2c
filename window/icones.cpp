// The icons are pixel art kept as XPM, which is C source: built into the program,
// they cost no file, no resource lookup and no image-format probing at start-up.

#include "window/icones.h"

#include <QPixmap>

#include <iterator>

#include "window/icones/application.xpm"
#include "window/icones/fenetre.xpm"

QIcon iconeDeFenetre() { return {QPixmap(std::data(fenetre))}; }

QIcon iconeDuProgramme() { return {QPixmap(std::data(application))}; }
