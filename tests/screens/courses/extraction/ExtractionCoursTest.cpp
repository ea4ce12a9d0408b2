// The extraction of courses on a small base: criteria and modes as a table,
// fathers and sons marked together, the commands of the course list, named
// extractions and the marks kept in the per-user parameters; the dialog's
// rules and its question for a period outside the current weeks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <map>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/visibilite/BlocVisibilite.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/lists/multi/MultiListes.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

// Checks the extraction of courses, a mark kept on each course record, over five simple courses
// and one father with two sons. A test sets the marks with Marquer, runs an extraction and
// compares the set that Extraits reads back; a family is expected to enter or leave as a whole,
// even when a single son matches. The dialog tests reach the same extraction through the window's
// controls. The program's side is played by ports, global groups of callbacks, which have to be
// emptied or put back after use because they outlive a test.
class Extraction : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    // Callbacks or criteria left by an earlier test would change what the next extraction does, so
    // both start empty.
    PortsExtractionCours() = {};
    CriteresExtractionCours() = {};
    // A simple course of each state, then a father of two sons (one failed).
    for (E e : {E::Impose, E::Pose, E::APoser, E::NonPlacable, E::EnEchec})
      simples[size_t(e)] = Cours(Sem(1, 10), Sem(1, 10), e, false, 3);
    // The sons share out the father's twenty weeks: a period of weeks 11 to 20 meets filsB but not
    // filsA, nor the simple courses, which stop at week 10.
    pere = Cours(Sem(1, 20), Sem(1, 20));
    filsA = Cours(Sem(1, 10), Sem(1, 10), E::Pose, false, 1);
    filsB = Cours(Sem(11, 20), Sem(11, 20), E::EnEchec);
    LierFils(pere, filsA);
    LierFils(pere, filsB);
    // Each test starts with the eight courses extracted, so a replacing extraction shows by what
    // disappears.
    for (uint32_t c : Tous()) Marquer(c, 1);
  }
  void TearDown() override {
    // Callbacks set by a test often refer to its locals, which are gone by now. Slot 2 of the
    // parameter tables is the one filled by InstallerMarquesExtractionCours.
    PortsExtractionCours() = {};
    PortsFluxParametresUtilisateur().TablesExtraction[2] = {};
    BaseRelations::TearDown();
  }
  std::vector<uint32_t> Tous() const {
    std::vector<uint32_t> r(simples.begin(), simples.end());
    r.insert(r.end(), {pere, filsA, filsB});
    return r;
  }
  // Writes one record and does not follow the family, unlike CocherCours, so a test can build
  // states the extraction itself would not leave. The record is read first to keep its other
  // fields; drapeaux replaces the named extraction bits, so the default 0 clears them.
  void Marquer(uint32_t cours, uint8_t extrait, uint8_t drapeaux = 0) {
    TypeCoursXi c{};
    ASSERT_TRUE(TCours::Lire(cours, c));
    c.extraction = extrait;
    c.drapeauxTravail = drapeaux;
    c.filtre = c.periode = 1;
    ASSERT_TRUE(XiModifierArticle(XiCours, cours, &c));
  }
  std::set<uint32_t> Extraits() const {
    std::set<uint32_t> r;
    for (uint32_t c : Tous())
      if (CoursExtrait(c)) r.insert(c);
    return r;
  }
  // Indexed by the numeric value of the state, so the five states used in SetUp must have values 0
  // to 4.
  std::array<uint32_t, 5> simples{};
  uint32_t pere = 0, filsA = 0, filsB = 0;
};

TEST_F(Extraction, CriteriaAndModesAsATable) {
  const uint32_t verrouille = simples[size_t(E::Impose)], place = simples[size_t(E::Pose)],
                 nonPlace = simples[size_t(E::APoser)], nonPlacable = simples[size_t(E::NonPlacable)],
                 echec = simples[size_t(E::EnEchec)];
  const std::set<uint32_t> famille{pere, filsA, filsB};
  // Takes its first set by copy, so the union is built without touching famille or the caller's
  // set.
  auto avec = [](std::set<uint32_t> a, const std::set<uint32_t>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  struct Cas {
    std::string nom;
    // Changes default criteria, which accept the five states, fathers and simple courses, and
    // replace the current extraction. A case therefore states just what it turns off or adds.
    std::function<void(TypeCriteresExtractionCours&)> regler;
    std::set<uint32_t> avant;  // extracted before (empty: everything)
    std::set<uint32_t> apres;
  };
  const std::set<uint32_t> tous{verrouille, place, nonPlace, nonPlacable, echec, pere, filsA, filsB};
  const std::vector<Cas> cas{
      {"no box ticked: everything", [](auto&) {}, {}, tous},
      {"failed only: the father comes through its failed son, with both sons",
       [](auto& k) { k.verrouilles = k.places = k.nonPlaces = k.nonPlacables = false; }, {},
       avec({echec}, famille)},
      {"simple courses only", [](auto& k) { k.peres = false; }, {},
       {verrouille, place, nonPlace, nonPlacable, echec}},
      {"placed, add mode keeps what was extracted",
       [](auto& k) {
         // The course in state Pose matches, and so does filsA, which brings its father and
         // brother. The one in state APoser does not match, but stays because this mode adds.
         k.verrouilles = k.nonPlaces = k.nonPlacables = k.enEchec = false;
         k.mode = ME_Ajouter;
       },
       {nonPlace}, avec({nonPlace, place}, famille)},
      {"remove the locked and placed ones",
       [](auto& k) {
         // The family leaves through filsA, which is placed, although its brother filsB is in a
         // state that was not asked for.
         k.nonPlaces = k.nonPlacables = k.enEchec = false;
         k.mode = ME_Enlever;
       },
       {}, {nonPlace, nonPlacable, echec}},
      {"a period of weeks 11 to 20: only the family meets it", [](auto& k) { k.periode = Sem(11, 20); }, {},
       famille},
      {"places 3 and 4 entirely: the placed simple courses at 3 of duration 2",
       [](auto& k) {
         // A course at place 3 of duration 2 fills places 3 and 4 and fits. The simple courses in
         // the other three states were also created at place 3, yet are left out. filsA fills
         // places 1 and 2, so it fails here and matches the overlap with place 2 in the next case.
         k.plages = {3, 4};
         k.entierementDansPlage = true;
       },
       {}, {verrouille, place}},
      {"place 2 overlapping: the son at 1 of duration 2 brings its family", [](auto& k) { k.plages = {2}; }, {},
       famille},
      {"from the extracted courses only, replace mode lets nothing in",
       [](auto& k) { k.depuisExtraits = true; }, {echec}, {echec}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // The condition is read as (empty or counted) ? 1 : 0, so an empty avant marks the eight
    // courses.
    for (uint32_t c : Tous()) Marquer(c, k.avant.empty() || k.avant.count(c) ? 1 : 0);
    // New criteria for each case, so boxes turned off by one do not carry over to the next.
    TypeCriteresExtractionCours criteres;
    k.regler(criteres);
    ExtraireCoursSelonCriteres(criteres);
    EXPECT_EQ(Extraits(), k.apres);
  }
}

TEST_F(Extraction, EmptyChoicesCountAsEveryChoice) {
  TypeCriteresExtractionCours k;
  k.verrouilles = k.places = k.nonPlaces = k.nonPlacables = k.enEchec = false;
  k.peres = k.simples = false;
  k.fixeDetermines = k.fixeMobiles = k.variableDetermines = k.variableMobiles = k.variableCumulables = false;
  k.sansCriterePlacement = false;
  // Each group of boxes left wholly unticked is turned into a fully ticked one; without this step
  // such criteria would match nothing.
  AppliquerChoixVides(k);
  EXPECT_TRUE(k.verrouilles && k.enEchec && k.peres && k.simples && k.variableCumulables);
  EXPECT_TRUE(k.sansCriterePlacement) << "a non-placeable course then passes the placement step";
  EXPECT_TRUE(CoursCorrespondAuxCriteres(simples[size_t(E::NonPlacable)], k));
  // The other boxes are still ticked at this point, so the refusal that follows can come from the
  // placement step alone.
  k.sansCriterePlacement = false;
  EXPECT_FALSE(CoursCorrespondAuxCriteres(simples[size_t(E::NonPlacable)], k));
}

TEST_F(Extraction, MarksGoToTheWholeFamily) {
  for (uint32_t c : Tous()) Marquer(c, 0);
  CocherCours(filsB, true);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));
  // The family was marked through a son and is now cleared through the father: the starting member
  // makes no difference.
  CocherCours(pere, false);
  EXPECT_TRUE(Extraits().empty());
  CocherCours(987654, true);  // unreadable: skipped
  // The course table's cursor is where it was.
  ASSERT_TRUE(XiLire(XiCours, simples[0]));
  CocherCours(filsA, true);
  EXPECT_EQ(XiArticleCourant(XiCours), simples[0]);
}

TEST_F(Extraction, ListCommandsAndSonsLeftOut) {
  // Tag 1: the selection becomes the extraction (a son brings its family).
  ExtraireCoursSelonCommande(1, {simples[0], filsA});
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[0], pere, filsA, filsB}));
  // Tag 2: one son alone stays, and is reported as not treated.
  const TypeBilanExtraction bilan = ExtraireCoursSelonCommande(2, {simples[0], filsA});
  // The simple course leaves, but filsA is skipped because its brother is not in the selection.
  // With both sons selected, as in the next call, the father leaves with them.
  EXPECT_EQ(bilan.filsNonTraites, 1u);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));
  ExtraireCoursSelonCommande(2, {filsA, filsB});
  EXPECT_TRUE(Extraits().empty());
  // Tag 3 adds; tag 0 extracts everything.
  ExtraireCoursSelonCommande(3, {simples[1]});
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[1]});
  ExtraireCoursSelonCommande(0, {});
  EXPECT_EQ(Extraits().size(), Tous().size());
  // Exactly the given courses.
  ActualiserCoursAffiches({simples[2]});
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[2]});
}

TEST_F(Extraction, SpecialExtractionsReplaceAndTakeWholeFamilies) {
  // The two ports work differently: this one is asked about one course at a time, the next returns
  // its whole set. Both name a son alone, and the family must follow.
  PortsExtractionCours().SansRessource = [this](uint32_t c) { return c == simples[1] || c == filsB; };
  PortsExtractionCours().CoursSurFeries = [this] { return std::set<uint32_t>{filsA}; };
  ExtraireCoursSansRessource();
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[1], pere, filsA, filsB}));
  ExtraireCoursSurFeries();
  // The simple course from the previous extraction is gone, which shows that this one replaces
  // rather than adds.
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));
  std::vector<std::string> dits;
  PortsExtractionCours().Informer = [&](const std::string& texte) { dits.push_back(texte); };
  EXPECT_EQ(ExtraireCoursComplexes(), 0u) << "without its test the extraction is left alone";
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));
  ASSERT_EQ(dits.size(), 1u) << "the planner is told why nothing was extracted";
  EXPECT_EQ(dits[0], SupExtraCoursComplexesSansCritere.Texte());
}

TEST_F(Extraction, AChangeOfWeeksRecomputesThePeriodMarksAndTheSheet) {
  // The hook is global and other tests depend on it, so it is saved here and restored at the end.
  const auto sauve = CrochetsCours().CoursVisibleSurDomaine;
  // Visible here means meeting weeks 11 to 20: filsB does, while simples[0], which runs from week
  // 1 to 10, does not.
  CrochetsCours().CoursVisibleSurDomaine = [](const TypeCoursXi& c) {
    return (c.domaineCours.semaines.Semaines() & Sem(11, 20)) != 0;
  };
  FicheCours().Initialiser(DomainePlein);
  for (uint32_t c : {simples[0], filsB}) AjouterIndice(FicheCours().Cours, c);
  TCardinalDynArray actualises;
  PortsExtractionCours().ActualiserAffichages = [&](const TCardinalDynArray& c) { actualises = c; };
  bool planning = true;
  // Read by reference, so the same port answers yes for the first change of weeks and no for the
  // second.
  PortsExtractionCours().PlanningOuvert = [&] { return planning; };
  ActualiserApresChangementSemaines();
  TCardinalDynArray fiche;
  IndicesVersTableau(FicheCours().Cours, fiche);
  EXPECT_EQ(fiche.size(), 2u) << "an open planning keeps the sheet";
  planning = false;
  ActualiserApresChangementSemaines();
  IndicesVersTableau(FicheCours().Cours, fiche);
  // Once the planning is closed, the course no longer visible drops off the sheet.
  EXPECT_EQ(fiche, (TCardinalDynArray{filsB}));
  // The list last passed to the refresh still names both courses, including the one the sheet has
  // just lost.
  EXPECT_EQ(actualises, (TCardinalDynArray{simples[0], filsB}));
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(simples[0], x));
  // The period mark is stored in the record, so it has to be read again after the change.
  EXPECT_EQ(x.periode, 0);
  CrochetsCours().CoursVisibleSurDomaine = sauve;
  FicheCours().Initialiser(DomainePlein);
}

TEST_F(Extraction, CoursesOfSelectedSubjectsAndResourcesInTheThreeModes) {
  TypeCoursXi x{};
  for (uint32_t c : {simples[0], filsB}) {
    ASSERT_TRUE(TCours::Lire(c, x));
    // Subject 7 goes to one simple course and to one son, so that extracting by subject has to
    // bring the rest of the family.
    x.matiere = 7;
    ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  }
  ExtraireCoursDesMatieres({7}, ME_Remplacer);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[0], pere, filsA, filsB}));
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
  Relation(simples[2], prof, Sem(1, 10));
  ExtraireCoursDesRessources({prof}, ME_Ajouter);
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[0], simples[2], pere, filsA, filsB}));
  // Removing subject 7 takes out simples[0] and the family, again through filsB. simples[2] came
  // in by its teacher and does not have this subject, so it stays.
  ExtraireCoursDesMatieres({7}, ME_Enlever);
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[2]});

  // From the main window's current list: its genre says what the selection holds.
  int32_t genre = 1;
  // The same selection, 7, is read according to the genre: with 1 it is a subject number. The
  // genre is captured by reference, so the test can change it without installing the port again.
  InstallerPortListeCourante({[&] { return genre; }, [] { return TCardinalDynArray{7}; }});
  EXPECT_TRUE(ExtraireCoursDeLaSelection(ME_Ajouter));
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[0], simples[2], pere, filsA, filsB}));
  genre = 2;
  EXPECT_FALSE(ExtraireCoursDeLaSelection(ME_Remplacer)) << "the modules' courses are not offered here";
  InstallerPortListeCourante({});
}

// The request table beside the courses: the request list's selection gives
// the courses of its requests.
class ExtractionDemandes : public Extraction {
 protected:
  // The request tables are added to those of the base fixture, which are registered first.
  void EnregistrerAutresTables() override {
    Extraction::EnregistrerAutresTables();
    EnregistrerTablesDemandesReservation();
  }
  void TearDown() override {
    Extraction::TearDown();
    // These globals belong to the tables registered for this fixture. They are reset so that a
    // later test without request tables does not find them set.
    XiDemandeReservation = XiDemandeReservationDestinataire = nullptr;
  }
  uint32_t Demande(uint32_t demandeur, uint32_t cours) {
    TypeDemandeReservationXi d;
    InitialiserDemandeReservation(d);
    d.Demandeur = demandeur;
    d.Cours = cours;
    uint32_t n = 0;
    // Success converts to false here, the reverse of XiModifierArticle, whose result is expected
    // true.
    EXPECT_FALSE(Table("DEMRESERVATION")->CreerArticle(&d, n));
    return n;
  }
};

TEST_F(ExtractionDemandes, CoursesOfTheSelectedRequestsInTheThreeModes) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
  // A request of a simple course, one of a son (its family comes with it), one without course.
  const uint32_t simple = Demande(prof, simples[2]), duFils = Demande(prof, filsB), sansCours = Demande(prof, 0);
  TCardinalDynArray selection{simple, duFils, sansCours};
  // Genre 10 stands for the request list. The selection is read through a reference, so assigning
  // to it below changes what the next extraction sees.
  InstallerPortListeCourante({[] { return 10; }, [&] { return selection; }});
  EXPECT_TRUE(ExtraireCoursDeLaSelection(ME_Remplacer));
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[2], pere, filsA, filsB}));
  selection = {duFils};
  EXPECT_TRUE(ExtraireCoursDeLaSelection(ME_Enlever));
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[2]});
  selection = {sansCours};
  // The result is true although nothing is added: it tells that the list's genre was handled, not
  // that courses were found.
  EXPECT_TRUE(ExtraireCoursDeLaSelection(ME_Ajouter));
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[2]}) << "a request without course brings none";
  InstallerPortListeCourante({});
}

TEST_F(Extraction, NamedExtractionsAndTheUserStream) {
  for (uint32_t c : Tous()) Marquer(c, 0);
  Marquer(simples[3], 1);
  NommerExtractionCours(2);
  // Extracts everything first, so that finding simples[3] alone afterwards proves that choice 2
  // was restored and not just left in place.
  ExtraireCoursSelonCommande(0, {});
  ChoisirExtractionCours(2);
  EXPECT_EQ(Extraits(), std::set<uint32_t>{simples[3]});
  ChoisirExtractionCours(4);
  EXPECT_TRUE(Extraits().empty()) << "a named extraction no course belongs to leaves the extraction empty";

  // The marks through the parameters stream's port: saved, then read back
  // forced on the family; a course the stream does not name is extracted.
  InstallerMarquesExtractionCours();
  const TypeTableExtraction& t = PortsFluxParametresUtilisateur().TablesExtraction[2];
  // Calling an empty std::function throws, so the four callbacks are checked before their first
  // use.
  ASSERT_TRUE(t.Articles && t.Drapeaux && t.Appliquer && t.Extraire);
  EXPECT_EQ(t.Articles().size(), Tous().size());
  // The second byte holds the named extractions, one bit for each: number 2 gives 1 << 2, that is
  // 4.
  EXPECT_EQ(t.Drapeaux(simples[3])[1], uint8_t(1u << 2));
  // The bytes are the extraction mark, then the named extractions; 0x10 is bit 4. The extraction
  // was empty just before, so the three courses found next come from this one son.
  t.Appliquer(filsA, {1, 0x10});
  EXPECT_EQ(Extraits(), (std::set<uint32_t>{pere, filsA, filsB}));
  t.Extraire(simples[3]);
  EXPECT_TRUE(CoursExtrait(simples[3]));
  // Extracting a course this way also clears its named extractions: the bit for number 2 is gone.
  EXPECT_EQ(t.Drapeaux(simples[3])[1], 0);
}

TEST_F(Extraction, TheCourseMenuOpensTheDialog) {
  QMenu menu;
  AjouterMenusCours(&menu, nullptr);
  QAction* definir = nullptr;
  // The entry is found by its shortcut, so a change of its text does not break the test.
  for (QAction* a : menu.actions())
    if (a->shortcut() == QKeySequence("Ctrl+F")) definir = a;
  ASSERT_TRUE(definir);
  bool ouvert = false;
  // Queued before the trigger because the dialog runs its own event loop inside it: the timer
  // fires there and cancels the dialog. Set afterwards, it would come too late and the test would
  // stay blocked.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* fiche = qobject_cast<TFicheExtractionCours*>(w); fiche && fiche->isVisible()) {
        ouvert = true;
        fiche->findChild<QPushButton*>("BtnAnnuler")->click();
      }
  });
  definir->trigger();
  EXPECT_TRUE(ouvert);
}

TEST(DialogueExtraction, RulesOfTheGridAndTheBoxes) {
  // The numbers are two opposite corners, each a day then a place, followed by the places per day.
  // From day 0, place 1 to day 1, place 2 with 4 places a day, this gives 1, 2, then 4 + 1 and 4 +
  // 2.
  EXPECT_EQ(AppliquerRectangle({}, 0, 1, 1, 2, 4, true), (std::set<uint32_t>{1, 2, 5, 6}));
  // The corners may come in reverse order: this is the same rectangle, now removed, so 1 and 2 go
  // and 9 stays.
  EXPECT_EQ(AppliquerRectangle({1, 2, 9}, 1, 2, 0, 1, 4, false), (std::set<uint32_t>{9}));
  EXPECT_EQ(AppliquerRectangle({}, 0, 3, 0, 9, 4, true), (std::set<uint32_t>{3})) << "clamped to the day";
  // From the number of ticked children and their total, gives 0 for none, 1 for some and 2 for
  // all, the same values as Qt's unchecked, partial and checked states.
  EXPECT_EQ(EtatParent(0, 3), 0);
  EXPECT_EQ(EtatParent(1, 3), 1);
  EXPECT_EQ(EtatParent(3, 3), 2);
  EXPECT_FALSE(RadiosRessourcesActifs(1));
  EXPECT_TRUE(RadiosRessourcesActifs(2));
  EXPECT_TRUE(PeriodeHorsSemaines(Sem(1, 12), Sem(1, 10)));
  EXPECT_FALSE(PeriodeHorsSemaines(Sem(2, 9), Sem(1, 10)));
}

TEST_F(Extraction, DialogEnablingQuestionAndPicture) {
  std::vector<int32_t> modes;
  uint64_t semaines = Sem(1, 10);
  std::vector<std::string> questions;
  bool reponse = true;
  TPortsExtractionCours& px = PortsExtractionCours();
  px.ModeFiche = [&](int32_t m) { modes.push_back(m); };
  px.SemainesUtilisateur = [&] { return semaines; };
  px.ChangerSemainesUtilisateur = [&](uint64_t s) { semaines = s; };
  px.Confirmer = [&](const std::string& q) {
    questions.push_back(q);
    return reponse;
  };
  TPortsDialogueExtraction& pd = PortsDialogueExtraction();
  // TearDown empties the extraction ports but not the dialog's, so the test copies these and puts
  // them back itself.
  const TPortsDialogueExtraction sauvees = pd;
  std::set<uint32_t> ressources{7};
  // The owner combo has one entry more than these three users, hence 4; the other combo also loses
  // the supervisor, hence 3.
  pd.Utilisateurs = [] { return std::vector<std::string>{"SPR", "DUPONT", "MARTIN"}; };
  pd.Ponderations = [] { return TPortsDialogueExtraction::TLignes{{1, "1"}, {2, "1,5"}}; };
  pd.Typologies = [] { return TPortsDialogueExtraction::TLignes{{1, "Cours"}, {2, "TP"}}; };
  pd.Regroupements = [] { return TPortsDialogueExtraction::TLignes{{3, "GR1"}}; };
  pd.Sites = [] { return TPortsDialogueExtraction::TLignes{{1, "Nord"}, {2, "Sud"}}; };
  pd.PlacesParJour = [] { return 8u; };
  pd.LibelleHeure = [](uint32_t d) { return std::to_string(d / 2) + "h00"; };
  pd.RessourcesChoisies = [&] { return ressources; };
  {
    TFicheExtractionCours fiche;
    EXPECT_EQ(modes, std::vector<int32_t>{3}) << "sheet mode 3 while the dialog lives";
    fiche.resize(900, 560);
    fiche.show();
    // The supervisor is missing from the accessible-to combo only.
    EXPECT_EQ(fiche.ComboProprietaire()->count(), 4);
    EXPECT_EQ(fiche.ComboAccessibleA()->count(), 3);
    // The blank and the eight durations from 1h00 to 8h00.
    EXPECT_EQ(fiche.ComboDuree()->count(), 9);
    // A duration typed that the list lacks is refused with the values it
    // offers (the blank, any duration, is none of them), the choice kept
    // rather than "1h00", which starts like it.
    std::vector<std::string> refus;
    const TBoiteDeDialogue boite = InstallerBoiteDeDialogue(
        [&](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
            uint8_t) {
          refus.push_back(texte);
          return BD_ReponseOK;
        });
    fiche.ComboDuree()->setCurrentIndex(2);
    QTest::keyClicks(fiche.ComboDuree(), "12h00");
    // Lets pending events run while the recording handler is still installed, so that the refusal
    // reaches refus.
    QApplication::processEvents();
    InstallerBoiteDeDialogue(boite);
    EXPECT_EQ(fiche.ComboDuree()->currentText(), "2h00");
    EXPECT_EQ(refus, std::vector<std::string>{
                         Q(ListeFermeeValeurAbsente).arg("12h00", "2h00").arg("1h00", "8h00").toStdString()});
    // Back to the blank, so that no duration limits the extraction run further down.
    fiche.ComboDuree()->setCurrentIndex(0);
    EXPECT_FALSE(fiche.RadioToutes()->isEnabled()) << "one resource chosen";
    ressources = {7, 8};
    // The dialog does not watch the set: it has to be told to read the port again before its radio
    // buttons follow.
    fiche.ActualiserRessources();
    EXPECT_TRUE(fiche.RadioToutes()->isEnabled());

    // Ticking the fixed-place box ticks its two boxes; one of three under the
    // variable place makes it grey, all three ticked.
    fiche.CheckBox("CheckBoxFixe")->click();
    EXPECT_TRUE(fiche.CheckBox("CheckBoxFixeMobiles")->isChecked());
    EXPECT_TRUE(fiche.CheckBox("CheckBoxFixeDetermines")->isChecked());
    fiche.CheckBox("CheckBoxVariableMobiles")->click();
    EXPECT_EQ(fiche.CheckBox("CheckBoxVariable")->checkState(), Qt::PartiallyChecked);
    fiche.CheckBox("CheckBoxVariableCumulables")->click();
    fiche.CheckBox("CheckBoxVariableDetermines")->click();
    EXPECT_EQ(fiche.CheckBox("CheckBoxVariable")->checkState(), Qt::Checked);

    // Choosing places ticks the placed and locked boxes; unticking both clears them.
    EXPECT_FALSE(fiche.RadioDansPlage()->isEnabled());
    // Pressed on day 0, place 2 and dragged to day 1, place 3, with 8 places a day: 2 and 3, then
    // 8 + 2 and 8 + 3.
    fiche.PresserCellule(0, 2);
    fiche.GlisserVers(1, 3);
    fiche.Relacher();
    EXPECT_EQ(fiche.PlacesChoisies(), (std::set<uint32_t>{2, 3, 10, 11}));
    EXPECT_TRUE(fiche.CheckBox("CheckBoxPlaces")->isChecked());
    EXPECT_TRUE(fiche.CheckBox("CheckBoxVerouilles")->isChecked());
    EXPECT_TRUE(fiche.RadioDansPlage()->isEnabled());
    vt::essai::GarderCapture(fiche.grab(), "w70_extraction_cours.png");
    fiche.CheckBox("CheckBoxPlaces")->click();
    fiche.CheckBox("CheckBoxVerouilles")->click();
    EXPECT_TRUE(fiche.PlacesChoisies().empty());

    // Extract in replace mode with a period past the user's weeks: the
    // question comes after the extraction, a yes widens the weeks.
    for (const char* nom : {"CheckBoxFixe", "CheckBoxVariable"}) fiche.CheckBox(nom)->setCheckState(Qt::Unchecked);
    // The earlier clicks left these boxes ticked, and they would narrow the extraction. Unticked
    // as a whole group they count as every choice.
    for (const char* nom : {"CheckBoxFixeMobiles", "CheckBoxFixeDetermines", "CheckBoxVariableMobiles",
                            "CheckBoxVariableCumulables", "CheckBoxVariableDetermines"})
      fiche.CheckBox(nom)->setChecked(false);
    ressources.clear();
    fiche.CheckBox("CheckBoxEnEchec")->setChecked(true);
    fiche.SetPeriode(Sem(1, 12));
    fiche.Bouton(ME_Remplacer)->click();
    // The simple failed course and filsB match. Weeks 1 to 12 reach filsB through weeks 11 and 12,
    // and it brings its father and brother.
    EXPECT_EQ(Extraits(), (std::set<uint32_t>{simples[size_t(E::EnEchec)], pere, filsA, filsB}));
    ASSERT_EQ(questions.size(), 1u);
    // Weeks 11 and 12 lie outside the user's 1 to 10. The yes goes through
    // ChangerSemainesUtilisateur, which writes this variable.
    EXPECT_EQ(semaines, Sem(1, 12));
    EXPECT_EQ(CriteresExtractionCours().mode, ME_Remplacer);
  }
  // Mode 0 is sent when the dialog is destroyed, which is why it lives in a block of its own.
  EXPECT_EQ(modes, (std::vector<int32_t>{3, 0}));
  {
    // A "no" keeps the weeks; the add button's tag is the add mode.
    reponse = false;
    semaines = Sem(1, 10);
    TFicheExtractionCours fiche;
    fiche.show();
    fiche.SetPeriode(Sem(5, 15));
    fiche.Bouton(ME_Ajouter)->click();
    EXPECT_EQ(semaines, Sem(1, 10));
    EXPECT_EQ(CriteresExtractionCours().mode, ME_Ajouter);
    // One question from each dialog: the second was asked too, and its no is what kept the weeks.
    EXPECT_EQ(questions.size(), 2u);
  }
  pd = sauvees;
}

// The dialog opens at the top of the screen's free area beside a main
// window of the smallest width, in its centre otherwise.
TEST(DialogueExtraction, PlacedAtTheTopBesideANarrowMainWindow) {
  // A free area that does not start at 0, so a position that forgot the offset would show.
  // Centred, a 600 by 600 dialog lies at x = (1280 - 600) / 2 = 340 and y = 20 + (1000 - 600) / 2
  // = 220.
  const QRect ecran(0, 20, 1280, 1000);
  struct Cas {
    int32_t largeur;
    QPoint attendu;
  };
  // The limit is inclusive: at a width of 640 the dialog goes to y = 20, the top of the area, and
  // at 641 it is centred.
  for (const Cas& c : {Cas{640, {340, 20}}, Cas{600, {340, 20}}, Cas{641, {340, 220}}, Cas{1024, {340, 220}}})
    EXPECT_EQ(PositionFicheExtraction(QSize(600, 600), c.largeur, ecran), c.attendu) << c.largeur;
}

// The weightings show their fraction in the closed combo and both forms,
// each at its own place, in the list; the period lies in a week object
// whose calendar list is the base's, on the user's calendar.
TEST_F(Extraction, WeightingsInTwoFormsAndThePeriodWithItsCalendars) {
  TPortsDialogueExtraction& pd = PortsDialogueExtraction();
  const TPortsDialogueExtraction sauvees = pd;
  // A tab separates the two forms of a weighting; the third row has none and so keeps a single
  // text.
  pd.Ponderations = [] { return TPortsDialogueExtraction::TLignes{{1, "1\t1,000"}, {2, "3/2\t1,500"}, {3, "2"}}; };
  auto& verrouillees = PortsParametresUtilisateur().SemainesVerrouillees;
  const auto verrouilleesAvant = verrouillees;
  verrouillees = [] { return TypeDomaineHebdomadaire::Plage(1, 3); };
  {
    TFicheExtractionCours fiche;
    fiche.show();
    QComboBox* combo = fiche.findChild<QComboBox*>("ComboPonderation");
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 4);
    EXPECT_EQ(combo->itemText(0), "");
    EXPECT_EQ(combo->itemText(2), "3/2");
    // The second form is not part of the item's text: it is stored under its own role, where the
    // delegate can find it.
    EXPECT_EQ(combo->itemData(2, Qt::UserRole + 1).toString(), "1,500");
    EXPECT_EQ(combo->itemText(3), "2") << "a row without a second form keeps its text";
    combo->setCurrentIndex(2);
    // The criterion is the number given by the port for that row, with the blank entry in front of
    // the list.
    EXPECT_EQ(fiche.CriteresDesControles().ponderation, 2u);
    // The list drawn: the second form starts at 70 pixels.
    QImage image(160, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter p(&image);
      QStyleOptionViewItem option;
      option.rect = image.rect();
      option.palette = combo->palette();
      option.fontMetrics = combo->fontMetrics();
      // The delegate is called directly on an image, which allows pixels to be checked without
      // opening the popup.
      combo->itemDelegate()->paint(&p, option, combo->model()->index(2, 0));
    }
    vt::essai::GarderCapture(image, "w69_ponderation_combo.png");
    // Looks for a dark pixel in columns x0 to x1 - 1, over the full height of the image.
    auto encre = [&](int x0, int x1) {
      for (int x = x0; x < x1; ++x)
        for (int y = 0; y < image.height(); ++y)
          if (qGray(image.pixel(x, y)) < 128) return true;
      return false;
    };
    EXPECT_TRUE(encre(3, 67));
    EXPECT_FALSE(encre(45, 70)) << "nothing between the fraction and the second form";
    EXPECT_TRUE(encre(70, 110));

    TQLSkinObjetDomaine* objet = fiche.ObjetDomaineExtraction();
    ASSERT_TRUE(objet);
    EXPECT_EQ(objet->OptionDomaine(), OdEdition);
    EXPECT_EQ(objet->ListeCalendriers()->count(), int(CalendriersParNom().size()));
    EXPECT_TRUE(objet->SurChangeCalendrier) << "choosing a calendar fills the period buttons";
    EXPECT_EQ(fiche.DomaineExtraction(), objet->Domaine(1));
    // The locked weeks come from the user parameters port replaced above, not from the extraction
    // ports.
    EXPECT_EQ(fiche.DomaineExtraction()->DomaineVerrouille(), TypeDomaineHebdomadaire::Plage(1, 3));
    EXPECT_FALSE(objet->BoutonCalendrier2Enabled()) << "no calendars page to open";
    vt::essai::GarderCapture(fiche.grab(), "w69_extraction_periode.png");
  }
  // With the calendars page: the button opens it, except during an entry.
  int ouvertures = 0;
  // Set before the second dialog is built, whose calendar button is then enabled; in the first
  // one, with no such port, it was not.
  PortAfficherCalendriers() = [&] { ++ouvertures; };
  {
    TFicheExtractionCours fiche;
    fiche.show();
    TQLSkinObjetDomaine* objet = fiche.ObjetDomaineExtraction();
    ASSERT_TRUE(objet->BoutonCalendrier2Enabled());
    objet->SurClickBoutonCalendrier2(nullptr);
    EXPECT_EQ(ouvertures, 1);
    InstallerTesterSaisieEnCours([] { return true; });
    objet->SurClickBoutonCalendrier2(nullptr);
    InstallerTesterSaisieEnCours(nullptr);
    EXPECT_EQ(ouvertures, 1) << "ignored while an entry is in progress";
  }
  PortAfficherCalendriers() = nullptr;
  verrouillees = verrouilleesAvant;
  pd = sauvees;
}

// The subjects and resources multi-list over a criteria sheet kept here:
// a click on a list's title adds through the rubric editor, a double click
// on a row replaces it, Delete removes the row chosen; the resource radio
// buttons follow the resources chosen.
TEST_F(Extraction, SubjectsAndResourcesMultiList) {
  PortsExtractionCours().ModeFiche = [](int32_t) {};
  TPortsDialogueExtraction& pd = PortsDialogueExtraction();
  const TPortsDialogueExtraction sauvees = pd;
  // Keyed by rubric from 0: 0 for the subjects, 1 for the teachers, 6 for the rooms. The dialog
  // numbers its lists from 1, so rubric k is shown in list k + 1.
  std::map<uint8_t, std::vector<std::string>> feuille{{0, {"Maths"}}, {1, {"Martin"}}, {6, {"S101", "S102"}}};
  std::vector<std::string> appels;
  pd.Rubriques = [&](uint8_t k) {
    std::vector<TypeLigneRubriqueExtraction> lignes;
    for (const std::string& t : feuille[k]) lignes.push_back({t, k == 0, 0x0000FF});
    return lignes;
  };
  pd.ModifierRubrique = [&](uint8_t k, uint32_t ligne, const QRect& ancre) {
    appels.push_back("modifier " + std::to_string(k) + " " + std::to_string(ligne));
    EXPECT_FALSE(ancre.isEmpty());
    if (ligne == 0) feuille[k].push_back("Nouveau");
    else feuille[k][ligne - 1] = "Remplace";
  };
  pd.RetirerRubrique = [&](uint8_t k, uint32_t ligne) {
    appels.push_back("retirer " + std::to_string(k) + " " + std::to_string(ligne));
    // Needs a row of 1 or more: 0, which means the title elsewhere, would point before the first
    // element.
    feuille[k].erase(feuille[k].begin() + ligne - 1);
  };
  pd.RessourcesChoisies = [&] {
    std::set<uint32_t> r;
    // Starts at 1 because the subjects, rubric 0, are not resources. One teacher and two rooms
    // give 100, 600 and 601, three different numbers.
    for (uint8_t k = 1; k <= 6; ++k)
      for (size_t i = 0; i < feuille[k].size(); ++i) r.insert(k * 100u + uint32_t(i));
    return r;
  };
  {
    TFicheExtractionCours fiche;
    fiche.resize(900, 700);
    fiche.show();
    TQLMultiListes* multi = fiche.MultiListes();
    ASSERT_EQ(multi->ListCount(), 7);
    const int32_t attendus[] = {1, 1, 0, 0, 0, 0, 2};
    for (int32_t i = 1; i <= 7; ++i) EXPECT_EQ(multi->NombreLignes(i), attendus[i - 1]) << i;
    EXPECT_EQ(fiche.LigneRubrique(7, 2)->texte, "S102");
    // A row past the end and a list past the seventh both give a null pointer rather than an
    // error.
    EXPECT_EQ(fiche.LigneRubrique(7, 3), nullptr);
    EXPECT_EQ(fiche.LigneRubrique(8, 1), nullptr);
    EXPECT_TRUE(fiche.RadioToutes()->isEnabled()) << "a teacher and two rooms";

    // A click on the teachers' title adds one.
    TKvdStringList* profs = multi->Liste(2)->Liste();
    QTest::mouseClick(profs->viewport(), Qt::LeftButton, {}, profs->RectangleCellule(0, 0).center());
    EXPECT_EQ(appels, std::vector<std::string>{"modifier 1 0"});
    EXPECT_EQ(multi->NombreLignes(2), 2);
    EXPECT_EQ(fiche.LigneRubrique(2, 2)->texte, "Nouveau");
    vt::essai::GarderCapture(fiche.grab(), "w69b_multiliste_extraction.png");

    // Delete removes the row chosen, and the rooms left are too few for
    // "every resource" once the teachers are gone too.
    TQLMListe* salles = multi->Liste(7);
    salles->AjouterSelection(1);
    // The row is selected from code, so the list is told explicitly before the key is sent to it.
    salles->Liste()->NotifierSelection();
    QTest::keyClick(salles->Liste(), Qt::Key_Delete);
    EXPECT_EQ(appels.back(), "retirer 6 1");
    EXPECT_EQ(multi->NombreLignes(7), 1);
    EXPECT_EQ(fiche.LigneRubrique(7, 1)->texte, "S102");
    // The sheet is changed behind the dialog's back, which is why it is refreshed next. One room
    // is left, and the radio button needs at least two resources.
    feuille[1].clear();
    fiche.ActualiserRubriques();
    EXPECT_FALSE(fiche.RadioToutes()->isEnabled());

    // A row of a list modified in place is replaced by the editor's choice.
    fiche.ModifierLigneRubrique(1, 1);
    EXPECT_EQ(appels.back(), "modifier 0 1");
    EXPECT_EQ(fiche.LigneRubrique(1, 1)->texte, "Remplace");

    // No closing while an in-place entry runs.
    InstallerTesterSaisieEnCours([] { return true; });
    fiche.findChild<QPushButton*>("BtnAnnuler")->click();
    EXPECT_TRUE(fiche.isVisible());
    // The same button closes the dialog once the entry is over, so it was the entry that held it
    // open.
    InstallerTesterSaisieEnCours(nullptr);
    fiche.findChild<QPushButton*>("BtnAnnuler")->click();
    EXPECT_FALSE(fiche.isVisible());
  }
  pd = sauvees;
}

}  // namespace
}  // namespace vt::essai
