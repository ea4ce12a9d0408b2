// The subjects list of the running program, worked by a planner of the
// modification group: the subjects he selects and deletes with the Delete
// key. What the base keeps is named to him and the list shows what the base
// holds afterwards. The colour a subject is given in its colour cell.

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

#include "base/parametres/ParametresConfiguration.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/cursus/SupCursus.h"
#include "data/matieres/SupMatiere.h"
#include "database/xi/Xi.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/lists/ListeMatiere.h"
#include "screens/resources/rules/ReglesMatieres.h"
#include "services/traitements/TraitementsVT_Curriculum.h"
#include "tests/AttenteQt.h"
#include "tests/app/DroitsGroupeEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/app/ProgrammeEssai.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/logic/SuppressionSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt::essai {
namespace {

constexpr uint8_t GenreListeMatieres = 1;

class SuppressionMatieresALaSouris : public ListeProfesseurs {
 protected:
  // The subjects' tab, then its list display, clicked; nullptr when the list
  // does not come.
  TFichelisteMatiere* MontrerMatieres() {
    TOnglet* onglet = ecran_->GroupePrincipal().Onglets().Rechercher("MATIERES");
    TGraphicTab* bouton = onglet ? ecran_->ControleOnglets()->OngletDe(onglet) : nullptr;
    if (!bouton || !bouton->isVisible()) return nullptr;
    if (!QTest::qWaitFor([] { return !PositionnementEnCours(); }, 10000)) return nullptr;
    Cliquer(bouton, bouton->rect().center());
    if (!CliquerAffichage("LISTE", "MATIERES")) return nullptr;
    TFichelisteMatiere* liste = nullptr;
    (void)QTest::qWaitFor([&] { return (liste = dynamic_cast<TFichelisteMatiere*>(AffichageListeCourant())); }, 10000);
    return liste;
  }
  // The row of a subject in the list, from 1; 0 when it is not listed.
  static int32_t LigneDe(TFichelisteMatiere* liste, uint32_t matiere) {
    for (int32_t n = 1; n <= liste->NombreLignesDonnees(); ++n)
      if (liste->PositionnerLigne(n) && XiArticleCourant(XiMatiere) == matiere) return n;
    return 0;
  }
  // A click on the label cell of a subject's row (with Ctrl, it joins the
  // selection).
  void CliquerMatiere(TFichelisteMatiere* liste, uint32_t matiere, Qt::KeyboardModifiers touches = {}) {
    const int32_t ligne = LigneDe(liste, matiere);
    ASSERT_NE(ligne, 0) << "the subject is listed";
    TKvdStringList* l = liste->Liste()->Liste();
    const int32_t indice = liste->Liste()->IndiceColonne(IdentifiantColonneDeLaSorte(SorteListeMatieres, CM_Libelle));
    ASSERT_GE(indice, 0) << "the label column is shown";
    const QRect cellule =
        l->RectangleCellule(liste->Liste()->PositionAffichageColonne(indice) - 1, l->FixedRows() + ligne - 1);
    ASSERT_TRUE(l->viewport()->rect().contains(cellule.center())) << "the row is in view";
    Cliquer(l->viewport(), cellule.center(), touches);
  }
  static uint32_t Creee(const std::string& code, const std::string& libelle) {
    EXPECT_TRUE(CreerMatiere(code, libelle));
    return XiArticleCourant(XiMatiere);
  }
};

// MARTIN may delete subjects but not change the cursus: of his two subjects,
// the one a cursus asks for keeps its contribution, so the base keeps it;
// the other goes. He is told which one stayed, by its name, and the list
// drops the one that went. Before, he read "Suppression impossible :" and
// no name, and the list still showed both.
TEST_F(SuppressionMatieresALaSouris, LaMatiereQueLaBaseGardeEstNommee) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ParametresConfigurationDe(BaseCourante())->ModifierModulesEtCursusActives(true);
  const uint32_t demandee = Creee("ZZA", "Atelier bois");
  const uint32_t libre = Creee("ZZB", "Atelier fer");
  ASSERT_TRUE(demandee && libre && demandee != libre);
  ASSERT_TRUE(CreerCursus("CU1", "Cursus un"));
  ASSERT_TRUE(AjouterApportALaMatierePourLElementDuGenre(2000, demandee, XiArticleCourant(XiCursus), GA_ApportCursus,
                                                         false, 0));
  ConnecterUtilisateurEnModification("MARTIN");
  DonnerDroitAuGroupeModification(40, false);
  ASSERT_TRUE(DroitSupprimerMatieres());
  ASSERT_FALSE(MatiereUtilisee(demandee)) << "the list lets it through to the base";

  TFichelisteMatiere* liste = MontrerMatieres();
  ASSERT_NE(liste, nullptr);
  const int32_t lignes = liste->NombreLignesDonnees();
  const std::string nom = LibelleSelonAffichage(CR_Matieres, demandee, GA_Liste);
  const std::string nomLibre = LibelleSelonAffichage(CR_Matieres, libre, GA_Liste);
  ASSERT_FALSE(nom.empty() || nomLibre.empty());
  CliquerMatiere(liste, demandee);
  CliquerMatiere(liste, libre, Qt::ControlModifier);
  VT_ATTENDRE_EGAL(InfosListe(GenreListeMatieres).Selection.size(), size_t(2), 3000);
  messages.clear();
  QTest::keyClick(ecran_->windowHandle(), Qt::Key_Delete);
  VT_ATTENDRE_VRAI(messages.size() >= 2, 5000);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind(Suppression_VoulezVousSupprimer.Texte(), 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind(Suppression_Impossible.Texte(), 0), 0u) << messages[1];
  EXPECT_NE(messages[1].find(nom), std::string::npos) << messages[1];
  EXPECT_EQ(messages[1].find(nomLibre), std::string::npos)
      << "the subject that went is not named: " << messages[1];
  EXPECT_TRUE(XiExiste(XiMatiere, demandee));
  EXPECT_FALSE(XiExiste(XiMatiere, libre));

  VT_ATTENDRE_EGAL(liste->NombreLignesDonnees(), lignes - 1, 3000);
  EXPECT_NE(LigneDe(liste, demandee), 0);
  ecran_->FermerSansQuestion();
}

// A colour chosen in a subject's colour cell: the cell shows it, and OK
// closes the entry there (it opened the next subject's dialog at once).
TEST_F(SuppressionMatieresALaSouris, LaCouleurChoisieSeVoitDansSaCellule) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const uint32_t matiere = Creee("ZZA", "Atelier bois");
  Creee("ZZB", "Atelier fer");
  TFichelisteMatiere* liste = MontrerMatieres();
  ASSERT_NE(liste, nullptr);
  const int32_t ligne = LigneDe(liste, matiere);
  ASSERT_NE(ligne, 0);
  ASSERT_LT(ligne, liste->NombreLignesDonnees()) << "a subject below it, where the walk would go";
  TKvdStringList* l = liste->Liste()->Liste();
  const int32_t indice = liste->Liste()->IndiceColonne(IdentifiantColonneDeLaSorte(SorteListeMatieres, CM_Couleur));
  ASSERT_GE(indice, 0) << "the colour column is shown";
  const QRect cellule =
      l->RectangleCellule(liste->Liste()->PositionAffichageColonne(indice) - 1, l->FixedRows() + ligne - 1);
  const QColor choisie(200, 30, 40);
  int dialogues = 0;
  auto repondre = [&](QWidget* w) {
    auto* d = qobject_cast<QColorDialog*>(w);
    ASSERT_NE(d, nullptr) << w->metaObject()->className();
    ++dialogues;
    d->setCurrentColor(choisie);
    QDialogButtonBox* boutons = d->findChild<QDialogButtonBox*>();
    ASSERT_NE(boutons, nullptr);
    QPushButton* bouton = boutons->button(dialogues == 1 ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  };
  TRepondeur repondeur({repondre, repondre});
  QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cellule.center());
  VT_ATTENDRE_VRAI(dialogues >= 1 && !QApplication::activeModalWidget(), 10000);
  Attendre(500);
  EXPECT_EQ(dialogues, 1) << "OK opened the next subject's colour";
  TypeMatiereXi lue{};
  ASSERT_TRUE(TMatiere::LireArticle(matiere, lue));
  EXPECT_EQ(uint32_t(lue.Couleur), uint32_t(choisie.red() | choisie.green() << 8 | choisie.blue() << 16));
  l->viewport()->repaint();
  const QImage image = l->viewport()->grab().toImage();
  EXPECT_EQ(image.pixelColor(cellule.center()), choisie) << "the cell shows its colour";
  GarderCapture(ecran_->grab(), "couleur-matiere.png");
  ecran_->FermerSansQuestion();
}

}  // namespace
}  // namespace vt::essai
