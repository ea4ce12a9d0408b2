/*
 * Deletes selections of calendars and writes the names and dates of calendars, weeks and periods.
 * A deletion runs through SupprimerSelection, which receives the test for use, the texts and a
 * function that hands the numbers to the installed port or to the calendar service. Period names
 * and weeks are read from the current record of the calendar table. The functions that take a
 * resource first move that table to the resource's calendar and leave it there, whereas
 * NomCalendrier puts it back.
 */
#include "ui/lists/logic/LogiqueCalendriers.h"

#include <cctype>
#include <cstdio>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "foundation/calendar/Calendrier.h"
#include "foundation/calendar/Domaine.h"
#include "foundation/object/InstanceStatique.h"
#include "services/contrats/ServiceVT_Calendrier.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Port, TPortSuppressionListes)

const TChaineRessource* const PeriodesDefaut[NombreMaxPeriodes] = {
    &Calendriers_Periode1, &Calendriers_Periode2, &Calendriers_Periode3, &Calendriers_Periode4,
    &Calendriers_Periode5};

std::string DateCourte(TDateTime date) { return TexteJJMMAAAA(date); }

// A date in a format of letters d, m and y among other characters: "dd/mm/yy",
// "d mmmm yyyy"; mmm and mmmm give the month's short and long names.
std::string DateFormatee(TDateTime date, const std::string& format) {
  int32_t a, m, j;
  DecoderDate(date, a, m, j);
  std::string texte;
  char nombre[8];
  for (size_t i = 0; i < format.size();) {
    // Case is ignored, so "DD" works like "dd". The cast is required because std::tolower is
    // undefined for negative values, which the bytes of accented letters can be where char is
    // signed.
    const char c = char(std::tolower(static_cast<unsigned char>(format[i])));
    // A run of the same letter is one item, and its length picks the form. For 5 September 2025,
    // "dd/mm/yy" is read as five runs and gives "05/09/25".
    size_t n = 1;
    while (i + n < format.size() && std::tolower(static_cast<unsigned char>(format[i + n])) == c) ++n;
    if (c == 'd') {
      std::snprintf(nombre, sizeof nombre, n >= 2 ? "%02d" : "%d", j);
      texte += nombre;
    } else if (c == 'm') {
      if (n >= 3) {
        texte += TMethodesCalendrier::NomDuMois(m, n >= 4, false);
      } else {
        std::snprintf(nombre, sizeof nombre, n == 2 ? "%02d" : "%d", m);
        texte += nombre;
      }
    } else if (c == 'y') {
      // Three letters or more write the year in four digits, fewer write its last two: 2005 % 100
      // is 5, written "05".
      std::snprintf(nombre, sizeof nombre, n >= 3 ? "%04d" : "%02d", n >= 3 ? a : a % 100);
      texte += nombre;
    } else {
      // The run is copied from the format and not from c, so capitals survive. The letters d, m
      // and y are replaced wherever they stand, so a format cannot carry words that contain them.
      texte.append(format, i, n);
    }
    i += n;
  }
  return texte;
}

TDateTime PremierJourSemaine(int32_t semaine) {
  return TJourVT::DateJourSemaine(TTempsVT::JoursOuvres().PremierJour(), semaine, TTempsVT::PremiereDate());
}
TDateTime DernierJourSemaine(int32_t semaine) {
  // The week is found from its first working day, so both ends belong to the same week.
  return TJourVT::DateJourDansSemaine(TTempsVT::JoursOuvres().DernierJour(), PremierJourSemaine(semaine));
}

bool EstRessourceACalendrier(const TypeRessourceXi& r) {
  return r.genre == TypeGenreRessource::Classe || r.genre == TypeGenreRessource::TD ||
         r.genre == TypeGenreRessource::Option;
}

// Positions the calendar table on the resource's calendar; the resource
// table keeps its position.
bool AllerAuCalendrierDeLaRessource(uint32_t ressource) {
  if (!XiCalendrier) return false;
  TypeRessourceXi r;
  {
    // The block limits how long the position is held: the resource table is back on its record
    // before the calendar table moves, and r keeps the values read.
    TPositionXi position(XiRessource);
    if (!TRessource::Lire(ressource, r) || !EstRessourceACalendrier(r)) return false;
  }
  // The answer is false when the calendar the resource refers to cannot be read, so callers go on
  // only with a valid current calendar.
  return XiLire(XiCalendrier, r.groupe.calendrier);
}

}  // namespace

// The port is replaced as a whole: a member left empty in the new one goes back to the service.
// The deletion of rubrics reads the same port.
void InstallerPortSuppressionListes(TPortSuppressionListes port) { Port() = std::move(port); }
const TPortSuppressionListes& PortSuppressionListes() { return Port(); }

bool SupprimerCalendriersParService(const TCardinalDynArray& calendriers, TArrayOfNumero* echecs) {
  if (calendriers.empty()) return true;
  return AppelerServiceAvecEchecs<IServiceCalendrier>(
      [&](IServiceCalendrier& s) { return s.SupprimerTableau(calendriers, OOT_ContinuerSiErreur); }, echecs);
}

bool SupprimerCalendriers(const TCardinalDynArray& selection, TCardinalDynArray* restees) {
  // The entries are matched by position, in pairs of singular and plural.
  static const TTextesSuppression textes{&Calendriers_UnSelectionne, &Calendriers_Selectionnes, &Calendriers_UnSur,
                                         &Calendriers_PlusieursSur,  &Suppression_EstUtilise,   &Suppression_SontUtilises,
                                         &Calendriers_IlEstUtilise,  &Calendriers_IlsSontUtilises};
  const TIssueSuppression issue = SupprimerSelection(
      selection, [](uint32_t n) { return !CalendrierUtilise(n); }, textes,
      [](TArrayOfNumero* numeros) {
        if (Port().Calendriers) return Port().Calendriers(numeros);
        // The array is both the input and the place where the refused calendars are reported, so
        // the numbers are copied out before the call.
        TCardinalDynArray tableau;
        for (int32_t i = 0; i < numeros->GetNombreElements(); ++i) tableau.push_back(numeros->Element(i));
        return SupprimerCalendriersParService(tableau, numeros);
      },
      {}, {}, [](uint32_t n) { return NomCalendrier(n); });
  if (restees) *restees = issue.restees;
  return issue.Toutes();
}

std::string NomCalendrierDeLaTable() {
  if (!XiCalendrier) return std::string();
  const std::string nom = CalendrierCourant().Libelle.Texte();
  // A calendar without a label of its own shows the default name, so an empty answer means that
  // the table is not open.
  return nom.empty() ? Calendriers_Defaut.Texte() : nom;
}

std::string NomCalendrier(uint32_t calendrier) {
  if (!XiCalendrier) return std::string();
  // Reading the calendar moves the current record, which other functions here depend on; the
  // position puts it back on return.
  TPositionXi position(XiCalendrier);
  if (!XiExiste(XiCalendrier, calendrier) || !XiLire(XiCalendrier, calendrier)) return std::string();
  return NomCalendrierDeLaTable();
}

void LibelleSemaine(int32_t semaine, std::string& texte) {
  texte = Calendriers_Semaine.Texte() + " " +
          TMethodesCalendrier::LibelleSemaine(semaine, ParametresUtilisateur().AffichageSemaines(),
                                              TTempsVT::PremiereDate()) +
          " (" + Calendriers_Du.Texte() + " " + DateCourte(PremierJourSemaine(semaine)) + " " +
          Calendriers_Au.Texte() + " " + DateCourte(DernierJourSemaine(semaine)) + ")";
}

void LibelleDatesSemaine(int32_t semaine, const std::string& format, std::string& texte) {
  texte = Calendriers_Du.Texte() + " " + DateFormatee(PremierJourSemaine(semaine), format) + " " +
          Calendriers_Au.Texte() + " " + DateFormatee(DernierJourSemaine(semaine), format);
}

std::string DateFinSemaine(int32_t semaine) {
  // DateFinDomaine goes through this check too, so a last week out of range gives an empty text
  // there as well.
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) return std::string();
  return DateCourte(DernierJourSemaine(semaine));
}

std::string DateFinDomaine(const TypeDomaineHebdomadaire& domaine) {
  return DateFinSemaine(TMethodesDomaine::DerniereSemaine(domaine));
}

std::string LibelleDomaineDatesTiret(const TypeDomaineHebdomadaire& domaine, int32_t premierJour,
                                     const std::string& format, int32_t dernierJour, TDateTime reference) {
  // The offsets of the working days from the weekday that starts the week.
  const int32_t debut = TJourVT::JourDeLaDate(reference);
  // Adding 7 keeps the offset within 0 to 6 when the day comes before the one that starts the
  // week: with a start of 3, day 1 gives (1 - 3 + 7) % 7 = 5.
  const int32_t premier = (premierJour - debut + 7) % 7, dernier = (dernierJour - debut + 7) % 7;
  std::string motif = format;
  // Only a leading "au " is removed, as the hyphen keyword takes its place: "au dd mmm yy" is
  // passed on as "tiret dd mmm yy".
  if (motif.rfind("au ", 0) == 0) motif.erase(0, 3);
  return TMethodesDomaineDates::TexteDomaineDates(reference, domaine, premier, ",", "tiret " + motif, dernier);
}

std::string NomPeriode(int32_t periode) {
  // The number indexes both the calendar's names and the default names, so it is checked before
  // either is read.
  if (periode < 0 || periode >= NombreMaxPeriodes) return std::string();
  const std::string nom = XiCalendrier ? CalendrierCourant().LibellesPeriodes[periode].Texte() : std::string();
  return nom.empty() ? PeriodesDefaut[periode]->Texte() : nom;
}

void AjouterPeriodesRessource(uint32_t ressource, std::vector<std::string>& lignes) {
  // The calendar table stays on this calendar, and both NomPeriode and the weeks below are read
  // from it.
  if (!AllerAuCalendrierDeLaRessource(ressource)) return;
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  for (int32_t p = 0; p < NombreMaxPeriodes; ++p) {
    const auto semaines = TypeDomaineHebdomadaire::DepuisEntier64(CalendrierCourant().Periodes[p]);
    lignes.push_back(NomPeriode(p) + " : " +
                     LibelleDomaineDatesTiret(semaines, jours.PremierJour(), "au dd mmm yy", jours.DernierJour(),
                                              TTempsVT::PremiereDate()));
  }
}

bool PeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, int32_t& periode) {
  // An empty set is refused at once, since it would otherwise equal a period that has no weeks.
  if (domaine.EstVide() || !AllerAuCalendrierDeLaRessource(ressource)) return false;
  for (int32_t p = 0; p < NombreMaxPeriodes; ++p) {
    // The weeks must be exactly the same; an overlap is not enough. If two periods have the same
    // weeks, the lower number is answered, and periode is left untouched when none fits.
    if (TypeDomaineHebdomadaire::DepuisEntier64(CalendrierCourant().Periodes[p]) == domaine) {
      periode = p;
      return true;
    }
  }
  return false;
}

bool NomPeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, std::string& texte) {
  texte.clear();
  int32_t periode = 0;
  if (!PeriodeDuDomaine(domaine, ressource, periode)) return false;
  // PeriodeDuDomaine has left the calendar table on the resource's calendar, so the name comes
  // from the calendar in which the period was found.
  texte = NomPeriode(periode);
  return true;
}

}  // namespace vt
