// The creation dialog driven offscreen with the user's events: rows added
// from the lists' creation rows, "Créer" following the sheet, the rooms too
// small marked, the placement boxes, painting on the day grid, the copies
// made. Pictures saved and looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QCursor>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include "data/civilites/SupPonderation.h"
#include "data/matieres/SupMatiere.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/DessinSiteCombo.h"
#include "screens/courses/creation/EditionRubriques.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/VolumesRessource.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "data/ressources/TableRessources.h"
#include "base/temps/Grille.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "tests/screens/courses/creation/EcranCreation.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "tests/Captures.h"

namespace vt::essai {
using namespace ecrcreat;
namespace {

TEST_F(FicheCreationEcran, DescribeAndCreateTwoCopies) {
  // MARTIN teaches elsewhere on the third day at places 1-2.
  const uint32_t ailleurs = 1 + 2 * PlacesParJour();
  Relation(Cours(Sem(1, 10), Sem(1, 10), TypeEtatCours::Pose, false, ailleurs), prof2, Sem(4, 4));
  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(TFicheCreation::Instance(), &d);
  EXPECT_EQ(ModeFiche(), TypeModeFiche::Creation);
  EXPECT_FALSE(d.BoutonCreer()->isEnabled());

  // The subject from its creation row, then a teacher: "Créer" comes on.
  DoubleClic(d.Liste(0), 0);
  EXPECT_EQ(FicheCreation().Matiere(), matiere);
  EXPECT_FALSE(d.BoutonCreer()->isEnabled());
  reponses = {{prof, 1}};
  DoubleClic(d.Liste(1), 0);
  ASSERT_EQ(demandes.size(), 1u);
  EXPECT_EQ(demandes[0], std::make_pair(TypeGenreRessource::Professeur, true));  // adding: several at once
  EXPECT_TRUE(d.BoutonCreer()->isEnabled());
  ASSERT_EQ(LignesListe(d, 1), 2);
  EXPECT_EQ(d.TexteLigne(1, 1), "DUPONT");
  // The new row is the current one: its weeks in the third editor.
  ASSERT_NE(d.RubriqueCourante(), nullptr);
  EXPECT_EQ(d.Editeur(2)->Domaine(), D::Plage(1, 10));

  // Replacing the teacher: one resource only.
  reponses = {{prof2, 1}};
  DoubleClic(d.Liste(1), 1);
  EXPECT_EQ(demandes.back(), std::make_pair(TypeGenreRessource::Professeur, false));
  EXPECT_EQ(d.TexteLigne(1, 1), "MARTIN");

  // An entered head-count of 25 and a room of 10: the room is marked.
  d.Effectif()->setText("25");
  QTest::keyClick(d.Effectif(), Qt::Key_Return);
  reponses = {{petite, 1}};
  DoubleClic(d.Liste(CategorieSalle), 0);
  ASSERT_EQ(LignesListe(d, CategorieSalle), 2);
  EXPECT_TRUE(d.SalleTropPetite(CategorieSalle, 1));
  // Two rooms of the group, whose capacity is not stated: nobody lacks room.
  reponses = {{gs, 2}};
  DoubleClic(d.Liste(CategorieSalle), 0);
  ASSERT_EQ(LignesListe(d, CategorieSalle), 4);
  EXPECT_FALSE(d.SalleTropPetite(CategorieSalle, 3));
  // The grouping gives the computed head-count.
  Effectif(groupe, 35);
  reponses = {{groupe, 1}};
  DoubleClic(d.Liste(2), 0);
  EXPECT_EQ(d.EffectifCalcule()->text(), "35");

  // Mobile sessions: three editors; unchecking gives the sessions back as weeks.
  d.MobilesFixe()->click();
  EXPECT_EQ(d.Proprietes().Mobilite, 1);
  EXPECT_TRUE(d.Editeur(0)->isVisibleTo(&d));
  EXPECT_EQ(FicheCreation().SemainesCours, D{});
  d.MobilesFixe()->click();
  EXPECT_EQ(d.Proprietes().Mobilite, 0);
  EXPECT_EQ(FicheCreation().NombreSemaines, 10u);
  // Non-placeable freezes the boxes and restores them as they were.
  d.PlaceVariable()->click();
  d.Cumulables()->click();
  EXPECT_EQ(d.Proprietes().Mobilite, 2);
  d.NonPlacable()->click();
  EXPECT_FALSE(d.Cumulables()->isEnabled());
  EXPECT_FALSE(d.Cumulables()->isChecked());
  d.NonPlacable()->click();
  EXPECT_TRUE(d.Cumulables()->isChecked());
  EXPECT_EQ(d.Proprietes().Variabilite, 2);
  // Back to a fixed place: the sessions stay mobile as they were.
  d.PlaceFixe()->click();
  EXPECT_TRUE(d.MobilesFixe()->isChecked());

  // Painting unavailable places: a drag over two days and three places.
  TQLCustomGrille* g = d.Grille();
  const auto centre = [g](int32_t jour, int32_t place) {
    const TRect r = g->RectangleCellule({jour, place});
    return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
  QWidget* cellules = g->CellArea();
  const QPoint a = centre(0, 2), b = centre(1, 4);
  QTest::mousePress(cellules, Qt::LeftButton, {}, a);
  QMouseEvent deplacement(QEvent::MouseMove, b, cellules->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(cellules, &deplacement);
  QTest::mouseRelease(cellules, Qt::LeftButton, {}, b);
  const uint32_t ppj = PlacesParJour();
  for (uint32_t place : {2u, 4u, 2 + ppj, 4 + ppj}) EXPECT_TRUE(PlaceDansOccupation(FicheCreation().IndisposCours, place));
  EXPECT_FALSE(PlaceDansOccupation(FicheCreation().IndisposCours, 5));

  d.Memo()->setPlainText("Salle informatique");
  d.Protection()->click();
  d.Exemplaires()->setCurrentIndex(1);
  QApplication::processEvents();
  vt::essai::GarderCapture(d.grab(), "creation-cours.png");
  // MARTIN's other course hatches its places white, the others stay grey.
  const QImage image = cellules->grab().toImage();
  for (int ligne : {0, 1, 2, 3}) {
    const TRect r = g->RectangleCellule({2, ligne});
    // Along the cell's middle line, clear of its neighbours' hatching.
    bool blanc = false;
    for (int32_t x = r.left + 2; x < r.right - 2; ++x)
      blanc = blanc || image.pixelColor(x, (r.top + r.bottom) / 2) == Qt::white;
    EXPECT_EQ(blanc, ligne == 1 || ligne == 2) << ligne;
  }

  // "Créer": two copies through the course service's stand-ins.
  std::vector<TypeFicheCreationCours> creees;
  std::vector<std::string> memos;
  SuitesCreation() = {};
  SuitesCreation().Creer = [&](const TypeFicheCreationCours& f, uint32_t& cours) {
    creees.push_back(f);
    cours = uint32_t(1000 + creees.size());
    return true;
  };
  SuitesCreation().Memo = [&](uint32_t, const std::string& m) {
    memos.push_back(m);
    return true;
  };
  QTest::mouseClick(d.BoutonCreer(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  ASSERT_EQ(creees.size(), 2u);
  EXPECT_EQ(memos, (std::vector<std::string>{"Salle informatique", "Salle informatique"}));
  const TypeFicheCreationCours& f = creees[0];
  EXPECT_EQ(f.matiere, matiere);
  EXPECT_EQ(f.effectif, 25u);
  EXPECT_EQ(f.nombreProteges, 1u);
  EXPECT_EQ(f.mobilite, TypeMobiliteCours::Mobile);
  EXPECT_EQ(f.choixFractionnement, 0u);
  EXPECT_EQ(f.indisposCours, FicheCreation().IndisposCours);
  // The teacher, the two classes of the grouping, the room and the group's two rooms.
  std::vector<uint32_t> ressources;
  for (const auto& r : f.ressources) ressources.push_back(r.ressource);
  EXPECT_EQ(std::count(ressources.begin(), ressources.end(), gs), 2);
  EXPECT_EQ(std::count(ressources.begin(), ressources.end(), prof2), 1);
  EXPECT_EQ(d.Bilan().Crees.size(), 2u);
}

// Deleting the current row with the keyboard; a grouping without component
// is refused with its message.
TEST_F(FicheCreationEcran, RemoveRowAndRefuseEmptyGrouping) {
  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  reponses = {{groupe, 1}};
  DoubleClic(d.Liste(2), 0);
  ASSERT_EQ(LignesListe(d, 3), 3);
  Clic(d.Liste(3), 1);
  ASSERT_NE(d.RubriqueCourante(), nullptr);
  QTest::keyClick(d.Liste(3)->Liste(), Qt::Key_Delete);
  // The class and the grouping containing it leave.
  EXPECT_EQ(LignesListe(d, 3), 2);
  EXPECT_EQ(LignesListe(d, 2), 1);
  EXPECT_EQ(d.RubriqueCourante(), nullptr);
  // The subject stays: it leaves only through another subject.
  DoubleClic(d.Liste(0), 0);
  ASSERT_EQ(LignesListe(d, 0), 2);
  Clic(d.Liste(0), 1);
  QTest::keyClick(d.Liste(0)->Liste(), Qt::Key_Delete);
  EXPECT_EQ(LignesListe(d, 0), 2);
  reponses = {{vide, 1}};
  DoubleClic(d.Liste(2), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte());
}

// A row's label too long for its column shows whole in its hint; a row
// dragged out carries the "Sélection" ghost, red outside the list, where
// letting it go removes it as Delete does.
TEST_F(FicheCreationEcran, RowHintsAndDraggingOut) {
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(prof2, r));
  // Thirty letters, as many as a name holds, and wide ones.
  r.nom.Definir("BARTHELEMY-MMMMMMMMMMMMMMMMMMM");
  EXPECT_FALSE(Ressources()->ModifierArticle(prof2, &r));
  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (uint32_t n : {prof, prof2}) {
    reponses = {{n, 1}};
    DoubleClic(d.Liste(1), 0);
  }
  TKvdStringList* l = d.Liste(1)->Liste();
  ASSERT_EQ(LignesListe(d, 1), 3);
  QWidget* v = l->viewport();
  auto envoyer = [v](QEvent::Type type, const QPoint& local, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
    QCursor::setPos(v->mapToGlobal(local));
    QMouseEvent e(type, QPointF(local), QPointF(v->mapToGlobal(local)), bouton, boutons, Qt::NoModifier);
    QApplication::sendEvent(v, &e);
  };
  // The hint follows the mouse over the rows.
  auto hint = [&](int ligne) {
    QToolTip::hideText();
    envoyer(QEvent::MouseMove, CentreLigne(d.Liste(1), ligne), Qt::NoButton, Qt::NoButton);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  int longue = -1;
  for (int i = 1; i < 3; ++i)
    if (d.TexteLigne(1, i).startsWith("BARTHELEMY")) longue = i;
  ASSERT_GT(longue, 0);
  EXPECT_TRUE(hint(3 - longue).isEmpty()) << "a label that fits has no hint";
  EXPECT_EQ(hint(longue), TexteHintLigne(d.TexteLigne(1, longue)));
  QToolTip::hideText();
  envoyer(QEvent::MouseMove, QPoint(1, 1), Qt::NoButton, Qt::NoButton);

  // Dragged within the list, then out of it and let go there.
  const QPoint appui = CentreLigne(d.Liste(1), longue);
  envoyer(QEvent::MouseButtonPress, appui, Qt::LeftButton, Qt::LeftButton);
  ASSERT_NE(d.RubriqueCourante(), nullptr);
  envoyer(QEvent::MouseMove, appui + QPoint(0, 8), Qt::NoButton, Qt::LeftButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Texte(), "Sélection");
  const QPoint dehors = appui + QPoint(l->width() + 40, 0);
  envoyer(QEvent::MouseMove, dehors, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Fantome()->CouleurFond(), 0x0000FFu) << "red outside";
  vt::essai::GarderCapture(Fantome()->grab(), "creation-fantome.png");
  envoyer(QEvent::MouseButtonRelease, dehors, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_EQ(LignesListe(d, 1), 2) << "the row left the sheet";
  EXPECT_EQ(Lignes(1).size(), 1u);

  // Let go over the list, the row stays.
  const QPoint autre = CentreLigne(d.Liste(1), 1);
  envoyer(QEvent::MouseButtonPress, autre, Qt::LeftButton, Qt::LeftButton);
  envoyer(QEvent::MouseMove, autre + QPoint(0, 8), Qt::NoButton, Qt::LeftButton);
  envoyer(QEvent::MouseButtonRelease, autre + QPoint(0, 8), Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(LignesListe(d, 1), 2);
}

// A course created outside the working weeks widens them and says so; the
// choices are remembered for the next opening.
TEST_F(FicheCreationEcran, CreatingOutsideTheWorkingWeeks) {
  const D avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(20, 30));
  // A course of weeks 4 to 6, out of sight until the weeks are widened.
  const uint32_t cache = Cours(Sem(4, 6), Sem(4, 6), TypeEtatCours::APoser, false, 0);
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(cache, x));
  EXPECT_FALSE(x.periode);
  SuitesCreation() = {};
  SuitesCreation().Creer = [](const TypeFicheCreationCours&, uint32_t& cours) {
    cours = 1;
    return true;
  };
  {
    TFicheCreation d;
    d.Initialiser(D::Plage(1, 10));
    DoubleClic(d.Liste(0), 0);
    reponses = {{prof, 1}};
    DoubleClic(d.Liste(1), 0);
    d.Duree()->setCurrentIndex(2);
    ASSERT_TRUE(d.BoutonCreer()->isEnabled());
    d.Creer();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], EcrConstAugmentationDuFiltreAvecSemainesCoursCree.Texte());
    EXPECT_EQ(ParametresUtilisateur().SemainesSelectionnees().Semaines(), Sem(1, 10) | Sem(20, 30));
    ASSERT_TRUE(TCours::Lire(cache, x));
    EXPECT_TRUE(x.periode);
  }
  TFicheCreation suivante;
  suivante.Initialiser(D::Plage(1, 10));
  EXPECT_EQ(suivante.Duree()->currentIndex(), 2);
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
}

// The opening is refused without a processing week.
TEST_F(FicheCreationEcran, NoProcessingWeekNoDialog) {
  const D avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D{});
  ParametresTraitement().Reinitialiser();
  EXPECT_FALSE(CreationPossible());
  OuvrirFicheCreation();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrCreatActivezAuMoinsUneSemaine.Texte());
  EXPECT_EQ(TFicheCreation::Instance(), nullptr);
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
}

// The help button opens the sheet on placement properties, whose title is
// its hint.
TEST_F(FicheCreationEcran, PlacementHelp) {
  struct TServices : IServicesApplicationToolkit {
    std::vector<std::string> ouvertes;
    int32_t EditerTraduction(const std::string& identifiant) override {
      ouvertes.push_back(identifiant);
      return 1;
    }
    void LireTitreFiche(const std::string& identifiant, std::string& titre) override { titre = "Aide " + identifiant; }
  } services;
  InstallerServicesApplicationToolkit(&services);
  {
    TFicheCreation d;
    EXPECT_EQ(d.AidePlacement()->toolTip().toStdString(), "Aide MFicheProprietePlacement");
    d.AidePlacement()->Click();
    EXPECT_EQ(services.ouvertes, std::vector<std::string>{"MFicheProprietePlacement"});
  }
  InstallerServicesApplicationToolkit(nullptr);
}

// The weighting combo draws each weighting through the weighting screens'
// drawing, its fraction ending at 85 pixels; the plain text without it.
TEST_F(FicheCreationEcran, WeightingComboDrawing) {
  TFicheCreation d;
  auto* dessin = dynamic_cast<TDessinPonderationCreation*>(d.Ponderation()->itemDelegate());
  ASSERT_NE(dessin, nullptr);
  QStandardItemModel modele;
  auto* item = new QStandardItem("0.500");
  item->setData(18000u, RoleValeurPonderation);
  modele.appendRow(item);
  QImage image(200, 20, QImage::Format_RGB32);
  QPainter p(&image);
  QStyleOptionViewItem option;
  option.rect = QRect(0, 0, 200, 20);
  std::vector<std::pair<uint32_t, int32_t>> dessinees;
  const auto avant = PortsCreation().DessinerPonderation;
  PortsCreation().DessinerPonderation = [&](QPainter&, const QRect& r, uint32_t valeur, int32_t milieu) {
    EXPECT_EQ(r, option.rect);
    dessinees.emplace_back(valeur, milieu);
  };
  dessin->paint(&p, option, modele.index(0, 0));
  PortsCreation().DessinerPonderation = {};
  dessin->paint(&p, option, modele.index(0, 0));
  PortsCreation().DessinerPonderation = avant;
  EXPECT_EQ(dessinees, (std::vector<std::pair<uint32_t, int32_t>>{{18000u, 85}}));
}

// The weighting chosen before a settings page deleted it gives way to the
// unit weighting, not to the first one by value (0).
TEST_F(FicheCreationEcran, DeletedWeightingFallsBackOnTheUnitOne) {
  auto numero = [](uint32_t valeur) {
    TypePonderationXi p{};
    for (uint32_t n = 1; n < 100; ++n)
      if (XiLireDans(XiPonderation, n, &p) && p.Valeur == valeur) return n;
    ADD_FAILURE() << "no weighting of " << valeur;
    return 0u;
  };
  const uint32_t unite = numero(ValeurPonderationParDefaut), double_ = numero(72000);
  const auto avant = PortsCreation().Parametres;
  std::vector<int32_t> pages;
  PortsCreation().Parametres = [&](int32_t page) {
    pages.push_back(page);
    EXPECT_FALSE(Table("PONDERATION")->SupprimerArticle(double_));
  };
  {
    TFicheCreation d;
    d.Initialiser(D::Plage(1, 10));
    EXPECT_EQ(d.Ponderation()->currentData().toUInt(), unite);
    d.Ponderation()->setCurrentIndex(d.Ponderation()->findData(double_));
    // The shortcut stands right of the combo, on its row.
    auto* grille = qobject_cast<QGridLayout*>(d.Ponderation()->parentWidget()->layout());
    ASSERT_NE(grille, nullptr);
    int ligne = -1, colonne = 0, l = 0, c = 0;
    grille->getItemPosition(grille->indexOf(d.Ponderation()), &ligne, &colonne, &l, &c);
    QLayoutItem* item = grille->itemAtPosition(ligne, colonne + 1);
    auto* acces = item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
    ASSERT_NE(acces, nullptr);
    EXPECT_EQ(acces->text(), "...");
    acces->click();
    EXPECT_EQ(pages, std::vector<int32_t>{2});
    EXPECT_EQ(d.Ponderation()->findData(double_), -1);
    EXPECT_EQ(d.Ponderation()->currentData().toUInt(), unite);
  }
  PortsCreation().Parametres = avant;
}

}  // namespace
}  // namespace vt::essai
