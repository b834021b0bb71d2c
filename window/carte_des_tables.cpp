#include "window/carte_des_tables.h"

#include "rules/design.h"
#include "window/texte.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableWidgetItem* cellule(const chutecalc::CaseDeLaCarte& fait) {
    auto* item = new QTableWidgetItem(texte(fait.texte));
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(QColor::fromRgb(chutecalc::teinteDeLEtat(fait.etat)));
    item->setForeground(QColor::fromRgb(chutecalc::noir));
    item->setData(Qt::AccessibleTextRole, texte(fait.nomAccessible));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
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

void CarteDesTables::dessiner(const chutecalc::Carte& carte) {
    legende->setText(texte(carte.resume));
    cases->setAccessibleName(texte(carte.resume));
    cases->clear();
    cases->setRowCount(static_cast<int>(carte.lignes.size()));
    cases->setColumnCount(static_cast<int>(carte.colonnes()));
    QStringList colonnes;
    for (std::size_t c = 1; c < carte.entetes.size(); ++c) {
        colonnes.append(texte(carte.entetes.at(c)));
    }
    cases->setHorizontalHeaderLabels(colonnes);
    QStringList lignes;
    for (std::size_t l = 0; l < carte.lignes.size(); ++l) {
        lignes.append(texte(carte.lignes.at(l)));
        for (std::size_t c = 0; c < carte.colonnes(); ++c) {
            if (!carte.caseA(l, c).vide()) {
                cases->setItem(static_cast<int>(l), static_cast<int>(c), cellule(carte.caseA(l, c)));
            }
        }
    }
    cases->setVerticalHeaderLabels(lignes);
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
