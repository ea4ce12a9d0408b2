#pragma once
// Teachers' preferred diplomas: the table "RELPROFDIPLOME", one link per
// teacher and diploma (a class, TD group or option), and the routines that
// read it. The teacher service writes the links.

#include <cstdint>

#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupRelationProfesseurDiplome_RS_Professeur, "LRelationProfesseurDiplome.NumeroProfesseur incorrect")
VT_TEXTE(SupRelationProfesseurDiplome_RS_Diplome, "LRelationProfesseurDiplome.NumeroDiplome incorrect")

#pragma pack(push, 1)
struct TypeRelationProfesseurDiplomeStocke {
  uint32_t Zero;
  uint32_t Ident;
  uint32_t IdentNumeroProfesseur;
  uint32_t IdentNumeroDiplome;
};
struct TypeRelationProfesseurDiplomeXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Professeur;  // record numbers of the resource table
  uint32_t Diplome;
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationProfesseurDiplomeStocke) == 16 && sizeof(TypeRelationProfesseurDiplomeXi) == 16);

// Index 3: teacher, diploma (unique); index 4: diploma.
enum : int32_t { IRPD_ProfesseurDiplome = 3, IRPD_Diplome = 4 };

// A link whose teacher or diploma is gone is deleted by the base verification.
VT_LIEN_DEPUIS_7_0_0(RelationProfesseurDiplome, TVerificateurNumeroProfesseurNumeroDiplomeDeRelationProfesseurDiplome)

class TRelationProfesseurDiplome : public TClasseNonInstanciable {
  VT_CLASSE(TRelationProfesseurDiplome, TClasseNonInstanciable)
 public:
  // Zero-filled when absent.
  static bool Lire(uint32_t n, TypeRelationProfesseurDiplomeXi& lien);
  // The diplomas the teacher prefers, ascending, each once.
  static void DiplomesDuProfesseur(uint32_t professeur, TCardinalDynArray& diplomes);
  // The teachers that prefer the diploma, ascending, each once.
  static void ProfesseursDuDiplome(uint32_t diplome, TCardinalDynArray& professeurs);
  // The link of the pair; 0 when none.
  static uint32_t ChercherRelation(uint32_t professeur, uint32_t diplome);
};

}  // namespace vt
