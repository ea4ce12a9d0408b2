#pragma once
// The binary formatters: the wire format of results, network orders and
// service invocations, and the base of the network and base-file formatters.
//
// TBinaryFormatter writes each value in its little-endian machine form, one
// after the other with nothing between them: integers at their width, a
// Boolean as one byte, doubles as 8 bytes, Extended as the 10 bytes of x87
// extended precision, a GUID as its 16 stored bytes, a string as a signed
// 32-bit byte count then its Windows-1252 bytes (a wide string likewise, with
// UTF-8 bytes), a stream as its count then its bytes. Blocks write nothing.
//
// TBinaryFormatterWithSize puts a 4-byte size before every fixed-size value,
// so that a reader passes over a value whose width changed, and writes each
// block into the enclosing stream as a size then the block's bytes.
//
// Reading is bounded by the stream: a count that exceeds the bytes left is a
// short read, answered -1 (or EReadError with LeverExceptions), never an
// allocation of that size.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/serialisation/Formateur.h"

namespace vt {

struct IFormatterBinaire : IInterface {
  VT_INTERFACE(IFormatterBinaire, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}")
  // A fixed-size value of that width.
  virtual int32_t EcrireDonnee(const void* tampon, int32_t taille) = 0;
  virtual int32_t LireDonnee(void* tampon, int32_t taille) = 0;
  // A stream as its count and bytes; reading appends to the stream at its position.
  virtual int32_t EcrireFlux(TStream& flux) = 0;
  virtual int32_t LireFlux(TStream& flux) = 0;
};

class TBinaryFormatter : public TCustomFormatter, public IFormatterBinaire {
  VT_CLASSE(TBinaryFormatter, TCustomFormatter)
  VT_INTERFACES_HORS_LIGNE()
 public:
  explicit TBinaryFormatter(TStream* flux = nullptr, IInterface* controleur = nullptr, bool possedeFlux = false);
  ~TBinaryFormatter() override;

  virtual int32_t EcrireOctets(const void* tampon, int32_t nombre);
  virtual int32_t LireOctets(void* tampon, int32_t nombre);

  int32_t EcrireDonnee(const void* tampon, int32_t taille) override;
  int32_t LireDonnee(void* tampon, int32_t taille) override;
  int32_t EcrireFlux(TStream& flux) override;
  int32_t LireFlux(TStream& flux) override;

  int32_t EcrireBoolean(bool valeur) override;
  int32_t LireBoolean(bool& valeur) override;
  // The fixed-width values as their bytes, at their width.
#define VT_VALEUR_FIXE_BINAIRE(Nom, Ecrit, Lu)                                                           \
  int32_t Ecrire##Nom(Ecrit valeur) override { return EcrireDonnee(&valeur, int32_t(sizeof valeur)); } \
  int32_t Lire##Nom(Lu& valeur) override { return LireDonnee(&valeur, int32_t(sizeof valeur)); }
  VT_VALEURS_FIXES_FORMATEUR(VT_VALEUR_FIXE_BINAIRE)
#undef VT_VALEUR_FIXE_BINAIRE
  VT_VALEURS_CONVERTIES_FORMATEUR(VT_VALEUR_FORMATEUR)
  int32_t OuvrirBloc(std::string_view) override { return 0; }
  int32_t LireOuvertureBloc(std::string& nom) override {
    nom.clear();
    return 0;
  }
  int32_t FermerBloc() override { return 0; }
  int32_t LireFermetureBloc() override { return 0; }

 protected:
  // A count and its bytes, written with EcrireOctets.
  int32_t EcrireOctetsComptes(const void* octets, int64_t nombre);
  int32_t EcrireOctetsComptes(const std::string& octets) {
    return EcrireOctetsComptes(octets.data(), int64_t(octets.size()));
  }
  // Reads a count and that many bytes; the count is bounded by the stream.
  int32_t LireOctetsComptes(std::string& octets);
  // The same, the bytes read (whatever the answer) converted into the text.
  template <class Texte, class Conversion>
  int32_t LireOctetsComptes(Texte& texte, Conversion conversion) {
    std::string octets;
    int32_t n = LireOctetsComptes(octets);
    texte = conversion(octets);
    return n;
  }
  // Reads a count, checked against the bytes left: -1 for a negative count or
  // one beyond the end (the rest of the stream is then passed over).
  int32_t LireCompte(int32_t& nombre);
};

class TBinaryFormatterWithSize : public TBinaryFormatter {
  VT_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;

  // Inside a block, the block's own stream.
  TStream* Flux() override;
  int32_t Version() override { return 4; }
  int32_t EcrireDonnee(const void* tampon, int32_t taille) override;
  // A stored size other than the width: with LeverExceptions, EReadError;
  // otherwise the stored bytes are passed over, the value is left unchanged
  // and the answer is -1.
  int32_t LireDonnee(void* tampon, int32_t taille) override;
  int32_t OuvrirBloc(std::string_view nom) override;
  int32_t LireOuvertureBloc(std::string& nom) override;
  // -1 when no block is open.
  int32_t FermerBloc() override;
  int32_t LireFermetureBloc() override;

  int32_t Profondeur() const noexcept { return profondeur_; }

 private:
  // The emptied stream of the current depth; kept for the formatter's life.
  TMemoryStream& SousFluxCourant();

  std::vector<std::unique_ptr<TMemoryStream>> sousFlux_;
  int32_t profondeur_ = 0;
};

// The 10 bytes of x87 extended precision, and back, computed from the value
// (not copied from memory) so that they do not depend on the machine's long
// double.
void VersExtended80(long double valeur, uint8_t octets[10]);
long double DepuisExtended80(const uint8_t octets[10]);

// Generated once, in FormateurBinaire.cpp.
VT_CLASSE_EXTERNE(TBinaryFormatter)

// Counted references generated once, in FormateurBinaire.cpp.
extern template class IPtr<IFormatterBinaire>;

}  // namespace vt
