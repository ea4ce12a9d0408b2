#pragma once
// Article references and the other record types of the article tables: the
// reference (row, table) that names an article, the (base, table) pair of the
// referential, and the step of an access path; each with its per-type
// methods, its typed parameter and its typed array. TArticleEtReference holds
// a reference and hands out the referenced article as a transient copy.

#include <cstdint>
#include <string>

#include "database/model/Base.h"
#include "foundation/services/ObjetTemporaire.h"
#include "foundation/values/Methodes.h"
#include "foundation/values/Parametres.h"
#include "foundation/values/Tableaux.h"

namespace vt {

class TArticle;
class TCustomTable;
class TCustomFiltreArticle;

// The row that stands for no row, and the article number of no article.
inline constexpr int32_t MaxInt = 2147483647;

struct TypeReferenceArticle {
  // Empty in every reference the program makes; travels with the record.
  IPtr<IInterface> Lien;
  // The article number - 1.
  int32_t Ligne = MaxInt;
  TCustomTable* Table = nullptr;  // not owned
};

// No row or no table.
inline bool EstReferenceNulle(const TypeReferenceArticle& reference) noexcept {
  return reference.Ligne == MaxInt || !reference.Table;
}
inline const TypeReferenceArticle ReferenceNulle{};

struct TypeBaseEtTable {
  TBase* Base = nullptr;          // not owned
  TCustomTable* Table = nullptr;  // not owned
};

// One step of an access path: a column of the tables of a class, and the
// filter that decides which articles the step keeps (owned by the path).
struct TypeItemInfoAcces {
  TClass ClasseArticle = nullptr;
  int32_t NumeroChamp = MaxInt;
  TCustomFiltreArticle* Filtre = nullptr;
};

namespace methodes {

struct ReferenceArticle {
  using Type = TypeReferenceArticle;
  static constexpr const char* NomClasse = "TMethodesReferenceArticle";
  static constexpr bool ModeApplique = true;
  // The link is left as it is.
  static void Vider(Type& v, bool) {
    v.Ligne = MaxInt;
    v.Table = nullptr;
  }
  static bool EstVide(const Type& v) { return EstReferenceNulle(v); }
  // Without parameter: by table, then by row. With a TParametreInteger holding
  // a column number: by the values of that column at the two references.
  static int8_t Comparer(const Type& a, const Type& b, TObject* param);
  static std::string EnTexte(const Type& v, uint8_t detail, TCustomTraceur& t);
  // A reference names objects of this run only: nothing is written, and a
  // reference read back is null.
  static int32_t Ecrire(const Type&, IFormatter*, TClasseFormat) { return 0; }
  static Type Lire(IFormatter*, TClasseFormat) { return Type{nullptr, 0, nullptr}; }
  static IPtr<IMetaInfo> MetaInfo();
};

struct BaseEtTable {
  using Type = TypeBaseEtTable;
  static constexpr const char* NomClasse = "TMethodesBaseEtTable";
  static constexpr bool ModeApplique = true;
  static void Vider(Type& v, bool) { v = Type{}; }
  static bool EstVide(const Type&) { return false; }
  // By base only, so that a sorted set holds one entry per base.
  static int8_t Comparer(const Type& a, const Type& b);
  static std::string EnTexte(const Type& v, uint8_t detail, TCustomTraceur& t);
  static int32_t Ecrire(const Type& v, IFormatter* f, TClasseFormat format);
  // EInvalidCast when the objects read are not a base and a table.
  static Type Lire(IFormatter* f, TClasseFormat format);
  static IPtr<IMetaInfo> MetaInfo();
};

struct ItemInfoAcces {
  using Type = TypeItemInfoAcces;
  static constexpr const char* NomClasse = "TMethodesItemInfoAcces";
  static constexpr bool ModeApplique = true;
  // The root article class, no column, no filter.
  static void Vider(Type& v, bool);
  static bool EstVide(const Type&) { return false; }
  // By class name, then by column number; the filter is not compared.
  static int8_t Comparer(const Type& a, const Type& b);
  static std::string EnTexte(const Type& v, uint8_t detail, TCustomTraceur& t);
  static int32_t Ecrire(const Type& v, IFormatter* f, TClasseFormat format);
  // The filter is not written: a step read back has none.
  static Type Lire(IFormatter* f, TClasseFormat format);
  static IPtr<IMetaInfo> MetaInfo();
};

}  // namespace methodes

using TMethodesReferenceArticle = _METHODES_Classe<methodes::ReferenceArticle>;
using TMethodesBaseEtTable = _METHODES_Classe<methodes::BaseEtTable>;
using TMethodesItemInfoAcces = _METHODES_Classe<methodes::ItemInfoAcces>;

using TParametreReferenceArticle = _PARAM_Classe<TMethodesReferenceArticle, "TParametreReferenceArticle">;
using TParametreBaseEtTable = _PARAM_Classe<TMethodesBaseEtTable, "TParametreBaseEtTable">;
using TParametreItemInfoAcces = _PARAM_Classe<TMethodesItemInfoAcces, "TParametreItemInfoAcces">;

using TArrayOfReferenceArticle =
    _ARRAY_Classe<TMethodesReferenceArticle, TParametreReferenceArticle, "TArrayOfReferenceArticle">;
using TArrayOfBaseEtTable = _ARRAY_Classe<TMethodesBaseEtTable, TParametreBaseEtTable, "TArrayOfBaseEtTable">;
using TArrayOfItemInfoAcces = _ARRAY_Classe<TMethodesItemInfoAcces, TParametreItemInfoAcces, "TArrayOfItemInfoAcces">;

// Holds a reference and gives the referenced article as a transient copy,
// reusing one copy while the references stay in tables of one article class.
// A temporary object, registered with the collector when asked.
class TArticleEtReference : public TObjetTemporaire {
  VT_CLASSE(TArticleEtReference, TObjetTemporaire)
 public:
  explicit TArticleEtReference(bool collecte = true) : TObjetTemporaire(collecte, false, nullptr) {}
  // The copy held goes back to its table of transients.
  void AvantDestruction() override;

  void DefinirReference(const TypeReferenceArticle& reference);
  const TypeReferenceArticle& Reference() const noexcept { return reference_; }
  // The transient copy of the referenced article; nil without table.
  TArticle* Article();
  // The article number; MaxInt for the null reference.
  int32_t Numero() const noexcept { return EstReferenceNulle(reference_) ? MaxInt : reference_.Ligne + 1; }

 private:
  void RecyclerArticle();

  TypeReferenceArticle reference_;
  TCustomTable* tableTransitoires_ = nullptr;
  TArticle* article_ = nullptr;
};

}  // namespace vt
