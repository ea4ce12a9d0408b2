#pragma once
// The print screens of the day planning and of the general planning: the
// resources of the data choice (or the courses the general planning display
// shows) as the lines of grids whose columns are the hour places of the
// chosen weekdays, a number of resources per grid, the weekdays chained in
// one grid or one grid per weekday, on one page or a number of grids per
// page. The day planning opens on the weekday its display shows, the
// general planning on the saved weekdays, every working day at first.

#include <array>
#include <functional>

#include "printing/screens/grids/FicheImpressionGrille.h"

class QComboBox;
class QSpinBox;

namespace vt {

class TCadreIdentificationRessources;

class TImprimablePlanning;

VT_TEXTE(EcrImpressionPlanningTitreFenetreEnseignants, "Impression des plannings des enseignants")
VT_TEXTE(EcrImpressionPlanningTitreFenetreDiplomes, "Impression des plannings des diplômes")
VT_TEXTE(EcrImpressionPlanningTitreFenetreSalles, "Impression des plannings des salles")
VT_TEXTE(EcrImpressionPlanningTitreFenetreGeneral, "Impression du planning général")
VT_TEXTE(EcrImpressionEmploiAgencerPlanning, "Agencement du planning")
VT_TEXTE(EcrImpressionPlanningJoursEnchaines, "Tous les jours sur une même page")
VT_TEXTE(EcrImpressionPlanningNombreGrillesParPage, "Nombre de grilles par page")
VT_TEXTE(EcrImpressionPlanningGrilleUnique, "Une grille unique")
VT_TEXTE(EcrImpressionPlanningUneGrilleParJour, "Une grille par jour")
VT_TEXTE(EcrImpressionPlanningNombreEnseignantsParGrille, "Nombre d'enseignants par grille")
VT_TEXTE(EcrImpressionPlanningNombreDiplomesParGrille, "Nombre de diplômes par grille")
VT_TEXTE(EcrImpressionPlanningNombreSallesParGrille, "Nombre de salles par grille")
VT_TEXTE(EcrImpressionPlanningNombreRessourcesParGrille, "Nombre de ressources par grille")
VT_TEXTE(EcrImpressionPlanningIgnorerEnseignantsSansCours, "Ignorer les enseignants sans cours")
VT_TEXTE(EcrImpressionPlanningIgnorerDiplomesSansCours, "Ignorer les diplômes sans cours")
VT_TEXTE(EcrImpressionPlanningIgnorerSallesSansCours, "Ignorer les salles sans cours")
VT_TEXTE(EcrImpressionPlanningIgnorerRessourcesSansCours, "Ignorer les ressources sans cours")
VT_TEXTE(EcrImpressionPlanningSautPagesChaqueEnseignant, "Saut de page à chaque enseignant")
VT_TEXTE(EcrImpressionPlanningSautPagesChaqueDiplome, "Saut de page à chaque diplôme")
VT_TEXTE(EcrImpressionPlanningSautPagesChaqueSalle, "Saut de page à chaque salle")
VT_TEXTE(EcrImpressionPlanningSautPagesChaqueRessource, "Saut de page à chaque ressource")
VT_TEXTE(EcrImpressionPlanningMaximiserTranches, "Maximiser le nombre de colonnes/lignes")
VT_TEXTE(EcrImpressionPlanningJoursAImprimer, "Jours à imprimer")
VT_TEXTE(SupConstPlanning, "Planning")
VT_TEXTE(EcrImpressionPlanningRegrouperDiplomeLigne, "Regrouper les parties d'un diplôme sur une même ligne")
VT_TEXTE(EcrImpressionPlanningRegrouperDiplomeColonne, "Regrouper les parties d'un diplôme sur une même colonne")
// The lines or columns of a planning: its resources, their names and frame.
inline const TChaineRessource PlanningSupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource PlanningSupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource PlanningSupConstSalles1{"SupConstSalles1", "Salles"};
VT_TEXTE(EcrImpressionPlanningTaillePoliceEnseignants, "Taille pour le nom des enseignants")
VT_TEXTE(EcrImpressionPlanningTaillePoliceDiplomes, "Taille pour le nom des diplômes")
VT_TEXTE(EcrImpressionPlanningTaillePoliceSalles, "Taille pour le nom des salles")
VT_TEXTE(EcrImpressionPlanningCadrerEnseignants, "Encadrer les enseignants")
VT_TEXTE(EcrImpressionPlanningCadrerDiplomes, "Encadrer les diplômes")
VT_TEXTE(EcrImpressionPlanningCadrerSalles, "Encadrer les salles")
VT_TEXTE(EcrImpressionPlanningCadrerRessources, "Encadrer les ressources")

// What the planning prints ask of the planning displays.
struct TPortsImpressionPlannings {
  // The weekday (1 Monday .. 7) the day planning display shows; Monday
  // without it.
  std::function<int32_t()> JourPlanning;
};
TPortsImpressionPlannings& PortsImpressionPlannings();

class TFicheImpressionPlanning : public TFicheImpressionGrille {
  Q_OBJECT
 public:
  TFicheImpressionPlanning(bool general, QWidget* parent = nullptr);

  TImprimablePlanning& Planning() const;
  const bool General;
  // The planning kind: 0 teachers, 1 diplomas, 2 rooms, 3 the three.
  uint8_t GenrePlanning() const;
  QCheckBox* CheckBoxJour(int32_t k) const { return jours_[size_t(k)]; }
  const std::array<int32_t, 7>& JoursDesCases() const { return joursCases_; }
  QRadioButton* RadioButtonJoursMemePage() const { return memePage_; }
  QRadioButton* RadioButtonNbGrillesParPage() const { return parPage_; }
  QComboBox* ComboBoxNombreGrillesParPage() const { return grilles_; }
  QSpinBox* ComboBoxNombreRessourcesParGrille() const { return ressources_; }
  QRadioButton* RadioButtonGrilleUnique() const { return grilleUnique_; }
  QRadioButton* RadioButtonUneGrilleParJour() const { return parJour_; }
  QCheckBox* CheckBoxMaximiserGrille() const { return maximiser_; }
  QCheckBox* CheckBoxSautPageChaqueRessource() const { return saut_; }
  QCheckBox* CheckBoxMaximiserTranche() const { return maximiserTranche_; }
  QCheckBox* CheckBoxPlagesUtiles() const { return plagesUtiles_; }
  QCheckBox* CheckBoxRessourcesSansCours() const { return sansCours_; }
  // The kind whose course texts and names the content tab edits (0
  // teachers, 1 diplomas, 2 rooms); the general planning chooses it.
  int32_t GenreEdite() const;
  QComboBox* ComboBoxChoixGenreRess() const { return choixGenre_; }
  TCadreIdentificationRessources* CadreIdentification() const { return identification_; }

 protected:
  bool GenreAccepte() const override;
  uint32_t NombreDonnees() const override;
  std::unique_ptr<TImprimableGrilleVT> CreerImprimable(TRapport& rapport) override;
  QString TitreFenetre() const override;
  QString TitreDispoBlocs() const override;
  uint8_t GenreImpression() const override;
  void Defauts() override;
  void AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) override;
  TRenduCoursVT* RenduEdite() override;
  void AjouterRubriquesCours(TImpChoixRendu& choix) override;
  void AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) override;
  void OptionsVersControles() override;
  void FixerRessources(const TTableauIndices& positions) override;
  void AjusterPourLancement(uint8_t genreCible, bool unDocumentParRessource) override;
  void AppliquerRegles() override;
  // The sketch: a letter a resource of a grid, hours on grids apart or the
  // chosen weekdays chained in one grid.
  int32_t RemplirPrevi(TQLSkinImpressionPrevi& previ) override;
  bool ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const override {
    return communes.ParametresPlanningPerdus;
  }

 private:
  void JoursDepuisCases();
  void ChangerGrillesParPage(int32_t n);
  int32_t NombreJours() const;
  void RemplirIdentification();

  std::array<int32_t, 7> joursCases_{};
  std::array<QCheckBox*, 7> jours_{};
  QRadioButton *memePage_ = nullptr, *parPage_ = nullptr, *grilleUnique_ = nullptr, *parJour_ = nullptr;
  QComboBox* grilles_ = nullptr;
  QSpinBox* ressources_ = nullptr;
  QCheckBox *maximiser_ = nullptr, *saut_ = nullptr, *maximiserTranche_ = nullptr, *plagesUtiles_ = nullptr,
            *sansCours_ = nullptr;
  QComboBox* choixGenre_ = nullptr;
  TCadreIdentificationRessources* identification_ = nullptr;
};

class TFicheImpressionPlanningJour : public TFicheImpressionPlanning {
  Q_OBJECT
 public:
  explicit TFicheImpressionPlanningJour(QWidget* parent = nullptr) : TFicheImpressionPlanning(false, parent) {}
};

class TFicheImpressionPlanningGeneral : public TFicheImpressionPlanning {
  Q_OBJECT
 public:
  explicit TFicheImpressionPlanningGeneral(QWidget* parent = nullptr) : TFicheImpressionPlanning(true, parent) {}
};

}  // namespace vt
