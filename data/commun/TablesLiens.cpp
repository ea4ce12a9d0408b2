/*
 * Looks up a table by name in a base and, from that, turns a reference to a record that is gone
 * into the verifier's error; both checks share one liveness test and differ only in their message.
 */
#include "data/commun/TablesLiens.h"

#include "database/bases/NetBase.h"
#include "foundation/text/Format.h"

namespace vt {

TNetXi* TableDeBase(TNetBase* base, std::string_view nom) {
  return base ? base->TableParNom(std::string(nom)) : nullptr;
}

namespace {
bool ArticleVivant(const TVerificationArticle& verificateur, const char* nomTable, uint32_t numero) {
  TNetXi* table = TableDeBase(verificateur.Base(), nomTable);
  // The pointer is tested first, since a nil base or unknown name leaves no table to ask.
  return table && table->ArticleExiste(numero);
}
}  // namespace

IPtr<IResultat> ExigerArticleVivant(const TVerificationArticle& verificateur, const char* nomTable, uint32_t numero,
                                    const TChaineRessource& texte) {
  if (ArticleVivant(verificateur, nomTable, numero)) return nullptr;
  return verificateur.CreerErreur(texte.Texte());
}

IPtr<IResultat> ExigerArticleVivantNumero(const TVerificationArticle& verificateur, const char* nomTable,
                                          uint32_t numero, const TChaineRessource& texte) {
  if (ArticleVivant(verificateur, nomTable, numero)) return nullptr;
  // With number 12, a %d in the text becomes 12 before the error is built.
  return verificateur.CreerErreur(Format(texte.Texte(), {numero}));
}

}  // namespace vt
