// A base saved: the old file kept, leftovers of interrupted saves removed,
// saving under the same or another name, copies, archives, deletion and a
// base emptied. Reading the file is in BaseFichierTest.cpp.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BaseDisque.h"
#include "FichierBaseEssai.h"
#include "database/bases/CompresseurZip.h"

namespace vt::essai {
namespace {

using ::testing::HasSubstr;


TEST_F(BaseSurDisque, LEnregistrementGardeLAncienFichier) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  const std::string avant = LireOctets(Chemin("Essai.vlt"));
  base->Cours()->Creer(30, "mercredi");
  TProgressionEssai progression;
  base->Enregistrer(&progression);
  EXPECT_EQ(LireOctets(Chemin("Essai_ancien.vlt")), avant);
  EXPECT_NE(LireOctets(Chemin("Essai.vlt")), avant);
  // A file of its own: what later changes the base never reaches the backup.
  struct stat etat {};
  ASSERT_EQ(::stat(Chemin("Essai_ancien.vlt").c_str(), &etat), 0);
  EXPECT_EQ(etat.st_nlink, 1u);
  EXPECT_EQ(progression.Messages, std::vector<std::string>{"Enregistrement base en cours"});
  EXPECT_EQ(progression.Valeur, 4u);  // one step per file and per data object

  // A backup that cannot be made stops the save before anything changed.
  const std::string sauve = LireOctets(Chemin("Essai.vlt"));
  std::filesystem::remove(Chemin("Essai_ancien.vlt"));
  std::filesystem::create_directory(Chemin("Essai_ancien.vlt"));
  std::filesystem::create_directory(Chemin("Essai_ancien.vlt/occupe"));
  base->Cours()->Creer(40, "jeudi");
  try {
    base->Enregistrer(nullptr);
    FAIL();
  } catch (EExceptionEcritureFichier& e) {
    EXPECT_THAT(Messages(e.GetResultat().get()), HasSubstr("Impossible de garder la copie de sauvegarde"));
  }
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), sauve);
  EXPECT_TRUE(base->EstModifie());
}

// Temporary files of saves, archives and restores that were cut short are
// removed when any base of their folder is opened for writing; those a
// running program holds or makes stay, and so do files of other programs.
TEST_F(BaseSurDisque, LesRestesDEnregistrementsInterrompusSontSupprimes) {
  BaseRemplie("Essai.vlt")->Enregistrer(nullptr);
  const std::string abandonne = Chemin("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt");
  const std::string enCours = Chemin("{1A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt");
  const std::string autre = Chemin("{2A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.txt");
  // The largest number a process cannot have.
  const std::string mort = "999999999", vivant = std::to_string(::getpid());
  const std::vector<std::string> restes = {Chemin("Essai_ancien.vlt.tmp" + mort), Chemin("Autre.vlt.tmp" + mort),
                                           Chemin("Autre(.vlt).zip.tmp" + mort + ".aB3dE9")};
  const std::vector<std::string> gardes = {Chemin("Autre.vlt.tmp" + vivant), Chemin("notes.txt.tmp" + mort),
                                           Chemin("Autre.zip.tmp" + mort + ".trop_long")};
  for (const std::string& f : {abandonne, enCours, autre}) EcrireOctets(f, "reste");
  for (const std::string& f : restes) EcrireOctets(f, "reste");
  for (const std::string& f : gardes) EcrireOctets(f, "reste");
  // A restore stages its items in a folder of its own.
  const std::string restauration = Chemin(".Autre.vlt.tmp" + mort);
  std::filesystem::create_directories(restauration + "/DocumentsJoints");
  EcrireOctets(restauration + "/Autre.vlt", "reste");
  for (const std::string& f : {abandonne, enCours, autre})
    std::filesystem::last_write_time(f, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  TPossede<TFluxFichierPartage> tenu(Nouveau<TFluxFichierPartage>(enCours, ModeFichier(GOF_LectureEcriture)));

  auto base = NouvelleBase();
  EXPECT_FALSE(base->Lire(Chemin("Essai.vlt"), {}, nullptr));
  EXPECT_FALSE(std::filesystem::exists(abandonne));
  for (const std::string& f : restes) EXPECT_FALSE(std::filesystem::exists(f)) << f;
  EXPECT_FALSE(std::filesystem::exists(restauration));
  EXPECT_TRUE(std::filesystem::exists(enCours));
  EXPECT_TRUE(std::filesystem::exists(autre));
  for (const std::string& f : gardes) EXPECT_TRUE(std::filesystem::exists(f)) << f;
}

TEST_F(BaseSurDisque, EnregistrerSousLeMemeNomEcritSurPlace) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  EcrireOctets(Chemin("Essai.txt"), "annexe");
  IPtr<TInteractionEssai> interaction(Nouveau<TInteractionEssai>());
  interaction->Reponses = {Chemin("ESSAI.VLT")};
  base->Interaction = interaction;
  base->Cours()->Creer(30, "mercredi");
  EXPECT_FALSE(base->EnregistrerSous({}, nullptr, dossier_, true, TNetBase::ExtensionsNonCopiees()));
  EXPECT_EQ(interaction->Dossiers, std::vector<std::string>{dossier_});
  EXPECT_EQ(base->NomFichier(), Chemin("Essai.vlt"));
  EXPECT_FALSE(base->EstModifie());
  EXPECT_FALSE(std::filesystem::exists(Chemin("ESSAI.VLT")));
  EXPECT_FALSE(std::filesystem::exists(Chemin("ESSAI.txt")));  // nothing copied

  // The user cancels: the base is not saved.
  base->Cours()->Creer(40, "jeudi");
  EXPECT_THROW(base->EnregistrerSous({}, nullptr, dossier_, true, {}), EExceptionAbandonUtilisateur);
  EXPECT_TRUE(base->EstModifie());
}

TEST_F(BaseSurDisque, EnregistrerSousUnAutreNom) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  const std::string avant = LireOctets(Chemin("Essai.vlt"));
  EcrireOctets(Chemin("Essai.txt"), "annexe");
  EcrireOctets(Chemin("Essai.tmp"), "temporaire");
  EcrireOctets(Chemin("Autre.vlt"), "un autre fichier");
  IPtr<TInteractionEssai> interaction(Nouveau<TInteractionEssai>());
  // An existing file is not replaced without leave: the question comes again.
  interaction->Reponses = {Chemin("Autre.vlt"), Chemin("Nouvelle.vlt")};
  base->Interaction = interaction;
  base->Cours()->Creer(30, "mercredi");
  EXPECT_FALSE(base->EnregistrerSous({}, nullptr, dossier_, true, TNetBase::ExtensionsNonCopiees()));
  EXPECT_EQ(interaction->Dossiers.size(), 2u);
  EXPECT_EQ(base->NomFichier(), Chemin("Nouvelle.vlt"));
  EXPECT_FALSE(base->EstModifie());
  EXPECT_EQ(LireOctets(Chemin("Essai.vlt")), avant);
  EXPECT_EQ(LireOctets(Chemin("Autre.vlt")), "un autre fichier");
  EXPECT_EQ(LireOctets(Chemin("Nouvelle.txt")), "annexe");
  EXPECT_FALSE(std::filesystem::exists(Chemin("Nouvelle.tmp")));

  // Held by the base, the file cannot be opened for writing by another.
  auto relue = NouvelleBase();
  try {
    relue->Lire(Chemin("Nouvelle.vlt"), {}, nullptr);
    FAIL();
  } catch (EExceptionNet& e) {
    EXPECT_THAT(Messages(e.GetResultat().get()), HasSubstr("est utilisé par un autre programme"));
  }
  base.reset();
  relue->Lire(Chemin("Nouvelle.vlt"), {}, nullptr);
  EXPECT_EQ(Articles(relue->Cours()).size(), 3u);
}

// A save as whose new file cannot be made leaves the base under its former
// name with its files open, ready for the next save.
TEST_F(BaseSurDisque, UnEnregistrerSousEchoueGardeLaBaseSousSonNom) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  IPtr<TInteractionEssai> interaction(Nouveau<TInteractionEssai>());
  interaction->Reponses = {Chemin("absent/Nouvelle.vlt")};
  base->Interaction = interaction;
  base->Cours()->Creer(30, "mercredi");
  EXPECT_THROW(base->EnregistrerSous({}, nullptr, dossier_, true, {}), EExceptionNet);
  EXPECT_EQ(base->NomFichier(), Chemin("Essai.vlt"));
  EXPECT_TRUE(base->FichierOuvert());
  EXPECT_TRUE(base->EstModifie());
  base->Enregistrer(nullptr);
  auto relue = NouvelleBase();
  base.reset();
  relue->Lire(Chemin("Essai.vlt"), {}, nullptr);
  EXPECT_EQ(Articles(relue->Cours()).size(), 3u);
}

TEST_F(BaseSurDisque, UneCopieEstUneBaseComplete) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  EcrireOctets(Chemin("Essai.txt"), "annexe");
  base->Cours()->Creer(30, "mercredi");

  IPtr<IResultat> erreur = base->EnregistrerUneCopieSous(Chemin("Essai.vlt"), {}, true, true);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "Appel EnregistrerUneCopieSous avec même fichier que la base source");

  EXPECT_FALSE(base->EnregistrerUneCopieSous(Chemin("Copie.vlt"), TNetBase::ExtensionsNonCopiees(), false, true));
  EXPECT_EQ(base->NomFichier(), Chemin("Essai.vlt"));
  EXPECT_TRUE(base->EstModifie());  // the base itself is not saved
  EXPECT_EQ(LireOctets(Chemin("Copie.txt")), "annexe");
  auto copie = NouvelleBase();
  copie->Lire(Chemin("Copie.vlt"), {}, nullptr);
  EXPECT_EQ(Articles(copie->Cours()).size(), 3u);

  // A base that another program holds open is not replaced by a copy,
  // whether or not existing files are to be deleted first.
  const std::string tenue = LireOctets(Chemin("Copie.vlt"));
  base->Cours()->Creer(40, "jeudi");
  for (bool supprimer : {false, true}) {
    IPtr<IResultat> refus = base->EnregistrerUneCopieSous(Chemin("Copie.vlt"), {}, supprimer, true);
    ASSERT_TRUE(refus) << supprimer;
    EXPECT_THAT(Messages(refus.get()), HasSubstr("est utilisé par un autre programme"));
    EXPECT_EQ(LireOctets(Chemin("Copie.vlt")), tenue);
  }
  copie.reset();
  EXPECT_FALSE(base->EnregistrerUneCopieSous(Chemin("Copie.vlt"), {}, true, true));
  copie = NouvelleBase();
  copie->Lire(Chemin("Copie.vlt"), {}, nullptr);
  EXPECT_EQ(Articles(copie->Cours()).size(), 4u);

  // A copy that cannot be written is not reported as made.
  std::filesystem::create_directory(Chemin("Dossier.vlt"));
  std::filesystem::create_directory(Chemin("Dossier.vlt/occupe"));
  EXPECT_TRUE(base->EnregistrerUneCopieSous(Chemin("Dossier.vlt"), {}, false, true));
}

// Records what is added to the archive.
class TZipEssai : public TCompresseurZip {
  VT_CLASSE(TZipEssai, TCompresseurZip)
 public:
  using TCompresseurZip::TCompresseurZip;
  void DefinirArchive(const std::string&) override {}
  bool AjouterFichier(const std::string& fichier) override {
    Ajouts.push_back(fichier);
    return true;
  }
  bool AjouterFlux(const std::string& fichier, TStream& flux) override {
    Ajouts.push_back(fichier + ":" + std::to_string(flux.Restant()));
    return true;
  }
  std::vector<std::string> Ajouts;
};

TEST_F(BaseSurDisque, UneBaseDansUneArchive) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  EcrireOctets(Chemin("Essai.txt"), "annexe");
  EcrireOctets(Chemin("Essai.sav"), "exclue");
  TPossede<TZipEssai> zip(Nouveau<TZipEssai>(Chemin("Essai.zip")));
  zip->SetCollecte(false);
  EXPECT_TRUE(base->AjouterBaseAuZip(*zip, TNetBase::ExtensionsNonCopiees(), true));
  EXPECT_EQ(zip->Ajouts, (std::vector<std::string>{Chemin("Essai.vlt") + ":" + std::to_string(FichierAttendu().size()),
                                                    Chemin("Essai.txt")}));
  base->FermerFichiers();
  EXPECT_FALSE(base->Fichier()->AjouterAuZip(*zip));
}

TEST_F(BaseSurDisque, LaSuppressionNeTouchePasAuxAutresFichiers) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  EcrireOctets(Chemin("Essai.SPR"), "annexe connue");
  EcrireOctets(Chemin("Essai.ab"), "autre");
  EcrireOctets(Chemin("Essai.txt"), "autre");
  base->FermerFichiers();
  EXPECT_TRUE(base->SupprimerFichiers());
  EXPECT_FALSE(std::filesystem::exists(Chemin("Essai.vlt")));
  EXPECT_FALSE(std::filesystem::exists(Chemin("Essai.SPR")));
  EXPECT_TRUE(std::filesystem::exists(Chemin("Essai.ab")));
  EXPECT_TRUE(std::filesystem::exists(Chemin("Essai.txt")));
}

TEST_F(BaseSurDisque, UneBaseVideeNeGardeRien) {
  auto base = BaseRemplie("Essai.vlt");
  base->Enregistrer(nullptr);
  base->Fermer(false, nullptr);
  EXPECT_FALSE(base->EstDansEtat(EB_FichiersLus));
  EXPECT_EQ(base->Cours()->Xi(), nullptr);
  EXPECT_EQ(base->DictionnaireParametres()->NombreElements(), 0);
}

}  // namespace
}  // namespace vt::essai
