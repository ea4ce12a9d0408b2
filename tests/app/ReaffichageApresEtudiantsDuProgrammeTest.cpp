// The students settings page in the program: a change of the head-count
// rule shows the groups' components display again when the main window
// shows it, a change of the cursus management the diplomas' display shown;
// a display of another tab is left as it stands.

#include <QPointer>
#include <QStackedWidget>

#include "screens/selection/FicheSelection.h"
#include "screens/selection/GestionEtudiants.h"
#include "screens/settings/establishment/SMSEtEtudiants.h"
#include "tests/app/SessionEssai.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {
namespace {

class ReaffichageApresEtudiants : public SessionSurDisque {
 protected:
  void SetUp() override {
    SessionSurDisque::SetUp();
    ports_ = PortsGestionEtudiants();
    PortsGestionEtudiants().MettreAJourGestionParEtudiants = [] { return true; };
  }
  void TearDown() override {
    PortsGestionEtudiants() = ports_;
    SessionSurDisque::TearDown();
  }
  // The page shown by the main window, to tell whether it was composed anew.
  static QPointer<QWidget> PageMontree(TEcranPrincipal* ecran) {
    return ecran->Pages()->count() > 0 ? ecran->Pages()->widget(0) : nullptr;
  }
  static void Attendre() {
    QTest::qWait(100);
    QApplication::processEvents();
  }
  TPortsGestionEtudiants ports_;
};

TEST_F(ReaffichageApresEtudiants, LOngletMontreEstComposeDeNouveau) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  TFicheParametreEtablissementEtudiants page;
  if (!page.CheckBoxGererEleve()->isChecked()) QTest::mouseClick(page.CheckBoxGererEleve(), Qt::LeftButton);
  ASSERT_TRUE(page.RBGestionEffectifEleve(2)->isEnabled());

  struct Cas {
    const char* affichage;
    bool effectif;  // the head-count rule changed, else the cursus management
    bool composeDeNouveau;
  };
  for (const Cas& cas : {Cas{"PRINCIPAL.GROUPES.COMPOSANTE", true, true},
                         Cas{"PRINCIPAL.GROUPES.LISTE", true, false},
                         Cas{"PRINCIPAL.CLASSES.LISTE", false, true},
                         Cas{"PRINCIPAL.SALLES.LISTE", false, false}}) {
    SCOPED_TRACE(cas.affichage);
    ASSERT_TRUE(ecran->AfficherParNom(cas.affichage));
    Attendre();
    const QPointer<QWidget> avant = PageMontree(ecran);
    ASSERT_FALSE(avant.isNull());
    if (cas.effectif) {
      auto* autre = page.RBGestionEffectifEleve(page.RBGestionEffectifEleve(1)->isChecked() ? 2 : 1);
      QTest::mouseClick(autre, Qt::LeftButton);
    } else {
      QTest::mouseClick(page.CheckBoxGererCursus(), Qt::LeftButton);
    }
    Attendre();
    EXPECT_EQ(avant.isNull(), cas.composeDeNouveau);
    ASSERT_NE(ecran->AffichageCompose(), nullptr);
    EXPECT_EQ(ecran->AffichageCompose()->GetNomComplet(), cas.affichage);
  }
}

}  // namespace
}  // namespace vt::essai
