#pragma once
// The name of a student group, asked before a group is made from the course
// sheet's parts or renamed: one line of at most 30 characters.

#include <string>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinEdit;

VT_TEXTE(EcrSSGrpSaisissezNomGroupe, "Saisissez le nom du groupe :")

class TFicheSaisieGroupe : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  static constexpr int32_t LongueurNom = 30;
  explicit TFicheSaisieGroupe(QWidget* parent = nullptr);
  QLabel* LabelAffecter() const noexcept { return label_; }
  TQLbsSkinEdit* SaisieNomGroupe() const noexcept { return saisie_; }
  TQLbsSkinButton* OKBtn() const noexcept { return ok_; }
  TQLbsSkinButton* CancelBtn() const noexcept { return annuler_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  QLabel* label_;
  TQLbsSkinEdit* saisie_;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLbsSkinButton* ok_ = nullptr;
};

// The dialog, modal, opened on `initial`: the name typed, trimmed, when
// validated; empty when closed otherwise.
std::string SaisirNomGroupe(const std::string& initial);

}  // namespace vt
