// The course filter: which resources fill the grid of a chosen resource.

#include <gtest/gtest.h>

#include "printing/product/rules/RessourcesParGrille.h"
#include "base/parametres/EnregistrementParametres.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/familles/EnregistrementFamilles.h"
#include "database/xi/Xi.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

// Runs the filter on an empty list and returns what it added, in order. The order counts: the
// tests compare whole lists, not sets.
class FiltreCours : public BaseRessources {
 protected:
  std::vector<uint32_t> Filtrer(uint32_t ressource, uint16_t drapeaux) {
    TTableauIndices liste;
    AjouterRessourcesDuFiltre(ressource, liste, drapeaux);
    const TCardinalDynArray v = liste.VersTableau();
    return std::vector<uint32_t>(v.begin(), v.end());
  }
};

// The flags act by kind of resource. For a diploma 0x1 adds itself and 0x2 its TD, so 0x3 gives
// both with the diploma first; for a TD 0x8 adds the diploma after it. Groups open up only with
// 0x80, level by level: both subgroups come before the TD of either one.
TEST_F(FiltreCours, DiplomasTDAndGroups) {
  using G = TypeGenreRessource;
  const uint32_t diplome = Creer(G::Classe, "BTS");
  // The two TD belong to different partitions, which shows that the filter gathers those of the
  // whole diploma and not of one partition.
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", Partition(diplome, "P"));
  const uint32_t td2 = Creer(G::TD, "TD2", "", "", Partition(diplome, "Q"));
  ASSERT_NE(Lier(diplome, td1), 0u);
  ASSERT_NE(Lier(diplome, td2), 0u);
  const uint32_t prof = Creer(G::Professeur, "DURAND");

  const uint32_t externe = Creer(G::Groupe, "Tous");
  const uint32_t g1 = Creer(G::Groupe, "G1");
  const uint32_t g2 = Creer(G::Groupe, "G2");
  const uint32_t a = Creer(G::TD, "A"), b = Creer(G::TD, "B"), c = Creer(G::TD, "C"), d = Creer(G::TD, "D");
  for (auto [x, y] : {std::pair{externe, g1}, {externe, g2}, {g1, a}, {g1, b}, {g2, c}, {g2, d}})
    ASSERT_NE(Lier(x, y), 0u);

  struct Cas {
    const char* nom;
    uint32_t ressource;
    uint16_t drapeaux;
    std::vector<uint32_t> attendu;
  };
  const Cas cas[] = {
      {"a diploma, its TD only", diplome, 0x2, {td1, td2}},
      {"a diploma then its TD", diplome, 0x3, {diplome, td1, td2}},
      {"a diploma alone", diplome, 0x1, {diplome}},
      {"a TD and its diploma", td1, 0x8, {td1, diplome}},
      {"a TD always itself", td1, 0, {td1}},
      {"a teacher", prof, 0xFF, {prof}},
      {"a group without bit 7", externe, 0x1, {externe}},
      {"groups of groups, each once", externe, 0x80, {externe, g1, g2, a, b, c, d}},
  };
  for (const Cas& cas1 : cas) EXPECT_EQ(Filtrer(cas1.ressource, cas1.drapeaux), cas1.attendu) << cas1.nom;

  // A cycle of groups ends, each resource once.
  if (Lier(g2, externe) != 0u) {
    const std::vector<uint32_t> v = Filtrer(externe, 0x80);
    // Seven is the three groups plus the four TD: coming back to the first group through G2 must
    // add nothing. The check runs only if the link that closes the cycle was accepted.
    EXPECT_EQ(v.size(), 7u);
  }
}

// Students and their enrolments live in tables that the base fixture does not register, so they
// are added after its own.
class EtudiantAvecCours : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerParametresBaseProduit();
    EnregistrerTablesFamillesEtEleves();
  }
  void Inscrire(uint32_t eleve, uint32_t ressource) {
    TypeRelationRessourceEleveXi a;
    InitialiserRelationRessourceEleve(a);
    // The kind is read from the resource and stored beside its number, so the two cannot disagree.
    a.Genre = TRessource::Genre(ressource);
    a.Ressource = ressource;
    a.Eleve = eleve;
    uint32_t n = 0;
    ASSERT_FALSE(Table("RelationRessourceEleve")->CreerArticle(&a, n));
  }
};

// The TD has a course in weeks 1 to 5, inside the asked 1 to 10. The group is found although the
// student is not enrolled in it, through its link to the TD. The class is left out because no
// course is tied to it directly, and the option because weeks 20 to 25 are outside the range.
TEST_F(EtudiantAvecCours, ResourcesOfTheStudentWithCourses) {
  using G = TypeGenreRessource;
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("Durand");
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  const uint32_t classe = Creer(G::Classe, "3A");
  const uint32_t td = Creer(G::TD, "TD1", "", "", Partition(classe, "P"));
  const uint32_t option = Creer(G::Option, "Latin", "", "", Partition(classe, ""));
  const uint32_t groupe = Creer(G::Groupe, "Chorale");
  for (uint32_t p : {td, option}) Lier(classe, p);
  Lier(groupe, td);
  for (uint32_t r : {classe, td, option}) Inscrire(eleve, r);
  Relation(Cours(Sem(1, 5), Sem(1, 5)), td, Sem(1, 5));
  Relation(Cours(Sem(1, 5), Sem(1, 5)), groupe, Sem(1, 5));
  Relation(Cours(Sem(20, 25), Sem(20, 25)), option, Sem(20, 25));

  // The function takes no student: it works on the current article of XiEleve, so this read must
  // come first. The last check makes sure that the same student is still current afterwards, which
  // callers walking through students depend on.
  XiLire(XiEleve, eleve);
  const auto avec = RessourcesAvecCoursDeLEtudiantCourant(TypeDomaineHebdomadaire::Plage(1, 10));
  EXPECT_EQ(avec->VersTableau(), (TCardinalDynArray{td, groupe})) << "the option's course is in other weeks";
  EXPECT_EQ(XiArticleCourant(XiEleve), eleve);
}

}  // namespace
}  // namespace vt::essai
