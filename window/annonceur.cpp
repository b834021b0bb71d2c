/*
 * Hands each phrase to screen readers as a short-lived child widget whose accessible name is the
 * phrase. An accessibility factory, installed once by the first announcer built, recognises the
 * announcer by its class and the child by its object name and parent, and gives each its role. A
 * timer then deletes the child.
 */
#include "window/annonceur.h"

#include <QAccessibleWidget>
#include <QTimer>

namespace {

const QString nomDUnePhrase = QStringLiteral("phrase");

// Qt 6.4 gives no widget these roles: they come from an accessibility factory.
QAccessibleInterface* voix(const QString& classe, QObject* objet) {
    if (!objet->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(objet);
    if (classe == QLatin1String(Annonceur::staticMetaObject.className())) {
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    }
    if (objet->objectName() == nomDUnePhrase && qobject_cast<Annonceur*>(objet->parent()) != nullptr) {
        return new QAccessibleWidget(widget, QAccessible::Notification);
    }
    // Null leaves the object to Qt's other factories.
    return nullptr;
}

}  // namespace

Annonceur::Annonceur(QWidget* parent) : QWidget(parent) {
    [[maybe_unused]] static const bool installee = [] {
        QAccessible::installFactory(voix);
        return true;
    }();
    setObjectName(QStringLiteral("annonceur"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Annonceur::annoncer(const QString& phrase) {
    // Named before anything makes its accessible object, which the factory gives its role by this name.
    auto* notification = new QWidget(this);
    notification->setObjectName(nomDUnePhrase);
    notification->setFocusPolicy(Qt::NoFocus);
    notification->setGeometry(0, 0, 0, 0);
    notification->setAccessibleName(phrase);
    notification->show();
    // The timer belongs to the widget it deletes, so neither outlives the announcer.
    auto* finDeVie = new QTimer(notification);
    connect(finDeVie, &QTimer::timeout, notification, &QObject::deleteLater);
    finDeVie->start(dureeDeVie);
}
