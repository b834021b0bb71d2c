#include "bench/portail.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <iostream>

QDBusVariant Portail::Read(const QString& espace, const QString& cle) {
    if (espace == QLatin1String("org.gnome.desktop.a11y.interface")) {
        return QDBusVariant(false);  // high-contrast
    }
    if (cle == QLatin1String("enable-animations")) {
        return QDBusVariant(true);
    }
    return QDBusVariant(0U);  // the portal's own contrast and reduced-motion
}

namespace epreuves {

int servirLePortail() {
    Portail portail;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portail,
                            QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        return 1;
    }
    std::cout << "prêt" << std::endl;
    return QCoreApplication::exec();
}

}  // namespace epreuves
