// The sheet's rules without a base: the markers of a move, the week hints,
// the rows open to editing, the week bar and the selections' accord.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>
#include <map>
#include <QToolButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "services/contrats/ServiceVT_RegroupementCours.h"
#include "data/cours/SupMemoCours.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/services/ServicesBaseTransactionnel.h"
#include "foundation/object/Exceptions.h"
#include "foundation/services/Resultat.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/HintLibelleFiche.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/fiche/HintSiteFiche.h"
#include "screens/courses/fiche/HintsSemainesFiche.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "screens/courses/rules/BarreSemainesFiche.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/rules/EditeursSemainesFiche.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/courses/rules/RegroupementsCours.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using E = TypeEtatCours;

// The last argument of MarquesRubrique decides the mode: null means no move, so the row can show
// its count or its group mark, while a TypeDeplacementFiche makes it ask the grid's callbacks for
// reasons. The first three checks cover the null side, the table and the checks after it the
// other.
TEST(MarquesFiche, CountsOutsideAMoveAndReasonsDuringIt) {
  TRubrique prof(7, 1), diplome(8, 3), cours(0, CategorieMatiere);
  prof.Nombre = 3;
  prof.SemainesRelation = D::Plage(1, 10);
  diplome.SemainesRelation = D::Plage(1, 10);
  // Flattens each mark to one string, digits for a count and the picture's name otherwise, so a
  // single vector comparison checks the kind, the content and the order of the marks.
  auto images = [](const std::vector<TypeMarqueFiche>& m) {
    std::vector<std::string> r;
    for (const auto& x : m) r.push_back(x.nombre ? std::to_string(x.valeur) : x.image);
    return r;
  };
  EXPECT_EQ(images(MarquesRubrique(prof, true, false, "Martin", nullptr)), std::vector<std::string>{"3"});
  // Nombre is still 3 here; it is the first flag, now false, that keeps the count from being
  // shown.
  EXPECT_TRUE(MarquesRubrique(prof, false, false, "Martin", nullptr).empty()) << "one course, no move";
  EXPECT_EQ(images(MarquesRubrique(prof, false, true, "B1-B4", nullptr)), std::vector<std::string>{"GroupeSalle"});

  // The grid's diagnosis: the symptoms found, in weeks 3 and 4.
  TypeEnsembleSymptomes presents = 0;
  // Keeps the week filter of the latest resource query, so that the end of the test can check
  // which weeks were asked about and not only what was drawn.
  D filtreVu;
  TypeDeplacementFiche d;
  d.semainesBloc = D::Plage(1, 10);
  d.semainesCours = D::Plage(1, 10);
  // Answers weeks 3 to 4 as soon as the mask asked for shares a bit with presents. The capture by
  // reference lets each case change the diagnosis by assigning presents, without rebuilding the
  // callback. The filter is recorded but not applied to the answer.
  d.SymptomesRessource = [&](uint32_t, uint32_t, TypeEnsembleSymptomes s, const D& filtre) {
    filtreVu = filtre;
    return (s & presents) ? D::Plage(3, 4) : D{};
  };
  d.SymptomesCours = [&](TypeEnsembleSymptomes s, const D&) { return (s & presents) ? D::Plage(3, 4) : D{}; };
  // Holiday week 20 lies outside the block's weeks 1 to 10, so the table's cases get no
  // JoursFeries mark; the last check moves the block onto it.
  d.SemainesFeriees = [] { return D::Plage(20, 20); };
  struct Cas {
    const char* nom;
    const TRubrique* rubrique;
    TypeEnsembleSymptomes symptomes;
    std::vector<std::string> attendu;
    // Null means the hint is not checked for that case. Otherwise it is compared with the first
    // mark's hint only.
    const char* hint;
  };
  // The expected pictures are in display order, which is part of the check. In the first case two
  // bits are set but one picture is expected, because the unavailability replaces the wish; in the
  // lock case the three symptoms each keep their own mark.
  const Cas cas[] = {
      {"unavailability wins over a wish", &prof, (1u << DIndispoRessource) | (1u << DVoeuRessource),
       {"DiagFicheCoursIndispo"}, "Martin est indisponible sur ce créneau"},
      {"a wish alone", &prof, 1u << DVoeuRessource, {"DiagFicheCoursVoeu"}, nullptr},
      {"lock, protection and a site in order", &prof,
       (1u << DOccupeProtege) | (1u << DOccupeVerrouille) | (1u << DSitesDureeTrajet),
       {"VerrouRougePetit", "PointRougeEnRelief", "IncompatibiliteSite"}, nullptr},
      {"a diploma takes the variant", &diplome, 1u << DIndispoRessource, {"DiagFicheCoursIndispo"},
       "La promotion Martin est indisponible sur ce créneau"},
      {"day counts have no variant", &diplome, 1u << DMaxJoursTravailles, {"MaximumJoursParSemaine"},
       "Martin : maximum de jours par semaine"},
      {"course row: unavailability and breaks", &cours, (1u << DIndispoCours) | (1u << DPauses),
       {"DiagFicheCoursIndispo", "Pauses"}, nullptr},
  };
  for (const Cas& c : cas) {
    presents = c.symptomes;
    const auto m = MarquesRubrique(*c.rubrique, false, false, "Martin", &d);
    EXPECT_EQ(images(m), c.attendu) << c.nom;
    // EXPECT_EQ does not stop the test when it fails, so m may still be empty here and m[0] needs
    // this guard.
    if (c.hint && !m.empty()) {
      EXPECT_EQ(m[0].hint, c.hint) << c.nom;
    }
  }
  // A move over some of the processing weeks checks the block's weeks; one
  // whose weeks miss the symptoms shows nothing.
  presents = 1u << DIndispoRessource;
  d.surDomainePartiel = true;
  // The callback still answers weeks 3 to 4 whatever the filter, so the empty result expected next
  // requires the answer to be matched against weeks 5 to 6. semainesCours stays at 1 to 10, which
  // tells the block's weeks apart from the course's in the filter check.
  d.semainesBloc = D::Plage(5, 6);
  EXPECT_TRUE(MarquesRubrique(prof, false, false, "Martin", &d).empty());
  EXPECT_EQ(filtreVu, D::Plage(5, 6));
  // Weeks 20 to 21 now contain holiday week 20. With presents at 0 no symptom can add a mark, so
  // JoursFeries comes from SemainesFeriees alone.
  d.semainesBloc = D::Plage(20, 21);
  presents = 0;
  EXPECT_EQ(images(MarquesRubrique(cours, false, false, "", &d)), std::vector<std::string>{"JoursFeries"});
}

// The hint of a row's name while a block moves: taken, then by a locked or
// a protected course; the diploma variant; nothing on the course row, nor
// when the symptoms miss the block's weeks, nor outside a move.
TEST(MarquesFiche, NameHintDuringAMove) {
  TRubrique prof(7, 1), diplome(8, 3), cours(0, CategorieMatiere);
  prof.SemainesRelation = diplome.SemainesRelation = D::Plage(1, 10);
  TypeEnsembleSymptomes presents = 0;
  D filtreVu;
  TypeDeplacementFiche d;
  d.semainesBloc = D::Plage(1, 10);
  d.SymptomesRessource = [&](uint32_t, uint32_t, TypeEnsembleSymptomes s, const D& filtre) {
    filtreVu = filtre;
    return (s & presents) ? D::Plage(3, 4) : D{};
  };
  // Separate bits, combined with | in the cases. The protected bit alone is enough for its text,
  // whereas the lock is tried together with the plain occupation, whose general text it replaces.
  const TypeEnsembleSymptomes occupe = 1u << DOccupe, verrou = 1u << DOccupeVerrouilleSouple,
                              protege = 1u << DOccupeProtege;
  struct Cas {
    const char* nom;
    const TRubrique* rubrique;
    TypeEnsembleSymptomes symptomes;
    std::string attendu;
  } cas[] = {
      {"taken", &prof, occupe, "Martin est déjà occupé sur ce créneau"},
      {"taken by a locked course", &prof, occupe | verrou, "Martin est occupé par un cours verrouillé"},
      {"by a protected course", &prof, protege, "Martin est occupé par un cours protégé"},
      {"both", &prof, occupe | verrou | protege, "Martin est occupé par un cours verrouillé et protégé"},
      {"a diploma's variant", &diplome, occupe, "La promotion Martin est déjà occupée sur ce créneau"},
      {"nothing found", &prof, 0, ""},
      {"the course row", &cours, occupe, ""},
  };
  for (const auto& c : cas) {
    presents = c.symptomes;
    EXPECT_EQ(HintLibelleRubrique(*c.rubrique, "Martin", &d), c.attendu) << c.nom;
  }
  // Holds the filter of the last call that reached the callback. The block and both resource rows
  // span weeks 1 to 10, so the value is the same whichever of those rows asked last.
  EXPECT_EQ(filtreVu, D::Plage(1, 10)) << "within the row's weeks";
  presents = occupe;
  // Weeks 3 to 4 are still reported as taken, but the block now covers 5 to 6 only, so no hint is
  // due.
  d.semainesBloc = D::Plage(5, 6);
  EXPECT_EQ(HintLibelleRubrique(prof, "Martin", &d), "") << "the block's weeks miss the symptoms";
  EXPECT_EQ(HintLibelleRubrique(prof, "Martin", nullptr), "");
}

// What a row's week editor marks while a block moves, as a table: holidays
// and soft crosses on the course row, the resource's own hard and soft
// crosses (for its link) on its row, nothing outside a move.
TEST(MarquesFiche, WeekEditorsMarksDuringAMove) {
  TRubrique prof(7, 1), salle(9, CategorieSalle), cours(0, CategorieMatiere);
  // The link is what the occupation callback below tests along with the resource number, so it
  // must differ from the default for the teacher's case to prove anything.
  prof.Relation = 70;
  salle.Relation = 90;
  TypeDeplacementFiche d;
  d.SemainesFeriees = [] { return D::Plage(20, 20); };
  d.SemainesSignaleesCours = [] { return D::Plage(3, 4); };
  // Week 5 comes back only for resource 7 asked with its own link 70. A wrong link would give week
  // 8 and fail the teacher's case; the room, resource 9, is expected to get week 8.
  d.SemainesOccupeesRessource = [](uint32_t r, uint32_t lien) {
    return r == 7 && lien == 70 ? D::Plage(5, 5) : D::Plage(8, 8);
  };
  d.SemainesSignaleesRessource = [](uint32_t r, uint32_t) { return r == 7 ? D::Plage(6, 6) : D{}; };
  const struct {
    const char* nom;
    const TRubrique* rubrique;
    const TypeDeplacementFiche* deplacement;
    // The three week sets are, in order, holidays, hard crosses and soft crosses. The course row
    // fills the first and third, a resource row the second and third, and without a move all three
    // stay empty.
    TypeMarquesEditeurFiche attendu;
  } cas[] = {
      {"course row", &cours, &d, {D::Plage(20, 20), D{}, D::Plage(3, 4)}},
      {"teacher row", &prof, &d, {D{}, D::Plage(5, 5), D::Plage(6, 6)}},
      {"room row", &salle, &d, {D{}, D::Plage(8, 8), D{}}},
      {"no move", &prof, nullptr, {}},
  };
  for (const auto& c : cas) EXPECT_EQ(MarquesEditeurFiche(*c.rubrique, c.deplacement), c.attendu) << c.nom;
}

// A week cell's hint: the week's text, then for a resource row of a shown
// sheet the holiday or the resource's time that week.
TEST(HintsSemainesFiche, HolidayOrVolumeOfResourceRows) {
  // SourcesHintSemaine gives access to shared callbacks, so they are copied here and put back at
  // the end for the tests that follow. The checks are EXPECT and not ASSERT, so a failing case
  // does not skip the restoration.
  const TypeSourcesHintSemaine avant = SourcesHintSemaine();
  SourcesHintSemaine().SemaineFeriee = [](int s) { return s == 2; };
  // Teacher 7 has a time in each week, including holiday week 2 where it would be 2h00; the
  // expected "S2 - Férié" therefore shows that the holiday takes precedence. Other resources get
  // an empty text, which must leave no trailing dash.
  SourcesHintSemaine().Volume = [](uint32_t r, int, int s) { return r == 7 ? std::to_string(s) + "h00" : ""; };
  const struct {
    const char* nom;
    int categorie;
    uint32_t ressource;
    int semaine;
    bool visible;
    const char* attendu;
  } cas[] = {
      {"course row", 0, 0, 3, true, "S3"},
      {"teacher, ordinary week", 1, 7, 3, true, "S3 - 3h00"},
      {"teacher, holiday week", 1, 7, 2, true, "S2 - Férié"},
      {"hidden sheet", 1, 7, 3, false, "S3"},
      {"no time known", 6, 9, 3, true, "S3"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(HintSemaineFiche("S" + std::to_string(c.semaine), c.categorie, c.ressource, c.semaine, c.visible),
              c.attendu)
        << c.nom;
  SourcesHintSemaine() = avant;
}

// Who may change a row of the sheet, as a table: list, rights, protection,
// display and weeks, and why not, which the sheet tells the planner.
TEST(EditionLignesFiche, RowsOpenToTheUserDisplayAndWeeks) {
  using R = TypeDroitsLigneFiche;
  using F = RefusLigneFiche;
  // As the cases use them, the four flags are, in order: consultation only, right to modify,
  // protected course, right over the rooms of a protected course.
  const R modif{false, true, false, false}, sansDroit{}, consultation{true, false, false, false};
  // Neither of these grants the right to modify. Rooms, category 6, do not depend on it: on a
  // protected course the fourth flag decides, and otherwise they are open.
  const R protegeSansSalles{false, false, true, false}, protegeAvecSalles{false, false, true, true};
  const struct {
    const char* nom;
    int categorie;
    R droits;
    bool affichage, semaines;
    F attendu;
  } cas[] = {
      {"a teacher with the right", 1, modif, true, true, F::Aucun},
      {"the subject with the right", 0, modif, true, true, F::Aucun},
      {"the subject under consultation", 0, consultation, true, true, F::Droit},
      {"a teacher without the right", 1, sansDroit, true, true, F::Droit},
      {"a room without the right", 6, sansDroit, true, true, F::Aucun},
      {"a room of a protected course", 6, protegeSansSalles, true, true, F::DroitSallesProtegees},
      {"a room of a protected course, rooms right", 6, protegeAvecSalles, true, true, F::Aucun},
      {"a display without the sheet", 1, modif, false, true, F::HorsFiche},
      {"no week to process", 1, modif, true, false, F::Semaines},
      {"no week to process, without the right", 1, sansDroit, true, false, F::Droit},
      {"the eighth list", 7, modif, true, true, F::HorsFiche},
  };
  for (const auto& c : cas) {
    // The reason matters as much as the refusal, since several can apply at once: without the
    // right and without a week to process, the right is reported first.
    EXPECT_EQ(RefusModificationLigneFiche(c.categorie, c.droits, c.affichage, c.semaines), c.attendu) << c.nom;
    // Both functions must agree: a row is open exactly when the refusal is Aucun.
    EXPECT_EQ(LigneFicheModifiable(c.categorie, c.droits, c.affichage, c.semaines), c.attendu == F::Aucun) << c.nom;
  }
}

TEST(BarreSemainesFiche, SelectedRowsFeedTheWeekBar) {
  TypeFicheCours fiche;
  fiche.Initialiser(DomainePlein);
  fiche.Synthese.SemainesAutorisees = D::Plage(1, 30);
  TRubrique a(7, 1), b(8, 1);
  a.SemainesRelation = D::Plage(1, 10);
  b.SemainesRelation = D::Plage(5, 20);
  b.SemainesComplementaires = D::Plage(6, 6);
  // The bar receives its texts through these two functions: a single row is named by libelle,
  // several by pluriel followed by their number in brackets.
  auto libelle = [](const TRubrique& r) { return "R" + std::to_string(r.Element); };
  auto pluriel = [](uint8_t) { return std::string("Enseignants"); };

  // With nothing selected the bar falls back to its standard text, holds no week and leaves the
  // full domain inert.
  TypeBarreSemainesFiche vide = BarreSemainesSelection(fiche, {}, libelle, pluriel);
  EXPECT_EQ(vide.libelle, SupConstRessource_4.Texte());
  EXPECT_EQ(vide.inertes, DomainePlein);
  EXPECT_TRUE(vide.semaines.EstVide());

  TypeBarreSemainesFiche une = BarreSemainesSelection(fiche, {&b}, libelle, pluriel);
  EXPECT_EQ(une.libelle, "R8");
  EXPECT_EQ(une.secondaires, D::Plage(6, 6));
  EXPECT_EQ(une.inertes, D::Plage(1, 30));
  EXPECT_FALSE(une.avecValeurs);

  // Several rows of several courses: no counts.
  AjouterIndice(fiche.Cours, 1);
  AjouterIndice(fiche.Cours, 2);
  TypeBarreSemainesFiche plusieurs = BarreSemainesSelection(fiche, {&a, &b}, libelle, pluriel);
  EXPECT_EQ(plusieurs.libelle, "Enseignants (2)");
  EXPECT_FALSE(plusieurs.avecValeurs);
  // The union of the two rows' weeks, 1 to 10 and 5 to 20.
  EXPECT_EQ(plusieurs.secondaires, D::Plage(1, 20));

  // Several rows of one course: a count per week, "+" beyond 99.
  SupprimerIndice(fiche.Cours, 2);
  // Owns the extra rows while lignes holds plain pointers to them. Each row is allocated
  // separately, so its address survives the growth of this vector, which must outlive the call
  // below.
  std::vector<std::unique_ptr<TRubrique>> cent;
  std::vector<const TRubrique*> lignes{&a, &b};
  // These 98 rows plus a and b, which both cover week 5, make 100 there, the first number past the
  // limit of 99.
  for (int i = 0; i < 98; ++i) {
    cent.push_back(std::make_unique<TRubrique>(100 + i, 1));
    cent.back()->SemainesRelation = D::Plage(5, 5);
    lignes.push_back(cent.back().get());
  }
  TypeBarreSemainesFiche comptes = BarreSemainesSelection(fiche, lignes, libelle, pluriel);
  EXPECT_TRUE(comptes.avecValeurs);
  EXPECT_TRUE(comptes.inertes.EstVide());
  // Only a covers week 1, a and b both cover week 6, and week 25 is allowed but used by no row,
  // hence "0" and not an empty text. Week 40 lies beyond the allowed 1 to 30.
  EXPECT_EQ(comptes.Valeur(1), "1");
  EXPECT_EQ(comptes.Valeur(6), "2");
  EXPECT_EQ(comptes.Valeur(5), "+") << "100 rows in week 5";
  EXPECT_EQ(comptes.Valeur(25), "0");
  EXPECT_EQ(comptes.Valeur(40), "") << "outside the allowed weeks";
}

// Both ports are shared by the whole program, so they are emptied before and after each test. The
// emptying afterwards also matters because a test may install callbacks that capture its local
// variables by reference, and these die with the test body.
class AccordSelections : public ::testing::Test {
 protected:
  void SetUp() override {
    PortAccordSelections() = {};
    PortAffichagesCours() = {};
    fiche.Initialiser(DomainePlein);
    // The sheet needs at least one course, as the selections are left alone without any.
    AjouterIndice(fiche.Cours, 1);
  }
  void TearDown() override {
    PortAccordSelections() = {};
    PortAffichagesCours() = {};
  }
  // Builds a row and hands its ownership to the sheet. The default weeks 1 to 10 meet the user's
  // weeks 1 to 15 set in the display test, so only a row given other weeks falls outside them.
  void Ligne(uint32_t element, uint8_t categorie, const D& semaines = D::Plage(1, 10)) {
    auto r = std::make_unique<TRubrique>(element, categorie);
    r->SemainesRelation = semaines;
    fiche.Rubriques->Ajouter(std::move(r), DomainePlein, false);
  }
  TypeFicheCours fiche;
};

// Diploma 40 holds TD 41 and 42 (one partition 7); grouping 50 is made of 41.
TEST_F(AccordSelections, ARubricStandsForItsResourceAndItsRelatives) {
  auto& port = PortAccordSelections();
  port.RegroupementComposeDe = [](uint32_t r, uint32_t d) { return r == 50 && d == 41; };
  port.DiplomeDe = [](uint32_t t) { return t == 41 || t == 42 ? 40u : 0u; };
  port.PartitionDe = [](uint32_t t) { return t == 41 || t == 42 ? 7u : 0u; };
  TRubrique td(41, 4), diplome(40, 3), prof(40, 1);
  const struct {
    const TRubrique* r;
    uint32_t ressource;
    // Each flag switches off one kind of relative. TD 41 still stands for itself with all three
    // set, but reaches grouping 50, diploma 40 and its sibling 42 only while the matching flag is
    // false. The relation is one-way: diploma 40 does not stand for TD 42.
    bool sansTd, sansRegroupement, sansDiplome, attendu;
  } cas[] = {
      {&td, 41, true, true, true, true},     {&td, 50, false, false, false, true},
      {&td, 50, false, true, false, false},  {&td, 40, false, false, false, true},
      {&td, 40, false, false, true, false},  {&td, 42, false, false, false, true},
      {&td, 42, true, false, false, false},  {&diplome, 42, false, false, false, false},
      {&prof, 50, false, false, false, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(RubriqueDesigneRessource(*c.r, c.ressource, c.sansTd, c.sansRegroupement, c.sansDiplome), c.attendu)
        << c.r->Element << " for " << c.ressource;
}

TEST_F(AccordSelections, DisplaysFollowTheSheetsResources) {
  Ligne(10, 1);                   // a teacher hidden from the displays
  Ligne(11, 1);                   // a teacher shown
  Ligne(41, 4);                   // a TD of diploma 40
  Ligne(60, 6, D::Plage(20, 30));  // a room outside the user's weeks
  // Keyed by list kind, whose numbers are not the row categories: teachers are category 1 but kind
  // 3, rooms category 6 but kind 7, and diplomas and their TD share kind 4. The value is the
  // resource currently selected, 0 for none.
  std::map<int32_t, uint32_t> courantes{{3, 0}, {4, 40}, {6, 99}, {7, 60}};
  // Records the changes in call order, as kind=resource with 0 for a clearing. The callbacks leave
  // courantes untouched, so each later call starts again from the same selections.
  std::vector<std::string> journal;
  auto& port = PortAccordSelections();
  port.PlanningAffiche = [] { return true; };
  port.RessourceCourante = [&](int32_t g) { return courantes[g]; };
  port.RessourceAffichee = [](uint32_t r, bool) { return r != 10; };
  port.SemainesUtilisateur = [] { return D::Plage(1, 15); };
  port.DiplomeDe = [](uint32_t t) { return t == 41 ? 40u : 0u; };
  port.SelectionnerRessourceCourante = [&](int32_t g, uint32_t r) {
    journal.push_back(std::to_string(g) + "=" + std::to_string(r));
  };
  port.ViderRessourceCourante = [&](int32_t g) { journal.push_back(std::to_string(g) + "=0"); };

  // Teachers take the first shown one; the diploma of the TD stays; no group
  // row: cleared; the room meets no user week: cleared.
  AccorderSelectionsAvecFiche(fiche, false, false, false);
  // Kind 4 is absent because its selection, diploma 40, already matches the row of TD 41. Room 60
  // is cleared although it is both selected and on the sheet, since weeks 20 to 30 miss the user's
  // 1 to 15.
  EXPECT_EQ(journal, (std::vector<std::string>{"3=11", "6=0", "7=0"}));

  // The current list's own kind is left alone; so is everything without a
  // planning shown or without courses.
  journal.clear();
  PortAffichagesCours().GenreListeCourant = [] { return int32_t(3); };
  // The last flag stops TD 41 from standing for diploma 40, so the current selection no longer
  // matches and is replaced by the TD itself. Kind 3, now the current list, no longer receives
  // teacher 11.
  AccorderSelectionsAvecFiche(fiche, false, false, true);
  EXPECT_EQ(journal, (std::vector<std::string>{"4=41", "6=0", "7=0"})) << "the diploma left out: the TD is taken";
  journal.clear();
  port.PlanningAffiche = [] { return false; };
  AccorderSelectionsAvecFiche(fiche, false, false, false);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace vt::essai
