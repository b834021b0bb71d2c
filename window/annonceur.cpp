#include "window/annonceur.h"

#include <QAccessibleWidget>

namespace {

// Qt 6.4 has no announcement event, nor a widget whose role is a notification:
// the role comes from an accessibility factory.
QAccessibleInterface* notification(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(Annonceur::staticMetaObject.className()) && objet->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Notification);
    }
    return nullptr;
}

}  // namespace

Annonceur::Annonceur(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool installee = [] {
        QAccessible::installFactory(notification);
        return true;
    }();
    setObjectName(QStringLiteral("annonceur"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Annonceur::annoncer(const QString& phrase) {
    hide();
    setAccessibleName(phrase);
    show();
}
