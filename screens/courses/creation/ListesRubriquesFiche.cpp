/*
 * Shows the rubrics of the sheet in the current mode as stacked one-column tables and routes
 * double clicks and the Delete key to the sheet editing. Table k stands for category k, and its
 * row n for rank n + 1 of that category, rank 1 being the adding row. The tables keep only text:
 * Modifier and RetirerSelection go back to the sheet, refill all the lists so that effects on
 * other categories show too, then run SurChangement if it is set.
 */
#include "screens/courses/creation/ListesRubriquesFiche.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/ModificationFiche.h"
#include "screens/courses/fiche/FenetreFicheCours.h"

namespace vt {

namespace {

constexpr int HauteurLigne = 16;

}  // namespace

TListesRubriquesFiche::TListesRubriquesFiche(QWidget* parent) : QWidget(parent) {
  auto* pile = new QVBoxLayout(this);
  pile->setContentsMargins(0, 0, 0, 0);
  pile->setSpacing(2);
  for (int k = 0; k < NombreListes; ++k) {
    auto* l = new QTableWidget(0, 1, this);
    l->setObjectName(QStringLiteral("ListeRubriques%1").arg(k));
    l->horizontalHeader()->hide();
    l->horizontalHeader()->setStretchLastSection(true);
    l->verticalHeader()->hide();
    l->verticalHeader()->setMinimumSectionSize(HauteurLigne);
    l->verticalHeader()->setDefaultSectionSize(HauteurLigne);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setShowGrid(false);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The key press goes to the focused table, not to this widget, so Delete has to be caught
    // there by eventFilter.
    l->installEventFilter(this);
    connect(l, &QTableWidget::cellDoubleClicked, this, [this, k](int ligne, int) { Modifier(k, ligne); });
    listes_[size_t(k)] = l;
    pile->addWidget(l);
  }
  pile->addStretch(1);
  Remplir();
}

void TListesRubriquesFiche::Remplir() {
  for (int k = 0; k < NombreListes; ++k) RemplirListe(k);
}

void TListesRubriquesFiche::RemplirListe(int k) {
  const TypeFicheCours& fiche = FicheDuMode();
  QTableWidget* l = listes_[size_t(k)];
  const int nombre = int(fiche.NombreRubriques(uint8_t(k)));
  l->clearContents();
  l->setRowCount(std::max(nombre, 1));
  QFont gras = l->font();
  gras.setBold(true);
  auto* ajout = new QTableWidgetItem(QStringLiteral("+ ") + QString::fromStdString(NomsListesFiche[k]->Texte()) +
                                     QStringLiteral(" (%1)").arg(std::max(nombre - 1, 0)));
  ajout->setFont(gras);
  l->setItem(0, 0, ajout);
  // Ranks start at 1 with the adding row, so the resources begin at rank 2, which lands on table
  // row 1.
  for (int ligne = 2; ligne <= nombre; ++ligne)
    if (const TRubrique* r = fiche.RubriqueDeCategorie(size_t(ligne), uint8_t(k)))
      l->setItem(ligne - 1, 0, new QTableWidgetItem(QString::fromStdString(TexteRubrique(r, true, 0))));
  // At most three rows are visible: with 5 ranks the table is three rows high and scrolls, with 1
  // it is one row high without a scroll bar.
  const int enVue = std::min(std::max(nombre, 1), 3);
  l->setVerticalScrollBarPolicy(nombre > enVue ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  l->setFixedHeight(l->verticalHeader()->defaultSectionSize() * enVue + 2 * l->frameWidth());
}

void TListesRubriquesFiche::Modifier(int k, int ligne) {
  if (k < 0 || k >= NombreListes || ligne < 0) return;
  QTableWidget* l = listes_[size_t(k)];
  const QRect ancre(l->viewport()->mapToGlobal(l->visualRect(l->model()->index(ligne, 0)).topLeft()), QSize(1, 1));
  ModifierRubriqueFiche(uint8_t(k), uint32_t(ligne), ancre);
  Remplir();
  if (SurChangement) SurChangement();
}

void TListesRubriquesFiche::RetirerSelection(int k) {
  if (k < 0 || k >= NombreListes) return;
  // Rubrics first, then removals: each removal may drag others along.
  std::vector<uint32_t> elements;
  for (const QModelIndex& i : listes_[size_t(k)]->selectionModel()->selectedRows())
    if (i.row() > 0)
      if (const TRubrique* r = FicheDuMode().RubriqueDeCategorie(size_t(i.row()) + 1, uint8_t(k)))
        elements.push_back(r->Element);
  if (elements.empty()) return;
  // The sheet is searched afresh for each number because a pointer kept from before could already
  // be freed; a row dragged along earlier is simply not found. A resource selected on two rows is
  // listed twice, and each pass takes off the first match.
  for (uint32_t e : elements) {
    const TypeFicheCours& fiche = FicheDuMode();
    for (size_t rang = 2; rang <= fiche.NombreRubriques(uint8_t(k)); ++rang)
      if (TRubrique* r = fiche.RubriqueDeCategorie(rang, uint8_t(k)); r && r->Element == e) {
        RetirerRubriqueFiche(r);
        break;
      }
  }
  Remplir();
  if (SurChangement) SurChangement();
}

bool TListesRubriquesFiche::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete)
    for (int k = 0; k < NombreListes; ++k)
      if (o == listes_[size_t(k)]) {
        RetirerSelection(k);
        // True stops the table from handling the key as well.
        return true;
      }
  return QWidget::eventFilter(o, e);
}

}  // namespace vt
