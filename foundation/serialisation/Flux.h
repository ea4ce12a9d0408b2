#pragma once
// Streams: the byte sequences that formatters and tracers write to and read
// from. A stream has a size and a position; reads and writes move the
// position and answer how many bytes they moved, never more than asked.
//
// TMemoryStream keeps its bytes in memory; TFileStream is a file opened in one
// of the modes below. Share modes are accepted for the callers' sake and not
// enforced: the program is the only writer of its files.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/object/Classe.h"
#include "foundation/object/Exceptions.h"

namespace vt {

enum class TOrigineFlux { Debut, Courant, Fin };

// Open modes of files: access in the low bits, share in bits 4 to 7.
inline constexpr uint16_t fmCreate = 0xFFFF;
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

class TStream : public TObject {
  VT_CLASSE(TStream, TObject)
 public:
  // Bytes moved, between 0 and count.
  virtual int64_t Read(void* tampon, int64_t nombre) = 0;
  virtual int64_t Write(const void* tampon, int64_t nombre) = 0;
  // The new position; a position before the start is refused (the position
  // stays) and one past the end is allowed.
  virtual int64_t Seek(int64_t decalage, TOrigineFlux origine) = 0;
  virtual int64_t Size() = 0;
  virtual void SetSize(int64_t taille) = 0;

  int64_t Position() { return Seek(0, TOrigineFlux::Courant); }
  void SetPosition(int64_t position) { Seek(position, TOrigineFlux::Debut); }
  // The bytes between the position and the end; 0 past the end.
  int64_t Restant();
  // Copies up to count bytes of source, from its position, to this stream;
  // answers the bytes copied.
  int64_t CopyFrom(TStream& source, int64_t nombre);
};

class TMemoryStream : public TStream {
  VT_CLASSE(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::string_view octets) : octets_(octets.begin(), octets.end()) {}

  int64_t Read(void* tampon, int64_t nombre) override;
  int64_t Write(const void* tampon, int64_t nombre) override;
  int64_t Seek(int64_t decalage, TOrigineFlux origine) override;
  int64_t Size() override { return int64_t(octets_.size()); }
  void SetSize(int64_t taille) override;

  void Clear() {
    octets_.clear();
    position_ = 0;
  }
  const uint8_t* Memory() const noexcept { return octets_.data(); }
  // The whole content as bytes.
  std::string Octets() const { return std::string(octets_.begin(), octets_.end()); }

 private:
  std::vector<uint8_t> octets_;
  int64_t position_ = 0;
};

class TFileStream : public TStream {
  VT_CLASSE(TFileStream, TStream)
 public:
  // fmCreate creates the file or empties an existing one, open for reading and
  // writing; otherwise the file must exist. Raises EFCreateError or EFOpenError.
  TFileStream(const std::string& chemin, uint16_t mode);
  ~TFileStream() override;

  int64_t Read(void* tampon, int64_t nombre) override;
  int64_t Write(const void* tampon, int64_t nombre) override;
  int64_t Seek(int64_t decalage, TOrigineFlux origine) override;
  int64_t Size() override;
  void SetSize(int64_t taille) override;

  const std::string& Chemin() const noexcept { return chemin_; }

 protected:
  // Adopts a descriptor that a subclass opened its own way; the stream closes it.
  struct DescripteurOuvert {
    int fd;
  };
  TFileStream(std::string chemin, DescripteurOuvert ouvert) : chemin_(std::move(chemin)), fd_(ouvert.fd) {}
  int Descripteur() const noexcept { return fd_; }
  void DefinirCheminFichier(std::string chemin) { chemin_ = std::move(chemin); }

 private:
  std::string chemin_;
  int fd_ = -1;
};

// Generated once, in Flux.cpp.
VT_CLASSE_EXTERNE(TStream)
VT_CLASSE_EXTERNE(TMemoryStream)
VT_CLASSE_EXTERNE(TFileStream)

}  // namespace vt
