#pragma once
// The box of a course's personalised subjects: one row per diploma, TD group
// or option of the course whose personalised subject differs from the
// course's subject, in the program's skinned list. The caller shows it only
// when it has rows.

#include <QWidget>
#include <functional>
#include <memory>

#include "screens/courses/ressource/rules/MatieresPersoCours.h"

class QEvent;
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

// The press held on a subject cell that shows that box, as both displays
// follow it over their list's viewport: the hand over a cell that has a box,
// the box a short delay after a left press there (by then the list has
// selected the pressed row and loaded its courses into the sheet), gone at
// any release.
class TAppuiMatieresPerso {
 public:
  struct TReglage {
    // The course whose subject cell lies at a point of the viewport and has a box; 0 elsewhere.
    std::function<uint32_t(const QPoint&)> coursSous;
    // The course whose box opens at the delay's end, given the pressed one; none: the pressed one.
    std::function<uint32_t(uint32_t appuye)> coursDeLaBoite;
    // Whether a press with a modifier key (which the list may keep for its selection) opens it too.
    bool avecModificateurs = true;
  };
  TAppuiMatieresPerso(const QWidget& liste, TReglage reglage);
  ~TAppuiMatieresPerso();
  // An event of the list's viewport: only the mouse's matter here, and none is consumed.
  void Suivre(const QEvent& e, QWidget& viewport);
  // The box while the press lasts, or null.
  QWidget* Boite() const { return boite_; }

 private:
  void Ouvrir();
  void Relacher();
  const QWidget& liste_;
  TReglage reglage_;
  std::unique_ptr<QTimer> delai_;
  uint32_t cours_ = 0;
  QPoint point_;
  QWidget* boite_ = nullptr;
};

}  // namespace vt
