// The texts that name a student's diplomas, parts and groups: their order,
// their separators, each group once.

#include "ui/lists/labels/TextesEleves.h"

#include <gtest/gtest.h>

#include "data/eleves/SupEleve.h"
#include "database/xi/Xi.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "ui/lists/labels/LibellesRessources.h"

namespace vt::essai {
namespace {

// Diplomas and parts named by their code, groups by theirs in brackets.
class TextesEleves : public BaseServicesEleves {
 protected:
  void SetUp() override {
    BaseServicesEleves::SetUp();
    TFormatsAffichage& table = ParametresUtilisateur().EtatListes();
    // The format table belongs to the user settings, not to the fixture, so a copy is taken before
    // the first change and TearDown writes it back.
    avant_ = table;
    InitialiserFormatsAffichage(table);
    ASSERT_TRUE(AjouterFormatAffichageGenre(table, CR_Diplomes, GA_Liste, Format({PAI_CodeDiplome, PAI_CodeTDOpt})));
    ASSERT_TRUE(SetFormatAffichageGenre(table, CR_Regroupements, GA_Liste, Format({PAI_Code})));
  }
  void TearDown() override {
    ParametresUtilisateur().EtatListes() = avant_;
    BaseServicesEleves::TearDown();
  }
  TFormatsAffichage avant_;
};

TEST_F(TextesEleves, DiplomesPartiesEtGroupes) {
  // ZOO is created and joined first but sorts after ART, so the order of memberships and the order
  // of names give different texts.
  const uint32_t z = NouvelleClasse("ZOO");
  const uint32_t a = NouvelleClasse("ART");
  const uint32_t td1 = NouveauTD(a, "ART-G1");
  const uint32_t td2 = NouveauTD(a, "ART-G2", "Langues");
  const uint32_t opt = NouvelleOption(z, "ZOO-LATIN");
  uint32_t g1 = 0, g2 = 0;
  // Creer answers false on success and gives the number through its last argument. The later
  // group, g2, has the earlier name, so creation order cannot pass for name order.
  ASSERT_FALSE(groupes->Creer("CHO", "Chorale", 0, g1));
  ASSERT_FALSE(groupes->Creer("ATE", "Atelier", 0, g2));
  ASSERT_FALSE(groupes->AjouterComposante(a, g1));
  // The student joins neither group directly: g1 is reached through the class ART, g2 through the
  // option.
  ASSERT_FALSE(groupes->AjouterComposante(opt, g2));
  const uint32_t eleve = NouvelEleve("DURAND");
  Inscrire(eleve, z);
  Inscrire(eleve, a);
  Inscrire(eleve, td1);
  Inscrire(eleve, td2);
  Inscrire(eleve, opt);

  // The calls ending in Courant take no student number and work on the record read here, so this
  // read must come first.
  ASSERT_TRUE(XiLire(XiEleve, eleve));
  const std::string libA = LibelleDiplomeSelonAffichage(a, true, GA_Liste);
  const std::string libZ = LibelleDiplomeSelonAffichage(z, true, GA_Liste);
  ASSERT_FALSE(libA.empty());
  EXPECT_EQ(TexteClassesEleveCourant(), libA + ", " + libZ) << "in the resources' name order";
  EXPECT_EQ(TexteClassesEleve(eleve), libZ + ", " + libA) << "in the order of the memberships";
  const std::string t1 = LibelleTDOptionSelonAffichage(td1, false, GA_Liste);
  const std::string t2 = LibelleTDOptionSelonAffichage(td2, false, GA_Liste);
  const std::string texteTD = TexteTDEleveCourant();
  // Either order of the two TD groups is accepted; what is checked is the labels and the
  // separator.
  EXPECT_TRUE(texteTD == t1 + ", " + t2 || texteTD == t2 + ", " + t1) << texteTD;
  EXPECT_NE(TexteTDEleveCourant(true).find("\r\n"), std::string::npos);
  EXPECT_EQ(TexteOptionsEleveCourant(), LibelleTDOptionSelonAffichage(opt, false, GA_Liste));
  EXPECT_EQ(TexteGroupesEleveCourant(), LibelleRegroupementSelonAffichage(g2, false, GA_Liste) + ", " +
                                            LibelleRegroupementSelonAffichage(g1, false, GA_Liste))
      << "each group once, in name order";

  const uint32_t seul = NouvelEleve("PETIT");
  // Reading the new student replaces DURAND as the current record; otherwise the texts below would
  // still describe his memberships.
  ASSERT_TRUE(XiLire(XiEleve, seul));
  EXPECT_EQ(TexteClassesEleveCourant(), "");
  EXPECT_EQ(TexteTDEleveCourant(), "");
  EXPECT_EQ(TexteGroupesEleveCourant(), "");
  EXPECT_EQ(LibelleEtudiantSelonAffichage(999999), "");
}

}  // namespace
}  // namespace vt::essai
