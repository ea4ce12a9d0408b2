#pragma once
// How the rest of the program reads courses: the fieldless class TCours and
// the routines below read one course, move the course table's cursor and
// restore it, walk a course's family (a father and its sons), gather the
// resources of a course on a week, check whether an operation may be asked
// for a course (a code the screens turn into a message) and test the current
// course for the table's walks. A routine that takes a course number pushes
// the cursor, reads the course and pops the cursor.
//
// Placed means Impose or Pose. A son's father is found through the
// parent-course table, never stored in the course.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "data/cours/EnregistrementCours.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"
#include "services/contrats/ServiceVT_Cours.h"

namespace vt {

// The key of the shared wait text, as the other units name it.
inline const TChaineRessource SupConstTraitementEnCours{"SupConstTraitement_en_cours_...7", "Traitement en cours..."};

// Codes of the operation checks (0: the operation may be asked).
enum CodeOperationCours : uint8_t {
  COC_Autorise = 0,
  COC_PartieDesSemaines = 1,
  COC_PasAssezDePlaces = 2,
  COC_Protege = 4,
  COC_Verrouille = 5,
  COC_PlaceNonVerrouille = 6,
  COC_DejaPlace = 7,
  COC_NonPlace = 8,
  COC_NonPlacable = 9,
  COC_DejaPlacable = 10,
  COC_DejaNonPlacable = 11,
  COC_DureeIncorrecte = 14,
  COC_Inexistant = 15,
  COC_DroitsInsuffisants = 16,
};

// What course access asks of layers built above it; an empty entry answers
// what a base without that layer holds.
struct TypePortAccesCours {
  // The current course is closed to the current user; false when unset.
  std::function<bool()> CoursCourantProtege;
  // The largest duration the current course may take (upward or downward)
  // without meeting an occupied place in the weeks (placement engine); its
  // own duration when unset.
  std::function<uint32_t(bool versLeHaut, bool valeursPlaces, uint64_t semaines)> ExtensionPossible;
  // The screens: the week editor of the course card set for the course
  // (999: the editor's own value); whether the course changed. Nothing
  // changes when unset.
  std::function<bool(uint32_t cours, int32_t nombreSemaines)> ModifierNombreSemainesAffiche;
  // The weeks added to a resource's changed weeks through the resource
  // service; nothing when unset.
  std::function<void(uint32_t ressource, uint64_t semaines)> MarquerSemainesModifiees;
  // The resources related to a resource (placement engine), itself first;
  // the resource alone when unset.
  std::function<TCardinalDynArray(uint32_t ressource)> RessourcesLiees;
  // The text of a memo article (memo table); none when unset.
  std::function<bool(uint32_t memo, std::string& texte)> TexteDuMemo;
  // The room-reservation request that refers to the course, 0 when none.
  std::function<uint32_t(uint32_t cours)> DemandeReservation;
  // The five sort keys of the current course recomputed (lists).
  std::function<void()> CalculerClesTriCoursCourant;
  // The sites a course without a site of its own uses over the weeks (its
  // resources' sites); none when unset.
  std::function<std::set<uint32_t>(uint32_t cours, uint64_t semaines)> SitesEnUsage;
};
void InstallerPortAccesCours(TypePortAccesCours port);
const TypePortAccesCours& PortAccesCours();

// ---- The placement calculation in progress ------------------------------------------------

void EntrerCalcul();
// Never below 0.
void SortirCalcul();
bool CalculEnCours();

class TCours {
 public:
  // ---- Reading ----
  static bool Lire(uint32_t cours, TypeCoursXi& c);
  static bool Charger(uint32_t cours, TypeCoursXi& c) { return Lire(cours, c); }
  static bool Existe(uint32_t cours);
  static uint32_t NumeroCours(uint32_t cours) { return cours; }

  // ---- Family ----
  static uint32_t NumeroPere(uint32_t cours);
  static uint32_t NumeroCoursOuPere(uint32_t cours);
  static bool EstPere(uint32_t cours);
  static bool EstFils(uint32_t cours);
  static bool EstPlace(uint32_t cours);
  static void ListeFils(uint32_t pere, TCardinalDynArray& fils);
  static void ListeFreres(uint32_t fils, TCardinalDynArray& freres);
  static void ListeFilsFiltree(uint32_t pere, TypeEnsembleEtatCours etats, TCardinalDynArray& fils,
                               uint64_t semaines);
  static uint32_t NombreFils(uint32_t pere);
  static uint32_t Typologie(uint32_t cours);
  static uint32_t Memo(uint32_t cours);

  // ---- Weeks ----
  // The current course: its course weeks when placed, its potential weeks otherwise.
  static uint64_t DomaineCours();
  static uint64_t DomaineCoursNumero(uint32_t cours);
  static uint64_t DomainePotentielNumero(uint32_t cours);
  static bool PresentSurDomaine(uint64_t semaines);

  // ---- Resources on a week (semaine 1 to 52) ----
  static void GroupesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources);
  static void ClassesSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources);
  static void Classes(uint32_t cours, std::set<uint32_t>& ressources);
  static void EnseignantsSurSemaine(uint32_t cours, int semaine, std::set<uint32_t>& ressources);
  static void CoursPlacesDeLaMatiere(uint32_t matiere, std::set<uint32_t>& cours);

  // ---- Operation checks (codes above) ----
  static uint8_t VerifierModificationDuree(uint32_t cours, uint32_t duree, bool versLeHaut, bool valeursPlaces,
                                           uint64_t semaines);
  static uint8_t CodeDepositionnement(uint32_t cours, uint8_t options);
  static uint8_t CodeRendreNonPlacable(uint32_t cours);
  static uint8_t CodeRendrePlacable(uint32_t cours);
  // With avecEtats, a course (a father: every son) whose state is outside etats answers 15.
  static uint8_t CodeVerrouillage(uint32_t cours, bool avecEtats = false, TypeEnsembleEtatCours etats = {});
  static uint8_t CodeDeverrouillage(uint32_t cours, bool avecEtats = false, TypeEnsembleEtatCours etats = {});
  static uint8_t CodeSuppression(uint32_t cours);

  static uint32_t SiteCourant();
  static bool AReservationSalle(uint32_t cours);
  static uint32_t DemandeReservation(uint32_t cours);
};

void EmpilerPositionCours();
void DepilerPositionCours();


// The courses given plus the father of every son whose brothers are all
// among them (sorted, each once).
void CompleterAvecPeres(const TCardinalDynArray& cours, TCardinalDynArray& resultat);
// Each son replaced by its father; sorted without repetition when asked.
void CoursOuPeres(const TCardinalDynArray& cours, bool trier, TCardinalDynArray& resultat);

// The user may modify all courses (right 31) or owns the current course.
bool CoursCourantDeLUtilisateur();
// Mobility of a course: its mobile flag, plus 1 when it may overlap itself.
TypeMobiliteCours MobiliteCours(uint32_t cours);
// Higher priority: EnEchec, APoser, Pose, Impose, NonPlacable; b on a tie.
TypeEtatCours EtatPrioritaire(TypeEtatCours a, TypeEtatCours b);
// Each mobile course other than a father whose number of weeks differs has
// the course card's week editor set (through the screens' hook), under a
// wait window; answers the courses changed.
TCardinalDynArray ModifierNombreSemainesAffiche(const TCardinalDynArray& cours, int32_t nombreSemaines);

// The same sets as arrays, ascending.
void GroupesSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources);
void ClassesSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources);
void EnseignantsSurSemaineTableau(uint32_t cours, int semaine, TCardinalDynArray& ressources);

// Every course whose weighting, second weighting, grouping, site or typology
// is the article (the whole table in creation order): the services that
// delete those articles use them. Each answers the count.
uint32_t CoursDeLaPonderation(uint32_t ponderation, TCardinalDynArray& cours);
uint32_t CoursDeLaPonderationT2(uint32_t ponderation, TCardinalDynArray& cours);
uint32_t CoursDuRegroupement(uint32_t regroupement, TCardinalDynArray& cours);
uint32_t CoursDuSite(uint32_t site, TCardinalDynArray& cours);
uint32_t CoursDeLaTypologie(uint32_t typologie, TCardinalDynArray& cours);

// ---- Courses shown (the index of the view flags) ----------------------------------------------

// The three view flags (filter, period, extraction) true.
uint32_t NombreCours();
// The filter and period flags true.
uint32_t NombreCoursAffiches();
// Sons and simple courses with exactly those flags and that state.
uint32_t NombreCoursSelonFiltres(bool filtre, bool periode, bool extraction, TypeEtatCours etat);
bool ExisteCoursSelonFiltres(bool filtre, bool periode, bool extraction, TypeEtatCours etat);
bool ExisteCoursSurPeriode();

// ---- Family uniformity (on the current course; the cursor restored) ------------------------------

// Each compares the father with each son; a property whose compactability
// bit is not set answers true without walking.
bool FamilleDureeIdentique();
bool FamilleMatiereIdentiqueNumero(uint32_t cours);
bool FamilleTypologieIdentique();
bool FamillePonderationIdentique();
bool FamillePonderationT2Identique();
bool FamilleEffectifIdentique();
bool FamilleEffectifCalculeIdentique();
// The same site, and for the undefined site the same sites in use over the weeks.
bool FamilleSiteIdentique(uint64_t semaines);

// ---- Headcounts ------------------------------------------------------------------------------------

// The largest, over the weeks of the current course, of the headcount of
// its groups plus that of its classes, TD groups and options that are not
// components of a group counted before them.
uint32_t EffectifCalcule();
// For each week of W within the course's weeks: its headcount (EFFECTIFCOURS,
// else computed) less the capacity of its rooms (a room of capacity 0 makes
// the week unbounded); the weeks with an excess and their excess (index
// week - 1). The excluded resource is skipped.
bool SemainesSurEffectif(uint32_t cours, uint64_t semaines, uint32_t exclue, std::array<int32_t, 52>& excedents,
                         uint64_t& semainesExcedent);
// On at least one week of W, the course's headcount exceeds the capacity of
// its rooms (the walk above, no resource left out).
inline bool CapaciteDepasseeCours(uint32_t cours, uint64_t semaines) {
  std::array<int32_t, 52> excedents{};
  uint64_t semainesExcedent = 0;
  return SemainesSurEffectif(cours, semaines, 0, excedents, semainesExcedent);
}
// Every week of the weeks has a value at most the limit.
bool ExcedentBorne(int32_t limite, const std::array<int32_t, 52>& valeurs, uint64_t semaines);

// The values the course-creation screen keeps, back to their start.
struct TypeValeursCreation {
  uint32_t compteur = 0;
  bool drapeau = false;
  uint32_t creneau = 0;
  uint32_t debut = 0;
  uint32_t premiereValeur = 1;
};
TypeValeursCreation& ValeursCreation();
void InitialiserValeursCreation();

// ---- Memo texts ------------------------------------------------------------------------------------

// A memo text by mode: 0 unchanged; 1 every line break ("\n\r", "\r\n",
// "\n", "\r" in that order) replaced by the separator; 2 cut before the
// first line break (tronque true); 3 the 0-based line given, else the whole
// text. The result is held as a 255-character short string (longer cut).
std::string TexteMemoSelonMode(const std::string& texte, int32_t mode, int32_t ligne, const std::string& separateur,
                               bool* tronque = nullptr);
// The memo text of a course by mode (empty without memo).
std::string TexteMemoCours(uint32_t cours, int32_t mode, int32_t ligne = 0, const std::string& separateur = " ");
uint32_t NombreLignesMemoCours(uint32_t cours);
// The memo texts (mode 0) of the family are the same.
bool FamilleMemoIdentique();
// Over the two values of each view flag and the five states, the non-father
// courses: all, through the filter, also in the period, also extracted.
void CompterCoursParFiltres(uint32_t& tous, uint32_t& filtres, uint32_t& periode, uint32_t& extraits);

// ---- Refreshes -----------------------------------------------------------------------------------

// The current resource and those related to it get as changed weeks the
// current relation's weeks (mode 1) or those within the weeks given (mode 0).
void MarquerSemainesModifieesRessource(int32_t mode, uint64_t semaines);
// For a placed course (or always when forced), the same for each resource
// whose relation meets its course weeks.
void MarquerSemainesModifieesDuCours(uint32_t cours, int32_t mode, uint64_t semaines, bool forcer);
void MarquerSemainesModifieesDesCours(const TCardinalDynArray& cours);
void MarquerSemainesModifieesRelation(uint32_t relation, int32_t mode, uint64_t semaines, bool forcer);

// ---- Sets of courses ------------------------------------------------------------------------------

// Each course that no longer exists replaced by the replacement at the same
// place when that one exists.
void RemplacerCoursSupprimes(TCardinalDynArray& cours, const TCardinalDynArray& remplacements);
// The courses absent, or not present on the weeks, dropped.
void FiltrerCoursSurPeriode(TCardinalDynArray& cours, uint64_t periode);
// Each course's period flag recomputed (the course table's hook) and its
// sort keys refreshed; those absent or not visible in the period dropped.
void FiltrerCoursVisibles(TCardinalDynArray& cours);
// For the current son: the other sons whose place overlaps its place and
// duration, each made current; the son reloaded afterwards.
bool ParcourirFilsChevauchants(const std::function<bool()>& appel);
// Some course of the subject involves the resource over all weeks; a father
// counts only when its family has one subject.
bool ExisteCoursMatiereRessource(uint32_t matiere, uint32_t ressource);
// The number of subjects having such a course for one of the resources.
uint32_t NombreMatieresAvecRessources(const TCardinalDynArray& ressources);

// ---- Predicates on the current course (filters of the table's walks) ------------------------

// The course's subject is the subject table's current one; a father counts
// only when its family has one subject.
bool CoursDeMatiereCourante();
// The course's typology is the typology table's current one.
bool CoursDeTypologieCourante();
// Bit 0: its weighting is the weighting table's current one; bit 1: its
// second weighting; both bits: both.
bool CoursCourantUtilisePonderationCourante(uint8_t drapeaux);
bool CoursCourantExtraitEtFiltre();
bool CoursCourantNonPereEtAPlacer();
bool CoursCourantNonPereEtNonPose();
bool CoursCourantNonPereEtPose();
bool CoursCourantNonPereEtImpose();
bool CoursCourantPereOuNonPlacable();
bool CoursCourantPereOuDansEtats(TypeEnsembleEtatCours etats);
// The subject of the current course, when its family has one subject.
bool FamilleMatiereIdentique();

}  // namespace vt
