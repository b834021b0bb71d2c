#pragma once

#include "window/cle_gsettings.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;
class QWidget;

/// What the desktop asks of every program's look for accessibility: more contrast, no
/// animations. Read as GNOME's own libraries read it: from the freedesktop settings
/// portal, or from GSettings where no portal answers; a change made while the game
/// runs is followed. Without any of them, no preference: the design as it is.
///
/// They are read once the window has been painted for the first time: its first paint
/// waits for nothing of theirs, and the desktop's look follows a moment later, as
/// `changes` says.
class ReglagesDuBureau : public QObject {
    Q_OBJECT

public:
    explicit ReglagesDuBureau(QWidget* fenetre);

    [[nodiscard]] bool plusDeContraste() const;
    [[nodiscard]] bool sansAnimations() const;

signals:
    void changes();

protected:
    bool eventFilter(QObject* surveille, QEvent* evenement) override;

private slots:
    void reglageChange(const QString& espace, const QString& cle, const QDBusVariant& valeur);

private:
    void lire();
    void lireLePortail();
    void demanderAuPortail(const QString& espace, const QString& cle);
    void reponseDuPortail(QDBusPendingCallWatcher* reponse, const QString& espace, const QString& cle);
    void lireGSettings();
    void retenir(const QString& espace, const QString& cle, const QVariant& valeur);

    // Each source's word, where it said one.
    std::optional<unsigned> contraste;        // the portal's own, 1 for more
    std::optional<unsigned> mouvementReduit;  // the portal's own, 1 for less motion
    std::optional<bool> hautContraste;        // GNOME's high contrast
    std::optional<bool> animations;           // GNOME's animations
    QTimer lecture;
    bool surGSettings = false;
    std::unique_ptr<CleGSettings> cleHautContraste;
    std::unique_ptr<CleGSettings> cleAnimations;
};
