#include "tests/support/fenetre_factice.h"

#include "rules/design.h"

#include <iomanip>
#include <sstream>
#include <string_view>
#include <utility>

namespace chutecalc::test {

namespace {

// Pads to six digits so that leading zeros survive: 0x008000 gives "#008000". The width holds for
// one output only, so it is set after the '#' and just before the colour.
std::string enHexadecimal(Couleur couleur) {
    std::ostringstream texte;
    texte << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << couleur;
    return texte.str();
}

std::string_view nom(Piece piece) { return design.at(piece.rang).nom; }

}  // namespace

void FenetreFactice::legenderPanneau(Piece panneau, const std::string& legende) {
    const Composant& composant = design.at(panneau.rang);
    panneaux[composant.colonne] = legende;
    // Joueur reads this line back: it looks for "Panel" at the start and takes the digit at index
    // 5, so the component's name must come first.
    journal.push_back(std::string(composant.nom) + " " + legende);
}

void FenetreFactice::ecrireParagraphe(Piece paragraphe, const std::string& texte) {
    // The map's key is a view and owns no characters, so the name in the design table must outlive
    // the window.
    paragraphes[nom(paragraphe)] = texte;
    journal.push_back(std::string(nom(paragraphe)) + " " + texte);
}

Position FenetreFactice::positionBrique() const { return brique; }

void FenetreFactice::placerBrique(Position position) {
    brique = position;
    journal.push_back("placer calcul " + std::to_string(position.gauche) + "," + std::to_string(position.haut));
}

void FenetreFactice::legenderBrique(const std::string& legende) {
    legendeBrique = legende;
    journal.push_back("calcul " + legende);
}

void FenetreFactice::ecrireScore(const std::string& texte) {
    score = texte;
    journal.push_back("score " + texte);
}

void FenetreFactice::effacerScore() {
    score.clear();
    journal.emplace_back("effacer score");
}

void FenetreFactice::dessinerLaCarte(const Carte& dessinee) {
    carte = dessinee;
    journal.push_back("dessiner StringGrid1 " + carte.resume);
}

void FenetreFactice::teinterTerrain(Couleur couleur) {
    terrain = couleur;
    journal.push_back("terrain " + enHexadecimal(couleur));
}

void FenetreFactice::montrer(Piece piece, bool visible) {
    visibles.at(piece.rang) = visible;
    journal.push_back(std::string(visible ? "montrer " : "cacher ") + std::string(nom(piece)));
}

bool FenetreFactice::montre(Piece piece) const { return visibles.at(piece.rang); }

void FenetreFactice::activer(Piece piece, bool actif) {
    actifs.at(piece.rang) = actif;
    journal.push_back(std::string(actif ? "activer " : "desactiver ") + std::string(nom(piece)));
}

bool FenetreFactice::actif(Piece piece) const { return actifs.at(piece.rang); }

// An empty optional equals no piece, so this is false for every piece while the window itself has
// the focus.
bool FenetreFactice::aLeFocus(Piece piece) const { return focus == piece; }

void FenetreFactice::donnerLeFocusALaFenetre() {
    focus.reset();
    journal.emplace_back("focus fenetre");
}

// Only the flag changes. No time passes here: whoever drives the game runs the fall steps itself.
void FenetreFactice::demarrerChrono() {
    chrono = true;
    journal.emplace_back("demarrer chrono");
}

void FenetreFactice::arreterChrono() {
    chrono = false;
    journal.emplace_back("arreter chrono");
}

bool FenetreFactice::chronoActif() const { return chrono; }

int FenetreFactice::intervalleChrono() const { return intervalle; }

void FenetreFactice::reglerIntervalleChrono(int millisecondes) {
    intervalle = millisecondes;
    journal.push_back("intervalle chrono " + std::to_string(millisecondes));
}

void FenetreFactice::demarrerAlerte() {
    alerte = true;
    journal.emplace_back("demarrer alerte");
}

void FenetreFactice::arreterAlerte() {
    alerte = false;
    journal.emplace_back("arreter alerte");
}

void FenetreFactice::entourerLaCase(Piece panneau, bool entouree) {
    const int colonne = design.at(panneau.rang).colonne;
    journal.push_back(std::string(entouree ? "entourer " : "ne plus entourer ") + std::to_string(colonne));
    if (entouree) {
        caseEntouree = colonne;
    } else if (caseEntouree == colonne) {
        caseEntouree = 0;
    }
}

bool FenetreFactice::mouvementsReduits() const { return moinsDeMouvement; }

void FenetreFactice::annoncer(const std::string& phrase) { annonces.push_back(phrase); }

// Hands over the lines and leaves an empty journal in one step; a caller may drop the result just
// to start afresh.
std::vector<std::string> FenetreFactice::vider() { return std::exchange(journal, {}); }

}  // namespace chutecalc::test
