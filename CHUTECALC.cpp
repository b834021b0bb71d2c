#include "window/icones.h"
#include "window/jeu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(iconeDuProgramme());
    // The desktop entry's name: on Wayland it is the window's app id, by which a
    // desktop shell matches the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.chutecalc.chutecalc"));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
