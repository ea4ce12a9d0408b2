/*
 * Drives a print dialog whose controls read and write the options of a timetable printable
 * directly, with no state of their own in between. Defauts gives the start values,
 * AjouterDispoBlocs builds the layout controls and ties them to the options, and
 * OptionsVersControles brings the options back into the controls. AppliquerRegles then refreshes
 * what depends on other choices and redraws the sketch. AjusterPourLancement settles the options
 * for the chosen target just before printing, and ConserverApresLancement puts one of them back
 * afterwards. The resource kind decides titles, filters and hidden course elements throughout.
 */
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "base/parametres/ParametresUtilisateur.h"
#include "printing/UtilitairesImpression.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/PageGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// Value of GrilleAImprimer for this screen. It is written again with the defaults, on each refresh
// of the controls and before launch, so another value held in the options does not survive these
// steps.
constexpr uint8_t kSemainesEnLignes = 3;

}  // namespace

// The four texts go by position in two pairs, a title then a sentence: first the neutral wording,
// then the one that says "votre" to the recipient. Swapping two of them would still compile.
void TextesEmailPlanningSemaine(TOptionsEmail& o, uint8_t genre) {
  // Subject and attachment "Planning par semaine X", body "Veuillez trouver
  // le planning par semaine X."
  TextesEmailGrilleParDefaut(o, genre,
                             {EcrImpressionPlanningSemainePlanningParSemaine.Texte(),
                              EcrImpressionPlanningSemaineVeuillez.Texte(),
                              EcrImpressionPlanningSemaineVotrePlanning.Texte(),
                              EcrImpressionPlanningSemaineVeuillezVotre.Texte()},
                             false);
}

TFicheImpressionPlanningSemaine::TFicheImpressionPlanningSemaine(QWidget* parent) : TFicheImpressionGrille(parent) {
  PreparerFicheDialogue(*this, "FicheImpressionPlanningSemaine");
}

// The cast is unchecked and holds because CreerImprimable builds a TImprimableEmploi. A change of
// type there must be made here too.
TImprimableEmploi& TFicheImpressionPlanningSemaine::Emploi() const {
  return static_cast<TImprimableEmploi&>(Imprimable());
}

// The other switches on the kind lean on this list: TitreFenetre, for one, handles rooms in its
// default branch, so a kind added here would get the rooms title until it has a case of its own.
bool TFicheImpressionPlanningSemaine::GenreAccepte() const {
  return Genre == kListeProfesseurs || Genre == kListeClasses || Genre == kListeSalles;
}

// The source is built for the print kind derived from Genre, so Genre must be set before this
// runs.
std::unique_ptr<TImprimableGrilleVT> TFicheImpressionPlanningSemaine::CreerImprimable(TRapport& rapport) {
  return std::make_unique<TImprimableEmploi>(rapport, std::make_unique<TRessourcesGrilles>(GenreImpression()));
}

QString TFicheImpressionPlanningSemaine::TitreFenetre() const {
  switch (Genre) {
    case kListeProfesseurs: return Q(EcrImpressionPlanningSemaineTitreFenetreKvdEnseignants);
    case kListeClasses: return Q(EcrImpressionPlanningSemaineTitreFenetreKvdDiplomes);
    default: return Q(EcrImpressionPlanningSemaineTitreFenetreKvdSalles);
  }
}

QString TFicheImpressionPlanningSemaine::TitreDispoBlocs() const {
  return CadreTexte(EcrImpressionPlanningSemaineAgencement);
}

// Two numberings live side by side: Genre is compared with the kListe constants, the result of
// this method with the kGenreImp ones. Mixing them compiles but picks the wrong kind.
uint8_t TFicheImpressionPlanningSemaine::GenreImpression() const {
  return TConvertisseurGenreImp::GenreImpressionDeListe(Genre, 0);
}

void TFicheImpressionPlanningSemaine::Defauts() {
  TOptionsImprimableEmploi& o = Emploi().OptionsEmploi();
  o.Rendu().NumeroSeance = ParametresUtilisateur().NumeroOrdreSeance();
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 10;
  Rapport().Options().Titre = EcrImpressionPlanningSemainePlanningParSemaine.Texte();
  Rapport().Options().ExemplairesParFeuille = 1;
  o.RenduGrille.SeulementHorairesUtiles = true;
  // A resource without courses in the weeks of a page keeps its empty grid.
  o.RenduGrille.GarderGrilleVide = true;
  // These settings have no control in the layout group of this screen, so what is set here holds
  // until a launch adjusts it.
  o.GrilleAImprimer = kSemainesEnLignes;
  o.AutoriserSautPageAnticipe = true;
  o.AutoriserRepetitionGrilles = false;
  o.PeriodesCalendrierEnBasPage = false;
  o.OptimiserNbGrillesParPage = false;
  // A course does not repeat the resource whose planning it is in.
  const uint8_t genre = GenreImpression();
  // The kind picks the element to hide: a teacher's planning hides the teachers, a room's the
  // rooms, and the remaining kind, diplomas, falls to the last branch.
  const int32_t propre = genre == kGenreImpProfesseur ? kElementEnseignant
                         : genre == kGenreImpSalle    ? kElementSalle
                                                      : kElementDiplome;
  o.Rendu().Element(propre).Actif = 0;
  if (cibleMail_) TextesEmailPlanningSemaine(cibleMail_->OptionsEmail(), genre);
}

void TFicheImpressionPlanningSemaine::AjouterContenu(QWidget* onglet, QVBoxLayout* colonne) {
  AjouterDisponibilites(onglet, colonne);
  // Which courses of a diploma's parts print with it.
  if (GenreImpression() == kGenreImpClasse) AjouterFiltreCours(onglet, colonne);
}

TRenduCoursVT* TFicheImpressionPlanningSemaine::RenduEdite() { return &OptionsGrilleVT().Rendu(); }

// Subject, TD, options, typology, weighting, memo and head count, then the
// resources.
void TFicheImpressionPlanningSemaine::AjouterRubriquesCours(TImpChoixRendu& choix) {
  AjouterRubriquesDesRessources(choix, kRubriquesTexteCours, GenreImpression(), true);
}

// The handlers capture the options by reference, so the printable must live as long as these
// controls. They listen to activated and clicked, which Qt emits for user actions and not when
// code sets a value, so refreshing the controls does not write back into the options.
void TFicheImpressionPlanningSemaine::AjouterDispoBlocs(QGroupBox* groupe, QVBoxLayout* colonne) {
  auto& o = Emploi().OptionsEmploi();
  // The parts of a diploma chosen with it may share its timetable.
  if (GenreImpression() == kGenreImpClasse) AjouterRegroupement(groupe, colonne);
  const TLigneNombreParPage parPage = AjouterLigneNombreParPage(groupe, colonne);
  parPage.libelle->setText(Q(EcrImpressionEmploiNbreLignesParPage) + " :");
  nombre_ = parPage.nombre;
  // Each number is stored as item data beside its text; the handler below and the findData of
  // OptionsVersControles work on that data, not on the label.
  for (int32_t n : occupation::LignesParPageOffertes()) nombre_->addItem(QString::number(n), n);
  maximiserLigne_ = new QCheckBox(Q(EcrImpressionEmploiMaximiserTailleLignes), groupe);
  maximiserLigne_->setObjectName("CheckBoxMaximiserLigne");
  plagesUtiles_ = new QCheckBox(Q(EcrImpressionEmploiIgnorerLesPlagesSansCours), groupe);
  plagesUtiles_->setObjectName("CheckBoxPlagesUtiles");
  semainesSansCours_ = new QCheckBox(Q(EcrImpressionEmploiIgnorerSemainesSansCours), groupe);
  semainesSansCours_->setObjectName("CheckBoxSemaineSansCours");
  for (QWidget* w : std::initializer_list<QWidget*>{maximiserLigne_, plagesUtiles_, semainesSansCours_})
    colonne->addWidget(w);
  // The number of weeks also governs the maximise box and the sketch, hence the call to
  // AppliquerRegles; the three check boxes below just store their option.
  connect(nombre_, &QComboBox::activated, this, [this, &o](int index) {
    o.NbLignesParGrille = nombre_->itemData(index).toInt();
    AppliquerRegles();
  });
  connect(maximiserLigne_, &QCheckBox::clicked, this, [&o](bool c) { o.OptimiserNbLignesParPage = c; });
  connect(plagesUtiles_, &QCheckBox::clicked, this, [&o](bool c) { o.RenduGrille.SeulementHorairesUtiles = c; });
  connect(semainesSansCours_, &QCheckBox::clicked, this,
          [&o](bool c) { o.RenduGrille.SeulementTranchesUtiles = c; });
}

void TFicheImpressionPlanningSemaine::OptionsVersControles() {
  auto& o = Emploi().OptionsEmploi();
  o.GrilleAImprimer = kSemainesEnLignes;
  DisponibilitesVersCases();
  CocherSansSignal(maximiserLigne_, o.OptimiserNbLignesParPage);
  CocherSansSignal(plagesUtiles_, o.RenduGrille.SeulementHorairesUtiles);
  CocherSansSignal(semainesSansCours_, o.RenduGrille.SeulementTranchesUtiles);
  // Keeps the combo box silent until the end of the method while its index is changed by code.
  const QSignalBlocker bloque(nombre_);
  const int i = nombre_->findData(o.NbLignesParGrille);
  // findData gives -1 for a number the list does not offer. The tenth entry (index 9) is then
  // selected and its number written back on the next line, so option and list agree again. The
  // index must be set before currentData is read, and the list needs at least ten entries.
  nombre_->setCurrentIndex(i < 0 ? 9 : i);
  if (i < 0) o.NbLignesParGrille = nombre_->currentData().toInt();
  // The footnotes are not laid out like the grids here: one grid a page.
  if (CheckBoxRenvoisParBloc()) CheckBoxRenvoisParBloc()->hide();
  // The weeks are the lines (or columns); no hours to frame apart, and the
  // title of a timetable without its period ruler.
  CadreDisposition()->LibelleJours(Q(SupConstSemaines1));
  CadrePresentation()->LibelleCadreJours(Q(EcrImpressionEmploiEncadrerSemaines));
  CadrePresentation()->AfficherCadreHoraires(false);
  if (TFrameImpPageTitre* titre = CadrePage()->FrameTitre()) titre->ConfigurerReglette(false, true, false, false);
}

void TFicheImpressionPlanningSemaine::AppliquerRegles() {
  auto& o = Emploi().OptionsEmploi();
  // With one week per grid the box is greyed but its option keeps its value, so the choice is
  // still there when a larger number is picked.
  maximiserLigne_->setEnabled(o.NbLignesParGrille > 1);
  // The weeks are the lines, or the columns when the hours run along the
  // lines.
  maximiserLigne_->setText(Q(o.RenduGrille.HorairesEnLignes ? EcrImpressionEmploiMaximiserTailleColonnes
                                                            : EcrImpressionEmploiMaximiserTailleLignes));
  if (BoutonRenvois(1))
    BoutonRenvois(1)->setText(Q(EcrImpressionEmploiRenvoisSousGrille) + " (" + Q(EcrImpressionEmploiMax) + " 3 " +
                              Q(EcrImpressionEmploiLignes) + ")");
  RedessinerPreviEnEmploi();
  ActualiserPrevi();
}

int32_t TFicheImpressionPlanningSemaine::RemplirPrevi(TQLSkinImpressionPrevi& previ) {
  previ.Items1 = NumerosPrevi("S ", Emploi().OptionsEmploi().NbLignesParGrille);
  return 1;
}

void TFicheImpressionPlanningSemaine::FixerRessources(const TTableauIndices& positions) {
  Emploi().SourceEmploi().FixerRessources(positions);
}

// Forces the layout this screen stands for, whatever the options held: one grid a page, no
// repeated grids, and empty grids printed, in line with GarderGrilleVide in Defauts. The call for
// one PDF per resource comes last and so works on options already settled.
void TFicheImpressionPlanningSemaine::AjusterPourLancement(uint8_t genreCible, bool unDocumentParRessource) {
  auto& o = Emploi().OptionsEmploi();
  o.GrilleAImprimer = kSemainesEnLignes;
  o.NbGrillesMaxParPage = 1;
  o.AutoriserRepetitionGrilles = false;
  o.IgnorerGrillesVides = false;
  // As many weeks in a grid as the page holds: no limit on the chunks.
  if (o.OptimiserNbLignesParPage) o.NbLignesParGrille = 1 << 20;
  // Rooms name the diplomas of their courses by their long label.
  if (GenreImpression() == kGenreImpSalle) o.Rendu().Rendus[size_t(kElementDiplome)] = 2;
  // Bit 0x100 of the course filter survives only for diplomas printed from a selection. Otherwise
  // it is cleared and the other bits stay: 0x103 becomes 0x003. The cast keeps the mask to 16
  // bits, 0xFEFF.
  if (!(GenreImpression() == kGenreImpClasse && CadreDonnees()->Choix == kChoixSelection))
    o.FiltreCours &= uint16_t(~0x100u);
  AjusterPourUnPDFParRessource(o, genreCible, unDocumentParRessource);
}

// Acts for the same target and document choice that AjusterPourLancement received; other launches
// leave the option as it is.
void TFicheImpressionPlanningSemaine::ConserverApresLancement(uint8_t genreCible, bool unDocumentParRessource) {
  if (genreCible == kCiblePDF && unDocumentParRessource) Emploi().OptionsEmploi().AutoriserSautPageAnticipe = true;
}

}  // namespace vt
