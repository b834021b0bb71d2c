/*
 * Keeps the surface's minimum size in step with its children: a child widget is watched once
 * added, and its showing, hiding, moving or resizing brings a new measure.
 */
#include "window/fond.h"

#include <QChildEvent>
#include <QKeyEvent>

Fond::Fond(QWidget* parent) : QWidget(parent) {}

void Fond::childEvent(QChildEvent* event) {
    if (event->added() && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
    QWidget::childEvent(event);
}

bool Fond::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        // Unlike Show and Hide, these two also come while the surface itself is hidden.
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            ajusterALaPlaceOccupee();
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void Fond::keyPressEvent(QKeyEvent* event) { event->accept(); }

void Fond::compterToujours(QWidget* composant) {
    toujoursComptes.append(composant);
    ajusterALaPlaceOccupee();
}

void Fond::ajusterALaPlaceOccupee() {
    // childrenRect leaves hidden children out, hence the union below.
    QRect occupee = childrenRect();
    for (const QWidget* composant : toujoursComptes) {
        occupee |= composant->geometry();
    }
    // Measured from the origin: a child at x 10, 20 wide, needs 30.
    setMinimumSize(occupee.x() + occupee.width(), occupee.y() + occupee.height());
}
