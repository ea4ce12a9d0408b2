/*
 * Settles which output, data choice and font sizes the list print panel works with, and converts
 * column widths between screen pixels and printed tenths of a millimetre. The free functions work
 * from their arguments, apart from the captions, which ask the translations; TChoixDonnees keeps
 * its counts and ticks from call to call. On screen a column takes its width plus one pixel, and
 * the sums of pixel widths count it.
 */
#include "printing/listes/ReglesPanneauListe.h"

#include "foundation/text/Textes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vt::impliste {

bool LibellesTraduits() { return !TraduireCle("VclQrImprimanteConfiguration").empty(); }

std::string LibellePanneau(const TChaineRessource& texte) {
  return LibellesTraduits() ? texte.Texte() : std::string(texte.Defaut());
}

// Printer and PDF fall back on each other before e-mail, and e-mail on the printer before PDF.
// Asked for 1 with e-mail alone registered, the first test already gives 2 and the others leave
// it.
uint8_t CibleAutorisee(uint8_t genre, const TSortiesPermises& p) {
  // Without any output there is nothing to fall back on: the panel then
  // offers neither preview nor run.
  if (p.Aucune()) return 0;
  uint8_t g = genre == 0 ? kSortieImprimante : genre;
  if (g == kSortieImprimante && !p.imprimante) g = p.pdf ? kSortiePDF : kSortieEmail;
  if (g == kSortiePDF && !p.pdf) g = p.imprimante ? kSortieImprimante : kSortieEmail;
  if (g == kSortieEmail && !p.email) g = p.imprimante ? kSortieImprimante : kSortiePDF;
  // The order above can end on a kind that is not registered (e-mail and
  // PDF both refused): take whichever is.
  const bool permise = (g == kSortieImprimante && p.imprimante) || (g == kSortieEmail && p.email) ||
                       (g == kSortiePDF && p.pdf);
  // A genre outside 1 to 3 passes the three tests unchanged and gets the first registered output
  // here: printer, PDF, then e-mail.
  if (!permise) g = p.imprimante ? kSortieImprimante : p.pdf ? kSortiePDF : kSortieEmail;
  return g;
}

void TChoixDonnees::Cocher(int i) {
  for (int k = 0; k < 3; ++k) coche[k] = k == i;
}

// The tick moves according to the extraction's state at this call; an extraction count of 0 set
// later moves it again.
void TChoixDonnees::FixerNombreSelection(uint32_t n) {
  nombre[0] = n;
  actif[0] = n > 0;
  if (n == 0 && coche[0]) Cocher(actif[1] && visible[1] ? 1 : 2);
}

void TChoixDonnees::FixerNombreExtraction(uint32_t n) {
  nombre[1] = n;
  actif[1] = n > 0;
  if (n == 0 && coche[1]) Cocher(actif[2] && visible[2] ? 2 : 0);
  if (!coche[0] && !coche[1] && !coche[2]) Cocher(0);
}

void TChoixDonnees::FixerNombreTout(uint32_t n) {
  nombre[2] = n;
  actif[2] = n > 0;
  if (n == 0) Cocher(2);
}

std::vector<int32_t> TaillesPolice(int32_t minimum, int32_t maximum) {
  std::vector<int32_t> v;
  for (int32_t t = minimum; t <= maximum; ++t) v.push_back(t);
  return v;
}

int32_t PositionTaille(int32_t souhaitee, int32_t minimum, int32_t maximum) {
  if (maximum < minimum) return 0;
  return std::clamp(souhaitee, minimum, maximum) - minimum;
}

long double TEchelleZone::PixelsVersMillimetres(int32_t p) const {
  return pixels <= 0 ? 0 : p * mm / pixels;
}

int32_t TEchelleZone::MillimetresVersPixels(long double m) const {
  return mm <= 0 ? 0 : int32_t(std::lround(double(m * pixels / mm)));
}

int32_t TEchelleZone::DixiemesVersPixels(int32_t dixiemes) const {
  return mm <= 0 ? 0 : int32_t(std::lround(double(dixiemes * pixels / (mm * 10))));
}

// The added pixel belongs to the column's share of the zone and comes off at the end. With 380
// pixels, a 53-pixel column in a 190 mm zone stands for 27 mm; at 277 mm it becomes 37 - 1 = 36
// pixels.
int32_t TEchelleZone::Reechelonner(int32_t largeurPixels, long double ancienMm) const {
  if (pixels == 0) return largeurPixels;
  return MillimetresVersPixels(ancienMm * (largeurPixels + 1) / pixels) - 1;
}

int32_t ColonnesDansZone(const std::vector<int32_t>& pixels, int32_t largeurZonePixels) {
  int32_t somme = 0, n = 0;
  for (int32_t p : pixels) {
    if (somme >= largeurZonePixels) break;
    somme += p + 1;
    ++n;
  }
  return n;
}

int32_t ColonnesDansZoneMm(const std::vector<int32_t>& dixiemes, long double zoneMm) {
  const long double zone = zoneMm * 10;
  int32_t somme = 0, n = 0;
  for (int32_t d : dixiemes) {
    if (somme >= zone) break;
    somme += d;
    ++n;
  }
  return n;
}

int32_t LargeurImprimee(const std::vector<int32_t>& dixiemes, int32_t c, int32_t i, long double zoneMm) {
  if (i < 1 || i > c || size_t(i) > dixiemes.size()) return 0;
  if (i < c) return dixiemes[size_t(i - 1)];
  // From here i equals c, which keeps the loop inside the vector. With 1000, 700, 500 and a 190 mm
  // zone, column 3 of 3 starts at 1700 and is cut to 200.
  const int32_t zone = int32_t(std::lround(double(zoneMm))) * 10;
  int32_t avant = 0;
  for (int32_t k = 0; k < c - 1; ++k) avant += dixiemes[size_t(k)];
  const int32_t propre = dixiemes[size_t(i - 1)];
  return avant + propre > zone ? zone - avant : propre;
}

std::vector<int32_t> LargeursRameneesALaZone(const std::vector<int32_t>& dixiemes, long double zoneMm) {
  const int64_t zone = std::lround(double(zoneMm)) * 10;
  int64_t total = 0;
  for (int32_t d : dixiemes) total += std::max(d, 0);
  if (zone <= 0 || total <= zone) return dixiemes;
  // Each column keeps its share of the row, cut from the running sum so that
  // rounding loses nothing and the row ends at the zone's end.
  std::vector<int32_t> largeurs;
  // Three widths of 1000 in 190 mm end at 633, 1266 and 1900, giving 633, 633 and 634.
  int64_t cumul = 0, place = 0;
  for (int32_t d : dixiemes) {
    cumul += std::max(d, 0);
    const int64_t fin = cumul * zone / total;
    largeurs.push_back(int32_t(fin - place));
    place = fin;
  }
  return largeurs;
}

int32_t LargeurLibelleZone(const std::vector<int32_t>& pixels, const std::vector<int32_t>& dixiemes,
                           long double zoneMm, int32_t ancienne) {
  const long double zone = std::lround(double(zoneMm)) * 10.0L;
  long double a = 0, t = 0;
  for (size_t k = 0; k < pixels.size() && k < dixiemes.size() && t < zone; ++k) {
    a += pixels[k] + 1;
    t += dixiemes[k];
  }
  if (t <= 0) return ancienne;
  // Pixel widths 99, 99, 99 of 1000 tenths each in 150 mm stop after two columns: 200 pixels for
  // 2000 tenths, so 1500 tenths take 150 pixels.
  return int32_t(std::lround(double(a * (zone / t))));
}

TLectureLargeur LireLargeurSaisie(std::string_view texte, int32_t& mm) {
  if (texte == "0") return TLectureLargeur::Nulle;
  std::string s;
  for (char c : texte)
    if (c != ' ' && c != '\t') s += c;
  size_t i = s.size() > 0 && (s[0] == '-' || s[0] == '+') ? 1 : 0;
  // Nine characters at the most keep std::stoi within 32 bits; a sign alone or a blank text is
  // refused too. On a refusal mm keeps the caller's value.
  if (i >= s.size() || s.size() > 9) return TLectureLargeur::PasEntiere;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return TLectureLargeur::PasEntiere;
  const int32_t n = std::stoi(s);
  // A width of no millimetre would give the column a negative size on screen.
  if (n <= 0) return TLectureLargeur::Nulle;
  mm = n;
  return TLectureLargeur::Acceptee;
}

}  // namespace vt::impliste
