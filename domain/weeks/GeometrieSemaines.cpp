/*
 * Computes rectangles for the week editor and its surrounding panels from plain numbers, so the
 * layout works without a window. DisposerEditeur takes strips off the height first, then splits
 * the width between label, row and buttons. EmpilerDomaines shares a container between several
 * editors, and the marker functions turn pixels into weeks and back. A part that gets no place
 * keeps the parked default of TPlace, so callers can place every part without testing for it. The
 * value functions read a negative number as no value or no bound.
 */
#include "domain/weeks/GeometrieSemaines.h"

#include <algorithm>
#include <cstdlib>

namespace vt {

// Equals what DisposerEditeur takes off the height for the strip outside meMois: h + 4 of strip
// and 2 of margin.
int32_t HauteurMois(bool infosMois, int32_t hauteurPoliceMois) noexcept {
  return infosMois ? 6 + hauteurPoliceMois : 0;
}

// c is the height still free for the row, d the height of the period strip and ee the top of the
// row. The strips must be settled first, since the label, value, row and buttons all use the final
// c and ee.
TDispositionEditeur DisposerEditeur(const TEntreeDispositionEditeur& e) {
  TDispositionEditeur r;
  const int32_t W = e.largeur, H = e.hauteur, N = std::max(e.nombreSemaines, 1);
  int32_t c;
  if (e.infosMois) {
    // In meMois the strip is half as tall again: a 13 pixel font gives 13 * 3 / 2 = 19.
    const int32_t h = e.mode == meMois ? e.hauteurPoliceMois * 3 / 2 : e.hauteurPoliceMois;
    r.mois = TPlace::Montree(1, H - h - 7, W - 2, h + 4);
    c = H - r.mois.hauteur - 2;
  } else if (e.separateursMois) {
    r.mois = TPlace::Montree(1, H - 7, W - 2, 6);
    c = H - 8;
  } else {
    c = H - 2;
  }
  int32_t d = 0, ee = 1;
  const bool periodes = e.infosPeriodes && (e.mode == mePeriode || e.mode == meFrequence);
  if (periodes) {
    // The cell width comes from the row's current width, because the new one is only known further
    // down. With c = 81 and a row of 521 for 52 weeks, the cell is 10, so d = max(min(27, 8), 13)
    // = 13; c becomes 66 and ee 14.
    const int32_t cellule = TCellulesSemaines::LargeurCellule(e.largeurRangeeActuelle, N);
    d = std::max(std::min(c / 3, cellule - 2), e.hauteurPolicePeriodes);
    c -= d + 2;
    ee = d + 1;
  }
  if (e.infosSemaines && e.mode == meFrequence) {
    // Follows the row's current left and width, like the period height above, so the numbers match
    // a changed row only at the next layout.
    r.numeros = TPlace::Montree(e.gaucheRangeeActuelle, e.infosPeriodes ? d + 1 : 1, e.largeurRangeeActuelle, 20);
    c -= 15;
    ee += 14;
  }
  // -1 stands for an automatic label width, an eighth of the editor. The minimum of 32 below
  // leaves room for the 30 pixel value field, which ends one pixel before the row.
  int32_t L = e.leftDomaine == -1 ? W / 8 : e.leftDomaine;
  if (e.editionValeur) L = std::max(L, 32);
  const int32_t hauteurLigne = c - ee;
  if (!e.editionValeur && !e.libelle && !e.afficherTotal) {
    L = 0;
  } else if (e.editionValeur) {
    r.libelle = TPlace::Montree(1, ee, L - 32, hauteurLigne);
    // With the total, the label editor starts 20 pixels further right and is 20 narrower, so its
    // right edge stays in place.
    r.editionLibelle = e.afficherTotal ? TPlace::Montree(21, ee, L - 52, hauteurLigne)
                                       : TPlace::Montree(1, ee, L - 32, hauteurLigne);
  } else {
    r.libelle = TPlace::Montree(1, ee, L - 1, hauteurLigne);
    r.editionLibelle = e.afficherTotal ? TPlace::Montree(21, ee, L - 21, hauteurLigne)
                                       : TPlace::Montree(1, ee, L - 1, hauteurLigne);
  }
  if (e.editionValeur) r.valeur = TPlace::Montree(L - 31, ee, 30, hauteurLigne);
  int32_t largeurRangee = W - L;
  if (e.bouton || e.verrou) {
    int32_t g = W - L;
    if (e.bouton) g -= e.boutonLarge ? 120 : 70;
    if (e.verrou) g -= e.largeurBoutonVerrou;
    // Rounds the row down to a whole number of pixels per week, plus 2 for the borders. With W =
    // 700, L = 87, N = 52 and a 70 pixel button, g is 543 and the row 542 / 52 * 52 + 2 = 522.
    largeurRangee = ((g - 1) / N) * N + 2;
  }
  r.rangee = TPlace::Montree(L, ee, largeurRangee, c);
  if (e.bouton) {
    // Without a lock the button absorbs the pixels lost to the rounding, 91 instead of 70 in that
    // case. With a lock it keeps its nominal width and the lock takes the rest.
    const int32_t largeurBouton = e.verrou ? (e.boutonLarge ? 120 : 70) : W - L - largeurRangee;
    r.bouton = TPlace::Montree(r.rangee.Droite(), ee, largeurBouton, c);
  }
  if (e.verrou) {
    const int32_t R = std::max(r.rangee.Droite(), e.bouton ? r.bouton.Droite() : 0);
    r.verrou = TPlace::Montree(R + 6, r.rangee.y, W - R - 6, c);
  }
  if (periodes) r.periodes = TPlace::Montree(L, 1, largeurRangee, d);
  r.gauche = L;
  r.hauteurPeriodes = d;
  return r;
}

// The container is cut according to the option and orientation, then the calendar and buttons are
// laid over it or beside it. The information panel is placed only in the ObDroite orientation.
TDispositionObjet DisposerObjet(const TEntreeDispositionObjet& e) {
  TDispositionObjet r;
  const int32_t W = e.largeur, H = e.hauteur;
  const bool boutons = e.orientation == ObHaut && e.option == OdNormal;
  const bool calendrier = e.option == OdNormal || e.option == OdEdition;
  const bool info = e.infoAssigne && e.nombreDomaines > 0;
  if (e.option == OdSansBouton) {
    r.info = TPlace{0, 0, 0, 0, false};
    r.conteneur = TPlace::Montree(1, 1, W - 2, H - 1);
  } else if (e.orientation == ObDroite) {
    r.conteneur = TPlace::Montree(1, 1, W - 25, H - 1);
    r.calendrier = TPlace::Montree(W - 120, H - 18, 120, 18);
    if (info) {
      r.info = TPlace::Montree(W - 25, 1, 25, H - 1);
      if (e.clicInfoAssigne && !(e.nombreDomaines == 2 && e.avecCopie)) {
        r.placerBoutonsInfo = true;
        // These two places are relative to the information panel, not to the control. A 20 pixel
        // button gets x = (25 - 20) / 2 = 2.
        r.boutonInfo = TPlace::Montree((25 - e.largeurBoutonInfo) / 2, 2, e.largeurBoutonInfo, e.hauteurBoutonInfo);
        r.boutonCloturer = TPlace::Montree(r.boutonInfo.x, (r.info.hauteur - e.hauteurBoutonInfo) / 2,
                                           e.largeurBoutonInfo, e.hauteurBoutonInfo);
      }
    }
  } else {
    r.conteneur = TPlace::Montree(1, 1, W - 2, H - 1);
  }
  // The layout does not say where the calendar list and the buttons go over
  // the editors: they take the top right corner, above the container.
  if (e.orientation == ObHaut && e.option != OdSansBouton) {
    if (calendrier) r.calendrier = TPlace::Montree(W - 120, 0, 120, 18);
    if (boutons) r.boutons = TPlace::Montree(W - 250, 0, 120, 18);
  }
  // Parks the calendar again, since the ObDroite branch places it whatever the option.
  if (!calendrier) r.calendrier = TPlace{};
  if (!boutons) r.boutons = TPlace{};
  return r;
}

TDispositionCalendrier DisposerCalendrier(int32_t largeur, int32_t hauteur) {
  TDispositionCalendrier r;
  r.liste = TPlace::Montree(1, 0, largeur - 25, hauteur - 1);
  // The button is a square whose side is the height of the list.
  r.bouton = TPlace::Montree(largeur - 25, 0, r.liste.hauteur, r.liste.hauteur);
  return r;
}

TDispositionBoutons DisposerBoutons(int32_t largeur, int32_t hauteur) {
  return {TPlace::Montree(0, 0, largeur / 2 - 1, hauteur - 1),
          TPlace::Montree(largeur / 2 - 1, 0, largeur / 2, hauteur - 1)};
}

// The first pass takes the month strips and separators off the height and divides the rest
// equally; the second places editors upwards from the bottom, s being the height used so far.
// hauteursMois sets the number of editors, and missing separator entries count as none. For a
// height of 200, month strips of 19 and 0 and a 2 pixel separator under the first editor, h = (200
// - 19 - 6) / 2 = 87 and the tops are 88 and 1.
TEmpilement EmpilerDomaines(const TEntreeEmpilement& e) {
  TEmpilement r;
  const size_t n = e.hauteursMois.size();
  if (n == 0) return r;
  auto separateur = [&](size_t j) {
    return j < e.separateursVisibles.size() && e.separateursVisibles[j] && e.avecTraitSeparation;
  };
  auto hauteurSeparateur = [&](size_t j) { return j < e.hauteursSeparateurs.size() ? e.hauteursSeparateurs[j] : 0; };
  int32_t h = e.hauteur;
  for (size_t j = 0; j < n; ++j) {
    h -= e.hauteursMois[j];
    if (separateur(j)) h -= hauteurSeparateur(j) + 4;
  }
  h /= int32_t(n);
  r.hauteurEditeur = h;
  int32_t s = 0;
  for (size_t j = 0; j < n; ++j) {
    s += (separateur(j) ? hauteurSeparateur(j) + 4 : 0) + h + e.hauteursMois[j];
    TPlace editeur = TPlace::Montree(0, e.hauteur - s, e.largeur - 1, h + e.hauteursMois[j]);
    r.editeurs.push_back(editeur);
    r.separateurs.push_back(separateur(j) ? TPlace::Montree(2, editeur.Bas() + 2, editeur.largeur - 6,
                                                            hauteurSeparateur(j))
                                          : TPlace{});
  }
  return r;
}

// Centres the marker on the left edge of its week, taking a cell to be two pixels wider than the
// marker. Width 8 and week 3 give 2 * 10 - 4 = 16; week 1 would give -4 and is moved to 1.
int32_t GaucheMarqueur(int32_t semaine, int32_t largeurMarqueur, int32_t largeurParent) noexcept {
  int32_t gauche = (semaine - 1) * (largeurMarqueur + 2) - largeurMarqueur / 2;
  if (gauche < 0) gauche = 1;
  if (gauche > largeurParent - largeurMarqueur) gauche = largeurParent - largeurMarqueur - 1;
  return gauche;
}

int32_t SemaineLaPlusProche(int32_t x, int32_t largeurCellule, int32_t nombre) noexcept {
  if (largeurCellule <= 0) return 1;
  // MulDiv rounds to the nearest, unlike a plain division. With cells of 10, x = 18 gives 17 / 10,
  // rounded to 2, so week 3.
  const int32_t s = MulDiv(x - 1, 1, largeurCellule) + 1;
  return std::clamp(s, 1, std::max(nombre, 1));
}

// A marker dropped on a neighbour or past the end is removed, and agrandirPrecedent is set except
// when it landed on the previous marker. The end has its own test because SemaineLaPlusProche
// clamps to the last week: with 52 cells of 10 and a marker of 8, removal starts at 516. A drop on
// the old week stays a Selection.
TIssueMarqueur IssueMarqueur(int32_t ancienne, int32_t precedente, int32_t suivante, int32_t centre,
                             int32_t largeurCellule, int32_t largeurMarqueur, int32_t nombre) noexcept {
  TIssueMarqueur r;
  r.semaine = SemaineLaPlusProche(centre, largeurCellule, nombre);
  if (precedente > 0 && r.semaine == precedente) {
    r.issue = TypeIssueMarqueur::Suppression;
    r.agrandirPrecedent = false;
  } else if ((suivante > 0 && r.semaine == suivante) ||
             centre >= nombre * largeurCellule - largeurMarqueur / 2) {
    r.issue = TypeIssueMarqueur::Suppression;
    r.agrandirPrecedent = true;
  } else if (r.semaine != ancienne) {
    r.issue = TypeIssueMarqueur::Deplacement;
  }
  return r;
}

std::vector<int32_t> DebutsPeriodes(const TypeDomaineHebdomadaire& periodes, int32_t nombre) {
  // Week 1 opens the first period even when the set lacks it, and the scan starts at 2 so it is
  // not entered twice.
  std::vector<int32_t> debuts{1};
  for (int32_t s = 2; s <= std::min(nombre, DerniereSemaineAnnee); ++s)
    if (periodes.Contient(s)) debuts.push_back(s);
  return debuts;
}

// Keeps the last start not after s, which relies on the ascending order from DebutsPeriodes.
// Starts 1, 14, 27 and week 20 give 1.
int32_t PeriodeDeSemaine(const std::vector<int32_t>& debuts, int32_t s) noexcept {
  int32_t p = 0;
  for (size_t i = 0; i < debuts.size(); ++i)
    if (debuts[i] <= s) p = int32_t(i);
  return p;
}

// Only two equal or reversed bounds, both set, block editing.
bool ValeurEditable(int32_t minimum, int32_t maximum) noexcept {
  return minimum < 0 || maximum < 0 || minimum < maximum;
}

std::string TexteValeur(int32_t valeur) { return valeur < 0 ? "xxx" : std::to_string(valeur); }

int32_t ValeurDansBorne(int32_t valeur, int32_t borne, bool minimum) noexcept {
  if (borne < 0 || valeur < 0) return valeur;
  return minimum ? std::max(valeur, borne) : std::min(valeur, borne);
}

TypeSaisieValeur ConfirmerValeur(const std::string& texte, int32_t valeur, int32_t minimum, int32_t maximum,
                                 int32_t& nouvelle) {
  // Set first, so every outcome but Modifiee hands back the old value.
  nouvelle = valeur;
  if (texte.empty()) return TypeSaisieValeur::Inchangee;
  char* fin = nullptr;
  const long n = std::strtol(texte.c_str(), &fin, 10);
  // The whole text must be a number, so the "xxx" of TexteValeur or "12a" changes nothing.
  if (!fin || *fin != '\0' || n < INT32_MIN || n > INT32_MAX) return TypeSaisieValeur::Inchangee;
  const int32_t nombre = (n == 999 && valeur < 0) ? valeur : int32_t(n);
  if (nombre == valeur) return TypeSaisieValeur::Inchangee;
  if ((minimum >= 0 && nombre < minimum) || (maximum >= 0 && nombre > maximum))
    return TypeSaisieValeur::HorsIntervalle;
  nouvelle = nombre;
  return TypeSaisieValeur::Modifiee;
}

// Moves the last day forward only, by six days at most. If the first day is a Wednesday (3), the
// week ends on (3 + 5) % 7 + 1 = 2, Tuesday. From a Monday to the Wednesday nine days later, the
// end moves to day 13 and the count is 13 / 7 + 1 = 2.
TDateTime AjusterDernierJour(TDateTime premier, TDateTime dernier, int32_t& nombre) noexcept {
  const int32_t p = JourEntier(premier);
  int32_t d = JourEntier(dernier);
  // The week ends the day before the first day's weekday.
  const int32_t fin = (JourDeLaSemaineIso(p) + 5) % 7 + 1;
  while (JourDeLaSemaineIso(d) != fin) ++d;
  nombre = (d - p) / 7 + 1;
  return d;
}

std::vector<std::string> EntreesCalendriers(int32_t nombre, int32_t indexActuel, int32_t& index) {
  std::vector<std::string> entrees;
  if (nombre <= 0) {
    index = -1;
    return entrees;
  }
  for (int32_t i = 1; i <= nombre; ++i) entrees.push_back(std::to_string(i));
  // An index past the new end falls back to the first entry.
  index = indexActuel >= nombre ? 0 : indexActuel;
  return entrees;
}

}  // namespace vt
