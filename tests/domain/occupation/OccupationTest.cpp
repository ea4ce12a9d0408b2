/*
 * Checks the 32-bit occupation codes, flags above a number in one word per place, and the code
 * that builds, merges and writes them. Most tests replace the tables with lambdas installed in a
 * port, run one calculation and compare the arrays or the calls it made; one fixture reads a real
 * availability table instead. The working-day context, the grid and the ports are shared by the
 * whole process, so what a test installs has to be put back before its locals or fixture
 * disappear. Later tests cover old companion files, room counters and the closing of a series of
 * changed courses.
 */
#include "domain/occupation/Occupation.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>
#include <vector>

#include "base/temps/Grille.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using essai::Semaines;

// Five working days of 20 places for one test, and the defaults put back.
struct GrilleEssai {
  // The context receives the address of the member ouvres, which is built before this body runs.
  // An instance must therefore stay alive as long as the grid is in use.
  GrilleEssai() : ouvres(TypeEnsembleJours((1u << 2) | (1u << 3) | (1u << 4) | (1u << 5) | (1u << 6))) {
    TTempsVT::InstallerContexte(&ouvres, 0, 0, 0);
    InitialiserGrille();
  }
  // A destructor body runs before the members are destroyed, so the context drops its pointer
  // while ouvres still exists. The grid is then built again from the default context.
  ~GrilleEssai() {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
  }
  TJoursOuvres ouvres;
};

// The codes add up by flag: 0x40000000 for i, 0x20000000 for it, and 0x18000000 for v and vt
// together. With the four flags and a full value, 0x78000000 | 0x03FFFFFF gives 0x7BFFFFFF; bit 26
// stays clear because the value is masked before it is merged.
TEST(CodeOccupation, CoderEtDecoder) {
  struct Cas {
    bool i, it, v, vt;
    uint32_t valeur, code;
  };
  const Cas cas[] = {
      {false, false, false, false, 0, 0},
      {true, false, false, false, 5, 0x40000005},
      {true, true, false, false, 5, 0x60000005},
      {false, true, false, false, 5, 5},  // all weeks without the kind means nothing
      {false, false, true, true, 0, 0x18000000},
      {true, true, true, true, 0xFFFFFFFF, 0x7BFFFFFF},  // the value keeps its 26 bits
  };
  for (const Cas& c : cas) {
    const uint32_t code = CoderOccupation(c.i, c.it, c.v, c.vt, c.valeur);
    EXPECT_EQ(code, c.code);
    uint32_t valeur;
    bool i, it, v, vt;
    // The return value tells whether the wish holds for all weeks; the value and the flags come
    // back through the reference arguments.
    EXPECT_EQ(DecoderOccupation(code, valeur, i, it, v, vt), c.v && c.vt);
    EXPECT_EQ(valeur, c.valeur & MasqueValeurOccupation);
    EXPECT_EQ(i, c.i);
    // The all-weeks flag is dropped when coding without its kind, so the fourth case comes back as
    // false although true was passed in.
    EXPECT_EQ(it, c.i && c.it);
    EXPECT_EQ(v, c.v);
  }
}

TEST(CodeOccupation, FusionEtCumul) {
  GrilleEssai grille;
  TTableauParPlace a(3), b(3);
  a[0] = BitIndispo | BitIndispoToutesSemaines;
  b[0] = BitIndispo | BitIndispoToutesSemaines | 7;
  a[1] = BitIndispo;
  b[2] = BitVoeu | 9;
  // The merge writes its result into the second argument, so it works on a copy and b can serve
  // again for the forced call.
  TTableauParPlace f = b;
  FusionnerIndicateursOccupation(a, f, false);
  EXPECT_EQ(f[0], BitIndispo | BitIndispoToutesSemaines) << "both all weeks; the value goes";
  EXPECT_EQ(f[1], BitIndispo);
  EXPECT_EQ(f[2], BitVoeu);
  f = b;
  FusionnerIndicateursOccupation(a, f, true);
  EXPECT_EQ(f[1], BitIndispo | BitIndispoToutesSemaines) << "forced: every unavailable place";
  EXPECT_EQ(f[2], BitVoeu | BitVoeuToutesSemaines);

  TTableauParPlace s(3), c(3);
  s[0] = 4;
  s[1] = 4;
  s[2] = 4 | BitVoeu;
  c[1] = 4;
  c[2] = 6;
  // The second array is the accumulator. An empty place takes the incoming number (0 and 4 give
  // 4), equal numbers stay, and different ones (6 and 4) become the full value mask, which stands
  // for several courses. Flags of the source are carried over.
  CumulerOccupation(s, c, 100);
  EXPECT_EQ(c[0], 4u);
  EXPECT_EQ(c[1], 4u) << "the same course twice keeps its number";
  EXPECT_EQ(c[2], MasqueValeurOccupation | BitVoeu) << "two courses: several";
}

// Two conventions live side by side: the arrays throw on a bad index, while the bit set of places
// answers false. Week index 52 is accepted and 53 is the first one refused.
TEST(CodeOccupation, IndicesHorsBornesSontDesErreurs) {
  TTableauParPlace t(4);
  EXPECT_THROW(t[4] = 1, ERangeError);
  EXPECT_THROW(t.Lire(100), ERangeError);
  TTableauDomaine d(2);
  d.Ecrire(1, Semaines({3}));
  EXPECT_EQ(d.Lire(1), Semaines({3}));
  EXPECT_THROW(d.Ecrire(2, Semaines({3})), ERangeError);
  EXPECT_THROW(d.Lire(2), ERangeError);
  POccupationHebdomadaire h = CreerOccupationHebdomadaire(DomainePlein);
  EXPECT_NO_THROW(h->Semaine(52));
  EXPECT_THROW(h->Semaine(53), ERangeError);
  TypeOccupation o;
  CreerOccupation(o);
  // Each element of the set holds 32 places, so size * 32 is the first place past its end.
  EXPECT_FALSE(MarquerPlaceOccupation(o, uint32_t(o.size() * 32)));
  EXPECT_FALSE(PlaceDansOccupation(o, 0xFFFFFFFF));
}

// A resource with its courses and availability records, behind the port.
class GrillesTest : public ::testing::Test {
 protected:
  // The lambdas capture this and read the fixture's fields when called, so a test may fill in
  // courses, kind or refusals after this has run.
  void SetUp() override {
    n = NombrePlaces();
    TypePortOccupation port;
    port.GenreRessourceCourante = [this] { return genre; };
    port.NombreSallesRessourceCourante = [this] { return nombreSalles; };
    // A record passes when its kind matches and it shares at least one week with those asked for.
    // It is handed over whole, with its weeks not cut down to the request.
    port.DisponibilitesRessourceCourante = [this](TypeGenreDisponibilite g, const TypeDomaineHebdomadaire& w,
                                                  const auto& f) {
      for (auto& d : disponibilites)
        if (d.genre == g && !(IntersectionDomaines(d.semaines, w).EstVide())) f(d);
    };
    port.DisponibilitesCoursCourant = [this](TypeGenreDisponibilite g, const auto& f) {
      for (auto& d : disponibilites)
        if (d.genre == g) f(d);
    };
    // Both filter arguments are ignored and the full list is handed over, so skipping fathers and
    // unplaced courses is left to the calculation being tested.
    port.CoursDeLaRessourceCourante = [this](const TypeDomaineHebdomadaire&, bool, const auto& f) {
      for (auto& c : cours) f(c);
    };
    port.SupprimerDisponibilitesCoursDuGenre = [this](TypeGenreDisponibilite) {
      appels.push_back("supprimer");
      return true;
    };
    port.EnleverDisponibiliteCours = [this](TypeGenreDisponibilite, uint32_t a, uint32_t b,
                                            const TypeDomaineHebdomadaire&) {
      appels.push_back("enlever " + std::to_string(a) + "-" + std::to_string(b));
      return true;
    };
    // The call is logged before the answer is given, so a refused range still shows in appels. A
    // range is refused by its first place only.
    port.AjouterDisponibiliteCours = [this](TypeGenreDisponibilite, uint32_t a, uint32_t b,
                                            const TypeDomaineHebdomadaire&) {
      appels.push_back(std::to_string(a) + "-" + std::to_string(b));
      return a != refuser;
    };
    port.SupprimerDisponibilitesRessource = [] { return true; };
    port.AjouterDisponibiliteRessource = [this](TypeGenreDisponibilite, uint32_t a, uint32_t,
                                                const TypeDomaineHebdomadaire&) { return a != refuser; };
    InstallerPortOccupation(port);
  }
  // The installed lambdas hold a pointer to this fixture, so the port is emptied before the object
  // is destroyed.
  void TearDown() override {
    InstallerPortOccupation({});
    LibererOccupationHebdomadaireCourante();
  }
  // Relation and course get the same weeks. The parameter place is the position in the grid,
  // whereas c.place is the flag saying that the course is placed.
  TypeCoursDeRessource Cours(uint32_t numero, uint32_t place, uint32_t duree, TypeDomaineHebdomadaire w) {
    TypeCoursDeRessource c;
    c.cours = numero;
    c.place = true;
    c.placeCours = place;
    c.duree = duree;
    c.semainesRelation = w;
    c.domaineCours = w;
    return c;
  }
  GrilleEssai grille;
  uint32_t n = 0;
  uint8_t genre = 0;
  uint32_t nombreSalles = 1;
  // No range starts at this place, so by default nothing is refused.
  uint32_t refuser = 0xFFFFFFFF;
  std::vector<TypeDisponibiliteLue> disponibilites;
  std::vector<TypeCoursDeRessource> cours;
  std::vector<std::string> appels;
};

// Course 4 covers places 2 and 3 in weeks 1 and 2; course 6 comes later in the list and replaces
// it at place 3 in week 2 only. Course 9 starts at n - 1 with a length of 3, so its last two
// places fall outside the grid. The all-weeks bit is relative to the weeks asked for: {1, 2}
// covers the request, the wish of week 2 does not.
TEST_F(GrillesTest, CodeDOccupationDesPlacesDUneRessource) {
  cours = {Cours(4, 2, 2, Semaines({1, 2})), Cours(6, 3, 1, Semaines({2})), Cours(4, 8, 1, Semaines({1})),
           Cours(9, n - 1, 3, Semaines({1}))};
  TypeCoursDeRessource pere = Cours(11, 10, 1, Semaines({1}));
  pere.pere = true;
  TypeCoursDeRessource nonPlace = Cours(12, 11, 1, Semaines({1}));
  nonPlace.place = false;
  cours.push_back(pere);
  cours.push_back(nonPlace);
  disponibilites = {{TypeGenreDisponibilite::GRDisponibilite, 0, 0, Semaines({1, 2})},
                    {TypeGenreDisponibilite::GRVoeu, 5, 0xFFFFFFFF, Semaines({2})}};
  CalculerOccupationHebdomadaire(true, Semaines({1, 2}));
  const TypeOccupationHebdomadaire& t = *OccupationHebdomadaireCourante();
  EXPECT_EQ(t.tableaux[1][0], BitIndispo | BitIndispoToutesSemaines);
  EXPECT_EQ(t.tableaux[1][2], 4u);
  EXPECT_EQ(t.tableaux[2][3], 6u) << "a later course takes the place in the week array";
  EXPECT_EQ(t.tableaux[1][3], 4u);
  EXPECT_EQ(t.tableaux[2][5], BitVoeu) << "a wish of some weeks only";
  EXPECT_EQ(t.tableaux[2][n - 1], BitVoeu) << "a range ending past the grid is clamped to it";
  EXPECT_EQ(t.tableaux[1][n - 1], 9u) << "a course at the last place marks only that place";
  EXPECT_EQ(t.tableaux[1][10], 0u) << "fathers are skipped";
  EXPECT_EQ(t.tableaux[1][11], 0u) << "courses not placed are skipped";

  // The occupation of a class with its related resources: several courses at one place.
  genre = 2;
  TTableauParPlace p(n);
  p[2] = BitVoeu | 77;
  cours = {Cours(4, 2, 1, Semaines({1})), Cours(6, 2, 1, Semaines({1})), Cours(5, 3, 1, Semaines({1})),
           Cours(5, 3, 1, Semaines({1}))};
  // This form adds to the array it is given: the wish flag already at place 2 survives. Courses 4
  // and 6 meet there and give the full mask, while course 5 listed twice at place 3 keeps its
  // number.
  CalculerOccupationRessourceCourante(true, DomainePlein, p);
  EXPECT_EQ(p[2], BitVoeu | MasqueValeurOccupation);
  EXPECT_EQ(p[3], 5u);
}

// For this kind the value is a count of courses, not a course number. At place 4, week 5 has three
// courses for three rooms and is saturated; week 6 has only course 1 and is not. Array 0 is the
// summary over the weeks.
TEST_F(GrillesTest, GroupeDeSallesSature) {
  genre = 5;
  nombreSalles = 3;
  cours = {Cours(1, 4, 1, Semaines({5, 6})), Cours(2, 4, 1, Semaines({5})), Cours(3, 4, 1, Semaines({5}))};
  disponibilites = {{TypeGenreDisponibilite::GRDisponibilite, 7, 7, Semaines({5})}};
  CalculerOccupationHebdomadaire(true, Semaines({5, 6}));
  const TypeOccupationHebdomadaire& t = *OccupationHebdomadaireCourante();
  EXPECT_EQ(t.tableaux[5][4], 3u);
  EXPECT_EQ(SemainesSalleSaturee(), Semaines({5}));
  EXPECT_EQ(t.tableaux[0][4], 3u);
  EXPECT_EQ(t.tableaux[0][7], BitIndispo) << "the summary marks an unavailability of some weeks";
}

TEST_F(GrillesTest, DisponibilitesDeRessourceParPlace) {
  disponibilites = {{TypeGenreDisponibilite::GRVoeu, 1, 2, Semaines({1})},
                    {TypeGenreDisponibilite::GRDisponibilite, 2, 2, DomainePlein}};
  TTableauParPlace p(n);
  p[1] = 8;
  // Flags are added to what the array already holds. Place 2 lies in both ranges and collects both
  // kinds, but only the unavailability covers weeks 1 and 2 and earns its all-weeks bit.
  CalculerDisponibilitesRessourceCourante(p, Semaines({1, 2}));
  EXPECT_EQ(p[1], BitVoeu | 8u) << "a wish of some weeks: no all-weeks bit; the value stays";
  EXPECT_EQ(p[2], BitVoeu | BitIndispo | BitIndispoToutesSemaines);
}

// Marked places are written as runs of neighbours, so 3, 4, 5 and 9 become 3-5 and 9-9. Over the
// full year the old records of the kind are deleted first; for some weeks only, those weeks are
// removed from the whole grid instead. An empty set still deletes, which is how the records get
// cleared.
TEST_F(GrillesTest, EcritureDesDisponibilitesDUnCours) {
  TypeOccupation o;
  CreerOccupation(o);
  for (uint32_t p : {3u, 4u, 5u, 9u}) MarquerPlaceOccupation(o, p);
  EXPECT_TRUE(EcrireDisponibilitesCours(o, TypeGenreDisponibilite::GRVoeu, DomainePlein));
  EXPECT_EQ(appels, (std::vector<std::string>{"supprimer", "3-5", "9-9"}));

  appels.clear();
  ViderOccupation(o);
  EXPECT_TRUE(EcrireDisponibilitesCours(o, TypeGenreDisponibilite::GRVoeu, DomainePlein));
  EXPECT_EQ(appels, (std::vector<std::string>{"supprimer"}));

  appels.clear();
  MarquerPlaceOccupation(o, 3);
  MarquerPlaceOccupation(o, 9);
  refuser = 3;
  EXPECT_FALSE(EcrireDisponibilitesCours(o, TypeGenreDisponibilite::GRVoeu, Semaines({4})))
      << "a refused write is reported";
  // Place 9 was marked too, yet 9-9 is not in the log: writing stops at the first refusal, after
  // the removal has already been done.
  EXPECT_EQ(appels, (std::vector<std::string>{"enlever 0-" + std::to_string(n - 1), "3-3"}));

  TTableauParPlace p(n);
  p[3] = BitIndispo;
  EXPECT_FALSE(EcrireDisponibilitesRessource(p));
  refuser = 0xFFFFFFFF;
  EXPECT_TRUE(EcrireDisponibilitesRessource(p));

  disponibilites = {{TypeGenreDisponibilite::GRVoeu, 2, 3, DomainePlein},
                    {TypeGenreDisponibilite::GRVoeu, n - 1, 0xFFFFFFF0, DomainePlein}};
  // Reading replaces the content of the set: place 9, marked earlier, is gone afterwards. The
  // second range ends close to the 32-bit limit and must be cut to the grid before its places are
  // walked.
  LireDisponibilitesCours(o, TypeGenreDisponibilite::GRVoeu);
  EXPECT_TRUE(PlaceDansOccupation(o, 2) && PlaceDansOccupation(o, 3) && !PlaceDansOccupation(o, 9));
  EXPECT_TRUE(PlaceDansOccupation(o, n - 1));
}

// The result is the number of files removed. Version 7 removes none, version 5 removes the rlp
// file, and version 4 then removes the DIS file, the rlp one being already gone. The base name is
// matched without regard to case, but another base name or a further suffix such as .bak keeps a
// file.
TEST(FichiersAnnexes, SeulsLesCompagnonsDesAnciennesVersionsPartent) {
  // The process number keeps test runs going on at the same time out of each other's directory.
  const auto dossier = std::filesystem::temp_directory_path() / ("annexes_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dossier);
  for (const char* nom : {"Base.vlt", "base.DIS", "BASE.rlp", "Base.dis.bak", "Autre.DIS", "Base.txt"})
    std::ofstream(dossier / nom) << "x";
  auto existe = [&](const char* nom) { return std::filesystem::exists(dossier / nom); };
  EXPECT_EQ(SupprimerFichiersAnnexesObsoletes(dossier / "Base.vlt", TypeVersion::De("", 7, 0, 0, 0)), 0u);
  EXPECT_EQ(SupprimerFichiersAnnexesObsoletes(dossier / "Base.vlt", TypeVersion::De("", 5, 0, 0, 0)), 1u);
  EXPECT_TRUE(existe("base.DIS"));
  EXPECT_FALSE(existe("BASE.rlp"));
  EXPECT_EQ(SupprimerFichiersAnnexesObsoletes(dossier / "Base.vlt", TypeVersion::De("", 4, 0, 0, 0)), 1u);
  EXPECT_FALSE(existe("base.DIS"));
  for (const char* nom : {"Base.vlt", "Base.dis.bak", "Autre.DIS", "Base.txt"}) EXPECT_TRUE(existe(nom)) << nom;
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace vt

#include "data/disponibilites/SupDisponibilite.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

// Without a port, the grids read the availability table of the base.
class GrillesSurTables : public essai::BaseTables {
 protected:
  // The availability tables are registered before the base set-up runs, and the resource is
  // created after it, once its table can be looked up. The cast is unchecked and relies on the
  // base providing the test version of that table.
  void SetUp() override {
    EnregistrerTablesDisponibilites();
    BaseTables::SetUp();
    ressource = static_cast<essai::TTableRessourcesEssai*>(Table("RESSOURCE"))->Creer(1, "P1");
  }
  GrilleEssai grille;
  uint32_t ressource = 0;
};

TEST_F(GrillesSurTables, DisponibilitesLuesDansLaTable) {
  TypeDisponibiliteXi d{};
  d.Article = ressource;
  d.Genre = GRDisponibilite;
  d.PlaceDebut = 2;
  d.PlaceFin = 0xFFFFFFF0;  // beyond the grid: clamped when read
  d.Domaine = DomainePlein.Semaines();
  uint32_t n = 0;
  ASSERT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  // The calculation takes no resource number: it works on the current record of the resource
  // table, so the record must be read first.
  XiLire(Table("RESSOURCE")->Xi(), ressource);
  TTableauParPlace p(NombrePlaces());
  CalculerDisponibilitesRessourceCourante(p, Semaines({1, 2}));
  EXPECT_EQ(p[1], 0u);
  EXPECT_EQ(p[2], BitIndispo | BitIndispoToutesSemaines);
  EXPECT_EQ(p[NombrePlaces() - 1], BitIndispo | BitIndispoToutesSemaines);
}

}  // namespace
}  // namespace vt

#include "domain/occupation/OccupationSalles.h"

namespace vt {
namespace {

// Room 7 is reported once for week 1 and twice for week 2, so the maximum is 2 over weeks {1, 2}
// but 1 over {1, 3}. The counters start at zero, so comptes[0] is week 1 and comptes[2] is week 3.
TEST(OccupationSalles, CompteursParSemaineEtMaximum) {
  GrilleEssai grille;
  TypePortRelationsSalles port;
  port.RessourceCourante = [] { return 7u; };
  port.SallesDuCoursCourant = [](const auto& f) {
    f(7, Semaines({1, 2}));
    f(7, Semaines({2}));
    f(8, Semaines({2, 3}));
  };
  InstallerPortRelationsSalles(port);
  EXPECT_EQ(NombreMaxRelationsRessourceDuCours(Semaines({1, 2})), 2u);
  EXPECT_EQ(NombreMaxRelationsRessourceDuCours(Semaines({1, 3})), 1u);
  uint32_t maximum = 0;
  std::array<uint32_t, 52> comptes{};
  OccupationGroupeDeSallesDuCours(7, Semaines({1, 2, 3}), maximum, comptes);
  EXPECT_EQ(maximum, 2u);
  EXPECT_EQ(comptes[0], 1u);
  EXPECT_EQ(comptes[2], 0u) << "room 8 is not one of room 7's";
  EXPECT_EQ(NombreSallesDuCoursDansGroupe(7), 2u);

  TypePortOccupation occupation;
  occupation.CalculerOccupationRessource = [](const TypeDomaineHebdomadaire&, TTableauParPlace& t, bool) {
    t[0] = 5 | BitIndispo;
    t[3] = 2;
  };
  InstallerPortOccupation(occupation);
  EXPECT_EQ(OccupationMaxRessource(DomainePlein), 5u) << "the flags are no count";
  // Leaving out place 0, which holds the 5, leaves the 2 of place 3 as the highest count.
  EXPECT_EQ(OccupationMaxRessourceHorsPlaces(DomainePlein, {0}), 2u);
  InstallerPortOccupation({});
  InstallerPortRelationsSalles({});
}

// ---- Closing a series of changes ----------------------------------------------------------------

// A son listed with its father leaves its family's refresh to the father: the
// list must still hold the father when the son is asked about, and is empty
// once the series is closed.
TEST(CoursModifies, UnFilsDontLePereEstListeNeRafraichitPasSaFamille) {
  // The new port is a copy of the current one with four entries replaced. Some of these capture
  // locals by reference, so the saved port must be put back before the test returns.
  const TypePortOccupation avant = PortOccupation();
  constexpr uint32_t pere = 4, fils = 5, seul = 9;
  std::vector<std::pair<uint32_t, bool>> actualises;
  int affichages = 0;
  TypePortOccupation port = avant;
  port.CoursLisible = [](uint32_t cours) { return cours != 7; };
  // The answer depends on the list as it stands at the moment of the call. Were the list emptied
  // before the loop, course 5 would be refreshed with its family and give {5, true}.
  port.PereDuCoursListe = [](uint32_t cours) { return cours == fils && ContientIndice(CoursModifies(), pere); };
  port.ActualiserCours = [&](uint32_t cours, bool famille) { actualises.emplace_back(cours, famille); };
  port.ActualiserAffichages = [&] { ++affichages; };
  InstallerPortOccupation(port);
  ViderCoursModifies();
  for (uint32_t c : {fils, 7u, pere, seul}) AjouterIndice(CoursModifies(), c);
  ActualiserCoursModifies();
  // The courses went in as 5, 7, 4, 9 and are refreshed in ascending order. Course 7 cannot be
  // read and is skipped without stopping the series.
  const std::vector<std::pair<uint32_t, bool>> attendus{{pere, true}, {fils, false}, {seul, true}};
  EXPECT_EQ(actualises, attendus);
  EXPECT_EQ(affichages, 1);
  EXPECT_EQ(CoursModifies().Nombre, 0u);
  // An empty series refreshes no display.
  ActualiserCoursModifies();
  EXPECT_EQ(affichages, 1);
  InstallerPortOccupation(avant);
}

}  // namespace
}  // namespace vt
