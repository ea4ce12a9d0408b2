/*
 * Builds a dBase table in memory, then writes it to disk one record at a time. A table is first
 * initialised, then given its fields, and only then written, because each added field moves the
 * header and record lengths that the writing relies on. During the writing a callback fills the
 * single record buffer through the put routines, which find a field by name or by a number
 * obtained beforehand. Texts go out in code page 850 or 1252, and numbers as right-aligned digits.
 */
#include "exchange/dbase/rules/DBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The header keeps its own length and the record's in two bytes each, so neither may exceed this
// value.
constexpr uint32_t LIMITE_LONGUEUR = 65535;

// Low byte first, as the format wants whatever the machine: 300 is stored as 2C then 01.
void Poser16(std::array<uint8_t, 32>& entete, size_t position, uint32_t valeur) {
  entete[position] = uint8_t(valeur & 0xFF);
  entete[position + 1] = uint8_t((valeur >> 8) & 0xFF);
}

uint32_t Lire16(const std::array<uint8_t, 32>& entete, size_t position) {
  return uint32_t(entete[position]) | (uint32_t(entete[position + 1]) << 8);
}

// Code page 850 both ways, built once from the system's converter.
struct TableOem {
  std::array<char32_t, 256> versUnicode{};
  std::vector<std::pair<char32_t, uint8_t>> depuisUnicode;  // sorted
  TableOem() {
    for (int b = 0; b < 256; ++b) {
      char octet = char(b);
      std::u16string u = b < 128 ? std::u16string(1, char16_t(b)) : ConvertirVersUnicode(std::string_view(&octet, 1), 850);
      // A byte that does not give exactly one UTF-16 unit becomes the replacement character, so
      // every byte has an entry and reading never fails.
      versUnicode[size_t(b)] = u.size() == 1 ? char32_t(u[0]) : U'\uFFFD';
      depuisUnicode.emplace_back(versUnicode[size_t(b)], uint8_t(b));
    }
    // Sorted by code point, then by byte, which the binary search of Utf8VersOem requires.
    std::sort(depuisUnicode.begin(), depuisUnicode.end());
  }
  static const TableOem& Instance() {
    static const TableOem table;
    return table;
  }
};

// The field of that name, nullptr when not declared (a put then does nothing).
const TypeChampDBase* Chercher(const TypeTableDBase& table, std::string_view nom) {
  // The search answers a number counted from 1, or -1, hence the shift by one.
  int32_t i = DBaseChercherChamp(table, nom);
  return i > 0 ? &table.Champs[size_t(i - 1)] : nullptr;
}

[[noreturn]] void ErreurGenre(const TypeTableDBase& table, const TChaineRessource& cle, std::string_view champ) {
  throw EDBError(cle.Texte() + "\r\n" +
                 Format(DBaseNomFichierNomDuChamp_SS.Texte(), {table.NomFichier, std::string(champ)}));
}

// Left-aligned bytes, padded with spaces, cut to the width.
void PoserOctets(TypeTableDBase& table, const TypeChampDBase& champ, std::string_view octets) {
  // Cutting is silent and counts bytes, so the caller must already have converted the text to a
  // single-byte code page. A UTF-8 text could be cut inside a character.
  size_t largeur = champ.Largeur();
  char* cible = table.Enregistrement.data() + champ.Decalage;
  size_t n = std::min(largeur, octets.size());
  std::memcpy(cible, octets.data(), n);
  std::memset(cible + n, ' ', largeur - n);
}

}  // namespace

std::string Utf8VersOem(std::string_view texte) {
  // ASCII is identical in both encodings, so such a text is copied without building or searching
  // the table.
  if (std::all_of(texte.begin(), texte.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(texte);
  const auto& t = TableOem::Instance();
  std::string sortie;
  sortie.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    unsigned char c = static_cast<unsigned char>(texte[i]);
    if (c < 128) {
      sortie.push_back(char(c));
      ++i;
      continue;
    }
    // This call must move the index past the whole character, since the loop has no other step for
    // non-ASCII bytes.
    char32_t cp = LireCodePoint(texte, i);
    // Pairing the character with byte 0 finds its first entry, thus the lowest byte if several
    // share it. A character the page lacks becomes a question mark.
    auto it = std::lower_bound(t.depuisUnicode.begin(), t.depuisUnicode.end(), std::make_pair(cp, uint8_t(0)));
    sortie.push_back(it != t.depuisUnicode.end() && it->first == cp ? char(it->second) : '?');
  }
  return sortie;
}

std::string OemVersUtf8(std::string_view octets) {
  const auto& t = TableOem::Instance();
  std::string sortie;
  for (char c : octets) AjouterCodePoint(sortie, t.versUnicode[static_cast<unsigned char>(c)]);
  return sortie;
}

namespace {
// The text of TexteNombreDBase in `texte`, its length answered: a record
// puts tens of numbers, each without a string of its own.
constexpr size_t TailleTexteNombre = 400;
size_t EcrireTexteNombre(double valeur, int32_t decimales, char (&texte)[TailleTexteNombre]) {
  // Infinities and NaN have no digits to write and give a single star.
  if (!std::isfinite(valeur)) {
    texte[0] = '*';
    return 1;
  }
  // The bounds also protect the lookup in the sixteen limits below, which is indexed by the number
  // of decimals.
  decimales = std::clamp(decimales, 0, 15);
  // A whole number of at most 15 digits, most of what the tables hold, is
  // its digits and the decimals' zeros: what the formatting of a double
  // below writes for it, at a fraction of its cost.
  if (std::fabs(valeur) < 1e15 && valeur == std::trunc(valeur)) {
    const auto fin = std::to_chars(texte, texte + TailleTexteNombre, static_cast<int64_t>(valeur));
    size_t longueur = size_t(fin.ptr - texte);
    if (decimales > 0) {
      texte[longueur++] = '.';
      std::memset(texte + longueur, '0', size_t(decimales));
      longueur += size_t(decimales);
    }
    return longueur;
  }
  // At most 15 significant digits: a value that may show more is first
  // rounded to them.
  static constexpr double limites[16] = {1e15, 1e14, 1e13, 1e12, 1e11, 1e10, 1e9, 1e8,
                                          1e7,  1e6,  1e5,  1e4,  1e3,  1e2,  1e1, 1e0};
  double arrondi = valeur;
  // With 2 decimals the limit is 1e13, as 13 digits and 2 decimals make 15. So 12345678901234.567
  // is first rounded to 12345678901234.6, then written as 12345678901234.60.
  if (std::fabs(valeur) >= limites[decimales]) {
    char tampon[64];
    const auto ecrit = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
    std::from_chars(tampon, ecrit.ptr, arrondi);
  }
  // Written as printf's "%.*f" writes it, without its cost per field.
  const auto fin = std::to_chars(texte, texte + TailleTexteNombre, arrondi, std::chars_format::fixed, decimales);
  if (fin.ec != std::errc()) return 0;
  std::string_view resultat(texte, size_t(fin.ptr - texte));
  // A small negative value can round to nothing but zeros: -0.001 with 2 decimals gives -0.00, and
  // the sign is removed. The move is a memmove because source and target overlap.
  if (resultat.find_first_of("123456789") == std::string_view::npos && resultat.front() == '-') {
    std::memmove(texte, texte + 1, resultat.size() - 1);
    return resultat.size() - 1;
  }
  return resultat.size();
}
}  // namespace

std::string TexteNombreDBase(double valeur, int32_t decimales) {
  char texte[TailleTexteNombre];
  return std::string(texte, EcrireTexteNombre(valeur, decimales, texte));
}

std::string TypeChampDBase::NomCp1252() const {
  size_t n = 0;
  while (n < 10 && Descripteur[n] != 0) ++n;
  return std::string(reinterpret_cast<const char*>(Descripteur.data()), n);
}
std::string TypeChampDBase::Nom() const { return Cp1252VersUtf8(NomCp1252()); }

uint32_t TypeTableDBase::NombreEnregistrements() const noexcept {
  return uint32_t(Entete[4]) | (uint32_t(Entete[5]) << 8) | (uint32_t(Entete[6]) << 16) |
         (uint32_t(Entete[7]) << 24);
}
uint16_t TypeTableDBase::LongueurEntete() const noexcept { return uint16_t(Lire16(Entete, 8)); }
uint16_t TypeTableDBase::LongueurEnregistrement() const noexcept { return uint16_t(Lire16(Entete, 10)); }

void DBaseInitialiserTable(std::string_view nomFichier, TypeTableDBase& table) {
  // Starting from a released table lets the same object serve for several files, with no field or
  // length left over from the last.
  DBaseLibererTable(table);
  table.NomFichier = std::string(nomFichier.substr(0, 255));
  table.Entete[0] = 0x03;
  // The date of last update is always the same three bytes, whatever the day.
  table.Entete[1] = 95;
  table.Entete[2] = 4;
  table.Entete[3] = 28;
  // Texts are written in code page 850: the language driver byte says so
  // (2), so that a reader decodes them without being told.
  table.Entete[29] = 0x02;
  // 34 is the 32 bytes of the header plus the 2 of the terminator. Each field then adds its
  // 32-byte descriptor.
  Poser16(table.Entete, 8, 34);
  // A record starts with one byte before any field, the deletion mark, where a space means the
  // record is live.
  Poser16(table.Entete, 10, 1);
  table.Terminateur = {0x0D, 0x00};
  table.Enregistrement.assign(1, ' ');
}

void DBaseAjouterChamp(std::string_view nom, TypeGenreChampDBase genre, uint8_t largeur, TypeTableDBase& table,
                       uint8_t decimales) {
  uint32_t entete = table.LongueurEntete() + 32u;
  uint32_t enregistrement = table.LongueurEnregistrement() + uint32_t(largeur);
  // Checked before anything is modified, so a refused field leaves the table as it was.
  if (entete > LIMITE_LONGUEUR || enregistrement > LIMITE_LONGUEUR)
    throw EDBError(Format(DBaseErreurTaille_S.Texte(), {table.NomFichier}));
  static constexpr char lettres[] = {'D', 'L', 'M', 'C', 'N'};
  TypeChampDBase champ;
  // The field starts where the record ended so far: widths 10, 8 and 20 give offsets 1, 11 and 19,
  // and a record of 39 bytes.
  champ.Decalage = table.LongueurEnregistrement();
  std::string octets = Utf8VersCp1252(nom).substr(0, 10);
  // Names are cut to ten bytes and fields are found by name: two headings
  // alike in their first ten letters would make one field written twice and
  // the other left blank, so the later one takes the first free number at its
  // end. The names in use are gathered once, and only for a name taken.
  const auto nomDe = [](const TypeChampDBase& c) {
    const char* d = reinterpret_cast<const char*>(c.Descripteur.data());
    return std::string_view(d, strnlen(d, 10));
  };
  if (std::any_of(table.Champs.begin(), table.Champs.end(),
                  [&](const TypeChampDBase& c) { return nomDe(c) == octets; })) {
    // The set holds views into the descriptors, which stay valid because no field is appended
    // until the search is over.
    std::unordered_set<std::string_view> pris;
    for (const TypeChampDBase& c : table.Champs) pris.insert(nomDe(c));
    const std::string entier = Utf8VersCp1252(nom);
    for (size_t k = 2;; ++k) {
      const std::string numero = std::to_string(k);
      // The number replaces as many final letters as it needs to stay within ten bytes: a second
      // "Enseignant" becomes "Enseignan2", a tenth "Enseigna10", while a short "NOM" simply
      // becomes "NOM2".
      octets = entier.substr(0, 10 - numero.size()) + numero;
      if (!pris.count(octets)) break;
    }
  }
  std::memcpy(champ.Descripteur.data(), octets.data(), octets.size());
  champ.Descripteur[11] = uint8_t(lettres[genre <= GCD_Numerique ? genre : GCD_Caractere]);
  champ.Descripteur[16] = largeur;
  champ.Descripteur[17] = decimales;
  // Appending may move the fields in memory, so a field pointer obtained earlier must not be kept
  // across this call.
  table.Champs.push_back(champ);
  Poser16(table.Entete, 8, entete);
  Poser16(table.Entete, 10, enregistrement);
  table.Enregistrement.resize(enregistrement, ' ');
}

void DBaseEcrireTable(TypeTableDBase& table, const TRoutineTableDBase& avant, const TRoutineRemplirDBase& remplir,
                      const TRoutineTableDBase& apres) {
  if (!table.Fichier.Ouvrir(table.NomFichier))
    throw EDBError(Format(DBaseErreurCreation_S.Texte(), {table.NomFichier}));
  auto ecrire = [&](std::string_view octets) {
    if (!table.Fichier.Ecrire(octets)) {
      // The file is abandoned before the error leaves, so a failed write never reaches the final
      // step that completes it.
      table.Fichier.Abandonner();
      throw EDBError(Format(DBaseErreurEcriture_S.Texte(), {table.NomFichier}));
    }
  };
  auto vue = [](const auto& octets) { return std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()); };
  // This first header only reserves its place, because the number of records is not known until
  // the callback stops.
  ecrire(vue(table.Entete));
  for (const auto& champ : table.Champs) ecrire(vue(champ.Descripteur));
  ecrire(vue(table.Terminateur));
  if (avant) avant(table);
  table.NumeroEnregistrement = 0;
  const size_t longueur = table.LongueurEnregistrement();
  uint32_t nombre = 0;
  for (;;) {
    ++table.NumeroEnregistrement;
    // Each record starts blank, so a field the callback does not put holds spaces and not the
    // previous record's value.
    table.Enregistrement.assign(longueur, ' ');
    // The callback answers true to stop, and the record it was then given is neither written nor
    // counted. Without a callback the table has no records.
    if (!remplir || remplir(table)) break;
    ++nombre;
    ecrire(std::string_view(table.Enregistrement.data(), longueur));
  }
  table.Entete[4] = uint8_t(nombre & 0xFF);
  table.Entete[5] = uint8_t((nombre >> 8) & 0xFF);
  table.Entete[6] = uint8_t((nombre >> 16) & 0xFF);
  table.Entete[7] = uint8_t((nombre >> 24) & 0xFF);
  ecrire("\x1A");
  // The header is written again at the start of the file, now with the count, after the
  // end-of-file mark has closed the data.
  if (!table.Fichier.EcrireA(0, vue(table.Entete))) {
    table.Fichier.Abandonner();
    throw EDBError(Format(DBaseErreurEcriture_S.Texte(), {table.NomFichier}));
  }
  if (apres) apres(table);
  if (!table.Fichier.Terminer(ChangerExtension(table.NomFichier, ".BAK")))
    throw EDBError(Format(DBaseErreurEcriture_S.Texte(), {table.NomFichier}));
}

void DBaseLibererTable(TypeTableDBase& table) {
  table.Fichier.Abandonner();
  table.NomFichier.clear();
  table.Entete.fill(0);
  table.Champs.clear();
  table.Terminateur.fill(0);
  table.NumeroEnregistrement = 0;
  table.Enregistrement.clear();
  table.ChampSuivant = 0;
}

int32_t DBaseChercherChamp(const TypeTableDBase& table, std::string_view nomChamp) {
  // A name longer than the ten stored characters never matches.
  const bool ascii = std::all_of(nomChamp.begin(), nomChamp.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  const std::string converti = ascii ? std::string() : Utf8VersCp1252(nomChamp);
  const std::string_view nom = ascii ? nomChamp : std::string_view(converti);
  if (nom.size() > 10) return -1;
  const auto porte = [&](size_t i) {
    const auto& d = table.Champs[i].Descripteur;
    // A shorter name must be followed by a zero byte, otherwise "NOM" would also match "NOMBRE".
    return std::memcmp(d.data(), nom.data(), nom.size()) == 0 && (nom.size() == 10 || d[nom.size()] == 0);
  };
  // Each name is another field's, so the first field tried that bears it is
  // the one a walk from the first would find.
  const size_t nombre = table.Champs.size();
  for (size_t k = 0; k < nombre; ++k) {
    // The search resumes after the last field found, so puts made in declaration order succeed at
    // the first try. The remainder wraps past the last field, and the loop is not entered when
    // there are none.
    const size_t i = (table.ChampSuivant + k) % nombre;
    if (porte(i)) {
      // The position is remembered even through a const table, so looking a field up is not a pure
      // read.
      table.ChampSuivant = i + 1;
      return int32_t(i + 1);
    }
  }
  return -1;
}

namespace {
void EcrireChaine(TypeTableDBase& table, const TypeChampDBase* champ, std::string_view nomChamp, std::string_view texte,
                  bool convertirOEM) {
  if (!champ) return;
  if (champ->Lettre() != 'C') ErreurGenre(table, DBaseErreurConversionEnChaine, nomChamp);
  PoserOctets(table, *champ, convertirOEM ? Utf8VersOem(texte) : Utf8VersCp1252(texte));
}

void EcrireNombre(TypeTableDBase& table, const TypeChampDBase* champ, std::string_view nomChamp, double valeur) {
  if (!champ) return;
  if (champ->Lettre() != 'N') ErreurGenre(table, DBaseErreurConversionEnNombre, nomChamp);
  char texte[TailleTexteNombre];
  // Right-aligned in the field: 1234.5 with 1 decimal fills a width of 8 as two spaces and six
  // characters, but in a width of 5 it gives five stars.
  const size_t longueur = EcrireTexteNombre(valeur, champ->Descripteur[17], texte);
  const size_t largeur = champ->Largeur();
  char* cible = table.Enregistrement.data() + champ->Decalage;
  // Cutting a number to its first digits would store a wrong value.
  if (longueur > largeur) {
    std::memset(cible, '*', largeur);
    return;
  }
  std::memset(cible, ' ', largeur - longueur);
  std::memcpy(cible + largeur - longueur, texte, longueur);
}

const TypeChampDBase* ChampNumero(const TypeTableDBase& table, TChampDBase champ) {
  // A number of zero or less, or beyond the last field, gives no field, and the put then does
  // nothing, as with an unknown name.
  return champ.Numero > 0 && size_t(champ.Numero) <= table.Champs.size() ? &table.Champs[size_t(champ.Numero - 1)]
                                                                          : nullptr;
}
}  // namespace

void DBaseEcrireChaine(TypeTableDBase& table, std::string_view nomChamp, std::string_view texte, bool convertirOEM) {
  EcrireChaine(table, Chercher(table, nomChamp), nomChamp, texte, convertirOEM);
}

void DBaseEcrireNombre(TypeTableDBase& table, std::string_view nomChamp, double valeur) {
  EcrireNombre(table, Chercher(table, nomChamp), nomChamp, valeur);
}

TChampDBase DBaseChamp(const TypeTableDBase& table, std::string_view nomChamp) {
  // Looking the number up once before the records spares a name search on each put.
  return TChampDBase{std::max(DBaseChercherChamp(table, nomChamp), int32_t(-1))};
}

void DBaseEcrireChaine(TypeTableDBase& table, TChampDBase champ, std::string_view texte, bool convertirOEM) {
  const TypeChampDBase* c = ChampNumero(table, champ);
  // The name is made only for the message: a record puts tens of fields.
  if (c && c->Lettre() != 'C') ErreurGenre(table, DBaseErreurConversionEnChaine, c->Nom());
  EcrireChaine(table, c, {}, texte, convertirOEM);
}

void DBaseEcrireNombre(TypeTableDBase& table, TChampDBase champ, double valeur) {
  const TypeChampDBase* c = ChampNumero(table, champ);
  if (c && c->Lettre() != 'N') ErreurGenre(table, DBaseErreurConversionEnNombre, c->Nom());
  EcrireNombre(table, c, {}, valeur);
}

void DBaseEcrireDate(TypeTableDBase& table, std::string_view nomChamp, TDateTime date) {
  const TypeChampDBase* champ = Chercher(table, nomChamp);
  if (!champ) return;
  if (champ->Lettre() != 'D') ErreurGenre(table, DBaseErreurConversionEnDate, nomChamp);
  // Written as a negation so that a NaN also leaves the field blank, like zero and negative dates.
  if (!(date > 0)) {
    PoserOctets(table, *champ, "");
    return;
  }
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  char texte[16];
  // Year, month and day without separators: 2 September 2024 gives 20240902.
  std::snprintf(texte, sizeof texte, "%04d%02d%02d", int(a), int(m), int(j));
  PoserOctets(table, *champ, texte);
}

void DBaseEcrireValeur(TypeTableDBase& table, std::string_view nomChamp, std::string_view texte) {
  const TypeChampDBase* champ = Chercher(table, nomChamp);
  // No check of the field's type here: the text goes left-aligned into any kind of field, always
  // in code page 850.
  if (champ) PoserOctets(table, *champ, Utf8VersOem(texte));
}

std::string DBaseLireValeur(const TypeTableDBase& table, std::string_view nomChamp, bool convertirOEM) {
  const TypeChampDBase* champ = Chercher(table, nomChamp);
  if (!champ) return {};
  std::string_view octets(table.Enregistrement.data() + champ->Decalage, champ->Largeur());
  size_t debut = octets.find_first_not_of(' ');
  if (debut == std::string_view::npos) return {};
  // Blanks are removed at both ends, which suits left-aligned texts and right-aligned numbers
  // alike, while inner ones remain. A blank field and an undeclared one both read as empty.
  octets = octets.substr(debut, octets.find_last_not_of(' ') - debut + 1);
  return convertirOEM ? OemVersUtf8(octets) : Cp1252VersUtf8(octets);
}

}  // namespace vt
