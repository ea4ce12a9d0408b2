#include "exchange/sql/ExportSQL.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <regex>
#include <thread>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/JournalEvenements.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/ServeurMariaDB.h"

namespace vt {
namespace {

using essai::DossierTemporaire;
using essai::Commande;
using essai::LireFichier;


TStructureTable TableEssai(TypeFormatSpecifiqueSQL dialecte) {
  TStructureTable t(dialecte);
  t.Nom = "VLT_ESSAI";
  auto* ident = t.AjouterChamp(new TStructureChampCardinal("IDENT"));
  ident->NonNul = true;
  auto* nom = t.AjouterChamp(new TStructureChampChaine("NOM", 10));
  t.DefinirContraintePK(new TStructureContraintePK("PK_VLT_ESSAI", {ident}));
  t.AjouterIndex(new TStructureIndex("IX_VLT_ESSAI", false, {nom, ident}));
  return t;
}

TEST(ScriptSQL, InstructionsParPasseEtDialecte) {
  TStructureTable g = TableEssai(FSSQL_Aucun);
  EXPECT_EQ(InstructionStructureSQL(g, 0), "");
  EXPECT_EQ(InstructionStructureSQL(g, 1), "DROP TABLE VLT_ESSAI");
  EXPECT_EQ(InstructionStructureSQL(g, 2),
            "CREATE TABLE VLT_ESSAI (\r\n   IDENT INTEGER NOT NULL,\r\n   NOM VARCHAR (10),\r\n"
            "   CONSTRAINT PK_VLT_ESSAI PRIMARY KEY (IDENT))");
  // A non-unique index: two spaces between CREATE and INDEX.
  EXPECT_EQ(InstructionStructureSQL(g, 3), "CREATE  INDEX IX_VLT_ESSAI ON VLT_ESSAI (NOM, IDENT)");
  g.Champ(1)->DefinirChaine("O'Neil");
  g.Champ(0)->DefinirCardinal(3);
  EXPECT_EQ(InstructionInsertionSQL(g), "INSERT INTO VLT_ESSAI (IDENT, NOM) VALUES (3, 'O''Neil')");

  TStructureTable m = TableEssai(FSSQL_MySQL);
  EXPECT_EQ(InstructionStructureSQL(m, 1), "DROP TABLE IF EXISTS VLT_ESSAI");
  EXPECT_EQ(InstructionStructureSQL(m, 2).substr(0, 40), "CREATE TABLE IF NOT EXISTS VLT_ESSAI (\r\n");
  EXPECT_TRUE(InstructionStructureSQL(m, 2).ends_with(") DEFAULT CHARSET=latin1 COLLATE latin1_general_cs"));
  EXPECT_EQ(InstructionStructureSQL(m, 2).find("INTEGER UNSIGNED NOT NULL") != std::string::npos, true);
}

TEST(ScriptSQL, NomsAutomatiques) {
  struct Cas {
    const char* stocke;
    const char* nom;
  } cas[] = {{"Base", "Base.SQL"}, {"base.sql", "base.sql"}, {"../../etc/x", "x.SQL"}, {"C:\\Exports\\b.SQL", "b.SQL"},
             {"", ""}, {"dossier/", ""}, {"..", ""}};
  for (const auto& c : cas) EXPECT_EQ(NomFichierAutomatique(c.stocke, ".SQL"), c.nom) << c.stocke;
  EXPECT_EQ(CheminDansDossier("/tmp/exports", "a.SQL"), "/tmp/exports/a.SQL");
  EXPECT_EQ(CheminDansDossier("/tmp/exports/", "a.SQL"), "/tmp/exports/a.SQL");
}

// The program's small base, opened as the engine opens it.
class ScriptDeLaBase : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerUnitesMoteur(); }
  void SetUp() override {
    base_.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                              &TSupNetControleBaseAvecParametres::ReferenceClasse()));
    DefinirNetBaseApplication(0, base_.get());
    InstallerBaseCourante([this] { return static_cast<TNetBase*>(base_.get()); });
    const std::string source = std::string(VT_DOSSIER_SOURCES) + "/tests/app/programme/Petite.vlt";
    std::filesystem::copy_file(source, dossier_ / "Petite.vlt");
    IPtr<IResultat> r = base_->Lire(dossier_ / "Petite.vlt", {}, nullptr);
    ASSERT_FALSE(r && r->EstErreur()) << r->Message();
  }
  void TearDown() override {
    InstallerBaseCourante({});
    DefinirNetBaseApplication(0, nullptr);
    base_.reset();
  }
  // INSERT statements per table.
  static std::map<std::string, int> Insertions(const std::string& script) { return essai::InsertionsSQL(script); }
  DossierTemporaire dossier_;
  TPossede<TSupNetBaseMonoposte> base_;
};

TEST_F(ScriptDeLaBase, SQLiteLeCharge) {
  const std::string nom = dossier_ / "base.sql";
  ASSERT_TRUE(TExportSQL(base_.get(), FSSQL_Aucun, nom).Exporter());
  const std::string script = LireFichier(nom);
  ASSERT_EQ(script.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(script.find("\xEF\xBB\xBF", 3), std::string::npos);
  EXPECT_NE(script.find("/*--- Structure des tables VELTARO ---*/\r\n"), std::string::npos);
  // Tables are dropped in the reverse of their creation order.
  std::vector<std::string> crees, supprimees;
  static const std::regex cree(R"(CREATE TABLE (\w+) )"), supprimee(R"(^DROP TABLE (\w+);)");
  std::istringstream lignes(script);
  std::string ligne;
  std::smatch m;
  while (std::getline(lignes, ligne)) {
    if (std::regex_search(ligne, m, cree)) crees.push_back(m[1]);
    if (std::regex_search(ligne, m, supprimee)) supprimees.push_back(m[1]);
  }
  ASSERT_FALSE(crees.empty());
  // Parameter sets (their tables named VLT_PARAMETRESBASES_...) come after
  // the tables in both passes.
  auto tablesSeules = [](std::vector<std::string> noms) {
    std::erase_if(noms, [](const std::string& n) { return n.starts_with("VLT_PARAMETRESBASES_"); });
    return noms;
  };
  EXPECT_EQ(tablesSeules(std::vector<std::string>(crees.rbegin(), crees.rend())), tablesSeules(supprimees));

  // A fresh database has nothing to drop: those failures only.
  const std::string sortie = Commande("sqlite3 " + (dossier_ / "base.db") + " < " + nom);
  std::istringstream erreurs(sortie);
  while (std::getline(erreurs, ligne))
    if (!ligne.empty()) {
      EXPECT_NE(ligne.find("no such table"), std::string::npos) << ligne;
    }
  for (const auto& [table, nombre] : Insertions(script))
    EXPECT_EQ(Commande("sqlite3 " + (dossier_ / "base.db") + " 'SELECT COUNT(*) FROM " + table + "'"),
              std::to_string(nombre) + "\n")
        << table;
  // A teacher's password never leaves the base.
  EXPECT_EQ(std::regex_search(script, std::regex("MOTDEPASSE|MOT_DE_PASSE|PASSWORD", std::regex::icase)), false);
}

// A MariaDB of its own: a temporary folder, a socket, no network. The
// script is run by a client whose connection is latin1, as many servers'
// defaults are: the accents of the base are read back whole, and a date
// never given is NULL.
TEST_F(ScriptDeLaBase, MariaDBChargeLeScriptMySQL) {
  if (!essai::TServeurMariaDB::Installe()) GTEST_SKIP() << "MariaDB is not installed";
  const std::string nom = dossier_ / "mysql.sql";
  ASSERT_TRUE(TExportSQL(base_.get(), FSSQL_MySQL, nom).Exporter());
  const std::string script = LireFichier(nom);
  // A time of day stands on day 0 ("1899-12-30 18:00:00"); day 0 alone is no date.
  const size_t vide = script.find("'1899-12-30 00:00:00'");
  EXPECT_EQ(vide, std::string::npos) << "an empty date is no date: "
                                     << script.substr(script.rfind('\n', vide) + 1, 400);
  essai::TServeurMariaDB serveur;
  ASSERT_TRUE(serveur.Demarrer()) << serveur.Journal();
  const std::string client = serveur.Client();
  Commande(client + "-e 'CREATE DATABASE essai'");
  EXPECT_EQ(Commande(client + "--default-character-set=latin1 essai < " + nom), "");
  for (const auto& [table, nombre] : Insertions(script))
    EXPECT_EQ(Commande(client + "-N essai -e 'SELECT COUNT(*) FROM " + table + "'"), std::to_string(nombre) + "\n")
        << table;
  const std::string lire = client + "--default-character-set=utf8mb4 -N essai -e ";
  EXPECT_EQ(Commande(lire + "\"SELECT LIBELLE FROM VLT_GENREETABLISSEMENT WHERE LIBELLE LIKE 'Lyc%'\""),
            "Lycée\n");
  EXPECT_EQ(Commande(lire + "\"SELECT DISTINCT CHARACTER_SET_NAME FROM information_schema.COLUMNS WHERE "
                            "TABLE_SCHEMA = 'essai' AND CHARACTER_SET_NAME IS NOT NULL\""),
            "latin1\n");
  EXPECT_EQ(Commande(lire + "\"SELECT COUNT(*) FROM VLT_RESSOURCE WHERE INFONAISSANCEDATE < '1900-01-01'\""), "0\n");
  EXPECT_NE(Commande(lire + "\"SELECT COUNT(*) FROM VLT_RESSOURCE WHERE INFONAISSANCEDATE IS NULL\""), "0\n");
}

// No Oracle on this machine: the script is run as Oracle's client runs it
// (its own commands skipped, every error printed and passed), in SQLite with
// To_Date, and what Oracle would refuse of names and text columns is printed
// too. A fresh database has only its drops to refuse.
TEST_F(ScriptDeLaBase, ScriptOracleCharge) {
  const std::string nom = dossier_ / "oracle.sql";
  ASSERT_TRUE(TExportSQL(base_.get(), FSSQL_Oracle, nom).Exporter());
  const std::string script = LireFichier(nom);
  EXPECT_NE(script.find("\r\nWHENEVER SQLERROR CONTINUE;\r\n"), std::string::npos);
  const std::string sortie = Commande("/usr/bin/python3 " VT_DOSSIER_SOURCES "/tests/exchange/sql/charger_oracle.py " + nom +
                                      " " + (dossier_ / "oracle.db"));
  std::istringstream lignes(sortie);
  for (std::string ligne; std::getline(lignes, ligne);)
    if (!ligne.empty()) {
      EXPECT_TRUE(ligne.starts_with("DROP TABLE ") && ligne.ends_with("no such table: " + ligne.substr(11, ligne.find(';') - 11)))
          << ligne;
    }
  const std::map<std::string, int> insertions = Insertions(script);
  EXPECT_FALSE(insertions.empty());
  for (const auto& [table, nombre] : insertions)
    EXPECT_EQ(Commande("sqlite3 " + (dossier_ / "oracle.db") + " 'SELECT COUNT(*) FROM " + table + "'"),
              std::to_string(nombre) + "\n")
        << table;
}

TEST_F(ScriptDeLaBase, ExportAutomatiqueDansSonDossier) {
  const std::string exports = dossier_ / "exports";
  std::filesystem::create_directory(exports);
  TParametresExportAutoSQL p;
  p.Actif = true;
  p.Frequence = FE_Enregistrement;
  p.Repertoire = exports;  // without a final "/"
  p.NomFichier = "../Ailleurs";
  EXPECT_FALSE(ExporterAutomatiquementEnSQL(p, FE_Fermeture));
  EXPECT_TRUE(ExporterAutomatiquementEnSQL(p, FE_Enregistrement));
  EXPECT_TRUE(std::filesystem::exists(exports + "/Ailleurs.SQL"));
  EXPECT_FALSE(std::filesystem::exists(dossier_ / "Ailleurs.SQL"));
  p.Actif = false;
  EXPECT_FALSE(ExporterAutomatiquementEnSQL(p, FE_Enregistrement));
  p.Actif = true;
  p.Repertoire = dossier_ / "absent";
  EXPECT_FALSE(ExporterAutomatiquementEnSQL(p, FE_Enregistrement));

  // A failed run keeps the former script.
  essai::EcrireFichier(exports + "/Ancien.SQL", "ancien");
  ::chmod(exports.c_str(), 0555);
  p.Repertoire = exports;
  p.NomFichier = "Ancien";
  bool ecrit = ExporterAutomatiquementEnSQL(p, FE_Enregistrement);
  ::chmod(exports.c_str(), 0755);
  if (::geteuid() != 0) {
    EXPECT_FALSE(ecrit);
    EXPECT_EQ(LireFichier(exports + "/Ancien.SQL"), "ancien");
  }
}

// A script the save asked for and that could not be written is never
// silent: the journal keeps it and the planner is told, with the file and
// the system's reason; a script written says nothing.
TEST_F(ScriptDeLaBase, UnScriptAutomatiqueNonEcritEstJournaliseEtSignale) {
  const std::string donnees = dossier_ / "donnees";
  std::filesystem::create_directory(donnees);
  InstallerRepertoireDonneesUtilisateur([donnees] { return donnees + "/"; });
  TSingletonJournalEvenements::AjouterCategorie(CategorieJournalEchanges, "Échanges automatiques", 1, 1, true,
                                                CategorieJournalEchanges);
  std::vector<std::string> signales;
  const auto avant = EchangesAutomatiquesInstalles().SignalerEchec;
  EchangesAutomatiquesInstalles().SignalerEchec = [&](const std::string& texte) { signales.push_back(texte); };
  const std::string exports = dossier_ / "exports";
  // A folder stands where the script goes: no file can take its name.
  std::filesystem::create_directories(exports + "/Bloque.SQL/occupe");
  TParametresExportAutoSQL p;
  p.Actif = true;
  p.Frequence = FE_Enregistrement;
  p.Repertoire = exports;
  p.NomFichier = "Libre";
  const bool libre = ExporterAutomatiquementEnSQL(p, FE_Enregistrement);
  const size_t apresLibre = signales.size();
  p.NomFichier = "Bloque";
  const bool bloque = ExporterAutomatiquementEnSQL(p, FE_Enregistrement);
  EchangesAutomatiquesInstalles().SignalerEchec = avant;
  TSingletonJournalEvenements::Finaliser();
  InstallerRepertoireDonneesUtilisateur(nullptr);

  EXPECT_TRUE(libre);
  EXPECT_EQ(apresLibre, 0u);
  EXPECT_FALSE(bloque);
  ASSERT_EQ(signales.size(), 1u);
  EXPECT_EQ(signales[0].rfind(ExportSQL_RS_Echange.Texte() + " : ", 0), 0u) << signales[0];
  EXPECT_NE(signales[0].find(exports + "/Bloque.SQL"), std::string::npos) << signales[0];
  EXPECT_NE(signales[0].find(std::strerror(EISDIR)), std::string::npos) << signales[0];
  const std::string journal = LireFichier(donnees + "/JournalEvenements/Journal.log");
  EXPECT_NE(journal.find(exports + "/Bloque.SQL"), std::string::npos) << journal;
  EXPECT_NE(journal.find("Anomalie"), std::string::npos);
}

}  // namespace
}  // namespace vt
