#include "database/bases/NetFichier.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "database/network/NetNotifiantReseau.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

using essai::BaseEssai;

// A memory stream whose writes fail a given number of times.
class TFluxDefaillant : public TMemoryStream {
  VT_CLASSE(TFluxDefaillant, TMemoryStream)
 public:
  int64_t Write(const void* tampon, int64_t nombre) override {
    if (Echecs > 0) {
      --Echecs;
      return 0;
    }
    return TMemoryStream::Write(tampon, nombre);
  }
  int Echecs = 0;
};

class TFichierReouvert : public TNetFichierParametres {
  VT_CLASSE(TFichierReouvert, TNetFichierParametres)
 public:
  using TNetFichierParametres::TNetFichierParametres;
  void Reouvrir(bool avecReouverture) override {
    ++Reouvertures;
    TNetFichierParametres::Reouvrir(avecReouverture);
  }
  int Reouvertures = 0;
};

TEST(NetFichier, UneEcritureEchoueeEstRepriseUneFois) {
  BaseEssai b;
  b.table->Creer(1, "a");
  auto* fichier = Nouveau<TFichierReouvert>(b.base, "essai.vlt");
  auto* flux = Nouveau<TFluxDefaillant>();
  fichier->DefinirFlux(flux);
  b.base->DefinirFichierBase(fichier);

  flux->Echecs = 1;
  EXPECT_FALSE(fichier->Ecrire(nullptr, nullptr, true));
  EXPECT_EQ(fichier->Reouvertures, 1);
  const std::string ecrit = flux->Octets();
  EXPECT_NE(ecrit.find("ESSAI"), std::string::npos);

  // Without the retry, the failure reaches the caller.
  flux->Echecs = 1;
  EXPECT_THROW(fichier->Ecrire(nullptr, nullptr, false), EExceptionEcritureFichierPhysique);
}

// A table whose data cannot be written: its error names it.
class TNetEssaiIllisible : public essai::TNetEssai {
  VT_CLASSE(TNetEssaiIllisible, essai::TNetEssai)
 public:
  using essai::TNetEssai::TNetEssai;
  IPtr<IResultat> EcrireDonnees(IFormatter*) override { return NouvelleErreur("table " + Nom()); }
};

// Messages of a result and of its descendants, depth first.
std::vector<std::string> MessagesFichier(IResultat* r) {
  std::vector<std::string> m{r->Message()};
  for (const IPtr<IResultat>& s : r->TousLesResultats()) m.push_back(s->Message());
  return m;
}

// The tables that fail in one write come back together, each under its own
// message, under one message of the file; the tables around them are written.
TEST(NetFichier, LesTablesEnEchecReviennentSousUnSeulMessageDuFichier) {
  BaseEssai b;
  b.table->Creer(1, "a");
  for (const char* nom : {"UNE", "DEUX"}) {
    auto* table = Nouveau<TNetEssaiIllisible>(b.base, nom);
    b.base->EnregistrerTable(table, "");
    table->CreerStockage();
  }
  IPtr<IResultat> erreur = b.fichier->Ecrire(nullptr, nullptr, false);
  ASSERT_TRUE(erreur);
  const std::vector<std::string> messages = MessagesFichier(erreur.get());
  auto compte = [&](const std::string& texte) { return std::count(messages.begin(), messages.end(), texte); };
  EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                          [](const std::string& m) { return m.ends_with(" : Erreur d'écriture"); }),
            1);
  EXPECT_EQ(compte("Erreur de sérialisation NetDonnee UNE"), 1);
  EXPECT_EQ(compte("Erreur de sérialisation NetDonnee DEUX"), 1);
  EXPECT_EQ(compte("table UNE"), 1);
  EXPECT_EQ(compte("table DEUX"), 1);
  EXPECT_NE(b.Octets().find(essai::Stocke(1, 1, "a")), std::string::npos);
}

// Among many files of other kinds, the sweep removes only the leftovers:
// a temporary of a whole write of the extension swept, old and held by no
// one, and a copy whose process is gone (a file or a restore's folder).
// A folder with a temporary's name, another extension, one just made and the
// name of a running process stay, and so does the rest of the folder.
TEST(NetFichier, LeBalayageDesRestesNeTouchePasAuxAutresFichiers) {
  namespace fs = std::filesystem;
  std::string modele = (fs::temp_directory_path() / "vt-balayage-XXXXXX").string();
  const fs::path dossier = ::mkdtemp(modele.data());
  const auto ancien = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto fichier = [&](const std::string& nom, bool vieux) {
    std::ofstream(dossier / nom) << "reste";
    if (vieux) fs::last_write_time(dossier / nom, ancien);
    return nom;
  };
  const std::string guid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}", mort = ".tmp999999999";
  const std::vector<std::string> restes = {fichier(guid + ".vlt", true), fichier("Cours.vlt" + mort, false),
                                           fichier("Cours.zip" + mort + ".aB3dE9", false)};
  fs::create_directories(dossier / (".Cours.vlt" + mort) / "DocumentsJoints");
  std::vector<std::string> gardes = {fichier("{1A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt", false),
                                     fichier("{2A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.txt", true),
                                     fichier("{3A1B2C3D-4E5F-6071-8293-A4B5C6D7E8G9}.vlt", true),
                                     fichier("Cours.vlt.tmp" + std::to_string(::getpid()), false),
                                     fichier("notes.txt" + mort, false), fichier(guid + ".vlt.txt", true)};
  fs::create_directory(dossier / "{4A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt");
  fs::last_write_time(dossier / "{4A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt", ancien);
  gardes.push_back("{4A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt");
  for (int i = 0; i < 200; ++i) gardes.push_back(fichier("Base" + std::to_string(i) + ".vlt", true));

  SupprimerRestesDuDossier(dossier.string(), ".vlt");
  for (const std::string& f : restes) EXPECT_FALSE(fs::exists(dossier / f)) << f;
  EXPECT_FALSE(fs::exists(dossier / (".Cours.vlt" + mort)));
  for (const std::string& f : gardes) EXPECT_TRUE(fs::exists(dossier / f)) << f;
  EXPECT_EQ(size_t(std::distance(fs::directory_iterator(dossier), fs::directory_iterator())), gardes.size());

  // Without an extension only the copies are looked for.
  const std::string autre = fichier("{5A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt", true);
  fichier("Autre.smp" + mort, false);
  SupprimerRestesDuDossier(dossier.string(), "");
  EXPECT_TRUE(fs::exists(dossier / autre));
  EXPECT_FALSE(fs::exists(dossier / ("Autre.smp" + mort)));
  fs::remove_all(dossier);
}

TEST(NetFichier, NomsEtExtensions) {
  BaseEssai b;
  TNetFichier fichier(b.base, ".crs");
  EXPECT_EQ(fichier.NomFichier(), "");
  fichier.DefinirNom("/b/Base.vlt");
  EXPECT_EQ(fichier.NomFichier(), "/b/Base.crs");
  fichier.DefinirNom("/b/Autre.tab", true);
  EXPECT_EQ(fichier.Extension(), ".tab");
  EXPECT_EQ(fichier.NomFichier(), "/b/Autre.tab");
  fichier.DefinirExtension(".sal");
  EXPECT_EQ(fichier.NomFichier(), "/b/Autre.sal");
  fichier.DefinirNom("");
  EXPECT_EQ(fichier.NomFichier(), "/b/Autre.sal");
}

// The base's settings are those of its control file when its first file is
// one: set through the base, read on the file, and the other way round.
TEST(NetFichier, LesReglagesDeLaBaseSontCeuxDeSonFichierDeControle) {
  BaseEssai b;
  auto* controle = Nouveau<TNetControleBase>(b.base, "essai.vlt");
  b.base->DefinirFichierBase(controle);
  b.base->DefinirModeClientServeur(false);
  b.base->DefinirControleActif(false);
  EXPECT_FALSE(controle->ModeClientServeur());
  EXPECT_FALSE(controle->ControleActif());
  controle->DefinirModeClientServeur(true);
  EXPECT_TRUE(b.base->ModeClientServeur());
}

TEST(NetFichier, ParametresDUnFichierFerme) {
  BaseEssai b;
  auto* controle = Nouveau<TNetControleBase>(b.base, "essai.vlt");
  b.base->DefinirFichierBase(controle);
  ASSERT_TRUE(b.base->ModeClientServeur());  // shared
  EXPECT_THROW(controle->EnregistrerParametres(false, true), EExceptionArretServeurNecessaire);
  EXPECT_FALSE(controle->EnregistrerParametres(true, true));
  b.base->DefinirModeClientServeur(false);
  EXPECT_FALSE(controle->EnregistrerParametres(false, true));
}

TEST(NetFichier, ParametresReecritsSurPlace) {
  BaseEssai b;
  auto* controle = Nouveau<TNetControleBase>(b.base, "essai.vlt");
  controle->DefinirFlux(Nouveau<TMemoryStream>());
  b.base->DefinirFichierBase(controle);
  b.table->Creer(1, "a");
  controle->DefinirEcritureComplete(false);
  ASSERT_FALSE(controle->Ecrire(nullptr, nullptr, false));
  const std::string avant = static_cast<TMemoryStream*>(controle->Flux())->Octets();
  b.base->DefinirModeClientServeur(false);  // no command appended
  b.parametres->DefinirDuree(61);
  EXPECT_FALSE(controle->EnregistrerParametres(false, false));
  const std::string apres = static_cast<TMemoryStream*>(controle->Flux())->Octets();
  ASSERT_EQ(apres.size(), avant.size());
  EXPECT_NE(apres, avant);
  EXPECT_EQ(apres.substr(400), avant.substr(400));  // the data blocks stay as they were
}

// Records what it is asked to send.
class TNotifiantTrace : public TNetNotifiantReseau {
  VT_CLASSE(TNotifiantTrace, TNetNotifiantReseau)
 public:
  using TNetNotifiantReseau::TNetNotifiantReseau;
  std::vector<size_t> Envois;  // 0 for one command alone, else the batch's size
 protected:
  void Expedier(TOrdreReseau* ordre) override {
    auto* lot = dynamic_cast<TNotificationsReseau*>(ordre);
    Envois.push_back(lot ? lot->Ordres().size() : 0);
    TNetNotifiantReseau::Expedier(ordre);  // asynchronous: refused here, and dropped
  }
};

TEST(NetNotifiantReseau, LotsSelonLeSeuilEtLaTaille) {
  BaseEssai b;
  auto commande = [&] { return Nouveau<TCommandeModificationArticle>(b.table, 0, 0); };
  {
    TNotifiantTrace n(3, 2);
    n.Enfiler(commande());
    n.Enfiler(commande());
    EXPECT_TRUE(n.Envois.empty());
    n.Enfiler(commande());
    EXPECT_EQ(n.Envois, std::vector<size_t>{2});
    EXPECT_EQ(n.NombreEnAttente(), 1);
    n.FinLot();
    EXPECT_EQ(n.Envois, (std::vector<size_t>{2, 1}));
    n.FinLot();  // nothing left
    EXPECT_EQ(n.Envois.size(), 2u);
  }
  {
    TNotifiantTrace n(1, 1);
    n.Enfiler(commande());
    n.Enfiler(commande());
    EXPECT_EQ(n.Envois, (std::vector<size_t>{0, 0}));
  }
  TNotifiantTrace n(5, 3);
  n.DefinirTailleLot(6);  // above the threshold
  EXPECT_EQ(n.TailleLot(), 3);
  n.DefinirSeuilEnvoi(0);
  EXPECT_EQ(n.SeuilEnvoi(), 5);
  n.DefinirSeuilEnvoi(2);  // the batch size follows it down
  EXPECT_EQ(n.TailleLot(), 2);
}

TEST(NetNotifiantReseau, CommandeComposee) {
  BaseEssai b;
  b.table->Creer(1, "a");
  TPossede<TNotificationsReseau> vide(Nouveau<TNotificationsReseau>(nullptr));
  vide->SetCollecte(false);
  TBinaryFormatter f;
  ClasseFormat<TFSModeRequete>()->Ecrire(vide->Identite(), &f);
  EXPECT_EQ(static_cast<TMemoryStream*>(f.Flux())->Octets(), std::string(1, '\0') + essai::Mot(0));
  EXPECT_FALSE(vide->Traiter());

  // A batch read back replays its commands here.
  TPossede<TNotificationsReseau> lot(Nouveau<TNotificationsReseau>(nullptr));
  lot->SetCollecte(false);
  lot->Ajouter(Nouveau<TCommandeModificationArticle>(b.table, 1, MA_Suppression));
  TBinaryFormatter g;
  g.EcrireObjet(lot->Identite(), ClasseFormat<TFSModeRequete>());
  g.Flux()->SetPosition(0);
  TPossede<TObject> relu(g.LireObjet(ClasseFormat<TFSModeRequete>()));
  auto* composee = dynamic_cast<TNotificationsReseau*>(relu.get());
  ASSERT_NE(composee, nullptr);
  ASSERT_EQ(composee->Ordres().size(), 1u);
  EXPECT_EQ(XiNombre(b.table->Xi()), 1u);
  composee->Traiter();
  EXPECT_EQ(XiNombre(b.table->Xi()), 0u);
}

}  // namespace
}  // namespace vt
