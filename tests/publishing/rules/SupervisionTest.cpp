// The supervision's choices: the grid files a regeneration takes, and its
// list's filters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "publishing/rules/Supervision.h"

namespace vt {
namespace {

// Checks which grid files a regeneration takes and which rows the supervision list shows, on a
// small index built in memory. Grille makes one index row; the row numbers passed to
// FichiersARegenerer are positions in that vector, so the order of the rows matters.
TypeFichierWeb Grille(uint32_t ressource, int premiere, int derniere, const char* nom) {
  TypeFichierWeb f;
  f.ressource = ressource;
  f.semaines = TypeDomaineHebdomadaire::Plage(premiere, derniere);
  f.nom = nom;
  return f;
}

TEST(Supervision, RegenerationDesGrillesQuiSeRecouvrent) {
  // Teacher 1: weeks 1-4, 4-8 and 8-10 chain together; 20-22 stands apart.
  // Teacher 2's weeks 1-4 are another resource's.
  const std::vector<TypeFichierWeb> index = {Grille(1, 1, 4, "a"), Grille(1, 4, 8, "b"), Grille(1, 8, 10, "c"),
                                             Grille(1, 20, 22, "d"), Grille(2, 1, 4, "e")};
  const TypeSourceSite source;
  // Joins the names found, so one string checks both the selection and its order.
  auto noms = [](const std::vector<TFichierARegenerer>& v) {
    std::string r;
    for (const auto& f : v) r += f.nom;
    return r;
  };
  EXPECT_EQ(noms(FichiersARegenerer(index, {0}, source)), "abc") << "transitively";
  EXPECT_EQ(noms(FichiersARegenerer(index, {2}, source)), "abc");
  EXPECT_EQ(noms(FichiersARegenerer(index, {3}, source)), "d");
  // Row 4 counts once and row 99, past the five rows, is ignored.
  EXPECT_EQ(noms(FichiersARegenerer(index, {3, 4, 4, 99}, source)), "de") << "a row chosen twice, or out of range";

  // A month file meets by the weeks of its months.
  TypeFichierWeb mois;
  mois.ressource = 1;
  mois.mois = 0x4;
  mois.nom = "m";
  TypeSourceSite parMois;
  parMois.semainesDesMois = [](uint16_t m) {
    return m == 0x4 ? TypeDomaineHebdomadaire::Plage(21, 24) : TypeDomaineHebdomadaire{};
  };
  std::vector<TypeFichierWeb> avecMois = index;
  avecMois.push_back(mois);
  // Weeks 21 to 24 meet d's 20 to 22, so choosing m brings in d, listed first as in the index.
  EXPECT_EQ(noms(FichiersARegenerer(avecMois, {5}, parMois)), "dm");
  // Only flagged rows are taken here: a and c share weeks with b, yet stay out.
  avecMois[1].modifie = avecMois[4].modifie = true;
  EXPECT_EQ(noms(FichiersModifies(avecMois)), "be");
}

TEST(Supervision, FiltresJamaisTousDecoches) {
  TFiltreSupervision filtre;
  // Both boxes start checked; true toggles the modified rows, false the up-to-date ones.
  filtre.Basculer(true);
  EXPECT_FALSE(filtre.modifies);
  EXPECT_TRUE(filtre.aJour);
  filtre.Basculer(false);
  EXPECT_TRUE(filtre.modifies) << "unchecking the up-to-date rows checks the modified ones again";
  EXPECT_FALSE(filtre.aJour);
  TypeFichierWeb f;
  f.modifie = true;
  EXPECT_TRUE(filtre.Montre(f));
  f.modifie = false;
  EXPECT_FALSE(filtre.Montre(f));
}

}  // namespace
}  // namespace vt
