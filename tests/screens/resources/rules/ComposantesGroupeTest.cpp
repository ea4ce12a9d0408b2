// What stops a component from joining a group: its placed courses meeting
// the group's on a common week and place, or its (or its diploma's)
// unavailability where the group has a placed course.

#include "screens/resources/rules/ComposantesGroupe.h"

#include <gtest/gtest.h>

#include "data/disponibilites/SupDisponibilite.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;
using C = TypeConflitComposante;

class ComposantesGroupe : public BaseSemainesOuvrees {
 protected:
  void EnregistrerAutresTables() override {
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  // A placed course of two places at that place, on those weeks, given to
  // each resource.
  uint32_t CoursPose(uint32_t place, uint64_t semaines, std::initializer_list<uint32_t> ressources) {
    const uint32_t cours = Cours(semaines, semaines, TypeEtatCours::Pose, false, place);
    for (uint32_t r : ressources) Relation(cours, r, semaines);
    return cours;
  }
  void Indisponible(uint32_t ressource, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  }
};

TEST_F(ComposantesGroupe, CoursQuiSeRencontrentEtIndisponibilites) {
  const uint32_t groupe = Creer(G::Groupe, "Chorale");
  const uint32_t classe = Creer(G::Classe, "6A");
  const uint32_t td = Creer(G::TD, "G1", "G1", "", Partition(classe, "Langues"));
  EXPECT_EQ(ConflitAjoutComposante(classe, groupe), C::Aucun) << "a group without courses";
  CoursPose(4, Sem(10, 10), {groupe});
  // A course of both, and one on other places or weeks: no conflict.
  CoursPose(4, Sem(10, 10), {groupe, classe});
  CoursPose(6, Sem(10, 10), {classe});
  CoursPose(4, Sem(11, 11), {classe});
  EXPECT_EQ(ConflitAjoutComposante(classe, groupe), C::Aucun);
  // Unavailable on other places, or on another week: no conflict.
  Indisponible(classe, 0, 3, Sem(10, 10));
  Indisponible(classe, 4, 5, Sem(12, 12));
  EXPECT_EQ(ConflitAjoutComposante(classe, groupe), C::Aucun);
  // The class unavailable on the group's second place: so is its TD.
  Indisponible(classe, 5, 5, Sem(10, 10));
  EXPECT_EQ(ConflitAjoutComposante(classe, groupe), C::Indisponibilite);
  EXPECT_EQ(ConflitAjoutComposante(td, groupe), C::Indisponibilite);
  // A course of the TD starting on the group's course's second place.
  CoursPose(5, Sem(9, 10), {td});
  EXPECT_EQ(ConflitAjoutComposante(td, groupe), C::Cours);
  EXPECT_EQ(NombreCoursProtegesDuGroupe(groupe), 0u);
}

}  // namespace
}  // namespace vt::essai
