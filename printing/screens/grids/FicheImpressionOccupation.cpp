/*
 * Lays out and applies the options for printing the occupation of teachers, classes, groups or
 * rooms, as weekly grids or as a planning. The overrides share one option record, reached through
 * Occupation(), which the click handlers write directly. OptionsVersControles copies that record
 * to the controls, AppliquerRegles greys out what the current combination excludes and redraws the
 * sketch, and AjusterPourLancement rewrites the record for the print run. AjouterContenu and
 * AjouterDispoBlocs have to run first, since the other methods dereference the controls they
 * create.
 */
#include "printing/screens/grids/FicheImpressionOccupation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/grids/ImprimableOccupation.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Values stored in GrilleAImprimer. RemplirPrevi compares that field with a literal 3, so a new
// value for kModeLignes has to be carried over there too.
constexpr uint8_t kModePeriode = 0, kModeSemaine = 2, kModeLignes = 3;

}  // namespace

TFicheImpressionOccupation::TFicheImpressionOccupation(QWidget* parent) : TFicheImpressionGrille(parent) {
  PreparerFicheDialogue(*this, "FicheImpressionOccupation");
}

// The downcast is unchecked; it holds because CreerImprimable, which supplies the dialog's
// printable, builds a TImprimableOccupation.
TImprimableOccupation& TFicheImpressionOccupation::Occupation() const {
  return static_cast<TImprimableOccupation&>(Imprimable());
}

bool TFicheImpressionOccupation::EnPlanning() const { return ContientCle("INDISPOSPLANNING"); }

bool TFicheImpressionOccupation::GenreAccepte() const {
  return Genre == kListeProfesseurs || Genre == kListeClasses || Genre == kListeGroupes || Genre == kListeSalles;
}

std::unique_ptr<TImprimableGrilleVT> TFicheImpressionOccupation::CreerImprimable(TRapport& rapport) {
  return std::make_unique<TImprimableOccupation>(
      rapport, std::make_unique<TRessourcesGrillesDisponibilites>(GenreImpression()));
}

QString TFicheImpressionOccupation::TitreFenetre() const {
  switch (Genre) {
    case kListeProfesseurs: return Q(EcrImpressionOccupationTitreEnseignants);
    case kListeClasses: return Q(EcrImpressionOccupationTitreDiplomes);
    case kListeGroupes: return Q(EcrImpressionOccupationTitreRegroupements);
    default: return Q(EcrImpressionOccupationTitreSalles);
  }
}

QString TFicheImpressionOccupation::TitreDispoBlocs() const {
  return CadreTexte(EnPlanning() ? EcrImpressionPlanningSemaineAgencement : EcrImpressionEmploiKvdAImprimer);
}

uint8_t TFicheImpressionOccupation::GenreImpression() const {
  return TConvertisseurGenreImp::GenreImpressionDeListe(Genre, 0);
}

// Starting options. The planning has its own block because its page holds one grid of 10 lines,
// while the weekly grids keep what the record already has in those fields.
void TFicheImpressionOccupation::Defauts() {
  TOptionsImprimableEmploi& o = Occupation().OptionsEmploi();
  Rapport().Options().Titre = EcrImpressionOccupationOccupations.Texte();
  if (EnPlanning()) {
    o.GrilleAImprimer = kModeLignes;
    o.NbLignesParGrille = 10;
    Rapport().Options().ExemplairesParFeuille = 1;
    o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
  }
  o.Rendu().NumeroSeance = false;
  o.GestionRenvois = 0;
  o.IgnorerGrillesVides = false;
  o.HorairesAffiches = 0;
  o.RenduGrille.SeulementHorairesUtiles = false;
  o.RenduGrille.SeulementTranchesUtiles = false;
  o.FiltreCours = 1;
  // A bit mask whose bits 0, 1 and 3 belong to the three check boxes of AjouterContenu; the
  // starting set depends on the kind of resource.
  o.RenduGrille.Disponibilites = occupation::DisponibilitesParDefaut(Genre);
}

void TFicheImpressionOccupation::AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) {
  auto* groupe = new QGroupBox(CadreTexte(EcrImpressionOccupationInformationsGrille), onglet);
  groupe->setObjectName("GroupBoxIndisponibilites");
  auto* c = new QVBoxLayout(groupe);
  const TChaineRessource* occupations[] = {
      &EcrImpressionOccupationOccupationsEnseignants, &EcrImpressionOccupationOccupationsDiplomes,
      &EcrImpressionOccupationOccupationsRegroupements, &EcrImpressionOccupationOccupationsSalles};
  const size_t n = Genre == kListeProfesseurs ? 0 : Genre == kListeClasses ? 1 : Genre == kListeGroupes ? 2 : 3;
  // boite is a reference to the member pointer, so assigning k.boite in the loop fills indispo_,
  // voeux_ or occupation_ itself. bit is the position in Disponibilites and has to agree with the
  // masks 1, 2 and 8 read in OptionsVersControles.
  struct Case {
    QCheckBox*& boite;
    QString texte;
    const char* nom;
    uint8_t bit;
  } cases[] = {{indispo_, Q(GrillesIndisponibilites) + " (--)", "CheckBoxIndispo", 0},
               {voeux_, Q(GrillesVoeux) + " (++)", "CheckBoxVoeux", 1},
               {occupation_, Q(*occupations[n]), "CBOccupation", 3}};
  for (Case& k : cases) {
    k.boite = new QCheckBox(k.texte, groupe);
    k.boite->setObjectName(k.nom);
    c->addWidget(k.boite);
    // Copied to a local because the handler runs after cases has left the stack. With
    // Disponibilites at 1, ticking bit 3 gives 1 | 8 = 9; clearing bit 0 afterwards gives 9 & ~1 =
    // 8, the other bits untouched.
    const uint8_t bit = k.bit;
    connect(k.boite, &QCheckBox::clicked, this, [this, bit](bool coche) {
      uint8_t& d = Occupation().OptionsEmploi().RenduGrille.Disponibilites;
      d = coche ? uint8_t(d | (1u << bit)) : uint8_t(d & ~(1u << bit));
    });
  }
  colonne->addWidget(groupe);
}

// Builds the controls of both presentations and hides those that don't apply, which lets
// OptionsVersControles and AppliquerRegles use each pointer without testing for null.
void TFicheImpressionOccupation::AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) {
  const TLigneNombreParPage parPage = AjouterLigneNombreParPage(groupe, colonne);
  labelNombre_ = parPage.libelle;
  nombre_ = parPage.nombre;
  parPeriode_ = new QRadioButton(Q(EcrImpressionEmploiKvdUneGrillePourPeriodeImpression), groupe);
  parPeriode_->setObjectName("RadioButtonGrilleParPeriode");
  parSemaine_ = new QRadioButton(Q(EcrImpressionEmploiKvdUneGrilleParSemaine), groupe);
  parSemaine_->setObjectName("RadioButtonGrilleParSemaine");
  repeter_ = new QCheckBox(Q(EcrImpressionEmploiRepeterMemeGrille), groupe);
  repeter_->setObjectName("CheckBoxRepeterMemeGrille");
  saut_ = new QCheckBox(Q(EcrImpressionEmploiSautPageChaqueRessource), groupe);
  saut_->setObjectName("CheckBoxSautPageChaqueRessource");
  maximiser_ = new QCheckBox(Q(EcrImpressionEmploiMaximiserTailleGrilles), groupe);
  maximiser_->setObjectName("CheckBoxMaximiserGrille");
  maximiserLigne_ = new QCheckBox(Q(EcrImpressionEmploiMaximiserTailleLignes), groupe);
  maximiserLigne_->setObjectName("CheckBoxMaximiserLigne");
  // The two modes with the marker beside the one chosen.
  modes_ = new QGridLayout;
  marqueurMode_ = CreerMarqueurMode(groupe);
  // Column 0 is kept for the marker and column 1 for the radio buttons; AppliquerRegles relies on
  // row 0 being the period and row 1 the week.
  modes_->addWidget(parPeriode_, 0, 1);
  modes_->addWidget(parSemaine_, 1, 1);
  modes_->addWidget(marqueurMode_, 0, 0);
  modes_->setColumnStretch(1, 1);
  colonne->addLayout(modes_);
  for (QWidget* w : std::initializer_list<QWidget*>{repeter_, saut_, maximiser_, maximiserLigne_})
    colonne->addWidget(w);
  const bool planning = EnPlanning();
  labelNombre_->setText(Q(planning ? EcrImpressionEmploiNbreLignesParPage : EcrImpressionEmploiNbreGrillesParPage) +
                        " :");
  for (QWidget* w : std::initializer_list<QWidget*>{parPeriode_, parSemaine_, repeter_, saut_, maximiser_,
                                                    static_cast<QWidget*>(marqueurMode_)})
    w->setVisible(!planning);
  maximiserLigne_->setVisible(planning);

  // The handlers keep a reference to this record, so it must stay at the same address for as long
  // as the controls can be clicked.
  auto& o = Occupation().OptionsEmploi();
  connect(parPeriode_, &QRadioButton::clicked, this, [this, &o] {
    o.GrilleAImprimer = kModePeriode;
    AppliquerRegles();
  });
  connect(parSemaine_, &QRadioButton::clicked, this, [this, &o] {
    // The week ruler means nothing over one week: it is suspended.
    const bool reglette = o.Titre.AvecReglette;
    o.GrilleAImprimer = kModeSemaine;
    AppliquerRegles();
    if (reglette) TMessageGrille::AvertirOptionsIncompatibles(1u << 2);
  });
  // activated comes from a user's choice, not from filling the list. The number is taken from the
  // item's data and goes to lines or grids according to the presentation.
  connect(nombre_, &QComboBox::activated, this, [this, &o](int index) {
    const int32_t n = nombre_->itemData(index).toInt();
    (EnPlanning() ? o.NbLignesParGrille : o.NbGrillesMaxParPage) = n;
    AppliquerRegles();
  });
  connect(repeter_, &QCheckBox::clicked, this, [this, &o](bool c) {
    o.AutoriserRepetitionGrilles = c;
    AppliquerRegles();
  });
  // These three options are not inputs of the rules, so storing them is enough.
  connect(saut_, &QCheckBox::clicked, this, [&o](bool c) { o.AutoriserSautPageAnticipe = c; });
  connect(maximiser_, &QCheckBox::clicked, this, [&o](bool c) { o.OptimiserNbGrillesParPage = c; });
  connect(maximiserLigne_, &QCheckBox::clicked, this, [&o](bool c) { o.OptimiserNbLignesParPage = c; });
}

void TFicheImpressionOccupation::RemplirListe() {
  auto& o = Occupation().OptionsEmploi();
  const bool planning = EnPlanning();
  // clear and addItem move the current index; the blocker keeps those moves from reaching
  // listeners.
  const QSignalBlocker bloque(nombre_);
  nombre_->clear();
  const int32_t choisi = planning ? o.NbLignesParGrille : o.NbGrillesMaxParPage;
  for (int32_t n : planning ? occupation::LignesParPageOffertes() : occupation::GrillesParPageOffertes()) {
    nombre_->addItem(QString::number(n), n);
    if (n == choisi) nombre_->setCurrentIndex(nombre_->count() - 1);
  }
}

// Brings GrilleAImprimer into the presentation's own values before the boxes are set: outside the
// planning, whatever is not 2 becomes 0, so one of the two radio buttons ends up ticked. A record
// left at 3 by the planning thus opens as one grid for the period.
void TFicheImpressionOccupation::OptionsVersControles() {
  auto& o = Occupation().OptionsEmploi();
  // The planning presentation is one line per week; the grids print for
  // the period or per week.
  if (EnPlanning())
    o.GrilleAImprimer = kModeLignes;
  else if (o.GrilleAImprimer != kModeSemaine)
    o.GrilleAImprimer = kModePeriode;
  const uint8_t d = o.RenduGrille.Disponibilites;
  // Masks 1, 2 and 8 are bits 0, 1 and 3: a value of 9 ticks unavailabilities and occupation but
  // not wishes.
  CocherSansSignal(indispo_, d & 1);
  CocherSansSignal(voeux_, d & 2);
  CocherSansSignal(occupation_, d & 8);
  CocherSansSignal(parPeriode_, o.GrilleAImprimer == kModePeriode);
  CocherSansSignal(parSemaine_, o.GrilleAImprimer == kModeSemaine);
  CocherSansSignal(maximiser_, o.OptimiserNbGrillesParPage);
  CocherSansSignal(saut_, o.AutoriserSautPageAnticipe);
  CocherSansSignal(repeter_, o.AutoriserRepetitionGrilles);
  CocherSansSignal(maximiserLigne_, o.OptimiserNbLignesParPage);
  RemplirListe();
}

// Repetition is read from the box, not from the record, so repeter_ has to match
// AutoriserRepetitionGrilles before this runs.
void TFicheImpressionOccupation::AppliquerRegles() {
  auto& o = Occupation().OptionsEmploi();
  const occupation::TypeReglesOccupation r =
      occupation::Regles(EnPlanning(), o.NbGrillesMaxParPage, o.NbLignesParGrille, repeter_->isChecked());
  if (!EnPlanning()) {
    modes_->removeWidget(marqueurMode_);
    modes_->addWidget(marqueurMode_, o.GrilleAImprimer == kModeSemaine ? 1 : 0, 0);
  }
  repeter_->setEnabled(r.Repeter);
  maximiser_->setEnabled(r.Maximiser);
  saut_->setEnabled(r.SautPage);
  maximiserLigne_->setEnabled(r.MaximiserLigne);
  // In the planning presentation the weeks are the lines, or the columns
  // when the hours run along the lines.
  if (EnPlanning())
    maximiserLigne_->setText(Q(o.RenduGrille.HorairesEnLignes ? EcrImpressionEmploiMaximiserTailleColonnes
                                                              : EcrImpressionEmploiMaximiserTailleLignes));
  RedessinerPreviEnEmploi();
  ActualiserPrevi();
}

int32_t TFicheImpressionOccupation::RemplirPrevi(TQLSkinImpressionPrevi& previ) {
  const auto& o = Occupation().OptionsEmploi();
  previ.Items1 = o.GrilleAImprimer == 3 ? NumerosPrevi("S ", o.NbLignesParGrille) : JoursPrevi(o.RenduGrille);
  previ.HorairesAffiches = TQLSkinImpressionPrevi::PreviHorairesSurGrille;
  // The number of grids to sketch on the page, raised to 1 when the option is lower.
  return std::max(o.NbGrillesMaxParPage, 1);
}

void TFicheImpressionOccupation::FixerRessources(const TTableauIndices& positions) {
  Occupation().SourceEmploi().FixerRessources(positions);
}

void TFicheImpressionOccupation::AjusterPourLancement(uint8_t genreCible, bool unDocumentParRessource) {
  auto& o = Occupation().OptionsEmploi();
  if (!EnPlanning()) {
    // Copies of one grid on a sheet are the report's; the grid is then
    // alone in its block.
    const int32_t copies = o.AutoriserRepetitionGrilles ? o.NbGrillesMaxParPage : 1;
    // With repetition on and 4 grids a page, the report makes 4 copies per sheet and the block
    // drops to 1 grid; leaving 4 in both places would count the copies twice. With repetition off,
    // copies is 1 and the 4 grids a page stay as chosen.
    Rapport().Options().ExemplairesParFeuille = copies;
    if (copies >= 2) o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
  }
  AjusterPourUnPDFParRessource(o, genreCible, unDocumentParRessource);
}

}  // namespace vt
