#pragma once
// Zip archives of a base: a base file with its companion files (same name,
// other extensions, less the excluded ones) and, on demand, its folders of
// attached documents, letter templates and sent letters, packed into a
// standard zip archive and unpacked again under a name of the user's choice.
// The same packing prepares the base attached to a support request.
//
// Restoring never writes outside the chosen folder: an archive whose items
// name an absolute path, a drive or a ".." step, or whose items would be
// written through a symbolic link of that folder, is refused before anything
// is extracted. Each item is extracted beside, then renamed into place.
//
// What the user chooses (files, folders, options) comes through the ports
// below, which the screens fill; questions and messages go through the
// message-box hook, and wait screens through the wait hooks.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "database/bases/CompresseurZip.h"
#include "foundation/text/Textes.h"

struct zip;

namespace vt {

class TNetBase;

VT_TEXTE(ArchivesZip_EcrZipCompactageEnCours, "Compactage en cours...")
VT_TEXTE(ArchivesZip_EcrZipDecompactageBaseCours, "Décompactage de la base en cours...")
VT_TEXTE(ArchivesZip_EcrZipArchive, "_archive")
VT_TEXTE(ArchivesZip_EcrZipArchivageImpossible, "Archivage impossible")
VT_TEXTE(ArchivesZip_EcrAffEnvoiBaseAssistanceBaseEnCoursDUtilisation,
         "La base est en cours d'utilisation par un autre programme. Fermez-la et recommencez.")
VT_TEXTE(ArchivesZip_EcrZipDesirezEnregistrerBase, "La base a été modifiée. Désirez-vous l'enregistrer avant de l'archiver ?")
VT_TEXTE(ArchivesZip_EcrZipEstPresentSurDisqueDesirezEcraser, "%s est présent sur le disque. Désirez-vous l'écraser ?")
VT_TEXTE(ArchivesZip_SupDocJointNomRepartoire, "DocumentsJoints")
VT_TEXTE(ArchivesZip_SupLettreTypeNomRepartoire, "LettresTypes")
VT_TEXTE(ArchivesZip_SupCourrierEnvoyeNomRepartoire, "CourriersEnvoyes")
VT_TEXTE(ArchivesZip_ArchiveIllisible_S, "L'archive %s ne peut pas être lue")
VT_TEXTE(ArchivesZip_ElementDangereux_S, "L'archive contient un élément qui sortirait du dossier choisi : %s")
VT_TEXTE(ArchivesZip_EcritureImpossible_S, "Impossible d'écrire le fichier %s")
VT_TEXTE(ArchivesZip_ElementImpossible_S,
         "L'archive contient un élément qui ne peut pas être écrit à sa place (nom trop long, ou fichier et "
         "dossier de même nom) : %s")
VT_TEXTE(ArchivesZip_ArchiveSansBase_S,
         "L'archive %s ne contient aucune base (fichier .vlt ou .smp) : elle ne peut pas être restaurée")
VT_TEXTE(ArchivesZip_LienSurLeChemin_S,
         "%s est un lien symbolique : la restauration n'écrit que dans le dossier choisi et ne suit aucun lien. "
         "Supprimez ou renommez ce lien et recommencez.")
VT_TEXTE(ArchivesZip_CibleUtilisee_S, "Le fichier %s est ouvert par un autre programme. Fermez-le et recommencez.")
VT_TEXTE(ArchivesZip_PlaceInsuffisante_S, "Pas assez de place sur le disque pour restaurer l'archive %s")
VT_TEXTE(ArchivesZip_MemoireInsuffisante, "Mémoire insuffisante : l'archive n'a pas été restaurée")
VT_TEXTE(ArchivesZip_RestaurationImpossible_SS, "Restauration de l'archive %s impossible : %s")
VT_TEXTE(ArchivesZip_EcrAffEnvoiBaseAssistanceVoulezVousEnregistrerBase,
         "La base a été modifiée. Voulez-vous l'enregistrer avant de l'envoyer ?")

// The zip writer of the base files, over libzip. A file is stored under its
// name alone, or, when a base folder is set, under its path relative to that
// folder (the external folders). Nothing is written before Enregistrer, which
// writes the archive beside its name ("<archive>.tmp<pid>", and libzip's own
// temporary beside that) and renames it into place: the items are read and
// packed there, and Progression is called once per item as it is written.
class TCompresseurLibZip : public TCompresseurZip {
  VT_CLASSE(TCompresseurLibZip, TCompresseurZip)
 public:
  explicit TCompresseurLibZip(std::string archive) : TCompresseurZip(std::move(archive)) {}
  ~TCompresseurLibZip() override;

  // The name, with ".zip" appended unless its extension is already that
  // (ignoring case).
  void DefinirArchive(const std::string& archive) override;
  // False when the file does not exist.
  bool AjouterFichier(const std::string& fichier) override;
  bool AjouterFlux(const std::string& fichier, TStream& flux) override;
  // Raises EExceptionEcritureFichier when the archive cannot be written.
  void Enregistrer();

  const std::string& NomArchive() const noexcept { return archive_; }
  // The items of the archive (an item added again under a name it holds
  // replaces it).
  int32_t NombreElements() const noexcept { return nombre_; }
  std::string DossierBase;
  // Called once per item written by Enregistrer, NombreElements times in
  // all when the archive is written (the wait screen's step). What it raises
  // stops the writing and goes on to Enregistrer's caller.
  std::function<void()> Progression;

 private:
  std::string NomDansArchive(const std::string& fichier) const;
  std::string Temporaire() const;
  ::zip* Ouvrir();
  // The items written so far by Enregistrer, at this fraction of the work.
  void Avancer(double fraction);
  std::string archive_;
  ::zip* zip_ = nullptr;
  int32_t nombre_ = 0;
  int32_t ecrits_ = 0;
  std::exception_ptr erreurProgression_;
  std::vector<std::string> tampons_;
};

// The options of an archive: the external folders to add.
struct TOptionsArchivage {
  bool Courriers = false;
  bool LettresTypes = false;
  bool DocumentsJoints = false;
};

// The archive name proposed for a base: Base.vlt gives Base(.vlt).zip.
std::string NomArchiveProposee(const std::string& nomBase);
// The base name proposed for restoring an archive: the archive name less its
// last 4 characters, the archive key's text, then the extension.
std::string NomBaseRestaureeProposee(const std::string& nomArchive, const std::string& extension);
// The name in US-ASCII (accented letters by their plain forms).
std::string NomEnAscii(const std::string& nom);
// Whether a program holds the file open (it cannot be opened exclusively
// under the share locks a base is held by).
bool FichierUtiliseParAutreProgramme(const std::string& nom);

// Packs a base: the open base (its files through the base) or a base file on
// disk with its companion files, then the external folders asked for. False
// and a message when the file is held by another program. The wait screen
// (a gauge) goes to the number of items, one step per item written.
bool ArchiverBase(TNetBase* baseOuverte, const std::string& nomBase, const TOptionsArchivage& options,
                  const std::string& nomArchive);

// The extension of the first item whose extension is ".vlt" or ".smp"
// (ignoring case); empty when there is none (the archive cannot be restored).
std::string ExtensionBaseArchivee(const std::string& nomArchive);

// Restores an archive under the target's name in the target's folder: every
// item is extracted under its name with the source stem (the first ".vlt"
// item's name less ".vlt", else the first ".smp" one's) replaced by the
// target's stem, ignoring case. The items are streamed to disk into a
// staging folder beside the target, then moved into place (the files they
// replace moved aside first, and back on a failure). Refused whole
// (Exception), the folder left as it was: an item that would leave the
// folder or be written through a symbolic link found in the folder (a link
// is never followed, whatever it points to), whose name cannot be written (too long, a file where a folder is
// needed), a file to replace that another program holds open, items larger
// together than the free space, and any failure while writing. The wait
// screen (a gauge) goes to the number of items, one step per item.
void RestaurerArchive(const std::string& nomArchive, const std::string& cible);

// The support request mail: what the user writes in its form, and the
// packing of its base.
struct TCourrierAssistance {
  bool AvecBase = true;
  std::string NomFichierBase;
  std::string NomEtablissement;
  // The command's private work folder, made for one request and removed
  // whole at its end.
  std::string DossierPieceJointe;
  std::string PieceJointe;
  std::string Description;  // lines separated by CR LF
  std::string NomExpediteur;
  std::string Telephone;  // digits, blanks removed
  bool LigneDirecte = true;
  std::string Contact;
  std::string AdresseDestinataire;  // the support address
};
// Packs the base of the mail into "<attachment folder>/<base name in
// US-ASCII>.zip" (an existing one replaced) and makes it the attachment;
// false, with no attachment, when it failed.
bool CompacterBase(TCourrierAssistance& courrier, TNetBase* baseOuverte);

// What the support command asks of the mail layer and the screens.
struct TPortsAssistance {
  std::function<bool()> TesterConnexion;
  std::function<bool()> ParametrerConnexionInternet;
  // The base file of the open base, when it exists, and whether it is modified.
  std::function<std::string()> FichierBaseOuverte;
  std::function<bool()> BaseOuverteModifiee;
  std::function<bool()> EnregistrerBaseOuverte;
  std::function<TNetBase*()> BaseOuverte;
  std::function<std::string()> NomEtablissement;
  // The mail form, shown modally: true for OK.
  std::function<bool(TCourrierAssistance& courrier)> SaisirCourrier;
  std::function<bool(const TCourrierAssistance& courrier)> Envoyer;
};
void InstallerPortsAssistance(TPortsAssistance ports);
const TPortsAssistance& PortsAssistanceInstalles();
// The menu command that sends a base with a support request.
bool EnvoyerBaseAuServiceAssistance();

// What the screens give the archive commands.
struct TPortsArchivage {
  // The base to archive (an existing ".vlt" file); false when cancelled.
  std::function<bool(std::string& nomBase)> ChoisirBaseAArchiver;
  // The archive to write and its options; false when cancelled.
  std::function<bool(std::string& nomArchive, TOptionsArchivage& options)> ChoisirArchive;
  // The archive to restore; false when cancelled.
  std::function<bool(std::string& nomArchive)> ChoisirArchiveARestaurer;
  // The base to restore it as (proposed name given); false when cancelled.
  std::function<bool(const std::string& extension, std::string& cible)> ChoisirBaseRestauree;
  // The open base, its name and whether it is modified; saving it.
  std::function<TNetBase*()> BaseOuverte;
  std::function<bool()> BaseModifiee;
  std::function<bool()> EnregistrerBaseOuverte;
};
void InstallerPortsArchivage(TPortsArchivage ports);
const TPortsArchivage& PortsArchivage();

// The menu commands: archive a base, or restore one (its name given back,
// then to be opened). False when cancelled or refused; every refusal (an
// archive without a base among them) shows why.
bool ArchiverOuRestaurerBase(bool archiver, std::string& nomRestaure);

}  // namespace vt
