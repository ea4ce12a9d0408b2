#include <gtest/gtest.h>

#include "services/contrats/ServiceVT_ProgrammeContenu.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {
namespace {

// Stand-in services that write the tables as the real ones will.
class TProgrammesEssai : public TServicesBaseTransactionnel, public IServiceProgramme {
  VT_CLASSE(TProgrammesEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceProgramme)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override { RecenserService(IServiceProgramme::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  IPtr<IResultat> Creer(uint32_t ressource, const std::string& nom, uint32_t& numero) override {
    TypeProgrammeXi p;
    InitialiserProgramme(p);
    p.Ressource = ressource;
    p.Nom.Definir(nom);
    // The table reports the new record's number through numero; a null result means the creation
    // was accepted.
    return BaseServices()->TableParNom("PRO")->CreerArticle(&p, numero);
  }
  // The operations this test has no use for do nothing and return null, which a caller reads as
  // success.
  IPtr<IResultat> ModifierNom(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierDeploiement(uint32_t, const bool&) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero*, TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> AssocierUnService(uint32_t, TArrayOfNumero*, TArrayOfNumero*, uint32_t) override { return nullptr; }
  IPtr<IResultat> EnleverLeServiceAssocie(uint32_t) override { return nullptr; }
};

class TContenusEssai : public TServicesBaseTransactionnel, public IServiceProgrammeContenu {
  VT_CLASSE(TContenusEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceProgrammeContenu)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override {
    RecenserService(IServiceProgrammeContenu::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  TNetXi* Table() { return BaseServices()->TableParNom("CTN"); }
  // Shared path of the Modifier methods: read the whole record, let the callback alter one field,
  // write the whole record back. Starting from the stored record is what keeps the other fields
  // intact, since ModifierArticle receives a complete article.
  IPtr<IResultat> Changer(uint32_t n, const std::function<void(TypeProgrammeContenuXi&)>& changer) {
    TypeProgrammeContenuXi c;
    XiLireDans(XiProgrammeContenu, n, &c);
    changer(c);
    return Table()->ModifierArticle(n, &c);
  }
  IPtr<IResultat> Creer(uint32_t programme, const std::string& nom, uint32_t& numero) override {
    TypeProgrammeContenuXi c;
    InitialiserProgrammeContenu(c);
    c.Programme = programme;
    c.Nom.Definir(nom);
    // New contents go to the end of their programme: the first one created takes order 1, the
    // second takes 2.
    c.NoOrdre = NoOrdreSuivant(programme);
    return Table()->CreerArticle(&c, numero);
  }
  IPtr<IResultat> ModifierNom(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierDescription(uint32_t n, const std::string& d) override {
    return Changer(n, [&](TypeProgrammeContenuXi& c) { c.Description.Definir(d); });
  }
  IPtr<IResultat> ModifierNoOrdre(uint32_t n, int32_t o, bool) override {
    return Changer(n, [&](TypeProgrammeContenuXi& c) { c.NoOrdre = o; });
  }
  IPtr<IResultat> ModifierNbSeance(uint32_t n, int32_t s) override {
    return Changer(n, [&](TypeProgrammeContenuXi& c) { c.NbSeance = s; });
  }
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero*, TypeOptionOperationTableau) override { return nullptr; }
};

class DuplicationProgrammes : public BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    Nouveau<TProgrammesEssai>(base_->ListeProxiesServices(), base_.get());
    Nouveau<TContenusEssai>(base_->ListeProxiesServices(), base_.get());
    prof_ = Creer(TypeGenreRessource::Professeur, "Martin");
  }
  void TearDown() override {
    // The test installs a lambda that captures one of its local variables by reference. It must be
    // removed here, or a later duplication would call into a variable that no longer exists.
    InstallerPortDuplicationContenus({});
    BaseCurriculum::TearDown();
  }
  uint32_t prof_ = 0;
};

TEST_F(DuplicationProgrammes, CopiesDeProgrammesEtDeContenus) {
  uint32_t long40 = 0, court = 0;
  // This name already fills the 40 characters, so its copy can only carry the suffix by losing
  // letters.
  ASSERT_TRUE(CreerProgramme(prof_, std::string(40, 'P'), long40));
  ASSERT_TRUE(CreerProgramme(prof_, "Algèbre", court));
  uint32_t c1 = 0, c2 = 0;
  ASSERT_TRUE(CreerProgrammeContenu(court, TypeChaineCourte20::De("Groupes"), c1));
  ASSERT_TRUE(CreerProgrammeContenu(court, TypeChaineCourte20::De("Anneaux"), c2));
  // These values differ from what creation gives, so the copies can only match if sessions, order
  // and description are really carried over.
  ModifierNbSeanceProgrammeContenu(c1, 3);
  ModifierNoOrdreProgrammeContenu(c2, 5, false);
  ModifierDescriptionProgrammeContenu(c2, TypeChaineCourte<80>::De("Idéaux"));

  // The array goes in with the sources and comes back with the copies in the same order. Listing
  // court twice makes its second copy collide with the first, which forces the numbered name.
  TCardinalDynArray programmes{long40, court, court};
  DupliquerProgrammes(programmes);
  ASSERT_EQ(programmes.size(), 3u);
  const std::string suffixe = " - " + SupConstCopieDe.Texte();
  // The name part gives way so that the suffix, its final blank included,
  // fits in 40 characters; the blank is then trimmed.
  EXPECT_EQ(NomProgramme(programmes[0]), std::string(40 - suffixe.size() - 1, 'P') + suffixe);
  EXPECT_EQ(NomProgramme(programmes[1]), "Algèbre" + suffixe);
  EXPECT_EQ(NomProgramme(programmes[2]), "Algèbre" + suffixe + "  (2)");
  TCardinalDynArray copies;
  // Read by order number, "Groupes" (1) comes before "Anneaux" (moved from 2 to 5), so copies[0]
  // and copies[1] are known.
  ContenusDuProgrammeSelonIndex(programmes[1], copies, IndexContenuProgrammeNoOrdre);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(NomContenu(copies[0]), "Groupes");
  EXPECT_EQ(NombreSeancesContenu(copies[0]), 3);
  EXPECT_EQ(NoOrdreContenu(copies[1]), 5);
  EXPECT_EQ(DescriptionContenu(copies[1]), "Idéaux");

  // Copies of contents stay in their programme, under copy names.
  std::vector<std::pair<uint32_t, uint32_t>> attaches;
  // The port records each pair it is given and answers true; the test ends by expecting that
  // duplicating c2 made no call at all.
  InstallerPortDuplicationContenus({[&](uint32_t d, uint32_t c) {
    attaches.emplace_back(d, c);
    return true;
  }});
  TCardinalDynArray contenus{c2};
  DupliquerProgrammesContenus(contenus);
  ASSERT_EQ(contenus.size(), 1u);
  EXPECT_EQ(ProgrammeDuContenu(contenus[0]), court);
  EXPECT_EQ(NomContenu(contenus[0]), Rogner("Anneaux" + suffixe));
  EXPECT_EQ(DescriptionContenu(contenus[0]), "Idéaux");
  EXPECT_TRUE(attaches.empty());
}

}  // namespace
}  // namespace vt::essai
