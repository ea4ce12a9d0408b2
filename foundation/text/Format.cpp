/*
 * Formats a text by walking the pattern once, copying plain characters and turning each directive
 * into a field. A directive is read in a fixed order (index, left mark, width, precision, type),
 * then the type letter is checked against the kind stored in the argument before its value is
 * read. The cursor over the arguments is shared by the directives and by "*", so reading order
 * decides which argument is taken. Real numbers go through helpers that write them without the
 * process locale and then apply the French separators. Every mismatch ends in the same exception,
 * so no partial text is returned.
 */
#include "foundation/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {

// Being noreturn, it can close a branch that leaves a variable unset, as the reads of v below do.
[[noreturn]] void Invalide(std::string_view motif) {
  throw EConvertError("Format '" + std::string(motif) + "' invalide ou incompatible avec l'argument");
}

std::string Groupe(const std::string& chiffres) {
  // chiffres: optional sign, integer digits, optional fraction.
  size_t debut = (!chiffres.empty() && chiffres[0] == '-') ? 1 : 0;
  size_t fin = chiffres.find('.');
  if (fin == std::string::npos) fin = chiffres.size();
  std::string r = chiffres.substr(0, debut);
  size_t n = fin - debut;
  for (size_t i = 0; i < n; ++i) {
    // A space goes in wherever a multiple of three digits remains, never before the first:
    // "-1234567.50" has seven digits, so spaces precede the second and the fifth, giving "-1 234
    // 567,50".
    if (i > 0 && (n - i) % 3 == 0) r += ' ';
    r += chiffres[debut + i];
  }
  if (fin < chiffres.size()) r += ',' + chiffres.substr(fin + 1);
  return r;
}

// As printf's "%.*E" and "%.*G" would write them in the "C" locale.
std::string Chiffres(double v, std::chars_format forme, int precision) {
  char tampon[128];
  // The longest request is 60 digits, which fits the buffer with its sign and exponent; an error
  // would give an empty text.
  const auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, v, forme, std::max(0, precision));
  std::string r(tampon, erreur == std::errc() ? fin : tampon);
  for (char& c : r) c = char(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

std::string Reel(char type, double v, int precision) {
  std::string r;
  switch (type) {
    // For e the precision counts significant digits, hence the minus one: 3 asks for two decimals,
    // so 1234.5 becomes 1.23E+03 before its separator is replaced. A precision of 0 is brought
    // back to no decimals by Chiffres.
    case 'e': r = Chiffres(v, std::chars_format::scientific, precision < 0 ? 14 : std::min(precision, 60) - 1); break;
    case 'f': r = NombreFixe(v, precision < 0 ? 2 : std::min(precision, 60)); break;
    case 'n':
    case 'm': return Groupe(NombreFixe(v, precision < 0 ? 2 : std::min(precision, 60)));
    default:  // g
      r = Chiffres(v, std::chars_format::general, precision < 0 ? 15 : std::max(1, std::min(precision, 60)));
      break;
  }
  // The decimal separator of the French settings.
  std::replace(r.begin(), r.end(), '.', SeparateurDecimalAffiche);
  return r;
}

}  // namespace

std::string Format(std::string_view motif, std::initializer_list<TArgFormat> liste) {
  std::vector<const TArgFormat*> args;
  for (const auto& a : liste) args.push_back(&a);
  std::string r;
  size_t suivant = 0;
  size_t i = 0;
  auto lireNombre = [&](int& valeur) -> bool {
    if (i < motif.size() && motif[i] == '*') {
      ++i;
      if (suivant >= args.size()) Invalide(motif);
      const TArgFormat& a = *args[suivant++];
      // The bounds keep the cast to int exact and the padding small. A negative precision becomes
      // -1, which means that none was given.
      if (a.genre_ == TArgFormat::Genre::Entier) valeur = int(std::clamp<int64_t>(a.entier_, -1, 4096));
      else if (a.genre_ == TArgFormat::Genre::NonSigne) valeur = int(std::min<uint64_t>(a.nonSigne_, 4096));
      else Invalide(motif);
      return true;
    }
    size_t debut = i;
    int64_t v = 0;
    while (i < motif.size() && motif[i] >= '0' && motif[i] <= '9') {
      // Capped at each digit, so a long run cannot overflow: 99999 goes through 9, 99 and 999,
      // then stays at 4096.
      v = std::min<int64_t>(v * 10 + (motif[i] - '0'), 4096);
      ++i;
    }
    valeur = int(v);
    return i > debut;
  };
  while (i < motif.size()) {
    char c = motif[i++];
    if (c != '%') {
      r += c;
      continue;
    }
    if (i >= motif.size()) Invalide(motif);
    if (motif[i] == '%') {
      r += '%';
      ++i;
      continue;
    }
    // Optional argument index "n:".
    size_t sauvegarde = i;
    int index = 0;
    // Digits are an index only when a colon follows; otherwise the position goes back and they are
    // read again as the width. Indexes start at 0 and move the cursor for the directives after
    // them: "%1:s %s" with a, b and c gives "b c".
    if (lireNombre(index) && i < motif.size() && motif[i] == ':') {
      ++i;
      suivant = size_t(index);
    } else {
      i = sauvegarde;
    }
    bool gauche = false;
    if (i < motif.size() && motif[i] == '-') {
      gauche = true;
      ++i;
    }
    int largeur = 0;
    lireNombre(largeur);
    int precision = -1;
    if (i < motif.size() && motif[i] == '.') {
      ++i;
      // A point without digits means a precision of 0, unlike no point at all, which leaves -1 and
      // the default of the type.
      precision = 0;
      lireNombre(precision);
    }
    if (i >= motif.size()) Invalide(motif);
    // Setting this bit lowers an ASCII letter, so "%D" and "%d" are the same directive.
    char type = char(motif[i++] | 0x20);
    if (suivant >= args.size()) Invalide(motif);
    const TArgFormat& a = *args[suivant++];
    std::string champ;
    using G = TArgFormat::Genre;
    switch (type) {
      case 'd':
      case 'u': {
        if (a.genre_ != G::Entier && a.genre_ != G::NonSigne) Invalide(motif);
        std::string chiffres;
        if (a.genre_ == G::Entier && type == 'd') chiffres = std::to_string(a.entier_);
        else if (a.genre_ == G::Entier) chiffres = std::to_string(uint32_t(a.entier_));
        else chiffres = std::to_string(a.nonSigne_);
        bool negatif = !chiffres.empty() && chiffres[0] == '-';
        std::string corps = negatif ? chiffres.substr(1) : chiffres;
        // The zeros go in after the sign is set aside: -5 with precision 3 gives -005.
        if (precision > 0 && int(corps.size()) < precision) corps.insert(0, size_t(precision) - corps.size(), '0');
        champ = (negatif ? "-" : "") + corps;
        break;
      }
      case 'x': {
        uint64_t v;
        // A negative value that fits 32 bits is shown on 32 bits: -1 gives FFFFFFFF, not sixteen
        // digits. A smaller one keeps its 64 bits.
        if (a.genre_ == G::Entier) v = a.entier_ < 0 && a.entier_ >= INT32_MIN ? uint32_t(a.entier_) : uint64_t(a.entier_);
        else if (a.genre_ == G::NonSigne || a.genre_ == G::Adresse) v = a.nonSigne_;
        else Invalide(motif);
        char tampon[24];
        auto fin = std::to_chars(tampon, tampon + sizeof tampon, v, 16).ptr;
        champ.assign(tampon, fin);
        for (char& ch : champ) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        if (precision > 0 && int(champ.size()) < precision) champ.insert(0, size_t(precision) - champ.size(), '0');
        break;
      }
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm': {
        double v;
        // Integers are not converted: "%f" given 1 instead of 1.0 raises.
        if (a.genre_ == G::Reel) v = a.reel_;
        else Invalide(motif);
        champ = Reel(type, v, precision);
        break;
      }
      case 's':
        if (a.genre_ != G::Texte) Invalide(motif);
        champ = std::string(a.texte_);
        if (precision >= 0 && size_t(precision) < champ.size()) champ.resize(size_t(precision));
        break;
      case 'p': {
        if (a.genre_ != G::Adresse) Invalide(motif);
        char tampon[24];
        std::snprintf(tampon, sizeof tampon, "%016llX", static_cast<unsigned long long>(a.nonSigne_));
        champ = tampon;
        break;
      }
      default:
        Invalide(motif);
    }
    // The width is a minimum; a longer field is kept whole.
    if (int(champ.size()) < largeur) {
      std::string bourrage(size_t(largeur) - champ.size(), ' ');
      champ = gauche ? champ + bourrage : bourrage + champ;
    }
    r += champ;
  }
  return r;
}

}  // namespace vt
