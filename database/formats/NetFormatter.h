#pragma once
// TNetFormatter: the binary formatter of base files, the base of every
// base-file format. The operations of a format answer false, 0 or nothing
// here; each format gives its own.
//
// Commands are written under their alias ("MA", "MP") rather than their
// class name, and an alias read stands for its class. A command block makes
// nothing but a command: any other name is refused before an object is made.

#include <cstdint>
#include <string>
#include <vector>

#include "database/bases/NetFichier.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/services/Resultat.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetFormatter_RS_CommandeInconnue_S, "Commande inconnue dans le fichier : %s")

class TNetFormatter;
class TCustomNetDonnee;
class TCommandeModification;
class TNetXi;

// The class operations of formats.
class TClasseNetFormatter : public TClasseObjet {
 public:
  using TClasseObjet::TClasseObjet;
  // Whether the format reads a file starting with that number.
  virtual bool PeutLire(uint16_t numeroFormat, const std::string& nomFichier, TStream* flux) const = 0;
  // Whether the format writes that file.
  virtual bool PeutEcrire(INetFichier* fichier) const = 0;
  virtual uint16_t NumeroFormat() const = 0;
  // A formatter of the class over the stream (not owned), working for the file.
  virtual TNetFormatter* Creer(TStream* flux, INetFichier* fichier) const = 0;
};
using TClasseFormatteur = const TClasseNetFormatter*;

class TNetFormatter : public TBinaryFormatter {
  VT_CLASSE(TNetFormatter, TBinaryFormatter)
 public:
  using Metaclasse = TClasseNetFormatter;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    bool PeutLire(uint16_t numero, const std::string& nom, TStream* flux) const override {
      return T::PeutLire(*this, numero, nom, flux);
    }
    bool PeutEcrire(INetFichier* fichier) const override { return T::PeutEcrire(fichier); }
    uint16_t NumeroFormat() const override { return T::NumeroFormat(); }
    TNetFormatter* Creer(TStream* flux, INetFichier* fichier) const override {
      if constexpr (std::is_abstract_v<T>) return nullptr;
      else return Nouveau<T>(flux, fichier);
    }
  };

  TNetFormatter(TStream* flux, INetFichier* fichier) : TBinaryFormatter(flux), fichier_(fichier) {}
  // On the stream of another formatter.
  explicit TNetFormatter(IFormatter* formateur) : TBinaryFormatter(formateur ? formateur->Flux() : nullptr) {}

  // Class operations, given the class they are asked of.
  static bool PeutLire(const TClasseNetFormatter&, uint16_t, const std::string&, TStream*) { return false; }
  static bool PeutEcrire(INetFichier*) { return false; }
  static uint16_t NumeroFormat() { return 0; }

  // The reading of a file: its header (answering its error), then its data
  // blocks while DonneeSuivante, then its command blocks while CommandeSuivante.
  virtual IPtr<IResultat> LireEntete() { return nullptr; }
  virtual bool DonneeSuivante() { return false; }
  // The data object read, its error answered.
  virtual IPtr<IResultat> LireDonnee(TCustomNetDonnee*& donnee) { return nullptr; }
  virtual bool CommandeSuivante() { return false; }
  // The command read, owned by the caller.
  virtual TCommandeModification* LireCommande() { return nullptr; }
  virtual void EcrireEntete() {}
  virtual IPtr<IResultat> EcrireDonnee(TCustomNetDonnee* donnee) { return nullptr; }
  virtual void EcrireCommande(TCommandeModification* commande) {}
  // Checks a loaded table against its file.
  virtual IPtr<IResultat> VerifierDonnee(TNetXi* table) { return nullptr; }
  // Rewrites the header and the parameters in place.
  virtual IPtr<IResultat> ReecrireParametres() { return nullptr; }
  // 1 when read, a negative answer otherwise.
  virtual int32_t LireVersion(TypeVersion& version) = 0;
  virtual int32_t TailleEntete() { return 0; }

  INetFichier* Fichier() const noexcept { return fichier_.get(); }
  const TClasseNetFormatter& ClasseFormatteur() const noexcept {
    return static_cast<const TClasseNetFormatter&>(ClassType());
  }

  // The alias of a command class instead of its name, and back.
  int32_t EcrireMetaInfo(IMetaInfo* meta) override;
  int32_t LireMetaInfo(IPtr<IMetaInfo>& meta) override;
  // The command at the position, named by its alias; EReadError for any
  // other name, before anything is made. Owned by the caller.
  TCommandeModification* LireObjetCommande(TClasseFormat format);

 private:
  IPtr<INetFichier> fichier_;
  // The next name read must be a command's alias.
  bool aliasExige_ = false;
};

}  // namespace vt
