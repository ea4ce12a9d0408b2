#include "database/formats/NetFormatter.h"

#include "database/transactions/CommandeModification.h"

namespace vt {

int32_t TNetFormatter::EcrireMetaInfo(IMetaInfo* meta) {
  IPtr<IAvecAliasCommande> avecAlias;
  if (meta && Supports(meta, avecAlias))
    if (IPtr<IMetaInfo> alias = avecAlias->MetaInfoAlias()) return TBinaryFormatter::EcrireMetaInfo(alias.get());
  return TBinaryFormatter::EcrireMetaInfo(meta);
}

int32_t TNetFormatter::LireMetaInfo(IPtr<IMetaInfo>& meta) {
  int32_t n = TBinaryFormatter::LireMetaInfo(meta);
  IPtr<IAliasCommande> alias;
  if (meta && Supports(meta, alias))
    if (IPtr<IMetaInfo> commande = alias->MetaInfoCommande()) meta = commande;
  return n;
}

}  // namespace vt
