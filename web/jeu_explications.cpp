// The rules of the game laid over the play field; opening them pauses a falling
// brick and closing them lets it fall again.

#include "rules/regles.h"
#include "web/jeu.h"

void TForm1::Button2Click() {
    Memo1.set("hidden", false);
    Button1.set("disabled", true);
    cacher(Button2);
    Button3.set("hidden", false);
    if (chrono.actif()) {
        chrono.arreter();
        partie.reprendre = true;
    }
}

// A lost game stays stopped, whatever paused it before.
void TForm1::Button3Click() {
    cacher(Memo1);
    Button1.set("disabled", false);
    Button2.set("hidden", false);
    cacher(Button3);
    if (partie.reprendre && partie.erreurs < chutecalc::erreursPerdantes) {
        chrono.demarrer();
    }
}
