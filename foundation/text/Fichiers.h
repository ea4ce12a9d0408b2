#pragma once
// Static helpers over the file system: folders (TDirectory), paths (TPath),
// files (TFile) and drives (TQLPartition). Paths use "/" as separator.
//
// Failures answer false, 0 or an empty text; only the deletions of folders
// answer an error object, because callers show why a folder could not go.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/ObjetInterfacable.h"

namespace vt {

class TErreur;
struct IProgression;

class TPath : public TClasseNonInstanciable {
  VT_CLASSE(TPath, TClasseNonInstanciable)
 public:
  static constexpr char Separateur = '/';
  // The folder, one separator when it lacks one, and the name, as a full path;
  // an empty folder gives the name alone (made full).
  static std::string Combiner(std::string_view dossier, std::string_view nom);
  // The full path, against the current folder; "." and ".." are resolved.
  static std::string Developper(std::string_view chemin);
  // True when the path names an existing file or folder.
  static bool Existe(std::string_view chemin);
  // The text with each %NAME% replaced by the environment variable NAME; a
  // name that is not set is left as it stands.
  static std::string DevelopperVariables(std::string_view texte);
};

class TFile : public TClasseNonInstanciable {
  VT_CLASSE(TFile, TClasseNonInstanciable)
 public:
  static bool Supprimer(std::string_view fichier);
  // A file (not a folder) exists under that name.
  static bool Existe(std::string_view fichier);
  // The last-write date in local time (days since 30/12/1899); 0 when the file
  // is missing or its date cannot be read.
  static double DateModification(std::string_view fichier);
  // The size of the first entry found for a path or a pattern ("*" and "?" in
  // the last component); 0 when none.
  static int64_t Taille(std::string_view cheminOuMotif);
  // The name itself when it holds a folder part, else its full path in the
  // current folder.
  static std::string CheminComplet(std::string_view fichier);
  // Saves a whole file safely: the content goes to a file beside it, is
  // flushed to disk, then renamed over the target, so that a failure never
  // leaves a half-written file. False on failure (the target is untouched).
  // The file gets the given permissions (before the umask).
  static bool EcrireEnRemplacant(std::string_view fichier, std::string_view contenu, uint32_t droits = 0644);
};

// Files replaced as EcrireEnRemplacant replaces one, for a set written
// together (a site's pages): each is written beside its target when given;
// Terminer flushes them, renames them, then flushes each folder once,
// rather than each file and its folder one after the other. A file not
// renamed by Terminer leaves its target untouched.
class TRemplacementsFichiers {
 public:
  struct TEchec {
    std::string fichier;
    int cause = 0;  // errno
  };
  TRemplacementsFichiers() = default;
  TRemplacementsFichiers(const TRemplacementsFichiers&) = delete;
  TRemplacementsFichiers& operator=(const TRemplacementsFichiers&) = delete;
  ~TRemplacementsFichiers();
  // False, the failure kept, when the file beside it could not be written.
  bool Ecrire(std::string fichier, std::string_view contenu, uint32_t droits = 0644);
  // True when every file given is on the disk, has replaced its target and
  // its folder is on the disk; the failures in the order met otherwise.
  bool Terminer();
  const std::vector<TEchec>& Echecs() const noexcept { return echecs_; }

 private:
  struct TEcrit {
    std::string fichier;
  };
  std::vector<TEcrit> ecrits_;
  std::vector<TEchec> echecs_;
};

class TDirectory : public TClasseNonInstanciable {
  VT_CLASSE(TDirectory, TClasseNonInstanciable)
 public:
  // Creates the folder and its missing parents; true when the name is not
  // empty and the folder exists afterwards.
  static bool Creer(std::string_view dossier);
  static bool Existe(std::string_view dossier);
  // Copies every file of the source into the destination, never replacing a
  // file already there; sub-folders (not those whose names begin with ".")
  // are copied the same way. A file that cannot be copied is skipped. One
  // progress step per file copied or skipped.
  static void Copier(std::string_view source, std::string_view destination, IProgression* progression,
                     bool creerDossiers);
  // Removes the folder, its content first when asked; nil on success, else an
  // error (temporary, collected) chained after the content's error.
  static TErreur* Supprimer(std::string_view dossier, bool avecContenu);
  // Deletes the entries of the folder whose names match the pattern ("*",
  // "?"): sub-folders with their content, files one by one; stops at the
  // first failure and answers its error.
  static TErreur* ViderDossier(std::string_view dossier, std::string_view motif = "*");
  // The names of the folder's files (folders excluded), in name order.
  static std::vector<std::string> ListeFichiers(std::string_view dossier);
  static int32_t NombreFichiers(std::string_view dossier);
  // Files of the folder and of its sub-folders, recursively; sub-folders
  // whose names begin with "." are not walked.
  static int32_t NombreFichiersRecursif(std::string_view dossier);
};

// Every byte written to the descriptor, a write interrupted by a signal
// taken up again; false on the first failure, errno telling why.
bool EcrireTout(int fd, const char* octets, size_t taille);

class TQLPartition : public TClasseNonInstanciable {
  VT_CLASSE(TQLPartition, TClasseNonInstanciable)
 public:
  // The identifier of the file system that holds the path when it lies on a
  // fixed (not removable) device; 0 otherwise or for an empty path.
  static uint32_t NumeroSerieVolume(std::string_view chemin);
  // False for an empty path; true when the path lies on a removable device
  // or cannot be reached.
  static bool EstAmovible(std::string_view chemin);
};

}  // namespace vt
