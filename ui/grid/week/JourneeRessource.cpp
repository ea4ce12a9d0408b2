/*
 * Loads one row of the grid and keeps it current: the courses on each place, the merged wish
 * values and the blocks drawn from them. Actualiser does the full reload: it clears everything,
 * has ChargerRessource and ChargerRelation fill occupation_, then lets CreerBlocs turn the runs
 * into blocks. ChangerCours handles a single course and redoes only the places concerned. Places
 * are numbered absolutely in the week by the records and relatively to premierePlace_ inside
 * occupation_, so calls between the two convert. Loading reads the current record of the shared
 * tables XiRessource and XiCours, so the steps depend on their order.
 */
#include "ui/grid/week/JourneeRessource.h"

#include <algorithm>

#include "base/temps/Grille.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/relations/SupRelationCours.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/grid/week/BlocCours.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/grid/week/OutilsGrille.h"

namespace vt {

// Out of line: the grid's and the veil's types are whole only here.
TGrilleZoom* TKvdJourneeRessource::Grille() const { return grille_; }
TGrilleBlendControl* TKvdJourneeRessource::Voile() const { return voile_; }

namespace {

using outils_grille::Annee;

// The mask keeps bits outside Annee from counting as a shared week.
bool Rencontre(uint64_t a, uint64_t b) { return (a & b & Annee) != 0; }

}  // namespace

// ---- wishes and unavailabilities

TVoeuxIndispo::TVoeuxIndispo(int32_t nombreJours, int32_t placesParJour)
    : nombreJours_(std::max(nombreJours, 0)), placesParJour_(std::max(placesParJour, 0)) {
  Allouer();
}

// Rebuilds the table at zero, so a change of dimensions loses the merged values until Calculer
// runs again.
void TVoeuxIndispo::Allouer() {
  valeurs_.assign(static_cast<size_t>(nombreJours_), std::vector<uint32_t>(static_cast<size_t>(placesParJour_), 0));
}

void TVoeuxIndispo::SetNombreJours(int32_t n) {
  if (n == nombreJours_) return;
  nombreJours_ = std::max(n, 0);
  Allouer();
}

void TVoeuxIndispo::SetPlacesParJour(int32_t n) {
  if (n == placesParJour_) return;
  placesParJour_ = std::max(n, 0);
  Allouer();
}

uint32_t TVoeuxIndispo::Valeur(int32_t jour, int32_t place) const {
  if (jour < 0 || jour >= nombreJours_ || place < 0 || place >= placesParJour_) return 0;
  return valeurs_[static_cast<size_t>(jour)][static_cast<size_t>(place)];
}

void TVoeuxIndispo::Effacer() {
  for (auto& j : valeurs_) std::fill(j.begin(), j.end(), 0);
}

// A zero side is returned around, not merged, since its owner 0 would differ from the real one and
// give "several". Owners 5 and 5 keep 5; 5 and 7 give the full mask, which then differs from any
// single owner and so stays through later merges.
uint32_t TVoeuxIndispo::Fusionner(uint32_t a, uint32_t b) noexcept {
  if (a == 0) return b;
  if (b == 0) return a;
  const uint32_t indicateurs = (a | b) & MasqueIndicateursOccupation;
  const uint32_t pa = a & MasqueValeurOccupation, pb = b & MasqueValeurOccupation;
  return indicateurs | (pa == pb ? pa : MasqueValeurOccupation);
}

void TVoeuxIndispo::Calculer(const TypeDomaineHebdomadaire& semaines) {
  // The resource must already be the current record of XiRessource; ChargerRessource reads it just
  // before the call.
  if (nombreJours_ <= 0 || !XiRessource) return;
  TTableauParPlace semaine(NombrePlaces());
  CalculerDisponibilitesRessourceCourante(semaine, semaines);
  const uint32_t proprietaire = XiArticleCourant(XiRessource) & MasqueValeurOccupation;
  for (int32_t j = 0; j < nombreJours_; ++j)
    for (int32_t p = 0; p < placesParJour_; ++p) {
      // Place in the week: from first place 96 with 48 places a day, day 1 and place 3 give 96 +
      // 48 + 3 = 147. Places that fall outside the week are skipped.
      const int64_t place = int64_t{premierePlace_} + int64_t{j} * placesParJour_ + p;
      if (place < 0 || place >= semaine.Nombre()) continue;
      const uint32_t indicateurs = semaine[static_cast<uint32_t>(place)] & MasqueIndicateursOccupation;
      // The owner is stored only beside a flag, so a non-zero value in the table carries at least
      // one flag.
      if (!indicateurs) continue;
      uint32_t& v = valeurs_[static_cast<size_t>(j)][static_cast<size_t>(p)];
      v = Fusionner(v, indicateurs | proprietaire);
    }
}

// ---- row

TKvdJourneeRessource::TKvdJourneeRessource(TGrilleZoom* grille, bool avecVoile, int32_t nombreJours,
                                           int32_t placesParJour, int32_t jour)
    : grille_(grille), jour_(jour), occupation_(nombreJours, placesParJour), voeux_(nombreJours, placesParJour) {
  SetAvecVoile(avecVoile);
}

// The QPointer reads null if the veil has already been destroyed elsewhere, and deleting null does
// nothing.
TKvdJourneeRessource::~TKvdJourneeRessource() {
  blocs_.Vider();
  delete voile_.data();
}

// The number is reset before the code changes because its meaning depends on it: with code 6 it is
// handed to GroupesEleve, otherwise it is looked up as a resource. The caller sets the new number
// afterwards.
void TKvdJourneeRessource::SetGenre(uint8_t code) {
  if (code == genre_) return;
  SetRessource(0);
  genre_ = code;
}

void TKvdJourneeRessource::SetRessource(uint32_t ressource) {
  if (ChangerSiDifferent(ressource_, ressource)) Actualiser();
}

// Stores the weeks without reloading; the courses and blocks follow at the next Actualiser.
void TKvdJourneeRessource::SetSemaines(const TypeDomaineHebdomadaire& semaines) {
  if ((semaines.Semaines() ^ semaines_.Semaines()) & Annee) semaines_ = semaines;
}

void TKvdJourneeRessource::SetNombreJours(int32_t n) {
  if (n == NombreJours()) return;
  occupation_.Redimensionner(n, PlacesParJour());
  voeux_.SetNombreJours(n);
}

// Neither the blocks nor premierePlace_ are recomputed here, though the latter depends on the
// places per day; Actualiser does both.
void TKvdJourneeRessource::SetPlacesParJour(int32_t n) {
  if (n == PlacesParJour()) return;
  occupation_.Redimensionner(NombreJours(), n);
  voeux_.SetPlacesParJour(n);
}

void TKvdJourneeRessource::SetActif(bool actif) {
  if (actif == actif_) return;
  occupation_.Vider();
  voeux_.Effacer();
  // Set before the reload, because Chargeable reads it: a row switched off comes out of Actualiser
  // empty.
  actif_ = actif;
  Actualiser();
}

void TKvdJourneeRessource::SetAvecVoile(bool avec) {
  if (avec && grille_) {
    // Asking again for the veil replaces the one in place, so the row holds one at a time.
    delete voile_.data();
    voile_ = new TGrilleBlendControl(grille_->CellArea());
    avecVoile_ = true;
  } else if (!avec) {
    avecVoile_ = false;
  }
}

void TKvdJourneeRessource::SetPremierePlace(uint32_t place) {
  if (!ChangerSiDifferent(premierePlace_, place)) return;
  // voeux_ keeps its own copy of the first place, and Calculer would read the wrong places of the
  // week if it lagged behind.
  voeux_.SetPremierePlace(static_cast<int32_t>(place));
}

int32_t TKvdJourneeRessource::IndiceDansGrille() const { return grille_ ? grille_->IndiceLigne(this) : -1; }

// The first test keeps the difference from going negative. With first place 96 and 48 places, 96
// to 143 are on the row and 144 is not.
bool TKvdJourneeRessource::SurLaLigne(uint32_t place) const {
  return place >= premierePlace_ && int64_t{place} - premierePlace_ < NombrePlaces();
}

bool TKvdJourneeRessource::Chargeable() const {
  // A day past the week, or a row running past the week's last place, would
  // read and write places the week does not have.
  return actif_ && ressource_ != 0 && jour_ >= 0 && jour_ <= 6 && PlacesParJour() > 0 &&
         int64_t{premierePlace_} + NombrePlaces() <= int64_t{::vt::NombrePlaces()};
}

void TKvdJourneeRessource::Actualiser() {
  // Day 2 with 48 places a day starts at 96. This replaces any value given earlier to
  // SetPremierePlace, and must come before loading, which filters and converts with it.
  SetPremierePlace(static_cast<uint32_t>(std::max(jour_, 0) * std::max(PlacesParJour(), 0)));
  blocs_.SetVisible(false);
  occupation_.Vider();
  voeux_.Effacer();
  blocs_.Vider();
  if (Chargeable()) {
    // Runs once all resources are loaded, since the blocks come from their combined occupation;
    // the blocks are shown last, when complete.
    auto finir = [this] {
      CreerBlocs(premierePlace_, NombrePlaces());
      if (grille_) grille_->InvaliderLigne(IndiceDansGrille());
      blocs_.SetVisible(true);
    };
    // With code 6, ressource_ is not looked up in the resource table: the groups obtained for it
    // are loaded into the same row instead.
    if (genre_ != 6) {
      TPositionXi position(XiRessource);
      if (TRessource::Existe(ressource_)) {
        // Shown alone, the resource loads only itself; otherwise its linked resources are merged
        // into the same occupation. Without the port the list falls back to the resource itself.
        if (!grille_ || grille_->AfficheSeule(ressource_)) {
          ChargerRessource(ressource_);
        } else {
          const auto& liees = PortAccesCours().RessourcesLiees;
          const TCardinalDynArray toutes = liees ? liees(ressource_) : TCardinalDynArray{ressource_};
          for (uint32_t r : toutes) ChargerRessource(r);
        }
      }
      finir();
    } else {
      const auto& groupes = PortsGrilleCours().GroupesEleve;
      if (groupes) {
        TPositionXi position(XiRessource);
        for (uint32_t g : groupes(ressource_)) ChargerRessource(g);
      }
      finir();
    }
  }
  // Outside the test, so that the veil is also placed over a row with nothing to load.
  PositionnerVoile();
}

void TKvdJourneeRessource::ChargerRessource(uint32_t ressource) {
  if (semaines_.Semaines() != 0)
    ParcourirRelationsDeLaRessource(
        ressource,
        [this] {
          ChargerRelation(RelationCoursCourante().semaines);
          return false;
        },
        semaines_.Semaines(), false, false, false);
  // Read after the walk and by number, so that Calculer finds this resource as the current one.
  // The wishes are computed even when the set of weeks is empty.
  if (XiRessource && XiLire(XiRessource, ressource)) voeux_.Calculer(semaines_);
}

void TKvdJourneeRessource::ChargerRelation(uint64_t semainesRelation) {
  if (!actif_ || !XiCours) return;
  const TypeCoursXi& c = CoursCourant();
  if (Parente(c) == TypeParenteCours::CoursPere || !EstPlace(c.etat) || c.coursLocal) return;
  // One same week must be in all three sets. A relation on weeks 1 to 10, a course on 8 to 20 and
  // a row on week 12 do not meet, although the course does cover week 12.
  if (!Rencontre(semainesRelation & c.domaineCours.semaines.Semaines(), semaines_.Semaines())) return;
  // Judged on the starting place alone: a course that starts before the row is not added.
  if (!SurLaLigne(c.place)) return;
  occupation_.AjouterCours(XiArticleCourant(XiCours), int64_t{c.place} - premierePlace_, c.duree);
}

void TKvdJourneeRessource::CreerBlocs(uint32_t premiere, int32_t nombre) {
  // Takes an absolute place and hands occupation_ a relative one; Remplir receives premierePlace_
  // because the runs are counted from the start of the row.
  occupation_.Parcourir(static_cast<int32_t>(int64_t{premiere} - premierePlace_), nombre, [this](const TRunCours& run) {
    auto* bloc = new TBlocCours(grille_, this);
    blocs_.Ajouter(bloc);
    bloc->Remplir(run, premierePlace_);
  });
}

bool TKvdJourneeRessource::ConcerneLaLigne(uint32_t cours) const {
  if (genre_ == 6) {
    const auto& groupes = PortsGrilleCours().GroupesEleve;
    if (!groupes) return false;
    const auto liste = groupes(ressource_);
    return std::any_of(liste.begin(), liste.end(),
                       [cours](uint32_t g) { return RessourceConcerneeParCours(false, false, g, Annee, cours); });
  }
  // Same choice between alone and linked as in Actualiser, so that a course accepted here is one a
  // reload would look for too.
  const bool seule = !grille_ || grille_->AfficheSeule(ressource_);
  const bool liees = grille_ && grille_->Genre() == 2;
  return RessourceConcerneeParCours(liees, !seule, ressource_, semaines_.Semaines(), cours);
}

bool TKvdJourneeRessource::MontreCours(uint32_t cours) const {
  return ressource_ != 0 && ConcerneLaLigne(cours);
}

void TKvdJourneeRessource::ChangerCours(uint32_t cours, bool ajouter) {
  if (!actif_ || !Chargeable() || cours == 0) return;
  int64_t relatif = 0, duree = 0;
  if (ajouter) {
    TypeCoursXi c{};
    // The same exclusions as in ChargerRelation; if the two drifted apart, a course added alone
    // would disappear at the next reload, or the reverse.
    if (!ConcerneLaLigne(cours) || !TCours::Lire(cours, c) || Parente(c) == TypeParenteCours::CoursPere ||
        !EstPlace(c.etat) || c.coursLocal || !SurLaLigne(c.place))
      return;
    relatif = int64_t{c.place} - premierePlace_;
    duree = c.duree;
  } else {
    // The places the row holds of it, not the record's: a course unplaced or
    // moved before the grids are told has its new place in the record, and
    // its old blocks would stay on the grid.
    int64_t premiere = -1, derniere = -1;
    // The binary search needs each place's course numbers in ascending order. A course found on
    // places 3, 4 and 5 gives start 3 and length 5 - 3 + 1 = 3.
    for (int32_t p = 0; p < NombrePlaces(); ++p)
      if (std::binary_search(occupation_.Cours(p).begin(), occupation_.Cours(p).end(), cours)) {
        if (premiere < 0) premiere = p;
        derniere = p;
      }
    if (premiere < 0) return;
    relatif = premiere;
    duree = derniere - premiere + 1;
  }
  uint32_t debut = static_cast<uint32_t>(relatif + premierePlace_);
  // Cut at the end of the row: start 46 and length 4 on 48 places leave 2.
  int32_t etendue = static_cast<int32_t>(std::min<int64_t>(duree, NombrePlaces() - relatif));
  // The overlapping blocks go first, then the occupation changes, then the same stretch is rebuilt
  // from it, so the neighbours sharing those places get their blocks back.
  blocs_.RetirerBlocsChevauchantCours(debut, etendue);
  if (ajouter) occupation_.AjouterCours(cours, relatif, duree);
  else occupation_.RetirerCours(cours, relatif, duree);
  // Blocks are numbered from 1, so those just created run from avant + 1 to the new count; only
  // they need showing.
  const int32_t avant = blocs_.Nombre();
  CreerBlocs(debut, etendue);
  for (int32_t i = avant + 1; i <= blocs_.Nombre(); ++i)
    if (TBloc* b = blocs_.Bloc(i)) b->SetVisible(true);
  if (grille_) grille_->InvaliderLigne(IndiceDansGrille());
}

void TKvdJourneeRessource::PositionnerBlocs() {
  if (grille_) blocs_.PositionnerTous();
}

void TKvdJourneeRessource::PositionnerVoile() {
  if (!avecVoile_ || !voile_ || !grille_) return;
  const int32_t i = IndiceDansGrille();
  if (i < 0) return;
  TGrilleZoom& g = *grille_;
  // With orientation 2 the row is a column of the grid, so i is the column and the rectangle spans
  // all lines; otherwise it is the reverse. The lower bound of 0 covers a grid without lines or
  // columns.
  TRect r = g.Orientation() == 2 ? g.RectangleBloc({i, 0, i, std::max(g.RowCount() - 1, 0)})
                                 : g.RectangleBloc({0, i, std::max(g.ColCount() - 1, 0), i});
  if (g.Orientation() != 2) r.bottom -= 2;
  // The rectangle is in content coordinates: a left edge of 500 scrolled by 200 places the veil at
  // 300.
  const QPoint decalage(g.PositionAscenseur(true), g.PositionAscenseur(false));
  voile_->setGeometry(QRect(QPoint(r.left, r.top) - decalage, QSize(r.Largeur(), r.Hauteur())));
  voile_->show();
  voile_->raise();
}

}  // namespace vt
