// The teacher list reached from the teachers tab of the main window, on a
// small base with teachers: its rows, a teacher created on its creation
// line by keys typed as a planner types them, the password column of an
// administrator, and the preferred diplomas of two teachers ticked, grey or
// not in their window.

#include <QStackedWidget>

#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/TextesPeints.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ProgrammeEssai.h"

#include <QCursor>
#include <QToolButton>
#include <QMenu>
#include <QStackedWidget>

#include "data/commun/PortsTables.h"
#include "data/ressources/SupRelationProfesseurDiplome.h"
#include "domain/occupation/TauxOccupation.h"
#include "messaging/merge/ActionsPublipostage.h"
#include "screens/resources/commands/MenusFamilles.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "base/temps/Grille.h"
#include "ui/grid/control/Libelles.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

namespace vt {
namespace {

using essai::ListeProfesseurs;
using essai::Programme;

TEST_F(ListeProfesseurs, CreationSurLaLigneDeCreation) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  EXPECT_FALSE(liste->Presence());
  const int32_t avant = liste->NombreLignesDonnees();
  EXPECT_EQ(uint32_t(avant), NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 2));
  // The base's teachers are shown but none is extracted yet: the list shows
  // the extracted ones.
  EXPECT_EQ(NombreRessourcesDuGenre(TypeGenreRessource::Professeur, 1), 3u);
  // The supervisor administers: the password column is declared.
  TQLSkinListe* l = liste->Liste();
  EXPECT_GE(l->IndiceColonne("ColProfMotDePasse"), 0);
  Capturer("i99_liste_professeurs.png");

  // A click on the name cell of the creation line, then the name and the
  // first name typed; the edit chain ends after the first name.
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColProfNom")) - 1;
  const QRect cellule = l->Liste()->RectangleCellule(colonne, l->Liste()->FixedRows() - 1);
  Taper(liste, {"ZOLA", "Emile"});
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  Attendre(400);
  EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "ZOLA", "Emile"));
  EXPECT_EQ(liste->NombreLignesDonnees(), avant + 1);
  EXPECT_TRUE(messages.empty()) << messages.front();
  Capturer("i99_professeur_cree.png");
  ecran_->close();
}

TEST_F(ListeProfesseurs, DiplomesPreferentielsDeDeuxEnseignants) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs, diplomes;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
  ASSERT_GE(profs.size(), 2u);
  ASSERT_GE(diplomes.size(), 2u);
  const uint32_t a = profs[0], b = profs[1], d1 = diplomes[0], d2 = diplomes[1];
  // d1 preferred by both, d2 by one of them.
  ASSERT_TRUE(AjouterDiplomePreferentielTableauProfesseurs({a, b}, d1));
  ASSERT_TRUE(AjouterDiplomePreferentielTableauProfesseurs({a}, d2));
  TFicheSelectionAvecCocheEtDeploieProfesseur fiche({a, b});
  fiche.InitialiseCoche();
  auto ligne = [&fiche](uint32_t d) -> TLigneCocheDeploie* {
    for (TLigneCocheDeploie& l : fiche.Lignes().Lignes())
      if (l.Diplome == d && l.Partie == 0) return &l;
    return nullptr;
  };
  ASSERT_NE(ligne(d1), nullptr);
  ASSERT_NE(ligne(d2), nullptr);
  EXPECT_TRUE(ligne(d1)->Coche);
  EXPECT_FALSE(ligne(d2)->Coche);
  EXPECT_TRUE(ligne(d2)->Partiel);
  for (size_t i = 2; i < diplomes.size(); ++i) {
    ASSERT_NE(ligne(diplomes[i]), nullptr);
    EXPECT_FALSE(ligne(diplomes[i])->Coche || ligne(diplomes[i])->Partiel);
  }
  // The grey row left alone changes nothing; the ticked one unticked goes from both.
  ligne(d1)->Coche = false;
  ligne(d1)->Modifie = true;
  EXPECT_TRUE(fiche.ValidationListe());
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(a, d1), 0u);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(b, d1), 0u);
  EXPECT_NE(TRelationProfesseurDiplome::ChercherRelation(a, d2), 0u);
  EXPECT_EQ(TRelationProfesseurDiplome::ChercherRelation(b, d2), 0u);
  // The grey row ticked goes to both.
  ligne(d1)->Modifie = false;
  ligne(d2)->Coche = true;
  ligne(d2)->Partiel = false;
  ligne(d2)->Modifie = true;
  EXPECT_TRUE(fiche.ValidationListe());
  EXPECT_NE(TRelationProfesseurDiplome::ChercherRelation(b, d2), 0u);
  ecran_->close();
}

// The hint of a teacher's cell in a column, as the list asks for it under
// the mouse: its column counted from 1, its row from the first data row.
QString Bulle(TFicheListeProfesseur* liste, const char* colonne, uint32_t professeur) {
  TQLSkinListe* l = liste->Liste();
  const int32_t x = l->PositionAffichageColonne(l->IndiceColonne(colonne));
  const uint32_t y = RangDeLaRelation(essai::LienDe(professeur), TypeGenreRessource::Professeur);
  QString nom;
  int32_t largeur = 0;
  return l->SurAccederHint ? l->SurAccederHint(l, uint32_t(x), y, nom, largeur) : QString();
}

// Services counted over the year: a teacher with courses and no due service
// is above it, and its gap cell says why it is red; with a service larger
// than its year, the gap is not red and its hint says nothing of it.
TEST_F(ListeProfesseurs, EcartAnnuelEtOccupationPonderee) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(PortsTables().DefinirApportEnAnnuel);
  PortsTables().DefinirApportEnAnnuel(true);
  uint32_t occupe = 0;
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  RecalculerVolumesToutesRessources();
  for (uint32_t p : profs) {
    TypeRessourceXi r{};
    if (TRessource::Lire(p, r) && r.prof.serviceFait > 0) occupe = p;
  }
  ASSERT_NE(occupe, 0u) << "a teacher with courses";
  liste->Activer();
  liste->Actualiser(false);
  for (const char* c : {"ColProfPond", "ColProfOccPond", "ColProfEcartAnnuel"})
    EXPECT_GE(liste->Liste()->IndiceColonne(c), 0) << c;

  ASSERT_TRUE(ModifierQuotiteServiceProfesseur(occupe, 0));
  const QString rouge = Q(EcrListeProfesseurHintRougeEcart);
  EXPECT_TRUE(Bulle(liste, "ColProfEcartAnnuel", occupe).contains(rouge)) << Bulle(liste, "ColProfEcartAnnuel", occupe).toStdString();
  ASSERT_TRUE(ModifierQuotiteServiceProfesseur(occupe, 100 * 2000));
  EXPECT_FALSE(Bulle(liste, "ColProfEcartAnnuel", occupe).contains(rouge));
  Capturer("i99_ecart_annuel.png");
  ecran_->close();
}

// With the apprenticeship centre's follow-up on, the teacher list's hours
// of the period open their entry on a click: the mouse over one of those
// cells shows the hand, over the name the list's own cursor again, and a
// planner without the right to change teachers still opens them. The
// pointer stayed the arrow, and the cell refused that planner.
TEST_F(ListeProfesseurs, LaMainSurLesHeuresDeLaPeriode) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TPortsSuiviCFAProfesseurs& ports = PortsSuiviCFAProfesseurs();
  const TPortsSuiviCFAProfesseurs avant = ports;
  ports.Actif = [] { return true; };
  ports.Heures = [](uint32_t, uint8_t) { return std::string("1h00"); };
  liste->Activer();
  liste->Actualiser(false);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  TKvdStringList* k = liste->Liste()->Liste();
  std::vector<std::pair<std::string, bool>> mains;
  for (const char* c : {"ColProfT1Periode", "ColProfT2ThRealisePeriode", "ColProfT3RealisePeriode", "ColProfNom"}) {
    liste->Liste()->SetColonneVisible(c, true);
    // The list scrolled to the column, as with its scroll bar.
    k->SetColonneGauche(liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne(c)) - 1);
    QApplication::processEvents();
    const QRect cellule = essai::CelluleDe(liste, c, profs.front());
    ASSERT_FALSE(cellule.isEmpty()) << c;
    QTest::mouseMove(ecran_->windowHandle(), k->viewport()->mapTo(ecran_, cellule.center()));
    QApplication::processEvents();
    mains.emplace_back(c, k->viewport()->cursor().shape() == Qt::PointingHandCursor);
  }
  // A planner without the right to change teachers still opens the courses
  // behind an hours cell: they are only shown.
  essai::ConnecterUtilisateurEnModification("MARTIN");
  essai::DonnerDroitAuGroupeModification(17, false);
  std::vector<std::string> ouvertes;
  ports.Modifier = [&](uint32_t, const std::string& rubrique) { ouvertes.push_back(rubrique); };
  k->SetColonneGauche(liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne("ColProfT1Periode")) - 1);
  QApplication::processEvents();
  const QPoint t1 = k->viewport()->mapTo(ecran_, essai::CelluleDe(liste, "ColProfT1Periode", profs.front()).center());
  QTest::mouseClick(ecran_->windowHandle(), Qt::LeftButton, {}, t1);
  QTest::mouseDClick(ecran_->windowHandle(), Qt::LeftButton, {}, t1);
  QApplication::processEvents();
  EXPECT_EQ(ouvertes, std::vector<std::string>{"T1"}) << "the hours cell refused without the right to change teachers";
  ports = avant;
  const std::vector<std::pair<std::string, bool>> attendues{
      {"ColProfT1Periode", true}, {"ColProfT2ThRealisePeriode", true}, {"ColProfT3RealisePeriode", true},
      {"ColProfNom", false}};
  EXPECT_EQ(mains, attendues);
  ecran_->close();
}

// The teacher list's right-click menu offers a new course, as the
// "Cours" menu does; it was missing there.
TEST_F(ListeProfesseurs, LeMenuDeLaListeOffreUnNouveauCours) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  CliquerProfesseur(profs.front());
  auto* nouveau = ecran_->findChild<QAction*>("CmdNouveauCours");
  ASSERT_NE(nouveau, nullptr);
  const QRect cellule = essai::CelluleDe(liste, "ColProfNom", profs.front());
  std::vector<std::string> entrees;
  ClicDroitPuis(liste->Liste()->Liste()->viewport()->mapToGlobal(cellule.center()), QString(), &entrees);
  EXPECT_NE(std::find(entrees.begin(), entrees.end(), nouveau->text().toStdString()), entrees.end());
  ecran_->close();
}

// The presence display: the list places a week editor over the presence
// cell of each teacher in view and the months over the column's title;
// each week's hint gives the time in courses.
TEST_F(ListeProfesseurs, DomainesDePresenceDansLaListe) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PRESENCE"));
  Attendre();
  auto* liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  ASSERT_TRUE(liste->Presence());
  ASSERT_GE(liste->Liste()->IndiceColonne("ColProfPresents"), 0);
  liste->Liste()->Liste()->viewport()->repaint();
  Attendre();
  QWidget* viewport = liste->Liste()->Liste()->viewport();
  int32_t placees = 0;
  for (auto* e : viewport->findChildren<TQLSkinCustomDomaine*>())
    if (e->isVisible()) ++placees;
  EXPECT_GE(placees, 1 + liste->NombreLignesDonnees()) << "the months and every teacher's weeks";
  Capturer("i99_presence_professeurs.png");
  // A week in which the first teacher has courses says how long.
  TQLSkinCustomDomaine* e = EditeurDePresence(1);
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(e->SurAccederInfoFantome);
  bool avecDuree = false;
  for (int32_t semaine = 1; semaine <= 52 && !avecDuree; ++semaine)
    avecDuree = e->SurAccederInfoFantome(e, semaine).find(" - ") != std::string::npos;
  EXPECT_TRUE(avecDuree);
  // The editors outlive the list frame the display change frees.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.LISTE"));
  Attendre();
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PRESENCE"));
  Attendre();
  ASSERT_NE(AffichageListeCourant(), nullptr);
  ecran_->grab();
  ecran_->close();
}

// A click on the family column's title opens the teachers' families menu.
TEST_F(ListeProfesseurs, MenuDesFamillesSurLeTitre) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  TQLSkinListe* l = liste->Liste();
  const int32_t colonne = l->PositionAffichageColonne(l->IndiceColonne("ColProfFamille")) - 1;
  ASSERT_GE(colonne, 0);
  const QRect titre = l->Liste()->RectangleCellule(colonne, 0);
  // The family button shows over the title once painted, with a picture
  // one sees: the program's "choixFamille".
  l->Liste()->viewport()->repaint();
  const QToolButton* bouton = liste->BoutonTitre(TBoutonTitre::Famille);
  EXPECT_TRUE(bouton->isVisible());
  EXPECT_TRUE(titre.translated(0, titre.height()).contains(bouton->geometry().center()));
  EXPECT_FALSE(bouton->icon().isNull());
  QStringList entrees;
  QTimer::singleShot(200, [&entrees] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) entrees << a->text();
      menu->close();
    }
  });
  QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, titre.center());
  Attendre();
  ASSERT_FALSE(entrees.isEmpty());
  EXPECT_EQ(entrees.front(), Q(MenuFam_Nouveau)) << entrees.join("|").toStdString();
  ecran_->close();
}

// Rows let go over the second grid of the zoomed timetable show their
// teacher there; over the first grid nothing happens; neither deletes.
TEST_F(ListeProfesseurs, LignesDeposeesSurLesGrilles) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEEDT"));
  Attendre();
  TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
  ASSERT_NE(zoom, nullptr);
  zoom->ChoixZoomChange(1);
  Attendre();
  auto* liste = dynamic_cast<TFicheListeProfesseur*>(AffichageListeCourant());
  ASSERT_NE(liste, nullptr);
  TCardinalDynArray profs;
  RessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, profs);
  ASSERT_GE(profs.size(), 2u);
  liste->SelectionnerElements({essai::LienDe(profs[1])});
  liste->SelectionChangee(true);
  Attendre();
  ASSERT_TRUE(zoom->Grille(2)->isVisible());
  auto lacher = [&](QWidget* sur) {
    QCursor::setPos(sur->mapToGlobal(sur->rect().center()));
    liste->Liste()->Liste()->DeclencherSuppression();
    Attendre();
  };
  const uint32_t avant1 = zoom->Grille(1)->Ressource();
  lacher(zoom->Grille(2));
  EXPECT_EQ(zoom->Grille(2)->Ressource(), profs[1]);
  lacher(zoom->Grille(1));
  EXPECT_EQ(zoom->Grille(1)->Ressource(), avant1);
  EXPECT_TRUE(TRessource::Existe(profs[1]));
  EXPECT_TRUE(messages.empty()) << messages.front();
  Capturer("i99_grilles_deposees.png");
  ecran_->close();
}

// The day titles a planning's grid paints over its places that run past
// their day, each with where it ends and where its day does.
std::vector<std::string> JoursCoupes(TGrilleZoom* grille) {
  std::vector<std::string> coupes;
  TCadreLibelles* cadre = grille->CadreColonnes();
  const int32_t jour = int32_t(PlacesParJour()) * grille->ColWidth();
  const int32_t origine = grille->DepuisCellules({0, 0}).x() - cadre->x();
  for (const essai::TTextePeint& t : essai::TEnregistreurTextes::De(cadre)) {
    if (t.Texte.trimmed().isEmpty() || jour <= 0) continue;
    const int32_t fin = origine + (int32_t(t.Position.x()) - origine) / jour * jour + jour;
    if (t.Position.x() + t.Largeur > fin)
      coupes.push_back(t.Texte.toStdString() + " ends at " + std::to_string(t.Position.x() + t.Largeur) +
                       ", its day at " + std::to_string(fin));
  }
  return coupes;
}

// Each planning of the tab shows the teacher a planner clicks in the list
// beside it, in place of the message that asks for one, and the plannings
// by week and by resource write each day's name whole over its places.
TEST_F(ListeProfesseurs, LesPlanningsMontrentLEnseignantClique) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const TCardinalDynArray profs = Professeurs();
  ASSERT_FALSE(profs.empty());
  const struct {
    const char* affichage;
    std::function<TCadrePlanning*()> planning;
  } cas[] = {
      {"PLANNINGHEBDO", [] { return TFicheAffichagePlanningHebdomadaire::Instance(); }},
      {"PLANNINGJOUR", [] { return TFicheAffichagePlanning::Instance(); }},
      {"PLANNINGRESS", [] { return TFicheAffichagePlanningRessource::Instance(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.affichage);
    ASSERT_TRUE(CliquerAffichage(c.affichage));
    CliquerProfesseur(profs.front());
    TCadrePlanning* planning = c.planning();
    ASSERT_NE(planning, nullptr);
    VT_ATTENDRE_VRAI(planning->Grille()->isVisible(), 2000);
    EXPECT_FALSE(planning->Message()->isVisible()) << planning->Message()->text().toStdString();
    if (c.affichage != std::string("PLANNINGJOUR")) {
      EXPECT_EQ(JoursCoupes(planning->Grille()), std::vector<std::string>{});
    }
    Capturer((std::string("i156_") + c.affichage + ".png").c_str());
  }
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

// The teachers tab writes to its teachers: the list and the timetable
// displays carry the letter and SMS actions, which the File menu's merge
// commands run.
TEST_F(ListeProfesseurs, LesAffichagesDesEnseignantsOffrentLePublipostage) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  for (const char* nom : {"PRINCIPAL.PROFESSEURS.LISTE", "PRINCIPAL.PROFESSEURS.GRILLEEDT",
                          "PRINCIPAL.PROFESSEURS.PRESENCE"}) {
    ASSERT_TRUE(ecran_->AfficherParNom(nom)) << nom;
    Attendre();
    auto* composition = qobject_cast<TCompositionAffichage*>(ecran_->Pages()->widget(0));
    ASSERT_NE(composition, nullptr) << nom;
    EXPECT_NE(composition->ActionCourrier(), nullptr) << nom;
    EXPECT_NE(composition->ActionSMS(), nullptr) << nom;
    EXPECT_TRUE(PublipostageOffert(composition->ActionCourrier())) << nom;
  }
  ecran_->close();
}

// The occupation columns' title buttons open the occupation menu, as the
// rooms' and diplomas' do.
TEST_F(ListeProfesseurs, MenuDOccupationDuTitre) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  liste->Liste()->Liste()->viewport()->repaint();
  Attendre();
  QToolButton* bouton = liste->BoutonTitre(TBoutonTitre::OccupationAnnuelle);
  ASSERT_NE(bouton, nullptr);
  ASSERT_TRUE(bouton->isVisible()) << "the yearly occupation column shows its button";
  QStringList textes;
  QTimer::singleShot(50, liste, [&textes] {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (QAction* a : menu->actions()) textes << a->text();
      menu->close();
    }
  });
  QTest::mouseClick(bouton, Qt::LeftButton);
  EXPECT_EQ(textes, (QStringList{"Volume horaire", "Taux d'occupation", "Durée occupée seule"}));
  ecran_->close();
}

}  // namespace
}  // namespace vt
