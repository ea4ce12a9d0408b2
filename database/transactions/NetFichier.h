#pragma once
// TNetFichier: the file that stores data objects of a base, over a physical
// stream (a file on disk, or any stream given to it). Modification commands
// are appended at its end after each committed transaction; a failed append
// raises, so that memory and file never part silently. This is the kernel's
// part of the file; the base layer completes it (reading and writing the
// whole base, copies, archives, open modes).

#include <cstdint>
#include <string>
#include <vector>

#include "database/transactions/NetBase.h"
#include "database/transactions/Possede.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetFichier_RS_ErreurEcritureCommandes_S, "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s")
VT_TEXTE(NetFichier_RS_ErreurEcriture_S, "%s : Erreur d'écriture")
VT_TEXTE(NetFichier_RS_AucuneClasseEcriture, "TNetFichier.Ecrire : Aucune classe d'écriture trouvée")
VT_TEXTE(NetFichier_RS_ReouvertureImpossible, "RéOuverture fichier impossible")

class TNetBase;
class TCustomNetDonnee;
class TCommandeModification;
class TNetFormatter;

struct INetFichier : IInterface {
  VT_INTERFACE(INetFichier, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}")
  virtual std::string NomFichier() = 0;
  virtual void DefinirNom(const std::string& nom) = 0;
  virtual TNetBase* Base() = 0;
  virtual int32_t NombreDonnees() = 0;
  // Nil past the end.
  virtual TCustomNetDonnee* Donnee(int32_t index) = 0;
  // Rewrites the whole file; answers the errors met.
  virtual IPtr<IResultat> Reecrire() = 0;
  virtual void ViderTampons() = 0;
};

// Answered by a file that keeps the base parameters: the parameter sets are
// read and written through a formatter.
struct INetFichierParametres : IInterface {
  VT_INTERFACE(INetFichierParametres, "{1897C092-033C-4D61-ABE9-1490655F7CED}")
  virtual IPtr<IResultat> LireParametres(IFormatter* formateur) = 0;
  virtual IPtr<IResultat> EcrireParametres(IFormatter* formateur) = 0;
  virtual std::string NomFichierParametres() = 0;
};

class TNetFichier : public TObjetInterfacable, public INetFichier {
  VT_CLASSE(TNetFichier, TObjetInterfacable)
  VT_INTERFACES(INetFichier)
 public:
  TNetFichier(TNetBase* base, std::string nom);
  ~TNetFichier() override;

  std::string NomFichier() override { return nom_; }
  void DefinirNom(const std::string& nom) override { nom_ = nom; }
  TNetBase* Base() override { return base_; }
  int32_t NombreDonnees() override { return int32_t(donnees_.size()); }
  TCustomNetDonnee* Donnee(int32_t index) override;
  // Data objects stored in this file, not owned, in the order they were added.
  void AjouterDonnee(TCustomNetDonnee* donnee) { donnees_.push_back(donnee); }

  // The physical stream; nil while the file is closed.
  TStream* Flux() const noexcept { return flux_.get(); }
  // Works on a stream given (owned by the file).
  void DefinirFlux(TStream* flux) { flux_.reset(flux); }
  // Opens the file on disk for reading and writing, creating it when missing.
  virtual void Ouvrir();
  void Fermer() { flux_.reset(); }
  // Opens the file again after a failed write; EExceptionEcritureFichier
  // when it cannot be.
  virtual void Reouvrir();

  // Appends one CMD block per command at the end of the file, written first
  // into memory then copied at once. A closed file, a short copy or any
  // failure raises EExceptionEcritureFichier; a command that cannot be made
  // into a block raises EExceptionEcritureCommande.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& commandes);
  // Rewrites the whole file (header, parameters, data blocks) and flushes it;
  // answers the errors met.
  IPtr<IResultat> Reecrire() override;
  void ViderTampons() override {}

 protected:
  // A writer over a stream, of the class the registry chooses for this file;
  // nil when none accepts it.
  TNetFormatter* CreerFormateurEcriture(TStream* flux);

 private:
  TNetBase* base_;
  std::string nom_;
  std::vector<TCustomNetDonnee*> donnees_;
  TPossede<TStream> flux_;
};

// The control file of a base: the base's own file, which keeps its parameter
// sets (every set of the base's dictionary, in the dictionary's order, each
// written and read by itself) and answers the base's control.
class TNetFichierParametres : public TNetFichier, public INetFichierParametres, public INetControleBase {
  VT_CLASSE(TNetFichierParametres, TNetFichier)
  VT_INTERFACES(INetFichierParametres, INetControleBase)
 public:
  using TNetFichier::TNetFichier;
  IPtr<IResultat> LireParametres(IFormatter* formateur) override;
  IPtr<IResultat> EcrireParametres(IFormatter* formateur) override;
  std::string NomFichierParametres() override { return NomFichier(); }

  bool FichierOuvert() override { return Flux() != nullptr; }
  bool ControleActif() override;
  void DefinirControleActif(bool valeur) override;
  bool ModeClientServeur() override;
  void DefinirModeClientServeur(bool valeur) override;
};

}  // namespace vt
