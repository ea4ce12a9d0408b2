/*
 * Tests the service that changes the scheduled task settings: archiving, backup, SQL and ASCII
 * exports, and ASCII import. The fixture puts the settings object in the base's parameter
 * dictionary and registers the service on the same base, so a test changes values through the
 * service and reads them from the settings object. The checks cover what is stored, when nothing
 * is stored, who may change it, and the same calls made through the automatic proxy.
 */
#include "services/impl/ServiceParametresTaches.h"
#include "services/invocation/InvocationServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/temps/Jours.h"
#include "database/transactions/ResultatsBase.h"
#include "domain/ParametresTaches.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

// Runs as user SPR by default; a test that needs fewer rights logs in as someone else.
class ServiceTaches : public essai::UtilisateursEssai {
 protected:
  void SetUp() override {
    UtilisateursEssai::SetUp();
    ChargerDefauts();
    DefinirNumeroProfilCourant(ProfilBidon());
    DefinirLoginCourant("SPR");
    // The settings object joins the dictionary and takes its initial values before the service is
    // created, and the service interface is fetched last, once it is registered.
    taches = Nouveau<TParametresParametresTaches>(b.base);
    b.base->DictionnaireParametres()->Ajouter(taches);
    taches->Initialiser();
    Nouveau<TServiceParametresTaches>(b.base->ListeProxiesServices(), b.base);
    service = ServiceParametresTaches();
  }
  void TearDown() override {
    service = nullptr;
    UtilisateursEssai::TearDown();
  }

  essai::BaseEssai b;
  TParametresParametresTaches* taches = nullptr;
  IPtr<IServiceParametresTaches> service;
};

// Sending back the values already held must record no command in the open transaction, while a
// real change of the six archive values records exactly one.
TEST_F(ServiceTaches, ValeursDejaTenuesEtOrdreDesChamps) {
  ASSERT_TRUE(service);
  TNetTransaction* tr = b.base->DebuterTransaction();
  const TypeParametresArchivage a = taches->ArchivageServeur();
  service->ModifierParametresArchivageServeur(a.Active, a.Heure, a.NombreArchives, a.Repertoire, a.DateProchaine,
                                             a.AvecFichierExterne);
  const TParametresImportAutoASCII i = taches->ImportASCII();
  service->ModifierParametresImportASCII(i.Repertoire, i.Actif, i.Frequence, i.Heure, i.Intervalle);
  EXPECT_EQ(tr->NombreCommandes(), 0);

  // The last argument lands in the record's second field.
  service->ModifierParametresArchivageServeur(false, 0.5, 9, "arch", 12, true);
  EXPECT_EQ(tr->NombreCommandes(), 1);
  const TypeParametresArchivage& lu = taches->ArchivageServeur();
  EXPECT_FALSE(lu.Active);
  EXPECT_TRUE(lu.AvecFichierExterne);
  EXPECT_DOUBLE_EQ(lu.Heure, 0.5);
  EXPECT_EQ(lu.NombreArchives, 9u);
  EXPECT_EQ(lu.Repertoire, "arch");
  tr->Valider();
}

// Each refused call carries one bad path or name among valid values. The settings read afterwards
// still have their initial values, which shows that checking comes before storing.
TEST_F(ServiceTaches, RefusAvantToutStockage) {
  const std::string dossier = std::filesystem::temp_directory_path().string();
  // A file name that leaves its folder, a folder that does not exist.
  EXPECT_ANY_THROW(service->ModifierParametresExportAutoSQL(dossier, true, FE_HeureFixe, 0.5, 1, FSSQL_MySQL, "../x.sql"));
  EXPECT_ANY_THROW(service->ModifierParametresExportASCII(dossier, "a/b", ".TXT", true, FE_HeureFixe, 0.5, 1));
  // The import names a file: its folder must exist.
  EXPECT_ANY_THROW(
      service->ModifierParametresImportASCII(dossier + "/pas-de-tel-dossier-vt/profs.txt", true, FE_HeureFixe, 0.5, 1));
  EXPECT_EQ(taches->ExportSQL().NomFichier, "_VT_SQL.SQL");
  EXPECT_FALSE(taches->ExportASCII().Actif);
  EXPECT_TRUE(taches->ImportASCII().Repertoire.empty());

  // The same export call with a plain file name is accepted, so it was the "../" that caused the
  // refusal.
  service->ModifierParametresExportAutoSQL(dossier, true, FE_HeureFixe, 0.5, 1, FSSQL_MySQL, "x.sql");
  EXPECT_EQ(taches->ExportSQL().NomFichier, "x.sql");
  service->ModifierParametresImportASCII(dossier + "/profs.txt", true, FE_Fermeture, 0, 2);
  EXPECT_EQ(taches->ImportASCII().Repertoire, dossier + "/profs.txt");

  // A user who may only consult changes nothing; the same values ask no right.
  ConnecterEnConsultation("lecture");
  // Reads the current values and sends them back unchanged, which passes without the right to
  // modify; the next call differs and throws, leaving Active true.
  const TypeParametresSauvegarde s = taches->SauvegardeServeur();
  service->ModifierParametresSauvegardeServeur(s.Active, s.Frequence, s.Repertoire, s.DateProchaine);
  EXPECT_ANY_THROW(service->ModifierParametresSauvegardeServeur(false, 2, "x", 1));
  EXPECT_TRUE(taches->SauvegardeServeur().Active);
}

TEST_F(ServiceTaches, AppelParLeProxyAutomatique) {
  TListeProxiesServicesInvocables* liste = b.base->ListeProxiesServices();
  auto* proxy = dynamic_cast<TProxyAutoService*>(liste->ProxyParService(IServiceParametresTaches::IID));
  ASSERT_TRUE(proxy);
  // The invoker is what carries the proxy's calls, so it is set before the first Appeler and
  // removed at the end of the test.
  proxy->Invocateur = TNetInvocateurService::CreerInvocateur(nullptr, liste->IdentifiantReseau(), 0);
  // Arguments follow the interface's order and have explicit types, so that literals such as 9 or
  // 12 are not passed as plain int.
  proxy->Appeler<&IServiceParametresTaches::ModifierParametresArchivageServeur>(false, TDateTime(0.5), uint32_t(9),
                                                                               std::string("arch"), TDateTime(12), true);
  EXPECT_TRUE(taches->ArchivageServeur().AvecFichierExterne);
  EXPECT_EQ(taches->ArchivageServeur().NombreArchives, 9u);
  proxy->Appeler<&IServiceParametresTaches::ModifierParametresImportASCII>(std::string(), true, FE_HeureFixe,
                                                                          TDateTime(0.25), int32_t(-3));
  EXPECT_EQ(taches->ImportASCII().Frequence, FE_HeureFixe);
  // The interval is signed, and -3 must come through the proxy unchanged.
  EXPECT_EQ(taches->ImportASCII().Intervalle, -3);
  proxy->Invocateur = nullptr;
}

TEST(ContratParametresTaches, Ordre) {
  // The method order is part of the contract. The two positions below are checked at compile time,
  // so inserting or moving a method ahead of them breaks the build.
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceParametresTaches>());
  static_assert(NumeroMethode<IServiceParametresTaches>("ModifierParametresExportAutoSQL") == 3);
  static_assert(NumeroMethode<IServiceParametresTaches>("ModifierParametresArchivageServeur") == 8);
}

}  // namespace
}  // namespace vt
