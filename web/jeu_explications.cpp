// The rules of the game laid over the play field; opening them pauses a falling
// brick and closing them lets it fall again.

#include "web/jeu.h"

void TForm1::Button2Click() {
    Memo1.set("hidden", false);
    Button1.set("disabled", true);
    cacher(Button2);
    Button3.set("hidden", false);
    regles.suspendreLaChute();
}

void TForm1::Button3Click() {
    cacher(Memo1);
    Button1.set("disabled", false);
    Button2.set("hidden", false);
    cacher(Button3);
    regles.reprendreLaChute();
}
