// Occupation arithmetic on a small fixture: rates and times, holidays,
// unavailable weeks, weeks without places, room groups, TD rows, filters,
// the extraction of the over-occupied and an interrupted walk.

#include <gtest/gtest.h>

#include "tests/screens/planning/occupation/MondeOccupation.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

TEST(TauxOccupation, ArrondiAuPairEtTaux) {
  struct Cas {
    int64_t minutes, disponibles, taux;
  };
  // Two places per hour: 30 minutes is one place.
  for (const Cas& c : {Cas{60, 3, 67}, Cas{30, 8, 12}, Cas{90, 8, 38}, Cas{150, 8, 62}, Cas{0, 8, 0},
                       Cas{600, 10, 200}, Cas{45, 8, 12}, Cas{30, 0, 0}})
    EXPECT_EQ(TauxOccupationMinutes(c.minutes, 2, c.disponibles), c.taux) << c.minutes << "/" << c.disponibles;
  EXPECT_EQ(ArrondiPair(5, 2), 2);
  EXPECT_EQ(ArrondiPair(7, 2), 4);
  EXPECT_EQ(ArrondiPair(-5, 2), -2);
  // 64-bit minutes: a year of a busy room does not wrap.
  EXPECT_EQ(TauxOccupationMinutes(int64_t(1) << 40, 4, int64_t(1) << 36), 107);
  EXPECT_EQ(TexteHeuresMinutes(125), "2h05");
  EXPECT_EQ(GenreListeOccupationDeOnglet("SALLES"), GenreListeSalles);
  EXPECT_EQ(GenreListeOccupationDeOnglet("MATIERES"), 0);
}

class Occupation : public ::testing::Test {
 protected:
  Monde m;
  TTableOccupation t;
  TypeReglagesOccupation r;
  void SetUp() override {
    r.semaines = D::Plage(10, 13);
    m.ressources = {Ressource(1, 0, "Ada"), Ressource(2, 0, "Bob"), Ressource(3, 0, "Cy")};
    m.cours = {Cours(100, {Lien(1, 0)}), Cours(101, {Lien(1, 0), Lien(2, 0)})};
    for (int s = 10; s <= 13; ++s) {
      m.minutes[{100, 1, s}] = 300;  // 10 places of 20
      m.minutes[{101, 1, s}] = 60;   // 2 places
      m.minutes[{101, 2, s}] = 60;
    }
  }
  TypeIssueCalcul Calculer(uint8_t genre = GenreListeProfesseurs) { return t.Calculer(m.Port(), r, genre); }
  std::string Cellule(uint32_t res, int s) { return t.CelluleSemaine(res, s).texte; }
};

TEST_F(Occupation, TauxTotauxEtRessourceSansCours) {
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 10), " 60 %");
  EXPECT_EQ(Cellule(2, 10), " 10 %");
  EXPECT_EQ(Cellule(3, 10), "  0 %");  // no course, still counted
  EXPECT_EQ(t.CelluleTotal(1).texte, " 60 %");
  // (60 + 10 + 0) / 3 = 23.3
  EXPECT_EQ(t.TotalSemaine(10).texte, " 23 %");
  EXPECT_EQ(Cellule(99, 10), "?");
  EXPECT_EQ(t.CelluleTotal(99).texte, "?");
  EXPECT_EQ(t.TotalSemaine(30).texte, "?");  // not selected
  EXPECT_EQ(t.CoursDeCellule(1, 10), (std::vector<uint32_t>{100, 101}));
  EXPECT_EQ(t.CoursDeCellule(2, 0), (std::vector<uint32_t>{101}));
}

TEST_F(Occupation, SemaineFerieeIndisponibleEtSansPlace) {
  m.feriees = {11};
  m.places[{1, 12}] = {20, 20, 0};   // no place counts: 100 % in total mode, left out
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_TRUE(t.CelluleSemaine(1, 11).ferie);
  EXPECT_EQ(Cellule(1, 11), "F");
  EXPECT_EQ(t.TotalSemaine(11).texte, "F");
  EXPECT_EQ(Cellule(1, 12), "100 %");
  EXPECT_EQ(t.CelluleTotal(1).texte, " 60 %");  // weeks 10 and 13 only

  // Holidays counted: the week is an ordinary one.
  r.joursFeries = true;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 11), " 60 %");

  // Partial mode: unavailable the whole week shows "I" and leaves the mean;
  // the available places are lowered to the weekly maximum.
  r.joursFeries = false;
  r.totale = false;
  m.places[{1, 12}] = {20, 4, 16};
  m.places[{1, 13}] = {20, 0, 5};  // 12 places of 15
  m.ressources[0].maxPlacesSemaine = 12;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_TRUE(t.CelluleSemaine(1, 12).indisponible);
  EXPECT_EQ(Cellule(1, 13), "100 %");  // 12 of min(15, 12)
  EXPECT_EQ(Cellule(1, 10), "100 %");  // 12 of min(20, 12)
  EXPECT_EQ(t.CelluleTotal(1).texte, "100 %");
  EXPECT_TRUE(t.RessourcesSurOccupees().empty());
  // The weekly total of week 12 leaves the unavailable resource out.
  EXPECT_EQ(t.TotalSemaine(12).texte, "  5 %");  // (10 + 0) / 2
}

TEST_F(Occupation, TempsEtSurOccupation) {
  r.enTaux = false;
  m.places[{2, 10}] = {20, 19, 0};  // 1 place = 30 minutes available, 60 used
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 10), "6h00 / 10h00");
  EXPECT_EQ(Cellule(2, 10), "1h00 / 0h30");
  EXPECT_TRUE(t.CelluleSemaine(2, 10).surOccupee);
  EXPECT_FALSE(t.CelluleSemaine(2, 11).surOccupee);
  EXPECT_EQ(t.CelluleTotal(2).texte, "4h00 / 30h30");
  EXPECT_EQ(t.TotalSemaine(10).texte, "7h00 / 20h30");
  EXPECT_EQ(t.RessourcesSurOccupees(), std::vector<uint32_t>{2});
  r.dureeBrute = true;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 10), "6h00");

  // Rates: above 100 is over-occupied too.
  r = {};
  r.semaines = D::Plage(10, 10);
  m.minutes[{100, 3, 10}] = 660;  // 22 places of 20
  m.cours.push_back(Cours(102, {Lien(3, 0)}));
  m.minutes[{102, 3, 10}] = 660;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(3, 10), "110 %");
  EXPECT_EQ(Cellule(2, 10), "200 %");  // 2 places of the one that counts
  EXPECT_EQ(t.RessourcesSurOccupees(), (std::vector<uint32_t>{2, 3}));
}

TEST_F(Occupation, FiltresPeresEtCoursExtraits) {
  m.cours[0].pere = true;
  m.cours[1].extrait = false;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 10), " 10 %");  // the father leaves, its sons count
  r.coursExtraits = true;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(1, 10), "  0 %");
  EXPECT_EQ(Cellule(2, 10), "  0 %");
  // A course counts only in the weeks of both the course and the link.
  r.coursExtraits = false;
  m.cours[1].liens[1].semaines = D::Plage(12, 52);
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(2, 11), "  0 %");
  EXPECT_EQ(Cellule(2, 12), " 10 %");
}

TEST_F(Occupation, DiplomesTdEtGroupesDeSalles) {
  m.ressources = {Ressource(10, 2, "BTS"), Ressource(11, 3, "BTS TD1"), Ressource(20, 5, "Salle A"),
                  Ressource(21, 5, "Amphis"), Ressource(22, 5, "Vide")};
  m.ressources[3].groupeDeSalles = true;
  m.ressources[3].nombreSalles = 3;
  m.ressources[4].groupeDeSalles = true;
  m.cours = {Cours(100, {Lien(11, 3), Lien(20, 5), Lien(21, 5)})};
  m.minutes[{100, 11, 10}] = 120;
  m.minutes[{100, 20, 10}] = 120;
  m.groupes[{21, 10}] = 2;
  m.groupes[{21, 11}] = 3;
  ASSERT_EQ(Calculer(GenreListeDiplomes), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(11, 10), " 20 %");  // the TD's row only
  EXPECT_EQ(Cellule(10, 10), "  0 %");
  EXPECT_EQ(t.Occupation(20), nullptr);  // rooms are not of this display

  ASSERT_EQ(Calculer(GenreListeSalles), TypeIssueCalcul::Complet);
  EXPECT_EQ(Cellule(20, 10), " 20 %");
  EXPECT_EQ(Cellule(21, 10), " 2");
  EXPECT_EQ(t.CelluleTotal(21).texte, " 3/ 3");
  EXPECT_EQ(t.CelluleTotal(22).texte, "?");  // a group without rooms
  EXPECT_EQ(t.TotalSemaine(10).texte, " 20 %");  // the groups stay out of the totals
}

TEST_F(Occupation, SansSemaineSansPlacesParHeureEtInterruption) {
  r.semaines = DomaineVide;
  ASSERT_EQ(Calculer(), TypeIssueCalcul::Complet);
  ASSERT_NE(t.Occupation(3), nullptr);
  EXPECT_EQ(t.CelluleTotal(1).texte, "  0 %");
  EXPECT_TRUE(t.SemainesSelectionnees().empty());

  r.semaines = D::Plage(10, 13);
  m.parHeure = 0;
  EXPECT_EQ(Calculer(), TypeIssueCalcul::SansPlacesParHeure);
  EXPECT_EQ(Cellule(1, 10), "?");
  EXPECT_TRUE(t.RessourcesSurOccupees().empty());

  m.parHeure = 2;
  m.pas = 0;
  m.arretAuPas = 2;
  EXPECT_EQ(Calculer(), TypeIssueCalcul::Interrompu);
  EXPECT_EQ(t.Occupation(3), nullptr);

  // A refresh asked while the walk runs leaves the running table alone.
  m.arretAuPas = -1;
  TTableOccupation* table = &t;
  TypePortTauxOccupation port = m.Port();
  TypeReglagesOccupation reglages = r;
  TypeIssueCalcul interieur = TypeIssueCalcul::Complet;
  port.Avancer = [&] {
    if (interieur == TypeIssueCalcul::Complet) interieur = table->Calculer(port, reglages, GenreListeProfesseurs);
    return false;
  };
  EXPECT_EQ(t.Calculer(port, r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  EXPECT_EQ(interieur, TypeIssueCalcul::DejaEnCours);
  EXPECT_EQ(Cellule(1, 10), " 60 %");
}

}  // namespace
}  // namespace vt::essai
