#pragma once
// The field lists of the export screens (the manual one and the automatic
// course export): the program's skinned list under a title row, one row a
// field, its caption in the single column; each row keeps its field's
// number. A click selects a row, a double click or Return raises
// SurDoubleClic, the keyboard moves the selection as in every skinned list;
// the ordered list takes the up and down arrows on its bar.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

class TQLFlatBoutonImage;

class TListeChamps : public TQLSkinListe {
  Q_OBJECT
 public:
  TListeChamps(QWidget* parent, const char* nom, const QString& titre);

  // The rows, in order: the caption and the field's number. Kept, the
  // selection stays on its row when it still exists, else on the last one.
  void Remplir(std::vector<std::pair<QString, int32_t>> champs, bool garderSelection = true);
  int32_t Nombre() const noexcept { return int32_t(champs_.size()); }
  QString Libelle(int32_t i) const { return champs_.at(size_t(i)).first; }
  int32_t Numero(int32_t i) const { return champs_.at(size_t(i)).second; }
  std::vector<QString> Libelles() const;
  // The selected row, from 0; -1 when none.
  int32_t Courante() const;
  void SetCourante(int32_t i);
  // The up and down arrows on the bar, named for the screen's tests; a click
  // raises deplacer(-1) or deplacer(1).
  void AjouterFleches(std::function<void(int32_t sens)> deplacer);
  TQLFlatBoutonImage* Haut() const noexcept { return haut_; }
  TQLFlatBoutonImage* Bas() const noexcept { return bas_; }

  std::function<void()> SurChangement;
  std::function<void()> SurDoubleClic;

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  std::vector<std::pair<QString, int32_t>> champs_;
  int32_t colonne_ = 0;
  TQLFlatBoutonImage* haut_ = nullptr;
  TQLFlatBoutonImage* bas_ = nullptr;
};

// The preview of the lines an export writes, under both export screens: one
// column 20000 pixels wide and no title row, a line a row in a fixed-width
// font, the bars to scroll across and down.
class TListeApercuExport : public TQLSkinListe {
  Q_OBJECT
 public:
  explicit TListeApercuExport(QWidget* parent);
  void Remplir(QStringList lignes);
  const QStringList& Lignes() const noexcept { return lignes_; }

 private:
  QStringList lignes_;
};

}  // namespace vt
