#pragma once

#include "rules/cadrage.h"
#include "rules/design.h"
#include "rules/fenetre.h"
#include "rules/hasard.h"
#include "rules/partie.h"
#include "rules/regles.h"

#include <QWidget>

#include <array>

class Annonceur;
class Minuterie;
class PanneauParlant;
class ReglagesDuBureau;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

/// The game's one window: the play field with its falling brick and five answer
/// boxes, the score, the loss and alert labels, and the explanations. It owns the
/// game in play and feeds clicks, arrow keys and timer ticks to its rules, which
/// act back on it through the window operations it implements.
class TForm1 : public QWidget, private chutecalc::Fenetre {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void chronoTimer();
    void alerteTimer();

private:
    // The design, in jeu_design.cpp.
    void creerComposants();
    void nommerLesComposants();
    void ouvrirALaTailleDuDessin();
    void cadrerLeDessin();
    void placer(std::size_t rang);
    void offrirLePleinEcran();
    void habillerSelonLeContraste();
    Minuterie* creerMinuterie(const chutecalc::Minuteur& modele);
    void ordonnerTabulation();
    void relierEvenements();
    void relierBouton(QPushButton* bouton, void (TForm1::*gestionnaire)());

    void FormCreate();
    void FormKeyDown(int touche);
    [[nodiscard]] QWidget* destinataireDesTouches();
    void montrer(QWidget* composant, bool visible);

    // The window operations, in jeu_operations.cpp.
    void legenderPanneau(chutecalc::Panneau panneau, const std::string& legende) override;
    void montrerBrique() override;
    [[nodiscard]] chutecalc::Position positionBrique() const override;
    void placerBrique(chutecalc::Position position) override;
    void legenderBrique(const std::string& legende) override;
    void ecrireScore(const std::string& texte) override;
    void effacerScore() override;
    void teinterTerrain(chutecalc::Couleur couleur) override;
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

    /// The window's surface, which holds the components and has no name: a screen reader
    /// told that the focus went there (from a button that hid) says nothing of it.
    QWidget* fond = nullptr;
    /// The design's components, by their rank in its table, and their places in the
    /// design: the brick's is where the rules last put it.
    std::array<QWidget*, chutecalc::design.size()> composants{};
    std::array<chutecalc::Rectangle, chutecalc::design.size()> places{};
    chutecalc::Cadre cadre;
    QFrame* Shape1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    PanneauParlant* calcul = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button3 = nullptr;
    Minuterie* chrono = nullptr;
    Minuterie* alerte = nullptr;
    Annonceur* annonceur = nullptr;
    ReglagesDuBureau* reglagesDuBureau = nullptr;

    chutecalc::partie partie;
    chutecalc::Hasard hasard;
    chutecalc::Regles regles{partie, *this, hasard};
};
