#pragma once
// Creating a course by dragging over free cells of one resource's grid. The
// grid's engine (TCreationBlocManuelle) follows the mouse; the course side
// checks the starting cell and says why it refuses, keeps a local course
// that follows the drag, and creates the real course on release. The grid,
// the course sheet and the solver are reached through IPortCreationBloc; the
// grid that owns the engine says which cell lies under a position
// (LireCellule).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "ui/grid/control/CreationBlocManuelle.h"

namespace vt {

namespace creationbloc {
VT_TEXTE(SupCreationBlocManuelleCreationImpossiblePE, "Création impossible :")
VT_TEXTE(SupCreationBlocManuelleCreationImpossible, "Création impossible ")
VT_TEXTE(SupCreationBlocManuellePeriodeCloturee, "la période est clôturée.")
VT_TEXTE(SupCreationBlocManuellePeriodeVide, "la période de travail est vide.")
VT_TEXTE(SupCreationBlocManuelleAPartirEleve, "à partir de l'emploi du temps d'un élève.")
VT_TEXTE(SupCreationBlocManuelleRegroupementVide, "le regroupement est vide.")
VT_TEXTE(SupCreationBlocManuelleRessourceProtegee, "la ressource est protégée.")
VT_TEXTE(SupCreationBlocManuellePresenceCoursDeComposante, "présence d'un cours d'une composante.")
VT_TEXTE(SupCreationBlocManuellePresenceCoursDePartie, "présence d'un cours d'une partie de la classe.")
VT_TEXTE(SupCreationBlocManuellePresenceCoursClasseEtPartie, "présence d'un cours de la classe ou d'une partie.")
VT_TEXTE(SupCreationBlocManuellePresenceCours, "présence d'un cours.")
VT_TEXTE(SupCreationBlocManuellePicOccupation, "pic d'occupation du groupe de salles.")
VT_TEXTE(SupCreationBlocManuellePresenceCoursPicOccupation, "présence d'un cours ou pic d'occupation.")
VT_TEXTE(SupCreationBlocManuelleRespectIntercours, "l'intercours n'est pas respecté.")
VT_TEXTE(SupCreationBlocManuelleIndisponibilite, "la ressource est indisponible.")
VT_TEXTE(SupCreationBlocManuelleCreationRespectPauseDejeuner, "la pause déjeuner n'est pas respectée.")
VT_TEXTE(SupCreationBlocManuelleJourFerie, "jour férié.")
inline const TChaineRessource SupConstTraitementEnCours7{"SupConstTraitement_en_cours_...7", "Traitement en cours ..."};
}  // namespace creationbloc

// Reasons of refusal, one bit each.
enum TRaisonRefusCreation : uint8_t {
  RC_PeriodeCloturee = 1 << 0,
  RC_PeriodeVide = 1 << 1,
  RC_Eleve = 1 << 2,
  RC_RegroupementVide = 1 << 3,
  RC_SansRessource = 1 << 4,
  RC_RessourceProtegee = 1 << 5,
};

// The symptoms of the evaluation that explain a refusal, in the order of the
// solver's enumeration; the solver maps its symptom set onto these bits.
enum TSymptomeCreation : uint32_t {
  SC_Occupe = 1u << 0,
  SC_OccupeVerrouille = 1u << 1,
  SC_OccupeVerrouilleSouple = 1u << 2,
  SC_OccupeProtege = 1u << 3,
  SC_GroupeSature = 1u << 4,
  SC_EspacementCours = 1u << 5,
  SC_IndispoRessource = 1u << 6,
  SC_DemiPension = 1u << 7,
  SC_JourFerie = 1u << 8,
  // The site symptoms, refused without a text of their own.
  SC_Sites = 1u << 9,
};

// The kind of a grid's day object that is a student.
inline constexpr int32_t GenreObjetJourEleve = 6;

// A cell of the grid, as the grid reads it.
struct TCelluleCreation {
  bool sansVerification = false;
  bool semainesTraitees = false;  // the cell asks for the user's processed weeks
  int32_t place = -1;             // place number, -1 outside the grid
  int32_t jour = -1;
  std::optional<TypeGenreRessource> genre;  // none: no resource under the cell
  uint32_t ressource = 0;
  int32_t genreObjetJour = -1;  // -1: no day object
  TypeDomaineHebdomadaire semainesObjetJour;
};

class IPortCreationBloc {
 public:
  virtual ~IPortCreationBloc() = default;
  virtual bool DroitCreerEtModifierCours() = 0;
  virtual TypeDomaineHebdomadaire SemainesTraiteesUtilisateur() = 0;
  virtual TypeDomaineHebdomadaire DomaineTraitement() = 0;
  virtual TypeDomaineHebdomadaire SemainesVerrouillees() = 0;
  virtual bool RessourceProtegee(TypeGenreRessource genre, uint32_t ressource) = 0;
  virtual bool GroupeSansRegroupement(uint32_t groupe) = 0;
  virtual bool EstGroupeDeSalles(uint32_t salle) = 0;
  virtual uint32_t ChoisirMatiere(TypeGenreRessource genre, uint32_t ressource) = 0;
  // The solver's evaluation of a course starting at `place`; false with the
  // symptoms that forbid it.
  virtual bool EvaluerPlaceCoursManuelle(TypeGenreRessource genre, uint32_t ressource, uint32_t matiere,
                                         const TypeDomaineHebdomadaire& semaines, int32_t duree, int32_t place,
                                         uint32_t& symptomes) = 0;
  virtual uint32_t CreerCoursTemporaire(uint32_t matiere, int32_t duree, const TypeDomaineHebdomadaire& semaines,
                                        uint32_t ressource) = 0;
  virtual void SupprimerCoursTemporaire(uint32_t cours) = 0;
  virtual void DefinirDureeCoursLocal(uint32_t cours, int32_t duree) = 0;
  // The grid and the course sheet follow the local course.
  virtual void MontrerCoursLocal(uint32_t cours, int32_t place, const TypeDomaineHebdomadaire& semaines) = 0;
  virtual bool GrilleEnJours() = 0;
  virtual bool AccepteDepot(int32_t place) = 0;
  virtual void MasquerEtRedessinerGrilles() = 0;
  virtual void FinCreation() = 0;
  virtual std::vector<uint32_t> ClassesDuGroupe(uint32_t groupe) = 0;
  // The real course, created in one service call; 0 on failure.
  virtual uint32_t CreerCoursEtActualiser(uint32_t matiere, int32_t duree,
                                          const std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& ressources,
                                          const TypeDomaineHebdomadaire& semaines) = 0;
  virtual void PlacerBloc(uint32_t cours, int32_t place) = 0;
};

// The refusal's text: the first reason, else the first symptom.
std::string MessageRefus(uint32_t symptomes, uint8_t raisons, std::optional<TypeGenreRessource> genre,
                         bool groupeDeSalles);

class TCustomGrille;

class TCreationBlocManuelleCours : public TCreationBlocManuelle {
  VT_CLASSE(TCreationBlocManuelleCours, TCreationBlocManuelle)
 public:
  explicit TCreationBlocManuelleCours(IPortCreationBloc& port, TCustomGrille* grille = nullptr)
      : TCreationBlocManuelle(grille), port_(port) {}

  // The cell under a position of the grid; without it no cell is under any.
  std::function<TCelluleCreation(const TPositionCreation&)> LireCellule;

  // The engine's side.
  bool CreationPossible() override { return port_.DroitCreerEtModifierCours(); }
  uint8_t TesterDebut(const TPositionCreation& position, QString& texte) override;
  bool PeutCommencer(const TPositionCreation&) override { return true; }
  bool Commencer(const TPositionCreation& position) override;
  bool Etendre(const TPositionCreation& position) override;
  bool Terminer() override { return TerminerCours() != 0; }
  void Annuler() override;

  // The course side, on cells.
  // 0: no check; 1: refused, with the message; 2: a block may start here.
  int32_t Verifier(const TCelluleCreation& cellule, std::string& message);
  void Commencer(const TCelluleCreation& cellule);
  bool Etendre(const TCelluleCreation& cellule);
  // The created course, 0 when none.
  uint32_t TerminerCours();
  // The duration of a block from the start place to `place` on one day.
  static int32_t DureeEntre(int32_t debut, int32_t place) { return place >= debut ? place - debut + 1 : 1; }

  TypeDomaineHebdomadaire SemainesCreation(const TCelluleCreation& cellule);
  bool VerifierCreation(const TypeDomaineHebdomadaire& semaines, uint8_t& raisons, uint32_t& symptomes);
  uint32_t CoursLocal() const noexcept { return coursLocal_; }
  int32_t Duree() const noexcept { return duree_; }

 private:
  void Lire(const TCelluleCreation& cellule);
  void SupprimerCoursLocal();

  IPortCreationBloc& port_;
  uint32_t coursLocal_ = 0, matiere_ = 0, ressource_ = 0;
  std::optional<TypeGenreRessource> genre_;
  int32_t genreObjetJour_ = -1;
  TypeDomaineHebdomadaire semainesObjetJour_;
  int32_t place_ = -1, jour_ = -1, duree_ = 1;
  TypeDomaineHebdomadaire semaines_;
};

}  // namespace vt
