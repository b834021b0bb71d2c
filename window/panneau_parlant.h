#pragma once

#include <QLabel>

/// A panel that a screen reader reads whole when the player explores the window:
/// its accessible name says what it is and what it shows ("Réponse 1 : 12",
/// "Brique : 7x8"), or for a paragraph, which needs no introduction, what it shows
/// ("7x8 = 56"). A new caption is not announced: the game's own phrases tell the
/// player what changed, and a box that spoke up at each redraw would drown them.
class PanneauParlant : public QLabel {
    Q_OBJECT

public:
    /// @param ceQuIlEst the panel's whole name while it shows nothing; none for a paragraph
    PanneauParlant(QWidget* parent, QString ceQuIlEst);

    /// What the panel is, then what it shows.
    [[nodiscard]] QString nomComplet() const;

private:
    QString nature;
};
