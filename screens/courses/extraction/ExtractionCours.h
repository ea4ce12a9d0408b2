#pragma once
// The extraction of courses, without widgets: the extraction mark of a
// course and of its whole family, the criteria and the matching of a course,
// the walks in the three modes, the courses of a selection of subjects or
// resources, the named extractions, the marks kept in the per-user
// parameters. A father and all its sons always carry the same mark; walks
// over every course skip the sons, which follow their father. Every walk
// puts the course table's cursor back where it found it.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The Tag of the button or menu item that starts an extraction.
enum TypeModeExtraction : uint8_t { ME_Remplacer = 0, ME_Ajouter = 1, ME_Enlever = 2 };

// Bits of the named extractions in the course's working flags: 1 to 4 the
// user's families, 5 the unplaced courses, 6 the extraction kept during a
// room-group deployment.
inline constexpr uint8_t BitCoursDepositionnes = 5;
inline constexpr uint8_t BitExtractionDeploiement = 6;

struct TypeCriteresExtractionCours {
  // States: locked, placed, not placed, non-placeable, failed.
  bool verrouilles = true, places = true, nonPlaces = true, nonPlacables = true, enEchec = true;
  // Split: fathers, simple courses.
  bool peres = true, simples = true;
  // Placement properties.
  bool fixeDetermines = true, fixeMobiles = true;
  bool variableDetermines = true, variableMobiles = true, variableCumulables = true;
  bool sansCriterePlacement = true;
  // The period (weeks 1 to 52); empty: no test.
  uint64_t periode = 0;
  // Places of the week grid (day x places per day + slot); none: no test.
  std::set<uint32_t> plages;
  bool entierementDansPlage = false;
  uint32_t duree = 0;        // 0: no test
  uint32_t ponderation = 0;  // 0: no test
  bool avecProprietaire = false;
  TypeReferenceUtilisateur proprietaire{};
  bool avecAccessibleA = false;
  TypeReferenceUtilisateur accessibleA{};
  std::set<uint32_t> typologies;
  std::set<uint32_t> regroupements;  // 0 stands for no grouping
  uint32_t auMoinsProfesseurs = 0, auMoinsClasses = 0;
  std::set<uint32_t> sites;  // 0 stands for no site
  bool sitesIncoherents = false;
  std::set<uint32_t> matieres;
  std::set<uint32_t> ressources;
  bool toutesLesRessources = false;
  // Only courses already extracted may match.
  bool depuisExtraits = false;
  TypeModeExtraction mode = ME_Remplacer;
  // The user's current weeks (the resources of "at least one" are compared on them).
  uint64_t semainesUtilisateur = 0x001FFFFFFFFFFFFEull;
};
// The criteria held between two openings of the dialog in one run.
TypeCriteresExtractionCours& CriteresExtractionCours();

// What the matching asks of other layers; an empty member passes its test.
struct TPortsExtractionCours {
  // The course is closed to that user by the protection rules.
  std::function<bool(uint32_t cours, const TypeReferenceUtilisateur& utilisateur)> FermeA;
  // The site of the course over the weeks (0: none) and whether its rooms
  // give one consistent site; the sites its rooms use.
  std::function<uint32_t(uint32_t cours, uint64_t semaines, bool& coherent)> SiteDuCours;
  std::function<std::set<uint32_t>(uint32_t cours, uint64_t semaines)> SitesDesSalles;
  // The personal subjects of the course's subject for its resources other
  // than groups and rooms over the weeks.
  std::function<std::set<uint32_t>(uint32_t cours, uint64_t semaines)> MatieresPersonnelles;
  // The special extractions: the placed courses on a holiday (all at once),
  // and per course a capacity problem, no resource, a session without
  // resource, a complex course.
  std::function<std::set<uint32_t>()> CoursSurFeries;
  std::function<bool(uint32_t cours)> ProblemeCapacite, SansRessource, SeanceSansRessource, Complexe;
  // The course displays refreshed for the courses given.
  std::function<void(const TCardinalDynArray& cours)> ActualiserAffichages;
  // A question (yes answers true) and an information.
  std::function<bool(const std::string& texte)> Confirmer;
  // A question that the user's parameters may silence: then taken as yes.
  std::function<bool(const std::string& texte)> Demander;
  // The courses of the selected course blocks of the grids shown.
  std::function<std::vector<uint32_t>()> CoursDesBlocs;
  std::function<void(const std::string& texte)> Informer;
  // The user's current weeks and their change (the main week bar follows).
  std::function<uint64_t()> SemainesUtilisateur;
  std::function<void(uint64_t semaines)> ChangerSemainesUtilisateur;
  // The sheet mode of the course-sheet editing: 3 while the extraction
  // dialog works, 0 after.
  std::function<void(int32_t mode)> ModeFiche;
  // A zoomed timetable or a weekly planning is open (the sheet keeps its courses).
  std::function<bool()> PlanningOuvert;
  // The sorted lists (teachers, diplomas, courses) sorted again after a change of weeks.
  std::function<void()> RetrierListesApresSemaines;
  // The course list rebuilt and the base marked modified.
  std::function<void()> ActualiserListeCours;
};
TPortsExtractionCours& PortsExtractionCours();

// The sheet mode 3 for the life of the guard, 0 again at its end (also
// when the dialog's work throws).
class TGardeModeFicheExtraction {
 public:
  TGardeModeFicheExtraction();
  ~TGardeModeFicheExtraction();
  TGardeModeFicheExtraction(const TGardeModeFicheExtraction&) = delete;
  TGardeModeFicheExtraction& operator=(const TGardeModeFicheExtraction&) = delete;
};

// ---- Rules of the dialog ----------------------------------------------------------------------

// The places of the rectangle from the anchor to the cell (day, slot) put
// into (choisir) or out of the set saved when the drag started.
std::set<uint32_t> AppliquerRectangle(const std::set<uint32_t>& depart, int32_t jourAncre, int32_t placeAncre,
                                      int32_t jour, int32_t place, uint32_t placesParJour, bool choisir);
// A three-state parent box from its children: 0 none ticked, 1 some (grey), 2 all.
uint8_t EtatParent(uint32_t cochees, uint32_t enfants);
// The two resource radio buttons need at least two resources chosen.
inline bool RadiosRessourcesActifs(size_t ressources) { return ressources >= 2; }
// Weeks of the period outside the user's weeks (1 to 52).
inline bool PeriodeHorsSemaines(uint64_t periode, uint64_t semaines) {
  return (periode & ~semaines & 0x001FFFFFFFFFFFFEull) != 0;
}

// ---- Marks ------------------------------------------------------------------------------------

// The mark written on the course's whole family (a son: its father and all
// the father's sons). Nothing when the course already has it and force is
// off; unreadable numbers are skipped.
void CocherCours(uint32_t cours, bool extrait, bool force = false);
// The same for the course table's current course.
void CocherCoursCourant(bool extrait, bool force = false);
bool CoursExtrait(uint32_t cours);

// ---- Criteria --------------------------------------------------------------------------------

// The rules of the empty choices: no state ticked means every state, no
// split box both, no placement box every placement kind and no placement
// criterion at all.
void AppliquerChoixVides(TypeCriteresExtractionCours& criteres);
// Whether the course matches (a father: one of its sons matches).
bool CoursCorrespondAuxCriteres(uint32_t cours, const TypeCriteresExtractionCours& criteres);
// Applies the criteria in their mode; the number of families whose mark changed.
uint32_t ExtraireCoursSelonCriteres(const TypeCriteresExtractionCours& criteres);

// ---- Selections and commands --------------------------------------------------------------------

// The courses (each family once, by its father) matching a test, in the mode.
uint32_t ExtraireCoursSelon(const std::function<bool(uint32_t cours, const TypeCoursXi& c)>& test,
                            TypeModeExtraction mode);
uint32_t ExtraireCoursDesMatieres(const std::set<uint32_t>& matieres, TypeModeExtraction mode);
uint32_t ExtraireCoursDesRessources(const std::set<uint32_t>& ressources, TypeModeExtraction mode);
// The course of each request given, when it has one (a son brings its family).
uint32_t ExtraireCoursDesDemandes(const std::vector<uint32_t>& demandes, TypeModeExtraction mode);
// The courses of the selection of the main window's current list (subjects,
// teachers, diplomas, groups, rooms, reservation requests), the Tag being the mode; false when the
// current list is none of those. A diploma none of whose links is marked
// mandatory brings its TD groups' and options' courses with its own.
bool ExtraireCoursDeLaSelection(TypeModeExtraction mode);
// Neither such a list nor a timetable grid is shown: the planner is told
// where these entries take their courses from.
VT_TEXTE(SupExtraCoursDeLaSelectionSansSource,
         "Ces commandes prennent les cours des ressources sélectionnées dans une liste de ressources ou des blocs "
         "sélectionnés dans une grille horaire.")
void RefuserCoursDeLaSelection();
// The course list's commands by the item's Tag: 0 everything extracted, 1
// the selection becomes the extraction, 2 the selection removed, 3 added.
// A son removed alone stays extracted and is counted as not treated.
struct TypeBilanExtraction {
  uint32_t traites = 0;
  uint32_t filsNonTraites = 0;
};
TypeBilanExtraction ExtraireCoursSelonCommande(uint8_t tag, const TCardinalDynArray& selection);
// The courses of the selected course blocks of the grids shown, each once;
// what the block extractions of courses and of resources start from.
std::set<uint32_t> CoursDesBlocsSelectionnes();
// After the planner's yes, the courses of the selected blocks become the
// extraction (a son brings its whole family), or leave it (a son takes its
// whole family out); then the course list is shown. False when he said no.
bool ExtraireCoursCorrespondants();
bool EnleverCoursCorrespondants();
// After a change of the displayed weeks: every course's displayed-weeks
// mark recomputed; the sheet loses the courses no longer shown (not while
// a zoomed timetable or a weekly planning is open); the displays of the
// sheet's courses refreshed and the lists re-sorted through the ports.
void ActualiserApresChangementSemaines();
// Makes exactly the courses given the extraction.
void ActualiserCoursAffiches(const TCardinalDynArray& cours);

// Named extractions: the extraction becomes the courses whose bit (1 to 6)
// is set; the courses shown (extracted, in the period, through the filter)
// become the named extraction of the bit (1 to 4).
void ChoisirExtractionCours(uint8_t bit);
void NommerExtractionCours(uint8_t bit);
// No course holds the bit: the named extraction has nothing to lose.
bool ExtractionNommeeVide(uint8_t bit);

// The special extractions of the menu, in replace mode.
uint32_t ExtraireCoursSurFeries();
uint32_t ExtraireCoursAvecProblemeCapacite();
uint32_t ExtraireCoursSansRessource();
uint32_t ExtraireSeancesSansRessource();
// What makes a course complex is not settled for this program: no test
// fills the port, and the planner is told why nothing was extracted (the
// extraction stays as it was).
uint32_t ExtraireCoursComplexes();
VT_TEXTE(SupExtraCoursComplexesSansCritere,
         "Aucun cours n'est extrait : cette version ne définit pas de critère de cours complexe. "
         "L'extraction en cours reste inchangée.")

// The marks in the per-user parameters: the course table of the extraction
// states answered through the parameters stream's port.
void InstallerMarquesExtractionCours();

}  // namespace vt
