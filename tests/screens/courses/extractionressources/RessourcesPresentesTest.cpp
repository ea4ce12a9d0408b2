// The resources present over the user's weeks (Tag 4 of the resource
// lists) on a small base: which courses make a teacher present, and the
// marks of the teachers' list afterwards.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/ressources/MarquesRessources.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

class RessourcesPresentes : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    PortsExtractionCours() = {};
    PortsExtractionCours().SemainesUtilisateur = [] { return Sem(1, 10); };
  }
  void TearDown() override {
    PortsExtractionCours() = {};
    BaseRelations::TearDown();
  }
  // A teacher with its own link and one course over those weeks.
  uint32_t Enseignant(const std::string& nom, uint32_t cours, uint64_t semainesRelation) {
    const uint32_t p = Creer(TypeGenreRessource::Professeur, nom);
    EXPECT_NE(Lier(p, p), 0u);
    if (cours) Relation(cours, p, semainesRelation);
    return p;
  }
};

TEST_F(RessourcesPresentes, SonsAndSimpleCoursesLockedOrPlacedOverTheUsersWeeks) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 2);
  const uint32_t fils = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 2);
  LierFils(pere, fils);
  struct Cas {
    const char* nom;
    uint32_t cours;
    uint64_t semainesRelation;
    bool presente;
  };
  const Cas cas[] = {
      {"placed simple course in the weeks", Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 1), Sem(1, 10), true},
      {"locked course meeting the weeks", Cours(Sem(5, 20), Sem(5, 20), E::Impose, false, 3), Sem(5, 20), true},
      {"placed son", fils, Sem(1, 10), true},
      {"the father is not counted", pere, Sem(1, 10), false},
      {"course not placed", Cours(Sem(1, 10), Sem(1, 10), E::APoser), Sem(1, 10), false},
      {"failed course", Cours(Sem(1, 10), Sem(1, 10), E::EnEchec), Sem(1, 10), false},
      {"placed outside the user's weeks", Cours(Sem(30, 40), Sem(30, 40), E::Pose, false, 4), Sem(30, 40), false},
      // The course's weeks meet the user's, its relation's do not.
      {"relation outside the user's weeks", Cours(Sem(1, 20), Sem(1, 20), E::Pose, false, 5), Sem(11, 20), false},
      {"no course", 0, 0, false},
  };
  std::map<uint32_t, const Cas*> enseignants;
  for (const Cas& c : cas) enseignants[Enseignant(c.nom, c.cours, c.semainesRelation)] = &c;
  for (const auto& [p, c] : enseignants) {
    EXPECT_EQ(RessourcePresente(p, Sem(1, 10)), c->presente) << c->nom;
  }

  // Tag 4 on the teachers' list: exactly the present ones stay, whatever
  // was extracted before; nothing is left selected that is not shown.
  ExtraireRessourcesDeLaListe(TypeGenreRessource::Professeur, {}, TagToutExtraire);
  CocherRessource(enseignants.rbegin()->first, false);
  const std::vector<uint32_t> selection =
      ExtraireRessourcesDeLaListe(TypeGenreRessource::Professeur, {}, TagRessourcesPresentes);
  EXPECT_TRUE(selection.empty());
  for (const auto& [p, c] : enseignants) {
    EXPECT_EQ(RessourceMarquee(p), c->presente) << c->nom;
  }
}

}  // namespace
}  // namespace vt::essai
