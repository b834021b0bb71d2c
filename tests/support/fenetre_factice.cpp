#include "tests/support/fenetre_factice.h"

#include "rules/design.h"

#include <iomanip>
#include <sstream>
#include <utility>

namespace chutecalc::test {

namespace {

std::string enHexadecimal(Couleur couleur) {
    std::ostringstream texte;
    texte << '#' << std::uppercase << std::hex << std::setw(6) << std::setfill('0') << couleur;
    return texte.str();
}

std::string visibilite(bool visible) { return visible ? "montrer" : "cacher"; }

}  // namespace

void FenetreFactice::legenderPanneau(Panneau panneau, const std::string& legende) {
    const Composant& composant = design.at(static_cast<std::size_t>(panneau.numero));
    panneaux[composant.colonne] = legende;
    journal.push_back(std::string(composant.nom) + " " + legende);
}

void FenetreFactice::montrerBrique() {
    briqueVisible = true;
    journal.emplace_back("montrer calcul");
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

void FenetreFactice::teinterTerrain(Couleur couleur) {
    terrain = couleur;
    journal.push_back("terrain " + enHexadecimal(couleur));
}

void FenetreFactice::montrerPerdu(bool visible) {
    perduVisible = visible;
    journal.push_back(visibilite(visible) + " Label2");
}

void FenetreFactice::montrerAlerte(bool visible) {
    alerteVisible = visible;
    journal.push_back(visibilite(visible) + " Label3");
}

bool FenetreFactice::alerteMontree() const { return alerteVisible; }

void FenetreFactice::montrerNouvellePartie(bool visible) {
    nouvellePartieVisible = visible;
    journal.push_back(visibilite(visible) + " Button1");
}

void FenetreFactice::activerNouvellePartie(bool actif) {
    nouvellePartieActive = actif;
    journal.push_back(std::string(actif ? "activer" : "desactiver") + " Button1");
}

void FenetreFactice::montrerExplications(bool visible) {
    explicationsVisibles = visible;
    journal.push_back(visibilite(visible) + " Memo1");
}

void FenetreFactice::montrerBoutonExplications(bool visible) {
    boutonExplicationsVisible = visible;
    journal.push_back(visibilite(visible) + " Button2");
}

void FenetreFactice::montrerRetourAuJeu(bool visible) {
    retourAuJeuVisible = visible;
    journal.push_back(visibilite(visible) + " Button3");
}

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

bool FenetreFactice::mouvementsReduits() const { return moinsDeMouvement; }

void FenetreFactice::annoncer(const std::string& phrase) { annonces.push_back(phrase); }

std::vector<std::string> FenetreFactice::vider() { return std::exchange(journal, {}); }

}  // namespace chutecalc::test
