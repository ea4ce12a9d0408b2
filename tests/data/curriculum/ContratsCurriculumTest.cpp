#include <gtest/gtest.h>

#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Module.h"
#include "services/contrats/ServiceVT_Partition.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_RelationRessources.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {
namespace {

// The numbers are checked while compiling and the order of methods when the test runs. Numbering
// starts at 3: the module service has six methods, from Creer at 3 to SupprimerTableau at 8.
// Inserting or moving a method shifts those after it, so these assertions stop the build.
TEST(ContratsCurriculum, NumerosDesMethodes) {
  static_assert(NumeroMethode<IServiceMatiere>("SupprimerTableau") == 23);
  static_assert(NumeroMethode<IServiceApportMatiere>("SupprimerApportALaMatiereDeLElementDuGenre") == 11);
  static_assert(NumeroMethode<IServiceCursus>("EnleverTableauModule") == 10);
  static_assert(NumeroMethode<IServiceModule>("SupprimerTableau") == 8);
  static_assert(NumeroMethode<IServicePersonnalisationCursus>("EnleverTousDeCalendrier") == 9);
  static_assert(NumeroMethode<IServiceProgramme>("EnleverLeServiceAssocie") == 8);
  static_assert(NumeroMethode<IServicePartition>("SupprimerTableau") == 9);
  static_assert(NumeroMethode<IServiceRelationRessources>("SupprimerTableau") == 5);
  static_assert(NumeroMethode<IServiceIncompatibiliteMatieres>("SupprimerTableau") == 6);
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceMatiere>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceApportMatiere>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceCursus>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceModule>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServicePersonnalisationCursus>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceProgramme>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServicePartition>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceRelationRessources>());
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceIncompatibiliteMatieres>());
}

// A module service that writes the table itself and keeps what it was given.
class TServiceModuleEssai : public TServicesBaseTransactionnel, public IServiceModule {
  VT_CLASSE(TServiceModuleEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceModule)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  // Registers the interface with its proxy, which is how the wrappers reach this object once it is
  // on the base's list.
  void RecenserServices() override { RecenserService(IServiceModule::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  // Goes through CreerAvecCode with an empty code, so both ways of creating a module are recorded
  // alike.
  IPtr<IResultat> Creer(const std::string& libelle, uint32_t& numero) override { return CreerAvecCode(libelle, "", numero); }
  IPtr<IResultat> CreerAvecCode(const std::string& libelle, const std::string& code, uint32_t& numero) override {
    // The label is kept before the table is called, so a creation that is then refused leaves its
    // trace too.
    Libelles.push_back(libelle);
    TypeModuleXi m;
    InitialiserModule(m);
    m.Libelle.Definir(libelle);
    m.Code.Definir(code);
    // The table's own result is passed on, so its uniqueness rule decides whether the wrapper
    // succeeds.
    return BaseServices()->TableParNom("MODULE")->CreerArticle(&m, numero);
  }
  IPtr<IResultat> ModifierLibelle(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierCode(uint32_t n, const std::string&) override {
    // Only the number is kept, since the test needs to know which module was targeted, not the new
    // code.
    Modifies.push_back(n);
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& modules, TypeOptionOperationTableau) override {
    Tableaux.push_back(modules);
    return nullptr;
  }
  // Static because the test creates the service without keeping a pointer to it. The contents are
  // shared by every instance.
  static inline std::vector<std::string> Libelles;
  static inline std::vector<uint32_t> Modifies;
  static inline std::vector<TCardinalDynArray> Tableaux;
};

using AppelsCurriculum = BaseCurriculum;

TEST_F(AppelsCurriculum, LesEnveloppesDuModule) {
  // Cleared first, because the checks on Modifies and Tableaux below compare their whole contents.
  TServiceModuleEssai::Libelles.clear();
  TServiceModuleEssai::Modifies.clear();
  TServiceModuleEssai::Tableaux.clear();
  // Without the service every wrapper fails and nothing is made.
  EXPECT_FALSE(CreerModule("Analyse"));
  Nouveau<TServiceModuleEssai>(base_->ListeProxiesServices(), base_.get());
  // The label is cut to the record's 50 characters; the table stays on the new module.
  ASSERT_TRUE(CreerModuleAvecCode("AN", std::string(60, 'x')));
  EXPECT_EQ(TServiceModuleEssai::Libelles.back(), std::string(50, 'x'));
  // The number is taken from the current record, which relies on the wrapper leaving the table on
  // the module it created.
  const uint32_t cree = XiArticleCourant(XiModule);
  EXPECT_EQ(LibelleModule(cree), std::string(50, 'x'));
  // A refusal (a second module of that label and code) is a failure.
  EXPECT_FALSE(CreerModuleAvecCode("AN", std::string(50, 'x')));
  // The refused creation just before must not have moved the table: the code change still goes to
  // the module created first.
  EXPECT_TRUE(ModifierCodeModuleCourant("B"));
  EXPECT_EQ(TServiceModuleEssai::Modifies, TCardinalDynArray{cree});
  // An empty array makes no call.
  EXPECT_TRUE(SupprimerTableauModules({}));
  EXPECT_TRUE(TServiceModuleEssai::Tableaux.empty());
  // A single module is enough for the call to be made, and it reaches the service as one array.
  EXPECT_TRUE(SupprimerTableauModules({cree}));
  ASSERT_EQ(TServiceModuleEssai::Tableaux.size(), 1u);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// A subject service whose array deletion refuses the second subject.
class TMatieresEssai : public TServicesBaseTransactionnel, public IServiceMatiere {
  VT_CLASSE(TMatieresEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceMatiere)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  // Same registration as for the module service, under the identifier of the subject interface.
  void RecenserServices() override { RecenserService(IServiceMatiere::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  IPtr<IResultat> Creer(const std::string& code, const std::string& libelle, uint32_t&) override {
    // The texts are kept before the refusal, so the test can check both the cut and the failure
    // with one call.
    Textes = {code, libelle};
    return NouvelleErreur("refus");
  }
// Supplies the body of the methods these tests do not exercise: each succeeds by returning no
// result. It is undefined after its last use so that it does not spread to the code below.
#define VT_RIEN(...) \
  override { return nullptr; }
  IPtr<IResultat> ModifierChampsImportation(uint32_t, const std::string&, const std::string&, const std::string&,
                                            uint32_t, uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierCode(uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierLibelle(uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierNomComplet(uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierIdentifiant(uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierCoeff(uint32_t, uint32_t) VT_RIEN()
  IPtr<IResultat> ModifierMHJDuTableau(const TCardinalDynArray&, uint32_t, TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> ModifierMHHDuTableau(const TCardinalDynArray&, uint32_t, TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> ModifierMaxHeuresJour(uint32_t, uint32_t) VT_RIEN()
  IPtr<IResultat> ModifierMaxHeuresHebdo(uint32_t, uint32_t) VT_RIEN()
  IPtr<IResultat> ModifierCouleur(uint32_t, TColor) VT_RIEN()
  IPtr<IResultat> ModifierCouleurTableau(const TCardinalDynArray&, TColor, TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> ModifierPublication(uint32_t, bool) VT_RIEN()
  IPtr<IResultat> ModifierPublicationTableau(const TCardinalDynArray&, bool, TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> ModifierNonImprimable(uint32_t, bool) VT_RIEN()
  IPtr<IResultat> ModifierProprio(uint32_t, const std::string&) VT_RIEN()
  IPtr<IResultat> ModifierProprioTableau(const TCardinalDynArray&, const std::string&,
                                         TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> EffacerIdentifiantTableau(const TCardinalDynArray&, TypeOptionOperationTableau) VT_RIEN()
  IPtr<IResultat> Supprimer(uint32_t) VT_RIEN()
#undef VT_RIEN
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& matieres, TypeOptionOperationTableau) override {
    // Counted before anything else, so that the test can tell a skipped call from a successful
    // one.
    ++Appels;
    auto* resultat = Nouveau<TResultatOperationTableau>(true, false, nullptr);
    resultat->AjouterEchec(matieres.at(1));
    // The list of failures travels inside the returned result, from which the wrapper extracts it
    // for its caller.
    return AdopterResultat(resultat);
  }
  static inline std::vector<std::string> Textes;
  static inline int Appels = 0;
};

using AppelsMatieres = BaseCurriculum;

TEST_F(AppelsMatieres, CodeEtLibelleCoupesEtEchecsRendus) {
  Nouveau<TMatieresEssai>(base_->ListeProxiesServices(), base_.get());
  // The creation fails because the service refuses every one; what matters is the texts it was
  // given, 16 characters out of 20 for the code and 30 out of 40 for the label.
  EXPECT_FALSE(CreerMatiere(std::string(20, 'C'), std::string(40, 'L')));
  EXPECT_EQ(TMatieresEssai::Textes, (std::vector<std::string>{std::string(16, 'C'), std::string(30, 'L')}));
  // The counter is static, so it is set to zero before the check that an empty array makes no
  // call.
  TMatieresEssai::Appels = 0;
  EXPECT_TRUE(SupprimerTableauMatieres({}));
  EXPECT_EQ(TMatieresEssai::Appels, 0);
  TCardinalDynArray echecs;
  // One refused subject makes the whole call answer false, and the array passed by address
  // receives just that one: 7, the second of 4, 7 and 9.
  EXPECT_FALSE(SupprimerTableauMatieres({4, 7, 9}, &echecs));
  EXPECT_EQ(echecs, TCardinalDynArray{7});
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// A partition service that keeps the option each array call was given.
class TPartitionsEssai : public TServicesBaseTransactionnel, public IServicePartition {
  VT_CLASSE(TPartitionsEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServicePartition)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  // Same registration again, here for the partition interface.
  void RecenserServices() override { RecenserService(IServicePartition::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  IPtr<IResultat> Creer(const std::string&, uint32_t, uint32_t&) override { return nullptr; }
  IPtr<IResultat> CreerPourTableauClasse(const std::string&, TArrayOfNumero*, TypeOptionOperationTableau o) override {
    // The option is chosen by the wrapper and does not appear in the test's calls, so recording it
    // here is what makes the choice visible.
    Options.push_back(o);
    return nullptr;
  }
  IPtr<IResultat> DupliquerPourLaClasseNumero(uint32_t, uint32_t, uint32_t&) override { return nullptr; }
  IPtr<IResultat> ModifierNom(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierNomPourTableauClasses(TArrayOfNumero*, const std::string&, const std::string&,
                                                TypeOptionOperationTableau o) override {
    Options.push_back(o);
    return nullptr;
  }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero*, TypeOptionOperationTableau o) override {
    Options.push_back(o);
    return nullptr;
  }
  // Creation, renaming and deletion of arrays share this list, so its order is the order of the
  // calls.
  static inline std::vector<TypeOptionOperationTableau> Options;
};

using AppelsPartitions = BaseCurriculum;

TEST_F(AppelsPartitions, LaPremiereClasseQuiRefuseArreteTout) {
  Nouveau<TPartitionsEssai>(base_->ListeProxiesServices(), base_.get());
  // Cleared before the first call, since the final comparison covers the entire list.
  TPartitionsEssai::Options.clear();
  // Both arrays belong to the test and are released at its end; the wrappers only receive their
  // address.
  TPossede<TArrayOfNumero> vide(TArrayOfNumero::Create(false, false)), classes(TArrayOfNumero::Create(false, false));
  classes->Ajouter(3);
  // An empty array and a null one are both a success with nothing to do, and neither reaches the
  // service.
  EXPECT_TRUE(CreerPartitionPourTableauClasse("Groupes", vide.get()));
  EXPECT_TRUE(ModifierNomPartitionPourTableauClasses(nullptr, "a", "b"));
  EXPECT_TRUE(TPartitionsEssai::Options.empty());
  EXPECT_TRUE(CreerPartitionPourTableauClasse("Groupes", classes.get()));
  EXPECT_TRUE(ModifierNomPartitionPourTableauClasses(classes.get(), "a", "b"));
  EXPECT_TRUE(SupprimerTableauPartitions(classes.get()));
  // Creating and renaming ask for cancellation on the first error, so the classes change together
  // or not at all; deletion goes on past an error and removes what it can.
  EXPECT_EQ(TPartitionsEssai::Options,
            (std::vector<TypeOptionOperationTableau>{OOT_AnnulerSiErreur, OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}));
}

}  // namespace
}  // namespace vt::essai
