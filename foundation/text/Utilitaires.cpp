/*
 * Provides text helpers plus random GUIDs and the text form of number sets. Line-break conversion
 * reduces the mixed forms to a single one before writing the requested one, and wrapping cuts each
 * existing line separately. The set reader splits its text on commas, then each part on "..", and
 * checks every bound before including members. The routines share no state; the splitting helpers
 * return views into the caller's text, which must outlive them.
 */
#include "foundation/text/Utilitaires.h"

#include <sys/random.h>

#include <charconv>
#include <vector>

#include "foundation/object/Guid.h"

namespace vt {

namespace {

// Builds a new string, so replaced text is not scanned again. `ancien` must not be empty: the
// search advances by its length.
void RemplacerTout(std::string& texte, std::string_view ancien, std::string_view nouveau) {
  std::string r;
  r.reserve(texte.size());
  size_t debut = 0;
  for (size_t p; (p = texte.find(ancien, debut)) != std::string::npos; debut = p + ancien.size()) {
    r.append(texte, debut, p - debut);
    r += nouveau;
  }
  r.append(texte, debut);
  texte = std::move(r);
}

std::string_view RognerTexteEnsemble(std::string_view t) {
  size_t d = t.find_first_not_of(" \t\r\n");
  if (d == std::string_view::npos) return {};
  // The last search cannot fail here, because a character other than a blank was found just above.
  return t.substr(d, t.find_last_not_of(" \t\r\n") - d + 1);
}

// Splits at every separator; what remains after each separator is trimmed,
// so spaces after a separator are dropped while spaces before one stay in
// the part.
std::vector<std::string_view> Decouper(std::string_view texte, std::string_view separateur) {
  std::vector<std::string_view> parties;
  std::string_view reste = texte;
  for (size_t p; (p = reste.find(separateur)) != std::string_view::npos;) {
    // The part is kept as it stands, so "1 ,2" yields "1 " and LireMembre then refuses it, while
    // "1, 2" is accepted.
    parties.push_back(reste.substr(0, p));
    reste = RognerTexteEnsemble(reste.substr(p + separateur.size()));
  }
  parties.push_back(reste);
  return parties;
}

bool LireMembre(std::string_view t, int& valeur) {
  if (t.empty()) return false;
  auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  // The whole text must be consumed: "12x" fails, as do "-1" and "256" by the range test and
  // larger overflows by the error code.
  return erreur == std::errc() && fin == t.data() + t.size() && valeur >= 0 && valeur <= 255;
}

}  // namespace

std::string_view SautDeLigne(TypeSautDeLigne genre) noexcept {
  switch (genre) {
    case SDL_CRLF: return "\r\n";
    case SDL_LF: return "\n";
    case SDL_CR: return "\r";
    case SDL_BR: return "<BR/>";
    case SDL_AntiSlashN: return "\\n";
  }
  return "\r\n";
}

std::string ConvertirSautsDeLigne(std::string_view texte, TypeSautDeLigne genre) {
  std::string r(texte);
  // Most texts hold no line break (every text of the dictionary passes here).
  if (texte.find('\n') == std::string_view::npos && texte.find('\r') == std::string_view::npos) return r;
  // CR LF is replaced first here too, so that the pair gives one break instead of two.
  if (genre == SDL_CR) {
    RemplacerTout(r, "\r\n", "\r");
    RemplacerTout(r, "\n", "\r");
    return r;
  }
  // The pair must go before the lone CR; otherwise CR LF would become two LF. After both steps
  // only LF remains, ready for the final replacement.
  RemplacerTout(r, "\r\n", "\n");
  RemplacerTout(r, "\r", "\n");
  if (genre != SDL_LF) RemplacerTout(r, "\n", SautDeLigne(genre));
  return r;
}

std::string CouperTexte(std::string_view texte, std::string_view separateur, int32_t largeur) {
  if (largeur <= 0) return std::string(texte);
  const size_t l = size_t(largeur);
  std::string r;
  // One line without separator: cut after its last space within the width.
  auto couperLigne = [&](std::string_view t) {
    while (t.size() > l) {
      size_t coupe;
      size_t espace = t.substr(0, l).rfind(' ');
      if (espace != std::string_view::npos) {
        // The space stays at the end of the cut line: with width 5, "ab cdefg" gives "ab " and
        // "cdefg".
        coupe = espace + 1;
      } else {
        coupe = l;
        // Never split a UTF-8 character: back to its first byte, or past it
        // when it starts the line.
        while (coupe > 0 && (static_cast<unsigned char>(t[coupe]) & 0xC0) == 0x80) --coupe;
        // The first character alone is wider than the line. It is taken whole, exceeding the
        // width, so that each pass removes something and the loop ends.
        if (coupe == 0) {
          coupe = l;
          while (coupe < t.size() && (static_cast<unsigned char>(t[coupe]) & 0xC0) == 0x80) ++coupe;
        }
      }
      r += t.substr(0, coupe);
      r += separateur;
      t = t.substr(coupe);
    }
    r += t;
  };
  std::string_view reste = texte;
  for (;;) {
    // What remains fits within the width, so any separators it still holds need no treatment.
    if (reste.size() <= l) {
      r += reste;
      return r;
    }
    // An empty separator would be found at position 0 forever, so the text is then treated as a
    // single line.
    size_t p = separateur.empty() ? std::string_view::npos : reste.find(separateur);
    if (p == std::string_view::npos) {
      couperLigne(reste);
      return r;
    }
    couperLigne(reste.substr(0, p));
    r += separateur;
    reste = reste.substr(p + separateur.size());
  }
}

std::string CouperTexteEnLignes(std::string_view texte, int32_t largeur, TypeSautDeLigne genre) {
  return CouperTexte(texte, SautDeLigne(genre), largeur);
}

TCardinalDynArray CreerTableauCardinaux(std::initializer_list<uint32_t> valeurs) {
  return TCardinalDynArray(valeurs);
}

std::string TexteEntiers(std::initializer_list<int32_t> valeurs) {
  std::string r;
  for (int32_t v : valeurs) {
    if (!r.empty()) r += ", ";
    r += std::to_string(v);
  }
  return r;
}

std::string TQLFactoryGUID::NouveauGUID() {
  uint8_t octets[16];
  size_t lus = 0;
  while (lus < sizeof octets) {
    // getrandom may deliver fewer bytes than asked, so the loop continues after those already
    // received; an error abandons the GUID.
    ssize_t n = getrandom(octets + lus, sizeof octets - lus, 0);
    if (n <= 0) return {};
    lus += size_t(n);
  }
  // A random GUID: version 4, variant of RFC 4122.
  octets[7] = uint8_t((octets[7] & 0x0F) | 0x40);
  // Keeps six random bits of this byte, whose value then lies between 0x80 and 0xBF.
  octets[8] = uint8_t((octets[8] & 0x3F) | 0x80);
  return TGUID::DepuisOctets(octets).EnTexte();
}

std::string TEncodageSetOf::EnTexte(const TypeEnsembleOctets& ensemble) {
  std::string r = "[";
  int n = 0;
  while (n < 256) {
    if (!ensemble.Contient(uint8_t(n))) {
      ++n;
      continue;
    }
    // Held as int, not as a byte, so that after a run ending at 255 the next start is 256 and the
    // outer loop stops.
    int fin = n;
    while (fin < 255 && ensemble.Contient(uint8_t(fin + 1))) ++fin;
    if (r.size() > 1) r += ',';
    r += std::to_string(n);
    // A run of two is also written as a range: 4 and 5 give "4..5".
    if (fin > n) r += ".." + std::to_string(fin);
    n = fin + 1;
  }
  return r + "]";
}

bool TEncodageSetOf::DepuisTexte(std::string_view texte, TypeEnsembleOctets& ensemble) {
  ensemble = TypeEnsembleOctets();
  std::string_view t = RognerTexteEnsemble(texte);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  std::string_view dedans = t.substr(1, t.size() - 2);
  // Without this test, "[]" would be split into one empty part, which LireMembre refuses.
  if (RognerTexteEnsemble(dedans).empty()) return true;
  for (std::string_view element : Decouper(dedans, ",")) {
    std::vector<std::string_view> bornes = Decouper(element, "..");
    int a, b;
    if (bornes.size() == 1) {
      if (!LireMembre(bornes[0], a)) return false;
      ensemble.Inclure(uint8_t(a));
    } else if (bornes.size() == 2) {
      if (!LireMembre(bornes[0], a) || !LireMembre(bornes[1], b)) return false;
      // Reversed bounds such as "5..3" include nothing and are not an error. The int counter can
      // pass 255, so a range ending there terminates.
      for (int n = a; n <= b; ++n) ensemble.Inclure(uint8_t(n));
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace vt
