#pragma once
// What the course creation dialog decides without widgets: whether "Créer"
// may be pressed, the head-counts it shows, the placement settings passed to
// the course service, and the creation of the copies with what each new
// course receives after it is made (site, student groups, respect of breaks,
// memo, access rights), each through the course service.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "domain/domaines/CreationCours.h"
#include "foundation/text/Textes.h"

namespace vt {

class TypeFicheCours;

// The texts of the creation screens, in a namespace of their own so that
// another screen may declare the same key.
namespace ecrcreat {
VT_TEXTE(EcrCreatAlerte1, "Le nombre de séances est supérieur au nombre de semaines potentielles.")
VT_TEXTE(EcrCreatAlerte2, "Diminuez le nombre de séances ou ajoutez des semaines.")
VT_TEXTE(EcrCreatAlerteTitre, "Attention")
VT_TEXTE(EcrCreatSeancesAuPlus, "Le nombre de séances ne peut pas dépasser %d.")
}  // namespace ecrcreat

// Variability: 0 fixed place, 1 variable, 2 variable with cumulable
// sessions; mobility: 0 none, 1 mobile sessions, 2 cumulable sessions.
struct TypeProprietesPlacement {
  uint8_t Variabilite = 0;
  uint8_t Mobilite = 0;
};

struct TypeControleCreation {
  bool Creer = false;
  // More mobile sessions than potential weeks.
  bool Alerte = false;
};
TypeControleCreation ControlerCreation(const TypeFicheCours& fiche, const TypeProprietesPlacement& proprietes);
// The alert of more mobile sessions than potential weeks, its two lines.
std::string TexteAlerteSeances();

// Why a typed number of sessions outside [minimum, maximum] is refused:
// none below 1; above the potential weeks, the alert of too many sessions;
// above the bound of cumulable sessions, that bound.
struct TypeRefusSeances {
  std::string Texte, Titre;
};
TypeRefusSeances RefusNombreSeances(int32_t tape, int32_t maximum, const TypeProprietesPlacement& proprietes);

// The week rows of the dialog: 0 the potential weeks (mobile sessions only),
// 1 the course weeks or the number of sessions, 2 the current row's weeks.
inline constexpr int RangPotentiel = 0, RangCours = 1, RangRubrique = 2;
// What one row offers: the weeks that can be clicked (the others are shown
// inactive), whether it shows no week for the time being, and the largest
// number of sessions it takes (-1: left as it is).
struct TypeEtatRangSemaines {
  TypeDomaineHebdomadaire Actives;
  bool Vide = false;
  int32_t ValeurMaximale = -1;
  bool operator==(const TypeEtatRangSemaines&) const = default;
};
// The rows' offers while row `modifie` is being changed (-1: none). At rest
// the potential and course rows offer every week not locked and the current
// row's weeks stay within the course (its potential weeks with mobile
// sessions). While one row changes the others offer nothing, so that the
// planner changes one thing at a time: the row of a resource would show
// weeks that the change of the course weeks is about to redistribute, so it
// shows none until the change is over; the number of sessions is bounded by
// the potential weeks (999 with cumulable sessions).
std::array<TypeEtatRangSemaines, 3> EtatsRangsSemaines(int modifie, const TypeProprietesPlacement& proprietes,
                                                        const TypeDomaineHebdomadaire& potentielles,
                                                        const TypeDomaineHebdomadaire& cours,
                                                        const TypeDomaineHebdomadaire& verrouillees);

// The computed head-count of the creation sheet: the largest sum, over the
// week runs, of its groupings and of the classes, TD and options outside
// them; 0 for none ("-").
uint32_t EffectifCalcule(const TypeFicheCours& fiche, const TypeProprietesPlacement& proprietes);

// Per week 1 to 52 (index 0 to 51), how many students the rooms of the
// creation sheet lack: the entered head-count (or the sum of its groups'
// when none was entered) less the rooms' capacities, never below 0; a room
// of capacity 0 puts the week at 0. The resource `exclue` is left out.
std::array<int32_t, 52> EffectifsParSemaine(const TypeFicheCours& fiche, uint32_t exclue);
// Some week of `semaines` where the rooms are too small.
bool SallesTropPetites(const TypeFicheCours& fiche, uint64_t semaines);

// The choices of the dialog that the sheet does not hold.
struct TypeChoixCreation {
  TypeProprietesPlacement Proprietes;
  bool NonPlacable = false;
  bool Protege = false;
  // The rights come from the list prepared in the access dialog rather
  // than from the user's group.
  bool AccesPersonnalise = false;
  uint32_t Exemplaires = 1;  // 1 to 10
  uint32_t Site = 0;          // 0: none
  std::string Memo;
  bool RespecterPauses = false;
  TypeOccupation Indisponibilites, Voeux;
};

// What the creation calls, each answering whether it succeeded; the program
// fills them with the course service's wrappers (InstallerSuitesCreation).
struct TypeSuitesCreation {
  std::function<bool(const TypeFicheCreationCours& fiche, uint32_t& cours)> Creer;
  std::function<bool(uint32_t cours, uint32_t site)> Site;
  std::function<void(uint32_t cours)> VerifierGroupes;
  std::function<bool(uint32_t cours, bool respecter)> RespecterPauses;
  std::function<bool(uint32_t cours, const std::string& memo)> Memo;
  // The access rights of a protected course (owner, the user's group and
  // its users, or the list prepared in the access dialog).
  std::function<bool(uint32_t cours, bool personnalise)> Acces;
  // The new course shown when it lies in the working weeks.
  std::function<void(uint32_t cours)> Afficher;
};
TypeSuitesCreation& SuitesCreation();
// The course service's wrappers, the program's choice.
void InstallerSuitesCreation();

// The course creation record read from the creation sheet and the choices.
TypeFicheCreationCours FicheDeCreation(const TypeFicheCours& fiche, const TypeChoixCreation& choix);

struct TypeBilanCreation {
  TCardinalDynArray Crees;
  // Copies refused by the service, and follow-up calls that failed.
  uint32_t Refusees = 0;
  uint32_t SuitesEchouees = 0;
};
// One course per copy; a refused copy gets no follow-up and the next is tried.
TypeBilanCreation CreerCopies(const TypeFicheCours& fiche, const TypeChoixCreation& choix);

// Painting unavailable places or wishes on the day grid by dragging: the
// rectangle from the start cell to the current one sets the places when the
// start place was not in the set, clears them otherwise; shrinking the drag
// gives the cells left out their state from before the drag.
class TPeintureGrille {
 public:
  TPeintureGrille(const TypeOccupation& avant, int32_t ligne, int32_t colonne, int32_t placesParJour);
  // The set with the rectangle up to that cell painted.
  TypeOccupation Vers(int32_t ligne, int32_t colonne) const;
  bool Pose() const noexcept { return poser_; }

 private:
  TypeOccupation avant_;
  int32_t ligne_, colonne_, placesParJour_;
  bool poser_;
};

// A cell of the day grid: red where the course may not go, green where it
// is wished, grey otherwise; its mark white where the sheet's resources are
// already taken, so that the planner sees where the course will clash.
inline constexpr uint32_t CouleurPeinteIndispo = 0xFF0000, CouleurPeinteVoeu = 0x00C000,
                          CouleurPeinteGrille = 0x808080, CouleurMarqueOccupee = 0xFFFFFF;
struct TypeCouleursCaseCreation {
  uint32_t Fond = CouleurPeinteGrille;
  uint32_t Marque = CouleurPeinteGrille;
  bool operator==(const TypeCouleursCaseCreation&) const = default;
};
TypeCouleursCaseCreation CouleursCaseCreation(const TypeFicheCours& fiche, uint32_t place);

// Whether the base's lunch-break rule (active) concerns teachers: the
// "respect the breaks" box means nothing otherwise.
bool PausesConcernees();

// The memo as stored: blanks trimmed at both ends, 255 bytes at most (never
// cutting a character in two).
std::string MemoStocke(const std::string& texte);

}  // namespace vt
