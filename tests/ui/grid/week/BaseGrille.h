#pragma once
// A base with the resource and course tables, a week of six days of 20
// places, a teacher, subjects with their colours, and week grids of courses
// shown on the offscreen platform. A test includes the grid, Qt test and
// settings headers it uses itself.

#include <memory>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {

using G = TypeGenreRessource;
using E = TypeEtatCours;

struct BlocVu {
  uint32_t debut;
  int32_t duree;
  std::vector<uint32_t> cours;
  friend bool operator==(const BlocVu&, const BlocVu&) = default;
};
inline std::ostream& operator<<(std::ostream& o, const BlocVu& b) {
  o << "[" << b.debut << "+" << b.duree << ":";
  for (uint32_t c : b.cours) o << " " << c;
  return o << "]";
}

class BaseGrille : public BaseRelations {
 protected:
  // Made and run in BaseGrille.cpp, so that the fixtures' inline bodies
  // below this one are compiled once per test program, not once per unit.
  BaseGrille();
  ~BaseGrille() override;
  void SetUp() override;
  void TearDown() override;
  void EnregistrerAutresTables() override;

  uint32_t Matiere(const std::string& libelle, uint32_t couleur);

  // A course of the teacher (and the other resources) at a place of the
  // week, weeks 1-30 unless told.
  uint32_t CoursPlace(uint32_t place, uint32_t duree, E etat = E::Pose, uint64_t semaines = Sem(1, 30),
                      std::vector<uint32_t> ressources = {}, uint32_t matiere = 0);
  template <class F>
  void Changer(uint32_t cours, F&& f) {
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours, c));
    f(c);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &c));
  }

  // A teacher's timetable: one column per working day, time down the rows.
  TGrilleZoom& Emploi(uint32_t ressource, int largeur = 640, int hauteur = 420);

  // The blocks of row i: start, duration and courses.
  using Bloc = BlocVu;
  static std::vector<Bloc> Blocs(const TGrilleZoom& g, int32_t i);

  uint32_t prof = 0, salle = 0, classe = 0, maths = 0, anglais = 0;
  std::vector<std::unique_ptr<TGrilleZoom>> grilles_;

 private:
  TJoursOuvres ouvres_{JoursLundiASamedi};
};

}  // namespace vt::essai
