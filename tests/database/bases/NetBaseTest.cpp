#include "database/bases/NetBase.h"

#include <gtest/gtest.h>

#include "BaseEssai.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::TNetEssai;

// A table whose check fails when asked, and that counts its calls.
class TNetEssaiVerifiee : public TNetEssai {
  VT_CLASSE(TNetEssaiVerifiee, TNetEssai)
 public:
  TNetEssaiVerifiee(TNetBase* base, std::string nom, bool echec) : TNetEssai(base, std::move(nom)), echec_(echec) {}
  TResultat* Verifier(TOptionsVerification*) override {
    ++Verifications;
    if (!echec_) return nullptr;
    return Nouveau<TErreur>("Table " + Nom() + " incohérente");
  }
  void DebutSelection() override { ++Selections; }
  int Verifications = 0;
  int Selections = 0;

 private:
  bool echec_;
};

struct BaseVerifiee : BaseEssai {
  BaseVerifiee() {
    for (bool echec : {false, true, true}) {
      tables.push_back(Nouveau<TNetEssaiVerifiee>(base, "T" + std::to_string(tables.size()), echec));
      base->EnregistrerTable(tables.back(), "");
    }
  }
  std::vector<TNetEssaiVerifiee*> tables;
};

TEST(NetBase, LaVerificationSArreteALaPremiereTableEnErreur) {
  BaseVerifiee b;
  const TypeOptionsVerification options{OV_AvecCorrection, OV_ArretSurErreur};
  // The stop is not among the options a base enables at first.
  EXPECT_EQ(b.base->Verifier(options, OV_Globale)->NombreResultats(), 2);
  b.base->SetActive(true);
  b.base->AjouterOptions(OV_Globale, {OV_ArretSurErreur});
  b.tables[2]->Verifications = 0;
  IPtr<IResultat> erreur = b.base->Verifier(options, OV_Globale);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "TNetBase.Verifier : Erreur de vérification");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Table T1 incohérente");
  EXPECT_EQ(b.tables[2]->Verifications, 0);
  // A base found faulty is not checked again until reactivated.
  EXPECT_FALSE(b.base->GetActive());
  EXPECT_FALSE(b.base->Verifier(options, OV_Globale));
  b.base->SetActive(true);

  // Without the stop, every table runs.
  erreur = b.base->Verifier({OV_AvecCorrection}, OV_Globale);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(b.tables[2]->Verifications, 1);
}

TEST(NetBase, LEtatDeSelectionBasculeLesFichiersUneFois) {
  BaseVerifiee b;
  b.base->AjouterEtat(EB_SelectionArticles);
  b.base->AjouterEtat(EB_SelectionArticles);
  EXPECT_EQ(b.tables[0]->Selections, 1);
  EXPECT_TRUE(b.tables[0]->GetSelection());
  b.base->RetirerEtat(EB_SelectionArticles);
  b.base->RetirerEtat(EB_SelectionArticles);
  EXPECT_FALSE(b.tables[0]->GetSelection());
}

}  // namespace
}  // namespace vt
