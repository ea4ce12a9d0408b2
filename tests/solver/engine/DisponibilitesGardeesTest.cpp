// The unavailability records of a resource kept between evaluations, against
// a fresh walk of the owner index after every kind of change of the store.
#include <gtest/gtest.h>

#include <cstring>

#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"
#include "domain/placement/DisponibilitesGardees.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;

class DisponibilitesGardees : public essai::BaseEvaluation {
 protected:
  uint32_t Prof() { return Creer(TypeGenreRessource::Professeur, "P" + std::to_string(++noms_)); }
  // The kept list, each record checked against the store's as it stands.
  static std::vector<uint32_t> Gardees(uint32_t ressource) {
    std::vector<uint32_t> t;
    for (const auto& [n, d] : TDisponibilitesGardees::Instance().DeLaRessource(ressource)) {
      TypeDisponibiliteXi s{};
      EXPECT_TRUE(LireEnregistrement(XiDisponibiliteRessource, n, &s, sizeof s));
      EXPECT_EQ(std::memcmp(&s, &d, sizeof s), 0) << "record " << n;
      t.push_back(n);
    }
    return t;
  }
  static std::vector<uint32_t> Parcourues(uint32_t ressource) {
    const TCardinalDynArray n = DisponibilitesDeLaRessourceSurDomaine(ressource, TypeDomaineHebdomadaire::MasqueSemaines);
    return {n.begin(), n.end()};
  }
  void ModifierDisponibilite(uint32_t n, uint32_t proprietaire, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    ASSERT_TRUE(LireEnregistrement(XiDisponibiliteRessource, n, &d, sizeof d));
    d.Article = proprietaire;
    d.Domaine = semaines;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->ModifierArticle(n, &d));
  }
  int noms_ = 0;
};

TEST_F(DisponibilitesGardees, AKeptListFollowsEveryChangeOfTheStoreUndoingIncluded) {
  const uint32_t p = Prof(), q = Prof();
  Disponibilite(false, p, GRVoeu, 3, 4, Sem(1, 8));
  const uint32_t d2 = Disponibilite(false, p, GRDisponibilite, Places, Places + 2, Sem(3, 5));
  const auto pareilles = [&](const char* etape) {
    for (uint32_t r : {p, q}) EXPECT_EQ(Gardees(r), Parcourues(r)) << etape << ", resource " << r;
  };
  pareilles("first read");
  ASSERT_EQ(Gardees(p).size(), 2u);
  EXPECT_TRUE(Gardees(q).empty());

  const uint32_t d3 = Disponibilite(false, p, GRDisponibilite, 2 * Places, 2 * Places, Sem(9, 9));
  pareilles("record added");
  EXPECT_EQ(Gardees(p).size(), 3u);
  ModifierDisponibilite(d2, p, Sem(20, 30));
  pareilles("weeks changed");
  ModifierDisponibilite(d2, q, Sem(20, 30));
  pareilles("moved to another resource");
  EXPECT_EQ(Gardees(q), std::vector<uint32_t>{d2});
  EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->SupprimerArticle(d3));
  pareilles("record removed");

  // A trial undone by the store: the list read inside the trial goes too.
  TOldXi& store = ObjetXi(XiDisponibiliteRessource);
  store.DebuterTransaction();
  ModifierDisponibilite(d2, p, Sem(1, 1));
  Disponibilite(false, q, GRVoeu, 5, 5, Sem(2, 2));
  pareilles("inside the trial");
  store.AnnulerTransaction();
  pareilles("trial undone");
  EXPECT_EQ(Gardees(p).size() + Gardees(q).size(), 2u);
}

// Run after the test above, this one reads a new base whose resource numbers
// the lists kept for the old one would answer for.
TEST_F(DisponibilitesGardees, ANewBaseIsReadAfresh) {
  const uint32_t p = Prof();
  EXPECT_TRUE(Gardees(p).empty());
  Disponibilite(false, p, GRDisponibilite, 0, 1, Sem(1, 4));
  EXPECT_EQ(Gardees(p), Parcourues(p));
  EXPECT_EQ(Gardees(p).size(), 1u);
}

// The constraint reads the kept records: a record added between two
// evaluations of the same course forbids its weeks at the second.
TEST_F(DisponibilitesGardees, AnEvaluationAfterAChangeSeesTheNewRecord) {
  const uint32_t p = Prof();
  const uint32_t evalue = CoursA(0, 0, 2, Sem(1, 8), {p}, TypeEtatCours::APoser);
  const TypeClassesContraintes genres = Genres({TypeGenreContrainte::Indispo});
  const auto bloquees = [&] {
    auto ev = Evaluer(evalue, &genres, Sem(1, 8));
    auto d = ev->CreerDiagnostic();
    uint64_t w = 0;
    if (ev->EvaluerPlace(Point(1, 0), *d))
      for (int32_t i = 0; i < d->Nombre(); ++i)
        if (d->Diagnostic(i).symptome == DIndispoRessource) w |= d->Diagnostic(i).semaines.Semaines();
    return w;
  };
  EXPECT_EQ(bloquees(), 0u);
  const uint32_t n = Disponibilite(false, p, GRDisponibilite, Places, Places, Sem(2, 3));
  EXPECT_EQ(bloquees(), Sem(2, 3));
  ModifierDisponibilite(n, p, Sem(5, 5));
  EXPECT_EQ(bloquees(), Sem(5, 5));
}

}  // namespace
}  // namespace vt
