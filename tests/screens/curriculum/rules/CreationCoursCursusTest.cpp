/*
 * Checks how the contributions of a curriculum become lines of courses to create, how those lines
 * are edited, and how the ticked ones turn into courses. Durations are in hundredths of an hour
 * but typology durations are in places, which is why PPH goes along with the calls that convert
 * one to the other. Contributions built by Apport enter the list through RemplirLignes or straight
 * through AjouterLignePeriode, and a subject heading then carries the totals and the tick state of
 * the period lines under it. The last test swaps the creating calls for ports that log their
 * arguments, so the order of the calls is checked too.
 */
#include "screens/curriculum/rules/CreationCoursCursus.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {
namespace {

using D = TypeDomaineHebdomadaire;
using M = TypeMobiliteCours;
using S = TypeStructureTypologie;
constexpr int32_t PPH = 2;  // places per hour: a typology of 4 places lasts 2 hours (200)

// The typology is fixed at 4 places, so a session is worth 200 and session counts below follow
// from the duration still to give divided by 200. With a period of 0 the contribution stays
// without period, and semaines is ignored even when given.
TApportCreationCours Apport(uint32_t matiere, const char* libelle, int32_t duree, int32_t existants = 0,
                            int32_t periode = 0, D semaines = {}) {
  TApportCreationCours a;
  a.Apport = matiere * 10;
  a.Matiere = matiere;
  a.Typologie = 7;
  a.TypologieTrouvee = true;
  a.DureeTypologie = 4;
  a.Duree = duree;
  a.DureeCoursExistants = existants;
  a.Libelle = libelle;
  if (periode) {
    a.Personnalise = true;
    a.Periode = periode;
    a.DomainePeriode = semaines;
  }
  return a;
}

// Lines as "genre rang libelle coche(partielle) seances/total/ecart".
std::string Vue(const TListeCreationCours& l) {
  std::string s;
  for (const TLigneCreationCours& x : l.Lignes()) {
    // The partial state is read first because a partly ticked heading has Coche false and would
    // otherwise print as unticked.
    s += std::to_string(x.Genre) + " " + x.Rang + " " + x.Libelle + " " + (x.CochePartielle ? "~" : x.Coche ? "x" : "-") +
         " " + std::to_string(x.NombreSeances) + "/" + std::to_string(x.DureeTotale) + "/" + std::to_string(x.Ecart) +
         "\n";
  }
  return s;
}

// The count is the duration asked less the duration already given, divided by the session's and
// rounded down: 750 / 200 gives 3. It never drops below 1, so a contribution with nothing left to
// create is told apart by its number of copies, 0.
TEST(CreationCoursCursus, SessionsFromHoursAskedAndGiven) {
  struct Cas {
    int32_t d, c, s, seances, exemplaires;
  } cas[] = {
      {750, 0, 200, 3, 1},   // 3 sessions, 600 given, 150 short
      {400, 400, 200, 1, 0}, // covered: one session, no copy
      {300, 500, 200, 1, 0}, // more than covered
      {750, 0, 0, 1, 0},     // no session duration: never a division
      {199, 0, 200, 1, 0},   // less than one session
  };
  for (const Cas& c : cas) {
    // Set again for each case, so that a 0 left by one case cannot make the next one pass.
    int32_t ex = 1;
    EXPECT_EQ(CalculerNombreSeances(c.d, c.c, c.s, ex), c.seances) << c.d << " " << c.c << " " << c.s;
    EXPECT_EQ(ex, c.exemplaires) << c.d << " " << c.c << " " << c.s;
  }
}

// A diploma takes contributions whose typology has no structure or the diploma's own, and the
// structure is not looked at when the typology was not found. A TD or an option needs a
// contribution personalised and ticked for it, with a typology of its own genre: a ticked TD
// typology still gives an option nothing.
TEST(CreationCoursCursus, ContributionsThatGiveLinesByGenre) {
  using G = TypeGenreRessource;
  struct Cas {
    const char* nom;
    bool trouvee;
    S structure;
    bool perso, coche;
    G genre;
    bool attendu;
  } cas[] = {
      {"diplome, sans structure", true, S::ST_Aucune, false, false, G::Classe, true},
      {"diplome, type diplome", true, S::ST_Classe, false, false, G::Classe, true},
      {"diplome, type TD", true, S::ST_Td, false, false, G::Classe, false},
      {"typologie absente", false, S::ST_Td, false, false, G::Classe, true},
      {"TD coche", true, S::ST_Td, true, true, G::TD, true},
      {"TD non coche", true, S::ST_Td, true, false, G::TD, false},
      {"TD sans personnalisation", true, S::ST_Aucune, false, false, G::TD, false},
      {"option, type option", true, S::ST_Option, true, true, G::Option, true},
      {"option, type TD", true, S::ST_Td, true, true, G::Option, false},
  };
  for (const Cas& c : cas) {
    TApportCreationCours a = Apport(1, "Maths CM", 400);
    a.TypologieTrouvee = c.trouvee;
    a.Structure = c.structure;
    a.Personnalise = c.perso;
    a.CochePerso = c.coche;
    EXPECT_EQ(ApportDonneLignes(a, c.genre), c.attendu) << c.nom;
  }
}

TEST(CreationCoursCursus, LinesOfAFixtureCursus) {
  // Without a typology there is no session duration to divide by, so the count falls back to 1 and
  // the total stays 0, leaving the whole 500 as the gap.
  TApportCreationCours sansType = Apport(4, "Dessin", 500);
  sansType.Typologie = 0;
  sansType.TypologieTrouvee = false;
  const std::vector<TApportCreationCours> apports = {
      Apport(2, "maths CM", 750, 0, 1, D::Plage(1, 10)),  // 3 sessions on 10 weeks: mobile
      Apport(1, "Anglais CM", 400, 400),                 // covered
      Apport(3, "Physique CM", 600, 200),                // partly covered
      sansType,                                         // no typology: one unchecked session
  };
  // The lines come out by label without regard to case, which puts "maths" between "Dessin" and
  // "Physique" whatever the order of the contributions.
  TListeCreationCours l = RemplirLignes(apports, TypeGenreRessource::Classe, PPH);
  EXPECT_TRUE(l.EstRemplie());
  // The last figure is the duration existing plus the total created, less the duration asked.
  // Physique has 200 + 400 - 600 = 0 and maths 0 + 600 - 750 = -150. Anglais, already covered,
  // gets an unticked heading and no period line.
  EXPECT_EQ(Vue(l),
            "1 0 Anglais CM - 1/0/0\n"
            "1 0 Dessin x 1/0/-500\n"
            "2 1 Dessin - 1/0/-500\n"
            "1 0 maths CM x 3/600/-150\n"
            "2 1 maths CM x 3/600/-150\n"
            "1 0 Physique CM x 2/400/0\n"
            "2 1 Physique CM x 2/400/0\n");
  // Index 4 is the period line of maths: Anglais has only its heading, while Dessin and maths each
  // have a heading followed by one line.
  const TLigneCreationCours& maths = l.Ligne(4);
  EXPECT_EQ(maths.Mobilite, M::Mobile);
  EXPECT_EQ(maths.EstVariable, 0);
  EXPECT_FALSE(maths.SansPeriode);
  EXPECT_EQ(maths.NombreSemaines, 10);
  const TLigneCreationCours& physique = l.Ligne(6);
  EXPECT_TRUE(physique.SansPeriode);
  EXPECT_EQ(physique.Mobilite, M::Cumulable);  // no weeks for 2 sessions
  EXPECT_EQ(physique.EstVariable, 1);

  // Nothing passes for a TD that ticked nothing.
  EXPECT_FALSE(RemplirLignes(apports, TypeGenreRessource::TD, PPH).EstRemplie());
  EXPECT_NE(TexteAucuneLigne(TypeGenreRessource::TD).find(EcrLstCreationCoursDuCursusAuTdSelectionne.Texte()),
            std::string::npos);
}

// Placement comes from comparing the two counts: more sessions than weeks have to share weeks,
// fewer can move among them, and equal counts give one session to each week.
TEST(CreationCoursCursus, PlacementFromWeeksAndSessions) {
  // 10 weeks: 12 sessions cumulable and variable, 8 mobile, 10 fixed.
  struct Cas {
    int32_t duree;
    M mobilite;
    int32_t variable;
  } cas[] = {{2400, M::Cumulable, 1}, {1600, M::Mobile, 0}, {2000, M::Determine, 0}};
  for (const Cas& c : cas) {
    TListeCreationCours l;
    l.AjouterLignePeriode(Apport(1, "A", c.duree, 0, 2, D::Plage(5, 14)), PPH, false);
    EXPECT_EQ(l.Ligne(0).Mobilite, c.mobilite) << c.duree;
    EXPECT_EQ(l.Ligne(0).EstVariable, c.variable) << c.duree;
  }
}

TEST(CreationCoursCursus, PeriodTexts) {
  // Gives period 1 the weeks 10 to 13, the same as the first line below; the period's name is
  // shown only while the line's weeks match it.
  auto periodes = [](int32_t p) { return TPeriodeCalendrier{"P" + std::to_string(p), D::Plage(p * 10, p * 10 + 3)}; };
  TListeCreationCours l;
  l.AjouterLignePeriode(Apport(1, "A", 800, 0, 1, D::Plage(10, 13)), PPH, false);
  l.AjouterLignePeriode(Apport(2, "B", 800), PPH, false);
  l.AjouterLigneMatiere(Apport(2, "B", 800), PPH);
  const std::string sem = CreationCours_Semaines.Texte();
  EXPECT_EQ(TextePeriode(l.Ligne(0), periodes), "P1 (4 " + sem + ")");
  EXPECT_EQ(TextePeriode(l.Ligne(1), periodes), EcrLstCreationCoursDuCursusPersoARenseigner.Texte());
  EXPECT_EQ(TextePeriode(l.Ligne(2), periodes), "");
  // Weeks changed away from the period's: the personal form.
  l.AppliquerDomaine({0}, D::Plage(10, 12), {});
  // The cut to three weeks goes through because 4 sessions on 4 weeks make a fixed line, which
  // follows its weeks. A mobile line of 4 sessions would have kept its weeks.
  EXPECT_EQ(TextePeriode(l.Ligne(0), periodes), EcrLstCreationCoursDuCursusPerso.Texte() + " (3 " + sem + ")");
}

// Two period lines of one subject (one added by the menu) under its heading.
TListeCreationCours DeuxPeriodes() {
  TListeCreationCours l = RemplirLignes({Apport(1, "A", 800, 0, 1, D::Plage(1, 10))}, TypeGenreRessource::Classe, PPH);
  // Index 1 is the period line, since its heading is at 0. The index returned for the copy has to
  // be handed to AccorderMatiereApresAjout, which brings the heading into line with it.
  const int32_t n = l.DupliquerLignePeriode(1);
  l.AccorderMatiereApresAjout(n);
  return l;
}

TEST(CreationCoursCursus, TicksAndPartialStates) {
  TListeCreationCours l = DeuxPeriodes();
  // The heading adds up the totals of its lines but not their sessions: 2 x 800 = 1600 against 800
  // asked is a gap of 800, while the count still reads 4.
  EXPECT_EQ(Vue(l),
            "1 0 A x 4/1600/800\n"
            "2 1 A x 4/800/0\n"
            "2 2 A x 4/800/0\n");
  l.BasculerCoche(2);  // one period line off: the heading is partial
  EXPECT_TRUE(l.Ligne(0).CochePartielle);
  EXPECT_FALSE(l.Ligne(0).Coche);
  // Only the ticked line counts in the heading's total, so one line of 800 remains out of 1600.
  EXPECT_EQ(l.Ligne(0).DureeTotale, 800);
  l.BasculerCoche(2);  // back on: checked again
  EXPECT_FALSE(l.Ligne(0).CochePartielle);
  EXPECT_TRUE(l.Ligne(0).Coche);
  l.BasculerCoche(0);  // the heading unchecks all its lines
  EXPECT_FALSE(l.Ligne(1).Coche);
  EXPECT_FALSE(l.Ligne(2).Coche);
  EXPECT_EQ(l.Ligne(0).DureeTotale, 0);
  l.BasculerCoche(1);  // then removing the unchecked one leaves a checked heading
  // Removing a line works the heading out again from those that remain: with the unticked line
  // gone, the only one left is ticked and the heading is no longer partial.
  l.SupprimerLignePeriode(2);
  EXPECT_EQ(Vue(l), "1 0 A x 4/800/0\n2 1 A x 4/800/0\n");
  l.SupprimerLignePeriode(1);
  // The heading outlives its last line, unticked and with a total of 0, so the whole 800 asked
  // shows as missing.
  EXPECT_EQ(Vue(l), "1 0 A - 4/0/-800\n");
  l.BasculerCoche(0);  // a heading alone does nothing
  EXPECT_FALSE(l.Ligne(0).Coche);
}

TEST(CreationCoursCursus, EditorOverSeveralLines) {
  TListeCreationCours l;
  l.AjouterLignePeriode(Apport(1, "A", 1600, 0, 1, D::Plage(1, 10)), PPH, false);  // mobile, 8
  l.AjouterLignePeriode(Apport(2, "B", 2400, 0, 1, D::Plage(5, 14)), PPH, false);  // cumulable, 12
  const TEtatEditeurCreation e = l.EtatEditeur({0, 1});
  // The editor shows the union of the weeks of the selected lines, and its secondary domain holds
  // those that not all of them have: weeks 5 to 10 are common, 1 to 4 and 11 to 14 are not.
  EXPECT_EQ(e.Domaine, D::Plage(1, 14));
  EXPECT_EQ(e.Secondaire, TypeDomaineHebdomadaire::DepuisEntier64(D::Plage(1, 4).Semaines() | D::Plage(11, 14).Semaines()));
  EXPECT_TRUE(e.SemainesModifiables && e.EditionValeur && e.Crayons);
  // The lines have 8 and 12 sessions; -1 stands for values that differ, and a single selected line
  // gives its own number, as checked further down.
  EXPECT_EQ(e.Valeur, -1);
  EXPECT_FALSE(e.LibelleCours);

  // 11 typed: the cumulable line takes it, the mobile one (10 weeks) keeps 8.
  EXPECT_FALSE(l.AppliquerSeances({0, 1}, 11, false));
  EXPECT_EQ(l.Ligne(0).NombreSeances, 8);
  EXPECT_EQ(l.Ligne(1).NombreSeances, 11);
  EXPECT_EQ(l.Ligne(1).DureeTotale, 2200);
  EXPECT_EQ(l.EtatEditeur({0}).Valeur, 8);

  // A fixed line refuses a number of sessions.
  TListeCreationCours f;
  f.AjouterLignePeriode(Apport(1, "A", 2000, 0, 1, D::Plage(1, 10)), PPH, false);
  // The result is true when the only line selected is fixed, whereas the mixed selection above
  // gives false although one of its lines kept its number. The count stays at 10 because a fixed
  // line has one session per week.
  EXPECT_TRUE(f.AppliquerSeances({0}, 4, false));
  EXPECT_EQ(f.Ligne(0).NombreSeances, 10);
  EXPECT_TRUE(f.EtatEditeur({0}).LibelleCours);
  EXPECT_FALSE(f.EtatEditeur({0}).EditionValeur);
}

TEST(CreationCoursCursus, WeeksAppliedToSeveralLines) {
  struct Cas {
    const char* nom;
    int32_t duree;          // 8 sessions mobile on weeks 1-10, 10 fixed
    D domaine, secondaire;  // the editor after the change
    D attendu;
    int32_t seances;
    bool alerte, vide;
  } cas[] = {
      {"mobile keeps enough weeks", 1600, D::Plage(1, 9), {}, D::Plage(1, 9), 8, false, false},
      {"mobile below its sessions", 1600, D::Plage(1, 5), {}, D::Plage(1, 10), 8, true, false},
      {"fixed follows its weeks", 2000, D::Plage(1, 6), {}, D::Plage(1, 6), 6, false, false},
      {"no week left", 2000, {}, {}, D::Plage(1, 10), 10, false, true},
      {"weeks added for all", 1600, D::Plage(1, 12), {}, D::Plage(1, 12), 8, false, false},
  };
  for (const Cas& c : cas) {
    TListeCreationCours l;
    l.AjouterLignePeriode(Apport(1, "A", c.duree, 0, 1, D::Plage(1, 10)), PPH, false);
    // A mobile line needs at least as many weeks as sessions, so 9 weeks suit 8 sessions but 5 are
    // refused with an alert and the old weeks stay. A fixed line changes its sessions instead. An
    // empty domain is refused for either reason separately, through Vide and not Alerte.
    const TBilanDomaine b = l.AppliquerDomaine({0}, c.domaine, c.secondaire);
    EXPECT_EQ(l.Ligne(0).Domaine, c.attendu) << c.nom;
    EXPECT_EQ(l.Ligne(0).NombreSemaines, NombreSemainesDomaine(c.attendu)) << c.nom;
    EXPECT_EQ(l.Ligne(0).NombreSeances, c.seances) << c.nom;
    EXPECT_EQ(b.Alerte, c.alerte) << c.nom;
    EXPECT_EQ(b.Vide, c.vide) << c.nom;
  }
  // Two lines, weeks 1-10 and 5-14: week 20 added for both, week 1 taken
  // from the one that had it; the weeks only one line had stay its own.
  TListeCreationCours l;
  l.AjouterLignePeriode(Apport(1, "A", 400, 0, 1, D::Plage(1, 10)), PPH, false);
  l.AjouterLignePeriode(Apport(2, "B", 400, 0, 1, D::Plage(5, 14)), PPH, false);
  TEtatEditeurCreation e = l.EtatEditeur({0, 1});
  D domaine = e.Domaine;
  domaine.Inclure(20).Exclure(1);
  D secondaire = e.Secondaire;
  // Week 1 has to leave both domains. What is in the main domain but not in the secondary one,
  // here weeks 5 to 10 and 20, goes to both lines; for secondary weeks each line keeps only those
  // it already had.
  secondaire.Exclure(1);
  l.AppliquerDomaine({0, 1}, domaine, secondaire);
  EXPECT_EQ(l.Ligne(0).Domaine, D::Plage(2, 10).Inclure(20));
  EXPECT_EQ(l.Ligne(1).Domaine, D::Plage(5, 14).Inclure(20));
}

// With 12 sessions for 10 weeks the whole choice is dropped, the variable flag included. With 8
// only the fixed placement is refused, and the flag of the same choice is still taken, hence
// mobile and variable.
TEST(CreationCoursCursus, PlacementChoicesWithinWeeks) {
  struct Cas {
    const char* nom;
    int32_t duree;  // sessions of 200 on weeks 1-10
    TChoixPlacement choix;
    M mobilite;
    int32_t variable;
  } cas[] = {
      {"more sessions than weeks stay cumulable", 2400, {false, M::Determine}, M::Cumulable, 1},
      {"fewer sessions: determine refused", 1600, {true, M::Determine}, M::Mobile, 1},
      {"fewer sessions: cumulable taken", 1600, {false, M::Cumulable}, M::Cumulable, 0},
      {"as many: determine taken", 2000, {false, M::Determine}, M::Determine, 0},
      {"as many: mobile taken", 2000, {true, M::Mobile}, M::Mobile, 1},
  };
  for (const Cas& c : cas) {
    TListeCreationCours l;
    l.AjouterLignePeriode(Apport(1, "A", c.duree, 0, 1, D::Plage(1, 10)), PPH, false);
    l.AppliquerPlacementSelection({0}, c.choix);
    EXPECT_EQ(l.Ligne(0).Mobilite, c.mobilite) << c.nom;
    EXPECT_EQ(l.Ligne(0).EstVariable, c.variable) << c.nom;
  }
  // A line without weeks may be made fixed from its cell only.
  TListeCreationCours l;
  l.AjouterLignePeriode(Apport(1, "A", 800), PPH, false);
  // This call takes one line's index and does not hold the choice against the number of weeks,
  // unlike AppliquerPlacementSelection above.
  l.AppliquerPlacement(0, {false, M::Determine});
  EXPECT_EQ(l.Ligne(0).Mobilite, M::Determine);
}

TEST(CreationCoursCursus, CopiesAndSessionDurations) {
  TListeCreationCours l = DeuxPeriodes();
  struct Cas {
    const char* texte;
    int32_t exemplaires;
    bool accepte;
  } cas[] = {{"3", 3, true}, {"0", 1, false}, {"-2", 1, false}, {"x", 1, true}, {"", 1, true}};
  // The cases run in order on the same line: after "3" has set 3 copies, the refused "0" brings
  // the count back to 1 and does not keep the 3. Text that is no number also gives 1, but is
  // accepted.
  for (const Cas& c : cas) {
    EXPECT_EQ(l.SaisirExemplaires(1, c.texte), c.accepte) << c.texte;
    EXPECT_EQ(l.Ligne(1).NombreExemplaires, c.exemplaires) << c.texte;
  }
  l.AppliquerExemplaires({1, 2}, 0);  // the pencil accepts 0
  EXPECT_EQ(l.Ligne(0).DureeTotale, 0);
  l.AppliquerExemplaires({1, 2}, 2);
  // Two lines of 4 sessions of 200, each in 2 copies: 2 x 4 x 200 x 2 = 3200.
  EXPECT_EQ(l.Ligne(0).DureeTotale, 3200);
  EXPECT_FALSE(l.AppliquerDureeSeance({1}, 0, PPH));  // nothing chosen
  EXPECT_TRUE(l.AppliquerDureeSeance({1}, 3, PPH));   // 1h30 sessions
  EXPECT_EQ(l.Ligne(1).DureeSeance, 150);
  // Three places at two per hour make 150, and the 4 sessions are kept: 4 x 150 x 2 copies = 1200
  // for the first line, with the second unchanged at 1600.
  EXPECT_EQ(l.Ligne(0).DureeTotale, 1200 + 1600);
}

struct Creation {
  std::string appel;
  uint32_t cours;
};

TEST(CreationCoursCursus, ValidationCreatesOneCoursePerCopy) {
  TListeCreationCours l;
  l.AjouterLignePeriode(Apport(1, "A", 2000, 0, 1, D::Plage(1, 10)), PPH, false);  // fixed, 10
  l.AjouterLignePeriode(Apport(2, "B", 2400, 0, 1, D::Plage(1, 10)), PPH, false);  // cumulable, 12
  l.AjouterLignePeriode(Apport(3, "C", 800), PPH, false);                          // no weeks
  l.AjouterLignePeriode(Apport(4, "D", 800, 0, 1, D::Plage(1, 10)), PPH, false);   // unchecked below
  // The fields are written directly, without going through the list's own methods; there is no
  // heading here whose totals would have to follow.
  l.Ligne(0).NombreExemplaires = 3;
  l.Ligne(3).Coche = false;
  const TEtatValidation v = EtatValidation(l);
  EXPECT_TRUE(v.AvecSemaines);
  EXPECT_TRUE(v.SansSemaines);

  std::vector<std::string> appels;
  uint32_t suivant = 100;
  int32_t refuser = 2;  // the second copy of A is refused
  TPortsCreationCours ports;
  ports.CreerCours = [&](uint32_t m, uint32_t duree, uint32_t r, const D& s, bool var) -> std::optional<uint32_t> {
    appels.push_back("fixe " + std::to_string(m) + " " + std::to_string(duree) + " r" + std::to_string(r) + " " +
                     std::to_string(NombreSemainesDomaine(s)) + (var ? " var" : ""));
    // Reaches 0 on the second call alone, then goes negative, so one copy is refused and the later
    // ones pass. No number is used up by the refusal.
    if (--refuser == 0) return std::nullopt;
    return suivant++;
  };
  ports.CreerCoursMobile = [&](uint32_t m, uint32_t duree, uint32_t r, bool cumul, int32_t n, const D& s,
                               bool var) -> std::optional<uint32_t> {
    appels.push_back("mobile " + std::to_string(m) + " " + std::to_string(duree) + " r" + std::to_string(r) +
                     (cumul ? " cumul " : " ") + std::to_string(n) + "/" + std::to_string(NombreSemainesDomaine(s)) +
                     (var ? " var" : ""));
    return suivant++;
  };
  ports.ModifierTypologie = [&](uint32_t c, uint32_t t, const D& s) {
    appels.push_back("type " + std::to_string(c) + " " + std::to_string(t) + " " +
                     std::to_string(NombreSemainesDomaine(s)));
  };
  const TBilanCreationCours b = CreerCoursDesLignes(l, 9, PPH, D::Plage(1, 2), ports);
  // Counts the refused copy only: C, which has no weeks, and D, which is unticked, are passed over
  // without reaching a port.
  EXPECT_EQ(b.Refus, 1);
  EXPECT_EQ(b.Crees, (std::vector<uint32_t>{100, 101, 102}));
  // The typology is set right after each course created and skipped for the refused copy, and the
  // third copy is still tried after that refusal. The typology's domain is 50 weeks, not the 10 of
  // the course. Each fixed copy is a course of its own, while the 12 sessions of B make one mobile
  // course.
  EXPECT_EQ(appels, (std::vector<std::string>{"fixe 1 4 r9 10", "type 100 7 50", "fixe 1 4 r9 10", "fixe 1 4 r9 10",
                                              "type 101 7 50", "mobile 2 4 r9 cumul 12/10 var", "type 102 7 50"}));
}

}  // namespace
}  // namespace vt
