/*
 * Reads RTF bytes into a document of paragraphs, tables and images, and writes such a document
 * back as RTF. The reader is one pass over the bytes: braces push and pop a state, control words
 * change that state, and characters become code points that join the paragraph being built, which
 * then moves into a cell or into the document. The writer first numbers the fonts and colours in
 * use, then emits the header tables and the blocks that refer to those numbers. Both halves share
 * the UTF-8 helpers, the Windows-1252 table and U+2028 as the mark of a line break inside a
 * paragraph.
 */
#include "messaging/rules/Rtf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "foundation/text/Cp1252.h"

namespace vt {

// ---- UTF-8 ---------------------------------------------------------------------------

std::vector<char32_t> PointsDeCode(std::string_view t) {
  // An unreadable byte gives one U+FFFD and the walk resumes at the very next byte, so a damaged
  // sequence never hides the valid text after it.
  std::vector<char32_t> points;
  points.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    // Number of continuation bytes announced by the lead byte; -1 for a byte that cannot start a
    // sequence.
    int n = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    // The second test catches a sequence cut by the end of the text: a lone C3 at the end has n =
    // 1 and 0 + 1 >= 1. With n = 0 it cannot be true, as i is below the size.
    if (n < 0 || i + size_t(n) >= t.size()) {
      if (n != 0) {
        points.push_back(0xFFFD);
        ++i;
        continue;
      }
    }
    // Keeps the payload bits of the lead byte; each continuation byte then adds six. For C3 A9: 3,
    // then 3 << 6 | 0x29 = 0xE9.
    char32_t p = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    bool valide = true;
    for (int k = 1; k <= n; ++k) {
      const unsigned char s = static_cast<unsigned char>(t[i + size_t(k)]);
      if ((s & 0xC0) != 0x80) {
        valide = false;
        break;
      }
      p = (p << 6) | (s & 0x3F);
    }
    if (!valide) {
      points.push_back(0xFFFD);
      ++i;
      continue;
    }
    points.push_back(p);
    i += size_t(n) + 1;
  }
  return points;
}

// Picks the shortest form for the value. U+20AC falls in the three-byte range and gives E2 82 AC.
void AjouterUtf8(std::string& t, char32_t c) {
  if (c < 0x80) {
    t += char(c);
  } else if (c < 0x800) {
    t += char(0xC0 | (c >> 6));
    t += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    t += char(0xE0 | (c >> 12));
    t += char(0x80 | ((c >> 6) & 0x3F));
    t += char(0x80 | (c & 0x3F));
  } else {
    t += char(0xF0 | (c >> 18));
    t += char(0x80 | ((c >> 12) & 0x3F));
    t += char(0x80 | ((c >> 6) & 0x3F));
    t += char(0x80 | (c & 0x3F));
  }
}

namespace {

// Stands for \line inside a paragraph's text: the reader stores it and the writer turns it back
// into \line.
constexpr char32_t SeparateurLigne = 0x2028;

// Windows-1252 byte -> code point, and back (0 when the code point has no byte).
const std::array<char32_t, 256>& TableCp1252() {
  // Built on first use by converting each byte alone; a byte whose conversion comes back empty
  // keeps its own value as code point.
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const std::vector<char32_t> p = PointsDeCode(Cp1252VersUtf8(std::string(1, char(b))));
      t[size_t(b)] = p.empty() ? char32_t(b) : p[0];
    }
    return t;
  }();
  return table;
}

// Gives -1 for a code point the table does not hold. ASCII is answered without the map, which
// covers only the bytes from 0x80 up; if two bytes shared a code point, the lower would be kept.
int OctetCp1252(char32_t c) {
  if (c < 0x80) return int(c);
  static const std::map<char32_t, int> inverse = [] {
    std::map<char32_t, int> m;
    const auto& t = TableCp1252();
    for (int b = 0x80; b < 256; ++b) m.emplace(t[size_t(b)], b);
    return m;
  }();
  const auto it = inverse.find(c);
  return it == inverse.end() ? -1 : it->second;
}

// ---- Reader ---------------------------------------------------------------------------

enum class Destination { Corps, Polices, Couleurs, Image, Ignorer };

// What an RTF group inherits and gives back: '{' saves a copy and '}' restores it, so formatting
// set inside a group ends with it. Anything that must outlive a group belongs in the reader's own
// fields instead.
struct Etat {
  TAttributsCaractereRtf car;
  int32_t police = -1;  // -1: the default font
  TAttributsParagrapheRtf par;
  bool dansTableau = false;
  Destination dest = Destination::Corps;
  int32_t uc = 1;
  int32_t genreTab = 0;
  bool ouvreImage = false;
};

// Groups whose whole content is dropped, with or without \* before the word. A field loses its
// instruction (fldinst) but keeps its result, and nonshppict is dropped because it repeats the
// picture already given by shppict.
const std::set<std::string_view>& DestinationsIgnorees() {
  static const std::set<std::string_view> d{
      "stylesheet", "info",     "header",      "footer",          "headerl",     "headerr",   "headerf",
      "footerl",    "footerr",  "footerf",     "listtable",       "listoverridetable",        "rsidtbl",
      "generator",  "xmlnstbl", "themedata",   "colorschememapping", "latentstyles",        "datastore",
      "fldinst",    "pntext",   "pntxta",      "pntxtb",          "nonshppict",  "objdata",   "bkmkstart",
      "bkmkend",    "filetbl",  "revtbl",      "pgdsctbl",        "author",      "operator",  "title",
      "comment",    "company",  "doccomm",     "keywords",        "subject",     "template",  "xe",
      "tc",         "footnote", "annotation",  "atnid",           "atnauthor",   "mmathPr",   "wgrffmtfilter",
      "ftnsep",     "ftnsepc",  "ftncn",       "aftnsep",         "aftnsepc",    "aftncn",    "userprops",
      "txe",        "do",       "shpinst",     "passwordhash",    "blipuid",     "fonttbl_",  "panose",
      "falt",       "fname",    "upr",         "ud_"};
  return d;
}

// Destinations whose content is read (the rest of a \* group is skipped).
const std::set<std::string_view>& DestinationsConnues() {
  static const std::set<std::string_view> d{"fonttbl", "colortbl", "pict", "shppict", "fldrslt", "field",
                                            "listtext", "result",  "ud"};
  return d;
}

class TLecteurRtf {
 public:
  TLecteurRtf(std::string_view s, const TLimitesLectureRtf& l) : s_(s), limites_(l) {}

  // Returns false at the first malformed or over-limit construct. The result is built in doc_ and
  // moved out only on success, so a failed read leaves the caller's document as it was.
  bool Lire(TDocumentRtf& sortie) {
    if (!s_.starts_with("{\\rtf")) return false;
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '{') {
        ++p_;
        // Tested before the push, so a limit of N admits N nested groups and refuses the next. It
        // bounds the memory taken by the saved states.
        if (int32_t(pile_.size()) >= limites_.ProfondeurGroupes) return false;
        pile_.push_back(etat_);
        // Only the group that holds \pict itself may finish the image; a group nested in it must
        // not do so when it closes.
        etat_.ouvreImage = false;
        debutGroupe_ = true;
        continue;
      }
      if (c == '}') {
        ++p_;
        if (pile_.empty()) return false;
        // Must come before the state is restored: the image takes its character attributes from
        // the top of the stack, the state around the picture's group.
        if (etat_.ouvreImage && !FinirImage()) return false;
        // Records a font whose name was not ended by ';'. If it was, no font is pending and the
        // call changes nothing.
        if (etat_.dest == Destination::Polices) FinirPolice();
        etat_ = pile_.back();
        pile_.pop_back();
        debutGroupe_ = false;
        // The document's own group has just closed. Without this the loop would go on reading
        // whatever follows as body text.
        if (pile_.empty()) {
          termine_ = true;
          break;
        }
        continue;
      }
      const bool debut = debutGroupe_;
      debutGroupe_ = false;
      if (c == '\\') {
        if (!MotDeControle(debut)) return false;
        continue;
      }
      ++p_;
      // Raw line ends only lay out the source; paragraphs come from \par.
      if (c == '\r' || c == '\n') continue;
      Caractere(static_cast<unsigned char>(c), false);
    }
    if (!termine_) return false;
    // Only blanks or NULs may follow the document's group.
    for (size_t i = p_; i < s_.size(); ++i)
      if (s_[i] != '\0' && !std::isspace(static_cast<unsigned char>(s_[i]))) return false;
    FinirParagraphe(true);
    // Needed when the document ends with a table: FinirParagraphe returns early when no text is
    // pending, and the table would stay in tableau_.
    FinirTableau();
    sortie = std::move(doc_);
    return true;
  }

 private:
  bool MotDeControle(bool debutGroupe) {
    ++p_;
    if (p_ >= s_.size()) return false;
    const char c = s_[p_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++p_;
      switch (c) {
        case '\\':
        case '{':
        case '}': Caractere(static_cast<unsigned char>(c), false); return true;
        case '~': Point(0xA0); return true;
        case '_': Point(0x2011); return true;
        case '-': return true;
        // Remembered until the next control word, which decides whether the group is read or
        // skipped.
        case '*': etoile_ = true; return true;
        case '\r':
        // A backslash before a line end is equivalent to \par.
        case '\n': FinirParagraphe(false); return true;
        case '\'': {
          // Two hexadecimal digits must remain. \'e9 gives 14 * 16 + 9 = 233, a Windows-1252 byte.
          if (p_ + 2 > s_.size()) return false;
          const int h = Hexa(s_[p_]), b = Hexa(s_[p_ + 1]);
          if (h < 0 || b < 0) return false;
          p_ += 2;
          Caractere(static_cast<unsigned char>(h * 16 + b), true);
          return true;
        }
        default: return true;
      }
    }
    const size_t debut = p_;
    while (p_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[p_]))) {
      // Accepts 32 letters and fails on the 33rd, which bounds the work on a malformed word.
      if (p_ - debut >= 32) return false;
      ++p_;
    }
    const std::string_view mot = s_.substr(debut, p_ - debut);
    bool avecParametre = false;
    int64_t valeur = 0;
    bool negatif = false;
    if (p_ < s_.size() && s_[p_] == '-') {
      negatif = true;
      ++p_;
    }
    const size_t debutChiffres = p_;
    while (p_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[p_]))) {
      // At most ten digits, so the 64-bit value cannot overflow before it is clamped: 9999999999
      // becomes 2147483647.
      if (p_ - debutChiffres >= 10) return false;
      valeur = valeur * 10 + (s_[p_] - '0');
      ++p_;
    }
    if (p_ > debutChiffres) avecParametre = true;
    else if (negatif) return false;
    if (negatif) valeur = -valeur;
    valeur = std::clamp<int64_t>(valeur, INT32_MIN, INT32_MAX);
    // One space after a control word is its delimiter and not text; a second one is kept as text.
    if (p_ < s_.size() && s_[p_] == ' ') ++p_;
    const bool etoile = etoile_;
    etoile_ = false;
    return Commande(mot, avecParametre, int32_t(valeur), debutGroupe, etoile);
  }

  static int Hexa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  // The order of the tests matters. A skipped group comes first, then the words that start a
  // skipped group, so that such a group nested in a picture or font table is dropped too. Then
  // come the picture, font and colour tables, each of which takes only its own words, and last the
  // body's formatting.
  bool Commande(std::string_view m, bool aP, int32_t n, bool debutGroupe, bool etoile) {
    if (etat_.dest == Destination::Ignorer) {
      // Even in a skipped group the binary bytes must be jumped over, since they may contain
      // braces or backslashes that would upset the group count.
      if (m == "bin" && aP) return SauterBinaire(n, false);
      return true;
    }
    // A destination: the first word of its group.
    if (etoile && !DestinationsConnues().count(m)) {
      etat_.dest = Destination::Ignorer;
      return true;
    }
    if (DestinationsIgnorees().count(m)) {
      etat_.dest = Destination::Ignorer;
      return true;
    }
    if (etat_.dest == Destination::Image) return CommandeImage(m, aP, n);
    if (m == "fonttbl") {
      etat_.dest = Destination::Polices;
      return true;
    }
    if (m == "colortbl") {
      etat_.dest = Destination::Couleurs;
      return true;
    }
    if (etat_.dest == Destination::Polices) {
      // A new \f number closes the former font, so a table that lists its fonts without inner
      // groups is read as well.
      if (m == "f" && aP) {
        FinirPolice();
        policeLue_ = n;
        nomPolice_.clear();
      }
      return true;
    }
    if (etat_.dest == Destination::Couleurs) {
      // A component marks the entry as defined; an entry with none before its ';' is recorded as
      // no colour.
      if (m == "red") rouge_ = std::clamp(n, 0, 255), couleurDefinie_ = true;
      else if (m == "green") vert_ = std::clamp(n, 0, 255), couleurDefinie_ = true;
      else if (m == "blue") bleu_ = std::clamp(n, 0, 255), couleurDefinie_ = true;
      return true;
    }
    if (m == "pict") {
      etat_.dest = Destination::Image;
      // Marks this group as the one whose closing brace calls FinirImage.
      etat_.ouvreImage = true;
      image_ = TImageRtf{};
      hexa_.clear();
      echelleX_ = echelleY_ = 100;
      return true;
    }
    // References into the current group's state, so the changes are undone at its '}'. Sizes come
    // in half-points: \fs25 gives 12.5.
    TAttributsCaractereRtf& car = etat_.car;
    TAttributsParagrapheRtf& par = etat_.par;
    // A toggle without a number switches on, as does a non-zero number: \b and \b1 set bold, \b0
    // clears it.
    const bool actif = !aP || n != 0;
    if (m == "par") FinirParagraphe(false);
    else if (m == "line") Point(SeparateurLigne);
    else if (m == "tab") Point('\t');
    else if (m == "page") {
      FinirParagraphe(false);
      // Set after the current paragraph is closed, so the break falls on the paragraph that
      // follows.
      sautDePage_ = true;
    } else if (m == "pard") {
      par = TAttributsParagrapheRtf{};
      // \pard also leaves the table, so \intbl has to come after it in each paragraph of a cell.
      etat_.dansTableau = false;
      etat_.genreTab = 0;
    } else if (m == "plain") {
      car = TAttributsCaractereRtf{};
      etat_.police = -1;
    } else if (m == "b") car.Gras = actif;
    else if (m == "i") car.Italique = actif;
    else if (m == "ul") car.Souligne = actif;
    else if (m == "ulnone") car.Souligne = false;
    else if (m == "strike") car.Barre = actif;
    else if (m == "super") car.Position = actif ? 1 : 0;
    else if (m == "sub") car.Position = actif ? 2 : 0;
    else if (m == "nosupersub") car.Position = 0;
    else if (m == "f" && aP) etat_.police = n;
    else if (m == "fs" && aP) car.Taille = n > 0 ? std::min(n, 3276) / 2.0 : 12;
    else if (m == "cf" && aP) car.Couleur = Couleur(n);
    else if ((m == "cb" || m == "highlight") && aP) car.Fond = Couleur(n);
    else if (m == "deff" && aP) policeDefaut_ = n;
    else if (m == "ql") par.Alignement = 0;
    else if (m == "qc") par.Alignement = 1;
    else if (m == "qr") par.Alignement = 2;
    else if (m == "qj") par.Alignement = 3;
    else if ((m == "li" || m == "lin") && aP) par.RetraitGauche = n;
    else if ((m == "ri" || m == "rin") && aP) par.RetraitDroit = n;
    else if (m == "fi" && aP) par.RetraitPremiereLigne = n;
    else if (m == "sb" && aP) par.EspaceAvant = n;
    else if (m == "sa" && aP) par.EspaceApres = n;
    else if (m == "pagebb") par.SautDePageAvant = actif;
    else if (m == "tqc") etat_.genreTab = 1;
    else if (m == "tqr") etat_.genreTab = 2;
    else if (m == "tqdec") etat_.genreTab = 3;
    else if ((m == "tx" || m == "tb") && aP) {
      // Further stops beyond 64 are ignored. The kind set by \tqc, \tqr or \tqdec serves one stop,
      // then returns to the plain kind.
      if (par.Tabulations.size() < 64) par.Tabulations.push_back({n, etat_.genreTab});
      etat_.genreTab = 0;
    } else if (m == "paperw" && aP && n > 0) doc_.LargeurPage = n;
    else if (m == "paperh" && aP && n > 0) doc_.HauteurPage = n;
    else if (m == "margl" && aP && n >= 0) doc_.MargeGauche = n;
    else if (m == "margr" && aP && n >= 0) doc_.MargeDroite = n;
    else if (m == "margt" && aP && n >= 0) doc_.MargeHaut = n;
    else if (m == "margb" && aP && n >= 0) doc_.MargeBas = n;
    else if (m == "uc" && aP) etat_.uc = std::clamp(n, 0, 10);
    else if (m == "u" && aP) {
      char32_t c = char32_t(n < 0 ? n + 65536 : n) & 0xFFFF;
      if (c >= 0xD800 && c < 0xDC00) {
        surrogate_ = c;
      } else {
        if (c >= 0xDC00 && c < 0xE000 && surrogate_) c = 0x10000 + ((surrogate_ - 0xD800) << 10) + (c - 0xDC00);
        surrogate_ = 0;
        Point(c);
      }
      aSauter_ = etat_.uc;
    } else if (m == "emdash") Point(0x2014);
    else if (m == "endash") Point(0x2013);
    else if (m == "bullet") Point(0x2022);
    else if (m == "lquote") Point(0x2018);
    else if (m == "rquote") Point(0x2019);
    else if (m == "ldblquote") Point(0x201C);
    else if (m == "rdblquote") Point(0x201D);
    else if (m == "trowd") bords_.clear();
    else if (m == "cellx" && aP) {
      // The edges stay until the next \trowd, so rows without a definition of their own reuse the
      // previous ones.
      if (bords_.size() < 63) bords_.push_back(n);
    } else if (m == "intbl") etat_.dansTableau = true;
    else if (m == "cell") FinirCellule();
    else if (m == "row") FinirLigne();
    else if (m == "bin" && aP) return SauterBinaire(n, false);
    (void)debutGroupe;
    return true;
  }

  // Only PNG and JPEG set a format; for another kind it stays empty and FinirImage drops the
  // picture. The scales are percentages, kept at 1 or more so that they cannot reduce a size to
  // zero.
  bool CommandeImage(std::string_view m, bool aP, int32_t n) {
    if (m == "pngblip") image_.Format = "png";
    else if (m == "jpegblip") image_.Format = "jpeg";
    else if (m == "picwgoal" && aP) image_.Largeur = std::max(n, 0);
    else if (m == "pichgoal" && aP) image_.Hauteur = std::max(n, 0);
    else if (m == "picscalex" && aP) echelleX_ = std::clamp(n, 1, 10000);
    else if (m == "picscaley" && aP) echelleY_ = std::clamp(n, 1, 10000);
    else if (m == "bin" && aP) return SauterBinaire(n, true);
    return true;
  }

  bool SauterBinaire(int32_t n, bool garder) {
    // The delimiting space was already consumed, so the data starts at p_. A negative length, or
    // one beyond the remaining bytes, fails the read.
    if (n < 0 || size_t(n) > s_.size() - p_) return false;
    if (garder) {
      // Compares the running total, so several \bin in one picture share a single limit.
      if (binaire_.size() + size_t(n) > limites_.OctetsImages) return false;
      binaire_.append(s_.substr(p_, size_t(n)));
    }
    p_ += size_t(n);
    return true;
  }

  bool FinirImage() {
    std::string octets = std::move(binaire_);
    binaire_.clear();
    // Two digits make a byte, so an odd count means damaged data and the whole read fails.
    if (hexa_.size() % 2) return false;
    for (size_t i = 0; i + 1 < hexa_.size(); i += 2) octets += char(Hexa(hexa_[i]) * 16 + Hexa(hexa_[i + 1]));
    hexa_.clear();
    if (image_.Format.empty() || octets.empty()) return true;  // a kind we do not show
    image_.Octets = std::move(octets);
    // Computed in 64 bits, then capped, because the product may exceed 32 bits. A goal of 1440 at
    // 50 percent gives 720.
    image_.Largeur = int32_t(std::min<int64_t>(int64_t(image_.Largeur) * echelleX_ / 100, INT32_MAX));
    image_.Hauteur = int32_t(std::min<int64_t>(int64_t(image_.Hauteur) * echelleY_ / 100, INT32_MAX));
    TFragmentRtf f;
    f.Caractere = CaractereCourant(pile_.back());
    f.Image = std::move(image_);
    para_.Fragments.push_back(std::move(f));
    return true;
  }

  // Entry 0 and numbers outside the table mean no colour. The lookup happens when \cf or \cb is
  // read, so the colour table must precede the text that uses it.
  uint32_t Couleur(int32_t n) const {
    return n > 0 && size_t(n) < couleurs_.size() ? couleurs_[size_t(n)] : CouleurRtfAucune;
  }

  // Ends the font being read, if there is one. Resetting policeLue_ makes a second call harmless
  // and lets Point ignore text until the next \f. An empty name is not recorded.
  void FinirPolice() {
    if (policeLue_ >= 0) {
      std::string nom = nomPolice_;
      while (!nom.empty() && (nom.back() == ';' || nom.back() == ' ')) nom.pop_back();
      if (!nom.empty() && polices_.size() < 4096) polices_[policeLue_] = nom;
    }
    policeLue_ = -1;
    nomPolice_.clear();
  }

  // Turns the font number into a name only when text or an image is added, so \deff may come
  // before the font table. A number without an entry leaves the name already in the attributes.
  TAttributsCaractereRtf CaractereCourant(const Etat& e) const {
    TAttributsCaractereRtf c = e.car;
    const int32_t n = e.police >= 0 ? e.police : policeDefaut_;
    const auto it = polices_.find(n);
    if (it != polices_.end()) c.Police = it->second;
    return c;
  }

  void Caractere(unsigned char octet, bool echappe) {
    if (etat_.dest == Destination::Image) {
      // Pictures keep only hexadecimal digits; blanks and other characters between them are
      // ignored.
      if (!echappe && Hexa(char(octet)) >= 0 && hexa_.size() < limites_.OctetsImages * 2) hexa_ += char(octet);
      return;
    }
    Point(TableCp1252()[octet]);
  }

  void Point(char32_t c) {
    // Fallback characters are counted before any other test, so each one uses up its place,
    // whatever the destination does with it.
    if (aSauter_ > 0) {
      --aSauter_;
      return;
    }
    // Control characters other than the tab are not text.
    if (c < 0x20 && c != '\t') return;
    switch (etat_.dest) {
      case Destination::Polices:
        if (policeLue_ >= 0) {
          // A font's name is one line of plain characters.
          if (c == ';') FinirPolice();
          else if (c != '\t' && c != SeparateurLigne && c != 0xA0) AjouterUtf8(nomPolice_, c);
        }
        return;
      case Destination::Couleurs:
        if (c == ';') {
          // Entries are stored in order, so their position is the number \cf refers to. Red 255,
          // green 128, blue 0 gives 0xFF8000.
          couleurs_.push_back(couleurDefinie_ ? uint32_t(rouge_ << 16 | vert_ << 8 | bleu_) : CouleurRtfAucune);
          rouge_ = vert_ = bleu_ = 0;
          couleurDefinie_ = false;
        }
        return;
      case Destination::Corps: break;
      default: return;
    }
    const TAttributsCaractereRtf car = CaractereCourant(etat_);
    // Text with unchanged attributes extends the last fragment; a change of attributes or an image
    // starts a new one, so text never lands in an image's fragment.
    if (para_.Fragments.empty() || para_.Fragments.back().Image || !(para_.Fragments.back().Caractere == car)) {
      TFragmentRtf f;
      f.Caractere = car;
      para_.Fragments.push_back(std::move(f));
    }
    AjouterUtf8(para_.Fragments.back().Texte, c);
    aSauter_ = 0;
  }

  // At \par; at the end of the stream only a paragraph with content.
  void FinirParagraphe(bool fin) {
    if (fin && para_.Fragments.empty()) return;
    para_.Paragraphe = etat_.par;
    // Takes up the break left by an earlier \page and uses it once.
    if (sautDePage_) para_.Paragraphe.SautDePageAvant = true;
    sautDePage_ = false;
    // Inside a table the paragraph joins the cell being built. Outside, a pending table is stored
    // first, which keeps the blocks in reading order.
    if (etat_.dansTableau && !fin) {
      cellule_.push_back(std::move(para_));
    } else {
      FinirTableau();
      TBlocRtf b;
      b.Paragraphe = std::move(para_);
      doc_.Blocs.push_back(std::move(b));
    }
    para_ = TParagrapheRtf{};
  }

  // The text since the last \par is the cell's final paragraph. It is added even when empty, so a
  // cell that was read holds at least one paragraph.
  void FinirCellule() {
    para_.Paragraphe = etat_.par;
    cellule_.push_back(std::move(para_));
    para_ = TParagrapheRtf{};
    ligne_.Cellules.push_back(std::move(cellule_));
    cellule_.clear();
  }

  void FinirLigne() {
    // Closes a last cell whose \cell is absent, so its text stays in this row.
    if (!cellule_.empty() || !para_.Fragments.empty()) FinirCellule();
    ligne_.BordsDroits = bords_;
    // Successive rows gather in the same table until a paragraph outside it, or the end of the
    // document, closes it.
    if (!tableau_) tableau_.emplace();
    tableau_->Lignes.push_back(std::move(ligne_));
    ligne_ = TLigneTableauRtf{};
  }

  void FinirTableau() {
    // A row whose cells were closed but that had no \row is still kept.
    if (!ligne_.Cellules.empty()) FinirLigne();
    if (!tableau_) return;
    TBlocRtf b;
    b.Tableau = std::move(tableau_);
    // A moved-from optional still counts as holding a value; without the reset the next row would
    // join an emptied table.
    tableau_.reset();
    doc_.Blocs.push_back(std::move(b));
  }

  // The reader copies neither the bytes nor the limits, so both must outlive it.
  std::string_view s_;
  const TLimitesLectureRtf& limites_;
  size_t p_ = 0;
  bool termine_ = false, debutGroupe_ = false, etoile_ = false, sautDePage_ = false;
  TDocumentRtf doc_;
  std::vector<Etat> pile_;
  Etat etat_;
  std::map<int32_t, std::string> polices_;
  int32_t policeLue_ = -1, policeDefaut_ = 0;
  std::string nomPolice_;
  std::vector<uint32_t> couleurs_;
  int32_t rouge_ = 0, vert_ = 0, bleu_ = 0;
  bool couleurDefinie_ = false;
  TImageRtf image_;
  std::string hexa_, binaire_;
  int32_t echelleX_ = 100, echelleY_ = 100;
  int32_t aSauter_ = 0;
  char32_t surrogate_ = 0;
  TParagrapheRtf para_;
  std::vector<TParagrapheRtf> cellule_;
  TLigneTableauRtf ligne_;
  std::vector<int32_t> bords_;
  std::optional<TTableauRtf> tableau_;
};

// ---- Writer ---------------------------------------------------------------------------

class TEcrivainRtf {
 public:
  explicit TEcrivainRtf(const TDocumentRtf& d) : d_(d) {}

  std::string Ecrire() {
    // Tables first, so that every font and colour has its number.
    Recenser();
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (size_t i = 0; i < polices_.size(); ++i) {
      r += "{\\f" + std::to_string(i) + "\\fnil ";
      Texte(r, polices_[i]);
      r += ";}";
    }
    // The leading ';' is the empty entry 0, which is why real colours are numbered from 1.
    r += "}\n{\\colortbl;";
    for (uint32_t c : couleurs_)
      r += "\\red" + std::to_string(c >> 16 & 0xFF) + "\\green" + std::to_string(c >> 8 & 0xFF) + "\\blue" +
           std::to_string(c & 0xFF) + ";";
    r += "}\n";
    r += "\\paperw" + std::to_string(d_.LargeurPage) + "\\paperh" + std::to_string(d_.HauteurPage) + "\\margl" +
         std::to_string(d_.MargeGauche) + "\\margr" + std::to_string(d_.MargeDroite) + "\\margt" +
         std::to_string(d_.MargeHaut) + "\\margb" + std::to_string(d_.MargeBas) + "\n";
    for (const TBlocRtf& b : d_.Blocs) {
      if (b.Tableau)
        Tableau(r, *b.Tableau);
      else
        Paragraphe(r, b.Paragraphe, false, "\\par\n");
    }
    r += "}";
    return r;
  }

 private:
  void Recenser() {
    // Registered first so that font 0 exists even in a document without text.
    polices_.push_back("Arial");
    auto voir = [&](const TParagrapheRtf& p) {
      for (const TFragmentRtf& f : p.Fragments) {
        if (std::find(polices_.begin(), polices_.end(), f.Caractere.Police) == polices_.end())
          polices_.push_back(f.Caractere.Police);
        for (uint32_t c : {f.Caractere.Couleur, f.Caractere.Fond})
          if (c != CouleurRtfAucune && std::find(couleurs_.begin(), couleurs_.end(), c) == couleurs_.end())
            couleurs_.push_back(c);
      }
    };
    for (const TBlocRtf& b : d_.Blocs) {
      if (!b.Tableau) {
        voir(b.Paragraphe);
        continue;
      }
      for (const TLigneTableauRtf& l : b.Tableau->Lignes)
        for (const auto& c : l.Cellules)
          for (const TParagrapheRtf& p : c) voir(p);
    }
  }

  // Valid only after Recenser, which has met each name; an unknown one would give a number past
  // the end of the table.
  int32_t NumeroPolice(const std::string& nom) const {
    return int32_t(std::find(polices_.begin(), polices_.end(), nom) - polices_.begin());
  }
  int32_t NumeroCouleur(uint32_t c) const {
    return int32_t(std::find(couleurs_.begin(), couleurs_.end(), c) - couleurs_.begin()) + 1;
  }

  static void Texte(std::string& r, std::string_view t) {
    for (char32_t c : PointsDeCode(t)) {
      if (c == '\\' || c == '{' || c == '}') {
        r += '\\';
        r += char(c);
      } else if (c == '\t') {
        r += "\\tab ";
      } else if (c == SeparateurLigne) {
        r += "\\line ";
      } else if (c == 0xA0) {
        r += "\\~";
      } else if (c == '\n' || c == '\r') {
        r += "\\line ";
      } else if (c >= 0x20 && c < 0x80) {
        r += char(c);
      } else if (const int b = OctetCp1252(c); b >= 0x80) {
        char h[16];
        std::snprintf(h, sizeof h, "\\'%02x", unsigned(b) & 0xFF);
        r += h;
      } else if (c < 0x20) {
        // Other control characters are not text.
      } else {
        auto u = [&](uint32_t v) { r += "\\u" + std::to_string(int16_t(uint16_t(v))) + "?"; };
        if (c >= 0x10000) {
          u(0xD800 + ((c - 0x10000) >> 10));
          u(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
          u(c);
        }
      }
    }
  }

  // Starts from \pard so that nothing is inherited from the paragraph before, which allows zero
  // values to be left out. \intbl must follow it, since \pard cancels it. The caller chooses the
  // ending: \par, or \cell for the last paragraph of a cell.
  void Paragraphe(std::string& r, const TParagrapheRtf& p, bool dansTableau, std::string_view fin) {
    const TAttributsParagrapheRtf& a = p.Paragraphe;
    r += "\\pard";
    if (dansTableau) r += "\\intbl";
    if (a.SautDePageAvant) r += "\\pagebb";
    static const char* const alignements[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    r += alignements[std::clamp(a.Alignement, 0, 3)];
    if (a.RetraitGauche) r += "\\li" + std::to_string(a.RetraitGauche);
    if (a.RetraitDroit) r += "\\ri" + std::to_string(a.RetraitDroit);
    if (a.RetraitPremiereLigne) r += "\\fi" + std::to_string(a.RetraitPremiereLigne);
    if (a.EspaceAvant) r += "\\sb" + std::to_string(a.EspaceAvant);
    if (a.EspaceApres) r += "\\sa" + std::to_string(a.EspaceApres);
    static const char* const tabs[] = {"", "\\tqc", "\\tqr", "\\tqdec"};
    for (const TTabulationRtf& t : a.Tabulations)
      r += std::string(tabs[std::clamp(t.Genre, 0, 3)]) + "\\tx" + std::to_string(t.Position);
    r += ' ';
    for (const TFragmentRtf& f : p.Fragments) Fragment(r, f);
    r += fin;
  }

  void Fragment(std::string& r, const TFragmentRtf& f) {
    const TAttributsCaractereRtf& c = f.Caractere;
    // Each fragment has its own group, so its attributes end with the brace and need no word to
    // switch them off. The size is written in half-points: 12.5 gives \fs25.
    r += "{\\f" + std::to_string(NumeroPolice(c.Police)) + "\\fs" + std::to_string(int32_t(std::lround(c.Taille * 2)));
    if (c.Gras) r += "\\b";
    if (c.Italique) r += "\\i";
    if (c.Souligne) r += "\\ul";
    if (c.Barre) r += "\\strike";
    if (c.Position == 1) r += "\\super";
    if (c.Position == 2) r += "\\sub";
    if (c.Couleur != CouleurRtfAucune) r += "\\cf" + std::to_string(NumeroCouleur(c.Couleur));
    if (c.Fond != CouleurRtfAucune) r += "\\cb" + std::to_string(NumeroCouleur(c.Fond));
    // Without this space, text starting with a digit would extend the last number: size 24
    // followed by "12" would read as \fs2412.
    r += ' ';
    if (f.Image) {
      const TImageRtf& i = *f.Image;
      r += "{\\pict";
      r += i.Format == "jpeg" ? "\\jpegblip" : "\\pngblip";
      if (i.Largeur) r += "\\picwgoal" + std::to_string(i.Largeur);
      if (i.Hauteur) r += "\\pichgoal" + std::to_string(i.Hauteur);
      // Ends the last control word; otherwise the first hexadecimal digits could be taken as part
      // of its number.
      r += '\n';
      static const char chiffres[] = "0123456789abcdef";
      for (size_t k = 0; k < i.Octets.size(); ++k) {
        const unsigned char o = static_cast<unsigned char>(i.Octets[k]);
        r += chiffres[o >> 4];
        r += chiffres[o & 15];
        // Breaks the line after every 64 bytes, that is 128 digits; readers ignore these line
        // ends.
        if (k % 64 == 63) r += '\n';
      }
      r += '}';
    } else {
      Texte(r, f.Texte);
    }
    r += '}';
  }

  void Tableau(std::string& r, const TTableauRtf& t) {
    for (const TLigneTableauRtf& l : t.Lignes) {
      // Written both before the cells and again before \row. On reading back, \trowd clears the
      // edges and the \cellx words refill them, so the repetition does not double them.
      std::string definition = "\\trowd\\trgaph108";
      for (int32_t b : l.BordsDroits) definition += "\\cellx" + std::to_string(b);
      r += definition + "\n";
      for (const auto& cellule : l.Cellules) {
        if (cellule.empty()) {
          // An empty cell still needs its \cell, or the following cells would shift one column to
          // the left.
          r += "\\pard\\intbl \\cell\n";
          continue;
        }
        // Only the last paragraph ends with \cell. A \par before it would come back as an extra
        // empty paragraph.
        for (size_t k = 0; k < cellule.size(); ++k)
          Paragraphe(r, cellule[k], true, k + 1 == cellule.size() ? "\\cell\n" : "\\par\n");
      }
      r += definition + "\\row\n";
    }
    // Leaves the table state, so that what follows is not taken as part of a row.
    r += "\\pard\n";
  }

  const TDocumentRtf& d_;
  std::vector<std::string> polices_;
  std::vector<uint32_t> couleurs_;
};

}  // namespace

std::string TParagrapheRtf::Texte() const {
  std::string t;
  for (const TFragmentRtf& f : Fragments) t += f.Texte;
  return t;
}

// Paragraphs, those of cells included, each end with a newline; cells come row by row with nothing
// to tell them apart from ordinary paragraphs.
std::string TDocumentRtf::Texte() const {
  std::string t;
  for (const TBlocRtf& b : Blocs) {
    if (!b.Tableau) {
      t += b.Paragraphe.Texte() + "\n";
      continue;
    }
    for (const TLigneTableauRtf& l : b.Tableau->Lignes)
      for (const auto& c : l.Cellules)
        for (const TParagrapheRtf& p : c) t += p.Texte() + "\n";
  }
  return t;
}

bool LireRtf(std::string_view octets, TDocumentRtf& document, const TLimitesLectureRtf& limites) {
  TLecteurRtf lecteur(octets, limites);
  return lecteur.Lire(document);
}

// Uses a new writer per call, because Ecrire adds to its font and colour tables and is meant to
// run once.
std::string EcrireRtf(const TDocumentRtf& document) { return TEcrivainRtf(document).Ecrire(); }

}  // namespace vt
