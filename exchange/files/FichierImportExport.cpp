#include "exchange/files/FichierImportExport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>

#include "exchange/dbase/rules/DBase.h"
#include "exchange/dbase/rules/FichierVoisin.h"
#include "foundation/text/Cp1252.h"

namespace vt {

void AjouterApres(TLigneEvent& evenement, TLigneEvent suite) {
  evenement = [avant = std::move(evenement), suite = std::move(suite)](TKvdFichierImportExport& l,
                                                                       const std::string& s) {
    if (avant) avant(l, s);
    suite(l, s);
  };
}

namespace {

constexpr int32_t LARGEUR_SEPAREE = 3000;
constexpr size_t TAILLE_TAMPON = 3001;

int64_t Limite(int32_t aNbLignesMax) { return aNbLignesMax == 0 ? int64_t(INT32_MAX) : int64_t(aNbLignesMax); }

// A file's whole bytes; false when it cannot be opened or read.
bool LireOctets(const std::string& nom, std::string& octets) {
  int fd = ::open(nom.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat etat {};
  size_t taille = ::fstat(fd, &etat) == 0 && etat.st_size > 0 ? size_t(etat.st_size) : 0;
  // Read straight into a buffer of the file's size, grown if the file grew.
  octets.resize(std::max<size_t>(taille, 65536));
  size_t lus = 0;
  for (;;) {
    if (lus == octets.size()) octets.resize(octets.size() * 2);
    ssize_t n = ::read(fd, octets.data() + lus, octets.size() - lus);
    if (n == 0) break;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    lus += size_t(n);
  }
  ::close(fd);
  octets.resize(lus);
  return true;
}

bool EstFichier(const std::string& nom) {
  struct stat etat {};
  return !nom.empty() && ::stat(nom.c_str(), &etat) == 0 && S_ISREG(etat.st_mode);
}

// True when the whole text is valid UTF-8 and holds a multi-byte sequence.
bool EstUtf8MultiOctets(std::string_view octets) {
  bool multi = false;
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  size_t n = octets.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t suite;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) suite = 1, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) suite = 2, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) suite = 3, cp = c & 0x07;
    else return false;
    if (i + suite >= n) return false;
    for (size_t k = 1; k <= suite; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((suite == 2 && cp < 0x800) || (suite == 3 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    multi = true;
    i += suite + 1;
  }
  return multi;
}

bool AvecFinDeLigne(std::string_view texte) noexcept {
  return std::memchr(texte.data(), '\n', texte.size()) || std::memchr(texte.data(), '\r', texte.size());
}

// A value between separators, quoted when it holds the separator, a double
// quote or a line break, its quotes doubled: the reader takes it back whole.
void AjouterChampSepare(std::string_view valeur, std::string_view separateur, std::string& sortie) {
  const bool citer = std::memchr(valeur.data(), '"', valeur.size()) || AvecFinDeLigne(valeur) ||
                     valeur.find(separateur) != std::string_view::npos;
  if (!citer) {
    sortie.append(valeur);
    return;
  }
  sortie.push_back('"');
  for (char c : valeur) {
    if (c == '"') sortie.push_back('"');
    sortie.push_back(c);
  }
  sortie.push_back('"');
}

// The value of a column: the text cut to the work buffer, then with a
// separator its first `largeur` characters without trailing blanks (quoted
// when needed), without one exactly `largeur` characters (padded with
// spaces), a line break there becoming a blank: that layout has no quoting,
// and `nonEntiere` is then set.
void ValeurColonne(std::string_view texte, int32_t largeur, std::string_view separateur, std::string& sortie,
                   bool& nonEntiere) {
  size_t l = size_t(std::clamp<int32_t>(largeur, 0, int32_t(TAILLE_TAMPON)));
  // A text of no more bytes than the width has no more characters either:
  // most values are, and counting their characters was most of a line's cost.
  std::string_view debut = texte.size() <= l ? texte : PremiersCaracteres(texte, std::min(l, TAILLE_TAMPON));
  if (!separateur.empty()) {
    size_t n = debut.size();
    while (n > 0 && static_cast<unsigned char>(debut[n - 1]) <= 32) --n;
    AjouterChampSepare(debut.substr(0, n), separateur, sortie);
  } else {
    const size_t avant = sortie.size();
    sortie.append(debut);
    if (AvecFinDeLigne(debut)) {
      nonEntiere = true;
      for (size_t i = avant; i < sortie.size(); ++i)
        if (sortie[i] == '\n' || sortie[i] == '\r') sortie[i] = ' ';
    }
    size_t c = NombreCaracteres(debut);
    if (c < l) sortie.append(l - c, ' ');
  }
}

}  // namespace

TypePortPressePapierEchanges& PortPressePapierEchanges() {
  static TypePortPressePapierEchanges port;
  return port;
}

std::string_view RognerBlancs(std::string_view s) noexcept {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 32) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 32) s.remove_suffix(1);
  return s;
}

size_t NombreCaracteres(std::string_view texte) noexcept {
  size_t n = 0;
  for (char c : texte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

std::string_view PremiersCaracteres(std::string_view texte, size_t n) noexcept {
  // No more bytes than characters wanted: the whole text (most fields).
  if (texte.size() <= n) return texte;
  size_t i = 0, vus = 0;
  for (; i < texte.size(); ++i) {
    if ((static_cast<unsigned char>(texte[i]) & 0xC0) != 0x80) {
      if (vus == n) break;
      ++vus;
    }
  }
  return texte.substr(0, i);
}

void DecoderSourceEchangeEnPlace(std::string& octets) {
  std::string texte;
  if (DecoderSource(octets, texte) != SF_Illisible) {
    octets = std::move(texte);
    return;
  }
  // What the reader refuses a format file still reads, as before.
  if (std::string_view(octets).substr(0, 3) == "\xEF\xBB\xBF") octets.erase(0, 3);
  else if (!EstUtf8MultiOctets(octets)) octets = Cp1252VersUtf8(octets);
}

std::string DecoderSourceEchange(std::string_view octets) {
  std::string texte(octets);
  DecoderSourceEchangeEnPlace(texte);
  return texte;
}

namespace {

// The end of the line that starts at `debut`: its first CR or LF, else the
// text's end. Two searches by the library rather than a byte at a time.
size_t FinDeLigne(std::string_view texte, size_t debut) noexcept {
  if (debut >= texte.size()) return texte.size();
  const char* p = texte.data() + debut;
  const size_t reste = texte.size() - debut;
  const void* lf = std::memchr(p, '\n', reste);
  const size_t avantLf = lf ? size_t(static_cast<const char*>(lf) - p) : reste;
  const void* cr = std::memchr(p, '\r', avantLf);
  return debut + (cr ? size_t(static_cast<const char*>(cr) - p) : avantLf);
}

// Whether quoting can apply to a line: it holds a double quote and the
// separator is some other text.
bool GuillemetsPossibles(std::string_view ligne, std::string_view separateur) noexcept {
  return !separateur.empty() && separateur != "\"" && std::memchr(ligne.data(), '"', ligne.size()) != nullptr;
}

// The fields of a line holding double quotes, read the way the writer
// quotes them: a field that starts with a quote and whose closing quote is
// followed by the separator or the line's end is the text between them, two
// quotes standing for one; any other field is taken as it stands, quotes
// and all, up to the next separator. `ouvert`, when given, is set when a
// field's quote is still open at the line's end (its value goes on over the
// next line).
size_t DecouperGuillemets(std::string_view ligne, std::string_view separateur, std::vector<std::string>& champs,
                          bool* ouvert) {
  size_t n = 0, debut = 0;
  for (;;) {
    if (n == champs.size()) champs.emplace_back();
    std::string& champ = champs[n++];
    if (debut < ligne.size() && ligne[debut] == '"') {
      champ.clear();
      size_t i = debut + 1;
      bool ferme = false;
      while (i < ligne.size()) {
        const void* q = std::memchr(ligne.data() + i, '"', ligne.size() - i);
        const size_t guillemet = q ? size_t(static_cast<const char*>(q) - ligne.data()) : ligne.size();
        champ.append(ligne.data() + i, guillemet - i);
        i = guillemet;
        if (i == ligne.size()) break;
        if (i + 1 < ligne.size() && ligne[i + 1] == '"') {
          champ.push_back('"');
          i += 2;
          continue;
        }
        ferme = true;
        ++i;
        break;
      }
      if (ferme && i == ligne.size()) return n;
      if (ferme && ligne.substr(i, separateur.size()) == separateur) {
        debut = i + separateur.size();
        continue;
      }
      if (!ferme && ouvert) *ouvert = true;
    }
    const size_t trouve = ligne.find(separateur, debut);
    const size_t fin = trouve == std::string_view::npos ? ligne.size() : trouve;
    champ.assign(ligne.data() + debut, fin - debut);
    if (trouve == std::string_view::npos) return n;
    debut = fin + separateur.size();
  }
}

// Whether a field's quote is still open at the line's end.
bool GuillemetOuvert(std::string_view ligne, std::string_view separateur, std::vector<std::string>& champs) {
  bool ouvert = false;
  if (GuillemetsPossibles(ligne, separateur)) DecouperGuillemets(ligne, separateur, champs, &ouvert);
  return ouvert;
}

// The fields into `champs`, whose strings are reused from line to line; the
// number of fields.
size_t Decouper(std::string_view ligne, std::string_view separateur, std::vector<std::string>& champs) {
  if (GuillemetsPossibles(ligne, separateur)) return DecouperGuillemets(ligne, separateur, champs, nullptr);
  const bool coupe = separateur.size() == 1;
  const char sep = coupe ? separateur[0] : '\n';
  size_t n = 0, debut = 0;
  if (separateur.size() > 1) {
    // A character of several bytes (an accented one) is found whole: one of
    // its bytes alone would cut the accented letters sharing it.
    const std::string_view texte = ligne.substr(0, FinDeLigne(ligne, 0));
    for (;;) {
      const size_t trouve = texte.find(separateur, debut);
      const size_t fin = trouve == std::string_view::npos ? texte.size() : trouve;
      if (n == champs.size()) champs.emplace_back();
      champs[n++].assign(texte.data() + debut, fin - debut);
      if (trouve == std::string_view::npos) return n;
      debut = fin + separateur.size();
    }
  }
  if (sep != '\n' && sep != '\r') {
    // What follows the first line end is left: the fields are those of the
    // text before it, each found by the library's search (a byte at a time,
    // the three tests were most of a line's reading).
    const std::string_view texte = ligne.substr(0, FinDeLigne(ligne, 0));
    for (;;) {
      const void* trouve = texte.size() > debut ? std::memchr(texte.data() + debut, sep, texte.size() - debut) : nullptr;
      const size_t fin = trouve ? size_t(static_cast<const char*>(trouve) - texte.data()) : texte.size();
      if (n == champs.size()) champs.emplace_back();
      champs[n++].assign(texte.data() + debut, fin - debut);
      if (!trouve) return n;
      debut = fin + 1;
    }
  }
  for (;;) {
    size_t fin = debut;
    while (fin < ligne.size() && ligne[fin] != sep && ligne[fin] != '\n' && ligne[fin] != '\r') ++fin;
    if (n == champs.size()) champs.emplace_back();
    champs[n++].assign(ligne.data() + debut, fin - debut);
    if (fin >= ligne.size()) break;
    debut = fin + 1;
    // A line feed or carriage return inside a line ends its last field.
    if (!(coupe && ligne[fin] == sep)) break;
  }
  return n;
}

}  // namespace

std::vector<std::string> DecouperLigne(std::string_view ligne, std::string_view separateur) {
  std::vector<std::string> champs;
  champs.resize(Decouper(ligne, separateur, champs));
  return champs;
}

int32_t TKvdFichierImportExport::AjouterColonne(std::string_view aNom, int32_t aType, int32_t aLargeur,
                                                int32_t aDonnee, TFonctionColonne aFonction) {
  if (NombreColonnes() >= NbColonnesMax) return 0;
  TColonneFichier c;
  c.Numero = NombreColonnes() + 1;
  c.Nom = std::string(PremiersCaracteres(aNom, 255));
  c.Type = aType;
  c.Largeur = aLargeur;
  c.Donnee = aDonnee;
  c.Fonction = std::move(aFonction);
  colonnes_.push_back(std::move(c));
  return NombreColonnes();
}

TColonneFichier* TKvdFichierImportExport::Colonne(int32_t numero) {
  return numero >= 1 && numero <= NombreColonnes() ? &colonnes_[size_t(numero - 1)] : nullptr;
}

std::string TKvdFichierImportExport::NomFichierSeul() const {
  size_t p = nomFichier_.rfind('/');
  return p == std::string::npos ? nomFichier_ : nomFichier_.substr(p + 1);
}

std::string TKvdFichierImportExport::ConstruireEntete() const {
  std::string entete;
  for (size_t i = 0; i < colonnes_.size(); ++i) {
    const auto& c = colonnes_[i];
    if (!separateur_.empty()) {
      if (i > 0) entete += separateur_;
      AjouterChampSepare(c.Nom, separateur_, entete);
    } else {
      size_t l = size_t(std::max(c.Largeur, 0));
      std::string_view nom = PremiersCaracteres(c.Nom, l);
      entete += nom;
      entete.append(l - NombreCaracteres(nom), ' ');
    }
  }
  return entete;
}

char SeparateurDuTexte(std::string_view texte) {
  if (texte.empty()) return 0;
  size_t i = 0;
  LireCodePoint(texte, i);
  const std::string octet = Utf8VersCp1252(texte.substr(0, i));
  return octet.empty() ? 0 : octet[0];
}

std::string TexteDuSeparateur(char separateur) {
  return separateur ? Cp1252VersUtf8(std::string_view(&separateur, 1)) : std::string();
}

void TKvdFichierImportExport::ModifierSeparateur(std::string_view s) {
  separateur_ = s.size() == 1 && static_cast<unsigned char>(s[0]) >= 0x80 ? Cp1252VersUtf8(s) : std::string(s);
}

// ---- Reader ------------------------------------------------------------------

int32_t TKvdFichierImport::CompterChamps(std::string_view ligne) const {
  if (ligne.empty()) return 0;
  if (GuillemetsPossibles(ligne, separateur_)) {
    std::vector<std::string> champs;
    return int32_t(DecouperGuillemets(ligne, separateur_, champs, nullptr));
  }
  if (separateur_.size() > 1) {
    int32_t n = 1;
    for (size_t p = ligne.find(separateur_); p != std::string_view::npos; p = ligne.find(separateur_, p + separateur_.size()))
      ++n;
    return n;
  }
  if (separateur_.size() != 1) return 1;
  // Eight bytes at a time: a byte equal to the separator becomes zero, and
  // the zero bytes are counted without a carry between them.
  const uint64_t motif = 0x0101010101010101ull * static_cast<unsigned char>(separateur_[0]);
  constexpr uint64_t bas7 = 0x7F7F7F7F7F7F7F7Full;
  int32_t n = 1;
  size_t i = 0;
  for (; i + 8 <= ligne.size(); i += 8) {
    uint64_t mot;
    std::memcpy(&mot, ligne.data() + i, 8);
    const uint64_t x = mot ^ motif;
    // One bit a byte found, summed by a product into the top byte.
    n += int32_t(((~(((x & bas7) + bas7) | x | bas7) >> 7) * 0x0101010101010101ull) >> 56);
  }
  for (; i < ligne.size(); ++i) n += ligne[i] == separateur_[0];
  return n;
}

void TKvdFichierImport::VerifierNombreDeColonnes(std::string_view ligne, bool& aContinuer) {
  NbChampsLigne = CompterChamps(ligne);
  if (NbChampsLigne != NombreColonnes() && !IgnorerErreurNombreDeColonnes && SurErreurNombreDeColonnes)
    SurErreurNombreDeColonnes(*this, aContinuer);
}

namespace {

// What a source's bytes are, told in one pass over them, block after block:
// whether they hold control bytes that no text has (a binary file), a
// character past the blanks, whether they are valid UTF-8 holding a
// multi-byte sequence, and bytes that Windows-1252 leaves undefined.
class TAnalyseSource {
 public:
  void Ajouter(std::string_view octets) {
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    const size_t n = octets.size();
    for (size_t i = 0; i < n; ++i) {
      // Runs of printable ASCII, eight bytes at a time.
      while (attendus_ == 0 && i + 8 <= n) {
        uint64_t mot;
        std::memcpy(&mot, p + i, 8);
        const bool haut = mot & 0x8080808080808080ull;
        const bool bas = ((mot - 0x2020202020202020ull) & ~mot & 0x8080808080808080ull) != 0;
        if (haut || bas) break;
        if (mot != 0x2020202020202020ull) nonBlanc_ = true;
        i += 8;
      }
      if (i >= n) return;
      const unsigned char c = p[i];
      if (c > 32) nonBlanc_ = true;
      // Tab, line ends, form feeds and the old end-of-file mark are text.
      if (c < 32 && c != 9 && c != 10 && c != 11 && c != 12 && c != 13 && c != 26) controle_ = true;
      if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) indefini1252_ = true;
      if (!utf8_) continue;
      if (attendus_ > 0) {
        if ((c & 0xC0) != 0x80) {
          utf8_ = false;
          continue;
        }
        cp_ = (cp_ << 6) | (c & 0x3F);
        if (--attendus_ == 0) {
          // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
          if ((longueur_ == 2 && cp_ < 0x800) || (longueur_ == 3 && (cp_ < 0x10000 || cp_ > 0x10FFFF)) ||
              (cp_ >= 0xD800 && cp_ <= 0xDFFF))
            utf8_ = false;
          multi_ = true;
        }
      } else if (c >= 0x80) {
        if (c >= 0xC2 && c <= 0xDF) attendus_ = 1, cp_ = c & 0x1F;
        else if (c >= 0xE0 && c <= 0xEF) attendus_ = 2, cp_ = c & 0x0F;
        else if (c >= 0xF0 && c <= 0xF4) attendus_ = 3, cp_ = c & 0x07;
        else utf8_ = false;
        longueur_ = attendus_;
      }
    }
  }
  bool Utf8Valide() const noexcept { return utf8_ && attendus_ == 0; }
  bool Utf8() const noexcept { return Utf8Valide() && multi_; }
  bool Controle() const noexcept { return controle_; }
  bool NonBlanc() const noexcept { return nonBlanc_; }
  bool Indefini1252() const noexcept { return indefini1252_; }

 private:
  bool controle_ = false, nonBlanc_ = false, indefini1252_ = false;
  bool utf8_ = true, multi_ = false;
  int attendus_ = 0, longueur_ = 0;
  uint32_t cp_ = 0;
};

// How the lines of a source are read, once its bytes are analysed: a
// status (0, empty, unreadable) and whether its lines past ASCII are
// Windows-1252.
uint8_t Verdict(const TAnalyseSource& a, bool marqueUtf8, bool& cp1252) {
  cp1252 = false;
  if (a.Controle()) return SF_Illisible;
  if (marqueUtf8) {
    if (!a.Utf8Valide()) return SF_Illisible;
  } else if (!a.Utf8Valide()) {
    // Not UTF-8: Windows-1252, unless it holds bytes that code page has not.
    if (a.Indefini1252()) return SF_Illisible;
    cp1252 = true;
  }
  return a.NonBlanc() ? SF_Succes : SF_SourceVide;
}

enum TypeMarque : uint8_t { Sans, Utf8, Utf16Petit, Utf16Gros };

TypeMarque Marque(std::string_view octets) {
  if (octets.substr(0, 3) == "\xEF\xBB\xBF") return Utf8;
  if (octets.substr(0, 2) == "\xFF\xFE") return Utf16Petit;
  if (octets.substr(0, 2) == "\xFE\xFF") return Utf16Gros;
  return Sans;
}

// UTF-16 (after its mark) made UTF-8; false for an odd byte or a lone
// surrogate.
bool Utf16VersUtf8(std::string_view octets, bool grosBout, std::string& sortie) {
  if (octets.size() % 2 != 0) return false;
  sortie.clear();
  sortie.reserve(octets.size());
  const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
  auto unite = [&](size_t i) -> uint32_t {
    return grosBout ? uint32_t(p[i]) << 8 | p[i + 1] : uint32_t(p[i + 1]) << 8 | p[i];
  };
  for (size_t i = 0; i < octets.size(); i += 2) {
    uint32_t u = unite(i);
    if (u >= 0xDC00 && u <= 0xDFFF) return false;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 4 > octets.size()) return false;
      const uint32_t bas = unite(i + 2);
      if (bas < 0xDC00 || bas > 0xDFFF) return false;
      u = 0x10000 + ((u - 0xD800) << 10) + (bas - 0xDC00);
      i += 2;
    }
    AjouterCodePoint(sortie, char32_t(u));
  }
  return true;
}

// A file read in blocks of 64 KiB, handed out line by line; CR LF, LF and
// CR alone each end a line.
class TLecteurBlocs {
  static constexpr size_t TAILLE_BLOC = 65536;

 public:
  explicit TLecteurBlocs(int fd) : fd_(fd) {}
  // The offset in the file of the next line's first byte.
  uint64_t Position() const noexcept { return lus_ - (tampon_.size() - debut_); }
  // The raw bytes of the next line (without its end); false at the end of
  // the file, or when a line passes `limite` (tropLongue then set).
  bool Ligne(std::string& ligne, bool& encore, size_t limite, bool& tropLongue, bool& erreur) {
    size_t cherche = debut_;
    for (;;) {
      const size_t fin = FinDeLigne(tampon_, cherche);
      if (fin < tampon_.size()) {
        // A CR at the block's end may be the first half of CR LF.
        if (tampon_[fin] == '\r' && fin + 1 == tampon_.size() && !fin_) {
          const size_t decalage = fin - debut_;
          Remplir(erreur);
          cherche = debut_ + decalage;
          continue;
        }
        if (fin - debut_ > limite) return tropLongue = true, false;
        ligne.assign(tampon_, debut_, fin - debut_);
        const bool crlf = tampon_[fin] == '\r' && fin + 1 < tampon_.size() && tampon_[fin + 1] == '\n';
        debut_ = fin + (crlf ? 2 : 1);
        encore = debut_ < tampon_.size() || Remplir(erreur);
        return true;
      }
      if (tampon_.size() - debut_ > limite) return tropLongue = true, false;
      const size_t vus = tampon_.size() - debut_;
      if (!Remplir(erreur)) {
        if (debut_ >= tampon_.size()) return false;
        ligne.assign(tampon_, debut_, std::string::npos);
        debut_ = tampon_.size();
        encore = false;
        return true;
      }
      cherche = debut_ + vus;
    }
  }

 private:
  // Appends a block, dropping what was handed out; false at the end.
  bool Remplir(bool& erreur) {
    if (fin_) return false;
    tampon_.erase(0, debut_);
    debut_ = 0;
    // Read straight behind what is left.
    const size_t avant = tampon_.size();
    tampon_.resize(avant + TAILLE_BLOC);
    for (;;) {
      ssize_t n = ::read(fd_, tampon_.data() + avant, TAILLE_BLOC);
      if (n < 0 && errno == EINTR) continue;
      tampon_.resize(avant + size_t(std::max<ssize_t>(n, 0)));
      if (n < 0) erreur = true;
      if (n <= 0) return !(fin_ = true);
      lus_ += uint64_t(n);
      return true;
    }
  }
  int fd_;
  uint64_t lus_ = 0;
  bool fin_ = false;
  std::string tampon_;
  size_t debut_ = 0;
};

// Eight bytes at a time.
bool EstAscii(std::string_view octets) noexcept {
  size_t i = 0;
  uint64_t ou = 0;
  for (; i + 8 <= octets.size(); i += 8) {
    uint64_t mot;
    std::memcpy(&mot, octets.data() + i, 8);
    ou |= mot;
  }
  if (i < octets.size() && octets.size() >= 8) {
    // The last bytes as the text's last eight, read again in part.
    uint64_t mot;
    std::memcpy(&mot, octets.data() + octets.size() - 8, 8);
    ou |= mot;
  } else {
    for (; i < octets.size(); ++i) ou |= static_cast<unsigned char>(octets[i]);
  }
  return (ou & 0x8080808080808080ull) == 0;
}

// The file's bytes from that offset analysed, read aside: the file's
// offset is left where it is.
void AnalyserFichier(int fd, uint64_t position, TAnalyseSource& analyse, bool& erreur) {
  std::vector<char> bloc(1 << 16);
  for (;;) {
    const ssize_t n = ::pread(fd, bloc.data(), bloc.size(), off_t(position));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) erreur = true;
    if (n <= 0) break;
    analyse.Ajouter(std::string_view(bloc.data(), size_t(n)));
    position += uint64_t(n);
  }
}

}  // namespace

uint8_t DecoderSource(std::string_view octets, std::string& texte) {
  const TypeMarque marque = Marque(octets);
  if (marque == Utf16Petit || marque == Utf16Gros) {
    if (!Utf16VersUtf8(octets.substr(2), marque == Utf16Gros, texte)) return SF_Illisible;
    TAnalyseSource a;
    a.Ajouter(texte);
    bool cp1252;
    return Verdict(a, true, cp1252);
  }
  if (marque == Utf8) octets.remove_prefix(3);
  TAnalyseSource a;
  a.Ajouter(octets);
  bool cp1252 = false;
  const uint8_t statut = Verdict(a, marque == Utf8, cp1252);
  texte = cp1252 ? Cp1252VersUtf8(octets) : std::string(octets);
  return statut;
}

void TKvdFichierImport::Importer(int32_t aNbLignesMax) {
  Statut = SF_Succes;
  NbLignesLues = 0;
  OctetsLus = OctetsSource = 0;
  if (Source != 0) {
    std::string octets;
    auto& port = PortPressePapierEchanges();
    if (port.LireTexte) octets = port.LireTexte();
    if (octets.empty()) {
      Statut = SF_SourceAbsente;
      return;
    }
    ImporterTexte(octets, aNbLignesMax);
    return;
  }
  if (!EstFichier(nomFichier_)) {
    Statut = SF_SourceAbsente;
    return;
  }
  int fd = ::open(nomFichier_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    Statut = SF_EchecFichier;
    return;
  }
  struct stat etat {};
  OctetsSource = ::fstat(fd, &etat) == 0 ? uint64_t(etat.st_size) : 0;
  char debut[4] = {};
  ssize_t lusDebut;
  do lusDebut = ::pread(fd, debut, sizeof debut, 0);
  while (lusDebut < 0 && errno == EINTR);
  const TypeMarque marque = Marque(std::string_view(debut, size_t(std::max<ssize_t>(lusDebut, 0))));
  if (marque == Utf16Petit || marque == Utf16Gros) {
    // A UTF-16 file is made UTF-8 whole, then read as a text in memory.
    ::close(fd);
    std::string octets;
    if (!LireOctets(nomFichier_, octets)) {
      Statut = SF_EchecFichier;
      return;
    }
    ImporterTexte(octets, aNbLignesMax);
    return;
  }
  // The whole file is told before its first line is handed out, so that a
  // file that is no text changes nothing; then it is read in blocks, never
  // held whole, its lines past ASCII made UTF-8 when it is Windows-1252.
  bool erreur = false;
  TAnalyseSource analyse;
  const uint64_t saut = marque == Utf8 ? 3 : 0;
  AnalyserFichier(fd, saut, analyse, erreur);
  bool cp1252 = false;
  const uint8_t verdict = erreur ? uint8_t(SF_EchecFichier) : Verdict(analyse, marque == Utf8, cp1252);
  if (verdict != SF_Succes) {
    ::close(fd);
    // The run's start and end still come, with no line between.
    Lire(std::string(), aNbLignesMax, [](std::string&, bool&, bool&) { return false; });
    Statut = verdict;
    return;
  }
  TLecteurBlocs lecteur(fd);
  bool premiereLigne = true;
  Lire(std::string(), aNbLignesMax, [&](std::string& ligne, bool& encore, bool& tropLongue) {
    if (!lecteur.Ligne(ligne, encore, LongueurLigneMax, tropLongue, erreur)) return false;
    OctetsLus = lecteur.Position();
    if (premiereLigne && saut) ligne.erase(0, 3);
    premiereLigne = false;
    // Windows-1252 bytes made UTF-8.
    if (cp1252 && !EstAscii(ligne)) ligne = Cp1252VersUtf8(ligne);
    return true;
  });
  ::close(fd);
  if (erreur) Statut = SF_EchecFichier;
}

void TKvdFichierImport::ImporterTexte(std::string_view octets, int32_t aNbLignesMax) {
  std::string texte;
  const uint8_t verdict = DecoderSource(octets, texte);
  OctetsSource = texte.size();
  if (verdict != SF_Succes) {
    Lire(std::string(), aNbLignesMax, [](std::string&, bool&, bool&) { return false; });
    Statut = verdict;
    return;
  }
  size_t position = 0;
  Lire(texte, aNbLignesMax, [&](std::string& ligne, bool& encore, bool& tropLongue) {
    if (position >= texte.size()) return false;
    const size_t fin = FinDeLigne(texte, position);
    if (fin - position > LongueurLigneMax) return tropLongue = true, false;
    ligne.assign(texte, position, fin - position);
    position = fin;
    if (position < texte.size()) position += texte[position] == '\r' && position + 1 < texte.size() && texte[position + 1] == '\n' ? 2 : 1;
    OctetsLus = position;
    encore = position < texte.size();
    return true;
  });
}

void TKvdFichierImport::Lire(const std::string& texte, int32_t aNbLignesMax, const TLigneBrute& suivante) {
  NbLignesLues = 0;
  Statut = SF_Succes;
  bool ecrire = true;  // handed to the routines as their run flag
  NbLignesMax = int32_t(Limite(aNbLignesMax));
  std::string ligne;
  std::vector<std::string> champs;
  bool tropLongue = false;
  // Raw lines read ahead to close a quoted field, handed out again in their
  // order when no quote closed it.
  struct TLigneAvance {
    std::string texte;
    bool encore = false;
  };
  std::deque<TLigneAvance> avance;
  auto brute = [&](std::string& l, bool& encore) -> bool {
    if (!avance.empty()) {
      l = std::move(avance.front().texte);
      encore = avance.front().encore;
      avance.pop_front();
      return true;
    }
    return !tropLongue && suivante(l, encore, tropLongue);
  };
  // A quoted field may hold line breaks: its row goes on over the next
  // lines, up to this many, until its closing quote. A quote never closed
  // there is an ordinary character, as in a file written elsewhere.
  constexpr size_t LignesSuiteMax = 100;
  // One row, without its end (the source splits at CR LF, LF or CR); an
  // empty last line ends the reading.
  auto lireLigne = [&]() -> bool {
    ++NbLignesLues;
    bool encore = false;
    if (!brute(ligne, encore)) return false;
    if (encore && GuillemetOuvert(ligne, separateur_, champs)) {
      std::string jointe = ligne;
      std::vector<TLigneAvance> lues;
      bool suite = true;
      while (suite && lues.size() < LignesSuiteMax && jointe.size() <= LongueurLigneMax) {
        TLigneAvance l;
        if (!brute(l.texte, l.encore)) break;
        jointe += '\n';
        jointe += l.texte;
        suite = l.encore;
        lues.push_back(std::move(l));
        if (!GuillemetOuvert(jointe, separateur_, champs)) {
          ligne = std::move(jointe);
          encore = suite;
          // The file's lines are counted: a report names the row's last one.
          NbLignesLues += int32_t(lues.size());
          return true;
        }
      }
      for (auto l = lues.rbegin(); l != lues.rend(); ++l) avance.push_front(std::move(*l));
    }
    return !ligne.empty() || encore;
  };
  if (SurDebutImport) SurDebutImport(*this, texte);
  bool aContinuer = true;
  if (avecEntete_ && lireLigne()) VerifierNombreDeColonnes(ligne, aContinuer);
  while (aContinuer && int64_t(NbLignesLues) <= int64_t(NbLignesMax) && lireLigne()) {
    VerifierNombreDeColonnes(ligne, aContinuer);
    if (!aContinuer) {
      Statut = SF_NombreDeChamps;
      break;
    }
    if (SurDebutDeLigne) SurDebutDeLigne(*this, texte);
    const size_t nombre = Decouper(ligne, separateur_, champs);
    for (size_t i = 0; i < nombre && aContinuer; ++i) {
      int32_t numero = int32_t(i + 1);
      if (numero > NombreColonnes() && SurColonneNonDefinie) SurColonneNonDefinie(*this, numero, aContinuer, champs[i]);
      if (aContinuer && SurChampLu) SurChampLu(*this, numero, aContinuer, champs[i]);
      TColonneFichier* c = Colonne(numero);
      if (aContinuer && c && c->Fonction)
        c->Fonction(*this, numero, c->Type, c->Largeur, c->Donnee, aContinuer, champs[i], ecrire);
    }
    if (aContinuer) {
      if (SurFinDeLigne) SurFinDeLigne(*this, texte);
    } else {
      Statut = SF_Interrompu;
    }
  }
  // A line past 1 MiB is no exchange line: the reading stops there.
  if (tropLongue) Statut = SF_NombreDeChamps;
  if (SurFinImport) SurFinImport(*this, texte);
}

// ---- Writer ------------------------------------------------------------------

bool TKvdFichierExport::LigneSuivante(bool& demandee) {
  if (!demandee) {
    demandee = true;
    if (SurSauverPointeurs) SurSauverPointeurs(*this);
    return SurAccederAuPremier && SurAccederAuPremier(*this);
  }
  return SurAvancer && SurAvancer(*this);
}

void TKvdFichierExport::Exporter(int32_t aMode, int32_t aNbLignesMax) {
  Statut = SF_Succes;
  if (colonnes_.empty()) return;
  NbLignesMax = int32_t(Limite(aNbLignesMax));
  const std::string rien;
  if (SurDebutExport) SurDebutExport(*this, rien);
  if (FormatSortie == 1) {
    ExporterDBase();
    return;
  }
  TFichierVoisin fichier;
  if (Destination == 0) {
    if (!fichier.Ouvrir(nomFichier_)) {
      Statut = SF_EchecFichier;
      return;
    }
    std::string ancien;
    if (aMode == 1 && EstFichier(nomFichier_)) {
      if (!LireOctets(nomFichier_, ancien)) {
        Statut = SF_EchecFichier;
        return;
      }
      fichier.Ecrire(ancien);
    }
  }
  bool enEchec = false;
  // Each line is made on its own, then added to one block of lines (the
  // whole text for the clipboard), converted to Windows-1252 for a file only
  // when it holds more than US-ASCII; the block goes to the file when full.
  constexpr size_t TailleBloc = 64 * 1024;
  std::string bloc;
  auto finirLigne = [&](const std::string& ligne) {
    if (Destination == 1) {
      LigneCourante = ligne;
      return;
    }
    if (Destination == 0 && !EstAscii(ligne))
      bloc += Utf8VersCp1252(ligne);
    else
      bloc += ligne;
    bloc.append("\r\n", 2);
    if (Destination == 0 && bloc.size() >= TailleBloc) {
      enEchec = !fichier.Ecrire(bloc) || enEchec;
      bloc.clear();
    }
  };
  int64_t lignesEcrites = 0;
  LigneEntete = ConstruireEntete();
  if (Destination != 1 && avecEntete_) {
    finirLigne(LigneEntete);
    ++lignesEcrites;
  }
  const bool avecSeparateur = !separateur_.empty();
  // Widths of this run: with a separator every value may take 3000.
  std::vector<int32_t> largeurs;
  for (const auto& c : colonnes_) largeurs.push_back(avecSeparateur ? LARGEUR_SEPAREE : c.Largeur);
  bool demandee = false;
  bool aEcrire = true;
  // Each column has its own text, which holds what its routine left there at
  // the previous line: a routine whose value has not changed may leave it.
  std::vector<std::string> textes(colonnes_.size());
  // The previous line's bytes stay beside the one being made. The columns
  // go in runs of neighbours that share one version (a column without one
  // is a run of its own, made at each line): a run whose
  // version is unchanged is copied from where it lay in the previous line,
  // neighbouring ones at once, without its routines being called or its
  // fields made again. Most of a line's columns stand from one line to the
  // next.
  struct TTroncon {
    size_t premiere = 0, derniere = 0;  // its columns
    const uint32_t* source = nullptr;
    // Made whole at the previous line, with that version, there at those
    // bytes, its last column's continue and write flags.
    bool connue = false;
    uint32_t version = 0;
    uint32_t debut = 0, fin = 0;
    bool continuer = true, ecrire = true;
    // A line break of its values made a blank (a layout without quoting).
    bool nonEntiere = false;
    bool Garde() const noexcept { return connue && *source == version; }
  };
  std::vector<TTroncon> troncons;
  for (size_t i = 0; i < colonnes_.size(); ++i) {
    const uint32_t* source = colonnes_[i].Fonction ? colonnes_[i].Version : nullptr;
    if (source && !troncons.empty() && troncons.back().source == source)
      troncons.back().derniere = i;
    else
      troncons.push_back({i, i, source});
  }
  // Most separators are one character.
  const bool separateurSimple = separateur_.size() == 1;
  const char separateurSeul = separateurSimple ? separateur_[0] : '\0';
  std::string ligne, precedente;
  auto separer = [&] {
    if (separateurSimple)
      ligne.push_back(separateurSeul);
    else
      ligne += separateur_;
  };
  const size_t nombreTroncons = troncons.size();
  LignesNonEntieres.clear();
  int64_t rang = 0;
  while (lignesEcrites < int64_t(NbLignesMax) && LigneSuivante(demandee)) {
    ++rang;
    bool aContinuer = true;
    bool precedenteEcrite = false;
    bool nonEntiere = false;
    ligne.clear();
    size_t p = 0;
    while (p < nombreTroncons && aContinuer) {
      if (troncons[p].premiere > 0 && avecSeparateur && precedenteEcrite) separer();
      size_t q = p;
      while (q < nombreTroncons && troncons[q].Garde())
        if (!troncons[q++].continuer) break;
      if (q > p) {
        const uint32_t origine = troncons[p].debut, arrivee = uint32_t(ligne.size());
        ligne.append(precedente.data() + origine, troncons[q - 1].fin - origine);
        for (size_t k = p; k < q; ++k) {
          troncons[k].debut = troncons[k].debut - origine + arrivee;
          troncons[k].fin = troncons[k].fin - origine + arrivee;
        }
        aEcrire = precedenteEcrite = troncons[q - 1].ecrire;
        aContinuer = troncons[q - 1].continuer;
        for (size_t k = p; k < q; ++k) nonEntiere = nonEntiere || troncons[k].nonEntiere;
        p = q;
        continue;
      }
      TTroncon& troncon = troncons[p];
      troncon.debut = uint32_t(ligne.size());
      troncon.nonEntiere = false;
      size_t i = troncon.premiere;
      for (;; ++i) {
        if (i > troncon.premiere && avecSeparateur && precedenteEcrite) separer();
        auto& c = colonnes_[i];
        std::string_view valeur;
        if (c.Fonction) {
          aEcrire = true;
          c.Fonction(*this, c.Numero, c.Type, largeurs[i], c.Donnee, aContinuer, textes[i], aEcrire);
          valeur = textes[i];
        }
        if (aEcrire) ValeurColonne(valeur, largeurs[i], separateur_, ligne, troncon.nonEntiere);
        precedenteEcrite = aEcrire;
        if (i == troncon.derniere || !aContinuer) break;
      }
      troncon.fin = uint32_t(ligne.size());
      // A line stopped within the run leaves it unknown.
      troncon.connue = troncon.source != nullptr && i == troncon.derniere;
      if (troncon.connue) troncon.version = *troncon.source;
      troncon.continuer = aContinuer;
      troncon.ecrire = aEcrire;
      nonEntiere = nonEntiere || troncon.nonEntiere;
      ++p;
    }
    if (nonEntiere) LignesNonEntieres.push_back(rang);
    // The runs a stopped line did not reach have no bytes to copy.
    for (; p < nombreTroncons; ++p) troncons[p].connue = false;
    finirLigne(ligne);
    ligne.swap(precedente);
    ++lignesEcrites;
  }
  if (demandee && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
  if (Destination == 0) {
    if (!bloc.empty()) enEchec = !fichier.Ecrire(bloc) || enEchec;
    if (enEchec || !fichier.Terminer()) Statut = SF_EchecFichier;
  } else if (Destination == 2) {
    auto& port = PortPressePapierEchanges();
    if (!port.EcrireTexte || !port.EcrireTexte(bloc)) Statut = SF_EchecFichier;
  }
  if (SurFinExport) SurFinExport(*this, rien);
}

namespace {

// A number as a dBase numeric field holds it: a sign, digits, one decimal
// point ("." or ","); its decimals counted.
bool NombreDBase(std::string_view texte, int32_t& decimales) {
  texte = RognerBlancs(texte);
  if (!texte.empty() && (texte.front() == '-' || texte.front() == '+')) texte.remove_prefix(1);
  bool chiffre = false, point = false;
  decimales = 0;
  for (char c : texte) {
    if (c >= '0' && c <= '9') {
      chiffre = true;
      decimales += point;
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return chiffre;
}

bool HuitChiffres(std::string_view texte) {
  return texte.size() == 8 && std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A date as the exports write it, day/month/year, made the eight digits of
// a dBase date field, year first; empty for any other text.
std::string DateDBase(std::string_view texte) {
  texte = RognerBlancs(texte);
  if (HuitChiffres(texte)) return std::string(texte);
  if (texte.size() != 10 || texte[2] != '/' || texte[5] != '/') return {};
  std::string date = std::string(texte.substr(6, 4)) + std::string(texte.substr(3, 2)) + std::string(texte.substr(0, 2));
  return HuitChiffres(date) ? date : std::string();
}

}  // namespace

void TKvdFichierExport::ExporterDBase() {
  Statut = SF_Succes;
  TypeTableDBase table;
  bool demandee = false;
  try {
    // The rows are made first, then each field declared by what its values
    // are: a column declared a date or a number whose values are not all
    // that (a duration "3:00", a share) would make a table its readers
    // refuse. It stays a number when they all read as one, else it becomes
    // a character field as wide as its longest value.
    const size_t nombreColonnes = colonnes_.size();
    std::vector<std::string> textes(nombreColonnes);
    std::vector<std::string> valeurs;  // row after row, the values each row reached
    std::vector<size_t> atteintes;      // how many values each row holds
    struct TVersionVue {
      uint32_t version = 0;
      bool connue = false, continuer = true;
    };
    std::vector<TVersionVue> vues(nombreColonnes);
    while (LigneSuivante(demandee)) {
      bool aContinuer = true;
      size_t i = 0;
      size_t ecrites = 0;
      for (; i < nombreColonnes && aContinuer; ++i) {
        auto& c = colonnes_[i];
        bool aEcrire = true;
        TVersionVue& vue = vues[i];
        // A column whose value stands (its version unchanged) keeps its text
        // and its continue flag without its routine being called again.
        if (c.Fonction && c.Version && vue.connue && *c.Version == vue.version) {
          aContinuer = vue.continuer;
        } else if (c.Fonction) {
          c.Fonction(*this, c.Numero, c.Type, c.Largeur, c.Donnee, aContinuer, textes[i], aEcrire);
          vue = {c.Version ? *c.Version : 0, c.Version != nullptr, aContinuer};
        }
        if (aContinuer) {
          valeurs.push_back(textes[i]);
          ++ecrites;
        }
      }
      for (; i < nombreColonnes; ++i) vues[i].connue = false;
      atteintes.push_back(ecrites);
    }
    struct TChampVu {
      bool dates = true, nombres = true;
      size_t largeur = 0;
      int32_t decimales = 0;
    };
    std::vector<TChampVu> vus(nombreColonnes);
    for (size_t r = 0, v = 0; r < atteintes.size(); ++r)
      for (size_t i = 0; i < atteintes[r]; ++i, ++v) {
        const std::string_view valeur = RognerBlancs(valeurs[v]);
        TChampVu& vu = vus[i];
        vu.largeur = std::max(vu.largeur, NombreCaracteres(valeur));
        if (valeur.empty()) continue;
        int32_t decimales = 0;
        if (vu.nombres && NombreDBase(valeur, decimales)) vu.decimales = std::max(vu.decimales, decimales);
        else vu.nombres = false;
        if (vu.dates && DateDBase(valeur).empty()) vu.dates = false;
      }
    DBaseInitialiserTable(nomFichier_, table);
    std::vector<TypeGenreChampDBase> genres(nombreColonnes);
    for (size_t i = 0; i < nombreColonnes; ++i) {
      const auto& c = colonnes_[i];
      const TChampVu& vu = vus[i];
      int32_t largeur = std::clamp(c.Largeur, 0, 255), decimales = std::clamp(c.Donnee, 0, 255);
      TypeGenreChampDBase genre = GCD_Caractere;
      if (c.Type == 2 || c.Type == 3 || c.Type == 4 || c.Type == 5 || c.Type == 17)
        genre = GCD_Numerique;
      else if (c.Type == 7)
        genre = GCD_Date;
      else if (c.Type == 11)
        genre = GCD_Logique;
      if (genre == GCD_Date && vu.dates) {
        largeur = 8;
      } else if ((genre == GCD_Date || genre == GCD_Numerique) && vu.nombres) {
        if (genre == GCD_Date) decimales = vu.decimales;
        genre = GCD_Numerique;
        largeur = std::clamp(std::max<int32_t>(largeur, int32_t(vu.largeur)), 1, 255);
      } else if (genre == GCD_Date || genre == GCD_Numerique) {
        genre = GCD_Caractere;
        largeur = std::clamp(std::max<int32_t>(largeur, int32_t(vu.largeur)), 1, 255);
      }
      genres[i] = genre;
      DBaseAjouterChamp(c.Nom, genre, uint8_t(largeur), table, uint8_t(decimales));
    }
    // The fields' names as the puts ask for them, made once for the table
    // rather than at each field of each record.
    std::vector<std::string> noms;
    for (const TypeChampDBase& champ : table.Champs) noms.push_back(champ.Nom());
    std::string nombre;
    size_t rang = 0, v = 0;
    DBaseEcrireTable(table, nullptr, [&](TypeTableDBase& t) {
      if (rang == atteintes.size()) return true;
      for (size_t i = 0; i < atteintes[rang]; ++i, ++v) {
        std::string_view valeur = valeurs[v];
        if (genres[i] == GCD_Date) {
          nombre = DateDBase(valeur);
          valeur = nombre;
        } else if (genres[i] == GCD_Numerique && valeur.find(',') != std::string_view::npos) {
          nombre = valeur;
          std::replace(nombre.begin(), nombre.end(), ',', '.');
          valeur = nombre;
        }
        DBaseEcrireValeur(t, noms[i], valeur);
      }
      ++rang;
      return false;
    }, nullptr);
  } catch (const EDBError&) {
    Statut = SF_EchecFichier;
    if (demandee && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
    DBaseLibererTable(table);
    return;
  }
  if (demandee && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
  DBaseLibererTable(table);
  if (SurFinExport) SurFinExport(*this, std::string());
}

}  // namespace vt
