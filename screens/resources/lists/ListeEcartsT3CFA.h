#pragma once
// The apprenticeship-centre supervision of T3 gaps, display "CFAECARTST3" of
// the teachers tab: one row per teacher with the hours realised in each
// rubric up to the week the user chose, the realised T2 less the
// conventional one, and what remains to be done; names edited in place and
// teachers created as in the teacher list. Its preferences window chooses
// the realised period and the kind of remaining volume.

#include <QDialog>
#include <cstdint>

#include "screens/resources/lists/ListeProfesseursCFA.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QRadioButton;

namespace vt {

VT_TEXTE(EcrParamSupervisionEcartsT3CFATitre, "Paramètres de la supervision des écarts T3")
VT_TEXTE(EcrParamQuotiteCFALabelVolumeRestant, "Volume restant :")
VT_TEXTE(EcrParamQuotiteCFARBVolumeRestantProgramme, "déjà programmé")
VT_TEXTE(EcrParamQuotiteCFARBVolumeRestantTheorique, "selon le plan de charge (théorique)")
VT_TEXTE(EcrParamQuotiteCFARBVolumeRestantTheoriqueNonProgramme, "théorique non encore programmé")

class TFicheListeEcartsT3ProfesseursCFA : public TFicheListeProfesseur {
  Q_OBJECT
 public:
  explicit TFicheListeEcartsT3ProfesseursCFA(QWidget* parent);
  void Activer() override;
  // The columns as declared, whatever the column table says.
  void InitialiserColonnes(bool garder) override;
  void Actualiser(bool actualiserFiche) override;
  // The follow-up of the row's teacher, computed once per row drawn.
  bool SuivreProfesseur(uint32_t professeur, int32_t ligne) { return suivi_.Suivre(professeur, ligne); }
  // The preferences window, then the list declared and refreshed again.
  void OuvrirParametres();

 protected:
  void DeclarerColonnes() override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  TSuiviParLigneCFA suivi_;
};

// The preferences of the supervision: each choice is stored at once.
class TFicheParamSupervisionEcartsT3CFA : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheParamSupervisionEcartsT3CFA(QWidget* parent);
  QRadioButton* BoutonSemaine(uint8_t mode) const { return semaines_[mode < 3 ? mode : 0]; }
  QRadioButton* BoutonVolume(uint8_t mode) const { return volumes_[mode < 3 ? mode : 0]; }

 private:
  QRadioButton* semaines_[3] = {};
  QRadioButton* volumes_[3] = {};
};

// The frame registered for the display.
void InstallerListeEcartsT3CFA();

}  // namespace vt
