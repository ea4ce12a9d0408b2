#pragma once
// What each column of the course list shows for one course, without
// widgets: the thirty columns in the order the list declares them, which of
// them a base and a user get, and the content of a cell (text, alignment,
// style, colours, picture, hint) computed from the course record and from
// what other layers answer through TPortsCellulesCours. The column class
// (ColonnesCours.h) only paints what this answers.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"

namespace vt {

// Column numbers of the course list (what its two sort criteria hold).
enum NumeroColonneCours : uint8_t {
  CC_Bidon = 0,
  CC_Regroupement,
  CC_Duree,
  CC_DureePlaceeSurPeriode,
  CC_DureeAnnuelle,
  CC_Periode,
  CC_JourHeure,
  CC_Fractionnement,
  CC_Mobile,
  CC_NbSeance,
  CC_Etat,
  CC_Typologie,
  CC_Couleur,
  CC_Matiere,
  CC_Prof,
  CC_Classe,
  CC_Salle,
  CC_Site,
  CC_Eff,
  CC_EffCalcule,
  CC_Pond,
  CC_PondT2,
  CC_Proprietaire,
  CC_Profil,
  CC_Memo,
  CC_DemandeReservation,
  CC_StatusExport,
  CC_DernierModifiant,
  CC_DateModif,
  CC_DerniereModif,
  CC_RespecterPause,
  NombreColonnesCours
};

// What a column needs to be declared at all.
enum class ConditionColonneCours : uint8_t {
  Aucune,
  ConsulterEnseignants,  // the user may consult teachers
  AvecSites,             // sites in use
  PonderationT2,         // second weighting enabled in the base configuration
  DemandesReservation,   // room-reservation requests in use
  PausesDesGroupes       // the lunch-break parameters concern groups
};

// How a column is edited in place.
enum class ModificationColonneCours : uint8_t {
  Aucune,
  Regroupement,
  Duree,
  DetailPlace,
  ProprietesPlacement,
  NombreSeances,
  Typologie,
  Etat,
  Matiere,
  Site,
  Ponderation,
  PonderationT2,
  Effectif,
  Protection,
  Memo,
  Pauses,
  StatutExport
};

struct TypeDeclarationColonneCours {
  uint8_t numero;
  int32_t largeur;
  ConditionColonneCours condition;
  const char* cleBulleTitre;  // empty: no header hint
  ModificationColonneCours modification;
};
// The thirty columns in declaration order.
const std::array<TypeDeclarationColonneCours, 30>& DeclarationsColonnesCours();

struct TypeConditionsColonnesCours {
  bool consulterEnseignants = true;
  bool avecSites = false;
  bool ponderationT2 = false;
  bool demandesReservation = false;
  bool pausesDesGroupes = false;
};
bool ColonneCoursDeclaree(const TypeDeclarationColonneCours& d, const TypeConditionsColonnesCours& conditions);
// The identifier of the column in the column catalogue (list kind 14).
std::string IdentifiantColonneCours(uint8_t numero);
// The hint of the column's title, translated; empty for a column without
// one. The colour column's follows what colours the blocks (the user's
// sites display: 0 subject, 1 typology, 2 site); the computed head-count's
// says so when the base counts its students.
std::string BulleTitreColonneCours(uint8_t numero, uint8_t affichageCouleur, bool gestionParEleves);

// ---- Rules shared by the cells ----------------------------------------------------------------

// Text colour (0x00BBGGRR) of an unselected row by the course's state: failed
// red, locked and placed black, to place blue, not placeable grey.
uint32_t CouleurEtatCours(uint8_t etat);
// The shared-value rule: a father shows the value only when its sons share
// it, a son only when they do not, a simple course always.
bool ValeurPartageeAffichee(uint8_t parente, bool filsPartagent);
// The bar colour of a split course's duration by its father's compactability.
uint32_t CouleurBarreDuree(uint8_t compactabilitePere);
// "C" for a mobile course that may overlap itself, "M" for another mobile
// course; nothing for sons and non-placeable courses.
std::string LettreMobilite(const TypeCoursXi& c);
// The picture of the placement kind: "CoursVariable" or "CoursFixe"; none
// for sons and non-placeable courses.
std::string ImageFractionnement(const TypeCoursXi& c);
// The picture drawn over the state of a failed course: "i+Rouge" when no
// solution was found, "i+Vert" for another reason, nothing for reason 0 or
// under the consultation authorisation.
std::string ImageRaisonEchec(uint8_t etat, uint8_t raison, bool consultation);
// The key of the failure-reason hint; for reasons 3 to 5 the suffix names the
// genre of the failure resource (TypeGenreRessource 0..5). Empty when none.
std::string CleRaisonEchec(uint8_t etat, uint8_t raison, uint8_t genreRessource);
// A head-count as typed: a text that is not a number gives 0.
uint32_t EffectifDepuisTexte(const std::string& texte);
// The date of the last modification: nothing before 1 January 1995, the
// time alone for today, else the date and the time.
std::string TexteDateModification(TDateTime date, TDateTime maintenant);

// The band colours of the grouping column along the list order: the first
// grouped row takes 0x8000FF, a row whose grouping differs from the
// previous row's takes the other colour, the same grouping the same colour.
// Rows without grouping get no band (0) and do not change the alternation.
std::vector<uint32_t> CouleursBandesRegroupement(const std::vector<uint32_t>& regroupements);
inline constexpr uint32_t BandeRegroupement1 = 0x8000FF, BandeRegroupement2 = 0xFF8000;

// ---- The content of a cell ------------------------------------------------------------------

// What other layers answer about the row's course; an empty member answers
// nothing (an empty text, no picture).
struct TPortsCellulesCours {
  std::function<std::string(uint32_t cours)> TexteDuree;
  std::function<std::string(uint32_t cours)> TextePeriode;
  std::function<std::string(uint32_t cours)> TexteJourHeure;
  std::function<std::string(uint32_t cours)> TexteTypologie;
  std::function<std::string(uint32_t cours)> TexteMatiere;
  std::function<std::string(uint32_t cours)> TexteProfesseurs;
  std::function<std::string(uint32_t cours)> TexteDiplomes;
  std::function<std::string(uint32_t cours)> TexteSalles;
  std::function<std::string(uint32_t cours)> TexteSite;
  std::function<std::string(uint32_t cours)> TextePonderation;
  std::function<std::string(uint32_t cours)> TextePonderationT2;
  std::function<std::string(uint32_t cours)> TexteProprietaire;
  std::function<std::string(uint32_t cours)> TexteProfil;
  std::function<std::string(uint32_t cours)> TexteMemo;
  std::function<std::string(uint32_t cours)> TexteDernierModifiant;
  std::function<std::string(uint32_t cours)> TexteDerniereOperation;
  std::function<std::string(uint32_t cours)> NomRegroupement;
  std::function<uint32_t(uint32_t cours)> EffectifCalcule;
  std::function<std::string(uint32_t cours)> DureePlaceeSurPeriode;
  std::function<std::string(uint32_t cours)> DureeAnnuelle;
  // The colour of the course's subject, typology or site (the user's colour mode 0, 1, 2).
  std::function<uint32_t(uint32_t cours, uint8_t mode)> CouleurCours;
  // The sons of the father share the value of that column.
  std::function<bool(uint32_t pere, uint8_t colonne)> FilsPartagent;
  // The failure reason the placement search kept for the course (0: none);
  // the course record's own byte, when set, comes first.
  std::function<uint8_t(uint32_t cours)> RaisonEchec;
  // The genre of the resource a failed course failed on, and its display text.
  std::function<uint8_t(uint32_t cours)> GenreRessourceEchec;
  std::function<std::string(uint32_t cours)> LibelleRessourceEchec;
  // The current course is closed to the current user.
  std::function<bool(uint32_t cours)> Ferme;
  std::function<bool(uint32_t cours)> AReservationSalle;
  std::function<bool(uint32_t cours)> ProblemeCapacite;
  std::function<TDateTime()> Maintenant;
};
TPortsCellulesCours& PortsCellulesCours();

struct TypeCelluleCours {
  std::string texte;
  enum class Alignement : uint8_t { Gauche, Droite, Centre } alignement = Alignement::Gauche;
  bool italique = false, gras = false, souligne = false;
  uint32_t couleurTexte = 0;          // by the state; grey for a son outside the user's weeks
  bool avecFond = false;              // a fill of its own (band, bar, colour box)
  uint32_t couleurFond = 0;
  std::string image;                  // a picture centred in the cell
  std::string imageSurImposee;        // a second picture over the first
  bool imageAGauche = false;          // the picture 2 pixels from the left edge, not centred
  std::string imageDroite;            // a picture 2 pixels from the right edge
  int32_t retrait = 0;                // indent of son rows in text columns
  std::string bulle;                  // the cell's hint (a text, translated)
};

// What the row shows around its course.
struct TypeContexteCelluleCours {
  uint32_t cours = 0;
  bool selectionnee = false;
  bool presentSurSemaines = true;  // a son present on the user's weeks
  bool triParRegroupement = false; // criterion 1 of the sort is the grouping
  uint32_t couleurBande = 0;       // the grouping band of the row (CouleursBandesRegroupement)
  bool consultation = false;       // AutorisationCourante is consultation
  uint8_t modeCouleur = 0;         // the user's sites display mode
};

TypeCelluleCours ContenuCelluleCours(uint8_t numero, const TypeCoursXi& c, const TypeContexteCelluleCours& contexte);

// The export status cell of a son course on an even row (from 1) is first
// filled with the list's alternate colour.
bool FondAlterneStatusExport(const TypeCoursXi& c, int32_t ligne);
// The picture of the status cell that opens the course's export detail.
inline constexpr const char* ImageDetailStatusExport = "DeployerDetailLigneFerme";

}  // namespace vt
