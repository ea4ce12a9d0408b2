#pragma once
// Course groupings ("REGROUPEMENTCOURS"): a short name, at most 8
// characters, given to a set of courses so that they are listed, printed
// and selected together. A course belongs to one grouping at most (its
// IDENTREGROUPEMENT); two groupings never share a name, whatever its case.

#include <cstdint>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "foundation/object/ChaineCourte.h"

namespace vt {

using TypeChaineCourte8 = TypeChaineCourte<8>;

#pragma pack(push, 1)
struct TypeRegroupementCoursStocke {
  uint32_t ident;
  TypeChaineCourte8 nom;
};
static_assert(sizeof(TypeRegroupementCoursStocke) == 13);

// The kernel's position, the stored record and the padding of a 4-byte layout.
struct TypeRegroupementCoursXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte8 nom;
  uint8_t remplissage[3];
};
static_assert(sizeof(TypeRegroupementCoursXi) == 20);
#pragma pack(pop)

inline constexpr int32_t IndexRegroupementCoursNom = 3;

extern void* XiRegroupementCours;

class TNetRegroupementCours : public TNetXiVT {
  VT_TABLE_XI(TNetRegroupementCours, TypeRegroupementCoursStocke, TypeRegroupementCoursXi, 3)
  VT_TABLE_XI_LECTEURS

};

// Files before 6.0.99: the name alone, as a short string of 8 characters.
VT_CLASSE_LECTEUR_ANCIEN(TNetRegroupementCoursAvant7_0_0, TNetRegroupementCours, sizeof(TypeChaineCourte8))

// Declared as "REGROUPEMENTCOURS" (".RGC") with XiRegroupementCours.
TNetRegroupementCours* DeclarerTableRegroupementsCours(TNetBase* base, const TypeVersion& version);
void InitialiserRegroupementCours(TypeRegroupementCoursXi& regroupement);
VT_ROUTINES_POSITION(RegroupementCours)
// The grouping of that name, case ignored, made current; false when none.
bool AllerARegroupementCoursDeNom(const TypeChaineCourte8& nom);

}  // namespace vt
