#pragma once
// The export of the whole timetable to Verdane: seventeen dBase tables
// written into one folder. Verdane knows one set of student groups per course
// and week, so the run reshapes the timetable first (placed courses cut week
// by week, a group made for each course taught to several classes or parts),
// writes the tables, then undoes the reshaping. The whole run sits inside a
// transaction that is always rolled back: whatever happens (an exception, a
// placement calculation still running at the end), the base is left as it
// was; the groups the planner keeps are then made again from their list.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/temps/Jours.h"
#include "data/ressources/CompositionGroupes.h"
#include "domain/ParametresTaches.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

struct TypeTableDBase;

VT_TEXTE(ExportVerdane_RS_Echange, "Export automatique vers Verdane")

// A group made by the export: its name as stored and its members, sorted.
struct TGroupeEtComposition {
  std::string Nom;
  TCardinalDynArray Composition;
};
using TListeGroupesVerdane = std::vector<TGroupeEtComposition>;

// The steps of a run, each shown under its wait text by the windows.
enum TypeEtapeExportVerdane : int32_t {
  EEV_Preparation = 0,
  EEV_Ecriture = 1,
  EEV_Restauration = 2,
};

// What a run asks of the windows; each member may be empty: the step then
// runs bare, the groups are kept and the failure is only answered.
struct TypePortsExportVerdane {
  std::function<void(TypeEtapeExportVerdane etape, const std::function<void()>& routine)> Patienter;
  // Group handling "ask": false when the planner does not confirm (the
  // groups are kept); supprimer tells his choice.
  std::function<bool(bool& supprimer)> ConfirmerGroupes;
  // A table could not be written: the message, once at the end of the run.
  std::function<void(const std::string& erreur)> SignalerErreur;
};
TypePortsExportVerdane& PortsExportVerdane();

// The conversions of places and durations into minutes, on the grid of the
// open base and the start minute of its day.
struct TTempsVerdane {
  uint32_t minutesParPlace = 0;
  uint32_t placesParJour = 0;
  uint32_t nombrePlaces = 0;
  uint32_t minuteDebut = 0;
  TJoursOuvres jours;

  static TTempsVerdane DeLaBase();
  // -1 (0xFFFFFFFF) gives 0.
  uint32_t MinutesDeDuree(uint32_t places) const;
  // From the start of the week (Monday 0:00); a place at or past the number
  // of places (the course is not placed) gives 0xFFFFFFFF.
  uint32_t MinutesDePlace(uint32_t place) const;
};
// Hours and minutes of a start label ("08h30" → 510); minutes 0 when absent.
uint32_t MinuteDebutJournee(const std::string& libelle);

// The genre text of a resource as Verdane reads it (on the genre's 7 low bits).
const char* TexteGenreVerdane(uint8_t genre);

// A course cut week by week through the course service while it holds more
// than one week within weeks 1 to 52; the cuts of one week are appended to
// `cuts`, then the last cut. A refused cut leaves that cut whole.
void DecouperCoursParSemaine(uint32_t cours, std::vector<uint32_t>& coupes);

// One run: its date, the courses prepared, the temporary relations, the groups
// made and the start minute of the day. Run inside a transaction.
class TExportVerdane {
 public:
  TExportVerdane(std::string dossier, TDateTime date);

  // Cuts the placed courses that go out and gives the groups; each group made
  // is appended to `groupes`.
  void Preparer(TListeGroupesVerdane& groupes);
  // Writes the seventeen tables in order; the first table that fails stops
  // the writing: false, with its message.
  bool Ecrire(std::string& erreur);
  // The temporary relations deleted and the prepared courses compacted.
  void Restaurer();

  TDateTime Date() const noexcept { return date_; }
  const std::set<uint32_t>& CoursPrepares() const noexcept { return coursPrepares_; }
  // Whether a course goes into the course tables.
  bool CoursAExporter(uint32_t cours) const;

 private:
  void RegrouperRessourcesDuCours(uint32_t cours, TListeGroupesVerdane& groupes);
  void EcrireTable(int32_t numero);
  // The 1-based place of a record in its table's walking index (3); 0 for
  // none. The tables are read at the first rank asked of each, once a run:
  // nothing changes while they are written.
  uint32_t Rang(void* xi, uint32_t numero);

  std::string dossier_;
  TDateTime date_;
  std::set<uint32_t> coursPrepares_;
  std::set<uint32_t> relationsTemporaires_;
  std::set<uint32_t> groupesFaits_;
  TGroupesParComposition groupesParComposition_;
  TTempsVerdane temps_;
  // Whether each course judged by the course table goes out: the relation
  // table writes the relations of those, and judges each course once.
  std::unordered_map<uint32_t, bool> coursJuges_;
  std::unordered_map<const void*, std::unordered_map<uint32_t, uint32_t>> rangs_;
};

// The routine run inside a transaction of the current base that is rolled
// back on every way out, and inside the placement-calculation bracket, left
// before `apres` (so that the course wrappers compact again), still inside
// the transaction.
void ExecuterSansTrace(const std::function<void()>& routine, const std::function<void()>& apres = {});

// The tables' file names, in the order they are written.
extern const char* const TablesVerdane[17];

// The manual export: gestionGroupes 0 ask, 1 delete, 2 keep (PortsVerdane.h);
// a date outside the year becomes its first date. False when a table failed,
// with the message in erreur (also given to SignalerErreur).
bool ExporterVersVerdane(const std::string& dossier, int32_t gestionGroupes, TListeGroupesVerdane& groupes,
                         TDateTime date, std::string& erreur);
// The export after a save or at closing, as the settings ask: nothing unless
// active, on that event, with a known group handling and an existing folder.
// True when the tables were written; a run that failed is told through
// SignalerEchecEchangeAutomatique (the journal, the main window).
bool ExporterAutomatiquementVersVerdane(const TParametresExportAutoVerdane& parametres,
                                        TypeFrequenceImportExport evenement);
// The groups of the list made again by name, each with its members in order.
void RecreerGroupesVerdane(const TListeGroupesVerdane& groupes);

// Fills the windows' port of the manual export and the Verdane slot of the
// automatic exchanges.
void InstallerExportVerdane();

}  // namespace vt
