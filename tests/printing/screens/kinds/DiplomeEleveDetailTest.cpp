// The students-of-diplomas print's panel: with the diploma list showing its
// TD groups and options, the detail line tells how many diplomas, TD groups
// and options the checked data choice holds; without them, no detail line.
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/rules/DecomptesDonnees.h"
#include "printing/screens/kinds/EcrImpDiplomeEleve.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt::essai {
namespace {

class DetailDiplomesEleves : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ports = PortsImpression();
    InstallerListesImpression();
    composition = EtatsEcransParametres().CompositionAffichages;
    const uint32_t a = NouvelleClasse("3A");
    NouvelleClasse("3B");
    NouveauTD(a, "G1");
    NouvelleOption(a, "Latin");
  }
  void TearDown() override {
    EtatsEcransParametres().CompositionAffichages = composition;
    PortsImpression() = ports;
    BaseEleves::TearDown();
  }
  TPortsImpression ports;
  decltype(EtatsEcransParametres().CompositionAffichages) composition{};
};

TEST_F(DetailDiplomesEleves, DetailDuChoixCoche) {
  EtatsEcransParametres().CompositionAffichages[2] = 1;
  TProprietes proprietes;
  TFicheImpDiplomeEleve f;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  f.FixerDefinition({"CLASSES", "LISTEELEVES"}, &proprietes, nullptr);
  f.show();
  EXPECT_FALSE(f.Panneau()->LigneDetail()->isHidden());
  f.Panneau()->BoutonDonnees(2)->click();
  const QString tout = f.Panneau()->Detail()->text();
  EXPECT_EQ(tout, QString("2 %1 - 1 %2 - 1 %3").arg(Q(DecompteDiplomes), Q(DecompteTD), Q(DecompteOption)))
      << tout.toStdString();
  // Nothing selected: the selection's detail is empty, and back to all.
  f.Panneau()->BoutonDonnees(0)->setEnabled(true);
  f.Panneau()->BoutonDonnees(0)->click();
  EXPECT_NE(f.Panneau()->Detail()->text(), tout);
  f.Panneau()->BoutonDonnees(2)->click();
  EXPECT_EQ(f.Panneau()->Detail()->text(), tout);
}

TEST_F(DetailDiplomesEleves, SansLesPartiesPasDeLigneDeDetail) {
  EtatsEcransParametres().CompositionAffichages[2] = 0;
  TProprietes proprietes;
  TFicheImpDiplomeEleve f;
  f.FixerDefinition({"CLASSES", "LISTEELEVES"}, &proprietes, nullptr);
  f.show();
  EXPECT_TRUE(f.Panneau()->LigneDetail()->isHidden());
}

}  // namespace
}  // namespace vt::essai
