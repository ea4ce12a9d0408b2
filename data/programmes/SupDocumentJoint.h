#pragma once
// Documents attached to programme contents ("DOJ") and the document-content
// relations ("RDJ"). A document's bytes are an external file of kind 1 whose
// relative path is the teacher's IDENT, "\" and the document's file name; the
// record keeps the full path the file had on the user's machine. A document
// is attached at most once to a content and may be attached to several.
// From version 7.0 on, no older layout.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/commun/TableEntite.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupDocumentJoint_RS_ContenuIncorrect_D, "Impossible d'accéder au contenu de programme no = %d")
VT_TEXTE(SupDocumentJoint_RS_DocumentIncorrect_D, "Impossible d'accéder au document joint no = %d")

#pragma pack(push, 1)
struct TypeDocumentJointStocke {
  uint32_t Ident;
  uint32_t IdentProfesseur;
  uint32_t IdentFichierExterne;
  TypeChaineCourte255 PathOriginalSurClient;
};
struct TypeDocumentJointXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Professeur;
  uint32_t FichierExterne;
  TypeChaineCourte255 PathOriginalSurClient;
};
struct TypeRelationDocumentJointStocke {
  uint32_t Ident;
  uint32_t IdentProgrammeContenu;
  uint32_t IdentDocumentJoint;
};
struct TypeRelationDocumentJointXi {
  uint32_t Position;
  uint32_t Ident;
  uint32_t Contenu;
  uint32_t Document;
};
#pragma pack(pop)
static_assert(sizeof(TypeDocumentJointStocke) == 268 && sizeof(TypeRelationDocumentJointStocke) == 12);

inline constexpr int32_t IndexDocumentJointProfesseur = 3;
inline constexpr int32_t IndexRelationDocumentContenu = 3;
inline constexpr int32_t IndexRelationContenu = 4;
inline constexpr int32_t IndexRelationDocument = 5;

VT_POIGNEE_TABLE(XiDocumentJoint, TypeDocumentJointXi, DocumentJointCourant)
VT_POIGNEE_TABLE(XiRelationDocumentJoint, TypeRelationDocumentJointXi, RelationDocumentJointCourante)

class TNetDocumentJoint : public TNetXiVT {
  VT_TABLE_XI(TNetDocumentJoint, TypeDocumentJointStocke, TypeDocumentJointXi, 3)
  VT_TABLE_XI_SANS_LECTEUR

  // The relative path of a teacher's document: the teacher's IDENT, "\" and
  // the name. False and an empty path when the teacher is unknown or the
  // name is not a plain file name.
  static bool CheminRelatif(uint32_t professeur, std::string_view nom, std::string& chemin);
};

// The file name a document keeps from the path it had on the user's
// machine: its last part, after "\" or "/". Empty when that part is empty,
// ".", "..", holds a drive prefix or a control character: such a document
// is refused.
std::string NomDocumentDepuisCheminClient(std::string_view cheminClient);

class TNetRelationDocumentJoint : public TNetXiVT {
  VT_TABLE_XI(TNetRelationDocumentJoint, TypeRelationDocumentJointStocke, TypeRelationDocumentJointXi, 5)
  VT_TABLE_XI_SANS_LECTEUR
  void Vider() override;
};

VT_CLASSE_VERIFICATEUR(TVerificateurProgrammeContenuRelationDocumentJoint, TVerificationArticleCorrectionSuppression)
VT_CLASSE_VERIFICATEUR(TVerificateurDocumentJointRelationDocumentJoint, TVerificationArticleCorrectionSuppression)

class TDocumentJoint : public TClasseNonInstanciable {
  VT_CLASSE(TDocumentJoint, TClasseNonInstanciable)
 public:
  static bool Lire(uint32_t document, TypeDocumentJointXi& tampon);
  static void DocumentsDuProfesseur(uint32_t professeur, TCardinalDynArray& documents);
  static bool ExisteDocument(uint32_t professeur, std::string_view nom);
  // Empty when the document or its external file does not exist.
  static std::string Nom(uint32_t document);
  static int64_t Taille(uint32_t document);
};

TNetDocumentJoint* DeclarerTableDocumentsJoints(TNetBase* base, const TypeVersion& version);
TNetRelationDocumentJoint* DeclarerTableRelationsDocumentJoint(TNetBase* base, const TypeVersion& version);

void InitialiserDocumentJoint(TypeDocumentJointXi& document);
void InitialiserRelationDocumentJoint(TypeRelationDocumentJointXi& relation);
void ContenusDuDocument(uint32_t document, TCardinalDynArray& contenus);
uint32_t RelationDocumentContenu(uint32_t contenu, uint32_t document);
bool DocumentAttacheAuContenu(uint32_t document, uint32_t contenu);
// The documents attached to the content, in relation order, and their names.
void DocumentsDuContenu(uint32_t contenu, TCardinalDynArray& documents);
std::string TexteDocumentsDuContenu(uint32_t contenu);

}  // namespace vt
