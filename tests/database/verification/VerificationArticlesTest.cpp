/*
 * Runs a per-record check over a table of four records and compares the messages, the number of
 * checks made and the records left. A check looks at the table's current record and returns an
 * error or nothing; the options decide whether errors are only reported, also corrected by
 * deletion or modification, or end the run at the first one.
 */
#include "database/verification/VerificationArticles.h"

#include <gtest/gtest.h>

#include "BaseEssai.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::TypeEssaiXi;

// Codes must stay below 100.
template <class Base>
class TCodePetit : public Base {
 public:
  using Base::Base;
  // Reads the store's handle as the current record, so Table must be set and the record under
  // check made current before the call. Code 99 passes, 100 does not.
  IPtr<IResultat> VerifierArticle(TOptionsVerificationArticle*) override {
    ++Appels;
    auto* xi = static_cast<TypeEssaiXi*>(this->Table->Xi());
    return xi->s.code < 100 ? nullptr : this->CreerErreur("Code trop grand");
  }
  // Records that are ignored, gone or not reached do not add to it.
  int Appels = 0;
};

class TCodePetitSuppression : public TCodePetit<TVerificationArticleCorrectionSuppression> {
  VT_CLASSE(TCodePetitSuppression, TVerificationArticleCorrectionSuppression)
 public:
  using TCodePetit::TCodePetit;
};

class TCodePetitModification : public TCodePetit<TVerificationArticleCorrectionModification> {
  VT_CLASSE(TCodePetitModification, TVerificationArticleCorrectionModification)
 public:
  using TCodePetit::TCodePetit;
  // 99 is the highest code the check accepts. Two records corrected this way would share a code,
  // which must be unique, so the test corrects a single one.
  void CorrigerArticle(void* xi) override { static_cast<TypeEssaiXi*>(xi)->s.code = 99; }
};

class TIgnorerCode150 : public TIgnorerVerificationArticle {
  VT_CLASSE(TIgnorerCode150, TIgnorerVerificationArticle)
 public:
  // Decides by content and not by number; in this fixture it matches record 2.
  bool AIgnorer(uint32_t, const void* xi) override { return static_cast<const TypeEssaiXi*>(xi)->s.code == 150; }
};

class Verification : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives records 1 to 4; numbers 2 and 4 break the limit.
    for (uint32_t code : {1u, 150u, 2u, 200u}) b_.table->Creer(code, "x");
  }
  // Binds the check to the table, runs it and returns the joined messages, or an empty string when
  // no error object was made.
  template <class V>
  std::string Verifier(V& verificateur, TypeOptionsVerification options, TCardinalDynArray numeros = {1, 2, 3, 4}) {
    verificateur.Table = b_.table;
    TOptionsVerification base(OV_Globale, false, options);
    IPtr<IResultat> erreur;
    TVerificationArticles::VerifierArticles(&base, {&verificateur}, erreur, numeros, b_.table);
    return erreur ? erreur->Message() : std::string();
  }
  uint32_t Nombre() { return XiNombre(b_.table->Xi()); }

  BaseEssai b_;
};

TEST_F(Verification, SansCorrectionLesMessagesSeuls) {
  TCodePetitSuppression v;
  EXPECT_EQ(Verifier(v, {OV_AvecTrace}),
            "Code trop grand (Table TNetEssai ArticleNumero 2)\r\nCode trop grand (Table TNetEssai ArticleNumero 4)");
  EXPECT_EQ(v.Appels, 4);
  // Reporting alone leaves the faulty records in place.
  EXPECT_EQ(Nombre(), 4u);
}

TEST_F(Verification, CorrectionParSuppression) {
  TCodePetitSuppression v;
  EXPECT_EQ(Verifier(v, {OV_AvecCorrection}),
            "Code trop grand (Table TNetEssai ArticleNumero 2)\r\n"
            "Suppression article effectuée (Table TNetEssai ArticleNumero 2)\r\n"
            "Code trop grand (Table TNetEssai ArticleNumero 4)\r\n"
            "Suppression article effectuée (Table TNetEssai ArticleNumero 4)");
  EXPECT_EQ(Nombre(), 2u);
  // Nothing left to find, nothing corrected: no message.
  EXPECT_EQ(Verifier(v, {OV_AvecCorrection}), "");
}

TEST_F(Verification, CorrectionParModificationPuisNouvelleVerification) {
  TCodePetitModification v;
  EXPECT_EQ(Verifier(v, {OV_AvecCorrection}, {2}),
            "Code trop grand (Table TNetEssai ArticleNumero 2)\r\n"
            "Modification article effectuée (Table TNetEssai ArticleNumero 2)");
  EXPECT_EQ(b_.table->Lire(2).s.code, 99u);
}

TEST_F(Verification, ArretAuPremierMessage) {
  TCodePetitSuppression v;
  // The stop comes before the correction, so there is no deletion message and all four records
  // remain.
  EXPECT_EQ(Verifier(v, {OV_AvecCorrection, OV_ArretSurErreur}), "Code trop grand (Table TNetEssai ArticleNumero 2)");
  // Record 1 passes, record 2 fails and ends the run; 3 and 4 are not looked at.
  EXPECT_EQ(v.Appels, 2);
  EXPECT_EQ(Nombre(), 4u);
}

TEST_F(Verification, ArticlesIgnoresOuDisparus) {
  TCodePetitSuppression v(Nouveau<TIgnorerCode150>());
  // Takes away the other faulty record, whose number is still in the list passed to the run.
  b_.table->SupprimerArticle(4);
  EXPECT_EQ(Verifier(v, {OV_AvecCorrection}), "");
  EXPECT_EQ(v.Appels, 2);  // articles 1 and 3
}

TEST_F(Verification, OptionsDeLaTableEtMessageDejaDonne) {
  TCodePetitSuppression v;
  v.Table = b_.table;
  TOptionsVerification base(OV_Globale, false, {OV_AvecTrace});
  // A message already present is kept, and new ones are added after it on their own lines.
  IPtr<IResultat> erreur = NouvelleErreur("Table ESSAI");
  TVerificationArticles::VerifierArticles(&base, {&v}, erreur, {2}, b_.table);
  EXPECT_EQ(erreur->Message(), "Table ESSAI\r\nCode trop grand (Table TNetEssai ArticleNumero 2)");
  // No options in common with the request: nothing runs.
  TOptionsVerification vide(OV_Globale, false, {});
  IPtr<IResultat> aucune;
  TVerificationArticles::VerifierArticles(&vide, {&v}, aucune, {2}, b_.table);
  // Record 2 would fail if the check ran, so an empty result shows that it did not.
  EXPECT_FALSE(aucune);
}

}  // namespace
}  // namespace vt
