#pragma once
// A base with resources, courses, relations and availabilities on a grid of
// 6 days of 20 places, and the makers that the evaluation tests share: a
// course of a duration placed at (day, slot), an availability record, and
// the evaluation of a course by the course evaluator.

#include "data/disponibilites/SupDisponibilite.h"
#include "domain/acces/AccesCours.h"
#include "solver/engine/Evaluateur.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {

class BaseEvaluation : public BaseRelations {
 protected:
  static constexpr int32_t Jours = 6, Places = 20;

  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }

  // A course of that duration, placed at (jour, place) on the weeks when
  // the state says so, with relations to the resources on the same weeks.
  uint32_t CoursA(int32_t jour, int32_t place, int32_t duree, uint64_t semaines, std::vector<uint32_t> ressources,
                  TypeEtatCours etat = TypeEtatCours::Pose, bool protege = false) {
    const uint32_t c = Cours(semaines, semaines, etat, false, uint32_t(jour * Places + place));
    Modifier(c, [&](TypeCoursXi& x) {
      x.duree = uint32_t(duree);
      x.protection = protege ? 1 : 0;
      x.nombreSemaines = uint32_t(std::popcount(semaines));
    });
    for (uint32_t r : ressources) Relation(c, r, semaines);
    return c;
  }
  template <class F>
  void Modifier(uint32_t cours, F&& f) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(cours, x));
    f(x);
    EXPECT_FALSE(Cours()->ModifierArticle(cours, &x));
  }
  uint32_t Disponibilite(bool duCours, uint32_t proprietaire, uint8_t genre, uint32_t debut, uint32_t fin,
                         uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = proprietaire;
    d.Genre = genre;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Table(duCours ? "DISPONIBILITECOURS" : "DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
    return n;
  }
  std::unique_ptr<TEvaluationCours> Evaluer(uint32_t cours, const TypeClassesContraintes* classes = nullptr,
                                            uint64_t semaines = TypeDomaineHebdomadaire::MasqueSemaines) {
    auto master = std::make_unique<TContexteMasterVT>(Jours, TypeDomaineHebdomadaire::DepuisEntier64(semaines), Places);
    auto evaluateur = classes ? std::make_unique<TEvaluateurCours>(*classes) : std::make_unique<TEvaluateurCours>();
    auto e = evaluateur->Evaluer(cours, std::move(master), 0);
    return std::unique_ptr<TEvaluationCours>(static_cast<TEvaluationCours*>(e.release()));
  }
  static TypeClassesContraintes Genres(std::initializer_list<TypeGenreContrainte> genres) {
    TypeClassesContraintes r;
    for (auto g : genres) r.push_back(&ClasseContrainte(g));
    return r;
  }
};

}  // namespace vt::essai
