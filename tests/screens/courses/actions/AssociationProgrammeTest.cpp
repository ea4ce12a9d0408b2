/*
 * Checks how a programme is tied to a service (a subject, its public and its teachers) and how the
 * sessions of that service are counted. Courses, resources and programmes are real records in the
 * test tables, while the calls to associate, remove, ask and inform go through a port filled with
 * lambdas. These add a line to appels or boites, and the tests read the course of the dialogue
 * from the two lists. Their answers come from associer, enlever, enleverVraiment and oui, which
 * must be set before Associer is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/programmes/EnregistrementCurriculum.h"
#include "data/programmes/SupProgramme.h"
#include "foundation/text/Format.h"
#include "screens/courses/actions/AssociationProgramme.h"
#include "screens/selection/SelectionUtilisateurs.h"
#include "tests/data/curriculum/ArticlesCurriculum.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using TIssue = TypeIssueAppelProgramme;

// A teacher and a class; a programme of the teacher; a placed course of the
// subject given by the teacher to the class on weeks 1 to 3. The programme
// service is a stand-in that records its calls and answers as told.
class AssociationProgramme : public BaseRelations {
 protected:
  void EnregistrerAutresTables() override {
    BaseRelations::EnregistrerAutresTables();
    EnregistrerTablesCurriculum();
  }
  void SetUp() override {
    BaseRelations::SetUp();
    prof_ = Creer(TypeGenreRessource::Professeur, "Martin");
    classe_ = Creer(TypeGenreRessource::Classe, "L1");
    cours_ = Cours(Sem(1, 3), Sem(1, 3), TypeEtatCours::Pose, false, 0);
    Relation(cours_, prof_, Sem(1, 3));
    Relation(cours_, classe_, Sem(1, 3));
    // The subject is read back from the stored course, so that the service asked for later is the
    // one this course really gives.
    TypeCoursXi c;
    ASSERT_TRUE(TCours::Lire(cours_, c));
    matiere_ = c.matiere;
    programme_ = curriculum::Programme(prof_, "Algèbre");
    ASSERT_NE(programme_, 0u);
    TPortAssociationProgramme& p = PortAssociationProgramme();
    p.Associer = [this](uint32_t programme, const TCardinalDynArray& publics, const TCardinalDynArray& profs,
                        uint32_t matiere) {
      appels.push_back("associer " + std::to_string(programme));
      // The arguments are checked inside the lambda, so each association in any test must name
      // exactly this class, this teacher and this subject.
      EXPECT_EQ(publics, TCardinalDynArray{classe_});
      EXPECT_EQ(profs, TCardinalDynArray{prof_});
      EXPECT_EQ(matiere, matiere_);
      // The answers form a queue, one for each call, and an empty queue means success. With {Leve,
      // Succes} the first call is refused and the second accepted.
      const TIssue issue = associer.empty() ? TIssue::Succes : associer.front();
      if (!associer.empty()) associer.erase(associer.begin());
      return issue;
    };
    p.Enlever = [this](uint32_t programme) {
      appels.push_back("enlever " + std::to_string(programme));
      // What happens to the record is set apart from the answer returned, so a test can play a
      // removal that reports success yet leaves the subject on the programme.
      if (enleverVraiment) DonnerMatiere(programme, 0);
      return enlever;
    };
    p.Demander = [this](const std::string& texte, const std::string& titre) {
      // A question is written with " ? " between title and text, a message with " : ", so one list
      // keeps both kinds in order and the tests can tell them apart.
      boites.push_back(titre + " ? " + texte);
      return oui;
    };
    p.Informer = [this](const std::string& texte, const std::string& titre) { boites.push_back(titre + " : " + texte); };
    // The subject's name is "Maths" whatever its number, which is the name the expected reports
    // contain.
    InstallerPortAffichageProgrammes({nullptr, [](uint32_t) { return std::string("Maths"); }});
  }
  void TearDown() override {
    // The lambdas hold this fixture through this, so the shared port has to be emptied before the
    // fixture goes away.
    PortAssociationProgramme() = {};
    InstallerPortAffichageProgrammes({});
    BaseRelations::TearDown();
  }
  void DonnerMatiere(uint32_t programme, uint32_t matiere) {
    // The record is read whole, changed in one field and written back, so the rest of the
    // programme is kept. A subject of 0 takes the service off.
    TypeProgrammeXi p;
    ASSERT_TRUE(XiLireDans(XiProgramme, programme, &p));
    p.Matiere = matiere;
    ASSERT_FALSE(Table("PRO")->ModifierArticle(programme, &p));
  }
  // A programme already holding the service of the class and the teacher.
  uint32_t ProgrammeDuService(const std::string& nom) {
    return curriculum::ProgrammeDuService(prof_, nom, matiere_, {prof_, classe_});
  }
  bool Associer(const TCardinalDynArray& publics) {
    return AssocierProgrammeAuService(matiere_, publics, {prof_}, programme_);
  }
  static std::string Titre(const TChaineRessource& t) { return t.Texte(); }

  uint32_t prof_ = 0, classe_ = 0, cours_ = 0, matiere_ = 0, programme_ = 0;
  std::vector<std::string> appels, boites;
  std::vector<TIssue> associer;
  TIssue enlever = TIssue::Succes;
  bool enleverVraiment = true, oui = true;
};

// An empty public is refused before anything is asked or called; the " : " in the box shows that
// it is a message, not a question.
TEST_F(AssociationProgramme, PublicVideRefuseSansAppel) {
  EXPECT_FALSE(Associer({}));
  EXPECT_TRUE(appels.empty());
  ASSERT_EQ(boites.size(), 1u);
  EXPECT_EQ(boites[0], Titre(SupEditeModificationImpossible) + " : " + SupAffCoursPublicVide.Texte());
}

// The sessions counted week by week: the teacher's weeks in the course, the
// class alone as public; another class or a course not placed adds nothing.
TEST_F(AssociationProgramme, SeancesDuServiceSemaineParSemaine) {
  EXPECT_EQ(NombreSeancesDuService(matiere_, prof_, {classe_}), 3);
  const uint32_t autreClasse = Creer(TypeGenreRessource::Classe, "L2");
  const uint32_t deux = Cours(Sem(4, 6), Sem(4, 6), TypeEtatCours::Pose, false, 0);
  // With these weeks the teacher and the first class are together in 4 and 5, the second class
  // joins in 5, and week 6 has the first class without the teacher.
  Relation(deux, prof_, Sem(4, 5));
  Relation(deux, classe_, Sem(4, 6));
  Relation(deux, autreClasse, Sem(5, 5));
  // Teacher and class are both present in weeks 7 to 9, so only the state APoser can keep these
  // three weeks out of the count.
  const uint32_t nonPlace = Cours(Sem(7, 9), Sem(7, 9), TypeEtatCours::APoser, false, 0);
  Relation(nonPlace, prof_, Sem(7, 9));
  Relation(nonPlace, classe_, Sem(7, 9));
  // Week 4 only: week 5 has both classes, week 6 lacks the teacher.
  EXPECT_EQ(NombreSeancesDuService(matiere_, prof_, {classe_}), 4);
  // The public must match exactly: only week 5 has the teacher with both classes, hence 1.
  EXPECT_EQ(NombreSeancesDuService(matiere_, prof_, {classe_, autreClasse}), 1);
  // The class as the resource: weeks 1 to 3, 4 and 6.
  EXPECT_EQ(NombreSeancesDuService(matiere_, classe_, {classe_}), 5);
}

// The report compares the 3 sessions of the courses with the programme's.
TEST_F(AssociationProgramme, CompteRenduSelonLesSeancesDuProgramme) {
  struct Cas {
    int32_t seances;
    const TChaineRessource& titre;
    std::string texte;
  };
  // Against 3 sessions given, a programme of 3 is covered exactly and one of 2 is covered with
  // some to spare. One of 5 is covered in part, and the report names the 2 missing (5 - 3) out of
  // 5.
  for (const Cas& k : {Cas{3, SupAffCoursAffectationReussie, Format(SupAffCoursAssociationTotale_SSS.Texte(), {"Maths", "P3"})},
                       Cas{2, SupAffCoursAffectationReussie, Format(SupAffCoursAssociationTotalePlus_SSS.Texte(), {"Maths", "P2"})},
                       Cas{5, FicheSelectionAvecCocheEtDeploieAffectationPartielle,
                           Format(SupAffCoursAssociationPartielle_DDSSS.Texte(), {2, 5, "Maths", "P5"})}}) {
    // Each row gets its own programme with one content of the wanted length; Associer reads
    // programme_, so replacing it is enough.
    programme_ = curriculum::Programme(prof_, "P" + std::to_string(k.seances));
    ASSERT_NE(curriculum::Contenu(programme_, "Contenu", 1, k.seances), 0u);
    boites.clear();
    appels.clear();
    EXPECT_TRUE(Associer({classe_})) << k.seances;
    EXPECT_EQ(appels, std::vector<std::string>{"associer " + std::to_string(programme_)});
    ASSERT_EQ(boites.size(), 1u) << k.seances;
    EXPECT_EQ(boites[0], Titre(k.titre) + " : " + k.texte);
  }
}

// A programme of the same teacher already holds the service: the planner is
// asked; yes takes it off and associates, no stops; a removal that fails, or
// one that leaves it there, ends with the refusal instead of asking again.
TEST_F(AssociationProgramme, ServiceDejaAssocie) {
  struct Cas {
    bool oui;
    TIssue enlever;
    bool enleverVraiment, resultat;
    std::vector<std::string> appels;
    size_t boites;
    std::string derniereBoite;
  };
  // The "?" entry matches neither branch of the loop below, so the first row expects no call at
  // all. The last two rows differ only in the answer to the removal, and both end in the refusal
  // because the service is still held.
  std::vector<Cas> cas{
      {false, TIssue::Succes, true, false, {"?"}, 1, ""},
      {true, TIssue::Succes, true, true, {"enlever ?", "associer"}, 2, Titre(SupAffCoursAffectationReussie)},
      {true, TIssue::Leve, false, false, {"enlever ?"}, 2, Titre(SupEditeModificationImpossible)},
      {true, TIssue::Succes, false, false, {"enlever ?"}, 2, Titre(SupEditeModificationImpossible)},
  };
  for (size_t i = 0; i < cas.size(); ++i) {
    const Cas& k = cas[i];
    const uint32_t present = ProgrammeDuService("Ancien" + std::to_string(i));
    oui = k.oui;
    enlever = k.enlever;
    enleverVraiment = k.enleverVraiment;
    appels.clear();
    boites.clear();
    EXPECT_EQ(Associer({classe_}), k.resultat) << i;
    // The numbers of the programmes are known only once they are created, so the expected calls
    // are built here: the removal aims at the programme already present, the association at
    // programme_.
    std::vector<std::string> attendus;
    for (const std::string& a : k.appels)
      if (a == "enlever ?") attendus.push_back("enlever " + std::to_string(present));
      else if (a == "associer") attendus.push_back("associer " + std::to_string(programme_));
    EXPECT_EQ(appels, attendus) << i;
    ASSERT_EQ(boites.size(), k.boites) << i;
    EXPECT_EQ(boites[0].rfind(Titre(EcranSelectionAffectationImpossible) + " ? ", 0), 0u) << boites[0];
    EXPECT_NE(boites[0].find(SupAffCoursQuestionRemplacerProgrammeAssocie.Texte()), std::string::npos);
    EXPECT_NE(boites[0].find("Ancien" + std::to_string(i)), std::string::npos);
    if (!k.derniereBoite.empty()) {
      EXPECT_EQ(boites.back().rfind(k.derniereBoite, 0), 0u) << boites.back();
    }
    // Some rows leave the service on this programme. Taking it off here lets the next row meet
    // only the programme it creates itself.
    DonnerMatiere(present, 0);
  }
}

// The service refuses the programme (it holds another service): yes takes
// its service off and tries once more; a second refusal is reported.
TEST_F(AssociationProgramme, ProgrammeDejaAssocie) {
  const std::string id = std::to_string(programme_);
  struct Cas {
    std::vector<TIssue> associer;
    bool oui;
    TIssue enlever;
    bool resultat;
    std::vector<std::string> appels;
    std::string derniereBoite;
  };
  // Leve leads to the question and, on yes, to a removal and one retry. Echec in the last row ends
  // at once with the refusal, even though the answer is set to yes.
  for (const Cas& k : {
           Cas{{TIssue::Leve}, false, TIssue::Succes, false, {"associer " + id}, ""},
           Cas{{TIssue::Leve, TIssue::Succes}, true, TIssue::Succes, true,
               {"associer " + id, "enlever " + id, "associer " + id}, Titre(SupAffCoursAffectationReussie)},
           Cas{{TIssue::Leve, TIssue::Leve}, true, TIssue::Succes, false,
               {"associer " + id, "enlever " + id, "associer " + id}, Titre(EcranSelectionAffectationImpossible)},
           Cas{{TIssue::Leve}, true, TIssue::Leve, false, {"associer " + id, "enlever " + id},
               Titre(SupEditeModificationImpossible)},
           Cas{{TIssue::Echec}, true, TIssue::Succes, false, {"associer " + id},
               Titre(EcranSelectionAffectationImpossible)},
       }) {
    associer = k.associer;
    oui = k.oui;
    enlever = k.enlever;
    // The removal is only recorded here, since the refusals come from the queue and not from what
    // the programme's record holds.
    enleverVraiment = false;
    appels.clear();
    boites.clear();
    EXPECT_EQ(Associer({classe_}), k.resultat) << k.appels.size();
    EXPECT_EQ(appels, k.appels);
    ASSERT_FALSE(boites.empty());
    // Only the rows that begin with Leve open with a question; for Echec the first box is already
    // the refusal.
    if (k.associer.front() == TIssue::Leve) {
      EXPECT_EQ(boites[0].rfind(Titre(EcranSelectionAffectationImpossible) + " ? ", 0), 0u) << boites[0];
      EXPECT_NE(boites[0].find(SupAffCoursDesassociationImpossibleLeProgrammeEstDejaAssocie.Texte()),
                std::string::npos);
    }
    if (!k.derniereBoite.empty()) {
      EXPECT_EQ(boites.back().rfind(k.derniereBoite + " : ", 0), 0u) << boites.back();
    }
  }
}

}  // namespace
}  // namespace vt::essai
