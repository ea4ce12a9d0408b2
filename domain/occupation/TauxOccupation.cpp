/*
 * Computes how many minutes resources are occupied, how many grid places they have free, and the
 * rates and texts drawn from both, over a set of weeks held as a 64-bit mask. Course volumes go
 * through RepartirCoursSurSemaines, which splits a course into weeks of m minutes and weeks of m +
 * 1; resource volumes add these up, except for room groups, whose figure is a peak of simultaneous
 * use and not a duration. Changes elsewhere only mark resource numbers in a shared waiting set,
 * and MettreAJourRessources later empties it by recalculating and storing their totals.
 * InstallerTauxOccupation connects this marking to the hooks and ports of the program, so marks
 * from those sources depend on its having run.
 */
#include "domain/occupation/TauxOccupation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/civilites/SupPonderation.h"
#include "data/commun/PortsTables.h"
#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/familles/SupRelationFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/RelationsCours.h"
#include "data/reservations/SupCumulFamille.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/TableRessources.h"
#include "data/textes/TextesRessources.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/calendar/PremieresSemaines.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/services/CrochetsEcrans.h"
#include "foundation/text/Textes.h"

namespace vt {

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;

namespace {

std::string Format(const char* format, long long a) {
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, format, a);
  return tampon;
}

// Weeks are bit positions in the mask. Bits outside MasqueSemaines are cleared here so that the
// intersections and counts below never see them.
uint64_t Semaines(const D& d) { return d.Semaines() & D::MasqueSemaines; }
int64_t Nombre(uint64_t s) { return std::popcount(s & D::MasqueSemaines); }

// Minutes of a duration of places: 0 without places per hour.
int64_t MinutesDePlaces(int64_t places) {
  // The division comes last, so precision is lost only once: 3 places at 4 per hour give 3 * 60 /
  // 4 = 45 minutes. A result that is not whole is truncated.
  const uint32_t h = PlacesParHeure();
  return h ? places * 60 / h : 0;
}

// Weekday (1 Monday .. 7) of a grid place.
int32_t JourDeLaPlace(uint32_t place) { return TTempsVT::JoursOuvres().JourDeLaPlace(place); }

bool JourFerie(int32_t jour, int semaine) {
  return EstJourFerie(TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate()));
}

// The weeks of the set whose weekday is a holiday.
uint64_t SemainesFerieesDuJour(int32_t jour, uint64_t semaines) {
  // A weekday that is not worked has no places to lose, so its holidays are not looked up and no
  // week is reported.
  if (!TTempsVT::JoursOuvres().EstJourOuvre(jour)) return 0;
  D feriees;
  DomaineJoursFeries(jour, D::DepuisEntier64(semaines & D::MasqueSemaines), feriees, TTempsVT::PremiereDate());
  return feriees.Semaines();
}

bool GenreAvecDejeuner(uint8_t genre) {
  const G g = G(genre);
  return g == G::Professeur || g == G::Classe || g == G::TD || g == G::Option;
}

// The lunch break of the open base when it applies to that genre.
const TParametresDemiPension* DemiPension(uint8_t genre) {
  // A null result means that no lunch break applies, whether because of the genre, the absence of
  // an open base, or parameters that are inactive or do not list the genre. Callers test the
  // pointer and nothing else.
  if (!GenreAvecDejeuner(genre)) return nullptr;
  TNetBase* base = NetBaseApplication(0);
  const TParametresDemiPension* p = base ? ParametresDemiPensionDe(base) : nullptr;
  return p && p->Activation && p->GenresRessources.Contient(G(genre)) ? p : nullptr;
}

// Gives the duration without looking at the activation or the genre. Callers must pair it with
// DemiPension before letting it change a count.
uint32_t DureeDejeuner() {
  TNetBase* base = NetBaseApplication(0);
  const TParametresDemiPension* p = base ? ParametresDemiPensionDe(base) : nullptr;
  return p ? p->Duree : 0;
}

// Month (1 to 13, from the month of the base's first date) of a date.
int32_t MoisDepuisDebut(TDateTime date) {
  // Counts months from the first date's month, which is 1. With a base starting in September, the
  // following January gives (12 + 1) - 9 + 1 = 5. Dates before the start are held at 1 and those
  // past the last month at NombreMois, so the result can index the monthly table.
  int32_t a0, m0, j0, a, m, j;
  DecoderDate(TTempsVT::PremiereDate(), a0, m0, j0);
  DecoderDate(date, a, m, j);
  return std::clamp((a * 12 + m) - (a0 * 12 + m0) + 1, 1, TFixedArrayOfValeurMensuelle::NombreMois);
}

// The product is formed in 64 bits before the division, then cut down to 32 bits. The quotient is
// truncated toward zero, and a zero divisor gives 0.
int32_t MulDiv(int64_t a, int64_t b, int64_t c) { return c ? int32_t(a * b / c) : 0; }

uint32_t ValeurPonderation(uint32_t numero) {
  // Number 0, a table that is not open and a failed read all give the default weight, so callers
  // never have to handle a missing weighting.
  TypePonderationXi p{};
  return numero && XiPonderation && XiLireDans(XiPonderation, numero, &p) ? p.Valeur : ValeurPonderationParDefaut;
}

}  // namespace

// The first six keys go in pairs, one text for each state of an option; TexteHintTauxOccupation
// picks one from a pair.
VT_TEXTE(SupTauxOccupationRatioTotale, "Taux calculé sur la totalité des places")
VT_TEXTE(SupTauxOccupationRatioDispo, "Taux calculé sur les places disponibles")
VT_TEXTE(SupTauxOccupationHintJoursFeries, "jours fériés comptabilisés")
VT_TEXTE(SupTauxOccupationHintNonJoursFeries, "jours fériés non comptabilisés")
VT_TEXTE(SupTauxOccupationHintCoursNonPlaces, "cours non placés comptabilisés")
VT_TEXTE(SupTauxOccupationHintNonCoursNonPlaces, "cours non placés non comptabilisés")
VT_TEXTE(SupTauxOccupationCalculFonction, "Calcul en fonction des options :")
VT_TEXTE(EcranSupPicDOccupation, "Pic d'occupation")
VT_TEXTE(SupMAJRessourceA, "Mise à jour des ressources :")

// ---- Rounding ----------------------------------------------------------------------------------

int64_t ArrondiPair(int64_t numerateur, int64_t denominateur) {
  // Rounds to the nearest integer, with exact halves going to the even neighbour: 5/2 gives 2 and
  // 7/2 gives 4. The work is done on the absolute value and the sign put back, so -7/2 gives -4. A
  // zero or negative denominator gives 0.
  if (denominateur <= 0) return 0;
  const bool negatif = numerateur < 0;
  const int64_t n = negatif ? -numerateur : numerateur;
  int64_t q = n / denominateur;
  const int64_t reste2 = (n % denominateur) * 2;
  if (reste2 > denominateur || (reste2 == denominateur && (q & 1))) ++q;
  return negatif ? -q : q;
}

std::string TexteHeuresMinutes(int64_t minutes) {
  const bool negatif = minutes < 0;
  if (negatif) minutes = -minutes;
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%s%lldh%02lld", negatif ? "-" : "", static_cast<long long>(minutes / 60),
                static_cast<long long>(minutes % 60));
  return tampon;
}

int64_t TauxOccupationMinutes(int64_t minutes, uint32_t placesParHeure, int64_t placesDisponibles) {
  // Minutes become whole places before the percentage is taken, so a partial place is dropped. At
  // 4 places per hour, 50 minutes make 200 / 60 = 3 places; out of 10 available that is 30.
  if (placesDisponibles <= 0) return 0;
  return ArrondiPair((int64_t(placesParHeure) * minutes / 60) * 100, placesDisponibles);
}

// ---- Places left out ---------------------------------------------------------------------------

VT_INSTANCE_STATIQUE(PlacesNonComptabilisees, TypePlacesNonComptabilisees)

bool PlaceNonComptabilisee(const TypePlacesNonComptabilisees& places, uint32_t place) {
  // A place beyond the table counts as an ordinary, counted place.
  return place < places.size() && places[place] != 0;
}

void MarquerPlaceNonComptabilisee(TypePlacesNonComptabilisees& places, uint32_t place, bool nonComptee) {
  if (place < places.size()) places[place] = nonComptee ? 1 : 0;
}

// Grid places are numbered over the working days only, while the table of left-out places is
// indexed by calendar weekday from Monday. With 10 places a day and Monday, Tuesday and Thursday
// worked, grid place 23 is on the third working day, Thursday (4), and becomes 3 * 10 + 3 = 33.
// The fallback of 1 avoids a division by zero when the grid has no places.
uint32_t PlaceDeLaSemaine(uint32_t placeGrille) {
  const uint32_t parJour = PlacesParJour() ? PlacesParJour() : 1;
  const int32_t jour = TTempsVT::JoursOuvres().JourDIndice(placeGrille / parJour);  // 1 Monday .. 7
  return uint32_t(jour - 1) * parJour + placeGrille % parJour;
}

bool PlaceGrilleNonComptabilisee(uint32_t placeGrille) {
  return PlaceNonComptabilisee(PlacesNonComptabilisees(), PlaceDeLaSemaine(placeGrille));
}

bool LirePlacesNonComptabilisees(TStream& flux) {
  TypePlacesNonComptabilisees& places = PlacesNonComptabilisees();
  // Clearing first means that the early returns below leave a table with no place left out, and
  // not the marks of the previous user or base.
  places.fill(0);
  uint32_t taille = 0;
  if (flux.Read(&taille, 4) != 4) return false;
  // The announced size is checked against what the stream still holds before it is used to read or
  // to move.
  const int64_t reste = flux.Size() - flux.Position();
  if (int64_t(taille) > reste) return false;
  // A block of another size cannot be mapped onto this table. It is stepped over so that the
  // stream stands at the start of what follows, and false reports that nothing was taken from it.
  if (taille != TaillePlacesNonComptabilisees) {
    flux.Seek(taille, TOrigineFlux::Courant);
    return false;
  }
  return flux.Read(places.data(), taille) == int64_t(taille);
}

// Writes the byte count, then the table, in the layout LirePlacesNonComptabilisees expects.
// Changing one side alone makes the saved marks unreadable.
void EcrirePlacesNonComptabilisees(TStream& flux) {
  const uint32_t taille = TaillePlacesNonComptabilisees;
  flux.Write(&taille, 4);
  flux.Write(PlacesNonComptabilisees().data(), taille);
}

void InstallerPlacesNonComptabilisees() {
  TypeSectionParametres& section = PortsFluxParametresUtilisateur().TauxOccupation;
  // The stream reader passes this block over for versions before 4.0.4.
  section.Lire = [](TStream& flux, const TypeVersion&) { return LirePlacesNonComptabilisees(flux); };
  section.Ecrire = [](TStream& flux) { EcrirePlacesNonComptabilisees(flux); };
  section.Defaut = [] { PlacesNonComptabilisees().fill(0); };
}

// ---- Options --------------------------------------------------------------------------------------

TypeOptionsOccupation OptionsOccupationUtilisateur() {
  // Takes a copy of the current settings. A calculation that holds it keeps the same options
  // throughout, and callers can alter a field without touching the user's parameters.
  const TParametresUtilisateur& p = ParametresUtilisateur();
  TypeOptionsOccupation o;
  o.joursFeries = p.OccupationJoursFeries();
  o.coursNonPlaces = p.OccupationCoursNonPlaces();
  o.surTotalite = p.ModeOccupation();
  o.periode = ParametresTraitement().DomaineTraitement(true);
  return o;
}

// ---- Volumes ------------------------------------------------------------------------------------

int64_t MinutesCoursNonPlaceSemaine(const TypeCoursXi& c, int semaine) {
  // Returning early for a week outside the potential domain also guarantees that k below is at
  // least 1, so the divisions are defined.
  const uint32_t h = PlacesParHeure();
  if (!h || !c.domainePotentiel.semaines.Contient(semaine)) return 0;
  // An unplaced course spreads its minutes over its potential weeks, the
  // remainder one minute at a time on the first of them.
  const int64_t k = NombreSemainesDomaine(c.domainePotentiel.semaines);
  // The total is the course's duration in minutes times its number of weeks. For example, 5 places
  // at 4 per hour over 3 weeks give 75 * 3 = 225 minutes.
  const int64_t total = int64_t(c.duree) * 60 / h * int64_t(c.nombreSemaines);
  int64_t rang = 0;
  // rang is the position of this week among the potential weeks. With 225 minutes over 4 potential
  // weeks, the quotient is 56 and the remainder 1: the week of rank 0 gets 57 and the other three
  // 56, which adds up to 225 again.
  for (int s = PremiereSemaineAnnee; s < semaine; ++s) rang += c.domainePotentiel.semaines.Contient(s) ? 1 : 0;
  return total / k + (rang < total % k ? 1 : 0);
}

namespace {

// Steps 1 to 6 of the volume of a course, with the weeks it was counted over.
int64_t VolumeCours(const TypeCoursXi& c, uint64_t w, bool avecNonPlaces, const TypeOptionsOccupation& options,
                    uint64_t& comptees) {
  // comptees reports the weeks that really contributed, after domains and holidays were applied.
  // VolumeOccupeCoursSurSemaines needs it to deduct left-out places from those weeks alone.
  TypeRepartitionCours r;
  if (!RepartirCoursSurSemaines(c, w, avecNonPlaces, options.joursFeries, r)) {
    comptees = 0;
    return 0;
  }
  comptees = r.semaines | r.enPlus;
  return r.minutes * Nombre(r.semaines) + (r.minutes + 1) * Nombre(r.enPlus);
}

}  // namespace

bool RepartirCoursSurSemaines(const TypeCoursXi& c, uint64_t w, bool avecNonPlaces, bool joursFeries,
                              TypeRepartitionCours& repartition) {
  // The output is cleared before any early return, so a false result always comes with an empty
  // distribution. True can also come with no week at all, when holidays remove the last ones; the
  // volume is then 0.
  repartition = {};
  const uint8_t etat = c.etat;
  // The state decides whether the course is to be counted as unplaced, while the test on c.place
  // below decides how its minutes are spread. The two are separate questions.
  const bool nonPlace = etat == uint8_t(TypeEtatCours::EnEchec) || etat == uint8_t(TypeEtatCours::APoser) ||
                        etat == uint8_t(TypeEtatCours::NonPlacable);
  if (nonPlace && !avecNonPlaces) return false;
  w &= D::MasqueSemaines;
  uint64_t x = 0;
  int64_t m;
  if (c.place < NombrePlaces()) {
    // A placed course takes its full duration in each week of its own domain, so there is no
    // remainder to spread.
    w &= Semaines(c.domaineCours.semaines);
    m = MinutesDePlaces(c.duree);
  } else {
    // Only its potential weeks carry an unplaced course's minutes, as week by
    // week (MinutesCoursNonPlaceSemaine): the weeks asked beyond them count none.
    w &= Semaines(c.domainePotentiel.semaines);
    // The divisor is the full number of potential weeks, not just those asked for. Asking for one
    // week therefore returns that week's share and not the whole course.
    const int64_t p = NombreSemainesDomaine(c.domainePotentiel.semaines);
    // Without a potential week nothing spreads the course's minutes: it counts none.
    if (w == 0 || p == 0) return false;
    const int64_t t = MinutesDePlaces(c.duree) * int64_t(c.nombreSemaines);
    m = t / p;
    const int64_t r = t % p;
    if (r > 0) {
      // The weeks with one minute more are the first r of the whole potential domain, then limited
      // to the request. With a remainder of 1, asking only for the third potential week adds no
      // extra minute. They are removed from w so that no week is counted twice.
      x = w & PremiersBitsSemaines(Semaines(c.domainePotentiel.semaines), r);
      w &= ~x;
    }
  }
  if (w == 0 && x == 0) return false;
  // A course placed on a holiday loses that week unless holidays count.
  if (EstPlace(etat) && !joursFeries) w &= ~SemainesFerieesDuJour(JourDeLaPlace(c.place), w | x);
  repartition.semaines = w;
  repartition.enPlus = x;
  repartition.minutes = m;
  return true;
}

// This volume ignores the places the user left out; VolumeOccupeCoursSurSemaines is the variant
// that deducts them. The stored totals use this one, the weekly volumes the other.
int64_t VolumeCoursSurSemaines(const TypeCoursXi& c, const D& semaines, bool avecNonPlaces,
                               const TypeOptionsOccupation& options) {
  uint64_t comptees;
  return VolumeCours(c, Semaines(semaines), avecNonPlaces, options, comptees);
}

int64_t VolumeOccupeCoursSurSemaines(const TypeCoursXi& c, const D& semaines, const TypeOptionsOccupation& options) {
  uint64_t comptees;
  int64_t v = VolumeCours(c, Semaines(semaines), options.coursNonPlaces, options, comptees);
  // Only a course with a real position can cover left-out places; for the others the spread volume
  // is already final.
  if (!EstPlace(c.etat) || c.place >= NombrePlaces()) return v;
  // The course's places are tested one by one and cut at the end of the grid. At 4 places per
  // hour, a course of 4 places with one left out, over 10 weeks, gives 600 - 15 * 1 * 10 = 450
  // minutes.
  int64_t exclues = 0;
  for (uint32_t q = c.place; q < c.place + c.duree && q < NombrePlaces(); ++q) exclues += PlaceGrilleNonComptabilisee(q);
  // A week left out for its holiday was not counted: it loses nothing more.
  return v - MinutesDePlaces(1) * exclues * Nombre(comptees);
}

int64_t VolumeDureeSurSemaines(const D& semaines, uint32_t duree) {
  const int64_t n = Nombre(Semaines(semaines));
  return n ? n * MinutesDePlaces(duree) : 0;
}

int64_t NombrePlacesTotales(const D& semaines) { return Nombre(Semaines(semaines)) * int64_t(NombrePlaces()); }

int64_t NombrePlacesExclues(const D& semaines, uint8_t genre, const TypeOptionsOccupation& options) {
  const uint32_t parJour = PlacesParJour();
  const TJoursOuvres& jours = TTempsVT::JoursOuvres();
  const TParametresDemiPension* dp = DemiPension(genre);
  int64_t compte = 0;
  // Clearing the lowest set bit at each turn visits just the weeks present in the mask, in
  // ascending order. The other week loops here use the same idiom.
  for (uint64_t s = Semaines(semaines); s; s &= s - 1) {
    const int w = std::countr_zero(s);
    for (int32_t rang = 0; rang < jours.Nombre(); ++rang) {
      const int32_t jour = jours.JourDIndice(rang);
      // When the rate is on available places, an uncounted holiday removes the whole day at once.
      // Its slots are then skipped, or the places left out on that day would be removed twice.
      if (!options.joursFeries && !options.surTotalite && JourFerie(jour, w)) {
        compte += parJour;
        continue;
      }
      // The lunch allowance starts afresh for each day. It is 0 when working on the totality,
      // since the lunch break is not deducted in that mode and every left-out place must count.
      uint32_t allocation = options.surTotalite ? 0 : DureeDejeuner();
      for (uint32_t slot = 0; slot < parJour; ++slot) {
        if (!PlaceGrilleNonComptabilisee(uint32_t(rang) * parJour + slot)) continue;
        // NombrePlacesIndisponibles already deducts the full lunch duration for these genres.
        // Left-out places inside the lunch window are therefore absorbed up to that duration: with
        // a lunch of 4 places and 6 marked slots in the window, only 2 are counted here.
        if (dp && dp->Debut <= slot && slot < dp->Fin && allocation > 0) {
          --allocation;
          continue;
        }
        ++compte;
      }
    }
  }
  return compte;
}

int64_t NombrePlacesIndisponibles(uint32_t ressource, const D& semaines, const TypeOptionsOccupation& options) {
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return 0;
  const uint32_t parJour = PlacesParJour() ? PlacesParJour() : 1;
  const uint64_t w = Semaines(semaines);
  const uint32_t duree = DureeDejeuner();
  // The lunch allowance left per working day and week.
  std::array<std::array<uint32_t, 53>, 7> allocations;
  // The allowance is shared by all the unavailabilities read below, so two of them on the same day
  // and week cannot each absorb a whole lunch.
  for (auto& jour : allocations) jour.fill(duree);
  // A TD group or option is unavailable when its diploma is.
  uint32_t lue = ressource;
  // From here on, the unavailabilities and their lunch window are those of lue, while the final
  // lunch deduction still uses the genre of the resource asked for.
  if (r.genre == G::TD || r.genre == G::Option) lue = TRessource::RessourceDeReference(ressource);
  const uint8_t g = uint8_t(TRessource::Genre(lue));
  const TParametresDemiPension* dpLue = DemiPension(g);
  int64_t compte = 0;
  if (XiDisponibiliteRessource)
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(lue, w)) {
      TypeDisponibiliteXi d{};
      if (!XiLireDans(XiDisponibiliteRessource, n, &d) || d.Genre != GRDisponibilite) continue;
      const uint64_t v = d.Domaine & w & D::MasqueSemaines;
      const int64_t nv = Nombre(v);
      // The end of the range is included, and is brought back to the last place of the grid when
      // the record goes beyond it.
      const uint32_t fin = std::min<uint32_t>(d.PlaceFin, NombrePlaces() ? NombrePlaces() - 1 : 0);
      int64_t feriees = 0;
      int64_t jourPrecedent = -1;
      for (uint32_t q = d.PlaceDebut; q <= fin && d.PlaceDebut <= d.PlaceFin; ++q) {
        // Places left out by the user belong to NombrePlacesExclues. Counting them here as well
        // would subtract them twice in NombrePlacesDisponibles.
        if (PlaceGrilleNonComptabilisee(q)) continue;
        const uint32_t t = q / parJour;
        // Holidays depend on the weekday alone, so they are looked up again only when the day
        // changes. The count stays at 0 when holidays are to be counted.
        if (int64_t(t) != jourPrecedent && !options.joursFeries) feriees = Nombre(SemainesFerieesDuJour(JourDeLaPlace(q), v));
        jourPrecedent = t;
        if (dpLue && t < 7) {
          const uint32_t slot = q % parJour;
          for (uint64_t s = v; s; s &= s - 1) {
            const int sem = std::countr_zero(s);
            // The whole day was already removed for this week as a holiday by NombrePlacesExclues.
            // Skipping it also leaves its lunch allowance untouched.
            if (!options.joursFeries && JourFerie(JourDeLaPlace(q), sem)) continue;
            // An unavailable place in the lunch window first uses up the allowance, because the
            // lunch itself is added in full at the end. With a lunch of 4 places and a window of 6
            // unavailable ones, 2 are counted here and 4 there, which makes 6.
            if (dpLue->Debut <= slot && slot < dpLue->Fin && allocations[t][size_t(sem)] > 0)
              --allocations[t][size_t(sem)];
            else
              ++compte;
          }
        } else {
          compte += nv - feriees;
        }
      }
    }
  if (DemiPension(uint8_t(r.genre))) {
    const int64_t joursOuvres = TTempsVT::JoursOuvres().Nombre();
    // One lunch is deducted for each working day that is not a holiday. Over 2 weeks of 5 days
    // with one holiday, a lunch of 4 places removes 4 * (10 - 1) = 36 places.
    const int64_t feries =
        options.joursFeries ? 0 : NombreJoursOuvresFeries(semaines, TTempsVT::PremiereDate(), TTempsVT::DerniereDate());
    return int64_t(duree) * (Nombre(w) * joursOuvres - feries) + compte;
  }
  return compte;
}

int64_t NombrePlacesDisponibles(uint32_t ressource, const D& semaines, const TypeOptionsOccupation& options) {
  TypeRessourceXi r{};
  const uint8_t genre = TRessource::Lire(ressource, r) ? uint8_t(r.genre) : 0xFF;
  // On the totality, only the left-out places are removed. Unavailabilities, lunch and the
  // resource's hour limits play no part.
  if (options.surTotalite) return NombrePlacesTotales(semaines) - NombrePlacesExclues(semaines, genre, options);
  int64_t disponibles = 0;
  // The weeks are treated one at a time because the limits below are weekly, and so that an
  // overfull week gives 0 instead of eating into the free places of the others.
  for (uint64_t s = Semaines(semaines); s; s &= s - 1) {
    const D semaine = D::Plage(std::countr_zero(s), std::countr_zero(s));
    const int64_t t = NombrePlacesTotales(semaine);
    const int64_t x = NombrePlacesExclues(semaine, genre, options);
    const int64_t u = NombrePlacesIndisponibles(ressource, semaine, options);
    if (u + x >= t) continue;
    int64_t libres = t - x - u;
    // A limit of 0 means no limit. With 50 places, 5 left out and 10 unavailable, 35 remain, and a
    // weekly limit of 30 brings this down to 30. The daily limit is applied over all the working
    // days together, not day by day.
    if (r.maxHeuresHebdo > 0) libres = std::min<int64_t>(libres, r.maxHeuresHebdo);
    if (r.maxHeuresJour > 0) libres = std::min<int64_t>(libres, int64_t(r.maxHeuresJour) * TTempsVT::JoursOuvres().Nombre());
    disponibles += libres;
  }
  return disponibles;
}

// A room record standing for several rooms is a group, and its volume is then a number of rooms.
// An unreadable resource is not a group.
bool EstGroupeDeSallesOccupation(uint32_t ressource) {
  TypeRessourceXi r{};
  return TRessource::Lire(ressource, r) && r.genre == G::Salle && r.salle.nombreSalles > 1;
}

namespace {

// The largest number of the group's rooms used at once over the weeks (a
// course of the group itself counts one), at the places not left out (all of
// them when asked).
int64_t PicGroupe(uint32_t groupe, const D& semaines, bool horsExclues) {
  const uint32_t places = NombrePlaces();
  if (!places) return 0;
  TCardinalDynArray salles;
  TSalle::SallesDuGroupe(groupe, salles);
  // The group is treated as one more room, so that courses attached to it directly and not to one
  // of its rooms enter the count.
  salles.push_back(groupe);
  const uint64_t w = Semaines(semaines);
  // One counter per week and place, laid out week after week. Week numbers index it directly,
  // hence 53 rows.
  std::vector<uint32_t> comptes(size_t(53) * places, 0);
  for (uint32_t salle : salles) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(salle, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      TypeCoursXi c{};
      if (!TRelationCours::Lire(n, l) || l.ressource != salle || !TCours::Lire(l.cours, c)) continue;
      if (!EstPlace(c.etat) || c.place >= places || c.parente == uint8_t(TypeParenteCours::CoursPere)) continue;
      // A use counts only in the weeks common to the relation, the placed course and the request.
      // Dropping one of the three would count rooms in weeks where the course does not hold them.
      for (uint64_t s = l.semaines & Semaines(c.domaineCours.semaines) & w; s; s &= s - 1) {
        const size_t sem = size_t(std::countr_zero(s));
        for (uint32_t q = c.place; q < c.place + c.duree && q < places; ++q) ++comptes[sem * places + q];
      }
    }
  }
  // The peak is the highest single counter, not a sum: three rooms busy at the same place in the
  // same week give 3, and the same three rooms busy at different times give 1.
  uint32_t pic = 0;
  for (uint32_t q = 0; q < places; ++q) {
    if (horsExclues && PlaceGrilleNonComptabilisee(q)) continue;
    for (uint64_t s = w; s; s &= s - 1) pic = std::max(pic, comptes[size_t(std::countr_zero(s)) * places + q]);
  }
  return pic;
}

}  // namespace

int64_t VolumeRessourceSurSemaines(uint32_t ressource, const D& semaines, const TypeOptionsOccupation& options) {
  if (!TRessource::Existe(ressource)) return 0;
  // For a group the return value is a number of rooms, not minutes. Callers that format it must
  // make the same distinction.
  if (EstGroupeDeSallesOccupation(ressource)) return PicGroupe(ressource, semaines, true);
  int64_t volume = 0;
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessource(ressource, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi l{};
    TypeCoursXi c{};
    if (!TRelationCours::Lire(n, l) || l.ressource != ressource || !(l.semaines & Semaines(semaines))) continue;
    if (!TCours::Lire(l.cours, c) || c.parente == uint8_t(TypeParenteCours::CoursPere)) continue;
    // A course contributes only in the weeks shared by its relation to the resource, its potential
    // domain and the request. The placed domain is applied further down, in
    // RepartirCoursSurSemaines.
    const uint64_t y = l.semaines & Semaines(c.domainePotentiel.semaines) & Semaines(semaines);
    volume += VolumeOccupeCoursSurSemaines(c, D::DepuisEntier64(y), options);
  }
  return volume;
}

int64_t VolumeRessourceSemaine(int semaine, uint32_t ressource, const TypeOptionsOccupation& options) {
  if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) return 0;
  return VolumeRessourceSurSemaines(ressource, D::Plage(semaine, semaine), options);
}

int64_t VolumeRessourceSemaine(int semaine, uint32_t ressource) {
  // The week's volume leaves holidays out, whatever the user counts elsewhere.
  TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  options.joursFeries = false;
  return VolumeRessourceSemaine(semaine, ressource, options);
}

// ---- Texts ----------------------------------------------------------------------------------------

std::string SecondesVersTexteMinutes(int64_t secondes, const std::string& separateur) {
  const bool negatif = secondes < 0;
  int64_t s = negatif ? -secondes : secondes;
  // A remainder of exactly 30 seconds is dropped and 31 rounds up: 5430 seconds give 90 minutes,
  // 5431 give 91. The sign was set aside first, so negative durations round the same way.
  int64_t minutes = s / 60 + (s % 60 > 30 ? 1 : 0);
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%s%lld%s%02lld", negatif ? "-" : "", static_cast<long long>(minutes / 60),
                separateur.c_str(), static_cast<long long>(minutes % 60));
  return tampon;
}

std::string TexteTauxOccupation(uint32_t ressource, int64_t volume, const D& semaines, int mode,
                                const std::string& separateur, bool formeMinutes, bool formeDecimale,
                                const TypeOptionsOccupation& options) {
  TypeRessourceXi r{};
  // Room records other than single rooms show the bare number, whatever the mode or form asked
  // for. A room count of 0 falls in this case too, unlike in EstGroupeDeSallesOccupation.
  if (TRessource::Lire(ressource, r) && r.genre == G::Salle && r.salle.nombreSalles != 1)
    return Format("%2lld", volume);
  const std::string sep = separateur.empty() ? LibelleHeure_RS_Separateur.Texte() : separateur;
  const auto texte = [&](int64_t secondes) {
    // The decimal form wins when both forms are asked for; the separator serves only when neither
    // is.
    if (formeDecimale) return SecondesVersTexte(secondes, true, ",");
    if (formeMinutes) return SecondesVersTexteMinutes(secondes, " ");
    return SecondesVersTexte(secondes, false, sep);
  };
  const std::string duree = texte(volume * 60);
  // Any mode other than 0 and 1 needs the duration alone, so the costly count of available places
  // is avoided.
  if (mode != 0 && mode != 1) return duree;
  const uint32_t h = PlacesParHeure();
  const int64_t a = NombrePlacesDisponibles(ressource, semaines, options);
  // Available places are turned into seconds: 30 places at 4 per hour give 27000. A volume of 225
  // minutes then gives 225 * 6000 / 27000 = 50 percent in mode 1, where 6000 combines 60 seconds
  // and the factor 100. Mode 0 shows both durations side by side.
  const int64_t f = h ? a * 3600 / h : 0;
  if (mode == 1) {
    if (f <= 0) return "-";
    // volume × 6000 ÷ F: the nearest integer, halves to even.
    return Format("%3lld", static_cast<long long>(std::nearbyint(double(volume) * 6000.0 / double(f)))) + " %";
  }
  return duree + "/" + texte(f);
}

std::string TexteHintTauxOccupation(bool avecRatio, bool avecNonPlaces, const TypeOptionsOccupation& options) {
  std::string liste;
  const auto ajouter = [&liste](const TChaineRessource& cle) {
    if (!liste.empty()) liste += " - ";
    liste += cle.Texte();
  };
  if (avecRatio) ajouter(options.surTotalite ? SupTauxOccupationRatioTotale : SupTauxOccupationRatioDispo);
  ajouter(options.joursFeries ? SupTauxOccupationHintJoursFeries : SupTauxOccupationHintNonJoursFeries);
  if (avecNonPlaces)
    ajouter(options.coursNonPlaces ? SupTauxOccupationHintCoursNonPlaces : SupTauxOccupationHintNonCoursNonPlaces);
  return SupTauxOccupationCalculFonction.Texte() + "\r\n" + liste;
}

std::string TexteInfoFantomeVolume(int semaine, uint32_t ressource) {
  if (!TRessource::Existe(ressource)) return {};
  const int64_t v = VolumeRessourceSemaine(semaine, ressource);
  // The value is a number of rooms for a group and minutes otherwise, so the label and the format
  // must change together.
  if (EstGroupeDeSallesOccupation(ressource)) return EcranSupPicDOccupation.Texte() + " : " + Format("%2lld", v);
  return SupConstVolumeHoraire.Texte() + " : " + SecondesVersTexteMinutes(v * 60, " ");
}

// ---- Recalculation ----------------------------------------------------------------------------

namespace {

// The resource being written back: its own write marks nothing.
uint32_t& RessourceEnCalcul() {
  static uint32_t n = 0;
  return n;
}

// The first weekly and monthly tables carry minutes under the course's first weighting; the second
// ones carry them under both weightings in turn.
struct TRepartition {
  TFixedArrayOfValeurHebdomadaire s1, s2;
  TFixedArrayOfValeurMensuelle m1, m2;
};

void Ajouter(TFixedArrayOfValeurHebdomadaire& s, int semaine, int32_t v) { s.Ecrire(semaine, s.Lire(semaine) + v); }
void Ajouter(TFixedArrayOfValeurMensuelle& m, int32_t mois, int32_t v) { m.Ecrire(mois, m.Lire(mois) + v); }

// A course's minutes week by week and month by month, weighted for the
// teacher's family cumulations.
void RepartirVolumeCours(const TypeCoursXi& c, uint64_t y, const TypeOptionsOccupation& options, TRepartition& r) {
  // The caller reuses one structure for all the courses, so it must be emptied here or the minutes
  // of the previous course would be added again.
  r = TRepartition{};
  uint64_t s;
  int64_t k, e = 0;
  uint64_t feriees = 0;
  const bool place = c.place < NombrePlaces();
  if (place) {
    s = y & Semaines(c.domaineCours.semaines);
    k = MinutesDePlaces(c.duree);
    feriees = SemainesFerieesDuJour(JourDeLaPlace(c.place), s);
  } else if (c.coursMobile) {
    // An unplaced mobile course spreads its total over its potential weeks, as
    // RepartirCoursSurSemaines does. With no potential week the tables stay at zero.
    s = y & Semaines(c.domainePotentiel.semaines);
    const int64_t p = NombreSemainesDomaine(c.domainePotentiel.semaines);
    if (p == 0) return;
    const int64_t t = MinutesDePlaces(c.duree) * int64_t(c.nombreSemaines);
    k = t / p;
    e = t % p;
  } else {
    // Neither placed nor mobile: the course carries its full duration in each week of its domain,
    // with no remainder.
    s = y & Semaines(c.domaineCours.semaines);
    k = MinutesDePlaces(c.duree);
  }
  if (!options.joursFeries) s &= ~feriees;
  // The first e weeks that remain take one minute more and leave s, so that the two calls to
  // remplir never touch the same week.
  const uint64_t en = PremiersBitsSemaines(s, e);
  s &= ~en;
  const uint32_t p1 = ValeurPonderation(c.ponderation), p2 = ValeurPonderation(c.ponderationT2);
  const auto remplir = [&](uint64_t semaines, int64_t minutes) {
    // A weight of 36000 leaves the minutes unchanged. The second weighting applies to the result
    // of the first: 60 minutes with weights 54000 and 18000 give 90, then 45.
    const int32_t k1 = MulDiv(minutes, p1, 36000), k2 = MulDiv(k1, p2, 36000);
    for (uint64_t x = semaines; x; x &= x - 1) {
      const int w = std::countr_zero(x);
      Ajouter(r.s1, w, k1);
      Ajouter(r.s2, w, k2);
      // The month comes from the real day of a placed course. An unplaced one has no weekday, so
      // the date 7 * (w - 1) days after the base's first date stands in: week 3 is 14 days later.
      const TDateTime date = place ? TJourVT::DateJourSemaine(JourDeLaPlace(c.place), w, TTempsVT::PremiereDate())
                                   : TTempsVT::PremiereDate() + 7.0 * (w - 1);
      // Week 52 is never booked in month 1, where it would mix with the start of the year; it goes
      // to the thirteenth month.
      const int32_t mois = w == 52 && MoisDepuisDebut(date) == 1 ? 13 : MoisDepuisDebut(date);
      Ajouter(r.m1, mois, k1);
      Ajouter(r.m2, mois, k2);
    }
  };
  remplir(s, k);
  if (en) remplir(en, k + 1);
}

}  // namespace

void RecalculerVolumesRessource(uint32_t ressource) {
  // The mark is removed before anything else, so a resource that cannot be read does not stay
  // waiting.
  SupprimerIndice(RessourcesAMettreAJour().Ressources, ressource);
  TypeRessourceXi r{};
  if (!XiRessource || !TRessource::Lire(ressource, r)) return;
  const TypeOptionsOccupation options = OptionsOccupationUtilisateur();
  const uint64_t periode = Semaines(options.periode);
  if (r.genre == G::Salle && r.salle.nombreSalles > 1) {
    // Both peaks include the places the user left out, unlike the weekly figure of
    // VolumeRessourceSurSemaines. The first total covers the full year and the second the
    // processing period, whatever the annual setting.
    r.total1 = uint32_t(PicGroupe(ressource, DomainePlein, false));
    r.total2 = uint32_t(PicGroupe(ressource, options.periode, false));
  } else {
    const bool professeur = r.genre == G::Professeur;
    const bool cumuls = professeur && XiCumulFamille && !FamillesCumulees().empty();
    if (cumuls) {
      // Resetting the cumulations works on the table's current record, so the resource must be
      // made current first. The position is saved and restored around it to leave the caller's own
      // walk through the table undisturbed. The reset must come before the loop, which only adds.
      EmpilerPositionRessource();
      if (XiLire(XiRessource, ressource)) RemettreAZeroCumulsRessourceCourante();
      DepilerPositionRessource();
    }
    int64_t p = 0, a = 0, wp = 0, wa = 0;
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(ressource, relations);
    TRepartition repartition;
    for (uint32_t n : relations) {
      TypeRelationCoursXi l{};
      TypeCoursXi c{};
      if (!TRelationCours::Lire(n, l) || l.ressource != ressource || !(l.semaines & D::MasqueSemaines)) continue;
      if (!TCours::Lire(l.cours, c) || c.parente == uint8_t(TypeParenteCours::CoursPere)) continue;
      const uint64_t y = l.semaines & Semaines(c.domainePotentiel.semaines);
      const uint64_t q = y & periode;
      // v is the volume over the processing period and vy over all the weeks of the relation. They
      // are kept apart to the end because the annual setting decides which is stored first.
      const int64_t v = VolumeCoursSurSemaines(c, D::DepuisEntier64(q), options.coursNonPlaces, options);
      const int64_t vy = VolumeCoursSurSemaines(c, D::DepuisEntier64(y), options.coursNonPlaces, options);
      p += v;
      a += vy;
      if (!professeur) continue;
      const uint32_t poids = ValeurPonderation(c.ponderation);
      // The weighting is truncated course by course, before the sum. Weighting the final total
      // instead could give a slightly different service.
      const int32_t pv = MulDiv(v, poids, 36000), py = MulDiv(vy, poids, 36000);
      wp += pv;
      wa += py;
      if (!cumuls) continue;
      RepartirVolumeCours(c, y, options, repartition);
      // The cumulations are again added to the current record. It is read anew for each course
      // because the work in between may have moved the cursor.
      EmpilerPositionRessource();
      if (XiLire(XiRessource, ressource))
        AjouterCumulsCoursRessourceCourante(c.matiere, repartition.s1, repartition.s2, repartition.m1,
                                            repartition.m2, int32_t(v), int32_t(vy), pv, py);
      DepilerPositionRessource();
    }
    // The annual setting swaps the roles of the two totals: the year comes first when it is on,
    // the period when it is off. The teacher's weighted totals follow the same order.
    const bool annuel = PortsTables().ApportEnAnnuel && PortsTables().ApportEnAnnuel();
    r.total1 = uint32_t(annuel ? a : p);
    r.total2 = uint32_t(annuel ? p : a);
    if (professeur) {
      r.prof.serviceFait = int32_t(annuel ? wa : wp);
      r.prof.totalProfesseur2 = int32_t(annuel ? wp : wa);
    }
  }
  // Straight into the store: working values, never journalled nor heard by the table's hooks.
  const uint32_t avant = std::exchange(RessourceEnCalcul(), ressource);
  EmpilerPositionRessource();
  XiModifierArticle(XiRessource, ressource, &r);
  DepilerPositionRessource();
  RessourceEnCalcul() = avant;
}

int32_t RecalculerVolumesRessourceCourante() {
  // Works on the record under the table's cursor, which the caller must have placed. The signature
  // is the one the waiting set expects for its processing function.
  if (XiRessource) RecalculerVolumesRessource(XiArticleCourant(XiRessource));
  return 0;
}

void RecalculerVolumesToutesRessources() {
  if (!XiRessource) return;
  // The list of cumulated families must be ready first, because RecalculerVolumesRessource
  // consults it to decide whether a teacher's cumulations are kept.
  InitialiserFamillesCumulees();
  // The numbers are collected before any recalculation. Recalculating inside the walk would move
  // the cursor and rewrite records in the table being walked.
  std::vector<uint32_t> numeros;
  EmpilerPositionRessource();
  for (bool encore = XiPremier(XiRessource, 0); encore; encore = XiSuivant(XiRessource, 0))
    numeros.push_back(XiArticleCourant(XiRessource));
  DepilerPositionRessource();
  for (uint32_t n : numeros) RecalculerVolumesRessource(n);
}

// ---- Waiting resources --------------------------------------------------------------------------

TypeRessourcesAMettreAJour& RessourcesAMettreAJour() {
  static TypeRessourcesAMettreAJour r{"mettre à jour", RecalculerVolumesRessourceCourante, {}};
  return r;
}

void MarquerRessourceAMettreAJour(uint32_t ressource) {
  // Number 0 stands for no resource and is dropped here, so callers can pass on the result of a
  // lookup untested.
  if (ressource == 0 || ressource == RessourceEnCalcul()) return;
  AjouterIndice(RessourcesAMettreAJour().Ressources, ressource);
}

void MarquerRessourceEtPrincipaleAMettreAJour(uint32_t ressource) {
  MarquerRessourceAMettreAJour(ressource);
  TypeRessourceXi r{};
  if (!TRessource::Lire(ressource, r)) return;
  // The totals of a group or option and those of its reference resource can both be affected by
  // one change, so both are marked. The same goes for a room and its group just below, whose peak
  // depends on its rooms.
  if (r.genre == G::TD || r.genre == G::Option) MarquerRessourceAMettreAJour(TRessource::RessourceDeReference(ressource));
  if (r.genre == G::Salle) MarquerRessourceAMettreAJour(TSalle::GroupeDeLaSalle(ressource));
}

void MarquerRessourcesAMettreAJour(const TCardinalDynArray& ressources) {
  for (uint32_t n : ressources) MarquerRessourceEtPrincipaleAMettreAJour(n);
}

namespace {
// Every resource the course holds, with its main one: what a change of the
// course may change.
void MarquerRessourcesDuCoursAMettreAJour(uint32_t cours) {
  PourChaqueRelationDuCours(cours, [](uint32_t, const TypeRelationCoursXi& r) {
    MarquerRessourceEtPrincipaleAMettreAJour(r.ressource);
  });
}
}  // namespace

int32_t MarquerRessourceCouranteAMettreAJour() {
  if (!XiRessource) return 0;
  const uint32_t n = XiArticleCourant(XiRessource);
  MarquerRessourceAMettreAJour(n);
  // Only a room passes its mark on here, to its group. Groups and options do not reach their
  // reference resource by this path, unlike in MarquerRessourceEtPrincipaleAMettreAJour.
  if (TRessource::Genre(n) == G::Salle) MarquerRessourceAMettreAJour(TSalle::GroupeDeLaSalle(n));
  return 0;
}

void RetirerRessourceCouranteAMettreAJour() {
  if (XiRessource) SupprimerIndice(RessourcesAMettreAJour().Ressources, XiArticleCourant(XiRessource));
}

void MettreAJourRessourceSiNecessaire(uint32_t ressource) {
  TypeRessourcesAMettreAJour& a = RessourcesAMettreAJour();
  // Recalculates one resource on demand, and only if it is waiting. The recalculation removes its
  // mark, so a second call does nothing until the resource is marked again.
  if (!a.Traitement || !ContientIndice(a.Ressources, ressource) || !TRessource::Existe(ressource)) return;
  RecalculerVolumesRessource(ressource);
}

void MettreAJourRessourceCouranteSiNecessaire() {
  if (XiRessource) MettreAJourRessourceSiNecessaire(XiArticleCourant(XiRessource));
}

void MettreAJourRessources(bool) {
  // Once at a time: a step that pumps events must not start another update.
  static bool enCours = false;
  if (enCours || !XiRessource) return;
  // The destructor lowers the flag on every way out, exceptions included. Otherwise one failed
  // update would block all the later ones.
  struct TGarde {
    TGarde() { enCours = true; }
    ~TGarde() { enCours = false; }
  } garde;
  TypeRessourcesAMettreAJour& a = RessourcesAMettreAJour();
  EmpilerPositionRessource();
  // The count is read again at each turn, so resources marked during the update are treated in the
  // same run.
  while (a.Ressources.Nombre > 0) {
    // The last (largest) number first; one that cannot be read leaves the set anyway.
    const uint32_t n = IndiceA(a.Ressources, a.Ressources.Nombre);
    if (TRessource::Existe(n)) RecalculerVolumesRessource(n);
    SupprimerIndice(a.Ressources, n);
  }
  DepilerPositionRessource();
}

void InstallerTauxOccupation() {
  InstallerPlacesNonComptabilisees();
  // The port is copied, changed in one member and installed again, which keeps the functions that
  // others have already set. The same is done below for the availabilities and the configuration.
  TypePortRessources ressources = PortRessources();
  ressources.ValeursARafraichir = MarquerRessourceAMettreAJour;
  InstallerPortRessources(std::move(ressources));
  TypePortDisponibilites disponibilites = PortDisponibilites();
  disponibilites.AjouterRessourceAMettreAJour = MarquerRessourceAMettreAJour;
  InstallerPortDisponibilites(std::move(disponibilites));
  // A course relation made or removed stamps its course, whose hook below
  // marks the course's resources: the relations' own hook stays empty (filled,
  // it would make the relation work the course's mark out a second time).
  // A course changed, created or deleted: the resources it holds (read
  // before a change, after a creation).
  CrochetsCours().RafraichirRessourcesDuCours = [](TNetCours&, uint32_t cours) {
    MarquerRessourcesDuCoursAMettreAJour(cours);
  };
  // A holiday changed: every resource's values may change.
  InstallerRafraichissementJoursFeries([] {
    if (!XiRessource) return;
    // This walk only marks; the recalculation waits for the next update. The position is restored
    // afterwards because the hook can be called while someone else is using the cursor.
    EmpilerPositionRessource();
    for (bool encore = XiPremier(XiRessource, 0); encore; encore = XiSuivant(XiRessource, 0))
      MarquerRessourceCouranteAMettreAJour();
    DepilerPositionRessource();
  });
  // A subject's classification changed: the resources of its courses (their
  // family cumulations follow the subject's families).
  InstallerMiseAJourClassementMatiere([](uint32_t matiere) {
    // The walk through a subject's courses is supplied by a port that may be empty, in which case
    // nothing is marked.
    if (!PortsTables().ParcourirCoursDeMatiere) return;
    PortsTables().ParcourirCoursDeMatiere(
        matiere,
        [](void*) {
          // The course is taken from the cursor of the course table, so this function relies on
          // the walk making each course current before calling it.
          MarquerRessourcesDuCoursAMettreAJour(XiArticleCourant(XiCours));
          return false;
        },
        nullptr);
  });
  TPortsConfiguration configuration = PortsConfiguration();
  configuration.RecalculerTauxOccupation = [](const std::string&) { CalculerTauxOccupationRessources(); };
  InstallerPortsConfiguration(std::move(configuration));
  // The program's recalculation: every resource first, then what the screens
  // installed (their open displays), whichever registration ran first.
  const TCrochetEcran ecrans = InstallerCalculTauxOccupationRessources({});
  // The earlier hook is captured by value, so it outlives this function. It may be empty, hence
  // the test before the call. Displays run last so that they read totals already stored.
  InstallerCalculTauxOccupationRessources([ecrans] {
    RecalculerVolumesToutesRessources();
    if (ecrans) ecrans();
  });
}

// Both functions act on the set of waiting numbers alone; no volume is recalculated, so call
// MettreAJourRessources first if the marks still matter.
void ReinitialiserRessourcesAMettreAJour() { ReinitialiserIndices(RessourcesAMettreAJour().Ressources); }
void LibererRessourcesAMettreAJour() { LibererIndices(RessourcesAMettreAJour().Ressources); }

}  // namespace vt
