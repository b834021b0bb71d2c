#pragma once

#include <QWidget>

/// The window's voice for screen readers. Each phrase is a notification of its own,
/// shown once with the phrase as its name, a name that never changes: a screen reader
/// that reads it late, after further phrases have come, still reads this phrase. The
/// notifications appear in an invisible status bar, which is how screen readers on the
/// Linux desktop (Orca) speak them at once, as they come, without a word of their own
/// before them and without taking the keyboard's focus from where the player left it.
class Annonceur : public QWidget {
    Q_OBJECT

public:
    explicit Annonceur(QWidget* parent);

    /// Shows a new notification saying `phrase`; it is deleted `dureeDeVie` ms later,
    /// once a screen reader has long had the time to read it.
    void annoncer(const QString& phrase);

    /// Long enough for a screen reader that is busy with a flood of events, short enough
    /// that a held key's phrases do not pile up.
    static constexpr int dureeDeVie = 10000;
};
