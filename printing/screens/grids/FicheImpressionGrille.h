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
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/rules/OptionsCommunes.h"

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace vt {

class TCadreRubriquesCours;
class TImpChoixRendu;
class TRenduCoursVT;

class TFicheApercuImp;
class TFicheEmailEmploi;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TImprimableGrilleVT;
class TOptionsImprimableGrilleVT;
class TQLSkinImpressionPrevi;
class TRapport;
class TCibleMailImprimanteVTEmploi;
class TTableauIndices;

VT_TEXTE(EcrImpressionPlanningSemaineAgencement, "Agencement")

class TFicheImpressionGrille : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpressionGrille(QWidget* parent = nullptr);
  ~TFicheImpressionGrille() override;

  // Builds the screen for its key, or tells why there is nothing to print.
  int exec() override;
  // False, with `MessageRefus` set, when there is nothing to print.
  bool Construire();
  void done(int resultat) override;
  // The run on the output chosen: the preview, or the output itself. True
  // when the screen has done its work and closes.
  bool Lancer(bool apercu);

  uint8_t Genre = 0;
  TRapport& Rapport() const { return *rapport_; }
  TImprimableGrilleVT& Imprimable() const { return *imprimable_; }
  TOptionsImprimableGrilleVT& OptionsGrilleVT() const;
  TListeCibleRapport& Cibles() { return cibles_; }
  TFrameImpGrilleChoixDonnees* CadreDonnees() const { return donnees_; }
  TFrameImpDomaine* CadreSemaines() const { return semaines_; }
  TFrameImpGrilleCible* CadreCible() const { return cible_; }
  TFrameImpGrillePage* CadrePage() const { return page_; }
  // The course texts' tree of the content tab; null where no course prints.
  TCadreRubriquesCours* CadreRubriques() const { return rubriques_; }
  TFrameImpGrilleDisposition* CadreDisposition() const { return disposition_; }
  TFrameImpGrillePresentation* CadrePresentation() const { return presentation_; }
  TQLSkinImpressionPrevi* Previ() const { return previ_; }
  QTabWidget* Onglets() const { return onglets_; }
  QAbstractButton* ButtonApercu() const { return apercu_; }
  QAbstractButton* ButtonImprimer() const { return imprimer_; }
  QAbstractButton* ButtonFermer() const { return fermer_; }
  QWidget* ParametresEmail() const;
  // The footnote buttons (0 none, 1 under each grid, 2 after each page, 3
  // at the end) and "Agencer comme les grilles"; null on screens without.
  QCheckBox* CheckBoxIndispo() const { return indispo_; }
  QCheckBox* CheckBoxVoeux() const { return voeux_; }
  QRadioButton* BoutonRenvois(uint8_t mode) const { return renvois_[mode > 3 ? 3 : mode]; }
  QCheckBox* CheckBoxRenvoisParBloc() const { return renvoisParBloc_; }
  // The course filter of the diplomas ("FiltreCours"): the box of each bit,
  // 8 the grouping of a diploma's parts on one grid; null where the screen
  // has none. The filter boxes' group, and the grouping's.
  QCheckBox* CheckBoxFiltreCours(int32_t bit) const { return filtre_[size_t(bit < 0 || bit > 8 ? 8 : bit)]; }
  QGroupBox* GroupBoxCoursAImprimer() const { return groupeFiltre_; }
  QGroupBox* GroupBoxPartieDiplome() const { return groupeRegroupement_; }

  // The user's right to an output kind (the user's rights unless set
  // before Construire).
  std::function<bool(uint8_t genreCible)> DroitCible;
  // Tests drive the dialogs the run opens from here.
  std::function<void(TFicheApercuImp&)> AvantApercu;
  std::function<void(TFicheEmailEmploi&)> AvantEmail;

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
  // The rules that enable the footnote buttons; the mode they leave.
  virtual void AppliquerRegles() {}
  // Whether the common options say that this screen's settings were reset
  // on reading the parameters: the planner is then told, once, when the
  // saved settings lack a property.
  virtual bool ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const {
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

  std::unique_ptr<TRapport> rapport_;
  std::unique_ptr<TImprimableGrilleVT> imprimable_;
  TListeCibleRapport cibles_;
  TCibleMailImprimanteVTEmploi* cibleMail_ = nullptr;
  TQLSkinImpressionPrevi* previ_ = nullptr;
  TFrameImpGrilleChoixDonnees* donnees_ = nullptr;
  TFrameImpDomaine* semaines_ = nullptr;
  TFrameImpGrilleCible* cible_ = nullptr;
  TFrameImpGrillePage* page_ = nullptr;
  TFrameImpGrilleDisposition* disposition_ = nullptr;
  TFrameImpGrillePresentation* presentation_ = nullptr;
  TFrameImpEnTeteEmail* email_ = nullptr;
  QTabWidget* onglets_ = nullptr;
  TCadreRubriquesCours* rubriques_ = nullptr;
  QGroupBox* groupeRenvois_ = nullptr;
  QRadioButton* renvois_[4] = {};
  QCheckBox* renvoisParBloc_ = nullptr;
  QCheckBox *indispo_ = nullptr, *voeux_ = nullptr;
  std::array<QCheckBox*, 9> filtre_{};
  QGroupBox *groupeFiltre_ = nullptr, *groupeRegroupement_ = nullptr;
  QAbstractButton *apercu_ = nullptr, *imprimer_ = nullptr, *fermer_ = nullptr;

 private:
  void Charger();
  void Sauver();
  void CibleChangee();
  bool construit_ = false;
};

QString CadreTexte(const TChaineRessource& t);
// A box or button set from the options, its click handler not fired.
void CocherSansSignal(QAbstractButton* b, bool coche);

}  // namespace vt
