#pragma once
// Descriptions of SQL tables for the SQL export: each entity table and each
// base parameter set describes itself as a TStructureTable (typed columns,
// indexes, primary and foreign keys), then fills one row at a time through the
// columns' setters; every column renders its SQL type and its current value as
// SQL text in the chosen dialect. The statements themselves are the export's.
//
// Values are rendered so that the script reads the same everywhere: numbers
// with "." as decimal separator whatever the machine's locale, texts always
// between quotes with the dialect's escapes, a value that is not a number as
// NULL.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/model/Possede.h"
#include "foundation/object/Classe.h"
#include "foundation/values/Association.h"

namespace vt {

enum TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun = 0, FSSQL_MySQL = 1, FSSQL_Oracle = 2 };

// A text as an SQL literal of the dialect: between single quotes, each quote
// doubled; MySQL also reads backslashes as escapes, so they are doubled first.
std::string TexteSQL(std::string_view texte, TypeFormatSpecifiqueSQL dialecte);

class TStructureChamp : public TObject {
  VT_CLASSE(TStructureChamp, TObject)
 public:
  // Constructors and destructors of the columns are out of line: inline,
  // every unit that declares a table's SQL columns compiled them again.
  explicit TStructureChamp(std::string nom);
  ~TStructureChamp() override;

  // The SQL type, followed by " NOT NULL" when the column is so declared.
  std::string TypeSQL() const;
  // The current value as an SQL literal.
  virtual std::string ValeurSQL() const = 0;

  // Setters of the current value: each column answers the one of its kind
  // and ignores the others.
  virtual void DefinirChaine(std::string_view) {}
  virtual void DefinirCardinal(uint32_t) {}
  virtual void DefinirEntier(int32_t) {}
  // A number or a date (TDateTime).
  virtual void DefinirReel(double) {}
  virtual void DefinirBooleen(bool) {}
  // A week set as its 64-bit mask (bit n for week n).
  virtual void DefinirDomaine(uint64_t) {}

  std::string Nom;
  TypeFormatSpecifiqueSQL Dialecte = FSSQL_Aucun;  // the table's, given when the column is added
  bool NonNul = false;

 protected:
  // The type alone.
  virtual std::string TypeDeBase() const = 0;
};

class TStructureChampChaine : public TStructureChamp {
  VT_CLASSE(TStructureChampChaine, TStructureChamp)
 public:
  TStructureChampChaine(std::string nom, int32_t longueur);
  ~TStructureChampChaine() override;
  std::string ValeurSQL() const override { return TexteSQL(Valeur, Dialecte); }
  void DefinirChaine(std::string_view texte) override { Valeur = texte; }
  std::string Valeur;
  int32_t Longueur;

 protected:
  std::string TypeDeBase() const override;
};

class TStructureChampCardinal : public TStructureChamp {
  VT_CLASSE(TStructureChampCardinal, TStructureChamp)
 public:
  explicit TStructureChampCardinal(std::string nom);
  ~TStructureChampCardinal() override;
  std::string ValeurSQL() const override { return std::to_string(Valeur); }
  void DefinirCardinal(uint32_t valeur) override { Valeur = valeur; }
  uint32_t Valeur = 0;

 protected:
  std::string TypeDeBase() const override { return Dialecte == FSSQL_MySQL ? "INTEGER UNSIGNED" : "INTEGER"; }
};

class TStructureChampInteger : public TStructureChamp {
  VT_CLASSE(TStructureChampInteger, TStructureChamp)
 public:
  explicit TStructureChampInteger(std::string nom);
  ~TStructureChampInteger() override;
  std::string ValeurSQL() const override { return std::to_string(Valeur); }
  void DefinirEntier(int32_t valeur) override { Valeur = valeur; }
  int32_t Valeur = 0;

 protected:
  std::string TypeDeBase() const override { return "INTEGER"; }
};

class TStructureChampDouble : public TStructureChamp {
  VT_CLASSE(TStructureChampDouble, TStructureChamp)
 public:
  explicit TStructureChampDouble(std::string nom);
  ~TStructureChampDouble() override;
  // 15 significant digits, "." as decimal separator; NULL for a value that is
  // not a finite number.
  std::string ValeurSQL() const override;
  void DefinirReel(double valeur) override { Valeur = valeur; }
  double Valeur = 0;

 protected:
  std::string TypeDeBase() const override { return "DOUBLE PRECISION"; }
};

class TStructureChampDate : public TStructureChamp {
  VT_CLASSE(TStructureChampDate, TStructureChamp)
 public:
  explicit TStructureChampDate(std::string nom);
  ~TStructureChampDate() override;
  // 'yyyy-mm-dd hh:nn:ss', through To_Date for Oracle; NULL for no date.
  std::string ValeurSQL() const override;
  void DefinirReel(double valeur) override { Valeur = valeur; }
  double Valeur = 0;  // TDateTime

 protected:
  std::string TypeDeBase() const override { return Dialecte == FSSQL_Oracle ? "DATE" : "DATETIME"; }
};

class TStructureChampBoolean : public TStructureChamp {
  VT_CLASSE(TStructureChampBoolean, TStructureChamp)
 public:
  // 'oui' or 'non' in a VARCHAR (3).
  explicit TStructureChampBoolean(std::string nom);
  TStructureChampBoolean(std::string nom, std::string texteVrai, std::string texteFaux, int32_t longueur);
  ~TStructureChampBoolean() override;
  std::string ValeurSQL() const override { return TexteSQL(Valeur ? TexteVrai : TexteFaux, Dialecte); }
  void DefinirBooleen(bool valeur) override { Valeur = valeur; }
  bool Valeur = false;
  std::string TexteVrai, TexteFaux;
  int32_t Longueur;

 protected:
  std::string TypeDeBase() const override;
};

class TStructureChampDomaine : public TStructureChamp {
  VT_CLASSE(TStructureChampDomaine, TStructureChamp)
 public:
  explicit TStructureChampDomaine(std::string nom);
  ~TStructureChampDomaine() override;
  // The weeks 1 to 53 of the set, two digits each, joined by ",", quoted.
  std::string ValeurSQL() const override;
  void DefinirDomaine(uint64_t semaines) override { Valeur = semaines; }
  uint64_t Valeur = 0;

 protected:
  std::string TypeDeBase() const override { return "VARCHAR (160)"; }
};

class TStructureChampCouleur : public TStructureChamp {
  VT_CLASSE(TStructureChampCouleur, TStructureChamp)
 public:
  explicit TStructureChampCouleur(std::string nom);
  ~TStructureChampCouleur() override;
  // The colour's RGB value, a system colour resolved to the default scheme's.
  std::string ValeurSQL() const override;
  void DefinirEntier(int32_t valeur) override { Valeur = valeur; }
  int32_t Valeur = 0;

 protected:
  std::string TypeDeBase() const override { return "INTEGER"; }
};

// An article identifier; 0 stands for no article.
class TStructureChampReference : public TStructureChampCardinal {
  VT_CLASSE(TStructureChampReference, TStructureChampCardinal)
 public:
  explicit TStructureChampReference(std::string nom);
  ~TStructureChampReference() override;
  std::string ValeurSQL() const override { return Valeur == 0 ? "NULL" : std::to_string(Valeur); }
};

// The columns of an index or a key are the table's, not owned.
class TStructureIndex : public TObject {
  VT_CLASSE(TStructureIndex, TObject)
 public:
  TStructureIndex(std::string nom, bool unique, std::vector<TStructureChamp*> champs)
      : Nom(std::move(nom)), Champs(std::move(champs)), Unique(unique) {}
  TStructureChamp* Champ(int32_t index) const { return Champs.at(size_t(index)); }
  int32_t NombreChamps() const noexcept { return int32_t(Champs.size()); }
  std::string Nom;
  std::vector<TStructureChamp*> Champs;
  bool Unique;
};

class TStructureContraintePK : public TObject {
  VT_CLASSE(TStructureContraintePK, TObject)
 public:
  TStructureContraintePK(std::string nom, std::vector<TStructureChamp*> champs)
      : Nom(std::move(nom)), Champs(std::move(champs)) {}
  TStructureChamp* Champ(int32_t index) const { return Champs.at(size_t(index)); }
  int32_t NombreChamps() const noexcept { return int32_t(Champs.size()); }
  std::string Nom;
  std::vector<TStructureChamp*> Champs;
};

class TStructureTable;

class TStructureContrainteFK : public TObject {
  VT_CLASSE(TStructureContrainteFK, TObject)
 public:
  TStructureContrainteFK(std::string nom, TStructureChampReference* champ, TStructureTable* tableReferencee,
                         TStructureChamp* champReference)
      : Nom(std::move(nom)), Champ(champ), TableReferencee(tableReferencee), ChampReference(champReference) {}
  std::string Nom;
  TStructureChampReference* Champ;
  TStructureTable* TableReferencee;
  TStructureChamp* ChampReference;
};

class TStructureTable : public TObject {
  VT_CLASSE(TStructureTable, TObject)
 public:
  explicit TStructureTable(TypeFormatSpecifiqueSQL dialecte) : Dialecte(dialecte) {}

  // The table takes the column and gives it its dialect.
  TStructureChamp* AjouterChamp(TStructureChamp* champ);
  void AjouterIndex(TStructureIndex* index) { indexes_.emplace_back(index); }
  void AjouterContrainteFK(TStructureContrainteFK* contrainte) { contraintesFK_.emplace_back(contrainte); }
  // Constraints the export adds once every table exists.
  void AjouterContrainteFKSupplementaire(TStructureContrainteFK* contrainte) {
    contraintesFKSupplementaires_.emplace_back(contrainte);
  }
  // Frees the former primary key.
  void DefinirContraintePK(TStructureContraintePK* contrainte) { contraintePK_.reset(contrainte); }

  // The first column of that name, without regard to case; nil when none.
  TStructureChamp* ChampParNom(std::string_view nom) const;
  int32_t NombreChamps() const noexcept { return int32_t(champs_.size()); }
  TStructureChamp* Champ(int32_t index) const { return champs_.at(size_t(index)).get(); }
  int32_t NombreIndex() const noexcept { return int32_t(indexes_.size()); }
  TStructureIndex* Index(int32_t index) const { return indexes_.at(size_t(index)).get(); }
  TStructureContraintePK* ContraintePK() const noexcept { return contraintePK_.get(); }
  int32_t NombreContraintesFK() const noexcept { return int32_t(contraintesFK_.size()); }
  TStructureContrainteFK* ContrainteFK(int32_t index) const { return contraintesFK_.at(size_t(index)).get(); }
  int32_t NombreContraintesFKSupplementaires() const noexcept {
    return int32_t(contraintesFKSupplementaires_.size());
  }
  TStructureContrainteFK* ContrainteFKSupplementaire(int32_t index) const {
    return contraintesFKSupplementaires_.at(size_t(index)).get();
  }

  std::string Nom;  // "VLT_" followed by the table's name, for entity tables
  const TypeFormatSpecifiqueSQL Dialecte;

 private:
  std::vector<TPossede<TStructureChamp>> champs_;
  std::vector<TPossede<TStructureIndex>> indexes_;
  TPossede<TStructureContraintePK> contraintePK_;
  std::vector<TPossede<TStructureContrainteFK>> contraintesFK_;
  std::vector<TPossede<TStructureContrainteFK>> contraintesFKSupplementaires_;
};

// Names without regard to case, as the tables find their columns.
struct OrdreNomSansCasse {
  static int8_t Comparer(const std::string& a, const std::string& b) noexcept;
};

// The columns of one row by name, not owned.
class TDictionnaireStructureChamp : public _TEMPLATE_ASSOC<std::string, TObject*, OrdreNomSansCasse> {
  VT_CLASSE(TDictionnaireStructureChamp, _TEMPLATE_ASSOC)
 public:
  TDictionnaireStructureChamp() : _TEMPLATE_ASSOC(nullptr, true, false, false) {}
  // Every column of a table.
  explicit TDictionnaireStructureChamp(const TStructureTable& table);
  void Ajouter(TStructureChamp* champ) { Definir(champ->Nom, champ); }
  TStructureChamp* ChampParNom(const std::string& nom) const { return static_cast<TStructureChamp*>(Valeur(nom)); }
};

}  // namespace vt
