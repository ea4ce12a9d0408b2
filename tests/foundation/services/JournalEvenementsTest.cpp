/*
 * Exercises an event journal whose file is itself a web page: a fixed header that defines a script
 * function, then one call to it per event. Each test works in a temporary folder, writes through
 * TJournalEvenements and reads the file back as raw Windows-1252 bytes, with the header cut off by
 * the helpers. The tests follow an event from its category and level, through escaping, to the
 * file and its rotation into backups. The last one covers the shared journal, which needs a
 * category declared before it exists.
 */
#include "foundation/services/JournalEvenements.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>

#include "DossierEssai.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Fichiers.h"

namespace vt {
namespace {

using essai::DossierEssai;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// The header is held in UTF-8 but stored in the file's code page, where an accent takes one byte
// instead of two. Offsets and size limits must therefore be computed from this converted form.
std::string EnTeteCp1252() { return std::string(Utf8VersCp1252(TJournalEvenements::EnTete())); }

// The lines written after the header.
std::vector<std::string> Evenements(const std::string& fichier) {
  std::string contenu = DossierEssai::Lire(fichier);
  std::string entete = EnTeteCp1252();
  // An ASSERT cannot be used here, as it returns without a value and this function returns a
  // vector.
  EXPECT_THAT(contenu, StartsWith(entete));
  std::vector<std::string> lignes;
  // Splits on CRLF: "a\r\nb\r\n" gives a and b with no empty entry at the end. A last line without
  // its CRLF is still kept, and fin + 2 then passes the end and stops the loop.
  for (size_t i = entete.size(); i < contenu.size();) {
    size_t fin = contenu.find("\r\n", i);
    if (fin == std::string::npos) fin = contenu.size();
    lignes.push_back(contenu.substr(i, fin - i));
    i = fin + 2;
  }
  return lignes;
}

std::vector<std::string> Sauvegardes(const std::string& dossier) {
  std::vector<std::string> noms;
  for (const auto& nom : TDirectory::ListeFichiers(dossier))
    if (nom.starts_with("Backup")) noms.push_back(nom);
  return noms;
}

TEST(JournalEvenements, FirstEventCreatesFolderFileHeaderAndLine) {
  DossierEssai d;
  TJournalEvenements journal(d.Chemin().string(), "Evenements");
  journal.AjouterCategorie("Base", "Base de données", 1, 1, true, "Base");
  journal.Ecrire("Base", "Anomalie", "Erreur écriture article", "disque plein", 1);

  std::string fichier = d / "Evenements/Journal.log";
  EXPECT_EQ(journal.CheminFichier(), fichier);
  auto lignes = Evenements(fichier);
  ASSERT_EQ(lignes.size(), 1u);
  // The literals are cut after \xE9 because a hexadecimal escape takes every hex digit that
  // follows, and the next letter, e or c, is one.
  std::regex attendu("<SCRIPT>AjouterEvenement \\(\"" + std::to_string(::getpid()) +
                     "\", \"Base de donn\xE9" "es\", \"Anomalie\", \"Erreur \xE9" "criture article\", "
                     "\"disque plein\", \"\\d\\d/\\d\\d/\\d{4}\", \"\\d\\d:\\d\\d:\\d\\d:\\d{1,3}\"\\);</SCRIPT>");
  EXPECT_TRUE(std::regex_match(lignes[0], attendu)) << lignes[0];

  // The header is the page that defines the function before the lines call it.
  std::string entete(TJournalEvenements::EnTete());
  EXPECT_THAT(entete, HasSubstr("function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, "
                                "AStringDate, AStringTime)"));
  EXPECT_THAT(entete, HasSubstr("<BODY onload=\"Initialisation ()\">"));
  EXPECT_THAT(entete, HasSubstr("Pour afficher le journal d'évènements vous devez activer le Javascript."));
  EXPECT_THAT(entete, HasSubstr("charset=windows-1252"));
}

// A browser ends a script at </SCRIPT> even inside a quoted string, so escaping quotes alone is
// not enough and "<" is replaced as well. Characters outside the code page become UTF-16 escapes:
// U+1F600 needs the pair D83D, DE00.
TEST(JournalEvenements, EscapingKeepsEveryTextInsideItsQuotedString) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } cas[] = {
      {"a\r\nb", "a\\nb"},
      {"a\nb\rc", "a\\nb\\nc"},
      {"C:\\base", "C:\\\\base"},
      {"dit \"oui\"", "dit \\\"oui\\\""},
      {"l'heure", "l\\'heure"},
      {"</SCRIPT><SCRIPT>alert(1)", "\\x3C/SCRIPT>\\x3CSCRIPT>alert(1)"},
      {"<!--", "\\x3C!--"},
      {"a\tb\x01", "a\\x09b\\x01"},
      {"fin\u2028ligne", "fin\\u2028ligne"},
      {"été €", "été €"},  // the file's code page holds them
      {"漢 😀", "\\u6F22 \\uD83D\\uDE00"},
  };
  for (const auto& c : cas) EXPECT_EQ(TJournalEvenements::Echapper(c.texte), c.attendu) << c.texte;

  // Every argument is escaped, the category's label and the priority too.
  DossierEssai d;
  TJournalEvenements journal(d.Chemin().string());
  journal.AjouterCategorie("X", "\");alert(\"", 1, 1, true, "");
  journal.Ecrire("X", "</SCRIPT>", "d\"1", "d'2", 1);
  auto lignes = Evenements(journal.CheminFichier());
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_THAT(lignes[0], HasSubstr("\"\\\");alert(\\\"\", \"\\x3C/SCRIPT>\", \"d\\\"1\", \"d\\'2\""));
}

TEST(JournalEvenements, UndeclaredCategoryOrTooHighLevelWritesNothing) {
  DossierEssai d;
  TJournalEvenements journal(d.Chemin().string());
  journal.AjouterCategorie("Base", "Base", 1, 1, true, "");
  journal.Ecrire("Inconnue", "Informations", "rien", "", 1);
  journal.Ecrire("Base", "Informations", "trop détaillé", "", 2);
  EXPECT_FALSE(TPath::Existe(journal.CheminFichier()));
  // The category was declared with level 1: an event of level 2 is dropped without even creating
  // the file, while level 0 is written.
  journal.Ecrire("Base", "Informations", "écrit", "", 0);
  EXPECT_EQ(Evenements(journal.CheminFichier()).size(), 1u);

  // A folder that cannot be made loses the event silently.
  TJournalEvenements perdu((d / "a/b/c"), "d");
  perdu.Ecrire("Interne", "Informations", "perdu", "", 1);
  EXPECT_FALSE(TPath::Existe(perdu.CheminFichier()));
}

TEST(JournalEvenements, RotationPastTheSizeLimit) {
  DossierEssai d;
  TJournalEvenements journal(d.Chemin().string());
  journal.AjouterCategorie("Sauvegarde", "Sauvegarde", 1, 1, true, "");
  // Leaves 300 bytes after the header, room for a few lines before the rotation.
  int64_t limite = int64_t(EnTeteCp1252().size()) + 300;
  journal.DefinirTailleMaximale(limite);

  int ecrits = 0;
  // Stops right after the write that rotated; the bound of 100 keeps the test from looping forever
  // if none does. The counter includes that last write.
  while (Sauvegardes(journal.Repertoire()).empty() && ecrits < 100)
    journal.Ecrire("Sauvegarde", "Informations", "événement " + std::to_string(ecrits++), "", 1);

  auto sauvegardes = Sauvegardes(journal.Repertoire());
  ASSERT_EQ(sauvegardes.size(), 1u);
  EXPECT_TRUE(std::regex_match(sauvegardes[0], std::regex("Backup_\\d\\d_\\d\\d_\\d\\d__\\d\\d_\\d\\d_\\d\\d_\\d{3}\\.log")))
      << sauvegardes[0];
  // The backup holds the events written before, the last of them past the limit.
  auto anciens = Evenements(d / ("JournalEvenements/" + sauvegardes[0]));
  // The size is looked at before an event is written, so the one that triggers the rotation goes
  // to the new file. If the fifth write rotates, ecrits is 5, the backup holds events 0 to 3, and
  // event 4 follows the rotation notice.
  EXPECT_EQ(int(anciens.size()), ecrits - 1);
  EXPECT_GT(int64_t(DossierEssai::Lire(d / ("JournalEvenements/" + sauvegardes[0])).size()), limite);

  auto lignes = Evenements(journal.CheminFichier());
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_THAT(lignes[0], HasSubstr("\", \"Interne\", \"Informations\", \"Taille maximale atteinte\", "
                                   "\"Sauvegarde dans le fichier : " +
                                   (d / ("JournalEvenements/" + sauvegardes[0])) + "\""));
  EXPECT_THAT(lignes[1], HasSubstr("\"\xE9v\xE9nement " + std::to_string(ecrits - 1) + "\""));
}

TEST(JournalEvenements, RotationDeletesTheOldestBackupOnlyPastTheCount) {
  // Nine backups become ten and all stay; ten become eleven and the oldest goes, so ten remain in
  // both cases.
  for (int existantes : {9, 10}) {
    DossierEssai d;
    TJournalEvenements journal(d.Chemin().string());
    std::string dossier = journal.Repertoire();
    fs::create_directories(dossier);
    auto maintenant = fs::file_time_type::clock::now();
    // The other files are 10 to 19 hours old and Backup_3 is 100, so deleting by name order
    // instead of by date would remove the wrong one.
    for (int i = 0; i < existantes; ++i) {
      std::string nom = dossier + "/Backup_" + std::to_string(i) + ".log";
      DossierEssai::Ecrire(nom, "ancien");
      // Backup_3 is the oldest.
      fs::last_write_time(nom, maintenant - std::chrono::hours(i == 3 ? 100 : 10 + i));
    }
    DossierEssai::Ecrire(dossier + "/backup_minuscule.log", "not counted: another case");
    // With the limit equal to the header's size, a single event is enough to exceed it. The first
    // write finds no file to rotate, the second does.
    journal.DefinirTailleMaximale(int64_t(EnTeteCp1252().size()));
    journal.Ecrire("Interne", "Informations", "premier", "", 1);  // creates the file
    journal.Ecrire("Interne", "Informations", "second", "", 1);   // rotates

    auto restantes = Sauvegardes(dossier);
    EXPECT_EQ(int(restantes.size()), std::min(existantes + 1, 10)) << existantes;
    bool plusAncienneRestante = std::find(restantes.begin(), restantes.end(), "Backup_3.log") != restantes.end();
    EXPECT_EQ(plusAncienneRestante, existantes == 9) << existantes;
    EXPECT_TRUE(TFile::Existe(dossier + "/backup_minuscule.log"));
  }
}

TEST(JournalEvenements, SharedJournalIsMadeByDeclaringACategoryNeverByWriting) {
  DossierEssai d;
  int demandes = 0;
  // Counts how often the data folder is asked for, which shows when the shared journal is really
  // made.
  InstallerRepertoireDonneesUtilisateur([&] {
    ++demandes;
    return d.Chemin().string() + "/";
  });
  TSingletonJournalEvenements::EcrireJournal("Interne", "Informations", "avant", "", 1);
  EXPECT_EQ(demandes, 0);  // no journal was made

  TSingletonJournalEvenements::AjouterCategorie("Base", "Base de données", 1, 1, true, "Base");
  TSingletonJournalEvenements::EcrireJournal("Base", "Anomalie", "après", "", 1);
  EXPECT_EQ(demandes, 1);
  auto lignes = Evenements(d / "JournalEvenements/Journal.log");
  ASSERT_EQ(lignes.size(), 1u);
  EXPECT_THAT(lignes[0], HasSubstr("\"apr\xE8s\""));

  // Ends the shared journal while the test folder still exists, then removes the callback, which
  // refers to local variables of this test.
  TSingletonJournalEvenements::Finaliser();
  InstallerRepertoireDonneesUtilisateur(nullptr);
}

}  // namespace
}  // namespace vt
