/*
 * Reads and builds BMP bytes by fixed offsets: 14 bytes of file header, then a picture header that
 * starts with its own length. LireEnteteBMP and EstBMPVide each parse the same fields, because a
 * picture of zero width or height is refused by the first and is what the second looks for.
 * CreerBMP makes plain 24-bit pictures, and the default logo is one of them, painted over once and
 * then kept.
 */
#include "domain/parametres/ImageBMP.h"

#include <cstring>

namespace vt {

namespace {
// Copied with memcpy since an offset such as 18 need not be aligned for 32 bits. There is no
// bounds check here: callers compare the size first.
uint32_t Mot32(std::string_view o, size_t i) {
  uint32_t v;
  std::memcpy(&v, o.data() + i, 4);
  return v;
}
uint16_t Mot16(std::string_view o, size_t i) {
  uint16_t v;
  std::memcpy(&v, o.data() + i, 2);
  return v;
}
void Ecrire32(std::string& o, size_t i, uint32_t v) { std::memcpy(o.data() + i, &v, 4); }
void Ecrire16(std::string& o, size_t i, uint16_t v) { std::memcpy(o.data() + i, &v, 2); }

constexpr size_t TailleEnteteFichier = 14;
}  // namespace

bool LireEnteteBMP(std::string_view o, TypeEnteteBMP& entete) {
  entete = {};
  if (o.size() < TailleEnteteFichier + 12 || o[0] != 'B' || o[1] != 'M') return false;
  const uint64_t debutPixels = Mot32(o, 10);
  const uint32_t tailleInfo = Mot32(o, 14);
  if (tailleInfo != 12 && tailleInfo < 40) return false;
  // Added in 64 bits so that a huge header length cannot wrap round. Past this test a header of 40
  // bytes or more covers every field read below.
  if (TailleEnteteFichier + uint64_t(tailleInfo) > o.size()) return false;
  int64_t largeur = 0, hauteur = 0;
  uint16_t plans = 0, bits = 0;
  uint32_t compression = 0;
  if (tailleInfo == 12) {
    largeur = Mot16(o, 18);
    hauteur = Mot16(o, 20);
    plans = Mot16(o, 22);
    bits = Mot16(o, 24);
  } else {
    largeur = int32_t(Mot32(o, 18));
    hauteur = int32_t(Mot32(o, 22));  // negative: rows from the top
    plans = Mot16(o, 26);
    bits = Mot16(o, 28);
    compression = Mot32(o, 30);
  }
  if (hauteur < 0) hauteur = -hauteur;
  if (largeur <= 0 || hauteur <= 0 || plans != 1) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (debutPixels < TailleEnteteFichier + tailleInfo || debutPixels > o.size()) return false;
  // Uncompressed rows (plain or with colour masks) must all be there.
  if (compression == 0 || compression == 3) {
    // Rows are padded to 4 bytes: 3 pixels of 24 bits make 72 bits, rounded up to 3 words, so 12
    // bytes.
    const uint64_t ligne = ((uint64_t(largeur) * bits + 31) / 32) * 4;
    if (debutPixels + ligne * uint64_t(hauteur) > o.size()) return false;
  }
  entete.largeur = uint32_t(largeur);
  entete.hauteur = uint32_t(hauteur);
  entete.bitsParPixel = bits;
  return true;
}

bool EstBMPVide(std::string_view o) {
  if (o.empty()) return true;
  if (o.size() < TailleEnteteFichier + 12 || o[0] != 'B' || o[1] != 'M') return false;
  const uint32_t tailleInfo = Mot32(o, 14);
  if (tailleInfo == 12) return Mot16(o, 18) == 0 || Mot16(o, 20) == 0;
  if (tailleInfo < 40 || o.size() < TailleEnteteFichier + 40) return false;
  return Mot32(o, 18) == 0 || Mot32(o, 22) == 0;
}

std::string CreerBMP(uint32_t largeur, uint32_t hauteur, uint32_t couleur) {
  const size_t ligne = ((size_t(largeur) * 24 + 31) / 32) * 4;
  const size_t debut = TailleEnteteFichier + 40;
  std::string o(debut + ligne * hauteur, '\0');
  o[0] = 'B';
  o[1] = 'M';
  // Fields not written keep the zeros of the string, among them the compression, which therefore
  // says plain rows.
  Ecrire32(o, 2, uint32_t(o.size()));
  Ecrire32(o, 10, uint32_t(debut));
  Ecrire32(o, 14, 40);
  Ecrire32(o, 18, largeur);
  Ecrire32(o, 22, hauteur);
  Ecrire16(o, 26, 1);
  Ecrire16(o, 28, 24);
  Ecrire32(o, 34, uint32_t(ligne * hauteur));
  for (uint32_t y = 0; y < hauteur; ++y)
    for (uint32_t x = 0; x < largeur; ++x) {
      char* p = o.data() + debut + y * ligne + x * 3;
      // Blue comes first: 0x3A5F9E is stored as 9E, 5F, 3A.
      p[0] = char(couleur & 0xFF);
      p[1] = char((couleur >> 8) & 0xFF);
      p[2] = char((couleur >> 16) & 0xFF);
    }
  return o;
}

const std::string& LogoParDefautBMP() {
  // A blue band with a lighter square at its left, 96 x 48.
  static const std::string logo = [] {
    std::string o = CreerBMP(96, 48, 0x3A5F9E);
    const size_t ligne = ((96 * 24 + 31) / 32) * 4;
    // The square leaves 8 rows above and below, so the bottom-up row order does not move it.
    for (uint32_t y = 8; y < 40; ++y)
      for (uint32_t x = 8; x < 40; ++x) {
        char* p = o.data() + 54 + y * ligne + x * 3;
        p[0] = char(0xE0);
        p[1] = char(0xC8);
        p[2] = char(0xA8);
      }
    return o;
  }();
  return logo;
}

}  // namespace vt
