#pragma once

#include "rules/fenetre.h"

#include <map>
#include <string>
#include <vector>

namespace chutecalc::test {

/// A window with no toolkit behind it. It keeps what a real one would show, with
/// the same rules for its timers, and writes every operation it receives to
/// `journal`, so that a test can check both the outcome and the order of steps.
class FenetreFactice final : public Fenetre {
public:
    void legenderPanneau(Panneau panneau, const std::string& legende) override;
    void montrerBrique() override;
    [[nodiscard]] Position positionBrique() const override;
    void placerBrique(Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void teinterTerrain(Couleur couleur) override;
    void montrerPerdu(bool visible) override;
    void montrerAlerte(bool visible) override;
    [[nodiscard]] bool alerteMontree() const override;
    void montrerNouvellePartie(bool visible) override;
    void activerNouvellePartie(bool actif) override;
    void montrerExplications(bool visible) override;
    void montrerBoutonExplications(bool visible) override;
    void montrerRetourAuJeu(bool visible) override;
    void demarrerChrono() override;
    void arreterChrono() override;
    [[nodiscard]] bool chronoActif() const override;
    [[nodiscard]] int intervalleChrono() const override;
    void reglerIntervalleChrono(int millisecondes) override;
    void demarrerAlerte() override;
    void arreterAlerte() override;
    [[nodiscard]] bool mouvementsReduits() const override;
    void annoncer(const std::string& phrase) override;

    /// Operations received since the last call, oldest first; empties the journal.
    std::vector<std::string> vider();

    std::vector<std::string> journal;
    std::map<int, std::string> panneaux;  ///< caption by column, 1 to 5
    Position brique{280, 48};
    bool briqueVisible = false;
    std::string legendeBrique;
    std::string score;
    Couleur terrain = 0xFFFFFF;
    bool perduVisible = false;
    bool alerteVisible = false;
    bool nouvellePartieVisible = true;
    bool nouvellePartieActive = true;
    bool explicationsVisibles = false;
    bool boutonExplicationsVisible = true;
    bool retourAuJeuVisible = false;
    bool chrono = false;
    int intervalle = 1000;
    bool alerte = false;
    bool moinsDeMouvement = false;
    /// What a screen reader was handed, oldest first; kept apart from `journal`,
    /// since it shows nothing.
    std::vector<std::string> annonces;
};

}  // namespace chutecalc::test
