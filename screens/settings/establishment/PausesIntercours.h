#pragma once
// The breaks between lessons page (settings tab INTERC): the minimum spacing
// between two courses for diplomas and for teachers, and up to four breaks,
// each on a boundary between two places, switched on in order and placed
// from a list or by dragging its yellow bar over the day's grid. The lunch
// period shows beside them. Each change goes at once through the half-board
// contract.

#include <QWidget>

#include "foundation/text/Textes.h"
#include "screens/settings/establishment/GrilleBarres.h"
#include "screens/settings/rules/ReglesEtablissement.h"

class QComboBox;
class QLabel;

namespace vt {

class TQLSkinCheckBox;
class TQLSkinRadioButton;

VT_TEXTE(EcrParametresListeIntercoursTitreIntercours, "Intercours")
VT_TEXTE(EcrParametresListeIntercoursTitrePauses, "Pauses")
VT_TEXTE(EcrParametresListeIntercours1erePause, "1re pause")
VT_TEXTE(EcrParametresListeIntercours2emePause, "2e pause")
VT_TEXTE(EcrParametresListeIntercours3emePause, "3e pause")
VT_TEXTE(EcrParametresListeIntercours4emePause, "4e pause")
VT_TEXTE(ecrCriCaInterCours, "minimum entre deux cours")
VT_TEXTE(EcrParametrePreferencePlacementDiplomes, "Diplômes")
VT_TEXTE(EcrParametrePreferencePlacementEnseignants, "Enseignants")

class TFicheParametresListeIntercours : public TPageGrilleJour {
  Q_OBJECT
 public:
  explicit TFicheParametresListeIntercours(QWidget* parent = nullptr);

  QComboBox* ComboBoxEspacementMinimumClasse() const { return espacementClasse_; }
  QComboBox* ComboBoxEspacementMinimumProfesseur() const { return espacementProfesseur_; }
  // Break n from 1 to 4.
  TQLSkinCheckBox* CasePause(int32_t n) const { return cases_[n - 1]; }
  QComboBox* ListePause(int32_t n) const { return listes_[n - 1]; }
  TBarreGlissee* BarrePause(int32_t n) const { return barres_[n - 1]; }
  TCustomGrilleZoom* GrillePause() const { return grille_; }
  // The places each list offers, in its order.
  const std::vector<uint32_t>& PlacesListe(int32_t n) const { return places_[n - 1]; }

 protected:
  void PlacerBarres() override;

 private:
  TEtatPauses Etat() const;
  void BasculerPause(int32_t n);
  void ChoisirPlace(int32_t n, int index);
  void DeposerPause(int32_t n, int32_t ligne);
  void RemplirListesPauses();
  void AfficherPauses();
  void AfficherDemiPension();
  QComboBox* espacementClasse_;
  QComboBox* espacementProfesseur_;
  TQLSkinCheckBox* cases_[4];
  QComboBox* listes_[4];
  TBarreGlissee* barres_[4];
  TBarreGlissee* demiPension_[4];
  std::vector<uint32_t> places_[4];
  bool modifiable_ = false;
};

}  // namespace vt
