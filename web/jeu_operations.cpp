// What the game's rules may do to the page, done on its elements.

#include "web/jeu.h"

#include "web/composant.h"

#include <string>
#include <string_view>

using emscripten::val;

namespace {

// A panel's caption is its last child; before it, hidden from sight, the words a
// screen reader says first ("Réponse 1 : ", "Brique : ").
void legender(const val& panneau, const std::string& legende) {
    panneau["lastElementChild"].set("textContent", legende);
}

std::string pixels(int nombre) { return std::to_string(nombre) + "px"; }

// "280px" is 280.
int enPixels(const val& longueur) { return val::global("parseInt")(longueur).as<int>(); }

std::string enHexadecimal(chutecalc::Couleur couleur) {
    constexpr std::string_view chiffres = "0123456789ABCDEF";
    std::string texte = "#";
    for (int decalage = 20; decalage >= 0; decalage -= 4) {
        texte += chiffres.at((couleur >> decalage) & 0xFU);
    }
    return texte;
}

}  // namespace

void TForm1::legenderPanneau(chutecalc::Piece panneau, const std::string& legende) {
    legender(element(panneau), legende);
}

// Read from its style, which a hidden brick keeps: its layout box would read 0, 0.
chutecalc::Position TForm1::positionBrique() const {
    const val style = val::global().call<val>("getComputedStyle", element(chutecalc::calcul));
    return {enPixels(style["left"]), enPixels(style["top"])};
}

void TForm1::placerBrique(chutecalc::Position position) {
    val style = element(chutecalc::calcul)["style"];
    style.set("left", pixels(position.gauche));
    style.set("top", pixels(position.haut));
}

void TForm1::legenderBrique(const std::string& legende) { legenderPanneau(chutecalc::calcul, legende); }

void TForm1::ecrireScore(const std::string& texte) { element(chutecalc::Edit1).set("value", texte); }

void TForm1::effacerScore() { ecrireScore(std::string()); }

void TForm1::teinterTerrain(chutecalc::Couleur couleur) {
    element(chutecalc::Shape1)["style"].set("backgroundColor", enHexadecimal(couleur));
}

void TForm1::montrer(chutecalc::Piece piece, bool visible) {
    element(piece).set("hidden", !visible);
    if (piece == chutecalc::Memo1 && visible) {
        ecrireLesExplications();
    }
}

bool TForm1::montre(chutecalc::Piece piece) const { return !element(piece)["hidden"].as<bool>(); }

void TForm1::activer(chutecalc::Piece piece, bool actif) { element(piece).set("disabled", !actif); }

bool TForm1::actif(chutecalc::Piece piece) const { return !element(piece)["disabled"].as<bool>(); }

bool TForm1::aLeFocus(chutecalc::Piece piece) const { return element(piece) == document["activeElement"]; }

void TForm1::donnerLeFocusALaFenetre() { annonceur.prendreLeFocus(); }

void TForm1::demarrerChrono() { chrono.demarrer(); }

void TForm1::arreterChrono() { chrono.arreter(); }

bool TForm1::chronoActif() const { return chrono.actif(); }

int TForm1::intervalleChrono() const { return chrono.intervalle(); }

void TForm1::reglerIntervalleChrono(int millisecondes) { chrono.reglerIntervalle(millisecondes); }

void TForm1::demarrerAlerte() { alerte.demarrer(); }

void TForm1::arreterAlerte() { alerte.arreter(); }

// The browser's setting, which follows the system's.
bool TForm1::mouvementsReduits() const { return repond(document, "(prefers-reduced-motion: reduce)"); }

void TForm1::annoncer(const std::string& phrase) { annonceur.annoncer(phrase); }
