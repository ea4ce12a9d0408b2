// The course service with student groups and room groups: the weeks a
// class leaves leave the groups that hold it, a father's group relations
// follow its sons, and a course never holds more rooms of a group at once
// than the group has.

#include "data/matieres/SupMatiere.h"
#include "data/relations/ParcoursCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "services/impl/ServiceCours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

TD DomDeSemaines(uint64_t semaines) { return TD::DepuisEntier64(semaines); }

class GroupesDansLesCours : public BaseServicesEleves {
 protected:
  void SetUp() override {
    BaseServicesEleves::SetUp();
    Nouveau<TServiceCours>(base_->ListeProxiesServices(), base_.get());
    cours = ServiceCoursDeListe(base_->ListeProxiesServices());
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("HIST");
    ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
    prof = Creer(G::Professeur, "DUPONT");
    a = NouvelleClasse("6A");
    b = NouvelleClasse("6B");
    // Two groups share the class 6A.
    ASSERT_FALSE(groupes->Creer("G", "Chorale", 0, g));
    ASSERT_FALSE(groupes->Creer("H", "Latin", 0, h));
    ASSERT_FALSE(groupes->AjouterComposante(a, g));
    ASSERT_FALSE(groupes->AjouterComposante(b, g));
    ASSERT_FALSE(groupes->AjouterComposante(a, h));
  }
  void TearDown() override {
    cours = nullptr;
    InstallerPortsServiceCours({});
    BaseServicesEleves::TearDown();
  }

  // A course of the teacher on those weeks (fixed, or mobile over them with
  // ten lessons), with the groups G and H and their classes 6A and 6B.
  uint32_t CoursAvecGroupes(bool mobile, uint64_t semaines) {
    uint32_t n = 0;
    const TD d = DomDeSemaines(semaines);
    EXPECT_FALSE(cours->Creer(matiere, 2, {prof, a, b, g, h}, {d, d, d, d, d}, true, mobile ? TD{} : d, d,
                              mobile ? 10 : std::popcount(semaines), mobile, false, n));
    return n;
  }
  // The weeks of the resource in the course (0: no relation).
  static uint64_t Semaines(uint32_t ressource, uint32_t c) {
    TypeRelationCoursXi r;
    const uint32_t n = PremiereRelationRessourceCours(ressource, c);
    return n && TRelationCours::Lire(n, r) ? uint64_t(r.semaines) : 0;
  }

  IPtr<IServiceCours> cours;
  uint32_t matiere = 0, prof = 0, a = 0, b = 0, g = 0, h = 0;
};

// A group added to a course takes part in it with its classes, whatever the
// order of their numbers (here the classes were made before the group).
TEST_F(GroupesDansLesCours, AGroupAddedComesWithItsClasses) {
  ASSERT_LT(a, g);
  ASSERT_LT(b, g);
  const uint64_t tout = Sem(1, 10);
  uint32_t c = 0;
  ASSERT_FALSE(cours->Creer(matiere, 2, {prof}, {DomDeSemaines(tout)}, true, DomDeSemaines(tout), DomDeSemaines(tout), 10, false, false, c));
  ASSERT_FALSE(cours->AjouterRessourceNumero(c, g, DomDeSemaines(tout), true));
  EXPECT_EQ(Semaines(g, c), tout);
  EXPECT_EQ(Semaines(a, c), tout);
  EXPECT_EQ(Semaines(b, c), tout);
  // A second group over a class already there adds no second relation for it.
  ASSERT_FALSE(cours->AjouterRessourceNumero(c, h, DomDeSemaines(tout), true));
  TCardinalDynArray relations;
  RelationsRessourceCours(a, c, relations);
  EXPECT_EQ(relations.size(), 1u);
}

// Weeks taken from a class leave every group of the course that holds it,
// and those groups only; a class that leaves takes them out of the course.
TEST_F(GroupesDansLesCours, ClassWeeksRemovedLeaveItsGroups) {
  struct Attendu {
    uint64_t a, b, g, h, prof;
  };
  struct Cas {
    const char* pourquoi;
    const uint32_t* ressource;
    uint64_t retrait;
    Attendu apres;
  };
  const uint64_t tout = Sem(1, 10);
  const Cas cas[] = {
      {"6A loses weeks 3-4: both its groups lose them, 6B keeps them", &a, Sem(3, 4),
       {tout & ~Sem(3, 4), tout, tout & ~Sem(3, 4), tout & ~Sem(3, 4), tout}},
      {"6B loses weeks 5-6: only G holds it", &b, Sem(5, 6),
       {tout, tout & ~Sem(5, 6), tout & ~Sem(5, 6), tout, tout}},
      {"6A leaves the course: the groups that hold it go with it", &a, tout,
       {0, tout, 0, 0, tout}},
      {"the teacher loses weeks: no group is touched", &prof, Sem(3, 4),
       {tout, tout, tout, tout, tout & ~Sem(3, 4)}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pourquoi);
    const uint32_t c = CoursAvecGroupes(false, tout);
    ASSERT_EQ(Semaines(g, c), tout);
    ASSERT_EQ(Semaines(h, c), tout);
    ASSERT_FALSE(cours->SoustraireRessourceNumero(c, *k.ressource, DomDeSemaines(k.retrait), DomDeSemaines(tout), 0, false));
    EXPECT_EQ(Semaines(a, c), k.apres.a);
    EXPECT_EQ(Semaines(b, c), k.apres.b);
    EXPECT_EQ(Semaines(g, c), k.apres.g);
    EXPECT_EQ(Semaines(h, c), k.apres.h);
    EXPECT_EQ(Semaines(prof, c), k.apres.prof);
  }
}

// A mobile son that loses a class loses at once the groups that hold it;
// the father's relations with those groups become the union of its sons'
// again.
TEST_F(GroupesDansLesCours, FatherGroupsFollowASonLosingAClass) {
  const uint64_t tout = Sem(1, 20);
  const uint32_t pere = CoursAvecGroupes(true, tout);
  uint32_t dans = 0, hors = 0;
  ASSERT_FALSE(cours->Fractionner(pere, DomDeSemaines(Sem(1, 10)), 4, dans, hors));
  ASSERT_NE(dans, 0u);
  ASSERT_NE(hors, 0u);
  ASSERT_EQ(Semaines(g, dans), tout);
  ASSERT_EQ(Semaines(g, hors), tout);
  // A son of another duration is never merged back with its brother.
  TypeCoursXi x;
  ASSERT_TRUE(TCours::Lire(dans, x));
  x.duree = 3;
  ASSERT_FALSE(TableCours(base_.get())->ModifierArticle(dans, &x));
  // One son keeps G (so 6A, 6B and H) on weeks 1-14 only.
  ASSERT_FALSE(cours->SoustraireRessourceNumero(hors, g, DomDeSemaines(Sem(15, 20)), DomDeSemaines(tout), 0, false));
  EXPECT_EQ(Semaines(a, hors), Sem(1, 14));
  EXPECT_EQ(Semaines(h, hors), Sem(1, 14));
  EXPECT_EQ(Semaines(g, pere), tout);
  // The other son loses 6A on all its weeks.
  ASSERT_FALSE(cours->SoustraireRessourceNumero(dans, a, DomDeSemaines(tout), DomDeSemaines(tout), 0, false));
  ASSERT_TRUE(TCours::Existe(dans));
  for (uint32_t r : {a, g, h}) EXPECT_EQ(Semaines(r, dans), 0u) << Nom(r);
  EXPECT_EQ(Semaines(b, dans), tout);
  for (uint32_t r : {a, g, h}) EXPECT_EQ(Semaines(r, pere), Sem(1, 14)) << Nom(r);
  EXPECT_EQ(Semaines(b, pere), tout);
  EXPECT_EQ(Semaines(prof, pere), tout);
}

// A room, or a further relation of its group, gains no week on which the
// course already holds as many rooms of the group as the group has.
TEST_F(GroupesDansLesCours, RoomsOfAGroupAreCappedByItsRoomCount) {
  const uint32_t groupe = Salle("Labos", 2), salle = Salle("Labo 1");
  ASSERT_NE(Lier(groupe, salle), 0u);
  ASSERT_EQ(RessourcePrincipale(salle), groupe);
  struct Cas {
    const char* pourquoi;
    uint64_t groupe1, groupe2, salle;  // the relations before (0: none)
    bool ajouterSalle;                 // else the group's weeks are widened
    uint64_t salleApres, groupe2Apres;
  };
  const Cas cas[] = {
      {"the room gains only the weeks where the group has a room to spare", Sem(1, 10), Sem(1, 5), Sem(6, 8), true,
       Sem(6, 10), Sem(1, 5)},
      {"the group's second relation skips the weeks the room fills", Sem(1, 10), Sem(1, 2), Sem(3, 4), false,
       Sem(3, 4), Sem(1, 2) | Sem(5, 10)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pourquoi);
    uint32_t c = 0, relation = 0;
    ASSERT_FALSE(cours->Creer(matiere, 2, {prof}, {DomDeSemaines(Sem(1, 10))}, true, DomDeSemaines(Sem(1, 10)), DomDeSemaines(Sem(1, 10)), 10,
                              false, false, c));
    ASSERT_FALSE(cours->AjouterGroupeDeSalles(c, groupe, DomDeSemaines(k.groupe1)));
    ASSERT_FALSE(cours->AjouterGroupeDeSalles(c, groupe, DomDeSemaines(k.groupe2)));
    ASSERT_FALSE(cours->CreerRelationCours(c, salle, DomDeSemaines(k.salle), false, relation));
    if (k.ajouterSalle) {
      ASSERT_FALSE(cours->AjouterRessourceNumero(c, salle, DomDeSemaines(Sem(1, 10)), true));
    } else {
      uint32_t traites = 0;
      ASSERT_FALSE(cours->ModifierDomaineRessourceNumeroTableau(groupe, {c}, DomDeSemaines(Sem(1, 10)), TD{}, false, true,
                                                                false, traites, OOT_AnnulerSiErreur));
      EXPECT_EQ(traites, 1u);
    }
    TCardinalDynArray relations;
    RelationsRessourceCours(groupe, c, relations);
    ASSERT_EQ(relations.size(), 2u);
    TypeRelationCoursXi seconde;
    ASSERT_TRUE(TRelationCours::Lire(relations[1], seconde));
    EXPECT_EQ(Semaines(salle, c), k.salleApres);
    EXPECT_EQ(uint64_t(seconde.semaines), k.groupe2Apres);
  }
}

}  // namespace
}  // namespace vt::essai
