#pragma once
// What the verifiers of the link tables check, written once: the record a
// link names must still be in its table of the same base. A verifier's
// VerifierArticle becomes one call naming the link's field, the table it
// points into and the message of the refusal.
//
//   IPtr<IResultat> TVerificateurDemandeDeLien::VerifierArticle(TOptionsVerificationArticle*) {
//     return VerifierLien(*this, &TypeLienXi::Demande, "DEMRESERVATION", SupLien_RS_Demande);
//   }

#include <cstdint>

#include "database/verification/VerificationArticles.h"
#include "foundation/text/Textes.h"

namespace vt {

class TNetBase;

// The table of that name in the base; nil without a base or such a table.
TNetXi* TableDeBase(TNetBase* base, const char* nom);

// Nil when `numero` is a live record of table `nomTable` in the verifier's
// base; the verifier's error with `texte` otherwise (a missing table too).
IPtr<IResultat> ExigerArticleVivant(const TVerificationArticle& verificateur, const char* nomTable, uint32_t numero,
                                    const TChaineRessource& texte);

// The same for the field `champ` of the current record of the verifier's
// table. A verifier hung on a table that is not a Table checks nothing.
template <class Table = TNetXiVT, class R>
IPtr<IResultat> VerifierLien(const TVerificationArticle& verificateur, uint32_t R::*champ, const char* nomTable,
                             const TChaineRessource& texte) {
  if (!dynamic_cast<Table*>(verificateur.Table)) return nullptr;
  const uint32_t numero = static_cast<const R*>(verificateur.Table->Xi())->*champ;
  return ExigerArticleVivant(verificateur, nomTable, numero, texte);
}

}  // namespace vt
