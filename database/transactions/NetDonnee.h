#pragma once
// TCustomNetDonnee: a named persistent data object of a base (a table, the
// base parameters). It is written to and read from its file in complete
// serialisation, as a header then a body, and applies the journalled
// modification commands addressed to it by name. This is the kernel's part:
// the base layer completes it (events, verification, selected writing).

#include <cstdint>
#include <string>

#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetDonnee_RS_ErreurSerialisation_S, "Erreur de sérialisation NetDonnee %s")
VT_TEXTE(NetDonnee_RS_ErreurDeserialisation_S, "Erreur de désérialisation NetDonnee %s")

class TNetBase;
class TCommandeModification;

class TCustomNetDonnee : public TObjetSerialisable {
  VT_CLASSE(TCustomNetDonnee, TObjetSerialisable)
 public:
  TCustomNetDonnee(TNetBase* base, std::string nomFichier, std::string nom);

  const std::string& Nom() const noexcept { return nom_; }
  TNetBase* Base() const noexcept { return base_; }
  const std::string& NomFichier() const noexcept { return nomFichier_; }
  void DefinirNomFichier(std::string nom) { nomFichier_ = std::move(nom); }

  // The version of the data (empty at creation).
  const TypeVersion& Version() const noexcept { return version_; }
  void DefinirVersion(uint32_t v1, uint32_t v2, uint32_t v3, uint32_t v4);

  // Applies a replayed command; answers its error, nil on success.
  virtual IPtr<IResultat> TraiterCommande(TCommandeModification* commande) { return nullptr; }

  // Header and body, each answering its error; nothing here.
  virtual IPtr<IResultat> LireEntete(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> LireDonnees(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> EcrireEntete(IFormatter* formateur) { return nullptr; }
  virtual IPtr<IResultat> EcrireDonnees(IFormatter* formateur) { return nullptr; }

  // The header then the body, both even when the first fails; their errors
  // are raised together, as EExceptionSerializationNetDonnee on writing and
  // EExceptionDeserializationNetDonnee on reading. No collect flag: the
  // content of a data block is the object's own.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  // Position among the tables of its base; -1 for a data object that is not one.
  int32_t IndexTable = -1;

 private:
  TNetBase* base_;
  std::string nomFichier_;
  std::string nom_;
  TypeVersion version_;
};

}  // namespace vt
