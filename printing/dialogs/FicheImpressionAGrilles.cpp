/*
 * Supplies the shared body of the grid print screens: widget builders, loading and saving of
 * settings, the sheet sketch, and the run of the report on an output. A derived screen calls the
 * builders from Construire, with the tabs and sketch made before the frames placed in them, then
 * binds the outputs and reads the settings back. A click on preview or print goes to the screen's
 * Lancer, which can use DemanderEmail and then Executer. The report's options are the state these
 * steps share, and the sketch is redrawn from them. Closing a built screen writes the settings
 * back through Sauver.
 */
#include "printing/dialogs/FicheImpressionAGrilles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "base/temps/Jours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/RapportVT.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/OptionsGrille.h"
#include "printing/rules/Blocs.h"
#include "printing/rules/TextesImpression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

// The label has no text and the combo no entries on return, so the caller must fill both. The
// stretch keeps them packed to the left.
TLigneNombreParPage AjouterLigneNombreParPage(QGroupBox* groupe, QVBoxLayout* colonne) {
  TLigneNombreParPage l;
  auto* ligne = new QHBoxLayout;
  l.libelle = new QLabel(groupe);
  l.libelle->setObjectName("LabelNombreParPage");
  l.nombre = new QComboBox(groupe);
  l.nombre->setObjectName("ComboBoxNombreGrilleParPage");
  ligne->addWidget(l.libelle);
  ligne->addWidget(l.nombre);
  ligne->addStretch(1);
  colonne->addLayout(ligne);
  return l;
}

// Builds a continuous span, not just the days in use: with ranks 0, 2 and 3 it names ranks 0, 1, 2
// and 3. No days gives an empty list, which must be tested first because the minimum and maximum
// are dereferenced below. Ranks at or past the number of working days are dropped: with five
// working days, a span of 3 to 6 names only 3 and 4.
QStringList JoursPrevi(const TRenduGrille& rendu) {
  QStringList jours;
  if (rendu.JoursUtiles.empty()) return jours;
  const auto [premier, dernier] = std::minmax_element(rendu.JoursUtiles.begin(), rendu.JoursUtiles.end());
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  // The grid's days are ranks among the working days.
  for (uint32_t rang = *premier; rang <= *dernier && int64_t(rang) < ouvres.Nombre(); ++rang)
    jours << QString::fromStdString(TJourVT::NomJour(ouvres.JourDIndice(rang), false, false, true));
  return jours;
}

// Prefix "S" with n = 3 gives S1, S2, S3; zero or a negative n gives an empty list.
QStringList NumerosPrevi(const QString& prefixe, int32_t n) {
  QStringList numeros;
  for (int32_t i = 1; i <= n; ++i) numeros << prefixe + QString::number(i);
  return numeros;
}

// Yields eleven labels: the two fixed ones and the nine numbers from 10 to 18.
QStringList HeuresPrevi() {
  QStringList heures{"8h", "9h"};
  for (int32_t h = 10; h <= 18; ++h) heures << QString::number(h);
  return heures;
}

// Changes the options in place and nothing here restores them, so a caller that needs the
// planner's own choice afterwards must keep a copy. Any other output, or a single document for all
// resources, leaves them untouched.
void AjusterPourUnPDFParRessource(TOptionsImprimableGrille& o, uint8_t genreCible, bool unDocumentParRessource) {
  if (genreCible != kCiblePDF || !unDocumentParRessource) return;
  o.AutoriserSautPageAnticipe = true;
  // Only mode 3 (at the end) is moved, to mode 2 (after each page); modes 0, 1 and 2 already place
  // no footnotes at the end of the run.
  if (o.GestionRenvois == 3) o.GestionRenvois = 2;
}

TFicheImpressionAGrilles::TFicheImpressionAGrilles(QWidget* parent) : TQLSkinFormImpression(parent) {}

// Members of a derived screen are already destroyed when this body runs. A screen whose outputs
// work on one of its own members must therefore call Detacher in its own destructor; the call here
// then repeats it.
TFicheImpressionAGrilles::~TFicheImpressionAGrilles() { Detacher(); }

void TFicheImpressionAGrilles::Detacher() {
  // The report lets go of its output before the list is emptied, so it does not keep a pointer to
  // an output that is going away. The report is null if the screen was never built.
  if (rapport_) rapport_->FixerCible(nullptr, kCibleAucune);
  cibles_.Vider();
}

// A screen already built by an earlier Construire is shown as it is. On refusal the dialog is not
// opened, and the caller gets the same result as for a cancelled screen.
int TFicheImpressionAGrilles::exec() {
  if (!construit_ && !Construire()) {
    AfficherBoiteDeDialogue(true, MessageRefus.toStdString(), SupImpressionImpressionImpossible.Texte(), false, 0,
                            0, 0, nullptr, BD_OK, GB_Information);
    return Rejected;
  }
  return TQLSkinFormImpression::exec();
}

// Accepting and rejecting a dialog both end here, so the settings are kept even when the planner
// just closes the screen. An unbuilt screen is skipped because Sauver reads frames that would not
// exist.
void TFicheImpressionAGrilles::done(int resultat) {
  if (construit_) Sauver();
  TQLSkinFormImpression::done(resultat);
}

bool TFicheImpressionAGrilles::ReinitialisationAnnoncee(const TOptionsImpressionCommun& communes) const {
  return communes.RemonterExceptions;
}

uint8_t TFicheImpressionAGrilles::GenreCibleCourant() const {
  return cible_->CibleCourante ? cible_->CibleCourante : kCibleImprimante;
}

// Call it once the other frames of the top row are in `haut`, as the group goes after them. `haut`
// must not belong to a layout yet: it is handed to `colonne` here.
QGroupBox* TFicheImpressionAGrilles::AjouterCadreCible(QVBoxLayout* colonne, QHBoxLayout* haut, const QString& titre) {
  auto* groupeCible = new QGroupBox(titre, Client());
  groupeCible->setObjectName("GroupBoxCible");
  cible_ = new TFrameImpGrilleCible(groupeCible);
  cible_->Droit = DroitCible;
  (new QVBoxLayout(groupeCible))->addWidget(cible_);
  haut->addWidget(groupeCible, 1);
  colonne->addLayout(haut);
  return groupeCible;
}

void TFicheImpressionAGrilles::CreerOngletsEtApercu() {
  onglets_ = new QTabWidget(Client());
  onglets_->setObjectName("PageControl1");
  previ_ = new TQLSkinImpressionPrevi(Client());
  previ_->setObjectName("Visualisation1");
  previ_->setMinimumSize(180, 180);
  page_ = new TFrameImpGrillePage(onglets_);
}

// `colonne` is an output: the caller's pointer is overwritten with the new tab's layout. The tab
// is returned without a title or a place among the tabs, so the caller still has to add it.
QWidget* TFicheImpressionAGrilles::CreerOngletDisposition(QVBoxLayout*& colonne) {
  auto* onglet = new QWidget(onglets_);
  colonne = new QVBoxLayout(onglet);
  disposition_ = new TFrameImpGrilleDisposition(onglet);
  colonne->addWidget(disposition_);
  return onglet;
}

QWidget* TFicheImpressionAGrilles::CreerOngletPresentation(QVBoxLayout*& colonne) {
  auto* onglet = new QWidget(onglets_);
  onglet->setObjectName("TabSheet4");
  colonne = new QVBoxLayout(onglet);
  presentation_ = new TFrameImpGrillePresentation(onglet);
  colonne->addWidget(presentation_);
  return onglet;
}

// `cibleMail_` must be set before this call, or the screen gets no mail tab. Calling it after the
// other tabs are added puts the mail tab last, so its presence does not shift their positions,
// which Sauver stores as numbers.
void TFicheImpressionAGrilles::AjouterEmailEtMilieu(QVBoxLayout* colonne, QHBoxLayout* milieu) {
  if (cibleMail_) {
    email_ = new TFrameImpEnTeteEmail(onglets_);
    onglets_->addTab(email_, Q(EmploiSupImpressionEmailParametres));
  }
  milieu->addWidget(onglets_, 1);
  milieu->addWidget(previ_);
  colonne->addLayout(milieu, 1);
}

void TFicheImpressionAGrilles::CreerGroupeRenvois(QWidget* parent, const QString& titre,
                                                  const std::function<void(uint8_t)>& place,
                                                  const std::function<void(bool)>& parBloc) {
  groupeRenvois_ = new QGroupBox(titre, parent);
  groupeRenvois_->setObjectName("GroupBoxRenvois");
  const TChaineRessource* textes[] = {&EcrImpressionEmploiRenvoisAucun, &EcrImpressionEmploiRenvoisSousGrille,
                                      &EcrImpressionEmploiRenvoisApresPage, &EcrImpressionEmploiRenvoisALaFin};
  const char* noms[] = {"RadioButtonRenvoisAucun", "RadioButtonRenvoisGrille", "RadioButtonRenvoisPage",
                        "RadioButtonRenvoisCumules"};
  for (uint8_t i = 0; i < 4; ++i) {
    renvois_[i] = new QRadioButton(Q(*textes[i]), groupeRenvois_);
    renvois_[i]->setObjectName(noms[i]);
    // The index is the footnote mode itself, so the order of the two arrays above must follow the
    // modes 0 to 3. `place` is captured by value because the parameter is gone by the time of a
    // click. The clicked signal answers the user only: checking a button from code does not call
    // `place`.
    connect(renvois_[i], &QRadioButton::clicked, this, [place, i] { place(i); });
  }
  renvoisParBloc_ = new QCheckBox(Q(EcrImpressionEmploiAgencerCommeLesGrilles), groupeRenvois_);
  renvoisParBloc_->setObjectName("CheckBoxRenvoisParBloc");
  connect(renvoisParBloc_, &QCheckBox::clicked, this, parBloc);
}

void TFicheImpressionAGrilles::AjouterBoutons(QVBoxLayout* colonne, const QString& imprimer, int largeurImprimer) {
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  apercu_ = AjouterBoutonSkinne(bas, Client(), Q(EmploiSupConstApercu2), {90, 25}, "ButtonApercu");
  imprimer_ = AjouterBoutonSkinne(bas, Client(), imprimer, {largeurImprimer, 25}, "ButtonImprimer");
  fermer_ = AjouterBoutonSkinne(bas, Client(), Q(EmploiSupConstFermer), {90, 25}, "ButtonFermer");
  colonne->addLayout(bas);
}

// A run that returns false leaves the screen open, so the planner can correct a choice and try
// again. The buttons must exist already, hence AjouterBoutons first.
void TFicheImpressionAGrilles::RelierBoutons() {
  connect(apercu_, &QAbstractButton::clicked, this, [this] {
    if (Lancer(true)) accept();
  });
  connect(imprimer_, &QAbstractButton::clicked, this, [this] {
    if (Lancer(false)) accept();
  });
  connect(fermer_, &QAbstractButton::clicked, this, [this] { reject(); });
}

// Needs the report, the output frame and the page frame; the layout frame is optional. In the
// callback the sketch comes last, since it reads the orientation from the same options that are
// passed to ImposerOrientation. The saved choice is loaded after the frame knows its outputs, and
// the frame is refreshed after that.
void TFicheImpressionAGrilles::InitialiserCible(const std::function<void()>& cibleChangee) {
  cible_->Initialiser(
      cibles_,
      [this] {
        page_->ActualiserApercu();
        // A picture's size of its own may turn the page.
        if (disposition_) ImposerOrientation(*cible_, *disposition_, rapport_->Options(), GenreCibleCourant());
        ActualiserPrevi();
      },
      cibleChangee);
  if (ProprietesDefinition) cible_->Charger(*ProprietesDefinition);
  cible_->ActualiserCible();
}

// The three reads in the try run in order, and the first missing property skips those after it: if
// the report's options lack one, the outputs and mail texts are not read at all. The data choice
// and the tab are read outside the try, so they are restored even then. The output frame's own
// settings are read by InitialiserCible.
void TFicheImpressionAGrilles::Charger() {
  if (!ProprietesDefinition) return;
  const TProprietes& p = *ProprietesDefinition;
  try {
    rapport_->ChargerOptions(p);
    cibles_.ChargerOptions(p);
    if (email_) email_->Charger(p);
  } catch (const EExceptionProprieteInexistante&) {
    // Settings of an older layout (or none yet): what was read stays, the
    // rest defaults; the planner is told once when the settings of this
    // kind of print were reset on reading the parameters.
    TOptionsImpressionCommun& communes = DefinitionImpressionApplication().OptionsCommunes();
    if (ReinitialisationAnnoncee(communes)) TMessageGrille::AvertirReinitialisation(communes);
  }
  const int32_t choix = p.LireInteger("ChoixDonnees", 0);
  if (choix >= 0 && choix <= 2) donnees_->Choix = uint8_t(choix);
  // The tabs must all be added before this, since the number is checked against their count. With
  // four tabs, 0 to 3 are accepted and a saved 4 leaves the current tab as it is.
  const int32_t onglet = p.LireInteger("NumeroOngletFiche", 0);
  if (onglet >= 0 && onglet < onglets_->count()) onglets_->setCurrentIndex(onglet);
}

void TFicheImpressionAGrilles::Sauver() {
  if (!ProprietesDefinition || !rapport_) return;
  TProprietes& p = *ProprietesDefinition;
  // The set is emptied first, so it ends up holding just what the lines below write. A new setting
  // must be written after this line, under the same name Charger reads.
  p.Vider();
  rapport_->SauverOptions(p);
  cibles_.SauverOptions(p);
  int32_t onglet = onglets_->currentIndex(), choix = donnees_->Choix;
  p.EchangerInteger("NumeroOngletFiche", onglet, kEcrireOptions);
  p.EchangerInteger("ChoixDonnees", choix, kEcrireOptions);
  cible_->Sauver(p);
  if (email_) email_->Sauver(p);
}

// The caller owns the dialog through `dialogue` and must keep it alive until Executer returns,
// because a preview reaches it by a plain pointer. Outputs other than mail return true without
// making one.
bool TFicheImpressionAGrilles::DemanderEmail(std::unique_ptr<TFicheEmailEmploi>& dialogue, uint8_t genreCible,
                                             bool apercu, bool avecTexteImpression, bool equipes) {
  // Cleared before anything else, so that a pointer left by an earlier preview cannot reach the
  // next run after its dialog is gone.
  emailAvantSortie_ = nullptr;
  if (genreCible != kCibleMail || !cibleMail_) return true;
  dialogue = std::make_unique<TFicheEmailEmploi>(this);
  dialogue->Initialiser(cibleMail_->OptionsEmail(), avecTexteImpression,
                        &DefinitionImpressionApplication().OptionsCommunes().Email.Destinataires, equipes);
  if (AvantEmail) AvantEmail(*dialogue);
  // A preview asks it when the planner sends from there.
  if (apercu) emailAvantSortie_ = dialogue.get();
  return apercu || dialogue->exec() == QDialog::Accepted;
}

void TFicheImpressionAGrilles::ActualiserPrevi() {
  if (!previ_ || !rapport_) return;
  const bool paysage = rapport_->Options().Orientation == 1;
  const QSize page = rapport_->TaillePageDixiemesMm();
  if (page.width() > 0 && page.height() > 0) {
    // Sizes come in tenths of a millimetre: 2100 by 2970 gives 210 and 297, so portrait is 210
    // wide and landscape 297. Taking the smaller and larger side makes the result independent of
    // which way round the report gives them. An empty size keeps the sketch's previous dimensions.
    const int32_t petit = std::min(page.width(), page.height()) / 10;
    const int32_t grand = std::max(page.width(), page.height()) / 10;
    previ_->LargeurPage = paysage ? grand : petit;
    previ_->HauteurPage = paysage ? petit : grand;
  }
  previ_->Format = paysage ? TQLSkinImpressionPrevi::Paysage : TQLSkinImpressionPrevi::Portrait;
  // The hours along the grids unless the screen names its columns.
  previ_->Items2 = HeuresPrevi();
  // The default hours are set before this call so that the screen can replace them. A result of 0
  // leaves the column and row counts as the screen set them.
  if (const int32_t blocs = RemplirPrevi(*previ_); blocs > 0) {
    const auto [colonnes, lignes] = TRepartiteurBloc::Repartir(blocs, paysage);
    previ_->NombreX = colonnes;
    previ_->NombreY = lignes;
  }
  previ_->update();
}

bool TFicheImpressionAGrilles::Executer(bool apercu, TCibleRapport* cible, uint8_t genreCible) {
  // The recipients' dialog belongs to this run only.
  TFicheEmailEmploi* const avantSortie = std::exchange(emailAvantSortie_, nullptr);
  rapport_->FixerCible(cible, genreCible);
  // The wait window of the run, whose button interrupts it between two
  // pages; it goes before a preview shows its pages. A caller that follows
  // the run with a progression of its own keeps it.
  IPtr<IProgression> patience;
  // When the report already has a progression, `patience` stays null and the clean-up below does
  // nothing, so the caller's progression stays in place.
  if (!rapport_->Progression())
    patience = CreerPatienceSkinnee(
      (apercu                             ? EcrImpressionApercuEnCours
       : genreCible == kCibleMail        ? ImpressionPreparationEnCours
       : genreCible == kCiblePublication ? ImpressionGenerationEnCours
                                          : EcrImpressionImpressionEnCours)
          .Texte(),
      QLPOAvecInterruption);
  // Ends the wait window once, whether called by hand or by the destructor: the first call empties
  // the pointer and later ones return at once. The report drops its progression before the window
  // is released, so it is not left pointing to it. Declared outside the try, it covers each way
  // out, exceptions included.
  struct FinPatience {
    TRapport& r;
    IPtr<IProgression>& p;
    void operator()() {
      if (!p) return;
      r.FixerProgression(nullptr);
      p->Masquer();
      p = IPtr<IProgression>();
    }
    ~FinPatience() { (*this)(); }
  } finPatience{*rapport_, patience};
  if (patience) {
    rapport_->FixerProgression(patience.get());
    patience->Afficher();
  }
  try {
    if (apercu) {
      // Declared before the preview window, so it is destroyed after it: the generated pages stay
      // available as long as the window shows them. It also frees them when Generer throws.
      struct Liberation {
        TRapport& r;
        ~Liberation() { r.Liberer(); }
      } liberation{*rapport_};
      rapport_->Generer();
      finPatience();
      TFicheApercuImp fiche(this);
      fiche.FixerRapport(*rapport_);
      fiche.CibleCourante = genreCible;
      if (genreCible == kCibleMail) fiche.FicheAvantSortie = avantSortie;
      if (AvantApercu) AvantApercu(fiche);
      const bool sorti = fiche.exec() == QDialog::Accepted;
      cible_->ActualiserCopies();
      return sorti;
    }
    return rapport_->Executer();
  } catch (const std::exception& e) {
    // A print failure meant for the user is shown; the screen stays open.
    if (!TExceptionImpression::Traiter(e)) throw;
    return false;
  }
}

}  // namespace vt
