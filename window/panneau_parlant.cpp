#include "window/panneau_parlant.h"

#include <QAccessibleWidget>

#include <utility>

namespace {

// The name is read when asked for, rather than set at each caption: setting a
// name sends a name change to every assistive tool.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(PanneauParlant* panneau) : QAccessibleWidget(panneau, QAccessible::StaticText) {}

    [[nodiscard]] QString text(QAccessible::Text quoi) const override {
        if (quoi == QAccessible::Name) {
            return static_cast<const PanneauParlant*>(widget())->nomComplet();
        }
        return QAccessibleWidget::text(quoi);
    }
};

QAccessibleInterface* panneau(const QString& classe, QObject* objet) {
    if (classe == QLatin1String(PanneauParlant::staticMetaObject.className())) {
        return new PanneauAccessible(static_cast<PanneauParlant*>(objet));
    }
    return nullptr;
}

}  // namespace

PanneauParlant::PanneauParlant(QWidget* parent, QString ceQuIlEst) : QLabel(parent), nature(std::move(ceQuIlEst)) {
    [[maybe_unused]] static const bool installee = [] {
        QAccessible::installFactory(panneau);
        return true;
    }();
    // A label whose name is set sends no name change when its text changes; screen
    // readers are given `nomComplet`, never this.
    setAccessibleName(nature.isEmpty() ? QStringLiteral("paragraphe") : nature);
}

QString PanneauParlant::nomComplet() const {
    if (nature.isEmpty() || text().isEmpty()) {
        return nature.isEmpty() ? text() : nature;
    }
    return nature + QStringLiteral(" : ") + text();
}
