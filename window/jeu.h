#pragma once

#include "rules/cadrage.h"
#include "rules/controleur.h"
#include "rules/design.h"
#include "rules/fenetre.h"
#include "window/horloge.h"

#include <QFrame>
#include <QWidget>

#include <array>
#include <cstdint>

class Annonceur;
class QKeyEvent;
class QTouchEvent;
class Minuterie;
class ReglagesDuBureau;

/// The game's one window: the play field with its falling brick and five answer
/// boxes, the score, the loss and alert labels, and the explanations. It makes the
/// design's widgets, scales them to its size and hands clicks, keys, taps and timer
/// ticks to the game's controller, which acts back on it through the window operations
/// it implements.
class TForm1 : public QWidget, private chutecalc::Fenetre {
    Q_OBJECT

public:
    /// The window of a game as the teacher set it (the designed game by default), whose
    /// draws follow `graine` (the time of day by default; a test's own, to know them) and
    /// whose timers keep `horloge`'s time (the system's; a test's, which it moves itself).
    explicit TForm1(chutecalc::Lecture lecture = {}, std::uint64_t graine = chutecalc::graineDuJour(),
                    Horloge& horloge = horlogeDuSysteme());

    /// A press on a gamepad, read by `Manettes`.
    void ManetteButtonDown(chutecalc::Appui appui);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void chronoTimer();
    void alerteTimer();

private:
    // The design, in jeu_design.cpp.
    void creerComposants();
    void ouvrirALaTailleDuDessin();
    void cadrerLeDessin();
    void placer(std::size_t rang);
    void ajusterLaBrique();
    void creerLeContour();
    void placerLeContour();
    void offrirLePleinEcran();
    void habillerSelonLeContraste();
    Minuterie* creerMinuterie(const chutecalc::ModeleDeMinuterie& modele);
    void ordonnerTabulation();

    void relierEvenements();
    void FormCreate(std::uint64_t graine);
    bool FormKeyDown(const QKeyEvent& touche);
    void FormMouseDown(const QMouseEvent& souris);
    bool FormTouch(QTouchEvent& toucher);
    void FormActivate();
    [[nodiscard]] static bool ecranTactile();
    [[nodiscard]] QWidget* destinataireDesTouches();

    template <typename Widget>
    [[nodiscard]] Widget* composant(chutecalc::Piece piece) const {
        return qobject_cast<Widget*>(composants.at(piece.rang));
    }

    // The window operations, in jeu_operations.cpp.
    void legenderPanneau(chutecalc::Piece panneau, const std::string& legende) override;
    void ecrireParagraphe(chutecalc::Piece paragraphe, const std::string& texte) override;
    void dessinerLaCarte(const chutecalc::Carte& carte) override;
    [[nodiscard]] chutecalc::Position positionBrique() const override;
    void placerBrique(chutecalc::Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void teinterTerrain(chutecalc::Couleur couleur) override;
    void montrer(chutecalc::Piece piece, bool visible) override;
    [[nodiscard]] bool montre(chutecalc::Piece piece) const override;
    void activer(chutecalc::Piece piece, bool actif) override;
    [[nodiscard]] bool actif(chutecalc::Piece piece) const override;
    [[nodiscard]] bool aLeFocus(chutecalc::Piece piece) const override;
    void donnerLeFocusALaFenetre() override;
    void demarrerChrono() override;
    void arreterChrono() override;
    [[nodiscard]] bool chronoActif() const override;
    [[nodiscard]] int intervalleChrono() const override;
    void reglerIntervalleChrono(int millisecondes) override;
    void demarrerAlerte() override;
    void arreterAlerte() override;
    void entourerLaCase(chutecalc::Piece panneau, bool entouree) override;
    [[nodiscard]] double maintenant() const override;
    [[nodiscard]] bool mouvementsReduits() const override;
    void annoncer(const std::string& phrase) override;

    /// The window's surface, which holds the components and has no name: a screen reader
    /// told that the focus went there (from a button that hid) says nothing of it.
    QWidget* fond = nullptr;
    /// The design's components, by their rank in its table, and their places in the
    /// design: the brick's is where the rules last put it.
    std::array<QWidget*, chutecalc::design.size()> composants{};
    std::array<chutecalc::Rectangle, chutecalc::design.size()> places{};
    chutecalc::Cadre cadre;
    /// The rank of the answer box outlined for the switches, if any, and its outline.
    std::optional<std::size_t> caseEntouree;
    QFrame* contour = nullptr;
    static constexpr int epaisseurDuContour = 3;
    Horloge& horloge;
    Minuterie* chrono = nullptr;
    Minuterie* alerte = nullptr;
    Annonceur* annonceur = nullptr;
    ReglagesDuBureau* reglagesDuBureau = nullptr;

    chutecalc::Controleur controleur;
};
