/*
 * Turns dates and months into sets of school weeks and back, and writes week sets as French dates.
 * For text, TexteDomaineDates cuts a set into runs and hands each to TextePlage, which takes the
 * wording keyword off the pattern, has AnalyserFormatDate count the remaining letters, and calls
 * FormaterDate, which rebuilds a d/m/y format for EcrireDate. The month operations go through
 * positions counted from the start date's month. Nothing is kept between calls: the start date
 * comes in as an argument wherever dates are needed.
 */
#include "foundation/calendar/DomaineDates.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/text/MethodesChaine.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(MethodesDomaine_RS_DomaineLe, "le")
VT_TEXTE(MethodesDomaine_RS_DomaineDu, "du")
VT_TEXTE(MethodesDomaine_RS_DomaineAu, "au")
VT_TEXTE(MethodesDomaine_RS_DomaineEntreLe, "entre le")
VT_TEXTE(MethodesDomaine_RS_DomaineEtLe, "et le")
VT_TEXTE(MethodesDomaine_RS_Jour1, "lundi")
VT_TEXTE(MethodesDomaine_RS_Jour2, "mardi")
VT_TEXTE(MethodesDomaine_RS_Jour3, "mercredi")
VT_TEXTE(MethodesDomaine_RS_Jour4, "jeudi")
VT_TEXTE(MethodesDomaine_RS_Jour5, "vendredi")
VT_TEXTE(MethodesDomaine_RS_Jour6, "samedi")
VT_TEXTE(MethodesDomaine_RS_Jour7, "dimanche")
VT_TEXTE(MethodesDomaine_RS_JourCourt1, "lun.")
VT_TEXTE(MethodesDomaine_RS_JourCourt2, "mar.")
VT_TEXTE(MethodesDomaine_RS_JourCourt3, "mer.")
VT_TEXTE(MethodesDomaine_RS_JourCourt4, "jeu.")
VT_TEXTE(MethodesDomaine_RS_JourCourt5, "ven.")
VT_TEXTE(MethodesDomaine_RS_JourCourt6, "sam.")
VT_TEXTE(MethodesDomaine_RS_JourCourt7, "dim.")

namespace {

using D = TypeDomaineHebdomadaire;
constexpr TypeEnsembleMois PositionsMois = 0x3FFE;  // bits 1 to 13

// SupprimerEspaces edits its argument in place; taking the text by value lets callers use the
// result inside an expression.
std::string Rogner(std::string texte) {
  TMethodesChaine::SupprimerEspaces(texte);
  return texte;
}

// Semaines() masks both operands, so the high bits that ~ sets in b are cleared by a, and no bit
// outside weeks 1 to 52 reaches the result.
D Moins(const D& a, const D& b) { return D::DepuisEntier64(a.Semaines() & ~b.Semaines()); }
D Union(const D& a, const D& b) { return D::DepuisEntier64(a.Semaines() | b.Semaines()); }
bool Inclus(const D& a, const D& b) { return (a.Semaines() & ~b.Semaines()) == 0; }

// Week 1 with offset 0 is the start date itself, with any time of day dropped; week 3 with offset
// 4 is 2 * 7 + 4 = 18 days later.
TDateTime JourDeSemaine(TDateTime debut, int32_t semaine, int32_t decalage) {
  return TDateTime(JourEntier(debut)) + 7.0 * (semaine - 1) + decalage;
}

// The number of times c leads the text.
int32_t CompterEnTete(std::string_view& texte, char c) {
  size_t n = 0;
  while (n < texte.size() && texte[n] == c) ++n;
  // The view belongs to the caller and is consumed: the run goes, then the blanks after it, so the
  // next count starts on the next letter. "d mmmm" counted for d gives 1 and leaves "mmmm".
  texte.remove_prefix(n);
  while (!texte.empty() && (texte.front() == ' ' || texte.front() == '\t')) texte.remove_prefix(1);
  return int32_t(n);
}

std::string DeuxChiffres(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Indexed by ISO weekday less one, Monday first. The tables hold addresses, so Texte() is called
// only when a date is written.
const TChaineRessource* const JoursLongs[7] = {
    &MethodesDomaine_RS_Jour1, &MethodesDomaine_RS_Jour2, &MethodesDomaine_RS_Jour3, &MethodesDomaine_RS_Jour4,
    &MethodesDomaine_RS_Jour5, &MethodesDomaine_RS_Jour6, &MethodesDomaine_RS_Jour7};
const TChaineRessource* const JoursCourts[7] = {
    &MethodesDomaine_RS_JourCourt1, &MethodesDomaine_RS_JourCourt2, &MethodesDomaine_RS_JourCourt3,
    &MethodesDomaine_RS_JourCourt4, &MethodesDomaine_RS_JourCourt5, &MethodesDomaine_RS_JourCourt6,
    &MethodesDomaine_RS_JourCourt7};

// Writes a date with a format of runs of d (day: number, padded number, short
// or long weekday name), m (month: number, padded number, short or long name)
// and y (two digits up to yy, four beyond); other characters stand as they are.
std::string EcrireDate(TDateTime date, std::string_view format) {
  int32_t annee, mois, jour;
  DecoderDate(date, annee, mois, jour);
  std::string texte;
  for (size_t i = 0; i < format.size();) {
    const char c = format[i];
    // n is the length of the run of equal characters, and i then jumps past it. Two day fields
    // must therefore be separated, or "ddd" and "d" would read as one run of four.
    size_t n = 1;
    while (i + n < format.size() && format[i + n] == c) ++n;
    i += n;
    switch (c) {
      case 'd':
        if (n == 1) texte += std::to_string(jour);
        else if (n == 2) texte += DeuxChiffres(jour);
        else texte += (n == 3 ? JoursCourts : JoursLongs)[JourDeLaSemaineIso(date) - 1]->Texte();
        break;
      case 'm':
        if (n == 1) texte += std::to_string(mois);
        else if (n == 2) texte += DeuxChiffres(mois);
        else texte += TMethodesCalendrier::NomDuMois(mois, n > 3, false);
        break;
      case 'y': {
        std::string a = std::to_string(annee);
        // The year 2025 gives "25" for y or yy, and "2025" from yyy on, padded with zeros when it
        // has fewer than four digits.
        texte += n <= 2 ? DeuxChiffres(annee % 100) : std::string(a.size() < 4 ? 4 - a.size() : 0, '0') + a;
        break;
      }
      default: texte.append(n, c);
    }
  }
  return texte;
}

}  // namespace

D TMethodesDomaineDates::DomaineDeDate(bool jusqua, bool inclusif, TDateTime debut, TDateTime date) {
  const int32_t w = TMethodesCalendrier::NumeroSemaine(false, debut, date);
  if (w <= 0) return DomaineVide;
  if (w > DerniereSemaineAnnee) return jusqua ? DomainePlein : DomaineVide;
  if (!jusqua) return D().Inclure(w);
  // For a date in week 10 this gives weeks 1 to 10, or 1 to 9 when not inclusive. In week 1 the
  // exclusive range is 1 to 0, which Plage leaves empty.
  return D::Plage(1, inclusif ? w : w - 1);
}

D TMethodesDomaineDates::DomaineEntreDates(TDateTime debut, TDateTime date1, TDateTime date2) {
  const int32_t w1 = TMethodesCalendrier::NumeroSemaine(false, debut, date1);
  const int32_t w2 = TMethodesCalendrier::NumeroSemaine(false, debut, date2);
  auto valide = [](int32_t w) { return w >= 1 && w <= DerniereSemaineAnnee; };
  if (!valide(w1) || !valide(w2)) return DomaineVide;
  // The dates may come in either order, since the smaller week number is taken as the first.
  return D::Plage(std::min(w1, w2), std::max(w1, w2));
}

bool TMethodesDomaineDates::Elargir(int32_t avant, int32_t apres, const D& d, D& e) {
  D resultat, reste = d;
  while (!reste.EstVide()) {
    int32_t premiere, derniere;
    bool seule;
    TMethodesDomaine::AnalyserPremierePlage(reste, premiere, seule, derniere);
    const int32_t debut = std::max(premiere - avant, 1);
    const int32_t fin = std::min(derniere + apres, DerniereSemaineAnnee);
    // The upper bound never falls below debut. A run of weeks 5 to 6 with avant 0 and apres -3
    // gives debut 5 and fin 3, and so keeps week 5 instead of vanishing.
    resultat = Union(resultat, D::Plage(debut, std::max(debut, fin)));
    if (seule) break;
    // The run itself leaves the rest too, so that a narrowing (negative
    // widths) that does not cover its run cannot take it again forever.
    reste = Moins(Moins(reste, resultat), D::Plage(premiere, derniere));
  }
  e = resultat;
  return !(e == d);
}

void TMethodesDomaineDates::AppliquerFrequence(bool ajouter, D& d, int32_t periode, int32_t nombre) {
  if (periode <= 0 || d.EstVide()) return;
  // Both ends are read before the loop changes d, so removing the first week does not shift the
  // numbering, and added weeks stay between the original ends.
  const int32_t premiere = PremiereSemaineDomaine(d), derniere = DerniereSemaineDomaine(d);
  for (int32_t s = premiere; s <= derniere; ++s) {
    const int32_t numero = (s - premiere) % periode + 1;
    // With periode 2 and nombre 1 over weeks 3 to 8, the numbers run 1, 2, 1, 2, 1, 2 and weeks 4,
    // 6 and 8 are acted on. A nombre of 0 touches nothing; one equal to periode or above touches
    // every week of the span.
    if (numero <= periode - nombre) continue;
    if (ajouter) d.Inclure(s);
    else d.Exclure(s);
  }
}

TypeFormatDate TMethodesDomaineDates::AnalyserFormatDate(std::string_view motif) {
  TypeFormatDate f;
  std::string rogne = Rogner(std::string(motif));
  std::string_view reste = rogne;
  // Each count consumes the front of the pattern, so the order of these calls is the order the
  // letters must have: "jjjj d mmmm yyyy" gives 4, 1, 4 and 4. A letter out of its place counts 0.
  if (reste.find('j') != std::string_view::npos) f.jours = CompterEnTete(reste, 'j');
  f.chiffresJour = CompterEnTete(reste, 'd');
  f.mois = CompterEnTete(reste, 'm');
  // With "fyy" annee stays 0, so no year is written unless TextePlage, which knows both dates,
  // sets it to 2.
  if (reste.starts_with("fyy")) f.deuxChiffresSiAnneesDifferentes = true;
  else f.annee = CompterEnTete(reste, 'y');
  return f;
}

std::string TMethodesDomaineDates::FormaterDate(TDateTime date, const TypeFormatDate& f) {
  const std::string separateur = f.mois == 2 ? "/" : " ";
  // The j count becomes a run of d, kept apart from the day number by a space: counts 4, 1, 4, 4
  // give "dddd d mmmm yyyy". A month of two digits takes slashes instead, so counts 0, 2, 2, 4
  // give "dd/mm/yyyy".
  std::string format = std::string(size_t(std::max(f.jours, 0)), 'd') + " " +
                       std::string(size_t(std::max(f.chiffresJour, 0)), 'd') + separateur +
                       std::string(size_t(std::max(f.mois, 0)), 'm') + separateur +
                       std::string(size_t(std::max(f.annee, 0)), 'y');
  format = Rogner(format);
  // Without a year, "dd/mm/" would end on the separator.
  if (!format.empty() && format.back() == '/') format.pop_back();
  return Rogner(EcrireDate(date, format));
}

std::string TMethodesDomaineDates::TexteJour(TDateTime debut, const D& d, int32_t decalage, std::string_view motif) {
  if (d.EstVide()) return "?";
  std::string m = Rogner(std::string(motif));
  // The lambda takes an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which accented bytes can be where char is signed.
  std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::string texte;
  if (m.find("le") != std::string::npos) {
    texte = MethodesDomaine_RS_DomaineLe.Texte() + " ";
    // The keyword is searched for anywhere but cut from the front, so it has to lead the pattern.
    m.erase(0, 2);
  }
  const TDateTime jour = JourDeSemaine(debut, PremiereSemaineDomaine(d), decalage);
  return Rogner(texte + FormaterDate(jour, AnalyserFormatDate(m)));
}

std::string TMethodesDomaineDates::TextePlage(TDateTime debut, const D& d, int32_t decalagePremier,
                                              std::string_view motif, int32_t decalageDernier) {
  if (d.EstVide()) return "?";
  // One week with equal offsets means both ends are the same day; the text then has a single date
  // and no joining word, with "le" in place of "du" or "entre le".
  const bool seul = NombreSemainesDomaine(d) == 1 && decalagePremier == decalageDernier;
  std::string m = Rogner(std::string(motif));
  std::transform(m.begin(), m.end(), m.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  std::string tete, milieu;
  bool tiret = false;
  if (m.find("au") != std::string::npos) {
    if (!seul) milieu = MethodesDomaine_RS_DomaineAu.Texte();
    if (m.find("du") != std::string::npos) {
      tete = seul ? MethodesDomaine_RS_DomaineLe.Texte() : MethodesDomaine_RS_DomaineDu.Texte();
      // "du" and "au" must stand together at the front as "duau": four characters are cut at once.
      m.erase(0, 4);
    } else {
      m.erase(0, 2);
    }
  } else if (m.find("entrele") != std::string::npos) {
    tete = seul ? MethodesDomaine_RS_DomaineLe.Texte() : MethodesDomaine_RS_DomaineEntreLe.Texte();
    if (!seul) milieu = MethodesDomaine_RS_DomaineEtLe.Texte();
    m.erase(0, 7);
  } else if (m.find("tiret") != std::string::npos) {
    tiret = true;
    if (!seul) milieu = "-";
    m.erase(0, 5);
  }
  if (!tete.empty()) tete += " ";
  if (!milieu.empty()) milieu = " " + milieu + " ";

  const TDateTime premier = JourDeSemaine(debut, PremiereSemaineDomaine(d), decalagePremier);
  const TDateTime dernier = JourDeSemaine(debut, DerniereSemaineDomaine(d), decalageDernier);
  TypeFormatDate format = AnalyserFormatDate(m);
  if (seul) return Rogner(tete + FormaterDate(premier, format));

  int32_t a1, m1, j1, a2, m2, j2;
  DecoderDate(premier, a1, m1, j1);
  DecoderDate(dernier, a2, m2, j2);
  // This comes before formatPremier is copied, so that both dates carry the year.
  if (format.deuxChiffresSiAnneesDifferentes && a1 != a2) format.annee = 2;
  TypeFormatDate formatPremier = format;
  // With the month as a name, the first date drops what the second repeats: 3 and 7 March 2025
  // with "duau d mmmm yyyy" give "du 3 au 7 mars 2025". Equal months count only within the same
  // year. Numeric months and the dash form keep both dates in full.
  if (!tiret && format.mois >= 3 && a1 == a2) {
    formatPremier.annee = 0;
    if (m1 == m2) formatPremier.mois = 0;
  }
  return Rogner(tete + FormaterDate(premier, formatPremier) + milieu + FormaterDate(dernier, format));
}

std::string TMethodesDomaineDates::TexteDomaineDates(TDateTime debut, const D& d, int32_t decalagePremier,
                                                     std::string_view liaison, std::string_view motif,
                                                     int32_t decalageDernier) {
  std::string texte;
  D reste = d;
  while (!reste.EstVide()) {
    int32_t premiere, derniere;
    TMethodesDomaine::PremierePlage(reste, premiere, derniere);
    const D plage = D::Plage(premiere, derniere);
    if (!texte.empty() && !liaison.empty()) texte += " " + std::string(liaison);
    // TextePlage looks only at the first and last week it is given, so each run is passed alone;
    // the whole set would hide its gaps. The wording keyword is written again for each run.
    texte = Rogner(texte + " " + TextePlage(debut, plage, decalagePremier, motif, decalageDernier));
    reste = Moins(reste, plage);
  }
  return texte;
}

TypeEnsembleMois TMethodesDomaineDates::MoisTouches(const D& d, TDateTime debut) {
  int32_t anneeDebut, moisDebut, jour;
  DecoderDate(debut, anneeDebut, moisDebut, jour);
  TypeEnsembleMois ensemble = 0;
  for (int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!d.Contient(w)) continue;
    int32_t annee, mois;
    DecoderDate(JourDeSemaine(debut, w, 0), annee, mois, jour);
    // From a start in September 2024, a week beginning in January 2025 has position 12 + 1 - 9 + 1
    // = 5. Position 13 is the start month a year later: from 30 September 2024, week 52 begins on
    // 22 September 2025.
    int32_t position = (annee - anneeDebut) * 12 + mois - moisDebut + 1;
    if (w == DerniereSemaineAnnee && position == 1) position = 13;
    if (position >= 1 && position <= 13) ensemble = TypeEnsembleMois(ensemble | (1u << position));
  }
  return ensemble;
}

TypeEnsembleMois TMethodesDomaineDates::MoisComplets(const D& d, bool quatreJours, TDateTime debut) {
  TypeEnsembleMois ensemble = 0;
  if (d.EstVide()) return ensemble;
  if (quatreJours) {
    for (int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee;) {
      int32_t position, mois, premiere, derniere;
      TMethodesCalendrier::MoisDeLaSemaine(w, debut, position, mois, premiere, derniere);
      // The test premiere <= derniere matters because an empty range is included in any set and
      // would mark the month as complete.
      if (position >= 1 && position <= 13 && premiere <= derniere && Inclus(D::Plage(premiere, derniere), d))
        ensemble = TypeEnsembleMois(ensemble | (1u << position));
      // Jumps past the month just examined; the max makes w advance even if derniere lies before
      // it.
      w = std::max(w, derniere) + 1;
    }
    return ensemble;
  }
  for (int32_t position = 1; position <= 13; ++position) {
    int32_t premiere, derniere;
    // DomaineDuMois asks for the same ranges, so weeks built by DomaineDesMois give back here at
    // least the positions asked for that have weeks.
    TMethodesCalendrier::SemainesDuMois(position, true, debut, premiere, derniere);
    if (premiere <= derniere && Inclus(D::Plage(premiere, derniere), d))
      ensemble = TypeEnsembleMois(ensemble | (1u << position));
  }
  return ensemble;
}

D TMethodesDomaineDates::DomaineDesMois(TypeEnsembleMois mois, TDateTime debut) {
  D d;
  for (int32_t position = 1; position <= 13; ++position)
    if ((mois >> position) & 1u) d = Union(d, DomaineDuMois(position, debut));
  return d;
}

D TMethodesDomaineDates::DomaineDuMois(int32_t position, TDateTime debut) {
  if (position < 1 || position > 13) return DomaineVide;
  int32_t premiere, derniere;
  TMethodesCalendrier::SemainesDuMois(position, true, debut, premiere, derniere);
  return D::Plage(premiere, derniere);
}

int32_t TMethodesDomaineDates::NombreMois(TypeEnsembleMois mois) noexcept { return std::popcount(uint16_t(mois & PositionsMois)); }

int32_t TMethodesDomaineDates::PremierMois(TypeEnsembleMois mois) noexcept {
  const uint16_t m = mois & PositionsMois;
  // Bit 0 is masked off, so 0 cannot be mistaken for a position. Positions 3 and 5 are 0x28, whose
  // lowest bit gives 3.
  return m ? std::countr_zero(m) : 0;
}

int32_t TMethodesDomaineDates::DernierMois(TypeEnsembleMois mois) noexcept {
  const uint16_t m = mois & PositionsMois;
  // The 15 goes with the 16-bit width of m: 0x28 has 10 leading zeros, which gives position 5.
  return m ? 15 - std::countl_zero(m) : 0;
}

int32_t TMethodesDomaineDates::MoisEnMasque(TypeEnsembleMois mois) noexcept { return (mois & PositionsMois) >> 1; }

TypeEnsembleMois TMethodesDomaineDates::MasqueEnMois(int32_t masque) noexcept {
  // Mask 0x14 becomes 0x28, positions 3 and 5. Bits that would land above position 13 are dropped,
  // and the unsigned shift lets -1 give all 13 positions.
  return TypeEnsembleMois((uint32_t(masque) << 1) & PositionsMois);
}

}  // namespace vt
