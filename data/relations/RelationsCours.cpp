/*
 * Finds the course relations of a resource or a course through two sorted indexes. Two helpers do
 * the index work: they enter at a partial key and go on while the course or the resource stays the
 * same, handing each record to a visitor. The public functions are mostly visitors over these
 * helpers that collect numbers, count, or merge weeks, and a visitor answering false ends the
 * visit early. Functions that fill a list clear it first, so an empty list means nothing was
 * found.
 */
#include "data/relations/RelationsCours.h"

#include "data/commun/RoutinesTable.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/Curseurs.h"

namespace vt {

namespace {

// The fields not set stay 0, so the key sorts ahead of the relations it is meant to find; with
// cours 0 it enters at the resource's first relation.
TypeRelationCoursXi CleRessource(uint32_t ressource, uint32_t cours) {
  TypeRelationCoursXi c{};
  c.ressource = ressource;
  c.cours = cours;
  return c;
}
TypeRelationCoursXi CleCours(uint32_t cours, TypeGenreRessource genre) {
  TypeRelationCoursXi c{};
  c.cours = cours;
  c.genre = genre;
  return c;
}

// The relations of a course from the genre given, in index 4 order, while
// the visitor answers true.
template <class F>
void RelationsDuCoursDepuis(uint32_t cours, TypeGenreRessource genre, F&& f) {
  const TypeRelationCoursXi cle = CleCours(cours, genre);
  ParcourirIndex(XiRelationCours, IRC_CoursGenreRessource, &cle, [&](const TypeRelationCoursXi& r, uint32_t n) {
    // The course is compared before the visitor runs, so the visitor does not see a relation of
    // the next course and its own false answer can serve to stop early.
    return r.cours == cours && f(r, n);
  });
}
// The counterpart over index 3: the relations of one resource from a given course on, in course
// order.
template <class F>
void RelationsDeLaRessourceDepuis(uint32_t ressource, uint32_t cours, F&& f) {
  const TypeRelationCoursXi cle = CleRessource(ressource, cours);
  ParcourirIndex(XiRelationCours, IRC_RessourceCours, &cle, [&](const TypeRelationCoursXi& r, uint32_t n) {
    return r.ressource == ressource && f(r, n);
  });
}

}  // namespace

bool TRelationCours::Lire(uint32_t relation, TypeRelationCoursXi& r) {
  // Cleared before the checks, so a buffer reused in a loop does not keep the previous relation
  // after a failure.
  r = TypeRelationCoursXi{};
  if (!XiRelationCours || relation == 0 || !XiExiste(XiRelationCours, relation)) return false;
  return XiLireDans(XiRelationCours, relation, &r);
}

void TRelationCours::RelationsDuCours(uint32_t cours, TCardinalDynArray& relations) {
  relations.clear();
  RelationsDuCoursDepuis(cours, TypeGenreRessource(0), [&](const TypeRelationCoursXi&, uint32_t n) {
    relations.push_back(n);
    return true;
  });
}

void TRelationCours::RelationsDuCoursDuGenre(uint32_t cours, TypeGenreRessource genre, TCardinalDynArray& relations) {
  relations.clear();
  RelationsDuCoursDepuis(cours, genre, [&](const TypeRelationCoursXi& r, uint32_t n) {
    // The key enters at this kind and its relations lie together, so the first other kind ends the
    // visit. If the course has none of this kind, that happens on the first record and the list
    // stays empty.
    if (r.genre != genre) return false;
    relations.push_back(n);
    return true;
  });
}

void TRelationCours::RelationsDuCoursDuGenreSurDomaine(uint32_t cours, TypeGenreRessource genre,
                                                       TCardinalDynArray& relations, uint64_t semaines) {
  relations.clear();
  RelationsDuCoursDepuis(cours, genre, [&](const TypeRelationCoursXi& r, uint32_t n) {
    if (r.genre != genre) return false;
    // Weeks are not part of the index order, so a relation that misses them is passed over without
    // ending the visit.
    if (SemainesSeRencontrent(r.semaines, semaines)) relations.push_back(n);
    return true;
  });
}

uint32_t TRelationCours::NombreRelationsDuCours(uint32_t cours) {
  uint32_t nombre = 0;
  RelationsDuCoursDepuis(cours, TypeGenreRessource(0), [&](const TypeRelationCoursXi&, uint32_t) {
    ++nombre;
    return true;
  });
  return nombre;
}

void TRelationCours::RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations) {
  relations.clear();
  RelationsDeLaRessourceDepuis(ressource, 0, [&](const TypeRelationCoursXi&, uint32_t n) {
    relations.push_back(n);
    return true;
  });
}

void TRelationCours::RelationsDeLaRessourceSurDomaine(uint32_t ressource, uint64_t semaines,
                                                      TCardinalDynArray& relations) {
  relations.clear();
  RelationsDeLaRessourceDepuis(ressource, 0, [&](const TypeRelationCoursXi& r, uint32_t n) {
    if (SemainesSeRencontrent(r.semaines, semaines)) relations.push_back(n);
    return true;
  });
}

void TRelationCours::CoursDeLaRessourceSaufPeres(uint32_t ressource, TCardinalDynArray& cours) {
  cours.clear();
  RelationsDeLaRessourceDepuis(ressource, 0, [&](const TypeRelationCoursXi& r, uint32_t) {
    TypeCoursXi c{};
    // A relation whose course cannot be read is left out, just as one whose course is a father.
    if (XiCours && XiExiste(XiCours, r.cours) && XiLireDans(XiCours, r.cours, &c) &&
        Parente(c) != TypeParenteCours::CoursPere)
      cours.push_back(uint32_t{r.cours});
    return true;
  });
}

void ViderRelationCours(TypeRelationCoursXi& r) { r = TypeRelationCoursXi{}; }

VT_DEFINIR_ROUTINES_POSITION(RelationsCours, XiRelationCours)

void RelationsRessourceCours(uint32_t ressource, uint32_t cours, TCardinalDynArray& relations) {
  relations.clear();
  RelationsDeLaRessourceDepuis(ressource, cours, [&](const TypeRelationCoursXi& r, uint32_t n) {
    // Relations with one course are adjacent in index 3, so the first other course means there are
    // no more.
    if (r.cours != cours) return false;
    relations.push_back(n);
    return true;
  });
}

uint32_t PremiereRelationRessourceCours(uint32_t ressource, uint32_t cours) {
  TCardinalDynArray relations;
  RelationsRessourceCours(ressource, cours, relations);
  // 0 can stand for none because Lire refuses it as a relation number.
  return relations.empty() ? 0 : relations.front();
}

uint64_t SemainesRelationsRessourceCours(uint32_t ressource, uint32_t cours) {
  uint64_t semaines = 0;
  RelationsDeLaRessourceDepuis(ressource, cours, [&](const TypeRelationCoursXi& r, uint32_t) {
    if (r.cours != cours) return false;
    // Weeks 1 and 2 (0x6) joined with weeks 3 and 4 (0x18) give 0x1E. A result of 0 does not tell
    // a missing relation from relations without weeks.
    semaines |= r.semaines;
    return true;
  });
  return semaines & MasqueSemainesRelation;
}

}  // namespace vt
