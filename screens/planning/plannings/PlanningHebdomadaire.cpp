#include "screens/planning/plannings/PlanningHebdomadaire.h"

#include <QDate>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "domain/fiche/FicheCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/textes/TextesRessources.h"
#include "foundation/calendar/Calendrier.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "foundation/services/Patience.h"
#include "screens/planning/rules/JoursFeriesCours.h"
#include "ui/grid/zoom/GeometrieZoom.h"
#include "ui/lists/skin/MenuContextuel.h"

namespace vt {

VT_INSTANCE_PLANNING(TFicheAffichagePlanningHebdomadaire)

TFicheAffichagePlanningHebdomadaire::TFicheAffichagePlanningHebdomadaire(QWidget* parent, int32_t genreListe)
    : TCadrePlanning(parent, egPlanningHebdo) {
  instance = this;
  grille_->SetEpaisseurTitreLignes(26);
  grille_->SetGenreGrille(GG_PlanningHebdo);
  titre_->SetCaption(" " + QString::fromStdString(EcrAffPlanningHebdomadairePlanning.Texte()));
  titre_->SetHintIcone(QString::fromStdString(EcrAffPlanningHebdomadaireConfigurer.Texte()));
  MessageSelonListe(genreListe);
  InstallerCommandes();
  // A hint per cell: the date of its day in the line's week.
  grille_->SurGrilleMouseMove = [this](QObject*, Qt::KeyboardModifiers, int32_t, int32_t, TCoordonneeGrille c) {
    grille_->setToolTip(TexteDateCellule(c.Col, c.Row));
  };
  ParametresTraitement().Reinitialiser();
}

void TFicheAffichagePlanningHebdomadaire::Disposer() {
  TCadrePlanning::Disposer();
  const int32_t n = static_cast<int32_t>(semaines_.size());
  if (n > 0 && enColonnes_) grille_->SetVisibleCol(SemainesVisibles(true, n, grille_->width(), height()));
  else if (n > 0) grille_->SetVisibleRow(SemainesVisibles(false, n, grille_->width(), height()));
  // The blocks follow the new line height.
  grille_->PreResize();
}

void TFicheAffichagePlanningHebdomadaire::Actualiser(int32_t) {
  AfficherSelection(RessourcesDeLaListe());
}

void TFicheAffichagePlanningHebdomadaire::AfficherSelection(const std::vector<uint32_t>& selection) {
  // The wait window pumps messages: a refresh asked meanwhile is dropped.
  // So is the one the lists ask for when a course is picked on the grid:
  // the rows built again would reload the sheet with the list's kept
  // courses, and the course pressed would leave it at once.
  if (dedans_ || grille_->SelectionEnCours) return;
  dedans_ = true;
  AfficherPlanning(selection.empty() ? 0 : selection.front());
  RechargerFiche();
  Disposer();
  titre_->setVisible(!selection.empty());
  message_->setVisible(selection.empty());
  if (!selection.empty()) MontrerCoursDeLaFiche();
  if (PortsGrilleCours().AfficherFicheCours) PortsGrilleCours().AfficherFicheCours();
  dedans_ = false;
}

void TFicheAffichagePlanningHebdomadaire::Masquer() {
  if (RechargerCoursConserves()) RechargerCoursConserves()();
  // The processing weeks chosen here belong to this display.
  ParametresTraitement().Reinitialiser();
}

std::function<void()>& TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves() {
  static std::function<void()> routine;
  return routine;
}

void TFicheAffichagePlanningHebdomadaire::RechargerFiche() {
  if (RechargerCoursConserves()) RechargerCoursConserves()();
  if (!ressource_ || nomVide_) return;
  TCardinalDynArray ressources{ressource_};
  FicheCours().RetirerCoursHorsRessources(-1, ressources);
}

void TFicheAffichagePlanningHebdomadaire::AfficherPlanning(uint32_t ressource) {
  ressource_ = ressource;
  nomVide_ = ressource == 0 || !TRessource::Existe(ressource) || QString::fromStdString(NomRessource(ressource)).trimmed().isEmpty();
  // The lines of every week are built under a wait window.
  Patienter2(EcrAffPlanningMessageAttente.Texte(), [&] { ConstruireSemaines(ressource); });
  ActualiserTitre();
  ActualiserBoutonNonPlaces();
  ActualiserBasculeCours();
}

void TFicheAffichagePlanningHebdomadaire::ConstruireSemaines(uint32_t ressource) {
  grille_->hide();
  grille_->MasquerBlocs();
  const TParametresUtilisateur& p = ParametresUtilisateur();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const uint64_t affichees = p.SemainesSelectionnees().Semaines();
  premierJour_ = ouvres.RangJourOuvre(p.PremierJourAffiche(), ouvres.PremierJour());
  const int32_t dernier = ouvres.RangJourOuvre(p.DernierJourAffiche(), ouvres.PremierJour());
  dimensions_ = DimensionsPlanningHebdo(affichees, premierJour_, dernier, static_cast<int32_t>(p.NombreJoursAffiches()),
                                        static_cast<int32_t>(PlacesParJour()));
  semaines_.clear();
  for (int32_t s = 1; s <= 52; ++s)
    if ((affichees >> s) & 1u) semaines_.push_back(s);

  const uint8_t code = ressource ? uint8_t(CodeGenreRessourceGrille(TRessource::Genre(ressource))) : 0;
  QStringList titres;
  for (int32_t w : semaines_)
    titres << QString::fromStdString(TMethodesCalendrier::LibelleSemaine(w, false, TTempsVT::PremiereDate()));
  PreparerAxes(affichees, titres);
  for (int32_t k = 0; k < dimensions_.semaines; ++k) {
    const int32_t w = semaines_[static_cast<size_t>(k)];
    grille_->SetGenreLigne(k, code);
    grille_->SetSemainesLigne(k, TypeDomaineHebdomadaire().Inclure(w));
    grille_->SetJourLigne(k, premierJour_);
    grille_->SetRessourceLigne(k, ressource);
    grille_->ActualiserLigne(k);
  }
  grille_->setVisible(!nomVide_ && !titres.isEmpty());
}

void TFicheAffichagePlanningHebdomadaire::PreparerAxes(uint64_t affichees, const QStringList& titresSemaines) {
  enColonnes_ = ParametresUtilisateur().JoursVerticaux();
  grille_->SetPrioriteAffichage(enColonnes_ ? paColonnes : paLignes);
  grille_->SetCadrePrioritaire(enColonnes_ ? ssVertical : ssHorizontal);
  if (!enColonnes_) {
    // Weeks as rows: every column one place of a shown day.
    PreparerColonnesJours(dimensions_.jours, premierJour_, affichees, dimensions_.joursVisibles);
    grille_->SetVertCadreOrientation(0);
    grille_->SetTitreLignesTransparent(false);
    grille_->SetRowCount(dimensions_.semaines);
    grille_->CreerLignes(dimensions_.semaines);
    grille_->SetTitreLignes(titresSemaines);
    return;
  }
  // Weeks as columns: every row one place of a shown day. The day's title is
  // written across its first places: the title strip turns text only within
  // one cell, too short for a day's name.
  const int32_t w = dimensions_.placesParJour;
  grille_->SetCellulesParColonne(1);
  grille_->SetCellulesParLigne(std::max<int32_t>(static_cast<int32_t>(PlacesParHeure()), 1));
  grille_->SetOrientation(2);
  grille_->SetRowCount(dimensions_.Places());
  grille_->SetVisibleRow(std::max(dimensions_.PlacesVisibles(), 1));
  grille_->SetColCount(dimensions_.semaines);
  grille_->SetTitreLignesTransparent(true);
  grille_->SetTitreColonnesTransparent(false);
  grille_->SetVertCadreOrientation(0);
  grille_->CreerLignes(dimensions_.semaines);
  grille_->SetTitreColonnes(titresSemaines);
  grille_->SetTitreLignes(RemplirTitresPlaces(dimensions_.Places(), affichees, "ddd dd MMMM", TTempsVT::JoursOuvres(),
                                              premierJour_ + 1, w, TTempsVT::PremiereDate()));
}

void TFicheAffichagePlanningHebdomadaire::ActualiserTitre() {
  const QString nom = ressource_ ? TexteRessource(ressource_) : QString();
  const QString planning = QString::fromStdString(EcrAffPlanningPlanningHebdo.Texte());
  titre_->SetCaption(nom.isEmpty() ? " " + planning : nom + " - " + planning);
}

QString TFicheAffichagePlanningHebdomadaire::TexteDateCellule(int32_t colonne, int32_t ligne) const {
  // The planner may turn the dates off in the display choices.
  if (!ParametresUtilisateur().DateDansHintGrille()) return {};
  if (enColonnes_) std::swap(colonne, ligne);
  const int32_t w = static_cast<int32_t>(PlacesParJour());
  if (w <= 0 || ligne < 0 || ligne >= static_cast<int32_t>(semaines_.size()) || colonne < 0) return {};
  return QString::fromStdString(TexteDateJourSemaine(semaines_[static_cast<size_t>(ligne)], premierJour_ + colonne / w));
}

}  // namespace vt
