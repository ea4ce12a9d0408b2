#include <QCursor>

#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "data/relations/ParcoursCours.h"
#include "database/bases/NetBaseApplication.h"
#include "screens/curriculum/programmes/AffichageProgramme.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class ProgrammesDuProgramme : public ListeProfesseurs {
 protected:
  // The first teacher who takes part in a course, selected in the list.
  uint32_t SelectionnerUnEnseignantAvecCours() {
    TCardinalDynArray professeurs;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
    for (uint32_t p : professeurs) {
      TCardinalDynArray cours;
      CoursDeLaRessource(p, false, true, false, TypeDomaineHebdomadaire::MasqueSemaines, false, cours);
      if (cours.empty()) continue;
      uint32_t aller = 0, retour = 0;
      RelationsEntreRessources(p, p, aller, retour);
      AffichageListeCourant()->SelectionnerElements({aller});
      NoterSelectionListe(uint8_t(AffichageListeCourant()->GenreListe()), AffichageListeCourant()->LireSelection());
      ecran_->ActualiserListeCourante();
      Attendre();
      return p;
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
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t professeur = SelectionnerUnEnseignantAvecCours();
  ASSERT_NE(professeur, 0u);
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.PROGRAMME"));
  Attendre();
  TFicheAffichageProgramme* fiche = TFicheAffichageProgramme::Instance();
  ASSERT_NE(fiche, nullptr);
  ASSERT_TRUE(fiche->Liste()->isVisible());
  EXPECT_FALSE(fiche->Message()->isVisible());
  TFicheAffichageProgrammeService* services = fiche->Services();
  ASSERT_FALSE(services->Lignes().empty());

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
  fiche->SelectionnerLignes({1});
  fiche->AjouterContenu(0);
  Attendre();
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
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
