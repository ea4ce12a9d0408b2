// The replacement of a course's resource by dragging its block from row to
// row: the working copy's links after each move, the drop through the
// course card's confirmation, and the copy gone with the object.

#include "screens/resources/commands/RemplacementRessource.h"

#include <gtest/gtest.h>

#include <map>

#include "data/relations/RelationsCours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "solver/engine/CoursTemporaires.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/JourneeRessource.h"

namespace vt::essai {
namespace {

// Rooms A, B and C on the course (weeks 1-10, 11-20 and 21-30), X and Y
// foreign to it; the drag starts on A's row.
class Remplacement : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    a = Salle("A"), b = Salle("B"), c = Salle("C"), x = Salle("X"), y = Salle("Y");
    cours = CoursPlace(30, 2, E::Pose, Sem(1, 30));
    Relation(cours, a, Sem(1, 10));
    Relation(cours, b, Sem(11, 20));
    Relation(cours, c, Sem(21, 30));
    ligne = Emploi(prof).Ligne(0);
    ligne->SetRessource(a);
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t genre) {
      boites.push_back(texte);
      return genre == GB_Confirmation ? reponse : BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    RemplacementRessources() = nullptr;
    BaseGrille::TearDown();
  }
  // The copy's links but the teacher's: resource -> weeks.
  std::map<uint32_t, uint64_t> Liens(uint32_t copie) const {
    std::map<uint32_t, uint64_t> liens;
    ParcourirRelationsDuCours(
        copie,
        [&liens] {
          liens[RelationCoursCourante().ressource] = RelationCoursCourante().semaines;
          return false;
        },
        true);
    liens.erase(prof);
    return liens;
  }
  uint32_t a = 0, b = 0, c = 0, x = 0, y = 0, cours = 0;
  TKvdJourneeRessource* ligne = nullptr;
  std::vector<std::string> boites;
  int32_t reponse = BD_ReponseOui;
  TBoiteDeDialogue ancienne_;
};

TEST_F(Remplacement, LaCopieSuitChaqueDeplacement) {
  TRemplacementRessource r(cours, {a, b, c}, ligne);
  ASSERT_NE(r.Copie(), 0u);
  EXPECT_EQ(r.RessourceDepart(), a);
  EXPECT_EQ(r.Semaines().Semaines(), Sem(1, 10));
  EXPECT_FALSE(r.EstPret());
  const uint32_t copie = r.Copie();
  struct Cas {
    uint32_t vers;
    uint8_t code;
    std::map<uint32_t, uint64_t> liens;
    bool surCopie;
  };
  const Cas cas[] = {
      {a, 1, {{a, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, false},
      {x, 2, {{x, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, true},
      {y, 3, {{y, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, true},
      // Onto a resource of the course: the dragged weeks merge into its link.
      {b, 5, {{b, Sem(1, 20)}, {c, Sem(21, 30)}}, true},
      {c, 9, {{b, Sem(11, 20)}, {c, Sem(1, 10) | Sem(21, 30)}}, true},
      // Off it again: its weeks back, a new link with the dragged weeks.
      {x, 7, {{x, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, true},
      // Back on the starting row the target is the start again.
      {a, 4, {{x, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, false},
      {b, 6, {{b, Sem(1, 20)}, {c, Sem(21, 30)}}, true},
      {a, 8, {{a, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}, false},
  };
  for (const Cas& k : cas) {
    EXPECT_EQ(r.ChangerRessource(k.vers), k.code) << k.vers;
    EXPECT_EQ(Liens(copie), k.liens) << "code " << int(k.code);
    EXPECT_EQ(r.CoursDeTravail(), k.surCopie ? copie : cours) << "code " << int(k.code);
    EXPECT_EQ(r.Etat(), k.code);
  }
  EXPECT_FALSE(r.EstPret()) << "back on the starting row";
  EXPECT_EQ(Liens(cours), (std::map<uint32_t, uint64_t>{{a, Sem(1, 10)}, {b, Sem(11, 20)}, {c, Sem(21, 30)}}))
      << "the real course is never touched while dragging";
}

TEST_F(Remplacement, UneLigneHorsDuCoursNeDemarrePas) {
  ligne->SetRessource(x);
  TRemplacementRessource r(cours, {a, b, c}, ligne);
  EXPECT_EQ(r.Journee(), nullptr);
  EXPECT_EQ(r.Copie(), 0u);
}

TEST_F(Remplacement, LeDepotPasseParLaConfirmationEtLaCopieDisparait) {
  struct Appel {
    TCardinalDynArray cours;
    uint32_t ancienne;
    TCardinalDynArray nouvelles;
  };
  std::vector<Appel> appels;
  RemplacementRessources() = [&](const TCardinalDynArray& c, uint32_t ancienne, const TCardinalDynArray& nouvelles,
                                 bool, TCardinalDynArray& dest) {
    appels.push_back({c, ancienne, nouvelles});
    dest = c;
    return true;
  };
  uint32_t copie = 0;
  {
    TRemplacementRessource r(cours, {a, b, c}, ligne);
    copie = r.Copie();
    r.ChangerRessource(x);
    reponse = 7;  // No
    EXPECT_EQ(r.Appliquer(), 0) << "declined";
    EXPECT_TRUE(appels.empty());
    reponse = BD_ReponseOui;
    EXPECT_EQ(r.Appliquer(), 2);
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].cours, TCardinalDynArray{cours});
    EXPECT_EQ(appels[0].ancienne, a);
    EXPECT_EQ(appels[0].nouvelles, TCardinalDynArray{x});
  }
  TypeCoursXi lu{};
  EXPECT_FALSE(TCours::Lire(copie, lu)) << "the copy goes with the object";
  EXPECT_TRUE(Liens(copie).empty());
}

// A room of limited access is refused at the drop, with its reason and
// before any confirmation, to a user it is closed to; the administrator who
// may use it goes on to the confirmation.
TEST_F(Remplacement, UneSalleFermeeAuPlanificateurEstRefuseeAuDepot) {
  ConnecterSuperviseurEssai();
  struct Fin {
    ~Fin() { TerminerUtilisateurs(); }
  } fin;
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(y, r));
  r.salle.protection = uint32_t(TypeProtectionAcces::AccesProtege);
  ASSERT_FALSE(Ressources()->ModifierArticle(y, &r));
  int32_t appels = 0;
  RemplacementRessources() = [&](const TCardinalDynArray& c, uint32_t, const TCardinalDynArray&, bool,
                                 TCardinalDynArray& dest) {
    ++appels;
    dest = c;
    return true;
  };
  struct Cas {
    const char* visiteur;  // nullptr: the administrator
    int32_t resultat;
    bool refus;
  };
  for (const Cas cas : {Cas{nullptr, 2, false}, Cas{"visiteur", 1, true}}) {
    if (cas.visiteur) ConnecterEnConsultation(cas.visiteur);
    boites.clear();
    appels = 0;
    TRemplacementRessource remplacement(cours, {a, b, c}, ligne);
    remplacement.ChangerRessource(y);
    EXPECT_EQ(remplacement.Appliquer(), cas.resultat) << (cas.visiteur ? "visitor" : "administrator");
    EXPECT_EQ(appels, cas.refus ? 0 : 1);
    ASSERT_FALSE(boites.empty());
    EXPECT_EQ(boites[0] == SupRemplacementRessourceAccesSalleLimite.Texte(), cas.refus) << boites[0];
  }
}

}  // namespace
}  // namespace vt::essai
