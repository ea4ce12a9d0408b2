#include "data/commun/TablesLiens.h"

#include "database/bases/NetBase.h"

namespace vt {

TNetXi* TableDeBase(TNetBase* base, std::string_view nom) {
  return base ? base->TableParNom(std::string(nom)) : nullptr;
}

IPtr<IResultat> ExigerArticleVivant(const TVerificationArticle& verificateur, const char* nomTable, uint32_t numero,
                                    const TChaineRessource& texte) {
  TNetXi* table = TableDeBase(verificateur.Base(), nomTable);
  if (table && table->ArticleExiste(numero)) return nullptr;
  return verificateur.CreerErreur(texte.Texte());
}

}  // namespace vt
