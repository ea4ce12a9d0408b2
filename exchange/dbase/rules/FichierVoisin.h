#pragma once
// A file that an export replaces, written beside its target and renamed over
// it only once complete and flushed: a failed run leaves the former file, and
// a link planted at the target is replaced, never followed.

#include <cstdint>
#include <string>
#include <string_view>

namespace vt {

class TFichierVoisin {
 public:
  TFichierVoisin() = default;
  TFichierVoisin(const TFichierVoisin&) = delete;
  TFichierVoisin& operator=(const TFichierVoisin&) = delete;
  // Abandons a file not yet put in place.
  ~TFichierVoisin();

  // Creates the file beside the target (a fresh name, never an existing
  // entry); false when it cannot, errno telling why (EISDIR for a folder
  // under the target's name).
  bool Ouvrir(std::string_view cible);
  bool EstOuvert() const noexcept { return fd_ >= 0; }
  // Buffered; false once any write failed.
  bool Ecrire(std::string_view octets);
  // Overwrites bytes already written (the header of a table).
  bool EcrireA(uint64_t position, std::string_view octets);
  // Flushes, keeps the former target under `sauvegarde` when given (the
  // previous one there replaced), then renames into place. False on any
  // failure (errno telling why), the target then untouched.
  bool Terminer(std::string_view sauvegarde = {});
  void Abandonner();
  const std::string& Cible() const noexcept { return cible_; }

 private:
  bool Vider();
  int fd_ = -1;
  bool erreur_ = false;
  std::string cible_;
  std::string temporaire_;
  std::string tampon_;
};

// The name with its extension replaced ("X.DBF", ".BAK" -> "X.BAK"); a name
// without one gets it appended.
std::string ChangerExtension(std::string_view nom, std::string_view extension);

}  // namespace vt
