#pragma once
// What every print screen of grids holds, the timetables' and the
// occupation and planning screens alike: the report and its outputs, the
// data, weeks, output, page, layout and presentation frames with the sheet
// sketch, the footnote buttons, the settings kept in the definition's
// property set, and the run of the report on its output.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/text/Textes.h"
#include "printing/Cibles.h"
#include "printing/DefinitionImpression.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QHBoxLayout;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace vt {

class TCadreRubriquesCours;
class TCibleMailImprimanteVTEmploi;
class TFicheApercuImp;
class TFicheEmailEmploi;
class TFrameImpDomaine;
class TFrameImpEnTeteEmail;
class TFrameImpGrilleChoixDonnees;
class TFrameImpGrilleCible;
class TFrameImpGrilleDisposition;
class TFrameImpGrillePage;
class TFrameImpGrillePresentation;
class TQLSkinImpressionPrevi;
class TOptionsImprimableGrille;
class TRapport;
struct TOptionsImpressionCommun;
struct TRenduGrille;

VT_TEXTE(EcrImpressionApercuEnCours, "Aperçu en cours...")
VT_TEXTE(EcrImpressionImpressionEnCours, "Impression en cours...")

// The row of the number of grids (or of lines) a page of a grid print
// screen's layout group: the label, which the screen words, and the combo,
// which it fills, under the object names its settings and tests know.
struct TLigneNombreParPage {
  QLabel* libelle = nullptr;
  QComboBox* nombre = nullptr;
};
TLigneNombreParPage AjouterLigneNombreParPage(QGroupBox* groupe, QVBoxLayout* colonne);

// The sheet sketch's labels: the working days that lie between the first
// and the last of a grid's days, in weekday order; `prefixe` followed by
// each number from 1 to n.
QStringList JoursPrevi(const TRenduGrille& rendu);
QStringList NumerosPrevi(const QString& prefixe, int32_t n);
// The sample hours along a sketched grid: "8h", "9h", then "10" to "18".
QStringList HeuresPrevi();

// A run into one PDF a resource: each resource starts its page, and its
// footnotes, when they would go at the end of the run, end its page.
void AjusterPourUnPDFParRessource(TOptionsImprimableGrille& o, uint8_t genreCible, bool unDocumentParRessource);

class TFicheImpressionAGrilles : public TQLSkinFormImpression {
  Q_OBJECT
 public:
  explicit TFicheImpressionAGrilles(QWidget* parent = nullptr);
  ~TFicheImpressionAGrilles() override;

  // Builds the screen for its key, or tells why there is nothing to print.
  int exec() override;
  // Builds the screen for its key without showing it; false, with
  // `MessageRefus` set, when there is nothing to print.
  virtual bool Construire() = 0;
  void done(int resultat) override;
  // The run on the output chosen: the preview, or the output itself. True
  // when the screen has done its work and closes.
  virtual bool Lancer(bool apercu) = 0;

  uint8_t Genre = 0;
  TRapport& Rapport() const { return *rapport_; }
  TListeCibleRapport& Cibles() { return cibles_; }
  TFrameImpGrilleChoixDonnees* CadreDonnees() const { return donnees_; }
  TFrameImpDomaine* CadreSemaines() const { return semaines_; }
  TFrameImpGrilleCible* CadreCible() const { return cible_; }
  TFrameImpGrillePage* CadrePage() const { return page_; }
  TFrameImpGrilleDisposition* CadreDisposition() const { return disposition_; }
  TFrameImpGrillePresentation* CadrePresentation() const { return presentation_; }
  // The course texts' tree of the content tab; null where no course prints.
  TCadreRubriquesCours* CadreRubriques() const { return rubriques_; }
  TQLSkinImpressionPrevi* Previ() const { return previ_; }
  QTabWidget* Onglets() const { return onglets_; }
  // The footnote buttons (0 none, 1 under each grid, 2 after each page, 3
  // at the end) and "Agencer comme les grilles"; null on screens without.
  QRadioButton* BoutonRenvois(uint8_t mode) const { return renvois_[mode > 3 ? 3 : mode]; }
  QCheckBox* CheckBoxRenvoisParBloc() const { return renvoisParBloc_; }
  QAbstractButton* ButtonApercu() const { return apercu_; }
  QAbstractButton* ButtonImprimer() const { return imprimer_; }
  QAbstractButton* ButtonFermer() const { return fermer_; }

  // The user's right to an output kind (the user's rights unless set
  // before Construire).
  std::function<bool(uint8_t genreCible)> DroitCible;
  // Tests drive the dialogs the run opens from here.
  std::function<void(TFicheApercuImp&)> AvantApercu;
  std::function<void(TFicheEmailEmploi&)> AvantEmail;

 protected:
  // Whether the common options say that this screen's settings were reset
  // on reading the parameters: the planner is then told, once, when the
  // saved settings lack a property.
  virtual bool ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const;
  // Before the screen's own members go: the report leaves its output and
  // the outputs go first, as they work on the printable.
  void Detacher();
  // The output chosen, the printer when none is.
  uint8_t GenreCibleCourant() const;
  // The output frame in its group at the right of `haut`, which then ends
  // the screen's top row; the group is returned.
  QGroupBox* AjouterCadreCible(QVBoxLayout* colonne, QHBoxLayout* haut, const QString& titre);
  // The tabs, the sheet sketch and the page tab, first of the tabs.
  void CreerOngletsEtApercu();
  // The layout tab with its frame, and the presentation tab with its: the
  // column under the frame, where the screen adds its own groups, on the
  // tab it returns.
  QWidget* CreerOngletDisposition(QVBoxLayout*& colonne);
  QWidget* CreerOngletPresentation(QVBoxLayout*& colonne);
  // The mail texts' tab where the mail is an output, then the tabs and the
  // sketch side by side under the top row.
  void AjouterEmailEtMilieu(QVBoxLayout* colonne, QHBoxLayout* milieu);
  // The footnotes' group in `parent`: its four places, each handing its
  // mode to `place` when clicked, and "Agencer comme les grilles" handing
  // its state to `parBloc`; laid out by the caller.
  void CreerGroupeRenvois(QWidget* parent, const QString& titre, const std::function<void(uint8_t)>& place,
                          const std::function<void(bool)>& parBloc);
  // The preview, print and close buttons in the bottom row.
  void AjouterBoutons(QVBoxLayout* colonne, const QString& imprimer, int largeurImprimer);
  void RelierBoutons();
  // The output frame over the outputs, the page sketch following it and the
  // page turned as the output imposes; its saved choice read back.
  void InitialiserCible(const std::function<void()>& cibleChangee);
  void Charger();
  void Sauver();
  // When the run goes by mail, its recipients' dialog, kept in `dialogue`
  // for the run: made over the mail's options (the print texts with
  // `avecTexteImpression`, the diplomas' teams with `equipes`), handed to
  // the tests' hook, then shown unless the run is a preview, whose output
  // button shows it before anything leaves (the next `Executer` hands it
  // over). False when the planner cancels it.
  bool DemanderEmail(std::unique_ptr<TFicheEmailEmploi>& dialogue, uint8_t genreCible, bool apercu,
                     bool avecTexteImpression, bool equipes);
  // The report on the output: built and shown in the preview, or run,
  // under a wait window that can interrupt it. True when it was; a print
  // failure meant for the planner is shown and false.
  bool Executer(bool apercu, TCibleRapport* cible, uint8_t genreCible);
  // The sheet sketch as the run lays the sheet out: the report's page, its
  // shorter side across in portrait, then the screen's row labels and
  // blocks. Called after each change of page, axes, mode or list.
  void ActualiserPrevi();
  // The screen's labels into the sketch; the blocks a sheet holds, which
  // are spread for the orientation, or 0 when the screen placed them.
  virtual int32_t RemplirPrevi(TQLSkinImpressionPrevi&) { return 1; }

  std::unique_ptr<TRapport> rapport_;
  TListeCibleRapport cibles_;
  // The recipients' dialog DemanderEmail made for a preview, until Executer.
  TFicheEmailEmploi* emailAvantSortie_ = nullptr;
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
  bool construit_ = false;
};

}  // namespace vt
