#include "database/bases/NetBase.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BaseEssai.h"
#include "database/bases/NetBaseApplication.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::TNetEssai;
using essai::TParametresEssai;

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

// Tables are found by name among many (names alike in length and letters),
// the first registered under a name wins, and an unknown name finds none.
TEST(NetBase, UneTableSeTrouveParSonNom) {
  BaseEssai b;
  std::vector<TNetEssai*> tables;
  for (int i = 0; i < 70; ++i) {
    tables.push_back(Nouveau<TNetEssai>(b.base, "T" + std::to_string(i % 10) + "X" + std::to_string(i / 10)));
    b.base->EnregistrerTable(tables.back(), "");
  }
  auto* doublon = Nouveau<TNetEssai>(b.base, "T3X2");
  b.base->EnregistrerTable(doublon, "");
  for (TNetEssai* t : tables) EXPECT_EQ(b.base->TableParNom(t->Nom()), t) << t->Nom();
  EXPECT_EQ(b.base->TableParNom("T3X2"), tables[23]);
  for (const char* absent : {"", "T3X7", "t3x2", "T3X22"}) EXPECT_FALSE(b.base->TableParNom(absent)) << absent;
}

// A set is found by its name however the dictionary changed since the
// last time that name or another was asked for: sets added before it (its
// place moves), names that share a hint, a set removed and one put back.
TEST(NetBase, UnJeuDeParametresSeTrouveParSonNomQuoiQueDevienneLeDictionnaire) {
  BaseEssai b;
  TDictionnaireParametresBase& d = *b.base->DictionnaireParametres();
  std::map<std::string, TParametresBase*> jeux;
  auto ajouter = [&](const std::string& nom) {
    jeux[nom] = Nouveau<TParametresEssai>(b.base, nom);
    d.Ajouter(jeux[nom]);
  };
  auto verifier = [&] {
    for (const auto& [nom, jeu] : jeux) EXPECT_EQ(d.Parametres(nom), jeu) << nom;
    for (const char* absent : {"", "dp", "DPX", "Z"}) EXPECT_FALSE(d.Parametres(absent)) << absent;
  };
  jeux["ESSAI"] = b.parametres;
  // "DP" and "TP" share a hint; "SIT" has one of its own.
  for (const char* nom : {"TP", "DP", "SIT", "ETAB"}) ajouter(nom);
  verifier();
  for (const char* nom : {"A", "B", "C", "LP", "AAAA"}) ajouter(nom);  // before most of them
  verifier();
  d.SupprimerCle("B");
  jeux.erase("B");
  d.SupprimerCle("DP");
  jeux.erase("DP");
  verifier();
  ajouter("DP");
  verifier();
}

// The application's base is the last one the registry was given for index
// 0, and the current base is it unless a provider says otherwise.
TEST(NetBase, LaBaseDeLApplicationEstCelleDuRegistre) {
  BaseEssai a;
  EXPECT_EQ(NetBaseApplication(0), a.base);
  EXPECT_EQ(BaseCourante(), a.base);
  {
    BaseEssai b;
    EXPECT_EQ(NetBaseApplication(0), b.base);
    EXPECT_EQ(BaseCourante(), b.base);
    InstallerBaseCourante([&] { return a.base; });
    EXPECT_EQ(BaseCourante(), a.base);
    InstallerBaseCourante({});
    EXPECT_EQ(BaseCourante(), b.base);
    DefinirNetBaseApplication(1, a.base);
    EXPECT_EQ(NetBaseApplication(1), a.base);
    EXPECT_EQ(NetBaseApplication(0), b.base);
    DefinirNetBaseApplication(1, nullptr);
  }
  EXPECT_FALSE(NetBaseApplication(0));
  EXPECT_FALSE(BaseCourante());
  DefinirNetBaseApplication(0, a.base);
  EXPECT_EQ(NetBaseApplication(0), a.base);
  LibererNetBasesApplication();
  EXPECT_FALSE(NetBaseApplication(0));
  EXPECT_FALSE(NetBaseApplication(1));
  // A base that only another index holds is not the application's.
  DefinirNetBaseApplication(2, a.base);
  EXPECT_FALSE(NetBaseApplication(0));
  EXPECT_EQ(NetBaseApplication(2), a.base);
  DefinirNetBaseApplication(2, nullptr);
  // A factory makes the base asked for, once.
  int fabriquees = 0;
  InstallerFabriqueNetBase([&](int32_t index) -> TNetBase* {
    ++fabriquees;
    return index == 0 ? Nouveau<TNetBaseMonoFichier>(0, nullptr, nullptr) : nullptr;
  });
  TNetBase* faite = NetBaseApplication(0);
  ASSERT_TRUE(faite);
  EXPECT_EQ(NetBaseApplication(0), faite);
  EXPECT_EQ(BaseCourante(), faite);
  EXPECT_FALSE(NetBaseApplication(3));
  EXPECT_EQ(fabriquees, 2);
  InstallerFabriqueNetBase({});
  LibererNetBasesApplication();
  EXPECT_FALSE(NetBaseApplication(0));
}

}  // namespace
}  // namespace vt
