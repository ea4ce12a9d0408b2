#pragma once
// The period-locking page (tab PERIODES): the locked weeks of the base on a
// week editor, and the automatic closing of the weeks that have passed.
// Each change is written at once and the editor shows the stored weeks again.

#include <QWidget>
#include <functional>

#include "foundation/text/Textes.h"

namespace vt {

class TQLSkinCheckBox;
class TQLSkinCustomDomaine;

VT_TEXTE(EcrParametreEtablissementVerrouPeriodeCBCloture, "Clôturer automatiquement les semaines écoulées")
VT_TEXTE(SupConstPériode2, "Période")

// What the page asks the program when automatic closing is switched: on,
// close the past weeks now and keep the closing timer going; off, stop it.
// Installed by the program.
void InstallerProgrammationCloture(std::function<void(bool active)> programmer);

class TFicheParametreEtablissementVerrouPeriode : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementVerrouPeriode(QWidget* parent = nullptr);
  TQLSkinCustomDomaine* CtrlDomaineVerrouillage() const { return domaine_; }
  TQLSkinCheckBox* CheckBoxCloture() const { return cloture_; }

 private:
  void AfficherStocke();
  void SemainesModifiables();
  void DomaineModifie();
  void ClotureCliquee();
  TQLSkinCustomDomaine* domaine_;
  TQLSkinCheckBox* cloture_;
};

}  // namespace vt
