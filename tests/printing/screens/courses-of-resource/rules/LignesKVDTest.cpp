// The timetable as a list: entries of a resource's courses (runs of weeks,
// one per week, mobile courses, holidays, states, dates), the resources a
// list gathers, and the printed rows (headings and continued headings,
// blocks moved or split at page ends, page counters, components, paper
// copies).
#include <gtest/gtest.h>

#include <map>

#include "printing/screens/courses-of-resource/rules/LignesKVD.h"

namespace vt::coursressource {
namespace {

uint64_t Semaines(std::initializer_list<int> s) {
  uint64_t v = 0;
  for (int w : s) v |= 1ull << w;
  return v;
}

// A course placed on the second weekday, one hour a week.
TCoursKVD Cours(uint32_t n, uint32_t matiere, const std::string& libelle, uint64_t semaines) {
  TCoursKVD c;
  c.Cours = n;
  c.Matiere = matiere;
  c.LibelleMatiere = libelle;
  c.Placee = true;
  c.Jour = 2;
  c.Creneau = 1;
  c.Duree = 2;
  c.DureeSecondes = 3600;
  c.Semaines = semaines;
  c.TexteHoraire = "de 8h00 à 9h00";
  return c;
}

// A date is the week times 7 plus the weekday.
TCalendrierKVD Calendrier() {
  TCalendrierKVD c;
  c.Date = [](int32_t s, int32_t j) { return double(s * 7 + j); };
  c.PremierJour = [](int32_t s) { return double(s * 7 + 1); };
  c.DernierJour = [](int32_t s) { return double(s * 7 + 5); };
  return c;
}

TOptionsKVD Options() {
  TOptionsKVD o;
  o.Domaine = TypeDomaineHebdomadaire::Plage(1, 20);
  return o;
}

std::vector<std::pair<uint64_t, double>> Blocs(const TListeCours& l) {
  std::vector<std::pair<uint64_t, double>> b;
  for (const auto& e : l.Entrees()) b.push_back({e.Semaines, e.DateDebut});
  return b;
}

TEST(ListeCoursKVD, EntreesDesCours) {
  TOptionsKVD o = Options();
  TCalendrierKVD cal = Calendrier();
  const TCoursKVD a = Cours(1, 1, "Maths", Semaines({3, 4, 5, 9}));
  auto liste = [&](std::vector<TCoursKVD> cours) { return TListeCours(kEnseignants, o, cal, {{5, cours}}); };
  // One block per run of weeks, or per week.
  EXPECT_EQ(Blocs(liste({a})), (std::vector<std::pair<uint64_t, double>>{{Semaines({3, 4, 5}), 23}, {Semaines({9}), 65}}));
  o.AvecParSeanceEnseignement = true;
  EXPECT_EQ(liste({a}).Entrees().size(), 4u);
  o.AvecParSeanceEnseignement = false;

  // States not printed, fathers, subjects not printable: left out.
  TCoursKVD aPoser = a, pere = a, cachee = a;
  aPoser.Etat = kEtatAPoser;
  pere.Pere = true;
  cachee.MatiereImprimable = false;
  EXPECT_TRUE(liste({aPoser, pere, cachee}).EstVide());

  // A mobile course not placed: one block over all its weeks, and only when
  // every week it may take is printed.
  TCoursKVD mobile = a;
  mobile.Placee = false;
  mobile.Mobile = true;
  mobile.NombreSeances = 3;
  mobile.SemainesPotentielles = Semaines({6, 7});
  const TListeCours m = liste({mobile});
  ASSERT_EQ(m.Entrees().size(), 1u);
  EXPECT_EQ(m.Entrees()[0].NombreSemainesEntree, 2);
  EXPECT_EQ(m.Entrees()[0].NombreSeances, 3);
  EXPECT_EQ(m.Entrees()[0].DateDebut, 43);  // first working day of week 6
  EXPECT_EQ(m.Entrees()[0].DateFin, 54);    // last of week 7
  mobile.SemainesPotentielles = Semaines({6, 30});
  EXPECT_TRUE(liste({mobile}).EstVide());

  // Holidays: a week off throughout, or the course's day off that week.
  cal.SemaineFeriee = [](int32_t s) { return s == 4; };
  cal.JourFerie = [](int32_t s, int32_t j) { return s == 9 && j == 2; };
  EXPECT_EQ(Blocs(liste({a})), (std::vector<std::pair<uint64_t, double>>{{Semaines({3}), 23}, {Semaines({5}), 37}}));
  cal.CompterFeries = true;
  EXPECT_EQ(liste({a}).Entrees().size(), 2u);
  cal = Calendrier();

  // The first and last weeks fall out of the period's days.
  o.DateDebut = 24;
  o.DateFin = 60;
  EXPECT_EQ(Blocs(liste({a})), (std::vector<std::pair<uint64_t, double>>{{Semaines({4, 5}), 30}}));
}

TEST(ListeCoursKVD, GroupesEtDurees) {
  TOptionsKVD o = Options();
  TCoursKVD b = Cours(2, 2, "Biologie", Semaines({3}));
  TCoursKVD a = Cours(1, 1, "Anglais", Semaines({3, 4, 8}));
  a.Coefficient = 1.5;
  const TListeCours parMatiere(kEnseignants, o, Calendrier(), {{5, {b, a}}});
  ASSERT_EQ(parMatiere.Entrees().size(), 3u);
  EXPECT_EQ(parMatiere.Entrees()[0].Cours->LibelleMatiere, "Anglais");
  EXPECT_TRUE(parMatiere.NouveauGroupe(0));
  EXPECT_FALSE(parMatiere.NouveauGroupe(1));
  EXPECT_TRUE(parMatiere.NouveauGroupe(2));
  EXPECT_NE(parMatiere.TexteDureeGroupe(0).find("3h00"), std::string::npos);
  EXPECT_EQ(parMatiere.TexteDureeGroupe(0).find(SupConstPonderation.Texte()), std::string::npos);
  o.Rendu.Ponderation = true;
  const TListeCours pondere(kEnseignants, o, Calendrier(), {{5, {b, a}}});
  EXPECT_NE(pondere.TexteDureeGroupe(0).find(SupConstPonderation.Texte() + " : +1h30"), std::string::npos);

  // By dates: weeks 3 first, whatever the subject, then week 8; no duration.
  o.TriCours = 1;
  const TListeCours parDates(kEnseignants, o, Calendrier(), {{5, {a, b}}});
  EXPECT_EQ(parDates.Entrees()[0].Cours->LibelleMatiere, "Biologie");
  EXPECT_TRUE(parDates.NouveauGroupe(1));
  EXPECT_TRUE(parDates.TexteDureeGroupe(0).empty());
}

TEST(ListeCoursKVD, RessourcesRassemblees) {
  TRelationsKVD rel;
  rel.Genre = [](uint32_t r) -> uint8_t { return r >= 100 ? kRessourceGroupe : r >= 20 ? kRessourceTD : kRessourceDiplome; };
  rel.TDs = [](uint32_t d) { return std::vector<uint32_t>{d + 20}; };
  rel.Options = [](uint32_t) { return std::vector<uint32_t>{}; };
  rel.Diplomes = [](uint32_t t) { return std::vector<uint32_t>{t - 20}; };
  rel.PartiesLiees = [](uint32_t t) { return std::vector<uint32_t>{t + 1}; };
  rel.Composantes = [](uint32_t) { return std::vector<uint32_t>{1, 21}; };
  rel.RessourcesEleve = [](uint32_t) { return std::vector<uint32_t>{1, 21, 1}; };
  TOptionsKVD o;
  EXPECT_EQ(RessourcesParcourues(kDiplomes, 1, o, rel), (std::vector<uint32_t>{1}));
  o.AvecPourDiplomeCoursTD = true;
  EXPECT_EQ(RessourcesParcourues(kDiplomes, 1, o, rel), (std::vector<uint32_t>{1, 21}));
  o.AvecPourDiplomeCoursDiplome = false;
  EXPECT_EQ(RessourcesParcourues(kDiplomes, 1, o, rel), (std::vector<uint32_t>{21}));
  o.AvecPourTDCoursDiplome = o.AvecPourTDCoursPartiesLies = true;
  EXPECT_EQ(RessourcesParcourues(kDiplomes, 21, o, rel), (std::vector<uint32_t>{21, 1, 22}));
  // A group with its components, each gathered again by its own rules.
  EXPECT_EQ(RessourcesParcourues(kGroupes, 100, o, rel), (std::vector<uint32_t>{100}));
  o.AvecRegroupementCoursComposante = true;
  EXPECT_EQ(RessourcesParcourues(kGroupes, 100, o, rel), (std::vector<uint32_t>{100, 1, 21, 22}));
  EXPECT_EQ(RessourcesParcourues(kEleves, 7, o, rel), (std::vector<uint32_t>{1, 21}));
}

struct FixtureKVD {
  TOptionsKVD options = Options();
  std::map<uint32_t, std::vector<TCoursKVD>> cours;
  TSourceKVD Source() {
    TSourceKVD s;
    s.Calendrier = Calendrier();
    s.Relations.Genre = [](uint32_t r) -> uint8_t { return r >= 100 ? kRessourceGroupe : kRessourceEnseignant; };
    s.Cours = [this](uint32_t r) { return cours.count(r) ? cours[r] : std::vector<TCoursKVD>{}; };
    s.TexteComposantes = [](uint32_t g) { return "G" + std::to_string(g); };
    s.ComposantesGroupe = [](uint32_t g) { return std::pair<std::string, int32_t>{"C" + std::to_string(g), 2}; };
    s.LibelleDates = [](const TEntreeKVD& e) { return "du " + std::to_string(int(e.DateDebut)); };
    return s;
  }
};

TCoursKVD AvecSalles(TCoursKVD c, int n) {
  for (int i = 0; i < n; ++i) c.Salles.push_back("S" + std::to_string(i));
  return c;
}

TEST(LignesKVD, TitresEtBlocsDeplaces) {
  FixtureKVD f;
  f.cours[5] = {Cours(1, 1, "Anglais", Semaines({3})), AvecSalles(Cours(2, 2, "Biologie", Semaines({3})), 3)};
  TConstructeurKVD c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 6);
  const auto& s = c.Magasin();
  // Heading, blank, course; the second block (heading and three rows) does
  // not fit in the three rows left: it opens the next page.
  EXPECT_EQ(s.Ligne(1)->Nature, kKVDTitre);
  EXPECT_EQ(s.Ligne(1)->Texte, "Anglais");
  EXPECT_NE(s.Ligne(1)->TexteHoraire.find("1h00"), std::string::npos);
  EXPECT_EQ(s.Ligne(2)->Nature, kKVDVide);
  EXPECT_EQ(s.Ligne(3)->Nature, kKVDCours);
  EXPECT_EQ(s.Ligne(4)->Nature, kKVDVide);
  EXPECT_EQ(s.Ligne(7)->Texte, "Biologie");
  EXPECT_EQ(s.Ligne(9)->LignesCadre, 2);
  EXPECT_EQ(s.Ligne(10)->Nature, kKVDSuite);
  EXPECT_EQ(s.Ligne(11)->LibelleSalles, "S2");
  EXPECT_EQ(c.NombreLignes(), 12);
  // Page counter: page 1 of 2, page 2 of 2.
  EXPECT_EQ(s.Ligne(1)->PageRessource, 1);
  EXPECT_EQ(s.Ligne(7)->PageRessource, 2);
  EXPECT_EQ(c.DernierePageRessource(1), 2);

  // Seven rows a page: the block taller than the room left starts where it
  // is (heading and two rows fit) and goes on under a continued heading.
  f.cours[5][1] = AvecSalles(Cours(2, 2, "Biologie", Semaines({3})), 6);
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 7);
  EXPECT_EQ(s.Ligne(4)->Texte, "Biologie");
  EXPECT_EQ(s.Ligne(6)->LignesCadre, 1);  // framed to the page's end
  EXPECT_EQ(s.Ligne(8)->Nature, kKVDTitre);
  EXPECT_EQ(s.Ligne(8)->Texte, "Biologie - (" + SupImpressionSuite.Texte() + ")");
  EXPECT_TRUE(s.Ligne(8)->TexteHoraire.empty());
  EXPECT_EQ(s.Ligne(10)->Nature, kKVDSuite);
  EXPECT_EQ(s.Ligne(10)->LignesCadre, 4);  // the rest of the block from it
  EXPECT_EQ(s.Ligne(13)->LibelleSalles, "S5");
}

TEST(LignesKVD, MobilesParDatesEtMemo) {
  FixtureKVD f;
  TCoursKVD m = Cours(1, 1, "Anglais", 0);
  m.Placee = false;
  m.Mobile = true;
  m.NombreSeances = 1;
  m.SemainesPotentielles = Semaines({3, 4});
  m.Memo = {"apporter le livre", "salle informatique"};
  f.cours[5] = {m};
  f.options.Rendu.Memo = true;
  TConstructeurKVD c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 20);
  const auto& s = c.Magasin();
  // By subject, a mobile course gets a continuation row with its weeks and
  // its occurrences, then its memo lines.
  EXPECT_EQ(s.Ligne(3)->LignesCadre, 3);
  EXPECT_EQ(s.Ligne(4)->Nature, kKVDSuite);
  EXPECT_EQ(s.Ligne(4)->TexteHoraire, "1 " + SupImpCoursDeRessourceSeanceMobile.Texte());
  EXPECT_EQ(s.Ligne(5)->Nature, kKVDMemo);
  EXPECT_EQ(s.Ligne(6)->Texte, "salle informatique");

  // By dates: the heading says the weeks and that it is not placed; the
  // course row counts its occurrences.
  f.options.TriCours = 1;
  c.Initialiser();
  c.Construire(kPasseImpression, {5}, 20);
  EXPECT_EQ(s.Ligne(1)->Texte.rfind("Du 22 (2 ", 0), 0u);
  EXPECT_EQ(s.Ligne(3)->TexteHoraire, "1 " + SupImpCoursDeRessourceSeanceMobile.Texte() + " 1h00");
  EXPECT_EQ(s.Ligne(4)->Nature, kKVDMemo);
}

TEST(LignesKVD, RessourcesPagesEtComposantes) {
  FixtureKVD f;
  f.options.AvecKVDDetailComposante = true;
  TCoursKVD a = Cours(1, 1, "Anglais", Semaines({3}));
  a.Groupes = {104, 102};
  f.cours[5] = {a};
  f.cours[6] = {Cours(2, 1, "Anglais", Semaines({4}))};
  TConstructeurKVD c(f.options, kEnseignants, f.Source());
  c.Initialiser();
  c.Construire(kPasseImpression, {5, 6, 7}, 8);
  const auto& s = c.Magasin();
  // Teacher 5: its course, a blank, the groups met in number order.
  EXPECT_EQ(s.Ligne(5)->Texte, "G102");
  EXPECT_EQ(s.Ligne(6)->Texte, "G104");
  // Each resource on its own pages; 7 has no course and no page.
  EXPECT_EQ(c.NombreLignes(), 16);
  EXPECT_EQ(c.CleDePage(1), (TClePage{5, 0}));
  EXPECT_EQ(c.CleDePage(2), (TClePage{6, 0}));
  EXPECT_EQ(s.Ligne(9)->PageRessource, 1);

  // Every group's list opens with its own components.
  f.cours[100] = {Cours(3, 1, "Anglais", Semaines({3}))};
  f.cours[101] = {Cours(4, 1, "Anglais", Semaines({3}))};
  TConstructeurKVD g(f.options, kGroupes, f.Source());
  g.Initialiser();
  g.Construire(kPasseImpression, {100, 101}, 8);
  EXPECT_EQ(g.Magasin().Ligne(1)->Nature, kKVDComposante);
  EXPECT_EQ(g.Magasin().Ligne(9)->Nature, kKVDComposante);
  EXPECT_NE(g.Magasin().Ligne(9)->Texte.find("C101"), std::string::npos);
  EXPECT_EQ(g.CleDePage(2), (TClePage{101, 1}));
}

TEST(LignesKVD, MailsEtCopies) {
  FixtureKVD f;
  f.cours[5] = {Cours(1, 1, "Anglais", Semaines({3}))};
  f.cours[6] = f.cours[5];
  TSourceKVD s = f.Source();
  s.Retenue = [](uint32_t r, int32_t) { return r == 6; };
  s.CopiesDiplome = [](uint32_t) { return std::vector<TDestinataireCopie>{{100, 0}, {0, 200}}; };
  TConstructeurKVD mail(f.options, kEnseignants, s);
  mail.Initialiser();
  mail.Construire(kPasseMail, {5, 6}, 4);
  EXPECT_EQ(mail.NombreLignes(), 4);
  EXPECT_EQ(mail.CleDePage(1), (TClePage{6, 0}));

  // A diploma's paper copies: one per addressee, each on its own pages.
  TConstructeurKVD copies(f.options, kDiplomes, s);
  copies.Initialiser();
  copies.Construire(kPasseCopies, {5}, 4);
  ASSERT_EQ(copies.NombreLignes(), 8);
  EXPECT_EQ(copies.Magasin().Ligne(1)->DestinataireEtudiant, 100u);
  EXPECT_EQ(copies.Magasin().Ligne(5)->DestinataireEnseignant, 200u);
  EXPECT_EQ(copies.DernierePageRessource(1), 1);
  // Groups have no paper copy.
  TConstructeurKVD groupes(f.options, kGroupes, s);
  groupes.Initialiser();
  groupes.Construire(kPasseCopies, {5}, 4);
  EXPECT_EQ(groupes.NombreLignes(), 0);
}

TEST(LignesKVD, Effectifs) {
  struct Cas {
    const char* effectif;
    bool court;
    const char* texte;
  };
  for (const Cas& c : {Cas{"", false, ""}, Cas{"-", false, ""}, Cas{"1", false, "1 étudiant"},
                       Cas{"12", false, "12 étudiants"}, Cas{"1", true, "1 étu."}, Cas{"12", true, "12 étu."}})
    EXPECT_EQ(TexteEffectifKVD(c.effectif, c.court), c.texte) << c.effectif;
}

}  // namespace
}  // namespace vt::coursressource
