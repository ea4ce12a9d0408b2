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

#include <cstdint>
#include <functional>
#include <set>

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

// ---- Predicates on the current course (filters of the table's walks) ------------------------

// The course's subject is the subject table's current one; a father counts
// only when its family has one subject.
bool CoursDeMatiereCourante();
// The course's typology is the typology table's current one.
bool CoursDeTypologieCourante();
// Bit 0: its weighting is the weighting table's current one; bit 1: its
// second weighting; both bits: both.
bool CoursCourantUtilisePonderationCourante(uint8_t drapeaux);
bool CoursCourantNonPereEtNonPose();
bool CoursCourantNonPereEtPose();
bool CoursCourantNonPereEtImpose();
bool CoursCourantPereOuNonPlacable();
bool CoursCourantPereOuDansEtats(TypeEnsembleEtatCours etats);
// The subject of the current course, when its family has one subject.
bool FamilleMatiereIdentique();

}  // namespace vt
