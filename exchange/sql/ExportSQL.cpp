/*
 * Writes a base out as an SQL script that drops, recreates and fills its tables. Each table or
 * parameter set that can describe itself fills a TStructureTable, from which one function builds
 * the structure statements pass by pass and another the INSERT of the current row.
 * TExportSQL::Exporter collects the descriptions first, then writes the heading, the five
 * structure passes and the rows, and turns a failure into a reason text. The automatic export runs
 * the same class when the base is closed or saved, if the settings ask for it.
 */
#include "exchange/sql/ExportSQL.h"

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "data/commun/TableEntite.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/ParametresBase.h"
#include "exchange/dbase/rules/FichierVoisin.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/IdentiteProduit.h"
#include "foundation/services/Patience.h"
#include "foundation/text/Fichiers.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

const std::string TIRETS(42, '-');

std::string Joindre(const std::vector<TStructureChamp*>& champs) {
  std::string texte;
  for (size_t i = 0; i < champs.size(); ++i) texte += (i ? ", " : "") + champs[i]->Nom;
  return texte;
}

// The several statements of one pass, joined by ";" and CR LF.
std::string JoindreInstructions(const std::vector<std::string>& instructions) {
  std::string texte;
  for (size_t i = 0; i < instructions.size(); ++i) texte += (i ? ";\r\n" : "") + instructions[i];
  return texte;
}

// One described table or parameter set.
struct Description {
  std::string nom;
  IDescriptionSQL* source;
  // Held by pointer so that the structure keeps its address when the vector grows: parNom, and
  // through it the foreign keys of other tables, point at it.
  std::unique_ptr<TStructureTable> table;
};

// The lines of the script, written as they come (the file buffers them).
class Script {
 public:
  // The UTF-8 byte order mark has to be the first thing in the file, so it is written on
  // construction, before any line.
  explicit Script(TFichierVoisin& fichier) : fichier_(fichier) { fichier_.Ecrire("\xEF\xBB\xBF"); }
  void Commentaire(std::string_view texte) { Ligne("/*" + std::string(texte) + "*/"); }
  void Instruction(std::string_view texte) { Ligne(std::string(texte) + ";"); }
  void Blanc() { Ligne(" "); }
  // The other writers all go through here, so a failed write stops the export at once. The
  // exception's type matters more than its text: Exporter uses it to tell a file failure from an
  // error in a table.
  void Ligne(std::string_view texte) {
    if (!fichier_.Ecrire(texte) || !fichier_.Ecrire("\r\n")) throw EWriteError(texte.empty() ? "" : "SQL");
  }

 private:
  TFichierVoisin& fichier_;
};

// A reference of 0 is written NULL: a reference column declared not null
// would refuse the rows that name nothing (a group's civility), so it is
// created nullable.
std::string TypeColonne(const TStructureChamp& champ) {
  std::string type = champ.TypeSQL();
  constexpr std::string_view nonNul = " NOT NULL";
  // Only a type that ends in the clause is shortened: "INTEGER NOT NULL" loses its last 9
  // characters and becomes "INTEGER".
  if (dynamic_cast<const TStructureChampReference*>(&champ) && type.ends_with(nonNul))
    type.resize(type.size() - nonNul.size());
  return type;
}

}  // namespace

// Returns the statements of one table for one pass, without the final semicolon, or an empty text
// when the table has nothing to do in it. The passes are meant to run from 0 to 4, each over all
// the tables before the next: drop the added foreign keys, drop the tables, create them, create
// the indexes, add the foreign keys back.
std::string InstructionStructureSQL(const TStructureTable& table, int32_t passe) {
  const bool mysql = table.Dialecte == FSSQL_MySQL;
  const std::string& t = table.Nom;
  std::vector<std::string> instructions;
  switch (passe) {
    case 0:
      // These keys go first because a database refuses to drop a table that a foreign key of
      // another one still references.
      for (int32_t i = 0; i < table.NombreContraintesFKSupplementaires(); ++i)
        instructions.push_back(Format(mysql ? "ALTER TABLE %s DROP FOREIGN KEY %s" : "ALTER TABLE %s DROP CONSTRAINT %s",
                                      {t, table.ContrainteFKSupplementaire(i)->Nom}));
      break;
    case 1:
      instructions.push_back(Format(mysql ? "DROP TABLE IF EXISTS %s" : "DROP TABLE %s", {t}));
      break;
    case 2: {
      std::string colonnes;
      for (int32_t i = 0; i < table.NombreChamps(); ++i)
        colonnes += std::string(i ? "," : "") + "\r\n   " + table.Champ(i)->Nom + " " + TypeColonne(*table.Champ(i));
      std::string cle;
      if (const TStructureContraintePK* pk = table.ContraintePK())
        cle = ",\r\n   " + Format("CONSTRAINT %s PRIMARY KEY (%s)", {pk->Nom, Joindre(pk->Champs)});
      // Keys written inside CREATE TABLE need the referenced table to exist already, so they
      // depend on the order in which the tables are created.
      std::string etrangeres;
      for (int32_t i = 0; i < table.NombreContraintesFK(); ++i) {
        const TStructureContrainteFK* fk = table.ContrainteFK(i);
        etrangeres += ",\r\n   " + Format("CONSTRAINT %s FOREIGN KEY (%s) REFERENCES %s (%s)",
                                          {fk->Nom, fk->Champ->Nom, fk->TableReferencee->Nom, fk->ChampReference->Nom});
      }
      // The texts the base holds are Windows-1252, which is MySQL's latin1;
      // said for each table, whatever the server's default.
      instructions.push_back(
          Format(mysql ? "CREATE TABLE IF NOT EXISTS %s (%s%s%s) DEFAULT CHARSET=latin1 COLLATE latin1_general_cs"
                       : "CREATE TABLE %s (%s%s%s)",
                 {t, colonnes, cle, etrangeres}));
      break;
    }
    case 3:
      for (int32_t i = 0; i < table.NombreIndex(); ++i) {
        const TStructureIndex* index = table.Index(i);
        // An index that is not unique leaves two spaces after CREATE, which SQL reads as one.
        instructions.push_back(Format("CREATE %s INDEX %s ON %s (%s)",
                                      {std::string(index->Unique ? "UNIQUE" : ""), index->Nom, t, Joindre(index->Champs)}));
      }
      break;
    case 4:
      // Added once every table has been created, so these keys can name a table that comes later
      // in the script.
      for (int32_t i = 0; i < table.NombreContraintesFKSupplementaires(); ++i) {
        const TStructureContrainteFK* fk = table.ContrainteFKSupplementaire(i);
        instructions.push_back(Format("ALTER TABLE %s ADD CONSTRAINT %s FOREIGN KEY (%s) REFERENCES %s (%s)",
                                      {t, fk->Nom, fk->Champ->Nom, fk->TableReferencee->Nom, fk->ChampReference->Nom}));
      }
      break;
    default:
      break;
  }
  return JoindreInstructions(instructions);
}

// Names and values are gathered in the same loop, so they match one to one. The values are those
// the fields hold now: the row must have been loaded into the structure before the call.
std::string InstructionInsertionSQL(const TStructureTable& table) {
  std::string noms, valeurs;
  for (int32_t i = 0; i < table.NombreChamps(); ++i) {
    noms += (i ? ", " : "") + table.Champ(i)->Nom;
    valeurs += (i ? ", " : "") + table.Champ(i)->ValeurSQL();
  }
  return Format("INSERT INTO %s (%s) VALUES (%s)", {table.Nom, noms, valeurs});
}

TExportSQL::TExportSQL(TNetBase* base, TypeFormatSpecifiqueSQL dialecte, std::string nomFichier)
    : base_(base), dialecte_(dialecte), nomFichier_(std::move(nomFichier)) {}

// Returns false with the reason in raison_ when the file or a table fails. Nothing is written
// until all the descriptions are made, since the passes need the complete list in its order.
bool TExportSQL::Exporter() {
  if (!base_) return false;
  std::vector<Description> tables, parametres;
  // The transparent comparison lets the lookup below search with a string_view without building a
  // string.
  std::map<std::string, TStructureTable*, std::less<>> parNom;
  // The tables point their foreign keys at the descriptions already made.
  InstallerDescriptionsSQL([&](std::string_view nom) -> TStructureTable* {
    auto it = parNom.find(nom);
    return it == parNom.end() ? nullptr : it->second;
  });
  // The installed function refers to the local map parNom, so it must be removed on every way out,
  // exceptions included. Being declared after the map, this object is destroyed before it.
  struct Desinstaller {
    ~Desinstaller() { InstallerDescriptionsSQL({}); }
  } desinstaller;
  TFichierVoisin fichier;
  raison_.clear();
  // Takes the error number as an argument so that each caller can read errno before another call
  // changes it.
  auto echec = [&](int cause) {
    raison_ = Format(ExportSQL_RS_FichierImpossible_SS.Texte(), {nomFichier_, std::strerror(cause)});
    return false;
  };
  try {
    if (!fichier.Ouvrir(nomFichier_)) return echec(errno);
    for (int32_t i = 0; i < base_->NombreTables(); ++i) {
      TNetXi* table = base_->Table(i);
      auto* source = dynamic_cast<IDescriptionSQL*>(table);
      if (!source) continue;
      auto structure = std::make_unique<TStructureTable>(dialecte_);
      if (!source->StructureSQL(*structure)) continue;
      // Registered only after StructureSQL has accepted the table, so a lookup made during that
      // call finds earlier tables only. This is what lets the creation order satisfy the keys
      // written inside CREATE TABLE.
      parNom[table->Nom()] = structure.get();
      tables.push_back({table->Nom(), source, std::move(structure)});
    }
    if (TDictionnaireParametresBase* dictionnaire = base_->DictionnaireParametres()) {
      std::string nom;
      TObject* objet = nullptr;
      // Parameter sets are described after the tables and are not entered in parNom: they can look
      // up a table, but not one another.
      for (bool encore = dictionnaire->PremierCouple(nom, objet); encore;
           encore = dictionnaire->CoupleSuivant(nom, objet)) {
        auto* source = dynamic_cast<IDescriptionSQL*>(objet);
        if (!source) continue;
        auto structure = std::make_unique<TStructureTable>(dialecte_);
        if (!source->StructureSQL(*structure)) continue;
        parametres.push_back({nom, source, std::move(structure)});
      }
    }

    Script script(fichier);
    script.Commentaire(" Version : " + ConstruireTexteVersion(IdentiteProduit(), true, "", 4) + " ");
    static const char* const dialectes[] = {" Script  : Générique ", " Script  : MySQL ", " Script  : ORACLE "};
    // A dialect beyond FSSQL_Oracle takes the first label instead of reading past the array.
    script.Commentaire(dialectes[dialecte_ <= FSSQL_Oracle ? dialecte_ : 0]);
    script.Blanc();
    if (dialecte_ == FSSQL_Oracle) {
      // Tells SQL*Plus to go on after an error: on a new database the DROP statements fail because
      // there is nothing to drop yet.
      script.Ligne("WHENEVER SQLERROR CONTINUE;");
      script.Blanc();
    }
    // The file is UTF-8: a client whose connection says otherwise would
    // store every accented letter as two wrong ones.
    if (dialecte_ == FSSQL_MySQL) {
      script.Instruction("SET NAMES utf8mb4");
      script.Blanc();
    }
    script.Commentaire(TIRETS);
    script.Commentaire("--- Structure des tables VELTARO ---");
    script.Commentaire(TIRETS);
    script.Blanc();
    // Each pass covers the tables, then the parameter sets, before the next one begins; an empty
    // text is skipped so that no lone semicolon is written.
    for (int32_t passe = 0; passe <= 4; ++passe) {
      for (size_t k = 0; k < tables.size(); ++k) {
        // Tables are dropped in the reverse of their creation order.
        const auto& d = tables[passe == 1 ? tables.size() - 1 - k : k];
        std::string texte = InstructionStructureSQL(*d.table, passe);
        if (!texte.empty()) script.Instruction(texte);
      }
      script.Blanc();
      for (const auto& d : parametres) {
        std::string texte = InstructionStructureSQL(*d.table, passe);
        if (!texte.empty()) script.Instruction(texte);
      }
      script.Blanc();
    }

    script.Commentaire(TIRETS);
    script.Commentaire("---  Contenu des tables VELTARO  ---");
    script.Commentaire(TIRETS);
    script.Blanc();
    // The field dictionary is built on the description's own structure, so what RemplirLigneSQL
    // puts in it is what the INSERT statement reads. Rows are numbered from 1, and each one
    // overwrites the one before.
    auto lignes = [&](const Description& d, bool blancApres) {
      TDictionnaireStructureChamp colonnes(*d.table);
      const int32_t n = d.source->NombreLignesSQL();
      for (int32_t ligne = 1; ligne <= n; ++ligne) {
        d.source->RemplirLigneSQL(colonnes, ligne);
        script.Instruction(InstructionInsertionSQL(*d.table));
      }
      if (blancApres) script.Blanc();
    };
    // Rows follow the creation order, so a key written inside CREATE TABLE finds the rows of an
    // earlier table already inserted.
    for (const auto& d : tables) lignes(d, true);
    for (const auto& d : parametres) lignes(d, false);
    script.Blanc();
  } catch (const std::exception& e) {
    // Saved before Abandonner, whose own file calls could change errno.
    const int cause = errno;
    fichier.Abandonner();
    // A line not written is the file's failure; any other, the table's own.
    if (dynamic_cast<const EWriteError*>(&e)) return echec(cause);
    // An exception with an empty message would leave the user without a reason, so a general text
    // takes its place.
    raison_ = *e.what() ? e.what() : EchangesAuto_RS_ErreurInattendue.Texte();
    return false;
  }
  // Even after all lines are written, the export succeeds only if Terminer does; otherwise its
  // error becomes the reason.
  return fichier.Terminer() || echec(errno);
}

// Returns false without any report when there is nothing to do: export inactive, another event, a
// missing folder, no usable name or no open base. Only a script that was started and failed is
// signalled.
bool ExporterAutomatiquementEnSQL(const TParametresExportAutoSQL& parametres, TypeFrequenceImportExport evenement) {
  if (!parametres.Actif || parametres.Frequence != evenement ||
      (evenement != FE_Fermeture && evenement != FE_Enregistrement) || !TDirectory::Existe(parametres.Repertoire))
    return false;
  // The stored name is used bare: a base from elsewhere must not make a save
  // write outside the folder its settings name.
  const std::string nom = NomFichierAutomatique(parametres.NomFichier, ".SQL");
  if (nom.empty()) return false;
  TNetBase* base = BaseCourante();
  if (!base) return false;
  TExportSQL script(base, parametres.Format, CheminDansDossier(parametres.Repertoire, nom));
  // Starts as false, so that a script that did not run to its end counts as a failure and is
  // signalled below.
  bool ecrit = false;
  Patienter2(SupExportAutoSQLExportAuFormatSQL.Texte(), [&] { ecrit = script.Exporter(); });
  if (!ecrit) SignalerEchecEchangeAutomatique(ExportSQL_RS_Echange.Texte(), script.Raison());
  return ecrit;
}

// Fills the ExportSQL slot of the automatic exchanges, binding the base's task settings to the
// function above; it has to run before the first closing or saving that should export.
void InstallerExportAutomatiqueSQL() {
  EchangesAutomatiquesInstalles().ExportSQL =
      EchangeSurTachesDeLaBase(&TParametresParametresTaches::ExportSQL, &ExporterAutomatiquementEnSQL);
}

}  // namespace vt
