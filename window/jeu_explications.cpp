// The rules of the game laid over the play field; opening them pauses a falling
// brick and closing them lets it fall again.

#include "rules/regles.h"
#include "window/jeu.h"
#include "window/minuterie.h"

#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::Button2Click() {
    Memo1->show();
    Button1->setEnabled(false);
    cacher(Button2);
    Button3->show();
    if (chrono->actif()) {
        chrono->arreter();
        partie.reprendre = true;
    }
}

// A lost game stays stopped, whatever paused it before.
void TForm1::Button3Click() {
    cacher(Memo1);
    Button1->setEnabled(true);
    Button2->show();
    cacher(Button3);
    if (partie.reprendre && partie.erreurs < chutecalc::erreursPerdantes) {
        chrono->demarrer();
    }
}
