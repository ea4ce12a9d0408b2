/*
 * Computes what the establishment pages show and store, without touching a widget: hour labels,
 * holiday tabs and periods, half-board bars, breaks, dialog placing, backup times, journal names,
 * address lines and logo bounds. The functions keep no state; they work on their arguments, and a
 * few change the one passed by reference. Dates are counted in days, with a year of 364 days from
 * its first date. Places are counted from 0, and a break or bar sits on the boundary before the
 * place of its number.
 */
#include "screens/settings/rules/ReglesEtablissement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/parametres/ParametresLibelleHeure.h"
#include "domain/ParametresTaches.h"
#include "foundation/text/LoginCrypte.h"
#include "ui/toolkit/forms/ControleHeure.h"

namespace vt {

// ---- Hour labels ---------------------------------------------------------------------

int32_t MinutesDuLibelle(const std::string& libelle) {
  int32_t h = 0, m = 0;
  DecomposerHoraire(libelle, h, m);
  // An hour above 23 counts as the end of the day whatever its minutes: 24h30 gives 1440.
  if (h > 23) return 24 * 60;
  return h * 60 + m;
}

namespace {

std::string Decale(const std::string& libelle, int32_t d, char remplissage) {
  int32_t h = 0, m = 0;
  DecomposerHoraire(libelle, h, m);
  const int64_t total = int64_t(m) + d;
  return FormaterHoraire(h + total / 60, total % 60, remplissage);
}

}  // namespace

// Changes one label or, with repartir, carries the difference down the same column from row p:
// replacing 08h00 by 08h15 moves the starts of p and of the rows below by 15 minutes.
void AppliquerLibelle(std::vector<TLibellesPlace>& lignes, uint32_t p, bool debut, const std::string& texte,
                      bool repartir) {
  if (p >= lignes.size()) return;
  std::string& courant = debut ? lignes[p].debut : lignes[p].fin;
  const std::string ancien = courant;
  // Without both an old and a new time there is no difference to spread, so the text goes into
  // this row alone.
  if (!repartir || texte.empty() || ancien.empty()) {
    courant = texte;
    return;
  }
  const char remplissage = texte[0] == '0' ? '0' : ' ';
  int32_t h = 0, m = 0;
  DecomposerHoraire(texte, h, m);
  // Passing from "08h00" to " 8h00" leaves the time equal but must still rewrite the rows with the
  // new filler. From 10 on the hour has two digits and no filler, so the test is limited to 9.
  const bool changementRemplissage = h <= 9 && remplissage != ancien[0];
  const int32_t tN = MinutesDuLibelle(texte), tO = MinutesDuLibelle(ancien);
  if (tN == tO && !changementRemplissage) return;
  const int32_t d = tN - tO;
  for (size_t i = p; i < lignes.size(); ++i) {
    std::string& l = debut ? lignes[i].debut : lignes[i].fin;
    // An end moves only under a valid start: the start labels rule the rows.
    if (!EstHoraireValide(lignes[i].debut)) l.clear();
    else l = Decale(l, d, remplissage);
  }
}

std::vector<TLibellesPlace> LibellesReinitialises(uint32_t placesParJour, uint32_t placesParHeure) {
  std::vector<TLibellesPlace> v;
  // No places per hour means no labels, and avoids the division by zero below.
  if (placesParHeure == 0) return v;
  const uint32_t heures = placesParJour / placesParHeure;
  // Sixteen hours from 8 end exactly at 24. A longer day starts earlier so as to end there as
  // well: 20 hours start at 4.
  const int64_t premiere = heures <= 16 ? 8 : 24 - int64_t(heures);
  // With 2 places per hour the step is 30 minutes, and place 3 of a day starting at 8 runs from
  // 09h30 to 10h00.
  const int64_t pas = 60 / placesParHeure;
  for (uint32_t i = 0; i < placesParJour; ++i)
    v.push_back({FormaterHoraire(premiere + pas * i / 60, pas * i % 60, '0'),
                 FormaterHoraire(premiere + pas * (i + 1) / 60, pas * (i + 1) % 60, '0')});
  return v;
}

bool LibelleSaisiValide(const std::string& saisi, std::string& libelle) {
  const std::string sep = LibelleHeure_RS_Separateur.Texte();
  std::string t = saisi;
  // The search resumes after the inserted separator; otherwise a separator containing a colon
  // would be replaced endlessly.
  for (size_t i = t.find(':'); i != std::string::npos; i = t.find(':', i + sep.size())) t.replace(i, 1, sep);
  const std::string texte = SansBlancsAutour(t);
  // A field left empty, or with its separator alone, is a valid entry that erases the label.
  if (texte.empty() || texte == sep) {
    libelle.clear();
    return true;
  }
  // The check reads five characters "hhhmm"; a shorter hour is taken right-aligned.
  const size_t i = texte.find(sep);
  // At most two characters for the hour and exactly two for the minutes. With "h" as separator,
  // "8h05" passes and is checked as " 8h05".
  if (i == std::string::npos || i > 2 || texte.size() - i - sep.size() != 2) return false;
  std::string essai = std::string(2 - i, ' ') + texte.substr(0, i) + "h" + texte.substr(i + sep.size());
  if (!HeureValide(essai)) return false;
  // The label keeps the text as typed with the configured separator, not the padded form used for
  // the check.
  libelle = texte;
  return true;
}

// ---- Holidays ------------------------------------------------------------------------

std::vector<int32_t> MoisDesOnglets(TDateTime premiereDate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(premiereDate, a, m, j);
  std::vector<int32_t> mois;
  for (int32_t k = m; k <= 12; ++k) mois.push_back(k);
  // A year starting after January ends in the month it began in, so that month has two tabs:
  // September gives 9 to 12 then 1 to 9, 13 tabs. A January start gives 12.
  if (m > 1)
    for (int32_t k = 1; k <= m; ++k) mois.push_back(k);
  return mois;
}

int32_t OngletDuJour(TDateTime premiereDate, TDateTime aujourdhui) {
  int32_t a = 0, m = 0, j = 0, at = 0, mt = 0, jt = 0;
  DecoderDate(premiereDate, a, m, j);
  DecoderDate(aujourdhui, at, mt, jt);
  const int32_t dernier = int32_t(MoisDesOnglets(premiereDate).size()) - 1;
  int32_t onglet = 0;
  // Tabs follow the months from the first one: with a September start, February of the next year
  // is 2 - 9 + 12 = 5. A day in an earlier year stays on tab 0.
  if (at == a) onglet = mt < m ? 0 : mt - m;
  else if (at > a) onglet = mt - m + 12;
  return std::clamp(onglet, 0, dernier);
}

int32_t OngletDeLaDate(TDateTime premiereDate, TDateTime date) {
  int32_t a = 0, m = 0, j = 0, ad = 0, md = 0, jd = 0;
  DecoderDate(premiereDate, a, m, j);
  DecoderDate(date, ad, md, jd);
  const int32_t dernier = int32_t(MoisDesOnglets(premiereDate).size()) - 1;
  // A date in another year than the first is counted as in the following one: January after a
  // September start gives 1 - 9 + 12 = 4.
  return std::clamp(ad == a ? md - m : md - m + 12, 0, dernier);
}

TDateTime PremiereCaseOnglet(TDateTime premiereDate, int32_t onglet) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(premiereDate, a, m, j);
  int32_t mois = m + std::max(onglet, 0);
  // Brings the month back into 1 to 12: tab 5 of a September start is month 14, thus February of
  // the next year.
  while (mois > 12) {
    mois -= 12;
    ++a;
  }
  const TDateTime premier = EncoderDate(a, mois, 1);
  // The grid starts on the Monday on or before the 1st: when the 1st is a Thursday, day 4, it goes
  // back 3 days.
  return premier - (JourDeLaSemaineIso(premier) - 1);
}

bool DateDansAnnee(TDateTime premiereDate, TDateTime date) {
  const int32_t f = JourEntier(premiereDate), d = JourEntier(date);
  // 364 days are 52 whole weeks; the last day accepted is f + 363.
  return d >= f && d < f + 364;
}

TDateTime LundiLePlusProche(TDateTime date) {
  const TDateTime jour = JourEntier(date);
  const int32_t js = JourDeLaSemaineIso(jour);
  // Monday to Thursday go back to their own Monday, Friday to Sunday go on to the next: a Friday
  // moves by 8 - 5 = 3 days.
  return js <= 4 ? jour - (js - 1) : jour + (8 - js);
}

std::vector<TPeriode> PeriodesDuRectangle(TDateTime premiereCase, TDateTime premiereDate, int32_t c0, int32_t r0,
                                          int32_t c1, int32_t r1) {
  // The corners may come in any order. Each grid row is a week and gives its own period: columns 1
  // to 3 over rows 0 and 1 give days 1 to 3 and 8 to 10 from the first cell.
  const int32_t cmin = std::min(c0, c1), cmax = std::max(c0, c1);
  const double f = JourEntier(premiereDate), derniere = f + 363;
  std::vector<TPeriode> v;
  for (int32_t r = std::min(r0, r1); r <= std::max(r0, r1); ++r) {
    const double debut = std::max(JourEntier(premiereCase) + 7.0 * r + cmin, f);
    const double fin = std::min(JourEntier(premiereCase) + 7.0 * r + cmax, derniere);
    // Both ends are clipped to the year, so a row lying wholly outside it has its start after its
    // end and is dropped.
    if (debut <= fin) v.push_back({debut, fin});
  }
  return v;
}

bool PeriodePerdue(const TPeriode& p, TDateTime nouvelle) {
  // The new year runs from N to N + 363, its last day.
  const double n = JourEntier(nouvelle), derniere = n + 363;
  const double debut = JourEntier(p.debut), fin = JourEntier(p.fin);
  // A period that straddles either limit is lost as well, not shortened; it survives only when it
  // lies wholly inside the new year.
  return fin < n || debut > derniere || (debut < n && fin >= n) || (debut <= derniere && fin > derniere);
}

TPeriode JoursPerdus(TDateTime ancienne, TDateTime nouvelle) {
  const double f = JourEntier(ancienne), n = JourEntier(nouvelle);
  // An earlier start loses days at the old year's end: 7 days earlier gives f + 357 to f + 363.
  // With an unchanged start the period is empty, its start being after its end.
  if (n <= f) return {n + 364, f + 363};
  return {f, n};
}

// ---- Bars over a day grid --------------------------------------------------------------

int32_t LigneGlissee(int32_t y, int32_t hauteurLigne, int32_t hauteurInterieure, int32_t decalage, int32_t lignes) {
  if (hauteurLigne <= 0) return 0;
  const int32_t v = std::clamp(y + hauteurLigne / 2, 0, std::max(hauteurInterieure, 0));
  // The value lignes itself is allowed, since a bar can stand below the last row.
  return std::clamp(v / hauteurLigne - decalage, 0, std::max(lignes, 0));
}

int32_t BornerBarreDemiPension(int32_t ligne, bool barreDebut, uint32_t debut, uint32_t fin) {
  // The two bars stay at least one place apart: the start stops at fin - 1, the end at debut + 1.
  if (barreDebut) return std::min(ligne, int32_t(fin) - 1);
  return std::max(ligne, int32_t(debut) + 1);
}

uint32_t DureeDemiPensionBornee(uint32_t duree, uint32_t debut, uint32_t fin) {
  // An interval of at least 1 keeps the clamp's limits in order and avoids an unsigned wrap when
  // fin is not after debut.
  const uint32_t intervalle = fin > debut ? fin - debut : 1;
  return std::clamp(duree, 1u, intervalle);
}

// ---- Breaks between lessons -------------------------------------------------------------

std::vector<uint32_t> BornesPause(const TEtatPauses& e, uint8_t n, uint32_t placesParJour) {
  std::vector<uint32_t> v;
  // The end of the day is a boundary too, hence placesParJour included. Break n's own place stays
  // in the list, as only the other active breaks take theirs out.
  for (uint32_t p = 0; p <= placesParJour; ++p) {
    bool prise = false;
    for (uint8_t k = 1; k <= 4; ++k)
      if (k != n && e.actives[k - 1] && e.places[k - 1] != PlacePauseIndefinie && e.places[k - 1] == p) prise = true;
    if (!prise) v.push_back(p);
  }
  return v;
}

// n counts from 1 and the array from 0, so actives[n] is the following break: break 2 cannot be
// unticked while break 3 is on.
bool PauseDecochable(const TEtatPauses& e, uint8_t n) { return n >= 4 || !e.actives[n]; }

bool PauseSuivanteActivable(const TEtatPauses& e, uint8_t n, uint32_t placesParJour) {
  // One boundary is for break n itself, so a second free one is needed for the next break.
  return n >= 1 && n <= 4 && e.actives[n - 1] && BornesPause(e, n, placesParJour).size() > 1;
}

bool PauseDeposable(const TEtatPauses& e, uint8_t n, uint32_t ligne) {
  // Dropping a break where it already stands is not a move and is refused.
  if (n < 1 || n > 4 || e.places[n - 1] == ligne) return false;
  for (uint8_t k = 1; k <= 4; ++k)
    if (k != n && e.actives[k - 1] && e.places[k - 1] == ligne) return false;
  return true;
}

// ---- The sites page's breaks ---------------------------------------------------------------

std::vector<uint32_t> PlacesPauseSite(const TPausesSites& p, uint8_t n, uint32_t placesParJour) {
  // Site breaks stay in strictly rising order, so the choices lie between the neighbours: for n =
  // 1, with the first at 3 and the third active at 7, they are 4, 5 and 6.
  uint32_t de = 1, a = placesParJour;  // a: one past the last
  if (n == 0) {
    if (p.actives[1]) a = p.places[1];
  } else if (n == 1) {
    de = p.places[0] + 1;
    if (p.actives[2]) a = p.places[2];
  } else {
    de = p.places[1] + 1;
  }
  std::vector<uint32_t> v;
  for (uint32_t k = de; k < a; ++k) v.push_back(k);
  return v;
}

void ChoisirPauseSite(TPausesSites& p, uint8_t n, int32_t i) {
  if (i < 0 || n > 2) return;
  // The index is a position in the list given by PlacesPauseSite, turned back into a place: after
  // a first break at 3, index 2 is place 6.
  if (n == 0) p.places[0] = uint32_t(i) + 1;
  else p.places[n] = p.places[n - 1] + uint32_t(i) + 1;
  // Pushes the later breaks on to keep the order: choosing 5 for the first of 5, 4, 5 ends as 5,
  // 6, 7.
  for (uint8_t k = std::max<uint8_t>(n, 1); k < 3; ++k)
    if (p.places[k - 1] >= p.places[k]) p.places[k] = p.places[k - 1] + 1;
}

bool PauseSiteBasculable(const TPausesSites& p, uint8_t n, bool coche) {
  // coche is the state asked for. The first break can be ticked but not unticked, and the two
  // others go on and off in order, so the active ones have no gap between them.
  if (n == 0) return coche;
  if (n == 1 && !coche) return !p.actives[2];
  if (n == 2 && coche) return p.actives[1];
  return true;
}

uint32_t MaximumChangementsSites(uint32_t placesParJour) {
  // A day of n places has n - 1 inner boundaries, capped at three; 0 is set apart because the
  // unsigned subtraction would wrap.
  return placesParJour == 0 ? 0 : std::min(placesParJour - 1, 3u);
}

// ---- Travel delay dialog ----------------------------------------------------------------------

std::pair<int32_t, int32_t> PlacerDialogueDelai(const TRectangle& r, int32_t largeur, int32_t hauteur,
                                                const TRectangle& principale) {
  // The dialog goes to the right of the rectangle and slightly above its top. Without room there
  // it goes to the left, and if that does not fit either, 50 inside the main window's left edge.
  int32_t haut = r.haut > 0 ? r.haut - 12 : r.haut;
  if (haut < principale.haut) haut = principale.haut;
  else if (haut + hauteur > principale.Bas()) haut = principale.haut + principale.hauteur / 3;
  int32_t gauche = r.Droite();
  if (gauche < principale.gauche) {
    gauche = principale.gauche + 50;
  } else if (gauche + largeur > principale.Droite()) {
    gauche = r.gauche - largeur;
    if (gauche < principale.gauche || gauche + largeur > principale.Droite()) gauche = principale.gauche + 50;
  }
  return {gauche, haut};
}

// ---- Backup, journal, password -------------------------------------------------------------

TDateTime IntervalleSauvegarde(uint32_t index, bool enMinutes) {
  const double n = TParametresParametresTaches::HeuresFrequenceSauvegarde(index);
  // A TDateTime counts days, so the same number becomes a fraction of a day: 30 is 30/1440 in
  // minutes and 30/24 in hours.
  return enMinutes ? n / (24.0 * 60.0) : n / 24.0;
}

TDateTime ProchaineSauvegardeApresFrequence(TDateTime prochaine, TDateTime maintenant, TDateTime intervalle) {
  // Compared in whole milliseconds, so the rounding of fractions of a day does not make equal
  // delays look different.
  const auto ms = [](double jours) { return std::llround(jours * 86400000.0); };
  // The next backup can be brought forward but not put back: with a 4 hour interval, one due in 10
  // hours comes in 4, one due in 2 hours stays.
  return ms(prochaine - maintenant) > ms(intervalle) ? maintenant + intervalle : prochaine;
}

std::string NomBaseSansExtension(const std::string& fichierBase) {
  const size_t barre = fichierBase.find_last_of("/\\");
  const std::string nom = barre == std::string::npos ? fichierBase : fichierBase.substr(barre + 1);
  // Cuts at the first dot, so "ecole.v2.xi" gives "ecole"; a name without a dot gives an empty
  // text.
  const size_t point = nom.find('.');
  return point == std::string::npos ? std::string() : nom.substr(0, point);
}

std::string RepertoireJournal(const std::string& fichierBase) {
  const size_t barre = fichierBase.find_last_of("/\\");
  // The last separator is kept, which puts the journal beside the base: "d/ecole.xi" gives
  // "d/Journal_ecole".
  const std::string dossier = barre == std::string::npos ? std::string() : fichierBase.substr(0, barre + 1);
  return dossier + "Journal_" + NomBaseSansExtension(fichierBase);
}

std::string NomFichierJournal(TDateTime date) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(date, a, m, j);
  char t[16];
  // Year first, on two digits, so that names sort by date within a century: 5 March 2031 gives
  // 31-03-05.
  std::snprintf(t, sizeof t, "%02d-%02d-%02d", a % 100, m, j);
  return std::string(t) + ".Txt";
}

std::string CheminJournal(const std::string& fichierBase, TDateTime date) {
  return RepertoireJournal(fichierBase) + "/" + NomFichierJournal(date);
}

// Any stored length other than 8 or 10, 0 included, shows as 12.
uint32_t LongueurMotDePasseAffichee(uint32_t stockee) { return stockee == 8 || stockee == 10 ? stockee : 12; }

// ---- Identity and letter-head -----------------------------------------------------------------

namespace {

// The byte offset of the n-th character of a UTF-8 text (its size past the end).
size_t OctetDuCaractere(const std::string& s, size_t n) {
  size_t i = 0;
  for (size_t c = 0; i < s.size(); ++i) {
    // Continuation bytes do not start a character and are not counted: in "été" character 1 is at
    // byte 2.
    if ((uint8_t(s[i]) & 0xC0) == 0x80) continue;
    if (c++ == n) return i;
  }
  return s.size();
}

std::string LigneBrute1(const std::string& adresse) {
  std::string l = adresse.substr(0, OctetDuCaractere(adresse, LongueurLigneAdresse));
  size_t n = 0;
  for (size_t i = 0; i < l.size(); ++i)
    if ((uint8_t(l[i]) & 0xC0) != 0x80) ++n;
  // Padded by characters, not bytes, so that the second line starts at the same character position
  // whatever the accents in the first.
  return l + std::string(LongueurLigneAdresse - std::min(n, LongueurLigneAdresse), ' ');
}

}  // namespace

std::string Ligne1Adresse(const std::string& adresse) {
  std::string l = LigneBrute1(adresse);
  while (!l.empty() && l.back() == ' ') l.pop_back();
  return l;
}

std::string Ligne2Adresse(const std::string& adresse) {
  // An address no longer than the first line gives an empty text, as the offset is then its size.
  return adresse.substr(OctetDuCaractere(adresse, LongueurLigneAdresse));
}

std::string AdresseAvecLigne1(const std::string& adresse, const std::string& ligne1) {
  // A first line that is too long is cut to its width and does not run into the second.
  return LigneBrute1(ligne1) + Ligne2Adresse(adresse);
}

std::string AdresseAvecLigne2(const std::string& adresse, const std::string& ligne2) {
  return LigneBrute1(adresse) + ligne2;
}

TBornesLogo BornesLogo(double aspect, bool proportions) {
  TBornesLogo b;
  if (!proportions) return b;
  // Written as a negation so that NaN is caught too; an unusable ratio is treated as a square.
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
  const int32_t w = int32_t(84 * aspect);
  // The height limit is tried first, then the width: a ratio of 2 gives 168 x 84, while 4 would
  // give 336 and is brought back to 252 x 63.
  if (w <= 252) {
    b.maxHauteur = 84;
    b.maxLargeur = w;
  } else {
    b.maxLargeur = 252;
    b.maxHauteur = int32_t(252 / aspect);
  }
  b.minLargeur = 28;
  // The minimum follows the same ratio: 28 x 14 for a ratio of 2.
  b.minHauteur = int32_t(28 / aspect);
  return b;
}

}  // namespace vt
