/*
 * Turns the text of imported fields into checked values and keeps a journal of what was read and
 * corrected. Each reader trims its text, parses it, and answers a code saying whether the value
 * was taken, bounded or refused; MessageLecture turns that code into the journal's wording. What a
 * refusal leaves in the result differs from reader to reader, so callers must look at the code
 * first. A journal entry is prepared, corrected if need be, then stored; rejecting a line marks
 * the entries already stored for it. A few helpers for exported text close the file.
 */
#include "exchange/files/LecteursChamps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "exchange/files/FichierImportExport.h"
#include "foundation/text/Nombres.h"

namespace vt {

namespace {

constexpr size_t LONGUEUR_JOURNAL = 255;

std::string Couper255(std::string_view texte) { return std::string(PremiersCaracteres(texte, LONGUEUR_JOURNAL)); }

// A signed decimal integer, saturated to 64 bits; false when not one.
bool Entier64(std::string_view s, int64_t& valeur) {
  if (s.empty()) return false;
  bool negatif = false;
  if (s.front() == '+' || s.front() == '-') {
    negatif = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return false;
  constexpr int64_t plafond = std::numeric_limits<int64_t>::max();
  int64_t v = 0;
  for (char c : s) {
    // The loop goes on after saturation, so a stray character late in a very long number still
    // makes it invalid.
    if (c < '0' || c > '9') return false;
    int d = c - '0';
    // Tests before multiplying, so v never overflows. With v = 922337203685477580, a digit 7 gives
    // exactly the 64-bit maximum, while 8 lowers the quotient to 922337203685477579 and saturates.
    // Further digits stay at the ceiling.
    v = v > (plafond - d) / 10 ? plafond : v * 10 + d;
  }
  // The magnitude never passes the positive maximum, so negating it cannot overflow.
  valeur = negatif ? -v : v;
  return true;
}

}  // namespace

// `texte` matters only for RLC_Maximum and `defaut` only for RLC_Invalide. The title and detail
// are cut together to 255 characters.
std::string MessageLecture(TypeResultatLectureChamp code, bool texte, bool defaut) {
  std::string detail;
  switch (code) {
    case RLC_Accepte:
      return {};
    case RLC_Minimum:
      detail = SupImportErreurValeurNegative.Texte();
      break;
    case RLC_Maximum:
      detail = texte ? SupImportErreurChampTropLong.Texte() : SupImportErreurSeuilMaxDepasse.Texte();
      break;
    case RLC_Invalide:
      detail = defaut ? SupImportErreurChampMalFormeDefaut.Texte() : SupImportErreurChampMalForme.Texte();
      break;
    case RLC_NonMultiple:
      detail = SupImportErreurValeurNonMultiplePasHoraire.Texte();
      break;
    case RLC_Blancs:
      detail = SupImportErreurBlancsEnBoutDeChaine.Texte();
      break;
  }
  return Couper255(SupImportErreurChampCorrige.Texte() + "\r\n" + detail);
}

TypeResultatLectureChamp LireChaine(std::string_view texte, bool lire, int32_t longueurMin, std::string& resultat,
                                    int32_t longueurMax) {
  TypeResultatLectureChamp code = RLC_Accepte;
  std::string_view lu;
  if (lire && !texte.empty()) {
    lu = RognerBlancs(texte);
    if (texte.front() == ' ' || texte.back() == ' ') code = RLC_Blancs;
  }
  // A negative maximum counts as 0; converted directly to size_t it would become a huge limit.
  size_t maximum = size_t(std::max(longueurMax, 0));
  // A text of no more bytes than the maximum has no more characters.
  if (lu.size() > maximum && NombreCaracteres(lu) > maximum) {
    // The cut is made on the untrimmed text, so leading blanks use up room: two spaces then
    // "abcdef" with a maximum of 4 gives "ab".
    lu = RognerBlancs(PremiersCaracteres(texte, maximum));
    code = RLC_Maximum;
  }
  // Checked last, after trimming and cutting, so this code replaces the others and resultat keeps
  // its former value. An empty or unread text passes only when longueurMin is 0 or less.
  if (int64_t(NombreCaracteres(lu)) < int64_t(longueurMin)) return RLC_Minimum;
  resultat.assign(lu);
  return code;
}

// A value read whole, kept within its bounds: the bound it passed is what is
// kept, and the answer says which.
template <typename V, typename R>
TypeResultatLectureChamp BornerValeurLue(V v, V minimum, V maximum, R& resultat) {
  // Comparison happens in the wide type V and only a value within the bounds, or a bound itself,
  // is converted to R. LireEntier relies on this to narrow 64 bits to 32 without loss.
  if (v < minimum) {
    resultat = R(minimum);
    return RLC_Minimum;
  }
  if (v > maximum) {
    resultat = R(maximum);
    return RLC_Maximum;
  }
  resultat = R(v);
  return RLC_Accepte;
}

TypeResultatLectureChamp LireEMail(std::string_view texte, int32_t longueurMin, int32_t longueurMax,
                                   std::string& resultat) {
  // Read into a local string so that an address refused below leaves resultat untouched.
  std::string lu;
  TypeResultatLectureChamp code = LireChaine(texte, true, longueurMin, lu, longueurMax);
  if (code == RLC_Minimum) return code;
  // A corrected or empty address is kept without the test.
  if (code == RLC_Accepte && !lu.empty() && (lu.find('@') == std::string::npos || lu.find('.') == std::string::npos))
    return RLC_Invalide;
  resultat = lu;
  return code;
}

TypeResultatLectureChamp LireEntier(std::string_view texte, int32_t minimum, int32_t maximum, int32_t& resultat) {
  int64_t v = 0;
  // Unlike LireReel and LireDate, a malformed text leaves resultat as it was.
  if (!Entier64(RognerBlancs(texte), v)) return RLC_Invalide;
  return BornerValeurLue(v, int64_t(minimum), int64_t(maximum), resultat);
}

TypeResultatLectureChamp LireReel(std::string_view texte, double& resultat, double maximum, double minimum) {
  double v = 0;
  if (!LireNombreDecimal(RognerBlancs(texte), v)) {
    resultat = 0;
    return RLC_Invalide;
  }
  return BornerValeurLue(v, minimum, maximum, resultat);
}

TypeResultatLectureChamp LireDate(std::string_view texte, TDateTime& resultat, TDateTime defaut, TDateTime maximum,
                                  TDateTime minimum) {
  std::string_view s = RognerBlancs(texte);
  // Day, month and year in the order typed. A separator needs a digit before it and n stops at 2,
  // so the index stays inside the array and "1//2025" is refused.
  int32_t parties[3] = {0, 0, 0};
  int n = 0;
  size_t chiffres = 0;
  bool valide = !s.empty();
  for (size_t i = 0; i < s.size() && valide; ++i) {
    char c = s[i];
    if (c >= '0' && c <= '9') {
      // At most four digits a part are valid; the loop stops at the fifth, long before the 32-bit
      // part could overflow.
      if (++chiffres > 4) valide = false;
      parties[n] = parties[n] * 10 + (c - '0');
    } else if ((c == '/' || c == '.' || c == '-') && chiffres > 0 && n < 2) {
      ++n;
      chiffres = 0;
    } else {
      valide = false;
    }
  }
  valide = valide && n == 2 && chiffres > 0;
  int32_t annee = parties[2];
  // chiffres now counts the digits of the year alone: "3/4/25" becomes 2025, and "3/4/99" becomes
  // 2099, while "3/4/0025" stays in year 25.
  if (valide && chiffres <= 2) annee += 2000;
  TDateTime date = 0;
  if (!valide || !EssayerEncoderDate(annee, parties[1], parties[0], date)) {
    resultat = defaut;
    return RLC_Invalide;
  }
  return BornerValeurLue(date, minimum, maximum, resultat);
}

// Recomputes the duration after each character and stores it at once, so on RLC_Invalide resultat
// may hold the value of the part already read: "1:75" leaves 67 minutes.
TypeResultatLectureChamp LireDuree(std::string_view texte, bool decimalAutorise, TypeUniteDuree unite,
                                   int32_t& resultat, int32_t maximum, int32_t minimum, int32_t placesParHeure) {
  std::string_view s = RognerBlancs(texte);
  if (s.empty()) return RLC_Accepte;
  int64_t signe = 1;
  if (s.front() == '+' || s.front() == '-') {
    signe = s.front() == '-' ? -1 : 1;
    s.remove_prefix(1);
  }
  if (s.empty()) return RLC_Accepte;
  // Minutes in one place: 4 places an hour give 15. A count that is not positive or does not
  // divide 60 falls back to 30.
  const int64_t m = placesParHeure > 0 && 60 % placesParHeure == 0 ? 60 / placesParHeure : 30;
  // Hours are held far below the 64-bit limit, so that minutes never wrap.
  constexpr int64_t plafondHeures = int64_t(1) << 40;
  int64_t heures = 0, seconde = 0, echelle = 100;
  bool separateur = false, decimal = false;
  TypeResultatLectureChamp code = RLC_Accepte;
  for (size_t i = 0; i < s.size() && code == RLC_Accepte; ++i) {
    const bool derniere = i + 1 == s.size();
    char c = s[i];
    if (c >= '0' && c <= '9') {
      if (!separateur) {
        heures = std::min(heures * 10 + (c - '0'), plafondHeures);
      } else {
        // Capped at 1000 so that endless digits cannot overflow, yet still high enough to fail the
        // limits of 60 and 100 below.
        seconde = std::min<int64_t>(seconde * 10 + (c - '0'), 1000);
        if (decimal) echelle /= 10;
      }
    } else if (separateur) {
      return RLC_Invalide;
    } else {
      // The first character that is not a digit separates hours from the rest, whichever it is:
      // "1h30" and "1:30" both give 90 minutes. A second one is invalid.
      separateur = true;
      decimal = decimalAutorise && (c == '.' || c == ',');
    }
    int64_t minutes;
    if (decimal) {
      if (seconde >= 100) return RLC_Invalide;
      // echelle weighs the fraction by its digit count: "1,5" has 5 at scale 10, so 30 minutes,
      // and "1,25" has 25 at scale 1, so 15 minutes.
      minutes = seconde * echelle * 60 / 100 + heures * 60;
    } else {
      if (seconde >= 60) return RLC_Invalide;
      minutes = heures * 60 + seconde;
    }
    int64_t valeur = minutes;
    if (unite == UD_Centiemes) {
      // Hundredths of an hour, rounded towards zero: 90 minutes give 150, and 20 give 33.
      valeur = minutes * 100 / 60;
    } else if (unite == UD_Places) {
      valeur = minutes / m;
      // Judged only on the last character, since a prefix may fall between steps: "1:30" passes
      // through 63 minutes before reaching 90.
      if (derniere && minutes % m != 0) code = RLC_NonMultiple;
    }
    valeur *= signe;
    // More digits only move a value away from zero, so passing the bound on that side is final and
    // ends the loop, leaving the rest unread. The opposite bound waits for the last character:
    // with a minimum of 5 hours, "10" first reads as 1.
    if ((signe > 0 || derniere) && valeur > maximum) valeur = maximum, code = RLC_Maximum;
    if ((signe < 0 || derniere) && valeur < minimum) valeur = minimum, code = RLC_Minimum;
    resultat = int32_t(std::clamp<int64_t>(valeur, std::numeric_limits<int32_t>::min(),
                                           std::numeric_limits<int32_t>::max()));
  }
  return code;
}

// ---- Journal -----------------------------------------------------------------

void TJournalImport::PreparerEntreeJournal(std::string_view source, uint32_t ligne, uint32_t colonne, uint8_t genre) {
  // Starting from a blank entry keeps the flags and message of the previous cell from reaching
  // this one.
  courante_ = TEntreeJournalImport{};
  courante_.Source = Couper255(source);
  courante_.Ligne = ligne;
  courante_.Colonne = colonne;
  courante_.Genre = genre;
}

void TJournalImport::CorrigerEntreeJournal(std::string_view texte, std::string_view detail) {
  courante_.Corrige = true;
  courante_.Message = Couper255(std::string(texte) + "\r\n" + std::string(detail));
}

// Stores a copy: a correction made afterwards changes only the current entry until it is added
// again.
void TJournalImport::AjouterEntreeJournal() { entrees_[{courante_.Ligne, courante_.Colonne}] = courante_; }

void TJournalImport::IgnorerLigneJournal(uint32_t ligne, std::string_view raison) {
  const std::string message = Couper255(SupImportErreurLigneIgnoree.Texte() + "\r\n" + std::string(raison));
  // The map is ordered by line then column, so a line's cells are adjacent, starting at the lower
  // bound of column 0. Only entries already stored are marked, and this reason replaces an earlier
  // correction message while Corrige stays set.
  for (auto it = entrees_.lower_bound({ligne, 0}); it != entrees_.end() && it->first.first == ligne; ++it) {
    it->second.Ignore = true;
    it->second.Message = message;
  }
}

const TEntreeJournalImport* TJournalImport::Chercher(uint32_t ligne, uint32_t colonne) const {
  auto it = entrees_.find({ligne, colonne});
  // The pointer survives later insertions, as map nodes do not move, but storing the same cell
  // again changes what it shows.
  return it == entrees_.end() ? nullptr : &it->second;
}

std::vector<const TEntreeJournalImport*> TJournalImport::Entrees() const {
  std::vector<const TEntreeJournalImport*> liste;
  for (const auto& [cle, e] : entrees_) liste.push_back(&e);
  return liste;
}

void TApercuExport::Ajouter(std::string_view ligne) { lignes_.emplace_back(PremiersCaracteres(ligne, LongueurMax)); }

std::string RemplacerSeparateur(std::string_view separateur, std::string_view valeur) {
  std::string resultat(valeur);
  RemplacerSeparateurEnPlace(separateur, resultat);
  return resultat;
}

void RemplacerSeparateurEnPlace(std::string_view separateur, std::string& valeur) {
  // Works in place, one character for one, so the length never changes; with any other separator
  // the value is left alone.
  if (separateur == ",") std::replace(valeur.begin(), valeur.end(), ',', ';');
}

std::string TelephoneInternational(const TypeTelephone& telephone) {
  std::string numero;
  for (char c : RognerBlancs(telephone.Numero))
    if (c != ' ' && c != '.' && c != '-') numero += c;
  std::string indicatif(RognerBlancs(telephone.Indicatif));
  // Also guards the next line, where front() and substr(1) need at least one character.
  if (numero.empty() || indicatif.empty()) return {};
  // "01 23.45" with code "33" is first reduced to "012345", then gives "+3312345"; a code already
  // starting with "+" does not get a second one.
  return (indicatif.front() == '+' ? "" : "+") + indicatif + numero.substr(1);
}

}  // namespace vt
