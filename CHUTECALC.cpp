#include "window/icones.h"
#include "window/jeu.h"
#include "window/manette.h"
#include "window/reglages_de_l_enseignant.h"

#include <QApplication>
#include <QTextStream>

#include <cstddef>
#include <cstdio>
#include <span>

int main(int argc, char* argv[]) {
    // Read before the application is made, which needs a display: the help, the
    // version and a wrong option answer in a terminal that has none.
    QStringList arguments;
    for (const char* mot : std::span(argv, static_cast<std::size_t>(argc))) {
        arguments << QString::fromLocal8Bit(mot);
    }
    QTextStream sortie(stdout);
    QTextStream erreurs(stderr);
    const ReglagesDeLEnseignant reglages(arguments, sortie, erreurs);
    sortie.flush();
    erreurs.flush();
    if (const auto statut = reglages.sortieImmediate()) {
        return *statut;
    }
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(iconeDuProgramme());
    // The desktop entry's name: on Wayland it is the window's app id, by which a
    // desktop shell matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.chutecalc.chutecalc"));
    TForm1 Form1(reglages.lecture());
    const Manettes manettes([&Form1](chutecalc::Appui appui) { Form1.ManetteButtonDown(appui); });
    Form1.show();
    return QApplication::exec();
}
