/*
 * Builds e-mail messages as a tree of MIME parts and writes them out as text for the SMTP client.
 * The first half holds the encodings: base64, quoted-printable, encoded header words, split
 * parameters and dates. TObjetMime then writes itself and its parts recursively, and the classes
 * derived from it set up the usual trees of page, images and attachments. A mail with images is
 * filled with AjouterImage, completed by Finaliser, which assembles the HTML page, and then turned
 * into headers, body and recipient list by Preparer. Header text stays in UTF-8 until EcrireDans
 * passes each line through EncoderEntete.
 */
#include "messaging/rules/Mime.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unordered_map>

#include "foundation/calendar/Dates.h"
#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/MethodesChaine.h"
#include "messaging/rules/ClientSmtp.h"

namespace vt {

namespace {

constexpr std::string_view CRLF = "\r\n";

// Works in one pass over the original text, so what has been inserted is not searched again. The
// searched string must not be empty, or the scan would not advance.
void Remplacer(std::string& texte, std::string_view de, std::string_view par) {
  if (texte.find(de) == std::string::npos) return;
  std::string r;
  r.reserve(texte.size() + texte.size() / 8);
  size_t p = 0;
  for (size_t q; (q = texte.find(de, p)) != std::string::npos; p = q + de.size()) {
    r.append(texte, p, q - p);
    r += par;
  }
  r.append(texte, p);
  texte.swap(r);
}

// The characters an encoded word may carry as they are. Blank, '=', '?', '_' and quotes are left
// out, since they have a meaning in encoded words or in addresses.
bool CaractereSur(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '!' || c == '*' ||
         c == '+' || c == '-' || c == '/';
}

// Each byte outside the short list becomes "=XX": a blank gives "=20" and "é", two bytes in UTF-8,
// gives "=C3=A9".
std::string EncodageQ(std::string_view t) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  std::string r;
  r.reserve(t.size() * 3);
  for (unsigned char c : t) {
    if (CaractereSur(c)) {
      r += char(c);
    } else {
      r += '=';
      r += hexa[c >> 4];
      r += hexa[c & 15];
    }
  }
  return r;
}

bool EstBlanc(char c) { return c == ' ' || c == '\t'; }

// A run of tokens as encoded words of at most 75 characters: the run's
// characters are never split between two words.
void EcrireMotsEncodes(std::string_view run, std::string& sortie) {
  constexpr size_t Charge = 75 - 12;  // "=?utf-8?Q?" and "?=" around the payload
  std::string mot;
  bool premier = true;
  auto fermer = [&] {
    if (mot.empty()) return;
    if (!premier) sortie += "\r\n ";  // the next word on a folded line
    premier = false;
    sortie += "=?utf-8?Q?";
    sortie += mot;
    sortie += "?=";
    mot.clear();
  };
  size_t i = 0;
  while (i < run.size()) {
    // One UTF-8 character.
    size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(run[i]);
    // The lead byte gives the length of the character; the bound below stops a sequence cut off at
    // the end of the run from reading past it.
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    n = std::min(n, run.size() - i);
    const std::string code = EncodageQ(run.substr(i, n));
    // The word is closed before a character that would overflow it. Ten "é" take 60 of the 63
    // characters of payload; the eleventh would make 66 and so opens the next word.
    if (mot.size() + code.size() > Charge) fermer();
    mot += code;
    i += n;
  }
  fermer();
}

// A body a "7bit" part cannot carry as it stands: a line longer than SMTP
// lets through (the client would cut it anywhere, inside a word or an
// entity) or a byte outside US-ASCII.
bool HorsSeptBits(std::string_view corps) {
  size_t longueur = 0;
  for (size_t i = 0; i < corps.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(corps[i]);
    if (c >= 0x80) return true;
    if (c == '\r' && i + 1 < corps.size() && corps[i + 1] == '\n') {
      longueur = 0;
      ++i;
      continue;
    }
    // CR LF is not counted, and a lone CR or LF counts as an ordinary character without starting a
    // new line. A line of 998 characters passes, one of 999 does not.
    if (++longueur > 998) return true;
  }
  return false;
}

// Quoted-printable of RFC 2045: the text's own CR LF kept, lines of at most
// 76 characters through soft breaks, never inside an "=XX".
void EncoderQuotedPrintableDans(std::string_view corps, std::string& sortie) {
  static constexpr char hexa[] = "0123456789ABCDEF";
  size_t colonne = 0;
  for (size_t i = 0; i < corps.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(corps[i]);
    if (c == '\r' && i + 1 < corps.size() && corps[i + 1] == '\n') {
      sortie += CRLF;
      colonne = 0;
      ++i;
      continue;
    }
    // A blank that ends a line is written as "=20" or "=09", because mail transports may strip
    // trailing blanks.
    const bool finDeLigne = i + 1 == corps.size() || corps.compare(i + 1, 2, CRLF) == 0;
    const bool litteral = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !finDeLigne);
    const size_t taille = litteral ? 1 : 3;
    // The limit is 75 so that the '=' of the soft break still fits in column 76. At column 73 an
    // "=XX" would reach 76, so the line is broken before it.
    if (colonne + taille > 75) {
      sortie += "=\r\n";
      colonne = 0;
    }
    if (litteral) {
      sortie += char(c);
    } else {
      sortie += '=';
      sortie += hexa[c >> 4];
      sortie += hexa[c & 15];
    }
    colonne += taille;
  }
}

// Fixed English names, since a mail date does not follow the user's language. Sunday comes first
// to match the index computed in DateRfc822.
const char* const JoursAnglais[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const MoisAnglais[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// ---- Text rules ---------------------------------------------------------------------------

void EncoderBase64Dans(std::string_view octets, std::string& sortie) {
  constexpr size_t ParLigne = 54;  // 72 characters
  const size_t lignes = (octets.size() + ParLigne - 1) / ParLigne;
  const size_t debut = sortie.size();
  // Each line takes 72 characters and CR LF, hence 74. The one more is for the zero byte that
  // EVP_EncodeBlock writes after its output. For 100 bytes this reserves 149 characters.
  sortie.resize(debut + lignes * 74 + 1);
  char* p = sortie.data() + debut;
  const auto* source = reinterpret_cast<const unsigned char*>(octets.data());
  for (size_t i = 0; i < octets.size(); i += ParLigne) {
    const size_t n = std::min(ParLigne, octets.size() - i);
    // The returned length leaves out the zero byte, which the CR then overwrites. As 54 is a
    // multiple of 3, padding can appear only on the last line.
    p += EVP_EncodeBlock(reinterpret_cast<unsigned char*>(p), source + i, int(n));
    *p++ = '\r';
    *p++ = '\n';
  }
  // Cuts the reserve down to what was written: 100 bytes make lines of 72 and 64 characters, 140
  // in all with their ends.
  sortie.resize(size_t(p - sortie.data()));
}

std::string EncoderBase64(std::string_view octets) {
  std::string r;
  EncoderBase64Dans(octets, r);
  return r;
}

// Encodes only the parts of a header line that need it. The line is cut into alternating blank and
// non-blank tokens, those with a non-ASCII byte are marked, the marks are spread to neighbours
// where needed, and each run of marked tokens is then written as encoded words.
std::string EncoderEntete(std::string_view ligne) {
  struct TJeton {
    std::string_view texte;
    bool encode = false;
    bool guillemet = false;
  };
  std::vector<TJeton> jetons;
  for (size_t i = 0; i < ligne.size();) {
    const bool blanc = EstBlanc(ligne[i]);
    size_t j = i;
    while (j < ligne.size() && EstBlanc(ligne[j]) == blanc) ++j;
    TJeton t{ligne.substr(i, j - i)};
    for (unsigned char c : t.texte) {
      if (c >= 0x80) t.encode = true;
      if (c == '"') t.guillemet = true;
    }
    jetons.push_back(t);
    i = j;
  }
  bool avecEncode = false;
  for (const TJeton& t : jetons) avecEncode |= t.encode;
  if (!avecEncode) return std::string(ligne);
  bool guillemetEncode = false;
  for (const TJeton& t : jetons) guillemetEncode |= t.encode && t.guillemet;
  // A name such as "Dupré Jean" in quotes is cut at the blank, leaving one quote in each half.
  // Marking both halves lets the run start and end on the quotes, which are then removed together.
  if (guillemetEncode)
    for (TJeton& t : jetons) t.encode |= t.guillemet;
  // A cheap stretch between two encoded tokens joins them.
  int32_t precedent = -1;
  for (int32_t i = 0; i < int32_t(jetons.size()); ++i) {
    if (!jetons[size_t(i)].encode) continue;
    if (precedent >= 0 && i - precedent > 1) {
      size_t surcout = 0;
      for (int32_t k = precedent + 1; k < i; ++k)
        surcout += EncodageQ(jetons[size_t(k)].texte).size() - jetons[size_t(k)].texte.size();
      // Twelve is the length of "=?utf-8?Q?" and "?=", the price of opening another word. The
      // stretch " de " costs only 4 more characters once encoded, so it is joined.
      if (surcout < 12)
        for (int32_t k = precedent + 1; k < i; ++k) jetons[size_t(k)].encode = true;
    }
    precedent = i;
  }
  std::string r;
  for (size_t i = 0; i < jetons.size();) {
    if (!jetons[i].encode) {
      r += jetons[i++].texte;
      continue;
    }
    // The tokens are adjacent slices of the same line, so a run goes from the start of its first
    // token to the end of its last as a single view.
    const char* debut = jetons[i].texte.data();
    size_t j = i;
    while (j < jetons.size() && jetons[j].encode) ++j;
    const char* fin = jetons[j - 1].texte.data() + jetons[j - 1].texte.size();
    // An encoded word may not stand inside a quoted name: the quotes around
    // the run are left out and the word is the name itself.
    if (fin - debut >= 2 && *debut == '"' && fin[-1] == '"') {
      ++debut;
      --fin;
    }
    EcrireMotsEncodes(std::string_view(debut, size_t(fin - debut)), r);
    i = j;
  }
  return r;
}

// Applied to names and subjects before they enter a header, where a CR or LF would start a new
// line. Each control character but the tab becomes a blank, so the length does not change.
std::string SansSautDeLigne(std::string_view texte) {
  std::string r(texte);
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
  return r;
}

std::string EchapperHtml(std::string_view texte) { return Echapper(texte, false); }

std::string ExtensionFichier(std::string_view nom) {
  const size_t p = nom.find('.');
  return p == std::string_view::npos ? std::string() : std::string(nom.substr(p + 1));
}

// The keys are views of literals, which last as long as the program. An extension that is not
// listed gives the general binary type.
std::string TypeMime(std::string_view extension) {
  static const std::unordered_map<std::string_view, const char*> types = {
      {"txt", "text/plain"},
      {"htm", "text/html"},
      {"html", "text/html"},
      {"css", "text/css"},
      {"png", "image/png"},
      {"gif", "image/gif"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"bmp", "image/bmp"},
      {"tif", "image/tiff"},
      {"bz2", "application/x-bzip"},
      {"gz", "application/x-gzip"},
      {"tar", "application/x-tar"},
      {"zip", "application/zip"},
      {"aif", "audio/aiff"},
      {"aiff", "audio/aiff"},
      {"mid", "audio/mid"},
      {"midi", "audio/mid"},
      {"mp3", "audio/mpeg"},
      {"ogg", "audio/ogg"},
      {"wav", "audio/wav"},
      {"wma", "audio/x-ms-wma"},
      {"asf", "video/x-ms-asf"},
      {"asx", "video/x-ms-asf"},
      {"avi", "video/avi"},
      {"mpg", "video/mpeg"},
      {"mpeg", "video/mpeg"},
      {"wmv", "video/x-ms-wmv"},
      {"wmx", "video/x-ms-wmx"},
      {"xml", "text/xml"},
      {"xsl", "text/xsl"},
      {"doc", "application/msword"},
      {"rtf", "application/msword"},
      {"xls", "application/excel"},
      {"pps", "application/vnd.ms-powerpoint"},
      {"ppt", "application/vnd.ms-powerpoint"},
      {"pdf", "application/pdf"},
      {"ai", "application/postscript"},
      {"eps", "application/postscript"},
      {"psd", "image/psd"},
      {"swf", "application/x-shockwave-flash"},
      {"ra", "audio/vnd.rn-realaudio"},
      {"ram", "audio/x-pn-realaudio"},
      {"rm", "application/vnd.rn-realmedia"},
      {"rv", "video/vnd.rn-realvideo"},
      {"exe", "application/x-msdownload"},
  };
  const auto i = types.find(extension);
  return i == types.end() ? "application/octet-stream" : i->second;
}

std::string ChaineCitee(std::string_view texte) {
  std::string r = "\"";
  for (char c : texte) {
    // A quote or a backslash is preceded by a backslash, so a"b becomes "a\"b"; AdresseEnEntete
    // undoes exactly this.
    if (c == '"' || c == '\\') r += '\\';
    r += c;
  }
  r += '"';
  return r;
}

std::string FormaterAdresse(const std::string& nom, const std::string& prenom, const std::string& adresse) {
  const std::string n = SansSautDeLigne(nom), p = SansSautDeLigne(prenom);
  // Avoids a stray blank when one of the two names is missing; without either, the address stands
  // alone in its angle brackets.
  std::string noms = n.empty() ? p : (p.empty() ? n : n + " " + p);
  if (noms.empty()) return "<" + adresse + ">";
  return ChaineCitee(noms) + " <" + adresse + ">";
}

std::string AdresseEnEntete(const std::string& boite) {
  const bool ascii = std::all_of(boite.begin(), boite.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Only a mailbox that starts with a quoted name and holds a non-ASCII character is rewritten.
  // The others come back unchanged.
  if (ascii || boite.empty() || boite[0] != '"') return boite;
  // The quoted name read back whole, its escapes undone: an encoded word
  // may not stand inside quotes, and carries the name's quotes itself.
  std::string nom;
  size_t i = 1;
  for (; i < boite.size() && boite[i] != '"'; ++i) {
    if (boite[i] == '\\' && i + 1 < boite.size()) ++i;
    nom += boite[i];
  }
  // The closing quote was never found, so the text is kept as given.
  if (i >= boite.size()) return boite;
  std::string r;
  EcrireMotsEncodes(nom, r);
  // Resumes right after the closing quote, which keeps the blank and the address in angle
  // brackets.
  r.append(boite, i + 1);
  return r;
}

// The page declares us-ascii, so the callers pass the assembled page through HtmlEnAscii before it
// becomes a body.
std::string EnteteHtml(const std::string& titre) {
  return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
         "<html>\r\n"
         "  <head>\r\n"
         "    <meta http-equiv=\"Content-Type\"\r\n"
         "          content=\"text/html; charset=us-ascii\">\r\n"
         "    <title>" +
         EchapperHtml(titre) +
         "</title>\r\n"
         "  </head>\r\n"
         "  <body>\r\n"
         "\r\n";
}

std::string PiedHtml() { return "  </body>\r\n</html>"; }

std::string TexteEnHtml(std::string_view texte) { return TMethodesChaine::RemplacerSautsDeLigne(texte, "<BR>"); }

std::string HtmlEnAscii(std::string_view html) {
  TFragmentSgml fragment(EntitesHtml());
  fragment.SetUtf8(html);
  return fragment.GetTexte(20127);
}

namespace {

std::string SansCaracteresInterdits(std::string_view nom) {
  std::string r;
  for (char c : SansSautDeLigne(nom))
    if (std::string_view("\"*,/:<>?\\|~").find(c) == std::string_view::npos) r += c;
  return r;
}

bool EnAsciiSeul(std::string_view t) {
  return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool Utf8Valide(std::string_view t) {
  for (size_t i = 0; i < t.size();) {
    const size_t debut = i;
    // A decoding error shows as U+FFFD after a single byte. A real U+FFFD in the text takes three
    // bytes and is therefore not mistaken for one.
    if (LireCodePoint(t, i) == 0xFFFD && i == debut + 1 && static_cast<unsigned char>(t[debut]) >= 0x80)
      return false;
  }
  return true;
}

// The charset a text attachment's bytes are in: a file the program wrote
// for a stored layout is in Windows-1252, any other is taken as UTF-8.
const char* JeuDeCaracteres(std::string_view octets) {
  // Tested first because pure ASCII is also valid UTF-8, and the narrower name is the more exact.
  if (EnAsciiSeul(octets)) return "us-ascii";
  return Utf8Valide(octets) ? "utf-8" : "windows-1252";
}

}  // namespace

std::string NomPieceJointe(std::string_view nom) { return SansCaracteresInterdits(nom); }

// Unlike NomPieceJointe, this also brings the name down to ASCII, as it goes into Content-ID and
// the "cid:" link. Angle brackets and quotes, which would end those fields early, are among the
// characters removed.
std::string IdentifiantPartie(std::string_view nom) {
  return SansCaracteresInterdits(TMethodesChaine::EnAscii(SansSautDeLigne(nom)));
}

std::string ParametreEntete(std::string_view cle, std::string_view valeur) {
  // An ASCII value is quoted as it stands, without escapes, so it must already be free of quotes
  // and backslashes, as NomPieceJointe leaves it.
  if (EnAsciiSeul(valeur)) return std::string(cle) + "=\"" + std::string(valeur) + "\"";
  // RFC 2231: the UTF-8 bytes percent-encoded, cut into numbered sections that
  // each keep their line short, never inside a character's "%XX".
  static constexpr char hexa[] = "0123456789ABCDEF";
  constexpr size_t Morceau = 60;
  std::vector<std::string> morceaux(1);
  for (size_t i = 0; i < valeur.size();) {
    const size_t debut = i;
    LireCodePoint(valeur, i);
    std::string code;
    for (size_t k = debut; k < i; ++k) {
      const unsigned char c = static_cast<unsigned char>(valeur[k]);
      if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
          std::string_view("!#$&+-.^_`|~").find(char(c)) != std::string_view::npos) {
        code += char(c);
      } else {
        code += '%';
        code += hexa[c >> 4];
        code += hexa[c & 15];
      }
    }
    // A whole character is moved to the next section if it does not fit. "é" becomes the 6
    // characters "%C3%A9": ten fill a section of 60 and the eleventh starts another.
    if (morceaux.back().size() + code.size() > Morceau && !morceaux.back().empty()) morceaux.emplace_back();
    morceaux.back() += code;
  }
  if (morceaux.size() == 1) return std::string(cle) + "*=utf-8''" + morceaux[0];
  std::string r;
  for (size_t n = 0; n < morceaux.size(); ++n) {
    if (n) r += "; ";
    // Gives filename*0*=utf-8''..., then filename*1*=..., with the charset in the first section
    // only. The "; " between sections is what EcrireDans later turns into a line fold.
    r += std::string(cle) + "*" + std::to_string(n) + "*=" + (n == 0 ? "utf-8''" : "") + morceaux[n];
  }
  return r;
}

std::string DateRfc822(TDateTime date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  double fraction = date - double(JourEntier(date));
  if (fraction < 0) fraction = -fraction;
  int64_t secondes = int64_t(fraction * 86400.0 + 0.5);
  // Rounding to the nearest second can reach 86400 just before midnight. Holding it at 86399 gives
  // 23:59:59 instead of an hour of 24 on the same date.
  if (secondes >= 86400) secondes = 86399;
  std::tm local{};
  local.tm_year = annee - 1900;
  local.tm_mon = mois - 1;
  local.tm_mday = jour;
  local.tm_hour = int(secondes / 3600);
  local.tm_min = int(secondes / 60 % 60);
  local.tm_sec = int(secondes % 60);
  // Leaves it to mktime to decide whether summer time applies on that date.
  local.tm_isdst = -1;
  // Kept when mktime fails: "-0000" says that the local offset is not known.
  std::string decalage = "-0000";
  if (std::mktime(&local) != std::time_t(-1)) {
    // The offset is in seconds east of UTC: 7200 gives 120 minutes and is written "+0200". The
    // sign is handled apart so that hours and minutes are both taken from a positive number.
    const long minutes = local.tm_gmtoff / 60;
    const long absolues = minutes < 0 ? -minutes : minutes;
    char d[32];
    std::snprintf(d, sizeof d, "%c%02d%02d", minutes < 0 ? '-' : '+', int(absolues / 60 % 100), int(absolues % 60));
    decalage = d;
  }
  // Day of the week from the date itself: day 1 (31 December 1899) was a Sunday.
  const int64_t jourEntier = JourEntier(date);
  // Day 1 gives 0, Sunday, and day 0 gives 6, Saturday. Adding 7 before the second remainder keeps
  // the index positive for earlier days.
  const int32_t semaine = int32_t(((jourEntier - 1) % 7 + 7) % 7);
  char r[64];
  std::snprintf(r, sizeof r, "%s, %d %s %04d %02d:%02d:%02d %s", JoursAnglais[semaine], jour,
                MoisAnglais[(mois >= 1 && mois <= 12) ? mois - 1 : 0], annee, int(secondes / 3600),
                int(secondes / 60 % 60), int(secondes % 60), decalage.c_str());
  return r;
}

// ---- Parts --------------------------------------------------------------------------------

TObjetMime::TObjetMime(const std::string& typeContenu, const std::string& encodage) {
  Entetes.push_back("Content-Type: " + typeContenu);
  if (!encodage.empty()) Entetes.push_back("Content-Transfer-Encoding: " + encodage);
}

TObjetMime::~TObjetMime() = default;

TObjetMime& TObjetMime::AjouterPartie(const std::string& typeContenu, const std::string& encodage) {
  // Parts are held by pointer, so the reference returned stays valid when further parts are added.
  parties_.push_back(std::make_unique<TObjetMime>(typeContenu, encodage));
  return *parties_.back();
}

std::string TObjetMime::Ecrire(const std::vector<std::string>* extra, bool versionMime) const {
  std::string r;
  EcrireDans(r, extra, versionMime);
  return r;
}

void TObjetMime::EcrireDans(std::string& sortie, const std::vector<std::string>* extra, bool versionMime) const {
  // A reducible container with a single part writes that part in its place, without its own
  // headers or boundary. The message headers are handed down with it, so a mail with neither image
  // nor attachment goes out as a plain text/html message.
  if (Reduire && parties_.size() == 1) return parties_[0]->EcrireDans(sortie, extra, versionMime);
  // The body without the blanks and control characters around it.
  std::string_view corps = Corps;
  while (!corps.empty() && static_cast<unsigned char>(corps.front()) <= ' ') corps.remove_prefix(1);
  while (!corps.empty() && static_cast<unsigned char>(corps.back()) <= ' ') corps.remove_suffix(1);
  constexpr std::string_view SeptBits = "Content-Transfer-Encoding: 7bit";
  // Only a leaf that announces exactly "7bit" is switched. Its header line is replaced below at
  // the same time, so header and body stay in agreement.
  const bool quotedPrintable = parties_.empty() && HorsSeptBits(corps) &&
                               std::find(Entetes.begin(), Entetes.end(), SeptBits) != Entetes.end();
  std::string entetes;
  auto ajouter = [&](const std::string& l) {
    entetes += l;
    entetes += CRLF;
  };
  if (versionMime) ajouter("MIME-Version: 1.0");
  for (const std::string& l : Entetes)
    ajouter(quotedPrintable && l == SeptBits ? std::string("Content-Transfer-Encoding: quoted-printable") : l);
  // Parameters on continuation lines; a semicolon after a blank stays put.
  // Only the part's own headers have parameters: a fold inside a name or a
  // subject would change it.
  Remplacer(entetes, "; ", ";\r\n\t");
  // Undoes the fold where a blank precedes the semicolon, so "text/mhtml ; Cf." stays on one line.
  Remplacer(entetes, " ;\r\n\t", " ; ");
  if (extra)
    for (const std::string& l : *extra) ajouter(l);
  // Each line, folded ones included, is encoded by itself, so an encoded word never spans a fold
  // made above.
  for (size_t p = 0; p < entetes.size();) {
    size_t q = entetes.find(CRLF, p);
    if (q == std::string::npos) q = entetes.size();
    sortie += EncoderEntete(std::string_view(entetes).substr(p, q - p));
    sortie += CRLF;
    p = q + CRLF.size();
  }
  if (!parties_.empty()) {
    // Only the outermost object carries this notice for readers without MIME; nested parts are
    // written with versionMime false.
    if (versionMime) sortie += "\r\nThis is a multi-part message in MIME format.\r\n";
    for (const auto& partie : parties_) {
      sortie += "\r\n--";
      // Must equal the boundary announced in Content-Type. The constructors of the multipart
      // classes set both from the same string.
      sortie += Frontiere;
      sortie += CRLF;
      partie->EcrireDans(sortie, nullptr, false);
    }
    sortie += "\r\n--";
    sortie += Frontiere;
    sortie += "--\r\n";
  } else {
    // The empty line that ends the headers.
    sortie += CRLF;
    if (quotedPrintable) EncoderQuotedPrintableDans(corps, sortie);
    else sortie += corps;
    sortie += CRLF;
  }
}

// A page with its images as a document of its own. The HTML is part 0, where DefinirCorps expects
// it, so it has to be added before any image.
TDocumentMhtml::TDocumentMhtml(const std::string& frontiere)
    : TObjetMime("multipart/related; type=\"text/html\"; boundary=\"" + frontiere + "\"", {}) {
  Frontiere = frontiere;
  AjouterPartie("text/html; charset=\"us-ascii\"", "7bit");
}

void TDocumentMhtml::DefinirCorps(const std::string& html) { Partie(0).Corps = html; }

// The tree is mixed, then related, then HTML. Images go beside the HTML in the related part and
// attachments beside that part in the mixed one. Both containers are reducible, so a level that
// holds a single part vanishes on writing.
TCourrierHtml::TCourrierHtml(const std::string& frontiere)
    : TObjetMime("multipart/mixed; boundary=\"" + frontiere + "\"", {}) {
  Frontiere = frontiere;
  Reduire = true;
  TObjetMime& corps = AjouterPartie(
      "multipart/related; type=\"text/html\"; boundary=\"" + frontiere + "_Corps\"", {});
  corps.Frontiere = frontiere + "_Corps";
  corps.Reduire = true;
  corps.AjouterPartie("text/html; charset=\"us-ascii\"", "7bit");
}

void TCourrierHtml::DefinirCorps(const std::string& html) { PartieCorps().Partie(0).Corps = html; }

// Without octets the part has its headers and an empty body, which can be filled through the
// reference returned.
TObjetMime& TCourrierHtml::AjouterPieceJointe(const std::string* octets, const std::string& nomFichier) {
  std::string type = TypeMime(ExtensionFichier(nomFichier));
  // A text is read right only in the charset its bytes are in.
  if (octets && type.rfind("text/", 0) == 0) type += std::string("; charset=\"") + JeuDeCaracteres(*octets) + "\"";
  const std::string nom = NomPieceJointe(nomFichier);
  TObjetMime& partie = AjouterPartie(type + "; " + ParametreEntete("name", nom), "base64");
  // Kept in UTF-8 here and encoded when the part is written, whereas the two name parameters are
  // already in their final form.
  partie.Entetes.push_back("Content-Description: " + nom);
  partie.Entetes.push_back("Content-Disposition: attachment; " + ParametreEntete("filename", nom));
  if (octets) EncoderBase64Dans(*octets, partie.Corps);
  return partie;
}

// Hands the client a complete message and its recipients. The body has to be in place beforehand,
// since the tree is written out as text here and later changes to it do not reach the client.
void TCourrierHtml::Preparer(TClientSmtp& client) {
  std::vector<std::string> entetes;
  entetes.push_back("From: " + AdresseEnEntete(client.FromName));
  if (!client.HdrReplyTo.empty()) entetes.push_back("Reply-To: " + client.HdrReplyTo);
  // Only these two lists are named in the headers, while the envelope below takes every list. An
  // addressee in another list receives the mail without appearing in it.
  for (auto [genre, nom] : {std::pair{DEST_A, "TO"}, std::pair{DEST_Copie, "CC"}}) {
    const std::vector<std::string>& liste = destinataires_[genre];
    for (size_t i = 0; i < liste.size(); ++i) {
      // One mailbox per line: the first follows the header name, the others start with a tab as
      // continuation lines, and each but the last ends with a comma.
      std::string ligne = i == 0 ? std::string(nom) + ": " : std::string("\t");
      ligne += AdresseEnEntete(liste[i]);
      if (i + 1 < liste.size()) ligne += ",";
      entetes.push_back(std::move(ligne));
    }
  }
  entetes.push_back("Subject: " + SansSautDeLigne(Sujet));
  entetes.push_back("Date: " + DateRfc822(DateEnvoi));
  entetes.push_back("X-Mailer: " + SansSautDeLigne(Logiciel));
  entetes.push_back("Message-Id: <" + Identifiant + ">");
  // EcrireDans appends, so what an earlier mail left must go first.
  client.MailMessage.clear();
  EcrireDans(client.MailMessage, &entetes, true);
  std::vector<std::string> tous;
  for (const auto& liste : destinataires_)
    for (const std::string& a : liste) tous.push_back(AdresseDe(a));
  // Sorted because std::unique drops only neighbouring repeats; someone present in two lists is
  // then served once.
  std::sort(tous.begin(), tous.end());
  tous.erase(std::unique(tous.begin(), tous.end()), tous.end());
  client.RcptName = std::move(tous);
}

TCourrierImagesHtml::TCourrierImagesHtml(const std::string& suffixe) : TCourrierHtml("CorpsEMail" + suffixe) {}

// The identifier must be the one written in the part's Content-ID, otherwise the "cid:" link finds
// no image. ImageDans passes the cleaned form to both.
std::string TCourrierImagesHtml::BlocImage(bool pleineLargeur, const std::string& legende,
                                           const std::string& texteAlternatif, const std::string& identifiant) {
  std::string b = "    <div>\r\n      <img src=\"cid:" + identifiant + "\"\r\n           alt=\"" +
                  Echapper(texteAlternatif, true) + "\"";
  if (pleineLargeur) b += "\r\n           width=\"100%\"";
  b += ">\r\n";
  if (!legende.empty()) b += "      <span>" + EchapperHtml(legende) + "</span>\r\n";
  b += "    </div>\r\n";
  return b;
}

// Adds the image to the container and returns the HTML that shows it. The caller must add that
// HTML to the page of the same container, since the link is resolved there.
std::string TCourrierImagesHtml::ImageDans(TObjetMime& conteneur, bool enLigne, const std::string& octets,
                                           const std::string& typeContenu, bool pleineLargeur,
                                           const std::string& legende, const std::string& texteAlternatif,
                                           const std::string& identifiant) {
  const std::string id = IdentifiantPartie(identifiant);
  TObjetMime& partie = conteneur.AjouterPartie(typeContenu + "; name=\"" + id + "\"", "base64");
  if (enLigne) partie.Entetes.push_back("Content-Disposition: inline");
  partie.Entetes.push_back("Content-ID: <" + id + ">");
  partie.Entetes.push_back("Content-Description: " + id);
  partie.Entetes.push_back("Content-Location: " + id);
  EncoderBase64Dans(octets, partie.Corps);
  return BlocImage(pleineLargeur, legende, texteAlternatif, id);
}

void TCourrierImagesHtml::AjouterImage(const std::string& octets, const std::string& typeContenu,
                                       bool pleineLargeur, const std::string& legende,
                                       const std::string& texteAlternatif, const std::string& identifiant) {
  // The HTML is only gathered here, in the order of the calls; it enters the body when Finaliser
  // runs.
  HtmlImages += ImageDans(PartieCorps(), true, octets, typeContenu, pleineLargeur, legende, texteAlternatif,
                          identifiant);
}

// To be called after the last image. It replaces the whole body with a page rebuilt from the
// gathered pieces.
void TCourrierImagesHtml::Finaliser() {
  DefinirCorps(HtmlEnAscii(EnteteHtml(Sujet) + CorpsHtml + HtmlImages + PiedHtml()));
}

// Document is a separate tree with its own boundary, not a part of the mail: it enters the mail
// only as text, in Finaliser.
TCourrierImagesHtmlMhtml::TCourrierImagesHtmlMhtml(const std::string& suffixe)
    : TCourrierImagesHtml(suffixe), Document("VersionImprimable" + suffixe),
      NomFichierMhtml(NomPieceJointe(Mime_RS_VersionImprimable.Texte())) {}

void TCourrierImagesHtmlMhtml::AjouterImageMhtml(const std::string& octets, const std::string& typeContenu,
                                                 bool pleineLargeur, const std::string& legende,
                                                 const std::string& texteAlternatif,
                                                 const std::string& identifiant) {
  // The printable copy's images carry no disposition of their own.
  HtmlImagesMhtml += ImageDans(Document, false, octets, typeContenu, pleineLargeur, legende, texteAlternatif,
                               identifiant);
}

void TCourrierImagesHtmlMhtml::Finaliser() {
  TCourrierImagesHtml::Finaliser();
  // No page for the printable version: no blank copy goes with the mail.
  if (HtmlImagesMhtml.empty()) return;
  Document.DefinirCorps(HtmlEnAscii(EnteteHtml(Sujet) + HtmlImagesMhtml + PiedHtml()));
  TObjetMime& copie = AjouterPartie("text/mhtml ; Cf. https://www.rfc-editor.org/rfc/rfc2557", "7bit");
  copie.Entetes.push_back("Content-Disposition: attachment; " + ParametreEntete("filename", NomFichierMhtml));
  // The printable copy is written as a complete MIME document, version header included, and
  // becomes the body of one attachment. Images added to Document after this point would not be in
  // it.
  copie.Corps = Document.Ecrire(nullptr, true);
}

}  // namespace vt
