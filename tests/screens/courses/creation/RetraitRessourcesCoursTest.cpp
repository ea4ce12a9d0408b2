// Resources taken out of the course sheet's courses: one resource is checked
// on every course first (protected courses, courses whose last resource it
// is), the user always confirms, and only the courses left go to the service.

#include <gtest/gtest.h>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "tests/screens/courses/creation/BaseCreation.h"

namespace vt::essai {
namespace {

class RetraitRessourcesFiche : public BaseCreation {
 public:
  void SetUp() override {
    BaseCreation::SetUp();
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool,
                                                     int32_t, int32_t, int32_t, TObject*, uint32_t boutons, uint8_t) {
      boites.push_back(titre + "|" + texte);
      return (boutons & BD_OK) ? BD_ReponseOK : reponse;
    });
    ancienRetrait_ = RetraitRessourceCours();
    RetraitRessourceCours() = [this](uint32_t c, uint32_t r) {
      retraits.emplace_back(c, r);
      return true;
    };
    PortAffichagesCours() = {};
    PortAffichagesCours().Informer = [this](const std::string& t, const std::string&) { informations.push_back(t); };
    // Three courses with the teacher and a room; the third has the teacher alone.
    for (int i = 0; i < 3; ++i) {
      cours.push_back(Cours(Sem(1, 10), Sem(1, 10)));
      Relation(cours.back(), prof, Sem(1, 10));
      if (i < 2) Relation(cours.back(), petite, Sem(1, 10));
    }
  }
  void TearDown() override {
    RetraitRessourceCours() = ancienRetrait_;
    InstallerBoiteDeDialogue(ancienneBoite_);
    PortAffichagesCours() = {};
    FicheCours().Initialiser(D::Plage(1, 10));
    BaseCreation::TearDown();
  }
  void SurLaFiche(const std::vector<uint32_t>& numeros) {
    FicheCours().Initialiser(D::Plage(1, 10));
    for (uint32_t c : numeros) AjouterIndice(FicheCours().Cours, c);
  }

  std::vector<uint32_t> cours;
  std::vector<std::string> boites;
  std::vector<std::string> informations;
  std::vector<std::pair<uint32_t, uint32_t>> retraits;
  int32_t reponse = BD_ReponseOui;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TRetraitRessourceCours ancienRetrait_;
};

TEST(RetraitRessourcesTextes, MessageAndQuestion) {
  struct Cas {
    TypeControleRetrait controle;
    std::string message;
  };
  const std::vector<Cas> cas = {
      {{3, 0, 0}, ""},
      {{3, 1, 0}, "Certains cours ne peuvent pas être traités :\r\n1 cours protégé(s)"},
      {{3, 0, 2}, "Certains cours ne peuvent pas être traités :\r\npour 2 cours, il s'agit de la dernière ressource "
                  "du cours"},
      // Every course counts: no heading, the lines alone.
      {{3, 2, 1}, "2 cours protégé(s)\r\npour 1 cours, il s'agit de la dernière ressource du cours"},
      {{1, 0, 1}, "pour 1 cours, il s'agit de la dernière ressource du cours"},
  };
  for (const Cas& c : cas) EXPECT_EQ(MessageRetraitRessource(c.controle), c.message);
  EXPECT_EQ(QuestionRetraitRessources("", 1), "Voulez-vous supprimer la ressource de la sélection ?");
  EXPECT_EQ(QuestionRetraitRessources("", 2), SupEditeRetraitRessourcesDuCours.Texte());
  EXPECT_EQ(QuestionRetraitRessources("X", 1), "X\r\nVoulez-vous supprimer la ressource du reste de la sélection ?");
}

// The teacher taken out of three courses: the protected one and the one it
// is the last resource of stay, named in the question; the third goes.
TEST_F(RetraitRessourcesFiche, OneResourceLeavesOnlyTheCoursesItMay) {
  Proteger(cours[0]);
  SurLaFiche(cours);
  EXPECT_EQ(RetirerRessourcesCours({prof}), 1u);
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], "|Certains cours ne peuvent pas être traités :\r\n1 cours protégé(s)\r\npour 1 cours, il "
                       "s'agit de la dernière ressource du cours\r\nVoulez-vous supprimer la ressource du reste de la "
                       "sélection ?");
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{cours[1], prof}}));
  EXPECT_TRUE(informations.empty()) << "the courses left were named before; the one asked was done";

  // Declined: nothing leaves.
  boites.clear();
  retraits.clear();
  reponse = 2;
  SurLaFiche({cours[1]});
  EXPECT_EQ(RetirerRessourcesCours({petite}), 0u);
  EXPECT_EQ(boites, std::vector<std::string>{"|Voulez-vous supprimer la ressource de la sélection ?"});
  EXPECT_TRUE(retraits.empty());
}

// Every course counts: refused with its message, no question, nothing sent.
TEST_F(RetraitRessourcesFiche, NothingLeftToTreatIsRefused) {
  SurLaFiche({cours[2]});
  EXPECT_EQ(RetirerRessourcesCours({prof}), 0u);
  EXPECT_EQ(boites,
            std::vector<std::string>{"Suppression impossible|pour 1 cours, il s'agit de la dernière ressource du cours"});
  EXPECT_TRUE(retraits.empty());

  boites.clear();
  Proteger(cours[0]);
  SurLaFiche({cours[0], cours[2]});
  EXPECT_EQ(RetirerRessourcesCours({prof}), 0u);
  EXPECT_EQ(boites, std::vector<std::string>{"Suppression impossible|1 cours protégé(s)\r\npour 1 cours, il s'agit "
                                             "de la dernière ressource du cours"});
  EXPECT_TRUE(retraits.empty());
}

// Several resources: no check before, one question; a protected course is
// refused pair by pair and reported after.
TEST_F(RetraitRessourcesFiche, SeveralResourcesAskOnceAndReportProtectedAfter) {
  Proteger(cours[0]);
  SurLaFiche({cours[0], cours[1]});
  EXPECT_EQ(RetirerRessourcesCours({prof, petite}), 2u);
  EXPECT_EQ(boites, std::vector<std::string>{"|" + SupEditeRetraitRessourcesDuCours.Texte()});
  EXPECT_EQ(retraits, (std::vector<std::pair<uint32_t, uint32_t>>{{cours[1], prof}, {cours[1], petite}}));
  ASSERT_FALSE(informations.empty());
  EXPECT_EQ(informations[0], SupAffCoursProtegeAucuneModifAffectee.Texte());
}

}  // namespace
}  // namespace vt::essai
