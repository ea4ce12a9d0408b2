// The week rows of the creation dialog: their number and labels after the
// mobility, the calendar a diploma row brings, and what each row offers
// while another is being changed, driven with the user's events.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/TableRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "tests/screens/courses/creation/EcranCreation.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
using namespace ecrcreat;
namespace {

// The week rows follow the mobility; a diploma row brings its calendar,
// whose periods the rows' shortcuts offer; emptying the course weeks is
// refused; the calendars button opens the calendars and keeps the one chosen.
TEST_F(FicheCreationEcran, WeekRowsPeriodsAndCalendars) {
  const uint32_t calendrierAvant = ParametresUtilisateur().CalendrierCourant();
  auto calendrier = [this](const char* nom, uint64_t p1) {
    TypeCalendrierXi c{};
    c.Libelle.Definir(nom);
    c.Periodes[0] = p1;
    uint32_t n = 0;
    EXPECT_FALSE(Table("CALENDRIER")->CreerArticle(&c, n));
    return n;
  };
  const uint32_t lycee = calendrier("Lycée", Sem(3, 6));
  TypeRessourceXi r{};
  ASSERT_TRUE(TRessource::Lire(c1, r));
  r.groupe.calendrier = lycee;
  EXPECT_FALSE(Ressources()->ModifierArticle(c1, &r));
  const auto ancienPort = PortAfficherCalendriers();
  int ouvertures = 0;
  // The calendars display adds one named before "Lycée".
  PortAfficherCalendriers() = [&] {
    ++ouvertures;
    calendrier("Atelier", 0);
  };
  {
    TFicheCreation d;
    d.Initialiser(D::Plage(1, 10));
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    TQLSkinObjetDomaine* o = d.DomaineCreation();
    EXPECT_EQ(o->NombreDomaines(), 2);
    EXPECT_EQ(d.Editeur(0), nullptr);
    EXPECT_EQ(d.LibelleEditeur(1), Creation_SupConstCours3.Texte() + " ");
    EXPECT_EQ(d.LibelleEditeur(2), SupConstRessource1.Texte());

    reponses = {{c1, 1}};
    DoubleClic(d.Liste(3), 0);
    EXPECT_EQ(d.LibelleEditeur(2), "1A : ");
    const auto rang = [](uint32_t n) {
      const auto tous = CalendriersParNom();
      return int32_t(std::find(tous.begin(), tous.end(), n) - tous.begin());
    };
    EXPECT_EQ(o->ItemIndexCalendriers(), rang(lycee));
    // The course row's shortcut to the calendar's first period.
    d.Editeur(1)->ClickBouton();
    d.Editeur(1)->MenuBouton()->hide();
    o->ClickMenuDomaine(BoutonP1);
    EXPECT_EQ(FicheCreation().SemainesCours, D::Plage(3, 6));
    EXPECT_EQ(Lignes(3), (std::vector<std::string>{"1A:3-6"}));
    // No week left: refused, the row shows the course weeks again.
    o->ClickMenuDomaine(BoutonR);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), EcrCreatActivezAuMoinsUneSemaineDomaineCours.Texte());
    EXPECT_EQ(d.Editeur(1)->Domaine(), D::Plage(3, 6));
    EXPECT_EQ(FicheCreation().SemainesCours, D::Plage(3, 6));

    // Mobile sessions: potential weeks, number of sessions, the row's weeks.
    d.MobilesFixe()->click();
    EXPECT_EQ(o->NombreDomaines(), 3);
    EXPECT_EQ(d.LibelleEditeur(0), SupConstPotentiel1.Texte());
    EXPECT_EQ(d.LibelleEditeur(1), Creation_SupConstNombreDeSeances4.Texte());
    EXPECT_EQ(d.Editeur(0)->Domaine(), D::Plage(3, 6));
    EXPECT_TRUE(d.Editeur(1)->EditionValeur());

    ASSERT_TRUE(o->BoutonCalendrier2Enabled());
    o->BoutonCalendrier()->OnClick();
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(o->ItemIndexCalendriers(), rang(lycee));
    EXPECT_EQ(o->NombreCalendriers(), int32_t(CalendriersParNom().size()));
    QApplication::processEvents();
    vt::essai::GarderCapture(d.grab(), "creation-semaines.png");
  }
  PortAfficherCalendriers() = ancienPort;
  ParametresUtilisateur().DefinirCalendrierCourant(calendrierAvant);
}

// What each row offers at rest and while one changes, locked weeks 5 and 6
// out of the rows that take any week.
TEST(RangsSemainesCreation, OffersAtRestAndWhileOneRowChanges) {
  using D = TypeDomaineHebdomadaire;
  const D verrouillees = D::Plage(5, 6);
  const D libres = D::DepuisEntier64(D::MasqueSemaines & ~verrouillees.Semaines());
  const D potentielles = D::Plage(1, 10), cours = D::Plage(3, 8), rien{};
  const TypeProprietesPlacement fixe{0, 0}, mobile{0, 1}, variableMobile{1, 1}, cumulables{2, 2};
  struct Cas {
    const char* nom;
    int modifie;
    TypeProprietesPlacement proprietes;
    D potentiel, seances, rubrique;
    bool rubriqueVide;
    int32_t maximum;  // of the sessions row, -1 left as it is
  } cas[] = {
      {"rest", -1, fixe, rien, libres, cours, false, -1},
      {"rest, mobile", -1, mobile, libres, potentielles, potentielles, false, -1},
      {"rest, cumulable", -1, cumulables, libres, potentielles, potentielles, false, -1},
      {"potential weeks", RangPotentiel, mobile, libres, rien, rien, true, -1},
      {"course weeks", RangCours, fixe, rien, libres, rien, true, 0},
      {"sessions", RangCours, variableMobile, rien, potentielles, rien, false, 10},
      {"sessions, cumulable", RangCours, cumulables, rien, potentielles, rien, false, 999},
      {"row's weeks", RangRubrique, fixe, rien, rien, potentielles, false, -1},
      {"row's weeks, mobile", RangRubrique, mobile, rien, rien, potentielles, false, -1},
  };
  for (const Cas& c : cas) {
    const auto e = EtatsRangsSemaines(c.modifie, c.proprietes, potentielles, cours, verrouillees);
    EXPECT_EQ(e[RangPotentiel].Actives, c.potentiel) << c.nom;
    EXPECT_EQ(e[RangCours].Actives, c.seances) << c.nom;
    EXPECT_EQ(e[RangRubrique].Actives, c.rubrique) << c.nom;
    EXPECT_EQ(e[RangRubrique].Vide, c.rubriqueVide) << c.nom;
    EXPECT_FALSE(e[RangPotentiel].Vide || e[RangCours].Vide) << c.nom;
    EXPECT_EQ(e[RangCours].ValeurMaximale, c.maximum) << c.nom;
  }
}

// The rows driven with the mouse and the keyboard: while the button is down
// on one row the others offer nothing and the teacher's row shows nothing
// while the course weeks change; everything comes back on release, after a
// refused change too; the current row follows the teacher's row coming and
// going.
TEST_F(FicheCreationEcran, OtherRowsOfferNothingWhileOneChanges) {
  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  TQLSkinObjetDomaine* o = d.DomaineCreation();
  EXPECT_EQ(o->ItemIndexDomaines(), 1);
  EXPECT_FALSE(d.Editeur(RangRubrique)->isEnabled());
  reponses = {{prof, 1}};
  DoubleClic(d.Liste(1), 0);
  ASSERT_NE(d.RubriqueCourante(), nullptr);
  EXPECT_TRUE(d.Editeur(RangRubrique)->isEnabled());
  EXPECT_EQ(o->ItemIndexDomaines(), 2);
  TQLSkinCustomDomaine* cours = d.Editeur(RangCours);
  TQLSkinCustomDomaine* ligne = d.Editeur(RangRubrique);
  auto centre = [](TQLSkinCustomDomaine* e, int semaine) { return e->Rangee()->RectCellule(semaine).center(); };

  // Week 4 taken out of the course.
  QTest::mousePress(cours->Rangee(), Qt::LeftButton, {}, centre(cours, 4));
  EXPECT_EQ(d.RangModifie(), RangCours);
  EXPECT_EQ(ligne->DomaineActif(), D{});
  EXPECT_EQ(ligne->Domaine(), D{});
  QApplication::processEvents();
  vt::essai::GarderCapture(d.grab(), "creation-rangs-pendant.png");
  QTest::mouseRelease(cours->Rangee(), Qt::LeftButton, {}, centre(cours, 4));
  const D sans4 = D::Plage(1, 10).Exclure(4);
  EXPECT_EQ(d.RangModifie(), -1);
  EXPECT_EQ(FicheCreation().SemainesCours, sans4);
  EXPECT_EQ(ligne->Domaine(), sans4);
  EXPECT_EQ(ligne->DomaineActif(), sans4);

  // Week 2 taken from the teacher only: the course row offers nothing meanwhile.
  QTest::mousePress(ligne->Rangee(), Qt::LeftButton, {}, centre(ligne, 2));
  EXPECT_EQ(cours->DomaineActif(), D{});
  EXPECT_EQ(ligne->DomaineActif(), sans4);
  QTest::mouseRelease(ligne->Rangee(), Qt::LeftButton, {}, centre(ligne, 2));
  EXPECT_EQ(d.RubriqueCourante()->SemainesRelation, D(sans4).Exclure(2));
  EXPECT_EQ(FicheCreation().SemainesCours, sans4);
  EXPECT_FALSE(cours->DomaineActif().EstVide());
  QApplication::processEvents();
  vt::essai::GarderCapture(d.grab(), "creation-rangs-apres.png");

  // No course week left: refused, and the teacher's row is back.
  cours->ClickBouton();
  cours->MenuBouton()->hide();
  o->ClickMenuDomaine(BoutonR);
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), EcrCreatActivezAuMoinsUneSemaineDomaineCours.Texte());
  EXPECT_EQ(d.RangModifie(), -1);
  EXPECT_EQ(ligne->Domaine(), D(sans4).Exclure(2));
  EXPECT_EQ(ligne->DomaineActif(), sans4);

  // Mobile sessions: the potential row leaves the others nothing.
  d.MobilesFixe()->click();
  TQLSkinCustomDomaine* potentiel = d.Editeur(RangPotentiel);
  TQLSkinCustomDomaine* seances = d.Editeur(RangCours);
  ligne = d.Editeur(RangRubrique);
  ASSERT_NE(potentiel, nullptr);
  QTest::mousePress(potentiel->Rangee(), Qt::LeftButton, {}, centre(potentiel, 12));
  EXPECT_EQ(seances->DomaineActif(), D{});
  EXPECT_EQ(ligne->DomaineActif(), D{});
  EXPECT_EQ(ligne->Domaine(), D{});
  QTest::mouseRelease(potentiel->Rangee(), Qt::LeftButton, {}, centre(potentiel, 12));
  const D potentielles = D(sans4).Inclure(12);
  EXPECT_EQ(FicheCreation().SemainesPotentielles, potentielles);
  EXPECT_EQ(seances->DomaineActif(), potentielles);
  EXPECT_EQ(ligne->DomaineActif(), potentielles);

  // The number of sessions typed in: bounded by the potential weeks, the
  // potential and teacher's rows offering nothing until it is validated.
  QTest::mouseClick(seances->ChampValeur(), Qt::LeftButton);
  EXPECT_EQ(d.RangModifie(), RangCours);
  EXPECT_EQ(potentiel->DomaineActif(), D{});
  EXPECT_EQ(ligne->DomaineActif(), D{});
  EXPECT_EQ(seances->DomaineActif(), potentielles);
  EXPECT_EQ(seances->ValeurMaximale(), 10);
  seances->ChampValeur()->selectAll();
  QTest::keyClicks(seances->ChampValeur(), "3");
  QTest::keyClick(seances->ChampValeur(), Qt::Key_Return);
  EXPECT_EQ(d.RangModifie(), -1);
  EXPECT_EQ(FicheCreation().NombreSemaines, 3u);
  EXPECT_FALSE(potentiel->DomaineActif().EstVide());
  EXPECT_EQ(ligne->DomaineActif(), potentielles);

  // The teacher's row going, the sessions row takes the shortcuts.
  d.RetirerRubriqueCourante();
  EXPECT_FALSE(d.Editeur(RangRubrique)->isEnabled());
  EXPECT_EQ(o->ItemIndexDomaines(), 2);
}

}  // namespace
}  // namespace vt::essai
