#pragma once
// TCommandeModification: a journalled change of one data object of a base,
// appended to the base file after each committed transaction and replayed
// when the file is read. It is a network notification that names the data
// object it applies to; the object applies it. Each concrete command is
// written under a short alias ("MA", "MP") rather than its class name, which
// the base-file formatters swap on writing and reading; reading a command
// block makes only the classes that answer an alias.
//
// Request form: the synchronous byte (0: a command), the data object's name,
// then the concrete command's fields.

#include <string>

#include "database/network/OrdreReseau.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(CommandeModification_RS_DonneeNonTrouvee_S, "%s.Traiter : FNetDonnee non trouvée")

class TCustomNetDonnee;

// Answered by the meta-information of a command class: the alias it is written under.
struct IAvecAliasCommande : IInterface {
  VT_INTERFACE(IAvecAliasCommande, "{F820CAB7-61CB-4359-88EE-9530DA93E395}")
  virtual IPtr<IMetaInfo> MetaInfoAlias() = 0;
};
// Answered by an alias meta-information: the command class it stands for.
struct IAliasCommande : IInterface {
  VT_INTERFACE(IAliasCommande, "{DD33E7A4-1156-4ADD-8829-CD02BA0ED3C7}")
  virtual IPtr<IMetaInfo> MetaInfoCommande() = 0;
};

class TClasseCommandeModification : public TClasseOrdreReseau {
 public:
  using TClasseOrdreReseau::TClasseOrdreReseau;
  // The alias meta-information of the class; nil for an abstract command.
  virtual IPtr<IMetaInfo> MetaInfoAlias() const = 0;
  // Also links the class and its alias both ways.
  IPtr<IMetaInfoClasse> CompleterMetaInfo() const override;
};

class TCommandeModification : public TNotificationReseau {
  VT_CLASSE(TCommandeModification, TNotificationReseau)
 public:
  using Metaclasse = TClasseCommandeModification;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    IPtr<IMetaInfo> MetaInfoAlias() const override { return T::MetaInfoAlias(); }
  };
  static IPtr<IMetaInfo> MetaInfoAlias() { return nullptr; }

  // The virtual constructor of readers.
  using TNotificationReseau::TNotificationReseau;
  // A command on that data object, for the local interlocutor, owned by
  // whoever journals it.
  explicit TCommandeModification(TCustomNetDonnee* donnee);

  // Finds the data object by name in the current base and hands it the
  // command; an error when the base has none of that name.
  IPtr<IResultat> Traiter() override;

  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;

  std::string NomDonnee;
};

}  // namespace vt
