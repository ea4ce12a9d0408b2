#pragma once
// Short texts of a course for the lists, the course card, the prints and the
// exports (duration, headcount, rooms, last change ...), made from the
// current course of the course table; and the lessons of a course: one
// placed course on one of its weeks, with its date, its rank in the
// teaching and the programme content that falls on it.
//
// Dates are written in fixed formats of our own ("hh:nn:ss" for today,
// "dd/mm/yyyy hh:nn:ss" otherwise), never in the machine's locale, so that
// lists, prints and exports read the same everywhere.

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupConstNon_placé3, "Non placé")

// What the texts ask of later layers; an empty entry answers its default.
struct TypePortTextesCours {
  // The display label of a resource in a layout (default: its name).
  std::function<std::string(uint32_t ressource, int32_t disposition)> LibelleRessource;
  // The resource is closed to the user (default: never).
  std::function<bool(uint32_t ressource)> RessourceProtegee;
  // The headcount computed from the course's resources (default 0).
  std::function<uint32_t(uint32_t cours)> EffectifCalcule;
  // The display label of a subject in a layout (default: its label).
  std::function<std::string(uint32_t matiere, int32_t disposition)> LibelleMatiere;
  // The text of a weighting (default: empty).
  std::function<std::string(uint32_t ponderation)> TextePonderation;
  // The weeks as dates "au dd mmm", from the first to the last day given
  // (default: empty).
  std::function<std::string(uint64_t semaines, int32_t premierJour, int32_t dernierJour)> LibelleDomaineDates;
};
void InstallerPortTextesCours(TypePortTextesCours port);
const TypePortTextesCours& PortTextesCours();

// Set by the room texts when a room met is closed to the user; the screens
// read and clear it.
extern bool SalleProtegeeRencontree;

// Texts of the current course (XiCours); empty when there is none.
class TTextesCours {
 public:
  static std::string TexteDuree();
  static std::string TexteEffectif();
  static std::string TexteEffectifCalcule();
  static std::string TexteEffectifCours();
  // The rooms of the relations that meet the weeks, by their rank in the
  // names of the resource table; a room met n times in a row is written
  // once, followed by "(n)".
  static std::string TexteSalles(uint64_t semaines, int32_t disposition, bool separateurEnTete);
  static std::string TexteSallesNoms(uint64_t semaines);
  // Empty before 1 January 1995 (never modified); the time alone for today.
  static std::string TexteDateModification(double maintenant);
  static std::string TexteDateModification();
  static std::string TexteDerniereModification();
  // A father: empty; placed: the day's long name and the start hour (and the
  // end hour); not placed: "Non placé", except a course that cannot be placed.
  static std::string TexteJourHeure(bool avecFin);
  // The teachers over the weeks (those of the course too, unless mobile),
  // each once, in the layout.
  static std::string TexteEnseignants(uint64_t semaines, int32_t disposition);
  // Empty for subject 0 or 1 (no subject), else its label in layout 20.
  static std::string TexteMatiere();
  static std::string TextePonderation();
  static std::string TextePonderationT2();
  // The weeks asked that the course has, as dates: on its day when placed,
  // over the working week otherwise.
  static std::string TextePeriode(uint64_t semaines);
  // The teachers' identifiers over the weeks.
  static std::string TexteEnseignantsIdentifiants(uint64_t semaines);
  // The groups of the course over the weeks, or when it has none its
  // classes, TD and options, each in the layout of its kind.
  static std::string TextePublics(uint64_t semaines, int32_t dispositionClasses, int32_t dispositionAutres);
  // The owner's and the last modifier's user names in clear.
  static std::string TexteProprietaire();
  static std::string TexteDernierModificateur();
  static std::string TexteRegroupement();
  static std::string TexteTypologie();
  // The students of the course's groups, classes, TD and options whose
  // relations meet the weeks, each once: their names, or their civilities.
  static std::string TexteNomsEleves(uint64_t semaines);
  static std::string TexteCivilitesEleves(uint64_t semaines);

  // The lessons of the same teaching as course c on week w, by mode: 1 the
  // placed courses of its subject with the same groups and teachers on
  // their week, 2 the same groups only, 3 the courses of its first group (or
  // teacher) with the same groups and teachers. The rank of c's lesson among
  // them and the dates of the first and last; all 0 (the first date the
  // largest) for a course not placed.
  static int32_t NombreSeances(uint32_t cours, int32_t semaine, int32_t& rang, double& premiere, double& derniere,
                               int32_t mode);
  static int32_t RangSeance(uint32_t cours, int32_t semaine, int32_t mode);
};

std::string TexteEnseignantsCours(uint32_t cours, uint64_t semaines, int32_t disposition);
std::string TextePublicsCours(uint32_t cours, uint64_t semaines, int32_t dispositionClasses, int32_t dispositionAutres);
// The publics of the course on one week, rooms and teachers left out: its
// groups (with groups asked) or else its classes, TD and options, each in
// the layout of its kind; the kinds met are added to genres.
std::string TextePublicsSeance(uint32_t cours, int32_t semaine, bool avecGroupes, std::set<TypeGenreRessource>& genres,
                               int32_t dispositionClasses, int32_t dispositionAutres);

// The name of a grouping (8 characters); empty when absent.
std::string NomRegroupement(uint32_t regroupement);
std::string NomRegroupementCourant();

std::string TexteSallesCours(uint32_t cours, uint64_t semaines, int32_t disposition, bool separateurEnTete);
// A date-time in our fixed formats.
std::string TexteDateHeureFixe(double date);
std::string TexteHeureFixe(double date);

// ---- Lessons ----
// Placed: the course's day in the week plus its start time; not placed: the
// week's last working day plus 0.999. 0 for an absent course.
double DateSeance(uint32_t cours, int32_t semaine);
// The programme of the teaching service of the resource for the course's
// subject, teachers and classes on the week; 0 for a course not placed
// unless asked.
uint32_t ProgrammeSeance(uint32_t cours, int32_t semaine, uint32_t ressource, bool memeNonPlace);
// 1 + the placed lessons, dated before this one, of the courses of the same
// subject in which the resource takes part with the same classes.
int32_t RangSeanceProgramme(uint32_t cours, int32_t semaine, uint32_t ressource);
// The content of the programme that falls on that lesson; 0 when none.
uint32_t ContenuSeance(uint32_t cours, int32_t semaine, uint32_t ressource);
// The lesson's content of each teacher of the course on the week, in the
// teachers' order; a teacher without one adds nothing.
TCardinalDynArray ContenusDeLaSeance(uint32_t cours, int32_t semaine);
// The contents' names (each followed by " - " and its description when
// asked), joined by ", ".
std::string TexteDesContenus(const TCardinalDynArray& contenus, bool avecDescription);
// One of the contents has attached documents.
bool ContenusAvecDocuments(const TCardinalDynArray& contenus);
// The text of the lesson's contents (ContenusDeLaSeance, TexteDesContenus).
std::string TexteContenuSeance(uint32_t cours, int32_t semaine, bool avecDescription);
// A content of the lesson has attached documents.
bool SeanceADocuments(uint32_t cours, int32_t semaine);

}  // namespace vt
