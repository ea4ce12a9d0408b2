#pragma once
// Course protection: the users and groups granted a protected course. Grants
// are recorded on the father of a family (a grant on a son is an error);
// the table "PROTECTIONCOURS" (".PRC") answers whether a course is closed to
// a user.

#include <cstdint>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(SupProtectionCours_RS_NumeroCoursIncorrect, "NumeroCours incorrect")
VT_TEXTE(SupProtectionCours_RS_NumeroCoursEstFils, "NumeroCours est cours fils")

#pragma pack(push, 1)
struct TypeProtectionCoursStocke {
  uint32_t Ident;
  uint32_t IdentCours;
  TypeAdministreTransfert Administre;
};
static_assert(sizeof(TypeProtectionCoursStocke) == 45);

// Files before 6.0.99: the course's file position, the kind and the name in clear.
struct TypeProtectionCoursStockeAvant7_0_0 {
  uint32_t Position;
  uint8_t Genre;
  TypeChaineCourte<34> Nom;
};
static_assert(sizeof(TypeProtectionCoursStockeAvant7_0_0) == 40);

struct TypeProtectionCoursXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Cours;  // record number of the course table
  TypeAdministre Administre;
};
#pragma pack(pop)
static_assert(sizeof(TypeProtectionCoursXi) == 88);

extern void* XiProtectionCours;

class TNetProtectionCours : public TNetXiVT {
  VT_TABLE_XI_SANS_SQL(TNetProtectionCours, TypeProtectionCoursStocke, TypeProtectionCoursXi, 3)
  VT_TABLE_XI_LECTEURS
  void Vider() override;
  TNetXi* TableCours() const;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetProtectionCoursAvant7_0_0, TNetProtectionCours,
                         sizeof(TypeProtectionCoursStockeAvant7_0_0))

VT_CLASSE_VERIFICATEUR(TVerificateurCoursDeProtectionCours, TVerificationArticleCorrectionSuppression)

void EnregistrerTableProtectionCours();

void InitialiserProtectionCours(TypeProtectionCoursXi& protection);
VT_ROUTINES_POSITION(ProtectionCours)
// The grants of a course, in index order.
TCardinalDynArray ProtectionsDuCours(uint32_t cours);
// The grant (current course, item), made current when found.
bool ChercherProtectionCoursCourant(const TypeAdministre& item);
// The same for the group under the user-group table's cursor; false when
// that table stands on no group.
bool ChercherProtectionPourGroupeCourant();
bool AccesAutorise(const TypeAdministre& item);
bool CoursCourantProtegePour(const TypeReferenceUtilisateur& utilisateur);
bool CoursProtegePour(uint32_t cours, const TypeReferenceUtilisateur& utilisateur);
bool CoursCourantProtege();
bool CoursProtege(uint32_t cours);

}  // namespace vt
