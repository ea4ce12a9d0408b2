#include "database/transactions/CommandeModification.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetDonnee.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Extensions of the two meta-informations, pointing at each other. They hold
// no reference: both meta-informations live in the registry.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public IAvecAliasCommande {
  VT_CLASSE(TDelegueAvecAliasCommande, TObjetInterfacable)
  VT_INTERFACES(IAvecAliasCommande)
 public:
  explicit TDelegueAvecAliasCommande(IMetaInfo* alias) : TObjetInterfacable(nullptr, true), alias_(alias) {}
  IPtr<IMetaInfo> MetaInfoAlias() override { return IPtr<IMetaInfo>(alias_); }

 private:
  IMetaInfo* alias_;
};

class TDelegueAliasCommande : public TObjetInterfacable, public IAliasCommande {
  VT_CLASSE(TDelegueAliasCommande, TObjetInterfacable)
  VT_INTERFACES(IAliasCommande)
 public:
  explicit TDelegueAliasCommande(IMetaInfo* commande) : TObjetInterfacable(nullptr, true), commande_(commande) {}
  IPtr<IMetaInfo> MetaInfoCommande() override { return IPtr<IMetaInfo>(commande_); }

 private:
  IMetaInfo* commande_;
};

}  // namespace

IPtr<IMetaInfoClasse> TClasseCommandeModification::CompleterMetaInfo() const {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = TClasseOrdreReseau::CompleterMetaInfo();
  if (meta && !Supports<IAvecAliasCommande>(meta.get())) {
    if (IPtr<IMetaInfo> alias = MetaInfoAlias()) {
      meta->AjouterExtension(IAvecAliasCommande::IID, Nouveau<TDelegueAvecAliasCommande>(alias.get()));
      alias->AjouterExtension(IAliasCommande::IID, Nouveau<TDelegueAliasCommande>(meta.get()));
    }
  }
  return meta;
}

TCommandeModification::TCommandeModification(TCustomNetDonnee* donnee)
    : TNotificationReseau(TGestionnaireInterlocuteurs::InterlocuteurLocal()),
      NomDonnee(donnee ? donnee->Nom() : std::string()) {
  // The journal keeps it until it is written: no idle pass may free it.
  SetCollecte(false);
}

IPtr<IResultat> TCommandeModification::Traiter() {
  TNetBase* base = BaseCourante();
  TCustomNetDonnee* donnee = base ? base->DonneeParNom(NomDonnee) : nullptr;
  if (!donnee) return NouvelleErreur(Format(CommandeModification_RS_DonneeNonTrouvee_S.Texte(), {ClassName()}));
  return donnee->TraiterCommande(this);
}

void TCommandeModification::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TNotificationReseau::EcrireRequete(formateur, format);
  formateur->EcrireString(NomDonnee);
}

void TCommandeModification::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TNotificationReseau::LireRequete(formateur, format);
  if (formateur->LireString(NomDonnee) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
}

}  // namespace vt
