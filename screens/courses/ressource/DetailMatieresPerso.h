#pragma once
// The box of a course's personalised subjects: one row per diploma, TD group
// or option of the course whose personalised subject differs from the
// course's subject, in the program's skinned list. The caller shows it only
// when it has rows.

#include <QWidget>
#include <functional>

#include "screens/courses/ressource/rules/MatieresPersoCours.h"

class QTimer;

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

// The box of a course's personalised subjects while a press on its subject
// in a list lasts, as the courses-of-a-resource and the services displays
// show it: a frameless window beside the press (its right edge there, not
// left of the list), kept within the list's height. Null when the course has
// no row to show; the caller deletes it at the release.
QWidget* MontrerMatieresPersoPresDeLAppui(uint32_t cours, const QPoint& appui, const QWidget& liste);
// The short single-shot delay between that press and the box: by its end the
// list has selected the pressed row (and loaded its courses into the sheet).
QTimer* DelaiAppuiMatiere(QObject* proprietaire, std::function<void()> ouvrir);

}  // namespace vt
