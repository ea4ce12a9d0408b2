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
#include <string_view>

#include "database/network/OrdreReseau.h"
#include "foundation/serialisation/Serializable.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(CommandeModification_RS_DonneeNonTrouvee_S, "%s.Traiter : FNetDonnee non trouvée")

class TCustomNetDonnee;
class TNetBase;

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

  // Finds the data object by name in its base (BaseRejeu, else the current
  // base) and hands it the command; an error when the base has none of that
  // name.
  IPtr<IResultat> Traiter() override;

  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;

  std::string NomDonnee;
  // The base whose file holds the command, set when the file is read: its
  // commands change that base even when another one is current. Not serialised.
  TNetBase* BaseRejeu = nullptr;
};

// The head of one transaction in a base file: each commit appends, in one
// write, this command then the blocks of the transaction's commands. It
// tells a reader how many bytes of blocks follow and their checksum, so that
// a transaction cut by a crash or a full disk is recognised and dropped
// whole instead of being half applied. It names no data object, and
// replayed on its own it changes nothing.
//
// Request form, after that of every command: the number of commands, the
// size of their blocks and the checksum of those bytes, 32 bits each.
class TCommandeTransaction : public TCommandeModification {
  VT_CLASSE(TCommandeTransaction, TCommandeModification)
 public:
  using TCommandeModification::TCommandeModification;
  TCommandeTransaction(uint32_t nombre, std::string_view blocs);
  static IPtr<IMetaInfo> MetaInfoAlias();
  // The checksum of the blocks of a transaction.
  static uint32_t Controle(std::string_view blocs);

  IPtr<IResultat> Traiter() override { return nullptr; }
  void EcrireRequete(IFormatter* formateur, TClasseFormat format) override;
  void LireRequete(IFormatter* formateur, TClasseFormat format) override;

  uint32_t Nombre = 0;
  uint32_t Longueur = 0;
  uint32_t Somme = 0;
};

}  // namespace vt
