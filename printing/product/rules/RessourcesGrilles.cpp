/*
 * Builds the list of grids that a timetable print will contain, walks through them, and answers
 * questions about the current one: title, labels, holiday text, courses and availability cells.
 * Initialiser creates the grids for each resource or student, sorts an index over them and stops
 * on the first; Suivante then moves on until Termine. The grids stay in creation order in
 * grilles_, while ordre_ holds the printing order and courante_ is a rank in ordre_, or -1 when
 * there is no current grid. Pages recorded with NoterPage during the walk feed the page lookups
 * made afterwards. Sets of weeks are 64-bit masks in which bit w is week w.
 */
#include "printing/product/rules/RessourcesGrilles.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <tuple>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/RoutinesTable.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/eleves/SupEleve.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/TextesSemainesJours.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/product/rules/RessourcesParGrille.h"

namespace vt {

// The port is a function-local static, so it is created at the first call and every caller gets a
// reference to the same object.
TPortSuiviCFAImpression& PortSuiviCFAImpression() {
  static TPortSuiviCFAImpression port;
  return port;
}

// ---- Partitions of weeks --------------------------------------------------------------------

namespace {

// An empty mask gives 64 here and -1 in DerniereSemaine, so callers test for zero first or rely on
// Intervalle returning an empty set.
int PremiereSemaine(uint64_t s) { return std::countr_zero(s); }
int DerniereSemaine(uint64_t s) { return 63 - std::countl_zero(s); }
// Weeks a to b inclusive (empty when b < a).
uint64_t Intervalle(int a, int b) {
  // The test on a also prevents a shift by 64, which is undefined; a caller reaches a = 64 when
  // its cursor has passed week 63.
  if (b < a || a > 63) return 0;
  // A shift by b + 1 would be undefined for b = 63, hence the separate full mask. For a = 3 and b
  // = 5, haut is 63 (bits 0 to 5), and removing bits 0 to 2 leaves 56, weeks 3, 4 and 5.
  const uint64_t haut = b >= 63 ? ~uint64_t(0) : (uint64_t(1) << (b + 1)) - 1;
  return haut & ~((uint64_t(1) << a) - 1);
}

void AjouterSequences(std::vector<uint64_t>& n, uint64_t semaines) {
  for (uint64_t s : SequencesDeSemaines(semaines)) n.push_back(s);
}

}  // namespace

// Cuts a set into its maximal runs of consecutive weeks, in ascending order. Weeks 1, 2 and 4 give
// {1, 2} then {4}; an empty set gives no run.
std::vector<uint64_t> SequencesDeSemaines(uint64_t semaines) {
  std::vector<uint64_t> runs;
  while (semaines) {
    const int debut = std::countr_zero(semaines);
    // The shift brings the first week of the run down to bit 0, so counting the trailing ones
    // gives the run's length.
    const int longueur = std::countr_one(semaines >> debut);
    const uint64_t run = Intervalle(debut, debut + longueur - 1);
    runs.push_back(run);
    semaines &= ~run;
  }
  return runs;
}

// Refines the partition so that each element lies wholly inside or wholly outside x, and adds the
// weeks of x that no element covered. The elements must be disjoint and in ascending order, and
// the result keeps that order. With the single element {1 to 4} and x = {3 to 6}, the result is
// {1, 2}, {3, 4}, {5, 6}.
std::vector<uint64_t> ScinderPartition(const std::vector<uint64_t>& partition, uint64_t x, uint64_t imprimees) {
  (void)imprimees;
  if (!x) return partition;
  std::vector<uint64_t> n;
  // The cursor c is the first week not yet dealt with. It starts at the first week of x, because
  // no earlier week can need adding.
  int c = PremiereSemaine(x);
  for (uint64_t e : partition) {
    if (!e) continue;
    const int premiere = PremiereSemaine(e), derniere = DerniereSemaine(e);
    // Weeks of x lying in the gap before this element become new elements, inserted here so that
    // the order is kept.
    if (c < premiere) AjouterSequences(n, x & Intervalle(c, premiere - 1));
    c = premiere;
    // An element entirely in x, or without any week in common with it, needs no cut and is kept as
    // it is.
    if ((e & x) == e || (e & x) == 0) {
      n.push_back(e);
    } else {
      // Maximal runs of consecutive weeks of e, each wholly inside or
      // wholly outside x.
      uint64_t morceau = 0;
      bool dedans = false;
      // Starting at -2 means that no real week can pass for the successor of a previous one before
      // the first is seen.
      int precedente = -2;
      for (int w = c; w <= derniere; ++w) {
        if (!((e >> w) & 1)) continue;
        const bool d = (x >> w) & 1;
        // A piece is closed when the weeks cross the border of x or when a week is skipped, so a
        // piece never spans a gap.
        if (morceau && (d != dedans || w != precedente + 1)) {
          n.push_back(morceau);
          morceau = 0;
        }
        morceau |= uint64_t(1) << w;
        dedans = d;
        precedente = w;
      }
      // The loop closes a piece only on meeting a later week, so the last one is still pending
      // here.
      if (morceau) n.push_back(morceau);
    }
    c = derniere + 1;
  }
  // The weeks of x after the last element. Taking every printed week up to
  // x's last one would join weeks without the course to weeks with it in
  // one grid: only x's own weeks are added, the others are completed later.
  if (DerniereSemaine(x) >= c) AjouterSequences(n, x & Intervalle(c, DerniereSemaine(x)));
  return n;
}

// Gives the weeks of `semaines` that no course touched their own elements, one for each run, so
// that every printed week ends up in a grid. {2, 3} completed for weeks 1 to 5 gives {1}, {2, 3},
// {4, 5}. The new runs are appended at the end, hence the sort by first week.
void CompleterPartition(std::vector<uint64_t>& partition, uint64_t semaines) {
  uint64_t couvertes = 0;
  for (uint64_t e : partition) couvertes |= e;
  AjouterSequences(partition, semaines & ~couvertes);
  std::stable_sort(partition.begin(), partition.end(),
                   [](uint64_t a, uint64_t b) { return PremiereSemaine(a) < PremiereSemaine(b); });
}

// ---- Building the grids ---------------------------------------------------------------------

namespace {

const TOptionsImprimableEmploi* Emploi(const TOptionsImprimableGrille& options) {
  // Yields null when the options are of another kind; the callers test for it before using fields
  // that only the timetable options have.
  return dynamic_cast<const TOptionsImprimableEmploi*>(&options);
}

bool MoisChoisi(const TOptionsImprimableEmploi& o, int32_t mois) {
  // Mois is a bit array, eight months to a byte: month 10 is bit 2 of byte 1. The range test comes
  // first so that the index cannot leave the 32 bytes that 256 values need.
  return mois >= 0 && mois < 256 && ((o.Mois[size_t(mois / 8)] >> (mois % 8)) & 1);
}

uint64_t SemainesDesMois(const TOptionsImprimableEmploi& o) {
  // The union of the weeks of the chosen months. The bounds 1 to 13 are the same as in the month
  // case of GrillesDeLaRessource and should stay in step with it.
  uint64_t s = 0;
  for (int32_t m = 1; m <= 13; ++m)
    if (MoisChoisi(o, m)) s |= DomaineDuMois(m).Semaines();
  return s;
}

// The first and last useful days of the rendering, as working-day indexes.
void JoursUtilesExtremes(const TOptionsImprimableGrille& o, int32_t& premier, int32_t& dernier) {
  // JoursUtiles need not be sorted, so both ends are searched for. Without any useful day both
  // indexes are 0, the first working day.
  const auto& j = o.RenduGrille.JoursUtiles;
  premier = j.empty() ? 0 : int32_t(*std::min_element(j.begin(), j.end()));
  dernier = j.empty() ? 0 : int32_t(*std::max_element(j.begin(), j.end()));
}

// Lexicographic order of the weeks of two sets.
bool DomaineAvant(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) {
  const uint64_t sa = a.Semaines(), sb = b.Semaines();
  const uint64_t difference = sa ^ sb;
  // Equal sets must compare as not before each other, which the standard sort and upper_bound
  // require of their comparison.
  if (!difference) return false;
  // Isolates the lowest week present in only one of the sets; below it both are identical, so it
  // decides the order. {1, 2} comes before {1, 3}, where week 2 decides, and {1} comes before {1,
  // 2} as its prefix.
  const uint64_t bit = difference & (~difference + 1);
  if (sa & bit) return (sb & ~(bit - 1)) != 0;  // b continues with a later week
  return (sa & ~(bit - 1)) == 0;                // a ended: a prefix of b
}

}  // namespace

void TRessourcesGrilles::AjouterGrille(uint32_t ressource, uint8_t genre, const std::vector<uint32_t>& ressources,
                                       const TypeDomaineHebdomadaire& domaine, uint8_t periode) {
  TypeGrilleRessource g;
  g.Ressource = ressource;
  g.GenreGrille = genre;
  g.RessourcesGrille = ressources;
  g.Domaine = domaine;
  g.Periode = periode;
  // Ordre is the grid's number counted from 1 in creation order, which is its index in grilles_
  // plus one. Positionner and GrillesDeLaPage use the same numbering.
  g.Ordre = uint32_t(grilles_.size()) + 1;
  grilles_.push_back(std::move(g));
}

int32_t TRessourcesGrilles::Initialiser(const TOptionsImprimableGrille& options) {
  // The state is first set to an empty, finished walk, so that the early return below leaves
  // nothing of a previous run and a caller looping until Termine stops at once.
  Vider();
  courante_ = -1;
  Termine = true;
  const TOptionsImprimableEmploi* o = Emploi(options);
  if (!Ressources() || !o) return 0;
  // Selects the sort made by Trier: 2 by weeks, 3 by month, and 0 to keep the order of creation,
  // resource by resource.
  indexParcours_ = 0;
  if (o->GrilleAImprimer == kGrilleParSemaine && o->OrdonnerParDomaine) indexParcours_ = 2;
  if (o->GrilleAImprimer == kGrilleParMois && o->OrdonnerParMois) indexParcours_ = 3;
  if (Genre == kGenreImpEleve)
    GrillesDesEtudiants(*o);
  else
    GrillesDesRessources(*o);
  Trier();
  courante_ = -1;
  Termine = false;
  // From rank -1 this moves to the first grid, or sets Termine again when no grid was created.
  Suivante();
  return int32_t(grilles_.size());
}

void TRessourcesGrilles::Vider() {
  grilles_.clear();
  ordre_.clear();
  courante_ = -1;
}

void TRessourcesGrilles::Trier() {
  // Only the indexes are sorted. Moving the grids themselves would break their numbers, which are
  // their positions in grilles_ plus one.
  ordre_.resize(grilles_.size());
  for (size_t i = 0; i < ordre_.size(); ++i) ordre_[i] = int32_t(i);
  if (indexParcours_ == 2)
    std::stable_sort(ordre_.begin(), ordre_.end(), [&](int32_t a, int32_t b) {
      return DomaineAvant(grilles_[size_t(a)].Domaine, grilles_[size_t(b)].Domaine);
    });
  else if (indexParcours_ == 3)
    std::stable_sort(ordre_.begin(), ordre_.end(), [&](int32_t a, int32_t b) {
      return grilles_[size_t(a)].Periode < grilles_[size_t(b)].Periode;
    });
}

void TRessourcesGrilles::GrillesDesRessources(const TOptionsImprimableEmploi& o) {
  TypeRessourcesParGrille entrees;
  RessourcesParGrille(*Ressources(), o.FiltreCours, false, entrees);
  // A month print takes its weeks from the chosen months rather than from the domain of the
  // options. The mask serves only the GenererEmploisModifies test below.
  const uint64_t imprimees = o.GrilleAImprimer == kGrilleParMois ? SemainesDesMois(o) : o.Domaine().Semaines();
  for (const auto& e : entrees) {
    // An entry without resources gives no grid, whereas a student without any is still passed on
    // by GrillesDesEtudiants.
    if (!e.Ressources || e.Ressources->Nombre() == 0) continue;
    if (o.GenererEmploisModifies) {
      TypeRessourceXi r;
      // With GenererEmploisModifies, a resource stays only if it can be read and its own domain
      // shares at least one week with the printed ones.
      if (!TRessource::Lire(e.Numero, r) || !(r.Domaine().Semaines() & imprimees)) continue;
    }
    std::vector<uint32_t> ressources;
    for (int32_t i = 1; i <= e.Ressources->Nombre(); ++i) ressources.push_back(e.Ressources->Element(i));
    GrillesDeLaRessource(e.Numero, uint8_t(TRessource::Genre(e.Numero)), ressources, o, false);
  }
}

void TRessourcesGrilles::GrillesDesEtudiants(const TOptionsImprimableEmploi& o) {
  TPositionXi position(XiEleve);
  struct Etudiant {
    uint32_t Numero;
    std::string Nom, Prenom;
  };
  // Names are copied out first because the grids are created in alphabetical order, which is known
  // only once every student has been read. Students that cannot be read are left out.
  std::vector<Etudiant> etudiants;
  for (int32_t i = 1; i <= Ressources()->Nombre(); ++i) {
    const uint32_t n = Ressources()->Element(i);
    TypeEleveXi e;
    if (!XiEleve || !LireArticle(XiEleve, n, e)) continue;
    etudiants.push_back({n, e.Nom.Texte(), e.Prenom.Texte()});
  }
  std::stable_sort(etudiants.begin(), etudiants.end(), [](const Etudiant& a, const Etudiant& b) {
    // The number comes last in the comparison to give namesakes a fixed order.
    return std::tie(a.Nom, a.Prenom, a.Numero) < std::tie(b.Nom, b.Prenom, b.Numero);
  });
  for (const Etudiant& e : etudiants) {
    // The call that follows takes no student number and works on the current student, so this read
    // must come just before it.
    if (!XiLire(XiEleve, e.Numero)) continue;
    auto liste = RessourcesAvecCoursDeLEtudiantCourant(o.Domaine());
    std::vector<uint32_t> ressources;
    if (liste)
      for (int32_t i = 1; i <= liste->Nombre(); ++i) ressources.push_back(liste->Element(i));
    GrillesDeLaRessource(e.Numero, kGenreImpEleve, ressources, o, true);
  }
}

bool TRessourcesGrilles::GrilleAvecCours(bool etudiant, uint32_t ressource, const TOptionsImprimableEmploi& o,
                                         uint8_t periode, int32_t semaine, const std::vector<uint32_t>& ressources) {
  // Fills a trial set of courses for one week or one month and looks whether anything came out. It
  // serves to leave out useless lines and months when only useful slices are wanted.
  TTableauIndices liste;
  for (uint32_t r : ressources) liste.AjouterFin(r);
  TypeDomaineHebdomadaire semaines;
  if (semaine > 0) semaines.Inclure(semaine);
  // A week takes precedence: when one is given, the month passed on is 0, so the two criteria are
  // never combined.
  TCoursDansGrilleEmploi cours(etudiant, semaine > 0 ? 0 : periode, semaines,
                               o.GrilleAImprimer == kGrilleSemainesEnLignes, liste, ressource);
  cours.Remplir(o, true);
  return !cours.EstVide();
}

void TRessourcesGrilles::GrillesDeLaRessource(uint32_t ressource, uint8_t genre,
                                              const std::vector<uint32_t>& ressources,
                                              const TOptionsImprimableEmploi& o, bool etudiant) {
  // Only resources are checked here; a student's number is not a resource number, and the caller
  // has already read the student.
  if (!etudiant) {
    TypeRessourceXi r;
    if (!TRessource::Lire(ressource, r)) return;
  }
  const TypeDomaineHebdomadaire& domaine = o.Domaine();
  const bool utiles = o.RenduGrille.SeulementTranchesUtiles;
  switch (o.GrilleAImprimer) {
    // One grid shows all the weeks together; an empty domain gives none.
    case kGrilleSemaineUnique:
      if (!domaine.EstVide()) AjouterGrille(ressource, genre, ressources, domaine, 0);
      break;
    case kGrilleSemainesIdentiques: {
      // Weeks are grouped where the courses and their resources stay the same, then the weeks
      // without courses are added so that they are printed too.
      std::vector<uint64_t> p = PartitionParCours(ressources, o);
      CompleterPartition(p, domaine.Semaines());
      for (uint64_t e : p) AjouterGrille(ressource, genre, ressources, TypeDomaineHebdomadaire::DepuisEntier64(e), 0);
      break;
    }
    case kGrilleParSemaine:
      for (int32_t w = 1; w <= 55; ++w)
        if (domaine.Contient(w)) {
          TypeDomaineHebdomadaire s;
          s.Inclure(w);
          AjouterGrille(ressource, genre, ressources, s, 0);
        }
      break;
    case kGrilleSemainesEnLignes: {
      uint64_t reste = domaine.Semaines();
      // Without the test on NbLignesParGrille, a value of 0 would loop for ever, since the inner
      // loop would take no week from `reste`. With 2 lines per grid, weeks 1 to 5 give {1, 2}, {3,
      // 4} and {5}.
      while (reste && o.NbLignesParGrille > 0) {
        TypeDomaineHebdomadaire morceau;
        int32_t lignes = 0;
        while (reste && lignes < o.NbLignesParGrille) {
          const int w = std::countr_zero(reste);
          reste &= reste - 1;
          // A week without courses is taken from `reste` but not counted as a line, so a grid
          // fills up with later weeks and may hold weeks that are not consecutive.
          if (!utiles || GrilleAvecCours(etudiant, ressource, o, 0, w, ressources)) {
            morceau.Inclure(w);
            ++lignes;
          }
        }
        // When all the remaining weeks were useless, the last piece is empty and must not become a
        // grid.
        if (!morceau.EstVide()) AjouterGrille(ressource, genre, ressources, morceau, 0);
      }
      break;
    }
    case kGrilleParMois:
      // A month grid has an empty domain and carries its month in Periode; code reading a grid
      // must look there for its dates.
      for (int32_t m = 1; m <= 13; ++m)
        if (MoisChoisi(o, m) && (!utiles || GrilleAvecCours(etudiant, ressource, o, uint8_t(m), 0, ressources)))
          AjouterGrille(ressource, genre, ressources, DomaineVide, uint8_t(m));
      break;
    default: break;
  }
}

// Groups the printed weeks so that, within one element, the displayed courses and the resources
// attending them do not change. A course of weeks 1 to 4 held in one room in weeks 1 and 2 and in
// another in weeks 3 and 4 gives {1, 2} and {3, 4}. Weeks without any course are absent from the
// result.
std::vector<uint64_t> TRessourcesGrilles::PartitionParCours(const std::vector<uint32_t>& ressources,
                                                            const TOptionsImprimableEmploi& o) {
  std::vector<uint64_t> p;
  const uint64_t W = o.Domaine().Semaines();
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  // At least 1, because places are divided by it below.
  const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
  int32_t premierUtile = 0, dernierUtile = 0;
  JoursUtilesExtremes(o, premierUtile, dernierUtile);
  const int32_t jourMin = ouvres.JourDIndice(premierUtile), jourMax = ouvres.JourDIndice(dernierUtile);
  using G = TypeGenreRessource;
  static constexpr G ordreGenres[] = {G::Classe, G::TD, G::Option, G::Groupe, G::Professeur, G::Salle};
  for (uint32_t courante : ressources) {
    const G genreCourant = TRessource::Genre(courante);
    // Tells which kinds of linked resource may cut the weeks, depending on the kind being printed.
    // For a class, TD or option, a change of class or group does not separate weeks, but a change
    // of teacher, room, TD or option does.
    auto genreChoisi = [&](G g) {
      switch (genreCourant) {
        case G::Professeur: return g != G::Professeur;
        case G::Groupe: return g != G::Groupe;
        case G::Classe:
        case G::TD:
        case G::Option: return g == G::TD || g == G::Option || g == G::Professeur || g == G::Salle;
        case G::Salle: return g != G::Salle;
      }
      return true;
    };
    TCardinalDynArray cours;
    CoursDeLaRessource(courante, false, false, false, W, false, cours);
    // A course listed twice would only repeat the same cuts, so duplicates go before the costly
    // reads.
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    for (uint32_t n : cours) {
      TypeCoursXi c;
      if (!TCours::Lire(n, c)) continue;
      // Courses without weeks, parent courses and those neither imposed nor placed take no part in
      // the grouping.
      if (c.domaineCours.semaines.EstVide() || Parente(c) == TypeParenteCours::CoursPere) continue;
      if (c.etat != uint8_t(TypeEtatCours::Impose) && c.etat != uint8_t(TypeEtatCours::Pose)) continue;
      // A place counts slots through the working days: with 10 slots a day, place 23 is slot 3 of
      // the working day of index 2.
      const uint32_t jourPlace = c.place / ppj, creneau = c.place % ppj;
      const int32_t jour = ouvres.JourDIndice(jourPlace);
      if (jourPlace >= uint32_t(ouvres.Nombre()) || jour < jourMin || jour > jourMax) continue;
      // Leaves out courses outside the displayed hours, so that they cannot split weeks that look
      // the same. HeureFin is itself displayed, HeureDebut is the first slot shown: with
      // HeureDebut = 4, a course at slot 2 of length 2 ends too early, while one of length 3 is
      // kept.
      if (creneau > o.RenduGrille.HeureFin || creneau + c.duree <= o.RenduGrille.HeureDebut || c.duree == 0)
        continue;
      uint64_t d = 0;
      DomaineRessourceDansCours(courante, n, true, d, false, false);
      // Restricts the weeks in which the resource attends the course to the printed ones.
      d &= W;
      if (!d) continue;
      if (p.empty())
        p = SequencesDeSemaines(d);
      else
        p = ScinderPartition(p, d, W);
      TCardinalDynArray liees;
      RessourcesDuCours(n, false, d, liees);
      for (G g : ordreGenres) {
        if (!genreChoisi(g)) continue;
        for (uint32_t r : liees) {
          if (r == courante || TRessource::Genre(r) != g) continue;
          uint64_t x = 0;
          DomaineRessourceDansCours(r, n, true, x, false, false);
          // x is kept within d, whose weeks are all in the partition by now, so these calls cut
          // existing elements without adding any.
          x &= d;
          if (x) p = ScinderPartition(p, x, W);
        }
      }
    }
  }
  return p;
}

// ---- The walk --------------------------------------------------------------------------------

void TRessourcesGrilles::Suivante() {
  // Moves one rank forward, or to the first grid when there is no current one. After the last grid
  // courante_ returns to -1, so a further call starts the walk again.
  if (courante_ >= 0) {
    const TypeGrilleRessource& avant = grilles_[size_t(ordre_[size_t(courante_)])];
    const uint8_t genre = avant.GenreGrille;
    const uint32_t ressource = avant.Ressource;
    ++courante_;
    if (courante_ < int32_t(ordre_.size())) {
      const TypeGrilleRessource& g = grilles_[size_t(ordre_[size_t(courante_)])];
      // DebutGroupe tells that this grid belongs to another resource than the one printed before
      // it. It is false for the first grid of the walk.
      DebutGroupe = g.GenreGrille != genre || g.Ressource != ressource;
    }
  } else {
    courante_ = 0;
    DebutGroupe = false;
  }
  if (courante_ >= int32_t(ordre_.size())) {
    courante_ = -1;
    Termine = true;
  } else {
    Termine = false;
  }
}

void TRessourcesGrilles::Positionner(uint32_t grille) {
  // Grid numbers start at 1; an unknown number leaves the walk where it was.
  if (grille == 0 || grille > grilles_.size()) return;
  const auto it = std::find(ordre_.begin(), ordre_.end(), int32_t(grille) - 1);
  if (it == ordre_.end()) return;
  // Stands one rank before the target and lets Suivante make the last step, so that DebutGroupe
  // and Termine are worked out as in a normal walk.
  courante_ = int32_t(it - ordre_.begin()) - 1;
  Suivante();
}

void TRessourcesGrilles::NoterPage(int32_t page) {
  // Must be called while the grid is current, before Suivante. A negative page is stored as 0, a
  // page that RessourceDeLaPage never looks at.
  if (courante_ >= 0) grilles_[size_t(ordre_[size_t(courante_)])].Page = uint32_t(std::max(page, 0));
}

void TRessourcesGrilles::DomaineGrille(TypeDomaineHebdomadaire& semaines) {
  semaines = Courante() ? Courante()->Domaine : DomaineVide;
}

std::unique_ptr<TCoursDansGrille> TRessourcesGrilles::CreerCoursDansGrille(const TOptionsImprimableGrille& options) {
  const TypeGrilleRessource* g = Courante();
  // Without a current grid there is nothing to show and the result is null. The object returned
  // has not been filled: that is left to the caller, who owns it.
  if (!g) return nullptr;
  const TOptionsImprimableEmploi* o = Emploi(options);
  TTableauIndices ressources;
  for (uint32_t r : g->RessourcesGrille) ressources.AjouterFin(r);
  return std::make_unique<TCoursDansGrilleEmploi>(g->GenreGrille == kGenreImpEleve, g->Periode, g->Domaine,
                                                  o && o->GrilleAImprimer == kGrilleSemainesEnLignes, ressources,
                                                  g->Ressource);
}

bool TRessourcesGrilles::LireRessourceCourante() {
  const TypeGrilleRessource* g = Courante();
  return g && XiRessource && XiLire(XiRessource, g->Ressource);
}

// ---- After the run ---------------------------------------------------------------------------

namespace {
// The grid's resource, or for a student's grid each diploma the student is
// in, given to `faire`.
template <class Faire>
void PourLaRessourceDeLaGrille(const TypeGrilleRessource& g, Faire&& faire) {
  // A student's grid holds a student number in Ressource, which must not be looked up as a
  // resource; it is first turned into the student's resources, of which only the classes are kept.
  if (g.GenreGrille != kGenreImpEleve) {
    faire(g.Ressource);
    return;
  }
  TCardinalDynArray ressources;
  RessourcesDeLEleve(g.Ressource, ressources);
  for (uint32_t r : ressources)
    if (TRessource::Genre(r) == TypeGenreRessource::Classe) faire(r);
}
}  // namespace

// Indexes in grilles_ of the grids noted on this page, by resource number and then by creation,
// whatever the printing order. GrillesDeLaPage, RessourcesDeLaPage and PeriodesDeLaPage all rely
// on it, so their entries at the same rank describe the same grid.
std::vector<size_t> TRessourcesGrilles::PositionsDeLaPage(uint32_t page) const {
  std::vector<size_t> positions;
  for (size_t i = 0; i < grilles_.size(); ++i)
    if (grilles_[i].Page == page) positions.push_back(i);
  std::stable_sort(positions.begin(), positions.end(),
                   [&](size_t a, size_t b) { return grilles_[a].Ressource < grilles_[b].Ressource; });
  return positions;
}

namespace {
// What `valeur` gives of each of the positions, in their order.
template <class Valeur>
auto ValeursDesPositions(const std::vector<size_t>& positions, Valeur valeur) {
  std::vector<decltype(valeur(size_t{}))> v;
  v.reserve(positions.size());
  for (size_t i : positions) v.push_back(valeur(i));
  return v;
}
}  // namespace

std::vector<uint32_t> TRessourcesGrilles::GrillesDeLaPage(uint32_t page) const {
  return ValeursDesPositions(PositionsDeLaPage(page), [](size_t i) { return uint32_t(i) + 1; });
}

std::vector<uint32_t> TRessourcesGrilles::RessourcesDeLaPage(uint32_t page) const {
  return ValeursDesPositions(PositionsDeLaPage(page), [this](size_t i) { return grilles_[i].Ressource; });
}

std::vector<TypeDomaineHebdomadaire> TRessourcesGrilles::DomainesDeLaPage(uint32_t page) const {
  std::vector<TypeDomaineHebdomadaire> v;
  for (size_t i : PositionsDeLaPage(page)) {
    const auto& d = grilles_[i].Domaine;
    // Each domain is inserted in week order, equal ones being kept. The result is therefore not
    // aligned with the other lists of the page.
    v.insert(std::upper_bound(v.begin(), v.end(), d, DomaineAvant), d);
  }
  return v;
}

std::vector<uint8_t> TRessourcesGrilles::PeriodesDeLaPage(uint32_t page) const {
  return ValeursDesPositions(PositionsDeLaPage(page), [this](size_t i) { return grilles_[i].Periode; });
}

std::vector<uint32_t> TRessourcesGrilles::GrillesDeLaRessource(uint32_t ressource) const {
  std::vector<uint32_t> v;
  // Follows ordre_, so the numbers come in printing order; each can be given to Positionner.
  for (int32_t i : ordre_)
    if (grilles_[size_t(i)].Ressource == ressource) v.push_back(uint32_t(i) + 1);
  return v;
}

uint32_t TRessourcesGrilles::RessourceDeLaPage(uint32_t page) const {
  // A page on which no grid was noted takes the resource of the nearest earlier page that has one:
  // with grids noted on pages 1 and 4, page 3 answers with that of page 1. The unsigned counter
  // stops at 0, and the result is 0 when nothing is found.
  for (uint32_t p = page; p >= 1; --p)
    for (int32_t i : ordre_)
      if (grilles_[size_t(i)].Page == p) return grilles_[size_t(i)].Ressource;
  return 0;
}

std::string TRessourcesGrilles::TexteComposition() const {
  const TypeGrilleRessource* g = Courante();
  if (!g) return {};
  TCardinalDynArray composantes;
  TGroupe::ComposantesDuGroupe(g->Ressource, composantes);
  std::string texte;
  for (uint32_t c : composantes) {
    const std::string nom = NomRessource(c);
    // Components without a name are skipped, so they leave no stray comma.
    if (nom.empty()) continue;
    texte += (texte.empty() ? "" : ", ") + nom;
  }
  return texte;
}

std::vector<std::string> TRessourcesGrilles::PeriodesCalendrier() const {
  std::vector<std::string> lignes;
  const TypeGrilleRessource* g = Courante();
  if (!g) return lignes;
  std::vector<uint32_t> calendriers;
  auto calendrierDe = [&](uint32_t r) {
    TypeRessourceXi x;
    if (!TRessource::Lire(r, x)) return;
    if (x.genre != TypeGenreRessource::Classe && x.genre != TypeGenreRessource::TD &&
        x.genre != TypeGenreRessource::Option)
      return;
    // Each calendar is kept once, so a student in two classes sharing a calendar does not get its
    // periods twice.
    if (std::find(calendriers.begin(), calendriers.end(), x.groupe.calendrier) == calendriers.end())
      calendriers.push_back(x.groupe.calendrier);
  };
  PourLaRessourceDeLaGrille(*g, calendrierDe);
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  for (uint32_t n : calendriers) {
    TypeCalendrierXi c;
    if (!TCalendrier::Lire(n, c)) continue;
    for (int i = 0; i < 5; ++i) {
      const auto semaines = TypeDomaineHebdomadaire::DepuisEntier64(c.Periodes[i]);
      const std::string nom = c.LibellesPeriodes[i].Texte();
      // A period is left out only if it has neither weeks nor a label; a labelled period without
      // weeks still gives a line.
      if (semaines.EstVide() && nom.empty()) continue;
      std::string dates;
      TMethodesDomaineVT::LibelleDomaineDates(semaines, ouvres.PremierJour(), dates, "au dd mmm yy",
                                              ouvres.DernierJour(), TTempsVT::PremiereDate());
      lignes.push_back(nom + " : " + dates);
    }
  }
  return lignes;
}

// ---- What a grid shows -----------------------------------------------------------------------

std::string TRessourcesGrilles::TitreGrille(const TOptionsImprimableGrille& options, int32_t niveau) {
  const TypeGrilleRessource* g = Courante();
  const auto* o = dynamic_cast<const TOptionsImprimableGrilleVT*>(&options);
  if (!g || !o) return {};
  TPositionXi position(XiRessource);
  int32_t premier = 0, dernier = 0;
  // The useful days bound the dates written in the title, so that they agree with the columns or
  // lines displayed.
  JoursUtilesExtremes(options, premier, dernier);
  std::string texte;
  // The expansion reads the tags' values; it changes nothing of the options.
  const_cast<TOptionsTitre&>(o->Titre)
      .Developper(g->Ressource, g->Domaine, o->NumerotationCalendaire, niveau, premier, dernier, g->Periode, texte);
  return texte;
}

// Gives the holiday text when the cell falls on a holiday, otherwise an empty string. The meaning
// of `tranche` follows the kind of grid: working-day index, week number for weeks as lines, or day
// of the month. `jour` is used only for weeks as lines.
std::string TRessourcesGrilles::TexteFond(int32_t tranche, uint32_t jour, const TOptionsImprimableGrille& options) {
  const TypeGrilleRessource* g = Courante();
  const TOptionsImprimableEmploi* o = Emploi(options);
  if (!g || !o) return {};
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const TDateTime debut = TTempsVT::PremiereDate();
  bool ferie = false;
  switch (o->GrilleAImprimer) {
    case kGrilleSemaineUnique:
    case kGrilleSemainesIdentiques:
    case kGrilleParSemaine: {
      const uint64_t s = g->Domaine.Semaines();
      // Must come before `ferie` is set to true: without weeks the loop below would not run and
      // the day would be taken for a holiday.
      if (!s || tranche < 0) break;
      ferie = true;
      const int32_t jourSemaine = ouvres.JourDIndice(tranche);
      // The day must be a holiday in every week of the grid; the first ordinary one ends the loop.
      // In a grid of weeks 1 to 3, a holiday in week 2 alone gives no text, since the column also
      // shows ordinary days.
      for (uint64_t r = s; r && ferie; r &= r - 1)
        ferie = EstJourFerie(TJourVT::DateJourSemaine(jourSemaine, std::countr_zero(r), debut));
      break;
    }
    case kGrilleSemainesEnLignes:
      ferie = EstJourFerie(TJourVT::DateJourSemaine(ouvres.JourDIndice(jour), tranche, debut));
      break;
    case kGrilleParMois: {
      int32_t annee = 0, mois = 0;
      TMethodesCalendrier::AnneeEtMois(g->Periode, debut, annee, mois);
      // A month grid can ask for a day the month lacks, such as 31 in a month of 30 days; no date
      // is built for it.
      if (tranche >= 1 && tranche <= JoursDansMois(annee, mois))
        ferie = EstJourFerie(EncoderDate(annee, mois, tranche));
      break;
    }
    default: break;
  }
  return ferie ? ImpressionSupGrilleFerie.Texte() : std::string();
}

std::string TRessourcesGrilles::LibelleTranche(int32_t tranche, bool formeLongue,
                                               const TOptionsImprimableGrille& options) {
  const TypeGrilleRessource* g = Courante();
  const TOptionsImprimableEmploi* o = Emploi(options);
  if (!g || !o) return {};
  const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
  const TDateTime debut = TTempsVT::PremiereDate();
  switch (o->GrilleAImprimer) {
    case kGrilleSemaineUnique:
    case kGrilleSemainesIdentiques:
    case kGrilleParSemaine: {
      const int32_t jour = ouvres.JourDIndice(tranche);
      std::string texte = TJourVT::NomJour(jour, formeLongue, false, false);
      // The date is added only when the grid holds exactly one week, as otherwise the day would
      // have several dates.
      if (std::popcount(g->Domaine.Semaines()) == 1) {
        std::string date;
        TMethodesDomaineVT::LibelleDomaineDates(g->Domaine, jour, date, "tiret dd mm", jour, debut);
        texte += " " + date;
      }
      return texte;
    }
    case kGrilleSemainesEnLignes: {
      if (o->AvecLibelleSemaineEnNumero)
        return SupConstImpressionInitialeSemaine.Texte() + " " +
               TMethodesCalendrier::LibelleSemaine(tranche, o->NumerotationCalendaire, debut);
      int32_t premier = 0, dernier = 0;
      JoursUtilesExtremes(options, premier, dernier);
      TypeDomaineHebdomadaire s;
      s.Inclure(tranche);
      const std::string format = formeLongue ? "dd mmm" : "dd mm";
      std::string texte, fin;
      TMethodesDomaineVT::LibelleDateDomaine(s, ouvres.JourDIndice(premier), texte, format, debut);
      // With a single useful day the line carries one date instead of a range with equal ends.
      if (premier != dernier) {
        TMethodesDomaineVT::LibelleDateDomaine(s, ouvres.JourDIndice(dernier), fin, format, debut);
        texte += " - " + fin;
      }
      return texte;
    }
    case kGrilleParMois: {
      std::string texte = std::to_string(tranche);
      int32_t annee = 0, mois = 0;
      TMethodesCalendrier::AnneeEtMois(g->Periode, debut, annee, mois);
      // The weekday precedes the number in the long form only, and only for a day that exists in
      // the month; otherwise the bare number is returned.
      if (formeLongue && tranche >= 1 && tranche <= JoursDansMois(annee, mois))
        texte = TJourVT::NomJour(TJourVT::JourDeLaDate(EncoderDate(annee, mois, tranche)), false, false, false) +
                " " + texte;
      return texte;
    }
    default: return {};
  }
}

// ---- Availability cells ----------------------------------------------------------------------

std::vector<uint32_t> TRessourcesGrilles::RessourcesDisponibilites() const {
  std::vector<uint32_t> liste;
  const TypeGrilleRessource* g = Courante();
  if (!g) return liste;
  std::vector<uint32_t> vus;  // the groups already expanded: a cycle of groups ends
  // A std::function rather than a plain lambda, because the rule has to call itself by name.
  std::function<void(uint32_t)> regle = [&](uint32_t r) {
    switch (TRessource::Genre(r)) {
      case TypeGenreRessource::Groupe: {
        if (std::find(vus.begin(), vus.end(), r) != vus.end()) return;
        vus.push_back(r);
        TCardinalDynArray composantes;
        TGroupe::ComposantesDuGroupe(r, composantes);
        for (uint32_t c : composantes) regle(c);
        break;
      }
      case TypeGenreRessource::TD:
      case TypeGenreRessource::Option: {
        const uint32_t classe = TRessource::RessourceDeReference(r);
        // The second test prevents endless recursion on a resource that is its own reference.
        // Without a reference the TD or option adds nothing.
        if (classe && classe != r) regle(classe);
        break;
      }
      default: liste.push_back(r);
    }
  };
  PourLaRessourceDeLaGrille(*g, regle);
  std::sort(liste.begin(), liste.end());
  liste.erase(std::unique(liste.begin(), liste.end()), liste.end());
  return liste;
}

void TRessourcesGrilles::SemainesEtJourTranche(const TOptionsImprimableEmploi& o, int32_t tranche,
                                               TypeDomaineHebdomadaire& semaines, int32_t& jour) const {
  const TypeGrilleRessource* g = Courante();
  // An empty set of weeks is how the callers learn that the slice has no date, so it is the
  // starting value and remains so for a day outside the month.
  semaines = DomaineVide;
  jour = tranche;
  if (!g) return;
  const TDateTime debut = TTempsVT::PremiereDate();
  auto semaineDuJourDuMois = [&](int32_t d, int32_t& jourSemaine) {
    int32_t annee = 0, mois = 0;
    TMethodesCalendrier::AnneeEtMois(g->Periode, debut, annee, mois);
    if (d < 1 || d > JoursDansMois(annee, mois)) return false;
    int32_t semaine = 0, k = 0;
    const TDateTime date = EncoderDate(annee, mois, d);
    TMethodesCalendrier::SemaineEtJour(debut, date, semaine, k);
    if (semaine >= 1) semaines.Inclure(semaine);
    jourSemaine = TJourVT::JourDeLaDate(date);
    return true;
  };
  switch (o.GrilleAImprimer) {
    // `jour` keeps the week number here and must not be used as a day: for weeks as lines, the
    // callers take the place from the horaire alone.
    case kGrilleSemainesEnLignes: semaines.Inclure(tranche); break;
    case kGrilleParMois: {
      int32_t j = 1;
      // The date's weekday as a working-day index: the places count working
      // days only.
      if (semaineDuJourDuMois(tranche, j)) jour = TTempsVT::JoursOuvres().RangJourOuvre(j, 1);
      break;
    }
    default:
      if (!g->Domaine.EstVide()) {
        semaines = g->Domaine;
      } else {
        int32_t j = 1;
        semaineDuJourDuMois(tranche + 1, j);
      }
  }
}

void TRessourcesGrilles::RemplirDisponibilites(const TOptionsImprimableEmploi& o, TCoordsUtilesGrille& c,
                                               TMatriceDisponibilites& matrice) {
  // When neither of the two low bits is set, the cells keep their initial state.
  if (!(o.RenduGrille.Disponibilites & 3)) return;
  const std::vector<uint32_t> liste = RessourcesDisponibilites();
  TTableauIndices ressources;
  for (uint32_t r : liste) ressources.AjouterFin(r);
  const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
  for (int32_t t : c.Tranches) {
    TypeDomaineHebdomadaire semaines;
    int32_t jour = 0;
    SemainesEtJourTranche(o, t, semaines, jour);
    if (semaines.EstVide()) continue;
    const int32_t ligne = c.IndiceTranche(t);
    // The matrix was sized from the same coordinates, but a slice absent from them or beyond its
    // lines is skipped rather than written out of range.
    if (ligne < 0 || ligne >= matrice.NombreLignes()) continue;
    for (int32_t i = 0; i < c.NombreHoraires() && i < matrice.NombreColonnes(); ++i) {
      // Weeks as lines: the horaire is a place of the week already.
      const uint32_t place = o.GrilleAImprimer == kGrilleSemainesEnLignes
                                 ? c.Horaire(i)
                                 : uint32_t(o.GrilleAImprimer == kGrilleParMois ? jour : t) * ppj + c.Horaire(i) % ppj;
      auto* cellule = dynamic_cast<TDisponibilitesImp*>(&matrice.Cellule(ligne, i));
      if (cellule) MarquerDisponibilite(o, ressources, *cellule, semaines, place);
    }
  }
}

std::unique_ptr<TMatriceDisponibilites> TRessourcesGrilles::CreerMatriceDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& c) {
  const TOptionsImprimableEmploi* o = Emploi(options);
  // Null means that no availability is to be drawn. The matrix must be sized before it is filled,
  // because the filling is bounded by its lines and columns.
  if (!o || options.RenduGrille.Disponibilites == 0) return nullptr;
  auto matrice = std::make_unique<TMatriceDisponibilitesVT>();
  matrice->Dimensionner(c.NombreTranches(), c.NombreHoraires());
  RemplirDisponibilites(*o, c, *matrice);
  return matrice;
}

std::unique_ptr<TMatriceDisponibilites> TRessourcesGrillesDisponibilites::CreerMatriceDisponibilites(
    const TOptionsImprimableGrille& options, TCoordsUtilesGrille& c) {
  const TOptionsImprimableEmploi* o = dynamic_cast<const TOptionsImprimableEmploi*>(&options);
  if (!o || options.RenduGrille.Disponibilites == 0) return nullptr;
  auto matrice = std::make_unique<TMatriceDisponibilitesOccupationVT>();
  matrice->Dimensionner(c.NombreTranches(), c.NombreHoraires());
  RemplirDisponibilites(*o, c, *matrice);
  // The occupation is added over the availability already marked, and only when bit 8 of the
  // options asks for it.
  if (!(o->RenduGrille.Disponibilites & 8) || !Courante()) return matrice;
  TPositionXi position(XiRessource);
  const uint32_t ppj = std::max<uint32_t>(PlacesParJour(), 1);
  for (uint32_t r : Courante()->RessourcesGrille) {
    TypeRessourceXi x;
    if (!TRessource::Lire(r, x)) continue;
    const bool salle = x.genre == TypeGenreRessource::Salle;
    for (int32_t t : c.Tranches) {
      TypeDomaineHebdomadaire semaines;
      int32_t jour = 0;
      SemainesEtJourTranche(*o, t, semaines, jour);
      if (semaines.EstVide()) continue;
      const int32_t ligne = c.IndiceTranche(t);
      if (ligne < 0) continue;
      // The courses of the resource placed over those weeks, place by place.
      std::vector<int32_t> occupation(size_t(ppj) * 7, 0);
      // One resource is walked at a time so that the counts of two resources are not mixed.
      ParcourirCoursDesRessources({r}, semaines.Semaines(), [&] {
        TypeCoursXi cours;
        if (!XiCours || !LireArticle(XiCours, XiArticleCourant(XiCours), cours)) return false;
        if (cours.etat != uint8_t(TypeEtatCours::Impose) && cours.etat != uint8_t(TypeEtatCours::Pose)) return false;
        // A course counts in every place it covers: at place 12 with length 3 it adds one to
        // places 12, 13 and 14. Places beyond the week are ignored.
        for (uint32_t k = 0; k < cours.duree; ++k)
          if (cours.place + k < occupation.size()) ++occupation[cours.place + k];
        return false;
      });
      for (int32_t i = 0; i < c.NombreHoraires() && i < matrice->NombreColonnes(); ++i) {
        const uint32_t place = o->GrilleAImprimer == kGrilleSemainesEnLignes
                                   ? c.Horaire(i)
                                   : uint32_t(o->GrilleAImprimer == kGrilleParMois ? jour : t) * ppj + c.Horaire(i) % ppj;
        // Free places are left alone, so a later resource without a course there does not erase
        // what an earlier one wrote.
        if (place >= occupation.size() || occupation[place] <= 0) continue;
        auto* cellule = dynamic_cast<TDisponibilitesOccupationImp*>(&matrice->Cellule(ligne, i));
        if (!cellule) continue;
        // A room shows how many courses use the place; other resources show 1, however many
        // courses they have there. The value is assigned, not added, so the last occupied resource
        // of the grid decides.
        cellule->Nombre = salle ? occupation[place] : 1;
        cellule->Plusieurs = salle && TSalle::NombreSalles(r) > 1;
      }
    }
  }
  return matrice;
}

}  // namespace vt
