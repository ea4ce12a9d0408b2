#pragma once
// A list as a screen would hold it: a table of texts walked through a cursor
// the list positions while painting, and declared columns whose editors
// write back into the table. Every cursor event is recorded.

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ui/lists/core/ListeDessinee.h"

namespace vt {

class TListeEssai : public TKvdDrawAbstractList {
 public:
  explicit TListeEssai(QWidget* parent = nullptr) : TKvdDrawAbstractList(parent) {}

  std::vector<std::unique_ptr<TInfoColonne>> colonnes;
  int32_t NombreColonnesDeclarees() const override { return int32_t(colonnes.size()); }
  TInfoColonne* ColonneOrdreEdition(int32_t p) const override {
    return p >= 1 && p <= int32_t(colonnes.size()) ? colonnes[size_t(p - 1)].get() : nullptr;
  }
  TInfoColonne* ColonneALaPosition(int32_t aCol) const override {
    const int32_t i = aCol - FixedCols();
    return i >= 0 && i < int32_t(colonnes.size()) && colonnes[size_t(i)]->Affichable ? colonnes[size_t(i)].get()
                                                                                       : nullptr;
  }
  int32_t PositionDeLaColonne(const TInfoColonne* c) const override {
    for (size_t i = 0; i < colonnes.size(); ++i)
      if (colonnes[i].get() == c) return colonnes[i]->Affichable ? int32_t(i) + FixedCols() : -1;
    return -1;
  }
};

// The screen: rows of texts, a cursor, and the journal of what the list asked.
struct TEcranEssai {
  std::vector<QStringList> lignes;
  int32_t curseur = 0;
  std::vector<std::string> journal;
  int suppressions = 0;
  int finsEdition = 0;

  void Brancher(TKvdDrawAbstractList& l) {
    l.SurSauverPointeurs = [this](TKvdCustomAbstractList*) { journal.push_back("sauver"); };
    l.SurAccederAuPremier = [this](TKvdCustomAbstractList* l, TListCoord c) {
      journal.push_back("premier " + std::to_string(c.X) + "," + std::to_string(c.Y));
      curseur = c.Y - l->FixedRows();
      return true;
    };
    l.SurAvancer = [this](TKvdCustomAbstractList* l, TListCoord c) {
      journal.push_back("avancer " + std::to_string(c.X) + "," + std::to_string(c.Y));
      curseur = c.Y - l->FixedRows();
      return true;
    };
    l.SurRestaurerPointeurs = [this](TKvdCustomAbstractList*) { journal.push_back("restaurer"); };
    l.SurSuppression = [this](TKvdCustomAbstractList*) { ++suppressions; };
    l.SurTerminerEdition = [this](TKvdCustomAbstractList*) { ++finsEdition; };
  }
};

// A mouse event sent straight to the list's viewport (buttons held included).
inline void Souris(TKvdCustomAbstractList& l, QEvent::Type type, QPoint p, Qt::MouseButton bouton,
                   Qt::MouseButtons boutons, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* v = l.viewport();
  QMouseEvent e(type, QPointF(p), QPointF(v->mapToGlobal(p)), bouton, boutons, mods);
  QApplication::sendEvent(v, &e);
}

inline QPoint CentreCellule(const TKvdCustomAbstractList& l, int32_t col, int32_t ligneDonnees) {
  return l.RectangleCellule(col, ligneDonnees + l.FixedRows() - 1).center();
}

}  // namespace vt
