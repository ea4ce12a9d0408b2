#include <QCursor>
#include <QPlainTextEdit>
#include <set>

#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/relations/ParcoursCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/fiche/FicheCours.h"
#include "data/relations/RelationsCours.h"
#include "domain/services/TraitementsCours.h"
#include "domain/textes/TextesCours.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "screens/selection/TextesSelection.h"
#include "services/traitements/TraitementsVT_Ressource.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class ProgrammesDuProgramme : public ListeProfesseurs {
 protected:
  // A click on each row of the teachers list in turn until the teacher
  // selected takes part in a course: that teacher.
  uint32_t CliquerUnEnseignantAvecCours(TFicheListeProfesseur* liste) {
    TQLSkinListe* l = liste->Liste();
    const int32_t lignes = l->Liste()->RowCount() - l->Liste()->FixedRows();
    for (int32_t r = 1; r <= lignes; ++r) {
      l->CliquerLigne(uint32_t(r));
      Attendre();
      const std::vector<uint32_t> selection = AffichageListeCourant()->LireSelection();
      if (selection.size() != 1) continue;
      const uint32_t p = Ressource2Existante(selection.front());
      TCardinalDynArray cours;
      CoursDeLaRessource(p, false, true, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
      if (!cours.empty()) return p;
    }
    return 0;
  }
  // Types the text into the in-place entry the list opens, then Return.
  static void TaperDans(QWidget* viewport, const QString& texte) {
    QTimer::singleShot(100, viewport, [viewport, texte] {
      for (QLineEdit* e : viewport->findChildren<QLineEdit*>())
        if (e->isVisible()) {
          e->clear();
          QTest::keyClicks(e, texte);
          QTest::keyClick(e, Qt::Key_Return);
          return;
        }
    });
  }
};

// A teacher selected in the teachers tab: "PROGRAMME" shows his programmes
// and his courses; a programme typed on the creation row is his; a content
// added from the menu's command follows; the programme dropped on a course's
// service row is associated with that service.
TEST_F(ProgrammesDuProgramme, CreerUnProgrammeEtLAssocierAUnCours) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  const uint32_t professeur = CliquerUnEnseignantAvecCours(liste);
  ASSERT_NE(professeur, 0u);
  // The small base has no room: one added to the teacher's first course.
  const uint32_t salle = CreerSalle("B12", "Salle B12", 30);
  ASSERT_NE(salle, 0u);
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(professeur, relations);
  ASSERT_FALSE(relations.empty());
  TypeRelationCoursXi lien{};
  ASSERT_TRUE(TRelationCours::Lire(relations.front(), lien));
  ASSERT_TRUE(AjouterRessourceCoursParService(lien.cours, salle, TypeDomaineHebdomadaire::Plage(1, 52), false));
  ASSERT_TRUE(CliquerAffichage("PROGRAMME"));
  TFicheAffichageProgramme* fiche = TFicheAffichageProgramme::Instance();
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(fiche->Liste()->isVisible());
  EXPECT_FALSE(fiche->Message()->isVisible());
  TFicheAffichageProgrammeService* services = fiche->Services();
  ASSERT_FALSE(services->Lignes().empty());
  // Each session names its public and its rooms as the lists name them: the
  // rooms' names (in a format of our own) say whether it has rooms.
  int32_t seancesAvecPublic = 0, seancesAvecSalles = 0;
  for (const TLigneSeanceService& s : services->Lignes()) {
    if (s.niveau != 3) continue;
    SCOPED_TRACE(s.cours);
    const uint64_t semaine = TypeDomaineHebdomadaire::Plage(s.semaine, s.semaine).EnEntier64();
    const bool avecSalles = !TexteSallesCours(s.cours, semaine, int32_t(Format({PAI_Nom})), false).empty();
    EXPECT_EQ(!s.salles.empty(), avecSalles) << s.salles;
    seancesAvecSalles += avecSalles ? 1 : 0;
    if (s.publicLibelle.empty()) continue;
    ++seancesAvecPublic;
    EXPECT_FALSE(s.publicAffiche.empty());
  }
  EXPECT_GT(seancesAvecPublic, 0);
  EXPECT_GT(seancesAvecSalles, 0);

  // The creation row: a click on its name cell, the name typed.
  TKvdStringList* l = fiche->Liste()->Liste();
  const QRect creation = l->RectangleCellule(1, 1);
  TaperDans(l->viewport(), "Algebre");
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, creation.center());
  Attendre(400);
  TCardinalDynArray programmes;
  ProgrammesDeLaRessource(professeur, programmes);
  ASSERT_EQ(programmes.size(), 1u);
  EXPECT_EQ(NomProgramme(programmes[0]), "Algebre");
  ASSERT_EQ(LignesProgrammes().NombreVisibles(), 1);

  // A content added under the selected programme.
  // Its name opens for typing at once: Escape keeps the default one.
  fiche->SelectionnerLignes({1});
  bool nomOuvert = false;
  QTimer::singleShot(150, l->viewport(), [l, &nomOuvert] {
    for (QLineEdit* e : l->viewport()->findChildren<QLineEdit*>())
      if (e->isVisible()) {
        nomOuvert = e->text() == QString::fromStdString(SupConstNouveau1.Texte());
        QTest::keyClick(e, Qt::Key_Escape);
      }
  });
  fiche->AjouterContenu(0);
  Attendre(400);
  EXPECT_TRUE(nomOuvert);
  EXPECT_EQ(NombreContenusDuProgramme(programmes[0]), 1);
  EXPECT_EQ(LignesProgrammes().NombreVisibles(), 2);
  Capturer("i107_programmes.png");

  // The programme row held, then let go over a course's service row.
  int32_t ligneService = -1;
  for (int32_t r = 1; r <= int32_t(services->Lignes().size()); ++r)
    if (const TLigneSeanceService* s = services->LigneAffichee(r); s && s->niveau == 2) {
      ligneService = r;
      break;
    }
  ASSERT_GT(ligneService, 0);
  TKvdStringList* ls = services->Liste()->Liste();
  const QPoint cible = ls->viewport()->mapToGlobal(ls->RectangleCellule(1, ligneService + 1).center());
  const QPoint depart = l->RectangleCellule(1, 2).center();
  fiche->SelectionnerLignes({1});
  QTest::mousePress(l->viewport(), Qt::LeftButton, {}, depart);
  Attendre(500);
  QCursor::setPos(cible);
  const QPoint relache = l->viewport()->mapFromGlobal(cible);
  QTest::mouseMove(l->viewport(), relache);
  Attendre(100);
  QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, relache);
  Attendre(400);
  EXPECT_TRUE(ProgrammeAUnService(programmes[0]));
  const TLigneSeanceService* s = services->LigneAffichee(ligneService);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->programme, programmes[0]);
  Capturer("i107_programme_associe.png");

  // A session row clicked: its course in the course sheet, with every shown
  // session of that course selected.
  int32_t ligneSeance = -1;
  for (int32_t r = ligneService + 1; r <= int32_t(services->Lignes().size()); ++r)
    if (const TLigneSeanceService* t = services->LigneAffichee(r); t && t->niveau == 3) {
      ligneSeance = r;
      break;
    }
  ASSERT_GT(ligneSeance, 0);
  const uint32_t cours = services->LigneAffichee(ligneSeance)->cours;
  services->Liste()->CliquerLigne(uint32_t(ligneSeance));
  Attendre();
  EXPECT_EQ(services->CoursSelectionnes(), std::set<uint32_t>{cours});
  ASSERT_EQ(FicheCours().Cours.Nombre, 1);
  int32_t seancesDuCours = 0;
  for (int32_t r = 1; r <= int32_t(services->Lignes().size()); ++r)
    if (const TLigneSeanceService* t = services->LigneAffichee(r); t && t->niveau == 3 && t->cours == cours)
      ++seancesDuCours;
  EXPECT_EQ(services->Liste()->NombreSelections(), seancesDuCours);
  Capturer("i107_programme_seance.png");

  // The content's description typed in its multi-line entry: stored, and
  // its row grows to the lines the text takes at the column's width.
  TCardinalDynArray contenus;
  ContenusDuProgramme(programmes[0], contenus);
  ASSERT_EQ(contenus.size(), 1u);
  const int32_t ligneContenu = LignesProgrammes().LigneDuContenu(contenus[0]);
  ASSERT_GT(ligneContenu, 0);
  const int32_t colonneDescription = l->PositionAffichage(l->IndiceColonne(QStringLiteral("Description"))) - 1;
  const QRect description = l->RectangleCellule(colonneDescription, ligneContenu + l->FixedRows() - 1);
  const QString texte = QStringLiteral("Les fractions, leurs sommes et leurs produits, avec des exercices");
  QTimer::singleShot(150, l->viewport(), [l, texte] {
    if (auto* e = l->viewport()->findChild<QPlainTextEdit*>()) {
      e->selectAll();
      QTest::keyClicks(e, texte);
      QTest::keyClick(e, Qt::Key_Return);
    }
  });
  fiche->SelectionnerLignes({ligneContenu});
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, description.center());
  Attendre(400);
  EXPECT_EQ(DescriptionContenu(contenus[0]), texte.toStdString());
  EXPECT_GT(l->HauteurLigne(LignesProgrammes().LigneDuContenu(contenus[0]) +
                            l->FixedRows() - 1),
            l->DefaultRowHeight());
  Capturer("i107_programme_description.png");
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
