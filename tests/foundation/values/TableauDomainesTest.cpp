/*
 * Checks arrays whose elements are sets of weeks. A set is cut into runs of consecutive weeks, one
 * element per run, and DomaineEnTexte turns the elements into readable text for comparison. The
 * second test sends such an array through the binary formatter and copies one element into a
 * parameter.
 */
#include "foundation/values/TableauDomaines.h"

#include <gtest/gtest.h>

#include "foundation/serialisation/FormateurBinaire.h"

namespace vt {
namespace {

TypeDomaineHebdomadaire SemainesTableau(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

std::vector<std::string> Textes(const TArrayOfDomaine& a) {
  std::vector<std::string> t;
  for (const auto& d : a) t.push_back(DomaineEnTexte(d));
  return t;
}

TEST(TableauDomaines, RunsOfWeeks) {
  TArrayOfDomaine* a = TArrayOfDomaine::CreateAvecTaille(0, 10);
  // An empty set has no run and so adds no element.
  a->AjouterPlages(DomaineVide);
  EXPECT_EQ(a->GetNombreElements(), 0);
  // Each gap starts a new run, and a week standing alone, such as 20, becomes a run of one.
  a->AjouterPlages(SemainesTableau({1, 2, 3, 7, 8, 20, 52}));
  EXPECT_EQ(Textes(*a), (std::vector<std::string>{"[1..3]", "[7..8]", "[20]", "[52]"}));
  Detruire(a);

  // Completing [5..6] with weeks 1 to 8: the missing runs around it.
  TArrayOfDomaine* b = TArrayOfDomaine::CreateAvecTaille(0, 10);
  b->Ajouter(TypeDomaineHebdomadaire::Plage(5, 6));
  // Weeks 5 and 6 are already covered, so what is missing is 1 to 4 and 7 to 8. These are placed
  // on either side of the existing run, keeping the array in week order.
  b->CompleterPlages(TypeDomaineHebdomadaire::Plage(1, 8));
  EXPECT_EQ(Textes(*b), (std::vector<std::string>{"[1..4]", "[5..6]", "[7..8]"}));
  b->CompleterPlages(TypeDomaineHebdomadaire::Plage(2, 7));  // nothing missing
  EXPECT_EQ(b->GetNombreElements(), 3);
  Detruire(b);
}

TEST(TableauDomaines, DomainsTravelAndTheParameterHoldsOne) {
  TArrayOfDomaine* a = TArrayOfDomaine::CreateAvecTaille(0, 10);
  a->AjouterPlages(SemainesTableau({4, 5, 30}));
  auto* f = Nouveau<TBinaryFormatter>();
  f->EcrireObjet(a->Identite(), nullptr);
  f->Flux()->SetPosition(0);
  auto* relu = dynamic_cast<TArrayOfDomaine*>(f->LireObjet(nullptr));
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(Textes(*relu), Textes(*a));
  auto* p = TParametreDomaine::CreateNomme("D", false);
  // Indexes start at 0: weeks 4 and 5 form element 0, and week 30 is element 1.
  relu->ElementVersParametre(1, p);
  EXPECT_EQ(p->GetValeur(), SemainesTableau({30}));
  Detruire(p);
  Detruire(relu);
  Detruire(f);
  Detruire(a);
}

}  // namespace
}  // namespace vt
