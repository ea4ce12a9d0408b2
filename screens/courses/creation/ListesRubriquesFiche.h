#pragma once
// The rows of the sheet of the editing context in seven stacked lists
// (subjects, teachers, groupings, diplomas, TD, options, rooms), each
// headed by its adding row. A double click adds (adding row) or replaces a
// row through the course-sheet editing; Delete removes the selected rows.
// The extraction dialog shows its criteria sheet with it.

#include <QWidget>
#include <array>
#include <functional>

class QTableWidget;

namespace vt {

class TListesRubriquesFiche : public QWidget {
  Q_OBJECT
 public:
  static constexpr int NombreListes = 7;
  explicit TListesRubriquesFiche(QWidget* parent = nullptr);

  // The rows read again from the sheet.
  void Remplir();
  QTableWidget* Liste(int categorie) const { return listes_[size_t(categorie)]; }
  // Row `ligne` of a list (0 the adding row) edited, the selected rows of a
  // list removed; the lists are refilled and SurChangement runs.
  void Modifier(int categorie, int ligne);
  void RetirerSelection(int categorie);

  std::function<void()> SurChangement;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void RemplirListe(int categorie);
  std::array<QTableWidget*, NombreListes> listes_{};
};

}  // namespace vt
