/*
 * Renders typed columns as SQL text for a script that must read the same on another machine. A
 * column supplies its base type and its current value; TypeSQL adds the null constraint, and the
 * local helpers format reals, dates and colours. The dialect reaches a column when AjouterChamp
 * puts it in a table, so its type and value should be asked for after that. Finding a column by
 * name ignores case, in the table as in the dictionary.
 */
#include "database/formats/StructuresSQL.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Collation.h"

namespace vt {

namespace {

// The colours of the default scheme, by system colour index, as R, G, B: a
// system colour stands for the machine's scheme, which has no meaning in a
// script read elsewhere.
constexpr uint8_t CouleursSysteme[][3] = {
    {200, 200, 200}, {0, 0, 0},       {153, 180, 209}, {191, 205, 219}, {240, 240, 240}, {255, 255, 255},
    {100, 100, 100}, {0, 0, 0},       {0, 0, 0},       {0, 0, 0},       {180, 180, 180}, {244, 247, 252},
    {171, 171, 171}, {0, 120, 215},   {255, 255, 255}, {240, 240, 240}, {160, 160, 160}, {109, 109, 109},
    {0, 0, 0},       {0, 0, 0},       {255, 255, 255}, {105, 105, 105}, {227, 227, 227}, {0, 0, 0},
    {255, 255, 225}, {0, 0, 0},       {0, 102, 204},   {185, 209, 234}, {215, 228, 242}, {51, 153, 255},
    {240, 240, 240}};

// A colour value as stored: 0x00BBGGRR, or a system colour (high bit set, the
// index in the low byte).
int32_t CouleurVersRGB(int32_t couleur) noexcept {
  // The high bit makes the number negative, so the sign alone separates system colours from plain
  // ones.
  if (couleur >= 0) return couleur;
  uint32_t index = uint32_t(couleur) & 0xFF;
  // An index past the table gives 0, black.
  if (index >= std::size(CouleursSysteme)) return 0;
  const uint8_t* c = CouleursSysteme[index];
  // Red goes in the low byte: index 13, {0, 120, 215}, gives 0x00D77800.
  return int32_t(c[0] | (uint32_t(c[1]) << 8) | (uint32_t(c[2]) << 16));
}

// 15 significant digits with "." whatever the machine's locale ("0.5", "1E20").
std::string ReelSQL(double valeur) {
  char tampon[64];
  // At 15 digits the noise of binary fractions disappears: 0.1 + 0.2 gives "0.3".
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur, std::chars_format::general, 15);
  std::string t(tampon, erreur == std::errc() ? fin : tampon);
  // to_chars writes at least two exponent digits and a sign, "1e+20" or "1e-07"; the steps below
  // reduce them to "1E20" and "1E-7".
  size_t e = t.find('e');
  if (e == std::string::npos) return t;
  std::string exposant = t.substr(e + 1);
  bool negatif = !exposant.empty() && exposant[0] == '-';
  exposant.erase(0, exposant.find_first_not_of("+-"));
  // The minimum keeps one digit when the exponent is all zeros; otherwise nothing would follow the
  // "E".
  exposant.erase(0, std::min(exposant.find_first_not_of('0'), exposant.size() - 1));
  return t.substr(0, e) + "E" + (negatif ? "-" : "") + exposant;
}

std::string DateSQL(double date) {
  int32_t annee = 0, mois = 0, jour = 0;
  DecoderDate(date, annee, mois, jour);
  // The time counts forward from midnight even for a negative date: -1.25 is 06:00, as 1.25 is.
  double fraction = std::fabs(date - std::trunc(date));
  int64_t ms = std::llround(fraction * 86400000.0);
  // Rounding can reach a whole day, which would print 24:00:00 on a day already decoded; such a
  // time becomes 23:59:59.
  if (ms >= 86400000) ms = 86399999;
  int32_t secondes = int32_t(ms / 1000);
  char tampon[32];
  // 45000 seconds give 12 hours, 750 % 60 = 30 minutes and 0 seconds.
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d %02d:%02d:%02d", int(annee), int(mois), int(jour),
                int(secondes / 3600), int(secondes / 60 % 60), int(secondes % 60));
  return tampon;
}

}  // namespace

std::string TexteSQL(std::string_view texte, TypeFormatSpecifiqueSQL dialecte) {
  std::string r;
  r.reserve(texte.size() + 2);
  r += '\'';
  for (char c : texte) {
    // The extra character goes before the one it escapes: L'eau becomes 'L''eau'. Working byte by
    // byte suits UTF-8, where no byte of a multi-byte character equals a quote or a backslash.
    if (c == '\'') r += '\'';
    else if (c == '\\' && dialecte == FSSQL_MySQL) r += '\\';
    r += c;
  }
  r += '\'';
  return r;
}

TStructureChamp::TStructureChamp(std::string nom) : Nom(std::move(nom)) {}
TStructureChamp::~TStructureChamp() = default;
TStructureChampChaine::TStructureChampChaine(std::string nom, int32_t longueur)
    : TStructureChamp(std::move(nom)), Longueur(longueur) {}
TStructureChampChaine::~TStructureChampChaine() = default;
TStructureChampBoolean::TStructureChampBoolean(std::string nom)
    : TStructureChampBoolean(std::move(nom), "oui", "non", 3) {}
// The length is taken as given, not computed from the texts, so the caller must allow for the
// longer one.
TStructureChampBoolean::TStructureChampBoolean(std::string nom, std::string texteVrai, std::string texteFaux,
                                               int32_t longueur)
    : TStructureChamp(std::move(nom)), TexteVrai(std::move(texteVrai)), TexteFaux(std::move(texteFaux)),
      Longueur(longueur) {}
TStructureChampBoolean::~TStructureChampBoolean() = default;
// The columns made from their name alone.
#define VT_COLONNE_PAR_NOM(Nom, Parent)                  \
  Nom::Nom(std::string nom) : Parent(std::move(nom)) {} \
  Nom::~Nom() = default;
VT_COLONNE_PAR_NOM(TStructureChampCardinal, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampInteger, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampDouble, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampDate, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampDomaine, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampCouleur, TStructureChamp)
VT_COLONNE_PAR_NOM(TStructureChampReference, TStructureChampCardinal)
#undef VT_COLONNE_PAR_NOM

std::string TStructureChamp::TypeSQL() const {
  // Some types depend on the dialect: before the column joins a table, a date answers DATETIME
  // even if meant for Oracle.
  std::string t = TypeDeBase();
  if (NonNul) t += " NOT NULL";
  return t;
}

std::string TStructureChampChaine::TypeDeBase() const { return "VARCHAR (" + std::to_string(Longueur) + ")"; }

std::string TStructureChampBoolean::TypeDeBase() const { return "VARCHAR (" + std::to_string(Longueur) + ")"; }

std::string TStructureChampDouble::ValeurSQL() const {
  if (!std::isfinite(Valeur)) return "NULL";
  return ReelSQL(Valeur);
}

std::string TStructureChampDate::ValeurSQL() const {
  // Day 0 is what a date never given holds (a birth date left blank, a
  // reply not yet made): no value, not the 30th of December 1899.
  if (!std::isfinite(Valeur) || Valeur == 0) return "NULL";
  std::string date = DateSQL(Valeur);
  // The mask describes exactly what DateSQL produces; the two must change together.
  if (Dialecte == FSSQL_Oracle) return "To_Date('" + date + "', 'YYYY-MM-DD HH24:MI:SS')";
  return "'" + date + "'";
}

std::string TStructureChampDomaine::ValeurSQL() const {
  std::string t;
  // Bit 0 is ignored. A mask of 0x402 has bits 1 and 10 and gives '01,10'; an empty set gives ''.
  // All 53 weeks take 106 digits and 52 commas, 158 characters, within the VARCHAR (160) of the
  // type.
  for (int semaine = 1; semaine <= 53; ++semaine) {
    if (!(Valeur >> semaine & 1)) continue;
    if (!t.empty()) t += ',';
    if (semaine < 10) t += '0';
    t += std::to_string(semaine);
  }
  return "'" + t + "'";
}

std::string TStructureChampCouleur::ValeurSQL() const { return std::to_string(CouleurVersRGB(Valeur)); }

TStructureChamp* TStructureTable::AjouterChamp(TStructureChamp* champ) {
  champ->Dialecte = Dialecte;
  // The vector may move its holders as it grows, but the column stays where it is, so the pointers
  // kept by indexes and keys remain good while the table lives.
  champs_.emplace_back(champ);
  return champ;
}

TStructureChamp* TStructureTable::ChampParNom(std::string_view nom) const {
  for (const auto& champ : champs_)
    if (TextesEgauxSansCasse(champ->Nom, nom)) return champ.get();
  return nullptr;
}

// Names that differ only in case are one key for the dictionary.
int8_t OrdreNomSansCasse::Comparer(const std::string& a, const std::string& b) noexcept {
  return ComparerTexteSansCasse(a, b);
}

TDictionnaireStructureChamp::TDictionnaireStructureChamp(const TStructureTable& table)
    : TDictionnaireStructureChamp() {
  // The dictionary points at the table's own columns and must not be used after the table is
  // freed.
  for (int32_t i = 0; i < table.NombreChamps(); ++i) Ajouter(table.Champ(i));
}

}  // namespace vt
