#pragma once
// What the place search and its drivers need of the base: courses read and
// placed, transactions that roll back a failed trial, the evaluation of a
// course, and the failure marks of the resolution of failures. The base's
// own answer is TMondeRechercheBase (MondeRechercheBase.h); the tests give a
// small world of their own.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"
#include "solver/search/Synthese.h"

namespace vt {

// What the search reads of a course.
struct TypeCoursRecherche {
  uint32_t numero = 0;
  uint32_t pere = 0;  // 0 for a course without father
  TypeParenteCours parente = TypeParenteCours::CoursSimple;
  TypeEtatCours etat = TypeEtatCours::APoser;
  TypeDomaineHebdomadaire domaineCours;
  TypeDomaineHebdomadaire domainePotentiel;
  bool mobile = false;
  TypeFractionnement fractionnement = TypeFractionnement::NonFractionnable;
  uint32_t place = 0;
  uint32_t duree = 1;
  uint32_t nombreSemaines = 0;
  uint32_t matiere = 0;  // 0 for none
  // In the displayed period, extracted and kept by the working filter.
  bool periode = true;
  bool extrait = true;
  bool filtre = true;

  bool EstPere() const noexcept { return parente == TypeParenteCours::CoursPere; }
  // What the automatic placement takes: shown on the processed weeks, in
  // the extraction and kept by the working filter.
  bool Retenu() const noexcept { return periode && extrait && filtre; }
  bool Fractionnable() const noexcept { return fractionnement != TypeFractionnement::NonFractionnable; }
  // The father, or the course itself when it has none.
  uint32_t Famille() const noexcept { return pere != 0 ? pere : numero; }
};

// What the failure analysis reads of a resource. Maxima are in places of
// the grid, 0 for none.
struct TypeRessourceAnalyse {
  uint32_t numero = 0;
  TypeGenreRessource genre = TypeGenreRessource::Professeur;
  // A room made of at least two rooms.
  bool groupeDeSalles = false;
  // The weeks of its relation with the course (given with a course's
  // resources only).
  TypeDomaineHebdomadaire semainesLien;
  uint32_t maxHeuresJour = 0;
  uint32_t maxHeuresSemaine = 0;

  bool DeGenreEleves() const noexcept {
    return genre == TypeGenreRessource::Classe || genre == TypeGenreRessource::TD ||
           genre == TypeGenreRessource::Option;
  }
  bool EstPartie() const noexcept { return genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option; }
};

// One level of transaction of the base. Valider or Annuler ends it; one
// ended neither way is rolled back when it goes, so that a trial that raises
// leaves nothing behind.
class ITransactionRecherche {
 public:
  virtual ~ITransactionRecherche() = default;
  virtual void Valider() = 0;
  virtual void Annuler() = 0;
};

class IMondeRecherche {
 public:
  virtual ~IMondeRecherche() = default;

  virtual bool LireCours(uint32_t cours, TypeCoursRecherche& c) = 0;
  // The courses of the table in the order of their numbers.
  virtual std::vector<uint32_t> TousLesCours() = 0;
  // The sons of a father whose state is one of those given.
  virtual std::vector<uint32_t> FilsFiltres(uint32_t pere, const std::vector<TypeEtatCours>& etats) = 0;
  virtual TypeDomaineHebdomadaire SemainesVerrouillees() = 0;
  // Working days x places per day: the number that means "no place".
  virtual uint32_t NombrePlaces() = 0;
  virtual uint32_t PlacesParJour() = 0;

  // Nested in the one open, if any.
  virtual std::unique_ptr<ITransactionRecherche> DebuterTransaction() = 0;

  // Places the course at the place on the weeks (state placed); answers the
  // course that carries them (a part when the course was split), 0 when
  // refused.
  virtual uint32_t PlacerCours(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines) = 0;
  // Puts the course back to place on the weeks (all its weeks when it
  // cannot be split); the course deposed and the weeks actually deposed.
  virtual uint32_t DeposerCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool depuisPlacerAmenager,
                                TypeDomaineHebdomadaire& deposees) = 0;

  // A prepared evaluation of the course over the weeks, at one place or at
  // every place (restriction = NombrePlaces()), under the occupation kinds
  // alone or under every kind with the user's placement criteria.
  virtual std::unique_ptr<IEvaluationSynthese> Evaluer(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                       uint32_t restriction, bool occupationSeule) = 0;

  // Failure marks of the resolution of failures.
  virtual TypeRaisonEchec RaisonEchec(uint32_t cours) = 0;
  virtual void EcrireRaisonEchec(uint32_t cours, TypeRaisonEchec raison, uint32_t ressource) = 0;
  // The user's option that splits fixed courses by weeks.
  virtual bool FractionnerFixes() = 0;
  // Weeks of the course's potential weeks, within the weeks, at which no
  // start place is free of its own or its resources' unavailabilities or of
  // public holidays (the first question of the failure analysis).
  virtual TypeDomaineHebdomadaire SemainesSansPlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines) = 0;

  // What the failure analysis reads of resources and subjects to say why a
  // course finds no place (AnalyseEchec.h). A world that knows none of it
  // answers nothing, and the analysis stops at the weeks without place.
  // The resources of the course's relations that meet the weeks, each with
  // its relation's weeks.
  virtual void RessourcesDuCoursAnalyse(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                        std::vector<TypeRessourceAnalyse>& ressources) {
    (void)cours;
    (void)semaines;
    ressources.clear();
  }
  // The resource and the resources linked to it by kind (a class's TD
  // groups and options, a part's class), the resource first.
  virtual void RessourcesLieesAnalyse(uint32_t ressource, std::vector<TypeRessourceAnalyse>& liees) {
    (void)ressource;
    liees.clear();
  }
  // Linked either way.
  virtual bool SontRessourcesLiees(uint32_t a, uint32_t b) {
    (void)a;
    (void)b;
    return false;
  }
  // The courses of the resource whose weeks meet the weeks.
  virtual void CoursDeLaRessourceAnalyse(uint32_t ressource, const TypeDomaineHebdomadaire& semaines,
                                         std::vector<uint32_t>& cours) {
    (void)ressource;
    (void)semaines;
    cours.clear();
  }
  // The places at which the resource is unavailable, each with its weeks.
  virtual void IndisponibilitesRessource(uint32_t ressource,
                                         std::vector<std::pair<uint32_t, TypeDomaineHebdomadaire>>& parPlace) {
    (void)ressource;
    parPlace.clear();
  }
  // The weeks, among the course's weeks, on which each working day is a
  // public holiday that the course may not take, day by day (empty: none).
  virtual void JoursFeries(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                           std::vector<TypeDomaineHebdomadaire>& parJour) {
    (void)cours;
    (void)semaines;
    parJour.clear();
  }
  virtual void LimitesMatiere(uint32_t matiere, uint32_t& maxJour, uint32_t& maxSemaine) {
    (void)matiere;
    maxJour = maxSemaine = 0;
  }
  virtual bool MatieresIncompatibles(uint32_t a, uint32_t b) {
    (void)a;
    (void)b;
    return false;
  }

  // A user operation of that kind on the course table, open until the
  // matching end: displays refresh once at its end.
  virtual void DebuterOperation(uint8_t genre) { (void)genre; }
  virtual void TerminerOperation() {}

  // The course table's position kept around event processing.
  virtual void EmpilerPosition() {}
  virtual void DepilerPosition() {}
  // The courses moved are refreshed on screen.
  virtual void ActualiserCours(const std::vector<uint32_t>& cours) { (void)cours; }

  // What the automatic placement needs besides. A course with a room
  // reservation request waits for the room service, never for the solver.
  virtual bool AReservationSalle(uint32_t cours) {
    (void)cours;
    return false;
  }
  // The course's state written, not placed (the number of places as place)
  // unless the state is a placed one; false when the world cannot.
  virtual bool EcrireEtat(uint32_t cours, TypeEtatCours etat) {
    (void)cours;
    (void)etat;
    return false;
  }
  // The courses that share a resource with the course: their possible places
  // change when it moves.
  virtual std::vector<uint32_t> CoursLies(uint32_t cours) {
    (void)cours;
    return {};
  }
  // The base marked as modified once a placement is written.
  virtual void SignalerModification() {}
  // The father courses compacted after a run.
  virtual void CompacterPeres() {}

  // The changes of the course table followed, so that what a caller keeps of
  // it need not be read whole again. SuivreCours starts a following and
  // answers its token, 0 when the world cannot tell its changes. CoursChanges
  // adds to `changes` the numbers of the courses added, changed or removed
  // since the following started or since its previous call; false when the
  // following was lost (the table replaced or emptied, or another following
  // started since): the caller reads the whole table again.
  virtual uint64_t SuivreCours() { return 0; }
  virtual bool CoursChanges(uint64_t suivi, std::vector<uint32_t>& changes) {
    (void)suivi;
    (void)changes;
    return false;
  }
};

// Keeps the course table's position for the life of a block, whatever way
// the block is left (a search that raises gives the position back too).
class TGardePositionMonde {
 public:
  explicit TGardePositionMonde(IMondeRecherche& monde) : monde_(monde) { monde_.EmpilerPosition(); }
  ~TGardePositionMonde() { monde_.DepilerPosition(); }
  TGardePositionMonde(const TGardePositionMonde&) = delete;
  TGardePositionMonde& operator=(const TGardePositionMonde&) = delete;

 private:
  IMondeRecherche& monde_;
};

}  // namespace vt
