#pragma once
// The base of every service test: a fresh empty base as the application's
// base before each test, and the whole base verified after it, so that a
// test sees only the records it makes and demands that the services leave
// the base consistent.

#include <cstdint>
#include <functional>
#include <string>

#include "diagnostics/testframework/CadreTests.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/services/Resultat.h"

namespace vt {

class TNetBase;

class TTestService : public TTestCase {
 public:
  void SetUp() override;
  void TearDown() override;

 protected:
  // Weeks first to last.
  static TypeDomaineHebdomadaire Sem(int premiere, int derniere) {
    return TypeDomaineHebdomadaire::Plage(premiere, derniere);
  }
  // Whether the article exists in the table of that name of the current base.
  static bool Existe(const char* table, uint32_t numero);
  // The article of that table into a buffer of its layout.
  static void Lire(const char* table, uint32_t numero, void* tampon);

  // The guard of a whole test: a failed check fails it with the title, " : "
  // and the check's message; any other exception with the title alone.
  static void Garder(const char* titre, const std::function<void()>& etapes);
  static void GarderModification(const std::function<void()>& etapes) {
    Garder("Problème sur test modification", etapes);
  }
  static void GarderSuppression(const std::function<void()>& etapes) {
    Garder("Problème sur test suppression", etapes);
  }
  // The first step of a creation test: any exception fails it with
  // "Création simple impossible".
  static void EtapeCreation(const std::function<void()>& etape);
  // A step that the service must refuse: its return fails the test with the
  // message; a failed check passes on; any other exception is the refusal.
  static void EtapeRefusee(const char* message, const std::function<void()>& etape);

  // A creation test: the creation step, whose number must exist in the
  // table, then the duplicate the service must refuse ("Doublon non
  // déclenché"), by default the same call again. Each call gets the number
  // to fill.
  using Creation = std::function<IPtr<IResultat>(uint32_t& numero)>;
  static void EtapesCreationEtDoublon(const char* table, const Creation& creer, const Creation& doublon);
  static void EtapesCreationEtDoublon(const char* table, const Creation& creer) {
    EtapesCreationEtDoublon(table, creer, creer);
  }
};

// What the set-up needs of the program around it: how the application frees
// its base of index 0, and how it makes one for the empty base to fill (the
// file manager's, in the program). A program whose base registry has a
// factory needs no maker.
void InstallerBaseApplicationTests(std::function<void()> liberer, std::function<void()> fournir);

// The folder of the test base: the temporary folder when it is the user's
// own and closed to others, else a fresh private one, which then becomes the
// application's temporary folder. Raises when none can be made.
std::string DossierBaseTests();
// The test base's file in it.
std::string FichierBaseTests();
// Makes the empty test base as application base 0: the base there is
// emptied and freed, unsaved, and a new one made.
void CreerBaseVideDeTests();

// A refusal that a service answers as a result is raised as one that it
// raises: the tests treat both alike.
void Exiger(const IPtr<IResultat>& resultat);

// Declares a test class with the contract it tests. The suites are built
// explicitly (SuitesTests.h): nothing is gathered through this.
template <class TestClasse, class Contrat>
void EnregistrerTestService() {}

}  // namespace vt
