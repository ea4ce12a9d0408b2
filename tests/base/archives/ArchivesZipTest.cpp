/*
 * Runs the archiving of a base, its restoring and the commands around them on real files in a
 * temporary folder. Archives come either from ArchiverBase or from ArchiveBrute, which writes item
 * names directly through libzip so that names the archiver would not choose can be tried. The
 * results are read back from disk, and after a refusal the tests also check that the target folder
 * has not changed. Dialogs, file choices and the wait screen go through hooks that are global to
 * the process, so each helper or test that installs its own puts others back before its captured
 * objects go away.
 */
#include "base/archives/ArchivesZip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

#include "database/formats/FichierReseau.h"
#include "database/model/Possede.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/object/Exceptions.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/services/Patience.h"
#include "foundation/services/Progression.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A working folder under the system's temporary directory, emptied on entry and removed with the
// object. The process id in its name keeps test processes running side by side apart. Two objects
// alive in one process would share the folder, and the second would empty it under the first, so a
// test holds one at a time.
struct Dossier {
  Dossier() : chemin(fs::temp_directory_path() / ("vt-archives-" + std::to_string(::getpid()))) {
    fs::remove_all(chemin);
    fs::create_directories(chemin);
  }
  ~Dossier() { fs::remove_all(chemin); }
  // The parent folders are made first because an ofstream does not create them. The stream is a
  // temporary, closed at the end of its statement, so the content is in the file when the method
  // returns.
  void Ecrire(const fs::path& relatif, const std::string& contenu) const {
    fs::create_directories((chemin / relatif).parent_path());
    std::ofstream(chemin / relatif, std::ios::binary) << contenu;
  }
  // A file that is missing reads as an empty string, which is why absence is tested with
  // fs::exists and not with this.
  std::string Lire(const fs::path& relatif) const {
    std::ifstream f(chemin / relatif, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path chemin;
};

// An archive written item by item, as another program could make it.
void ArchiveBrute(const fs::path& nom, const std::vector<std::pair<std::string, std::string>>& elements) {
  int erreur = 0;
  zip_t* z = zip_open(nom.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  ASSERT_TRUE(z);
  for (const auto& [element, contenu] : elements) {
    // The last argument, 0, leaves the buffer with the caller. libzip reads it when the archive is
    // closed, not here, so the elements must stay alive and unchanged until zip_close.
    zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
    ASSERT_GE(zip_file_add(z, element.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  // The items are compressed and written to disk at this point; before it the archive exists only
  // as pending changes.
  ASSERT_EQ(zip_close(z), 0);
}

// A gauge wait screen that records its maximum and each step.
class TJaugeEssai : public TObjetInterfacable, public IProgression {
  VT_CLASSE(TJaugeEssai, TObjetInterfacable)
  VT_INTERFACES(IProgression)
 public:
  TJaugeEssai() : TObjetInterfacable(nullptr, false) {}
  bool Interrompu() override { return false; }
  void SetMessage(const std::string&) override {}
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeur(uint32_t valeur) override { Valeur = valeur; }
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t valeur) override { Maximum = valeur; }
  // Each step is logged as well as added, so a test can tell fourteen steps of 1 from one step of
  // 14, which would leave the same Valeur.
  void Avancer(uint32_t pas) override {
    Pas.push_back(pas);
    Valeur += pas;
  }
  void Afficher() override {}
  void Masquer() override {}

  std::vector<uint32_t> Pas;
  uint32_t Valeur = 0, Maximum = 0;
};

// The gauge wait handler, as the screens install it: the recording screen
// is the task's while it runs. Each task starts a fresh gauge.
struct AttenteAvecJauge {
  AttenteAvecJauge() {
    TCrochetsPatience c;
    // Takes the place of the wait handler: it notes the text, makes a new gauge and runs the task
    // at once in the same thread. The lambda holds this, so the object must stay where it is until
    // its destructor has put the earlier hooks back.
    c.PatienterImp = [this](const std::string& texte, const TRoutinePatience& tache, bool avecJauge, bool,
                            const TSurInterruption&) {
      Textes.push_back(texte);
      EXPECT_TRUE(avecJauge);
      // Held by the member and not by the call, so that the gauge can still be read once the task
      // is over.
      Jauge = std::make_unique<TJaugeEssai>();
      // Must be in place before the task runs, as the task's progress goes to the current wait
      // screen. Being a local, it also ends when the task raises.
      TPatienceCouranteEnCours courante(Jauge.get());
      tache();
    };
    avant = InstallerCrochetsPatience(c);
  }
  ~AttenteAvecJauge() { InstallerCrochetsPatience(avant); }
  std::vector<std::string> Textes;
  std::unique_ptr<TJaugeEssai> Jauge;
  TCrochetsPatience avant;
};

// The archive keeps the base's extension in parentheses: "Cours.vlt" gives "Cours(.vlt).zip". The
// name proposed for restoring drops ".zip" and adds "_archive" with the extension, so it differs
// from the original base's name. The last check replaces accented letters by their plain ones and
// leaves the space alone.
TEST(ArchivesZip, Noms) {
  EXPECT_EQ(NomArchiveProposee("/b/Cours.vlt"), "/b/Cours(.vlt).zip");
  EXPECT_EQ(NomBaseRestaureeProposee("/b/Cours(.vlt).zip", ".vlt"), "/b/Cours(.vlt)_archive.vlt");
  EXPECT_EQ(NomEnAscii("Coûrs Été.zip"), "Cours Ete.zip");
}

// The target's stem replaces the base's on what goes with it: restoring to "R/Essai.vlt" turns
// "Cours.ini" into "Essai.ini" and the folder "Cours" into "Essai". The .bak file, the base with
// another stem and the folder that was not asked for must not reach the archive.
TEST(ArchivesZip, ArchiverPuisRestaurerSousUnAutreNom) {
  Dossier d;
  d.Ecrire("B/Cours.vlt", "base");
  d.Ecrire("B/Cours.ini", "compagnon");
  d.Ecrire("B/Cours.bak", "exclu");
  d.Ecrire("B/Autre.vlt", "autre");
  d.Ecrire("B/Cours/DocumentsJoints/note.txt", "doc");
  d.Ecrire("B/Cours/LettresTypes/lettre.txt", "non demandé");
  const std::string base = (d.chemin / "B/Cours.vlt").string();
  const std::string archive = NomArchiveProposee(base);
  TOptionsArchivage options;
  // Only this option is set, so LettresTypes stays out although it lies beside DocumentsJoints.
  options.DocumentsJoints = true;
  ASSERT_TRUE(ArchiverBase(nullptr, base, options, archive));
  EXPECT_EQ(ExtensionBaseArchivee(archive), ".vlt");

  RestaurerArchive(archive, (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai.vlt"), "base");
  EXPECT_EQ(d.Lire("R/Essai.ini"), "compagnon");
  EXPECT_EQ(d.Lire("R/Essai/DocumentsJoints/note.txt"), "doc");
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai.bak"));
  EXPECT_FALSE(fs::exists(d.chemin / "R/Autre.vlt"));
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai/LettresTypes"));
  // The restored base must not leave a temporary file beside it.
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai.vlt.tmp"));
}

TEST(ArchivesZip, ArchivesRefuseesOuNonRenommees) {
  Dossier d;
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> elements;
    bool refusee;
  };
  // Every case must raise; refusee only picks the target's name. When true, the item names
  // themselves lead out of the folder. When false, they are harmless as written and the renaming
  // is what would make one climb.
  const Cas cas[] = {
      {"remonte", {{"Base.vlt", "b"}, {"../evade.txt", "x"}}, true},
      {"remonte plus loin", {{"Base.vlt", "b"}, {"Base/../../evade.txt", "x"}}, true},
      {"absolu", {{"Base.vlt", "b"}, {"/tmp/evade.txt", "x"}}, true},
      {"lecteur", {{"Base.vlt", "b"}, {"C:/evade.txt", "x"}}, true},
      {"renommage qui remonterait", {{"a.vlt", "b"}, {"aa/evade.txt", "x"}}, false},
  };
  for (const Cas& c : cas) {
    const fs::path archive = d.chemin / "hostile.zip";
    ArchiveBrute(archive, c.elements);
    // The last one renames "a" to ".": "aa/evade.txt" would become "../evade.txt".
    const fs::path cible = d.chemin / "R" / (c.refusee ? "Essai.vlt" : "..vlt");
    EXPECT_THROW(RestaurerArchive(archive.string(), cible.string()), Exception) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "R" / "Essai.vlt")) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "R" / "..vlt")) << c.nom;
    // Where the climbing names would land: "R/../evade.txt" and "R/Base/../../evade.txt" both come
    // to evade.txt beside R.
    EXPECT_FALSE(fs::exists(d.chemin / "evade.txt")) << c.nom;
    // Clears what a case may have made, so that the next one starts without the folder.
    fs::remove_all(d.chemin / "R");
  }

  // Without a base item there is nothing to restore; an upper-case extension
  // is accepted, but the items keep their names.
  ArchiveBrute(d.chemin / "sans.zip", {{"notes.txt", "n"}});
  // An empty extension is the answer for an archive that holds no base.
  EXPECT_EQ(ExtensionBaseArchivee((d.chemin / "sans.zip").string()), "");
  ArchiveBrute(d.chemin / "maj.zip", {{"COURS.VLT", "b"}, {"COURS.ini", "c"}});
  EXPECT_EQ(ExtensionBaseArchivee((d.chemin / "maj.zip").string()), ".VLT");
  RestaurerArchive((d.chemin / "maj.zip").string(), (d.chemin / "R/Essai.VLT").string());
  EXPECT_TRUE(fs::exists(d.chemin / "R/COURS.VLT"));
  EXPECT_TRUE(fs::exists(d.chemin / "R/COURS.ini"));
}

// A restore that cannot be made whole is refused with a clear message and
// leaves the folder as it was: the base and its companion there untouched,
// nothing added, no staging left.
TEST(ArchivesZip, RestaurationImpossibleLaisseLeDossierIntact) {
  Dossier d;
  // Compares contents and also the exact list of entries, so a staging file or folder left behind
  // under whatever name shows up. The names are sorted because a directory iterator gives them in
  // no set order.
  auto intact = [&](const std::string& cas) {
    EXPECT_EQ(d.Lire("R/Essai.vlt"), "ancienne") << cas;
    EXPECT_EQ(d.Lire("R/Essai.ini"), "ancien ini") << cas;
    std::vector<std::string> entrees;
    for (const auto& e : fs::directory_iterator(d.chemin / "R")) entrees.push_back(e.path().filename().string());
    std::sort(entrees.begin(), entrees.end());
    EXPECT_EQ(entrees, (std::vector<std::string>{"Essai", "Essai.ini", "Essai.vlt"})) << cas;
  };
  d.Ecrire("R/Essai.vlt", "ancienne");
  d.Ecrire("R/Essai.ini", "ancien ini");
  // A plain file with the name of the companion folder: the item "Base/doc.txt" would become
  // "R/Essai/doc.txt", which cannot be made while "Essai" is a file.
  d.Ecrire("R/Essai", "un fichier où l'archive veut un dossier");
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> elements;
  };
  // One repeated letter compresses very well, but a deflate match covers at most 258 bytes, so
  // 200000 bytes still need over 770 matches. The compressed data therefore stays longer than the
  // 40 bytes skipped below.
  const std::string grand(200000, 'g');
  const Cas cas[] = {
      {"élément sous un élément fichier", {{"Base.vlt", "b"}, {"Base.txt", "t"}, {"Base.txt/x.txt", "x"}}},
      {"nom trop long", {{"Base.vlt", "b"}, {std::string(300, 'n') + ".txt", "x"}}},
      {"dossier à la place d'un fichier", {{"Base.vlt", "b"}, {"Base/doc.txt", "d"}}},
      {"élément endommagé", {{"Base.vlt", "b"}, {"Base.ini", grand}}},
  };
  const fs::path archive = d.chemin / "A.zip";
  for (const Cas& c : cas) {
    ArchiveBrute(archive, c.elements);
    if (std::string(c.nom) == "élément endommagé") {
      // A byte of the compressed data changed: the item's check fails.
      std::string octets = d.Lire("A.zip");
      // The first "Base.ini" in the file is the name in the item's local header, ahead of the
      // central directory at the end. Adding 8 passes the name and 40 more goes into the data
      // behind it.
      const size_t donnees = octets.find("Base.ini") + 8 + 40;
      ASSERT_LT(donnees, octets.size());
      // An exclusive or with a value other than zero is sure to change the byte, whatever it was.
      octets[donnees] = char(octets[donnees] ^ 0x55);
      std::ofstream(archive, std::ios::binary | std::ios::trunc) << octets;
    }
    try {
      RestaurerArchive(archive.string(), (d.chemin / "R/Essai.vlt").string());
      ADD_FAILURE() << c.nom;
    } catch (const Exception& e) {
      EXPECT_FALSE(e.Message().empty()) << c.nom;
    }
    intact(c.nom);
  }

  // A base that another program holds open is not replaced under it.
  fs::remove(d.chemin / "R/Essai");
  // The new archive has no item for a companion folder, so this file is no longer in the way. It
  // is there because intact expects the three entries.
  d.Ecrire("R/Essai", "");
  ArchiveBrute(archive, {{"Base.vlt", "nouvelle"}, {"Base.ini", "nouvel ini"}});
  {
    // Plays the other program from within the test: the base stays open for reading and writing
    // until the end of this block.
    TPossede<TFluxFichierPartage> autreProgramme(
        Nouveau<TFluxFichierPartage>((d.chemin / "R/Essai.vlt").string(), ModeFichier(GOF_LectureEcriture)));
    EXPECT_TRUE(FichierUtiliseParAutreProgramme((d.chemin / "R/Essai.vlt").string()));
    try {
      RestaurerArchive(archive.string(), (d.chemin / "R/Essai.vlt").string());
      ADD_FAILURE();
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find("autre programme"), std::string::npos) << e.Message();
    }
    intact("base tenue");
    // The menu command answers false and says why; nothing is to be opened.
    std::vector<std::string> messages;
    // Answers OK at once and records the text. The earlier dialog is kept so that it can be put
    // back below.
    const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
        [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
            uint8_t) {
          messages.push_back(texte);
          return BD_ReponseOK;
        });
    TPortsArchivage ports;
    ports.ChoisirArchiveARestaurer = [&](std::string& nom) {
      nom = archive.string();
      return true;
    };
    ports.ChoisirBaseRestauree = [&](const std::string&, std::string& cible) {
      cible = (d.chemin / "R/Essai.vlt").string();
      return true;
    };
    InstallerPortsArchivage(ports);
    // Starts with a value that is not empty, so the check below proves that the failed command
    // clears the name.
    std::string restauree = "?";
    EXPECT_FALSE(ArchiverOuRestaurerBase(false, restauree));
    EXPECT_TRUE(restauree.empty());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("autre programme"), std::string::npos) << messages[0];
    // The ports and the dialog hold references to locals of this block and must be replaced before
    // it ends.
    InstallerPortsArchivage({});
    InstallerBoiteDeDialogue(avant);
    intact("commande sur une base tenue");
  }
  // The holder was released with the block. The same archive and target now go through, which
  // shows that the open file alone caused the refusal.
  EXPECT_FALSE(FichierUtiliseParAutreProgramme((d.chemin / "R/Essai.vlt").string()));
  RestaurerArchive(archive.string(), (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai.vlt"), "nouvelle");
  EXPECT_EQ(d.Lire("R/Essai.ini"), "nouvel ini");
}

// The attachment takes the base's name without accents: "Coûrs.vlt" gives "Cours.zip" in the
// attachment folder. The companion is packed too, under its accented name, and follows the base
// when restored.
TEST(ArchivesZip, BaseJointeAUneDemandeDAssistance) {
  Dossier d;
  d.Ecrire("B/Coûrs.vlt", "base");
  d.Ecrire("B/Coûrs.ini", "compagnon");
  fs::create_directories(d.chemin / "PJ");
  TCourrierAssistance courrier;
  courrier.NomFichierBase = (d.chemin / "B/Coûrs.vlt").string();
  courrier.DossierPieceJointe = (d.chemin / "PJ").string();
  // Sits where the attachment will go, and is not a zip. The restore below can only succeed if it
  // has been replaced.
  d.Ecrire("PJ/Cours.zip", "ancienne archive");
  ASSERT_TRUE(CompacterBase(courrier, nullptr));
  EXPECT_EQ(courrier.PieceJointe, (d.chemin / "PJ/Cours.zip").string());
  RestaurerArchive(courrier.PieceJointe, (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai.ini"), "compagnon");

  // A folder that cannot take the archive leaves no attachment.
  courrier.DossierPieceJointe = (d.chemin / "absent").string();
  EXPECT_FALSE(CompacterBase(courrier, nullptr));
  // The path left by the first, successful call must be cleared, or the request would still name
  // the earlier archive.
  EXPECT_TRUE(courrier.PieceJointe.empty());
}

// Archiving and restoring run once under a gauge wait screen that goes to
// the number of items, one step per item; a step that raises stops the
// writing and reaches the caller, with no archive left.
TEST(ArchivesZip, LaJaugeAvanceDUnPasParElement) {
  Dossier d;
  d.Ecrire("B/Cours.vlt", "base");
  d.Ecrire("B/Cours.ini", "compagnon");
  constexpr uint32_t documents = 12;
  // The sizes run from 0 bytes for note0 to 11000 for note11, so a step that depended on size, or
  // skipped empty files, would show.
  for (uint32_t i = 0; i < documents; ++i)
    d.Ecrire("B/Cours/DocumentsJoints/note" + std::to_string(i) + ".txt", std::string(1000 * i, 'x'));
  const std::string base = (d.chemin / "B/Cours.vlt").string();
  const std::string archive = NomArchiveProposee(base);
  TOptionsArchivage options;
  options.DocumentsJoints = true;
  // The 12 documents, the base and its .ini: 14 items.
  constexpr uint32_t elements = documents + 2;
  {
    AttenteAvecJauge attente;
    ASSERT_TRUE(ArchiverBase(nullptr, base, options, archive));
    // A single text means the wait screen was opened once for the whole archive, not once per
    // file.
    EXPECT_EQ(attente.Textes, (std::vector<std::string>{ArchivesZip_EcrZipCompactageEnCours.Texte()}));
    ASSERT_TRUE(attente.Jauge);
    EXPECT_EQ(attente.Jauge->Maximum, elements);
    EXPECT_EQ(attente.Jauge->Pas, std::vector<uint32_t>(elements, 1));
  }
  {
    AttenteAvecJauge attente;
    RestaurerArchive(archive, (d.chemin / "R/Essai.vlt").string());
    EXPECT_EQ(attente.Textes, (std::vector<std::string>{ArchivesZip_EcrZipDecompactageBaseCours.Texte()}));
    ASSERT_TRUE(attente.Jauge);
    EXPECT_EQ(attente.Jauge->Maximum, elements);
    EXPECT_EQ(attente.Jauge->Pas, std::vector<uint32_t>(elements, 1));
    EXPECT_EQ(d.Lire("R/Essai/DocumentsJoints/note3.txt"), std::string(3000, 'x'));
  }
  {
    // A folder item is a step too.
    AttenteAvecJauge attente;
    ArchiveBrute(d.chemin / "dossier.zip", {{"Base.vlt", "b"}, {"Base/", ""}, {"Base/doc.txt", "d"}});
    RestaurerArchive((d.chemin / "dossier.zip").string(), (d.chemin / "S/Base.vlt").string());
    ASSERT_TRUE(attente.Jauge);
    EXPECT_EQ(attente.Jauge->Maximum, 3u);
    EXPECT_EQ(attente.Jauge->Valeur, 3u);
    EXPECT_EQ(d.Lire("S/Base/doc.txt"), "d");
  }

  const std::string arretee = (d.chemin / "arretee.zip").string();
  // The compressor is used directly here, so that the test can set its Progression callback.
  TPossede<TCompresseurLibZip> zip(Nouveau<TCompresseurLibZip>(arretee));
  for (const char* nom : {"B/Cours.vlt", "B/Cours.ini", "B/Cours/DocumentsJoints/note1.txt"})
    ASSERT_TRUE(zip->AjouterFichier((d.chemin / nom).string()));
  uint32_t pas = 0;
  zip->Progression = [&] {
    // Raises at the second of three items, when part of the work is done. The count staying at 2
    // shows that no further item was handled, and the exception has to cross libzip's writing to
    // reach the caller.
    if (++pas == 2) throw Exception("arrêt");
  };
  EXPECT_THROW(zip->Enregistrer(), Exception);
  EXPECT_EQ(pas, 2u);
  EXPECT_FALSE(fs::exists(arretee));
}


// The restore command with the archive and the base name the user would
// choose, the messages it shows recorded.
struct CommandeRestaurer {
  // Installs a dialog and two choices that answer at once, so the command runs without a user. The
  // lambdas hold this but copy the two paths, so the caller may pass temporaries while the object
  // itself must not move.
  CommandeRestaurer(const fs::path& archive, const fs::path& cible) {
    avant = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool maintenant, int32_t,
                                            int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      Messages.push_back(texte);
      // A message left for a later showing would not be seen when the command ends.
      EXPECT_TRUE(maintenant) << texte;
      return BD_ReponseOK;
    });
    TPortsArchivage ports;
    ports.ChoisirArchiveARestaurer = [this, archive](std::string& nom) {
      nom = archive.string();
      // Read when the choice is asked for, not when the port is installed, so a test can set
      // Annuler between two runs.
      return !Annuler;
    };
    ports.ChoisirBaseRestauree = [this, cible](const std::string&, std::string& nom) {
      // Counted so that a test can prove the command stopped before asking for the base's name.
      ++ChoixDeLaBase;
      nom = cible.string();
      return true;
    };
    InstallerPortsArchivage(ports);
  }
  ~CommandeRestaurer() {
    InstallerPortsArchivage({});
    InstallerBoiteDeDialogue(avant);
  }
  bool Lancer() {
    std::string restauree = "?";
    const bool fait = ArchiverOuRestaurerBase(false, restauree);
    // A success must give the restored base's name and a failure must clear it. If a failed
    // command left the "?" in place, this would catch it.
    EXPECT_EQ(fait, !restauree.empty());
    return fait;
  }
  std::vector<std::string> Messages;
  int ChoixDeLaBase = 0;
  bool Annuler = false;
  TBoiteDeDialogue avant;
};

// An archive that holds no base is refused by the restore command with a
// message naming it, before the base's name is asked; a cancelled choice
// ends without a word.
TEST(ArchivesZip, ArchiveSansBaseRefuseeEnDisantPourquoi) {
  Dossier d;
  const fs::path archive = d.chemin / "Notes.zip";
  // The extension ".vltx" starts like a base's but must not be taken for one.
  ArchiveBrute(archive, {{"notes.txt", "n"}, {"Notes/doc.vltx", "d"}});
  CommandeRestaurer commande(archive, d.chemin / "R/Essai.vlt");
  EXPECT_FALSE(commande.Lancer());
  ASSERT_EQ(commande.Messages.size(), 1u);
  EXPECT_NE(commande.Messages[0].find(archive.string()), std::string::npos) << commande.Messages[0];
  EXPECT_NE(commande.Messages[0].find("aucune base"), std::string::npos) << commande.Messages[0];
  EXPECT_EQ(commande.ChoixDeLaBase, 0);
  // The refusal comes early enough that the target folder is not even created.
  EXPECT_FALSE(fs::exists(d.chemin / "R"));

  commande.Messages.clear();
  commande.Annuler = true;
  EXPECT_FALSE(commande.Lancer());
  EXPECT_TRUE(commande.Messages.empty());
}

// A symbolic link in the target's folder, where the restore would write (the
// base's companion folder, a companion file), is never followed: the whole
// restore is refused with a message naming it, the link and what it points
// to left as they were, nothing written.
TEST(ArchivesZip, UnLienSurLeCheminEstRefuseJamaisSuivi) {
  Dossier d;
  d.Ecrire("Ailleurs/garde.txt", "à garder");
  fs::create_directories(d.chemin / "R");
  const fs::path archive = d.chemin / "Cours(.vlt).zip";
  // With the target "R/Essai.vlt", "Cours.ini" goes to "R/Essai.ini" and the documents to
  // "R/Essai/DocumentsJoints". If the link on that last folder were followed, the item garde.txt
  // would overwrite "Ailleurs/garde.txt".
  ArchiveBrute(archive, {{"Cours.vlt", "base"},
                         {"Cours.ini", "compagnon"},
                         {"Cours/DocumentsJoints/doc.txt", "document"},
                         {"Cours/DocumentsJoints/garde.txt", "remplacé"}});
  struct Cas {
    const char* nom;
    fs::path lien;
    fs::path vers;
  };
  const Cas cas[] = {
      {"dossier compagnon", "R/Essai", d.chemin / "Ailleurs"},
      {"sous-dossier du compagnon", "R/Essai/DocumentsJoints", d.chemin / "Ailleurs"},
      {"fichier compagnon", "R/Essai.ini", d.chemin / "Ailleurs/garde.txt"},
      {"lien vers rien", "R/Essai", d.chemin / "Absent"},
  };
  auto intact = [&](const Cas& c) {
    // Looks at the link itself. fs::exists follows links and would answer false for the one that
    // points to nothing, even though it is still there.
    EXPECT_TRUE(fs::is_symlink(d.chemin / c.lien)) << c.nom;
    EXPECT_EQ(fs::read_symlink(d.chemin / c.lien), c.vers) << c.nom;
    EXPECT_EQ(d.Lire("Ailleurs/garde.txt"), "à garder") << c.nom;
    std::vector<std::string> ailleurs;
    for (const auto& e : fs::directory_iterator(d.chemin / "Ailleurs")) ailleurs.push_back(e.path().filename().string());
    EXPECT_EQ(ailleurs, std::vector<std::string>{"garde.txt"}) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "Absent")) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "R/Essai.vlt")) << c.nom;
  };
  for (const Cas& c : cas) {
    // For the sub-folder case this makes "R/Essai" a real folder, so the link lies one level below
    // it.
    fs::create_directories((d.chemin / c.lien).parent_path());
    fs::create_directory_symlink(c.vers, d.chemin / c.lien);
    try {
      RestaurerArchive(archive.string(), (d.chemin / "R/Essai.vlt").string());
      ADD_FAILURE() << c.nom;
    } catch (const Exception& e) {
      EXPECT_NE(e.Message().find("lien symbolique"), std::string::npos) << c.nom << ": " << e.Message();
      // The message must give the path of the link, which the user can act on, and not only that
      // of its target.
      EXPECT_NE(e.Message().find((d.chemin / c.lien).string()), std::string::npos) << c.nom << ": " << e.Message();
    }
    intact(c);
    {
      // The menu command says why and opens nothing.
      CommandeRestaurer commande(archive, d.chemin / "R/Essai.vlt");
      EXPECT_FALSE(commande.Lancer()) << c.nom;
      ASSERT_EQ(commande.Messages.size(), 1u) << c.nom;
      EXPECT_NE(commande.Messages[0].find("lien symbolique"), std::string::npos) << commande.Messages[0];
    }
    intact(c);
    // remove_all deletes a link without entering it, so "Ailleurs" and its file remain for the
    // next case.
    fs::remove_all(d.chemin / "R");
    fs::create_directories(d.chemin / "R");
  }

  // A real folder in its place takes the items.
  fs::create_directories(d.chemin / "R/Essai");
  RestaurerArchive(archive.string(), (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai/DocumentsJoints/doc.txt"), "document");
  // The archive's own garde.txt now goes into the real folder under R, and the one outside keeps
  // its content.
  EXPECT_EQ(d.Lire("Ailleurs/garde.txt"), "à garder");
}

}  // namespace
}  // namespace vt
