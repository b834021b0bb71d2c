// Draws the application icon at the sizes desktops ask for. The icon is pixel art:
// each size is scaled from the drawing without smoothing, so that it stays crisp.

#include <QImage>
#include <QString>

#include <cstddef>
#include <iostream>
#include <span>

int main(int argc, char* argv[]) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 4) {
        std::cerr << "usage: icones DRAWING OUTPUT_DIRECTORY SIZE...\n";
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
        const QImage icone = dessin.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!icone.save(QStringLiteral("%1/%2.png").arg(dossier).arg(taille))) {
            std::cerr << "icones: cannot write the " << taille << " pixel icon\n";
            return 1;
        }
    }
    return 0;
}
