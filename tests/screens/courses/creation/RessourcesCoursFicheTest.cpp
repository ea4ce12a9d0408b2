// Resources added to or replaced in the courses of the course sheet, as a
// table by resource kind with protected courses among those changed.

#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/creation/FicheCreation.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {
namespace {
using namespace ecrcreat;
using E = TypeEtatCours;

// Runs the confirmation and choice of course resources against two recording hooks: the dialog
// box, which stores its text and returns a preset answer, and the replacement service, which
// stores its arguments and changes no course. A test sets up courses, calls the screen function,
// then compares its return value with what the hooks recorded. Both hooks are global, so SetUp
// saves the earlier ones and TearDown puts them back.
class RessourcesCoursFiche : public BaseCreation {
 public:
  void SetUp() override {
    BaseCreation::SetUp();
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool,
                                                     int32_t, int32_t, int32_t, TObject*, uint32_t b, uint8_t) {
      // Title and text are joined by a bar, so an expected message that starts with "|" means a
      // box without a title.
      messages.push_back(titre + "|" + texte);
      boutons = b;
      return reponse;
    });
    ancien_ = RemplacementRessources();
    RemplacementRessources() = [this](const TCardinalDynArray& cours, uint32_t ancienne,
                                      const TCardinalDynArray& nouvelles, bool, TCardinalDynArray& dest) {
      appels.push_back({cours, ancienne, nouvelles});
      dest = cours;
      return true;
    };
    // The table test calls SetUp again on the same object, so what the previous case recorded has
    // to be dropped here.
    messages.clear();
    appels.clear();
    cours.clear();
    for (int i = 0; i < 3; ++i) {
      cours.push_back(Cours(Sem(1, 10), Sem(1, 10)));
      Relation(cours.back(), prof, Sem(1, 10));
    }
  }
  void TearDown() override {
    // The recorders capture this, so they must be gone before the fixture is destroyed.
    RemplacementRessources() = ancien_;
    InstallerBoiteDeDialogue(ancienneBoite_);
    // The replaced resource is kept outside the fixture; left set, it would carry over into the
    // next case or test.
    SetRessourceRemplacee(0);
    BaseCreation::TearDown();
  }
  struct Appel {
    TCardinalDynArray cours;
    uint32_t ancienne;
    TCardinalDynArray nouvelles;
  };
  std::vector<std::string> messages;
  std::vector<Appel> appels;
  int32_t reponse = BD_ReponseOui;
  uint32_t boutons = 0;
  TCardinalDynArray cours;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TRemplacementRessources ancien_;
};

TEST_F(RessourcesCoursFiche, AddAndReplaceByKindWithProtectedCourses) {
  struct Cas {
    const char* nom;
    // Pointers to the fixture's members, not their values: the table is built once, while SetUp
    // runs again between cases, and each number is read only after that. Null means an addition.
    uint32_t* remplacee;
    std::vector<uint32_t*> ressources;
    int proteges;
    int32_t attendu;
    std::string message;  // the start of the question, or the refusal
  };
  const std::vector<Cas> cas = {
      {"a teacher added", nullptr, {&prof2}, 0, 2, "|Voulez-vous ajouter la ressource à la sélection ?"},
      {"two classes added", nullptr, {&c1, &c3}, 0, 2, "|Voulez-vous ajouter les ressources choisies"},
      {"a teacher replaced, one course protected", &prof, {&prof2}, 1, 2,
       "|Certains cours sont protégés et ne seront pas modifiés. Voulez-vous remplacer la ressource de"},
      {"a teacher replaced, all protected", &prof, {&prof2}, 3, 0,
       "Modification non autorisée|Vous n'avez accès à aucun de ces cours."},
      {"a room added, all protected", nullptr, {&petite}, 3, 0,
       "Modification non autorisée|Ces cours sont protégés et vous n'avez pas le droit"},
      {"an empty grouping added", nullptr, {&vide}, 0, 0, "|Le regroupement ne contient pas de composante."},
  };
  for (const Cas& c : cas) {
    // A fresh base for each case.
    if (&c != &cas.front()) {
      // TearDown has to come first: a second SetUp alone would save the recorder itself as the
      // earlier hook. The framework's own calls cover the first SetUp and the last TearDown.
      TearDown();
      SetUp();
    }
    // SetUp creates three courses, so 3 protects them all and 1 leaves two that can change.
    for (int i = 0; i < c.proteges; ++i) Proteger(cours[size_t(i)]);
    SetRessourceRemplacee(c.remplacee ? *c.remplacee : 0);
    TCardinalDynArray ressources;
    for (uint32_t* r : c.ressources) ressources.push_back(*r);
    // The result is not a count of courses: 2 is expected with three courses sent, and 0 when
    // nothing is sent.
    const int32_t r = ConfirmerRessourcesCours(cours, ressources, false, c.remplacee == nullptr);
    EXPECT_EQ(r, c.attendu) << c.nom;
    ASSERT_FALSE(messages.empty()) << c.nom;
    EXPECT_EQ(messages[0].substr(0, c.message.size()), c.message) << c.nom;
    if (c.attendu == 2) {
      // A replacement loses the replaced resource: No is its default.
      EXPECT_EQ((boutons & BD_DefautRefus) != 0, c.remplacee != nullptr) << c.nom;
      ASSERT_EQ(appels.size(), 1u) << c.nom;
      EXPECT_EQ(appels[0].cours, cours) << c.nom;  // the service refuses the protected ones itself
      EXPECT_EQ(appels[0].ancienne, c.remplacee ? *c.remplacee : 0u) << c.nom;
      EXPECT_EQ(appels[0].nouvelles, ressources) << c.nom;
    } else {
      EXPECT_TRUE(appels.empty()) << c.nom;
    }
  }
}

// Declined: nothing is sent.
TEST_F(RessourcesCoursFiche, DeclinedChangesNothing) {
  reponse = 7;
  EXPECT_EQ(ConfirmerRessourcesCours(cours, {prof2}, false, true), 0);
  EXPECT_TRUE(appels.empty());
}

// From the course sheet's list: the resources chosen go to the sheet's
// courses; one unplaced course takes them on part of its weeks.
TEST_F(RessourcesCoursFiche, ChosenFromTheSheetList) {
  bool partielle = false;
  // Takes the place of the fixture's recorder in order to keep the flag that one ignores.
  RemplacementRessources() = [&](const TCardinalDynArray& c, uint32_t ancienne, const TCardinalDynArray& nouvelles,
                                 bool p, TCardinalDynArray& dest) {
    appels.push_back({c, ancienne, nouvelles});
    partielle = p;
    dest = c;
    return true;
  };
  const TChoixRessources avant = PortChoixRessources();
  PortChoixRessources() = [this](TypeGenreRessource g, bool multi, const QRect&) {
    EXPECT_EQ(g, TypeGenreRessource::Salle);
    EXPECT_FALSE(multi);  // replacing: one resource
    // The 2 beside the group does not repeat it: the service is expected to receive gs once.
    return std::vector<TypeRessourceChoisie>{{gs, 2}};
  };
  FicheCours().Initialiser(D::Plage(1, 10));
  AjouterIndice(FicheCours().Cours, cours[0]);
  EXPECT_EQ(ChoisirRessourcesCours(CategorieSalle, petite), 2);
  // The fixture does not restore this port, so it is done before an ASSERT can leave the test
  // early.
  PortChoixRessources() = avant;
  FicheCours().Initialiser(D::Plage(1, 10));
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0].ancienne, petite);
  EXPECT_EQ(appels[0].nouvelles, TCardinalDynArray{gs});
  EXPECT_TRUE(partielle);
}

}  // namespace
}  // namespace vt::essai
