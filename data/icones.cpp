// Draws the application icon at the sizes desktops and home screens ask for. The icon
// is pixel art: each size is scaled from the drawing without smoothing, so that it
// stays crisp. With --masquable, the icon is one a launcher may cut to any shape (a
// circle, a rounded square): the drawing stays within the middle circle of 80% of
// the size that every shape keeps, on the game's green out to the edges.

#include "rules/design.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cmath>
#include <cstddef>
#include <iostream>
#include <span>
#include <string_view>

namespace {

QImage agrandi(const QImage& dessin, int taille) {
    return dessin.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The largest square in the safe circle, in whole multiples of the drawing's pixels.
QImage masquable(const QImage& dessin, int taille) {
    const double coteSur = 0.8 * taille / std::sqrt(2.0);
    const int cote = static_cast<int>(coteSur) / dessin.width() * dessin.width();
    QImage icone(taille, taille, QImage::Format_RGB32);
    icone.fill(QColor::fromRgb(chutecalc::fenetreDuJeu.fond));
    QPainter peintre(&icone);
    peintre.drawImage((taille - cote) / 2, (taille - cote) / 2, agrandi(dessin, cote));
    return icone;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::span arguments(argv, static_cast<std::size_t>(argc));
    const bool aMasquer = arguments.size() > 1 && std::string_view(arguments[1]) == "--masquable";
    if (aMasquer) {
        arguments = arguments.subspan(1);
    }
    if (arguments.size() < 4) {
        std::cerr << "usage: icones [--masquable] DRAWING OUTPUT_DIRECTORY SIZE...\n";
        return 2;
    }
    const QImage dessin(QString::fromLocal8Bit(arguments[1]));
    if (dessin.isNull()) {
        std::cerr << "icones: cannot read " << arguments[1] << '\n';
        return 1;
    }
    const QString dossier = QString::fromLocal8Bit(arguments[2]);
    for (const char* argument : arguments.subspan(3)) {
        const int taille = QString::fromLatin1(argument).toInt();
        const QImage icone = aMasquer ? masquable(dessin, taille) : agrandi(dessin, taille);
        if (!icone.save(QStringLiteral("%1/%2.png").arg(dossier).arg(taille))) {
            std::cerr << "icones: cannot write the " << taille << " pixel icon\n";
            return 1;
        }
    }
    return 0;
}
