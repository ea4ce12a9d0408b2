#pragma once
// What the establishment's settings pages decide apart from their widgets:
// the hour labels' ripple and reset, the holidays calendar (month tabs, cell
// dates, painted rectangles, what a new first Monday would lose), the bars
// dragged over a day grid, the breaks' lists and switches, the site pages'
// breaks, the travel delay dialog's codes and placement, the backup's next
// time, the journal's file names, the address lines and the logo's bars.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/calendar/Dates.h"

namespace vt {

// ---- Hour labels ---------------------------------------------------------------------

struct TLibellesPlace {
  std::string debut, fin;
  bool operator==(const TLibellesPlace&) const = default;
};

// Minutes of the day of a label; an hour above 23 counts as the end of the day.
int32_t MinutesDuLibelle(const std::string& libelle);

// A new text for the start (debut) or the end label of place p. With
// repartir, both texts set and the time or the filler changed, every label
// of that position from p to the day's end moves by the same shift, filled
// as the new text is; labels that are not valid (a start, or the start of
// an end) are cleared. Otherwise only that label takes the text.
void AppliquerLibelle(std::vector<TLibellesPlace>& lignes, uint32_t p, bool debut, const std::string& texte,
                      bool repartir);

// The labels of a regular day from the first hour (8, or 24 less the hours
// of a day longer than 16), filled with "0".
std::vector<TLibellesPlace> LibellesReinitialises(uint32_t placesParJour, uint32_t placesParHeure);

// A typed label: ':' stands for the hour sign, a text shorter than five is
// taken right-aligned. True with the label to apply (trimmed, empty for a
// blank time) when it is a time of day or blank.
bool LibelleSaisiValide(const std::string& saisi, std::string& libelle);

// ---- Holidays ------------------------------------------------------------------------

// The months of the tabs from the first date's month: to December, then from
// January to that month again when it is not January.
std::vector<int32_t> MoisDesOnglets(TDateTime premiereDate);
// The tab of today: 0 before the first month or in an earlier year, at most the last.
int32_t OngletDuJour(TDateTime premiereDate, TDateTime aujourdhui);
// The tab that shows the month of a date of the year (past the last: the last).
int32_t OngletDeLaDate(TDateTime premiereDate, TDateTime date);
// The Monday on or before the first day of the tab's month.
TDateTime PremiereCaseOnglet(TDateTime premiereDate, int32_t onglet);
bool DateDansAnnee(TDateTime premiereDate, TDateTime date);
// Monday to Thursday go back to their Monday, Friday to Sunday on to the next.
TDateTime LundiLePlusProche(TDateTime date);

struct TPeriode {
  TDateTime debut = 0, fin = 0;
  bool operator==(const TPeriode&) const = default;
};
// The periods of a rectangle of cells (columns c0..c1, rows r0..r1, either
// order) of the calendar that starts at premiereCase: one per row, clipped
// to the year, the empty ones dropped.
std::vector<TPeriode> PeriodesDuRectangle(TDateTime premiereCase, TDateTime premiereDate, int32_t c0, int32_t r0,
                                          int32_t c1, int32_t r1);

// A holiday that the year from nouvelle would cut or leave out.
bool PeriodePerdue(const TPeriode& p, TDateTime nouvelle);
// The days shown as lost when the first Monday moves from ancienne to nouvelle.
TPeriode JoursPerdus(TDateTime ancienne, TDateTime nouvelle);

// ---- Bars over a day grid --------------------------------------------------------------

// The row a dragged bar reaches: y (in the grid's inner area) plus half a
// row, clamped to the inner height, in rows, less the press offset, clamped
// to 0 .. lignes.
int32_t LigneGlissee(int32_t y, int32_t hauteurLigne, int32_t hauteurInterieure, int32_t decalage, int32_t lignes);
// The lunch bars while the break is on: the start stays above the end, the
// end below the start.
int32_t BornerBarreDemiPension(int32_t ligne, bool barreDebut, uint32_t debut, uint32_t fin);
// The service duration kept: 1 at least, at most the interval.
uint32_t DureeDemiPensionBornee(uint32_t duree, uint32_t debut, uint32_t fin);

// ---- Breaks between lessons -------------------------------------------------------------

inline constexpr uint8_t PlacePauseIndefinie = 255;
struct TEtatPauses {
  bool actives[4] = {};
  uint32_t places[4] = {};
};
// The boundaries break n (1 to 4) may take: 0 to the day's end, less the
// places of the other active breaks.
std::vector<uint32_t> BornesPause(const TEtatPauses& e, uint8_t n, uint32_t placesParJour);
// Whether box n may be unticked (break n + 1 off), and whether box n + 1 is
// enabled once box n is ticked (its list offers more than one place).
bool PauseDecochable(const TEtatPauses& e, uint8_t n);
bool PauseSuivanteActivable(const TEtatPauses& e, uint8_t n, uint32_t placesParJour);
// A dragged break lands on a row only when it moves and no other active break is there.
bool PauseDeposable(const TEtatPauses& e, uint8_t n, uint32_t ligne);

// ---- The sites page's breaks ---------------------------------------------------------------

struct TPausesSites {
  bool actives[3] = {};
  uint32_t places[3] = {};
};
// The places offered to break n (0 to 2) of the sites page.
std::vector<uint32_t> PlacesPauseSite(const TPausesSites& p, uint8_t n, uint32_t placesParJour);
// The list of break n chose index i: the later breaks are pushed past it.
void ChoisirPauseSite(TPausesSites& p, uint8_t n, int32_t i);
// Whether box n may take the new state in break mode.
bool PauseSiteBasculable(const TPausesSites& p, uint8_t n, bool coche);
// The largest number of site changes a day offers: places per day less 1, at most 3.
uint32_t MaximumChangementsSites(uint32_t placesParJour);

// ---- Travel delay dialog ----------------------------------------------------------------------

struct TRectangle {
  int32_t gauche = 0, haut = 0, largeur = 0, hauteur = 0;
  int32_t Droite() const { return gauche + largeur; }
  int32_t Bas() const { return haut + hauteur; }
};
// The top-left corner of the dialog of size (largeur, hauteur) placed beside
// the rectangle r, within the main window.
std::pair<int32_t, int32_t> PlacerDialogueDelai(const TRectangle& r, int32_t largeur, int32_t hauteur,
                                                const TRectangle& principale);

// ---- Backup, journal, password -------------------------------------------------------------

// Hours (minutes with enMinutes) between two backups of a frequency index,
// as a date-time span.
TDateTime IntervalleSauvegarde(uint32_t index, bool enMinutes);
// The next backup after a change of frequency: brought to now + the interval
// when it lies further away (to the millisecond), kept otherwise.
TDateTime ProchaineSauvegardeApresFrequence(TDateTime prochaine, TDateTime maintenant, TDateTime intervalle);

// The journal's names beside the base file (paths with "/").
std::string NomBaseSansExtension(const std::string& fichierBase);
std::string RepertoireJournal(const std::string& fichierBase);
std::string NomFichierJournal(TDateTime date);
std::string CheminJournal(const std::string& fichierBase, TDateTime date);

// The length shown for a stored resources' password length: 8, 10, else 12.
uint32_t LongueurMotDePasseAffichee(uint32_t stockee);

// ---- Identity and letter-head -----------------------------------------------------------------

inline constexpr size_t LongueurLigneAdresse = 40;
std::string Ligne1Adresse(const std::string& adresse);
// From character 41 to the end (the whole stored line).
std::string Ligne2Adresse(const std::string& adresse);
std::string AdresseAvecLigne1(const std::string& adresse, const std::string& ligne1);
std::string AdresseAvecLigne2(const std::string& adresse, const std::string& ligne2);

// The ranges of the logo's width and height bars.
struct TBornesLogo {
  int32_t minLargeur = 28, maxLargeur = 252, minHauteur = 28, maxHauteur = 84;
  bool operator==(const TBornesLogo&) const = default;
};
TBornesLogo BornesLogo(double aspect, bool proportions);
// A logo above this many bytes asks before it is taken.
inline constexpr size_t TailleLogoSansQuestion = 1000000;

}  // namespace vt
