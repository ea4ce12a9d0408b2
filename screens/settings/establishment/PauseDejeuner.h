#pragma once
// The lunch break page (settings tab MIJOURNEE): the boundary between the
// half-days, the lunch period kept free (two green bars dragged over the
// day's grid), its service duration, the kinds it applies to, and how the
// placement groups courses. The breaks between lessons show as yellow marks.
// Each change goes at once through the half-board contract.

#include <QWidget>

#include "foundation/text/Textes.h"
#include "screens/settings/establishment/GrilleBarres.h"

class QComboBox;
class QLabel;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(EcrParametreEtablissementPauseDejeunerTitre, "Demi-journée et pause déjeuner")
VT_TEXTE(EcrParametreEtablissementPauseDejeunerPreserverPause, "Préserver une pause déjeuner pour")
VT_TEXTE(EcrParametrePreferencePlacementRegrouperCours, "Regrouper les cours")
VT_TEXTE(EcrParametrePreferencePlacementAutourDP, "autour de la demi-journée")
VT_TEXTE(EcrParametrePreferencePlacementAuPlusTot, "au plus tôt dans la journée")
VT_TEXTE(EcrParametreEtablissementPauseDejeunerPensionEns, "les enseignants")
VT_TEXTE(EcrParametreEtablissementPauseDejeunerPensionDipl1, "les diplômes")
VT_TEXTE(EcrParametreEtablissementPauseDejeunerDureeService, "Durée de la pause :")

class TFicheParametreEtablissementPauseDejeuner : public TPageGrilleJour {
  Q_OBJECT
 public:
  explicit TFicheParametreEtablissementPauseDejeuner(QWidget* parent = nullptr);

  TQLSkinCheckBox* CheckBoxPauseEnseignants() const { return enseignants_; }
  TQLSkinCheckBox* CheckBoxDemiPensionDiplome() const { return diplomes_; }
  QComboBox* ComboBoxDureeService() const { return duree_; }
  TQLSkinRadioButton* RadioButtonAutourDemiJournee() const { return autour_; }
  TQLSkinRadioButton* RadioButtonAuPlusTotJournee() const { return auPlusTot_; }
  TCustomGrilleZoom* GrilleFermeture() const { return grille_; }
  TBarreGlissee* BarreDebut() const { return debut_; }
  TBarreGlissee* BarreFin() const { return fin_; }
  TBarreGlissee* MarquePause(int32_t n) const { return pauses_[n]; }

 protected:
  void PlacerBarres() override;

 private:
  void AfficherPauses();
  void AfficherDemiPension();
  void RemplirDurees();
  void DeposerBarre(bool debut, int32_t ligne);
  void ChangerGenres();
  void ApresModification();
  TQLSkinCheckBox* enseignants_;
  TQLSkinCheckBox* diplomes_;
  QLabel* libelleDuree_;
  QComboBox* duree_;
  TQLSkinRadioButton* autour_;
  TQLSkinRadioButton* auPlusTot_;
  TBarreGlissee* debut_;
  TBarreGlissee* fin_;
  TBarreGlissee* pauses_[8];
  bool modifiable_ = false;
};

}  // namespace vt
