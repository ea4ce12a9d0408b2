/*
 * Crosses resources, courses, partitions and composition links by moving the shared table cursors
 * and calling back. A walk gathers article numbers into local storage first, from TRelationCours
 * or ParcourirIndex, then loads the records of an entry and runs the caller's closure on them.
 * Since the numbers are held before the first call, a callback that moves cursors does not disturb
 * the iteration. TPositionXi objects bring cursors back when a walk ends, and some walks also
 * reload their starting record by hand. The list and count functions take no callback and work on
 * local copies or index visits.
 */
#include "data/relations/ParcoursCours.h"

#include <algorithm>
#include <vector>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/TableRessources.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// One relation of a walk, or a room group's run: the relation the cursor
// stands on (the run's last), its course and its weeks.
struct TypeEntree {
  uint32_t relation;
  uint32_t cours;
  // Cut to weeks 1 to 52 for a room group's joined runs, as stored otherwise; the week tests apply
  // the mask themselves.
  uint64_t semaines;
};

// Number 0 means no resource and is refused before TSalle is asked.
bool EstGroupeDeSalles(uint32_t ressource) { return ressource != 0 && TSalle::EstGroupeDeSalles(ressource); }

// The relations of resource R in index 3 order, a room group's runs joined
// unless separement.
std::vector<TypeEntree> EntreesDeLaRessource(uint32_t ressource, bool separement) {
  std::vector<TypeEntree> entrees;
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  // Only room groups are joined; another resource with two relations to one course keeps two
  // entries.
  const bool runs = !separement && EstGroupeDeSalles(ressource);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(n, r) || r.ressource != ressource) continue;
    // Comparing with the last entry is enough because index 3 sorts by course, so relations to the
    // same course follow each other. Relations 31 (weeks 1 and 2, 0x6) and 32 (weeks 3 and 4,
    // 0x18) with course 7 become one entry: relation 32, weeks 0x1E.
    if (runs && !entrees.empty() && entrees.back().cours == r.cours) {
      entrees.back().relation = n;
      entrees.back().semaines = (entrees.back().semaines | r.semaines) & MasqueSemainesRelation;
      continue;
    }
    entrees.push_back({n, r.cours, runs ? (r.semaines & MasqueSemainesRelation) : r.semaines});
  }
  return entrees;
}

// The course test of a walk from a resource; the course read into c.
bool PasseTestCours(const TypeEntree& e, uint64_t semaines, bool inclureVides, bool toutesSemaines, TypeCoursXi& c) {
  const bool premier = toutesSemaines || SemainesSeRencontrent(e.semaines, semaines) ||
                       (inclureVides && SemainesVidesRelation(e.semaines));
  if (!premier) return false;
  // The course must exist even with toutesSemaines. It is read into the caller's buffer, so the
  // course cursor stays where it is.
  if (!XiCours || !XiExiste(XiCours, e.cours) || !XiLireDans(XiCours, e.cours, &c)) return false;
  // The relation's weeks are first cut to those asked for, and what remains must meet the course's
  // potential weeks. With relation weeks 1 to 4, asked weeks 3 to 6 and potential weeks 5 to 8,
  // weeks 3 and 4 remain and the test fails, although asked and potential weeks overlap.
  return toutesSemaines ||
         SemainesSeRencontrent(e.semaines & semaines, c.domainePotentiel.semaines.Semaines());
}

// Makes article n current. Existence is checked before the read, so 0 or a number no longer in the
// table gives false.
bool Charger(void* xi, uint32_t n) { return xi && n != 0 && XiExiste(xi, n) && XiLire(xi, n); }

// A table without a handle reads as having no current article, which callers treat like 0.
uint32_t Courant(const void* xi) { return xi ? XiArticleCourant(xi) : 0; }

}  // namespace

// ---- Courses of a resource -----------------------------------------------------------------

bool ParcourirCoursDeLaRessource(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                 bool inclureVides, bool toutesSemaines) {
  if (!toutesSemaines && !inclureVides && SemainesVidesRelation(semaines)) return false;
  // The number is kept in a local because the callback may move the resource cursor, and the
  // reload below needs it.
  const uint32_t ressource = Courant(XiRessource);
  if (ressource == 0) return false;
  // These objects live until the function returns, so the three cursors also come back when the
  // callback stops the walk early.
  TPositionXi pr(XiRessource), pc(XiCours), pl(XiRelationCours);
  for (const TypeEntree& e : EntreesDeLaRessource(ressource, separement)) {
    TypeCoursXi c;
    if (!PasseTestCours(e, semaines, inclureVides, toutesSemaines, c)) continue;
    Charger(XiRelationCours, e.relation);
    Charger(XiCours, e.cours);
    if (appel && appel()) return true;
    // Puts the resource back for the next call; the relation and the course are loaded afresh at
    // each turn anyway.
    Charger(XiRessource, ressource);
  }
  return false;
}

void ParcourirCoursDesRessources(const TCardinalDynArray& ressources, uint64_t semaines, const TAppelParcours& appel) {
  TPositionXi pr(XiRessource);
  // The answer of the inner walk is dropped: a callback answering true ends the courses of that
  // resource, and the next resource is still walked.
  for (uint32_t r : ressources)
    if (Charger(XiRessource, r)) ParcourirCoursDeLaRessource(appel, false, semaines, false, false);
}

void CoursDeLaRessource(uint32_t ressource, bool separement, bool toutesSemaines, bool inclureVides,
                        uint64_t semaines, bool placesSeulement, TCardinalDynArray& cours) {
  cours.clear();
  if (!toutesSemaines && !inclureVides && SemainesVidesRelation(semaines)) return;
  if (!TRessource::Existe(ressource)) return;
  const uint32_t nombrePlaces = NombrePlaces();
  for (const TypeEntree& e : EntreesDeLaRessource(ressource, separement)) {
    TypeCoursXi c;
    if (!PasseTestCours(e, semaines, inclureVides, toutesSemaines, c)) continue;
    // Places count from 0, so with 100 places a course at place 99 is kept and one at place 100 is
    // left out.
    if (placesSeulement && c.place >= nombrePlaces) continue;
    cours.push_back(uint32_t{e.cours});
  }
}

bool ParcourirCoursDeLaRessourceParIndex(bool toutesSemaines, uint64_t semaines, const TAppelParcours& appel) {
  if (!toutesSemaines && SemainesVidesRelation(semaines)) return false;
  const uint32_t ressource = Courant(XiRessource);
  if (ressource == 0) return false;
  TPositionXi pr(XiRessource), pc(XiCours), pl(XiRelationCours);
  // Passing false for separement joins a room group's runs, so such a group gives one call per
  // course.
  for (const TypeEntree& e : EntreesDeLaRessource(ressource, false)) {
    if (!toutesSemaines && !SemainesSeRencontrent(e.semaines, semaines)) continue;
    Charger(XiCours, e.cours);
    const bool stop = appel && appel();
    Charger(XiRessource, ressource);
    // The relation is loaded after the call, not before it: a callback here can rely on the
    // resource and course cursors but not on the relation cursor.
    Charger(XiRelationCours, e.relation);
    if (stop) return true;
  }
  return false;
}

bool ParcourirCoursDeLaSalleEtDeSesSalles(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                          bool inclureVides, bool toutesSemaines) {
  if (!toutesSemaines && !inclureVides && SemainesVidesRelation(semaines)) return false;
  const uint32_t salle = Courant(XiRessource);
  if (salle == 0) return false;
  TCardinalDynArray salles;
  TRessource::RessourcesDuGenre(G::Salle, salles);
  bool stop = false;
  for (uint32_t s : salles) {
    // The list holds the rooms of the whole base; the starting room itself and those that name it
    // as their group pass.
    if (s != salle && TSalle::GroupeDeLaSalle(s) != salle) continue;
    if (!Charger(XiRessource, s)) continue;
    if ((stop = ParcourirCoursDeLaRessource(appel, separement, semaines, inclureVides, toutesSemaines))) break;
  }
  // No TPositionXi is held in this function, so the starting room is reloaded here, both after a
  // full walk and after a stop.
  Charger(XiRessource, salle);
  return stop;
}

// ---- Resources of a course -----------------------------------------------------------------

void RessourcesDuCours(uint32_t cours, bool toutesSemaines, uint64_t semaines, TCardinalDynArray& ressources) {
  ressources.clear();
  if (!toutesSemaines && SemainesVidesRelation(semaines)) return;
  PourChaqueRelationDuCours(cours, [&](uint32_t, const TypeRelationCoursXi& r) {
    if (toutesSemaines || SemainesSeRencontrent(r.semaines, semaines)) ressources.push_back(uint32_t{r.ressource});
  });
  // Relations come by kind and then resource, so the numbers are not ascending overall, and one
  // resource may appear several times. Sorting puts equal numbers side by side, which std::unique
  // requires: 12, 12, 5 becomes 5, 12.
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
}

bool ParcourirRessourcesDuCours(const TAppelParcours& appel, bool separement, uint64_t semaines,
                                bool toutesSemaines) {
  if (!toutesSemaines && SemainesVidesRelation(semaines)) return false;
  const uint32_t cours = Courant(XiCours);
  if (cours == 0) return false;
  TPositionXi pr(XiRessource), pl(XiRelationCours);
  TCardinalDynArray relations, collectees;
  TRelationCours::RelationsDuCours(cours, relations);
  // The index moves inside the body, by one for a plain resource and by a whole run for a room
  // group.
  for (size_t i = 0; i < relations.size();) {
    TypeRelationCoursXi r;
    // Weeks are tested on the relation that opens a run; the scan further down extends the run by
    // resource alone.
    if (!TRelationCours::Lire(relations[i], r) ||
        (!toutesSemaines && !SemainesSeRencontrent(r.semaines, semaines))) {
      ++i;
      continue;
    }
    if (!EstGroupeDeSalles(r.ressource)) {
      collectees.push_back(relations[i++]);
      continue;
    }
    // The run of this room group in the course: its relations lie together in index 4.
    size_t fin = i + 1;
    TypeRelationCoursXi suivante;
    // Stops at the first relation of another resource, or one that does not read. With relations
    // 31 and 32 of room group 8 and 33 of room 9, starting at 31 gives fin = 2: the joined form
    // keeps 32, the separate form keeps 31 and 32, and the walk resumes at 33.
    while (fin < relations.size() && TRelationCours::Lire(relations[fin], suivante) &&
           suivante.ressource == r.ressource)
      ++fin;
    if (separement)
      collectees.insert(collectees.end(), relations.begin() + i, relations.begin() + fin);
    else
      collectees.push_back(relations[fin - 1]);
    i = fin;
  }
  for (uint32_t n : collectees) {
    if (!Charger(XiRelationCours, n)) continue;
    // Takes the resource from the relation just made current, so it has to follow that load.
    Charger(XiRessource, RelationCoursCourante().ressource);
    const bool stop = appel && appel();
    // The course cursor has no TPositionXi here; reloading before the stop test leaves it on the
    // starting course on both ways out.
    Charger(XiCours, cours);
    if (stop) return true;
  }
  return false;
}

bool ParcourirRessourcesDuGenreDuCours(G genre, const TAppelParcours& appel, uint64_t semaines, bool toutesSemaines) {
  const uint32_t cours = Courant(XiCours);
  if (cours == 0) return false;
  TPositionXi pr(XiRessource), pl(XiRelationCours);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCoursDuGenre(cours, genre, relations);
  bool stop = false;
  for (size_t i = 0; i < relations.size() && !stop; ++i) {
    TypeRelationCoursXi r;
    if (!TRelationCours::Lire(relations[i], r)) continue;
    Charger(XiRessource, r.ressource);
    if (!toutesSemaines && !SemainesSeRencontrent(r.semaines, semaines)) continue;
    uint32_t derniere = relations[i];
    // The look-ahead does not advance i, so a run is not collapsed: relations 31, 32 and 33 of one
    // room group, all meeting the weeks, give three calls, each with the relation cursor on 33.
    if (genre == G::Salle && EstGroupeDeSalles(r.ressource)) {
      TypeRelationCoursXi suivante;
      for (size_t j = i + 1;
           j < relations.size() && TRelationCours::Lire(relations[j], suivante) && suivante.ressource == r.ressource;
           ++j)
        derniere = relations[j];
    }
    Charger(XiRelationCours, derniere);
    stop = appel && appel();
  }
  // The course is put back once, after the last call. The loop runs on the list and does not need
  // the cursor between calls.
  Charger(XiCours, cours);
  return stop;
}

// Counts relations, not distinct resources: a resource with two relations to the course adds 2.
uint32_t NombreRessourcesDuCours(uint32_t cours) { return TRelationCours::NombreRelationsDuCours(cours); }

// ---- Composition links and partitions ------------------------------------------------------

bool ParcourirSallesDuGroupeCourant(const TAppelParcours& appel) {
  const uint32_t groupe = Courant(XiRessource);
  if (groupe == 0 || !XiRelationRessources) return false;
  TPositionXi pr(XiRessource), pl(XiRelationRessources);
  // The second resource stays 0 in the key, so the index is entered ahead of the group's first
  // room link.
  TypeRelationRessourcesXi cle{};
  cle.genre1 = G::Salle;
  cle.ressource1 = groupe;
  cle.genre2 = G::Salle;
  TCardinalDynArray salles;
  ParcourirIndex(XiRelationRessources, IRR_Ressource1Ressource2, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t) {
                   // The first link outside this group's rooms ends the index visit; the group's
                   // own link is only skipped.
                   if (l.genre1 != G::Salle || l.ressource1 != groupe || l.genre2 != G::Salle) return false;
                   if (l.ressource2 != groupe) salles.push_back(uint32_t{l.ressource2});
                   return true;
                 });
  for (uint32_t s : salles)
    if (Charger(XiRessource, s) && appel && appel()) return true;
  return false;
}

bool ParcourirClasseDeLaPartieCourante(const TAppelParcours& appel) {
  const uint32_t partie = Courant(XiRessource);
  if (partie == 0 || !XiRelationRessources) return false;
  const G genre = XiRessource->genre;
  if (genre != G::TD && genre != G::Option) return false;
  TPositionXi pr(XiRessource), pl(XiRelationRessources);
  TypeRelationRessourcesXi cle{};
  cle.genre2 = genre;
  cle.ressource2 = partie;
  cle.genre1 = G::Classe;
  uint32_t classe = 0;
  ParcourirIndex(XiRelationRessources, IRR_Ressource2Ressource1, &cle,
                 [&](const TypeRelationRessourcesXi& l, uint32_t) {
                   // The visitor answers false at once, so just the first link found from the key
                   // is looked at. If it is not a class link of this part, classe stays 0 and the
                   // callback is not run.
                   if (l.genre1 == G::Classe && l.ressource2 == partie) classe = l.ressource1;
                   return false;
                 });
  // True means that the callback ran and answered true, not merely that a class was found.
  return classe != 0 && Charger(XiRessource, classe) && appel && appel();
}

bool ParcourirPartitionsDeLaClasseCourante(G genre, const TAppelParcours& appel) {
  const uint32_t classe = Courant(XiRessource);
  if (classe == 0 || XiRessource->genre != G::Classe || !XiPartition) return false;
  TPositionXi pr(XiRessource), pp(XiPartition);
  TypePartitionXi cle{};
  cle.classe = classe;
  TCardinalDynArray partitions;
  ParcourirIndex(XiPartition, IP_ClasseNom, &cle, [&](const TypePartitionXi& p, uint32_t n) {
    if (p.classe != classe) return false;
    // An empty name marks the partition of the options. Any genre other than Option selects the
    // named partitions, not TD alone.
    const bool options = p.nom.longueur == 0;
    if (options == (genre == G::Option)) partitions.push_back(n);
    return true;
  });
  for (uint32_t p : partitions)
    if (Charger(XiPartition, p) && appel && appel()) return true;
  return false;
}

uint32_t NombreRessourcesDeLaPartition(uint32_t partition) {
  if (!XiPartition || !XiExiste(XiPartition, partition)) return 0;
  // The argument is an article number while RessourcesDeLaPartition takes the ident, so the record
  // is read first to get from one to the other.
  TypePartitionXi p{};
  XiLireDans(XiPartition, partition, &p);
  TCardinalDynArray membres;
  RessourcesDeLaPartition(p.ident, membres);
  return uint32_t(membres.size());
}

namespace {

// The class is the first kind of the links of its TD groups and options.
G PremierGenre(G genre) { return genre == G::TD || genre == G::Option ? G::Classe : genre; }

// Mode 2 narrows mode 1: a link with deplie set but not visible fails both.
bool DansMode(const TypeRelationRessourcesXi& l, int32_t mode) {
  return mode == 0 || (l.visible == 1 && (mode == 1 || l.deplie == 1));
}

}  // namespace

bool ParcourirRelationsRessourcesDuGenre(int32_t mode, G genre, const TAppelParcours& appel, bool tousGenres2) {
  if (mode < 0 || mode > 2 || !XiRelationRessources) return false;
  TPositionXi pl(XiRelationRessources);
  TPositionXi pr(mode == 2 ? static_cast<void*>(XiRessource) : nullptr);
  // Mode 2 walks in display order (index 5: shown, marked, kind, sort keys, names).
  const int32_t index = mode == 2 ? IRR_VisibleDeplieTri : IRR_Ressource1Ressource2;
  TypeRelationRessourcesXi cle{};
  cle.genre1 = genre;
  if (mode == 2) {
    cle.visible = cle.deplie = 1;
    // The sort keys start at the bottom of the signed range so that links with negative keys are
    // not passed over, as they would be from keys left at 0.
    cle.cleTri1 = cle.cleTri2 = cle.cleTri3 = cle.cleTri4 = -2147483647;
  } else {
    cle.genre2 = genre;
  }
  TCardinalDynArray liens;
  ParcourirIndex(XiRelationRessources, index, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t n) {
    // In mode 2 the index groups links by visible and deplie, so the first one without them ends
    // the visit. In the other modes hidden links lie among the shown ones and must be filtered by
    // DansMode, not stop the walk.
    if (l.genre1 != genre || (mode == 2 && (l.visible != 1 || l.deplie != 1))) return false;
    if (DansMode(l, mode) && (tousGenres2 || l.genre2 == genre)) liens.push_back(n);
    return true;
  });
  for (uint32_t n : liens)
    if (Charger(XiRelationRessources, n) && appel && appel()) return true;
  return false;
}

// ---- Counts of a kind --------------------------------------------------------------------

uint32_t NombreRessourcesDuGenre(G genre, int32_t mode) {
  if (mode == 0) return CompterRessourcesDuGenre(genre);
  if ((mode != 1 && mode != 2) || !XiRelationRessources) return 0;
  const G premier = PremierGenre(genre);
  TypeRelationRessourcesXi cle{};
  cle.genre1 = premier;
  cle.genre2 = genre;
  cle.visible = 1;
  // Mode 1 enters at the shown links that are not marked and runs on through the marked ones; mode
  // 2 enters directly at the marked ones. With 5 shown links of which 2 are marked, the results
  // are 5 and 2.
  cle.deplie = mode == 2 ? 1 : 0;
  uint32_t nombre = 0;
  ParcourirIndex(XiRelationRessources, IRR_GenresVisibleDeplie, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.genre1 != premier || l.genre2 != genre || l.visible != 1) return false;
    if (mode == 1 || l.deplie == 1) ++nombre;
    return true;
  });
  return nombre;
}

// The second kind is not tested, so links from a group to any kind of resource count.
uint32_t NombreRelationsMarqueesDesGroupes() {
  if (!XiRelationRessources) return 0;
  uint32_t nombre = 0;
  TypeRelationRessourcesXi cle{};
  cle.genre1 = G::Groupe;
  cle.visible = cle.deplie = 1;
  cle.cleTri1 = cle.cleTri2 = cle.cleTri3 = cle.cleTri4 = -2147483647;
  ParcourirIndex(XiRelationRessources, IRR_VisibleDeplieTri, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t) {
    if (l.visible != 1 || l.deplie != 1 || l.genre1 != G::Groupe) return false;
    ++nombre;
    return true;
  });
  return nombre;
}

// The extended count ignores mode for groups, and adds classes, TD groups and options together for
// classes: 4, 6 and 3 give 13. Other kinds give 0.
uint32_t NombreRessourcesDuGenreEtendu(G genre, int32_t mode, bool etendu) {
  if (!etendu) return NombreRessourcesDuGenre(genre, mode);
  if (genre == G::Groupe) return NombreRelationsMarqueesDesGroupes();
  if (genre == G::Classe)
    return NombreRessourcesDuGenre(G::Classe, mode) + NombreRessourcesDuGenre(G::TD, mode) +
           NombreRessourcesDuGenre(G::Option, mode);
  return 0;
}

// The closure holds a reference, so the counter must outlive it. Answering false lets a walk run
// to its end, leaving the number of calls in the counter.
TAppelParcours IncrementerCompteur(int32_t& compteur) {
  return [&compteur] {
    ++compteur;
    return false;
  };
}

}  // namespace vt
