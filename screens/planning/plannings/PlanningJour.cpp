/*
 * Shows one day for several resources side by side, a column per resource and a line per place of
 * the day, with a tab for each worked day. A refresh first builds the columns, title and tabs,
 * then loads the course sheet for those resources, may move to the day where the sheet's single
 * unplaced course fits best, and shows the sheet last. The sheet steps read ressources_, so the
 * columns must be built before them. The day shown lives outside the widget, in a static that the
 * rebuilding and the sheet loading both read; a change of tab reads the lines again for the new
 * day and then stores it.
 */
#include "screens/planning/plannings/PlanningJour.h"

#include <QDate>
#include <QTabBar>
#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/Patience.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"
#include "screens/planning/rules/TitresGrilleJours.h"
#include "ui/grid/week/BlocDeplacement.h"

namespace vt {

VT_INSTANCE_PLANNING(TFicheAffichagePlanning)

int32_t& JourAffichePlanning() {
  // A rank from 0 among the worked days, the same number as the tab's index and as a course's
  // place divided by the places of a day. Being static, it outlives the display.
  static int32_t jour = 0;
  return jour;
}

QStringList TitresOngletsJours(uint64_t semaines) {
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  QStringList titres;
  // One title per worked day, in rank order: the tab index is used directly as the day, so no day
  // may be skipped here.
  for (int32_t i = 0; i < ouvres.Nombre(); ++i)
    titres << TitreJour(ouvres.JourDIndice(i), semaines & TypeDomaineHebdomadaire::MasqueSemaines, "ddd dd MMMM",
                        TTempsVT::PremiereDate());
  return titres;
}

TFicheAffichagePlanning::TFicheAffichagePlanning(QWidget* parent, int32_t genreListe)
    : TCadrePlanning(parent, egPlanningJour) {
  instance = this;
  titre_->SetHintIcone(QString::fromStdString(PlanningConfigurer.Texte()));
  titre_->SetIdentifiantAide("MFichePlanningParJour");
  grille_->SetGenreGrille(GG_PlanningJour);
  DonnerMenuBlocs(GroupesBlocsSansEchanges);
  DonnerMenuGrille(1);
  grille_->SetEpaisseurTitreLignes(45);
  // Static, so that the address passed below stays good after the constructor returns.
  static const std::array<const TChaineRessource*, 3> textes{
      &EcrAffPlanningAucuneSelectionProf, &EcrAffPlanningAucuneSelectionClasse, &EcrAffPlanningAucuneSelectionSalle};
  MessageSelonListe(genreListe, &textes);
  onglets_ = new QTabBar(this);
  onglets_->setExpanding(false);
  // QTabBar also emits this signal while tabs are added and removed, with -1 once the last one is
  // gone; that value is not a day.
  connect(onglets_, &QTabBar::currentChanged, this, [this](int i) {
    if (i >= 0) ChangerJour(i);
  });
  hauteurBas_ = 0;
}

void TFicheAffichagePlanning::Disposer() {
  const int32_t h = titre_->height();
  titre_->setGeometry(0, 0, width(), h);
  onglets_->setGeometry(1, h + 6, std::max(width() - 3, 1), 22);
  // The floor of 1 keeps the sizes positive when the window is smaller than the title and tabs.
  grille_->setGeometry(1, h + 30, std::max(width() - 3, 1), std::max(height() - (h + 30) - 4, 1));
  message_->setGeometry(titre_->x(), (height() - 32) / 2, titre_->width(), 32);
  const int32_t n = static_cast<int32_t>(ressources_.size());
  // Up to five resources share a fixed six-column view; beyond that a column gets about 50 pixels.
  // A grid 806 wide has room for 16: ten resources show 10 columns, thirty show 16 and the others
  // are reached by scrolling.
  if (n > 0) grille_->SetVisibleCol(n <= 5 ? 6 : std::max(std::min((grille_->width() - 6) / 50, n), 1));
  grille_->PreResize();
}

void TFicheAffichagePlanning::Actualiser(int32_t) {
  // The refresh the lists ask for when a course is picked on the grid is
  // dropped: the columns built again would lose the block being pressed.
  if (grille_->SelectionEnCours) return;
  AfficherSelection(RessourcesDeLaListe());
}

void TFicheAffichagePlanning::AfficherSelection(const std::vector<uint32_t>& ressources) {
  Patienter2(EcrAffPlanningMessageAttente.Texte(), [&] { AfficherRessources(ressources); });
  ChargerFicheDuJour();
  AllerAuJourDeLaMeilleurePlace();
  MontrerFiche();
}

void TFicheAffichagePlanning::Masquer() {
  // The list's chosen courses come back without the column resources that ChargerFicheDuJour
  // passes; if no routine is installed, the sheet stays as it is.
  if (CoursChoisisDansLaListe()) ChargerFicheSurCours(CoursChoisisDansLaListe()(), nullptr);
}

void TFicheAffichagePlanning::ChargerFicheDuJour() {
  ChargerFicheDeLaListeDesCours(ressources_);
  TypeFicheCours& fiche = FicheCours();
  const uint32_t w = PlacesParJour();
  // A sheet of one course is kept whatever its day or state, which lets
  // AllerAuJourDeLaMeilleurePlace work on it. The test on w also guards the division below.
  if (fiche.Cours.Nombre <= 1 || !XiCours || w == 0) return;
  std::set<uint32_t> duJour;
  for (uint32_t i = 0; i < fiche.Cours.Nombre; ++i) {
    const uint32_t cours = fiche.Cours.Bloc[i];
    TypeCoursXi c;
    // With 20 places a day, place 45 gives 45 / 20 = 2, the third worked day. Courses not yet
    // placed are left out as well.
    if (XiLireDans(XiCours, cours, &c) && EstPlace(uint8_t(Etat(c))) &&
        int32_t(c.place / w) == JourAffichePlanning())
      duJour.insert(cours);
  }
  // The set is drawn from the sheet's own courses, so an equal size means that none was left out
  // and the second loading is spared.
  if (duJour.size() != size_t(fiche.Cours.Nombre)) ChargerFicheSurCours(duJour, &ressources_);
}

void TFicheAffichagePlanning::AllerAuJourDeLaMeilleurePlace() {
  const uint32_t w = PlacesParJour();
  // isVisibleTo asks whether the grid would show once this display does, so the test also works
  // before the display itself is on screen.
  if (FicheCours().Cours.Nombre != 1 || !XiCours || w == 0 || !grille_->isVisibleTo(this)) return;
  const uint32_t cours = FicheCours().Cours.Bloc[0];
  TypeCoursXi c;
  if (!XiLireDans(XiCours, cours, &c) || EstPlace(uint8_t(Etat(c)))) return;
  // Without a place found, the search answers the week's end.
  const TypeMeilleurePlace m = grille_->MeilleurePlace(cours);
  // With 20 places a day, place 65 falls on day 3. The bound on the tab count below rejects a day
  // past the last tab.
  const int32_t jour = int32_t(m.place / w);
  if (!m.trouve || jour >= onglets_->count() || jour == JourAffichePlanning()) return;
  // The tab's signal runs ChangerJour, which reads the columns again and stores the day.
  onglets_->setCurrentIndex(jour);
}

void TFicheAffichagePlanning::AfficherRessources(const std::vector<uint32_t>& ressources) {
  grille_->hide();
  grille_->MasquerBlocs();
  // Resources without a link drop out here, so the columns are counted from this result and not
  // from the selection.
  ressources_ = RessourcesDesLiensPlanning(ressources);
  const int32_t w = static_cast<int32_t>(PlacesParJour());
  const int32_t n = static_cast<int32_t>(ressources_.size());
  const TypeDomaineHebdomadaire semaines = ParametresUtilisateur().SemainesSelectionnees();
  // Time down the lines: one column per resource, one line per place of the day.
  grille_->SetCellulesParColonne(1);
  grille_->SetCellulesParLigne(std::max<int32_t>(static_cast<int32_t>(PlacesParHeure()), 1));
  grille_->SetOrientation(2);
  grille_->SetRowCount(w);
  grille_->SetVisibleRow(std::max(w, 1));
  grille_->SetColCount(n);
  // A line of the grid's data is a column on screen in this orientation, so there is one per
  // resource.
  grille_->CreerLignes(n);
  const int32_t nombreJours = TTempsVT::JoursOuvres().Nombre();
  // The kept day may exceed the worked days now in force; the display then returns to the first.
  if (JourAffichePlanning() >= nombreJours) JourAffichePlanning() = 0;
  QStringList titres, heures;
  for (int32_t i = 0; i < n; ++i) {
    const uint32_t r = ressources_[static_cast<size_t>(i)];
    titres << TexteRessource(r);
    grille_->SetGenreLigne(i, uint8_t(CodeGenreRessourceGrille(TRessource::Genre(r))));
    grille_->SetSemainesLigne(i, semaines);
    grille_->SetJourLigne(i, JourAffichePlanning());
    grille_->SetRessourceLigne(i, r);
    // Comes last because the line is read from the genre, weeks, day and resource just set.
    grille_->ActualiserLigne(i);
  }
  // Each hour's first place titled with the time of day the base gives it,
  // as the week grid: a count of hours from the day's start put an 11h00
  // course on the line of "3h".
  for (const std::string& heure : TitresPlacesJournee()) heures << QString::fromStdString(heure);
  grille_->SetTitreColonnes(titres);
  grille_->SetTitreLignes(heures);
  // The tabs are refilled without changing the day shown.
  remplissage_ = true;
  while (onglets_->count() > 0) onglets_->removeTab(0);
  for (const QString& t : TitresOngletsJours(semaines.Semaines())) onglets_->addTab(t);
  // The first tab added becomes current and sends the lines to day 0; remplissage_ kept the stored
  // day from being overwritten, and this call brings the lines back to it.
  onglets_->setCurrentIndex(JourAffichePlanning());
  remplissage_ = false;
  const bool avec = n > 0;
  grille_->setVisible(avec);
  onglets_->setVisible(avec);
  titre_->setVisible(avec);
  message_->setVisible(!avec);
  titre_->SetCaption(TitreRessources(ressources_, QString::fromStdString(EcrAffPlanningPlannings.Texte())));
  // The layout depends on the number of resources, so it follows the rebuilding.
  Disposer();
}

void TFicheAffichagePlanning::ChangerJour(int32_t jour) {
  if (jour < 0 || jour >= TTempsVT::JoursOuvres().Nombre()) return;
  const auto redessiner = [&] {
    for (int32_t i = 0; i < grille_->NombreLignes(); ++i) {
      // Only the day changes; the genre, weeks and resource set by AfficherRessources stay on the
      // line.
      grille_->SetJourLigne(i, jour);
      grille_->ActualiserLigne(i);
    }
  };
  // The columns are read again from the base under the planning's wait window.
  if (XiCours) Patienter2(EcrAffPlanningMessageAttente.Texte(), redessiner);
  else redessiner();
  // A block being moved keeps its slot on the new day.
  const uint32_t w = PlacesParJour();
  if (TBlocDeplacement* b = grille_->BlocDeplacement(); b && b->EstVisible() && w > 0) {
    // The remainder is the slot within the day. With 20 places a day, a start of 45 is slot 5 of
    // day 2; on day 4 it becomes 4 * 20 + 5 = 85.
    b->DebutCandidat = static_cast<uint32_t>(jour) * w + b->DebutCandidat % w;
    b->Positionner();
  }
  grille_->PreResize();
  // Signals sent while the tabs are refilled must not replace the day the user was on.
  if (!remplissage_) JourAffichePlanning() = jour;
}

}  // namespace vt
