/*
 * Exercises the files kept on disk beside the base, from the acceptance of a name or path to
 * storage, reading, renaming, deletion and purge. Each file has a record holding a relative path
 * written with backslashes, and the tests compare that record with the real file under the
 * documents folder. Changes touch the disk at once, so copies are held until the base is saved,
 * and reading without saving puts them back. Reading the base also purges files that no record
 * names. Refusals are checked through the code raised, together with proof that the disk and the
 * record did not move.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/archives/ArchivesZip.h"
#include "foundation/text/Fichiers.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {
namespace {

namespace fs = std::filesystem;

using FichiersExternes = BaseCurriculum;

TEST(ChecksumFichierExterne, TrenteDeuxChiffresHexadecimauxMajuscules) {
  EXPECT_EQ(ChecksumOctets("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ChecksumOctets(""), "D41D8CD98F00B204E9800998ECF8427E");
  TMemoryStream flux("abc");
  // The stream's checksum covers the whole content wherever the position stands: from position 2
  // it still equals that of "abc", and the position is back at 2 afterwards.
  flux.SetPosition(2);
  EXPECT_EQ(ChecksumFlux(flux), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(flux.Position(), 2);
}

// The name a document keeps from the client's path, and whether a stored
// relative path may be used at all.
TEST(CheminsDocuments, NomsHostilesRefuses) {
  struct Cas {
    const char* client;
    const char* nom;
  };
  // Both separators are understood and only the last component is kept. An empty result means
  // refusal: nothing after the last separator, "." or "..", a colon as in "D:cours.pdf", or a
  // control character such as \x01 or \x7f.
  for (const Cas& c : {Cas{"C:\\Users\\prof\\cours.pdf", "cours.pdf"}, Cas{"/home/prof/td 1.odt", "td 1.odt"},
                       Cas{"plan.txt", "plan.txt"}, Cas{"C:\\dossier\\", ""}, Cas{"C:\\a\\..", ""}, Cas{".", ""},
                       Cas{"", ""}, Cas{"D:cours.pdf", ""}, Cas{"C:", ""}, Cas{"a\\b\x01.txt", ""},
                       Cas{"x\\\x7f", ""}})
    EXPECT_EQ(NomDocumentDepuisCheminClient(c.client), c.nom) << c.client;

  struct CasChemin {
    const char* relatif;
    bool accepte;
  };
  // A path is judged component by component, with either separator. An empty component refuses it,
  // whether from a leading, doubled or trailing separator, and so do ".", ".." and a drive prefix.
  // "12\\..\\..\\Base.vlt" fails on its second component although it starts in a proper folder.
  for (const CasChemin& c : {CasChemin{"12\\cours.pdf", true}, CasChemin{"12/cours.pdf", true},
                             CasChemin{"12\\..\\..\\Base.vlt", false}, CasChemin{"..", false},
                             CasChemin{"/etc/passwd", false}, CasChemin{"\\\\serveur\\x", false},
                             CasChemin{"12\\\\x", false}, CasChemin{"12\\.\\x", false},
                             CasChemin{"C:\\x", false}, CasChemin{"12\\", false}})
    EXPECT_EQ(CheminRelatifAcceptable(c.relatif), c.accepte) << c.relatif;
  // The length limit is inclusive: 255 characters pass, 256 do not.
  EXPECT_FALSE(CheminRelatifAcceptable(std::string(256, 'a')));
  EXPECT_TRUE(CheminRelatifAcceptable(std::string(255, 'a')));
  // A character the stored code page cannot hold would name another file.
  EXPECT_FALSE(CheminRelatifAcceptable("\xe2\x82\xac\xe4\xb8\xad.txt"));
}

TEST_F(FichiersExternes, LesDocumentsDUnProfesseurSousLeDossierDeLaBase) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  TypeRessourceXi r;
  // The teacher's subfolder is named after the ident field of the record, not after the record
  // number, so the record has to be read first.
  TRessource::Lire(prof, r);
  std::string relatif;
  ASSERT_TRUE(TNetDocumentJoint::CheminRelatif(prof, "cours.pdf", relatif));
  EXPECT_EQ(relatif, std::to_string(r.ident) + "\\cours.pdf");
  // A file name must be a single plain component, and the teacher must exist; otherwise no path is
  // produced.
  EXPECT_FALSE(TNetDocumentJoint::CheminRelatif(prof, "..", relatif));
  EXPECT_FALSE(TNetDocumentJoint::CheminRelatif(prof, "a\\b.pdf", relatif));
  EXPECT_FALSE(TNetDocumentJoint::CheminRelatif(9999, "cours.pdf", relatif));

  auto* table = dynamic_cast<TNetTableFichiersExternes*>(Fichiers());
  ASSERT_NE(table, nullptr);
  std::string dossier;
  EXPECT_TRUE(table->DossierDuGenre(GFE_DocumentJoint, dossier));
  EXPECT_EQ(dossier, DossierDocuments());
  // A number with no folder gives false and also empties the output, so the folder found just
  // before cannot be used by mistake.
  EXPECT_FALSE(table->DossierDuGenre(4, dossier));
  EXPECT_EQ(dossier, "");

  // Built again because the refused calls above were given the same output string.
  TNetDocumentJoint::CheminRelatif(prof, "cours.pdf", relatif);
  const uint32_t n = Ajouter(relatif, "contenu");
  EXPECT_EQ(LireFichier(DossierDocuments() + "/" + std::to_string(r.ident) + "/cours.pdf"), "contenu");
  // The flag decides whether the kind's folder is put in front. The prefix uses a slash while the
  // stored part keeps its backslash, and an unknown number gives an empty path.
  EXPECT_EQ(Fichiers()->CheminFichier(n, false), relatif);
  EXPECT_EQ(Fichiers()->CheminFichier(n, true), "DocumentsJoints/" + relatif);
  EXPECT_EQ(Fichiers()->CheminFichier(99, true), "");
  EXPECT_EQ(Fichiers()->NomFichier(n), "cours.pdf");
  EXPECT_TRUE(TDocumentJoint::ExisteDocument(prof, "cours.pdf"));
  EXPECT_FALSE(TDocumentJoint::ExisteDocument(prof, "autre.pdf"));
  // A second file under the same path, whatever its case, is refused.
  EXPECT_EQ(CodeLeve([&] { Ajouter(std::to_string(r.ident) + "\\COURS.PDF", "x"); }), -1);
}

TEST_F(FichiersExternes, UnCheminQuiSortDuDossierEstRefuse) {
  // A link inside the kind's folder that leads out of it.
  fs::create_directories(DossierDocuments());
  fs::create_directories(Chemin("dehors"));
  fs::create_directory_symlink(Chemin("dehors"), DossierDocuments() + "/lien");
  // "lien\\vole.txt" holds only ordinary components, so the text of the path cannot betray it; the
  // link has to be resolved on disk. The other two are refused for their "..".
  for (const char* relatif : {"lien\\vole.txt", "..\\Base.vlt", "12\\..\\..\\..\\x"})
    EXPECT_EQ(CodeLeve([&] { Ajouter(relatif, "x"); }), CFE_CheminRefuse) << relatif;
  // The refusal comes before any effect: no file outside the folder and no record left behind.
  EXPECT_FALSE(fs::exists(Chemin("dehors/vole.txt")));
  EXPECT_EQ(NombreEnregistrements(XiFichierExterne), 0u);
  const uint32_t n = Ajouter("12\\a.txt", "a");
  EXPECT_EQ(CodeLeve([&] { Fichiers()->RenommerFichier(n, "..\\..\\a.txt"); }), CFE_CheminRefuse);
  EXPECT_EQ(Fichiers()->CheminFichier(n, false), "12\\a.txt");
  EXPECT_EQ(LireFichier(DossierDocuments() + "/12/a.txt"), "a");
}

TEST_F(FichiersExternes, UnFichierDesynchroniseNEstPasLu) {
  const uint32_t n = Ajouter("12\\a.txt", "abcdef");
  TMemoryStream lu;
  Fichiers()->LireContenuFichier(n, lu);
  EXPECT_EQ(lu.Octets(), "abcdef");
  const std::string physique = DossierDocuments() + "/12/a.txt";
  struct Cas {
    const char* nom;
    std::function<void()> changer;
    int64_t code;
  };
  // The cases run in order on the same file, each starting from what the previous one left.
  // "abcdeX" has the six bytes of "abcdef", so size alone would not reveal the change; "abc" is
  // shorter; the last case removes the file, which has a code of its own.
  for (const Cas& c : {Cas{"même taille", [&] { EcrireFichier(physique, "abcdeX"); }, CFE_Desynchronise},
                       Cas{"plus court", [&] { EcrireFichier(physique, "abc"); }, CFE_Desynchronise},
                       Cas{"absent", [&] { fs::remove(physique); }, CFE_Inexistant}}) {
    c.changer();
    EXPECT_EQ(CodeLeve([&] { Fichiers()->LireContenuFichier(n, lu); }), c.code) << c.nom;
    // A failed reading leaves the stream empty, so the caller never holds the earlier content or a
    // content that does not match the record.
    EXPECT_EQ(lu.Size(), 0) << c.nom;
  }
  EXPECT_EQ(CodeLeve([&] { Fichiers()->LireContenuFichier(77, lu); }), CFE_ArticleInexistant);
}

TEST_F(FichiersExternes, UneRelectureSansEnregistrerDefaitLesChangementsDeFichiers) {
  const uint32_t n = Ajouter("12\\a.txt", "v1");
  // Saving here makes "v1" the state that a reading without saving must return to.
  Relire();
  ASSERT_EQ(Fichiers()->CheminFichier(n, false), "12\\a.txt");
  // Two changes, then a renaming, none of them saved.
  TMemoryStream v2("version 2"), v3("version 3");
  Fichiers()->RemplacerContenuFichier(n, v2, false);
  Fichiers()->RemplacerContenuFichier(n, v3, false);
  Fichiers()->RenommerFichier(n, "12\\b.txt");
  EXPECT_EQ(LireFichier(DossierDocuments() + "/12/b.txt"), "version 3");
  EXPECT_FALSE(fs::exists(DossierDocuments() + "/12/a.txt"));
  const std::string copies = Chemin("Base/_SysTransaction");
  // One copy for two replacements and a renaming: only the last saved content is worth keeping.
  // Copying again at the second replacement would hold "version 2", which was never saved.
  EXPECT_EQ(TDirectory::NombreFichiers(copies), 1);

  RelireSansEnregistrer();
  EXPECT_EQ(Fichiers()->CheminFichier(n, false), "12\\a.txt");
  TMemoryStream lu;
  Fichiers()->LireContenuFichier(n, lu);
  EXPECT_EQ(lu.Octets(), "v1");
  EXPECT_EQ(TDirectory::NombreFichiers(copies), 0);
  // The renamed file is no one's any more: the purge after reading took it.
  EXPECT_FALSE(fs::exists(DossierDocuments() + "/12/b.txt"));

  // Once saved, the changes stay and the copies go.
  TMemoryStream v4("version 4");
  Fichiers()->RemplacerContenuFichier(n, v4, false);
  Relire();
  Fichiers()->LireContenuFichier(n, lu);
  EXPECT_EQ(lu.Octets(), "version 4");
  EXPECT_EQ(TDirectory::NombreFichiers(copies), 0);
}

TEST_F(FichiersExternes, LaPurgeGardeChaqueFichierReference) {
  Ajouter("12\\cours.pdf", "a");
  Ajouter("12\\sous\\plan.txt", "b");
  Ajouter("racine.txt", "c");
  const uint32_t supprime = Ajouter("13\\vieux.txt", "d");
  // With its only file deleted, folder 13 is left without content, and the purge is expected to
  // remove the folder too.
  Fichiers()->SupprimerFichier(supprime, false);
  EcrireFichier(DossierDocuments() + "/12/orphelin.txt", "e");
  // On a file system that tells case apart this is a second file beside cours.pdf. The record
  // names only the lower-case one, so the purge must compare exact names, although records
  // themselves may not differ by case alone.
  EcrireFichier(DossierDocuments() + "/12/COURS.PDF", "f");
  EcrireFichier(DossierDocuments() + "/14/perdu/x.txt", "g");
  // Beside the kinds' folders, the user's own files are never looked at.
  EcrireFichier(Chemin("Base/notes.txt"), "h");
  EcrireFichier(Chemin("Base/Autre/y.txt"), "i");
  // The purge runs as part of this reading.
  Relire();
  for (const char* garde : {"12/cours.pdf", "12/sous/plan.txt", "racine.txt"})
    EXPECT_TRUE(fs::exists(DossierDocuments() + "/" + garde)) << garde;
  for (const char* parti : {"12/orphelin.txt", "12/COURS.PDF", "14", "13"})
    EXPECT_FALSE(fs::exists(DossierDocuments() + "/" + parti)) << parti;
  EXPECT_TRUE(fs::exists(Chemin("Base/notes.txt")));
  EXPECT_TRUE(fs::exists(Chemin("Base/Autre/y.txt")));
  EXPECT_TRUE(Fichiers()->FichiersManquants(GFE_DocumentJoint).empty());
  // The opposite mismatch, a record whose file is gone: it is listed as missing, and its name can
  // still be read from the record.
  fs::remove(DossierDocuments() + "/racine.txt");
  const std::vector<uint32_t> manquants = Fichiers()->FichiersManquants(GFE_DocumentJoint);
  ASSERT_EQ(manquants.size(), 1u);
  EXPECT_EQ(Fichiers()->NomFichier(manquants[0]), "racine.txt");
}

TEST_F(FichiersExternes, SuppressionEtRenommageRefusesLaissentLeFichier) {
  const uint32_t n = Ajouter("12\\a.txt", "a");
  const uint32_t m = Ajouter("12\\b.txt", "b");
  // The target is another record's path: the record refuses, nothing moves.
  EXPECT_EQ(CodeLeve([&] { Fichiers()->RenommerFichier(n, "12\\B.TXT"); }), -1);
  EXPECT_EQ(LireFichier(DossierDocuments() + "/12/a.txt"), "a");
  EXPECT_EQ(Fichiers()->CheminFichier(n, false), "12\\a.txt");
  // With the file already gone, an unforced deletion fails and keeps the record; passing true
  // drops the record all the same. FichierExiste therefore answers for the record, since it is
  // still true here with no file on disk.
  fs::remove(DossierDocuments() + "/12/b.txt");
  EXPECT_EQ(CodeLeve([&] { Fichiers()->SupprimerFichier(m, false); }), CFE_Suppression);
  EXPECT_TRUE(Fichiers()->FichierExiste(GFE_DocumentJoint, "12\\b.txt"));
  Fichiers()->SupprimerFichier(m, true);
  EXPECT_FALSE(Fichiers()->FichierExiste(GFE_DocumentJoint, "12\\b.txt"));
  EXPECT_EQ(TDocumentJoint::Nom(5), "");
  EXPECT_EQ(TDocumentJoint::Taille(5), 0);
}

// The kinds' folders are named in the installation's language, as the
// archives look for them; a translation that would name the root itself, or
// a folder above it, gives the kind no folder at all.
TEST_F(FichiersExternes, DossiersDesGenresDansLaLangueInstallee) {
  struct Cas {
    const char* traduction;
    bool accepte;
  };
  for (const Cas& c : {Cas{"PiecesJointes", true}, Cas{"..", false}, Cas{"/", false}}) {
    SCOPED_TRACE(c.traduction);
    // The base set up by the runner is closed and reopened by hand for each case, so that the new
    // base finds the translation already installed. The loop ends with a base open, which the
    // runner's own TearDown then closes.
    TearDown();
    InstallerRechercheTraduction([&](std::string_view cle, std::string& texte) {
      if (cle != "ArchivesZip_SupDocJointNomRepartoire") return false;
      texte = c.traduction;
      return true;
    });
    SetUp();
    auto* table = dynamic_cast<TNetTableFichiersExternes*>(Fichiers());
    ASSERT_NE(table, nullptr);
    std::string dossier;
    EXPECT_EQ(table->DossierDuGenre(GFE_DocumentJoint, dossier), c.accepte);
    if (c.accepte) EXPECT_EQ(fs::path(dossier).filename().string(), ArchivesZip_SupDocJointNomRepartoire.Texte());
    // The lookup refers to the loop's variable, so it must not outlive this turn.
    InstallerRechercheTraduction({});
  }
}

}  // namespace
}  // namespace vt::essai
