#pragma once
// Refusals of table operations: results bound to the table whose article is
// concerned. A refusal by a unique index names the index, and is then a
// cancellation (the user asked for something that exists already) rather
// than an error of the program. Then the refusals of service operations,
// which carry no table.
//
// Every final class is registered when the program starts, so that a refusal
// made on one side of a connection is read back on the other.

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
VT_TEXTE(ResultatBase_RS_ErreurAnnulationTraitementAvecErreur, "Erreur sur traitement comptabilisée dans les Echecs")
VT_TEXTE(ResultatBase_RS_ErreurAnnulationTraitementSansErreur, "Erreur sur traitement comptabilisée dans les Succes")
VT_TEXTE(ResultatBase_RS_ErreurDroitsInsuffisants, "Droits insuffisants")
VT_TEXTE(ResultatBase_RS_ErreurSuppressionElementImpossible, "Erreur(s) lors de la suppression d'un article")
VT_TEXTE(ResultatBase_RS_ErreurModificationElementImpossible, "Modification impossible")
VT_TEXTE(ResultatBase_RS_ErreurModificationElementParDefautImpossible, "C'est un article par défaut !!")

class TNetXi;

class TResultatBase : public TResultat {
  VT_CLASSE(TResultatBase, TResultat)
 public:
  // Out of line, as the table operation's below: inline, every unit that
  // names a result of the base compiled them again.
  explicit TResultatBase(bool collecte = false, bool libererAZero = false, IInterface* controleur = nullptr);
  ~TResultatBase() override;
  bool EstErreur() override { return true; }
};

// The table is not serialised: a result read back has none.
class TResultatBaseOperationTable : public TResultatBase {
  VT_CLASSE(TResultatBaseOperationTable, TResultatBase)
 public:
  explicit TResultatBaseOperationTable(bool collecte = false, bool libererAZero = false,
                                       IInterface* controleur = nullptr);
  // A new result: a temporary object, as every new result.
  explicit TResultatBaseOperationTable(TNetXi* table);
  ~TResultatBaseOperationTable() override;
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

// ---- Refusals of service operations ------------------------------------------------

// A result of one fixed message: the class, its parent, its resource string,
// then any further overrides.
#define VT_RESULTAT_BASE(Nom, Parent, Chaine, ...)                         \
  class Nom : public Parent {                                            \
    VT_CLASSE(Nom, Parent)                                               \
   public:                                                               \
    using Parent::Parent;                                                \
    /* A new refusal: a temporary object, as every new result. */        \
    Nom() : Parent(true, false, nullptr) {}                              \
    std::string Message() override { return Chaine.Texte(); }            \
    __VA_ARGS__                                                          \
  };

// A processing stopped on purpose: counted among the failures of an array
// operation (with error), or among its successes (without).
VT_RESULTAT_BASE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase,
                 ResultatBase_RS_ErreurAnnulationTraitementAvecErreur,
                 bool EstAnnulation() override { return true; })
VT_RESULTAT_BASE(TResultatBaseAnnulationTraitementSansErreur, TResultatBase,
                 ResultatBase_RS_ErreurAnnulationTraitementSansErreur,
                 bool EstAnnulation() override { return true; } bool EstErreur() override { return false; })
VT_RESULTAT_BASE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur,
                 ResultatBase_RS_ErreurDroitsInsuffisants)
VT_RESULTAT_BASE(TResultatBaseSuppressionElementImpossible, TResultatBase,
                 ResultatBase_RS_ErreurSuppressionElementImpossible)
VT_RESULTAT_BASE(TResultatBaseModificationElementImpossible, TResultatBase,
                 ResultatBase_RS_ErreurModificationElementImpossible)
VT_RESULTAT_BASE(TResultatBaseModificationElementParDefautImpossible, TResultatBase,
                 ResultatBase_RS_ErreurModificationElementParDefautImpossible)

#undef VT_RESULTAT_BASE

}  // namespace vt
