#pragma once
// How much of its time a resource (teacher, diploma, TD group, option, room)
// spends in courses: the minutes of a course over some weeks, the places of
// a week left to a resource, the two occupation values kept on every
// resource record (a room group keeps its peaks: how many of its rooms are
// used at once), a teacher's weighted volumes and the feed of its family
// cumulations, and the texts of those values: a duration, a duration over
// the available duration, or a percentage.
//
// Also the set of places of the week the user leaves out of the rates, with
// its block of the user's parameters stream (a 32-bit length, 1008, then one
// byte per place, Monday's places first, nonzero for a place left out), and
// the resources whose values are stale: table hooks mark them, a list row
// or the end of a course operation recomputes them.
//
// Minutes are whole; every product is taken in 64 bits. No widgets.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/services/Version.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"

namespace vt {

class TStream;
struct TypeCoursXi;

// ---- Rounding ----------------------------------------------------------------------------------

// The nearest integer to n / d (d > 0), a half going to the even integer; 0 for d <= 0.
int64_t ArrondiPair(int64_t numerateur, int64_t denominateur);
// Minutes as "12h05".
std::string TexteHeuresMinutes(int64_t minutes);
// The rate of M minutes over A places: nearest(((h × M) div 60) × 100 ÷ A).
int64_t TauxOccupationMinutes(int64_t minutes, uint32_t placesParHeure, int64_t placesDisponibles);

// ---- Places left out of the rates ---------------------------------------------------------------

inline constexpr uint32_t TaillePlacesNonComptabilisees = 1008;
using TypePlacesNonComptabilisees = std::array<uint8_t, TaillePlacesNonComptabilisees>;

TypePlacesNonComptabilisees& PlacesNonComptabilisees();
// Place of the week: day (0 Monday .. 6 Sunday) × places per day + place of the day.
bool PlaceNonComptabilisee(const TypePlacesNonComptabilisees& places, uint32_t place);
void MarquerPlaceNonComptabilisee(TypePlacesNonComptabilisees& places, uint32_t place, bool nonComptee);
// A place of the grid (working day index × places per day + slot) as the
// set counts it: by its weekday.
uint32_t PlaceDeLaSemaine(uint32_t placeGrille);
bool PlaceGrilleNonComptabilisee(uint32_t placeGrille);

// The stream block. From 4.0.4 on a length comes first: false (and the places
// emptied) when it is not 1008 or announces more bytes than remain; the block
// is then passed over when it fits. Before 4.0.4 the 1008 bytes come bare.
bool LirePlacesNonComptabilisees(TStream& flux, const TypeVersion& version);
bool LirePlacesNonComptabilisees(TStream& flux);
void EcrirePlacesNonComptabilisees(TStream& flux);
// Fills the stream section of the user's parameters that carries the places.
void InstallerPlacesNonComptabilisees();

// ---- Options --------------------------------------------------------------------------------------

// The user's occupation options, passed down rather than changed in place
// (a ghost text counts without holidays and leaves the stored choice alone).
struct TypeOptionsOccupation {
  bool joursFeries = false;     // public holidays count
  bool coursNonPlaces = true;   // unplaced courses count
  bool surTotalite = true;      // rates over every place not left out, else over the resource's own
  TypeDomaineHebdomadaire periode = DomainePlein;  // the user's work period
};
TypeOptionsOccupation OptionsOccupationUtilisateur();

// ---- Volumes ------------------------------------------------------------------------------------

// Minutes of an unplaced course in one of its potential weeks: its minutes
// spread evenly, the remainder one minute at a time on the first weeks; 0
// outside them, without potential weeks or without places per hour.
int64_t MinutesCoursNonPlaceSemaine(const TypeCoursXi& c, int semaine);

// How a course's minutes fall on the weeks: `minutes` on each week of
// `semaines`, one more on each week of `enPlus` (an unplaced course spreads
// its total over its potential weeks, the remainder on the first ones). A
// placed course counts on the weeks given within its course weeks, losing
// its holiday weeks unless `joursFeries`; an unplaced one (counted only with
// `avecNonPlaces`) on those within its potential weeks. False when it counts
// on no week.
struct TypeRepartitionCours {
  uint64_t semaines = 0, enPlus = 0;
  int64_t minutes = 0;
};
bool RepartirCoursSurSemaines(const TypeCoursXi& c, uint64_t semaines, bool avecNonPlaces, bool joursFeries,
                              TypeRepartitionCours& repartition);

// Minutes of a course over the weeks. Unplaced ones count only when asked;
// a placed one loses its holiday weeks unless holidays count.
int64_t VolumeCoursSurSemaines(const TypeCoursXi& c, const TypeDomaineHebdomadaire& semaines, bool avecNonPlaces,
                               const TypeOptionsOccupation& options);
// The same under the user's unplaced-course choice, less the course's places
// left out of the rates.
int64_t VolumeOccupeCoursSurSemaines(const TypeCoursXi& c, const TypeDomaineHebdomadaire& semaines,
                                     const TypeOptionsOccupation& options);
// weeks × (duree × 60 ÷ places per hour); 0 without week.
int64_t VolumeDureeSurSemaines(const TypeDomaineHebdomadaire& semaines, uint32_t duree);
int64_t NombrePlacesTotales(const TypeDomaineHebdomadaire& semaines);
// Places left out of the rates over the weeks, for a resource of that genre
// (the lunch allowance of the kinds the lunch break concerns uses up the
// first excluded places of its window).
int64_t NombrePlacesExclues(const TypeDomaineHebdomadaire& semaines, uint8_t genre,
                            const TypeOptionsOccupation& options);
// Places of the resource that are unavailable over the weeks, lunch allowance
// included; a TD group or option reads its diploma's unavailabilities.
int64_t NombrePlacesIndisponibles(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                  const TypeOptionsOccupation& options);
// Places available to the resource over the weeks (the denominator of its rates).
int64_t NombrePlacesDisponibles(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                const TypeOptionsOccupation& options);

// Minutes of the resource in one week, holidays left out, or a room group's
// peak over the week's counted places.
int64_t VolumeRessourceSemaine(int semaine, uint32_t ressource);
int64_t VolumeRessourceSemaine(int semaine, uint32_t ressource, const TypeOptionsOccupation& options);
// Minutes of the resource's courses over the weeks (each course within its
// link's and potential weeks, its places left out of the rates taken off), or
// a room group's peak over the weeks' counted places.
int64_t VolumeRessourceSurSemaines(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                   const TypeOptionsOccupation& options);
// A room resource whose occupation values are peaks (2 rooms or more).
bool EstGroupeDeSallesOccupation(uint32_t ressource);

// ---- Texts ----------------------------------------------------------------------------------------

VT_TEXTE(SupConstVolumeHoraire, "Volume horaire")

// Seconds as hours, the separator and two-digit minutes; a remainder over 30
// seconds rounds up to the next minute.
std::string SecondesVersTexteMinutes(int64_t secondes, const std::string& separateur);

// An occupation value of the resource: mode 0 the volume "/" the available
// time, 1 a percentage ("-" without available place), else the volume alone.
// A room group's value is its peak, written "%2d". An empty separator is the
// user's hour character.
std::string TexteTauxOccupation(uint32_t ressource, int64_t volume, const TypeDomaineHebdomadaire& semaines,
                                int mode, const std::string& separateur, bool formeMinutes, bool formeDecimale,
                                const TypeOptionsOccupation& options);
// The hint of the occupation columns.
std::string TexteHintTauxOccupation(bool avecRatio, bool avecNonPlaces, const TypeOptionsOccupation& options);
// The ghost text of a week of a week-domain editor.
std::string TexteInfoFantomeVolume(int semaine, uint32_t ressource);

// ---- Recalculation ----------------------------------------------------------------------------

// The resource's two occupation values (the period's and the year's, in the
// order the teacher-status parameters ask), a teacher's weighted volumes and
// family cumulations; written back to the record without the table's hooks.
void RecalculerVolumesRessource(uint32_t ressource);
// On the current resource; 0 (a walker routine).
int32_t RecalculerVolumesRessourceCourante();
// Every resource, after a global change (options, weightings, a base read).
void RecalculerVolumesToutesRessources();

// ---- Resources waiting for their values -------------------------------------------------------

struct TypeRessourcesAMettreAJour {
  std::string Nom;
  std::function<int32_t()> Traitement;  // on the current resource
  TypeIndices Ressources;
};
TypeRessourcesAMettreAJour& RessourcesAMettreAJour();

void MarquerRessourceAMettreAJour(uint32_t ressource);
// The resource and its reference one (a TD's or option's diploma, a room's group).
void MarquerRessourceEtPrincipaleAMettreAJour(uint32_t ressource);
void MarquerRessourcesAMettreAJour(const TCardinalDynArray& ressources);
// A walker routine on the current resource; 0 to go on.
int32_t MarquerRessourceCouranteAMettreAJour();
void RetirerRessourceCouranteAMettreAJour();
// Before a row shows the current resource: its values, when they are stale.
void MettreAJourRessourceCouranteSiNecessaire();
void MettreAJourRessourceSiNecessaire(uint32_t ressource);
// Every waiting resource; with a progress window when asked.
void MettreAJourRessources(bool avancement);
void ReinitialiserRessourcesAMettreAJour();
void LibererRessourcesAMettreAJour();

// The table hooks that mark resources (resources, availabilities, course
// relations, courses), the apprenticeship-centre switch's recalculation and
// the program's recalculation of every resource, which the screens chain to.
void InstallerTauxOccupation();

}  // namespace vt
