// What the game's rules may do to the page, done on its elements.

#include "web/jeu.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Writes six digits, the highest four bits first: 0x1A2B3C gives 1 at shift 20, A at shift 16 and
// so on down to C at shift 0, hence "#1A2B3C". Leading zeros stay, so 0 gives "#000000", and bits
// above the lowest 24 are dropped.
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
    element(panneau).legender(legende);
}

void TForm1::ecrireParagraphe(chutecalc::Piece paragraphe, const std::string& texte) {
    legenderPanneau(paragraphe, texte);
}

// A cell's class names its state, which the style colours as the design says.
void TForm1::dessinerLaCarte(const chutecalc::Carte& carte) {
    const Element& StringGrid1 = element(chutecalc::StringGrid1);
    StringGrid1.viderLeTableau(carte.resume);
    for (const std::string& entete : carte.entetes) {
        StringGrid1.ajouterEnteteDeColonne(entete);
    }
    for (std::size_t ligne = 0; ligne < carte.lignes.size(); ++ligne) {
        StringGrid1.ajouterLigne(carte.lignes.at(ligne));
        for (std::size_t colonne = 0; colonne < carte.colonnes(); ++colonne) {
            const chutecalc::CaseDeLaCarte& fait = carte.caseA(ligne, colonne);
            StringGrid1.ajouterCase(fait.texte, fait.vide() ? "" : "etat" + std::to_string(static_cast<int>(fait.etat)),
                                    fait.nomAccessible);
        }
    }
}

// Read back from the element's style, where placerBrique puts it; this class keeps no copy that
// could disagree.
chutecalc::Position TForm1::positionBrique() const {
    const Element& brique = element(chutecalc::calcul);
    return {brique.gauche(), brique.haut()};
}

void TForm1::placerBrique(chutecalc::Position position) {
    element(chutecalc::calcul).placer(position.gauche, position.haut);
}

void TForm1::legenderBrique(const std::string& legende) {
    legenderPanneau(chutecalc::calcul, legende);
    element(chutecalc::calcul)
        .ajusterALaLargeur(chutecalc::design.at(chutecalc::calcul.rang).place.largeur,
                           chutecalc::texteDeLaBrique.plusPetitePolice, chutecalc::texteDeLaBrique.marge);
}

void TForm1::ecrireScore(const std::string& texte) { element(chutecalc::Edit1).ecrireValeur(texte); }

void TForm1::effacerScore() { ecrireScore(std::string()); }

void TForm1::teinterTerrain(chutecalc::Couleur couleur) { element(chutecalc::Shape1).peindre(enHexadecimal(couleur)); }

void TForm1::montrer(chutecalc::Piece piece, bool visible) {
    // Uncovered first: ecrireLesExplications returns at once while Memo1 is hidden, having no
    // width to choose a text by.
    element(piece).cacher(!visible);
    if (piece == chutecalc::Memo1 && visible) {
        ecrireLesExplications();
    }
}

bool TForm1::montre(chutecalc::Piece piece) const { return !element(piece).cache(); }

void TForm1::activer(chutecalc::Piece piece, bool actif) { element(piece).desactiver(!actif); }

bool TForm1::actif(chutecalc::Piece piece) const { return !element(piece).desactive(); }

bool TForm1::aLeFocus(chutecalc::Piece piece) const { return element(piece).aLeFocus(); }

// The announcer stands in for the window: while it has the focus, redonnerLeFocus finds the focus
// taken and moves nothing.
void TForm1::donnerLeFocusALaFenetre() { annonceur.prendreLeFocus(); }

void TForm1::demarrerChrono() { chrono.demarrer(); }

void TForm1::arreterChrono() { chrono.arreter(); }

bool TForm1::chronoActif() const { return chrono.actif(); }

int TForm1::intervalleChrono() const { return chrono.intervalle(); }

// A different interval restarts a running count: going from 500 to 400 ms between ticks, 300 ms
// into a wait, puts the next tick 400 ms after the call, not 100.
void TForm1::reglerIntervalleChrono(int millisecondes) { chrono.reglerIntervalle(millisecondes); }

void TForm1::demarrerAlerte() { alerte.demarrer(); }

void TForm1::arreterAlerte() { alerte.arreter(); }

// The browser's setting, which follows the system's.
// The style outlines the box in every look, forced colours included.
void TForm1::entourerLaCase(chutecalc::Piece panneau, bool entouree) {
    if (entouree) {
        element(panneau).ecrireAttribut("data-entouree", "");
    } else {
        element(panneau).retirerAttribut("data-entouree");
    }
}

// The same clock as the timers'.
double TForm1::maintenant() const { return emscripten_get_now(); }

// The browser's setting, which follows the system's.
bool TForm1::mouvementsReduits() const { return repond("(prefers-reduced-motion: reduce)"); }

void TForm1::annoncer(const std::string& phrase) { annonceur.annoncer(phrase); }
