// Draws the application icon at the sizes desktops ask for. The icon is pixel art:
// each size is scaled from the drawing without smoothing, so that it stays crisp.

#include <QImage>
#include <QString>

#include <iostream>

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::cerr << "usage: icones DRAWING OUTPUT_DIRECTORY SIZE...\n";
        return 2;
    }
    const QImage dessin(QString::fromLocal8Bit(argv[1]));
    if (dessin.isNull()) {
        std::cerr << "icones: cannot read " << argv[1] << '\n';
        return 1;
    }
    const QString dossier = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int taille = QString::fromLatin1(argv[i]).toInt();
        const QImage icone = dessin.scaled(taille, taille, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!icone.save(QStringLiteral("%1/%2.png").arg(dossier).arg(taille))) {
            std::cerr << "icones: cannot write the " << taille << " pixel icon\n";
            return 1;
        }
    }
    return 0;
}
