/*
 * Turns mouse presses, moves and releases into changed sets of weeks or months, and converts
 * between pixels, weeks and months. Both selection types work alike: Appuyer saves a copy of the
 * set and an anchor, then Deplacer and Relacher recompute the result from that copy. Dragging back
 * therefore restores what the drag had passed over. The calls must come in that order, since moves
 * and releases do nothing until a press on an active cell starts a drag. The remaining functions
 * choose a week's mark and its number text.
 */
#include "domain/weeks/SelectionSemaines.h"

#include <algorithm>
#include <cstdlib>

#include "domain/weeks/GeometrieSemaines.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

// Accepts the ends in either order, since a drag may run to the left of its anchor.
D Entre(int32_t a, int32_t b) { return D::Plage(std::min(a, b), std::max(a, b)); }
uint64_t Bits(const D& d) { return d.Semaines(); }
D Domaine(uint64_t bits) { return D::DepuisEntier64(bits); }

}  // namespace

int32_t TCellulesSemaines::LargeurCellule(int32_t largeurRangee, int32_t nombre) noexcept {
  if (nombre <= 0 || largeurRangee <= 1) return 0;
  // One pixel is kept for the left border: 521 pixels for 52 weeks give cells of 10.
  return (largeurRangee - 1) / nombre;
}

// Positions outside the row give the nearest end week, so a drag may leave the row. With cells of
// 10, x = 25 gives 25 / 10 + 1 = 3.
int32_t TCellulesSemaines::CelluleDeX(int32_t x) const noexcept {
  if (largeur <= 0 || x < 0) return 1;
  return std::clamp(x / largeur + 1, 1, std::max(nombre, 1));
}

int32_t TCellulesSemaines::GaucheCellule(int32_t s) const noexcept {
  s = std::clamp(s, 1, std::max(nombre, 1));
  return 1 + (s - 1) * largeur;
}

bool TCellulesSemaines::DansZone(int32_t x, int32_t y, int32_t hauteur) const noexcept {
  return x >= 1 && x <= nombre * largeur + 1 && y >= 0 && y <= hauteur;
}

// Returns whether a drag began, which needs an active week and a mode that selects single weeks. A
// press on an inert week still moves the anchor, so a later Shift-click runs from there.
bool TSelectionSemaines::Appuyer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, D& domaine,
                                 const D& actif) {
  if (mode == mePeriode || mode == meFrequence || mode == meMois) return false;
  // A second Shift-click in a list keeps the first click's copy, so that the
  // range always runs from that click.
  if (!(ShiftSeul(m) && (dernierShift || mode != meDomaineCommeListe))) domaineInitial = domaine;
  // Shift keeps the earlier anchor, which is what makes it extend a range.
  if (!ShiftSeul(m)) celluleAncre = s;
  const bool debute = actif.Contient(s);
  if (debute) {
    enGlissement = true;
    Appliquer(s, m, mode, domaine, actif);
  }
  dernierShift = ShiftSeul(m);
  return debute;
}

void TSelectionSemaines::Appliquer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, D& domaine,
                                   const D& actif) {
  const uint64_t a = Bits(actif);
  const uint64_t initial = Bits(domaineInitial);
  const uint64_t plage = Bits(Entre(celluleAncre, s)) & a;
  // Read from the saved copy, not from domaine, which earlier steps of the same drag have already
  // altered.
  const bool ancreChoisie = domaineInitial.Contient(celluleAncre);
  uint64_t resultat;
  if (mode == meUneSeuleSemaine) {
    // Clears the active weeks and sets s alone; if s is inert, no active week remains chosen.
    // Inert weeks keep their state here and in the branches below.
    resultat = (initial & ~a) | (Bits(D{}.Inclure(s)) & a);
  } else if (mode == meDomaineCommeListe && !CtrlSeul(m) && !ShiftSeul(m)) {
    resultat = (initial & ~a) | plage;
  } else {
    // Ctrl in a list and every click of the other modes turn the range to
    // the state the anchor did not have; Shift in a list copies the anchor's.
    const bool choisir = (mode == meDomaineCommeListe && ShiftSeul(m)) ? ancreChoisie : !ancreChoisie;
    // With anchor 5 not chosen, a Ctrl drag to 8 chooses 5 to 8; had 5 been chosen, it would clear
    // them.
    resultat = choisir ? (initial | plage) : (initial & ~plage);
  }
  domaine = Domaine(resultat);
  celluleCourante = s;
}

// A move within the same cell is ignored, even if the keys have changed.
bool TSelectionSemaines::Deplacer(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, D& domaine,
                                  const D& actif) {
  if (!enGlissement || s == celluleCourante) return false;
  Appliquer(s, m, mode, domaine, actif);
  return true;
}

// Applies once more even on the cell last reached, so the keys held at release decide the result.
bool TSelectionSemaines::Relacher(int32_t s, uint8_t m, TypeModeEditionCustomDomaine mode, D& domaine,
                                  const D& actif) {
  if (!enGlissement) return false;
  domaine = domaineInitial;
  Appliquer(s, m, mode, domaine, actif);
  enGlissement = false;
  return true;
}

// The scale is in thousandths of a pixel per day, to keep precision in integers: 52 cells of 10
// over 363 days give 1433. The origin is the first of the month holding the first day, so it lies
// left of the row when the year starts mid-month; starting on the 5th gives -4 days, or -6 pixels.
TGeometrieMois TGeometrieMois::Calculer(TDateTime premierJour, int32_t nombre, int32_t largeurCellule,
                                        int32_t gaucheRangee) {
  TGeometrieMois g;
  g.premierJour = JourEntier(premierJour);
  g.dateFin = g.premierJour + 7.0 * nombre - 1;
  int32_t annee, mois, jour;
  DecoderDate(g.premierJour, annee, mois, jour);
  g.debutMois = g.premierJour - (jour - 1);
  g.echelle = MulDiv(largeurCellule * nombre, 1000, int32_t(g.dateFin - g.premierJour));
  g.largeur31 = MulDiv(g.echelle, 31, 1000);
  g.origineX = MulDiv(g.echelle, int32_t(g.debutMois - g.premierJour), 1000) + gaucheRangee;
  return g;
}

// debut must be the first of a month. The distance is measured from the origin in one step, so
// rounding does not add up from month to month.
int32_t TGeometrieMois::FinMois(TDateTime debut) const noexcept {
  int32_t annee, mois, jour;
  DecoderDate(debut, annee, mois, jour);
  const int32_t jours = JoursDansMois(annee, mois);
  return MulDiv(echelle, int32_t(debut + jours - debutMois), 1000) + origineX;
}

// Counts calendar months from the origin's, across the new year: from September to February is 12
// + 2 - 9 + 1 = 6. Left of the origin the result can be 0 or less, which the month selection
// skips.
int32_t TGeometrieMois::MoisDeX(int32_t x) const noexcept {
  if (echelle <= 0) return 1;
  const TDateTime date = debutMois + MulDiv(x - origineX, 1000, echelle);
  int32_t a, m, j, a0, m0, j0;
  DecoderDate(date, a, m, j);
  DecoderDate(debutMois, a0, m0, j0);
  return (a * 12 + m) - (a0 * 12 + m0) + 1;
}

TDateTime TGeometrieMois::DebutMoisIndex(int32_t i) const noexcept {
  int32_t a, m, j;
  DecoderDate(debutMois, a, m, j);
  // Months are counted from zero so that division carries the year: from September, index 6 gives
  // 8 + 5 = 13, February of the next year.
  int32_t total = a * 12 + (m - 1) + (i - 1);
  TDateTime d = debutMois;
  EssayerEncoderDate(total / 12, total % 12 + 1, 1, d);
  return d;
}

// Uses the end of the previous month, so neighbouring months share an edge without a gap.
int32_t TGeometrieMois::GaucheMois(int32_t i) const noexcept {
  if (i <= 1) return origineX;
  return FinMois(DebutMoisIndex(i - 1));
}

int32_t TGeometrieMois::NombreMois() const noexcept {
  int32_t n = 0;
  // The limit of 24 also ends the loop should the month start stop advancing.
  for (TDateTime d = debutMois; d <= dateFin && n < 24; d = DebutMoisIndex(n + 1)) ++n;
  return n;
}

// Shift keeps both the copy and the anchor of the last plain press, so the range is redrawn from
// there.
bool TSelectionMois::Appuyer(int32_t i, uint8_t m, bool moisActif, TypeEnsembleMois& mois) {
  if (!ShiftSeul(m)) {
    moisInitiaux = mois;
    moisAncre = i;
  }
  if (moisActif) {
    enGlissement = true;
    Appliquer(i, mois);
  }
  dernierShift = ShiftSeul(m);
  return moisActif;
}

void TSelectionMois::Appliquer(int32_t i, TypeEnsembleMois& mois) {
  mois = moisInitiaux;
  // The whole range takes the state the anchor did not have: anchor 3 unset and a drag to 5 set
  // bits 3, 4 and 5. Bit k stands for month index k, from 1 to 13.
  const bool choisir = !((moisInitiaux >> moisAncre) & 1u);
  for (int32_t k = std::min(moisAncre, i); k <= std::max(moisAncre, i); ++k) {
    if (k < 1 || k > 13) continue;
    if (choisir)
      mois = TypeEnsembleMois(mois | (1u << k));
    else
      mois = TypeEnsembleMois(mois & ~(1u << k));
  }
  moisCourant = i;
}

bool TSelectionMois::Deplacer(int32_t i, TypeEnsembleMois& mois) {
  if (!enGlissement || i == moisCourant) return false;
  Appliquer(i, mois);
  return true;
}

bool TSelectionMois::Relacher(int32_t i, TypeEnsembleMois& mois) {
  if (!enGlissement) return false;
  Appliquer(i, mois);
  enGlissement = false;
  return true;
}

// The order of the tests is the priority. A holiday gives way to a cross, and to a soft cross
// unless feriesSurCroixSouples is set; a week that is both holiday and cross can still show
// MarqueS.
TypeMarqueSemaine MarqueSemaine(int32_t s, const TMarquesSemaines& marques) noexcept {
  const bool croix = marques.croix.Contient(s);
  const bool souple = marques.croixSouple.Contient(s);
  if (marques.ferie.Contient(s) && !croix && (marques.feriesSurCroixSouples || !souple))
    return TypeMarqueSemaine::Ferie;
  if (marques.marqueS.Contient(s)) return TypeMarqueSemaine::MarqueS;
  if (croix) return TypeMarqueSemaine::Croix;
  if (souple) return TypeMarqueSemaine::CroixSouple;
  if (marques.numerote.Contient(s)) return TypeMarqueSemaine::Numero;
  return TypeMarqueSemaine::Aucune;
}

// Counts the weeks of d up to s: in {3, 5, 9}, week 5 has rank 2. A week outside d gets the rank
// of the last one before it.
int32_t RangDansDomaine(int32_t s, const D& d) noexcept {
  if (s < 1) return 0;
  return NombreSemainesDomaine(IntersectionDomaines(d, D::Plage(1, s)));
}

std::string RaccourcirLibelle(const std::string& texte, bool surUnChiffre, bool tropLarge) {
  // Keeps the last character, the units digit of a week number: "12" becomes "2".
  if ((surUnChiffre || tropLarge) && texte.size() > 1) return texte.substr(texte.size() - 1);
  return texte;
}

}  // namespace vt
