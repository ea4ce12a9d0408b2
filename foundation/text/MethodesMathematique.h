#pragma once
// The program's numeric helpers: saturating integer arithmetic where the two
// extreme values stand for the infinities, tolerant rounding, comparison of
// reals with a tolerance, the two checksums of stored data and bit counting;
// the stored duration; random words; names proposed for copies.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/Interface.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstCopieDe, "copie")

// A stored duration: a number of days, with an interface slot that travels
// with it (counted, cleared when a duration is made from a value).
struct TypeDureeStockee {
  double valeur = 0;
  IPtr<IInterface> interface;

  // Ascending by value with the tolerance of TMethodesMathematique::ComparerReels.
  static int8_t Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b) noexcept;
};

class TMethodesMathematique : public TClasseNonInstanciable {
  VT_CLASSE(TMethodesMathematique, TClasseNonInstanciable)
 public:
  // The two markers of the saturating operations.
  static constexpr int32_t PlusInfini = 2147483647;
  static constexpr int32_t MoinsInfini = -2147483647;

  // The floating-point control word, laid out as the x87 one: bits 10-11 hold
  // the rounding mode (0 nearest, 1 down, 2 up, 3 toward zero). Doubles are
  // computed in double precision here, so the precision field always reads as
  // such and is ignored on writing.
  static uint16_t LireMotDeControle() noexcept;
  static void EcrireMotDeControle(uint16_t mot) noexcept;

  // Adds value to total, keeping to the infinity markers. True when the
  // total ends at or near minus infinity (see the .cpp for the exact rules).
  static bool AjouterSature(int32_t& total, int32_t valeur) noexcept;
  static int32_t MultiplierSature(int32_t a, int32_t b) noexcept;

  // Floor of x, where a value within the tolerance below an integer counts as
  // that integer (2.9999999999999996 gives 3); saturates to the markers.
  // Raises EInvalidOperation for a value that is not a number.
  static int32_t PlancherTolerant(double x);
  // Mode 0 floor, 1 half up, 2 ceiling, any other nearest with ties to even.
  static int32_t Arrondir(int32_t mode, double x);
  static int32_t ArrondirProduit(double facteur, int32_t n) { return Arrondir(1, n * facteur); }
  static double Produit(double facteur, int32_t n) noexcept { return n * facteur; }
  static double Diviser(int32_t n, double x) noexcept { return x / n; }
  static bool EstInfini(double x) noexcept;
  static bool EstNonNombre(double x) noexcept;

  // Equal when the difference is at most max(1e-12, 1e-12 x min(|a|, |b|)).
  static int8_t ComparerReels(double a, double b) noexcept;
  static bool ReelsEgaux(double a, double b) noexcept { return ComparerReels(a, b) == 0; }
  static bool ReelsDifferents(double a, double b) noexcept { return ComparerReels(a, b) != 0; }
  static bool ReelSuperieur(double a, double b) noexcept { return ComparerReels(a, b) > 0; }

  // CRC-16/ARC (reflected 8005, initial 0, no final XOR).
  static uint16_t Crc16(const void* octets, size_t longueur) noexcept;
  // Reflected CRC-32 of polynomial 04C11DB7 with initial value 0 and no final
  // inversion: not the usual zlib value, which stored keys do not use.
  static uint32_t Crc32(const void* octets, size_t longueur) noexcept;
  // Crc32 of the text as UTF-16 little-endian, without terminator.
  static uint32_t Crc32Texte(std::string_view texte);

  static uint8_t NombreBits(uint8_t octet) noexcept;
  static uint32_t NombreBitsTampon(const void* octets, size_t longueur) noexcept;

  static double ValeurDuree(const TypeDureeStockee& duree) noexcept { return duree.valeur; }
  static TypeDureeStockee DureeDeValeur(double valeur) noexcept { return TypeDureeStockee{valeur, nullptr}; }
  static int8_t ComparerAvecDuree(double valeur, const TypeDureeStockee& duree) noexcept {
    return ComparerReels(valeur, duree.valeur);
  }
};

// a x b / c with a 64-bit product, rounded to the nearest with halves away
// from zero (the platform's multiply-divide, which gauges and scaled drawing
// rely on); -1 when c is 0 or the quotient does not fit in 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) noexcept;

// A random word of the given length from an alphabet without the characters
// that are easily confused (G I L O, 0 1 6). Drawn from the system's
// cryptographic source, since such words become passwords. Without repeat (and
// only when the word is shorter than the alphabet), each character is new.
std::string RandomMot(int32_t longueur, bool sansRepetition, bool minuscules, bool chiffres);

// Proposes names for a copy of a named object: "Nom - copie", then
// "Nom - copie  (2)", "Nom - copie  (3)" ... (or "Nom (1)", "Nom (2)" ... when
// plain), each cut to the maximum length by shortening the name part.
struct TNomCopie {
  std::string base;
  std::string suffixe;
  int32_t compteur = 0;
  int32_t longueurMax = 0;
  int32_t nombreMax = 0;

  void Initialiser(std::string_view nomBase, bool simple, int32_t nombreMaximum, int32_t longueurMaximum);
  // The next proposal; empty when no proposal can be made.
  std::string Suivant();
  bool EstEpuise() const noexcept { return compteur >= nombreMax; }
};

}  // namespace vt
