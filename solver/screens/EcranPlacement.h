#pragma once
// The dialog of a course's placement properties: fixed or variable place,
// mobile or cumulable sessions, offered only as the course allows
// (solver/placement/ProprietesPlacement.h says which levels).

#include <QCheckBox>
#include <QRadioButton>

#include "foundation/text/Textes.h"
#include "solver/placement/ProprietesPlacement.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QAbstractButton;

namespace vt {

namespace ecrplacement {
VT_TEXTE(SupConstPropriétés_de_placement5, "Propriétés de placement")
VT_TEXTE(SupConstPlace_fixe2, "Place fixe")
VT_TEXTE(SupConstPlace_variable2, "Place variable")
VT_TEXTE(SupConstSéances_mobiles3, "Séances mobiles")
VT_TEXTE(SupConstSéances_cumulables3, "Séances cumulables")
VT_TEXTE(SupConstValider, "Valider")
VT_TEXTE(SupConstAnnuler, "Annuler")
}  // namespace ecrplacement

class TFichePlacement : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  // `autorises` must hold the current level.
  TFichePlacement(bool peutChangerPlace, TNiveauxMobilite autorises, bool variable, uint8_t niveau,
                  QWidget* parent = nullptr);

  QRadioButton* BtnPlaceFixe() const { return fixe_; }
  QRadioButton* BtnPlaceVariable() const { return variable_; }
  QCheckBox* CheckBoxMobilesFixe() const { return mobilesFixe_; }
  QCheckBox* CheckBoxMobilesVariable() const { return mobilesVariable_; }
  QCheckBox* CheckBoxCumulables() const { return cumulables_; }
  QAbstractButton* BtnValider() const { return valider_; }

  // What the choices give.
  bool Variable() const;
  uint8_t Niveau() const;

  void ChoisirPlaceFixe();
  void ChoisirPlaceVariable();

 private:
  bool Autorise(uint8_t niveau) const { return autorises_ & (1u << niveau); }
  void RegleVariable();

  TNiveauxMobilite autorises_;
  bool noteMobilesVariable_ = false, noteCumulables_ = false;
  QRadioButton *fixe_, *variable_;
  QCheckBox *mobilesFixe_, *mobilesVariable_, *cumulables_;
  QAbstractButton *valider_, *annuler_;
};

// Shows the dialog modally; true when validated, with the new values.
bool EditerProprietesPlacement(bool peutChangerPlace, TNiveauxMobilite autorises, bool& variable, uint8_t& niveau);

}  // namespace vt
