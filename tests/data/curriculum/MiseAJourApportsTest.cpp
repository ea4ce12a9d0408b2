#include <gtest/gtest.h>
#include "tests/Valeur.h"

#include "base/parametres/ParametresConfiguration.h"
#include "data/apports/MiseAJourApports.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Cursus.h"
#include "services/contrats/ServiceVT_Module.h"
#include "tests/data/curriculum/BaseCurriculum.h"

namespace vt::essai {
namespace {

// Stand-in services that write the tables as the real ones will.
class TModulesEssai : public TServicesBaseTransactionnel, public IServiceModule {
  VT_CLASSE(TModulesEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceModule)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override { RecenserService(IServiceModule::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  // A module gets its initial values first, then the label; the number of the new record comes
  // back through numero.
  IPtr<IResultat> Creer(const std::string& libelle, uint32_t& numero) override {
    TypeModuleXi m;
    InitialiserModule(m);
    m.Libelle.Definir(libelle);
    return BaseServices()->TableParNom("MODULE")->CreerArticle(&m, numero);
  }
  // The services' remaining operations are empty. They return null, which means no error, and
  // leave any output number untouched.
  IPtr<IResultat> CreerAvecCode(const std::string&, const std::string&, uint32_t&) override { return nullptr; }
  IPtr<IResultat> ModifierLibelle(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierCode(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
};

class TCursusEssai : public TServicesBaseTransactionnel, public IServiceCursus {
  VT_CLASSE(TCursusEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceCursus)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override { RecenserService(IServiceCursus::IID, Nouveau<TProxyAutoServiceInvocable>()); }
  IPtr<IResultat> Creer(const std::string& libelle, const std::string& code, uint32_t& numero) override {
    TypeCursusXi c;
    InitialiserCursus(c);
    c.libelle.Definir(libelle);
    c.code.Definir(code);
    return BaseServices()->TableParNom("CURSUS")->CreerArticle(&c, numero);
  }
  // The link is a record of its own holding the two numbers, so neither the cursus nor the module
  // is changed by it.
  IPtr<IResultat> AjouterModule(uint32_t cursus, uint32_t module, uint32_t& numero) override {
    TypeRelationCursusModuleXi r;
    InitialiserRelationCursusModule(r);
    r.Cursus = cursus;
    r.Module = module;
    return BaseServices()->TableParNom("RELATIONCURSUSMODULE")->CreerArticle(&r, numero);
  }
  IPtr<IResultat> ModifierLibelle(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> ModifierCode(uint32_t, const std::string&) override { return nullptr; }
  IPtr<IResultat> Supprimer(uint32_t) override { return nullptr; }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> EnleverModule(uint32_t, uint32_t) override { return nullptr; }
  IPtr<IResultat> EnleverTableauModule(uint32_t, const TCardinalDynArray&, TypeOptionOperationTableau) override {
    return nullptr;
  }
};

class TApportsEssai : public TServicesBaseTransactionnel, public IServiceApportMatiere {
  VT_CLASSE(TApportsEssai, TServicesBaseTransactionnel)
  VT_INTERFACES(IServiceApportMatiere)
 public:
  using TServicesBaseTransactionnel::TServicesBaseTransactionnel;
  void RecenserServices() override {
    RecenserService(IServiceApportMatiere::IID, Nouveau<TProxyAutoServiceInvocable>());
  }
  TNetXi* Table() { return BaseServices()->TableParNom("APPORTMATIERE"); }
  IPtr<IResultat> AjouterApportALaMatierePourLElementDuGenre(int32_t, uint32_t, TNumeroEtGenreApport*, bool, uint32_t&,
                                                             uint32_t) override {
    return nullptr;
  }
  // Rewrites an existing contribution under the same number. The record is read first so that
  // fields outside these five survive the writing. The element is dereferenced without a test, so
  // callers must pass one; its number and its kind have to change together, since the number means
  // nothing without the kind.
  IPtr<IResultat> Modifier(uint32_t n, int32_t quotite, uint32_t matiere, TNumeroEtGenreApport* element,
                           uint32_t type) override {
    TypeApportMatiereXi a;
    XiLireDans(XiApportMatiere, n, &a);
    a.Apport = quotite;
    a.Matiere = matiere;
    a.Element = element->Numero;
    a.GenreApport = element->Genre;
    a.Type = type;
    return Table()->ModifierArticle(n, &a);
  }
  IPtr<IResultat> ModifierQuotite(uint32_t, int32_t) override { return nullptr; }
  IPtr<IResultat> ModifierType(uint32_t, uint32_t) override { return nullptr; }
  IPtr<IResultat> ModifierMatiere(uint32_t, uint32_t) override { return nullptr; }
  IPtr<IResultat> Supprimer(uint32_t n) override { return Table()->SupprimerArticle(n); }
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray&, TypeOptionOperationTableau) override { return nullptr; }
  IPtr<IResultat> SupprimerApportsDeLElementDuGenre(TNumeroEtGenreApport*, TypeOptionOperationTableau) override {
    return nullptr;
  }
  IPtr<IResultat> SupprimerApportALaMatiereDeLElementDuGenre(uint32_t, TNumeroEtGenreApport*) override {
    return nullptr;
  }
};

class MiseAJourApports : public BaseCurriculum {
 protected:
  void TearDown() override {
    // The installed port writes into local variables of the test, so it is removed before anything
    // else can call it.
    InstallerPortMiseAJourApports({});
    BaseCurriculum::TearDown();
  }
  // Writes a contribution attached to a class directly in the table, without the service, to
  // reproduce what an older base contains. Returns the record number, by which the test finds the
  // contribution again after the update.
  uint32_t ApportDeClasse(uint32_t classe, uint32_t matiere, uint32_t type) {
    TypeApportMatiereXi a;
    InitialiserApportMatiere(a);
    a.GenreApport = GA_ApportClasse;
    a.Element = classe;
    a.Matiere = matiere;
    a.Type = type;
    a.Apport = 6;
    uint32_t n = 0;
    // A null result is a success, hence the expectation of false.
    EXPECT_FALSE(Table("APPORTMATIERE")->CreerArticle(&a, n));
    return n;
  }
};

// A 5.0.0 base whose class, without cursus, carries two class contributions.
TEST_F(MiseAJourApports, ApportsDeClasseDevenusApportsDeModule) {
  // The course types have to exist before "Cours" and "TD" can be looked up by name below.
  CreerTypologiesParDefautSiAbsentes();
  Nouveau<TModulesEssai>(base_->ListeProxiesServices(), base_.get());
  Nouveau<TCursusEssai>(base_->ListeProxiesServices(), base_.get());
  Nouveau<TApportsEssai>(base_->ListeProxiesServices(), base_.get());
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "BTS1");
  uint32_t classeDonnee = 0, cursusDonne = 0;
  // The first port stores what it receives and answers true, meaning the class took the cursus;
  // the second is left empty.
  InstallerPortMiseAJourApports({[&](uint32_t c, uint32_t cursus) {
                                   classeDonnee = c;
                                   cursusDonne = cursus;
                                   return true;
                                 },
                                 {}});
  // Same class and same subject, different types: two contributions that must end up on one
  // module, not on one module each.
  const uint32_t a1 = ApportDeClasse(classe, 1, NumeroTypologieCoursParNom("Cours"));
  const uint32_t a2 = ApportDeClasse(classe, 1, NumeroTypologieCoursParNom("TD"));
  MettreAJourApportsApresLecture(base_.get(), TypeVersion::De("", 5, 0, 0, 0));

  // Exactly one of each is created for the class. As the first records of their tables they bear
  // number 1, which the checks below rely on.
  ASSERT_EQ(NombreEnregistrements(XiModule), 1u);
  ASSERT_EQ(NombreEnregistrements(XiCursus), 1u);
  EXPECT_EQ(LibelleModule(1), "BTS1");
  EXPECT_EQ(LibelleCursus(1), "BTS1");
  uint32_t lien = 0;
  EXPECT_TRUE(NumeroRelationCursusModule(1, 1, lien));
  // The class itself is given its cursus through the port, not through a service, so this is the
  // only trace of that step.
  EXPECT_EQ(classeDonnee, classe);
  EXPECT_EQ(cursusDonne, 1u);
  for (uint32_t a : {a1, a2}) {
    TypeApportMatiereXi x;
    // The contributions are found under their former numbers: the update changes them in place,
    // and anything that refers to them by number stays valid.
    ASSERT_TRUE(XiLireDans(XiApportMatiere, a, &x));
    EXPECT_EQ(Valeur(x.GenreApport), GA_ApportModule);
    EXPECT_EQ(Valeur(x.Element), 1u);
  }
  // Once modules have been created the setting must be on, or the converted contributions would
  // belong to a feature that is switched off.
  EXPECT_TRUE(ParametresConfigurationDe(base_.get())->ModulesEtCursusActives());
}

TEST_F(MiseAJourApports, ModulesEtCursusActivesSelonLaBase) {
  // Turned on first, so that both outcomes can be told apart. Reading a 5.0.6 base leaves the
  // setting as it stands; for 5.0.5 it is worked out again and goes off, as this test has put no
  // module or cursus in the base. The two calls cannot be swapped: after the 5.0.5 one, the
  // setting would already be off.
  ParametresConfigurationDe(base_.get())->ModifierModulesEtCursusActives(true);
  MettreAJourApportsApresLecture(base_.get(), TypeVersion::De("", 5, 0, 6, 0));
  EXPECT_TRUE(ParametresConfigurationDe(base_.get())->ModulesEtCursusActives());
  MettreAJourApportsApresLecture(base_.get(), TypeVersion::De("", 5, 0, 5, 0));
  EXPECT_FALSE(ParametresConfigurationDe(base_.get())->ModulesEtCursusActives());
}

}  // namespace
}  // namespace vt::essai
