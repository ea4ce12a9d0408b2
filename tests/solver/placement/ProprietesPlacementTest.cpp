/*
 * Checks which placement properties a course may take and how the placement criteria are typed in,
 * on plain values built in memory. Cours builds a simple view, PereChevauche turns one into a
 * father with sons, and the tests run these through the rules in tables of cases. Mobility levels
 * go from 0 to 2, and the criteria rows are numbered from 1.
 */
#include "solver/placement/ProprietesPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

using F = TypeFractionnement;
using E = TypeEtatCours;

TypeDomaineHebdomadaire Semaines(int de, int a) { return TypeDomaineHebdomadaire::Plage(de, a); }

// The defaults give as many potential weeks as weeks, 4 and 4, so a case on missing potential
// weeks passes 3 as the last argument. A father or a composed course is made by changing the view
// afterwards.
TVueCoursPlacement Cours(F f, uint8_t mobile, uint32_t nb = 4, uint32_t potentielles = 4) {
  TVueCoursPlacement c;
  c.fractionnement = f;
  c.coursMobile = mobile;
  c.nombreSemaines = nb;
  c.nombreSemainesPotentielles = potentielles;
  return c;
}

// A cumulable father whose placed son shares a week with an earlier son.
TVueCoursPlacement PereChevauche() {
  TVueCoursPlacement c = Cours(F::Superposable, 0);
  c.coursSimple = false;
  c.pere = true;
  // The sons meet on week 3 and only the second is placed. Its state is what counts: once it is
  // put back to APoser, the same overlap no longer blocks the father.
  c.fils = {{E::APoser, Semaines(1, 3)}, {E::Pose, Semaines(3, 5)}};
  return c;
}

TEST(ProprietesPlacement, NiveauEtPlace) {
  EXPECT_EQ(NiveauMobilite(Cours(F::NonFractionnable, 0)), 0);
  EXPECT_EQ(NiveauMobilite(Cours(F::SansSuperposition, 1)), 1);
  // The cumulable mode outranks the mobile flag: level 2, although the flag is 1.
  EXPECT_EQ(NiveauMobilite(Cours(F::Superposable, 1)), 2);
  EXPECT_FALSE(EstFractionnable(Cours(F::NonFractionnable, 0)));
  EXPECT_TRUE(EstFractionnable(Cours(F::Superposable, 0)));
  EXPECT_TRUE(PeutPrendrePlaceFixe(Cours(F::SansSuperposition, 0, 4, 4)));
  // Three potential weeks out of four are not enough for a fixed place.
  EXPECT_FALSE(PeutPrendrePlaceFixe(Cours(F::SansSuperposition, 0, 4, 3)));
}

// Bit n of the expected value stands for level n, and the level the course already has is clear in
// each row: a simple variable course on level 0 gets 0b110, levels 1 and 2, while a fixed mobile
// one on level 1 gets 0b001.
TEST(ProprietesPlacement, MobilitesPossibles) {
  struct Cas {
    const char* nom;
    TVueCoursPlacement cours;
    TNiveauxMobilite attendu;
  };
  // In failure with two sons, this father on level 1 is offered level 2 alone, 0b100. The copy
  // made below differs only in being placed, and gets level 0 back as well, 0b101.
  TVueCoursPlacement pereMobileEnEchec = Cours(F::SansSuperposition, 1);
  pereMobileEnEchec.coursSimple = false;
  pereMobileEnEchec.pere = true;
  pereMobileEnEchec.etat = E::EnEchec;
  pereMobileEnEchec.fils = {{E::APoser, Semaines(1, 1)}, {E::APoser, Semaines(2, 2)}};
  TVueCoursPlacement pereMobilePose = pereMobileEnEchec;
  pereMobilePose.etat = E::Pose;
  TVueCoursPlacement pereSansChevauchement = PereChevauche();
  pereSansChevauchement.fils[1].etat = E::APoser;
  const Cas cas[] = {
      {"variable simple", Cours(F::SansSuperposition, 0), 0b110},
      {"fixe simple", Cours(F::NonFractionnable, 0), 0b010},
      {"fixe mobile", Cours(F::NonFractionnable, 1), 0b001},
      {"mobile, semaines potentielles manquantes", Cours(F::SansSuperposition, 1, 4, 3), 0b100},
      {"cumulable, semaines potentielles manquantes", Cours(F::Superposable, 0, 4, 3), 0},
      {"cumulable dont un fils place chevauche", PereChevauche(), 0},
      {"cumulable dont le fils chevauchant n'est pas place", pereSansChevauchement, 0b101},
      {"pere mobile en echec a deux fils", pereMobileEnEchec, 0b100},
      {"pere mobile place", pereMobilePose, 0b101},
  };
  for (const Cas& c : cas) EXPECT_EQ(MobilitesPossibles(c.cours), c.attendu) << c.nom;
  EXPECT_EQ(MobilitesAutorisees(PereChevauche()), MobilitesPossibles(PereChevauche()));
}

TEST(ProprietesPlacement, ChangementsVoulus) {
  // Same values as the simple course of the table, so coursSimple alone explains why its place
  // cannot be made fixed.
  TVueCoursPlacement fils = Cours(F::SansSuperposition, 0);
  fils.coursSimple = false;
  struct Cas {
    const char* nom;
    TVueCoursPlacement cours;
    bool variable;
    uint8_t niveau;
    bool attendu;
  };
  const Cas cas[] = {
      {"rien ne change", Cours(F::SansSuperposition, 1), true, 1, false},
      {"cumulable sur place fixe", Cours(F::NonFractionnable, 0), false, 2, false},
      {"cumulable sur place variable", Cours(F::NonFractionnable, 0), true, 2, true},
      {"variable rendu fixe, cours simple", Cours(F::SansSuperposition, 0), false, 0, true},
      {"variable rendu fixe, cours compose", fils, false, 0, false},
      {"fixe rendu mobile", Cours(F::NonFractionnable, 0), false, 1, true},
      {"cumulable quittant le niveau 2", Cours(F::Superposable, 1), true, 1, true},
      {"cumulable, semaines potentielles manquantes", Cours(F::Superposable, 1, 4, 3), true, 0, false},
      {"pere cumulable dont les fils chevauchent", PereChevauche(), true, 0, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PeutModifierProprietes(c.cours, c.variable, c.niveau), c.attendu) << c.nom;
  EXPECT_FALSE(ProprietesPlacementModifiables(Cours(F::NonFractionnable, 0), false, 2));
}

TEST(ProprietesPlacement, CriteresAffichesEtSaisis) {
  TCriteresPlacement c = CriteresPlacementParDefaut;
  // Values as shown to the user, the first one for row 1.
  const int32_t affiches[] = {30, 10, 10, 50, 0, 15, 50, -10};
  for (int ligne = 1; ligne <= 8; ++ligne) EXPECT_EQ(ValeurCritereAffichee(c, ligne), affiches[ligne - 1]) << ligne;
  // Trailing spaces are accepted, and row 2 is stored with its sign turned: 20 typed gives -20.
  // Rows 1 and 8 keep the sign they show.
  EXPECT_TRUE(SaisirCritere(c, 2, "20  "));
  EXPECT_EQ(c[2], -20);
  EXPECT_FALSE(SaisirCritere(c, 1, "3x"));  // not an integer: the old value stays
  EXPECT_FALSE(SaisirCritere(c, 1, ""));
  EXPECT_EQ(c[1], 30);
  EXPECT_TRUE(SaisirCritere(c, 8, "-5"));
  EXPECT_EQ(c[8], -5);
}

// The bounds shown beside each row are the ones taken, bounds included, and
// each row's default lies within its own.
TEST(ProprietesPlacement, CriteresDansLeursBornes) {
  const std::string textes[] = {"[0 > 1000]", "[-1000 > 1000]", "[0 >  500]", "[0 >  100]",
                                "[0 > 1000]", "[0 >  500]", "[0 >  100]", "[-10 > 1000]"};
  for (int ligne = 1; ligne <= 8; ++ligne) {
    EXPECT_EQ(TexteBornesCritere(ligne), textes[ligne - 1]) << ligne;
    EXPECT_TRUE(DansLesBornesCritere(ligne, ValeurCritereAffichee(CriteresPlacementParDefaut, ligne))) << ligne;
  }
  struct Cas {
    int32_t ligne;
    const char* saisie;
    bool prise;
  };
  const Cas cas[] = {{1, "5000", false}, {1, "1000", true}, {1, "1001", false}, {1, "-1", false}, {1, "0", true},
                     {3, "501", false},  {3, "500", true},  {4, "101", false},  {8, "-9", true}, {8, "-11", false}};
  for (const Cas& c : cas) {
    // A fresh copy for each case, so that a refused entry can be compared with the defaults as a
    // whole.
    TCriteresPlacement criteres = CriteresPlacementParDefaut;
    EXPECT_EQ(SaisirCritere(criteres, c.ligne, c.saisie), c.prise) << c.ligne << " " << c.saisie;
    if (!c.prise) {
      EXPECT_EQ(criteres, CriteresPlacementParDefaut) << c.saisie;
    }
  }
}

}  // namespace
}  // namespace vt
