#pragma once
// The box of a course's personalised subjects: one row per diploma, TD group
// or option of the course whose personalised subject differs from the
// course's subject. The caller shows it only when it has rows.

#include <QWidget>

#include "screens/courses/ressource/rules/MatieresPersoCours.h"

class QTableWidget;

namespace vt {

class TCadreDetailCoursMatierePerso : public QWidget {
  Q_OBJECT
 public:
  explicit TCadreDetailCoursMatierePerso(QWidget* parent = nullptr);
  // Fills the rows over the user's working weeks; answers whether there is one.
  bool Remplir(uint32_t cours);
  QTableWidget* Liste() const { return liste_; }
  const std::vector<TLigneMatierePersoCours>& Lignes() const { return lignes_; }

 private:
  QTableWidget* liste_;
  std::vector<TLigneMatierePersoCours> lignes_;
};

}  // namespace vt
