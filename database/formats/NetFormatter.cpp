/*
 * Swaps command classes for their aliases when names are written, and back when they are read.
 * Reading a command arms a flag that makes the next name strict; names read without it also accept
 * ordinary classes.
 */
#include "database/formats/NetFormatter.h"

#include <utility>

#include "database/model/Possede.h"
#include "database/transactions/CommandeModification.h"
#include "foundation/text/Format.h"

namespace vt {

int32_t TNetFormatter::EcrireMetaInfo(IMetaInfo* meta) {
  IPtr<IAvecAliasCommande> avecAlias;
  if (meta && Supports(meta, avecAlias))
    if (IPtr<IMetaInfo> alias = avecAlias->MetaInfoAlias()) return TBinaryFormatter::EcrireMetaInfo(alias.get());
  return TBinaryFormatter::EcrireMetaInfo(meta);
}

int32_t TNetFormatter::LireMetaInfo(IPtr<IMetaInfo>& meta) {
  // The flag is consumed by one name, so names nested inside the command follow the ordinary path.
  const bool aliasExige = std::exchange(aliasExige_, false);
  if (aliasExige) {
    // The name is checked before it may make anything: only an alias
    // registered by a command class stands for a command.
    meta = nullptr;
    std::string nom;
    int32_t n = LireString(nom);
    IPtr<IMetaInfo> lu = n >= 0 ? TSingletonMetaInfo::MetaInfoParNom(nom) : nullptr;
    IPtr<IAliasCommande> alias;
    // Refuses an unknown name, a known class that is no alias, and an alias without a command; the
    // last test also fills the result.
    if (!lu || !Supports(lu, alias) || !(meta = alias->MetaInfoCommande()))
      throw EReadError(Format(NetFormatter_RS_CommandeInconnue_S.Texte(), {nom}));
    return n;
  }
  int32_t n = TBinaryFormatter::LireMetaInfo(meta);
  IPtr<IAliasCommande> alias;
  if (meta && Supports(meta, alias))
    if (IPtr<IMetaInfo> commande = alias->MetaInfoCommande()) meta = commande;
  return n;
}

TCommandeModification* TNetFormatter::LireObjetCommande(TClasseFormat format) {
  aliasExige_ = true;
  TPossede<TObject> objet;
  try {
    objet.reset(LireObjet(format));
  } catch (...) {
    // Reading may fail before any name consumes the flag; left set, it would make a later ordinary
    // read strict.
    aliasExige_ = false;
    throw;
  }
  aliasExige_ = false;
  auto* commande = dynamic_cast<TCommandeModification*>(objet.get());
  if (!commande) throw EReadError(Flux_RS_ErreurLecture.Texte());
  // Ownership passes to the caller only after the cast succeeds; until then a failure frees the
  // object.
  objet.release();
  return commande;
}

}  // namespace vt
