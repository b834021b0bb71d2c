#include "window/carte_des_tables.h"

#include "rules/design.h"
#include "window/texte.h"

#include <QBrush>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A cell shows its fact, or nothing where the table is never paired with that multiplier.
void ecrire(QTableWidgetItem& cellule, const chutecalc::CaseDeLaCarte& fait) {
    cellule.setText(texte(fait.texte));
    cellule.setData(Qt::AccessibleTextRole, texte(fait.nomAccessible));
    cellule.setBackground(fait.vide() ? QBrush() : QColor::fromRgb(chutecalc::teinteDeLEtat(fait.etat)));
}

QTableWidgetItem* cellule() {
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(QColor::fromRgb(chutecalc::noir));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QStringList enTextes(const std::vector<std::string>& textes, std::size_t premier) {
    QStringList liste;
    for (std::size_t i = premier; i < textes.size(); ++i) {
        liste.append(texte(textes.at(i)));
    }
    return liste;
}

}  // namespace

// The table fills the box at any scale: its rows and columns share the room it has.
CarteDesTables::CarteDesTables(QWidget* parent)
    : QWidget(parent), legende(new QLabel(this)), cases(new QTableWidget(this)) {
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(4, 4, 4, 4);
    disposition->addWidget(legende);
    disposition->addWidget(cases, 1);
    legende->setTextFormat(Qt::PlainText);
    legende->setWordWrap(true);
    legende->setBuddy(cases);
    cases->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cases->setSelectionMode(QAbstractItemView::SingleSelection);
    cases->setTabKeyNavigation(false);
    cases->setCornerButtonEnabled(false);
    cases->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cases->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cases->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cases->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cases->horizontalHeader()->setMinimumSectionSize(1);
    cases->verticalHeader()->setMinimumSectionSize(1);
    cases->setStyleSheet(QStringLiteral("QTableWidget { gridline-color: black; }"));
    setFocusProxy(cases);
}

// The cells are made again only where the map has another shape: opened again, or
// redrawn after a landing, it mostly has the same rows and columns.
void CarteDesTables::dessiner(const chutecalc::Carte& carte) {
    legende->setText(texte(carte.resume));
    cases->setAccessibleName(texte(carte.resume));
    const auto lignes = static_cast<int>(carte.lignes.size());
    const auto colonnes = static_cast<int>(carte.colonnes());
    if (lignes != cases->rowCount() || colonnes != cases->columnCount()) {
        cases->clear();
        cases->setRowCount(lignes);
        cases->setColumnCount(colonnes);
        for (int l = 0; l < lignes; ++l) {
            for (int c = 0; c < colonnes; ++c) {
                cases->setItem(l, c, cellule());
            }
        }
    }
    cases->setHorizontalHeaderLabels(enTextes(carte.entetes, 1));
    cases->setVerticalHeaderLabels(enTextes(carte.lignes, 0));
    for (int l = 0; l < lignes; ++l) {
        for (int c = 0; c < colonnes; ++c) {
            ecrire(*cases->item(l, c), carte.caseA(static_cast<std::size_t>(l), static_cast<std::size_t>(c)));
        }
    }
    ajusterLesLignes();
}

void CarteDesTables::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ajusterLesLignes();
}

// The window's scale gives the map another font.
void CarteDesTables::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        ajusterLesLignes();
    }
}

// Rows as tall as their text, or shorter where there are more than the box holds.
void CarteDesTables::ajusterLesLignes() {
    layout()->activate();  // hidden, it is laid out only when asked
    const int naturelle = cases->fontMetrics().height() + 8;
    const int lignes = std::max(1, cases->rowCount());
    const int place = cases->height() - cases->horizontalHeader()->sizeHint().height() - 2 * cases->frameWidth();
    cases->verticalHeader()->setDefaultSectionSize(std::max(1, std::min(naturelle, place / lignes)));
}
