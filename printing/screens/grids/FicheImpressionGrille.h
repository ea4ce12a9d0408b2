#pragma once
// What the occupation and planning print screens share: the data, weeks
// and output frames, the page, layout and presentation tabs with the sheet
// sketch, the settings loaded when the screen is built and saved into its
// emptied property set when it closes, and the run on the chosen output
// under which every option the run changes for itself is put back.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "printing/DefinitionImpression.h"
#include "printing/dialogs/FicheImpressionAGrilles.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/rules/OptionsCommunes.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QVBoxLayout;

namespace vt {

class TCadreRubriquesCours;
class TImpChoixRendu;
class TRenduCoursVT;

class TImprimableGrilleVT;
class TOptionsImprimableGrilleVT;
class TTableauIndices;

VT_TEXTE(EcrImpressionPlanningSemaineAgencement, "Agencement")

class TFicheImpressionGrille : public TFicheImpressionAGrilles {
  Q_OBJECT
 public:
  explicit TFicheImpressionGrille(QWidget* parent = nullptr);
  ~TFicheImpressionGrille() override;

  bool Construire() override;
  bool Lancer(bool apercu) override;

  TImprimableGrilleVT& Imprimable() const { return *imprimable_; }
  TOptionsImprimableGrilleVT& OptionsGrilleVT() const;
  QWidget* ParametresEmail() const;
  // The unavailabilities' and wishes' boxes of the content tab.
  QCheckBox* CheckBoxIndispo() const { return indispo_; }
  QCheckBox* CheckBoxVoeux() const { return voeux_; }
  // The course filter of the diplomas ("FiltreCours"): the box of each bit,
  // 8 the grouping of a diploma's parts on one grid; null where the screen
  // has none. The filter boxes' group, and the grouping's.
  QCheckBox* CheckBoxFiltreCours(int32_t bit) const { return filtre_[size_t(bit < 0 || bit > 8 ? 8 : bit)]; }
  QGroupBox* GroupBoxCoursAImprimer() const { return groupeFiltre_; }
  QGroupBox* GroupBoxPartieDiplome() const { return groupeRegroupement_; }

 protected:
  // Whether the genre can be printed here; the list genre is known.
  virtual bool GenreAccepte() const = 0;
  // How many there are to print; 0 refuses the screen.
  virtual uint32_t NombreDonnees() const;
  // Makes the report's printable over its source.
  virtual std::unique_ptr<TImprimableGrilleVT> CreerImprimable(TRapport& rapport) = 0;
  virtual bool AvecMail() const { return false; }
  virtual QString TitreFenetre() const = 0;
  virtual QString TitreDispoBlocs() const = 0;
  // The grid kind of the page frame and the mail.
  virtual uint8_t GenreImpression() const = 0;
  // Options a saved setting replaces, written before loading.
  virtual void Defauts() = 0;
  // The screen's own controls: the content tab, the block group of the
  // layout tab and the presentation tab's extras.
  virtual void AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) = 0;
  // The course rendering the content tab's tree edits, and its rubric
  // groups; none where the print draws no course.
  virtual TRenduCoursVT* RenduEdite() { return nullptr; }
  virtual void AjouterRubriquesCours(TImpChoixRendu&) {}
  // The tree shown again over the edited rendering.
  void RemplirRubriques();
  virtual void AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) = 0;
  virtual bool AvecRenvois() const { return true; }
  // After loading: the controls from the options, without their handlers.
  virtual void OptionsVersControles() = 0;
  virtual void FixerRessources(const TTableauIndices& positions) = 0;
  // The options of this run only; every saved option comes back after it.
  virtual void AjusterPourLancement(uint8_t genreCible, bool unDocumentParRessource) = 0;
  // What a run keeps of its own options once the others are put back.
  virtual void ConserverApresLancement(uint8_t, bool) {}
  // The rules that enable the footnote buttons; the mode they leave.
  virtual void AppliquerRegles() {}
  // Also when the plannings' settings were lost.
  bool ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const override {
    return communes.RemonterExceptions || communes.ParametresPlanningPerdus;
  }
  // The choice of data changed, or is about to: the course filter follows.
  virtual void ChoixDonneesChange();
  virtual void AvantChoixDonnees();
  // The unavailabilities and wishes boxes of the content tab, each on its
  // bit of "RenduGrille.Disponibilites".
  void AjouterDisponibilites(QWidget* onglet, QVBoxLayout* colonne);
  void DisponibilitesVersCases();
  // The course filter's boxes in the content tab (bits 0 to 6; bit 7's box
  // made but never shown), the grouping box beside the layout; diplomas
  // only.
  void AjouterFiltreCours(QWidget* onglet, QVBoxLayout* colonne);
  void AjouterRegroupement(QWidget* parent, QVBoxLayout* colonne);
  // The boxes from the options (257 stored when the grouping is on);
  // the options from the boxes, 257 when the grouping applies to the
  // selection and `regle` asks for it.
  void FiltreVersCases();
  void CasesVersFiltre(bool regle);
  // Which of the filter and the grouping show: the grouping for a
  // selection that holds parts, the filter unless the grouping is shown
  // and ticked.
  void DisposerFiltre();
  // Each written into the options, then the rules applied.
  void FixerRenvois(uint8_t mode);
  void CocherRenvois();
  // The sheet sketch drawn again as a timetable, once it is made.
  void RedessinerPreviEnEmploi();

  std::unique_ptr<TImprimableGrilleVT> imprimable_;

 private:
  void CibleChangee();
};


}  // namespace vt
