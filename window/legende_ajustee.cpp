#include "window/legende_ajustee.h"

#include <QFontMetrics>

void ajusterALaLargeur(QLabel& libelle, int taille, int plusPetite, int marge) {
    const int place = libelle.contentsRect().width() - 2 * marge;
    QFont police = libelle.font();
    police.setPixelSize(taille);
    while (police.pixelSize() > plusPetite && QFontMetrics(police).horizontalAdvance(libelle.text()) > place) {
        police.setPixelSize(police.pixelSize() - 1);
    }
    libelle.setFont(police);
}
