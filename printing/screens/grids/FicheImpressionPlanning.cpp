/*
 * Runs the print dialog of the course plannings, where weekdays are either chained in one grid or
 * given a grid each. One class serves the general planning, which can mix teachers, diplomas and
 * rooms, and the day planning of one kind; General and GenrePlanning() steer the differences.
 * Click handlers write into the record behind Planning(), OptionsVersControles loads it into the
 * controls, and AppliquerRegles greys out excluded choices and refreshes the sketch. Weekdays need
 * one more step: JoursDepuisCases must turn the boxes into JoursPlanning before the rules count
 * the days. AjusterPourLancement rewrites the options for the print run.
 */
#include "printing/screens/grids/FicheImpressionPlanning.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <bit>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/values/TableauIndices.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/ImprimablePlanning.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

VT_INSTANCE_STATIQUE(PortsImpressionPlannings, TPortsImpressionPlannings)

namespace {

// Picks one of four texts by planning kind: 0 teachers, 1 diplomas, 2 rooms, and r for the rest,
// which covers the general planning's 3. The reference returned is one of the arguments, so they
// have to outlive the result.
const TChaineRessource& ParKind(uint8_t genre, const TChaineRessource& e, const TChaineRessource& d,
                                const TChaineRessource& s, const TChaineRessource& r) {
  return genre == 0 ? e : genre == 1 ? d : genre == 2 ? s : r;
}

}  // namespace

TFicheImpressionPlanning::TFicheImpressionPlanning(bool general, QWidget* parent)
    : TFicheImpressionGrille(parent), General(general) {
  PreparerFicheDialogue(*this, general ? "FicheImpressionPlanningGeneral" : "FicheImpressionPlanningJour");
}

TImprimablePlanning& TFicheImpressionPlanning::Planning() const {
  return static_cast<TImprimablePlanning&>(Imprimable());
}

// Throughout this dialog 0, 1 and 2 stand for a planning of teachers, diplomas or rooms, and 3 for
// the mixed planning; the first three also index RenduCours.
uint8_t TFicheImpressionPlanning::GenrePlanning() const { return TConvertisseurGenreImp::GenrePlanningDeListe(Genre); }

bool TFicheImpressionPlanning::GenreAccepte() const {
  return Genre == kListeProfesseurs || Genre == kListeClasses || Genre == kListeSalles ||
         (General && Genre == kListeCours);
}

uint32_t TFicheImpressionPlanning::NombreDonnees() const {
  if (Genre != kListeCours) return TFicheImpressionGrille::NombreDonnees();
  // The courses the general planning display shows, when it is open.
  TCardinalDynArray liens;
  // The port may be empty, and may answer false when it has nothing to give; both count as 0 data.
  const auto& lignes = PortsImpression().RessourcesPlanningGeneral;
  return lignes && lignes(liens) ? uint32_t(liens.size()) : 0;
}

std::unique_ptr<TImprimableGrilleVT> TFicheImpressionPlanning::CreerImprimable(TRapport& rapport) {
  return std::make_unique<TImprimablePlanning>(rapport, std::make_unique<TJoursGrilles>(GenrePlanning()));
}

QString TFicheImpressionPlanning::TitreFenetre() const {
  switch (Genre) {
    case kListeProfesseurs: return Q(EcrImpressionPlanningTitreFenetreEnseignants);
    case kListeClasses: return Q(EcrImpressionPlanningTitreFenetreDiplomes);
    case kListeSalles: return Q(EcrImpressionPlanningTitreFenetreSalles);
    default: return Q(EcrImpressionPlanningTitreFenetreGeneral);
  }
}

QString TFicheImpressionPlanning::TitreDispoBlocs() const { return CadreTexte(EcrImpressionEmploiAgencerPlanning); }

uint8_t TFicheImpressionPlanning::GenreImpression() const {
  return Genre == kListeCours ? 0 : TConvertisseurGenreImp::GenreImpressionDeListe(Genre, 0);
}

void TFicheImpressionPlanning::Defauts() {
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  // Each font is rebuilt around the name already in the record, so a family chosen earlier
  // survives the reset.
  o.Police = {6, 1, o.Police.Nom};
  o.RenduTitre.Police = {12, 5, o.RenduTitre.Police.Nom};
  o.PoliceCommentaire.TailleSouhaitee = 6;
  Rapport().Options().PolicePied.TailleSouhaitee = 6;
  o.PoliceTranches = {6, 1, o.PoliceTranches.Nom};
  o.LargeurMaxTranche = 2.0L;
  // The day planning starts with one grid per weekday, the general planning with the weekdays
  // chained in a single grid.
  o.SansEnchainementDesJours = !General;
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 12;
  if (General) o.JoursPlanning = TTempsVT::JoursOuvres().Jours();
  Rapport().Options().Titre = SupConstPlanning.Texte();
  // A course does not repeat the resource of its own line.
  const uint8_t genre = GenrePlanning();
  const int32_t propre[] = {kElementEnseignant, kElementDiplome, kElementSalle};
  for (int32_t entree = 0; entree < 3; ++entree) {
    // A planning of one kind touches its own entry alone: for diplomas, genre is 1, so entries 0
    // and 2 are skipped and entry 1 has its diploma element turned off. For 3 no entry is skipped
    // and none loses an element.
    if (genre != 3 && entree != genre) continue;
    TRenduCoursVT& rendu = o.RenduCours(entree);
    rendu.NumeroSeance = ParametresUtilisateur().NumeroOrdreSeance();
    if (genre != 3) rendu.Element(propre[entree]).Actif = 0;
  }
}

void TFicheImpressionPlanning::AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) {
  AjouterDisponibilites(onglet, colonne);
  // The general planning prints the three kinds: the kind whose texts are
  // edited is chosen here.
  if (GenrePlanning() == 3) {
    choixGenre_ = new QComboBox(onglet);
    choixGenre_->setObjectName("ComboBoxChoixGenreRess");
    // The order of the items gives the kinds 0, 1 and 2 that GenreEdite reads from the index. They
    // are added before the signal is connected because the first item added to an empty box
    // changes the index, which would run the handler while identification_ is still null.
    for (const char* cle : {"SupConstEnseignants1", "SupConstDiplomes2", "SupConstSalles1"}) choixGenre_->addItem(Q(TraduireCle(cle)));
    colonne->addWidget(choixGenre_);
    connect(choixGenre_, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
      RemplirIdentification();
      RemplirRubriques();
    });
  }
  identification_ = new TCadreIdentificationRessources(onglet);
  colonne->addWidget(identification_);
  // Which courses of a diploma's parts print with it.
  if (GenrePlanning() == 1) AjouterFiltreCours(onglet, colonne);
}

int32_t TFicheImpressionPlanning::GenreEdite() const {
  const uint8_t genre = GenrePlanning();
  // Before the box exists, or with no item selected (index -1), teachers are taken, so the result
  // stays within 0 to 2 and can index RenduCours.
  if (genre == 3) return choixGenre_ ? std::max(choixGenre_->currentIndex(), 0) : 0;
  return genre <= 2 ? genre : 0;
}

TRenduCoursVT* TFicheImpressionPlanning::RenduEdite() { return &Planning().OptionsPlanning().RenduCours(GenreEdite()); }

// Session date, subject, groupings, TD, options, typology, weighting, memo
// and head count, then the resources, the edited kind's as the "others".
void TFicheImpressionPlanning::AjouterRubriquesCours(TImpChoixRendu& choix) {
  const uint8_t genres[] = {kGenreImpProfesseur, kGenreImpClasse, kGenreImpSalle};
  AjouterRubriquesDesRessources(choix, kRubriquesTextePlanning, genres[GenreEdite()], false);
}

// Tied to the kind edited at the time of the call: genre is captured by value, so a later choice
// in the frame goes to that kind's title setting. A change in choixGenre_ must therefore call this
// again, as its handler does.
void TFicheImpressionPlanning::RemplirIdentification() {
  if (!identification_) return;
  const int32_t genre = GenreEdite();
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  identification_->Remplir(uint8_t(genre), o.RessourceTitre(genre),
                           [&o, genre](uint8_t ensemble) { o.FixerRessourceTitre(genre, ensemble); });
}

void TFicheImpressionPlanning::AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) {
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  const uint8_t genre = GenrePlanning();
  // The parts of a diploma chosen with it may share its lines.
  if (genre == 1) AjouterRegroupement(groupe, colonne);
  // The day boxes: the seven days from the reference date's weekday.
  auto* groupeJours = new QGroupBox(CadreTexte(EcrImpressionPlanningJoursAImprimer), groupe);
  groupeJours->setObjectName("GroupBoxJours");
  // Four a line: seven in one would be wider than the tab of a screen
  // sized for 1024 x 768.
  auto* ligneJours = new QGridLayout(groupeJours);
  // Maps box k to its weekday. JoursDepuisCases and OptionsVersControles use the same table, so
  // box order and table must not be changed apart.
  joursCases_ = plannings::JoursDesCases(TJourVT::JourDeLaDate(TTempsVT::PremiereDate()));
  for (int32_t k = 0; k < 7; ++k) {
    auto* c = new QCheckBox(QString::fromStdString(TJourVT::NomJour(joursCases_[size_t(k)], true, false, true)),
                            groupeJours);
    c->setObjectName(QString("CheckBoxPlageJour%1").arg(k));
    jours_[size_t(k)] = c;
    // Box 5 lands on row 5 / 4 = 1, column 5 % 4 = 1.
    ligneJours->addWidget(c, k / 4, k % 4);
    connect(c, &QCheckBox::clicked, this, [this] {
      // The boxes go into JoursPlanning first, because the rules count the days from that mask and
      // not from the boxes.
      JoursDepuisCases();
      AppliquerRegles();
    });
  }
  colonne->addWidget(groupeJours);

  auto* grille = new QGridLayout;
  memePage_ = new QRadioButton(Q(EcrImpressionPlanningJoursEnchaines), groupe);
  memePage_->setObjectName("RadioButtonJoursMemePage");
  parPage_ = new QRadioButton(Q(EcrImpressionPlanningNombreGrillesParPage), groupe);
  parPage_->setObjectName("RadioButtonNbGrillesParPage");
  grilles_ = new QComboBox(groupe);
  grilles_->setObjectName("ComboBoxNombreGrillesParPage");
  for (int32_t n : plannings::GrillesParPageOffertes()) grilles_->addItem(QString::number(n), n);
  grilleUnique_ = new QRadioButton(Q(EcrImpressionPlanningGrilleUnique), groupe);
  grilleUnique_->setObjectName("RadioButtonGrilleUnique");
  parJour_ = new QRadioButton(Q(EcrImpressionPlanningUneGrilleParJour), groupe);
  parJour_->setObjectName("RadioButtonUneGrilleParJour");
  // The page mode and the grid mode are two groups of their own.
  auto* modesPage = new QButtonGroup(groupe);
  // The four buttons share one parent, and Qt makes such radio buttons exclusive as a whole;
  // without the groups, choosing a grid mode would untick the page mode.
  modesPage->addButton(memePage_);
  modesPage->addButton(parPage_);
  auto* modesGrille = new QButtonGroup(groupe);
  modesGrille->addButton(grilleUnique_);
  modesGrille->addButton(parJour_);
  grille->addWidget(memePage_, 0, 0);
  grille->addWidget(grilleUnique_, 0, 1);
  grille->addWidget(parJour_, 0, 2);
  grille->addWidget(parPage_, 1, 0);
  grille->addWidget(grilles_, 1, 1);
  auto* label = new QLabel(Q(ParKind(genre, EcrImpressionPlanningNombreEnseignantsParGrille,
                                     EcrImpressionPlanningNombreDiplomesParGrille,
                                     EcrImpressionPlanningNombreSallesParGrille,
                                     EcrImpressionPlanningNombreRessourcesParGrille)) +
                               " :",
                           groupe);
  label->setObjectName("LabelNombreRessourcesParGrille");
  ressources_ = new QSpinBox(groupe);
  ressources_->setObjectName("ComboBoxNombreRessourcesParGrille");
  ressources_->setRange(1, 999);
  grille->addWidget(label, 2, 0);
  grille->addWidget(ressources_, 2, 1);
  colonne->addLayout(grille);
  maximiser_ = new QCheckBox(Q(EcrImpressionEmploiMaximiserTailleGrilles), groupe);
  maximiser_->setObjectName("CheckBoxMaximiserGrille");
  saut_ = new QCheckBox(Q(ParKind(genre, EcrImpressionPlanningSautPagesChaqueEnseignant,
                                  EcrImpressionPlanningSautPagesChaqueDiplome,
                                  EcrImpressionPlanningSautPagesChaqueSalle,
                                  EcrImpressionPlanningSautPagesChaqueRessource)),
                        groupe);
  saut_->setObjectName("CheckBoxSautPageChaqueRessource");
  maximiserTranche_ = new QCheckBox(Q(EcrImpressionPlanningMaximiserTranches), groupe);
  maximiserTranche_->setObjectName("CheckBoxMaximiserTranche");
  plagesUtiles_ = new QCheckBox(Q(EcrImpressionEmploiIgnorerLesPlagesSansCours), groupe);
  plagesUtiles_->setObjectName("CheckBoxPlagesUtiles");
  sansCours_ = new QCheckBox(Q(ParKind(genre, EcrImpressionPlanningIgnorerEnseignantsSansCours,
                                       EcrImpressionPlanningIgnorerDiplomesSansCours,
                                       EcrImpressionPlanningIgnorerSallesSansCours,
                                       EcrImpressionPlanningIgnorerRessourcesSansCours)),
                             groupe);
  sansCours_->setObjectName("CheckBoxRessourcesSansCours");
  for (QWidget* w : std::initializer_list<QWidget*>{maximiser_, saut_, maximiserTranche_, plagesUtiles_, sansCours_})
    colonne->addWidget(w);

  connect(memePage_, &QRadioButton::clicked, this, [this, &o] {
    // 0 lets the days follow on the page, 1 fixes a number of grids per page; OptionsVersControles
    // turns higher values back to 0.
    o.GrilleAImprimer = 0;
    AppliquerRegles();
  });
  connect(parPage_, &QRadioButton::clicked, this, [this, &o] {
    o.GrilleAImprimer = 1;
    AppliquerRegles();
  });
  connect(grilleUnique_, &QRadioButton::clicked, this, [this, &o] {
    // The flag is the negative of the button: a single grid means the days are chained, so it is
    // false.
    o.SansEnchainementDesJours = false;
    AppliquerRegles();
  });
  connect(parJour_, &QRadioButton::clicked, this, [this, &o] {
    o.SansEnchainementDesJours = true;
    AppliquerRegles();
  });
  connect(grilles_, &QComboBox::activated, this,
          [this](int index) { ChangerGrillesParPage(grilles_->itemData(index).toInt()); });
  // valueChanged also fires when code sets the value, which is why OptionsVersControles blocks
  // signals around setValue. Only the sketch is refreshed, as the line count is not among the
  // inputs of the rules.
  connect(ressources_, &QSpinBox::valueChanged, this, [this, &o](int n) {
    o.NbLignesParGrille = n;
    ActualiserPrevi();
  });
  connect(maximiser_, &QCheckBox::clicked, this, [&o](bool c) { o.OptimiserNbGrillesParPage = c; });
  connect(saut_, &QCheckBox::clicked, this, [&o](bool c) { o.AutoriserSautPageAnticipe = c; });
  connect(maximiserTranche_, &QCheckBox::clicked, this, [&o](bool c) { o.OptimiserNbLignesParPage = c; });
  connect(plagesUtiles_, &QCheckBox::clicked, this, [&o](bool c) { o.RenduGrille.SeulementHorairesUtiles = c; });
  connect(sansCours_, &QCheckBox::clicked, this, [&o](bool c) { o.RenduGrille.SeulementTranchesUtiles = c; });
}

void TFicheImpressionPlanning::ChangerGrillesParPage(int32_t n) {
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  if (o.GrilleAImprimer != 1) return;
  // Called while NbGrillesMaxParPage still holds the old number, since the check takes both old
  // and new; assigning n first would hide the change. Button 1 counts only when it is both enabled
  // and ticked.
  const uint16_t suspendus = plannings::SuspensionGrillesParPage(
      o.NbGrillesMaxParPage, n, BoutonRenvois(1)->isEnabled() && BoutonRenvois(1)->isChecked(), o.GestionRenvois);
  if (suspendus) TMessageGrille::AvertirOptionsIncompatibles(suspendus);
  o.NbGrillesMaxParPage = n;
  AppliquerRegles();
}

int32_t TFicheImpressionPlanning::NombreJours() const {
  // JoursPlanning has one bit per weekday number: days 1 and 3 give 2 + 8 = 10, which has two bits
  // set, hence 2 days.
  return std::popcount(uint32_t(Planning().OptionsPlanning().JoursPlanning));
}

// Disabled boxes, the weekdays not worked, are passed apart from the ticks so the mask rule can
// tell them from boxes merely unticked. The boxes are then rewritten from coches, so they show
// what that array holds after the call.
void TFicheImpressionPlanning::JoursDepuisCases() {
  std::array<bool, 7> coches{}, actives{};
  for (size_t k = 0; k < 7; ++k) {
    coches[k] = jours_[k]->isChecked();
    actives[k] = jours_[k]->isEnabled();
  }
  Planning().OptionsPlanning().JoursPlanning = plannings::JoursDesCoches(joursCases_, coches, actives);
  for (size_t k = 0; k < 7; ++k) CocherSansSignal(jours_[k], coches[k]);
}

// Loads the record into the controls, correcting on the way values this screen can't show.
// AjouterDispoBlocs must have run, as its boxes are used without a null test.
void TFicheImpressionPlanning::OptionsVersControles() {
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  if (o.GrilleAImprimer > 1) o.GrilleAImprimer = 0;
  DisponibilitesVersCases();
  RemplirIdentification();
  CocherSansSignal(memePage_, o.GrilleAImprimer == 0);
  CocherSansSignal(parPage_, o.GrilleAImprimer == 1);
  {
    const QSignalBlocker bloque(grilles_);
    // A saved number that the list does not offer selects the first entry, and the option is
    // rewritten to that entry so the print matches what the box shows.
    const int i = grilles_->findData(o.NbGrillesMaxParPage);
    grilles_->setCurrentIndex(i < 0 ? 0 : i);
    if (i < 0) o.NbGrillesMaxParPage = grilles_->currentData().toInt();
  }
  {
    const QSignalBlocker bloque(ressources_);
    ressources_->setValue(std::max(o.NbLignesParGrille, 1));
  }
  // The day planning opens on the weekday its display shows; the general
  // planning on the saved weekdays, each still a working day.
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const auto& jour = PortsImpressionPlannings().JourPlanning;
  // Without a port to tell the displayed day, weekday 1 is taken.
  const int32_t affiche = jour ? jour() : 1;
  for (size_t k = 0; k < 7; ++k) {
    const int32_t j = joursCases_[k];
    // Enabling comes before JoursDepuisCases is called below, because that method reads isEnabled.
    jours_[k]->setEnabled(ouvres.EstJourOuvre(j));
    // With JoursPlanning at 10, weekday 3 gives (10 >> 3) & 1 = 1 and is ticked if worked, while
    // weekday 2 gives 0. A day planning displayed on a day not worked leaves that box unticked
    // here.
    CocherSansSignal(jours_[k], ouvres.EstJourOuvre(j) && (General ? bool((o.JoursPlanning >> j) & 1) : j == affiche));
  }
  // The general planning keeps its saved weekdays until a day box is
  // clicked; the day planning's are those of its boxes.
  if (!General) JoursDepuisCases();
  CocherSansSignal(maximiser_, o.OptimiserNbGrillesParPage);
  CocherSansSignal(saut_, o.AutoriserSautPageAnticipe);
  CocherSansSignal(maximiserTranche_, o.OptimiserNbLignesParPage);
  CocherSansSignal(plagesUtiles_, o.RenduGrille.SeulementHorairesUtiles);
  CocherSansSignal(sansCours_, o.RenduGrille.SeulementTranchesUtiles);
  CocherSansSignal(grilleUnique_, !o.SansEnchainementDesJours);
  CocherSansSignal(parJour_, o.SansEnchainementDesJours);
  // The resources are the lines (or columns): the layout and presentation
  // frames name them, and the title offers its period ruler.
  const uint8_t genre = GenrePlanning();
  if (genre <= 2)
    CadreDisposition()->LibelleJours(
        Q(ParKind(genre, PlanningSupConstEnseignants1, PlanningSupConstDiplomes2, PlanningSupConstSalles1,
                  PlanningSupConstEnseignants1)));
  TFrameImpGrillePresentation* presentation = CadrePresentation();
  if (genre <= 2)
    presentation->LibelleTailleTranche(Q(ParKind(genre, EcrImpressionPlanningTaillePoliceEnseignants,
                                                 EcrImpressionPlanningTaillePoliceDiplomes,
                                                 EcrImpressionPlanningTaillePoliceSalles,
                                                 EcrImpressionPlanningTaillePoliceEnseignants)));
  presentation->AfficherTailleTranche(true);
  presentation->LibelleCadreJours(Q(ParKind(genre, EcrImpressionPlanningCadrerEnseignants,
                                            EcrImpressionPlanningCadrerDiplomes, EcrImpressionPlanningCadrerSalles,
                                            EcrImpressionPlanningCadrerRessources)));
  if (TFrameImpPageTitre* titre = CadrePage()->FrameTitre()) titre->ConfigurerReglette(true, true, true, true);
}

void TFicheImpressionPlanning::AppliquerRegles() {
  // May be called before the page and note controls exist; there is nothing to enable yet.
  if (!memePage_ || !BoutonRenvois(0)) return;
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  plannings::TypeEtatPlanning e;
  // The state is read from the record, not from the controls, so handlers have to store their
  // change before calling this.
  e.ModePage = o.GrilleAImprimer;
  e.UneGrilleParJour = o.SansEnchainementDesJours;
  e.NombreJours = NombreJours();
  e.GrillesParPage = o.NbGrillesMaxParPage;
  e.Renvois = o.GestionRenvois;
  e.RenvoisParBloc = o.EstRenvoisParBloc;
  const plannings::TypeReglesPlanning r = plannings::Regles(e);
  grilles_->setEnabled(r.ListeGrilles);
  maximiser_->setEnabled(r.Maximiser);
  grilleUnique_->setEnabled(r.ModesGrille);
  parJour_->setEnabled(r.ModesGrille);
  BoutonRenvois(1)->setEnabled(r.RenvoisSousGrille);
  BoutonRenvois(1)->setText(Q(EcrImpressionEmploiRenvoisSousGrille) + " (" + Q(EcrImpressionEmploiMax) + " " +
                            QString::number(r.LignesSousGrille) + " " + Q(EcrImpressionEmploiLignes) + ")");
  BoutonRenvois(3)->setEnabled(r.RenvoisALaFin);
  CheckBoxRenvoisParBloc()->setEnabled(r.RenvoisParBloc);
  // The hours are framed on grids apart; the width of the resources' names
  // bounds a column of names only.
  if (TFrameImpGrillePresentation* presentation = CadrePresentation()) {
    presentation->AfficherCadreHoraires(o.GrilleAImprimer == 1 || o.SansEnchainementDesJours);
    presentation->ActiverLargeurMaxTranche(!o.RenduGrille.HorairesEnLignes);
  }
  // The rules may answer with another placing of the notes than the one in the record; it is
  // stored before CocherRenvois refreshes the buttons.
  o.GestionRenvois = r.Renvois;
  CocherRenvois();
  // A diploma's parts share its line, or its column when the hours run
  // along the lines.
  if (QCheckBox* regroupement = CheckBoxFiltreCours(8))
    regroupement->setText(Q(o.RenduGrille.HorairesEnLignes ? EcrImpressionPlanningRegrouperDiplomeColonne
                                                           : EcrImpressionPlanningRegrouperDiplomeLigne));
  ActualiserPrevi();
}

int32_t TFicheImpressionPlanning::RemplirPrevi(TQLSkinImpressionPrevi& previ) {
  const TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  previ.TypeDessin = TQLSkinImpressionPrevi::Planning;
  previ.NombreRessources = o.NbLignesParGrille;
  previ.Items1.clear();
  // Single letters name the lines, so the count stops at 26: 12 lines give a to l.
  for (int32_t i = 0; i < std::min(o.NbLignesParGrille, 26); ++i) previ.Items1 << QString(QChar('a' + i));
  const bool grillesSeparees = o.GrilleAImprimer == 1 || o.SansEnchainementDesJours;
  // Chained weekdays are outlined whatever the option says; separate grids follow
  // EncadrerHoraires.
  previ.AfficheContourHoraires = o.RenduGrille.EncadrerHoraires || (o.GrilleAImprimer == 0 && !grillesSeparees);
  previ.AvecGrillesAccolees = !grillesSeparees;
  if (grillesSeparees) {
    previ.Items2 = HeuresPrevi();
    // The return value is the number of grids to sketch: five chosen weekdays with a grid each
    // give 5, while the per-page mode gives NbGrillesMaxParPage. Neither goes below 1.
    return o.GrilleAImprimer == 0 ? std::max(NombreJours(), 1) : std::max(o.NbGrillesMaxParPage, 1);
  }
  // One grid chains the chosen weekdays.
  previ.Items2.clear();
  for (int32_t j = 1; j <= 7; ++j)
    if ((o.JoursPlanning >> j) & 1) previ.Items2 << QString::fromStdString(TJourVT::NomJour(j, false, false, true));
  const int32_t jours = std::max(int32_t(previ.Items2.size()), 1);
  // Five weekdays are laid 5 across and 1 down, or 1 across and 5 down when the hours run along
  // the lines. With no day chosen, jours is still 1.
  previ.NombreX = o.RenduGrille.HorairesEnLignes ? 1 : jours;
  previ.NombreY = o.RenduGrille.HorairesEnLignes ? jours : 1;
  // 0 goes with the chained case, where NombreX and NombreY describe the layout instead of a
  // number of separate grids.
  return 0;
}

void TFicheImpressionPlanning::FixerRessources(const TTableauIndices& positions) {
  Planning().SourcePlanning().FixerRessources(positions);
}

// Puts the options in the form the print run needs. The two arguments are left unnamed because
// nothing here depends on them, unlike in the occupation dialog.
void TFicheImpressionPlanning::AjusterPourLancement(uint8_t, bool) {
  TOptionsImprimablePlanning& o = Planning().OptionsPlanning();
  const uint8_t genre = GenrePlanning();
  Rapport().Options().ExemplairesParFeuille = 1;
  // The session's date says nothing when one week is printed, but for the
  // kind whose texts the planner edits: its tree says.
  const bool plusieursSemaines = std::popcount(o.Domaine().Semaines()) > 1;
  for (int32_t entree = 0; entree < 3; ++entree) {
    if (genre != 3 && entree != genre) continue;
    TRenduCoursVT& rendu = o.RenduCours(entree);
    // With one week printed, the general planning edited on teachers (GenreEdite 0) drops the date
    // from entries 1 and 2 and keeps entry 0 as set. A planning of one kind is not affected, since
    // its sole entry is the edited one.
    if (!plusieursSemaines && entree != GenreEdite()) rendu.Element(kElementDateSeance).Actif = 0;
    // Rooms name the diplomas of their courses by their long label.
    if (entree == 2) rendu.Rendus[size_t(kElementDiplome)] = 2;
  }
  o.IgnorerGrillesVides = false;
  o.AutoriserRepetitionGrilles = false;
  // As many resources in a grid as the page holds: no limit on the chunks.
  if (o.OptimiserNbLignesParPage) o.NbLignesParGrille = 1 << 20;
  // A weekday without courses prints its empty grid, not every hour place.
  o.RenduGrille.GarderGrilleVide = true;
  // In this page mode the number chosen in the grids-per-page list does not apply: with a grid per
  // day and five weekdays chosen, NbGrillesMaxParPage becomes 5; with a single chained grid it is
  // 1.
  if (o.GrilleAImprimer == 0) {
    o.OptimiserNbGrillesParPage = false;
    o.NbGrillesMaxParPage = o.SansEnchainementDesJours ? std::max(NombreJours(), 1) : 1;
    // The hours are framed in this mode even if the option was off.
    o.RenduGrille.EncadrerHoraires = true;
  }
  // The lines between the resources: thin in grids of their own, thicker
  // in one grid that chains the weekdays.
  const bool grillesSeparees = o.GrilleAImprimer == 1 || o.SansEnchainementDesJours;
  o.RenduGrille.LargeurHoraires = grillesSeparees ? 0.1L : 0.3L;
  // The grouping of a diploma's parts only applies to a selection of diplomas.
  if (!(genre == 1 && CadreDonnees()->Choix == kChoixSelection)) o.FiltreCours &= uint16_t(~0x100u);
}

}  // namespace vt
