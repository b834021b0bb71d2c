// The rules of the game laid over the play field; opening them pauses a falling
// brick and closing them lets it fall again.

#include "window/jeu.h"

#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::Button2Click() {
    Memo1->show();
    Button1->setEnabled(false);
    cacher(Button2);
    Button3->show();
    regles.suspendreLaChute();
}

void TForm1::Button3Click() {
    cacher(Memo1);
    Button1->setEnabled(true);
    Button2->show();
    cacher(Button3);
    regles.reprendreLaChute();
}
