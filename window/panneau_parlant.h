#pragma once

#include <QLabel>

/// A panel that a screen reader hears whole: its accessible name says what it is
/// and what it shows ("Réponse 1 : 12", "Brique : 7x8"), since a set name hides the
/// caption from assistive tools. Each new caption is announced, even one equal to
/// the last, so that every launched brick's calculation is heard.
class PanneauParlant : public QLabel {
    Q_OBJECT

public:
    /// @param ceQuIlEst the panel's whole name while it shows nothing
    PanneauParlant(QWidget* parent, QString ceQuIlEst);

    void legender(const QString& legende);

private:
    QString nature;
};
