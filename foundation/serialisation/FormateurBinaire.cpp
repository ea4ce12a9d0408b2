/*
 * Encodes typed values as bytes in the formatter's stream and decodes them again. Booleans,
 * extended reals and GUIDs go through EcrireDonnee and LireDonnee, while texts and streams carry a
 * 4-byte count ahead of their bytes; a short transfer becomes a failure. TBinaryFormatterWithSize
 * overrides the first pair to prefix a size, and overrides Flux() so that what is written or read
 * inside a block uses a memory buffer. Blocks nest as a stack, so openings and closings must be
 * paired.
 */
#include "foundation/serialisation/FormateurBinaire.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Cp1252.h"

namespace vt {

// ---- Extended ------------------------------------------------------------------------

void VersExtended80(long double valeur, uint8_t octets[10]) {
  // The layout is a 64-bit mantissa with an explicit integer bit, then 15 exponent bits and the
  // sign, low byte first. 1.0 becomes seven 00 bytes, then 80 FF 3F.
  uint64_t mantisse = 0;
  uint16_t exposant = 0;
  if (std::isnan(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0xC000000000000000ull;  // quiet NaN
  } else if (std::isinf(valeur)) {
    exposant = 0x7FFF;
    mantisse = 0x8000000000000000ull;
  } else if (valeur != 0) {
    int e = 0;
    long double m = std::frexp(std::fabs(valeur), &e);  // |valeur| = m * 2^e, m in [0.5, 1)
    // frexp gives m below 1, hence 16382 rather than the format's bias of 16383: for 1.0, m is
    // 0.5, e is 1 and the result is 16383.
    int biaise = e + 16382;
    if (biaise >= 0x7FFF) {
      exposant = 0x7FFF;
      mantisse = 0x8000000000000000ull;
    } else if (biaise <= 0) {
      // Denormal: mantissa * 2^-16445, no implicit integer bit.
      mantisse = uint64_t(std::ldexp(m, e + 16445));
    } else {
      exposant = uint16_t(biaise);
      mantisse = uint64_t(std::ldexp(m, 64));
    }
  }
  // signbit rather than a comparison, so that -0.0 keeps its sign.
  if (std::signbit(valeur)) exposant = uint16_t(exposant | 0x8000);
  for (int i = 0; i < 8; ++i) octets[i] = uint8_t(mantisse >> (8 * i));
  octets[8] = uint8_t(exposant);
  octets[9] = uint8_t(exposant >> 8);
}

long double DepuisExtended80(const uint8_t octets[10]) {
  uint64_t mantisse = 0;
  for (int i = 0; i < 8; ++i) mantisse |= uint64_t(octets[i]) << (8 * i);
  uint16_t se = uint16_t(octets[8] | (octets[9] << 8));
  bool negatif = (se & 0x8000) != 0;
  int exposant = se & 0x7FFF;
  long double v;
  // The shift drops the integer bit; infinity has no other bit set, and anything else is a NaN.
  // For finite values, mantissa 2^63 with exponent 16383 gives 2^63 * 2^-63, which is 1.0.
  if (exposant == 0x7FFF)
    v = (mantisse << 1) == 0 ? HUGE_VALL : std::nanl("");
  else if (exposant == 0)
    v = std::ldexp(static_cast<long double>(mantisse), -16445);
  else
    v = std::ldexp(static_cast<long double>(mantisse), exposant - 16383 - 63);
  return negatif ? -v : v;
}

// ---- TBinaryFormatter ----------------------------------------------------------------

TBinaryFormatter::TBinaryFormatter(TStream* flux, IInterface* controleur, bool possedeFlux)
    : TCustomFormatter(flux, controleur, possedeFlux) {}
TBinaryFormatter::~TBinaryFormatter() = default;

VT_INTERFACES_DEFINIES(TBinaryFormatter, IFormatterBinaire)
VT_CLASSE_INSTANCIEE(TBinaryFormatter)

int32_t TBinaryFormatter::EcrireOctets(const void* tampon, int32_t nombre) {
  if (nombre < 0) return Echec(Flux_RS_ErreurEcriture);
  if (nombre > 0 && Flux()->Write(tampon, nombre) != nombre) return Echec(Flux_RS_ErreurEcriture);
  return nombre;
}

int32_t TBinaryFormatter::LireOctets(void* tampon, int32_t nombre) {
  if (nombre < 0) return Echec(Flux_RS_ErreurLecture);
  if (nombre > 0 && Flux()->Read(tampon, nombre) != nombre) return Echec(Flux_RS_ErreurLecture);
  return nombre;
}

int32_t TBinaryFormatter::EcrireDonnee(const void* tampon, int32_t taille) { return EcrireOctets(tampon, taille); }

int32_t TBinaryFormatter::LireDonnee(void* tampon, int32_t taille) { return LireOctets(tampon, taille); }

int32_t TBinaryFormatter::EcrireOctetsComptes(const void* octets, int64_t nombre) {
  // The count is stored as a signed 32-bit integer, so longer data is refused before anything is
  // written. Three bytes of data take 7: 03 00 00 00, then the data.
  if (nombre > INT32_MAX) return Echec(Flux_RS_ErreurEcriture);
  int32_t compte = int32_t(nombre);
  if (EcrireOctets(&compte, 4) < 0) return -1;
  if (compte > 0 && EcrireOctets(octets, compte) < 0) return -1;
  return 4 + compte;
}

int32_t TBinaryFormatter::LireCompte(int32_t& nombre) {
  nombre = 0;
  if (LireOctets(&nombre, 4) < 0) return -1;
  if (nombre < 0) return Echec(Flux_RS_ErreurLecture);
  // Checked before the callers size a buffer or copy, so a damaged count cannot ask for more
  // memory than the stream has bytes.
  if (nombre > Flux()->Restant()) {
    // What the stream holds is read as a short copy would: to its end.
    Flux()->Seek(0, TOrigineFlux::Fin);
    return Echec(Flux_RS_ErreurLecture);
  }
  return 4;
}

int32_t TBinaryFormatter::LireOctetsComptes(std::string& octets) {
  octets.clear();
  int32_t nombre;
  if (LireCompte(nombre) < 0) return -1;
  octets.resize(size_t(nombre));
  if (nombre > 0 && LireOctets(octets.data(), nombre) < 0) {
    octets.clear();
    return -1;
  }
  return 4 + nombre;
}

int32_t TBinaryFormatter::EcrireFlux(TStream& flux) {
  // The stream's size, its low 32 bits.
  int32_t nombre = int32_t(uint32_t(uint64_t(flux.Size())));
  if (EcrireOctets(&nombre, 4) < 0) return -1;
  if (nombre > 0) {
    // A block just filled has its position at the end; without the rewind nothing would be copied.
    flux.SetPosition(0);
    if (Flux()->CopyFrom(flux, nombre) != nombre) return Echec(Flux_RS_ErreurEcriture);
  }
  return 4 + std::max(nombre, 0);
}

int32_t TBinaryFormatter::LireFlux(TStream& flux) {
  int32_t nombre;
  if (LireCompte(nombre) < 0) return -1;
  if (nombre > 0 && flux.CopyFrom(*Flux(), nombre) != nombre) return Echec(Flux_RS_ErreurLecture);
  return 4 + nombre;
}

int32_t TBinaryFormatter::EcrireBoolean(bool valeur) {
  uint8_t octet = valeur ? 1 : 0;
  return EcrireDonnee(&octet, 1);
}

int32_t TBinaryFormatter::LireBoolean(bool& valeur) {
  // Any byte other than 0 reads as true.
  uint8_t octet = valeur ? 1 : 0;
  int32_t n = LireDonnee(&octet, 1);
  if (n >= 0) valeur = octet != 0;
  return n;
}

int32_t TBinaryFormatter::EcrireExtended(long double valeur) {
  uint8_t octets[10];
  VersExtended80(valeur, octets);
  return EcrireDonnee(octets, 10);
}

int32_t TBinaryFormatter::LireExtended(long double& valeur) {
  uint8_t octets[10];
  int32_t n = LireDonnee(octets, 10);
  if (n >= 0) valeur = DepuisExtended80(octets);
  return n;
}

// The count is in converted bytes: "é" is two bytes in UTF-8 but one in Windows-1252, so 5 bytes
// are written in all.
int32_t TBinaryFormatter::EcrireString(std::string_view valeur) { return EcrireOctetsComptes(Utf8VersCp1252(valeur)); }

int32_t TBinaryFormatter::LireString(std::string& valeur) { return LireOctetsComptes(valeur, Cp1252VersUtf8); }

int32_t TBinaryFormatter::EcrireWideString(std::u16string_view valeur) {
  return EcrireOctetsComptes(Utf16VersUtf8(valeur));
}

int32_t TBinaryFormatter::LireWideString(std::u16string& valeur) { return LireOctetsComptes(valeur, Utf8VersUtf16); }

int32_t TBinaryFormatter::EcrireGuid(const TGUID& valeur) {
  // The stored layout: first field 4 bytes, then 2 and 2, little-endian, then
  // the last 8 bytes as they are; the machine is little-endian (Guid.h).
  auto octets = valeur.Octets();
  return EcrireDonnee(octets.data(), 16);
}

int32_t TBinaryFormatter::LireGuid(TGUID& valeur) {
  auto octets = valeur.Octets();
  int32_t n = LireDonnee(octets.data(), 16);
  if (n >= 0) valeur = TGUID::DepuisOctets(octets.data());
  return n;
}

// ---- TBinaryFormatterWithSize ------------------------------------------------------------

TStream* TBinaryFormatterWithSize::Flux() {
  // With profondeur_ at 2, sousFlux_[1] is the innermost open block; at 0 the formatter's own
  // stream is used.
  return profondeur_ > 0 ? sousFlux_[size_t(profondeur_ - 1)].get() : TBinaryFormatter::Flux();
}

int32_t TBinaryFormatterWithSize::EcrireDonnee(const void* tampon, int32_t taille) {
  // A 4-byte value therefore takes 8 bytes: 04 00 00 00, then the value.
  if (EcrireOctets(&taille, 4) < 0) return -1;
  if (EcrireOctets(tampon, taille) < 0) return -1;
  return 4 + taille;
}

int32_t TBinaryFormatterWithSize::LireDonnee(void* tampon, int32_t taille) {
  int32_t stockee = 0;
  if (LireOctets(&stockee, 4) < 0) return -1;
  if (stockee == taille) return LireOctets(tampon, taille) < 0 ? -1 : 4 + taille;
  if (LeverExceptions) return Echec(Flux_RS_ErreurLecture);
  // A value whose width changed: passed over, so that the next values keep
  // their place.
  if (stockee > 0) Flux()->Seek(std::min<int64_t>(stockee, Flux()->Restant()), TOrigineFlux::Courant);
  return -1;
}

// Readies the buffer at index profondeur_ for the next block, so it must run before the depth is
// raised. Buffers are kept and reused by later blocks at the same depth; holding them by
// unique_ptr keeps their addresses stable when the vector grows.
TMemoryStream& TBinaryFormatterWithSize::SousFluxCourant() {
  if (sousFlux_.size() == size_t(profondeur_)) {
    sousFlux_.push_back(std::make_unique<TMemoryStream>());
  } else {
    sousFlux_[size_t(profondeur_)]->Clear();
  }
  return *sousFlux_[size_t(profondeur_)];
}

// The name is not stored, and the parent stream receives nothing until FermerBloc knows the size.
int32_t TBinaryFormatterWithSize::OuvrirBloc(std::string_view) {
  SousFluxCourant();
  ++profondeur_;
  return 0;
}

int32_t TBinaryFormatterWithSize::FermerBloc() {
  if (profondeur_ == 0) return -1;
  TMemoryStream& bloc = *sousFlux_[size_t(profondeur_ - 1)];
  // Lowered first so that Flux() is the parent again; otherwise EcrireFlux would copy the block
  // into itself. A block of 8 bytes adds 12 to the parent.
  --profondeur_;
  return EcrireFlux(bloc);
}

int32_t TBinaryFormatterWithSize::LireOuvertureBloc(std::string& nom) {
  nom.clear();
  TMemoryStream& bloc = SousFluxCourant();
  // Read while the depth is unchanged, so the bytes come from the parent. On failure no block is
  // opened, and LireFermetureBloc must not be called for it.
  int32_t n = LireFlux(bloc);
  if (n >= 0) {
    ++profondeur_;
    bloc.SetPosition(0);
  }
  return n;
}

int32_t TBinaryFormatterWithSize::LireFermetureBloc() {
  if (profondeur_ == 0) return -1;
  // The parent already stands after the whole block, so values left unread in it are skipped.
  --profondeur_;
  return 0;
}

template class IPtr<IFormatterBinaire>;

}  // namespace vt
