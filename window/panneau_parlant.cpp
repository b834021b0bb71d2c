#include "window/panneau_parlant.h"

#include <QAccessible>

#include <utility>

PanneauParlant::PanneauParlant(QWidget* parent, QString ceQuIlEst) : QLabel(parent), nature(std::move(ceQuIlEst)) {
    setAccessibleName(nature);
}

void PanneauParlant::legender(const QString& legende) {
    setText(legende);
    const QString nom = legende.isEmpty() ? nature : nature + QStringLiteral(" : ") + legende;
    if (nom != accessibleName()) {
        setAccessibleName(nom);  // which announces the new name
        return;
    }
    // Qt announces a changed name only; the same calculation again is still a new brick.
    QAccessibleEvent annonce(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&annonce);
}
