/*
 * Carries journalled changes from the base file back to the data objects they belong to.
 * Completing a command class's meta-information ties it to its alias in both directions, so a
 * writer can go from class to alias and a reader from alias to class. Once read, a command looks
 * up its data object by name and passes itself to it. A transaction's head shares the same request
 * form but adds a count, a length and a checksum of the blocks that follow.
 */
#include "database/transactions/CommandeModification.h"

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetDonnee.h"
#include "database/transactions/ResultatsBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/MethodesMathematique.h"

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
  // Left uncounted because the two delegates point at each other's meta-information: counted
  // pointers on both sides would form a cycle.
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
  // Makes repeated calls harmless: both extensions are added together below, so finding the one on
  // the class shows the link is already made. A nil alias leaves the class unlinked.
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
  TNetBase* base = BaseRejeu ? BaseRejeu : BaseCourante();
  TCustomNetDonnee* donnee = base ? base->DonneeParNom(NomDonnee) : nullptr;
  // Reached both when there is no base at all and when the base has no object of that name; the
  // message carries the command's class, not the missing name.
  if (!donnee) return NouvelleErreur(Format(CommandeModification_RS_DonneeNonTrouvee_S.Texte(), {ClassName()}));
  return donnee->TraiterCommande(this);
}

void TCommandeModification::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TNotificationReseau::EcrireRequete(formateur, format);
  formateur->EcrireString(NomDonnee);
}

// Fields must be read in exactly the order EcrireRequete writes them, the inherited part first.
void TCommandeModification::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TNotificationReseau::LireRequete(formateur, format);
  if (formateur->LireString(NomDonnee) < 0) throw EReadError(Flux_RS_ErreurLecture.Texte());
}

// ---- TCommandeTransaction -----------------------------------------------------------------

TCommandeTransaction::TCommandeTransaction(uint32_t nombre, std::string_view blocs)
    : TCommandeModification(static_cast<TCustomNetDonnee*>(nullptr)),
      Nombre(nombre),
      Longueur(uint32_t(blocs.size())),
      Somme(Controle(blocs)) {}

IPtr<IMetaInfo> TCommandeTransaction::MetaInfoAlias() {
  // This alias identifies the head in saved files, so changing it would stop existing ones from
  // being recognised.
  return TSingletonMetaInfo::DeclarerMetaInfo(GuidDe("{9D3F6A27-51C8-4E0B-8A74-0C2E6B1D5F93}"), "MT");
}

uint32_t TCommandeTransaction::Controle(std::string_view blocs) {
  return TMethodesMathematique::Crc32(blocs.data(), blocs.size());
}

void TCommandeTransaction::EcrireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::EcrireRequete(formateur, format);
  formateur->EcrireCardinal(Nombre);
  formateur->EcrireCardinal(Longueur);
  formateur->EcrireCardinal(Somme);
}

void TCommandeTransaction::LireRequete(IFormatter* formateur, TClasseFormat format) {
  TCommandeModification::LireRequete(formateur, format);
  // The first field that does not answer 4 bytes ends the chain and raises, leaving the later
  // fields as they were.
  if (formateur->LireCardinal(Nombre) != 4 || formateur->LireCardinal(Longueur) != 4 ||
      formateur->LireCardinal(Somme) != 4)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
}

namespace {
// Commands may be read before any was made here.
[[maybe_unused]] const bool classeTransactionEnregistree = [] {
  // Runs at static initialisation, so the alias already leads to its class when a file is read.
  TCommandeTransaction::ReferenceClasse().CompleterMetaInfo();
  return true;
}();
}  // namespace

}  // namespace vt
