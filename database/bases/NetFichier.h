#pragma once
// TNetFichier: one file of a base, storing some of its data objects. It knows
// its extension (which names it among the base's files: data objects name the
// extension of the file that stores them), its full name, its data objects
// and its open physical file, and reads and writes itself through the format
// the registry chooses.
//
// Reads and writes always work on a memory copy, so the physical file is
// only touched by one whole read, one whole write or one append:
// - reading copies the whole file into memory and parses the copy;
// - a whole write builds the file in memory, writes it beside the file on
//   disk, flushes it and renames it over the file, so that a failure never
//   leaves a half-written base; the file it replaces is first kept under
//   the backup name the file gives (NomFichierAncien), and a backup that
//   cannot be made stops the write before anything changed;
// - the commands of a committed transaction are appended at the end.
//
// TNetFichierParametres is a file that also keeps the base parameters, and
// TNetControleBase the control file of a base: its first file, which says
// whether the base is shared by several parties.

#include <cstdint>
#include <string>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/model/Possede.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/ObjetEvent.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(NetFichier_RS_FichierInexistant_S, "Le fichier %s n'existe pas")
VT_TEXTE(NetFichier_RS_OuvertureImpossible_S, "Impossible d'ouvrir le fichier %s")
VT_TEXTE(NetFichier_RS_CreationImpossible_S, "Impossible de créer le fichier %s")
VT_TEXTE(NetFichier_RS_FichierOuvertInvalide, "Fichier ouvert invalide")
VT_TEXTE(NetFichier_RS_ReouvertureImpossible, "RéOuverture fichier impossible")
VT_TEXTE(NetFichier_RS_CopieImpossible_SS, "Impossible de copier le fichier %s en %s")
VT_TEXTE(NetFichier_RS_PasALire_SS, "Le fichier %s n'est pas à lire dans la version %s")
VT_TEXTE(NetFichier_RS_ErreurLecture_S, "TNetFichier.Lire : Erreur de lecture %s")
VT_TEXTE(NetFichier_RS_FormatInconnu, "TNetFichier.Lire : Format de fichier inconnu")
VT_TEXTE(NetFichier_RS_ErreurLectureDonnees, "Erreur de lecture donnees")
VT_TEXTE(NetFichier_RS_ErreurLectureCommandes_S, "%s : Erreur de lecture")
VT_TEXTE(NetFichier_RS_ErreurEcritureFichier_S, "TNetFichier.Ecrire : Erreur sur écriture %s")
VT_TEXTE(NetFichier_RS_ErreurEcriture_S, "%s : Erreur d'écriture")
VT_TEXTE(NetFichier_RS_AucuneClasseEcriture, "TNetFichier.Ecrire : Aucune classe d'écriture trouvée")
VT_TEXTE(NetFichier_RS_ErreurEcritureCommandes_S, "TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s")
VT_TEXTE(NetFichier_RS_SauvegardeImpossible_SS,
         "Impossible de garder la copie de sauvegarde %s du fichier %s : l'enregistrement est abandonné")
VT_TEXTE(NetFichier_RS_PasDeFichier, "Pas de fichier dans lequel écrire !!")
VT_TEXTE(NetFichier_RS_TransactionCoupee_S,
         "La dernière transaction enregistrée dans le fichier %s est incomplète (arrêt du programme ou disque "
         "plein pendant son écriture) : elle est ignorée, les précédentes sont lues")
VT_TEXTE(NetFichier_RS_CommandeEndommagee_S, "LireCommande %s : Erreur chargement")

class TNetBase;
class TCustomNetDonnee;

// Removes what interrupted saves, archives and restores left in a folder:
// temporary files of whole writes ("{GUID}" and the extension) that no
// program holds, and copies ("<name>.tmp<pid>", libzip's
// "<name>.tmp<pid>.XXXXXX", a restore's staging folder, <name> ending with
// ".vlt", ".smp" or ".zip") whose process is gone.
void SupprimerRestesDuDossier(const std::string& dossier, const std::string& extension);
// Removes the copies a whole write of this file (TFile::EcrireEnRemplacant)
// left beside it when its process died mid-way ("<file>.tmp<pid>", the pid
// gone); the copy of a program still running stays.
void SupprimerCopiesAbandonnees(const std::string& fichier);
// The same for the folder of the base file, whatever base of that folder
// is opened (the backup name is no longer needed).
void SupprimerRestesEnregistrement(const std::string& nom, const std::string& ancien);
class TCommandeModification;
class TNetFormatter;
class TCompresseurZip;
struct IProgression;

// Copies a file on disk whole: written beside the target, flushed, renamed
// over it. False when the source cannot be read or the target written.
bool CopierFichierDisque(const std::string& source, const std::string& cible);

struct INetFichier : IInterface {
  VT_INTERFACE(INetFichier, "{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}")
  virtual std::string NomFichier() = 0;
  virtual TNetBase* Base() = 0;
  virtual int32_t NombreDonnees() = 0;
  // Nil past the end.
  virtual TCustomNetDonnee* Donnee(int32_t index) = 0;
  // Writes the whole file again; answers the errors met.
  virtual IPtr<IResultat> Reecrire() = 0;
  // Flushes the open file to disk; EExceptionEcritureFichierPhysique on failure.
  virtual void ViderTampons() = 0;
};

// Answered by a file that keeps the base parameters, read and written
// through a formatter inside the "PARAM" block.
struct INetFichierParametres : IInterface {
  VT_INTERFACE(INetFichierParametres, "{1897C092-033C-4D61-ABE9-1490655F7CED}")
  virtual void DefinirEcritureComplete(bool valeur) = 0;
  virtual bool EcritureComplete() = 0;
  virtual IPtr<IResultat> LireParametres(IFormatter* formateur) = 0;
  virtual IPtr<IResultat> EcrireParametres(IFormatter* formateur) = 0;
  virtual IPtr<IResultat> EnregistrerParametres(bool sansArret, bool avecReprise) = 0;
  // The name of the file, which the base-parameters data object is stored in.
  virtual std::string NomFichierParametres() = 0;
};

// The class operations of files: the virtual constructor.
class TClasseNetFichier : public TClasseObjet {
 public:
  using TClasseObjet::TClasseObjet;
  virtual TNetFichier* Creer(TNetBase* base, const std::string& extension) const = 0;
};
using TClasseFichier = const TClasseNetFichier*;

class TNetFichier : public TObjetEvent, public INetFichier {
  VT_CLASSE(TNetFichier, TObjetEvent)
  VT_INTERFACES(INetFichier)
 public:
  using Metaclasse = TClasseNetFichier;
  template <class T>
  struct ImplMetaclasse : Metaclasse {
    using Metaclasse::Metaclasse;
    TNetFichier* Creer(TNetBase* base, const std::string& extension) const override {
      return Nouveau<T>(base, extension);
    }
  };

  // Given an extension (".vlt"), the file is named by the base; given a
  // name, the file takes it with its extension.
  TNetFichier(TNetBase* base, const std::string& nomOuExtension);
  ~TNetFichier() override;

  // The extension with its leading point.
  const std::string& Extension() const noexcept { return extension_; }
  // Replaces the extension, and the name's accordingly.
  void DefinirExtension(const std::string& extension);
  std::string NomFichier() override { return nom_; }
  // The given name with the file's extension; with garderExtension, a name
  // that has an extension gives it to the file. An empty name changes nothing.
  virtual void DefinirNom(const std::string& nom, bool garderExtension = false);
  TNetBase* Base() override { return base_; }

  int32_t NombreDonnees() override { return int32_t(donnees_.size()); }
  TCustomNetDonnee* Donnee(int32_t index) override;
  // Not owned; answers its 1-based position.
  int32_t AjouterDonnee(TCustomNetDonnee* donnee);
  void RetirerDonnee(TCustomNetDonnee* donnee);

  // The physical file, owned; nil while the file is closed.
  TFichierReseau* FichierPhysique() const noexcept { return physique_.get(); }
  void DefinirFichierPhysique(TFichierReseau* physique) {
    physique_.reset(physique);
    finCommandes_ = -1;
  }
  // The stream of the physical file; nil while the file is closed. A whole
  // write on disk replaces it: it is not to be kept across one.
  TStream* Flux() const noexcept;
  // Works on the stream given (the file takes it), memory for instance.
  void DefinirFlux(TStream* flux);
  bool EstOuvert() const noexcept { return physique_ != nullptr; }
  bool Existe() const;
  // Deletes the closed file when it exists; true when it is gone.
  bool Supprimer();
  // The size of the open stream, else of the file on disk.
  int64_t Taille();
  // Nothing when open already. A missing file or a failed open is an error.
  IPtr<IResultat> Ouvrir(TypeModeOuvertureFichier mode, bool reessayer = false);
  // Creates the file empty when missing, then opens it.
  virtual IPtr<IResultat> CreerFichierPhysique(TypeModeOuvertureFichier mode);
  void Fermer() {
    physique_.reset();
    finCommandes_ = -1;
  }
  void ViderTampons() override;
  // While the open file still answers the query of its state.
  bool FichierValide();
  // Nothing while the file is valid; with avecReouverture it is opened
  // again in the base's mode, else EExceptionEcritureFichier.
  virtual void Reouvrir(bool avecReouverture = true);
  // The number of the format the registry writes this file in.
  uint16_t FormatEcriture();

  // Whether the base, in its version, reads this file (three numbers): a
  // file without data object, and the control file, when its own version is
  // not later; another file when one of its objects' is not later.
  bool ALire();
  // The base's version as read in messages ("Version 7.0.7.5").
  static std::string TexteVersion(const TypeVersion& version);

  // Reads the file: from the source (a 32-bit size then the bytes), or the
  // whole open file. Each data object read adds its name to the list.
  // Non-fatal errors are answered; failures raise EExceptionLectureFichier
  // (or the abandon, missing-file and unknown-format exceptions as they are).
  IPtr<IResultat> Lire(TStream* source, std::vector<std::string>* nomsLus, IProgression* progression);
  // Writes the file whole: into the target (a 32-bit size then the bytes),
  // or over the open file as described above. With reessayer, a failed
  // physical write is tried once more after reopening the file.
  IPtr<IResultat> Ecrire(TStream* cible, IProgression* progression, bool reessayer);
  IPtr<IResultat> Reecrire() override { return Ecrire(nullptr, nullptr, false); }
  // Appends one CMD block per command; any failure raises EExceptionEcritureFichier.
  virtual void EcrireCommandes(const std::vector<TCommandeModification*>& commandes);

  // Copies the file (its open stream, else the file on disk) to the target,
  // with the file's extension when asked. The target is written beside and
  // renamed: an existing target is replaced only once the copy is complete.
  IPtr<IResultat> CopierVers(const std::string& cible, bool memeExtension);
  // Nil when the target is missing or can be opened for writing.
  IPtr<IResultat> VerifierCopiable(const std::string& cible, bool memeExtension);
  // The whole content as a 32-bit size then the bytes, the file being
  // opened for reading when closed (and closed again).
  void CopierDansFlux(IFormatter* cible);

  // An open file adds its stream to the archive under its full name; answers
  // whether the file exists (a closed file adds nothing and answers false).
  bool AjouterAuZip(TCompresseurZip& archive);

  // The name the file it replaces is kept under at each whole write; empty
  // for no backup.
  virtual std::string NomFichierAncien() { return {}; }

  // The four steps of reading and writing, each publishing its event.
  virtual IPtr<IResultat> DebutLecture();
  virtual IPtr<IResultat> FinLecture();
  virtual IPtr<IResultat> DebutEcriture();
  virtual IPtr<IResultat> FinEcriture();

  static TypeEventId EvenementDebutLecture();
  static TypeEventId EvenementFinLecture();
  static TypeEventId EvenementDebutEcriture();
  static TypeEventId EvenementFinEcriture();

 protected:
  virtual IPtr<IResultat> LireEntete(TNetFormatter* formateur);
  virtual IPtr<IResultat> LireDonnees(TNetFormatter* formateur, std::vector<std::string>* nomsLus,
                                      IProgression* progression);
  virtual IPtr<IResultat> LireCommandes(TNetFormatter* formateur);
  virtual void EcrireEntete(TNetFormatter* formateur);
  virtual IPtr<IResultat> EcrireDonnees(TNetFormatter* formateur, IProgression* progression);
  // A writer of the class the registry chooses for this file; nil when none.
  TNetFormatter* CreerFormateurEcriture(TStream* flux);

 private:
  IPtr<IResultat> LireMemoire(TMemoryStream& memoire, std::vector<std::string>* nomsLus, IProgression* progression);
  void EcrirePhysique(TMemoryStream& memoire);

  std::string extension_;
  TypeVersion version_;
  TNetBase* base_;
  std::string nom_;
  std::vector<TCustomNetDonnee*> donnees_;
  TPossede<TFichierReseau> physique_;
  // Where the next transaction goes: the end of the last whole one read or
  // appended; -1 for the end of the file (after a whole write).
  int64_t finCommandes_ = -1;
};

// A file that keeps the base parameters. When EcritureComplete, saving the
// parameters writes the whole file; otherwise only the parameter block is
// rewritten in place (the whole file when its size changed). Here the
// parameter content is every set of the base's dictionary, in the
// dictionary's order, each writing and reading itself.
class TNetFichierParametres : public TNetFichier, public INetFichierParametres {
  VT_CLASSE(TNetFichierParametres, TNetFichier)
  VT_INTERFACES(INetFichierParametres)
 public:
  // Out of line: inline, every unit that makes a file compiled them again.
  TNetFichierParametres(TNetBase* base, const std::string& nomOuExtension);
  ~TNetFichierParametres() override;

  void DefinirEcritureComplete(bool valeur) override { ecritureComplete_ = valeur; }
  bool EcritureComplete() override { return ecritureComplete_; }
  IPtr<IResultat> LireParametres(IFormatter* formateur) override;
  IPtr<IResultat> EcrireParametres(IFormatter* formateur) override;
  // A file that is not open raises EExceptionEcritureFichier; a failed
  // rewrite is tried once more after reopening with avecReprise. A write
  // failure raises EExceptionArretServeurNecessaire when the base is shared
  // and sansArret is false; otherwise it is dropped.
  IPtr<IResultat> EnregistrerParametres(bool sansArret, bool avecReprise) override;
  std::string NomFichierParametres() override { return NomFichier(); }

 private:
  IPtr<IResultat> EnregistrerParametresUneFois(bool avecReprise);
  bool ecritureComplete_ = true;
};

// The control file of a base: its first file. ModeClientServeur says the base
// is shared by several parties (its changes are then journalled), and the
// base clears ControleActif while it reads its files.
class TNetControleBase : public TNetFichierParametres, public INetControleBase {
  VT_CLASSE(TNetControleBase, TNetFichierParametres)
  VT_INTERFACES(INetControleBase)
 public:
  // The destructor, out of line, is the class's first virtual not written
  // here: its virtual table and inline members are compiled in its unit only.
  TNetControleBase(TNetBase* base, const std::string& nomOuExtension);
  ~TNetControleBase() override;

  bool FichierOuvert() override { return EstOuvert(); }
  bool ControleActif() override { return controleActif_; }
  void DefinirControleActif(bool valeur) override { controleActif_ = valeur; }
  bool ModeClientServeur() override { return modeClientServeur_; }
  void DefinirModeClientServeur(bool valeur) override { modeClientServeur_ = valeur; }

 private:
  bool modeClientServeur_ = true;
  bool controleActif_ = true;
};

}  // namespace vt
