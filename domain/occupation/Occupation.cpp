/*
 * Computes and edits, place by place on the week grid, codes that hold unavailability and wish
 * flags together with a value: a course number, or a number of rooms in use for a room group. For
 * the current resource, availability records go first into one table per week, then courses write
 * their value over the places they cover, and for a room group table 0 finally receives a summary
 * of weeks 1 to 52. Records and courses come through the functions installed in PortOccupation;
 * for reading availabilities the tables serve when the port gives none. The weekly table, the
 * saturated weeks and the list of changed courses are shared by the whole program, so a
 * computation replaces the result of the one before. A course can only be added once the weekly
 * table has been prepared and its weeks set. Place sets, at one bit per place, carry a course's
 * own availabilities in the same way.
 */
#include "domain/occupation/Occupation.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "base/temps/Grille.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/ressources/TableRessources.h"
#include "domain/OutilsDomaine.h"
#include "domain/occupation/CoursDeRessource.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {
// Index 340 in an array of 336 reads "hors de 0..335"; an empty array gives the upper bound -1,
// which is why the count is made signed before the subtraction.
[[noreturn]] void HorsBornes(const char* quoi, uint64_t indice, uint64_t nombre) {
  throw ERangeError(Format("%s : indice %d hors de 0..%d", {std::string(quoi), int64_t(indice), int64_t(nombre) - 1}));
}

using outils_domaine::W;

// The last place of a stored range, kept within the grid of n places.
uint32_t Borner(uint64_t place, uint32_t n) { return n == 0 ? 0 : uint32_t(std::min<uint64_t>(place, n - 1)); }

constexpr uint8_t GenreSalle = 5, GenreProfesseur = 0, GenreClasse = 2, GenreTD = 3, GenreOption = 4;
}  // namespace

// An "all weeks" bit is set only along with its own flag, so voeuToutesSemaines without voeu
// leaves no trace. The value is cut to the mask so that a large number cannot spill into the
// flags.
uint32_t CoderOccupation(bool indisponible, bool indispoToutesSemaines, bool voeu, bool voeuToutesSemaines,
                         uint32_t valeur) {
  uint32_t code = valeur & MasqueValeurOccupation;
  if (indisponible) {
    code |= BitIndispo;
    if (indispoToutesSemaines) code |= BitIndispoToutesSemaines;
  }
  if (voeu) {
    code |= BitVoeu;
    if (voeuToutesSemaines) code |= BitVoeuToutesSemaines;
  }
  return code;
}

// Reverses CoderOccupation. An "all weeks" bit found without its flag reads as false, and the
// result repeats voeuToutesSemaines.
bool DecoderOccupation(uint32_t code, uint32_t& valeur, bool& indisponible, bool& indispoToutesSemaines, bool& voeu,
                       bool& voeuToutesSemaines) {
  valeur = code & MasqueValeurOccupation;
  indisponible = code & BitIndispo;
  indispoToutesSemaines = indisponible && (code & BitIndispoToutesSemaines);
  voeu = code & BitVoeu;
  voeuToutesSemaines = voeu && (code & BitVoeuToutesSemaines);
  return voeuToutesSemaines;
}

// ---- Arrays ----------------------------------------------------------------------------------

uint32_t TTableauParPlace::Lire(uint32_t place) const {
  if (place >= codes_.size()) HorsBornes("TTableauParPlace", place, codes_.size());
  return codes_[place];
}

// Replaces the whole code, flags included; a caller that wants to keep part of it must read it and
// combine first.
void TTableauParPlace::Ecrire(uint32_t place, uint32_t code) { (*this)[place] = code; }

uint32_t& TTableauParPlace::operator[](uint32_t place) {
  if (place >= codes_.size()) HorsBornes("TTableauParPlace", place, codes_.size());
  return codes_[place];
}

PTableauParPlace CreerTableauParPlace() { return std::make_unique<TTableauParPlace>(NombrePlaces()); }
void LibererTableauParPlace(PTableauParPlace& tableau) { tableau.reset(); }
void ViderTableauParPlace(TTableauParPlace* tableau) {
  if (tableau) tableau->Vider();
}
// Only the places both arrays have are copied; a longer target keeps its own codes beyond them.
void CopierTableauParPlace(const TTableauParPlace& source, TTableauParPlace& cible) {
  const uint32_t n = std::min(source.Nombre(), cible.Nombre());
  for (uint32_t p = 0; p < n; ++p) cible[p] = source[p];
}
PTableauParPlace CreerTableauOccupation(uint32_t nombre) { return std::make_unique<TTableauParPlace>(nombre); }

void EffacerValeursOccupation(TTableauParPlace& tableau) {
  for (uint32_t p = 0; p < tableau.Nombre(); ++p) tableau[p] &= MasqueIndicateursOccupation;
}

// The result is rebuilt from the flags alone, so the target loses its course numbers. A flag
// present on either side is kept, but its "all weeks" bit survives only if both sides carry flag
// and bit: an unavailability on all weeks merged with one on some weeks gives some weeks. With
// forcer, any flag kept is marked as holding on all weeks.
void FusionnerIndicateursOccupation(const TTableauParPlace& source, TTableauParPlace& cible, bool forcer) {
  const uint32_t n = std::min(source.Nombre(), cible.Nombre());
  for (uint32_t p = 0; p < n; ++p) {
    const uint32_t a = source[p], b = cible[p];
    uint32_t code = (a | b) & (BitIndispo | BitVoeu);
    auto tous = [&](uint32_t genre, uint32_t toutes) {
      const bool deux = (a & genre) && (a & toutes) && (b & genre) && (b & toutes);
      if ((code & genre) && (deux || forcer)) code |= toutes;
    };
    tous(BitIndispo, BitIndispoToutesSemaines);
    tous(BitVoeu, BitVoeuToutesSemaines);
    cible[p] = code;
  }
}

// Flags add up, while the value tells whether one course or several hold the place: 0 with 12
// gives 12, 12 with 12 stays 12, and 12 with 15 gives MasqueValeurOccupation, which no later
// course number can change back. A source value of 0 leaves the target's value alone.
void CumulerOccupation(const TTableauParPlace& source, TTableauParPlace& cible, uint32_t nombre) {
  const uint32_t n = std::min({nombre, NombrePlaces(), source.Nombre(), cible.Nombre()});
  for (uint32_t p = 0; p < n; ++p) {
    const uint32_t s = source[p];
    uint32_t c = cible[p] | (s & MasqueIndicateursOccupation);
    const uint32_t vs = s & MasqueValeurOccupation, vc = c & MasqueValeurOccupation;
    if (vs != 0 && vc != vs) c = (c & ~MasqueValeurOccupation) | (vc == 0 ? vs : MasqueValeurOccupation);
    cible[p] = c;
  }
}

// ---- Week tables ----------------------------------------------------------------------------

TTableauParPlace& TypeOccupationHebdomadaire::Semaine(uint32_t semaine) {
  if (semaine >= tableaux.size()) HorsBornes("TypeOccupationHebdomadaire", semaine, tableaux.size());
  return tableaux[semaine];
}

const TTableauParPlace& TypeOccupationHebdomadaire::Semaine(uint32_t semaine) const {
  if (semaine >= tableaux.size()) HorsBornes("TypeOccupationHebdomadaire", semaine, tableaux.size());
  return tableaux[semaine];
}

POccupationHebdomadaire CreerOccupationHebdomadaire(const TypeDomaineHebdomadaire& semaines) {
  auto t = std::make_unique<TypeOccupationHebdomadaire>();
  t->semaines = semaines;
  for (auto& tableau : t->tableaux) tableau = TTableauParPlace(NombrePlaces());
  return t;
}

void LibererOccupationHebdomadaire(POccupationHebdomadaire& table) { table.reset(); }

void ViderOccupationHebdomadaire(TypeOccupationHebdomadaire& table) {
  for (auto& tableau : table.tableaux) tableau.Vider();
}

// The weeks covered are copied along with the codes, unlike FusionnerOccupationHebdomadaire, which
// leaves the target's weeks as they are.
void CopierOccupationHebdomadaire(const TypeOccupationHebdomadaire& source, TypeOccupationHebdomadaire& cible) {
  for (size_t i = 0; i < source.tableaux.size(); ++i) CopierTableauParPlace(source.tableaux[i], cible.tableaux[i]);
  cible.semaines = source.semaines;
}

void FusionnerOccupationHebdomadaire(const TypeOccupationHebdomadaire& source, TypeOccupationHebdomadaire& cible,
                                     bool forcer) {
  for (size_t i = 0; i < source.tableaux.size(); ++i)
    FusionnerIndicateursOccupation(source.tableaux[i], cible.tableaux[i], forcer);
}

// A table used again keeps its old set of weeks, since emptying clears only the codes; the caller
// must set the weeks afterwards, as CalculerOccupationHebdomadaire does.
void PreparerOccupationHebdomadaire(POccupationHebdomadaire& table) {
  // A table made for another grid is made again, so that no place is beyond it.
  if (table && table->tableaux[0].Nombre() == NombrePlaces()) ViderOccupationHebdomadaire(*table);
  else table = CreerOccupationHebdomadaire(DomainePlein);
}

// Null until a first computation and after being freed. A change of grid size makes the next
// computation replace the object, so a pointer to the table must not be kept across computations.
VT_INSTANCE_STATIQUE(OccupationHebdomadaireCourante, POccupationHebdomadaire)

void LibererOccupationHebdomadaireCourante() { OccupationHebdomadaireCourante().reset(); }

// Weeks in which at least one place has as many rooms in use as the group counts. Only a room
// group recomputes it; for another resource it keeps the previous group's answer.
VT_INSTANCE_STATIQUE(SemainesSalleSaturee, TypeDomaineHebdomadaire)

// ---- Place sets ------------------------------------------------------------------------------

void CreerOccupation(TypeOccupation& o) { o.assign(NombreMotsPlaces(), 0); }
// Leaves a set of size zero, in which no place can be marked until CreerOccupation sizes it again;
// ViderOccupation keeps the size.
void LibererOccupation(TypeOccupation& o) { o.clear(); }
void ViderOccupation(TypeOccupation& o) { std::fill(o.begin(), o.end(), 0); }
void CopierOccupation(const TypeOccupation& source, TypeOccupation& cible) { cible = source; }

// Each word holds 32 places: place 70 is bit 6 of word 2. A place beyond the set reads as absent
// instead of raising an error, unlike the code arrays.
bool PlaceDansOccupation(const TypeOccupation& o, uint32_t place) {
  return place / 32 < o.size() && (o[place / 32] >> (place % 32) & 1u);
}

// The set never grows: a place beyond it is refused with false.
bool MarquerPlaceOccupation(TypeOccupation& o, uint32_t place) {
  if (place / 32 >= o.size()) return false;
  o[place / 32] |= 1u << (place % 32);
  return true;
}

// ---- TTableauDomaine -------------------------------------------------------------------------

const TypeDomaineHebdomadaire& TTableauDomaine::Lire(uint32_t i) const {
  if (i >= domaines_.size()) HorsBornes("TTableauDomaine", i, domaines_.size());
  return domaines_[i];
}

void TTableauDomaine::Ecrire(uint32_t i, const TypeDomaineHebdomadaire& domaine) {
  if (i >= domaines_.size()) HorsBornes("TTableauDomaine", i, domaines_.size());
  domaines_[i] = domaine;
}

void TTableauDomaine::Remplir(const TypeDomaineHebdomadaire& domaine) {
  std::fill(domaines_.begin(), domaines_.end(), domaine);
}

// The relation gives the course number and the weeks the resource takes part; the course gives the
// rest. Both sets of weeks are kept apart because the computations intersect them: a resource is
// held only in weeks found in both.
TypeCoursDeRessource CoursDeRessource(const TypeRelationCoursXi& relation, const TypeCoursXi& cours) {
  TypeCoursDeRessource vu;
  vu.cours = relation.cours;
  vu.pere = Parente(cours) == TypeParenteCours::CoursPere;
  vu.place = EstPlace(cours.etat);
  vu.local = cours.coursLocal != 0;
  vu.placeCours = cours.place;
  vu.duree = cours.duree;
  vu.semainesRelation = DomaineDe(relation.semaines);
  vu.domaineCours = cours.domaineCours.semaines;
  return vu;
}

// ---- Port ------------------------------------------------------------------------------------

VT_INSTANCE_STATIQUE(PortOccupation, TypePortOccupation)

void InstallerPortOccupation(TypePortOccupation port) { PortOccupation() = std::move(port); }

namespace {
// Saves the resource position for the life of the object and restores it on each way out,
// exceptions included, because the computations below may move to the principal resource or to
// linked ones.
struct PositionRessource {
  PositionRessource() {
    if (PortOccupation().EmpilerPositionRessource) PortOccupation().EmpilerPositionRessource();
  }
  ~PositionRessource() {
    if (PortOccupation().DepilerPositionRessource) PortOccupation().DepilerPositionRessource();
  }
};

bool RessourceCouranteLue() { return XiRessource && XiArticleCourant(XiRessource) != 0; }

uint8_t GenreCourant() {
  if (PortOccupation().GenreRessourceCourante) return PortOccupation().GenreRessourceCourante();
  // 0xFF matches none of the kinds tested here, so with no resource read there is neither a room
  // group nor a move to a principal resource.
  return RessourceCouranteLue() ? uint8_t(XiRessource->genre) : 0xFF;
}

uint32_t NombreSallesCourant() {
  if (PortOccupation().NombreSallesRessourceCourante) return PortOccupation().NombreSallesRessourceCourante();
  return RessourceCouranteLue() && XiRessource->genre == TypeGenreRessource::Salle ? XiRessource->salle.nombreSalles
                                                                                     : 0;
}

// Gives a stored record the form the port delivers, so that the computations handle both sources
// alike.
TypeDisponibiliteLue LueDe(const TypeDisponibiliteXi& d) {
  return {TypeGenreDisponibilite(d.Genre), d.PlaceDebut, d.PlaceFin, TypeDomaineHebdomadaire::DepuisEntier64(d.Domaine)};
}

// The availability records of the current resource: the port's, else the table's.
void ParcourirDisponibilites(TypeGenreDisponibilite genre, const TypeDomaineHebdomadaire& semaines,
                             const std::function<void(const TypeDisponibiliteLue&)>& f) {
  if (PortOccupation().DisponibilitesRessourceCourante) {
    PortOccupation().DisponibilitesRessourceCourante(genre, semaines, f);
    return;
  }
  ParcourirDisponibilitesDeLaRessource(
      [&] {
        f(LueDe(DisponibiliteRessourceCourante()));
        return false;
      },
      uint8_t(genre), false, semaines.Semaines());
}

// The places of a range within the grid: nothing when it starts beyond it.
template <class F>
void PourChaquePlace(uint64_t debut, uint64_t fin, uint32_t n, F&& f) {
  if (n == 0 || debut >= n || fin < debut) return;
  // An end beyond the grid is cut: on 100 places, 95..104 visits 95 to 99. The bounds are 64-bit
  // so that a start plus a duration does not wrap before this test.
  const uint32_t dernier = Borner(fin, n);
  for (uint32_t p = uint32_t(debut); p <= dernier; ++p) f(p);
}

// Puts in table 0, for each place, the highest number of rooms used in any one of the table's
// weeks: 1, 3 and 2 give 3. The caller guarantees more than one room, so a week with no course
// cannot count as saturated.
void CalculerSallesSaturees(TypeOccupationHebdomadaire& t, uint32_t nombreSalles) {
  SemainesSalleSaturee() = DomaineVide;
  const uint32_t n = t.tableaux[0].Nombre();
  for (uint32_t p = 0; p < n; ++p) {
    uint32_t m = 0;
    for (uint32_t s = 1; s <= 52; ++s) {
      if (!t.semaines.Contient(int(s))) continue;
      const uint32_t v = t.tableaux[s][p] & MasqueValeurOccupation;
      // A week equal to the maximum must go on: with two weeks both at the full number of rooms,
      // skipping equals would record only the first as saturated.
      if (v < m) continue;
      if (v == nombreSalles) SemainesSalleSaturee().Inclure(int(s));
      m = v;
    }
    // The flags that the availability records left in table 0 are kept; only the value is
    // replaced.
    t.tableaux[0][p] = (t.tableaux[0][p] & ~MasqueValeurOccupation) | m;
  }
}

bool GroupeDeSallesCourant() { return GenreCourant() == GenreSalle && NombreSallesCourant() > 1; }
}  // namespace

// ---- Computations ----------------------------------------------------------------------------

void CalculerOccupationHebdomadaire(bool avecDisponibilites, const TypeDomaineHebdomadaire& semaines,
                                    const std::function<void(bool)>& parcoursCours) {
  POccupationHebdomadaire& t = OccupationHebdomadaireCourante();
  PreparerOccupationHebdomadaire(t);
  // Must follow the preparation, which may have built a new table, and precede the courses, which
  // are limited to these weeks.
  t->semaines = semaines;
  const bool groupe = GroupeDeSallesCourant();
  const uint32_t n = NombrePlaces();
  // Handed to parcoursCours: whether the resource is a room group when availabilities are not
  // read, otherwise whether any wish record was met.
  bool dernierParcours = groupe;
  if (avecDisponibilites) {
    auto marquer = [&](TypeGenreDisponibilite genre) {
      const bool voeu = genre == TypeGenreDisponibilite::GRVoeu;
      const uint32_t bit = voeu ? BitVoeu : BitIndispo;
      const uint32_t toutes = voeu ? BitVoeuToutesSemaines : BitIndispoToutesSemaines;
      bool vu = false;
      ParcourirDisponibilites(genre, semaines, [&](const TypeDisponibiliteLue& d) {
        vu = true;
        // Only the weeks asked for count. With weeks 1 to 10 asked, a record on 5 to 20 marks 5 to
        // 10 and is not "all weeks"; a record on 1 to 30 is.
        const uint64_t e = W(d.semaines) & W(t->semaines);
        const bool toutesSemaines = e == W(t->semaines);
        for (uint32_t s = 1; s <= 52; ++s) {
          if (!(e >> s & 1u)) continue;
          PourChaquePlace(d.debut, d.fin, n, [&](uint32_t p) {
            // An unavailability replaces what the week held there; a wish
            // adds its own bits and leaves an unavailability standing.
            uint32_t& code = t->tableaux[s][p];
            // The wish bits are rebuilt for each record, so where several wishes overlap the last
            // one decides the "all weeks" bit of that week's code.
            if (voeu) code = (code & (BitIndispo | BitIndispoToutesSemaines)) | bit | (toutesSemaines ? toutes : 0);
            else code = bit | (toutesSemaines ? toutes : 0);
          });
        }
        // For a room group, table 0 gathers the flags of all the records. Here the "all weeks" bit
        // stays once one record has earned it, whatever comes later.
        if (groupe) {
          PourChaquePlace(d.debut, d.fin, n, [&](uint32_t p) {
            uint32_t& code = t->tableaux[0][p];
            const bool avait = (code & bit) && (code & toutes);
            code |= bit;
            if (avait || toutesSemaines) code |= toutes;
          });
        }
      });
      return vu;
    };
    // Unavailabilities must come first: they overwrite the whole code, and would erase wishes
    // already written.
    marquer(TypeGenreDisponibilite::GRDisponibilite);
    dernierParcours = marquer(TypeGenreDisponibilite::GRVoeu);
  }
  // A traversal given by the caller takes the place of the port's. The table is ready when it
  // runs, so it can feed AjouterCoursOccupationHebdomadaire.
  if (parcoursCours) {
    parcoursCours(dernierParcours);
  } else if (PortOccupation().CoursDeLaRessourceCourante) {
    PortOccupation().CoursDeLaRessourceCourante(semaines, groupe, [&](const TypeCoursDeRessource& c) {
      AjouterCoursOccupationHebdomadaire(c, groupe);
    });
  }
  // Comes after the courses, since it reads the counts they leave in each week.
  if (groupe) CalculerSallesSaturees(*t, NombreSallesCourant());
}

void AjouterCoursOccupationHebdomadaire(const TypeCoursDeRessource& c, bool groupeDeSalles) {
  POccupationHebdomadaire& t = OccupationHebdomadaireCourante();
  // Father courses, unplaced courses and local ones hold no place here. A zero duration must be
  // stopped too: at place 0 the end, start + duration - 1, would wrap to a huge number and fill
  // the whole grid.
  if (!t || c.pere || !c.place || c.duree == 0 || c.local) return;
  // The course counts in weeks common to the table, the resource's relation and the course itself;
  // when there are none, nothing is written.
  const uint64_t e = W(t->semaines) & W(c.semainesRelation) & W(c.domaineCours);
  if (!e) return;
  const uint32_t n = t->tableaux[1].Nombre();
  for (uint32_t s = 1; s <= 52; ++s) {
    if (!(e >> s & 1u)) continue;
    // A course at place 10 lasting 4 places covers 10 to 13.
    PourChaquePlace(c.placeCours, uint64_t(c.placeCours) + c.duree - 1, n, [&](uint32_t p) {
      uint32_t& code = t->tableaux[s][p];
      // For a room group each call adds one room in use, so the same relation must not be passed
      // twice. The count stops one below the mask, whose full value means "several courses"
      // elsewhere. For a single resource the last course added gives its number to the place.
      const uint32_t valeur = groupeDeSalles ? std::min((code & MasqueValeurOccupation) + 1, MasqueValeurOccupation - 1)
                                             : (c.cours & MasqueValeurOccupation);
      code = (code & ~MasqueValeurOccupation) | valeur;
    });
  }
}

// The port first fills the codes of the resource. When linked resources are wanted, its values are
// dropped and rebuilt from the courses of those resources, while its flags remain.
void CalculerOccupationRessourceCourante(bool avecRessourcesLiees, const TypeDomaineHebdomadaire& semaines,
                                         TTableauParPlace& tableau) {
  PositionRessource position;
  const uint8_t genre0 = GenreCourant();
  if ((genre0 == GenreTD || genre0 == GenreOption) && PortOccupation().AllerALaRessourcePrincipale)
    PortOccupation().AllerALaRessourcePrincipale();
  // Read again because the move to the principal resource may have changed the kind.
  const uint8_t genre = GenreCourant();
  if (PortOccupation().CalculerOccupationRessource)
    PortOccupation().CalculerOccupationRessource(semaines, tableau, genre != GenreClasse);
  // Teachers and rooms stop here with the port's values; linked resources are looked up only for
  // the other kinds.
  if (!avecRessourcesLiees || genre == GenreProfesseur || genre == GenreSalle) return;
  EffacerValeursOccupation(tableau);
  auto marquer = [&] {
    if (!PortOccupation().CoursDeLaRessourceCourante) return;
    PortOccupation().CoursDeLaRessourceCourante(semaines, false, [&](const TypeCoursDeRessource& c) {
      if (!c.place || !(W(c.semainesRelation) & W(c.domaineCours) & W(semaines)) || c.duree == 0) return;
      PourChaquePlace(c.placeCours, uint64_t(c.placeCours) + c.duree - 1, tableau.Nombre(), [&](uint32_t p) {
        // The first course writes its number, the same course met again through another resource
        // changes nothing, and a different one turns the value into the mask. Setting bits is
        // enough, because the mask has all the value bits set.
        const uint32_t v = tableau[p] & MasqueValeurOccupation;
        const uint32_t numero = c.cours & MasqueValeurOccupation;
        if (v == 0) tableau[p] |= numero;
        else if (v != numero) tableau[p] |= MasqueValeurOccupation;
      });
    });
  };
  // RessourcesLiees receives the marking routine to run on the resources it visits; without it,
  // only the courses of the resource reached above are marked.
  if (PortOccupation().RessourcesLiees) PortOccupation().RessourcesLiees(marquer);
  else marquer();
}

// Adds flags to what the array already holds and leaves its values alone; the caller empties it
// beforehand if it wants this resource only.
void CalculerDisponibilitesRessourceCourante(TTableauParPlace& tableau, const TypeDomaineHebdomadaire& semaines) {
  PositionRessource position;
  const uint8_t genre = GenreCourant();
  if ((genre == GenreTD || genre == GenreOption) && PortOccupation().AllerALaRessourcePrincipale)
    PortOccupation().AllerALaRessourcePrincipale();
  for (TypeGenreDisponibilite g : {TypeGenreDisponibilite::GRDisponibilite, TypeGenreDisponibilite::GRVoeu}) {
    const uint32_t bit = g == TypeGenreDisponibilite::GRVoeu ? BitVoeu : BitIndispo;
    const uint32_t toutes = g == TypeGenreDisponibilite::GRVoeu ? BitVoeuToutesSemaines : BitIndispoToutesSemaines;
    ParcourirDisponibilites(g, semaines, [&](const TypeDisponibiliteLue& d) {
      // True when no requested week is missing from the record: with weeks 3 to 6 requested, a
      // record on 1 to 10 qualifies and one on 4 to 10 does not.
      const bool toutesSemaines = (W(semaines) & ~W(d.semaines)) == 0;
      PourChaquePlace(d.debut, d.fin, tableau.Nombre(), [&](uint32_t p) {
        // The "all weeks" bit is cleared before being decided, so the last record covering the
        // place settles it.
        tableau[p] = (tableau[p] | bit) & ~toutes;
        if (toutesSemaines) tableau[p] |= toutes;
      });
    });
  }
}

// Replaces the resource's records by one record per flagged place and kind, each on the full set
// of weeks; the "all weeks" bits are not consulted. avantAppel runs before the deletion and before
// each addition. A false result may come after the old records are gone and some new ones written.
bool EcrireDisponibilitesRessource(const TTableauParPlace& tableau, const std::function<void()>& avantAppel) {
  const TypePortOccupation& port = PortOccupation();
  // Both operations are checked before anything is deleted, so a port lacking one of them leaves
  // the records untouched.
  if (!port.SupprimerDisponibilitesRessource || !port.AjouterDisponibiliteRessource) return false;
  auto ajouter = [&](TypeGenreDisponibilite genre, uint32_t p) {
    if (avantAppel) avantAppel();
    return port.AjouterDisponibiliteRessource(genre, p, p, DomainePlein);
  };
  if (avantAppel) avantAppel();
  if (!port.SupprimerDisponibilitesRessource()) return false;
  for (uint32_t p = 0; p < tableau.Nombre(); ++p) {
    const uint32_t code = tableau[p];
    if ((code & BitIndispo) && !ajouter(TypeGenreDisponibilite::GRDisponibilite, p)) return false;
    if ((code & BitVoeu) && !ajouter(TypeGenreDisponibilite::GRVoeu, p)) return false;
  }
  return true;
}

// The set must already have its size: it is emptied, not resized, and a set of size zero receives
// nothing. Ranges are cut to the bits it can hold, and the weeks of the records play no part in
// the marking.
void LireDisponibilitesCours(TypeOccupation& occupation, TypeGenreDisponibilite genre) {
  ViderOccupation(occupation);
  const uint64_t n = uint64_t(occupation.size()) * 32;
  auto marquer = [&](const TypeDisponibiliteLue& d) {
    if (d.debut >= n || d.fin < d.debut) return;
    const uint64_t fin = std::min<uint64_t>(d.fin, n - 1);
    for (uint64_t p = d.debut; p <= fin; ++p) MarquerPlaceOccupation(occupation, uint32_t(p));
  };
  if (PortOccupation().DisponibilitesCoursCourant) {
    PortOccupation().DisponibilitesCoursCourant(genre, marquer);
    return;
  }
  ParcourirDisponibilitesDuCours(
      [&] {
        marquer(LueDe(DisponibiliteCoursCourante()));
        return false;
      },
      uint8_t(genre), true, 0);
}

bool EcrireDisponibilitesCours(const TypeOccupation& occupation, TypeGenreDisponibilite genre,
                               const TypeDomaineHebdomadaire& semaines) {
  const TypePortOccupation& port = PortOccupation();
  if (!port.AjouterDisponibiliteCours) return false;
  const uint32_t n = NombrePlaces();
  // On the full set of weeks the old records of this kind are deleted outright. Otherwise only the
  // given weeks are taken out over the whole grid, so that availabilities on other weeks survive.
  // An empty grid has nothing to take out, and its last place, n - 1, would wrap.
  if (semaines == DomainePlein) {
    if (!port.SupprimerDisponibilitesCoursDuGenre || !port.SupprimerDisponibilitesCoursDuGenre(genre)) return false;
  } else {
    if (!port.EnleverDisponibiliteCours || (n != 0 && !port.EnleverDisponibiliteCours(genre, 0, n - 1, semaines)))
      return false;
  }
  // The set may be expressed on the parameters' grid, with its own number of places; its ranges
  // are then converted to the week grid before being stored.
  const bool autreGrille = port.SurGrilleParametres && port.SurGrilleParametres();
  uint64_t nombre = autreGrille && port.NombrePlacesGrilleParametres ? port.NombrePlacesGrilleParametres() : n;
  nombre = std::min<uint64_t>(nombre, uint64_t(occupation.size()) * 32);
  // Neighbouring places are joined into one record: places 3, 4, 5 and 9 give the ranges 3..5 and
  // 9..9. The loop header has no step, so each path through the body must move p forward.
  for (uint64_t p = 0; p < nombre;) {
    if (!PlaceDansOccupation(occupation, uint32_t(p))) {
      ++p;
      continue;
    }
    uint64_t b = p;
    while (b + 1 < nombre && PlaceDansOccupation(occupation, uint32_t(b + 1))) ++b;
    uint32_t debut = uint32_t(p), fin = uint32_t(b);
    // Moves on before the conversion, which can change debut and fin and, when it fails, skips the
    // range through continue.
    p = b + 1;
    if (autreGrille && !(port.ConvertirVersGrilleSemaine && port.ConvertirVersGrilleSemaine(debut, fin))) continue;
    if (!port.AjouterDisponibiliteCours(genre, debut, fin, semaines)) return false;
  }
  return true;
}

// ---- Changed courses -------------------------------------------------------------------------

VT_INSTANCE_STATIQUE(CoursModifies, TypeIndices)

void ViderCoursModifies() { ReinitialiserIndices(CoursModifies()); }

// Tells each listed course that can be read, then refreshes the displays once for the whole list,
// and not at all when it was empty.
void ActualiserCoursModifies() {
  const TypePortOccupation& port = PortOccupation();
  // A copy to iterate on, with ranks starting at 1; its count is still needed after the shared
  // list has been emptied.
  const TypeIndices liste = CoursModifies();
  // The list stays whole while its courses are told: whether a son's father
  // is also listed is asked of it.
  for (uint32_t i = 1; i <= liste.Nombre; ++i) {
    const uint32_t cours = IndiceA(liste, i);
    if (port.CoursLisible && !port.CoursLisible(cours)) continue;
    // A son whose father is also listed is passed with false, a course without a listed father
    // with true.
    const bool pereListe = port.PereDuCoursListe && port.PereDuCoursListe(cours);
    if (port.ActualiserCours) port.ActualiserCours(cours, !pereListe);
  }
  ViderCoursModifies();
  if (liste.Nombre != 0 && port.ActualiserAffichages) port.ActualiserAffichages();
}

// ---- Companion files ---------------------------------------------------------------------

uint32_t SupprimerFichiersAnnexesObsoletes(const std::filesystem::path& fichierBase, const TypeVersion& version) {
  // Version 3 loses both kinds of file, version 5 only ".rlp", and version 7.0.0 or later nothing,
  // in which case the folder is not even read.
  std::vector<std::string> extensions;
  if (EstAnterieureA(version, {4, 0, 99})) extensions.push_back(".dis");
  if (EstAnterieureA(version, {7, 0, 0})) extensions.push_back(".rlp");
  if (extensions.empty()) return 0;
  auto minuscules = [](std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // A bare file name has no parent path, so the current folder is searched.
  const std::filesystem::path dossier = fichierBase.has_parent_path() ? fichierBase.parent_path() : ".";
  // Names and extensions are compared in lower case, so "BASE.DIS" is matched for "base" even
  // where the file system distinguishes case.
  const std::string tronc = minuscules(fichierBase.stem().string());
  uint32_t supprimes = 0;
  std::error_code erreur;
  // With the error code, a folder that cannot be opened gives an empty traversal and a result of 0
  // rather than an exception.
  for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur)) {
    std::error_code e2;
    if (!entree.is_regular_file(e2)) continue;
    const std::filesystem::path& p = entree.path();
    if (minuscules(p.stem().string()) != tronc) continue;
    const std::string ext = minuscules(p.extension().string());
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
    // Only files actually removed are counted; one that resists is passed over and the search goes
    // on.
    if (std::filesystem::remove(p, e2)) ++supprimes;
  }
  return supprimes;
}

// One value for the whole program, starting at 1 and returned by reference, so an assignment
// through it is seen by every later reader.
uint8_t& PinceauDisponibilite() {
  static uint8_t pinceau = 1;
  return pinceau;
}

}  // namespace vt
