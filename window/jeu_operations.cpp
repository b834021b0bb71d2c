// What the game's rules may do to the window, done on its widgets.

#include "window/annonceur.h"
#include "window/carte_des_tables.h"
#include "window/jeu.h"
#include "window/minuterie.h"
#include "window/palette.h"
#include "window/reglages_du_bureau.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>

// The piece must be a QLabel or derive from it, as PanneauParlant does: composant gives null for
// another kind.
void TForm1::legenderPanneau(chutecalc::Piece panneau, const std::string& legende) {
    composant<QLabel>(panneau)->setText(QString::fromStdString(legende));
}

void TForm1::ecrireParagraphe(chutecalc::Piece paragraphe, const std::string& texte) {
    legenderPanneau(paragraphe, texte);
}

void TForm1::dessinerLaCarte(const chutecalc::Carte& carte) {
    qobject_cast<CarteDesTables*>(composants.at(chutecalc::StringGrid1.rang))->dessiner(carte);
}

// Read from places, in design coordinates, and not from the widget, whose geometry is scaled to
// the window: the rules get back exactly the position they set.
chutecalc::Position TForm1::positionBrique() const {
    const chutecalc::Rectangle& place = places.at(chutecalc::calcul.rang);
    return {place.gauche, place.haut};
}

void TForm1::placerBrique(chutecalc::Position position) {
    chutecalc::Rectangle& place = places.at(chutecalc::calcul.rang);
    place.gauche = position.gauche;
    place.haut = position.haut;
    // placer reads the position just stored and scales it; a later resize finds the brick there
    // too.
    placer(chutecalc::calcul.rang);
}

void TForm1::legenderBrique(const std::string& legende) {
    legenderPanneau(chutecalc::calcul, legende);
    ajusterLaBrique();
}

void TForm1::ecrireScore(const std::string& texte) {
    composant<QLineEdit>(chutecalc::Edit1)->setText(QString::fromStdString(texte));
}

void TForm1::effacerScore() { composant<QLineEdit>(chutecalc::Edit1)->clear(); }

void TForm1::teinterTerrain(chutecalc::Couleur couleur) {
    colorer(composants.at(chutecalc::Shape1.rang), QPalette::Window, couleur);
}

void TForm1::montrer(chutecalc::Piece piece, bool visible) { composants.at(piece.rang)->setVisible(visible); }

// isHidden, not isVisible: the constructor already starts preparing a game, and until the window
// is shown isVisible would be false for every piece.
bool TForm1::montre(chutecalc::Piece piece) const { return !composants.at(piece.rang)->isHidden(); }

void TForm1::activer(chutecalc::Piece piece, bool actif) { composants.at(piece.rang)->setEnabled(actif); }

bool TForm1::actif(chutecalc::Piece piece) const { return composants.at(piece.rang)->isEnabled(); }

// The map's table has the focus for the map.
bool TForm1::aLeFocus(chutecalc::Piece piece) const {
    const QWidget* focus = focusWidget();
    return focus != nullptr && (composants.at(piece.rang) == focus || composants.at(piece.rang)->isAncestorOf(focus));
}

// Screen readers are told that the focus went to the window's nameless surface, of
// which they say nothing: the player hears the game's next phrase, and no control.
void TForm1::donnerLeFocusALaFenetre() {
    // Once cleared, focusWidget is null, so destinataireDesTouches falls back to the window and
    // the arrow keys still reach the game.
    if (QWidget* focus = focusWidget()) {
        focus->clearFocus();
    }
    // Sent even when nothing had the focus; it only informs assistive tools and moves no keyboard
    // focus.
    QAccessibleEvent focus(fond, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

// Called while the timer runs, this leaves the next tick where it was.
void TForm1::demarrerChrono() { chrono->demarrer(); }

void TForm1::arreterChrono() { chrono->arreter(); }

bool TForm1::chronoActif() const { return chrono->actif(); }

int TForm1::intervalleChrono() const { return chrono->intervalle(); }

// The interval already in force changes nothing; another one restarts a running count.
void TForm1::reglerIntervalleChrono(int millisecondes) { chrono->reglerIntervalle(millisecondes); }

void TForm1::demarrerAlerte() { alerte->demarrer(); }

void TForm1::arreterAlerte() { alerte->arreter(); }

void TForm1::entourerLaCase(chutecalc::Piece panneau, bool entouree) {
    if (entouree) {
        caseEntouree = panneau.rang;
    } else if (caseEntouree == panneau.rang) {
        caseEntouree.reset();
    }
    placerLeContour();
}

double TForm1::maintenant() const { return static_cast<double>(horloge.maintenant()); }

bool TForm1::mouvementsReduits() const { return reglagesDuBureau->sansAnimations(); }

// The phrase is read as UTF-8, which keeps its accents.
void TForm1::annoncer(const std::string& phrase) { annonceur->annoncer(QString::fromStdString(phrase)); }
