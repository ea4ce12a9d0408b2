#pragma once
// The name of a student group, asked before a group is made from the course
// sheet's parts or renamed: one line of at most 30 characters.

#include <string>

#include "foundation/text/Textes.h"
#include "screens/selection/SaisiesSimples.h"

class QLabel;

namespace vt {

class TQLbsSkinButton;
class TQLbsSkinEdit;

VT_TEXTE(EcrSSGrpSaisissezNomGroupe, "Saisissez le nom du groupe :")

class TFicheSaisieGroupe : public TFicheSaisieLigne {
  Q_OBJECT
 public:
  static constexpr int32_t LongueurNom = 30;
  explicit TFicheSaisieGroupe(QWidget* parent = nullptr);
  QLabel* LabelAffecter() const noexcept { return label_; }
  TQLbsSkinEdit* SaisieNomGroupe() const noexcept { return saisie_; }
  TQLbsSkinButton* OKBtn() const noexcept { return valider_; }
  TQLbsSkinButton* CancelBtn() const noexcept { return annuler_; }
};

// The dialog, modal, opened on `initial`: the name typed, trimmed, when
// validated; empty when closed otherwise.
std::string SaisirNomGroupe(const std::string& initial);

}  // namespace vt
