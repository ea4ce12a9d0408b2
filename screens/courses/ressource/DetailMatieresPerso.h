#pragma once
// The box of a course's personalised subjects: one row per diploma, TD group
// or option of the course whose personalised subject differs from the
// course's subject, in the program's skinned list. The caller shows it only
// when it has rows.

#include <QWidget>

#include "screens/courses/ressource/rules/MatieresPersoCours.h"

namespace vt {

class TQLSkinListe;

class TCadreDetailCoursMatierePerso : public QWidget {
  Q_OBJECT
 public:
  explicit TCadreDetailCoursMatierePerso(QWidget* parent = nullptr);
  // Fills the rows over the user's working weeks; answers whether there is one.
  bool Remplir(uint32_t cours);
  TQLSkinListe* Liste() const { return liste_; }
  const std::vector<TLigneMatierePersoCours>& Lignes() const { return lignes_; }
  // The text of a row's cell (0 the first row; column "ColDiplome" or "ColMatierePerso").
  QString TexteCellule(size_t ligne, const QString& colonne) const;

 private:
  TQLSkinListe* liste_;
  std::vector<TLigneMatierePersoCours> lignes_;
};

}  // namespace vt
