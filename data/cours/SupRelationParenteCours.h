#pragma once
// Families of courses: a father course split into son courses, each son
// placed on its own. The table "RELATIONPARENTECOURS" holds one link per son
// (its father and itself); a son has at most one father. The routines walk
// a family from the current course of the course table (XiCours) and put
// back the cursors they move, unless they say otherwise.

#include <cstdint>
#include <functional>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "data/cours/EnregistrementCours.h"
#include "database/formats/NetXiVT.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupRelationParenteCours_RS_CoursPereIncorrect, "NumeroCoursPere incorrect")
VT_TEXTE(SupRelationParenteCours_RS_CoursFilsIncorrect, "NumeroCoursFils incorrect")

#pragma pack(push, 1)
struct TypeRelationParenteCoursStocke {
  uint32_t ident;
  uint32_t identCoursPere;
  uint32_t identCoursFils;
};
static_assert(sizeof(TypeRelationParenteCoursStocke) == 12);

// Files before 6.0.99: the file positions of both courses.
struct TypeRelationParenteCoursAvant7_0_0 {
  uint32_t positionCoursPere;
  uint32_t positionCoursFils;
};
static_assert(sizeof(TypeRelationParenteCoursAvant7_0_0) == 8);

struct TypeRelationParenteCoursXi {
  uint32_t position;
  uint32_t ident;
  uint32_t coursPere;  // record numbers of the course table
  uint32_t coursFils;
};
static_assert(sizeof(TypeRelationParenteCoursXi) == 16 && offsetof(TypeRelationParenteCoursXi, coursFils) == 12);
#pragma pack(pop)

inline constexpr int32_t IndexRelationParenteParPere = 3;
inline constexpr int32_t IndexRelationParenteParFils = 4;

extern void* XiRelationParenteCours;

class TNetRelationParenteCours : public TNetXiVT {
  VT_TABLE_XI(TNetRelationParenteCours, TypeRelationParenteCoursStocke, TypeRelationParenteCoursXi, 4)
  VT_TABLE_XI_LECTEURS

  // The verifiers of the father and of the son attached again.
  void Vider() override;
  // A link made or changed: the visibility of the father's family follows.
  void ApresModification(uint8_t genre, uint32_t numero) override;

  TNetXiVT* TableCours() const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationParenteCoursAvant7_0_0, TNetRelationParenteCours,
                         sizeof(TypeRelationParenteCoursAvant7_0_0))

VT_CLASSE_VERIFICATEUR(TVerificateurCoursPereDeRelationParenteCours, TVerificationArticle)

VT_CLASSE_VERIFICATEUR(TVerificateurCoursFilsDeRelationParenteCours, TVerificationArticle)

class TRelationParenteCours : public TClasseNonInstanciable {
  VT_CLASSE(TRelationParenteCours, TClasseNonInstanciable)
 public:
  // The links in which the course is the father, then the one in which it
  // is the son.
  static void RelationsDuCours(uint32_t cours, TCardinalDynArray& relations);
};

// The family's visibility recomputed from its father (the current course):
// the course visibility fills it in.
inline std::function<void()> CrochetVisibiliteFamilleCours;

// ---- Routines on the current course ----------------------------------------------------

using TypeRoutineCours = std::function<bool(void* donnees)>;

VT_ROUTINES_POSITION(RelationParenteCours)
// A father: true, nothing moves. A son: its father loaded (the course
// table left there) and whether that read succeeded. A simple course: false.
bool AllerAuCoursPere();
// The current course when it is not a son; a son's father (0 without link).
uint32_t NumeroCoursPere();
// The first son loaded into the course table (left there); false when none.
bool AllerAuPremierCoursFils();
// Calls the routine for each son (after the father itself when asked),
// ascending; the routine may delete links or courses.
bool ParcourirCoursFils(const TypeRoutineCours& routine, void* donnees, bool avecLeCours);
// The sons of that father that exist, ascending: those the walk above calls
// its routine for when the routine deletes nothing, each found without
// being loaded. The course table is left as it is.
std::vector<uint32_t> CoursFilsExistants(uint32_t pere);
// The other sons of the current son's father (the course itself when asked).
bool ParcourirCoursFreres(const TypeRoutineCours& routine, void* donnees, bool avecLeCours);
// The links of the current course (as father, then as son), each current
// when the routine is called.
bool ParcourirRelationsParenteDuCours(const TypeRoutineCours& routine, void* donnees);
uint32_t NombreCoursFils();
uint32_t NombreCoursFilsPlaces();
uint32_t NombreCoursFilsNonPlaces();
// Week sets over the family, within weeks 1 to 52.
TypeDomaineHebdomadaire DomaineCoursFilsPlaces();
TypeDomaineHebdomadaire DomaineCoursFilsPlacesDuCours(uint32_t cours);
TypeDomaineHebdomadaire DomaineCoursFreresPlaces();
TypeDomaineHebdomadaire DomaineCoursFreresPlacesDuCours(uint32_t cours);
TypeDomaineHebdomadaire DomaineCoursFreresNonPlaces();
TypeDomaineHebdomadaire DomaineOccupeParLesFreres();
TypeDomaineHebdomadaire DomaineOccupeParLesFreresDuCours(uint32_t cours);
TypeDomaineHebdomadaire DomaineCoursPere();
TypeDomaineHebdomadaire DomainePotentielCoursPere();
uint32_t NombreSemainesCoursPere();
uint32_t NombreSemainesCoursFreres();

// Creates the table for the file's version, declared as
// "RELATIONPARENTECOURS" (".RPC") with XiRelationParenteCours.
TNetRelationParenteCours* DeclarerTableRelationParenteCours(TNetBase* base, const TypeVersion& version);

}  // namespace vt
