// The partition, TD-group, option and group services through their
// contracts: duplicated partitions' names, deletions that cascade to the
// parts, creation in several partitions, the "outside teaching" switch and
// the components of a group.

#include <gtest/gtest.h>

#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/RelationRessources.h"
#include "domain/verification/GroupesDuCours.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ServiceCours.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

class ServicesGroupes : public BaseServicesEleves {
 protected:
  static std::string NomPartition(uint32_t p) {
    TypePartitionXi x{};
    TPartition::Lire(p, x);
    return x.nom.Texte();
  }
  static TCardinalDynArray TD(uint32_t partition) {
    TCardinalDynArray t;
    TDDeLaPartition(partition, t);
    return t;
  }
};

// The copy takes the first name the class does not hold: the name, then the
// name followed by 2, 3 ..., cut so that the number fits in 30 characters.
TEST_F(ServicesGroupes, DuplicateNamesStayUniqueWithinTheirWidth) {
  const uint32_t source = NouvelleClasse("1A"), cible = NouvelleClasse("1B");
  struct Cas {
    std::string nom;
    std::vector<std::string> pris;
    std::string attendu;
  };
  const std::string long30(30, 'x');
  const Cas cas[] = {
      {"Langues", {}, "Langues"},
      {"Sciences", {"SCIENCES"}, "Sciences2"},
      {"Sport", {"Sport", "Sport2"}, "Sport3"},
      {long30, {long30}, std::string(29, 'x') + "2"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t p = PartitionNommee(source, c.nom);
    const uint32_t td = NouveauTD(source, c.nom.substr(0, 5) + "1", c.nom);
    for (const std::string& pris : c.pris) PartitionNommee(cible, pris);
    uint32_t copie = 0;
    ASSERT_FALSE(partitions->DupliquerPourLaClasseNumero(p, cible, copie));
    EXPECT_EQ(NomPartition(copie), c.attendu);
    const TCardinalDynArray copies = TD(copie);
    ASSERT_EQ(copies.size(), 1u) << "its TD groups are copied into it";
    EXPECT_EQ(Nom(copies[0]), Nom(td));
  }
  EXPECT_EQ(NomCandidatPartition("Groupe", 12, 7), "Group12");
}

// A class number that names no class is refused once, not tried for ever
// under new names.
TEST_F(ServicesGroupes, DuplicationIntoWhatIsNoClassIsRefused) {
  const uint32_t c = NouvelleClasse("2A");
  const uint32_t p = PartitionNommee(c, "Groupes");
  uint32_t groupe = 0;
  ASSERT_FALSE(groupes->Creer("G", "Groupe", 0, groupe));
  uint32_t copie = 7;
  EXPECT_EQ(Refus([&] { partitions->DupliquerPourLaClasseNumero(p, groupe, copie); }),
            "TResultatBaseContexteIncorrect");
  EXPECT_EQ(copie, 0u);
  EXPECT_EQ(Refus([&] { partitions->DupliquerPourLaClasseNumero(p, groupe + 50, copie); }),
            "TResultatBaseArticleInexistant");
}

// Deleting a partition deletes its TD groups; deleting a class deletes its
// partitions with their TD groups and options.
TEST_F(ServicesGroupes, DeletingAClassOrPartitionCascadesToItsParts) {
  const uint32_t c = NouvelleClasse("3A");
  const uint32_t td1 = NouveauTD(c, "3A1"), td2 = NouveauTD(c, "3A2"), labo = NouveauTD(c, "L1", "Labos");
  const uint32_t option = NouvelleOption(c, "Grec");
  EXPECT_FALSE(partitions->Supprimer(PartitionNommee(c, "Groupes")));
  EXPECT_FALSE(TRessource::Existe(td1));
  EXPECT_FALSE(TRessource::Existe(td2));
  EXPECT_TRUE(TRessource::Existe(labo));
  EXPECT_EQ(PartitionDeLaClasseParNom(c, "Groupes"), 0u);

  EXPECT_FALSE(ressources->Supprimer(c));
  EXPECT_FALSE(TRessource::Existe(labo));
  EXPECT_FALSE(TRessource::Existe(option));
  TCardinalDynArray restantes;
  EXPECT_EQ(PartitionsDeLaClasse(c, restantes), 0u);
}

// Under OOT_ContinuerSiErreur a refused partition is in the failed list and
// leaves no number; under OOT_AnnulerSiErreur nothing is made.
TEST_F(ServicesGroupes, CreationInSeveralPartitions) {
  const uint32_t c = NouvelleClasse("4A");
  const uint32_t p1 = PartitionNommee(c, "Groupes"), p2 = PartitionNommee(c, "Labos");
  const TCardinalDynArray partitionsCibles{p1, p2 + 40, p2};
  TCardinalDynArray crees{99};
  IPtr<IResultat> r = tds->CreerPourTableauPartition("TD", "TD", partitionsCibles, false, 0, OOT_ContinuerSiErreur, crees);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  ASSERT_EQ(crees.size(), 2u);
  EXPECT_EQ(TD(p1), TCardinalDynArray{crees[0]});
  EXPECT_EQ(TD(p2), TCardinalDynArray{crees[1]});

  const uint32_t p3 = PartitionNommee(c, "Options2");
  EXPECT_EQ(Refus([&] {
              options->CreerPourTableauPartition("O", "O", {p3, p2 + 40}, 0, OOT_AnnulerSiErreur, crees);
            }),
            "TResultatBaseModificationTableauPartielle");
  EXPECT_TRUE(crees.empty());
  TCardinalDynArray faites;
  OptionsDeLaPartition(p3, faites);
  EXPECT_TRUE(faites.empty()) << "rolled back";

  // Partitions made for several classes report a creation's failures.
  auto classesCibles = NouveauTableauNumeros();
  classesCibles->Ajouter(c);
  classesCibles->Ajouter(c + 100);
  IPtr<IResultat> creation = partitions->CreerPourTableauClasse("Demi", classesCibles.get(), OOT_ContinuerSiErreur);
  ASSERT_TRUE(creation);
  EXPECT_TRUE(dynamic_cast<TResultatBaseCreationTableauPartielle*>(static_cast<IInterface*>(creation.get())));
  EXPECT_NE(PartitionDeLaClasseParNom(c, "Demi"), 0u);
}

TEST_F(ServicesGroupes, OutsideTeachingIsForTDGroupsOnly) {
  const uint32_t c = NouvelleClasse("5A");
  const uint32_t td = NouveauTD(c, "5A1"), option = NouvelleOption(c, "Art");
  EXPECT_FALSE(tds->ModifierHorsEnseignement(td, true));
  TypeRessourceXi r{};
  TRessource::Lire(td, r);
  EXPECT_TRUE(r.horsEnseignement);
  EXPECT_EQ(Refus([&] { tds->ModifierHorsEnseignement(option, true); }), "TResultatBaseContexteIncorrect");
  IPtr<IResultat> tableau = tds->ModifierHorsEnseignementTableau({option, td}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(tableau);
  TRessource::Lire(td, r);
  EXPECT_FALSE(r.horsEnseignement);
}

// Components are classes, TD groups and options, each once; a group's
// computed headcount follows them.
TEST_F(ServicesGroupes, ComponentsOfAGroup) {
  uint32_t c = 0;
  ASSERT_FALSE(classes->Creer("6A", "6A", 24, c));
  const uint32_t td = NouveauTD(c, "6A1");
  uint32_t g = 0, autre = 0;
  ASSERT_FALSE(groupes->Creer("G", "Chorale", 0, g));
  ASSERT_FALSE(groupes->Creer("H", "Theatre", 0, autre));
  EXPECT_EQ(Refus([&] { groupes->AjouterComposante(autre, g); }), "TResultatBaseContexteIncorrect");
  EXPECT_EQ(Refus([&] { groupes->AjouterComposante(c, td); }), "TResultatBaseContexteIncorrect");
  EXPECT_FALSE(groupes->AjouterComposante(c, g));
  EXPECT_EQ(Refus([&] { groupes->AjouterComposante(c, g); }), "TResultatBaseCreationImpossible");
  // What may join: codes as the group service and the resource screens read them.
  const uint32_t option = NouvelleOption(c, "Art");
  struct Cas {
    const char* nom;
    uint32_t ressource, groupe, code;
  } cas[] = {{"the diploma again", c, g, 2},        {"a TD of a diploma in it", td, g, 2},
             {"an option of it", option, g, 2},     {"a group into itself", g, g, 5},
             {"a group into another", autre, g, 1}, {"into a diploma", td, c, 1},
             {"into nothing", td, 999999, 5},       {"a TD into another group", td, autre, 0}};
  for (const Cas& k : cas) EXPECT_EQ(TesterAjoutComposante(k.ressource, k.groupe), k.code) << k.nom;
  EXPECT_TRUE(ExisteRelationEntreRessources(g, c));
  EXPECT_EQ(EffectifCalcule(g), 24u);
  // The same composition read from the current resource.
  struct Courante {
    const char* nom;
    uint32_t ressource, groupe;
    bool composante, sansComposante;
  } courantes[] = {{"the diploma in its group", c, g, true, false},
                   {"the diploma in another group", c, autre, false, false},
                   {"its TD, in by its diploma only (linked to it)", td, g, false, false},
                   {"a group is no component", g, g, false, false},
                   {"an empty group", autre, g, false, true}};
  for (const Courante& k : courantes) {
    ASSERT_TRUE(XiLire(XiRessource, k.ressource)) << k.nom;
    EXPECT_EQ(EstComposanteDuGroupe(k.groupe), k.composante) << k.nom;
    EXPECT_EQ(RessourceSansComposante(), k.sansComposante) << k.nom;
    EXPECT_EQ(XiArticleCourant(XiRessource), k.ressource) << k.nom << ": the current resource stays";
  }
  uint32_t total = 5;
  AjouterEffectifRessource(c, total);
  EXPECT_EQ(total, 29u);

  // A headcount changed behind the services is caught up by the pass over
  // every group.
  TypeRessourceXi r{};
  TRessource::Lire(c, r);
  r.effectifSaisi = 30;
  ASSERT_FALSE(Ressources()->ModifierArticle(c, &r));
  EXPECT_FALSE(groupes->MettreAJourEffectifCalculeTousLesGroupes(OOT_AnnulerSiErreur));
  EXPECT_EQ(EffectifCalcule(g), 30u);

  // The only component of a group without courses may leave.
  EXPECT_TRUE(PeutSoustraireComposante(g));
  EXPECT_FALSE(groupes->SoustraireComposante(c, g));
  EXPECT_FALSE(ExisteRelationEntreRessources(g, c));
  EXPECT_EQ(Refus([&] { groupes->SoustraireComposante(c, g); }), "TResultatBaseArticleInexistant");
}

// A class joining a group joins the group's courses and leaves them with it;
// the only component of a group that has courses stays.
TEST_F(ServicesGroupes, AComponentFollowsTheGroupsCourses) {
  Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
  IPtr<IServiceCours> cours = ServiceCoursDeListe(base_->ListeProxiesServices());
  TypeMatiereXi m;
  InitialiserMatiere(m);
  m.Code.Definir("MUS");
  uint32_t matiere = 0;
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
  const uint32_t premiere = NouvelleClasse("1A"), seconde = NouvelleClasse("1B");
  uint32_t g = 0, n = 0;
  ASSERT_FALSE(groupes->Creer("G", "Chorale", 0, g));
  ASSERT_FALSE(groupes->AjouterComposante(premiere, g));
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(1, 10);
  ASSERT_FALSE(cours->Creer(matiere, 2, {g}, {semaines}, true, semaines, semaines, 10, true, false, n));
  auto ressourcesDuCours = [n] {
    TCardinalDynArray r;
    RessourcesDuCours(n, true, 0, r);
    return r;
  };

  EXPECT_FALSE(groupes->AjouterComposante(seconde, g));
  TCardinalDynArray r = ressourcesDuCours();
  EXPECT_NE(std::find(r.begin(), r.end(), seconde), r.end());
  EXPECT_FALSE(groupes->SoustraireComposante(seconde, g));
  r = ressourcesDuCours();
  EXPECT_EQ(std::find(r.begin(), r.end(), seconde), r.end());
  EXPECT_FALSE(PeutSoustraireComposante(g));
  EXPECT_EQ(Refus([&] { groupes->SoustraireComposante(premiere, g); }), "TResultatBaseSuppressionImpossible");
  EXPECT_TRUE(ExisteRelationEntreRessources(g, premiere));
}

// Created options and TD groups are resources, partitions have a table of
// their own, and a partition's classes are resources.
TEST_F(ServicesGroupes, EachArticleNumberArgumentHasItsTable) {
  auto* proxies = base_->ListeProxiesServices();
  VerifierTables<IServiceGroupe>(ProxyDe(proxies, IServiceGroupe::IID));
  VerifierTables<IServiceOption>(ProxyDe(proxies, IServiceOption::IID));
  VerifierTables<IServiceTD>(ProxyDe(proxies, IServiceTD::IID));
  VerifierTables<IServicePartition>(ProxyDe(proxies, IServicePartition::IID));
  VerifierTablesAttendues({
      {ProxyDe(proxies, IServiceGroupe::IID), "Creer", "ANumeroCree", "RESSOURCE"},
      {ProxyDe(proxies, IServiceGroupe::IID), "AjouterComposante", "ANumeroGroupe", "RESSOURCE"},
      {ProxyDe(proxies, IServiceOption::IID), "Creer", "ANumeroPartition", "PARTITION"},
      {ProxyDe(proxies, IServiceOption::IID), "CreerPourTableauPartition", "ATableauPartition", "PARTITION"},
      {ProxyDe(proxies, IServiceOption::IID), "CreerPourTableauPartition", "ANumerosCrees", "RESSOURCE"},
      {ProxyDe(proxies, IServiceTD::IID), "CreerPourTableauPartition", "ANumerosCrees", "RESSOURCE"},
      {ProxyDe(proxies, IServiceTD::IID), "ModifierHorsEnseignementTableau", "ATabRessources", "RESSOURCE"},
      // Inherited from the resource contract.
      {ProxyDe(proxies, IServiceTD::IID), "AjouterLien", "ANumeroCree", "LIENSPARTIE"},
      {ProxyDe(proxies, IServicePartition::IID), "Creer", "ANumeroCree", "PARTITION"},
      {ProxyDe(proxies, IServicePartition::IID), "DupliquerPourLaClasseNumero", "ANumeroCree", "PARTITION"},
      {ProxyDe(proxies, IServicePartition::IID), "DupliquerPourLaClasseNumero", "ANumeroClasse", "RESSOURCE"},
      {ProxyDe(proxies, IServicePartition::IID), "ModifierNomPourTableauClasses", "ATableauClasse", "RESSOURCE"},
      {ProxyDe(proxies, IServicePartition::IID), "SupprimerTableau", "ATableauPartitions", "PARTITION"},
  });
}

}  // namespace
}  // namespace vt::essai
