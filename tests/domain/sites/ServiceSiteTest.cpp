/*
 * Checks that the site wrappers turn whatever the service does into a Boolean: a null result gives
 * true, while an error result or a thrown Exception gives false. A local service stands behind
 * them, writing a real article to the table on creation and otherwise answering by fixed rules or
 * noting its arguments in static fields. The table must be created before the first creation, and
 * the later calls on the current site rely on that creation having succeeded.
 */
#include "domain/sites/ServiceSite.h"

#include <gtest/gtest.h>

#include "database/bases/NetFichier.h"
#include "database/xi/Xi.h"
#include "services/impl/ServicesVT.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

// A site service that creates in the table and refuses or fails on demand.
class TServiceSiteEssai : public TServicesVT, public IServiceSite {
  VT_CLASSE(TServiceSiteEssai, TServicesVT)
  VT_INTERFACES(IServiceSite)
 public:
  using TServicesVT::TServicesVT;
  void RecenserServices() override { RecenserService(IServiceSite::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  // The only method that touches the table. CreerArticle's own result is handed back, so a
  // duplicate name is refused by the table and not by this class.
  IPtr<IResultat> Creer(const std::string& nom, TColor couleur, uint32_t& numero) override {
    TypeSiteXi x{};
    x.nom.Definir(nom);
    x.couleur = int32_t(couleur);
    return TableSites()->CreerArticle(&x, numero);
  }
  // Changes nothing: any number but 0 is a success, and 0 gives the error result the test needs.
  IPtr<IResultat> ModifierNom(uint32_t numero, const std::string&) override {
    return numero ? nullptr : NouvelleErreur("refusé");
  }
  IPtr<IResultat> ModifierCouleur(uint32_t, TColor) override { throw Exception("panne"); }
  // Keeps its arguments for the test to read and reports success with a null result.
  IPtr<IResultat> ModifierDureeTrajet(uint32_t trajet, int32_t duree) override {
    Trajet = trajet;
    Duree = duree;
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t numero, bool forcer) override {
    Supprime = numero;
    Force = forcer;
    return nullptr;
  }
  // This and the next four do nothing; the test calls none of them.
  void ModifierActivation(TypeGenreActivation) override {}
  void ModifierActivationPause(uint32_t, bool) override {}
  void ModifierPositionPause(uint32_t, uint32_t) override {}
  void ModifierMaxChangementsProf(uint32_t) override {}
  void ModifierMaxChangementsEleves(uint32_t) override {}

  // Static because the test keeps no pointer to the service. They hold their values for the whole
  // program, so a second test would have to reset them.
  inline static uint32_t Trajet = 0, Supprime = 0;
  inline static int32_t Duree = 0;
  inline static bool Force = false;
};

TEST(ServiceSite, LesAppelsRepondentParUnBooleen) {
  essai::BaseEssai b;
  CreerTableSites(b.base, TypeVersion::De("", 7, 0, 0, 0))->CreerStockage();
  Nouveau<TServiceSiteEssai>(b.base->ListeProxiesServices(), b.base);

  // An ASSERT, since the rest needs the site that this call creates and makes current.
  ASSERT_TRUE(CreerSiteParService(TypeChaineCourte<30>::De("Nord"), 7));
  EXPECT_EQ(NomSiteCourant(), "Nord");
  EXPECT_EQ(CouleurSiteCourant(), 7);
  // The unique name refuses a second one.
  EXPECT_FALSE(CreerSiteParService(TypeChaineCourte<30>::De("NORD"), 8));

  EXPECT_TRUE(ModifierNomSiteCourantParService(TypeChaineCourte<30>::De("Sud")));
  EXPECT_FALSE(ModifierNomSiteParService(0, TypeChaineCourte<30>::De("Sud")));
  // The service throws here, yet the wrapper is expected to answer false and let nothing out.
  EXPECT_FALSE(ModifierCouleurSiteCourantParService(3));
  // Two above the smallest int32_t, -2147483648: shows that an extreme negative value arrives
  // unchanged.
  EXPECT_TRUE(ModifierDureeTrajetParService(4, -2147483646));
  EXPECT_EQ(TServiceSiteEssai::Trajet, 4u);
  EXPECT_EQ(TServiceSiteEssai::Duree, -2147483646);
  EXPECT_TRUE(SupprimerSiteCourantParService(true));
  // Still the same article after the call, because this service only notes the number and deletes
  // nothing.
  EXPECT_EQ(TServiceSiteEssai::Supprime, XiArticleCourant(XiSites));
  EXPECT_TRUE(TServiceSiteEssai::Force);
  // Checked while compiling, whereas the order of the methods on the next line is checked at run
  // time.
  static_assert(NumeroMethode<IServiceSite>("ModifierMaxChangementsEleves") == 12);
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceSite>());
}

}  // namespace
}  // namespace vt
