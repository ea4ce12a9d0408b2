// The moving block's target checks: result codes and weeks over a small base
// whose diagnostics are laid place by place.

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/MeilleurePlace.h"
#include "domain/placement/Placement.h"
#include "domain/placement/PortsPlacement.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocDeplacement.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

// Lays symptoms by place and weeks in the current diagnostics, then checks what the moving block
// answers for a candidate place: a result code, whether it is occupied, and the weeks that remain.
// The tests on target checks place a course, open a timetable grid and show the block on the
// course through Cadre. They reset the shared diagnostics after that and before laying symptoms,
// as symptoms add up. The last two tests leave diagnostics aside and look at stretching and at a
// course not yet placed. Outside services are replaced by installing ports, which are shared state
// too.
class Verifications : public BaseGrille {
 protected:
  // The diagnostics of the candidate place p: each symptom on its weeks.
  void Symptomes(uint32_t p, const TD& semaines, const std::vector<TypeSymptome>& symptomes) {
    // Each symptom is laid separately on the same place and weeks. The closing false, 0, 0 ties it
    // to no resource or relation, unlike the symptoms laid for the room replacement.
    for (TypeSymptome s : symptomes) DiagnosticsCourants()->AjouterSymptome(p, semaines, s, false, 0, 0);
  }
  // Showing comes first because the checks work on the course the block holds. The count uses
  // EXPECT since an ASSERT cannot be used in a function that returns a value. The reference is to
  // the grid's own block.
  TBlocDeplacement& Cadre(TGrilleZoom& g, uint32_t cours) {
    TBlocDeplacement& b = *g.BlocDeplacement();
    b.Afficher(cours, nullptr);
    EXPECT_EQ(b.NombreCours(), 1);
    return b;
  }
};

TEST_F(Verifications, CodesEtSemainesDuCandidat) {
  const uint32_t cours = CoursPlace(30, 2, E::Pose, Sem(1, 10));
  TGrilleZoom& g = Emploi(prof);
  TBlocDeplacement& b = Cadre(g, cours);
  // w1 is exactly the course's weeks. w2 is wider, yet no case expects a week after 10 to come
  // back.
  const TD w1 = TD::Plage(1, 10), w2 = TD::Plage(1, 30);
  struct Cas {
    const char* nom;
    std::vector<std::pair<TD, std::vector<TypeSymptome>>> diagnostic;
    TD traitees, verrouillees;
    uint8_t code;
    bool occupe;
    TD semaines;
  };
  // Partial occupation only trims the weeks: DOccupe on 1-5 of 1-10 leaves 6-10, still possible
  // and not occupied. Once no week is left, a refusal code is given and the full 1-10 comes back.
  // The occupied flag goes with DOccupe on every week, so a protected course alone refuses the
  // place without raising it.
  const std::vector<Cas> cas = {
      {"free: the course's weeks being processed", {}, w1, {}, cvPossible, false, w1},
      {"occupied on some weeks: the others", {{TD::Plage(1, 5), {DOccupe}}}, w1, {}, cvPossible, false,
       TD::Plage(6, 10)},
      {"every week taken, a locked course among them", {{w1, {DOccupe, DOccupeVerrouille}}}, w1, {},
       cvOccupeVerrouille, true, w1},
      {"a protected course counts as locked", {{w1, {DOccupeProtege}}}, w1, {}, cvOccupeVerrouille, false, w1},
      {"every week taken, a saturated group", {{w1, {DOccupe, DGroupeSature}}}, w1, {}, cvGroupeSature, true, w1},
      {"locked and saturated: the lock first", {{w1, {DOccupe, DOccupeVerrouille, DGroupeSature}}}, w1, {},
       cvOccupeVerrouille, true, w1},
      {"no processed week is the course's", {}, TD::Plage(20, 25), {}, cvAucuneSemaineCommune, false, {}},
      {"every week of the course locked", {}, w1, TD::Plage(1, 12), cvSemainesVerrouillees, false, w1},
  };
  for (const Cas& c : cas) {
    // Starting again from blank diagnostics keeps the symptoms of one case from leaking into the
    // next.
    RemplacerDiagnosticsCourants(NombrePlaces());
    for (const auto& [semaines, symptomes] : c.diagnostic) Symptomes(45, semaines, symptomes);
    const TD verrou = c.verrouillees;
    // The lambda holds its own copy of the weeks, because verrou ends with this turn of the loop
    // while the port stays installed.
    PortsParametresUtilisateur().SemainesVerrouillees = [verrou] { return verrou; };
    TCandidatPlace r{45, 2, {}};
    // Starts at the opposite of the expected value, so the check passes only if VerifierPlace
    // really writes the flag.
    bool occupe = !c.occupe;
    EXPECT_EQ(b.VerifierPlace(c.traitees, w2, false, occupe, r), c.code) << c.nom;
    EXPECT_EQ(occupe, c.occupe) << c.nom;
    // With no common week only the code and the flag are compared; the empty domain in that row of
    // the table is a filler.
    if (c.code != cvAucuneSemaineCommune) {
      EXPECT_EQ(r.Semaines.Semaines(), c.semaines.Semaines()) << c.nom;
    }
  }
}

TEST_F(Verifications, CoursMobileGardeSonNombreDeSeances) {
  const uint32_t mobile = CoursPlace(30, 2, E::Pose, Sem(1, 10));
  // The number of lessons, 10, is set apart from the weeks the course may use, 1-30, so the check
  // has more weeks to offer than lessons to place.
  Changer(mobile, [](TypeCoursXi& c) {
    c.coursMobile = 1;
    c.nombreSemaines = 10;
    c.domainePotentiel.semaines = TD::Plage(1, 30);
  });
  TGrilleZoom& g = Emploi(prof);
  TBlocDeplacement& b = Cadre(g, mobile);
  RemplacerDiagnosticsCourants(NombrePlaces());
  TCandidatPlace r{45, 2, {}};
  bool occupe = false;
  // Weeks 1-7 lie outside the processed weeks: at most 3 lessons inside them.
  EXPECT_EQ(b.VerifierPlace(TD::Plage(8, 20), TD::Plage(1, 30), false, occupe, r), cvPossible);
  // The processed weeks 8-20 are all free, 13 in number, but 7 of the 10 lessons stay on weeks
  // 1-7. Only 10 - 7 = 3 can be placed, hence weeks 8-10.
  EXPECT_EQ(r.Semaines.Semaines(), TD::Plage(8, 10).Semaines());
}

TEST_F(Verifications, AjoutDUneSeanceSurUneAutreSemaine) {
  const uint32_t cours = CoursPlace(30, 2, E::Pose, Sem(1, 10));
  // A weekly planning: one row per week, one week processed.
  ParametresTraitement().SemainesTraitement = TD::Plage(5, 5);
  TGrilleZoom& g = Emploi(prof);
  g.SetGenreGrille(2);
  // Neither row shows the processed week 5. The answers below bear on weeks 3 and 12, so it is the
  // block's current row that decides the week checked.
  g.SetSemainesLigne(0, TD::Plage(3, 3));
  g.SetSemainesLigne(1, TD::Plage(12, 12));
  TBlocDeplacement& b = Cadre(g, cours);
  ASSERT_EQ(b.JourneeCourante(), g.Ligne(0)) << "the first row sharing the course's weeks";
  RemplacerDiagnosticsCourants(NombrePlaces());
  // Laid on the course's own place but on week 12 alone, so the first check, on the row of week 3,
  // meets none of them.
  Symptomes(30, TD::Plage(12, 12), {DOccupe, DOccupeVerrouille, DGroupeSature});
  bool occupe = false;
  TCandidatPlace r{30, 2, {}};
  EXPECT_EQ(b.Verifier(TD::Plage(5, 5), TD::Plage(1, 30), false, occupe, r), cvSeanceDejaPresente)
      << "week 3 is already the course's";
  EXPECT_EQ(r.Semaines.Semaines(), 0u);
  // Week 12 is outside the course's weeks 1-10, so dropping on this row would add a lesson instead
  // of moving one.
  b.SetJourneeCourante(g.Ligne(1));
  ASSERT_TRUE(b.AjoutSeance());
  EXPECT_EQ(b.Verifier(TD::Plage(5, 5), TD::Plage(1, 30), false, occupe, r), cvGroupeSature)
      << "adding a lesson, a saturated group prevails over a locked course";
  EXPECT_TRUE(occupe);
  // The refusal still reports the week it concerns, whereas a lesson already present left no week
  // at all.
  EXPECT_EQ(r.Semaines.Semaines(), TD::Plage(12, 12).Semaines());
}

// A replacement as the resource screens would prepare it.
class RemplacementEssai : public IRemplacementRessource {
 public:
  // libere is written by the destructor, so the flag must outlive this object.
  RemplacementEssai(uint32_t cours, uint32_t depart, uint32_t cible, TD semaines, bool* libere)
      : cours_(cours), depart_(depart), cible_(cible), semaines_(semaines), libere_(libere) {}
  ~RemplacementEssai() override { *libere_ = true; }
  uint32_t CoursDeTravail() const override { return cours_; }
  uint32_t RessourceDepart() const override { return depart_; }
  uint32_t RessourceCible() const override { return cible_; }
  TD Semaines() const override { return semaines_; }
  uint8_t Etat() const override { return 0; }
  // Ready means the target differs from the starting resource; ChangerRessource back to the start
  // would make it not ready again.
  bool EstPret() const override { return cible_ != depart_; }
  void SetJournee(TKvdJourneeRessource* l) override { ligne_ = l; }
  TKvdJourneeRessource* Journee() const override { return ligne_; }
  int32_t Appliquer() override { return 0; }
  uint8_t ChangerRessource(uint32_t r) override {
    cible_ = r;
    return 0;
  }

 private:
  uint32_t cours_, depart_, cible_;
  TD semaines_;
  bool* libere_;
  TKvdJourneeRessource* ligne_ = nullptr;
};

TEST_F(Verifications, RemplacementDUneSalle) {
  const uint32_t autre = Salle("C3");
  const uint32_t cours = CoursPlace(30, 2, E::Pose, Sem(1, 10), {salle});
  // The working copy with the new room.
  const uint32_t travail = CoursPlace(30, 2, E::Pose, Sem(1, 10));
  const uint32_t relation = Relation(travail, autre, Sem(1, 10));
  ParametresTraitement().SemainesTraitement = TD::Plage(1, 10);
  bool libere = false;
  std::vector<uint32_t> vues;
  TypePortsGrilleCours ports;
  // Stands in for the resource screens: it records the resources the block hands over and returns
  // a replacement that the block then owns.
  ports.CreerRemplacement = [&](uint32_t, const std::vector<uint32_t>& ressources, TKvdJourneeRessource*) {
    vues = ressources;
    return std::make_unique<RemplacementEssai>(travail, salle, autre, TD::Plage(1, 10), &libere);
  };
  InstallerPortsGrilleCours(ports);
  TypePortDiagnostics existe;
  // Every resource exists and is a room here, so the course's room is of the kind being replaced.
  existe.RessourceExiste = [](uint32_t) { return true; };
  existe.GenreRessource = [](uint32_t) { return G::Salle; };
  InstallerPortDiagnostics(existe);

  TGrilleZoom& g = Emploi(prof);
  TBlocDeplacement& b = Cadre(g, cours);
  b.PreparerRemplacement(salle, cours);
  EXPECT_EQ(vues, (std::vector<uint32_t>{salle})) << "the course's resources of the room's kind";
  ASSERT_TRUE(b.RemplacementPret());
  RemplacerDiagnosticsCourants(NombrePlaces());
  TD semaines;
  EXPECT_EQ(b.ExecuterRemplacement(semaines), 0);
  EXPECT_EQ(semaines.Semaines(), Sem(1, 10));
  // Tied to the new room and to its relation on the working copy, at the block's candidate place.
  // Weeks 1-4 drop out of 1-10.
  DiagnosticsCourants()->AjouterSymptome(b.DebutCandidat, TD::Plage(1, 4), DOccupe, true, autre, relation);
  EXPECT_EQ(b.ExecuterRemplacement(semaines), 0);
  EXPECT_EQ(semaines.Semaines(), Sem(5, 10)) << "the weeks the new room is busy go";
  // The earlier symptom is still laid, so 1-4 and 5-10 together cover every week: code 1 and
  // nothing left.
  DiagnosticsCourants()->AjouterSymptome(b.DebutCandidat, TD::Plage(5, 10), DDemiPension, true, autre, relation);
  EXPECT_EQ(b.ExecuterRemplacement(semaines), 1) << "blocked on every week";
  EXPECT_EQ(semaines.Semaines(), 0u);
  // The room now joins the original course, not the working copy. The blocking symptoms remain,
  // and the code goes from 1 to 3.
  Relation(cours, autre, Sem(1, 10));
  EXPECT_EQ(b.ExecuterRemplacement(semaines), 3) << "and already on the course";
  b.SetVisible(false);
  EXPECT_TRUE(libere) << "hiding the block drops the pending replacement";
  EXPECT_EQ(b.Remplacement(), nullptr);
  InstallerPortDiagnostics({});
}

TEST_F(Verifications, CotesEtirables) {
  const uint32_t cours = CoursPlace(30, 2, E::Pose, Sem(1, 10));
  TGrilleZoom& g = Emploi(prof);
  TBlocDeplacement& b = Cadre(g, cours);
  TypePortAccesCours port;
  // Offers an extension whatever is asked, so a side that stretched would show that the user's
  // missing right had been ignored.
  port.ExtensionPossible = [](bool, bool, uint64_t) { return 4u; };
  InstallerPortAccesCours(port);
  // This base's user has no right to change courses: the course checks
  // refuse any other duration, so no side stretches.
  b.CalculerEtirements(false);
  for (int cote = 0; cote < 4; ++cote) EXPECT_FALSE(b.Etirable(cote)) << cote;
  // Both durations stay at the course's present 2 places; the 4 offered by the port does not come
  // through.
  const TDureesCours d = DureesMaximalesCours(cours, Sem(1, 10));
  EXPECT_EQ(d.Avant, 2u);
  EXPECT_EQ(d.Minimum, 2u);
  InstallerPortAccesCours({});
}

TEST_F(Verifications, CoursNonPlaceSurLaLigne) {
  const uint32_t cours = CoursPlace(0, 2, E::APoser, Sem(1, 10));
  TGrilleZoom& g = Emploi(prof);
  uint32_t meilleure = 45;
  InstallerPortsPlacement();
  TypePortEvaluateur evaluateur;
  // Captures meilleure by reference, so changing the variable later changes what the search finds.
  evaluateur.Chercher = [&meilleure](TypeRechercheMeilleurePlace&, uint32_t& p, TD&) {
    p = meilleure;
    return true;
  };
  InstallerPortEvaluateur(evaluateur);
  TBlocDeplacement& b = *g.BlocDeplacement();
  b.Afficher(cours, nullptr);
  // A day has 20 places, so place 45 is on day 45 / 20 = 2, five places after the row's first
  // place, 40.
  ASSERT_EQ(b.JourneeCourante(), g.Ligne(2)) << "the row of the best place's day";
  EXPECT_EQ(b.DebutOrigine, NombrePlaces()) << "unplaced: the week's end";
  EXPECT_EQ(b.Debut(), 45u) << "its best place when on the row";
  meilleure = 60;  // the row's first place + the places of a day: another day
  // The grid keeps the best place it found; without this the reload would still see 45.
  g.OublierMeilleurePlace();
  b.ChargerDepuisCours();
  EXPECT_EQ(b.Debut(), 40u) << "otherwise the row's first place";
  EXPECT_EQ(b.DebutCandidat, 40u);
  // The evaluator refers to a local variable, so it is removed before the test returns.
  InstallerPortEvaluateur({});
  InstallerPortPlacement({});
}

}  // namespace
}  // namespace vt::essai
