#pragma once

#include "rules/carte.h"

#include <QWidget>

class QLabel;
class QTableWidget;

/// "Mes tables": the map the rules give, under its caption, as a table whose cells a
/// screen reader reads one by one with their row's and column's headers, each by the
/// name the rules give it ("7 fois 8, 56 : à revoir"); the table itself is named by the
/// caption. The keyboard's focus goes to the table, where the arrows move from cell to
/// cell. Each state's colour is the design's; its sign is in the cell's text.
class CarteDesTables : public QWidget {
    Q_OBJECT

public:
    explicit CarteDesTables(QWidget* parent);

    void dessiner(const chutecalc::Carte& carte);

    /// The cells' table, for the window's key preview.
    [[nodiscard]] QTableWidget* tableau() const { return cases; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ajusterLesLignes();

    QLabel* legende;
    QTableWidget* cases;
};
