/*
 * Does arithmetic near the limits of 32-bit integers and doubles, and builds checksums, random
 * words and names for copies. Tolerant rounding goes through ComparerReels, then through Sature
 * for the conversion to integer, so results stay between the two markers. Both checksums share one
 * table-driven template and differ only in width and polynomial. RandomMot keeps a reserve of
 * random numbers per thread, and TNomCopie counts its proposals, so Initialiser comes before the
 * first Suivant.
 */
#include "foundation/text/MethodesMathematique.h"

#include <sys/random.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <system_error>

#include "foundation/object/Exceptions.h"
#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/MethodesChaine.h"
#include "foundation/values/Methodes.h"

namespace vt {

VT_TEXTE(MethodesMathematique_RS_ValeurNonNumerique, "Valeur non numérique")

namespace {

// The index is the value of the two-bit rounding field, so the order must stay: reading searches
// this table and writing indexes it.
constexpr int ModesArrondi[4] = {FE_TONEAREST, FE_DOWNWARD, FE_UPWARD, FE_TOWARDZERO};

// Entry i is what eight single-bit steps make of byte i: the low bit leaves, and when it was 1 the
// polynomial is folded in. For 0xA001, entry 1 goes through A001, F001, D801, CC01, C601, C301 and
// C181 and ends as C0C1.
template <class T, T Polynome>
constexpr std::array<T, 256> TableCrcReflechie() {
  std::array<T, 256> table{};
  for (unsigned i = 0; i < 256; ++i) {
    T c = T(i);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? T((c >> 1) ^ Polynome) : T(c >> 1);
    table[i] = c;
  }
  return table;
}

template <class T, T Polynome>
T CrcReflechi(const void* octets, size_t longueur) noexcept {
  static constexpr auto table = TableCrcReflechie<T, Polynome>();
  auto* p = static_cast<const uint8_t*>(octets);
  T crc = 0;
  for (size_t i = 0; i < longueur; ++i) crc = T((crc >> 8) ^ table[(crc ^ p[i]) & 0xFF]);
  return crc;
}

// Callers rule out NaN first: it would pass both tests and reach the conversion, which is
// undefined for it.
int32_t Sature(double x) noexcept {
  if (x > TMethodesMathematique::PlusInfini) return TMethodesMathematique::PlusInfini;
  if (x < TMethodesMathematique::MoinsInfini) return TMethodesMathematique::MoinsInfini;
  return int32_t(x);
}

size_t CaracteresDuNomCopie(std::string_view texte) {
  size_t n = 0;
  for (size_t i = 0; i < texte.size(); ++n) LireCodePoint(texte, i);
  return n;
}

// The first n characters of a UTF-8 text.
std::string_view Debut(std::string_view texte, size_t n) {
  size_t i = 0;
  for (size_t k = 0; k < n && i < texte.size(); ++k) LireCodePoint(texte, i);
  return texte.substr(0, i);
}

}  // namespace

int8_t TypeDureeStockee::Comparer(const TypeDureeStockee& a, const TypeDureeStockee& b) noexcept {
  return TMethodesMathematique::ComparerReels(a.valeur, b.valeur);
}

uint16_t TMethodesMathematique::LireMotDeControle() noexcept {
  int mode = std::fegetround();
  uint16_t champ = 0;
  for (uint16_t i = 0; i < 4; ++i)
    if (ModesArrondi[i] == mode) champ = i;
  // Exceptions masked, double precision (field 2).
  return uint16_t(0x003F | (2u << 8) | (champ << 10));
}

void TMethodesMathematique::EcrireMotDeControle(uint16_t mot) noexcept {
  std::fesetround(ModesArrondi[(mot >> 10) & 3]);
}

bool TMethodesMathematique::AjouterSature(int32_t& total, int32_t valeur) noexcept {
  // A total already at a marker stays there whatever is added, even the opposite marker.
  if (total == PlusInfini || total == MoinsInfini) return total == MoinsInfini;
  if (valeur == PlusInfini || valeur == MoinsInfini) {
    total = valeur;
    return total == MoinsInfini;
  }
  if (total >= 0) {
    // The test subtracts because the sum itself could overflow: with a valeur of 1000 the largest
    // total allowed is 2147482647, so 2147483000 becomes PlusInfini.
    total = (valeur >= 0 && total > PlusInfini - valeur) ? PlusInfini : total + valeur;
    return false;
  }
  // A negative sum that reaches minus infinity stops one short of it: the
  // marker itself is kept for a value that was infinite to begin with.
  int64_t somme = int64_t(total) + valeur;
  if (valeur < 0 && somme <= MoinsInfini) {
    total = MoinsInfini + 1;
    return true;
  }
  total = int32_t(somme);
  return false;
}

int32_t TMethodesMathematique::MultiplierSature(int32_t a, int32_t b) noexcept {
  // b = 0 is answered here too: the bound below is 0 for the smallest integer.
  if (a == 0 || b == 0) return 0;
  int64_t absA = a < 0 ? -int64_t(a) : a;
  int64_t absB = b < 0 ? -int64_t(b) : b;
  // The strict bound keeps an ordinary product short of the marker: for a = 46341 it is 46340, so
  // b = 46341 saturates while b = 46339 is multiplied.
  if (absB < PlusInfini / absA) return a * b;
  return (a < 0) == (b < 0) ? PlusInfini : MoinsInfini;
}

int32_t TMethodesMathematique::PlancherTolerant(double x) {
  if (std::isnan(x)) throw EInvalidOperation(MethodesMathematique_RS_ValeurNonNumerique);
  if (x > PlusInfini) return PlusInfini;
  if (x < MoinsInfini) return MoinsInfini;
  double plancher = std::floor(x);
  if (ComparerReels(x, plancher + 1) == 0) plancher += 1;
  return Sature(plancher);
}

int32_t TMethodesMathematique::Arrondir(int32_t mode, double x) {
  switch (mode) {
    case 0: return PlancherTolerant(x);
    case 1: return PlancherTolerant(x + 0.5);
    // The two markers are exact opposites, so this negation cannot overflow. The tolerance now
    // works from above: 3.0000000000000004 gives 3, while 3.1 gives 4.
    case 2: return -PlancherTolerant(-x);
    default: {
      if (std::isnan(x)) throw EInvalidOperation(MethodesMathematique_RS_ValeurNonNumerique);
      int ancien = std::fegetround();
      // nearbyint follows the current rounding mode, which EcrireMotDeControle may have changed,
      // so nearest is set for this call and the former mode put back. 2.5 gives 2 and 3.5 gives 4.
      std::fesetround(FE_TONEAREST);
      double r = std::nearbyint(x);
      std::fesetround(ancien);
      return Sature(r);
    }
  }
}

bool TMethodesMathematique::EstInfini(double x) noexcept { return std::isinf(x); }
bool TMethodesMathematique::EstNonNombre(double x) noexcept { return std::isnan(x); }

int8_t TMethodesMathematique::ComparerReels(double a, double b) noexcept { return vt::ComparerReels(a, b, 1e-12); }

uint16_t TMethodesMathematique::Crc16(const void* octets, size_t longueur) noexcept {
  return CrcReflechi<uint16_t, 0xA001>(octets, longueur);
}

uint32_t TMethodesMathematique::Crc32(const void* octets, size_t longueur) noexcept {
  return CrcReflechi<uint32_t, 0xEDB88320u>(octets, longueur);
}

uint32_t TMethodesMathematique::Crc32Texte(std::string_view texte) {
  const std::u16string utf16 = Utf8VersUtf16(texte);
  std::string octets;
  octets.reserve(utf16.size() * 2);
  for (char16_t u : utf16) {
    octets += char(u & 0xFF);
    octets += char(u >> 8);
  }
  return Crc32(octets.data(), octets.size());
}

uint8_t TMethodesMathematique::NombreBits(uint8_t octet) noexcept { return uint8_t(std::popcount(octet)); }

uint32_t TMethodesMathematique::NombreBitsTampon(const void* octets, size_t longueur) noexcept {
  auto* p = static_cast<const uint8_t*>(octets);
  uint32_t n = 0;
  for (size_t i = 0; i < longueur; ++i) n += uint32_t(std::popcount(p[i]));
  return n;
}

std::string RandomMot(int32_t longueur, bool sansRepetition, bool minuscules, bool chiffres) {
  std::string alphabet = "ABCDEFHJKMNPQRSTUVWXYZ";
  if (chiffres) alphabet += "2345789";
  if (minuscules) alphabet += "abcdefhjkmnpqrstuvwxyz";
  std::string mot;
  if (longueur <= 0) return mot;
  // A word as long as the alphabet or longer may repeat characters. With capitals alone (22
  // letters), 21 characters are all different but 22 need not be.
  const bool unique = sansRepetition && size_t(longueur) < alphabet.size();
  // The kernel's bytes fetched a thousand draws at a time: one call per
  // character cost more than the work of the callers that draw many words.
  const uint32_t borne = uint32_t(alphabet.size());
  // Draws from limite up are thrown away, or the remainder would favour the first characters. With
  // 22 letters limite is 4294967292, a multiple of 22, and the last four values are drawn again.
  const uint32_t limite = UINT32_MAX - UINT32_MAX % borne;
  thread_local std::array<uint32_t, 1024> reserve;
  // Starts at the end so that a thread's first draw fills the reserve. It returns to 0 only after
  // a complete fill, so after a failed getrandom the next draw fills again.
  thread_local size_t pos = reserve.size();
  auto tirer = [&]() -> uint32_t {
    for (;;) {
      if (pos == reserve.size()) {
        uint8_t* octets = reinterpret_cast<uint8_t*>(reserve.data());
        size_t lus = 0;
        while (lus < sizeof reserve) {
          const ssize_t n = getrandom(octets + lus, sizeof reserve - lus, 0);
          if (n < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "getrandom");
          }
          lus += size_t(n);
        }
        pos = 0;
      }
      const uint32_t v = reserve[pos++];
      if (v < limite) return v % borne;
    }
  };
  while (mot.size() < size_t(longueur)) {
    char c = alphabet[tirer()];
    if (unique && mot.find(c) != std::string::npos) continue;
    mot += c;
  }
  return mot;
}

void TNomCopie::Initialiser(std::string_view nomBase, bool simple, int32_t nombreMaximum, int32_t longueurMaximum) {
  base = std::string(nomBase);
  suffixe = simple ? std::string() : " - " + SupConstCopieDe.Texte() + " ";
  compteur = 0;
  nombreMax = nombreMaximum;
  longueurMax = longueurMaximum;
}

std::string TNomCopie::Suivant() {
  // Counted even when no name comes out, so EstEpuise still becomes true in time.
  ++compteur;
  const size_t longueurSuffixe = CaracteresDuNomCopie(suffixe);
  if (base.empty() || longueurMax < 0 || size_t(longueurMax) < longueurSuffixe + 4) return {};
  // The suffix ends with a space, so numbered proposals read "Nom - copie  (2)":
  // names made so far have that form, and callers test them for being in use.
  std::string fin = suffixe;
  if (suffixe.empty() || compteur > 1) fin += " (" + std::to_string(compteur) + ")";
  const size_t longueurBase = CaracteresDuNomCopie(base);
  const size_t longueurFin = CaracteresDuNomCopie(fin);
  std::string_view partieBase = base;
  if (longueurBase + longueurFin > size_t(longueurMax)) {
    // Only the name part gives way. With base "Planning" and a maximum of 14, the first ending " -
    // copie " takes 9 and gives "Plann - copie"; the second takes 13 and gives "P - copie  (2)".
    size_t garde = size_t(longueurMax) > longueurFin ? size_t(longueurMax) - longueurFin : 0;
    partieBase = Debut(base, std::min(garde, longueurBase));
  }
  std::string proposition = std::string(partieBase) + fin;
  TMethodesChaine::SupprimerEspaces(proposition);
  return proposition;
}

// The sign is set apart and half the divisor is added to the magnitude, which rounds halves away
// from zero: 7 x 1 / 2 gives (7 + 1) / 2 = 4, and -7 gives -4. A result of -1 can also be a true
// quotient.
int32_t MulDiv(int32_t a, int32_t b, int32_t c) noexcept {
  if (c == 0) return -1;
  int64_t produit = int64_t(a) * b;
  bool negatif = (produit < 0) != (c < 0);
  uint64_t p = produit < 0 ? uint64_t(-produit) : uint64_t(produit);
  uint64_t d = c < 0 ? uint64_t(-int64_t(c)) : uint64_t(c);
  uint64_t q = (p + d / 2) / d;
  if (q > (negatif ? uint64_t(2147483648u) : uint64_t(2147483647))) return -1;
  return negatif ? int32_t(-int64_t(q)) : int32_t(q);
}

}  // namespace vt
