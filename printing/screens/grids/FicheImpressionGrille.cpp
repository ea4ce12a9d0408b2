/*
 * Builds and runs a print screen for timetable grids, leaving the printed data, its options and
 * some tabs to subclasses through virtual hooks. Construire makes the report, its printable and
 * the output targets, lays out the tabs, loads the saved options and then fills the controls from
 * them. From then on the option object of the printable is the shared state: click handlers write
 * into it and, where a rule may change the result, the controls are ticked again from it. Lancer
 * works on those same options under a snapshot, so its temporary changes disappear before it
 * returns. The order of steps in both methods matters, because later steps read what earlier ones
 * created or loaded.
 */
#include "printing/screens/grids/FicheImpressionGrille.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/values/TableauIndices.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/RapportVT.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/TextesImpression.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

// Every option a run changes for itself comes back after it, whether it
// printed, was cancelled or failed: the options as they would be saved are
// kept and read back.
struct TInstantaneOptions {
  TRapport& rapport;
  TProprietes options;
  // The report is held by reference and written again by the destructor, so it must outlive this
  // object. Changes made to its options before construction are part of the snapshot and survive.
  explicit TInstantaneOptions(TRapport& r) : rapport(r) { rapport.SauverOptions(options); }
  ~TInstantaneOptions() { rapport.ChargerOptions(options); }
  // A copy would read the same options back a second time, at its own end of life, over whatever
  // had been set in between.
  TInstantaneOptions(const TInstantaneOptions&) = delete;
  TInstantaneOptions& operator=(const TInstantaneOptions&) = delete;
};

}  // namespace

TFicheImpressionGrille::TFicheImpressionGrille(QWidget* parent) : TFicheImpressionAGrilles(parent) {}

// Detacher is called in this body because imprimable_ belongs to this class and is already
// destroyed when the base destructor runs.
TFicheImpressionGrille::~TFicheImpressionGrille() { Detacher(); }

// Dereferences imprimable_, so it may be called only once Construire has created the printable; a
// handler or hook that runs earlier must not use it.
TOptionsImprimableGrilleVT& TFicheImpressionGrille::OptionsGrilleVT() const { return imprimable_->OptionsVT(); }

QWidget* TFicheImpressionGrille::ParametresEmail() const { return email_; }

uint32_t TFicheImpressionGrille::NombreDonnees() const {
  return TFrameImpGrilleChoixDonnees::NombreDonneesDuGenre(Genre);
}

// Genre is set first because GenreAccepte and NombreDonnees depend on it; without a definition key
// it is kListeAucune. A refusal returns false with MessageRefus filled, before the report, the
// targets or any control exist.
bool TFicheImpressionGrille::Construire() {
  Genre = ClesDefinition.empty() ? kListeAucune : TConvertisseurGenreImp::GenreListeDeDefinition(ClesDefinition[0]);
  if (!GenreAccepte() || NombreDonnees() == 0) {
    MessageRefus = Q(ImpressionAucuneDonneeAImprimer);
    return false;
  }
  construit_ = true;
  SetCaption(TitreFenetre());
  rapport_ = std::make_unique<TRapportVT>();
  // The printable is made over the report, so rapport_ comes first. Defauts, Charger and the
  // handlers below reach the options through this object.
  imprimable_ = CreerImprimable(*rapport_);
  cibles_.FixerCible(std::make_unique<TCibleRapportImprimanteVT>(*rapport_), kCibleImprimante);
  cibles_.FixerCible(std::make_unique<TCibleRapportPDFVT>(*rapport_), kCiblePDF);
  // A DroitCible set before Construire is kept. The default asks for the mail right for
  // kCibleMail, the PDF right for kCiblePDF and the print right for every other target.
  if (!DroitCible) DroitCible = [](uint8_t genre) {
    return genre == kCibleMail ? DroitEnvoiMails() : genre == kCiblePDF ? DroitGenerationPDF() : DroitImpression();
  };
  if (AvecMail() && DroitCible(kCibleMail)) {
    auto m = std::make_unique<TCibleMailImprimanteVTEmploi>(*rapport_);
    // The plain pointer is taken before ownership moves to cibles_. Moving the unique_ptr leaves
    // the object where it is, so cibleMail_ stays valid as long as cibles_ keeps the target.
    cibleMail_ = m.get();
    // Points at the recipients in the program's common options rather than at a list of this
    // screen, so that list must outlive the mail target.
    cibleMail_->Connus = &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires;
    cibles_.FixerCible(std::move(m), kCibleMail);
  }
  Defauts();

  // ---- Layout ----
  // Tight margins: the screen's 768 x 680 leave no room for wide ones.
  auto* colonne = new QVBoxLayout(Client());
  colonne->setContentsMargins(4, 4, 4, 4);
  colonne->setSpacing(4);
  auto* haut = new QHBoxLayout;
  auto* groupeDonnees = new QGroupBox(CadreTexte(EcrImpressionEmploiRessourcesAImprimer), Client());
  groupeDonnees->setObjectName("GroupBoxChoixDonnees");
  donnees_ = new TFrameImpGrilleChoixDonnees(groupeDonnees);
  donnees_->EmpilerChoix();
  (new QVBoxLayout(groupeDonnees))->addWidget(donnees_);
  // The choice of data takes what its buttons need, the output the rest.
  haut->addWidget(groupeDonnees);
  QGroupBox* groupeCible = AjouterCadreCible(colonne, haut, CadreTexte(EcrImpressionEmploiSortie));
  // The courses of the general planning display are chosen there.
  groupeDonnees->setVisible(Genre != kListeCours);

  auto* milieu = new QHBoxLayout;
  CreerOngletsEtApercu();
  page_->setObjectName("Page");
  AjouterOngletDefilant(onglets_, page_, Q(EmploiSupConstPage1));
  auto* contenu = new QWidget(onglets_);
  contenu->setObjectName("Contenu");
  auto* colonneContenu = new QVBoxLayout(contenu);
  AjouterContenu(contenu, colonneContenu);
  // A null RenduEdite means the print has no course rendering to edit: no rubric tree is made, and
  // RemplirRubriques then does nothing.
  if (RenduEdite()) {
    rubriques_ = new TCadreRubriquesCours(contenu);
    colonneContenu->addWidget(rubriques_, 1);
  }
  colonneContenu->addStretch(1);
  AjouterOngletDefilant(onglets_, contenu, Q(ImpressionContenu));
  QVBoxLayout* colonneDisposition = nullptr;
  QWidget* disposition = CreerOngletDisposition(colonneDisposition);
  disposition->setObjectName("TabSheet3");
  auto* blocs = new QGroupBox(TitreDispoBlocs(), disposition);
  blocs->setObjectName("GroupBoxDispoBlocs");
  auto* colonneBlocs = new QVBoxLayout(blocs);
  AjouterDispoBlocs(blocs, colonneBlocs);
  colonneDisposition->addWidget(blocs);
  colonneDisposition->addStretch(1);
  AjouterOngletDefilant(onglets_, disposition, Q(ImpressionDisposition));
  QVBoxLayout* colonnePresentation = nullptr;
  QWidget* presentation = CreerOngletPresentation(colonnePresentation);
  if (AvecRenvois()) {
    CreerGroupeRenvois(
        presentation, CadreTexte(EcrImpressionEmploiRenvois), [this](uint8_t i) { FixerRenvois(i); },
        [this](bool c) {
          // The option is written before the rules run, since they may depend on it; the buttons
          // are ticked last because the rules may have changed the mode.
          OptionsGrilleVT().EstRenvoisParBloc = c;
          AppliquerRegles();
          CocherRenvois();
        });
    DisposerGroupeRenvois(groupeRenvois_, renvois_, nullptr, renvoisParBloc_);
    colonnePresentation->addWidget(groupeRenvois_);
  }
  colonnePresentation->addStretch(1);
  AjouterOngletDefilant(onglets_, presentation, Q(EcrImpressionEmploiPresentation));
  AjouterEmailEtMilieu(colonne, milieu);
  if (email_) email_->setObjectName("ParametresEmail");
  auto* groupeSemaines = new QGroupBox(CadreTexte(EcrImpressionEmploiDefinitionPeriodeImpression), Client());
  groupeSemaines->setObjectName("GroupBoxParSemaine");
  semaines_ = new TFrameImpDomaine(groupeSemaines);
  semaines_->setMinimumHeight(50);
  (new QVBoxLayout(groupeSemaines))->addWidget(semaines_);
  colonne->addWidget(groupeSemaines);

  AjouterBoutons(colonne, Q(GrillesSupConstImprimer1), 120);

  // ---- Options ----
  TOptionsImprimableGrilleVT& o = OptionsGrilleVT();
  // Every use of email_ here also goes through cibleMail_, so the mail tab may exist only when the
  // mail target was created above.
  if (email_) email_->InitialiserGenre(cibleMail_->OptionsEmail(), Genre);
  Charger();
  // The weeks the planner proposes for printing; never the saved ones.
  o.FixerDomaine(ParametresUtilisateur().SemainesSelectionnees());
  // Initialised before DisposerFiltre below, which reads the current choice and its counts. The
  // first callback follows a change of choice, the second precedes it.
  donnees_->Initialiser(Genre, false, [this] { ChoixDonneesChange(); }, [this](QObject*) { AvantChoixDonnees(); });
  semaines_->Initialiser(o.Domaine(), false, [this] { OptionsGrilleVT().FixerDomaine(semaines_->Semaines()); });
  InitialiserCible([this] { CibleChangee(); });
  page_->Initialiser(*rapport_, previ_, TConvertisseurGenreImp::GenreTitreDImpression(GenreImpression()), {}, false);
  disposition_->Initialiser(
      rapport_->Options(), o,
      [this] {
        page_->ActualiserApercu();
        // Captions that name the lines or the columns follow the axes.
        AppliquerRegles();
      },
      previ_);
  presentation_->Initialiser(*rapport_, previ_);
  if (email_) email_->Initialiser(cibleMail_->OptionsEmail(), GenreImpression());
  OptionsVersControles();
  // The boxes are ticked before DisposerFiltre, which reads the grouping box to decide whether the
  // filter group shows.
  FiltreVersCases();
  DisposerFiltre();
  RemplirRubriques();
  AppliquerRegles();
  CocherRenvois();
  CibleChangee();

  RelierBoutons();
  // The output frame keeps its buttons whatever height the tabs ask for.
  groupeCible->setMinimumHeight(groupeCible->sizeHint().height());
  SetClientSize(768, 680);
  imprimer_->setFocus();
  return true;
}

void TFicheImpressionGrille::CibleChangee() {
  // Tolerates a call made before the output frame or the print button exists; Construire calls it
  // again once both are there.
  if (!cible_ || !imprimer_) return;
  const uint8_t genre = GenreCibleCourant();
  if (page_) page_->VerifierMarges();
  // The mail alone when the planner may neither print nor write PDF files.
  const bool imprimer = DroitCible && (DroitCible(kCibleImprimante) || DroitCible(kCiblePDF));
  imprimer_->setText(genre == kCiblePDF    ? Q(GrillesGenererUnPdf)
                     : genre == kCibleMail ? Q(imprimer ? GrillesImprimerMailer : GrillesMailerSeul)
                                           : Q(GrillesSupConstImprimer1));
  // The mail settings tab is hidden rather than removed, so its contents survive a switch to
  // another output and back.
  if (email_) onglets_->setTabVisible(onglets_->indexOf(email_), genre == kCibleMail);
  if (disposition_) ImposerOrientation(*cible_, *disposition_, rapport_->Options(), genre);
}

void TFicheImpressionGrille::AjouterDisponibilites(QWidget* onglet, QVBoxLayout* colonne) {
  auto* groupe = new QGroupBox(CadreTexte(GrillesIndisponibilites), onglet);
  groupe->setObjectName("GroupBoxIndisponibilites");
  auto* ligne = new QHBoxLayout(groupe);
  indispo_ = new QCheckBox(Q(GrillesIndisponibilites) + " (--)", groupe);
  indispo_->setObjectName("CheckBoxIndispo");
  voeux_ = new QCheckBox(Q(GrillesVoeux) + " (++)", groupe);
  voeux_->setObjectName("CheckBoxVoeux");
  ligne->addWidget(indispo_);
  ligne->addWidget(voeux_);
  ligne->addStretch(1);
  // Each box changes its own bit and leaves the others alone. From 1, ticking the second box gives
  // 1 | 2 = 3; unticking the first then gives 3 & ~1 = 2. The clicked signal answers the user, not
  // a box set by code.
  for (auto [boite, bit] : {std::pair{indispo_, 0}, {voeux_, 1}})
    connect(boite, &QCheckBox::clicked, this, [this, bit](bool coche) {
      uint8_t& d = OptionsGrilleVT().RenduGrille.Disponibilites;
      d = coche ? uint8_t(d | (1u << bit)) : uint8_t(d & ~(1u << bit));
    });
  colonne->addWidget(groupe);
}

// The two boxes are made by AjouterDisponibilites, so a screen calls this only after that method.
void TFicheImpressionGrille::DisponibilitesVersCases() {
  const uint8_t d = OptionsGrilleVT().RenduGrille.Disponibilites;
  CocherSansSignal(indispo_, d & 1);
  CocherSansSignal(voeux_, d & 2);
}

void TFicheImpressionGrille::AjouterFiltreCours(QWidget* onglet, QVBoxLayout* colonne) {
  groupeFiltre_ = new QGroupBox(CadreTexte(EcrImpressionEmploiCoursAImprimer), onglet);
  groupeFiltre_->setObjectName("GroupBoxCoursAImprimer");
  auto* grille = new QGridLayout(groupeFiltre_);
  // Each title on a line of its own above its boxes: beside them, the
  // group would be wider than the tab of a screen sized for 1024 x 768.
  int ligne = -1, col = 0;
  // Rows advance at titles: starting from -1, the first title takes row 0 and its boxes row 1, the
  // next title row 2 and its boxes row 3. Boxes without a title of their own continue the current
  // row.
  for (int32_t bit = 0; bit < 8; ++bit) {
    if (const TChaineRessource* titre = TitreCaseFiltreCours(bit)) {
      auto* label = new QLabel(Q(*titre), groupeFiltre_);
      grille->addWidget(label, ++ligne, 0, 1, -1);
      ++ligne;
      col = 0;
      // The components of a group are the timetable's: never offered here.
      if (bit == 7) label->hide();
    }
    auto* c = new QCheckBox(Q(TexteCaseFiltreCours(bit)), groupeFiltre_);
    c->setObjectName(NomCaseFiltreCours(bit));
    grille->addWidget(c, ligne, col++);
    if (bit == 7) c->hide();
    // The hidden box of bit 7 is stored as well, so a loaded bit 7 ticks it and is passed on when
    // the filter is computed from the boxes.
    filtre_[size_t(bit)] = c;
    connect(c, &QCheckBox::clicked, this, [this] { CasesVersFiltre(true); });
  }
  colonne->addWidget(groupeFiltre_);
}

void TFicheImpressionGrille::AjouterRegroupement(QWidget* parent, QVBoxLayout* colonne) {
  groupeRegroupement_ = new QGroupBox(CadreTexte(EcrImpressionEmploiPartieMemeDiplome), parent);
  groupeRegroupement_->setObjectName("GroupBoxPartieDiplome");
  auto* ligne = new QHBoxLayout(groupeRegroupement_);
  // One line, in a tab already full.
  ligne->setContentsMargins(6, 0, 6, 0);
  auto* c = new QCheckBox(Q(EcrImpressionEmploiRegrouperRessource), groupeRegroupement_);
  c->setObjectName(NomCaseFiltreCours(8));
  auto* label = new QLabel(Q(EcrImpressionEmploiRegrouperRessourceLabel), groupeRegroupement_);
  label->setObjectName("LabelRegrouperRessourcesMemeDiplome");
  ligne->addWidget(c);
  ligne->addWidget(label);
  ligne->addStretch(1);
  // Box 8 also tells FiltreVersCases and CasesVersFiltre that the screen has a course filter:
  // without it both return at once, even if the other eight boxes exist.
  filtre_[8] = c;
  // The warning reads the old filter, so it precedes CasesVersFiltre. Unticking gives no warning,
  // because DisposerFiltre hid the filter group when the box was ticked. isHidden is used since a
  // shown group on a tab in the background is not visible to Qt.
  connect(c, &QCheckBox::clicked, this, [this] {
    // The filter of the boxes gives way to the grouping: the planner is told.
    if (groupeFiltre_ && !groupeFiltre_->isHidden() && OptionsGrilleVT().FiltreCours != 0)
      TMessageGrille::AvertirOptionsIncompatibles(0x100);
    CasesVersFiltre(true);
    DisposerFiltre();
  });
  colonne->addWidget(groupeRegroupement_);
}

void TFicheImpressionGrille::FiltreVersCases() {
  if (!filtre_[8]) return;
  uint16_t& f = OptionsGrilleVT().FiltreCours;
  for (size_t bit = 0; bit < 9; ++bit)
    if (filtre_[bit]) CocherSansSignal(filtre_[bit], (f >> bit) & 1);
  // 257 is bit 8 plus bit 0. The boxes were ticked from the value before this line: a loaded 260
  // (256 + 4) ticks boxes 8 and 2, then the option becomes 257 while box 2 keeps its tick for when
  // the grouping ends.
  if (f & 0x100) f = 257;
}

void TFicheImpressionGrille::CasesVersFiltre(bool regle) {
  if (!filtre_[8]) return;
  std::array<bool, 9> cases{};
  // A box the screen does not have counts as unticked.
  for (size_t bit = 0; bit < 9; ++bit) cases[bit] = filtre_[bit] && filtre_[bit]->isChecked();
  OptionsGrilleVT().FiltreCours = plannings::FiltreCours(cases, regle && donnees_->Choix == kChoixSelection);
}

void TFicheImpressionGrille::DisposerFiltre() {
  if (!groupeRegroupement_) return;
  const TypeDecompteDonnees& selection = donnees_->Decomptes()[kChoixSelection];
  // Counter 0 is compared with the total of the selection: 3 out of 5 shows the grouping, 3 out of
  // 3 hides it. Hiding it does not untick the box, so the grouping applies again when such a
  // selection returns.
  const bool regroupement =
      donnees_->Choix == kChoixSelection && TotalDecompteDonnees(selection) > CompteurDecompte(selection, 0);
  groupeRegroupement_->setVisible(regroupement);
  if (groupeFiltre_) groupeFiltre_->setVisible(!(regroupement && filtre_[8]->isChecked()));
}

// The choice has already changed here, so the filter is computed under the new one: away from the
// selection, the grouping rule no longer applies although its box may stay ticked.
void TFicheImpressionGrille::ChoixDonneesChange() {
  CasesVersFiltre(true);
  DisposerFiltre();
}

// Runs while Choix still holds the choice being left. It only warns; the filter itself changes
// afterwards, in ChoixDonneesChange.
void TFicheImpressionGrille::AvantChoixDonnees() {
  // Leaving the selection ends the grouping of its diplomas' parts.
  if (groupeRegroupement_ && donnees_->Choix == kChoixSelection && !groupeRegroupement_->isHidden() &&
      filtre_[8]->isChecked())
    TMessageGrille::AvertirOptionsIncompatibles(0x80);
}

void TFicheImpressionGrille::FixerRenvois(uint8_t mode) {
  OptionsGrilleVT().GestionRenvois = mode;
  AppliquerRegles();
  CocherRenvois();
}

void TFicheImpressionGrille::CocherRenvois() {
  // No buttons exist on a screen whose AvecRenvois is false.
  if (!renvois_[0]) return;
  // Limits what is shown, not what is stored: a mode of 7 ticks the last button, index 3, and the
  // option stays 7.
  const uint8_t mode = std::min<uint8_t>(OptionsGrilleVT().GestionRenvois, 3);
  for (uint8_t i = 0; i < 4; ++i) CocherSansSignal(renvois_[i], i == mode);
  CocherSansSignal(renvoisParBloc_, OptionsGrilleVT().EstRenvoisParBloc);
}

void TFicheImpressionGrille::RemplirRubriques() {
  if (rubriques_) rubriques_->Remplir(RenduEdite(), [this](TImpChoixRendu& c) { AjouterRubriquesCours(c); });
}

void TFicheImpressionGrille::RedessinerPreviEnEmploi() {
  if (!Previ()) return;
  // The drawing type is set before update, which asks Qt for a repaint.
  Previ()->TypeDessin = TQLSkinImpressionPrevi::EmploiDuTemps;
  Previ()->update();
}

// Returns false without touching the options when the chosen output has no target or the mail step
// is refused. The dialog is owned here, outside the inner block, so it lives until the run is
// over.
bool TFicheImpressionGrille::Lancer(bool apercu) {
  const uint8_t genreCible = GenreCibleCourant();
  TCibleRapport* cible = cibles_.Cible(genreCible);
  if (!cible) return false;
  std::unique_ptr<TFicheEmailEmploi> dialogue;
  if (!DemanderEmail(dialogue, genreCible, apercu, GenreImpression() != kGenreImpSalle, false)) return false;
  // After the run (and after the options are put back) the filter is the
  // boxes' again.
  struct FiltreApres {
    TFicheImpressionGrille& f;
    // Declared before the snapshot's block, so it is destroyed last, after the options are
    // restored and ConserverApresLancement has run. Passing false takes the boxes as they are,
    // without the grouping rule for a selection.
    ~FiltreApres() { f.CasesVersFiltre(false); }
  } filtreApres{*this};
  // Read once, before the run, so that the hooks before and after it receive the same value.
  const bool unDocumentParRessource = cible->Options().UnDocumentParRessource;
  bool fait = false;
  {
    // Must precede FixerRessources and AjusterPourLancement, whose option changes it undoes. The
    // block ends right after Executer so that the restoration comes before
    // ConserverApresLancement.
    TInstantaneOptions instantane(*rapport_);
    TTableauIndices positions;
    ListeRessourcesAImprimer(donnees_->Choix, Genre, positions, 0);
    FixerRessources(positions);
    AjusterPourLancement(genreCible, unDocumentParRessource);
    fait = Executer(apercu, cible, genreCible);
  }
  // Inside the block, anything this hook keeps in the options would be overwritten by the
  // restoration. It is also called when Executer returned false.
  ConserverApresLancement(genreCible, unDocumentParRessource);
  return fait;
}

}  // namespace vt
