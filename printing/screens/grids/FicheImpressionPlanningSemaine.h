#pragma once
// The print screen of the plannings by week of teachers, diplomas and
// rooms: one timetable per resource whose lines are the weeks of the
// period, a number of weeks per page, printed, written to PDF files or
// mailed to the resources' people.

#include "printing/screens/grids/FicheImpressionGrille.h"

class QComboBox;

namespace vt {

class TImprimableEmploi;
class TOptionsEmail;

VT_TEXTE(EcrImpressionPlanningSemaineTitreFenetreKvdEnseignants,
         "Impression des plannings par semaine des enseignants")
VT_TEXTE(EcrImpressionPlanningSemaineTitreFenetreKvdDiplomes, "Impression des plannings par semaine des diplômes")
VT_TEXTE(EcrImpressionPlanningSemaineTitreFenetreKvdSalles, "Impression des plannings par semaine des salles")
VT_TEXTE(EcrImpressionPlanningSemainePlanningParSemaine, "Planning par semaine")
VT_TEXTE(EcrImpressionPlanningSemaineVotrePlanning, "Votre planning par semaine")
VT_TEXTE(EcrImpressionPlanningSemaineVeuillezVotre, "Veuillez trouver votre planning par semaine.")
VT_TEXTE(EcrImpressionPlanningSemaineVeuillez, "Veuillez trouver le planning par semaine")

// The mail texts and recipients of the plannings by week, by grid kind (0
// teachers, 2 diplomas, 5 rooms; nobody for the others).
void TextesEmailPlanningSemaine(TOptionsEmail& options, uint8_t genreImpression);

class TFicheImpressionPlanningSemaine : public TFicheImpressionGrille {
  Q_OBJECT
 public:
  explicit TFicheImpressionPlanningSemaine(QWidget* parent = nullptr);

  TImprimableEmploi& Emploi() const;
  TCibleMailImprimanteVTEmploi* CibleMail() const { return cibleMail_; }
  QComboBox* ComboBoxNombreGrilleParPage() const { return nombre_; }
  QCheckBox* CheckBoxMaximiserLigne() const { return maximiserLigne_; }
  QCheckBox* CheckBoxPlagesUtiles() const { return plagesUtiles_; }
  QCheckBox* CheckBoxSemaineSansCours() const { return semainesSansCours_; }

 protected:
  bool GenreAccepte() const override;
  std::unique_ptr<TImprimableGrilleVT> CreerImprimable(TRapport& rapport) override;
  bool AvecMail() const override { return true; }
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
  // One PDF a resource leaves each resource starting its page.
  void ConserverApresLancement(uint8_t genreCible, bool unDocumentParRessource) override;
  void AppliquerRegles() override;
  // The sketch: one grid a sheet, a line a week of the page.
  int32_t RemplirPrevi(TQLSkinImpressionPrevi& previ) override;
  // The week planning's settings are the timetables'.
  bool ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const override {
    return communes.RemonterExceptions;
  }

 private:
  QComboBox* nombre_ = nullptr;
  QCheckBox *maximiserLigne_ = nullptr, *plagesUtiles_ = nullptr, *semainesSansCours_ = nullptr;
};

}  // namespace vt
