#pragma once
// Verifiers of a table's articles: each checks one rule on the table's
// current article, reports a message, and, when correction is asked, repairs
// the article by deleting or rewriting it. The base verification walks a
// table's articles and runs every verifier on each. An ignore object may
// exempt some articles.

#include <cstdint>
#include <string>
#include <vector>

#include "database/formats/NetXiVT.h"
#include "foundation/services/Verification.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(VerificationArticle_RS_Erreur_SSD, "%s (Table %s ArticleNumero %d)")
VT_TEXTE(VerificationArticle_RS_SuppressionEffectuee, "Suppression article effectuée")
VT_TEXTE(VerificationArticle_RS_SuppressionImpossible, "Suppression article impossible")
VT_TEXTE(VerificationArticle_RS_ModificationEffectuee, "Modification article effectuée")
VT_TEXTE(VerificationArticle_RS_ModificationImpossible, "Modification article impossible")

class TOptionsVerificationArticle : public TOptionsVerification {
  VT_CLASSE(TOptionsVerificationArticle, TOptionsVerification)
 public:
  using TOptionsVerification::TOptionsVerification;
  int32_t Corrections = 0;    // made on the current article
  bool Continuer = true;      // the article must be verified again
  bool ArticleSuivant = true;  // the walk may go on to the next article
};

struct IIgnorerVerificationArticle : IInterface {
  VT_INTERFACE(IIgnorerVerificationArticle, "{4CD7DDB9-6E99-4A28-A9FA-7992ECB3C195}")
  // True when the article is exempt from verification.
  virtual bool AIgnorer(uint32_t numero, const void* xi) = 0;
};

class TIgnorerVerificationArticle : public TObjetInterfacable, public IIgnorerVerificationArticle {
  VT_CLASSE(TIgnorerVerificationArticle, TObjetInterfacable)
  VT_INTERFACES(IIgnorerVerificationArticle)
 public:
  TIgnorerVerificationArticle() : TObjetInterfacable(nullptr, true) {}
};

class TVerificationArticle : public TCustomVerifiable {
  VT_CLASSE(TVerificationArticle, TCustomVerifiable)
 public:
  explicit TVerificationArticle(IIgnorerVerificationArticle* ignorer = nullptr);
  // Out of line, as the kinds' below: inline, every unit that declares a
  // verifier compiled them again.
  ~TVerificationArticle() override;

  // Checks the table's current article; nil when its rule holds.
  virtual IPtr<IResultat> VerifierArticle(TOptionsVerificationArticle* options) { return nullptr; }
  // Repairs the article; here nothing, and the article is not checked again.
  virtual IPtr<IResultat> Corriger(TOptionsVerificationArticle* options);
  // Deletes or rewrites the current article through the table; answers what was done.
  IPtr<IResultat> TesterSuppression();
  IPtr<IResultat> TesterModification(const void* xi);
  // A verifier stays active whatever it finds.
  void ApresEchec(TOptionsVerification*, TResultat*) override {}

  TNetBase* Base() const;
  // "message (Table class ArticleNumero n)", the current article when 0.
  IPtr<IResultat> CreerErreur(const std::string& message, uint32_t numero = 0) const;

  TNetXiVT* Table = nullptr;
  IPtr<IIgnorerVerificationArticle> Ignorer;
};

class TVerificationArticleCorrectionSuppression : public TVerificationArticle {
  VT_CLASSE(TVerificationArticleCorrectionSuppression, TVerificationArticle)
 public:
  explicit TVerificationArticleCorrectionSuppression(IIgnorerVerificationArticle* ignorer = nullptr);
  ~TVerificationArticleCorrectionSuppression() override;
  // Deletes the article; its verification is over.
  IPtr<IResultat> Corriger(TOptionsVerificationArticle* options) override;
};

class TVerificationArticleCorrectionModification : public TVerificationArticle {
  VT_CLASSE(TVerificationArticleCorrectionModification, TVerificationArticle)
 public:
  explicit TVerificationArticleCorrectionModification(IIgnorerVerificationArticle* ignorer = nullptr);
  ~TVerificationArticleCorrectionModification() override;
  // Repairs a copy of the current record.
  virtual void CorrigerArticle(void* xi) = 0;
  // Rewrites the article with the repaired copy; its verification is over.
  IPtr<IResultat> Corriger(TOptionsVerificationArticle* options) override;
};

// Opens a verifier of one rule over the class Parent: its class reference,
// the parent's constructors and its check; VT_VERIFICATEUR_CORRIGEANT adds
// its own repair. What else it holds follows it.
//
//   class TVerificateurMatiereBoolean : public TVerificationArticle {
//     VT_VERIFICATEUR_CORRIGEANT(TVerificateurMatiereBoolean, TVerificationArticle)
//   };
#define VT_VERIFICATEUR(Nom, Parent) \
  VT_CLASSE(Nom, Parent)             \
 public:                             \
  using Parent::Parent;              \
  ::vt::IPtr<::vt::IResultat> VerifierArticle(::vt::TOptionsVerificationArticle* options) override;
#define VT_VERIFICATEUR_CORRIGEANT(Nom, Parent) \
  VT_VERIFICATEUR(Nom, Parent)                  \
  ::vt::IPtr<::vt::IResultat> Corriger(::vt::TOptionsVerificationArticle* options) override;

class TVerificationArticles : public TClasseNonInstanciable {
  VT_CLASSE(TVerificationArticles, TClasseNonInstanciable)
 public:
  // Runs one verifier on the table's current article, correcting and
  // checking again as asked; messages gather, one a line.
  static void VerifierArticleCourant(TVerificationArticle* verificateur, TOptionsVerificationArticle* options,
                                     std::string& messages);
  // Runs the verifiers on each article of the numbers that still exists. The
  // messages become the error (after the message of an error already given).
  static void VerifierArticles(TOptionsVerification* optionsBase, const std::vector<TVerificationArticle*>& verificateurs,
                               IPtr<IResultat>& erreur, const TCardinalDynArray& numeros, TNetXiVT* table);
};

}  // namespace vt
