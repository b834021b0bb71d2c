#include "window/jeu.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icones/application.xpm")));
    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
