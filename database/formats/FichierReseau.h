#pragma once
// TFichierReseau: the physical file (or stream) of a base file, with the
// formatter through which it is read and written. The file object answers the
// formatter's interfaces itself: the formatter is an aggregated part of it.
//
// Open modes say what this program does with the file and what others may
// do while it is open. They hold between running programs: each opening
// takes open-file-description locks on two bytes far past any content, one
// that every opener shares (taken alone by an exclusive opener) and one that
// writers take alone and deny-writers share, so that two programs never
// write one base.
//
// A file replaced (Remplacer) is never removed first: its new content goes
// to a file beside it, under a GUID name, which is flushed to disk and then
// renamed over the old one when the content is complete (ViderTampons, or
// the end of the file object). Until then the old file stays whole; a file
// object freed by an exception drops the new content instead.

#include <cstdint>
#include <string>

#include "database/model/Possede.h"
#include "foundation/object/Exceptions.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(FichierReseau_RS_CreationImpossible_S, "Impossible de créer le fichier %s")
VT_TEXTE(FichierReseau_RS_OuvertureImpossible_SS, "Impossible d'ouvrir le fichier %s : %s")
VT_TEXTE(FichierReseau_RS_FichierPartage_S, "Le fichier %s est utilisé par un autre programme")
VT_TEXTE(FichierReseau_RS_ViderImpossible_S, "Impossible d'écrire le fichier %s sur le disque")
VT_TEXTE(FichierReseau_RS_RemplacementImpossible_S, "Impossible de remplacer le fichier %s")
VT_TEXTE(FichierReseau_RS_DossierNonVide_SS,
         "Le dossier %s n'a pas pu être écrit sur le disque : le fichier %s n'est pas assuré d'y rester")

// Another program holds the file in a mode that excludes the one asked.
VT_EXCEPTION(EFichierPartage, EFOpenError)

enum TypeModeOuvertureFichier : uint8_t {
  GOF_Aucun,
  GOF_LectureSeule,              // read; others may read and write
  GOF_LectureEcriture,           // read and write; others may read, not write
  GOF_LectureEcritureExclusive,  // read and write; others nothing
  GOF_LectureSeuleExclusive,     // read; others may read, not write (as GOF_Aucun)
};

// The access and share flags (fmOpen..., fmShare...) of an open mode.
uint16_t ModeFichier(TypeModeOuvertureFichier mode);

// A file on disk opened with an access and a share mode, the share mode held
// against other openers by locks.
class TFluxFichierPartage : public TFileStream {
  VT_CLASSE(TFluxFichierPartage, TFileStream)
 public:
  // Opens the file (created first when asked); EFOpenError (EFCreateError
  // when it could not be created), or EFichierPartage when another opener's
  // mode excludes this one. Closing the descriptor releases its locks.
  TFluxFichierPartage(const std::string& chemin, uint16_t mode, bool creer = false, bool exclusif = false);

  uint16_t Mode() const noexcept { return mode_; }
  // Writes what the system holds to the disk; EStreamError on failure.
  void Vider();
  // True while the system answers the file's times.
  bool DatesLisibles() const;
  // The file was renamed: it keeps its descriptor and its locks.
  void DefinirChemin(std::string chemin) { DefinirCheminFichier(std::move(chemin)); }

 private:
  uint16_t mode_;
};

class TFichierReseau : public TObjetInterfacable {
  VT_CLASSE(TFichierReseau, TObjetInterfacable)
 public:
  // A formatter of the class over a stream (owned when asked), raising
  // nothing on a short read. The class is TBinaryFormatter,
  // TBinaryFormatterWithSize or a base-file format.
  static TFichierReseau* CreerSurFlux(TStream* flux, TClass classeFormatteur, bool possedeFlux);
  // Opens the file in the mode. A missing file is created when creation is
  // allowed, else EFCreateError "Impossible de créer le fichier" with its
  // full name. With Remplacer an existing file receives a new content (see
  // above). With Reessayer a failed opening is tried again for a while.
  static TFichierReseau* CreerSurFichier(const std::string& nom, TypeModeOuvertureFichier mode, TClass classeFormatteur,
                                         bool creationAutorisee, bool remplacer, bool reessayer);
  // A new file holding the whole content of the source (whose formatter's
  // class serves when none is given).
  static TFichierReseau* CreerCopie(TFichierReseau* source, TClass classeFormatteur, const std::string& nom,
                                    TypeModeOuvertureFichier mode, bool creationAutorisee, bool remplacer,
                                    bool reessayer);

  // Made by the three operations above.
  TFichierReseau() : TObjetInterfacable(nullptr, false) {}
  ~TFichierReseau() override;

  // The file's interfaces are its formatter's.
  bool ChercherInterface(const TGUID& iid, void** obj) override;

  TBinaryFormatter* Formatter() const noexcept { return formateur_.get(); }
  TStream* Flux() const noexcept { return flux_; }
  // The file on disk; nil over a stream.
  TFluxFichierPartage* FluxFichier() const noexcept { return dynamic_cast<TFluxFichierPartage*>(flux_); }
  // True over a file whose times the system answers.
  bool Valide() const;

  // Writes the file to the disk, and completes a replacement: the new content
  // takes the file's name. EStreamError on failure (the old file then stays).
  void ViderTampons();
  // Drops a replacement in progress: the new content goes, the old file stays.
  void Abandonner();
  // True while a replaced file's new content is not yet under its name.
  bool RemplacementEnCours() const noexcept { return !cible_.empty(); }
  // Replaces the whole content at once: over a file, the content goes to a
  // file beside it, flushed and renamed over it, which stays open in the same
  // mode; over a stream, the stream is emptied and the content copied.
  // EStreamError on failure, the old content then being whole.
  void RemplacerContenu(TStream& contenu);

 private:
  void Attacher(TStream* flux, bool possedeFlux, TClass classeFormatteur);
  static TFichierReseau* Ouvrir(const std::string& nom, TypeModeOuvertureFichier mode, TClass classeFormatteur,
                                bool remplacer);

  TPossede<TBinaryFormatter> formateur_;
  // The formatter's stream: it follows flux_.
  TPossede<TStream> relais_;
  TStream* flux_ = nullptr;
  bool possedeFlux_ = false;
  // A replacement in progress: the file replaced (held open in the same mode
  // until the new content takes its name), and its full name.
  TPossede<TFluxFichierPartage> remplace_;
  std::string cible_;
  int exceptionsALaCreation_ = 0;
};

}  // namespace vt
