#pragma once
// Subject incompatibilities: two subjects whose courses must not fall on the
// same day. A subject may be incompatible with itself; that pair counts only
// while the subject has no daily maximum. The ordered pairs (a, b) and (b, a)
// are distinct records.

#include <cstdint>
#include <string>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"

namespace vt {

VT_TEXTE(SupRelationMatieres_RS_Matiere1, "NumeroMatiere1 incorrect")
VT_TEXTE(SupRelationMatieres_RS_Matiere2, "NumeroMatiere2 incorrect")

#pragma pack(push, 1)
struct TypeRelationMatieresStocke {
  uint32_t Ident;
  uint32_t IdentMatiere1;
  uint32_t IdentMatiere2;
};
struct TypeRelationMatieresXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Matiere1;  // record numbers of the subject table
  uint32_t Matiere2;
};
// Both older layouts: the two subjects, without IDENT.
struct TypeRelationMatieresAncienne {
  uint32_t Matiere1;
  uint32_t Matiere2;
};
#pragma pack(pop)
static_assert(sizeof(TypeRelationMatieresStocke) == 12 && sizeof(TypeRelationMatieresXi) == 16);

enum : int32_t { IndexRelationMatiere1 = 3, IndexRelationMatiere2 = 4 };

VT_POIGNEE_TABLE(XiRelationMatieres, TypeRelationMatieresXi, RelationMatieresCourante)

class TNetRelationMatieres : public TNetXiVT {
  VT_TABLE_XI(TNetRelationMatieres, TypeRelationMatieresStocke, TypeRelationMatieresXi, 4)
  VT_TABLE_XI_LECTEURS

  void Vider() override;

 protected:
  TNetXi* TableMatieres() const;
  // A subject's file position in an older file, as its record number; 0
  // (refused, no default) when no subject was read from there.
  uint32_t PositionEnNumero(uint32_t position);
};

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationMatieresAvant4_0_99, TNetRelationMatieres, sizeof(TypeRelationMatieresAncienne))

VT_CLASSE_LECTEUR_ANCIEN(TNetRelationMatieresAvant7_0_0, TNetRelationMatieres, sizeof(TypeRelationMatieresAncienne))

// The first (second) subject must be a live subject; the correction deletes
// the incompatibility.
VT_CLASSE_VERIFICATEUR(TVerificateurMatiere1DeRelationMatieres, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurMatiere2DeRelationMatieres, TVerificationArticleCorrectionSuppression)

void InitialiserRelationMatieres(TypeRelationMatieresXi& relation);
VT_ROUTINES_POSITION(RelationMatieres)
bool MatieresIncompatibles(uint32_t a, uint32_t b);
uint32_t ListerIncompatibilitesDeMatiere(uint32_t a, TCardinalDynArray& numeros);
bool NumeroIncompatibilite(uint32_t a, uint32_t b, uint32_t& numero);

}  // namespace vt
