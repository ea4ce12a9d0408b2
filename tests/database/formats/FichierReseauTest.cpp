/*
 * Opens, replaces and inspects base files on disk, each test in its own DossierEssai. A
 * TFichierReseau holds its file from creation until its TPossede frees it, so the scopes of these
 * owners decide which openings overlap and when a replacement takes effect. Conflicts show up as
 * EFichierPartage, a missing file as EFCreateError. The last test asks for a file's version
 * without opening it through TFichierReseau, and gets a number, a formatter class and a version
 * back.
 */
#include "database/formats/FichierReseau.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "../../foundation/DossierEssai.h"
#include "database/formats/FormateursBase.h"
#include "database/formats/GestionnaireListeClasses.h"

namespace vt {
namespace {

using essai::DossierEssai;

TClass Binaire() { return &TBinaryFormatter::ReferenceClasse(); }

// Opens for use in place: the fourth argument lets a missing file be created, and the fifth, true
// only in the replacement test, asks for new content to take the old file's place. The raw pointer
// belongs to the caller, who puts it in a TPossede at once.
TFichierReseau* Ouvrir(const std::string& nom, TypeModeOuvertureFichier mode) {
  return TFichierReseau::CreerSurFichier(nom, mode, Binaire(), true, false, false);
}

// Names come in no defined order, which is harmless while the expected list has one entry.
// Comparing the whole list also reveals a temporary file left behind.
std::vector<std::string> Fichiers(const DossierEssai& dossier) {
  std::vector<std::string> noms;
  for (const auto& e : std::filesystem::directory_iterator(dossier.Chemin())) noms.push_back(e.path().filename());
  return noms;
}

TEST(FichierReseau, LesModesDOuvertureTiennentEntreOuvertures) {
  DossierEssai dossier;
  const std::string nom = dossier / "base.vlt";
  DossierEssai::Ecrire(nom, "contenu");
  struct Cas {
    TypeModeOuvertureFichier premier, second;
    bool accepte;
  };
  const Cas cas[] = {
      {GOF_LectureEcriture, GOF_LectureEcriture, false},        // two writers of one base
      {GOF_LectureEcriture, GOF_LectureSeule, true},            // a reader beside the writer
      {GOF_LectureEcriture, GOF_LectureSeuleExclusive, false},  // it would deny the writer
      {GOF_LectureSeuleExclusive, GOF_LectureSeuleExclusive, true},
      {GOF_LectureSeule, GOF_LectureEcriture, true},
      {GOF_LectureEcritureExclusive, GOF_LectureSeule, false},
      {GOF_LectureSeule, GOF_LectureEcritureExclusive, false},
  };
  for (const Cas& c : cas) {
    // Held until the end of the iteration, so the second opening meets a file in use and the next
    // case starts with a free one. The second owner is a temporary and dies within its own
    // statement.
    TPossede<TFichierReseau> premier(Ouvrir(nom, c.premier));
    if (c.accepte) {
      EXPECT_NO_THROW(TPossede<TFichierReseau>(Ouvrir(nom, c.second))) << int(c.premier) << " " << int(c.second);
    } else {
      EXPECT_THROW(TPossede<TFichierReseau>(Ouvrir(nom, c.second)), EFichierPartage)
          << int(c.premier) << " " << int(c.second);
    }
  }
  // Freed, a file is free again.
  EXPECT_NO_THROW(TPossede<TFichierReseau>(Ouvrir(nom, GOF_LectureEcritureExclusive)));
}

TEST(FichierReseau, UnFichierRemplaceNeDisparaitQuUneFoisLeNouveauComplet) {
  DossierEssai dossier;
  const std::string nom = dossier / "base.vlt";
  DossierEssai::Ecrire(nom, "ancien");
  {
    TPossede<TFichierReseau> fichier(
        TFichierReseau::CreerSurFichier(nom, GOF_LectureEcriture, Binaire(), true, true, false));
    fichier->Formatter()->EcrireString("nouveau");
    // Until the owner is freed, the new bytes must not show under the final name.
    EXPECT_EQ(DossierEssai::Lire(nom), "ancien");
    // Another program cannot take the file meanwhile.
    EXPECT_THROW(TPossede<TFichierReseau>(Ouvrir(nom, GOF_LectureEcriture)), EFichierPartage);
  }
  // Leaving the scope put the new file in place: a 4-byte length of 7, then the 7 letters, 11
  // bytes in all.
  EXPECT_EQ(DossierEssai::Lire(nom), std::string("\x07\0\0\0nouveau", 11));
  EXPECT_EQ(Fichiers(dossier), std::vector<std::string>{"base.vlt"});

  // A replacement left by an exception leaves the old file whole.
  try {
    TPossede<TFichierReseau> fichier(
        TFichierReseau::CreerSurFichier(nom, GOF_LectureEcriture, Binaire(), true, true, false));
    fichier->Formatter()->EcrireString("à moitié");
    // Unwinding frees the owner just as a normal exit does, yet this time the half-written content
    // must be dropped.
    throw std::runtime_error("panne");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(DossierEssai::Lire(nom), std::string("\x07\0\0\0nouveau", 11));
  EXPECT_EQ(Fichiers(dossier), std::vector<std::string>{"base.vlt"});
}

TEST(FichierReseau, LeContenuRemplaceGardeLeFichierOuvertEtVerrouille) {
  DossierEssai dossier;
  const std::string nom = dossier / "base.vlt";
  DossierEssai::Ecrire(nom, "ancien contenu");
  TPossede<TFichierReseau> fichier(Ouvrir(nom, GOF_LectureEcriture));
  EXPECT_TRUE(fichier->Valide());
  // Shorter than the 14 bytes it replaces: without truncation the file would read "neufen
  // contenu".
  TMemoryStream contenu("neuf");
  fichier->RemplacerContenu(contenu);
  EXPECT_EQ(DossierEssai::Lire(nom), "neuf");
  EXPECT_EQ(Fichiers(dossier), std::vector<std::string>{"base.vlt"});
  EXPECT_THROW(TPossede<TFichierReseau>(Ouvrir(nom, GOF_LectureEcriture)), EFichierPartage);
  // The stream must stand at the end of the new content, since this byte has to land after "neuf".
  // It is read back from disk while the file is still open.
  fichier->Formatter()->EcrireByte('!');
  EXPECT_EQ(DossierEssai::Lire(nom), "neuf!");

  TPossede<TFichierReseau> memoire(TFichierReseau::CreerSurFlux(new TMemoryStream(), Binaire(), true));
  EXPECT_FALSE(memoire->Valide());
  // The file answers its formatter's interfaces.
  EXPECT_TRUE(Supports<IFormatterBinaire>(memoire->Identite()));
}

TEST(FichierReseau, UnFichierAbsentSansCreationEstUneErreurDeCreation) {
  DossierEssai dossier;
  const std::string nom = dossier / "absent.vlt";
  try {
    TPossede<TFichierReseau>(TFichierReseau::CreerSurFichier(nom, GOF_LectureSeule, Binaire(), false, false, false));
    ADD_FAILURE();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(std::string(e.what()), "Impossible de créer le fichier " + nom);
  }
  // The failed opening must not leave an empty file behind.
  EXPECT_FALSE(std::filesystem::exists(nom));
}

TEST(FichierReseau, LireVersionFichierDitCeQuIlATrouve) {
  DossierEssai dossier;
  TypeEnteteFichierBase entete{};
  entete.NumeroFormat = 3342;
  entete.Un = 1;
  entete.Version = TypeVersion::De("VELTARO", 7, 0, 7, 5);
  const std::string base(reinterpret_cast<const char*>(&entete), sizeof entete);
  DossierEssai::Ecrire(dossier / "base.vlt", base + std::string(8, '\0'));
  DossierEssai::Ecrire(dossier / "courte.vlt", base.substr(0, 10));  // a known number, no header
  DossierEssai::Ecrire(dossier / "inconnue.vlt", std::string("\x01\x02\x03", 3));
  // Like the 3-byte file above, too short for a 4-byte format number: the answer is 1 with no
  // class, not an error.
  DossierEssai::Ecrire(dossier / "octet.vlt", "x");
  DossierEssai::Ecrire(dossier / "verrouillee.vlt", base);
  // Must outlive the loop, as the answer -2 depends on the file being held exclusively.
  TPossede<TFichierReseau> verrou(Ouvrir(dossier / "verrouillee.vlt", GOF_LectureEcritureExclusive));

  struct Cas {
    const char* nom;
    int32_t reponse;
    TClasseFormatteur classe;
  };
  const TClasseFormatteur mono = &TSupFormatterSMPMonoFichier::ReferenceClasse();
  const Cas cas[] = {{"absente.vlt", -3, nullptr}, {"verrouillee.vlt", -2, nullptr}, {"courte.vlt", -1, mono},
                     {"base.vlt", 1, mono},       {"inconnue.vlt", 1, nullptr},     {"octet.vlt", 1, nullptr}};
  for (const Cas& c : cas) {
    // Both outputs start with values that differ from most expected ones, so a result left
    // untouched by LireVersionFichier shows up.
    TClasseFormatteur classe = mono;
    TypeVersion version = TypeVersion::De("autre", 1, 2, 3, 4);
    EXPECT_EQ(TGestionnaireListeClasses::LireVersionFichier(dossier / c.nom, classe, version), c.reponse) << c.nom;
    EXPECT_EQ(classe, c.classe) << c.nom;
    // A version is expected only for base.vlt, which has both a known number and a full header.
    // courte.vlt still names its class but must give a zeroed version, with answer -1.
    const TypeVersion attendue = c.reponse == 1 && c.classe ? entete.Version : TypeVersion{};
    EXPECT_EQ(std::memcmp(&version, &attendue, sizeof version), 0) << c.nom;
  }
}

}  // namespace
}  // namespace vt
