// The creation dialog driven offscreen with the user's events: rows added
// from the lists' creation rows, "Créer" following the sheet, the rooms too
// small marked, the placement boxes, painting on the day grid, the copies
// made; and the room choice list. Pictures saved and looked at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "data/matieres/SupMatiere.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "screens/courses/creation/ChoixRessources.h"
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
#include "tests/screens/courses/creation/BaseCreation.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt::essai {
using namespace ecrcreat;
namespace {

class FicheCreationEcran : public BaseCreation {
 public:
  void SetUp() override {
    BaseCreation::SetUp();
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir("MAT");
    m.Libelle.Definir("Mathématiques");
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, matiere));
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
    ancienChoix_ = PortChoixRessources();
    ancienneMatiere_ = PortChoixMatiere();
    PortChoixRessources() = [this](TypeGenreRessource g, bool multi, const QRect&) {
      demandes.push_back({g, multi});
      return reponses.empty() ? std::vector<TypeRessourceChoisie>{} : reponses;
    };
    PortChoixMatiere() = [this](const QRect&) { return matiere; };
    suites_ = SuitesCreation();
    ecrans_ = EcransFicheCours();
    TypeEcransFicheCours e = ecrans_;
    e.EcranCreationActif = [] { return ModeFiche() == TypeModeFiche::Creation; };
    InstallerEcransFicheCours(std::move(e));
  }
  void TearDown() override {
    SuitesCreation() = suites_;
    InstallerEcransFicheCours(ecrans_);
    PortChoixRessources() = ancienChoix_;
    PortChoixMatiere() = ancienneMatiere_;
    InstallerBoiteDeDialogue(ancienneBoite_);
    PortsSelection() = {};
    TFicheSelection::Liberer();
    BaseCreation::TearDown();
  }
  static void DoubleClic(QTableWidget* l, int ligne) {
    // The press that a double click follows sets the item view's pressed row.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 0)).center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(ligne, 0)).center());
  }

  // The room list opened on a creation sheet holding one room of the group.
  void PreparerListeSalles() {
    InitialiserOptionsSelection();
    PortsDialogues().FenetrePrincipale = [] { return QRect(0, 0, 1000, 760); };
    InstallerArticlesRessources();
    TEditeurRubriques(Fiche(), CategorieSalle).AjouterRessourceFiche(nullptr, gs);
  }

  uint32_t matiere = 0;
  std::vector<std::string> messages;
  std::vector<std::pair<TypeGenreRessource, bool>> demandes;
  std::vector<TypeRessourceChoisie> reponses;

 private:
  TBoiteDeDialogue ancienneBoite_;
  TChoixRessources ancienChoix_;
  TChoixMatiere ancienneMatiere_;
  TypeSuitesCreation suites_;
  TypeEcransFicheCours ecrans_;
};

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
  ASSERT_EQ(d.Liste(1)->rowCount(), 2);
  EXPECT_EQ(d.Liste(1)->item(1, 0)->text(), "DUPONT");
  // The new row is the current one: its weeks in the third editor.
  ASSERT_NE(d.RubriqueCourante(), nullptr);
  EXPECT_EQ(d.Editeur(2)->Domaine(), D::Plage(1, 10));

  // Replacing the teacher: one resource only.
  reponses = {{prof2, 1}};
  DoubleClic(d.Liste(1), 1);
  EXPECT_EQ(demandes.back(), std::make_pair(TypeGenreRessource::Professeur, false));
  EXPECT_EQ(d.Liste(1)->item(1, 0)->text(), "MARTIN");

  // An entered head-count of 25 and a room of 10: the room is marked.
  d.Effectif()->setText("25");
  QTest::keyClick(d.Effectif(), Qt::Key_Return);
  reponses = {{petite, 1}};
  DoubleClic(d.Liste(CategorieSalle), 0);
  ASSERT_EQ(d.Liste(CategorieSalle)->rowCount(), 2);
  EXPECT_EQ(d.Liste(CategorieSalle)->item(1, 1)->text(), "<");
  // Two rooms of the group, whose capacity is not stated: nobody lacks room.
  reponses = {{gs, 2}};
  DoubleClic(d.Liste(CategorieSalle), 0);
  ASSERT_EQ(d.Liste(CategorieSalle)->rowCount(), 4);
  EXPECT_EQ(d.Liste(CategorieSalle)->item(3, 1)->text(), "");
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
  QTableWidget* g = d.Grille();
  const QPoint a = g->visualItemRect(g->item(2, 0)).center(), b = g->visualItemRect(g->item(4, 1)).center();
  QTest::mousePress(g->viewport(), Qt::LeftButton, {}, a);
  QMouseEvent deplacement(QEvent::MouseMove, b, g->viewport()->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(g->viewport(), &deplacement);
  QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, b);
  const uint32_t ppj = PlacesParJour();
  for (uint32_t place : {2u, 4u, 2 + ppj, 4 + ppj}) EXPECT_TRUE(PlaceDansOccupation(FicheCreation().IndisposCours, place));
  EXPECT_FALSE(PlaceDansOccupation(FicheCreation().IndisposCours, 5));

  d.Memo()->setPlainText("Salle informatique");
  d.Protection()->click();
  d.Exemplaires()->setCurrentIndex(1);
  QApplication::processEvents();
  d.grab().save("/tmp/creation-cours.png");
  // MARTIN's other course marks its places white, the others stay grey.
  for (int ligne : {0, 1, 2, 3}) {
    const uint32_t attendue = ligne == 1 || ligne == 2 ? CouleurMarqueOccupee : CouleurPeinteGrille;
    EXPECT_EQ(g->item(ligne, 2)->foreground().color().rgb() & 0xFFFFFFu, attendue) << ligne;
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
    d.grab().save("/tmp/creation-semaines.png");
  }
  PortAfficherCalendriers() = ancienPort;
  ParametresUtilisateur().DefinirCalendrierCourant(calendrierAvant);
}

// In creation mode the choice list adds what the course being created would
// bring: the chosen duration over its course weeks, or over the editor's
// active weeks while it has none.
TEST_F(FicheCreationEcran, ChoiceListAddsTheCourseBeingCreated) {
  struct Cas {
    uint32_t places, parHeure;
    uint64_t semaines, actives;
    int64_t minutes;
  } cas[] = {
      {2, 2, D::Plage(1, 10).Semaines(), D::Plage(1, 52).Semaines(), 600},
      {1, 4, 0, D::Plage(1, 3).Semaines(), 45},  // no week yet: the active weeks
      {3, 0, D::Plage(1, 10).Semaines(), 0, 0},   // no places per hour
      {1, 2, 0, 0, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(MinutesCreation(c.places, c.parHeure, c.semaines, c.actives), c.minutes) << c.places << "/" << c.parHeure;

  TFicheCreation d;
  d.Initialiser(D::Plage(1, 10));
  d.Duree()->setCurrentIndex(1);
  const int64_t attendu = MinutesCreation(2, PlacesParHeure(), FicheCreation().SemainesCours.Semaines(),
                                          d.Editeur(1)->DomaineActif().Semaines());
  EXPECT_GT(attendu, 0);
  EXPECT_EQ(TexteHeuresAvecAjout("1h00", prof), "1h00 + " + TexteHeuresMinutes(attendu));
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
  ASSERT_EQ(d.Liste(3)->rowCount(), 3);
  d.Liste(3)->setFocus();
  d.Liste(3)->selectRow(1);
  QTest::keyClick(d.Liste(3), Qt::Key_Delete);
  // The class and the grouping containing it leave.
  EXPECT_EQ(d.Liste(3)->rowCount(), 2);
  EXPECT_EQ(d.Liste(2)->rowCount(), 1);
  reponses = {{vide, 1}};
  DoubleClic(d.Liste(2), 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], SupConstLe_regroupement_ne_contient_pas_de_compo7.Texte());
}

// A course created outside the working weeks widens them and says so; the
// choices are remembered for the next opening.
TEST_F(FicheCreationEcran, CreatingOutsideTheWorkingWeeks) {
  const D avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(20, 30));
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

// The room choice list on the creation sheet: four columns without sites,
// the room group's count of rooms and its "n/m" occurrences.
TEST_F(FicheCreationEcran, RoomChoiceList) {
  TGardeModeFiche creation(TypeModeFiche::Creation);
  PreparerListeSalles();
  int colonnes = 0, lignes = 0;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    colonnes = f.ListeSelection()->NombreColonnes();
    lignes = f.Lignes().NombreLignesVisibles();
    f.grab().save("/tmp/choix-salles.png");
    f.done(2);
  });
  const auto choisies = ChoisirRessourcesDansSelection(TypeGenreRessource::Salle, true, QRect(100, 100, 200, 20));
  EXPECT_TRUE(choisies.empty());
  EXPECT_EQ(colonnes, 4);
  EXPECT_EQ(lignes, 7);  // S10, S40, S0, GS and its three rooms
  EXPECT_EQ(OccurrencesDisponibles(Fiche(), gs), 2u);
  PortsDialogues() = {};
}

// In a multi-selection room list, the count of a room group is typed in
// place over its cell: a count above the rooms left is refused with its
// message, an accepted one comes back with the choice.
TEST_F(FicheCreationEcran, RoomGroupCountTypedInPlace) {
  TGardeModeFiche creation(TypeModeFiche::Creation);
  PreparerListeSalles();
  ASSERT_EQ(OccurrencesDisponibles(Fiche(), gs), 2u);
  // Typed into the edit over the cell once it shows, and validated.
  std::function<void(QWidget*, const char*, int)> taper = [&taper](QWidget* liste, const char* texte, int essais) {
    QTimer::singleShot(5, [&taper, liste, texte, essais] {
      QLineEdit* edit = nullptr;
      for (QLineEdit* e : liste->findChildren<QLineEdit*>())
        if (e->isVisible()) edit = e;
      if (!edit) {
        if (essais > 0) return taper(liste, texte, essais - 1);
        return ADD_FAILURE() << "no edit over the cell";
      }
      edit->selectAll();
      QTest::keyClicks(edit, texte);
      QTest::keyClick(edit, Qt::Key_Return);
    });
  };
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    TKvdStringList* l = f.ListeSelection()->Liste();
    int32_t rang = -1;
    for (int32_t r = 0; r < f.Lignes().NombreLignesVisibles(); ++r)
      if (const TLigneSelection* ligne = f.Lignes().Ligne(r); ligne && ligne->Numero == gs && !ligne->EstRubrique)
        rang = r;
    ASSERT_GE(rang, 0);
    // The occurrences are the third column (no sites); cells count from 0.
    const int32_t colonne = f.ListeSelection()->IndiceColonne("3") - 1;
    const QPoint cellule = l->RectangleCellule(colonne, rang).center();
    for (const char* texte : {"5", "2"}) {
      taper(l, texte, 100);
      QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule);
    }
    f.grab().save("/tmp/choix-salles-occurrences.png");
    f.done(1);
  });
  const auto choisies = ChoisirRessourcesDansSelection(TypeGenreRessource::Salle, true, QRect(100, 100, 200, 20));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Format(EcrLibreVeuillezSaisirUneValeurCompriseEntre.Texte(), {2u}));
  EXPECT_EQ(choisies, (std::vector<TypeRessourceChoisie>{{gs, 2}}));
  PortsDialogues() = {};
}

}  // namespace
}  // namespace vt::essai
