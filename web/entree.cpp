// The browser edition's entry: the page is already laid out by its HTML when this
// runs; the game lives as long as the page does.

#include "web/jeu.h"

int main() {
    static TForm1 Form1;
    return 0;
}
