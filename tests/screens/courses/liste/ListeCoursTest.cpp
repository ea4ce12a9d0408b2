// The course list on a small base: its title and count label, the colours
// of the states sampled from a saved picture, the rows it lists, and a
// planner clicking rows that load the course sheet (a father with its
// sons; Ctrl on a son of a selected father).

#include <QImage>
#include <QToolTip>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "ui/toolkit/forms/Curseurs.h"
#include "base/parametres/ParametresDemiPension.h"
#include "database/bases/NetBaseApplication.h"

#include "foundation/services/Patience.h"

#include "domain/fiche/FicheCours.h"
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <deque>

#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "tests/screens/courses/colonnes/FrappeEnLigne.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "data/calendrier/SupCalendrier.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "screens/courses/commandes/MenusCours.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Checks the course list at two levels. Plain functions for the title, the state colours, family
// selection and title hints are called without a base, while the fixture tests write courses into
// a small base, open a real list on it and click it. In those tests data goes from the base
// through a refresh to the rows, then from a clicked row to the course sheet, where it is read
// back. The sheet, the selected courses, the sort state and the service ports are shared by the
// whole process, so the fixtures reset them around a test. Courses have to be written before the
// list opens, or the list refreshed afterwards.
TEST(InfosListeCours, TitreEtCompteSelonLesCours) {
  struct Cas {
    TComptesCours comptes;
    std::string titre, extraction;
  };
  // The middle counter goes unused while nothing is extracted: {3, 2, 0} gives "0 / 3", from the
  // third and first counters. Once something is extracted, {5, 4, 2} gives "2 / 4   (5)", the
  // third over the second with the first in brackets.
  const Cas cas[] = {
      {{0, 0, 0}, EcrCoursAucunCoursCree.Texte(), "0/0"},
      {{3, 2, 0}, EcrCoursAucunCoursExtraitSur.Texte() + " 3.", "0 / 3"},
      {{5, 4, 2}, SupConstCoursListe.Texte(), "2 / 4   (5)"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(InfosListeCours(c.comptes), (TInfosListeCours{c.titre, c.extraction})) << c.titre;
}

TEST(InfosListeCours, CouleursDesEtats) {
  // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue, the reverse of the
  // usual RGB notation. The picture test below relies on the same reading.
  EXPECT_EQ(CouleurEtatCours(uint8_t(E::EnEchec)), 0x0000FFu);
  EXPECT_EQ(CouleurEtatCours(uint8_t(E::Impose)), 0u);
  EXPECT_EQ(CouleurEtatCours(uint8_t(E::Pose)), 0u);
  EXPECT_EQ(CouleurEtatCours(uint8_t(E::APoser)), 0xFF0000u);
  EXPECT_EQ(CouleurEtatCours(uint8_t(E::NonPlacable)), 0x808080u);
}

TEST(InfosListeCours, SelectionCtrlEntrePeresEtFils) {
  // Father 1 with sons 2 and 3; the last member tells whether the father is a grouped one.
  const TFamilleCours f{1, {2, 3}, false};
  struct Cas {
    std::set<uint32_t> avant, apres;
    const char* pourquoi;
  };
  // The father stays selected when his sons are all there. Row 3 holds {2, 9}: 2 is a son without
  // his father and another row is selected too, so 2 goes and 9 is left. Alone, the same son is
  // kept.
  const Cas cas[] = {
      {{1, 2, 3}, {1, 2, 3}, "a whole family stays"},
      {{1, 2}, {2}, "a son left out unselects the father"},
      {{2, 9}, {9}, "several rows without the father: its sons go"},
      {{2}, {2}, "one son alone stays"},
  };
  for (const Cas& c : cas) {
    // The correction edits the set in place, so it works on a copy and the case's own data stays
    // as declared.
    std::set<uint32_t> s = c.avant;
    CorrigerSelectionFamilles(s, {f});
    EXPECT_EQ(s, c.apres) << c.pourquoi;
  }
  std::set<uint32_t> s{1, 2};
  CorrigerSelectionFamilles(s, {TFamilleCours{1, {2}, true}});
  EXPECT_EQ(s, (std::set<uint32_t>{1, 2})) << "a grouped father with all its sons";
}

// Fixture for a list opened on the grid tests' base. A test writes its courses, makes them
// listable with Montrer, then calls Ouvrir and compares the list with the sheet.
class ListeCours : public BaseGrille {
 protected:
  // The base has to exist before the sheet is initialised on the full domain. The ports and the
  // two sets are emptied because they outlive a test, and a course number left by an earlier one
  // could match a new course.
  void SetUp() override {
    BaseGrille::SetUp();
    FicheCours().Initialiser(DomainePlein);
    PortAffichagesCours() = {};
    CoursSelectionnes().clear();
    CoursConserves().clear();
  }
  // The list is destroyed first, while the ports, the sheet and the base it works with still
  // exist; the base goes last.
  void TearDown() override {
    liste.reset();
    PortAffichagesCours() = {};
    CoursSelectionnes().clear();
    FicheCours().Initialiser(DomainePlein);
    BaseGrille::TearDown();
  }
  // Makes a course eligible for the list by writing its extraction, filter and period fields. With
  // extrait false the course still counts in the totals but gets no row, which is how the tests
  // obtain a hidden course.
  void Montrer(uint32_t cours, bool extrait = true) {
    Changer(cours, [&](TypeCoursXi& c) {
      c.extraction = extrait;
      c.filtre = 1;
      c.periode = 1;
    });
  }
  // Builds a fresh list, waits until it is really on screen so that clicks and pictures work, then
  // loads its rows. A second call destroys the previous list, so a reference kept from an earlier
  // call must not be used again.
  TFicheListeCours2& Ouvrir() {
    liste = std::make_unique<TFicheListeCours2>();
    liste->resize(760, 300);
    liste->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(liste.get()));
    liste->Actualiser(false);
    return *liste;
  }
  // Turns the sheet's set of courses into a plain vector, so that a test can compare it with the
  // expected course numbers.
  std::vector<uint32_t> CoursFiche() {
    TCardinalDynArray t;
    IndicesVersTableau(FicheCours().Cours, t);
    return std::vector<uint32_t>(t.begin(), t.end());
  }
  std::unique_ptr<TFicheListeCours2> liste;
};

TEST_F(ListeCours, SansCoursPuisSansExtraction) {
  TFicheListeCours2& l = Ouvrir();
  EXPECT_EQ(l.PanelTitreCours()->Caption().toStdString(), EcrCoursAucunCoursCree.Texte());
  EXPECT_EQ(l.ListeCours()->LibelleExtraction().Caption(), "0/0");
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2);
  Montrer(a, false);
  Montrer(b, false);
  // The two courses were written after the list was opened on an empty base, so it needs this
  // refresh to count them.
  l.Actualiser(false);
  EXPECT_EQ(l.PanelTitreCours()->Caption().toStdString(), EcrCoursAucunCoursExtraitSur.Texte() + " 2.");
  EXPECT_EQ(l.ListeCours()->LibelleExtraction().Caption(), "0 / 2");
  // RowCount includes the title rows, so the data rows are what remains after taking away
  // FixedRows.
  EXPECT_EQ(l.ListeCours()->Liste()->RowCount() - l.ListeCours()->Liste()->FixedRows(), 0);
}

TEST_F(ListeCours, LignesCouleursEtSelection) {
  const uint32_t echec = CoursPlace(0, 2, E::EnEchec);
  const uint32_t aPlacer = CoursPlace(0, 2, E::APoser);
  const uint32_t pose = CoursPlace(4, 2, E::Pose);
  const uint32_t cache = CoursPlace(8, 2, E::Pose);
  for (uint32_t c : {echec, aPlacer, pose}) Montrer(c);
  Montrer(cache, false);
  TFicheListeCours2& l = Ouvrir();
  ASSERT_EQ(l.ListeCours()->Liste()->RowCount() - l.ListeCours()->Liste()->FixedRows(), 3);
  EXPECT_EQ(l.PanelTitreCours()->Caption().toStdString(), SupConstCoursListe.Texte());
  // Three courses are extracted out of four, and the base holds four: the hidden one is missing
  // from the first number but present in the other two.
  EXPECT_EQ(l.ListeCours()->LibelleExtraction().Caption(), "3 / 4   (4)");
  std::set<uint32_t> lignes;
  // Rows are numbered from 1 here. A set is compared because this test checks which courses are
  // listed, not their order.
  for (uint32_t r = 1; r <= 3; ++r) lignes.insert(TFicheListeCours2::CoursDeLaLigne(r));
  EXPECT_EQ(lignes, (std::set<uint32_t>{echec, aPlacer, pose})) << "the hidden course is not listed";
  EXPECT_EQ(l.ListeCours()->IdentifiantColonneAffichee(1).toStdString(), "ColCoursRegroupement")
      << "the course columns in their declaration order";

  // The colours of the states, read back from the picture.
  const QImage image = l.grab().toImage();
  ASSERT_FALSE(image.isNull());
  ASSERT_TRUE(vt::essai::GarderCapture(image, "w69_liste_cours.png"));
  bool rouge = false, bleu = false;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // Text edges blend with the background, so the test looks for one nearly pure pixel of the
      // colour anywhere in the picture rather than an exact value at a fixed place.
      const QColor c = image.pixelColor(x, y);
      rouge |= c.red() > 200 && c.green() < 60 && c.blue() < 60;
      bleu |= c.blue() > 200 && c.red() < 60 && c.green() < 60;
    }
  EXPECT_TRUE(rouge) << "a failed course in red";
  EXPECT_TRUE(bleu) << "a course to place in blue";

  // A click on a row loads its course into the sheet; the last selection
  // is no longer the grid's.
  SelectionSurGrille() = true;
  // The row to click is the course's rank in index 5 of the course table, which spares the test
  // from assuming the order of the rows.
  const uint32_t rang = XiRangArticle(XiCours, pose, 5);
  l.ListeCours()->CliquerLigne(rang);
  EXPECT_FALSE(SelectionSurGrille());
  EXPECT_EQ(l.LireSelection(), (std::vector<uint32_t>{pose}));
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{pose}));
  EXPECT_EQ(l.ListeCours()->LibelleSelection().Caption(), "1");
}

// More than 50 courses of the sheet changed at once: the sheet is loaded
// under the wait window; fewer go straight.
TEST_F(ListeCours, GrandeSelectionSousAttente) {
  struct Cas {
    uint32_t lignes, fiche;
    bool attente;
  };
  // What counts is the gap between the two sizes, in either direction: 60 rows against 10 in the
  // sheet is 50 and goes straight, while 0 against 51 is 51 and waits.
  for (const Cas& c : {Cas{50, 0, false}, Cas{51, 0, true}, Cas{0, 51, true}, Cas{60, 10, false}, Cas{1, 1, false}})
    EXPECT_EQ(ChargementSousAttente(c.lignes, c.fiche), c.attente) << c.lignes << " " << c.fiche;

  std::vector<uint32_t> cours;
  // 52 courses put both sides of the limit within reach: going from 2 selected to 52 changes 50,
  // and going from 52 back to 1 changes 51.
  for (uint32_t i = 0; i < 52; ++i) {
    cours.push_back(CoursPlace(0, 2, E::APoser));
    Montrer(cours.back());
  }
  int32_t attentes = 0;
  TCrochetsPatience crochets;
  // Stands in for the wait window. It must run the routine it is given, since that is what loads
  // the sheet; counting alone would leave the 52 courses in place and fail the last check.
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    EXPECT_EQ(texte, EcrCoursSelectionEnCours.Texte());
    ++attentes;
    routine();
  };
  InstallerCrochetsPatience(crochets);
  TFicheListeCours2& l = Ouvrir();
  l.SelectionnerElements({cours.begin(), cours.begin() + 2});
  l.AppliquerSelectionListeCours();
  EXPECT_EQ(attentes, 0);
  EXPECT_EQ(CoursFiche().size(), 2u);
  l.SelectionnerElements(cours);
  l.AppliquerSelectionListeCours();
  EXPECT_EQ(attentes, 0) << "50 more courses: straight";
  l.SelectionnerElements({cours.front()});
  l.AppliquerSelectionListeCours();
  EXPECT_EQ(attentes, 1) << "51 fewer: under the wait window";
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{cours.front()}));
  // The hook refers to local variables of this test, so it has to be removed before they go out of
  // scope.
  InstallerCrochetsPatience({});
}

TEST_F(ListeCours, PereChargeSesFilsEtCtrlSurUnFils) {
  const uint32_t pere = CoursPlace(0, 2, E::Pose), a = CoursPlace(0, 2, E::Pose), b = CoursPlace(4, 2, E::Pose);
  LierFils(pere, a);
  LierFils(pere, b);
  for (uint32_t c : {pere, a, b}) Montrer(c);
  TFicheListeCours2& l = Ouvrir();
  l.ListeCours()->CliquerLigne(XiRangArticle(XiCours, pere, 5));
  std::vector<uint32_t> attendu{pere, a, b};
  // Course numbers need not follow the order of creation, so both sides are sorted before being
  // compared.
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{pere})) << "the sheet holds the father of its sons";
  EXPECT_EQ(CoursSelectionnes(), std::set<uint32_t>(attendu.begin(), attendu.end())) << "the father brings its sons";
  auto s = l.LireSelection();
  std::sort(s.begin(), s.end());
  EXPECT_EQ(s, attendu) << "and the rows of its sons are selected";

  // Ctrl-click on a son of the selected father: the father goes with it.
  TKvdStringList* inner = l.ListeCours()->Liste();
  // The rank starts at 1 and grid rows at 0 with the titles first: with one title row, rank 3 is
  // grid row 3.
  const int32_t ligne = int32_t(XiRangArticle(XiCours, a, 5)) + inner->FixedRows() - 1;
  // The leftmost displayed column is used because its cell is certain to lie in the visible part
  // of the list. A real mouse event is needed here to carry the Ctrl key.
  const QPoint p = inner->RectangleCellule(inner->ColonneGauche(), ligne).center();
  QTest::mouseClick(inner->viewport(), Qt::LeftButton, Qt::ControlModifier, p);
  // Ctrl takes a out of {father, a, b}. The father no longer has all his sons, so he is dropped as
  // well and b remains alone, as in the {1, 2} case of the family test.
  EXPECT_EQ(l.LireSelection(), (std::vector<uint32_t>{b})) << "a son left out unselects the father";
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{b}));
}


// The full course columns on the list: the cursors sort the rows, an
// in-place head-count reaches the service and sorts again when the
// head-count is a criterion.
class ListeCoursColonnes : public ListeCours {
 protected:
  // The column table has to be built before the course columns are installed. The modification
  // services are copied after the installation, so what TearDown puts back includes anything that
  // call set.
  void SetUp() override {
    ListeCours::SetUp();
    EtatTriCours() = {};
    ConstruireTableColonnes(false);
    InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
    InstallerColonnesCours();
    sauvees_ = ModificationsColonnesCours();
  }
  // Putting the saved services back drops the functions a test installed, which refer to its local
  // variables. The column table is destroyed after the parent's TearDown, because that is where
  // the list using it goes away.
  void TearDown() override {
    ModificationsColonnesCours() = sauvees_;
    PortsCellulesCours() = {};
    EtatTriCours() = {};
    ListeCours::TearDown();
    DetruireTableColonnes();
  }
  // Reads the courses from top to bottom, so the result shows the sort order. Ouvrir must have
  // been called first, as the list pointer is null until then.
  std::vector<uint32_t> Lignes() {
    std::vector<uint32_t> r;
    const TKvdStringList* l = liste->ListeCours()->Liste();
    for (int32_t i = 1; i <= l->RowCount() - l->FixedRows(); ++i) r.push_back(TFicheListeCours2::CoursDeLaLigne(uint32_t(i)));
    return r;
  }
  TModificationsColonnesCours sauvees_;
};

TEST_F(ListeCoursColonnes, CurseursTriEtSaisieEnPlace) {
  uint32_t cours[3];
  // Chosen so that the sorted order (10, 20, 30, that is courses 1, 2, 0) differs from the order
  // of creation and from its reverse; a list left unsorted cannot pass by luck.
  const uint32_t effectifs[3] = {30, 10, 20};
  const E etats[3] = {E::EnEchec, E::Pose, E::APoser};
  for (int i = 0; i < 3; ++i) {
    cours[i] = CoursPlace(uint32_t(4 * i), 2, etats[i]);
    Changer(cours[i], [&](TypeCoursXi& c) { c.effectif = effectifs[i]; });
    Montrer(cours[i]);
  }
  TFicheListeCours2& l = Ouvrir();
  TQLSkinListe* s = l.ListeCours();
  EXPECT_FALSE(s->EstColonneVisible("ColCoursEff")) << "the catalogue does not show the head-count at first";
  // The user shows it in the column editor.
  ModifierIndicateursColonne(SorteColonnesListeCours, "ColCoursEff", true, ColonneAffichee);
  // The line above changes the column table; this call makes the list that is already open take
  // its columns from it.
  l.ChoisirColonnesDepuisTable(false);
  EXPECT_TRUE(s->EstColonneVisible("ColCoursEff"));
  // A negative index means the column does not exist in this list, which differs from a column
  // that exists but is hidden, as the head-count was above.
  EXPECT_LT(s->IndiceColonne("ColCoursSite"), 0) << "no site column without sites";
  EXPECT_EQ(s->NombreTris(), 2);
  EXPECT_EQ(s->GetLibelleTri(1).toStdString(), EcrCoursTri1.Texte());

  // Cursor 1 dropped on the head-count: the rows follow it.
  s->SetColonneTri(1, "ColCoursEff");
  // Moving the cursor does not sort by itself in this test: the handler is called by hand, with
  // cursor 1 named as the one that changed, and it records the criterion and reorders the rows.
  s->SurTrierColonnes(s, TypeTrisChanges::Seul(1));
  EXPECT_EQ(EtatTriCours().Premier, CC_Eff);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{cours[1], cours[2], cours[0]}));
  // The same cursor moved with Ctrl held: the list turns over; without Ctrl
  // it comes back.
  const auto trierAvec = [&](Qt::KeyboardModifiers m) {
    // Pressed in the gap between the title and the list.
    QTest::mouseClick(&l, Qt::LeftButton, m, QPoint(l.width() / 2, 25));
    s->SurTrierColonnes(s, TypeTrisChanges::Seul(1));
  };
  trierAvec(Qt::ControlModifier);
  EXPECT_TRUE(EtatTriCours().Inverse);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{cours[0], cours[2], cours[1]}));
  trierAvec(Qt::NoModifier);
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{cours[1], cours[2], cours[0]}));

  // 40 typed over the smallest head-count: the service is called and the
  // row goes to the end, the head-count being the first criterion.
  std::vector<std::pair<uint32_t, uint32_t>> appels;
  // Replaces the service that writes a head-count. It records the call and also changes the course
  // in the base, because the new sort has to find 40 there; returning true reports success.
  ModificationsColonnesCours().Effectif = [&](uint32_t c, uint32_t e) {
    appels.emplace_back(c, e);
    Changer(c, [e](TypeCoursXi& k) { k.effectif = e; });
    return true;
  };
  TKvdStringList* inner = s->Liste();
  EXPECT_FALSE(inner->KvdOptions().Contient(TKvdOption::AvecModification)) << "nobody logged in: no right to modify";
  // As for a user with the right to modify courses.
  TKvdOptions options = inner->KvdOptions();
  inner->SetKvdOptions(options.Inclure(TKvdOption::AvecModification));
  // The declared index becomes a display position counted from 1, then a grid column counted from
  // 0. A hidden column must not get through, hence the check that follows.
  const int32_t colonne = inner->PositionAffichage(s->IndiceColonne("ColCoursEff")) - 1;
  ASSERT_GE(colonne, 0);
  // Scrolls the column to the left edge, since the window is too narrow to count on it being
  // visible, and the double click needs a cell on screen.
  inner->SetColonneGauche(colonne);
  {
    // The typing is prepared before the double click that opens the editor, and the block ends its
    // life before the results are checked.
    Frappe f({"40"});
    QTest::mouseDClick(inner->viewport(), Qt::LeftButton, Qt::NoModifier,
                       inner->RectangleCellule(colonne, inner->FixedRows()).center());
  }
  EXPECT_EQ(appels, (std::vector<std::pair<uint32_t, uint32_t>>{{cours[1], 40}}));
  // The head-counts are now 20, 30 and 40, so the edited course moves from first to last.
  EXPECT_EQ(Lignes(), (std::vector<uint32_t>{cours[2], cours[0], cours[1]}));
  inner->SetColonneGauche(0);
  ASSERT_TRUE(vt::essai::GarderCapture(l.grab(), "w70_liste_cours.png"));
}

// Over the day and hour of a course the cursor announces the double click;
// elsewhere, and over the titles, it is the plain one.
TEST_F(ListeCoursColonnes, CurseurSurJourEtHeure) {
  const uint32_t cours = CoursPlace(4, 2);
  Montrer(cours);
  TFicheListeCours2& l = Ouvrir();
  TQLSkinListe* s = l.ListeCours();
  ModifierIndicateursColonne(SorteColonnesListeCours, "ColCoursJourHeure", true, ColonneAffichee);
  l.ChoisirColonnesDepuisTable(false);
  ASSERT_TRUE(s->EstColonneVisible("ColCoursJourHeure"));
  TKvdStringList* inner = s->Liste();
  const int32_t jourHeure = inner->PositionAffichage(s->IndiceColonne("ColCoursJourHeure")) - 1;
  const int32_t matiere = inner->PositionAffichage(s->IndiceColonne("ColCoursMatiere")) - 1;
  ASSERT_GE(jourHeure, 0);
  ASSERT_GE(matiere, 0);
  QWidget* v = inner->viewport();
  auto survoler = [&](int32_t colonne, int32_t ligne) {
    // Sent to the viewport itself: a moved pointer would reach whichever
    // window lies on top there, such as the course sheet the list shows.
    const QPointF p = inner->RectangleCellule(colonne, ligne).center();
    QMouseEvent e(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
    return v->cursor().shape();
  };
  const Qt::CursorShape attendu = CurseurApplication(CurseurDoubleClic).shape();
  // If the application's cursor were the plain arrow, the checks below could not tell the two
  // columns apart.
  ASSERT_NE(attendu, Qt::ArrowCursor) << "the list loads the application's cursors";
  EXPECT_EQ(survoler(jourHeure, inner->FixedRows()), attendu);
  EXPECT_EQ(survoler(matiere, inner->FixedRows()), Qt::ArrowCursor);
  EXPECT_EQ(survoler(jourHeure, 0), Qt::ArrowCursor) << "the title row";
}

// The pause-rule column exists only when the lunch breaks concern groups.
TEST_F(ListeCoursColonnes, ColonnePauseSelonLesGenresDeLaDemiPension) {
  TNetBase* base = BaseCourante();
  ASSERT_NE(base, nullptr);
  // Ouvrir is called again after each change of settings because the presence of the column is
  // checked on a newly built list.
  EXPECT_LT(Ouvrir().ListeCours()->IndiceColonne("ColCoursRespecterPause"), 0) << "a base without the settings";
  TParametresDemiPension* dp = ParametresDemiPensionDe(base);
  // The small base may lack these settings; they are then created and added to its parameter
  // dictionary, so that the next list can find them.
  if (!dp) {
    dp = Nouveau<TParametresDemiPension>(base);
    base->DictionnaireParametres()->Ajouter(dp);
  }
  const TypeListeGenreRessource avant = dp->GenresRessources;
  dp->GenresRessources = GenresDemiPensionParDefaut();
  EXPECT_LT(Ouvrir().ListeCours()->IndiceColonne("ColCoursRespecterPause"), 0) << "no group among the defaults";
  dp->GenresRessources.Inclure(TypeGenreRessource::Groupe);
  EXPECT_GE(Ouvrir().ListeCours()->IndiceColonne("ColCoursRespecterPause"), 0);
  dp->GenresRessources = avant;
}

TEST_F(ListeCoursColonnes, CritereSurColonneMasqueeEtEditeurDeColonnes) {
  struct Cas {
    uint8_t premier, second, attenduPremier, attenduSecond;
  };
  // A criterion on the hidden day and hour column falls back to the subject, or to the teacher
  // when the subject is already the other criterion: (JourHeure, Matiere) becomes (Prof, Matiere).
  // A criterion on a column still shown is kept.
  const Cas cas[] = {
      {CC_JourHeure, CC_Prof, CC_Matiere, CC_Prof},
      {CC_JourHeure, CC_Matiere, CC_Prof, CC_Matiere},
      {CC_Etat, CC_JourHeure, CC_Etat, CC_Matiere},
  };
  TFicheListeCours2& l = Ouvrir();
  l.ListeCours()->SetColonneVisible("ColCoursJourHeure", false);
  for (const Cas& c : cas) {
    // Both criteria are written again for each case, since the call below replaces them in the
    // shared sort state.
    EtatTriCours().Premier = c.premier;
    EtatTriCours().Second = c.second;
    l.ChoisirColonnesDepuisTable(true);
    EXPECT_EQ(EtatTriCours().Premier, c.attenduPremier) << int(c.premier) << "/" << int(c.second);
    EXPECT_EQ(EtatTriCours().Second, c.attenduSecond) << int(c.premier) << "/" << int(c.second);
  }
  // The key button opens the column editor on the course columns.
  bool ouvert = false;
  // Must be in place before the button is clicked: it receives the window that opens, notes its
  // type and closes it so that the test can go on.
  TRepondeur repondeur({[&](QWidget* w) {
    ouvert = qobject_cast<TFicheEditionDesListes*>(w) != nullptr;
    w->close();
  }});
  l.ListeCours()->CliquerBouton(TBoutonListe::Cle);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(SorteListeEditee(), SorteColonnesListeCours);
}

// The right-click menu takes the main menu's entries of groups 5, 7, 9 and
// 29 from the catalogue, not the others.
TEST_F(ListeCours, MenuContextuelDesGroupesDeLaListe) {
  QAction depositionner("Dépositionner"), supprimer("Supprimer"), autre("Autre");
  auto& catalogue = CatalogueMenuContextuel();
  // The second argument is the group. Groups 5 and 7 belong to the list's menu and group 3 does
  // not, so "Autre" must be missing from the result.
  catalogue.Ajouter(&depositionner, 5, -1, -1, QString(), 0);
  catalogue.Ajouter(&supprimer, 7, -1, -1, QString(), 0);
  catalogue.Ajouter(&autre, 3, -1, -1, QString(), 0);
  TFicheListeCours2& l = Ouvrir();
  // The catalogue is emptied once the list is open, so the entries found below are those the list
  // took while opening. It also makes the counts at the end of the test start from zero.
  catalogue.Items().clear();
  l.ListeCours()->MenuContextuel()->Preparer();
  QStringList textes;
  for (QAction* a : l.ListeCours()->PopupMenuListe()->actions())
    if (!a->isSeparator()) textes << a->text();
  EXPECT_EQ(textes, (QStringList{"Dépositionner", "Supprimer"}));

  // An entry destroyed with its menu leaves the catalogue.
  auto* perdue = new QAction("Perdue");
  InscrireMenuContextuel(perdue, 5);
  EXPECT_EQ(catalogue.Nombre(), 1);
  delete perdue;
  EXPECT_EQ(catalogue.Nombre(), 0);
}

// The courses tab as the main window composes it: the list on the left, the
// zoomed timetable beside it; a click on a course shows its teacher's week.
TEST_F(ListeCours, OngletCoursListeEtEmploiDuTemps) {
  // These two calls register the list and the timetable under their class names, which the
  // composition uses to create its two frames from the strings set below.
  InstallerListeCours();
  InstallerEcranZoom();
  EtatZoom() = {};
  const uint32_t c = CoursPlace(4, 2, E::Pose);
  Montrer(c);
  TGroupeDeTravailVT groupe{"PRINCIPAL"};
  TOnglet* onglet = CreerDans<TOnglet>(groupe.Onglets(), "COURS");
  auto* affichage = CreerDans<TListeEtAffichageVT>(onglet->Affichages(), "GRILLEEDT");
  affichage->ClasseListe = "TFicheListeCours2";
  affichage->ClasseFiche = "TFicheAffichageGrilleZoom";
  QWidget fenetre;
  fenetre.resize(1200, 520);
  // Declared after the window it is placed in, so the composition is destroyed before that window
  // even if an assertion leaves the test early.
  std::unique_ptr<TCompositionAffichage> composition(ComposerAffichage(&fenetre, *affichage));
  composition->resize(1200, 520);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  auto* l = dynamic_cast<TFicheListeCours2*>(composition->CadreListe());
  auto* z = dynamic_cast<TFicheAffichageGrilleZoom*>(composition->CadreFiche());
  ASSERT_NE(l, nullptr) << "the list frame is registered under its class";
  ASSERT_NE(z, nullptr) << "and the timetable too";
  EXPECT_EQ(AffichageListeCourant(), static_cast<IAffichageListe*>(l));
  // This list comes from the composition and not from Ouvrir, so the test has to load its rows
  // itself.
  l->Actualiser(false);
  l->ListeCours()->CliquerLigne(XiRangArticle(XiCours, c, 5));
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{c}));
  EXPECT_EQ(z->Grille(1)->Ressource(), prof) << "the course's teacher";
  EXPECT_TRUE(z->Grille(1)->isVisible());
  vt::essai::GarderCapture(fenetre.grab(), "w69_onglet_cours.png");
  // The frames are destroyed before their class names are unregistered and the zoom state is
  // reset.
  composition.reset();
  EnregistrerCadre("TFicheListeCours2", nullptr);
  EnregistrerCadre("TFicheAffichageGrilleZoom", nullptr);
  EtatZoom() = {};
}

// One course picked in the list: the week bar takes its diploma's calendar;
// rows dragged out carry the selection's ghost.
TEST_F(ListeCours, UnCoursChoisiDonneSonCalendrier) {
  TypeCalendrierXi k{};
  k.Libelle.Definir("Semestres");
  uint32_t semestres = 0;
  // Creating or modifying an article gives a result that is false on success, whereas
  // TRessource::Lire returns true on success; hence the mix of ASSERT_FALSE and ASSERT_TRUE.
  ASSERT_FALSE(Table("CALENDRIER")->CreerArticle(&k, semestres));
  TypeRessourceXi r;
  ASSERT_TRUE(TRessource::Lire(classe, r));
  // The calendar is attached to the class and the course is then created with that class, so the
  // list has to go from the course to its class to find the calendar.
  r.groupe.calendrier = semestres;
  ASSERT_FALSE(Ressources()->ModifierArticle(classe, &r));
  const uint32_t c = CoursPlace(4, 2, E::Pose, Sem(1, 30), {classe});
  Montrer(c);
  std::vector<int32_t> choix;
  const TypePortSelecteurCalendrier avant = PortSelecteurCalendrier();
  // The second function records the position asked of the calendar selector. It refers to a local
  // vector, so the former port is put back right after the click.
  PortSelecteurCalendrier() = {[] { return 0; }, [&](int32_t p) { choix.push_back(p); }};
  TFicheListeCours2& l = Ouvrir();
  l.ListeCours()->CliquerLigne(XiRangArticle(XiCours, c, 5));
  PortSelecteurCalendrier() = avant;
  EXPECT_EQ(CoursFiche(), (std::vector<uint32_t>{c}));
  EXPECT_EQ(choix, (std::vector<int32_t>{int32_t(XiRangArticle(XiCalendrier, semestres, IndexCalendrierLibelle))}));
  ASSERT_TRUE(l.ListeCours()->SurAccederInfoFantome);
  EXPECT_EQ(l.ListeCours()->SurAccederInfoFantome(l.ListeCours(), 0, 1).toStdString(), "Sélection");
}

// The titles' hints: fixed ones from the column declarations, the colour's
// by what colours the blocks, the computed head-count's by the students.
TEST(BulleTitreColonneCours, SelonLaColonneEtLesReglages) {
  struct Cas {
    uint8_t colonne, couleur;
    bool eleves;
    const char* attendu;
  };
  // For the colour column the second value picks the wording: 0 for the subject, 1 for the course
  // type, 2 for the site. For the computed head-count the flag adds the mention of the students,
  // and a column without a hint gives an empty text.
  const Cas cas[] = {
      {CC_Eff, 0, false, "Effectif du cours"},
      {CC_Matiere, 0, false, ""},
      {CC_Couleur, 0, false, "Couleur de la matière"},
      {CC_Couleur, 1, false, "Couleur du type de cours"},
      {CC_Couleur, 2, false, "Couleur du site"},
      {CC_EffCalcule, 0, false, "Effectif calculé du cours"},
      {CC_EffCalcule, 0, true, "Effectif calculé du cours à partir de ses étudiants"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(BulleTitreColonneCours(c.colonne, c.couleur, c.eleves), c.attendu) << int(c.colonne);
}

TEST_F(ListeCours, BulleDuTitreDeColonne) {
  TFicheListeCours2& l = Ouvrir();
  TKvdStringList* inner = l.ListeCours()->Liste();
  int32_t colonne = -1;
  // Displayed columns are counted from 1 while grid cells are counted from 0, hence i - 1. The
  // value stays at -1, and the test stops, if the head-count is not displayed.
  for (int32_t i = 1; i <= inner->ColCount(); ++i)
    if (l.ListeCours()->IdentifiantColonneAffichee(i).toStdString() == IdentifiantColonneCours(CC_Eff)) colonne = i - 1;
  ASSERT_GE(colonne, 0);
  // The column may lie beyond the right edge; scrolling to it gives its title, in row 0, a place
  // on screen to point at.
  inner->AmenerEnVue({colonne, inner->FixedRows()});
  const QPoint titre = inner->RectangleCellule(colonne, 0).center();
  // Sending the help event directly avoids waiting for the delay Qt applies before it shows a hint
  // under a resting pointer.
  QHelpEvent aide(QEvent::ToolTip, titre, inner->viewport()->mapToGlobal(titre));
  QApplication::sendEvent(inner->viewport(), &aide);
  EXPECT_EQ(QToolTip::text().toStdString(), "Effectif du cours");
  // The hint's text is shared by the whole application, so it is hidden to keep it out of later
  // tests.
  QToolTip::hideText();
}

}  // namespace
}  // namespace vt::essai
