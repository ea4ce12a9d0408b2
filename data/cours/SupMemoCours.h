#pragma once
// Course memos ("MEMOCOURS"): a free text of at most 255 characters that a
// course names by its IDENTMEMO. A father shares the memo of its first son;
// the course service creates, changes and deletes them.

#include <cstdint>
#include <string>
#include <vector>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "database/verification/VerificationArticles.h"
#include "foundation/object/ChaineCourte.h"
#include "foundation/text/Textes.h"

namespace vt {

#pragma pack(push, 1)
struct TypeMemoCoursStocke {
  uint32_t ident;
  TypeChaineCourte255 texte;
};
static_assert(sizeof(TypeMemoCoursStocke) == 260);

// The kernel's position, then the stored record.
struct TypeMemoCoursXi {
  uint32_t position;
  uint32_t ident;
  TypeChaineCourte255 texte;
};
static_assert(sizeof(TypeMemoCoursXi) == 264);

// Files before 6.0.99: a leading word nobody reads, the IDENT, then the text.
struct TypeMemoCoursAvant7_0_0 {
  uint32_t ignore;
  uint32_t ident;
  uint8_t texte[256];
};
static_assert(sizeof(TypeMemoCoursAvant7_0_0) == 264);
#pragma pack(pop)

extern void* XiMemoCours;
// By text, on the project's own collation (the same on every machine).
inline constexpr int32_t IndexMemoCoursTexte = 3;

class TNetMemoCours : public TNetXiVT {
  VT_TABLE_XI(TNetMemoCours, TypeMemoCoursStocke, TypeMemoCoursXi, 3)
  VT_TABLE_XI_LECTEURS
  // Every memo is checked for a course that names it.
  void Vider() override;
};

VT_CLASSE_LECTEUR_ANCIEN(TNetMemoCoursAvant7_0_0, TNetMemoCours, sizeof(TypeMemoCoursAvant7_0_0))

VT_TEXTE(SupMemoCours_RS_SansCours1, "Le mémo cours n°")
VT_TEXTE(SupMemoCours_RS_SansCours2, " n'a pas de cours associé.")

// A memo that no course names; corrected by deleting it.
class TVerificateurMemoCoursOrphelin : public TVerificationArticleCorrectionSuppression {
  VT_CLASSE(TVerificateurMemoCoursOrphelin, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IResultat> VerifierArticle(TOptionsVerificationArticle* options) override;
};

// How a memo text is shown: whole; every line break replaced; cut before the
// first break; one line of it.
enum TypeModeTexteMemo : int32_t { MTM_Entier = 0, MTM_Remplacer = 1, MTM_PremiereLigne = 2, MTM_Ligne = 3 };
// The text by mode (line counted from 0; the whole text when it has no such
// line); coupe tells whether mode 2 found a break. Pairs "\n\r" and "\r\n"
// are one break.
std::string TexteMemoParMode(const std::string& texte, int32_t mode, int32_t ligne, const std::string& remplacement,
                             bool& coupe);
std::vector<std::string> LignesMemo(const std::string& texte);

class TMemoCours : public TClasseNonInstanciable {
  VT_CLASSE(TMemoCours, TClasseNonInstanciable)
 public:
  // False, and a zero-filled buffer, when n is not a memo.
  static bool Lire(uint32_t n, TypeMemoCoursXi& memo);
  static bool Existe(uint32_t n);
  // Empty and not cut when n is not a memo.
  static void Texte(uint32_t n, int32_t mode, std::string& texte, bool& coupe, const std::string& remplacement = " ",
                    int32_t ligne = 0);
  // Empty for 0 without reading the table.
  static std::string PremiereLigne(uint32_t n);
};

// The memo table of the base; nil when it has none.
TNetMemoCours* TableMemosCours(TNetBase* base);
// The text of a memo; false when the memo does not exist.
bool LireMemoCours(uint32_t memo, std::string& texte);
VT_ROUTINES_POSITION(MemoCours)

}  // namespace vt
