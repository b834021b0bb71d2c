#include "window/icones.h"
#include "window/jeu.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(iconeDuProgramme());
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
