#pragma once

#include <QWidget>

/// The window's voice for screen readers: an invisible notification, shown anew with
/// each phrase as its name. Screen readers on the Linux desktop (Orca) speak a
/// notification when it appears, and stay silent when the name of anything away
/// from the focus changes; so this is how the game is heard without taking the
/// keyboard's focus from where the player left it.
class Annonceur : public QWidget {
    Q_OBJECT

public:
    explicit Annonceur(QWidget* parent);

    /// Replaces whatever the notification said, and shows it again.
    void annoncer(const QString& phrase);
};
