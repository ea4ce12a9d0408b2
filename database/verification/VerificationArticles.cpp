/*
 * Runs a list of checkers over chosen articles of a table and gathers their messages into one
 * error. For each article the record is loaded, then each checker tests it in a loop that can
 * correct and test again. The shared options object steers everything: Continuer repeats the
 * current checker, Arret ends the work on the article, ArticleSuivant allows the next one.
 * Corrections go through the table's own delete and modify operations, and their outcome is
 * reported as a further message.
 */
#include "database/verification/VerificationArticles.h"

#include <vector>

#include "database/transactions/ResultatsBase.h"
#include "database/xi/Xi.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utilitaires.h"

namespace vt {

namespace {
void Ajouter(std::string& messages, const std::string& message) {
  if (!messages.empty()) messages += SautDeLigne(SDL_CRLF);
  messages += message;
}
}  // namespace

TVerificationArticle::TVerificationArticle(IIgnorerVerificationArticle* ignorer)
    : TCustomVerifiable(true, nullptr), Ignorer(ignorer) {
  AjouterOptions(OV_Globale, {OV_AvecCorrection});
  AjouterOptions(OV_Partielle, {OV_AvecCorrection});
}
TVerificationArticle::~TVerificationArticle() = default;

TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression(
    IIgnorerVerificationArticle* ignorer)
    : TVerificationArticle(ignorer) {}
TVerificationArticleCorrectionSuppression::~TVerificationArticleCorrectionSuppression() = default;

TVerificationArticleCorrectionModification::TVerificationArticleCorrectionModification(
    IIgnorerVerificationArticle* ignorer)
    : TVerificationArticle(ignorer) {}
TVerificationArticleCorrectionModification::~TVerificationArticleCorrectionModification() = default;

TNetBase* TVerificationArticle::Base() const { return Table ? Table->Base() : nullptr; }

IPtr<IResultat> TVerificationArticle::CreerErreur(const std::string& message, uint32_t numero) const {
  // Number 0 stands for the current article, when the table has a store to ask.
  if (numero == 0 && Table && Table->Xi()) numero = XiArticleCourant(Table->Xi());
  return NouvelleErreur(Format(VerificationArticle_RS_Erreur_SSD.Texte(),
                               {message, Table ? Table->ClassName() : std::string(), numero}));
}

// Without a correction of its own, a checker stops after one error: testing the unchanged article
// again would find the same error for ever.
IPtr<IResultat> TVerificationArticle::Corriger(TOptionsVerificationArticle* options) {
  options->Continuer = false;
  return nullptr;
}

IPtr<IResultat> TVerificationArticle::TesterSuppression() {
  // Taken before the deletion, so that the message names the article deleted.
  const uint32_t numero = XiArticleCourant(Table->Xi());
  bool fait = false;
  try {
    // A nil result means success; a refusal and a standard exception both end in the "impossible"
    // message.
    fait = !Table->SupprimerArticle(numero);
  } catch (const std::exception&) {
  }
  return CreerErreur(fait ? VerificationArticle_RS_SuppressionEffectuee.Texte()
                          : VerificationArticle_RS_SuppressionImpossible.Texte(),
                     numero);
}

IPtr<IResultat> TVerificationArticle::TesterModification(const void* xi) {
  const uint32_t numero = XiArticleCourant(Table->Xi());
  bool fait = false;
  try {
    fait = !Table->ModifierArticle(numero, xi);
  } catch (const std::exception&) {
  }
  return CreerErreur(fait ? VerificationArticle_RS_ModificationEffectuee.Texte()
                          : VerificationArticle_RS_ModificationImpossible.Texte(),
                     numero);
}

IPtr<IResultat> TVerificationArticleCorrectionSuppression::Corriger(TOptionsVerificationArticle* options) {
  IPtr<IResultat> r = TesterSuppression();
  // The article may be gone, so the remaining checkers must not run on it.
  options->Arret = true;
  return r;
}

IPtr<IResultat> TVerificationArticleCorrectionModification::Corriger(TOptionsVerificationArticle* options) {
  // The correction works on a copy, leaving the table's current record as it was until
  // ModifierArticle receives the new content.
  std::vector<uint8_t> copie(Table->TailleXi());
  XiLireDans(Table->Xi(), XiArticleCourant(Table->Xi()), copie.data());
  CorrigerArticle(copie.data());
  IPtr<IResultat> r = TesterModification(copie.data());
  options->Arret = true;
  return r;
}

void TVerificationArticles::VerifierArticleCourant(TVerificationArticle* verificateur,
                                                   TOptionsVerificationArticle* options, std::string& messages) {
  if (!verificateur || !options || !verificateur->GetActive()) return;
  TNetXiVT* table = verificateur->Table;
  // Continuer and the count start afresh for each checker, but Arret is left to the caller, which
  // resets it for each article.
  options->Corrections = 0;
  options->Continuer = true;
  const uint32_t numero = XiArticleCourant(table->Xi());
  if (verificateur->Ignorer && verificateur->Ignorer->AIgnorer(numero, table->Xi())) return;
  // Existence is tested at each turn because a correction may have deleted the article. A Corriger
  // that leaves Continuer true and Arret false has its work checked again, until VerifierArticle
  // answers nil.
  while (options->Continuer && !options->Arret && table->ArticleExiste(numero)) {
    IPtr<IResultat> erreur = verificateur->VerifierArticle(options);
    if (!erreur) break;
    Ajouter(messages, erreur->Message());
    // Tested before the correction option: with both set, the error is reported and nothing is
    // corrected.
    if (options->Options.Contient(OV_ArretSurErreur)) {
      options->Arret = true;
      break;
    }
    if (options->Options.Contient(OV_AvecCorrection)) {
      ++options->Corrections;
      if (IPtr<IResultat> correction = verificateur->Corriger(options)) Ajouter(messages, correction->Message());
    } else {
      options->Continuer = false;
    }
  }
}

void TVerificationArticles::VerifierArticles(TOptionsVerification* optionsBase,
                                             const std::vector<TVerificationArticle*>& verificateurs,
                                             IPtr<IResultat>& erreur, const TCardinalDynArray& numeros,
                                             TNetXiVT* table) {
  if (!optionsBase || !table || !table->Xi()) return;
  TypeOptionsVerification effectives = optionsBase->Options;
  IPtr<IVerifiable> verifiable;
  // A table that is itself verifiable combines its own options for this scope with those
  // requested; an empty outcome means nothing to do.
  if (Supports(table->Identite(), verifiable)) effectives = verifiable->GetOptions(optionsBase->Portee) * effectives;
  if (effectives.EstVide()) return;

  TOptionsVerificationArticle options(optionsBase->Portee, false, effectives);
  const bool arretSurErreur = effectives.Contient(OV_ArretSurErreur);
  std::string messages;
  for (uint32_t numero : numeros) {
    // Checkers work on the current article of their own Table, so they must be bound to the table
    // read here. A number that cannot be read is skipped without a message.
    if (!XiLire(table->Xi(), numero)) continue;
    options.Arret = false;
    bool finDuParcours = false;
    for (TVerificationArticle* verificateur : verificateurs) {
      VerifierArticleCourant(verificateur, &options, messages);
      if (options.Arret) {
        // Arret after a correction only moves on to the next article; with OV_ArretSurErreur it
        // ends the whole run.
        finDuParcours = arretSurErreur;
        break;
      }
    }
    if (finDuParcours || !options.ArticleSuivant) break;
  }
  if (messages.empty()) return;
  // An error already held by the caller keeps its text in front; when no message was gathered, it
  // is left untouched.
  erreur = NouvelleErreur(erreur ? erreur->Message() + std::string(SautDeLigne(SDL_CRLF)) + messages : messages);
}

}  // namespace vt
