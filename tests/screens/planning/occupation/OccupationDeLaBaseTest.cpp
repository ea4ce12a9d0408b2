// The occupation over a real base: placed and unplaced courses, the
// uncounted places of the user, teachers and room groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <QApplication>
#include <QTest>

#include "data/disponibilites/SupDisponibilite.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

class OccupationBase : public BaseSemainesOuvrees {
 protected:
  void EnregistrerAutresTables() override {
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  void Indisponible(uint32_t ressource, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  }
  void SetUp() override {
    BaseSemainesOuvrees::SetUp();
    PlacesNonComptabilisees().fill(0);
  }
  void TearDown() override {
    PlacesNonComptabilisees().fill(0);
    BaseSemainesOuvrees::TearDown();
  }
};

TEST_F(OccupationBase, CoursPlacesNonPlacesEtPlacesNonComptees) {
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Ada", "ADA");
  const uint32_t bob = Creer(TypeGenreRessource::Professeur, "Bob", "BOB");
  const uint32_t place = Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 4);  // Monday, places 4-5
  Relation(place, ada, Sem(1, 52));
  const uint32_t libre = Cours(0, Sem(10, 12));  // 2 weeks of 2 places to place among 3
  ModifierCours(libre, [](TypeCoursXi& c) { c.nombreSemaines = 2; });
  Relation(libre, ada, Sem(1, 52));
  Relation(libre, bob, Sem(1, 52));

  TypeReglagesOccupation r;
  r.enTaux = false;
  r.semaines = D::Plage(10, 12);
  TTableOccupation t;
  ASSERT_EQ(t.Calculer(PortTauxOccupationDeLaBase(r), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  ASSERT_EQ(t.Ressources().size(), 2u);
  // 120 minutes over three potential weeks: 40 each; the placed course 60.
  EXPECT_EQ(t.CelluleSemaine(ada, 10).texte, "1h40 / 50h00");
  EXPECT_EQ(t.CelluleSemaine(ada, 12).texte, "0h40 / 50h00");
  EXPECT_EQ(t.CelluleSemaine(bob, 11).texte, "0h40 / 50h00");
  EXPECT_EQ(t.CoursDeCellule(ada, 12), std::vector<uint32_t>{libre});

  // Unplaced courses not counted; Monday's 5th place never counts.
  r.coursNonPlaces = false;
  MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), 5, true);
  ASSERT_EQ(t.Calculer(PortTauxOccupationDeLaBase(r), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  EXPECT_EQ(t.CelluleSemaine(ada, 10).texte, "0h30 / 49h30");
  EXPECT_EQ(t.CelluleSemaine(bob, 10).texte, "0h00 / 49h30");
}

TEST_F(OccupationBase, IndisponibilitesEnModePartiel) {
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Ada", "ADA");
  const uint32_t place = Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 4);
  Relation(place, ada, Sem(1, 52));
  Indisponible(ada, 20, 99, Sem(10, 10));  // Tuesday to Friday of week 10
  Indisponible(ada, 0, 99, Sem(11, 11));   // the whole of week 11
  TypeReglagesOccupation r;
  r.totale = false;
  r.semaines = D::Plage(10, 12);
  TTableOccupation t;
  ASSERT_EQ(t.Calculer(PortTauxOccupationDeLaBase(r), r, GenreListeProfesseurs), TypeIssueCalcul::Complet);
  EXPECT_EQ(t.CelluleSemaine(ada, 10).texte, " 10 %");  // 2 places of the 20 left on Monday
  EXPECT_TRUE(t.CelluleSemaine(ada, 11).indisponible);
  EXPECT_EQ(t.CelluleSemaine(ada, 12).texte, "  0 %");
}

// A room group lists its rooms under it, each room once; the group shows
// the most rooms used at once and stays out of the weekly totals.
TEST_F(OccupationBase, SallesDesGroupesSousLeurGroupe) {
  const uint32_t a = Salle("Amphi A");  // before its group in the table
  const uint32_t seule = Salle("Seule");
  const uint32_t groupe = Salle("Amphis", 2);
  const uint32_t b = Salle("Amphi B");
  ASSERT_NE(Lier(groupe, a), 0u);
  ASSERT_NE(Lier(groupe, b), 0u);
  for (uint32_t salle : {a, b}) {
    const uint32_t c = Cours(Sem(10, 10), Sem(10, 10), TypeEtatCours::Pose, false, 4);  // Monday, places 4-5
    Relation(c, salle, Sem(1, 52));
  }
  TypeReglagesOccupation r;
  r.semaines = D::Plage(10, 10);
  TTableOccupation t;
  ASSERT_EQ(t.Calculer(PortTauxOccupationDeLaBase(r), r, GenreListeSalles), TypeIssueCalcul::Complet);
  std::vector<std::pair<uint32_t, uint32_t>> lignes;  // resource, main row
  for (const TypeRessourceOccupation& x : t.Ressources()) lignes.emplace_back(x.numero, x.principale);
  const auto rang = [&](uint32_t n) {
    return std::find(lignes.begin(), lignes.end(), std::make_pair(n, n == a || n == b ? groupe : 0u)) - lignes.begin();
  };
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_LT(rang(seule), 4);
  EXPECT_EQ(rang(a) + rang(b), 2 * rang(groupe) + 3) << "the two rooms right under their group";
  EXPECT_EQ(t.CelluleSemaine(groupe, 10).texte, " 2");
  EXPECT_EQ(t.CelluleTotal(groupe).texte, " 2/ 2");
  EXPECT_EQ(t.CelluleSemaine(a, 10).texte, "  2 %");  // 2 places of 100
  EXPECT_EQ(t.TotalSemaine(10).texte, "  1 %");  // 2, 2 and 0 over three rooms
}

// The display's rows follow the teachers' list: by name when it opens, by
// occupation total after a click on the names' "Total" title, by name again
// after a click on the other title; the selected teacher stays selected, and
// the list gets its former criterion back when the display closes.
TEST_F(OccupationBase, TriDesLignesParTotal) {
  const uint32_t cy = Creer(TypeGenreRessource::Professeur, "Cy");
  const uint32_t ada = Creer(TypeGenreRessource::Professeur, "Ada");
  const uint32_t bob = Creer(TypeGenreRessource::Professeur, "Bob");
  for (const auto& [prof, nombre] : {std::pair{ada, 3}, std::pair{bob, 1}, std::pair{cy, 2}}) {
    ASSERT_NE(Lier(prof, prof), 0u);  // the teacher's row of the list
    for (int i = 0; i < nombre; ++i)
      Relation(Cours(Sem(10, 10), Sem(10, 10), TypeEtatCours::Pose, false, uint32_t(4 * i)), prof, Sem(1, 52));
  }
  TypeReglagesOccupation r;
  r.enTaux = false;
  r.semaines = D::Plage(10, 10);
  FabriquePortTauxOccupation() = [](const TypeReglagesOccupation& x) { return PortTauxOccupationDeLaBase(x); };
  PortsTriRessources().AffichageOccupation = OccupationAffichee;
  PortsTriRessources().TauxOccupation = TotalOccupationAffiche;
  TypeEtatTri& tri = EtatTri(TypeListeTriee::Enseignants);
  const uint8_t avant = uint8_t(NumeroColonneProfesseur("ColProfPrenom"));
  tri.Courant = avant;
  const auto lignes = [](const TFicheListeSallesTauxOccupation& f) {
    std::vector<uint32_t> numeros;
    for (const TypeRessourceOccupation& x : f.Table().Ressources()) numeros.push_back(x.numero);
    return numeros;
  };
  {
    TFicheListeSallesTauxOccupation fiche(GenreListeProfesseurs);
    fiche.resize(600, 300);
    fiche.show();
    ASSERT_TRUE(fiche.Actualiser(r));
    EXPECT_FALSE(fiche.TrieParTotal());
    EXPECT_EQ(lignes(fiche), (std::vector<uint32_t>{ada, bob, cy}));
    TQLSkinListe* noms = fiche.ListeNoms();
    TKvdStringList* l = noms->Liste();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows()).center());  // Ada
    // A click on the sort strip over a column puts the list's one cursor there.
    const auto cliquer = [noms, l](int colonne) {
      const QPoint titre = l->RectangleCellule(colonne, 0).center();
      const QPoint bande = noms->BandeTris()->mapFromGlobal(l->viewport()->mapToGlobal(titre));
      QTest::mouseClick(noms->BandeTris(), Qt::LeftButton, {}, QPoint(bande.x(), noms->BandeTris()->height() / 2));
    };
    cliquer(1);
    EXPECT_TRUE(fiche.TrieParTotal());
    EXPECT_EQ(lignes(fiche), (std::vector<uint32_t>{bob, cy, ada}));  // one, two and three hours
    EXPECT_EQ(fiche.Selection(), std::vector<uint32_t>{ada});
    // A refresh keeps the order of the totals.
    ASSERT_TRUE(fiche.Actualiser(r));
    EXPECT_EQ(lignes(fiche), (std::vector<uint32_t>{bob, cy, ada}));
    cliquer(0);
    EXPECT_EQ(lignes(fiche), (std::vector<uint32_t>{ada, bob, cy}));
  }
  EXPECT_EQ(tri.Courant, avant);
  EXPECT_FALSE(OccupationAffichee());
  PortsTriRessources() = {};
  FabriquePortTauxOccupation() = {};
}

// Lunch takes its duration from the window, never more than the window's
// places that still count, nothing past the end of the day.
TEST(PlacesDejeuner, DureeDansLaFenetreComptee) {
  struct Cas {
    uint32_t debut, fin, duree, parJour;
    std::set<uint32_t> exclues;
    int64_t attendu;
  };
  const Cas cas[] = {
      {4, 8, 2, 20, {}, 2},        // two places of a four-place window
      {4, 8, 6, 20, {}, 4},        // longer than the window: the window
      {4, 8, 2, 20, {4, 5, 6}, 1},  // the user already leaves three out
      {8, 8, 2, 20, {}, 0},        // empty window
      {9, 4, 2, 20, {}, 0},        // reversed window
      {4, 10, 3, 6, {}, 2},        // the window runs past the day's six places
      {4, 8, 0, 20, {}, 0},        // no lunch duration
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PlacesDejeunerDuJour(c.debut, c.fin, c.duree, c.parJour,
                                   [&](uint32_t p) { return c.exclues.count(p) > 0; }),
              c.attendu)
        << c.debut << "-" << c.fin << " duree " << c.duree;
}

}  // namespace
}  // namespace vt::essai
