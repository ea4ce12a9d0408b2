/*
 * Works out what a printed calendar shows: its rows with their colours, the periods a date falls
 * in, and the rectangles of cells, marks and legend. Periods are numbered from 1 and stored from
 * index 0; their weeks are bits of a 64-bit mask, and a chosen set of periods is a byte where bit
 * p stands for period p. The functions keep no state between calls, so colours, marks and
 * positions agree only through these period numbers.
 */
#include "printing/screens/kinds/rules/ImpressionCalendriers.h"

#include <algorithm>

#include "foundation/calendar/Calendrier.h"

namespace vt::impcalendrier {

namespace {
// Red goes in the low byte, as in a Windows COLORREF: (255, 204, 51) gives 0x33CCFF.
constexpr uint32_t Rvb(uint32_t r, uint32_t v, uint32_t b) { return r | (v << 8) | (b << 16); }
constexpr uint32_t kArgent = 0xC0C0C0, kBlanc = 0xFFFFFF;

// Week s is bit s. The range test comes before the shift, which would be undefined for a negative
// count or one of 64 and more.
bool ContientSemaine(uint64_t semaines, int32_t s) { return s >= 1 && s <= 52 && ((semaines >> s) & 1); }
}  // namespace

uint32_t CouleurPeriode(int32_t periode) noexcept {
  switch (periode) {
    case 1: return Rvb(181, 243, 181);
    case 2: return Rvb(255, 204, 153);
    case 3: return Rvb(255, 255, 153);
    case 4: return Rvb(204, 255, 255);
    case 5: return Rvb(255, 153, 204);
    default: return kBlanc;
  }
}

const char* MarquePeriode(int32_t periode) noexcept {
  switch (periode) {
    case 1: return "ImpCalendrierCarre";
    case 2: return "ImpCalendrierCroix";
    case 3: return "ImpCalendrierTriangle";
    case 4: return "ImpCalendrier+";
    case 5: return "ImpCalendrier=";
    default: return "";
  }
}

// Black and white wins over the alternation, so every calendar then gets the same grey.
uint32_t CouleurLigneCalendrier(bool alterne, bool noirEtBlanc) noexcept {
  return noirEtBlanc ? kArgent : alterne ? Rvb(153, 255, 153) : Rvb(255, 204, 51);
}

uint32_t CouleurLignePeriode(bool alterne, bool noirEtBlanc) noexcept {
  return noirEtBlanc ? kBlanc : alterne ? Rvb(227, 255, 227) : Rvb(255, 255, 204);
}

// The period must lie between 1 and kNombrePeriodes, as the index is not checked here.
std::string NomPeriode(const TCalendrierImp& c, int32_t periode, const TTextesCalendriers& textes) {
  const std::string& nom = c.NomsPeriodes[size_t(periode - 1)];
  return nom.empty() ? textes.Periode + " " + std::to_string(periode) : nom;
}

std::vector<TLigneCalendrierImp> LignesCalendriers(const std::vector<TCalendrierImp>& calendriers,
                                                   const TReglagesCalendriers& reglages,
                                                   const TTextesCalendriers& textes) {
  std::vector<TLigneCalendrierImp> lignes;
  // At least one line a page, as the count is used as a divisor below.
  const int32_t l = std::max(1, reglages.LignesParPage);
  auto completerPage = [&] {
    while (lignes.size() % size_t(l) != 0) lignes.push_back({});
  };
  int32_t decalage = 0;
  int32_t position = 0;
  for (const TCalendrierImp& c : calendriers) {
    ++position;
    uint64_t toutes = 0;
    std::vector<int32_t> periodes;
    for (int32_t p = 1; p <= kNombrePeriodes; ++p) {
      const uint64_t s = c.Periodes[size_t(p - 1)] & kMasqueAnnee;
      // Gathers the weeks of all the periods for the calendar's own row, including periods left
      // out of the list.
      toutes |= s;
      if (s || reglages.AvecPeriodeVide) periodes.push_back(p);
    }
    const std::string nom = c.Nom.empty() ? textes.CalendrierParDefaut : c.Nom;
    if (reglages.General) {
      const int32_t n = int32_t(periodes.size());
      // On a page boundary this is a whole page, never 0.
      const int32_t reste = l - int32_t(lignes.size() % size_t(l));
      // Keeps a calendar and its periods on one page where possible: with 40 lines a page and 38
      // rows written, three periods need 4 rows, so two blanks come first. A block taller than a
      // page would fit nowhere and starts where it stands.
      if (1 + n <= l && 1 + n > reste) completerPage();
      if (n == 0) {
        decalage = 1;
      } else {
        const bool alterne = (position + decalage) % 2 == 0;
        // The heading's last field holds the rows of the whole block, itself included; a period
        // row holds 1.
        TLigneCalendrierImp ligne{kLigneCalendrier, c.Numero, 0, nom, toutes,
                                  CouleurLigneCalendrier(alterne, reglages.NoirEtBlanc), 1 + n};
        lignes.push_back(ligne);
        for (int32_t p : periodes)
          lignes.push_back({kLignePeriode, c.Numero, p, NomPeriode(c, p, textes),
                            c.Periodes[size_t(p - 1)] & kMasqueAnnee,
                            CouleurLignePeriode(alterne, reglages.NoirEtBlanc), 1});
      }
    } else {
      lignes.push_back({kLigneCalendrier, c.Numero, 0, nom, toutes,
                        CouleurLigneCalendrier(true, reglages.NoirEtBlanc), 1});
    }
    // Adds nothing when the page is already full, so a block ending exactly at the bottom brings
    // no blank page.
    if (!reglages.General || reglages.UnCalendrierParPage) completerPage();
  }
  return lignes;
}

std::vector<int32_t> PeriodesDeLaDate(const TCalendrierImp& c, uint8_t ensemble, TDateTime date, TDateTime debutAnnee,
                                      TDateTime finAnnee) {
  std::vector<int32_t> periodes;
  const int32_t jour = JourEntier(date);
  // Both ends of the year are included, and a date outside is turned away before a week number is
  // computed for it.
  if (jour < JourEntier(debutAnnee) || jour > JourEntier(finAnnee)) return periodes;
  const int32_t semaine = TMethodesCalendrier::NumeroSemaine(false, debutAnnee, date);
  for (int32_t p = 1; p <= kNombrePeriodes; ++p)
    if ((ensemble & (1u << p)) && ContientSemaine(c.Periodes[size_t(p - 1)], semaine)) periodes.push_back(p);
  return periodes;
}

bool EnsembleAvecSemaine(const TCalendrierImp& c, uint8_t ensemble) noexcept {
  for (int32_t p = 1; p <= kNombrePeriodes; ++p)
    if ((ensemble & (1u << p)) && (c.Periodes[size_t(p - 1)] & kMasqueAnnee)) return true;
  return false;
}

std::vector<TSousCellule> SousCellules(const TRectImp& r, int32_t k) {
  // Grids for one to five cells: 1x1, 2x1, 3x1, 2x2 and 3x2, rows first. Five has six places, so
  // the index is capped and the last two cells both carry 5.
  static constexpr int32_t lignes[] = {1, 2, 3, 2, 3}, colonnes[] = {1, 1, 1, 2, 2};
  std::vector<TSousCellule> cellules;
  if (k < 1 || k > 5) return cellules;
  const int32_t nl = lignes[k - 1], nc = colonnes[k - 1];
  const int32_t h = r.Hauteur() / nl, w = r.Largeur() / nc;
  for (int32_t ligne = 1; ligne <= nl; ++ligne)
    for (int32_t colonne = 1; colonne <= nc; ++colonne) {
      TRectImp s{r.Gauche + (colonne - 1) * w, r.Haut + (ligne - 1) * h, r.Gauche + colonne * w,
                 r.Haut + ligne * h};
      // The last row and column run to the edge of r and take up what the division lost: a height
      // of 20 in three rows gives 6, 6 and 8.
      if (ligne == nl) s.Bas = r.Bas;
      if (colonne == nc) s.Droite = r.Droite;
      cellules.push_back({s, std::min(colonne + nc * (ligne - 1), 5)});
    }
  return cellules;
}

std::vector<TRectImp> CarresMarques(const TRectImp& r, int32_t k, int32_t hauteurX) {
  std::vector<TRectImp> carres;
  // A fifth of the width lets five squares stand side by side, and hauteurX is kept free above
  // them. For 100 by 30 with hauteurX 12, the side is 18 and the margin 3, leaving marks 12 wide
  // along the bottom.
  const int32_t cote = std::min(r.Largeur() / 5, r.Hauteur() - hauteurX);
  if (cote <= 0) return carres;
  const int32_t marge = cote / 5;
  for (int32_t i = 0; i < k; ++i) {
    const int32_t gauche = r.Gauche + i * cote;
    carres.push_back({gauche + marge, r.Bas - cote + marge, gauche + cote - marge, r.Bas - marge});
  }
  return carres;
}

std::vector<TEntreeLegende> Legende(const TRectImp& bande, uint8_t ensemble,
                                    const std::array<int32_t, kNombrePeriodes>& largeursLibelles, bool noirEtBlanc) {
  std::vector<TEntreeLegende> entrees;
  const int32_t h = bande.Hauteur();
  int32_t x = bande.Gauche;
  for (int32_t p = 1; p <= kNombrePeriodes; ++p) {
    if (!(ensemble & (1u << p))) continue;
    const int32_t l = largeursLibelles[size_t(p - 1)];
    TEntreeLegende e;
    e.Periode = p;
    e.Libelle = {x, bande.Haut, x + l, bande.Bas};
    const int32_t sixieme = h / 6;
    // The square sits right of its label, inset by a sixth of the band's height: for height 12 and
    // label width 50 it runs from x + 52 to x + 60. In black and white it shrinks by a further
    // fifth a side, to x + 53 and x + 59.
    e.Carre = {x + l + sixieme, bande.Haut + sixieme, x + l + h - sixieme, bande.Bas - sixieme};
    if (noirEtBlanc) {
      const int32_t cinquieme = e.Carre.Largeur() / 5;
      e.Carre = {e.Carre.Gauche + cinquieme, e.Carre.Haut + cinquieme, e.Carre.Droite - cinquieme,
                 e.Carre.Bas - cinquieme};
    }
    entrees.push_back(e);
    // The step is the label plus twice the height, capped at a quarter of the band: 74 in that
    // example when the band is 400 wide. Periods outside the set take no room.
    x += std::min(bande.Largeur() / 4, l + 2 * h);
  }
  return entrees;
}

}  // namespace vt::impcalendrier
