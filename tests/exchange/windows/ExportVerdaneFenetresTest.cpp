#include "exchange/windows/ExportVerdaneFenetres.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "screens/courses/colonnes/ColonnesCours.h"
#include "tests/exchange/verdane/BaseVerdaneEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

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
  QTableWidget* l = cadre.ListeCours();
  ASSERT_EQ(l->rowCount(), 3);
  EXPECT_TRUE(l->isColumnHidden(TCadreDetailCoursExportVERDANE::ColInformation));
  EXPECT_EQ(l->columnWidth(TCadreDetailCoursExportVERDANE::ColPeriode), 150);
  EXPECT_EQ(l->horizontalHeaderItem(TCadreDetailCoursExportVERDANE::ColDuree)->data(Qt::UserRole).toString(),
            "ColCoursDuree");
  EXPECT_TRUE(l->horizontalHeaderItem(0)->font().bold());
  EXPECT_EQ(l->item(0, TCadreDetailCoursExportVERDANE::ColClasse)->text(), "CLASSE A, CLASSE B");
  EXPECT_EQ(l->item(1, TCadreDetailCoursExportVERDANE::ColDuree)->textAlignment(), int(Qt::AlignCenter));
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
  ASSERT_EQ(l->rowCount(), 30);
  EXPECT_EQ(l->columnSpan(2, TCadreDetailCoursExportVERDANE::ColMatiere), 3);
  EXPECT_EQ(l->item(2, TCadreDetailCoursExportVERDANE::ColMatiere)->foreground().color(), QColor(Qt::red));
  EXPECT_NE(l->item(2, TCadreDetailCoursExportVERDANE::ColMatiere)->text().indexOf(
                QString::fromStdString(EcrListeCoursIlNeContientAucunProfesseur.Texte())),
            -1);
  EXPECT_EQ(l->columnSpan(1, TCadreDetailCoursExportVERDANE::ColMatiere), 1);
  cadre.resize(cadre.TailleListe().width(), 300);
  cadre.grab().save("/tmp/detail-export-verdane.png");
}

// From the course list's port: the dialog opens over the course's cuts;
// a course without any opens none.
TEST_F(DetailExportVerdaneFenetre, OuvertDepuisLaListeDesCours) {
  InstallerExportVerdaneFenetres();
  int lignes = -1;
  TRepondeur repondeur({[&](QWidget* fenetre) {
                          if (auto* liste = fenetre->findChild<QTableWidget*>("FListeCours")) lignes = liste->rowCount();
                          fenetre->grab().save("/tmp/detail-export-verdane-dialogue.png");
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
