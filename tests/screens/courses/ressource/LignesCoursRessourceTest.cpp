// The rows of the courses of a resource: which sessions a course gives over
// the period, the head rows and their sums in both orders, the levels shown
// by the level buttons and by a click, the period bounds and the columns.

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/courses/ressource/rules/LignesCoursRessource.h"

namespace vt::essai {
namespace {

// Bit w stands for week w, so S({1, 2, 3}) is 2 + 4 + 8 = 14. The shift is made on a uint64_t
// because an int would overflow from week 31 on; w has to stay between 0 and 63.
uint64_t S(std::initializer_list<int> semaines) {
  uint64_t s = 0;
  for (int w : semaines) s |= uint64_t{1} << w;
  return s;
}

// The base course passes every filter that Parametres() sets, so a test changes only the field it
// is about. Its link covers weeks 1 to 10; a session week outside them would be dropped. Durations
// are in seconds.
TCoursSource Place(uint32_t numero, uint64_t semaines, int32_t jour = 1, int64_t duree = 3600) {
  TCoursSource c;
  c.cours = numero;
  c.place = true;
  c.semainesRelation = S({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  c.semainesCours = semaines;
  c.jour = jour;
  c.place_ = 10;
  c.dureeSecondes = duree;
  c.matiere = 100;
  c.regroupement = 7;
  return c;
}

// Working weeks and period bounds both span weeks 1 to 10, from day 0 of week 1 to day 4 of week
// 10. Options not set here keep the defaults of the type, so a test that needs one sets it itself.
TParametresCoursRessource Parametres() {
  TParametresCoursRessource p;
  p.semainesOuvrees = S({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  p.debut = JourPeriode(1, 0);
  p.fin = JourPeriode(10, 4);
  return p;
}

// Only the rows of level 4 are sessions; heads and sums are skipped. Row order and repeated weeks
// are kept, which the split course below needs to show three sessions in the same week.
std::vector<int32_t> SemainesDesSeances(const std::vector<TLigneCoursRessource>& lignes) {
  std::vector<int32_t> s;
  for (const auto& l : lignes)
    if (l.niveau == 4) s.push_back(l.semaine);
  return s;
}

// Each case alters a course placed on day 1 of weeks 2, 3 and 4, then compares the weeks of the
// sessions left.
TEST(LignesCoursRessource, SeancesSelonLaPeriodeLesSemainesEtLesOptions) {
  struct Cas {
    const char* nom;
    // Both arguments come by reference, so a case can change the course, the parameters or both
    // before the rows are built.
    std::function<void(TCoursSource&, TParametresCoursRessource&)> preparer;
    std::vector<int32_t> attendues;
  };
  const std::vector<Cas> cas{
      {"placed course: its weeks", [](auto&, auto&) {}, {2, 3, 4}},
      {"outside its link's weeks", [](auto& c, auto&) { c.semainesRelation = S({3}); }, {3}},
      {"outside the working weeks", [](auto&, auto& p) { p.semainesOuvrees = S({2, 4}); }, {2, 4}},
      {"the period starts after the course's day of week 2",
       [](auto&, auto& p) { p.debut = JourPeriode(2, 2); }, {3, 4}},
      {"the period ends on the course's day of week 3", [](auto&, auto& p) { p.fin = JourPeriode(3, 1); }, {2, 3}},
      {"a public holiday removes its week",
       [](auto&, auto& p) { p.ferie = [](int32_t w, int32_t j) { return w == 3 && j == 1; }; }, {2, 4}},
      {"holidays counted", [](auto&, auto& p) {
         // The predicate makes all of week 3 a holiday, whatever the day. Week 3 still comes out
         // because of the option set next; without it the previous case shows the week removed.
         p.ferie = [](int32_t w, int32_t) { return w == 3; };
         p.compterJoursFeries = true;
       }, {2, 3, 4}},
      {"a father gives nothing", [](auto& c, auto&) { c.pere = true; }, {}},
      {"not extracted while only extracted courses count",
       [](auto&, auto& p) { p.extraitsSeuls = true; }, {}},
      {"unplaced, not counted", [](auto& c, auto& p) {
         // The potential weeks and the number of weeks would give two sessions if unplaced courses
         // counted, so the empty result comes from the option alone.
         c.place = false;
         c.semainesPotentielles = S({2, 3});
         c.nombreSemaines = 2;
         p.compterNonPlaces = false;
       }, {}},
      {"unplaced: its number of weeks over its potential weeks", [](auto& c, auto&) {
         // Three potential weeks for two sessions: the earliest ones, 2 and 3, are used and 5 is
         // left over.
         c.place = false;
         c.semainesPotentielles = S({2, 3, 5});
         c.nombreSemaines = 2;
       }, {2, 3}},
      {"unplaced, bounded by the weeks counted", [](auto& c, auto&) {
         // Three weeks are asked for but only one potential week can be counted, so min(3, 1) = 1
         // session comes out.
         c.place = false;
         c.semainesPotentielles = S({5});
         c.nombreSemaines = 3;
       }, {5}},
      {"unplaced and split over its weeks: not bounded", [](auto& c, auto&) {
         // Same data as the case above except for the split, which lifts the bound: all three
         // sessions stay, each on week 5.
         c.place = false;
         c.semainesPotentielles = S({5});
         c.nombreSemaines = 3;
         c.fractionnement = 2;
       }, {5, 5, 5}},
      {"mobile with a potential week not worked", [](auto& c, auto&) {
         // Week 20 lies outside the working weeks 1 to 10. For a mobile course that one week is
         // enough to give no session at all, even though week 5 is worked.
         c.place = false;
         c.mobile = true;
         c.semainesPotentielles = S({5, 20});
         c.nombreSemaines = 1;
       }, {}},
  };
  for (const Cas& k : cas) {
    // The course and the parameters are rebuilt on every turn, so that what one case changes
    // cannot leak into the next.
    TCoursSource c = Place(1, S({2, 3, 4}));
    TParametresCoursRessource p = Parametres();
    k.preparer(c, p);
    EXPECT_EQ(SemainesDesSeances(ConstruireLignesCoursRessource({{50, {c}}}, p)), k.attendues) << k.nom;
  }
}

TEST(LignesCoursRessource, ChronologiqueUneTeteParRessourceAvecSesSommes) {
  // Two sessions of 3600 s, each weighing 3600 × 1.5 = 5400 s.
  TCoursSource a = Place(1, S({2, 3}), 1, 3600);
  a.coefficient = 1.5;
  TCoursSource b = Place(2, S({2}), 0, 1800);
  TCoursSource hors = Place(3, S({4}), 0, 7200);
  hors.horsDecompte = true;
  TCoursSource autre = Place(4, S({1}), 0, 600);
  // Seven rows: the head of 50 with 2 + 1 + 1 sessions, then the head of 60 with one. The size is
  // asserted before the rows are read by index.
  const auto lignes = ConstruireLignesCoursRessource({{50, {a, b, hors}}, {60, {autre}}}, Parametres());
  ASSERT_EQ(lignes.size(), 7u);
  // Resource 50: its head, then its sessions by date (b on day 0 of week 2 first).
  EXPECT_EQ(lignes[0].niveau, 0);
  EXPECT_EQ(lignes[0].principale, 50u);
  EXPECT_EQ(lignes[0].duree, 3600 * 2 + 1800) << "an out-of-count session stays out of the sum";
  // 10800 + 1800 = 12600: a course whose coefficient is not set weighs its plain duration.
  EXPECT_EQ(lignes[0].dureePonderee, 5400 * 2 + 1800);
  EXPECT_EQ(lignes[1].cours, 2u);
  EXPECT_EQ(lignes[2].cours, 1u);
  EXPECT_EQ(lignes[2].date, JourPeriode(2, 1));
  EXPECT_EQ(lignes[3].cours, 1u);
  EXPECT_EQ(lignes[4].cours, 3u);
  EXPECT_EQ(lignes[5].niveau, 0);
  EXPECT_EQ(lignes[5].principale, 60u);
  EXPECT_EQ(lignes[5].duree, 600);
  EXPECT_EQ(LignesAffichees(lignes).size(), lignes.size()) << "every row shows in chronological order";
}

TEST(LignesCoursRessource, CumulParNiveauxSommesEtDeploiement) {
  // The other resources tell the level 3 rows apart under one subject: 900 here, 901 for the next
  // course. The out-of-count course also has 901 but still gets a row of its own.
  TCoursSource maths1 = Place(1, S({2, 3}), 1, 3600);
  maths1.autres = {900};
  TCoursSource maths2 = Place(2, S({2}), 2, 1800);
  maths2.autres = {901};
  TCoursSource hors = Place(3, S({2}), 3, 7200);
  hors.autres = {901};
  hors.horsDecompte = true;
  TCoursSource francais = Place(4, S({5}), 0, 600);
  francais.matiere = 50;
  francais.regroupement = 8;
  TParametresCoursRessource p = Parametres();
  p.cumul = true;
  p.niveauDeploiement = 4;
  // The same course met through the diploma and its TD: its sessions once.
  const auto lignes = ConstruireLignesCoursRessource({{50, {maths1, maths2, hors, francais, maths1}}}, p);
  std::vector<int> niveaux;
  for (const auto& l : lignes) niveaux.push_back(l.niveau);
  // By index: 0 is the resource, 1 grouping 7, 2 subject 100, 3 to 5 the first course and its two
  // sessions, 6 and 7 the second, 8 and 9 the out-of-count one, 10 to 13 grouping 8 down to its
  // single session. The checks below rely on these positions.
  EXPECT_EQ(niveaux, (std::vector<int>{0, 1, 2, 3, 4, 4, 3, 4, 3, 4, 1, 2, 3, 4}));
  EXPECT_EQ(lignes[0].duree, 7200 + 1800 + 600);
  EXPECT_EQ(lignes[1].duree, 7200 + 1800);
  EXPECT_EQ(lignes[2].duree, 7200 + 1800);
  EXPECT_EQ(lignes[3].duree, 7200);
  EXPECT_EQ(lignes[8].duree, 7200) << "the out-of-count course keeps its own sum";
  EXPECT_TRUE(lignes[8].horsDecompte);
  EXPECT_EQ(lignes[10].regroupement, 8u);

  // Folding changes the rows in place, so it works on a copy.
  auto l = lignes;
  DeployerNiveau(l, 1);
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0})) << "level button 1: only the resources";
  DeployerNiveau(l, 5);
  EXPECT_EQ(LignesAffichees(l).size(), l.size()) << "level button 5: every session";

  DeployerNiveau(l, 1);
  BasculerLigne(l, 0);
  // Opening the head shows its direct children only, the two groupings at 1 and 10.
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0, 1, 10}));
  BasculerLigne(l, 1);
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0, 1, 2, 10}));
  BasculerLigne(l, 0);
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0})) << "folding closes the deeper rows too";
  // Had row 1 stayed open while hidden, row 2 would come back here as well.
  BasculerLigne(l, 0);
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0, 1, 10}));
  BasculerLigne(l, 13);
  EXPECT_EQ(LignesAffichees(l), (std::vector<size_t>{0, 1, 10})) << "a session row has nothing under it";

  // The parameter counts differently from the level buttons: a value of 1 opens the heads, so
  // level 1 shows too, whereas button 1 leaves level 0 alone.
  p.niveauDeploiement = 1;
  EXPECT_EQ(LignesAffichees(ConstruireLignesCoursRessource({{50, {maths1}}}, p)), (std::vector<size_t>{0, 1}));
}

TEST(LignesCoursRessource, CumulInverseGroupeParAutresRessources) {
  TCoursSource a = Place(1, S({2}));
  a.autres = {901};
  TCoursSource b = Place(2, S({2}));
  b.autres = {900};
  b.matiere = 200;
  TParametresCoursRessource p = Parametres();
  p.cumul = true;
  p.inverse = true;
  // Both courses share a grouping, so the eight rows are one head, one grouping and twice the
  // levels 2, 3 and 4. The second course comes first because 900 sorts before 901.
  const auto lignes = ConstruireLignesCoursRessource({{50, {a, b}}}, p);
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[2].niveau, 2);
  EXPECT_EQ(lignes[2].autres, (std::vector<uint32_t>{900})) << "level 2 follows the other resources";
  EXPECT_EQ(lignes[3].matiere, 200u);
}

TEST(LignesCoursRessource, AttendusEcartsEtLignesSansCours) {
  // Diploma 50: its cursus expects 3h of subject 100 (typology 7), which a
  // weighted course gives 2 × 1h × 1.5, and 2h of subject 300 that no course gives.
  TCoursSource maths = Place(1, S({2, 3}), 1, 3600);
  maths.coefficient = 1.5;
  TCoursSource hors = Place(2, S({2}), 2, 7200);
  hors.horsDecompte = true;
  TParametresCoursRessource p = Parametres();
  p.cumul = true;
  // Each entry holds a typology, a subject and the expected seconds. Subject 400 expects 0 and has
  // no course, so it adds no row.
  p.attendusMatieres = [](uint32_t r) {
    return r == 50 ? std::vector<TAttenduMatiere>{{7, 100, 3 * 3600 + 1800}, {7, 300, 7200}, {9, 400, 0}}
                   : std::vector<TAttenduMatiere>{};
  };
  auto lignes = ConstruireLignesCoursRessource({{50, {maths, hors}}}, p);
  std::vector<int> niveaux;
  for (const auto& l : lignes) niveaux.push_back(l.niveau);
  EXPECT_EQ(niveaux, (std::vector<int>{0, 1, 2, 3, 4, 4, 3, 4, 2})) << "an expected subject without course: a row of level 2";
  EXPECT_EQ(lignes[2].matiere, 100u);
  EXPECT_EQ(lignes[2].attendu, 3 * 3600 + 1800);
  // 10800 weighted seconds against 12600 expected give -1800.
  EXPECT_EQ(lignes[2].ecart, 3 * 3600 - (3 * 3600 + 1800)) << "the weighted total minus the expected value";
  EXPECT_EQ(lignes[8].matiere, 300u);
  EXPECT_EQ(lignes[8].ecart, -7200);
  // 12600 for subject 100 plus 7200 for subject 300 make 19800; the head's difference is then
  // 10800 - 19800 = -9000.
  EXPECT_EQ(lignes[1].attendu, 5 * 3600 + 1800) << "the expected values add up";
  EXPECT_EQ(lignes[0].ecart, 3 * 3600 - (5 * 3600 + 1800)) << "the out-of-count course stays out of the difference";
  EXPECT_EQ(lignes[3].ecart, 0) << "no difference without an expected value";

  // In inverse order level 2 holds the other resources instead of subjects, so no row has anything
  // to compare with the cursus.
  p.inverse = true;
  lignes = ConstruireLignesCoursRessource({{50, {maths}}}, p);
  EXPECT_TRUE(std::none_of(lignes.begin(), lignes.end(), [](const auto& l) { return l.attendu != 0; }))
      << "the cursus is compared only with subject rows";

  // Teachers: the service on the head row, a teacher without course listed.
  for (bool cumul : {false, true}) {
    TParametresCoursRessource t = Parametres();
    t.cumul = cumul;
    // Resource 40 owes ten hours and 60 one hour; 50 and 70 owe nothing.
    t.serviceAttendu = [](uint32_t r) { return r == 40 ? int64_t{36000} : r == 60 ? int64_t{3600} : int64_t{0}; };
    // A head needs a course or a service: 40 has only a service, 50 only a course, 60 both. 70 has
    // neither and is left out.
    lignes = ConstruireLignesCoursRessource({{40, {}}, {50, {Place(1, S({2}))}}, {60, {Place(2, S({2}))}}, {70, {}}}, t);
    std::vector<uint32_t> tetes;
    for (const auto& l : lignes)
      if (l.niveau == 0) tetes.push_back(l.principale);
    EXPECT_EQ(tetes, (std::vector<uint32_t>{40, 50, 60})) << "cumul " << cumul;
    EXPECT_EQ(lignes[0].ecart, -36000);
    EXPECT_TRUE(lignes[0].deploye);
    // The head comes before its sessions, so the first row found for 60 is the one carrying the
    // service: 3600 given - 3600 due = 0.
    const auto soixante = std::find_if(lignes.begin(), lignes.end(), [](const auto& l) { return l.principale == 60; });
    EXPECT_EQ(soixante->ecart, 0) << "a service exactly given";
  }
}

TEST(LignesCoursRessource, BornesDeLaPeriode) {
  // The period is const: choosing a bound returns a new period and leaves this one as it was for
  // the next check.
  const TPeriode p{JourPeriode(2, 0), JourPeriode(5, 0)};
  EXPECT_EQ(ChoisirFin(p, JourPeriode(1, 0)).fin, p.debut) << "an end before the start moves to the start";
  EXPECT_EQ(ChoisirDebut(p, JourPeriode(9, 0)).debut, p.fin) << "a start after the end moves to the end";
  EXPECT_EQ(ChoisirDebut(p, JourPeriode(3, 1)).debut, JourPeriode(3, 1));
  EXPECT_EQ(ChoisirFin(p, JourPeriode(6, 2)).fin, JourPeriode(6, 2));
}

TEST(LignesCoursRessource, ColonnesSelonGenreModeEtOptions) {
  using V = std::vector<std::string>;
  EXPECT_EQ(ColonnesCoursRessource(3, false, false, 15),
            (V{"RessourcePrincipale", "Place", "Etat", "Duree", "DureePonderee", "DureeTotale", "DeploiementNiveau2",
               "Matiere", "RessourceSecondaire", "Salle", "ApportDuree", "ApportEcart"}));
  EXPECT_EQ(ColonnesCoursRessource(4, false, false, 15).size(), 10u) << "a diploma's cursus only when accumulated";
  // With 8 as the option value the two cursus columns show but DureeTotale does not; with 4,
  // further down, it is the reverse.
  EXPECT_EQ(ColonnesCoursRessource(4, true, false, 8),
            (V{"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place",
               "Duree", "CursusDuree", "CursusEcart"}));
  EXPECT_EQ(ColonnesCoursRessource(4, true, false, 8, true).size(), 7u) << "no cursus columns by family";
  EXPECT_EQ(ColonnesCoursRessource(5, true, false, 15).size(), 8u) << "students: no cursus columns";
  EXPECT_EQ(ColonnesCoursRessource(5, false, false, 15),
            (V{"RessourcePrincipaleEleve", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere",
               "RessourceSecondaire", "Salle"}))
      << "students have neither weighting nor total";
  // Inverse order swaps Matiere and RessourceSecondaire, following the levels of the rows.
  EXPECT_EQ(ColonnesCoursRessource(4, true, true, 4),
            (V{"RessourcePrincipale", "DeploiementNiveau2", "RessourceSecondaire", "Matiere", "Etat", "Place",
               "Duree", "DureeTotale"}));
  EXPECT_EQ(TexteDureeSecondes(5400), "1h30");
  EXPECT_EQ(TexteDureeSecondes(0), "");
  // The sign is put in front of the whole text and the minutes take two digits: 600 s is 10
  // minutes, hence 0h10.
  EXPECT_EQ(TexteDureeSecondes(-600), "-0h10");
}

TEST(LignesCoursRessource, CoursDUnEtudiantOuDUnDiplomeParSesRessources) {
  // Student 500 attends class 10 and its TD 11; the maths course reaches
  // both (weeks 1-2 through the class, 3 through the TD), English only the class.
  TCoursSource maths = Place(1, S({1, 2, 3}));
  maths.semainesRelation = S({1, 2});
  maths.autres = {11, 40};
  // The copy keeps course number 1, so the merge has to recognise it as the same course reached by
  // another link.
  TCoursSource mathsParTd = maths;
  mathsParTd.semainesRelation = S({3});
  mathsParTd.autres = {10, 40};
  TCoursSource anglais = Place(2, S({1}));
  anglais.autres = {41};
  const TEntreeCoursRessource e =
      FusionnerCoursEleve(500, {TEntreeCoursRessource{10, {maths, anglais}}, TEntreeCoursRessource{11, {mathsParTd}}});
  ASSERT_EQ(e.cours.size(), 2u) << "a course reached twice is listed once";
  EXPECT_EQ(e.ressource, 500u);
  // The link weeks of both paths are joined, {1, 2} and {3}; with the first path alone the session
  // of week 3 would be lost.
  EXPECT_EQ(e.cours[0].semainesRelation, S({1, 2, 3}));
  EXPECT_EQ(e.cours[0].autres, (std::vector<uint32_t>{40})) << "the student's own class and TD are not other resources";
  EXPECT_EQ(e.cours[0].principale, 500u);
  EXPECT_EQ(e.cours[1].principale, 500u);

  const std::vector<TLigneCoursRessource> lignes = ConstruireLignesCoursRessource({e}, Parametres());
  // Week 1 appears twice, once for maths and once for English. The four sessions of 3600 s make up
  // the head's sum checked below.
  EXPECT_EQ(SemainesDesSeances(lignes), (std::vector<int32_t>{1, 1, 2, 3})) << "sessions over the joined link weeks";
  EXPECT_EQ(lignes.front().principale, 500u);
  EXPECT_EQ(lignes.front().duree, 4 * 3600);

  // The same courses seen from class 10 whose TD's courses are added: the
  // TD stays among the other resources to tell which group; the class does not.
  const TEntreeCoursRessource d =
      FusionnerCoursDiplome(10, {TEntreeCoursRessource{10, {maths, anglais}}, TEntreeCoursRessource{11, {mathsParTd}}});
  ASSERT_EQ(d.cours.size(), 2u);
  EXPECT_EQ(d.cours[0].semainesRelation, S({1, 2, 3}));
  // The lists {11, 40} and {10, 40} are joined: 40 is kept once and 10 goes, being the resource
  // the courses are listed for.
  EXPECT_EQ(d.cours[0].autres, (std::vector<uint32_t>{11, 40}));
  EXPECT_EQ(d.cours[1].autres, (std::vector<uint32_t>{41}));
  EXPECT_EQ(d.cours[0].principale, 10u);
}

TEST(LignesCoursRessource, TdEtOptionsRattachesAuDiplome) {
  // 20, 21: TD groups of diploma 2; 22: an option of diploma 3; 30: a class; 31: a TD of no diploma.
  const auto diplomeDe = [](uint32_t r) -> uint32_t { return r == 20 || r == 21 ? 2 : r == 22 ? 3 : 0; };
  struct Cas {
    std::vector<uint32_t> autres, attendues;
  };
  const Cas cas[] = {
      {{20, 21}, {2}},          // all of one diploma: shown as it
      {{20}, {2}},
      {{20, 22}, {20, 22}},     // two diplomas
      {{20, 30}, {20, 30}},     // a class among them
      {{31}, {31}},             // a TD linked to no diploma
      {{}, {}},
  };
  for (const Cas& c : cas) {
    // The list is rewritten in place, so a copy is passed and the case's own list remains for the
    // failure message.
    std::vector<uint32_t> autres = c.autres;
    RattacherAuDiplome(autres, diplomeDe);
    EXPECT_EQ(autres, c.attendues) << "from " << c.autres.size() << " resources starting with "
                                   << (c.autres.empty() ? 0 : c.autres.front());
  }
}

}  // namespace
}  // namespace vt::essai
