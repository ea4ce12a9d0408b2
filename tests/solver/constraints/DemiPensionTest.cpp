/*
 * Checks the lunch break and the minimum spacing between courses, each evaluated alone so that no
 * other kind adds a record. The settings are changed first, then a course to evaluate and perhaps
 * a cousin sharing its resource are created, and the records at one place are compared with the
 * expected symptom, relation, weeks and courses in the way. Each case makes a new resource, so
 * courses left by earlier cases do not count.
 */
#include <gtest/gtest.h>

#include "tests/solver/constraints/BaseContraintes.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using K = TypeGenreContrainte;

class DemiPensionEtEspacement : public essai::BaseContraintes {
 protected:
  // Window 8 to 12 (end excluded), a lunch of 2 places, for teachers.
  void Fenetre() {
    TParametresDemiPension& p = DemiPension();
    p.Activation = true;
    // The window holds places 8 to 11. A course of 2 at 8 leaves 10 and 11, enough for lunch; at 9
    // it leaves 8 and 11, which are not adjacent and do not add up.
    p.Debut = 8;
    p.Fin = 12;
    p.Duree = 2;
    p.GenresRessources = TypeListeGenreRessource{G::Professeur};
  }
};

TEST_F(DemiPensionEtEspacement, LunchStretchBeforeOrAfterTheCourse) {
  Fenetre();
  struct Cas {
    const char* nom;
    int32_t place;
    bool cousin;  // a course of the teacher at 10..11 on weeks 3-4
    // The weeks without lunch, 0 when no record is expected. At 7 the course covers 7 and 8, so
    // the cousin leaves only place 9, on weeks 3-4 alone.
    uint64_t attendu;
  } cas[] = {
      {"from the window's start, 2 free places after", 8, false, 0},
      {"2 free places before", 10, false, 0},
      // Weeks outside the course's own count as the relation's.
      {"one free place on each side", 9, false, Sem(1, 52)},
      {"the cousin fills what is left after", 8, true, Sem(3, 4)},
      {"one free place between the course and the cousin", 7, true, Sem(3, 4)},
      {"after the cousin, the 2 places before it stay free", 12, true, 0},
      {"before the window", 2, true, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t prof = Prof();
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue(2, {prof}, &rel);
    if (c.cousin) Place(1, 10, 2, Sem(3, 4), {prof});
    const auto r = Rapports(e, Point(1, c.place), {K::DemiPension});
    // The set is empty even when the cousin takes the lunch: this record names no course in the
    // way.
    Verifier(r, c.attendu ? DDemiPension : DAucune, rel[0], c.attendu, std::set<uint32_t>{});
  }
}

TEST_F(DemiPensionEtEspacement, LunchRuleAppliesOnlyWhenOnAndToItsKinds) {
  Fenetre();
  const uint32_t salle = Salle("S");
  EXPECT_FALSE(Garde(Evalue(2, {salle}), K::DemiPension)) << "rooms are not among the kinds";
  const uint32_t prof = Prof();
  EXPECT_TRUE(Garde(Evalue(2, {prof}), K::DemiPension));
  DemiPension().Fin = 8;
  EXPECT_FALSE(Garde(Evalue(2, {prof}), K::DemiPension)) << "start not below end";
  // Put back so that the switch alone explains the next refusal.
  DemiPension().Fin = 12;
  DemiPension().Activation = false;
  EXPECT_FALSE(Garde(Evalue(2, {prof}), K::DemiPension));
}

TEST_F(DemiPensionEtEspacement, SpacingAroundACousinOfTheSameResource) {
  DemiPension().EspacementMinimumProfesseur = 1;
  DemiPension().EspacementMinimumClasse = 2;
  struct Cas {
    const char* nom;
    // Tutorial groups follow the class spacing: at 7 the course ends at 8, and the single free
    // place 9 is below 2.
    G genre;
    int32_t place;  // of a course of 2; the cousin lies at 10..11
    bool rapporte;
  } cas[] = {
      {"teacher, ends just before", G::Professeur, 8, true},
      {"teacher, one free place before", G::Professeur, 7, false},
      {"teacher, starts just after", G::Professeur, 12, true},
      {"teacher, one free place after", G::Professeur, 13, false},
      {"class, one free place after", G::Classe, 13, true},
      {"class, two free places after", G::Classe, 14, false},
      {"tutorial group, one free place before", G::TD, 7, true},
      {"option, just before", G::Option, 8, true},
      {"student group, just before", G::Groupe, 8, false},
      {"room, just before", G::Salle, 8, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t res = c.genre == G::Salle ? Salle("S" + std::to_string(++noms_)) : Ressource(c.genre);
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue(2, {res}, &rel);
    const uint32_t cousin = Place(3, 10, 2, Sem(2, 5), {res});
    const auto r = Rapports(e, Point(3, c.place), {K::EspacementCours});
    // The weeks are the cousin's, which all lie within the course's 1 to 10.
    Verifier(r, c.rapporte ? DEspacementCours : DAucune, rel[0], Sem(2, 5), std::set<uint32_t>{cousin});
  }
  // Another day is never too close.
  const uint32_t prof = Prof();
  // Place 8 was too close to a teacher's cousin at 10 above; here only the day differs.
  const uint32_t e = Evalue(2, {prof});
  Place(2, 10, 2, Sem(2, 5), {prof});
  EXPECT_TRUE(Rapports(e, Point(3, 8), {K::EspacementCours}).empty());
}

}  // namespace
}  // namespace vt
