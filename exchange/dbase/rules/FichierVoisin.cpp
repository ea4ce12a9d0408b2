#include "exchange/dbase/rules/FichierVoisin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "foundation/text/Fichiers.h"

namespace vt {

namespace {

std::string DossierDe(const std::string& fichier) {
  size_t p = fichier.rfind('/');
  if (p == std::string::npos) return ".";
  return p == 0 ? "/" : fichier.substr(0, p);
}

constexpr size_t TAILLE_TAMPON = 1 << 16;

}  // namespace

std::string ChangerExtension(std::string_view nom, std::string_view extension) {
  size_t barre = nom.rfind('/');
  size_t point = nom.rfind('.');
  if (point != std::string_view::npos && (barre == std::string_view::npos || point > barre))
    return std::string(nom.substr(0, point)) + std::string(extension);
  return std::string(nom) + std::string(extension);
}

TFichierVoisin::~TFichierVoisin() { Abandonner(); }

bool TFichierVoisin::Ouvrir(std::string_view cible) {
  Abandonner();
  if (cible.empty()) return false;
  cible_ = std::string(cible);
  // A device or a pipe under the name is no file an export replaces.
  struct stat etat {};
  if (::lstat(cible_.c_str(), &etat) == 0 && !S_ISREG(etat.st_mode) && !S_ISLNK(etat.st_mode)) {
    errno = S_ISDIR(etat.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  std::random_device alea;
  for (int essai = 0; essai < 16 && fd_ < 0; ++essai) {
    temporaire_ = cible_ + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(alea() % 1000000);
    // O_EXCL: an entry planted under the temporary name is never opened.
    fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  erreur_ = fd_ < 0;
  tampon_.clear();
  if (fd_ < 0) temporaire_.clear();
  return fd_ >= 0;
}

bool TFichierVoisin::Vider() {
  if (fd_ < 0) return false;
  if (!tampon_.empty() && !erreur_ && !EcrireTout(fd_, tampon_.data(), tampon_.size())) erreur_ = true;
  tampon_.clear();
  return !erreur_;
}

bool TFichierVoisin::Ecrire(std::string_view octets) {
  if (fd_ < 0 || erreur_) return false;
  // A block as large as the buffer goes straight to the file: an export
  // hands its lines in such blocks, and copying them first doubled the bytes
  // moved.
  if (tampon_.empty() && octets.size() >= TAILLE_TAMPON) {
    if (!EcrireTout(fd_, octets.data(), octets.size())) erreur_ = true;
    return !erreur_;
  }
  tampon_.append(octets);
  if (tampon_.size() >= TAILLE_TAMPON) return Vider();
  return true;
}

bool TFichierVoisin::EcrireA(uint64_t position, std::string_view octets) {
  if (!Vider()) return false;
  for (size_t ecrit = 0; ecrit < octets.size();) {
    ssize_t n = ::pwrite(fd_, octets.data() + ecrit, octets.size() - ecrit, off_t(position + ecrit));
    if (n > 0)
      ecrit += size_t(n);
    else if (!(n < 0 && errno == EINTR))
      return !(erreur_ = true);
  }
  return true;
}

bool TFichierVoisin::Terminer(std::string_view sauvegarde) {
  if (fd_ < 0) return false;
  bool ok = Vider();
  ok = ::fsync(fd_) == 0 && ok;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (ok && !sauvegarde.empty() && ::access(cible_.c_str(), F_OK) == 0) {
    // The former file becomes the backup (an older one replaced) at the very
    // moment the new one is ready, so that a failed run keeps the target.
    std::string bak(sauvegarde);
    ok = bak == cible_ || ::rename(cible_.c_str(), bak.c_str()) == 0;
  }
  if (ok) ok = ::rename(temporaire_.c_str(), cible_.c_str()) == 0;
  if (!ok) {
    // The caller tells why: the cause outlives the clean-up.
    const int cause = errno;
    ::unlink(temporaire_.c_str());
    temporaire_.clear();
    errno = cause;
    return false;
  }
  temporaire_.clear();
  int dossier = ::open(DossierDe(cible_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dossier >= 0) {
    ok = ::fsync(dossier) == 0;
    ::close(dossier);
  }
  return ok;
}

void TFichierVoisin::Abandonner() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporaire_.empty()) ::unlink(temporaire_.c_str());
  temporaire_.clear();
  tampon_.clear();
  erreur_ = false;
}

}  // namespace vt
