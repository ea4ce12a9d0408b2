#include "app/Demarrage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "database/transactions/NetXiTrans.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/JournalEvenements.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

using ::testing::HasSubstr;

// A base file whose appends always fail, as on a full disk.
class TFichierPlein : public TNetFichierParametres {
  VT_CLASSE(TFichierPlein, TNetFichierParametres)
 public:
  using TNetFichierParametres::TNetFichierParametres;
  void EcrireCommandes(const std::vector<TCommandeModification*>&) override {
    LeverErreurNet<EExceptionEcritureFichier>("disque plein");
  }
  void Reouvrir(bool) override {}
};

// The program's own start, with no category declared by the test: a failed
// command write must reach the event journal.
TEST(Demarrage, UnEchecDEcritureDeCommandeLaisseSonEvenement) {
  std::string modele = (std::filesystem::temp_directory_path() / "vt-demarrage-XXXXXX").string();
  const std::string dossier = ::mkdtemp(modele.data());
  InstallerRepertoireDonneesUtilisateur([&] { return dossier + "/"; });

  EnregistrerUnites();
  DeclarerCategoriesJournal();
  {
    essai::BaseEssai b;
    auto* fichier = Nouveau<TFichierPlein>(b.base, "essai.vlt");
    fichier->DefinirFlux(new TMemoryStream());
    b.base->DefinirFichierBase(fichier);
    TNetTransaction* t = b.base->DebuterTransaction();
    b.table->Creer(1, "a");
    EXPECT_THROW(t->Valider(), EExceptionArretServeurNecessaire);
  }
  std::ifstream f(dossier + "/JournalEvenements/Journal.log", std::ios::binary);
  const std::string journal(std::istreambuf_iterator<char>(f), {});
  // Its label and texts are stored in the program's code page.
  EXPECT_THAT(journal, HasSubstr("\"Base de donn\xE9" "es\""));
  EXPECT_THAT(journal, HasSubstr("\"Erreur \xE9" "criture article mode client/serveur\""));
  EXPECT_THAT(journal, HasSubstr("\"disque plein\""));

  TSingletonJournalEvenements::Finaliser();
  InstallerRepertoireDonneesUtilisateur(nullptr);
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace vt
