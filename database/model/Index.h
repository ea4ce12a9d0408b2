#pragma once
// Indexes of article tables: the rows of a table ordered by a key made of one
// or more of its columns, each ascending or descending, with or without a
// uniqueness rule. An index keeps its ordered rows in a sorted array
// (positions from 1) and the rows whose place is not known yet in a pending
// set. Indexes without rule are sorted lazily, when a search, a walk or a
// position needs them; unique indexes place a changed row at once, so that a
// duplicate is refused before the change is written.
//
// The order is total: rows with equal keys follow their row numbers, so an
// index without key field lists the rows in row order.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "database/model/ChampsObjets.h"
#include "database/model/TypesModele.h"
#include "foundation/services/Trace.h"
#include "foundation/values/TableauIndices.h"

namespace vt {

class TArticle;
class TCustomTable;
class TListeArticles;

// One field of an index key, as a table declares it.
struct TypeChampCle {
  int32_t Numero = 0;
  bool Decroissant = false;
  // Handed to the column's comparison.
  int32_t Mode = 0;
};

// Answers of the searches: a row with an equal key was found; the position
// is that of the first row with a greater key; no row has a key as great.
inline constexpr int32_t StatutTrouve = 0;
inline constexpr int32_t StatutSuivant = 1;
inline constexpr int32_t StatutAuDela = 2;

class TIndex : public TCustomTracable, public IXMLExportable {
  VT_CLASSE(TIndex, TCustomTracable)
  VT_INTERFACES(IXMLExportable)
 public:
  struct ChampCle {
    TCustomChamp* Colonne;
    int32_t Numero;
    bool Decroissant;
    int32_t Mode;
  };

  // Every row of the table goes pending; a unique index sorts them at once.
  // ERangeError for a key column the table does not have.
  TIndex(std::string nom, TypeRegleUnicite regle, std::span<const TypeChampCle> cles, TCustomTable* table);
  void AvantDestruction() override;

  const std::string& Nom() const noexcept { return nom_; }
  TCustomTable* Table() const noexcept { return table_; }
  TypeEtatInstance Etat() const noexcept { return etat_; }
  void DefinirEtat(TypeEtatInstance etat) noexcept { etat_ = etat; }
  TypeRegleUnicite Regle() const noexcept { return regle_; }
  const TypeEnsembleChamps& ChampsConcernes() const noexcept { return concernes_; }
  const std::vector<ChampCle>& ChampsCle() const noexcept { return cles_; }
  const TTableauIndices& LignesTriees() const noexcept { return triees_; }
  const TTableauIndices& LignesEnAttente() const noexcept { return attentes_; }

  // The sorted and pending rows of another index.
  void Assign(const TIndex& autre);
  void Vider();
  // Places every pending row; false when a unique index refuses one, which
  // stays pending with the rows after it.
  bool Trier();
  // -1, 0 or 1: the key of row a against that of row b.
  int8_t Comparer(int32_t a, int32_t b);
  // The article's key (from its own table and row) against that of the row.
  int8_t ComparerArticle(TArticle* article, int32_t ligne);
  // Binary search of a row among the sorted rows: its position when found,
  // else where it belongs; whether another row has an equal key.
  void Position(int32_t ligne, int32_t& position, bool& cleEgale, bool& trouvee);
  // The position of the article's key, the first of equal keys (or the
  // article's own row); the status. The article remembers the position.
  int32_t Chercher(TArticle* article, int32_t& position, bool& cleEgale);
  // Whether the article's key would repeat another row's under the rule,
  // when a changed column is part of the key.
  bool EstDoublon(TArticle* article, const TypeEnsembleChamps& changes);
  // Puts the row in the index (at once when forced, or when a rule applies
  // and the row is new or its key changed); false when the rule refuses it.
  bool Inserer(int32_t ligne, const TypeEnsembleChamps& changes, bool force, bool creation);
  // Takes the row out; unless for good, it waits to be placed again.
  void Retirer(int32_t ligne, const TypeEnsembleChamps& changes, bool definitif);
  // After sorting: the position of the row, count + 1 when absent.
  int32_t PositionDeLigne(int32_t ligne);
  // After sorting: the row at the position, MaxInt outside 1 .. count.
  int32_t LigneA(int32_t position);
  int32_t NombreTriees() const noexcept { return triees_.Nombre(); }
  // After sorting: the references of the rows in order; a list registered
  // with the collector.
  TListeArticles* ListeArticles();

  // Mode 1 only: an "index" element with its key fields.
  pugi::xml_node EcrireXML(pugi::xml_node parent, int32_t mode) override;
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) override;

 protected:
  // An index whose key fields are added by the caller.
  TIndex(std::string nom, TypeRegleUnicite regle, TCustomTable* table);
  void AjouterChampCle(TCustomChamp* colonne, int32_t numero, bool decroissant, int32_t mode);
  // Every row of the table goes pending; a unique index sorts them.
  void Remplir();

 private:
  // Every key column of the row holds its empty value.
  bool CleVide(TCustomTable* table, int32_t ligne) const;
  bool EstDeriveInvalide() const;

  std::string nom_;
  TCustomTable* table_;
  TypeEtatInstance etat_ = EI_Valide;
  TypeRegleUnicite regle_;
  TypeEnsembleChamps concernes_;
  std::vector<ChampCle> cles_;
  TTableauIndices triees_{512};
  TTableauIndices attentes_{512};
};

// The index of a reference column on its own values: the rows that hold a
// reference are found by a binary search, in increasing row order. The
// column owns it.
class TIndexReferences : public TIndex, public IIndexReferences {
  VT_CLASSE(TIndexReferences, TIndex)
  VT_INTERFACES(IIndexReferences)
 public:
  explicit TIndexReferences(TChampReference* colonne);

  // The first position whose value is not below the reference, and the
  // status: 0 equal, 1 greater, 2 none (position MaxInt).
  int32_t ChercherReference(const TypeReferenceArticle& reference, int32_t& position, bool& trouve);

  void RetirerLigne(int32_t ligne) override { Retirer(ligne, {}, true); }
  bool InsererLigne(int32_t ligne) override { return Inserer(ligne, {}, true, false); }
  void ViderIndex() override { Vider(); }
  std::vector<int32_t> LignesDeValeur(const TypeReferenceArticle& reference) override;

 private:
  TChampReference* colonne_;
};

}  // namespace vt
