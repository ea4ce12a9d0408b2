// The calendar editor's page driven offscreen, the calendars of a
// week-domain object and a week cell's hint; the calendar rules on the same
// base are in CalendriersTest.cpp.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/calendriers/InstallationCalendriers.h"
#include "tests/AttenteQt.h"
#include "tests/screens/planning/calendriers/BaseCalendriers.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {
using namespace ecrcalen;
using D = TypeDomaineHebdomadaire;

// A week-domain object lists the calendars in name order on the user's
// current one; choosing another makes it current and gives the period
// buttons its periods; a negative item or another sender changes nothing.
TEST_F(Calendriers, PeriodButtonsFollowTheChosenCalendar) {
  ParametresUtilisateur().DefinirCalendrierCourant(lycee);
  TQLSkinObjetDomaine objet;
  ParametrerCalendriersObjet(objet);
  ASSERT_EQ(objet.ListeCalendriers()->count(), 3);
  EXPECT_EQ(objet.ItemIndexCalendriers(), 2);
  EXPECT_EQ(objet.Raccourcis().Domaine(BoutonP1), D::Plage(1, 20));
  EXPECT_EQ(objet.Raccourcis().Domaine(BoutonP2), D::Plage(21, 40));
  objet.SetItemIndexCalendriers(1);
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), college);
  EXPECT_EQ(objet.Raccourcis().Domaine(BoutonP1), D{});
  EXPECT_EQ(objet.Raccourcis().Domaine(BoutonP3), D::Plage(5, 6));
  InitialiserBoutonsPeriodes(&objet, -1);
  QObject autre;
  InitialiserBoutonsPeriodes(&autre, 2);
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), college);
  EXPECT_EQ(objet.Raccourcis().Domaine(BoutonP3), D::Plage(5, 6));
  // The list draws the default calendar's text and the names.
  QImage image(200, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  DessinerNomCalendrier(p, 0, image.rect(), {});
  p.end();
  EXPECT_NE(image.pixel(6, 10), QColor(Qt::white).rgb()) << "text 4 pixels in";
  ParametresUtilisateur().DefinirCalendrierCourant(0);
}

// A week cell's hint gives its dates from the base's first date; outside
// the year nothing.
TEST(SemainesCalendrier, HintOfAWeekCell) {
  TJoursOuvres ouvres(TypeEnsembleJours(0x3E));
  TTempsVT::InstallerContexte(&ouvres, EncoderDate(2026, 8, 31), EncoderDate(2026, 8, 31) + 364, 0);
  EXPECT_EQ(TexteSemaineCellule(1).substr(0, 3), "du ");
  EXPECT_NE(TexteSemaineCellule(1).find("31"), std::string::npos) << TexteSemaineCellule(1);
  EXPECT_TRUE(TexteSemaineCellule(0).empty());
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
}

// The title band's help button names and opens the calendars' help sheet.
TEST_F(Calendriers, TitleHelp) {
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
    TFicheCalendrier f(nullptr, true);
    ASSERT_NE(f.Titre()->BoutonAideControle(), nullptr);
    EXPECT_EQ(f.Titre()->BoutonAideControle()->toolTip().toStdString(), "Aide MFicheCalendriers");
    f.Titre()->BoutonAideControle()->Click();
    EXPECT_EQ(services.ouvertes, std::vector<std::string>{"MFicheCalendriers"});
  }
  InstallerServicesApplicationToolkit(nullptr);
}

// Answers the list's in-place entries as they open, each with the next text
// and Return.
class TSaisiesCalendrier {
 public:
  explicit TSaisiesCalendrier(QStringList textes) : textes_(std::move(textes)) {
    minuterie_.setInterval(20);
    QObject::connect(&minuterie_, &QTimer::timeout, [this] {
      TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
      if (!e || e == repondue_ || !e->isVisible() || textes_.isEmpty()) return;
      repondue_ = e;
      // Typed as a whole: the key events of QTest know no accented letter.
      e->clear();
      e->insert(textes_.takeFirst());
      QTest::keyClick(e, Qt::Key_Return);
    });
    minuterie_.start();
  }
  bool Fini() const { return textes_.isEmpty(); }

 private:
  QTimer minuterie_;
  QStringList textes_;
  QPointer<TChampsSaisieSimple> repondue_;
};

// The names of the list's data rows as it shows them.
std::vector<std::string> NomsListes(const TFicheCalendrier& f) {
  std::vector<std::string> noms;
  const TKvdStringList* l = f.Liste()->Liste();
  for (int r = l->FixedRows(); r < l->RowCount(); ++r) noms.push_back(NomAfficheCalendrier(f.CalendrierDeLigne(r)));
  return noms;
}

// The page's skinned list: the title and creation rows first, the default
// calendar then the others in name order, periods shown bottom up; a
// calendar made on the creation row with a click, a rename by a double
// click to a name in use refused with the old name kept, the default
// calendar's name and deletion refused, a copy made by the button. In
// consultation no creation row, nothing editable.
TEST_F(Calendriers, EditorPage) {
  {
    TFicheCalendrier lecture(nullptr, false);
    const TKvdStringList* l = lecture.Liste()->Liste();
    EXPECT_EQ(l->FixedRows(), 1);
    EXPECT_EQ(NomsListes(lecture), (std::vector<std::string>{"Défaut", "Collège", "Lycée"}));
    EXPECT_FALSE(l->KvdOptions().Contient(TKvdOption::AvecModification));
    EXPECT_FALSE(l->KvdOptions().Contient(TKvdOption::AvecCreation));
    lecture.Selectionner(lycee);
    EXPECT_FALSE(lecture.GroupePeriodes()->isEnabled());
    EXPECT_FALSE(lecture.BoutonDupliquer()->isVisibleTo(&lecture));
  }
  TFicheCalendrier f(nullptr, true);
  f.resize(900, 320);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QApplication::setActiveWindow(&f);
  EXPECT_EQ(TFicheCalendrier::Instance(), &f);
  TKvdStringList* l = f.Liste()->Liste();
  ASSERT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(f.Liste()->LibelleCreationCourt(), "Nouveau");
  EXPECT_EQ(NomsListes(f), (std::vector<std::string>{"Défaut", "Collège", "Lycée"}));
  // It opens on the calendar of the week selector.
  EXPECT_EQ(f.CalendrierSelectionne(), CalendrierDuSelecteur());
  EXPECT_TRUE(f.GroupePeriodes()->isEnabled());
  // A click on a name selects its calendar and shows its periods.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, f.LigneDeCalendrier(lycee)).center());
  VT_ATTENDRE_EGAL(f.CalendrierSelectionne(), lycee, 3000);
  EXPECT_TRUE(f.GroupePeriodes()->isEnabled());
  EXPECT_EQ(f.GroupePeriodes()->title(), "Lycée Périodes");
  EXPECT_EQ(f.Editeur(5)->Domaine(), D::Plage(1, 20));  // period 1 at the bottom
  EXPECT_EQ(f.Libelle(4)->text(), "Période 2");
  (void)vt::essai::GarderCapture(f.grab(), "calendriers.png");

  {
    // Lycée renamed as Collège by a double click on its name: refused.
    TSaisiesCalendrier saisies({"Collège"});
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, f.LigneDeCalendrier(lycee)).center());
    VT_ATTENDRE_EGAL(messages.size(), size_t(1), 3000);
  }
  EXPECT_EQ(messages[0], Calendriers_NomDejaPris.Texte());
  EXPECT_EQ(NomAfficheCalendrier(lycee), "Lycée");
  EXPECT_EQ(NomsListes(f), (std::vector<std::string>{"Défaut", "Collège", "Lycée"}));

  {
    // A calendar made with a click on the creation row, then selected.
    TSaisiesCalendrier saisies({"Primaire"});
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, l->FixedRows() - 1).center());
    VT_ATTENDRE_EGAL(NomsListes(f).size(), size_t(4), 3000);
  }
  EXPECT_EQ(NomsListes(f), (std::vector<std::string>{"Défaut", "Collège", "Lycée", "Primaire"}));
  EXPECT_EQ(f.GroupePeriodes()->title(), "Primaire Périodes");

  // The default calendar: its name opens no entry, Delete is refused.
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, f.LigneDeCalendrier(defaut)).center());
  VT_ATTENDRE_EGAL(messages.back(), EcrCalenCalendrierNonModifiable.Texte(), 3000);
  EXPECT_EQ(TChampsSaisieSimple::Ouvert(), nullptr);
  f.Selectionner(defaut);
  l->setFocus();
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(messages.back(), EcrCalenSuppressionImpossibleDefaut.Texte());
  EXPECT_EQ(NomsListes(f).size(), 4u);

  // Delete on a calendar the user selected removes it.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, f.LigneDeCalendrier(lycee)).center());
  VT_ATTENDRE_EGAL(f.CalendrierSelectionne(), lycee, 3000);
  QTest::keyClick(l, Qt::Key_Delete);
  VT_ATTENDRE_EGAL(NomsListes(f), (std::vector<std::string>{"Défaut", "Collège", "Primaire"}), 3000);

  f.Selectionner(college);
  QTest::mouseClick(f.BoutonDupliquer(), Qt::LeftButton);
  EXPECT_EQ(NomsListes(f).size(), 4u);
  EXPECT_EQ(NomAfficheCalendrier(f.CalendrierSelectionne()), "Collège - copie");
}

// The settings window keeps its width: at the width it gives the page, the
// five week editors stay inside their group box.
TEST_F(Calendriers, EditorsStayInsideTheirGroupBox) {
  QWidget fenetre;
  fenetre.resize(760, 460);
  TFicheCalendrier f(&fenetre, true);
  f.setGeometry(fenetre.rect());
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  f.Selectionner(lycee);
  QGroupBox* g = f.GroupePeriodes();
  ASSERT_LE(g->geometry().right(), f.rect().right());
  for (int i = 1; i <= 5; ++i) {
    const QRect e = f.Editeur(i)->geometry();
    EXPECT_LE(e.right(), g->contentsRect().right()) << "editor " << i;
    EXPECT_GE(e.width(), 52 * 4) << "editor " << i;
    EXPECT_LT(f.Libelle(i)->geometry().right(), e.left()) << "label " << i;
  }
  (void)vt::essai::GarderCapture(f.grab(), "calendriers_etroit.png");
}

// In a dialog, as the settings window shows the page, the Return that ends
// a period's name renames the period and copies no calendar.
TEST_F(Calendriers, ReturnInAPeriodNameCopiesNothing) {
  QDialog fenetre;
  TFicheCalendrier f(&fenetre, true);
  fenetre.resize(900, 460);
  f.setGeometry(fenetre.rect());
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  QApplication::setActiveWindow(&fenetre);
  f.Selectionner(lycee);
  const int lignes = f.Liste()->Liste()->RowCount();
  QLineEdit* libelle = f.Libelle(5);
  libelle->setFocus();
  libelle->selectAll();
  QTest::keyClicks(libelle, "Trimestre");
  QTest::keyClick(libelle, Qt::Key_Return);
  EXPECT_EQ(f.Liste()->Liste()->RowCount(), lignes);
  EXPECT_EQ(f.CalendrierSelectionne(), lycee);
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(lycee, c));
  EXPECT_EQ(LibellePeriode(c, 1), "Trimestre");
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The page's two print buttons open the calendar print with its opening
// byte, 1 for the general calendar and 0 for the detailed one; the print's
// selection is the calendar chosen on the page.
TEST_F(Calendriers, PrintButtonsOpenTheCalendarPrint) {
  struct TDefinitionEssai : TDefinitionImpressionClientSW {
    std::vector<std::pair<std::string, int>> ouvertes;
    bool ImprimerDefinition(const std::vector<std::string>& parties, const void* parametre) override {
      ouvertes.push_back({parties.at(0) + "." + parties.at(1), parametre ? *static_cast<const uint8_t*>(parametre) : -1});
      return true;
    }
  };
  auto definition = std::make_unique<TDefinitionEssai>();
  TDefinitionEssai* essai = definition.get();
  FixerDefinitionImpressionApplication(std::move(definition));
  InstallerEcransCalendriers();
  {
    TFicheCalendrier page(nullptr, false);
    page.resize(800, 400);
    page.show();
    page.Selectionner(college);
    QTest::mouseClick(page.BoutonImprimerGeneral(), Qt::LeftButton);
    QTest::mouseClick(page.BoutonImprimerDetaille(), Qt::LeftButton);
    ASSERT_EQ(essai->ouvertes.size(), 2u);
    EXPECT_EQ(essai->ouvertes[0], (std::pair<std::string, int>{"SPECIAL.CALENDRIER", 1}));
    EXPECT_EQ(essai->ouvertes[1], (std::pair<std::string, int>{"SPECIAL.CALENDRIER", 0}));
    EXPECT_EQ(CalendriersSelectionnesImpression()(), (std::vector<uint32_t>{college}));
  }
  EXPECT_TRUE(CalendriersSelectionnesImpression()().empty());
  CalendriersSelectionnesImpression() = nullptr;
  FixerDefinitionImpressionApplication(nullptr);
}

}  // namespace
}  // namespace vt::essai
