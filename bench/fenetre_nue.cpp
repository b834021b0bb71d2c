/*
 * Fills a window of the design's size with child widgets, each made with the window as parent, so
 * that Qt deletes them along with it.
 */
#include "bench/fenetre_nue.h"

#include "rules/design.h"
#include "window/police.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

FenetreNue::FenetreNue() {
    setWindowTitle(QStringLiteral("nue"));
    resize(chutecalc::fenetreDuJeu.largeur, chutecalc::fenetreDuJeu.hauteur);
    // The game's font is part of its design: loading it is not the game's overhead.
    setFont(policeDuJeu());
    new QFrame(this);
    for (int libelle = 0; libelle < 3; ++libelle) {
        new QLabel(QStringLiteral("Libell\u00E9"), this);
    }
    for (int panneau = 0; panneau < 6; ++panneau) {
        new QLabel(QStringLiteral("12"), this);
    }
    for (int bouton = 0; bouton < 3; ++bouton) {
        new QPushButton(QStringLiteral("Bouton"), this);
    }
    new QLineEdit(this);
    auto* memo = new QPlainTextEdit(this);
    // Hidden before the window is shown, so the editor costs its construction and memory but no
    // painting.
    memo->hide();
}
