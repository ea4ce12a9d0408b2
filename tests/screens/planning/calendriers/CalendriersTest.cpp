// The calendar editor on a base with three calendars (the default one,
// "Lycée", "Collège"), the calendar service standing in on the table itself:
// the default calendar, names in use, copies, the last week of a calendar,
// deleting the current calendar; and the page driven offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "base/temps/Jours.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "tests/data/ressources/BaseRessources.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt::essai {
namespace {
using namespace ecrcalen;
using D = TypeDomaineHebdomadaire;

class Calendriers : public BaseRessources {
 public:
  void SetUp() override {
    BaseRessources::SetUp();
    // A new base holds its default calendar, unnamed.
    for (uint32_t n : CalendriersParNom())
      if (EstCalendrierParDefaut(n)) defaut = n;
    lycee = Calendrier("Lycée", {D::Plage(1, 20).Semaines(), D::Plage(21, 40).Semaines(), 0, 0, 0});
    college = Calendrier("Collège", {0, 0, D::Plage(5, 6).Semaines(), 0, 0});
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
    TypeServicesCalendrier& s = ServicesCalendrier();
    ancien_ = s;
    s.Creer = [this](const std::string& nom, uint32_t modele) {
      appels.push_back("Creer " + nom);
      TypeCalendrierXi c{};
      if (modele) LireCalendrier(modele, c);
      c.Libelle.Definir(nom);
      uint32_t n = 0;
      return Table("CALENDRIER")->CreerArticle(&c, n) ? 0u : n;
    };
    s.Modifier = [this](uint32_t n, const TypeCalendrierXi& c) {
      appels.push_back("Modifier");
      return !Table("CALENDRIER")->ModifierArticle(n, &c);
    };
    s.ModifierLibelle = [this](uint32_t n, const std::string& nom) {
      TypeCalendrierXi c{};
      LireCalendrier(n, c);
      c.Libelle.Definir(nom);
      return !Table("CALENDRIER")->ModifierArticle(n, &c);
    };
    s.Supprimer = [this](uint32_t n) {
      appels.push_back("Supprimer");
      return !Table("CALENDRIER")->SupprimerArticle(n);
    };
  }
  void TearDown() override {
    ServicesCalendrier() = ancien_;
    InstallerBoiteDeDialogue(ancienneBoite_);
    BaseRessources::TearDown();
  }
  uint32_t Calendrier(const std::string& nom, std::array<uint64_t, 5> periodes) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(nom);
    for (int i = 0; i < 5; ++i) c.Periodes[i] = periodes[size_t(i)];
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    return n;
  }
  std::vector<std::string> Noms() {
    std::vector<std::string> r;
    for (uint32_t n : CalendriersParNom()) r.push_back(NomAfficheCalendrier(n));
    return r;
  }
  uint32_t defaut = 0, lycee = 0, college = 0;
  std::vector<std::string> messages, appels;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TypeServicesCalendrier ancien_;
};

TEST_F(Calendriers, DefaultCalendarNamesAndCopies) {
  EXPECT_EQ(Noms(), (std::vector<std::string>{"Défaut", "Collège", "Lycée"}));
  TypeRefusCalendrier refus;
  // The default calendar keeps its name and stays; its periods change.
  EXPECT_EQ(NommerCalendrier(defaut, "Autre", refus), 0u);
  EXPECT_EQ(refus, TypeRefusCalendrier::Defaut);
  EXPECT_FALSE(SupprimerCalendrier(defaut, refus));
  EXPECT_EQ(refus, TypeRefusCalendrier::Defaut);
  EXPECT_TRUE(ModifierPeriodeCalendrier(defaut, 2, D::Plage(3, 4).Semaines(), refus));
  // A name in use is refused; trailing blanks go, 30 characters at most.
  EXPECT_EQ(NommerCalendrier(college, "Lycée  ", refus), 0u);
  EXPECT_EQ(refus, TypeRefusCalendrier::NomPris);
  const uint32_t cree = NommerCalendrier(0, std::string(35, 'x') + "  ", refus);
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(NomAfficheCalendrier(cree), std::string(30, 'x'));
  // Copies take the model's name, then a number.
  const uint32_t c1 = DupliquerCalendrier(lycee), c2 = DupliquerCalendrier(lycee);
  EXPECT_EQ(NomAfficheCalendrier(c1), "Lycée - copie");
  EXPECT_EQ(NomAfficheCalendrier(c2), "Lycée - copie  (2)");
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(c2, c));
  EXPECT_EQ(uint64_t{c.Periodes[1]}, D::Plage(21, 40).Semaines());
  EXPECT_LE(NomAfficheCalendrier(DupliquerCalendrier(cree)).size(), 30u);
}

// Emptying the last period that holds a week is refused; the stored weeks stay.
TEST_F(Calendriers, LastWeekKept) {
  TypeRefusCalendrier refus;
  EXPECT_FALSE(ModifierPeriodeCalendrier(college, 3, 0, refus));
  EXPECT_EQ(refus, TypeRefusCalendrier::VideInterdit);
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(college, c));
  EXPECT_EQ(uint64_t{c.Periodes[2]}, D::Plage(5, 6).Semaines());
  EXPECT_TRUE(appels.empty());
  // Weeks beyond 52 do not count as a week.
  EXPECT_FALSE(ModifierPeriodeCalendrier(college, 3, uint64_t{1} << 53, refus));
  EXPECT_TRUE(ModifierPeriodeCalendrier(college, 1, D::Plage(1, 1).Semaines(), refus));
  EXPECT_TRUE(ModifierPeriodeCalendrier(college, 3, 0, refus));
}

TEST_F(Calendriers, DeletingTheCurrentCalendarForgetsIt) {
  ParametresUtilisateur().DefinirCalendrierCourant(lycee);
  TypeRefusCalendrier refus;
  EXPECT_TRUE(SupprimerCalendrier(lycee, refus));
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), 0u);
  ParametresUtilisateur().DefinirCalendrierCourant(college);
  EXPECT_TRUE(ModifierLibellesPeriodes(college, {"  Trim. 1 très long  ", "", "", "", ""}));
  TypeCalendrierXi c{};
  ASSERT_TRUE(LireCalendrier(college, c));
  EXPECT_EQ(c.LibellesPeriodes[0].Texte(), "  Trim. 1 tr");  // 12 characters
  EXPECT_EQ(LibellePeriode(c, 2), "Période 2");
  EXPECT_EQ(ParametresUtilisateur().CalendrierCourant(), college);
  ParametresUtilisateur().DefinirCalendrierCourant(0);
}

// The page: the creation row first, periods shown bottom up, a rename to a
// name in use refused with the old name kept, the default calendar's
// deletion refused.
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

TEST_F(Calendriers, EditorPage) {
  {
    // In consultation: no creation row, names and periods read-only.
    TFicheCalendrier lecture(nullptr, false);
    EXPECT_EQ(lecture.Liste()->rowCount(), 3);
    EXPECT_FALSE(lecture.Liste()->item(0, 0)->flags() & Qt::ItemIsEditable);
    lecture.Selectionner(lycee);
    EXPECT_FALSE(lecture.GroupePeriodes()->isEnabled());
    EXPECT_FALSE(lecture.BoutonDupliquer()->isVisibleTo(&lecture));
  }
  TFicheCalendrier f(nullptr, true);
  f.resize(900, 320);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(TFicheCalendrier::Instance(), &f);
  QTableWidget* l = f.Liste();
  ASSERT_EQ(l->rowCount(), 4);
  EXPECT_EQ(l->item(0, 0)->text(), "Nouveau");
  EXPECT_EQ(l->item(1, 0)->text(), "Défaut");
  EXPECT_FALSE(f.GroupePeriodes()->isEnabled());
  f.Selectionner(lycee);
  EXPECT_TRUE(f.GroupePeriodes()->isEnabled());
  EXPECT_EQ(f.GroupePeriodes()->title(), "Lycée Périodes");
  EXPECT_EQ(f.Editeur(5)->Domaine(), D::Plage(1, 20));  // period 1 at the bottom
  EXPECT_EQ(f.Libelle(4)->text(), "Période 2");
  f.grab().save("/tmp/calendriers.png");

  l->item(3, 0)->setText("Collège");  // Lycée renamed as Collège
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Calendriers_NomDejaPris.Texte());
  EXPECT_EQ(NomAfficheCalendrier(lycee), "Lycée");
  EXPECT_EQ(l->item(3, 0)->text(), "Lycée");

  l->item(0, 0)->setText("Primaire");
  EXPECT_EQ(l->rowCount(), 5);
  EXPECT_EQ(f.GroupePeriodes()->title(), "Primaire Périodes");

  f.Selectionner(defaut);
  l->setFocus();
  QTest::keyClick(l, Qt::Key_Delete);
  EXPECT_EQ(messages.back(), EcrCalenSuppressionImpossibleDefaut.Texte());
  EXPECT_EQ(l->rowCount(), 5);
  f.Selectionner(college);
  QTest::mouseClick(f.BoutonDupliquer(), Qt::LeftButton);
  EXPECT_EQ(l->rowCount(), 6);
  EXPECT_EQ(NomAfficheCalendrier(f.CalendrierSelectionne()), "Collège - copie");
}

}  // namespace
}  // namespace vt::essai
