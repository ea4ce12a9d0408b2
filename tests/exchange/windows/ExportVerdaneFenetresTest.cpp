#include "exchange/windows/ExportVerdaneFenetres.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cstdlib>

#include "screens/courses/colonnes/ColonnesCours.h"
#include "tests/exchange/verdane/BaseVerdaneEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class DetailExportVerdaneFenetre : public essai::BaseVerdane {};

// The cuts of the common course, one row each in date order, the
// information column hidden; a cut without teacher shows its reasons in
// one red cell over the other columns.
TEST_F(DetailExportVerdaneFenetre, LeCadreMontreLesPieces) {
  const auto avant = essai::EmpreinteBase();
  TCadreDetailCoursExportVERDANE cadre;
  ASSERT_TRUE(cadre.Remplir(commun));
  using C = TCadreDetailCoursExportVERDANE;
  TQLSkinListe* l = cadre.ListeCours();
  ASSERT_EQ(l->Liste()->FixedRows(), 1);
  ASSERT_EQ(l->Liste()->RowCount(), 1 + 3);
  // The declared columns in order, the information hidden.
  EXPECT_EQ(l->IdentifiantColonneAffichee(1), "ColCoursPeriode");
  EXPECT_EQ(l->IdentifiantColonneAffichee(2), "ColCoursDuree");
  EXPECT_FALSE(l->EstColonneVisible("ColInformation"));
  EXPECT_EQ(l->LargeurColonneNommee("ColCoursPeriode"), 150);
  EXPECT_EQ(cadre.TexteCellule(0, C::ColClasse), "CLASSE A, CLASSE B");
  EXPECT_EQ(cadre.EtendueCellule(0, C::ColMatiere), 1);
  EXPECT_FALSE(cadre.CelluleEnRouge(0, C::ColMatiere));
  EXPECT_EQ(essai::EmpreinteBase(), avant);

  // Weeks 3 and 4 of the yearly course lose their teacher: those cuts are
  // refused, the reasons over the subject to the teachers' column.
  uint32_t relation = 0;
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(annuel, relations);
  for (uint32_t r : relations) {
    TypeRelationCoursXi rc{};
    XiLireDans(XiRelationCours, r, &rc);
    if (uint32_t(rc.ressource) == prof) relation = r;
  }
  ASSERT_NE(relation, 0u);
  using D = TypeDomaineHebdomadaire;
  Exiger(ServiceCours()->ModifierRelationCours(
      relation, D::DepuisEntier64(D::Plage(5, 30).Semaines() | D::Plage(1, 2).Semaines())));
  ASSERT_TRUE(cadre.Remplir(annuel));
  ASSERT_EQ(l->Liste()->RowCount(), 1 + 30);
  EXPECT_EQ(cadre.EtendueCellule(2, C::ColMatiere), 3);
  EXPECT_EQ(cadre.EtendueCellule(2, C::ColProf), 0);
  EXPECT_TRUE(cadre.CelluleEnRouge(2, C::ColMatiere));
  EXPECT_NE(cadre.TexteCellule(2, C::ColMatiere).indexOf(
                QString::fromStdString(EcrListeCoursIlNeContientAucunProfesseur.Texte())),
            -1);
  EXPECT_EQ(cadre.EtendueCellule(1, C::ColMatiere), 1);
  // Drawn: the reasons in red, across the line between the subject's and
  // the classes' columns.
  cadre.resize(cadre.TailleListe().width(), 300);
  cadre.show();
  QApplication::processEvents();
  const QImage image = l->Liste()->viewport()->grab().toImage();
  const QRect raisons = l->Liste()->RectangleCellules(2, 2 + 1, 4, 2 + 1);
  bool rouge = false;
  for (int x = raisons.left(); x <= raisons.right() && !rouge; ++x)
    for (int y = raisons.top(); y <= raisons.bottom() && !rouge; ++y) {
      const QColor c = image.pixelColor(x, y);
      rouge = c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  EXPECT_TRUE(rouge);
  const int trait = l->Liste()->RectangleCellule(2, 2 + 1).right() + 1;
  EXPECT_EQ(image.pixelColor(trait, raisons.top() + 1), image.pixelColor(trait - 2, raisons.top() + 1))
      << "no line inside the reasons' cell";
  (void)vt::essai::GarderCapture(cadre.grab(), "detail-export-verdane.png");
}

// From the course list's port: the dialog opens over the course's cuts;
// a course without any opens none.
TEST_F(DetailExportVerdaneFenetre, OuvertDepuisLaListeDesCours) {
  InstallerExportVerdaneFenetres();
  int lignes = -1;
  TRepondeur repondeur({[&](QWidget* fenetre) {
                          if (auto* liste = fenetre->findChild<TQLSkinListe*>("FListeCours"))
                            lignes = liste->Liste()->RowCount() - liste->Liste()->FixedRows();
                          (void)vt::essai::GarderCapture(fenetre->grab(), "detail-export-verdane-dialogue.png");
                          qobject_cast<QDialog*>(fenetre)->accept();
                        }});
  ModificationsColonnesCours().DetailExport(commun);
  EXPECT_EQ(lignes, 3);
  Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau({commun}, TypeStatusExportationVerdane::SVD_NonExporte,
                                                            OOT_AnnulerSiErreur));
  EXPECT_FALSE(AfficherDetailExportVerdane(commun));
  EXPECT_TRUE(repondeur.Fini());
}

}  // namespace
}  // namespace vt
