// The road of a user: open a base, change it, save it, close it and open it
// again, through the file manager over the product's base on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/fichiers/GestionnaireFichier.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/base/BaseDisque.h"

namespace vt::essai {
namespace {

// Stands in for the COURS table. It drops two of the constructor arguments, and Table gives the
// same class whatever the version.
class TTableParcours : public TNetEssai {
  VT_CLASSE(TTableParcours, TNetEssai)
 public:
  TTableParcours(TNetBase* base, std::string, std::string nom, void**) : TNetEssai(base, std::move(nom)) {}
  static const TClasseNetXi& Table(const TypeVersion&) { return ReferenceClasse(); }
};

class TBaseParcours : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseParcours, TSupNetBaseMonoposte)
 public:
  TBaseParcours()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
};

// Unlike a fake, the base here is the product's own, built when the manager first asks for it and
// destroyed when the manager releases it. Closing and reopening therefore goes through a new
// object that knows only what the disk holds.
class Parcours : public BaseSurDisque {
 protected:
  void SetUp() override {
    BaseSurDisque::SetUp();
    // Registered before any base is built, so that the bases made in the test can find this class
    // for COURS.
    EnregistrerClasseTable("COURS", TTableParcours::ReferenceClasse(), nullptr);
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                    TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOui;
    });
    TPortsGestionnaireFichier ports;
    ports.BaseApplication = [this]() -> IBaseGeree* {
      if (!base) {
        base.reset(Nouveau<TBaseParcours>());
        DefinirNetBaseApplication(0, base.get());
        geree = BaseGereeDe(base.get());
      }
      return geree.get();
    };
    // The order matters: the application's pointer is cleared first, then geree goes, then the
    // base it was built on.
    ports.LibererBaseApplication = [this] {
      DefinirNetBaseApplication(0, nullptr);
      geree.reset();
      base.reset();
    };
    ports.BaseChargee = [this] { return charge; };
    ports.DefinirFichierPrincipal = [this](bool c, const std::string&, const std::string&) { charge = c; };
    InstallerPortsGestionnaireFichier(ports);
  }
  // Repeats the release for a test that ends with a base open, then undoes the set-up in reverse,
  // the parent class last.
  void TearDown() override {
    InstallerPortsGestionnaireFichier({});
    InstallerBoiteDeDialogue(nullptr);
    DefinirNetBaseApplication(0, nullptr);
    geree.reset();
    base.reset();
    OublierRegistresProduit();
    BaseSurDisque::TearDown();
  }
  // Valid only while a base is open. The table belongs to that base, so it is looked up anew at
  // each use instead of being kept across a close.
  TNetEssai* Cours() { return static_cast<TNetEssai*>(base->TableParNom("COURS")); }

  // Declared before geree and so destroyed after it, since geree is built from a raw pointer to
  // this object.
  TPossede<TBaseParcours> base;
  std::unique_ptr<IBaseGeree> geree;
  bool charge = false;
  std::vector<std::string> messages;
};

TEST_F(Parcours, OuvrirModifierEnregistrerFermerRouvrir) {
  {
    // The block destroys this base before the manager opens the same file.
    TPossede<TBaseParcours> neuve(Nouveau<TBaseParcours>());
    neuve->CreerVide(Chemin("Cours.vlt"), {}, nullptr, nullptr);
    neuve->Enregistrer(nullptr);
  }
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Cours.vlt")));
  EXPECT_TRUE(charge);
  EXPECT_TRUE(messages.empty());

  TNetTransaction* t = base->DebuterTransaction();
  Cours()->Creer(7, "mardi");
  t->Valider();
  EXPECT_TRUE(geree->SessionModifiee());  // the commit marks the work session

  ASSERT_TRUE(TGestionnaireFichier::EnregistrerBase());
  EXPECT_TRUE(std::filesystem::exists(Chemin("Cours_ancien.vlt")));
  EXPECT_FALSE(geree->SessionModifiee());

  // Nothing left to save: no question.
  ASSERT_TRUE(TGestionnaireFichier::FermerBaseApresConfirmation(true));
  EXPECT_FALSE(charge);
  EXPECT_TRUE(messages.empty());

  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Cours.vlt")));
  // The table comes from a new base object, so the single course with code 7 must have been read
  // from the file.
  ASSERT_EQ(XiNombre(Cours()->Xi()), 1u);
  EXPECT_EQ(Cours()->Lire(1).s.code, 7u);

  // A change left unsaved asks the question; No closes without saving.
  t = base->DebuterTransaction();
  Cours()->Creer(8, "jeudi");
  t->Valider();
  // Replaces the Yes of SetUp, which would have saved the change.
  InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t,
                                  TObject*, uint32_t, uint8_t) {
    messages.push_back(texte);
    return GF_ReponseNon;
  });
  ASSERT_TRUE(TGestionnaireFichier::FermerBaseApresConfirmation(true));
  EXPECT_EQ(messages.size(), 1u);
  ASSERT_TRUE(TGestionnaireFichier::OuvrirBase(Chemin("Cours.vlt")));
  // Course 8 is gone and one remains, which shows that No left the file untouched.
  EXPECT_EQ(XiNombre(Cours()->Xi()), 1u);
}

}  // namespace
}  // namespace vt::essai
