#pragma once
// Refusals of table operations: results bound to the table whose article is
// concerned. A refusal by a unique index names the index, and is then a
// cancellation (the user asked for something that exists already) rather
// than an error of the program. The service layer adds its own results.

#include <cstdint>
#include <exception>
#include <string>

#include "foundation/services/ExceptionsNet.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetResultat_RS_ArticleInexistant, "Article Inexistant")
VT_TEXTE(NetResultat_RS_CreationImpossible, "Cet article existe déjà")
VT_TEXTE(NetResultat_RS_ModificationImpossible, "Modification impossible")
VT_TEXTE(NetResultat_RS_SuppressionImpossible, "Suppression impossible")
VT_TEXTE(NetResultat_RS_TraitementSurArticleParDefaut, "Le traitement n'est pas autorisé sur un article par défaut")

class TNetXi;


class TResultatBase : public TResultat {
  VT_CLASSE(TResultatBase, TResultat)
 public:
  using TResultat::TResultat;
  bool EstErreur() override { return true; }
};

// The table is not serialised: a result read back has none.
class TResultatBaseOperationTable : public TResultatBase {
  VT_CLASSE(TResultatBaseOperationTable, TResultatBase)
 public:
  using TResultatBase::TResultatBase;
  // A new result: a temporary object, as every new result.
  explicit TResultatBaseOperationTable(TNetXi* table) : TResultatBase(true, false, nullptr), Table(table) {}
  TNetXi* Table = nullptr;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable {
  VT_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string Message() override { return NetResultat_RS_ArticleInexistant.Texte(); }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  VT_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string Message() override { return NetResultat_RS_TraitementSurArticleParDefaut.Texte(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  VT_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string Message() override { return NetResultat_RS_SuppressionImpossible.Texte(); }
};

// Carries the number of the index that refused the change (-1: none).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  VT_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  TResultatBaseInfosIndex(TNetXi* table, int32_t numeroIndex)
      : TResultatBaseOperationTable(table), NumeroIndex(numeroIndex) {}
  bool EstAnnulation() override { return NumeroIndex != -1; }
  // After the result: the index number.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;
  int32_t NumeroIndex = -1;
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  VT_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string Message() override { return NetResultat_RS_CreationImpossible.Texte(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  VT_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string Message() override { return NetResultat_RS_ModificationImpossible.Texte(); }
};

}  // namespace vt
