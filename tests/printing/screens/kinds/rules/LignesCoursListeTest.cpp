// The course list print's rows: which courses print, how many lines each
// takes, how blocks are fitted to pages and how periods are cut and framed.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "printing/screens/kinds/rules/LignesCoursListe.h"

namespace vt::impcours {
namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<std::pair<int, int>> plages) {
  TypeDomaineHebdomadaire d{};
  for (auto [a, b] : plages)
    for (int w = a; w <= b; ++w) d.Inclure(w);
  return d;
}

RessourceCours Ressource(uint32_t id, std::string texte, TypeDomaineHebdomadaire s, uint8_t style = 0) {
  return {id, std::move(texte), style, s};
}

CoursLu Cours(Etat etat = Etat::Pose, TypeDomaineHebdomadaire semaines = Semaines({{1, 10}})) {
  CoursLu c;
  c.etat = etat;
  c.domaine = semaines;
  c.valeurs.textes[TxMatiere] = "Maths";
  return c;
}

OptionsLignes Options() {
  OptionsLignes o;
  o.textePeriode = [](const CoursLu&, const TypeDomaineHebdomadaire& d) {
    return std::to_string(PremiereSemaineDomaine(d)) + " au " + std::to_string(DerniereSemaineDomaine(d));
  };
  o.texteSemaine = [](const CoursLu&, int w) { return "semaine " + std::to_string(w); };
  o.texteJourDansSemaine = [](const CoursLu&, int w) { return "le " + std::to_string(w); };
  o.seanceMobile = "séance mobile";
  o.seancesMobiles = "séances mobiles";
  return o;
}

// Every line as it is drawn.
std::vector<LigneCours> Lignes(std::vector<CoursLu> cours, const OptionsLignes& o) {
  const LignesCours lignes = ConstruireLignes(std::move(cours), o);
  std::vector<LigneCours> faites;
  for (size_t k = 0; k < lignes.size(); ++k) faites.push_back(lignes.Ligne(k));
  return faites;
}

TEST(PositionsAImprimer, EtatsEtPeresDesFils) {
  // 0 father (to place), 1 its son (placed), 2 a failed simple course, 3 placed.
  const std::map<int, Etat> etats{{0, Etat::APoser}, {1, Etat::Pose}, {2, Etat::EnEchec}, {3, Etat::Pose}};
  auto etat = [&](int p) { return etats.at(p); };
  auto pere = [](int p) { return p == 1 ? 0 : -1; };
  const uint8_t pose = 1u << uint8_t(Etat::Pose);
  struct Cas {
    std::vector<int> candidats;
    uint8_t etats;
    std::vector<int> attendu;
  } cas[] = {
      {{1}, pose, {0, 1}},                     // the son brings its father, first
      {{3, 1, 1, 0}, pose, {0, 1, 3}},         // ascending, each once
      {{0, 2}, pose, {}},                      // nothing in the asked states
      {{0, 1, 2, 3}, EtatsParDefaut, {0, 1, 2, 3}},  // by default the failed course too
      {{0, 1, 2, 3}, 0, {}},                   // an empty set prints nothing
  };
  for (const auto& c : cas) EXPECT_EQ(PositionsAImprimer(c.candidats, c.etats, etat, pere), c.attendu);
}

TEST(LignesCours, UneLigneParEnseignantClasseEtSalle) {
  auto c = Cours();
  c.profs = {Ressource(1, "Dupont", c.domaine), Ressource(2, "Martin", c.domaine)};
  c.classes = {Ressource(1, "G1", c.domaine, Gras | Souligne), Ressource(2, "G2", c.domaine),
               Ressource(3, "TD3", c.domaine, Gras | Italique)};
  c.salles = {Ressource(7, "S7", c.domaine)};
  for (bool redondance : {false, true}) {
    auto o = Options();
    o.redondance = redondance;
    const auto l = Lignes({c}, o);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].genre, GenreLigne::Premiere);
    EXPECT_EQ(l[0].lignesCouvertes, 3);
    EXPECT_EQ(l[1].genre, GenreLigne::Suivante);
    const std::vector<std::array<std::string, 3>> attendu{
        {"Dupont", "G1", "S7"}, {"Martin", "G2", ""}, {"", "TD3", ""}};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(l[i].textes[TxProf], attendu[i][0]);
      EXPECT_EQ(l[i].textes[TxClasse], attendu[i][1]);
      EXPECT_EQ(l[i].textes[TxSalle], attendu[i][2]);
      EXPECT_EQ(l[i].numero, int(i) + 1);
      // The other values: line 1 only, or repeated on request.
      EXPECT_EQ(l[i].textes[TxMatiere], i == 0 || redondance ? "Maths" : "") << i << redondance;
    }
    EXPECT_EQ(l[0].styles[ColClasse], Gras | Souligne);
    EXPECT_EQ(l[1].styles[ColClasse], 0);
    EXPECT_EQ(l[2].styles[ColClasse], Gras | Italique);
  }
}

TEST(LignesCours, ColonnesAbsentesEtSallesRepetees) {
  auto c = Cours();
  c.profs = {Ressource(1, "A", c.domaine), Ressource(2, "B", c.domaine), Ressource(3, "C", c.domaine)};
  c.salles = {Ressource(7, "S7", c.domaine), Ressource(8, "S8", c.domaine), Ressource(7, "S7", c.domaine)};
  auto o = Options();
  auto l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].textes[TxSalle], "S7 (2)");
  EXPECT_EQ(l[1].textes[TxSalle], "S8");
  EXPECT_EQ(l[2].textes[TxSalle], "");
  // Without the teacher column its list does not count.
  o.colProf = false;
  l = Lignes({c}, o);
  EXPECT_EQ(l.size(), 2u);
  o.colSalle = false;
  l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 1u);
  EXPECT_EQ(l[0].textes[TxSalle], "");
  // A resource that attends none of the user's weeks is not printed.
  o = Options();
  o.semainesTraitement = Semaines({{1, 5}});
  c.profs[2].semaines = Semaines({{8, 10}});
  EXPECT_EQ(Lignes({c}, o).size(), 2u);
}

// n single-line courses.
std::vector<CoursLu> CoursSimples(int n) { return std::vector<CoursLu>(size_t(n), Cours()); }

CoursLu CoursDeLignes(int n) {
  auto c = Cours();
  for (int i = 0; i < n; ++i) c.profs.push_back(Ressource(uint32_t(i), "P" + std::to_string(i + 1), c.domaine));
  return c;
}

TEST(LignesCours, UnCoursQuiTientSurUnePageNEstPasCoupe) {
  auto o = Options();
  o.lignesParPage = 40;
  auto cours = CoursSimples(38);
  cours.push_back(CoursDeLignes(4));
  const auto l = Lignes(cours, o);
  ASSERT_EQ(l.size(), 44u);
  EXPECT_EQ(l[38].genre, GenreLigne::Remplissage);
  EXPECT_EQ(l[39].genre, GenreLigne::Remplissage);
  EXPECT_EQ(l[39].numero, 40);
  EXPECT_EQ(l[39].textes[TxMatiere], "");
  EXPECT_EQ(l[40].genre, GenreLigne::Premiere);
  EXPECT_EQ(l[40].numero, 41);
  EXPECT_EQ(l[40].lignesCouvertes, 4);
  EXPECT_EQ(l[43].textes[TxProf], "P4");

  // Exactly the rows left: no filler; a single line never needs one.
  cours = CoursSimples(36);
  cours.push_back(CoursDeLignes(4));
  cours.push_back(Cours());
  EXPECT_EQ(Lignes(cours, o).size(), 41u);
}

TEST(LignesCours, UnCoursPlusLongQuUnePageEstCoupeAChaquePage) {
  auto o = Options();
  o.lignesParPage = 40;
  auto cours = CoursSimples(38);
  cours.push_back(CoursDeLignes(45));
  const auto l = Lignes(cours, o);
  ASSERT_EQ(l.size(), 38u + 45u);
  // The block starts where it is, spanning the two rows left; each new page
  // starts with a first line holding the course's values again.
  EXPECT_EQ(l[38].genre, GenreLigne::Premiere);
  EXPECT_EQ(l[38].lignesCouvertes, 2);
  EXPECT_EQ(l[39].genre, GenreLigne::Suivante);
  EXPECT_EQ(l[40].genre, GenreLigne::Premiere);
  EXPECT_EQ(l[40].lignesCouvertes, 40);
  EXPECT_EQ(l[40].textes[TxMatiere], "Maths");
  EXPECT_EQ(l[40].textes[TxProf], "P3");
  EXPECT_EQ(l[80].genre, GenreLigne::Premiere);
  EXPECT_EQ(l[80].lignesCouvertes, 3);
  EXPECT_TRUE(l[82].finDePage || l[82].numero % 40 != 0);
  EXPECT_EQ(l[82].textes[TxProf], "P45");
}

TEST(LignesCours, RedondanceSurLesPagesDUnBlocCoupe) {
  auto o = Options();
  o.lignesParPage = 40;
  o.redondance = true;
  auto cours = CoursSimples(38);
  auto longue = CoursDeLignes(45);
  longue.valeurs.styles[ColMatiere] = Gras;
  cours.push_back(longue);
  const auto lignes = ConstruireLignes(cours, o);
  ASSERT_EQ(lignes.size(), 83u);
  // Each line of the block, on either page, repeats the values with its own
  // teacher, plain: the looks of the first line are not repeated.
  for (size_t k : {39u, 41u, 79u, 81u, 82u}) {
    const LigneCours l = lignes.Ligne(k);
    EXPECT_EQ(l.genre, GenreLigne::Suivante) << k;
    EXPECT_EQ(l.textes[TxMatiere], "Maths") << k;
    EXPECT_EQ(l.textes[TxProf], "P" + std::to_string(k - 37)) << k;
    EXPECT_EQ(l.styles[ColMatiere], 0) << k;
    EXPECT_EQ(l.lignesCouvertes, 45) << k;
  }
  EXPECT_EQ(lignes.Ligne(40).styles[ColMatiere], Gras);
  // A line's place alone, as the drawing of its block reads it.
  const PlaceLigne x = lignes.Place(80);
  EXPECT_EQ(x.genre, GenreLigne::Premiere);
  EXPECT_EQ(x.rang, 43u);
  EXPECT_EQ(x.lignesCouvertes, 3);
  EXPECT_TRUE(lignes.Place(82).finDePage);
  EXPECT_THROW(lignes.Ligne(83), std::out_of_range);
}

TEST(LignesCours, TextesDuCalendrierDeChaqueCours) {
  // The calendar texts are asked for when a line is drawn: each names the
  // course it is made for.
  auto o = Options();
  o.textePeriode = [](const CoursLu& c, const TypeDomaineHebdomadaire& d) {
    return std::to_string(c.numero) + ": " + std::to_string(PremiereSemaineDomaine(d));
  };
  o.texteJourDansSemaine = [](const CoursLu& c, int w) {
    return "jour " + std::to_string(c.jour) + " semaine " + std::to_string(w);
  };
  auto a = Cours(Etat::Pose, Semaines({{3, 4}}));
  a.numero = 7;
  a.jour = 2;
  auto b = a;
  b.numero = 8;
  b.jour = 4;
  o.parPeriode = true;
  auto l = Lignes({a, b}, o);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].textes[TxPeriode], "7: 3");
  EXPECT_EQ(l[1].textes[TxPeriode], "8: 3");
  o.parPeriode = false;
  o.parSeance = true;
  l = Lignes({a, b}, o);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[1].textes[TxPeriode], "jour 2 semaine 4");
  EXPECT_EQ(l[2].textes[TxPeriode], "jour 4 semaine 3");
}

TEST(LignesCours, FinDePageSurLaDerniereLigneDuBloc) {
  auto o = Options();
  o.lignesParPage = 10;
  auto cours = CoursSimples(7);
  cours.push_back(CoursDeLignes(3));  // ends row 10, the page's last
  cours.push_back(CoursDeLignes(3));  // rows 11-13, 7 rows left after it
  cours.push_back(CoursDeLignes(5));  // rows 14-18, 2 left: fewer than its 5 lines
  const auto l = Lignes(cours, o);
  ASSERT_EQ(l.size(), 18u);
  EXPECT_TRUE(l[9].finDePage);
  EXPECT_FALSE(l[12].finDePage);
  EXPECT_TRUE(l[17].finDePage);
  EXPECT_FALSE(l[16].finDePage);
}

TEST(PeriodesCours, ParPeriodeLesPlagesCoupeesParLesRessources) {
  const auto w = Semaines({{1, 5}, {8, 12}});
  struct Cas {
    std::vector<TypeDomaineHebdomadaire> ressources;
    TypeDomaineHebdomadaire domaine;
    std::vector<TypeDomaineHebdomadaire> attendu;
  } cas[] = {
      {{w}, w, {Semaines({{1, 5}}), Semaines({{8, 12}})}},
      {{Semaines({{1, 3}}), w}, w, {Semaines({{1, 3}}), Semaines({{4, 5}}), Semaines({{8, 12}})}},
      // Weeks of the course outside the user's weeks that a resource attends
      // are a period of their own.
      {{Semaines({{1, 5}, {14, 15}})}, Semaines({{1, 5}, {8, 15}}),
       {Semaines({{1, 5}}), Semaines({{8, 12}}), Semaines({{14, 15}})}},
  };
  for (const auto& c : cas) EXPECT_EQ(PeriodesParPeriode(w, c.domaine, c.ressources), c.attendu);
}

TEST(PeriodesCours, ParSeanceUnePeriodeParChangementDePresents) {
  const auto w = Semaines({{1, 6}});
  EXPECT_EQ(PeriodesParSeance(w, {w}), std::vector{w});
  EXPECT_EQ(PeriodesParSeance(w, {w, Semaines({{3, 4}})}),
            (std::vector{Semaines({{1, 2}}), Semaines({{3, 4}}), Semaines({{5, 6}})}));
  EXPECT_TRUE(PeriodesParSeance({}, {w}).empty());
}

TEST(PeriodesCours, CadresDesBlocs) {
  EXPECT_EQ(CadrePeriode(0, 1), CadrePlein);
  EXPECT_EQ(CadrePeriode(0, 2), CadreSansBas);
  EXPECT_EQ(CadrePeriode(1, 2), CadreSansHaut);
  EXPECT_EQ(CadrePeriode(1, 3), CadreCotes);

  auto c = Cours(Etat::Pose, Semaines({{1, 5}, {8, 12}}));
  c.profs = {Ressource(1, "A", Semaines({{1, 3}}))};
  auto o = Options();
  o.parPeriode = true;
  auto l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 3u);  // weeks 4-5, without the teacher, still a period of their own
  EXPECT_EQ(l[1].textes[TxProf], "");
  c.profs.push_back(Ressource(2, "B", c.domaine));
  l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].cadre, CadreSansBas);
  EXPECT_EQ(l[0].lignesCouvertes, 2);
  EXPECT_EQ(l[0].textes[TxPeriode], "1 au 3");
  EXPECT_EQ(l[0].textes[TxMatiere], "Maths");
  EXPECT_EQ(l[2].cadre, CadreCotes);
  EXPECT_EQ(l[2].textes[TxPeriode], "4 au 5");
  EXPECT_EQ(l[2].textes[TxProf], "B");    // only B attends weeks 4-5
  EXPECT_EQ(l[2].textes[TxMatiere], "");  // values on the first period only
  EXPECT_EQ(l[3].cadre, CadreSansHaut);
  EXPECT_EQ(l[3].textes[TxPeriode], "8 au 12");

  // A later block at the top of a page is opened there, and one that ends
  // the page closed; the page end itself is drawn by the row's bottom line.
  o.lignesParPage = 2;
  l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_TRUE(l[1].finDePage);
  EXPECT_EQ(l[2].cadre, CadreSansBas);
  EXPECT_EQ(l[3].cadre, CadreSansHaut);
  o.lignesParPage = 3;
  l = Lignes({c}, o);
  EXPECT_EQ(l[2].cadre, CadreSansHaut);  // 5 closed: it ends the page
  EXPECT_EQ(l[3].cadre, CadrePlein);     // 7 opened: it starts the next

  // A father is never detailed.
  c.famille = Famille::Pere;
  EXPECT_EQ(Lignes({c}, Options()).front().cadre, CadrePlein);
}

TEST(PeriodesCours, ParSeanceUneLigneParSemaine) {
  auto c = Cours(Etat::Pose, Semaines({{1, 10}}));
  c.profs = {Ressource(1, "A", c.domaine)};
  auto o = Options();
  o.parSeance = true;
  auto l = Lignes({c}, o);
  ASSERT_EQ(l.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(l[size_t(i)].textes[TxPeriode], "le " + std::to_string(i + 1));
  EXPECT_EQ(l[1].textes[TxProf], "");
  // A course to place with fixed weeks gives the week's dates, not its day.
  c.etat = Etat::APoser;
  c.nonFractionnable = true;
  EXPECT_EQ(Lignes({c}, o)[3].textes[TxPeriode], "semaine 4");
  // Without the period column, one line.
  o.colPeriode = false;
  EXPECT_EQ(Lignes({c}, o).size(), 1u);
}

TEST(PeriodesCours, TexteDesSeancesMobiles) {
  auto o = Options();
  for (bool parSeance : {false, true}) {
    o.parSeance = parSeance;
    for (auto [n, texte] : {std::pair{1, "1 séance mobile"}, std::pair{3, "3 séances mobiles"}}) {
      auto c = Cours(Etat::APoser);
      c.mobile = true;
      c.nombreSemaines = n;
      const auto l = Lignes({c}, o);
      ASSERT_EQ(l.size(), 1u);
      EXPECT_EQ(l[0].textes[TxPeriode], texte);
    }
  }
}

TEST(FamillesCours, PositionsEtCrochet) {
  auto pere = Cours(Etat::APoser);
  pere.famille = Famille::Pere;
  pere.couleurEtat = 0x123456;
  auto fils = Cours(Etat::Pose, Semaines({{1, 2}, {5, 6}}));
  fils.famille = Famille::Fils;
  fils.profs = {Ressource(1, "A", fils.domaine)};
  auto dernier = fils;
  dernier.dernierFils = true;
  dernier.nonCompactable = true;
  auto o = Options();
  o.parPeriode = true;
  // The state colours of a first line come from the reader with the values;
  // further lines apply them again.
  AppliquerCouleursEtat(pere.valeurs, pere);
  const auto l = Lignes({pere, fils, dernier}, o);
  ASSERT_EQ(l.size(), 5u);
  const std::vector<uint8_t> positions{1, 2, 2, 2, 3};
  for (size_t i = 0; i < l.size(); ++i) EXPECT_EQ(l[i].positionFamille, positions[i]) << i;
  EXPECT_EQ(l[0].couleursFond[ColDuree], CouleurCrochet);
  EXPECT_EQ(l[0].couleursPolice[ColMatiere], 0x123456u);
  EXPECT_EQ(l[4].couleursFond[ColDuree], CouleurNonCompactable);  // a later period: state colours only
  EXPECT_EQ(l[4].cadre, CadreSansHaut);
  auto c = Cours();
  c.famille = Famille::Fils;
  c.nonEvaluable = c.nonCompactable = true;
  LigneCours x;
  AppliquerCouleursEtat(x, c);
  EXPECT_EQ(x.couleursFond[ColDuree], CouleurNonEvaluable);
  c.famille = Famille::Simple;
  x.Effacer();
  AppliquerCouleursEtat(x, c);
  EXPECT_EQ(x.couleursFond[ColDuree], Blanc);
}

TEST(LignesCours, CapaciteDepasseeSaufPourUnPere) {
  auto c = Cours();
  c.capaciteDepassee = true;
  c.respecterPauses = true;
  EXPECT_TRUE(Lignes({c}, Options())[0].capaciteDepassee);
  EXPECT_TRUE(Lignes({c}, Options())[0].respecterPauses);
  c.famille = Famille::Pere;
  EXPECT_FALSE(Lignes({c}, Options())[0].capaciteDepassee);
}

}  // namespace
}  // namespace vt::impcours

namespace vt::impcours {
namespace {

TEST(ColonnesCoursListe, PositionsOffertesEtObligatoires) {
  EXPECT_EQ(PositionColonne("ColCoursRespecterPause"), ColRespecterPause);
  EXPECT_EQ(PositionColonne("ColCoursStatusExportVerdane"), ColStatusExport);
  EXPECT_EQ(PositionColonne("Inconnue"), ColBidon);
  for (auto c : {ColBidon, ColNbSeance, ColProfil}) EXPECT_FALSE(ColonneImprimee(c));
  ConditionsColonnes sans{false, false, false, false};
  EXPECT_FALSE(ColonneDisponible("ColCoursBidon", sans));
  for (auto id : {"ColCoursSite", "ColCoursProf", "ColCoursPondT2", "ColCoursDemandeReservation"}) {
    EXPECT_FALSE(ColonneDisponible(id, sans)) << id;
    EXPECT_TRUE(ColonneDisponible(id, {true, true, true, true})) << id;
  }
  EXPECT_TRUE(ColonneObligatoire("ColCoursProf"));
  EXPECT_FALSE(ColonneObligatoire("ColCoursSalle"));
  EXPECT_EQ(TexteDeColonne(ColSite), TxSite);
  EXPECT_EQ(TexteDeColonne(ColCouleur), -1);
}

}  // namespace
}  // namespace vt::impcours
