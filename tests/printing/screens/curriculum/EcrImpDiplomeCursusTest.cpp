// The subject contributions print over the curriculum services' base: the
// rows of a diploma and of its TD groups (ticks from the parts, incompatible
// lines), and the screen run into a PDF with one diploma a page, its option
// kept and offered only when the diploma groups the lines.

#include "printing/screens/curriculum/EcrImpDiplomeCursus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QGroupBox>
#include <QTemporaryDir>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "tests/printing/listes/ExecutionEnPDF.h"
#include "tests/services/impl/curriculum/BaseServicesCurriculum.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class ImpDiplomeCursus : public ServicesCurriculum {
 protected:
  void SetUp() override {
    ServicesCurriculum::SetUp();
    ports_ = PortsImpression();
    InstallerListesImpression();
    composition_ = EtatsEcransParametres().CompositionAffichages;
    EtatsEcransParametres().CompositionAffichages[2] = 0;
    // A cursus asking hours for the whole diploma and hours for its TD
    // groups; a diploma with two TD groups, another without.
    licence = NouveauCursus("Licence");
    pourDiplome = Apport(GA_ApportCursus, licence, magistral);
    pourTD = Apport(GA_ApportCursus, licence, groupes);
    l1 = DuCursus(G::Classe, "L1", licence);
    g1 = DuCursus(G::TD, "G1", licence, l1);
    g2 = DuCursus(G::TD, "G2", licence, l1);
    l2 = DuCursus(G::Classe, "L2", licence);
    // The diploma list's entries.
    Lier(l1, l1);
    Lier(l2, l2);
  }
  void TearDown() override {
    EtatsEcransParametres().CompositionAffichages = composition_;
    PortsImpression() = ports_;
    ReinitialiserParametresUtilisateur();
    ServicesCurriculum::TearDown();
  }
  void Cocher(uint32_t partie) {
    uint32_t n = 0;
    ASSERT_FALSE(personnalisations->CreerOuModifierCoche(partie, pourTD, true, n));
  }
  // "kind:typology:tick", an "i" for an italic (incompatible) row.
  static std::vector<std::string> Vue(uint32_t ressource, int32_t mode = 1) {
    std::vector<std::string> v;
    for (const auto& l : LignesApportsAImprimer({ressource}, mode, false))
      v.push_back(std::to_string(l.Genre) + ":" + l.Typologie + ":" + std::to_string(l.Coche) + (l.Italique ? "i" : ""));
    return v;
  }

  uint32_t licence = 0, pourDiplome = 0, pourTD = 0, l1 = 0, g1 = 0, g2 = 0, l2 = 0;
  TPortsImpression ports_;
  decltype(EtatsEcransParametres().CompositionAffichages) composition_{};
};

TEST_F(ImpDiplomeCursus, CochesDuDiplomeSelonSesTD) {
  using V = std::vector<std::string>;
  // The diploma's contribution is always ticked; the TD groups' one, meant
  // for its parts, is italic and grey while only one TD group is ticked.
  Cocher(g1);
  EXPECT_EQ(Vue(l1), (V{"0::0", "1::0", "3:Groupes:2i", "3:Magistral:1"}));
  // A TD group's own tick; the diploma's contribution is not its own.
  EXPECT_EQ(Vue(g1), (V{"0::0", "1::0", "3:Groupes:1", "3:Magistral:0i"}));
  EXPECT_EQ(Vue(g2), (V{"0::0", "1::0", "3:Groupes:0", "3:Magistral:0i"}));
  // Every TD group ticked: green.
  Cocher(g2);
  EXPECT_EQ(Vue(l1)[2], "3:Groupes:1i");
  // A diploma without TD group: no tick.
  EXPECT_EQ(Vue(l2)[2], "3:Groupes:0i");
  // By type: the type is the second grouping.
  EXPECT_EQ(Vue(l1, 2), (V{"0::0", "1:Groupes:0i", "3:Groupes:1i", "1:Magistral:0", "3:Magistral:1"}));
}

TEST_F(ImpDiplomeCursus, UnDiplomeParPageEnPDFEtOptionGardee) {
  ParametresUtilisateur().DefinirApportMatiereParDiplome(1);
  TProprietes proprietes;
  QTemporaryDir dossier;
  {
    TFicheImpDiplomeCursus f;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.FixerDefinition({"CLASSES", "APPMATIERE"}, &proprietes, nullptr);
    f.show();
    QApplication::processEvents();
    ASSERT_NE(f.CaseUnDiplomeParPage(), nullptr);
    EXPECT_FALSE(f.BoiteOption()->isHidden());
    f.Panneau()->BoutonDonnees(2)->click();
    ASSERT_TRUE(f.CaseUnDiplomeParPage()->isEnabled());
    f.CaseUnDiplomeParPage()->click();
    const int32_t pages = ExecuterEnPDFVerifie(f, dossier.path() + "/apports.pdf", "apports");
    // The two diplomas, each on its page.
    if (pages >= 0) {
      EXPECT_EQ(pages, 2);
    }
  }
  EXPECT_TRUE(proprietes.LireBoolean("AvecUnDiplomeParPage", false));
  // By subject the diploma groups nothing: no option.
  ParametresUtilisateur().DefinirApportMatiereParDiplome(0);
  TFicheImpDiplomeCursus f;
  f.FixerDefinition({"CLASSES", "APPMATIERE"}, &proprietes, nullptr);
  f.show();
  EXPECT_TRUE(f.BoiteOption()->isHidden());
  EXPECT_TRUE(f.CaseUnDiplomeParPage()->isChecked());
  f.done(QDialog::Rejected);
}

}  // namespace
}  // namespace vt::essai
