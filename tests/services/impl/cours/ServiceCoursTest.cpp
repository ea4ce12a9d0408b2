// The course service through its contract: creation and its checks, the
// relations, the property changes of arrays of courses, the deletion of whole
// courses, the rights at each entry point, and the methods still refused.

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupMatiere.h"
#include "services/impl/ServiceCours.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using TD = TypeDomaineHebdomadaire;

TD Dom(int premiere, int derniere) { return TD::Plage(premiere, derniere); }

class ServiceCours : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    // The supervisor of the default users holds every right.
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    ASSERT_TRUE(ChercherProfilServeurParNom("Bidon"));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant("SPR");
    Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
    service = ServiceCoursDeListe(base_->ListeProxiesServices());
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("MATH");
    m.Libelle.Definir("Mathématiques");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
    prof = Creer(G::Professeur, "DUPONT");
    salle = Salle("B12");
  }
  void TearDown() override {
    service = nullptr;
    InstallerPortsServiceCours({});
    PortsParametresUtilisateur().SemainesVerrouillees = nullptr;
    TerminerUtilisateurs();
    BaseRelations::TearDown();
  }

  // A course of the subject with the teacher on weeks 1-10 and the room on 3-4.
  IPtr<IResultat> CreerCours(uint32_t& numero, uint32_t sujet = 0) {
    return service->Creer(sujet ? sujet : matiere, 2, {prof, salle}, {Dom(1, 10), Dom(3, 4)}, true, Dom(1, 10),
                          Dom(1, 20), 10, true, false, numero);
  }
  uint32_t NouveauCours() {
    uint32_t n = 0;
    EXPECT_FALSE(CreerCours(n));
    return n;
  }
  TypeCoursXi LireCours(uint32_t n) {
    TypeCoursXi c{};
    EXPECT_TRUE(XiLireDans(XiCours, n, &c));
    return c;
  }
  uint32_t NombreCours() { return Cours()->NombreArticles(); }
  uint32_t NombreRelations() { return Relations()->NombreArticles(); }

  IPtr<IServiceCours> service;
  uint32_t matiere = 0, prof = 0, salle = 0;
};

TEST_F(ServiceCours, CreationEtEnregistrementInitial) {
  uint32_t n = 0;
  EXPECT_FALSE(CreerCours(n));
  ASSERT_NE(n, 0u);
  const TypeCoursXi c = LireCours(n);
  EXPECT_EQ(Parente(c), TypeParenteCours::CoursSimple);
  EXPECT_EQ(Etat(c), TypeEtatCours::APoser);
  EXPECT_EQ(c.domaineCours.semaines.Semaines(), Sem(1, 10));
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(1, 20));
  EXPECT_EQ(c.coursMobile, 1);
  EXPECT_EQ(c.fractionnement, uint8_t(TypeFractionnement::SansSuperposition));
  EXPECT_EQ(c.place, Cours()->NombrePlaces());
  EXPECT_EQ(c.secondePlace, Cours()->NombrePlaces());
  EXPECT_EQ(c.duree, 2u);
  EXPECT_EQ(c.nombreSemaines, 10u);
  EXPECT_EQ(c.matiere, matiere);
  EXPECT_EQ(c.site, 0u);
  EXPECT_EQ(c.protection, uint8_t(TypeProtectionAcces::AccesLibre));
  EXPECT_EQ(c.proprietaire.EnChaine(), "SPR");
  EXPECT_EQ(c.extraction, 1);
  EXPECT_EQ(c.filtre, 1);

  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(n, relations);
  ASSERT_EQ(relations.size(), 2u);
  std::map<uint32_t, uint64_t> semaines;
  for (uint32_t r : relations) {
    TypeRelationCoursXi x;
    ASSERT_TRUE(TRelationCours::Lire(r, x));
    semaines[x.ressource] = x.semaines;
  }
  EXPECT_EQ(semaines[prof], Sem(1, 10));
  EXPECT_EQ(semaines[salle], Sem(3, 4));

  // Not variable: not fractionable whatever the cumulation; cumulable: superposable.
  uint32_t m = 0;
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(1, 1)}, false, Dom(1, 1), Dom(1, 1), 1, false, true, m));
  EXPECT_EQ(LireCours(m).fractionnement, uint8_t(TypeFractionnement::NonFractionnable));
  ASSERT_FALSE(service->Creer(matiere, 1, {prof}, {Dom(1, 1)}, true, Dom(1, 1), Dom(1, 1), 1, false, true, m));
  EXPECT_EQ(LireCours(m).fractionnement, uint8_t(TypeFractionnement::Superposable));
}

TEST_F(ServiceCours, CreationRefuseeNeLaisseRien) {
  struct Cas {
    const char* pourquoi;
    uint32_t matiere;
    TCardinalDynArray ressources;
    TDomaineDynArray domaines;
    bool anomalie;
  };
  const Cas cas[] = {
      {"no resource", 1, {}, {}, false},
      {"fewer week sets than resources", 1, {1, 2}, {Dom(1, 2)}, false},
      {"subject 0", 0, {1}, {Dom(1, 2)}, false},
      {"unknown subject", 999, {1}, {Dom(1, 2)}, false},
      {"unknown second resource: the course and first relation rolled back", 1, {1, 999}, {Dom(1, 2), Dom(1, 2)},
       false},
      {"the new course fails its check", 1, {1, 2}, {Dom(1, 2), Dom(1, 2)}, true},
  };
  for (const Cas& k : cas) {
    InstallerPortsServiceCours({[&](uint32_t) { return !k.anomalie; }, {}});
    TCardinalDynArray ressources;
    for (uint32_t r : k.ressources) ressources.push_back(r == 1 ? prof : r == 2 ? salle : r);
    uint32_t n = 77;
    EXPECT_THROW(service->Creer(k.matiere == 1 ? matiere : k.matiere, 2, ressources, k.domaines, false, Dom(1, 2),
                                Dom(1, 2), 2, false, false, n),
                 EResultat)
        << k.pourquoi;
    EXPECT_EQ(n, 0u) << k.pourquoi;
    EXPECT_EQ(NombreCours(), 0u) << k.pourquoi;
    EXPECT_EQ(NombreRelations(), 0u) << k.pourquoi;
  }
}

TEST_F(ServiceCours, RelationsCreeesModifieesSupprimees) {
  const uint32_t n = NouveauCours();
  const uint32_t autre = Creer(G::Professeur, "MARTIN");
  uint32_t relation = 0;
  EXPECT_FALSE(service->CreerRelationCours(n, autre, Dom(5, 6), true, relation));
  TypeRelationCoursXi r;
  ASSERT_TRUE(TRelationCours::Lire(relation, r));
  EXPECT_EQ(r.cours, n);
  EXPECT_EQ(r.genre, G::Professeur);
  EXPECT_EQ(r.semaines, Sem(5, 6));
  EXPECT_FALSE(service->ModifierRelationCours(relation, Dom(7, 9)));
  ASSERT_TRUE(TRelationCours::Lire(relation, r));
  EXPECT_EQ(r.semaines, Sem(7, 9));

  // A protected resource is refused when asked, accepted when not.
  InstallerPortsServiceCours({{}, [&](uint32_t ressource, uint64_t) { return ressource == autre; }});
  uint32_t refusee = 5;
  EXPECT_THROW(service->CreerRelationCours(n, autre, Dom(1, 1), true, refusee), EResultat);
  EXPECT_EQ(refusee, 0u);
  EXPECT_FALSE(service->CreerRelationCours(n, autre, Dom(1, 1), false, refusee));
  EXPECT_EQ(NombreRelations(), 4u);

  EXPECT_FALSE(service->SupprimerRelationCoursCoursEtRessource(n, autre));
  EXPECT_EQ(NombreRelations(), 2u);
  TCardinalDynArray restantes;
  TRelationCours::RelationsDuCours(n, restantes);
  EXPECT_FALSE(service->SupprimerRelationCours(restantes[0], false));
  EXPECT_EQ(NombreRelations(), 1u);
  EXPECT_THROW(service->CreerRelationCours(999, autre, Dom(1, 1), false, refusee), EResultat);
}

TEST_F(ServiceCours, ProprietesDUnTableauEtRetour) {
  const uint32_t a = NouveauCours(), b = NouveauCours();
  using OOT = TypeOptionOperationTableau;
  EXPECT_FALSE(service->ModifierEffectifTableau({a, b}, 28, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierRespecterPausesTableau({a, b}, true, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierProprietesPlacementTableau({a}, false, TypeMobiliteCours(0), OOT_AnnulerSiErreur));
  EXPECT_EQ(LireCours(a).effectif, 28u);
  EXPECT_EQ(LireCours(b).respecterPauses, 1);
  EXPECT_EQ(LireCours(a).fractionnement, uint8_t(TypeFractionnement::NonFractionnable));
  EXPECT_EQ(LireCours(a).coursMobile, 0);
  EXPECT_FALSE(service->ModifierRespecterPausesTableau({a, b}, false, OOT_AnnulerSiErreur));
  EXPECT_FALSE(service->ModifierProprietesPlacementTableau({a}, true, TypeMobiliteCours(1), OOT_AnnulerSiErreur));
  EXPECT_EQ(LireCours(a).respecterPauses, 0);
  EXPECT_EQ(LireCours(a).fractionnement, uint8_t(TypeFractionnement::SansSuperposition));

  // A missing course in the array: all undone, or the others kept.
  EXPECT_THROW(service->ModifierEffectifTableau({a, 999, b}, 5, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(LireCours(a).effectif, 28u);
  IPtr<IResultat> r = service->ModifierEffectifTableau({a, 999, b}, 5, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(r.Query<IResultatOperationTableau>()->NombreSucces(), 2);
  EXPECT_EQ(LireCours(a).effectif, 5u);
  EXPECT_EQ(LireCours(b).effectif, 5u);
}

TEST_F(ServiceCours, SuppressionDeCoursEntiers) {
  const uint32_t a = NouveauCours(), b = NouveauCours(), c = NouveauCours();
  using OOT = TypeOptionOperationTableau;
  EXPECT_FALSE(service->SupprimerTableau({a}, Dom(1, 52), {}, OOT_AnnulerSiErreur));
  EXPECT_EQ(NombreCours(), 2u);
  EXPECT_EQ(NombreRelations(), 4u);
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(a, relations);
  EXPECT_TRUE(relations.empty());

  // Part of the weeks only is refused, not half done.
  EXPECT_THROW(service->SupprimerTableau({b}, Dom(1, 10), {}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(NombreCours(), 2u);

  // A placed course on a locked week stays; the others go.
  TypeCoursXi x = LireCours(b);
  x.etat = uint8_t(TypeEtatCours::Pose);
  x.place = 3;
  ASSERT_FALSE(Cours()->ModifierArticle(b, &x));
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return Dom(2, 2); };
  IPtr<IResultat> r = service->SupprimerTableau({b, c}, Dom(1, 52), {}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(NombreCours(), 1u);
  EXPECT_TRUE(XiLireDans(XiCours, b, &x));
  EXPECT_EQ(NombreRelations(), 2u);
}

TEST_F(ServiceCours, SansLeDroitRienNEstEcrit) {
  const uint32_t n = NouveauCours();
  const uint32_t cours = NombreCours(), relations = NombreRelations();
  DefinirLoginCourant("");
  uint32_t cree = 0;
  using OOT = TypeOptionOperationTableau;
  EXPECT_THROW(CreerCours(cree), EResultat);
  EXPECT_THROW(service->CreerRelationCours(n, prof, Dom(1, 1), false, cree), EResultat);
  EXPECT_THROW(service->ModifierRelationCours(1, Dom(1, 1)), EResultat);
  EXPECT_THROW(service->SupprimerRelationCours(1, false), EResultat);
  EXPECT_THROW(service->SupprimerRelationCoursCoursEtRessource(n, prof), EResultat);
  EXPECT_THROW(service->ModifierRespecterPausesTableau({n}, true, OOT_ContinuerSiErreur), EResultat);
  EXPECT_THROW(service->ModifierEffectifTableau({n}, 3, OOT_ContinuerSiErreur), EResultat);
  EXPECT_THROW(service->SupprimerTableau({n}, Dom(1, 52), {}, OOT_ContinuerSiErreur), EResultat);
  EXPECT_EQ(NombreCours(), cours);
  EXPECT_EQ(NombreRelations(), relations);
  EXPECT_EQ(LireCours(n).effectif, 0u);
  EXPECT_EQ(LireCours(n).respecterPauses, 0);
}

TEST_F(ServiceCours, MethodesNonConstruitesRefusent) {
  const uint32_t n = NouveauCours();
  uint32_t dans = 0, hors = 0;
  TCardinalDynArray dest;
  using OOT = TypeOptionOperationTableau;
  const IPtr<IResultat> reponses[] = {
      service->Fractionner(n, Dom(1, 5), 5, dans, hors),
      service->CompacterTableau({n}, dest, OOT_AnnulerSiErreur),
      service->DupliquerTableau({n}, Dom(1, 52), dest, OOT_AnnulerSiErreur),
      service->ModifierMemoTableau({n}, "memo", Dom(1, 52), dest, OOT_AnnulerSiErreur),
  };
  for (const auto& r : reponses) {
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->Message(), ServiceCours_RS_NonDisponible.Texte());
  }
  EXPECT_EQ(NombreCours(), 1u);
}

}  // namespace
}  // namespace vt::essai
