// The courses of a resource on an offscreen display over a small base: the
// no-selection message, both orders read from the base, the level buttons,
// a double click folding rows, the period's days, no working week, a row
// clicked putting its course into the sheet, and the cells' hints.

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QTimer>
#include <QTest>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "screens/courses/ressource/ParametresCoursRessource.h"
#include "screens/courses/ressource/rules/SourceCoursRessource.h"
#include "data/ressources/AccesRessources.h"
#include "database/xi/Xi.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/AttenteQt.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class AffichageCoursRessource : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    // Maths is placed in weeks 1 to 30, but only the selected weeks 1 to 4 count. That gives four
    // sessions of 2h, and with three English sessions of 1h the 11h00 many tests expect.
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 4));
    // Two places an hour: 4 places last two hours.
    mathsCours = CoursPlace(2, 4, E::Pose, Sem(1, 30), {classe, salle}, maths);
    // Place 23 falls on the day after place 2, so within a week the maths session comes before the
    // English one.
    anglaisCours = CoursPlace(20 + 3, 2, E::Pose, Sem(1, 3), {classe}, anglais);
  }
  // The course sheet and the user's settings are shared by the whole program, so both are put back
  // before the base fixture is taken down; otherwise one test's columns, weeks or levels would
  // show up in the next.
  void TearDown() override {
    MasquerFicheCours();
    ReinitialiserParametresUtilisateur();
    BaseGrille::TearDown();
  }
  std::unique_ptr<TFicheAffichageCoursDeRessource> Ouvrir(bool cumul) {
    // The order is read from the settings, 1 for accumulated and 0 for chronological, so it is set
    // before the window is built. The 3 passed to the window stands for teachers.
    ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(cumul ? 1 : 0);
    auto f = std::make_unique<TFicheAffichageCoursDeRessource>(nullptr, 3);
    f->resize(760, 420);
    f->Afficher();
    return f;
  }
  // LignesAffichees gives indexes into Lignes() for the rows not folded away, so the result
  // describes what the list shows and not all it holds. Level 0 is the resource itself.
  static std::vector<int> Niveaux(const TFicheAffichageCoursDeRessource& f) {
    std::vector<int> n;
    for (size_t i : LignesAffichees(f.Lignes())) n.push_back(f.Lignes()[i].niveau);
    return n;
  }
  // The declared column of that title (0 the first; the list numbers them
  // from 1), -1 when none.
  static int Colonne(const TFicheAffichageCoursDeRessource& f, const QString& titre) {
    for (int c = 0; c < f.Liste()->NombreColonnes(); ++c)
      if (f.Liste()->Liste()->Colonne(c + 1)->Libelle == titre) return c;
    return -1;
  }
  static QString Cellule(const TFicheAffichageCoursDeRessource& f, int ligne, const char* titre) {
    const int c = Colonne(f, QString::fromUtf8(titre));
    // A missing column yields a recognisable text instead of an index of -1. It makes a failure
    // readable, and a test can also expect it to prove that a column is absent.
    return c < 0 ? QStringLiteral("<no column %1>").arg(titre) : f.TexteAffiche(ligne, c);
  }
  static int Rangees(const TFicheAffichageCoursDeRessource& f) {
    return f.Liste()->Liste()->RowCount() - f.Liste()->Liste()->FixedRows();
  }
  // The cell of a shown row (0 the first) and a declared column, in the list's viewport.
  static QRect Case(const TFicheAffichageCoursDeRessource& f, int ligne, int colonne) {
    TKvdStringList* l = f.Liste()->Liste();
    // The declared column is first turned into its position on display. Rows are counted from the
    // end of the fixed ones, so passing -1 for ligne reaches the title row.
    return l->RectangleCellule(f.Liste()->PositionAffichageColonne(colonne + 1) - 1, l->FixedRows() + ligne);
  }
  // The mouse resting on a cell: the hint the list leaves there.
  static QString BulleSous(const TFicheAffichageCoursDeRessource& f, int ligne, int colonne) {
    QWidget* v = f.Liste()->Liste()->viewport();
    const QPoint p = Case(f, ligne, colonne).center();
    // The event is built by hand and sent straight to the viewport, so the hint is already up to
    // date when it is read and no real pointer is needed.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(v, &e);
    return f.Liste()->Liste()->toolTip();
  }
  // A level button of the list's bar, clicked (1 the resources .. 5 the sessions).
  static void Niveau(TFicheAffichageCoursDeRessource& f, int n) {
    // The bar numbers its buttons the other way round: level 5 is button 0 and level 1 is button
    // 4.
    QWidget* b = f.Liste()->AscenseurV()->Niveau(5 - n);
    // ASSERT leaves only this helper when it fails; the calling test goes on.
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 2, b->height() / 2));
  }
  uint32_t mathsCours = 0, anglaisCours = 0;
};

TEST_F(AffichageCoursRessource, SansSelectionSeulLeMessage) {
  auto f = Ouvrir(true);
  f->AfficherRessources({}, true);
  EXPECT_TRUE(f->MessageAucuneSelection()->isVisibleTo(f.get()));
  EXPECT_FALSE(f->Liste()->isVisibleTo(f.get()));
  EXPECT_FALSE(f->ComboDebut()->isVisibleTo(f.get()));
  // The wording follows the kind of resource given to the window, here teachers.
  EXPECT_EQ(f->MessageAucuneSelection()->text().toStdString(), "Sélectionnez un ou plusieurs enseignants");
}

TEST_F(AffichageCoursRessource, OrdreChronologiqueDepuisLaBase) {
  auto f = Ouvrir(false);
  f->AfficherRessources({prof}, true);
  f->show();
  vt::essai::GarderCapture(f->grab(), "x72_chrono.png");
  // Maths gives a row for each of weeks 1 to 4 and English one for each of weeks 1 to 3, under a
  // single head row that carries the total.
  ASSERT_EQ(Rangees(*f), 1 + 4 + 3) << "a head row, four maths and three English sessions";
  EXPECT_EQ(Cellule(*f, 0, "Durée").toStdString(), "11h00") << "four sessions of 2h, three of 1h";
  EXPECT_EQ(Cellule(*f, 1, "Matière").toStdString(), "Maths");
  EXPECT_EQ(Cellule(*f, 1, "Diplôme").toStdString(), "3A") << "the other resources, rooms apart";
  EXPECT_EQ(Cellule(*f, 1, "Durée").toStdString(), "2h00");
  EXPECT_EQ(Cellule(*f, 2, "Matière").toStdString(), "Anglais") << "week 1's English comes on the next day";
  const int place = Colonne(*f, "Place");
  // Without this check a column that was not found would pass -1 on to the cell geometry below.
  ASSERT_GE(place, 0);
  EXPECT_TRUE(BulleSous(*f, 1, place).isEmpty()) << "a text that fits has no hint";
  // The list numbers its columns from 1, hence the + 1. The narrow width has to survive the
  // refresh on the next line for the text to be cut.
  f->Liste()->SetLargeurColonne(place + 1, 20);
  f->AfficherRessources({prof}, false);
  EXPECT_EQ(BulleSous(*f, 1, place), Cellule(*f, 1, "Place")) << "a cut text is its own hint";
  EXPECT_FALSE(f->BoutonInverser()->isVisibleTo(f.get()));
  EXPECT_NE(f->Titre()->Caption().indexOf("DUPONT"), -1);
  // The caption itself is shortened, not just its painting, so measuring the caption's text is
  // enough to check the fit.
  EXPECT_LE(f->Titre()->fontMetrics().horizontalAdvance(f->Titre()->Caption()), f->BoutonParametres()->x() - 18)
      << "the title cut to fit left of the period";
  // Narrower, the period goes under the title, which stays whole; narrower
  // still, it keeps its first words and ends in "…".
  f->resize(560, 420);
  EXPECT_EQ(f->Titre()->Caption(), QStringLiteral("DUPONT - Cours par ordre chronologique"));
  EXPECT_GE(f->ComboDebut()->y(), f->Titre()->geometry().bottom()) << "the period on a row of its own";
  EXPECT_GT(f->Liste()->y(), f->ComboDebut()->geometry().bottom()) << "the list under the period";
  f->resize(200, 420);
  EXPECT_TRUE(f->Titre()->Caption().startsWith("DUPONT - ")) << f->Titre()->Caption().toStdString();
  EXPECT_TRUE(f->Titre()->Caption().endsWith(QChar(0x2026))) << f->Titre()->Caption().toStdString();
  EXPECT_LE(f->Titre()->fontMetrics().horizontalAdvance(f->Titre()->Caption()), f->BoutonParametres()->x() - 18);
  // The mouse checks below work from cell positions, so the window returns to the width it opened
  // with.
  f->resize(760, 420);
  // The state column holds the state's picture on session rows only, its
  // label as the hint.
  const int etat = Colonne(*f, QString::fromUtf8("Ét."));
  ASSERT_GE(etat, 0);
  EXPECT_TRUE(f->ImageAffichee(0, etat).isNull()) << "the head row has no state";
  EXPECT_FALSE(f->ImageAffichee(1, etat).isNull());
  // The cell is a picture with no text, yet it has a hint: unlike the place column, the hint here
  // does not depend on a text being cut.
  EXPECT_TRUE(f->TexteAffiche(1, etat).isEmpty());
  EXPECT_FALSE(BulleSous(*f, 1, etat).isEmpty());
  EXPECT_TRUE(BulleSous(*f, 0, etat).isEmpty());
}

TEST_F(AffichageCoursRessource, ServiceAttenduEtEcartDuProfesseur) {
  // 3h a week over the four working weeks: 12h expected, 11h given.
  TypeRessourceXi r{};
  // The whole record is read first and written back with one field changed, so the teacher's other
  // data are kept.
  ASSERT_TRUE(TRessource::Lire(prof, r));
  r.prof.quotiteService = 300;
  ASSERT_TRUE(XiModifierArticle(XiRessource, prof, &r));
  // The value 8 turns on the contribution columns, and 0 further down turns them off again. The
  // room column is the value 1 of this same setting.
  ParametresUtilisateur().DefinirColonnesCoursDeRessource(8);
  auto f = Ouvrir(false);
  f->AfficherRessources({prof}, true);
  vt::essai::GarderCapture(f->grab(), "x72_service.png");
  // The contribution columns are declared last. The list counts from 1 and TexteAffiche from 0, so
  // the difference is n - 1 and the expected duration n - 2.
  const int n = f->Liste()->NombreColonnes();
  ASSERT_EQ(f->Liste()->Liste()->Colonne(n)->Libelle.toStdString(), "Ecart\nApport");
  EXPECT_GT(f->Liste()->Liste()->HauteurLigne(0), 19) << "a title of two lines shows whole";
  EXPECT_EQ(f->TexteAffiche(0, n - 2).toStdString(), "12h00");
  // The difference is given minus expected: 11h00 less 12h00.
  EXPECT_EQ(f->TexteAffiche(0, n - 1).toStdString(), "-1h00");
  EXPECT_TRUE(f->TexteAffiche(1, n - 1).isEmpty()) << "a session has no expected value";
  // The mouse resting on the difference's title: its own hint.
  f->show();
  QWidget* v = f->Liste()->Liste()->viewport();
  // Row -1 is the title row, just above the first data row.
  const QPoint titre = Case(*f, -1, n - 1).center();
  QHelpEvent aide(QEvent::ToolTip, titre, v->mapToGlobal(titre));
  QApplication::sendEvent(v, &aide);
  EXPECT_EQ(QToolTip::text().toStdString(), "Écart entre le total et la durée attendue");
  // The tooltip belongs to the application and not to this window, so it is removed before
  // anything else reads it.
  QToolTip::hideText();

  ParametresUtilisateur().DefinirColonnesCoursDeRessource(0);
  f->AfficherRessources({prof}, true);
  EXPECT_NE(f->Liste()->Liste()->Colonne(f->Liste()->NombreColonnes())->Libelle.toStdString(), "Ecart\nApport")
      << "without the option, no contribution columns";
}

TEST_F(AffichageCoursRessource, CumulNiveauxEtRepli) {
  auto f = Ouvrir(true);
  f->show();
  f->AfficherRessources({prof}, true);
  ASSERT_EQ(f->Liste()->NombreNiveaux(), 5);
  Niveau(*f, 5);
  vt::essai::GarderCapture(f->grab(), "x72_cumul.png");
  // With the stored order (subject first): a row per subject, then the
  // course's other resources and its sessions.
  EXPECT_EQ(Niveaux(*f), (std::vector<int>{0, 1, 2, 3, 4, 4, 4, 4, 2, 3, 4, 4, 4}));
  EXPECT_EQ(Cellule(*f, 0, "Durée").toStdString(), "11h00");
  Niveau(*f, 1);
  EXPECT_EQ(Niveaux(*f), (std::vector<int>{0})) << "level button 1: only the resource";
  EXPECT_EQ(Rangees(*f), 1);
  // A double click on the resource's row unfolds it.
  QTest::mouseDClick(f->Liste()->Liste()->viewport(), Qt::LeftButton, {}, Case(*f, 0, 0).center());
  // The comparison is retried for up to five seconds because the fold may not be done when the
  // click returns. Only one level opens: the rows below level 1 stay folded.
  VT_ATTENDRE_EGAL(Niveaux(*f), (std::vector<int>{0, 1}), 5000);
  EXPECT_EQ(Rangees(*f), 2);
  // The same toggle, called directly on the first shown row, folds it again.
  f->BasculerLigneAffichee(0);
  EXPECT_EQ(Niveaux(*f), (std::vector<int>{0}));
  f->CliquerNiveau(3);
  EXPECT_EQ(Niveaux(*f), (std::vector<int>{0, 1, 2, 2}));
  // The buttons count from 1 and the stored level from 0, so button 3 is stored as 2.
  EXPECT_EQ(ParametresUtilisateur().NiveauCoursDeRessource(), 2) << "the level is stored for the next run";
  EXPECT_TRUE(f->BoutonInverser()->isVisibleTo(f.get()));
  f->Inverser();
  EXPECT_EQ(Niveaux(*f), (std::vector<int>{0, 1, 2})) << "both courses under their one diploma, still at level 3";
  EXPECT_EQ(Cellule(*f, 2, "Diplôme").toStdString(), "3A");
  EXPECT_TRUE(ParametresUtilisateur().InverserCoursDeRessource()) << "the swap is stored";
  vt::essai::GarderCapture(f->grab(), "x72_inverse.png");
}

TEST_F(AffichageCoursRessource, PeriodeEtSemainesOuvrees) {
  auto f = Ouvrir(false);
  f->AfficherRessources({prof}, true);
  ASSERT_EQ(f->ComboDebut()->count(), 6);
  // From the second day of week 1: that week's maths (first day) is left out.
  f->ChoisirJourDebut(1);
  // Maths in week 1 falls on the first day and drops out, leaving three sessions. English is on
  // the second day, which is the start day itself, so its three sessions remain.
  EXPECT_EQ(Rangees(*f), 1 + 3 + 3);
  // An end day before the start day of the same week cannot happen across
  // weeks 1-4; with one working week it moves to the start.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(2, 2));
  f->AfficherRessources({prof}, false);
  f->ChoisirJourDebut(3);
  f->ChoisirJourFin(0);
  // The start day wins: the end asked for, day 0, is before day 3, so the end is moved to day 3
  // and its box shows that day.
  EXPECT_EQ(f->Periode().fin, f->Periode().debut);
  EXPECT_EQ(f->ComboFin()->currentIndex(), 3);

  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire{});
  f->AfficherRessources({prof}, false);
  EXPECT_EQ(f->ComboDebut()->count(), 0);
  EXPECT_FALSE(f->ComboDebut()->isEnabled());
  EXPECT_FALSE(f->ComboFin()->isEnabled());
  // With no working week the head row goes too, so the list is empty and does not show a total of
  // zero.
  EXPECT_EQ(Rangees(*f), 0);
}

TEST_F(AffichageCoursRessource, SelectionDansLaFiche) {
  auto f = Ouvrir(false);
  f->show();
  f->AfficherRessources({prof}, true);
  // The first session's row, clicked.
  f->Liste()->CliquerLigne(2);
  EXPECT_EQ(f->CoursSelectionnes(), (std::set<uint32_t>{mathsCours}));
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), (std::vector<uint32_t>{mathsCours}));
  // The selection is by course, not by session, so one click takes all four maths rows.
  EXPECT_EQ(f->Liste()->NombreSelections(), 4) << "every row of the course is selected with it";
  // The class attends the maths course too. The selection is dropped because the resources
  // changed, not because its course left the list.
  f->AfficherRessources({classe}, false);
  EXPECT_TRUE(f->CoursSelectionnes().empty()) << "other resources: the selection goes";
}

TEST_F(AffichageCoursRessource, DialogueDesOptionsEcritEtReconstruit) {
  // Starting with no optional column makes the later count exact: ticking the room column adds
  // one.
  ParametresUtilisateur().DefinirColonnesCoursDeRessource(0);
  auto f = Ouvrir(false);
  f->AfficherRessources({prof}, true);
  ASSERT_TRUE(f->BoutonParametres()->isVisibleTo(f.get()));
  const int colonnesAvant = f->Liste()->NombreColonnes();
  bool vu = false;
  // The dialog is modal: its controls are clicked once it shows.
  QTimer::singleShot(0, [&] {
    // This runs inside the dialog's own event loop, while the click on the settings button further
    // down is still waiting for the dialog to close.
    auto* d = qobject_cast<TFicheParamCoursDeRessource*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    vu = true;
    EXPECT_TRUE(d->RattacherTdOptions()->isVisibleTo(d)) << "teachers may join TD groups to their diploma";
    EXPECT_TRUE(d->ColonnePonderation()->isVisibleTo(d));
    vt::essai::GarderCapture(d->grab(), "x72_options.png");
    // A check box or radio button reacts only over its indicator and label, so the click lands
    // near the left edge and not in the middle of a wide widget.
    QTest::mouseClick(d->ParCumul(), Qt::LeftButton, {}, QPoint(5, d->ParCumul()->height() / 2));
    QTest::mouseClick(d->ColonneSalle(), Qt::LeftButton, {}, QPoint(5, d->ColonneSalle()->height() / 2));
    QTest::mouseClick(d->NonPlaces(), Qt::LeftButton, {}, QPoint(5, d->NonPlaces()->height() / 2));
    EXPECT_EQ(ParametresUtilisateur().TypeAffichageCoursDeRessource(), 1) << "written at once";
    // The dialog has to be closed from here, or the click that opened it would never return.
    d->accept();
  });
  QTest::mouseClick(f->BoutonParametres(), Qt::LeftButton);
  // This proves that the controls were really clicked; if the dialog had not been found, the flag
  // would still be false.
  ASSERT_TRUE(vu);
  EXPECT_EQ(ParametresUtilisateur().ColonnesCoursDeRessource(), 1);
  // The box for unplaced courses began ticked, so one click on it turned the setting off.
  EXPECT_FALSE(ParametresUtilisateur().CompterCoursNonPlaces());
  EXPECT_EQ(f->Liste()->NombreColonnes(), colonnesAvant + 1) << "the room column declared again";
  EXPECT_EQ(f->Liste()->NombreNiveaux(), 5) << "the accumulated order's levels";
  EXPECT_EQ(f->Lignes().front().niveau, 0);
  EXPECT_TRUE(f->BoutonInverser()->isVisibleTo(f.get())) << "the accumulated order took effect";
}

TEST_F(AffichageCoursRessource, OptionsSelonLeGenre) {
  // Students: no weighting, total, cursus or TD joining; diplomas: the
  // cursus box only for the accumulated order.
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
  // The number is the kind of resource: 5 for students, 4 for diplomas, 3 for teachers.
  // isVisibleTo gives an answer even though these dialogs are never shown.
  TFicheParamCoursDeRessource eleves(5);
  EXPECT_FALSE(eleves.ColonnePonderation()->isVisibleTo(&eleves));
  EXPECT_FALSE(eleves.ColonneTotal()->isVisibleTo(&eleves));
  EXPECT_FALSE(eleves.ColonneCursus()->isVisibleTo(&eleves));
  EXPECT_FALSE(eleves.RattacherTdOptions()->isVisibleTo(&eleves));
  TFicheParamCoursDeRessource diplomes(4);
  EXPECT_EQ(diplomes.ColonneCursus()->text().toStdString(), "Cursus");
  EXPECT_FALSE(diplomes.ColonneCursus()->isEnabled());
  diplomes.ParCumul()->setChecked(true);
  EXPECT_TRUE(diplomes.ColonneCursus()->isEnabled());
  // The same box changes its label with the kind: Cursus for diplomas, Apport for teachers.
  EXPECT_EQ(TFicheParamCoursDeRessource(3).ColonneCursus()->text().toStdString(), "Apport");
}

TEST_F(AffichageCoursRessource, CoursDUnEtudiantParSaClasse) {
  const uint32_t eleve = 77;
  TypePortAccesRessources port = PortAccesRessources();
  const TypePortAccesRessources avant = port;
  // Only this function of the port is replaced, the others being copied. It refers to local
  // variables, so it must not stay installed after the test ends.
  port.RessourcesDeLEleve = [&](uint32_t e) { return e == eleve ? TCardinalDynArray{classe} : TCardinalDynArray{}; };
  InstallerPortAccesRessources(port);
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
  TFicheAffichageCoursDeRessource f(nullptr, 5);
  f.resize(760, 420);
  f.Afficher();
  f.AfficherRessources({eleve}, true);
  // The former port goes back before the assertions, because a failed ASSERT would leave the test
  // at once and skip a later restore.
  InstallerPortAccesRessources(avant);
  ASSERT_EQ(Rangees(f), 1 + 4 + 3) << "the class's courses, under a head row for the student";
  // The rows are found through the class but counted under the student who was asked for.
  EXPECT_EQ(f.Lignes().front().principale, eleve);
  EXPECT_EQ(Cellule(f, 1, "Enseignant").toStdString(), "DUPONT") << "the class itself is not another resource";
  EXPECT_EQ(Cellule(f, 0, "Pond.").toStdString(), "<no column Pond.>");
}

TEST_F(AffichageCoursRessource, DiplomeEtSesPartiesSansLienObligatoire) {
  const uint32_t td = Creer(G::TD, "3A-TD1");
  ASSERT_NE(Lier(classe, td), 0u);
  // Only the TD attends this course: two sessions of 1h on the third day, so whether they are
  // counted decides between 11h and 13h.
  CoursPlace(40 + 2, 2, E::Pose, Sem(1, 2), {td}, anglais);
  ParametresUtilisateur().DefinirTypeAffichageCoursDeRessource(0);
  // A compulsory link: the TD's courses are not the diploma's.
  ASSERT_TRUE(PartiesNonObligatoires(classe).empty());
  {
    TFicheAffichageCoursDeRessource f(nullptr, 4);
    f.resize(760, 420);
    f.Afficher();
    f.AfficherRessources({classe}, true);
    EXPECT_EQ(Rangees(f), 1 + 4 + 3);
    EXPECT_FALSE(f.Titre()->Caption().contains("et ses parties"));
  }
  // The link between class and TD was compulsory when created. Inverting it makes the TD an
  // optional part, and its courses then join the diploma's.
  InverserLiensObligatoires(classe);
  ASSERT_EQ(PartiesNonObligatoires(classe), std::vector<uint32_t>{td});
  EXPECT_TRUE(PartiesNonObligatoires(td).empty()) << "only a diploma has parts";
  TFicheAffichageCoursDeRessource f(nullptr, 4);
  f.resize(760, 420);
  f.Afficher();
  f.AfficherRessources({classe}, true);
  vt::essai::GarderCapture(f.grab(), "x72_parties.png");
  ASSERT_EQ(Rangees(f), 1 + 4 + 3 + 2) << "the TD's two sessions join the diploma's";
  EXPECT_EQ(Cellule(f, 0, "Durée").toStdString(), "13h00");
  EXPECT_TRUE(f.Titre()->Caption().startsWith("3A et ses parties - ")) << f.Titre()->Caption().toStdString();
  // The TD's own sessions are included in this check: they are added to the diploma's rows and do
  // not form a group of their own.
  EXPECT_TRUE(std::all_of(f.Lignes().begin(), f.Lignes().end(), [&](const auto& l) { return l.principale == classe; }))
      << "every row counts under the diploma";
}

}  // namespace
}  // namespace vt::essai
