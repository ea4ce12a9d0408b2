// The cursus, module, personalisation, programme and content services
// through their contracts: a cursus in use, a module's contributions that a
// cursus already has, the cascades of deletions, personalisations given to a
// class's parts, and the order of a programme's contents.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/calendrier/SupCalendrier.h"
#include "services/impl/ImplServiceVT_ProgrammeContenu.h"
#include "services/invocation/InvocationServices.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// A class keeps its cursus even from a user who holds every right; once it
// leaves, the deletion takes the contributions and module links, and the
// cursus's TD groups leave it through the resource service.
TEST_F(ServicesCurriculum, ACursusInUseIsRefusedThenDeletedWithItsDependants) {
  const uint32_t c = NouveauCursus("Licence");
  const uint32_t module = NouveauModule("Analyse");
  uint32_t lien = 0;
  ASSERT_FALSE(cursus->AjouterModule(c, module, lien));
  const uint32_t apport = Apport(TNumeroEtGenreApport::GA_Cursus, c, magistral);
  const uint32_t classe = DuCursus(G::Classe, "L1", c);
  const uint32_t td = DuCursus(G::TD, "L1A", c);

  EXPECT_EQ(Refus([&] { cursus->Supprimer(c); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_TRUE(XiExiste(XiCursus, c));

  TypeRessourceXi x{};
  TRessource::Lire(classe, x);
  x.groupe.cursus = 0;
  ASSERT_FALSE(Ressources()->ModifierArticle(classe, &x));
  ASSERT_FALSE(cursus->Supprimer(c));
  EXPECT_FALSE(XiExiste(XiCursus, c));
  EXPECT_FALSE(XiExiste(XiApportMatiere, apport));
  EXPECT_FALSE(XiExiste(XiRelationCursusModule, lien));
  EXPECT_TRUE(XiExiste(XiModule, module)) << "the module stays, out of the cursus";
  EXPECT_EQ(CursusDe(td), 0u);
}

// Within a cursus a subject with one typology comes from one place.
TEST_F(ServicesCurriculum, AModuleRepeatingAContributionOfTheCursusIsRefused) {
  const uint32_t c = NouveauCursus("Master");
  const uint32_t propre = NouveauModule("Propre"), double1 = NouveauModule("Double1"),
                 double2 = NouveauModule("Double2");
  Apport(TNumeroEtGenreApport::GA_Module, propre, groupes);
  Apport(TNumeroEtGenreApport::GA_Module, double1, magistral);
  Apport(TNumeroEtGenreApport::GA_Module, double2, groupes);
  Apport(TNumeroEtGenreApport::GA_Cursus, c, magistral);
  uint32_t lien = 0;
  EXPECT_EQ(Refus([&] { cursus->AjouterModule(c, double1, lien); }), "TResultatBaseCoupleMatiereTypeExistant");
  ASSERT_FALSE(cursus->AjouterModule(c, propre, lien));
  EXPECT_EQ(Refus([&] { cursus->AjouterModule(c, double2, lien); }), "TResultatBaseCoupleMatiereTypeExistant");
}

// A module in a cursus is not deleted; taking it out of the cursus first
// removes the personalisations of its contributions.
TEST_F(ServicesCurriculum, AModuleLeavesItsCursusBeforeItGoes) {
  const uint32_t c = NouveauCursus("BTS");
  const uint32_t module = NouveauModule("Atelier");
  uint32_t lien = 0;
  ASSERT_FALSE(cursus->AjouterModule(c, module, lien));
  const uint32_t apport = Apport(TNumeroEtGenreApport::GA_Module, module, magistral);
  const uint32_t classe = DuCursus(G::Classe, "BTS1", c);
  uint32_t entree = 0;
  ASSERT_FALSE(personnalisations->CreerOuModifierCoche(classe, apport, true, entree));

  EXPECT_EQ(Refus([&] { modules->Supprimer(module); }), "TResultatBaseSuppressionImpossible");
  ASSERT_FALSE(cursus->EnleverModule(c, module));
  EXPECT_FALSE(XiExiste(XiRelationApportPeriode, entree));
  EXPECT_EQ(Refus([&] { cursus->EnleverModule(c, module); }), "TResultatBaseArticleInexistant");
  ASSERT_FALSE(modules->Supprimer(module));
  EXPECT_FALSE(XiExiste(XiModule, module));
  EXPECT_FALSE(XiExiste(XiApportMatiere, apport));

  ConnecterEnConsultation("LECTEUR");
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { cursus->Creer("X", "X", n); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Refus([&] { modules->Creer("X", n); }), "TResultatBaseDroitsInsuffisants");
  EXPECT_EQ(Refus([&] { cursus->ModifierLibelle(c, "Y"); }), "TResultatBaseDroitsInsuffisants");
}

// A contribution given to TD groups personalises each TD group of the class,
// never the class; one TD group of another cursus refuses the whole call.
TEST_F(ServicesCurriculum, PersonalisationsOfAClassGoToItsParts) {
  const uint32_t c = NouveauCursus("DUT");
  const uint32_t apportTD = Apport(TNumeroEtGenreApport::GA_Cursus, c, groupes);
  const uint32_t apportClasse = Apport(TNumeroEtGenreApport::GA_Cursus, c, magistral);
  const uint32_t classe = DuCursus(G::Classe, "DUT1", c);
  const uint32_t tdA = DuCursus(G::TD, "DUT1A", c, classe), tdB = DuCursus(G::TD, "DUT1B", c, classe);
  TypeCalendrierXi cal{};
  InitialiserCalendrierParDefaut(cal);
  cal.Libelle.Definir("Semestres");
  uint32_t calendrier = 0;
  ASSERT_FALSE(Table("CALENDRIER")->CreerArticle(&cal, calendrier));

  uint32_t n = 0;
  ASSERT_FALSE(personnalisations->CreerOuModifier(classe, apportTD, calendrier, 2, n));
  EXPECT_EQ(NumeroPersonnalisation(classe, apportTD), 0u);
  const uint32_t a = NumeroPersonnalisation(tdA, apportTD), b = NumeroPersonnalisation(tdB, apportTD);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Entree(a).Calendrier, calendrier);
  EXPECT_EQ(Entree(b).Periode, 2u);
  ASSERT_FALSE(personnalisations->CreerOuModifier(classe, apportClasse, 0, 1, n));
  EXPECT_EQ(n, NumeroPersonnalisation(classe, apportClasse));

  // A second call changes the same entries.
  ASSERT_FALSE(personnalisations->CreerOuModifier(classe, apportTD, 0, 3, n));
  EXPECT_EQ(NumeroPersonnalisation(tdA, apportTD), a);
  EXPECT_EQ(Entree(a).Periode, 3u);

  const uint32_t etranger = DuCursus(G::TD, "DUT1C", 0, classe);
  EXPECT_EQ(Refus([&] { personnalisations->CreerOuModifier(classe, apportTD, 0, 4, n); }),
            "TResultatBaseRessourceErronnee");
  EXPECT_EQ(Entree(a).Periode, 3u) << "the whole call is rolled back";
  EXPECT_EQ(NumeroPersonnalisation(etranger, apportTD), 0u);

  // A calendar's removal keeps the entries without it; a resource's deletes them.
  ASSERT_FALSE(personnalisations->CreerOuModifier(tdA, apportTD, calendrier, 5, n));
  ASSERT_FALSE(personnalisations->EnleverTousDeCalendrier(calendrier, OOT_AnnulerSiErreur));
  EXPECT_EQ(Entree(a).Calendrier, 0u);
  EXPECT_EQ(Entree(a).Periode, 0u);
  ASSERT_FALSE(personnalisations->EnleverTousDeRessource(tdA, OOT_AnnulerSiErreur));
  EXPECT_FALSE(XiExiste(XiRelationApportPeriode, a));
  EXPECT_TRUE(XiExiste(XiRelationApportPeriode, b));
  EXPECT_FALSE(personnalisations->EnleverTousDeRessource(tdA, OOT_AnnulerSiErreur)) << "nothing left: nothing to do";
}

// ---- Proxies ----------------------------------------------------------------------------------

TEST_F(ServicesCurriculum, EachArticleNumberArgumentHasItsTable) {
  TListeProxiesServicesInvocables* liste = base_->ListeProxiesServices();
  TProxyAutoService* cursus = ProxyDe(liste, IServiceCursus::IID);
  TProxyAutoService* module = ProxyDe(liste, IServiceModule::IID);
  TProxyAutoService* perso = ProxyDe(liste, IServicePersonnalisationCursus::IID);
  TProxyAutoService* programme = ProxyDe(liste, IServiceProgramme::IID);
  TProxyAutoService* contenu = ProxyDe(liste, IServiceProgrammeContenu::IID);
  VerifierTables<IServiceCursus>(cursus);
  VerifierTables<IServiceModule>(module);
  // A period is one of the calendar's five, not an article.
  VerifierTables<IServicePersonnalisationCursus>(perso, {"CreerOuModifier.ANumeroPeriode"});
  VerifierTables<IServiceProgramme>(programme);
  VerifierTables<IServiceProgrammeContenu>(contenu);
  VerifierTablesAttendues({
      {cursus, "Creer", "ANumeroCree", "CURSUS"},
      {cursus, "AjouterModule", "ANumeroCree", "RELATIONCURSUSMODULE"},
      {cursus, "EnleverTableauModule", "ATableauModule", "MODULE"},
      {module, "CreerAvecCode", "ANumeroCree", "MODULE"},
      {perso, "CreerOuModifierCoche", "ANumeroCree", "RELATIONAPPORTPERIODE"},
      {perso, "EnleverTousDApport", "ANumeroApport", "APPORTMATIERE"},
      {perso, "CreerOuModifier", "ANumeroPeriode", ""},
      {programme, "AssocierUnService", "ATableauProf", "RESSOURCE"},
      {programme, "AssocierUnService", "ANumeroMatiere", "MATIERE"},
      {contenu, "Creer", "ANumeroProgramme", "PRO"},
      {contenu, "Creer", "ANumeroCree", "CTN"},
  });
  EXPECT_TRUE(dynamic_cast<TSerialisateurTableauNumerosArticles*>(
      programme->ChercherMethode("AssocierUnService")->ChercherParametre("ATableauRessource")->Serialisateur.get()));
}

// ---- Programmes -------------------------------------------------------------------------------

// Contents 1, 2, 3: deleting 2 leaves 1 and 2 (the former 3); a new one
// comes third.
TEST_F(ServicesProgrammes, ContentsKeepTheirOrderThroughInsertionAndDeletion) {
  const uint32_t p = Programme("Algèbre");
  const uint32_t un = Contenu(p, "Un"), deux = Contenu(p, "Deux"), trois = Contenu(p, "Trois");
  using V = std::vector<std::pair<int32_t, std::string>>;
  EXPECT_EQ(Ordre(p), (V{{1, "Un"}, {2, "Deux"}, {3, "Trois"}}));
  ASSERT_FALSE(contenus->SupprimerTableau(Tableau({deux}).get(), OOT_AnnulerSiErreur));
  EXPECT_EQ(Ordre(p), (V{{1, "Un"}, {2, "Trois"}}));
  Contenu(p, "Quatre");
  EXPECT_EQ(Ordre(p), (V{{1, "Un"}, {2, "Trois"}, {3, "Quatre"}}));

  // An inversion towards a number nobody holds moves that content alone.
  ASSERT_FALSE(contenus->ModifierNoOrdre(un, 9, true));
  EXPECT_EQ(Ordre(p), (V{{2, "Trois"}, {3, "Quatre"}, {9, "Un"}}));
  ASSERT_FALSE(contenus->ModifierNoOrdre(un, 1, true));
  EXPECT_EQ(Ordre(p), (V{{1, "Un"}, {2, "Trois"}, {3, "Quatre"}}));
  ASSERT_FALSE(contenus->ModifierNoOrdre(un, 2, true));
  EXPECT_EQ(Ordre(p), (V{{1, "Trois"}, {2, "Un"}, {3, "Quatre"}}));
  ASSERT_FALSE(contenus->ModifierNoOrdre(trois, 3, false));
  EXPECT_EQ(NoOrdreContenu(trois), 3);
  EXPECT_EQ(NoOrdreContenu(un), 2) << "without inversion no other content moves";

  // A refused content (one that does not exist) rolls back only itself.
  IPtr<IResultat> r = contenus->SupprimerTableau(Tableau({un + 100, un}).get(), OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_FALSE(XiExiste(XiProgrammeContenu, un));
}

// One service at a time; deleting a programme deletes its contents, unlinks
// their documents and removes its service's links.
TEST_F(ServicesProgrammes, AProgrammeHoldsOneServiceAndTakesItsContentsAlong) {
  const uint32_t p = Programme("Géométrie");
  const uint32_t classe = Creer(G::Classe, "2A", "2A");
  auto ressources = Tableau({classe});
  auto profs = Tableau({prof});
  ASSERT_FALSE(programmes->AssocierUnService(p, ressources.get(), profs.get(), matiere));
  EXPECT_EQ(MatiereDuProgramme(p), matiere);
  TCardinalDynArray liens;
  EXPECT_EQ(RelationsDuProgramme(p, liens), 2u);
  EXPECT_EQ(Refus([&] { programmes->AssocierUnService(p, ressources.get(), profs.get(), matiere); }),
            "TResultatBaseElementAffecteAAutreElement");
  ASSERT_FALSE(programmes->EnleverLeServiceAssocie(p));
  EXPECT_EQ(RelationsDuProgramme(p, liens), 0u);
  ASSERT_FALSE(programmes->AssocierUnService(p, ressources.get(), profs.get(), matiere));

  const uint32_t contenu = Contenu(p, "Triangles");
  TypeRelationDocumentJointXi attache{};
  attache.Contenu = contenu;
  attache.Document = 1;
  uint32_t attachement = 0;
  ASSERT_FALSE(Table("RDJ")->CreerArticle(&attache, attachement));

  ASSERT_FALSE(programmes->SupprimerTableau(Tableau({p}).get(), OOT_AnnulerSiErreur));
  EXPECT_FALSE(XiExiste(XiProgramme, p));
  EXPECT_FALSE(XiExiste(XiProgrammeContenu, contenu));
  EXPECT_FALSE(XiExiste(XiRelationDocumentJoint, attachement));
  EXPECT_EQ(RelationsDuProgramme(p, liens), 0u);

  // Through the document service's step once it is there.
  const uint32_t q = Programme("Analyse");
  const uint32_t autre = Contenu(q, "Suites");
  attache.Contenu = autre;
  ASSERT_FALSE(Table("RDJ")->CreerArticle(&attache, attachement));
  std::vector<std::pair<uint32_t, uint32_t>> detaches;
  InstallerPortsServiceProgrammeContenu({[&](uint32_t d, uint32_t c) { detaches.emplace_back(d, c); }});
  ASSERT_FALSE(contenus->SupprimerTableau(Tableau({autre}).get(), OOT_AnnulerSiErreur));
  EXPECT_EQ(detaches, (std::vector<std::pair<uint32_t, uint32_t>>{{1u, autre}}));
}

}  // namespace
}  // namespace vt::essai
