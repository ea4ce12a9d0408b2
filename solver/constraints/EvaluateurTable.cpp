/*
 * Rates the starting places of the weekly grid for one course, writing symptoms and values per
 * week into the caller's TValPlaces and, when given, TDiagnostics. The table path fills one shared
 * TEtatTable, applies the course rules, then takes the course's resources in turn: it collects the
 * cousins, the other courses using the same resource, and runs the rule tables over them. Rules
 * with a capacity count down per place and week and mark what runs out. A debug option sends the
 * work to the general calculator instead. The manual check evaluates a temporary course, then
 * removes it.
 */
#include "solver/constraints/EvaluateurTable.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cstring>
#include <memory>
#include <vector>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/matieres/SupMatiere.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/NetBaseTrans.h"
#include "domain/ParametresTaches.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/placement/EvalRess.h"
#include "domain/placement/Semaines64.h"
#include "solver/constraints/JourFerie.h"
#include "solver/constraints/OutilsContraintes.h"
#include "solver/constraints/SitesTable.h"
#include "solver/engine/ContexteEval.h"
#include "solver/engine/CoursTemporaires.h"
#include "solver/engine/Evaluateur.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
constexpr uint64_t Masque = D::MasqueSemaines;

// Courses in these two states have a place that can stand in the way; a state found neither here
// nor in EtatNonPlace is dropped by CollecterCousins.
bool EtatPlace(TypeEtatCours e) { return e == TypeEtatCours::Impose || e == TypeEtatCours::Pose; }
bool EtatNonPlace(TypeEtatCours e) {
  return e == TypeEtatCours::EnEchec || e == TypeEtatCours::APoser || e == TypeEtatCours::NonPlacable;
}
// Products of weights and amounts kept short of the values that absorb.
int32_t Produit(int64_t a, int64_t b) {
  return int32_t(std::clamp<int64_t>(a * b, -2147483646, 2147483646));
}
// A byte capacity: a maximum above 255 counts as 255.
uint8_t Capacite(uint32_t maximum, int32_t duree) {
  // A counter saturates when it is used up, so the extra 1 lets the maximum itself be reached:
  // maximum 6 and duration 2 give 5, cousins totalling 4 leave 1, and one place more saturates. A
  // course already at the maximum gets 1, so the first cousin saturates it.
  if (int64_t(duree) >= int64_t(maximum)) return 1;
  return uint8_t(std::min<int64_t>(int64_t(maximum) - duree + 1, 255));
}
uint8_t Quantite(int32_t duree) { return uint8_t(std::clamp(duree, 0, 255)); }

// A course in the way of the evaluated course on the current resource.
struct TCousinTable {
  uint32_t relation = 0, cours = 0, matiere = 0;
  int32_t place = 0, duree = 0;
  uint64_t semaines = 0;  // of its relation
  uint64_t domaine = 0;   // the course's weeks
  TypeEtatCours etat = TypeEtatCours::APoser;
  bool protege = false;
};

struct TEtatTable;

// One rule of the table. Course and resource rules have no cousin.
struct TRegleTable {
  // When false, no counters are made, and neither capaciteInitiale nor preparerCapacite is called.
  bool avecCapacite;
  bool (*applicable)(TEtatTable&);
  bool (*cousinRetenu)(TEtatTable&, const TCousinTable&);
  // The weeks come already cut to those shared by the run, the resource and the cousin, so a rule
  // need not filter them by relation again.
  void (*evaluer)(TEtatTable&, const TCousinTable*, uint64_t semaines);
  uint8_t (*capaciteInitiale)(TEtatTable&);
  void (*preparerCapacite)(TEtatTable&);
};

// The state of one run, kept from run to run for its buffers.
struct TEtatTable {
  // Both outputs belong to the caller and are set again at each run; diagnostics may be null.
  TValPlaces* valeurs = nullptr;
  TDiagnostics* diagnostics = nullptr;
  TypeOptionsEvaluationTable options;
  uint32_t cours = 0;
  TypeCoursXi copie{};
  int32_t d = 0;
  uint32_t matiere = 0;
  bool matiereLue = false;
  TypeMatiereXi donneesMatiere{};
  // filsPropres is also true for a father course when the option is off; it widens the weeks of
  // each resource in EvaluerRessourceDuCours.
  bool pere = false, filsPropres = false;
  // w is the number of places in a day. A run cuts n to jours * w, so place / w is the day and
  // place % w the slot.
  int32_t w = 1, jours = 0;
  uint32_t n = 0;
  uint64_t semaines = 0;
  const TParametresDemiPension* dp = nullptr;
  TypePoidsValeurPlace poids;

  // The resource being evaluated.
  uint32_t ressource = 0, relation = 0;
  TypeRessourceXi donneesRessource{};
  G genre = G::Professeur;
  uint64_t semainesRessource = 0;
  bool groupe = false;     // the resource is a room group
  bool evalue = false;     // its place value is added

  std::vector<TCousinTable> places, nonPlaces;
  std::vector<uint32_t> relationsVues;
  std::unique_ptr<TCumulsPlaces> cumuls;
  std::unique_ptr<TEvalRess> eval;
  TypeCoupuresJour coupures{};
  TCardinalDynArray relationsCours, relationsRessource, salles, partition, incompatibles, fils;
  std::array<D, 7> feries{};
  std::vector<TypePlageFeriee> plages;
  // Holds pointers into places, so it is valid only until CollecterCousins refills that list.
  std::vector<const TCousinTable*> duJour;

  uint32_t Place(int32_t jour, int32_t slot) const { return uint32_t(jour * w + slot); }
  int32_t Jour(int32_t place) const { return place / w; }

  void MarquerCours(int64_t place, uint64_t s, TypeSymptome code) {
    // A place off the grid or an empty set of weeks is ignored, so the rules may pass on ranges
    // that overrun the grid and results that turned out empty.
    if (place < 0 || uint64_t(place) >= n || !(s & Masque)) return;
    valeurs->AjouterSymptome(uint32_t(place), Domaine64(s), 0, 0, diagnostics, false, code);
  }
  void MarquerRessource(int64_t place, uint64_t s, TypeSymptome code) {
    if (place < 0 || uint64_t(place) >= n || !(s & Masque)) return;
    valeurs->AjouterSymptome(uint32_t(place), Domaine64(s), relation, ressource, diagnostics, true, code);
  }
  // Start places first..last, bounded to the grid.
  void MarquerPlagesRessource(int64_t premiere, int64_t derniere, uint64_t s, TypeSymptome code) {
    for (int64_t p = std::max<int64_t>(premiere, 0); p <= derniere && p < int64_t(n); ++p) MarquerRessource(p, s, code);
  }
  void AjouterValeur(int64_t place, uint64_t s, int32_t v, TypeCodeSymptome code, bool pourRessource) {
    if (place < 0 || uint64_t(place) >= n || !(s & Masque) || v == 0) return;
    // A value that belongs to the course rather than to one of its resources goes out with
    // relation and resource 0.
    valeurs->AjouterCumul(uint32_t(place), Domaine64(s), pourRessource ? relation : 0, pourRessource ? ressource : 0,
                          diagnostics, pourRessource, code, v);
  }
  // Counts down at the place and marks the weeks saturated there.
  uint64_t Consommer(int64_t place, uint64_t s, TypeSymptome code, uint8_t quantite) {
    if (place < 0 || uint64_t(place) >= n) return 0;
    return cumuls->Consommer(uint32_t(place), Domaine64(s), code, quantite).Semaines();
  }
  // Whether a course starting at q collides with the cousin.
  bool Collision(int32_t q, const TCousinTable& c) const { return q < c.place + c.duree && q + d > c.place; }
};

TEtatTable& Etat() {
  // Every call shares this one state, so a run must end before another starts: a nested run would
  // overwrite the course and the cousins being read.
  static TEtatTable etat;
  return etat;
}

// ---- Course rules -----------------------------------------------------------------------------

// The availability records of a course or resource, each over its start places.
void ParcourirDisponibilites(TEtatTable& e, const TCardinalDynArray& numeros, bool duCours, uint64_t semaines) {
  for (uint32_t numero : numeros) {
    TypeDisponibiliteXi r{};
    if (!LireEnregistrement(duCours ? XiDisponibiliteCours : XiDisponibiliteRessource, numero, &r, sizeof r)) continue;
    const uint64_t s = r.Domaine & semaines & Masque;
    // Records without a common week, with reversed bounds or starting beyond the grid are dropped;
    // the end is then cut to the last place.
    if (!s || r.PlaceFin < r.PlaceDebut || r.PlaceDebut >= e.n) continue;
    const int64_t debut = r.PlaceDebut, fin = std::min<int64_t>(r.PlaceFin, e.n - 1);
    // Earlier starts also run into the range, up to d - 1 places before it but not into the
    // previous day. With w = 10 and d = 3, a range starting at 12 is marked from 10, and one
    // starting at 11 also from 10.
    const int64_t premiere = debut - std::min<int64_t>(e.d - 1, debut % e.w);
    if (r.Genre == GRDisponibilite) {
      for (int64_t p = std::max<int64_t>(premiere, 0); p <= fin; ++p)
        duCours ? e.MarquerCours(p, s, DIndispoCours) : e.MarquerRessource(p, s, DIndispoRessource);
      // The resource's value receives the unavailable range itself, not the widened range of
      // starts marked above.
      if (!duCours && e.evalue) e.eval->AjouterIndisponibilite(uint32_t(debut), uint32_t(fin), Domaine64(s));
    } else if (r.Genre == GRVoeu) {
      const int32_t poids = duCours ? e.options.parametres[7] : e.options.parametres[6];
      const TypeSymptome code = duCours ? DVoeuCours : DVoeuRessource;
      for (int64_t p = std::max<int64_t>(premiere, 0); p <= fin; ++p) {
        // The number of the course's places inside the wish. With d = 3 and a wish on 12 to 15, a
        // start at 10 covers 1 place, at 12 covers 3, and at 15 covers 1 again.
        const int64_t recouvrement = std::max<int64_t>(1, std::min(p + e.d - 1, fin) - std::max(debut, p) + 1);
        duCours ? e.MarquerCours(p, s, code) : e.MarquerRessource(p, s, code);
        e.AjouterValeur(p, s, Produit(poids, recouvrement), code, !duCours);
      }
    }
  }
}

bool Toujours(TEtatTable&) { return true; }
bool TousCousins(TEtatTable&, const TCousinTable&) { return true; }

void IndisposCours(TEtatTable& e, const TCousinTable*, uint64_t semaines) {
  ParcourirDisponibilites(e, DisponibilitesDuCoursSurDomaine(TCours::NumeroCoursOuPere(e.cours), semaines), true,
                          semaines);
}

bool FeriesApplicables(TEtatTable& e) { return !e.options.sansJoursFeries; }
void Feries(TEtatTable& e, const TCousinTable*, uint64_t semaines) {
  if (!SemainesFerieesParJour(Domaine64(semaines), e.jours, e.feries, e.plages)) return;
  // feries has seven entries, hence the second bound. A holiday closes every slot of its day, so
  // the duration of the course plays no part.
  for (int32_t j = 0; j < e.jours && j < 7; ++j)
    if (const uint64_t s = e.feries[std::size_t(j)].Semaines() & semaines)
      for (int32_t slot = 0; slot < e.w; ++slot) e.MarquerCours(e.Place(j, slot), s, DJourFerie);
}

// ---- Resource rules ---------------------------------------------------------------------------

void IndisposRessource(TEtatTable& e, const TCousinTable*, uint64_t semaines) {
  // A tutorial group or option is judged on the records of the first class that contains it, or on
  // its own when there is none. The marks still carry the number of the group or option. e.salles
  // is only a buffer here.
  uint32_t proprietaire = e.ressource;
  if (e.genre == G::TD || e.genre == G::Option) {
    ListeRessourcesContenant(e.ressource, G::Classe, e.salles);
    if (!e.salles.empty()) proprietaire = e.salles.front();
  }
  ParcourirDisponibilites(e, DisponibilitesDeLaRessourceSurDomaine(proprietaire, semaines), false, semaines);
}

bool EstTD(TEtatTable& e) { return e.genre == G::TD && e.donneesRessource.identPartition != 0; }
// Adds 500 at the start of each placed course of the same duration that another tutorial group of
// the partition has. The code is DAucune, so the place gets a value without a symptom.
void TDsDeLaPartition(TEtatTable& e, const TCousinTable*, uint64_t semaines) {
  RessourcesDeLaPartition(e.donneesRessource.identPartition, e.partition);
  for (uint32_t td : e.partition) {
    if (td == e.ressource || TRessource::Genre(td) != G::TD) continue;
    TRelationCours::RelationsDeLaRessourceSurDomaine(td, semaines, e.relationsRessource);
    for (uint32_t q : e.relationsRessource) {
      TypeRelationCoursXi r{};
      TypeCoursXi c{};
      if (!TRelationCours::Lire(q, r) || r.cours == e.cours || !TCours::Lire(r.cours, c)) continue;
      if (Parente(c) == TypeParenteCours::CoursPere || !EtatPlace(Etat(c)) || int64_t(c.duree) != e.d) continue;
      e.AjouterValeur(c.place, semaines, 500, DAucune, true);
    }
  }
}

bool DemiPensionApplicable(TEtatTable& e) {
  const TParametresDemiPension* p = e.dp;
  if (!p || !p->Activation || p->Debut >= p->Fin || !p->GenresRessources.Contient(e.genre)) return false;
  // The rule is dropped when the course and the lunch fit together neither between the start of
  // the day and Fin nor between Debut and the end of the day. With a window 4 to 8, w = 10 and a
  // lunch of 2, a course of 6 gives 8 and is still checked, while one of 7 gives 9, above both 8
  // and 6, and is not.
  const int64_t a = int64_t(e.d) + p->Duree;
  return !(a > int64_t(p->Fin) && a > int64_t(e.w) - int64_t(p->Debut));
}
// Whether the window [debut, fin) keeps `duree` free slots in a row.
bool PlageLibre(const std::bitset<PlacesParJourMaximum>& occupe, int32_t debut, int32_t fin, int32_t duree) {
  int32_t suite = 0;
  for (int32_t s = debut; s < fin; ++s) {
    // An occupied slot starts the count again, since the free slots must follow one another.
    suite = occupe[std::size_t(s)] ? 0 : suite + 1;
    if (suite >= duree) return true;
  }
  return duree <= 0;
}
// Simulates the day for each start and week: it lays down the course and the day's cousins, then
// asks PlageLibre whether the lunch still fits in the window. It reads e.places, so the cousins
// must be collected first.
void DemiPension(TEtatTable& e, const TCousinTable*, uint64_t semaines) {
  // The end is capped before the cast, so that a huge setting cannot turn negative, then cut to
  // the length of the day.
  const int32_t debut = int32_t(e.dp->Debut), fin = std::min<int32_t>(int32_t(std::min<uint32_t>(e.dp->Fin, 1u << 20)), e.w);
  const int32_t duree = int32_t(std::min<uint32_t>(e.dp->Duree, 1u << 20));
  if (debut >= fin) return;
  for (int32_t j = 0; j < e.jours; ++j) {
    e.duJour.clear();
    for (const TCousinTable& c : e.places)
      if (e.Jour(c.place) == j && c.place % e.w < fin && c.place % e.w + c.duree > debut &&
          (c.semaines & c.domaine & semaines))
        e.duJour.push_back(&c);
    // Only starts that make the course touch the window are tried: with a window 4 to 8 and d = 2,
    // starts 3 to 7. The others take nothing from the lunch and stay unmarked.
    for (int32_t slot = std::max(0, debut - e.d + 1); slot <= fin - 1 && slot < e.w; ++slot) {
      const int32_t q = int32_t(e.Place(j, slot));
      uint64_t echecs = 0;
      // m &= m - 1 clears the lowest set bit, which gives one pass per week in the set.
      for (uint64_t m = semaines & Masque; m; m &= m - 1) {
        const int semaine = std::countr_zero(m);
        std::bitset<PlacesParJourMaximum> occupe;
        for (int32_t s = slot; s < slot + e.d && s < e.w; ++s) occupe.set(std::size_t(s));
        for (const TCousinTable* c : e.duJour) {
          // A cousin colliding with this start is left to the occupation rules; only the courses
          // that could stay beside the new one take room from the lunch.
          if (!((c->semaines & c->domaine) >> semaine & 1) || e.Collision(q, *c)) continue;
          for (int32_t s = c->place % e.w; s < c->place % e.w + c->duree && s < e.w; ++s) occupe.set(std::size_t(s));
        }
        if (!PlageLibre(occupe, debut, fin, duree)) echecs |= uint64_t(1) << semaine;
      }
      e.MarquerRessource(q, echecs, DDemiPension);
    }
  }
}

// ---- Cousin rules -----------------------------------------------------------------------------

uint8_t CapaciteOccupation(TEtatTable& e) {
  // A group starts with one unit more than its rooms because the course's own share is taken
  // first: 3 rooms give 4, the course leaves 3, and three cousins in the same place saturate it.
  // An ordinary resource saturates at its first cousin.
  return e.groupe ? uint8_t(std::min<uint32_t>(e.donneesRessource.salle.nombreSalles + 1, 255)) : 1;
}
// The course's own rooms in the group take their share of it.
void PreparerOccupation(TEtatTable& e, bool marquer) {
  // An ordinary resource has no share to take: its capacity of 1 is meant for the cousin alone.
  if (!e.groupe) return;
  for (uint32_t q : e.relationsCours) {
    TypeRelationCoursXi r{};
    if (!TRelationCours::Lire(q, r) || r.genre != G::Salle) continue;
    if (r.ressource != e.ressource && TSalle::GroupeDeLaSalle(r.ressource) != e.ressource) continue;
    const uint64_t s = r.semaines & e.semainesRessource;
    // The course may start anywhere, so its share is taken at every place. This alone can saturate
    // the group when the course asks for more rooms than it has.
    for (uint32_t p = 0; p < e.n; ++p)
      if (const uint64_t saturees = e.Consommer(p, s, DGroupeSature, 1); saturees && marquer)
        e.MarquerRessource(p, saturees, DGroupeSature);
  }
}
void PreparerSuperposition(TEtatTable& e) { PreparerOccupation(e, true); }
// The diagnostic rules take the same share, but the marks it may give were already made by
// PreparerSuperposition.
void PreparerSansMarque(TEtatTable& e) { PreparerOccupation(e, false); }

// Counts one unit at each place the cousin covers, not at each start, then carries a saturated
// place back to the starts that would reach it.
void CompterOccupation(TEtatTable& e, const TCousinTable& c, uint64_t semaines, TypeSymptome symptome) {
  for (int64_t i = c.place; i < int64_t(c.place) + c.duree && i < int64_t(e.n); ++i) {
    const uint64_t saturees = e.Consommer(i, semaines, symptome, 1);
    if (!saturees) continue;
    // With w = 10 and d = 3, a saturated place 12 marks starts 10, 11 and 12; the slot limits the
    // step back, so the previous day is not touched.
    const int64_t premiere = i - std::min<int64_t>(e.d - 1, i % e.w);
    for (int64_t q = premiere; q <= i; ++q) {
      e.MarquerRessource(q, saturees, symptome);
      if (e.groupe) e.MarquerRessource(q, saturees, DGroupeSature);
    }
  }
}
void Superposition(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  TypeSymptome s = DOccupe;
  // A locked course wins over a protected one. For a group the symptom stays DOccupe, since a full
  // group does not point to one cousin; Verrouilles and Proteges give the finer answer.
  if (!e.groupe) s = c->etat == TypeEtatCours::Impose ? DOccupeVerrouille : c->protege ? DOccupeProtege : DOccupe;
  CompterOccupation(e, *c, semaines, s);
}

// These rules only add detail to the diagnostics. Each counts its own kind of cousin from a fresh
// capacity, so it tells whether the locked, or the protected, courses fill the group by
// themselves.
bool GroupeDiagnostique(TEtatTable& e) { return e.diagnostics && e.groupe; }
bool CousinImpose(TEtatTable&, const TCousinTable& c) { return c.etat == TypeEtatCours::Impose; }
bool CousinProtege(TEtatTable&, const TCousinTable& c) { return c.protege; }
void Verrouilles(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  CompterOccupation(e, *c, semaines, DOccupeVerrouille);
}
void Proteges(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  CompterOccupation(e, *c, semaines, DOccupeProtege);
}

int32_t EspacementDuGenre(const TEtatTable& e) {
  if (!e.dp) return 0;
  const uint32_t n = e.genre == G::Professeur ? e.dp->EspacementMinimumProfesseur
                     : EstGenreEleves(e.genre)  ? e.dp->EspacementMinimumClasse
                                                : 0;
  return int32_t(std::min<uint32_t>(n, PlacesParJourMaximum));
}
bool EspacementApplicable(TEtatTable& e) { return EspacementDuGenre(e) > 0; }
void Espacement(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  const int64_t n = EspacementDuGenre(e), p = c->place, k = c->duree, slot = p % e.w, d = e.d;
  // Colliding starts are left to the occupation rules, so only the gaps on both sides are marked.
  // With w = 10, d = 2, n = 1 and a cousin at 14 for 2 places, these are start 12 before and start
  // 16 after. When the slot is smaller than d, the first range is empty.
  if (slot > 0) e.MarquerPlagesRessource(p - std::min(d + n - 1, slot), p - d, semaines, DEspacementCours);
  if (slot + k < e.w) e.MarquerPlagesRessource(p + k, p + k + std::min<int64_t>(n, e.w - slot - k) - 1, semaines,
                                               DEspacementCours);
}

// Every start place of the cousin's day but those colliding with it.
template <class F>
void PlacesDuJourSaufCollisions(TEtatTable& e, const TCousinTable& c, F&& f) {
  // The day's first place. Colliding starts are skipped because the amount rules weigh the cousin
  // as one that stays beside the course, which it could not do there.
  const int32_t debut = c.place - c.place % e.w;
  for (int32_t q = debut; q < debut + e.w && q < int32_t(e.n); ++q)
    if (!e.Collision(q, c)) f(q);
}
// The weekly form of the same walk: the cousin counts at the starts of every day, since its hours
// weigh on the whole week.
template <class F>
void PlacesSaufCollisions(TEtatTable& e, const TCousinTable& c, F&& f) {
  for (int32_t q = 0; q < int32_t(e.n); ++q)
    if (!e.Collision(q, c)) f(q);
}

bool MatiereEleves(TEtatTable& e) { return e.matiereLue && EstGenreEleves(e.genre); }
// A maximum of 0 means that there is no limit, here and in the other limit rules below.
bool MatiereJourApplicable(TEtatTable& e) { return MatiereEleves(e) && e.donneesMatiere.MaxHeuresJour > 0; }
bool MatiereSemaineApplicable(TEtatTable& e) { return MatiereEleves(e) && e.donneesMatiere.MaxHeuresHebdo > 0; }
bool MemeMatiere(TEtatTable& e, const TCousinTable& c) { return c.matiere == e.matiere; }
uint8_t CapaciteMatiereJour(TEtatTable& e) { return Capacite(e.donneesMatiere.MaxHeuresJour, e.d); }
uint8_t CapaciteMatiereSemaine(TEtatTable& e) { return Capacite(e.donneesMatiere.MaxHeuresHebdo, e.d); }
// Works in two ways: it adds a value for the hours already there, limit reached or not, and counts
// those hours against the daily maximum. With a duration of 2 and a parameter of 5, each start on
// the cousin's day gets 80 and each on a neighbouring day gets 10.
void MatiereJour(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  const int32_t valeur = Produit(c->duree, e.options.parametres[8]);
  PlacesDuJourSaufCollisions(e, *c, [&](int32_t q) {
    e.AjouterValeur(q, semaines, Produit(valeur, 8), DMaxHeureJourMatiere, true);
    // These counters are kept by start place, unlike those of CompterOccupation. Several cousins
    // of one day therefore add up at each start that collides with none of them.
    e.MarquerRessource(q, e.Consommer(q, semaines, DMaxHeureJourMatiere, Quantite(c->duree)), DMaxHeureJourMatiere);
  });
  // Spread: the neighbouring days are a little worse too.
  const int32_t jour = e.Jour(c->place);
  // The first and last days have a single neighbour; the bounds drop the other one.
  for (int32_t j : {jour - 1, jour + 1})
    if (j >= 0 && j < e.jours)
      for (int32_t s = 0; s < e.w; ++s) e.AjouterValeur(e.Place(j, s), semaines, valeur, DAucune, true);
}
void MatiereSemaine(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  PlacesSaufCollisions(e, *c, [&](int32_t q) {
    e.MarquerRessource(q, e.Consommer(q, semaines, DMaxHeureHebdoMatiere, Quantite(c->duree)), DMaxHeureHebdoMatiere);
  });
}

bool IncompatiblesApplicable(TEtatTable& e) { return MatiereEleves(e) && !e.incompatibles.empty(); }
bool MatiereIncompatible(TEtatTable& e, const TCousinTable& c) {
  return std::find(e.incompatibles.begin(), e.incompatibles.end(), c.matiere) != e.incompatibles.end();
}
// A capacity of 1: a single incompatible cousin is enough to mark its day.
uint8_t Un(TEtatTable&) { return 1; }
void Incompatibles(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  PlacesDuJourSaufCollisions(e, *c, [&](int32_t q) {
    e.MarquerRessource(q, e.Consommer(q, semaines, DMatieresIncompatibles, 1), DMatieresIncompatibles);
  });
}

// Rooms and the other kinds are not held to the daily and weekly maxima.
bool GenreLimite(const TEtatTable& e) { return e.genre == G::Professeur || EstGenreEleves(e.genre); }
bool RessourceJourApplicable(TEtatTable& e) { return GenreLimite(e) && e.donneesRessource.maxHeuresJour > 0; }
bool RessourceSemaineApplicable(TEtatTable& e) { return GenreLimite(e) && e.donneesRessource.maxHeuresHebdo > 0; }
uint8_t CapaciteRessourceJour(TEtatTable& e) { return Capacite(e.donneesRessource.maxHeuresJour, e.d); }
uint8_t CapaciteRessourceSemaine(TEtatTable& e) { return Capacite(e.donneesRessource.maxHeuresHebdo, e.d); }
void RessourceJour(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  PlacesDuJourSaufCollisions(e, *c, [&](int32_t q) {
    e.MarquerRessource(q, e.Consommer(q, semaines, DMaxHeureJourRessource, Quantite(c->duree)), DMaxHeureJourRessource);
  });
}
void RessourceSemaine(TEtatTable& e, const TCousinTable* c, uint64_t semaines) {
  PlacesSaufCollisions(e, *c, [&](int32_t q) {
    e.MarquerRessource(q, e.Consommer(q, semaines, DMaxHeureHebdoRessource, Quantite(c->duree)),
                       DMaxHeureHebdoRessource);
  });
}

// More than an empty step: AppliquerContrainteCousins compares with this function to know that a
// rule has no share to take beforehand.
void Rien(TEtatTable&) {}
uint8_t Zero(TEtatTable&) { return 0; }

// The table, in its three groups and their order.
const TRegleTable ReglesCours[] = {
    {false, Toujours, nullptr, IndisposCours, Zero, Rien},
    {false, FeriesApplicables, nullptr, Feries, Zero, Rien},
};
const TRegleTable ReglesRessource[] = {
    {false, Toujours, nullptr, IndisposRessource, Zero, Rien},
    {false, EstTD, nullptr, TDsDeLaPartition, Zero, Rien},
    {false, DemiPensionApplicable, nullptr, DemiPension, Zero, Rien},
};
// Superposition comes first, as it also marks the share of the course itself, which the two
// diagnostic rules then take silently.
const TRegleTable ReglesOccupation[] = {
    {true, Toujours, TousCousins, Superposition, CapaciteOccupation, PreparerSuperposition},
    {true, GroupeDiagnostique, CousinImpose, Verrouilles, CapaciteOccupation, PreparerSansMarque},
    {true, GroupeDiagnostique, CousinProtege, Proteges, CapaciteOccupation, PreparerSansMarque},
};
const TRegleTable ReglesCousins[] = {
    {false, EspacementApplicable, TousCousins, Espacement, Zero, Rien},
    {true, MatiereJourApplicable, MemeMatiere, MatiereJour, CapaciteMatiereJour, Rien},
    {true, MatiereSemaineApplicable, MemeMatiere, MatiereSemaine, CapaciteMatiereSemaine, Rien},
    {true, IncompatiblesApplicable, MatiereIncompatible, Incompatibles, Un, Rien},
    {true, RessourceJourApplicable, TousCousins, RessourceJour, CapaciteRessourceJour, Rien},
    {true, RessourceSemaineApplicable, TousCousins, RessourceSemaine, CapaciteRessourceSemaine, Rien},
};

// Runs one rule over the placed cousins. With a capacity, cousins are counted one after another in
// the same counters, so the marks appear at the cousin that uses up the last unit.
void AppliquerContrainteCousins(TEtatTable& e, const TRegleTable& regle) {
  if (!regle.applicable(e)) return;
  bool pret = false;
  // The counters are made at the first cousin retained, or at once when the
  // course's own share must be taken.
  auto preparer = [&] {
    if (pret) return;
    pret = true;
    if (!regle.avecCapacite) return;
    if (!e.cumuls || e.cumuls->NombrePlaces() != e.n) e.cumuls = std::make_unique<TCumulsPlaces>(e.n);
    // All the rules share one counter buffer. It must be set back to the rule's own capacity
    // before the first cousin, or the amounts of the previous rule would remain.
    e.cumuls->Initialiser(regle.capaciteInitiale(e));
    regle.preparerCapacite(e);
  };
  // A group can be filled by the course's own rooms, which must show even when no cousin is
  // retained.
  if (e.groupe && regle.preparerCapacite != Rien) preparer();
  for (const TCousinTable& c : e.places) {
    if (c.cours == e.cours || !regle.cousinRetenu(e, c)) continue;
    // The cousin counts only in the weeks shared by the resource, its relation and its own course.
    // When none is left, it is skipped before any counter is made.
    const uint64_t s = e.semainesRessource & c.semaines & c.domaine & Masque;
    if (!s) continue;
    preparer();
    regle.evaluer(e, &c, s);
  }
}

// The cousins of the resource (and of the rooms of a room group).
void CollecterCousins(TEtatTable& e) {
  e.places.clear();
  e.nonPlaces.clear();
  auto collecter = [&](uint32_t ressource) {
    // Each call refills the same relation buffer, so the calls must follow one another and not be
    // nested.
    TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, e.semainesRessource, e.relationsRessource);
    for (uint32_t q : e.relationsRessource) {
      TypeRelationCoursXi r{};
      TypeCoursXi c{};
      if (!TRelationCours::Lire(q, r) || r.cours == e.cours || !(r.semaines & e.semainesRessource)) continue;
      if (!TCours::Lire(r.cours, c) || Parente(c) == TypeParenteCours::CoursPere) continue;
      const TypeEtatCours etat = Etat(c);
      const bool fils = e.pere && TCours::NumeroPere(r.cours) == e.cours;
      // The flag protects only against a user the protection rules keep out.
      const bool protege = c.protection != 0 && (!PortCoursProtege() || PortCoursProtege()(r.cours));
      // The values must follow the order of the fields of TCousinTable.
      TCousinTable cousin{q, r.cours, c.matiere, int32_t(c.place), int32_t(c.duree), r.semaines,
                          c.domaineCours.semaines.Semaines(), etat, protege};
      if (EtatPlace(etat)) {
        // A placed child of the evaluated father is no obstacle to it, unless it is locked and the
        // options name that state. A child implies that pere is set, hence filsPropres too, so the
        // options decide.
        if (fils && !(etat == TypeEtatCours::Impose &&
                      (!e.filsPropres || e.options.etats.Contient(TypeEtatCours::Impose))))
          continue;
        // Keeps each stored place inside the grid, on which the rules rely when they derive the
        // day and the slot.
        if (c.place >= e.n) continue;
        e.places.push_back(cousin);
        // A relation met twice enters the resource's value only once.
        if (e.evalue && std::find(e.relationsVues.begin(), e.relationsVues.end(), q) == e.relationsVues.end()) {
          e.relationsVues.push_back(q);
          e.eval->AjouterOccupation(c.place, c.duree, fils,
                                    Domaine64(r.semaines & cousin.domaine & e.semainesRessource));
        }
      } else if (EtatNonPlace(etat)) {
        e.nonPlaces.push_back(cousin);
      }
    }
  };
  collecter(e.ressource);
  if (e.groupe) {
    TSalle::SallesDuGroupe(e.ressource, e.salles);
    // The group was collected just before; without this test its cousins would be counted twice.
    for (uint32_t s : e.salles)
      if (s != e.ressource) collecter(s);
  }
}

// Sets the number, kind and group flag together, but not e.relation: the caller chooses under
// which relation the marks go out. On failure these fields keep the previous resource.
bool LireRessource(TEtatTable& e, uint32_t ressource) {
  if (!TRessource::Lire(ressource, e.donneesRessource)) return false;
  e.ressource = ressource;
  e.genre = e.donneesRessource.genre;
  e.groupe = e.genre == G::Salle && TSalle::EnregistrementEstGroupeDeSalles(e.donneesRessource);
  return true;
}

void EvaluerRessourceDuCours(TEtatTable& e, const TypeRelationCoursXi& r, uint32_t relation, TContraintesSitesTable* sites) {
  if (!LireRessource(e, r.ressource)) return;
  e.relation = relation;
  const uint64_t potentiel = e.copie.domainePotentiel.semaines.Semaines();
  // With filsPropres, the weeks outside the course's potential ones are added to those of the
  // relation. If the relation has weeks 1 and 2, the potential is 1 to 4 and the run covers 1 to
  // 6, the result is 1, 2, 5 and 6.
  e.semainesRessource =
      (e.filsPropres ? (r.semaines | ~potentiel) : r.semaines) & e.semaines & Masque;
  e.evalue = e.options.valeurRessources && (e.genre == G::Professeur || e.genre == G::Classe || e.genre == G::TD);
  if (e.evalue) {
    // Must come before the collection and the rules, which add occupations and unavailable ranges
    // to it; the result is read at the end of this method.
    e.eval->Initialiser(e.genre);
    e.relationsVues.clear();
  }
  // The cousins come before all the rules, since the lunch rule among the resource rules reads
  // them as well.
  CollecterCousins(e);
  for (const TRegleTable& regle : ReglesRessource)
    if (regle.applicable(e)) regle.evaluer(e, nullptr, e.semainesRessource);
  for (const TRegleTable& regle : ReglesOccupation) AppliquerContrainteCousins(e, regle);
  for (const TRegleTable& regle : ReglesCousins) AppliquerContrainteCousins(e, regle);
  if (sites) sites->EvaluerRessource(e.ressource, e.relation, e.genre, e.semainesRessource);
  // A room of a room group is also one room of its group.
  if (e.genre == G::Salle && !e.groupe) {
    const uint32_t groupe = TSalle::GroupeDeLaSalle(e.ressource);
    // Loads the group in place of the room and runs only the occupation rules on it. The marks
    // carry the group's number but still the room's relation.
    if (groupe != 0 && groupe != e.ressource && LireRessource(e, groupe) && e.groupe) {
      const bool evalue = e.evalue;
      e.evalue = false;
      CollecterCousins(e);
      for (const TRegleTable& regle : ReglesOccupation) AppliquerContrainteCousins(e, regle);
      e.evalue = evalue;
      // Puts the room back as the current resource once the group is done.
      LireRessource(e, r.ressource);
    }
  }
  if (e.evalue)
    e.valeurs->EvaluerRessource(*e.eval, Domaine64(e.semainesRessource), e.poids, uint32_t(std::max(e.d, 0)));
}

// The outputs made ready for the course: its weeks, its kind.
void PreparerSorties(TValPlaces& valeurs, TDiagnostics* diagnostics, const TypeCoursXi& c) {
  // Emptied first, so that a run that stops early leaves no results from an earlier course.
  valeurs.Vider();
  valeurs.SemainesReference = c.domainePotentiel.semaines;
  if (diagnostics) {
    diagnostics->Reinitialiser(Parente(c) == TypeParenteCours::CoursPere);
    diagnostics->SemainesCours = c.domaineCours.semaines;
    diagnostics->SemainesPotentielles = c.domainePotentiel.semaines;
  }
}

int32_t PlacesParJourDe(const TypeOptionsEvaluationTable& o) {
  return o.placesParJour > 0 ? o.placesParJour : int32_t(std::max<uint32_t>(PlacesParJour(), 1));
}

}  // namespace

// An unreadable course returns before the outputs are touched; beyond that point they are emptied
// and ready, even if nothing is evaluated.
void EvaluerPlacesParTable(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                           TDiagnostics* diagnostics) {
  TEtatTable& e = Etat();
  if (!TCours::Lire(cours, e.copie)) return;
  PreparerSorties(valeurs, diagnostics, e.copie);
  e.valeurs = &valeurs;
  e.diagnostics = diagnostics;
  e.options = options;
  e.cours = cours;
  // The bound keeps the loops over the duration short, while the course stays longer than a day of
  // PlacesParJourMaximum places.
  e.d = int32_t(std::min<uint32_t>(e.copie.duree, PlacesParJourMaximum + 1));
  e.matiere = e.copie.matiere;
  e.matiereLue = e.matiere != 0 && TMatiere::Lire(e.matiere, e.donneesMatiere);
  e.incompatibles.clear();
  if (e.matiereLue) MatieresIncompatiblesAvec(e.matiere, e.incompatibles);
  e.pere = Parente(e.copie) == TypeParenteCours::CoursPere;
  e.filsPropres = options.reglesFilsPropres || e.pere;
  e.w = PlacesParJourDe(options);
  e.n = valeurs.NombrePlaces();
  e.jours = int32_t(e.n) / e.w;
  // A last incomplete day is dropped: 52 places with w = 10 give 5 days and n = 50.
  e.n = uint32_t(e.jours * e.w);
  e.semaines = options.semaines.Semaines() & Masque;
  e.dp = ParametresDemiPensionCourants();
  // The first parameters are the weights, matched by index, so the two arrays must keep the same
  // order.
  for (std::size_t i = 0; i < e.poids.entrees.size(); ++i) e.poids.entrees[i] = options.parametres[i];
  // Nothing to evaluate; the return also keeps an empty grid away from the steps below.
  if (e.jours <= 0 || !e.semaines) return;

  // Out of grid: a course that would run past the end of its day.
  for (int32_t j = 0; j < e.jours; ++j)
    for (int32_t s = std::max(0, e.w - e.d + 1); s < e.w; ++s) e.MarquerCours(e.Place(j, s), e.semaines, DHorsGrille);

  for (const TRegleTable& regle : ReglesCours)
    if (regle.applicable(e)) regle.evaluer(e, nullptr, e.semaines);

  TypeCoupuresJour coupures = e.dp ? CoupuresJour(*e.dp) : TypeCoupuresJour{};
  coupures.placesParJour = uint32_t(e.w);
  // The evaluator is built for one grid size and one set of breaks. It is reused from run to run
  // and rebuilt only when either changes.
  if (!e.eval || e.eval->NombrePlaces() != e.n || std::memcmp(&coupures, &e.coupures, sizeof coupures) != 0) {
    e.eval = std::make_unique<TEvalRess>(e.n, coupures);
    e.coupures = coupures;
  }
  // May be null, which the resource step tests. It writes into the same outputs as the table
  // rules.
  std::unique_ptr<TContraintesSitesTable> sites =
      TContraintesSitesTable::Creer(valeurs, diagnostics, cours, e.copie, e.semaines, e.w, e.filsPropres, options.etats);

  TRelationCours::RelationsDuCours(cours, e.relationsCours);
  for (uint32_t q : e.relationsCours) {
    TypeRelationCoursXi r{};
    // Relations of kind Groupe, and those without a week in common with the run, are passed over.
    if (!TRelationCours::Lire(q, r) || r.genre == G::Groupe || !(r.semaines & e.semaines)) continue;
    EvaluerRessourceDuCours(e, r, q, sites.get());
  }
  // The outputs belong to the caller and may not outlive the call, while the state does.
  e.valeurs = nullptr;
  e.diagnostics = nullptr;
}

// Gives the same kind of outputs as the table, but evaluates with the general calculator and
// translates its result.
void EvaluerPlacesParCalculateur(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                                 TDiagnostics* diagnostics) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  PreparerSorties(valeurs, diagnostics, c);
  const int32_t w = PlacesParJourDe(options);
  const int32_t jours = int32_t(valeurs.NombrePlaces()) / w;
  if (jours <= 0 || options.semaines.EstVide()) return;
  std::vector<TypeGenreContrainte> exclues;
  // The holiday option becomes an excluded constraint here, where the table simply does not apply
  // its rule.
  if (options.sansJoursFeries) exclues.push_back(TypeGenreContrainte::JourFerie);
  // Without a result, the outputs stay as PreparerSorties left them.
  if (auto evaluation =
          EvaluerCoursAvecParametres(cours, jours, w, options.parametres, 0, exclues, options.semaines))
    RemplirValeursEtDiagnostics(valeurs, *evaluation, diagnostics, options.parametres);
}

void EvaluerPlacesCours(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                        TDiagnostics* diagnostics) {
  if (OptionsDebug().NouveauCalculateurPermutationsEtCreationManuelle)
    EvaluerPlacesParCalculateur(valeurs, cours, options, diagnostics);
  else
    EvaluerPlacesParTable(valeurs, cours, options, diagnostics);
}

// Fills both outputs for the same course and options, so that they can be compared; only the table
// run gives diagnostics.
void EvaluerPlacesDeuxCalculateurs(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                                   TDiagnostics* diagnostics, TValPlaces& autres) {
  EvaluerPlacesParTable(valeurs, cours, options, diagnostics);
  EvaluerPlacesParCalculateur(autres, cours, options, nullptr);
}

TypeEnsembleSymptomes SymptomesBloquants() noexcept {
  TypeEnsembleSymptomes s = 0;
  // Each code becomes one bit, so it must be below 32. Wishes, daily and weekly maxima and
  // incompatible subjects are not in the set and do not block.
  for (TypeSymptome x : {DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature,
                         DEspacementCours, DIndispoRessource, DDemiPension, DJourFerie, DHorsGrille,
                         DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions, DSitesInterdiction,
                         DSitesIncoherence})
    s |= 1u << x;
  return s;
}

// Tells whether a course that does not exist yet could go at the place in at least one of the
// weeks. trouves receives the requested symptoms met there, even when the answer is true.
bool EvaluerPlaceCoursManuelle(uint32_t ressource, uint32_t matiere, TypeEnsembleSymptomes symptomes,
                               TypeEnsembleSymptomes& trouves, const TypeOptionsEvaluationTable& options,
                               const TypeDomaineHebdomadaire& semaines, int32_t duree, int32_t place) {
  trouves = 0;
  const int32_t w = PlacesParJourDe(options);
  const int32_t jours =
      options.jours > 0 ? options.jours : int32_t(NombrePlaces() / std::max<uint32_t>(PlacesParJour(), 1));
  const int32_t nombre = jours * w;
  // Refuses bad input before anything is created; trouves is already 0 then.
  if (duree <= 0 || duree > w || place < 0 || place >= nombre) return false;
  TGardeCalcul calcul;
  // The temporary course goes with the rollback of this transaction, on
  // every way out.
  struct TAnnulation {
    TNetTransaction* t = nullptr;
    ~TAnnulation() {
      if (t) t->Annuler();
    }
  } annulation;
  // Without a transactional base, t stays null and there is no rollback; the deletion below still
  // removes the course.
  if (auto* base = dynamic_cast<TNetBaseTrans*>(BaseCourante())) annulation.t = base->DebuterTransaction();
  uint32_t cours = 0;
  // Declared after the rollback, so destroyed before it: the course is deleted while the
  // transaction is still open. It holds a reference because the number is known only after the
  // creation.
  struct TSuppression {
    uint32_t& c;
    ~TSuppression() { SupprimerCoursTemporaire(c); }
  } suppression{cours};
  if (!CreerCoursTemporaire(matiere, uint32_t(duree), semaines, cours, ressource)) return false;
  TValPlaces valeurs{uint32_t(nombre)};
  TDiagnostics diagnostics{uint32_t(nombre)};
  // The caller's options are copied, then forced for a lone course: its own weeks, no child rules,
  // and resource values on.
  TypeOptionsEvaluationTable o = options;
  o.semaines = semaines;
  o.reglesFilsPropres = false;
  o.valeurRessources = true;
  EvaluerPlacesCours(valeurs, cours, o, &diagnostics);
  const uint64_t bloquees = diagnostics.SemainesSymptomesTous(uint32_t(place), symptomes, semaines).Semaines();
  trouves = diagnostics.SymptomesTous(uint32_t(place), semaines) & symptomes;
  // One week free of the requested symptoms is enough: with weeks 1 to 3 asked and 1 and 2
  // blocked, week 3 makes it true. No week at all gives false.
  return (semaines.Semaines() & ~bloquees & Masque) != 0;
}

}  // namespace vt
