/*
 * Declares the occupation print dialog, a specialisation of TFicheImpressionGrille that overrides
 * the steps where the printed kind matters: which lists it accepts, which printable it makes, its
 * defaults, its extra controls and the last adjustment of the options. The texts it needs are
 * declared beside it, with one title and one occupation label per kind. The public accessors hand
 * out controls that stay null until AjouterContenu and AjouterDispoBlocs have created them.
 */
#pragma once
// The print screen of the unavailabilities, wishes and occupied places of
// teachers, diplomas, groups and rooms: one weekly grid per resource (per
// week on request), or, when the user shows unavailabilities as a planning,
// one line per week.

#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/screens/grids/FicheImpressionGrille.h"

class QComboBox;
class QGridLayout;
class QLabel;

namespace vt {

class TImprimableOccupation;

VT_TEXTE(EcrImpressionOccupationTitreEnseignants, "Impression des indisponibilités et occupations des enseignants")
VT_TEXTE(EcrImpressionOccupationTitreDiplomes, "Impression des indisponibilités et occupations des promotions")
VT_TEXTE(EcrImpressionOccupationTitreRegroupements,
         "Impression des indisponibilités et occupations des regroupements")
VT_TEXTE(EcrImpressionOccupationTitreSalles, "Impression des indisponibilités et occupations des salles")
VT_TEXTE(EcrImpressionOccupationOccupationsEnseignants, "Occupations des enseignants")
VT_TEXTE(EcrImpressionOccupationOccupationsDiplomes, "Occupations des promotions")
VT_TEXTE(EcrImpressionOccupationOccupationsRegroupements, "Occupations des regroupements")
VT_TEXTE(EcrImpressionOccupationOccupationsSalles, "Occupations des salles")
VT_TEXTE(EcrImpressionOccupationInformationsGrille, "Informations dans la grille")
VT_TEXTE(EcrImpressionOccupationOccupations, "Occupations")

class TFicheImpressionOccupation : public TFicheImpressionGrille {
  Q_OBJECT
 public:
  explicit TFicheImpressionOccupation(QWidget* parent = nullptr);

  // Needs the printable already made; the reference gives access to the options that the controls
  // edit.
  TImprimableOccupation& Occupation() const;
  // Opened under the planning presentation's key.
  bool EnPlanning() const;
  QCheckBox* CBOccupation() const { return occupation_; }
  QComboBox* ComboBoxNombreGrilleParPage() const { return nombre_; }
  QRadioButton* RadioButtonGrilleParPeriode() const { return parPeriode_; }
  QRadioButton* RadioButtonGrilleParSemaine() const { return parSemaine_; }
  QCheckBox* CheckBoxRepeterMemeGrille() const { return repeter_; }
  QCheckBox* CheckBoxSautPageChaqueRessource() const { return saut_; }
  QCheckBox* CheckBoxMaximiserGrille() const { return maximiser_; }
  QCheckBox* CheckBoxMaximiserLigne() const { return maximiserLigne_; }

 protected:
  bool GenreAccepte() const override;
  std::unique_ptr<TImprimableGrilleVT> CreerImprimable(TRapport& rapport) override;
  QString TitreFenetre() const override;
  QString TitreDispoBlocs() const override;
  uint8_t GenreImpression() const override;
  void Defauts() override;
  void AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) override;
  void AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) override;
  // This screen has no notes to place, in keeping with GestionRenvois set to 0 in Defauts.
  bool AvecRenvois() const override { return false; }
  void OptionsVersControles() override;
  void FixerRessources(const TTableauIndices& positions) override;
  void AjusterPourLancement(uint8_t genreCible, bool unDocumentParRessource) override;
  void AppliquerRegles() override;
  // The sketch: the grid's days or the week lines, the grids of a page.
  int32_t RemplirPrevi(TQLSkinImpressionPrevi& previ) override;

 private:
  // Refills nombre_ with numbers of lines or of grids, by presentation, and selects the one in the
  // options.
  void RemplirListe();
  // indispo_ and voeux_, the boxes set up together with this one, are inherited. The widgets
  // belong to their Qt parents, so the raw pointers here carry no ownership.
  QCheckBox* occupation_ = nullptr;
  QLabel* labelNombre_ = nullptr;
  QComboBox* nombre_ = nullptr;
  QRadioButton *parPeriode_ = nullptr, *parSemaine_ = nullptr;
  // Kept as a member because AppliquerRegles moves marqueurMode_ between its rows when the mode
  // changes.
  QGridLayout* modes_ = nullptr;
  QLabel* marqueurMode_ = nullptr;
  QCheckBox *repeter_ = nullptr, *saut_ = nullptr, *maximiser_ = nullptr, *maximiserLigne_ = nullptr;
};

}  // namespace vt
