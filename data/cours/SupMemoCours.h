#pragma once
// Course memos ("MEMOCOURS"): a free text of at most 255 characters that a
// course names by its IDENTMEMO. A father shares the memo of its first son;
// the course service creates, changes and deletes them.

#include <cstdint>
#include <string>

#include "data/commun/DeclarationTable.h"
#include "database/formats/NetXiVT.h"
#include "foundation/object/ChaineCourte.h"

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
#pragma pack(pop)

extern void* XiMemoCours;

class TNetMemoCours : public TNetXiVT {
  VT_TABLE_XI(TNetMemoCours, TypeMemoCoursStocke, TypeMemoCoursXi, 2)
 public:
  TNetMemoCours(TNetBase* base, std::string nomFichier, std::string nom, void** adresseXi)
      : TNetXiVT(base, std::move(nomFichier), std::move(nom), adresseXi) {}
  static const TClasseNetXi& Table(const TypeVersion& version);
};

// Files before 6.0.99: the text alone, as every table of those versions
// wrote its records without their IDENT.
class TNetMemoCoursAvant7_0_0 : public TNetMemoCours {
  VT_CLASSE(TNetMemoCoursAvant7_0_0, TNetMemoCours)
 public:
  using TNetMemoCours::TNetMemoCours;
  uint32_t TailleEnregistrement() const override { return sizeof(TypeChaineCourte255); }
  IPtr<IResultat> EnregistrementVersXi(const void* stocke, void* xi, uint8_t genre) override;
};

// The memo table of the base; nil when it has none.
TNetMemoCours* TableMemosCours(TNetBase* base);
// The text of a memo; false when the memo does not exist.
bool LireMemoCours(uint32_t memo, std::string& texte);
void EmpilerPositionMemoCours();
void DepilerPositionMemoCours();

}  // namespace vt
