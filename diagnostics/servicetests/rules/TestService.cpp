#include "diagnostics/servicetests/rules/TestService.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/ControleBase.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/services/Verification.h"
#include "foundation/text/Aleatoire.h"
#include "services/invocation/ChargementProxies.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

struct TBaseApplicationTests {
  std::function<void()> liberer, fournir;
};
TBaseApplicationTests& BaseApplicationTests() {
  static TBaseApplicationTests b;
  return b;
}

// A folder of this user, not a link, that nobody else may enter.
bool EstDossierPrive(const std::string& dossier) {
  struct stat etat {};
  if (dossier.empty() || ::lstat(fs::path(dossier).lexically_normal().string().c_str(), &etat) != 0) {
    // The trailing separator of the folder name would make lstat follow a link.
    return false;
  }
  return S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() && (etat.st_mode & 077) == 0;
}

TNetXi* TableDuNom(const char* table) {
  TNetBase* base = BaseCourante();
  TNetXi* t = base ? base->TableParNom(table) : nullptr;
  if (!t) throw Exception(std::string("Table absente ") + table);
  return t;
}

}  // namespace

void InstallerBaseApplicationTests(std::function<void()> liberer, std::function<void()> fournir) {
  BaseApplicationTests() = {std::move(liberer), std::move(fournir)};
}

std::string DossierBaseTests() {
  std::string dossier = RepertoireTemporaire();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  if (EstDossierPrive(dossier)) return dossier;
  // A shared or foreign folder could hold a link where the base is written:
  // a fresh folder of our own instead, for this run.
  static std::string prive;
  if (prive.empty() || !EstDossierPrive(prive)) {
    std::string modele = (fs::temp_directory_path() / "veltaro-tests-XXXXXX").string();
    if (!::mkdtemp(modele.data())) throw Exception("Dossier temporaire des tests impossible à créer");
    prive = modele;
    InstallerRepertoireTemporaire([dossier = prive + "/"] { return dossier; });
  }
  return prive;
}

std::string FichierBaseTests() { return (fs::path(DossierBaseTests()) / "BaseVideTests.vlt").string(); }

void CreerBaseVideDeTests() {
  const fs::path fichier = FichierBaseTests();
  const TBaseApplicationTests& application = BaseApplicationTests();
  if (TNetBase* ancienne = NetBaseApplication(0)) {
    ancienne->Vider();
    if (application.liberer) application.liberer();
  }
  // The previous test's base, its backup and its user settings go before the
  // new base is written: nothing of them is kept, and a base file written
  // over an old one would first copy it aside. A link left in their place is
  // removed, not followed.
  std::error_code ec;
  fs::path autre = fichier;
  for (const char* extension : {".vlt", ".SPR"}) fs::remove(autre.replace_extension(extension), ec);
  fs::remove(NomFichierAncien(fichier.string()), ec);
  // The grid is the program's, left by the base just freed: the new base
  // would count its places and hour labels on that base's days. The tests
  // count on the grid of a base made without settings.
  InitialiserGrille();
  if (!NetBaseApplication(0) && application.fournir) application.fournir();
  TPossede<TOrdreCreerBaseVide> ordre(Nouveau<TOrdreCreerBaseVide>(nullptr));
  ordre->SetCollecte(false);
  ordre->NumeroBase = 0;
  Exiger(ordre->TraiterLocalement());
}

void Exiger(const IPtr<IResultat>& resultat) {
  if (!resultat || !resultat->EstErreur()) return;
  if (auto* r = dynamic_cast<TResultat*>(resultat.get())) r->Lever();
  throw EResultat(resultat);
}

void TTestService::SetUp() {
  TTestCase::SetUp();
  // Every run of a test draws the same words and numbers.
  RandSeed(0);
  CreerBaseVideDeTests();
}

void TTestService::TearDown() {
  TNetBase* base = NetBaseApplication(0);
  Check(base != nullptr);
  // The fifth option keeps the verification going while input is pending.
  IPtr<IResultat> anomalie = base->Verifier(TypeOptionsVerification{OV_AvecMessage, OV_Supplementaire}, OV_Globale);
  Check(!anomalie);
  TTestCase::TearDown();
}

bool TTestService::Existe(const char* table, uint32_t numero) { return TableDuNom(table)->ArticleExiste(numero); }

void TTestService::Lire(const char* table, uint32_t numero, void* tampon) { TableDuNom(table)->LireDans(numero, tampon); }

void TTestService::Garder(const char* titre, const std::function<void()>& etapes) {
  try {
    etapes();
  } catch (const ETestFailure& e) {
    Fail(std::string(titre) + " : " + e.what());
  } catch (...) {
    Fail(titre);
  }
}

void TTestService::EtapeCreation(const std::function<void()>& etape) {
  try {
    etape();
  } catch (...) {
    Fail("Création simple impossible");
  }
}

void TTestService::EtapeRefusee(const char* message, const std::function<void()>& etape) {
  try {
    etape();
  } catch (const ETestFailure&) {
    throw;
  } catch (...) {
    return;
  }
  Fail(message);
}

void TTestService::EtapesCreationEtDoublon(const char* table, const Creation& creer, const Creation& doublon) {
  uint32_t cree = 0;
  EtapeCreation([&] {
    Exiger(creer(cree));
    Check(Existe(table, cree));
  });
  EtapeRefusee("Doublon non déclenché", [&] {
    uint32_t autre = 0;
    Exiger(doublon(autre));
  });
}

}  // namespace vt
