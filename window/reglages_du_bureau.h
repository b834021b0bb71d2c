#pragma once

#include "window/cle_gsettings.h"

#include <QObject>

#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusVariant;

/// What the desktop asks of every program's look for accessibility: more contrast, no
/// animations. Read as GNOME's own libraries read it: from the freedesktop settings
/// portal, or from GSettings where no portal answers; a change made while the game
/// runs is followed. Without any of them, no preference: the design as it is.
class ReglagesDuBureau : public QObject {
    Q_OBJECT

public:
    explicit ReglagesDuBureau(QObject* parent);

    [[nodiscard]] bool plusDeContraste() const;
    [[nodiscard]] bool sansAnimations() const;

signals:
    void changes();

private slots:
    void reglageChange(const QString& espace, const QString& cle, const QDBusVariant& valeur);

private:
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
    bool surGSettings = false;
    std::unique_ptr<CleGSettings> cleHautContraste;
    std::unique_ptr<CleGSettings> cleAnimations;
};
