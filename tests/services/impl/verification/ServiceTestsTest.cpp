// The verification service over a base whose passes are fakes: its rights
// check, what it answers, the run dates it keeps, and its report appended
// to the log beside the base.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/fichiers/FichierLog.h"
#include "base/parametres/ParametresVerification.h"
#include "base/product/RegistresProduit.h"
#include "base/verification/VerificationBase.h"
#include "foundation/services/IdentiteProduit.h"
#include "services/impl/ImplServiceVT_Tests.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

using essai::Refus;

class ServiceVerification : public essai::BaseTables {
 protected:
  void SetUp() override {
    // The base keeps its verification information in a set of its own.
    EnregistrerFabriqueParametres("TParametresVerification", [](TNetBase* base) -> TParametresBase* {
      return Nouveau<TParametresVerification>(base);
    });
    BaseTables::SetUp();
    CreerService();
  }
  void CreerService() {
    garde = nullptr;
    service = Nouveau<TServiceTests>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IServiceTests*>(service));
  }
  TInfosVerificationBase Infos() const { return InfosVerificationDe(base_.get()); }
  void TearDown() override {
    garde = nullptr;
    InstallerPortsVerification({});
    TerminerUtilisateurs();
    BaseTables::TearDown();
  }
  // Passes that find the given kinds on these courses.
  static void Trouver(std::vector<int32_t> genres, std::vector<uint32_t> cours) {
    TPortsVerification ports;
    ports.VerifierCours = [genres, cours] {
      for (size_t i = 0; i < genres.size(); ++i)
        EtatVerification().SignalerAnomalie(genres[i], CA_Cours, true, {i < cours.size() ? cours[i] : 0});
    };
    InstallerPortsVerification(ports);
  }
  static std::string Lire(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
  }

  TServiceTests* service = nullptr;
  IPtr<IInterface> garde;
};

// Nobody logged in has a consultation's access: refused, nothing run.
TEST_F(ServiceVerification, ConsultationIsRefused) {
  bool passe = false;
  TPortsVerification ports;
  ports.VerifierCours = [&] { passe = true; };
  InstallerPortsVerification(ports);
  TCardinalDynArray cours{7};
  bool resultat = true;
  EXPECT_EQ(Refus([&] { service->VerifierBase(AvecReparation, cours, resultat); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_FALSE(passe);
  EXPECT_FALSE(resultat);
  EXPECT_TRUE(cours.empty());
}

// A clean base answers true without courses; a repair records its date, an
// extraction that finds something lists the courses and answers false.
TEST_F(ServiceVerification, RunsAnswerTheirCoursesAndKeepTheirDates) {
  essai::ConnecterSuperviseurEssai();
  TCardinalDynArray cours;
  bool resultat = false;
  Trouver({}, {});
  ASSERT_FALSE(service->VerifierBase(AvecExtraction, cours, resultat));
  EXPECT_TRUE(resultat);
  EXPECT_TRUE(cours.empty());
  EXPECT_EQ(Infos().DerniereReparation, 0);

  Trouver({1, 18}, {12, 5});
  ASSERT_FALSE(service->VerifierBase(AvecExtraction, cours, resultat));
  EXPECT_FALSE(resultat);
  EXPECT_EQ(cours, (TCardinalDynArray{5, 12}));
  EXPECT_FALSE(EtatVerification().EnCours());

  ASSERT_FALSE(service->VerifierBase(AvecReparation, cours, resultat));
  const TInfosVerificationBase apres = Infos();
  EXPECT_GT(apres.DerniereReparation, 0);
  EXPECT_EQ(apres.DerniereVerification, apres.DerniereReparation);
  EXPECT_EQ(apres.CompteurCours, 2);

  // An extraction that finds something changes nothing of what the base keeps.
  ASSERT_FALSE(service->VerifierBase(AvecExtraction, cours, resultat));
  EXPECT_EQ(Infos().DerniereVerification, apres.DerniereVerification);
  EXPECT_EQ(Infos().CompteurCours, 2);

  // Saved with the base and read back with it: the next run starts from it.
  garde = nullptr;
  Relire();
  EXPECT_EQ(Infos().DerniereVerification, apres.DerniereVerification);
  EXPECT_EQ(Infos().DerniereReparation, apres.DerniereReparation);
  EXPECT_EQ(Infos().CompteurCours, 2);
  CreerService();
  Trouver({}, {});
  ASSERT_FALSE(service->VerifierBase(AvecExtraction, cours, resultat));
  EXPECT_TRUE(resultat);
  EXPECT_GE(Infos().DerniereVerification, apres.DerniereVerification);
  EXPECT_EQ(Infos().DerniereReparation, apres.DerniereReparation);
  EXPECT_EQ(Infos().CompteurCours, 2);

  // A pass that raises still hands back what was listed before it.
  TPortsVerification ports;
  ports.VerifierCours = [] { EtatVerification().SignalerAnomalie(1, CA_Cours, true, {9}); };
  ports.VerifierRelationsRessources = [] { throw std::runtime_error("panne"); };
  InstallerPortsVerification(ports);
  EXPECT_THROW(service->VerifierBase(AvecExtraction, cours, resultat), std::runtime_error);
  EXPECT_EQ(cours, (TCardinalDynArray{9}));
  EXPECT_FALSE(EtatVerification().EnCours());
}

// The report: a header naming the base and both versions, a dash line of
// its length, the names of the kinds found in bit order; two reports are
// two appended blocks of one log beside the base.
TEST_F(ServiceVerification, ReportIsAppendedBesideTheBase) {
  essai::ConnecterSuperviseurEssai();
  TCardinalDynArray cours;
  bool resultat = false;
  Trouver({18, 1}, {3, 4});
  ASSERT_FALSE(service->VerifierBase(AvecExtraction, cours, resultat));
  ASSERT_FALSE(service->EcrireInfosVerificationsBase());
  ASSERT_FALSE(service->EcrireInfosVerificationsBase());

  const std::string journal = Lire(Chemin("Base.LOG"));
  const size_t fin = journal.find("\r\n");
  ASSERT_NE(fin, std::string::npos);
  const std::string entete = journal.substr(0, fin);
  const std::string programme = ConstruireTexteVersion(IdentiteProduit(), true, "Monoposte", 4);
  EXPECT_EQ(entete.rfind("R\xE9paration de la base \"Base\" (v.", 0), 0u) << entete;
  EXPECT_NE(entete.find(") par " + programme + " effectu\xE9" "e le "), std::string::npos) << entete;
  const std::string bloc = entete + "\r\n" + std::string(entete.size(), '-') + "\r\n\tPlaceInvalide\tSuperposition\r\n";
  EXPECT_EQ(journal.substr(0, bloc.size()), bloc);
  EXPECT_EQ(journal.size(), 2 * bloc.size());

  // A log that cannot be written is reported, not lost silently.
  EXPECT_FALSE(EcrireFichierLog(Chemin("absent/Base.LOG"), "x"));
  std::filesystem::remove(Chemin("Base.LOG"));
  std::filesystem::create_directory(Chemin("Base.LOG"));
  IPtr<IResultat> echec = service->EcrireInfosVerificationsBase();
  ASSERT_TRUE(echec);
  EXPECT_TRUE(echec->EstErreur());
  EXPECT_EQ(NomFichierLog("/srv/bases/Lycee.vlt"), "/srv/bases/Lycee.LOG");
}

TEST(IdentiteProduit, VersionTexts) {
  const TypeVersion v = TypeVersion::De("VELTARO", 7, 0, 7, 5);
  EXPECT_EQ(ConstruireTexteVersion(v, true, "Monoposte", 4), "VELTARO Monoposte 7.0.7.5");
  EXPECT_EQ(ConstruireTexteVersion(v, true, "", 2), "VELTARO 7.0");
  EXPECT_EQ(ConstruireTexteVersion(v, false, "", 0), "7");
  EXPECT_EQ(ConstruireTexteVersion(TypeVersion::De("", 6, 1, 0, 0), true, "", 3), "6.1.0");
}

// The repaired courses handed back cross a connection as course identifiers.
TEST_F(ServiceVerification, RepairedCoursesHaveTheirTable) {
  TProxyAutoService* proxy = essai::ProxyDe(base_->ListeProxiesServices(), IServiceTests::IID);
  essai::VerifierTables<IServiceTests>(proxy);
  EXPECT_EQ(essai::TableArgument(proxy, "VerifierBase", "ATableauCoursRepares"), "COURS");
}

}  // namespace
}  // namespace vt
