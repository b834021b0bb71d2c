#pragma once

#include <QDBusVariant>
#include <QObject>

/// The freedesktop settings portal as a desktop session runs one, answering for a
/// desktop in its usual look (no more contrast, animations on): where it answers, the
/// game reads every setting from it and never opens GSettings.
class Portail : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public slots:
    // Named as the portal names it.
    QDBusVariant Read(const QString& espace, const QString& cle);
};

namespace epreuves {

/// Serves the portal on the session bus until the process is ended; prints "prêt" once
/// it answers.
int servirLePortail();

}  // namespace epreuves
