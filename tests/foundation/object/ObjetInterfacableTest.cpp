/*
 * Checks how reference-counted objects live and die. Small classes bump one shared counter in
 * their destructors, and the tests compare it with the counts that _AddRef and _Release answer, so
 * an object freed too early, too late or twice shows up as a wrong number. The same classes then
 * serve to test queries, attachment to a container and extensions. The last tests leave the
 * fixture: they cover class finalisation in a child process, creation through a class reference,
 * and a list that ignores reference counts.
 */
#include "foundation/object/ObjetInterfacable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace vt {
namespace {

// Destructors are the only code that raises this, so a test can tell that an object is gone
// without touching its memory.
int detruits = 0;

struct IEssai : IInterface {
  VT_INTERFACE(IEssai, "{6B1C8E2A-0D57-4B43-9E58-2E4A8C1F3B11}")
  virtual int Valeur() = 0;
};
// No class here lists this interface, so it serves as the one a query or an extension must refuse.
struct IAutre : IInterface {
  VT_INTERFACE(IAutre, "{0A9F3C6D-5E21-4F7B-8C33-9D1E2B4A6C22}")
};

class TEssai : public TObjetInterfacable, public IEssai {
  VT_CLASSE(TEssai, TObjetInterfacable)
  VT_INTERFACES(IEssai)
 public:
  // With referenceDansConstructeur the count goes 0, 1, 0 while the object is still being built.
  // If libererAZero took effect at that moment, the object would be destroyed under its own
  // constructor.
  explicit TEssai(bool libererAZero = true, bool referenceDansConstructeur = false)
      : TObjetInterfacable(nullptr, libererAZero) {
    if (referenceDansConstructeur) {
      _AddRef();
      _Release();
    }
  }
  ~TEssai() override { ++detruits; }
  int Valeur() override { return 42; }
};

// An extension: implements IEssai, attaches itself to a container.
class TExtension : public TObjetInterfacable, public IEssai {
  VT_CLASSE(TExtension, TObjetInterfacable)
  VT_INTERFACES(IEssai)
 public:
  TExtension() : TObjetInterfacable(nullptr, true) {}
  ~TExtension() override { ++detruits; }
  int Valeur() override { return 7; }
};

class TConteneur : public TObjetInterfacableExtensible {
  VT_CLASSE(TConteneur, TObjetInterfacableExtensible)
 public:
  TConteneur() : TObjetInterfacableExtensible(nullptr, true) {}
  ~TConteneur() override { ++detruits; }
};

class ObjetInterfacable : public ::testing::Test {
 protected:
  void SetUp() override { detruits = 0; }
};

TEST_F(ObjetInterfacable, LibererAZeroDecidesWhetherTheLastReleaseFrees) {
  // Built with false, the object outlives a count of 0 and has to be ended by Free. The second
  // one, built with true, is gone once _Release answers 0, so its pointer must not be used after
  // that line.
  TEssai* garde = Nouveau<TEssai>(false);
  EXPECT_EQ(garde->_AddRef(), 1);
  EXPECT_EQ(garde->_Release(), 0);
  EXPECT_EQ(detruits, 0);
  garde->Free();
  EXPECT_EQ(detruits, 1);

  TEssai* libre = Nouveau<TEssai>(true);
  libre->_AddRef();
  EXPECT_EQ(libre->_Release(), 0);
  EXPECT_EQ(detruits, 2);
}

// Relacher is called on the class, not on an object, so it can take nil; -1 keeps that case apart
// from 0, a count that has really run out.
TEST_F(ObjetInterfacable, ReleaseOfNilAnswersMinusOne) { EXPECT_EQ(TObjetInterfacable::Relacher(nullptr), -1); }

TEST_F(ObjetInterfacable, NoFreeingAtZeroBeforeConstructionHasFinished) {
  TEssai* objet = Nouveau<TEssai>(true, true);
  EXPECT_EQ(detruits, 0);
  EXPECT_TRUE(objet->ConstructionTerminee());
  // The first reference taken after construction. Dropping it brings the count from 1 to 0 again,
  // and this time the object is freed.
  IPtr<IEssai> ref(objet);
  ref.reset();
  EXPECT_EQ(detruits, 1);
}

TEST_F(ObjetInterfacable, QueryAnswersDeclaredInterfacesOnly) {
  IPtr<IEssai> essai(Nouveau<TEssai>());
  EXPECT_EQ(essai->Valeur(), 42);
  // TEssai's own interface list does not name IAvecConteneur, yet the query has to find it too.
  IPtr<IAvecConteneur> conteneur = essai.Query<IAvecConteneur>();
  EXPECT_TRUE(conteneur);
  IPtr<IAutre> autre;
  EXPECT_EQ(essai->QueryInterface(IAutre::IID, autre.Sortie()), E_NOINTERFACE);
  EXPECT_FALSE(autre);
  // One reference is held by essai and one by conteneur; the refused query added none, hence 2.
  // The cast leads back from the interface to the class, where the count can be read.
  EXPECT_EQ(dynamic_cast<TEssai*>(essai.get())->CompteReferences(), 2);
}

TEST_F(ObjetInterfacable, AttacherConteneurMovesEveryCountedReference) {
  // Neither object frees itself at zero. That matters for objet, whose own count falls to 0 when
  // its references move while the test still uses it.
  TEssai* conteneur = Nouveau<TEssai>(false);
  TEssai* objet = Nouveau<TEssai>(false);
  objet->_AddRef();
  objet->_AddRef();
  objet->_AddRef();
  // The three references taken above pass to the container, so the counts go from 0 and 3 to 3 and
  // 0. A second attachment is refused, even to the same container.
  EXPECT_TRUE(objet->AttacherConteneur(conteneur->Identite()));
  EXPECT_EQ(conteneur->CompteReferences(), 3);
  EXPECT_EQ(objet->CompteReferences(), 0);
  EXPECT_FALSE(objet->AttacherConteneur(conteneur->Identite()));
  // References now count on the container; queries are answered by it.
  objet->_AddRef();
  EXPECT_EQ(conteneur->CompteReferences(), 4);
  IPtr<IAutre> autre;
  EXPECT_EQ(objet->QueryInterface(IAutre::IID, autre.Sortie()), E_NOINTERFACE);
  objet->Free();
  conteneur->Free();
}

TEST_F(ObjetInterfacable, LibererWaitsForTheLastReference) {
  TEssai* objet = Nouveau<TEssai>(false);
  objet->_AddRef();
  objet->_AddRef();
  // Two references are still out, so this only marks the object for freeing. The count then goes
  // 2, 1, 0 and the second _Release destroys it, although it was built with libererAZero false.
  objet->Liberer();
  EXPECT_EQ(detruits, 0);
  objet->_Release();
  EXPECT_EQ(detruits, 0);
  objet->_Release();
  EXPECT_EQ(detruits, 1);

  Nouveau<TEssai>(false)->Liberer();  // unreferenced: freed at once
  EXPECT_EQ(detruits, 2);
}

TEST_F(ObjetInterfacable, ExtensionsAreRefusedTwiceOrWhenTheyLackTheInterface) {
  IPtr<IInterfaceExtensible> conteneur(Nouveau<TConteneur>());
  IPtr<IAvecConteneur> premiere(Nouveau<TExtension>());
  IPtr<IAvecConteneur> seconde(Nouveau<TExtension>());
  // The extension is checked against the interface it is offered for: TExtension does not
  // implement IAutre. The third call fails for another reason, since IEssai is already taken by
  // the first extension.
  EXPECT_FALSE(conteneur->AjouterExtension(IAutre::IID, premiere.get()));
  EXPECT_TRUE(conteneur->AjouterExtension(IEssai::IID, premiere.get()));
  EXPECT_FALSE(conteneur->AjouterExtension(IEssai::IID, seconde.get()));
  // The accepted extension survives the loss of this reference because the container keeps it; the
  // refused one had no other holder.
  premiere.reset();
  seconde.reset();
  EXPECT_EQ(detruits, 1);  // the refused one

  IPtr<IEssai> parExtension = conteneur.Query<IEssai>();
  ASSERT_TRUE(parExtension);
  EXPECT_EQ(parExtension->Valeur(), 7);
  parExtension.reset();
  conteneur.reset();
  EXPECT_EQ(detruits, 3);  // the container, then its extension
}

TEST_F(ObjetInterfacable, ContainerReleasedThroughItsExtensionIsFreedOnce) {
  IPtr<IInterfaceExtensible> conteneur(Nouveau<TConteneur>());
  {
    IPtr<IAvecConteneur> extension(Nouveau<TExtension>());
    ASSERT_TRUE(conteneur->AjouterExtension(IEssai::IID, extension.get()));
  }
  // Obtained by querying the container, this reference keeps the container alive as well as the
  // extension, so nothing is freed when conteneur is reset.
  IPtr<IEssai> parExtension = conteneur.Query<IEssai>();
  conteneur.reset();
  EXPECT_EQ(detruits, 0);
  parExtension.reset();  // the last reference: frees the container and the extension
  EXPECT_EQ(detruits, 2);
}

// One letter for each Finaliser call, in the order the calls were made.
std::vector<std::string> finalisees;
class TSingletonA : public TClasseFinalisable {
  VT_CLASSE(TSingletonA, TClasseFinalisable)
 public:
  static void Finaliser() { finalisees.push_back("A"); }
};
class TSingletonB : public TClasseFinalisable {
  VT_CLASSE(TSingletonB, TClasseFinalisable)
 public:
  static void Finaliser() { finalisees.push_back("B"); }
};

// Finalising ends the classes of the whole process, the dictionary's among
// them: it runs in a child process, so that the tests after it keep theirs.
[[noreturn]] void FinaliserDeuxFois() {
  // Runs what the process has registered up to now; the record is then emptied so that it shows
  // only the registrations made below.
  FinaliserClasses();
  finalisees.clear();
  TClasseNonInstanciable::EnregistrerFinalisation(TSingletonB::ReferenceClasse());
  TClasseNonInstanciable::EnregistrerFinalisation(TSingletonA::ReferenceClasse());
  // B is registered a second time. It must neither run twice nor lose its first place, so the
  // record has to read B, A.
  TClasseNonInstanciable::EnregistrerFinalisation(TSingletonB::ReferenceClasse());
  FinaliserClasses();
  // The exit code tells the parent what went wrong: 2 for a wrong set or order, 3 for a class
  // finalised again by the next call, 0 for success.
  if (finalisees != std::vector<std::string>{"B", "A"}) std::exit(2);
  FinaliserClasses();
  std::exit(finalisees.size() == 2u ? 0 : 3);
}

TEST(FinaliserClasses, RunsInRegistrationOrderOnce) {
  // In this style the child starts the test program afresh and runs only this test, instead of
  // carrying on from a fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FinaliserDeuxFois(), ::testing::ExitedWithCode(0), "");
}

TEST(Instanciateur, CreatesThroughTheClassReference) {
  IPtr<IInstanciateur> fabrique(Nouveau<TCustomInstanciateur>(&TEssai::ReferenceClasse()));
  IPtr<IInterface> objet = fabrique->CreerInterface();
  ASSERT_TRUE(objet);
  IPtr<IEssai> essai = objet.Query<IEssai>();
  ASSERT_TRUE(essai);
  EXPECT_EQ(essai->Valeur(), 42);

  // The factory is given its own class as the one to create, and answers nil instead of an object.
  IPtr<IInstanciateur> abstraite(Nouveau<TCustomInstanciateur>(&TCustomInstanciateur::ReferenceClasse()));
  EXPECT_FALSE(abstraite->CreerInterface());
}

TEST(ListeObjetsInterfacable, CountsNothingAndOwnsItsItems) {
  detruits = 0;
  auto* liste = Nouveau<TListeObjetsInterfacable>(true);
  // Both calls answer a fixed 1, so _Release never reports zero and the list lives until Free.
  EXPECT_EQ(liste->_AddRef(), 1);
  EXPECT_EQ(liste->_Release(), 1);
  // The item does not free itself and no pointer to it is kept here: only the list can destroy it,
  // which the count of 1 after Free proves.
  liste->Add(Nouveau<TEssai>(false));
  IPtr<IInterface> i;
  EXPECT_EQ(liste->QueryInterface(IInterface::IID, i.Sortie()), S_OK);
  i.reset();
  liste->Free();
  EXPECT_EQ(detruits, 1);
}

}  // namespace
}  // namespace vt
