#pragma once

#include "rules/design.h"
#include "rules/fenetre.h"
#include "rules/geometrie.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chutecalc::test {

constexpr std::array<bool, design.size()> visiblesDuDesign() {
    std::array<bool, design.size()> visibles{};
    for (std::size_t rang = 0; rang < design.size(); ++rang) {
        visibles.at(rang) = design.at(rang).visible;
    }
    return visibles;
}

/// A window with no toolkit behind it. It keeps what a real one would show, with
/// the same rules for its timers, and writes every operation it receives to
/// `journal`, so that a test can check both the outcome and the order of steps.
class FenetreFactice final : public Fenetre {
public:
    void legenderPanneau(Piece panneau, const std::string& legende) override;
    [[nodiscard]] Position positionBrique() const override;
    void placerBrique(Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void ecrireParagraphe(Piece paragraphe, const std::string& texte) override;
    void dessinerLaCarte(const Carte& carte) override;
    void teinterTerrain(Couleur couleur) override;
    void montrer(Piece piece, bool visible) override;
    [[nodiscard]] bool montre(Piece piece) const override;
    void activer(Piece piece, bool actif) override;
    [[nodiscard]] bool actif(Piece piece) const override;
    [[nodiscard]] bool aLeFocus(Piece piece) const override;
    void donnerLeFocusALaFenetre() override;
    void demarrerChrono() override;
    void arreterChrono() override;
    [[nodiscard]] bool chronoActif() const override;
    [[nodiscard]] int intervalleChrono() const override;
    void reglerIntervalleChrono(int millisecondes) override;
    void demarrerAlerte() override;
    void arreterAlerte() override;
    void entourerLaCase(Piece panneau, bool entouree) override;
    [[nodiscard]] double maintenant() const override { return instant; }
    [[nodiscard]] bool mouvementsReduits() const override;
    void annoncer(const std::string& phrase) override;

    /// Operations received since the last call, oldest first; empties the journal.
    std::vector<std::string> vider();

    std::vector<std::string> journal;
    std::map<int, std::string> panneaux;  ///< caption by column, 1 to 5
    Position brique = depart;
    std::string legendeBrique;
    std::string score;
    std::map<std::string_view, std::string> paragraphes;  ///< text by component name
    /// The map as last drawn.
    Carte carte;
    Couleur terrain = 0xFFFFFF;
    /// By rank in the design table, as it opens: its components shown or hidden as the
    /// table says, all enabled.
    std::array<bool, design.size()> visibles = visiblesDuDesign();
    std::array<bool, design.size()> actifs = [] {
        std::array<bool, design.size()> tous{};
        tous.fill(true);
        return tous;
    }();
    /// The component with the keyboard's focus; none where the window itself has it.
    std::optional<Piece> focus;
    bool chrono = false;
    int intervalle = 1000;
    bool alerte = false;
    bool moinsDeMouvement = false;
    /// The answer box outlined, by its column (1 to 5); none, 0.
    int caseEntouree = 0;
    /// The window's clock, which only a test moves.
    double instant = 0;
    /// What a screen reader was handed, oldest first; kept apart from `journal`,
    /// since it shows nothing.
    std::vector<std::string> annonces;
};

}  // namespace chutecalc::test
