#pragma once
// Changing the weeks of courses from a week editor: the user's working
// weeks, the potential or course weeks and the number of sessions of the
// course sheet's courses, or the weeks of one resource in them. The rules
// sort out the courses that may not change, describe the consequences in a
// confirmation, call the course service and refresh the displays.
//
// No widget here: the period-entry dialog, the message boxes, the course
// sheet, the services and the refreshes come through TypePortSaisieDomaines,
// filled at start (InstallerSaisieDomaines) and replaced by fakes in tests.
// The client-side sorting is advice: the course service checks the
// protections and the bounds again on every change.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "domain/semaines/ModificationDomaines.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"

namespace vt {

// The weeks of a that b does not hold (what the week editors add or take away).
inline constexpr TypeDomaineHebdomadaire DomaineSauf(const TypeDomaineHebdomadaire& a,
                                                     const TypeDomaineHebdomadaire& b) noexcept {
  return TypeDomaineHebdomadaire::DepuisEntier64(a.Semaines() & ~b.Semaines());
}

VT_TEXTE(SupAffDomaineAucunCoursAModifier, "Aucun cours à modifier.")
VT_TEXTE(SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies,
         "Aucun des cours sélectionnés ne peut être modifié.")
VT_TEXTE(SupAffDomaineUnCoursPoseProbleme, "Un cours pose problème")
VT_TEXTE(SupAffDomaineAucunCoursModifies,
         "Aucun cours n'a été modifié : au moins un cours ne peut pas recevoir cette période.")
VT_TEXTE(SupAffDomaineExtraireCoursPb, "Extraire les cours qui posent problème")
VT_TEXTE(SupAffDomaineVeltaroVaRemplacer, "Les semaines vont être remplacées en")
VT_TEXTE(SupAffDomaineVeltaroVa, "Cette modification va")
VT_TEXTE(SupAffDomaineCreantUneSeanceNonPlacee, "créant une séance non placée")
VT_TEXTE(SupAffDomaineAjouterUneSeanceNonPlacee, "ajouter une séance non placée")
VT_TEXTE(SupAffDomaineCreantDesSeancesNonPlacees, "créant des séances non placées")
VT_TEXTE(SupAffDomaineAjouterDesSeancesNonPlacees, "ajouter des séances non placées")
VT_TEXTE(SupAffDomainePlacantUneSeance, "plaçant une séance")
VT_TEXTE(SupAffDomainePlacerUneSeanceSupplementaire, "placer une séance supplémentaire")
VT_TEXTE(SupAffDomaineALaPlaceDiagnostiquee, "à la place diagnostiquée")
VT_TEXTE(SupAffDomainePlacerSurContrainteSecondaire, "sur une contrainte secondaire")
VT_TEXTE(SupAffDomainePlacantDesSeances, "plaçant des séances")
VT_TEXTE(SupAffDomainePlacerPlusieursSeancesSupplementaires, "placer plusieurs séances supplémentaires")
VT_TEXTE(SupAffDomainePlacerCertainesSurContrainteSecondaire, "dont certaines sur une contrainte secondaire")
VT_TEXTE(SupAffDomaineUneSeanceSurJourFerie, "Une séance tombe un jour férié.")
VT_TEXTE(SupAffDomaineCertainesSeancesSurJourFerie, "Certaines séances tombent un jour férié.")
VT_TEXTE(SupConstConfirmez_vous_cette_modification_6, "Confirmez-vous cette modification ?")
VT_TEXTE(SupConstLa_ressource_nest_pas_disponible_pendan6,
         "La ressource n'est pas disponible pendant certaines des semaines ajoutées.")
VT_TEXTE(SupConstVoulez_vous_laffecter_lorsquelle_est_d6, "Voulez-vous l'affecter lorsqu'elle est disponible ?")
VT_TEXTE(SupAffDomaineRessourceHorsSemainesCours,
         "Une ressource n'a cours que pendant les semaines du cours : ajoutez d'abord ces semaines au cours.")
VT_TEXTE(SupConstLe_nombre_de_seances_doit_etre_stricteme9, "Le nombre de séances doit être strictement positif.")
VT_TEXTE(SupAffDomaineNbSeanceEntre, "Le cours étant placé,")
VT_TEXTE(SupAffDomaineNbSeancesEntre, "Le cours étant placé avec %d séances,")
VT_TEXTE(SupAffDomainePasvaleurInferieure, "le nombre de séances ne peut pas être diminué.")
VT_TEXTE(EcrMenusPeriodeCours, "&Période des cours...")
// The wait window while the courses' displays follow new working weeks.
inline const TChaineRessource SaisieDomainesTraitementEnCours{"SupConstTraitement_en_cours...6", "Traitement en cours..."};

// Kinds of editor of the domain bar: 1 working weeks, 2 potential weeks,
// 3 course weeks, 4 one resource's weeks; 0 none.
enum : int32_t {
  GenreEditeurAucun = 0,
  GenreEditeurTravail = 1,
  GenreEditeurPotentiel = 2,
  GenreEditeurCours = 3,
  GenreEditeurRessource = 4,
};

// The request of a change of the weeks of courses, with its courses.
struct TypeDemandeModificationDomaines {
  TypeParametresModificationDomaines parametres;
  TypeIndices acceptes;
  TypeIndices refuses;
};
std::unique_ptr<TypeDemandeModificationDomaines> CreerDemandeModificationDomaines();

// The request of a change of one resource's weeks in courses.
struct TypeDemandeModificationDomaineRessource {
  TypeDomaineHebdomadaire aAjouter;
  TypeDomaineHebdomadaire aEnlever;
  bool creerSiInexistante = false;
  bool affectationPartielle = true;
  bool remplacement = false;
  TypeIndices acceptes;
  TypeIndices refuses;
};
std::unique_ptr<TypeDemandeModificationDomaineRessource> CreerDemandeModificationDomaineRessource();

// What the rules read of a week editor: new(E), sec(E), editable(E).
struct TypeEtatEditeurDomaine {
  TypeDomaineHebdomadaire semaines;
  TypeDomaineHebdomadaire secondaires;
  TypeDomaineHebdomadaire editables = DomainePlein;
  bool viaPeriode = false;
  bool editionValeur = false;
  int32_t valeur = 0;
  int32_t minimum = 0;
  int32_t maximum = 0;
  // For a resource editor of the sheet: the resource.
  uint32_t ressource = 0;
  // The colour of its selected weeks, which the period dialog repeats.
  uint32_t couleurSelection = 0x90FB90;
};

// The course sheet's week sets: the union of its courses' weeks and the
// weeks not shared by all of them.
struct TypeSemainesFicheSaisie {
  TypeDomaineHebdomadaire unionCours, differencesCours;
  TypeDomaineHebdomadaire unionPotentiel, differencesPotentiel;
  uint32_t nombreCours = 0;
  bool avecPere = false;
  int32_t minimumSeances = 0;
  int32_t maximumSeances = 0;
};

// One course as the rules look at it.
struct TypeCoursSaisie {
  uint32_t numero = 0;
  bool pere = false;
  bool fils = false;
  bool place = false;
  bool impose = false;
  bool protege = false;
  uint8_t etat = 0;  // TypeEtatCours
  TypeDomaineHebdomadaire semainesCours;
  TypeDomaineHebdomadaire potentiel;
  uint32_t nombreSeances = 0;
};

// The weeks sets change for kinds 2 and 3 (and for a value), before any
// dialog: step 2 of the change of the sheet's courses.
void RemplirDemandeDepuisEditeur(TypeParametresModificationDomaines& p, int32_t genre, bool valeurEditee,
                                 const TypeEtatEditeurDomaine& e, const TypeSemainesFicheSaisie& fiche,
                                 const TypeDomaineHebdomadaire& semainesTravail);
// After the period dialog: the sets recomputed from its weeks w and the
// course's own sets, within the source editor's editable weeks.
void RemplirDemandeDepuisPeriode(TypeParametresModificationDomaines& p, int32_t mode,
                                 const TypeDomaineHebdomadaire& editables, const TypeDomaineHebdomadaire& w,
                                 const TypeCoursSaisie& cours);
bool DemandeSansSemaines(const TypeParametresModificationDomaines& p);

// The text of the confirmation from the consequence flags (empty flags give
// the question alone).
std::string TexteConfirmationDomaines(uint8_t drapeaux, bool viaPeriode, bool avecPlaceFuture);
// The flags of a placed course whose number of sessions changes.
uint8_t DrapeauxNouveauNombreSeances(uint32_t actuel, int32_t nouveau);

// Numbering of the domain bar's editors by kind (index 0 to 4); kind 2 gets
// -1 when the potential editor is not shown.
std::array<int32_t, 5> NumeroterEditeursDomaine(bool potentielAffiche);

// The message for a number of sessions typed outside its bounds; empty when
// no row is selected.
std::string TexteValeurHorsIntervalle(uint32_t lignesSelectionnees, bool coursPlace, int32_t minimum);

// The period-entry dialog's arguments and answers.
struct TypeSaisiePeriode {
  int32_t mode = 3;  // 2 potential weeks and sessions, 3 course weeks, 4 one resource
  bool stockerNombre = true;
  bool masquerEnlever = false;
  bool diagnostic = false;
  TypeDomaineHebdomadaire croixSouples, croix, feriees;
  TypeDomaineHebdomadaire semaines;
  int32_t nombreSeances = 0;
  TypeEtatEditeurDomaine source;
  TypeCoursSaisie cours;
  std::string libelleRessource;
  // Answers.
  bool cumulable = false;
  bool enlever = false;
};

// The diagnostic of a placed course: the weeks of its place that are
// occupied (hard crosses), flagged (soft crosses), and its holidays.
struct TypeDiagnosticPeriode {
  TypeDomaineHebdomadaire occupees, signalees, feriees;
};

// The selected resource of the sheet, for kind 4.
struct TypeRessourceFicheSaisie {
  uint32_t ressource = 0;
  std::string libelle;
  TypeDomaineHebdomadaire unionSemaines;      // its weeks over the sheet's courses
  TypeDomaineHebdomadaire differencesSemaines;  // those not shared by all courses
  bool retirable = true;
  // Several rows selected: the union of their weeks is shown under the kind's
  // name and their number, and no week of it is edited (ressource stays 0).
  uint32_t lignes = 1;
  // With several rows of a single course, what each week's cell shows (how
  // many of the rows take that week); none otherwise.
  std::function<std::string(int32_t semaine)> valeurCellule;
};

struct TypePortSaisieDomaines {
  std::function<bool()> DroitModifierCours;
  // The sheet's courses, each family once (a son without its father).
  std::function<std::vector<uint32_t>()> CoursFiche;
  std::function<TypeSemainesFicheSaisie()> SemainesFiche;
  std::function<bool(uint32_t cours, TypeCoursSaisie& c)> LireCours;
  // The course evaluated against the change: 0 or 1 accepted, 2 refused,
  // 3 accepted only after a new period is chosen.
  std::function<uint8_t(uint32_t cours, TypeParametresModificationDomaines& p)> Evaluer;
  std::function<uint8_t(uint32_t cours, const TypeParametresModificationDomaines& p)> Consequences;
  std::function<uint8_t(bool unSeul)> EtatsVerrouilles;
  std::function<bool()> PlacementSurJourFerie;
  std::function<TypeDomaineHebdomadaire()> SemainesTravail;
  std::function<TypeDomaineHebdomadaire()> SemainesVerrouillees;
  // The target place of a moving block on a shown grid, or the number of places.
  std::function<uint32_t()> PlaceFuture;
  std::function<uint32_t()> NombrePlaces;
  std::function<TypeDiagnosticPeriode(uint32_t cours)> Diagnostic;
  std::function<TypeDiagnosticPeriode(uint32_t cours, uint32_t ressource)> DiagnosticRessource;
  std::function<bool(TypeRessourceFicheSaisie& r)> RessourceSelectionnee;
  // The weeks of the resource in one course, and whether it is free to join
  // the course in all the weeks given.
  std::function<TypeDomaineHebdomadaire(uint32_t ressource, uint32_t cours)> SemainesRessourceDansCours;
  std::function<bool(uint32_t ressource, uint32_t cours, const TypeDomaineHebdomadaire& s)> RessourceLibre;
  std::function<bool(uint32_t ressource, uint32_t cours)> AjoutRessourceRefuse;
  std::function<bool(uint32_t ressource, uint32_t cours)> RetraitRessourceRefuse;

  // The dialog: true on OK.
  std::function<bool(TypeSaisiePeriode& saisie)> SaisirPeriode;
  std::function<void(const std::string& texte, const std::string& titre)> Informer;
  std::function<bool(const std::string& texte)> Confirmer;
  // A question whose Yes takes something away: No is the default. Unset,
  // Confirmer asks it.
  std::function<bool(const std::string& texte)> ConfirmerRetrait;
  // An information box with a check box; answers the box's state.
  std::function<bool(const std::string& texte, const std::string& titre, const std::string& coche)>
      InformerAvecCoche;

  // Course services; each answers the courses it changed.
  std::function<uint32_t(const std::vector<uint32_t>& cours, const TypeParametresModificationDomaines& p)>
      ModifierDomaines;
  std::function<uint32_t(const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& semaines,
                         uint8_t etatsVerrouilles)>
      Supprimer;
  std::function<void(const std::vector<uint32_t>& cours)> RendreCumulables;
  std::function<uint32_t(uint32_t ressource, const std::vector<uint32_t>& cours,
                         const TypeDemandeModificationDomaineRessource& d)>
      ModifierDomaineRessource;

  // The working weeks changed (resources queued for update, lists re-sorted).
  std::function<void(const TypeDomaineHebdomadaire& semaines)> ModifierSemainesTravail;
  // The report of the changed courses out of those asked, and the refreshes.
  std::function<void(const std::vector<uint32_t>& cours, uint32_t faits, uint32_t demandes)> Conclure;
  std::function<void(const std::vector<uint32_t>& cours)> ActualiserAffichagesCours;
  std::function<void(const std::vector<uint32_t>& cours)> ExtraireCours;
  std::function<void()> MasquerBlocs;
  std::function<void()> MarquerFicheARecalculer;
  std::function<void()> SignalerModificationBase;
  // After a success (the kind given) or a failure.
  std::function<void(int32_t genre)> ApresSucces;
  std::function<void()> ApresEchec;
};
TypePortSaisieDomaines& PortSaisieDomaines();

// The change of weeks from an editor of the given kind; true when applied
// or nothing was to do. The kind is always reset to 0.
bool AppliquerModificationDomaine(bool valeurEditee, int32_t& genre, const TypeEtatEditeurDomaine& modifie,
                                  bool depuisFiche, const TypeEtatEditeurDomaine& source);
bool ModifierDomainesCoursSelectionnes(bool valeurEditee, int32_t genre, const TypeEtatEditeurDomaine& e,
                                       const TypeEtatEditeurDomaine& source);
bool ModifierDomaineRessourceCoursSelectionnes(const TypeEtatEditeurDomaine& e);
// Sorts the accepted courses (refused ones leave silently) and asks.
bool ConfirmerModificationDomaines(TypeDemandeModificationDomaines& d);
bool ConfirmerModificationDomaineRessource(uint32_t ressource, TypeDemandeModificationDomaineRessource& d);

// The domain bar's pre- and post-modification: what the bar remembers of
// the editor being changed.
struct TypeEtatBarreDomaines {
  std::array<int32_t, 5> numeros{-1, 1, 2, 3, 4};
  int32_t genre = 0;
  TypeDomaineHebdomadaire semainesDebut;
  bool secondaireDebut = false;
  int32_t valeurDebut = 0;
  bool horsIntervalle = false;
};
TypeEtatBarreDomaines& EtatBarreDomaines();
void DebutModificationDomaine(int32_t numeroEditeur, const TypeEtatEditeurDomaine& e, bool editeSemaines);
// Runs the change when there is one; `potentiel` is the potential-weeks
// editor, the source of a session count.
void FinModificationDomaine(const TypeEtatEditeurDomaine& e, bool editeSemaines,
                            const TypeEtatEditeurDomaine& potentiel);
void SignalerValeurHorsIntervalle(uint32_t lignesSelectionnees, bool coursPlace, int32_t minimum);

// The period of the sheet's courses asked in the period dialog (course
// weeks, or potential weeks while none has course weeks), then changed as
// from the sheet's week editor. False when nothing changed.
bool SaisirPeriodeCoursFiche();

}  // namespace vt
