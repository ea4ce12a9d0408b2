// The students' list of the running program, worked by a planner of the
// modification group whose rights the base holds to: the students he
// deletes with the Delete key, the civility he gives them from the
// Ressources menu. What the base refuses stays, he is told why and how many,
// and a refusal of every student leaves the base unmarked; before, he saw
// nothing, and a refused civility marked the base changed. The diplomas'
// picker of a student's TD cell.

#include <QTest>

#include "base/users/DroitsFonctionnels.h"
#include "data/civilites/SupCivilite.h"
#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/bases/SessionDeTravail.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"
#include "screens/resources/commands/CommandesRessources.h"
#include "screens/resources/commands/OperationsEleves.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SelectionAvecCoche.h"
#include "services/traitements/TraitementsVT_Eleve.h"
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeEtudiantsEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

class OperationsElevesALaSouris : public ListeEtudiantsEssai {
 protected:
  // Two students, the first in one of the base's diplomas; the planner
  // MARTIN of the modification group logged in afterwards.
  void PreparerEtudiants() {
    TCardinalDynArray diplomes;
    ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Classe, diplomes);
    ASSERT_FALSE(diplomes.empty());
    ASSERT_TRUE(CreerEleve("ALPHA", "Luc", 37000));
    inscrit_ = XiArticleCourant(XiEleve);
    diplome_ = diplomes.front();
    ASSERT_TRUE(InsererEleveDansLaRessource(inscrit_, diplome_));
    ASSERT_TRUE(CreerEleve("BRAVO", "Emma", 38000));
    libre_ = XiArticleCourant(XiEleve);
    ConnecterUtilisateurEnModification("MARTIN");
  }
  static TNetSessionDeTravail* Session() { return NetBaseApplication(0)->SessionDeTravail(); }
  uint32_t inscrit_ = 0, libre_ = 0, diplome_ = 0;
};

std::string QuestionSuppression(bool plusieurs) {
  return Suppression_VoulezVousSupprimer.Texte() + " " +
         (plusieurs ? SupAffEleveLesElevesSelectionnes : SupAffEleveLEleveSelectionne).Texte();
}

// MARTIN may delete students but not change the diplomas: the student of a
// diploma, whose leaving changes its headcount, stays in it; the other goes.
// He is told one of his two stayed, then, deleting that one alone, that
// none went, and the base is not marked changed.
TEST_F(OperationsElevesALaSouris, LaSuppressionRefuseeParLaBaseEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  PreparerEtudiants();
  DonnerDroitAuGroupeModification(25, true);
  DonnerDroitAuGroupeModification(20, false);
  TFicheListeEtudiants* liste = MontrerEtudiants("IDENTITE");
  ASSERT_NE(liste, nullptr);

  CliquerEtudiant(liste, inscrit_);
  CliquerEtudiant(liste, libre_, Qt::ControlModifier);
  VT_ATTENDRE_EGAL(InfosListe(5).Selection.size(), size_t(2), 3000);
  Session()->MarquerEnregistre();
  messages.clear();
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(messages.size() >= 2, 5000);
  EXPECT_EQ(messages, (std::vector<std::string>{QuestionSuppression(true),
                                                Format(SupAffEleveNonSupprimesSur_D_D.Texte(), {1, 2})}));
  EXPECT_TRUE(XiExiste(XiEleve, inscrit_));
  EXPECT_FALSE(XiExiste(XiEleve, libre_));
  EXPECT_NE(AppartenanceDeLEleveALaRessource(diplome_, inscrit_), 0u) << "still in the diploma";
  EXPECT_TRUE(Session()->EstModifie()) << "one of the two went";

  VT_ATTENDRE_VRAI(liste->Lignes().size() == 1, 3000);
  CliquerEtudiant(liste, inscrit_);
  Session()->MarquerEnregistre();
  messages.clear();
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(messages.size() >= 2, 5000);
  EXPECT_EQ(messages, (std::vector<std::string>{QuestionSuppression(false), SupAffEleveAucunEleveSupprime.Texte()}));
  EXPECT_TRUE(XiExiste(XiEleve, inscrit_));
  EXPECT_NE(AppartenanceDeLEleveALaRessource(diplome_, inscrit_), 0u) << "still in the diploma";
  EXPECT_EQ(liste->Lignes().size(), 1u);
  // The base took back what it had begun of the deletion: nothing to save.
  EXPECT_FALSE(Session()->EstModifie()) << "none went";
  ecran_->FermerSansQuestion();
}

// Without the right to change students, the civility chosen from the
// Ressources menu for the selection is refused by the base: the students
// keep theirs, the planner reads that nothing was changed, the base is not
// marked changed.
TEST_F(OperationsElevesALaSouris, LaCiviliteRefuseeParLaBaseEstDite) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_TRUE(XiCivilite && XiNombre(XiCivilite) >= 2) << "the base's civilities";
  PreparerEtudiants();
  DonnerDroitAuGroupeModification(26, false);
  TFicheListeEtudiants* liste = MontrerEtudiants("IDENTITE");
  ASSERT_NE(liste, nullptr);
  CliquerEtudiant(liste, inscrit_);
  CliquerEtudiant(liste, libre_, Qt::ControlModifier);
  VT_ATTENDRE_EGAL(InfosListe(5).Selection.size(), size_t(2), 3000);
  auto civilite = [](uint32_t n) {
    TypeEleveXi e{};
    EXPECT_TRUE(LireEnregistrement(XiEleve, n, &e, sizeof e));
    return uint32_t(e.Civilite);
  };
  const uint32_t avantInscrit = civilite(inscrit_), avantLibre = civilite(libre_);
  // The second civility, where neither of them stands.
  const uint32_t choisie = XiArticleDeRang(XiCivilite, 2, IndexCiviliteNom);
  ASSERT_NE(choisie, avantInscrit);
  ASSERT_NE(choisie, avantLibre);

  Session()->MarquerEnregistre();
  messages.clear();
  TRepondeur repondeur({[](QWidget* w) {
    auto* f = qobject_cast<TFicheSelection*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    TKvdStringList* l = f->ListeSelection()->Liste();
    const QPoint p = l->viewport()->mapTo(f, l->RectangleCellule(0, l->FixedRows() + 1).center());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, p);
  }});
  Choisir(ecran_, "CmdAffecterCivilite");
  VT_ATTENDRE_VRAI(!messages.empty(), 5000);
  EXPECT_TRUE(repondeur.Fini());
  EXPECT_EQ(messages, std::vector<std::string>{EcrRessoAucunElementModifie.Texte()});
  EXPECT_EQ(civilite(inscrit_), avantInscrit);
  EXPECT_EQ(civilite(libre_), avantLibre);
  EXPECT_FALSE(Session()->EstModifie());
  ecran_->FermerSansQuestion();
}

// A student's TD cell opens the diplomas' picker: a click on a diploma's
// "+" folds or unfolds its TD and leaves the diploma's tick as it was,
// whether the student has one of its TD or none. The click's column was read
// where the list's current cell stood, which a click never moves: every
// click on the row ticked or unticked the diploma.
TEST_F(OperationsElevesALaSouris, LePlusDuDiplomeDeplieSesTDSansToucherLaCoche) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TCardinalDynArray tds;
  const uint32_t diplome = PremierDiplomeAvecTD(tds);
  ASSERT_TRUE(diplome && !tds.empty());
  ASSERT_TRUE(CreerEleve("ALPHA", "Luc", 37000));
  const uint32_t sansTD = XiArticleCourant(XiEleve);
  ASSERT_TRUE(InsererEleveDansLaRessource(sansTD, diplome));
  ASSERT_TRUE(CreerEleve("BRAVO", "Emma", 38000));
  const uint32_t avecTD = XiArticleCourant(XiEleve);
  ASSERT_TRUE(InsererEleveDansLaRessource(avecTD, diplome));
  ASSERT_TRUE(InsererEleveDansLaRessource(avecTD, tds.front()));
  TFicheListeEtudiants* liste = MontrerEtudiants("LISTE");
  ASSERT_NE(liste, nullptr);
  for (const uint32_t eleve : {sansTD, avecTD}) {
    SCOPED_TRACE(eleve == avecTD ? "with a TD" : "without a TD");
    CliquerEtudiant(liste, eleve);
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t colonne = liste->Liste()->PositionAffichageColonne(liste->Liste()->IndiceColonne("ColEleveTD")) - 1;
    ASSERT_GE(colonne, 0) << "the TD column is shown";
    const QPoint nom = CelluleEtudiant(liste, eleve);
    const QPoint td(l->RectangleCellule(colonne, 0).center().x(), nom.y());
    struct Etat {
      bool coche = false;
      size_t lignes = 0;
    } avant, apres;
    auto lire = [diplome](TFicheSelectionAvecCocheEtDeploie* f) {
      Etat e;
      e.lignes = f->Affichees().size();
      for (const TLigneCocheDeploie* r : f->Affichees())
        if (!r->EstRubrique() && r->Partie == 0 && r->Diplome == diplome) e.coche = r->Coche;
      return e;
    };
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<TFicheSelectionAvecCocheEtDeploie*>(w);
      ASSERT_NE(f, nullptr) << w->metaObject()->className();
      avant = lire(f);
      int32_t rang = -1;
      for (size_t i = 0; i < f->Affichees().size(); ++i)
        if (const TLigneCocheDeploie* r = f->Affichees()[i]; !r->EstRubrique() && r->Partie == 0 && r->Diplome == diplome)
          rang = int32_t(i);
      ASSERT_GE(rang, 0) << "the diploma is listed";
      TKvdStringList* k = f->ListeSelection()->Liste();
      // The "+" at the right end of the name cell.
      const QRect cellule = k->RectangleCellule(1, k->FixedRows() + rang);
      const QPoint plus(cellule.right() - 10, cellule.center().y());
      GarderCapture(f->grab(), "diplomes-td-avant.png");
      QTest::mouseClick(k->viewport(), Qt::LeftButton, {}, plus);
      apres = lire(f);
      GarderCapture(f->grab(), "diplomes-td-apres.png");
      QTest::mouseClick(f->BoutonAnnuler(), Qt::LeftButton, {}, f->BoutonAnnuler()->rect().center());
    }});
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, td);
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 10000);
    EXPECT_TRUE(avant.coche) << "the student's diploma ticked";
    EXPECT_EQ(apres.coche, avant.coche) << "the + changed the diploma's tick";
    EXPECT_NE(apres.lignes, avant.lignes) << "the + did not fold or unfold the TD";
    Attendre(200);
  }
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
