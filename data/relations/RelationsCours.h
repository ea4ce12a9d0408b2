#pragma once
// The course relations as every layer reads them: one relation says that one
// resource takes part in one course during a set of weeks. A resource may
// have several relations with the same course, and the weeks of a relation
// need not cover the course's. The stored and memory records, the table's
// handle and the reading class TRelationCours live here, below the tables
// and walks that read them; the table itself is the timetable domain's.

#include <cstddef>
#include <cstdint>

#include "foundation/calendar/TypeDomaine.h"
#include "database/services/TypesNoyau.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

#pragma pack(push, 1)
// The stored record of the current format (from 6.0.99).
struct TypeRelationCoursStockee {
  uint32_t ident;
  uint32_t identRessource;
  uint32_t identCours;
  uint64_t domaineRelation;  // bit n for week n, weeks 1 to 52
};
static_assert(sizeof(TypeRelationCoursStockee) == 20 && offsetof(TypeRelationCoursStockee, domaineRelation) == 12);

// Files before 6.0.99: references as file positions, no IDENT.
struct TypeRelationCoursStockeeAvant7_0_0 {
  uint32_t positionRessource;
  uint32_t positionCours;
  uint64_t semaines;
};
static_assert(sizeof(TypeRelationCoursStockeeAvant7_0_0) == 16);

// The memory record: references as article numbers, the resource's kind
// copied in so that a course's relations of one kind lie together.
struct TypeRelationCoursXi {
  uint32_t position;
  uint32_t ident;  // negative (as signed) for a local relation
  uint32_t ressource;
  uint32_t cours;
  TypeGenreRessource genre;
  uint64_t semaines;
  // A relation the placement engine adds for the length of a calculation;
  // never written to a file or a command.
  uint8_t local;
  uint8_t reserve[2];
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationCoursXi) == 28);
static_assert(offsetof(TypeRelationCoursXi, ressource) == 8 && offsetof(TypeRelationCoursXi, cours) == 12);
static_assert(offsetof(TypeRelationCoursXi, genre) == 16 && offsetof(TypeRelationCoursXi, semaines) == 17);

enum IndexRelationCours : int32_t {
  IRC_Ident = 1,
  IRC_Position = 2,
  IRC_RessourceCours = 3,       // resource, course
  IRC_CoursGenreRessource = 4,  // course, genre, resource
};

// The handle of the relations table (its current record), nil until a base
// makes the table.
inline void* XiRelationCours = nullptr;
inline TypeRelationCoursXi& RelationCoursCourante() { return *static_cast<TypeRelationCoursXi*>(XiRelationCours); }

// Week sets are compared on weeks 1 to 52 only.
inline constexpr uint64_t MasqueSemainesRelation = TypeDomaineHebdomadaire::MasqueSemaines;
inline bool SemainesSeRencontrent(uint64_t a, uint64_t b) noexcept {
  return (a & b & MasqueSemainesRelation) != 0;
}
inline bool SemainesVidesRelation(uint64_t a) noexcept { return (a & MasqueSemainesRelation) == 0; }
inline uint64_t SemainesDe(const TypeDomaineHebdomadaire& d) noexcept { return d.Semaines(); }
inline TypeDomaineHebdomadaire DomaineDe(uint64_t semaines) noexcept {
  return TypeDomaineHebdomadaire::DepuisEntier64(semaines & MasqueSemainesRelation);
}

class TRelationCours {
 public:
  // Relation n into the buffer; false and zeros when n is not a relation.
  static bool Lire(uint32_t relation, TypeRelationCoursXi& r);
  static bool LireArticle(uint32_t relation, TypeRelationCoursXi& r) { return Lire(relation, r); }
  // In index 4 order (genre, then resource, then article number).
  static void RelationsDuCours(uint32_t cours, TCardinalDynArray& relations);
  static void RelationsDuCoursDuGenre(uint32_t cours, TypeGenreRessource genre, TCardinalDynArray& relations);
  static void RelationsDuCoursDuGenreSurDomaine(uint32_t cours, TypeGenreRessource genre,
                                                TCardinalDynArray& relations, uint64_t semaines);
  static uint32_t NombreRelationsDuCours(uint32_t cours);
  // In index 3 order (course, then article number).
  static void RelationsDeLaRessource(uint32_t ressource, TCardinalDynArray& relations);
  static void RelationsDeLaRessourceSurDomaine(uint32_t ressource, uint64_t semaines, TCardinalDynArray& relations);
  // The course of each relation of the resource whose course is not a
  // father, one entry per relation, by course.
  static void CoursDeLaRessourceSaufPeres(uint32_t ressource, TCardinalDynArray& cours);
};

void ViderRelationCours(TypeRelationCoursXi& r);
void EmpilerPositionRelationsCours();
void DepilerPositionRelationsCours();

// The relations between a resource and a course in ascending article number
// (index 3 keeps equal keys so).
void RelationsRessourceCours(uint32_t ressource, uint32_t cours, TCardinalDynArray& relations);
// The first of them, 0 when none.
uint32_t PremiereRelationRessourceCours(uint32_t ressource, uint32_t cours);
// The union of their weeks (weeks 1 to 52).
uint64_t SemainesRelationsRessourceCours(uint32_t ressource, uint32_t cours);

// Each relation of the list that still reads, to f(number, record).
template <class F>
void PourChaqueRelationLue(const TCardinalDynArray& relations, F&& f) {
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    if (TRelationCours::Lire(n, r)) f(n, r);
  }
}
// Each relation of the course that reads, in the order of the index by
// course (by kind of resource), to f(number, record). The list is taken
// first, so that f may create or change relations.
template <class F>
void PourChaqueRelationDuCours(uint32_t cours, F&& f) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  PourChaqueRelationLue(relations, f);
}

}  // namespace vt
