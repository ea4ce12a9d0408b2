/*
 * Moves bytes between callers and either a growable vector or a POSIX file descriptor, behind one
 * interface. Restant and CopyFrom use the virtual operations, so they work across both kinds of
 * stream. Reads and writes share a single position, so a caller must seek back to read what it has
 * just written. A short read or write shows as a smaller count, whereas failing to open or resize
 * a file throws.
 */
#include "foundation/serialisation/Flux.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vt {

// ---- TStream ------------------------------------------------------------------

int64_t TStream::Restant() {
  int64_t r = Size() - Position();
  return r > 0 ? r : 0;
}

// Goes through a 64 KiB stack buffer: 150000 bytes travel as 65536, 65536 and 18928. Neither
// stream is rewound first.
int64_t TStream::CopyFrom(TStream& source, int64_t nombre) {
  char tampon[65536];
  int64_t copies = 0;
  while (copies < nombre) {
    int64_t lus = source.Read(tampon, std::min<int64_t>(sizeof tampon, nombre - copies));
    if (lus <= 0) break;
    int64_t ecrits = Write(tampon, lus);
    copies += ecrits;
    // After a short write the source has already advanced by lus, although only ecrits is counted.
    if (ecrits != lus) break;
  }
  return copies;
}

// ---- TMemoryStream ------------------------------------------------------------

int64_t TMemoryStream::Read(void* tampon, int64_t nombre) {
  int64_t n = std::min<int64_t>(std::max<int64_t>(nombre, 0), Size() - position_);
  if (n <= 0) return 0;
  std::memcpy(tampon, octets_.data() + position_, size_t(n));
  position_ += n;
  return n;
}

int64_t TMemoryStream::Write(const void* tampon, int64_t nombre) {
  if (nombre <= 0) return 0;
  int64_t fin = position_ + nombre;
  // Writing past the end fills the gap with zeros: size 4, position 10 and 3 bytes give size 13,
  // with bytes 4 to 9 zero.
  if (fin > Size()) octets_.resize(size_t(fin));
  std::memcpy(octets_.data() + position_, tampon, size_t(nombre));
  position_ = fin;
  return nombre;
}

int64_t TMemoryStream::Seek(int64_t decalage, TOrigineFlux origine) {
  int64_t base = origine == TOrigineFlux::Debut ? 0 : origine == TOrigineFlux::Courant ? position_ : Size();
  int64_t p = base + decalage;
  if (p >= 0) position_ = p;
  return position_;
}

void TMemoryStream::SetSize(int64_t taille) {
  octets_.resize(size_t(std::max<int64_t>(taille, 0)));
  position_ = std::min(position_, Size());
}

// ---- TFileStream ----------------------------------------------------------------

TFileStream::TFileStream(const std::string& chemin, uint16_t mode) : chemin_(chemin) {
  // Tested on the whole value before the mask below: 0xFFFF & 3 is 3, which would fall through to
  // O_RDONLY and create nothing.
  if (mode == fmCreate) {
    fd_ = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError("Impossible de créer le fichier \"" + chemin + "\" : " + std::strerror(errno));
    return;
  }
  int acces = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  fd_ = ::open(chemin.c_str(), acces | O_CLOEXEC);
  if (fd_ < 0) throw EFOpenError("Impossible d'ouvrir le fichier \"" + chemin + "\" : " + std::strerror(errno));
}

TFileStream::~TFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* tampon, int64_t nombre) {
  int64_t total = 0;
  while (total < nombre) {
    ssize_t n = ::read(fd_, static_cast<char*>(tampon) + total, size_t(nombre - total));
    // A call interrupted by a signal is retried; end of file or another error ends the loop with
    // the bytes gathered so far.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Write(const void* tampon, int64_t nombre) {
  int64_t total = 0;
  while (total < nombre) {
    ssize_t n = ::write(fd_, static_cast<const char*>(tampon) + total, size_t(nombre - total));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    total += n;
  }
  return total;
}

int64_t TFileStream::Seek(int64_t decalage, TOrigineFlux origine) {
  int quoi = origine == TOrigineFlux::Debut ? SEEK_SET : origine == TOrigineFlux::Courant ? SEEK_CUR : SEEK_END;
  off_t p = ::lseek(fd_, off_t(decalage), quoi);
  if (p < 0) p = ::lseek(fd_, 0, SEEK_CUR);
  return int64_t(p);
}

int64_t TFileStream::Size() {
  struct stat s;
  if (::fstat(fd_, &s) != 0) return 0;
  return int64_t(s.st_size);
}

void TFileStream::SetSize(int64_t taille) {
  if (::ftruncate(fd_, off_t(std::max<int64_t>(taille, 0))) != 0)
    throw EStreamError("Impossible de changer la taille du fichier \"" + chemin_ + "\"");
  // ftruncate does not move the offset; if it stayed past the new end, the next write would leave
  // a gap of zeros.
  if (Position() > taille) Seek(0, TOrigineFlux::Fin);
}

VT_CLASSE_INSTANCIEE(TStream)
VT_CLASSE_INSTANCIEE(TMemoryStream)
VT_CLASSE_INSTANCIEE(TFileStream)
}  // namespace vt
