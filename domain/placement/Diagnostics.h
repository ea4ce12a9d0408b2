#pragma once
// What would happen if the course under examination were put at each place
// of the week grid. TDiagnostic files, place by place, the weeks hit by each
// symptom of the placement, and groups them into constraint, public-holiday
// and occupation weeks. TDiagnostics keeps one for the course, one per
// resource and the unions the grid colours with. TValPlaces keeps per place a
// value per week, the impossible weeks and whether the place can take the
// course; TCumulsPlaces the capacities consumed while occupations add up.
// Everything is filled anew for each course and only read by the screens.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TEvalRess;
struct TypePoidsValeurPlace;

enum TypeSymptome : uint8_t {
  DAucune, DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature, DEspacementCours,
  DIndispoCours, DIndispoRessource, DVoeuCours, DVoeuRessource, DMatieresIncompatibles, DMaxHeureJourMatiere,
  DMaxHeureHebdoMatiere, DDemiPension, DJourFerie, DMaxHeureJourRessource, DMaxHeureHebdoRessource, DHorsGrille,
  DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions, DSitesInterdiction, DSitesIncoherence,
  DMaxJoursAnnuelsRessource, DMaxJoursTravailles, DMaxDemiJoursTravailles, DPauses
};
inline constexpr int NombreSymptomes = 28;
// Bit n for symptom n.
using TypeEnsembleSymptomes = uint32_t;
// A symptom in its low seven bits; the high bit files it with the
// occupations whatever the symptom.
using TypeCodeSymptome = uint8_t;
inline constexpr TypeCodeSymptome CodeOccupation = 128;
// Whether the code names a symptom (its low seven bits at most DPauses).
constexpr bool EstCodeSymptome(TypeCodeSymptome code) noexcept { return (code & 127) < NombreSymptomes; }

class TDiagnostic {
 public:
  static constexpr int NombreEnsembles = 3 + NombreSymptomes;

  explicit TDiagnostic(uint32_t nombrePlaces);

  void Vider();
  // False, recording nothing, for a place outside the grid or a code that
  // names no symptom; code 0 records nothing either.
  bool AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeCodeSymptome code);
  TypeDomaineHebdomadaire SemainesContraintes(uint32_t place) const { return Ensemble(place, 0); }
  TypeDomaineHebdomadaire SemainesFeriees(uint32_t place) const { return Ensemble(place, 1); }
  TypeDomaineHebdomadaire SemainesOccupees(uint32_t place) const { return Ensemble(place, 2); }
  TypeDomaineHebdomadaire SemainesSymptome(uint32_t place, TypeSymptome symptome) const {
    return Ensemble(place, 3 + symptome);
  }
  TypeDomaineHebdomadaire SemainesDesSymptomes(uint32_t place, TypeEnsembleSymptomes symptomes,
                                               const TypeDomaineHebdomadaire& filtre) const;
  TypeEnsembleSymptomes SymptomesSurDomaine(uint32_t place, const TypeDomaineHebdomadaire& semaines) const;
  uint32_t NombrePlaces() const noexcept { return nombrePlaces_; }

 private:
  TypeDomaineHebdomadaire Ensemble(uint32_t place, int ensemble) const;
  uint32_t nombrePlaces_;
  std::vector<std::array<uint64_t, NombreEnsembles>> places_;
};

// What the diagnostics ask of the resources and relations tables; installed
// by the start, replaced by tests. Without a port no resource exists.
struct TypePortDiagnostics {
  std::function<bool(uint32_t ressource)> RessourceExiste;
  std::function<TypeGenreRessource(uint32_t ressource)> GenreRessource;
  std::function<uint32_t()> RessourceCourante;
  std::function<uint32_t()> RelationCourante;
};
void InstallerPortDiagnostics(TypePortDiagnostics port);
const TypePortDiagnostics& PortDiagnostics();

class TDiagnostics {
 public:
  explicit TDiagnostics(uint32_t nombrePlaces);

  void Reinitialiser(bool sansRelation);
  // Resource 0 is the current resource, relation 0 the current relation (any
  // relation with the no-relation switch on). Nullptr when absent and not created.
  TDiagnostic* DiagnosticRessource(uint32_t ressource, uint32_t relation, bool creer);
  void AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeCodeSymptome code,
                       bool pourRessource, uint32_t ressource, uint32_t relation);
  // Mode 1: outside the course weeks; 2: inside them; 3: inside the potential weeks.
  TypeDomaineHebdomadaire FiltrerSemaines(const TypeDomaineHebdomadaire& semaines, int mode) const;

  TypeDomaineHebdomadaire SemainesContraintes(uint32_t place, int mode) const;
  TypeDomaineHebdomadaire SemainesContraintesCours(uint32_t place, int mode) const;
  TypeDomaineHebdomadaire SemainesFeriees(uint32_t place, int mode) const;
  TypeDomaineHebdomadaire SemainesOccupees(uint32_t place, int mode) const;
  TypeDomaineHebdomadaire SemainesOccupeesSurDomaine(uint32_t place, const TypeDomaineHebdomadaire& semaines) const;
  TypeDomaineHebdomadaire SemainesContraintesRessource(uint32_t place, uint32_t ressource, int mode, uint32_t relation);
  TypeDomaineHebdomadaire SemainesOccupeesRessource(uint32_t place, uint32_t ressource, int mode, uint32_t relation);
  TypeDomaineHebdomadaire SemainesAvecPlaceLibre(const TypeDomaineHebdomadaire& semaines, int mode) const;

  TypeDomaineHebdomadaire SemainesSymptomesCours(uint32_t place, TypeEnsembleSymptomes symptomes,
                                                 const TypeDomaineHebdomadaire& filtre) const;
  TypeDomaineHebdomadaire SemainesSymptomesTous(uint32_t place, TypeEnsembleSymptomes symptomes,
                                                const TypeDomaineHebdomadaire& filtre) const;
  TypeDomaineHebdomadaire SemainesSymptomesRessource(uint32_t place, uint32_t ressource, uint32_t relation,
                                                     TypeEnsembleSymptomes symptomes,
                                                     const TypeDomaineHebdomadaire& filtre);
  TypeEnsembleSymptomes SymptomesCours(uint32_t place, const TypeDomaineHebdomadaire& semaines) const;
  TypeEnsembleSymptomes SymptomesTous(uint32_t place, const TypeDomaineHebdomadaire& semaines) const;
  TypeEnsembleSymptomes SymptomesRessources(uint32_t place, const TypeDomaineHebdomadaire& semaines) const;

  const TDiagnostic& Cours() const noexcept { return cours_; }
  const TDiagnostic& Ressources() const noexcept { return ressources_; }
  const TDiagnostic& NonSalles() const noexcept { return nonSalles_; }
  const TDiagnostic& Tous() const noexcept { return tous_; }
  bool SansRelation() const noexcept { return sansRelation_; }
  uint32_t NombrePlaces() const noexcept { return nombrePlaces_; }
  size_t NombreDiagnosticsRessources() const noexcept { return parRessource_.size(); }

  TypeDomaineHebdomadaire SemainesCours;
  TypeDomaineHebdomadaire SemainesPotentielles;

 private:
  uint32_t nombrePlaces_;
  bool sansRelation_ = false;
  TDiagnostic cours_, ressources_, nonSalles_, tous_;
  std::map<std::pair<uint32_t, uint32_t>, std::unique_ptr<TDiagnostic>> parRessource_;
};

// The diagnostics shared by the grid, the course screens and the best place
// while a course is selected; nullptr otherwise.
TDiagnostics* DiagnosticsCourants() noexcept;
// Replaces (and frees) the shared diagnostics; nombrePlaces 0 leaves none.
void RemplacerDiagnosticsCourants(uint32_t nombrePlaces);

class TValPlaces {
 public:
  explicit TValPlaces(uint32_t nombrePlaces);

  void Vider();
  TypeDomaineHebdomadaire SemainesImpossibles(uint32_t place) const;
  TypeDomaineHebdomadaire SemainesPossibles(uint32_t place) const;
  bool DefinirPlace(uint32_t place, int semainesRequises, const TypeDomaineHebdomadaire& impossibles,
                    const TypeDomaineHebdomadaire& possibles);
  bool EstPossible(uint32_t place) const;
  // False for a refused code (see EstCodeSymptome).
  bool AjouterSymptome(uint32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t relation,
                       uint32_t ressource, TDiagnostics* diagnostics, bool pourRessource, TypeCodeSymptome code);
  void AjouterCumul(uint32_t place, const TypeDomaineHebdomadaire& semaines, uint32_t relation, uint32_t ressource,
                    TDiagnostics* diagnostics, bool pourRessource, TypeCodeSymptome code, int32_t valeur);
  // valeurs[w] is added to week w (index 0 unused).
  void AjouterValeurs(uint32_t place, const std::array<int32_t, 55>& valeurs, const TypeDomaineHebdomadaire& semaines);
  void ReporterCumuls(const class TCumulsPlaces& cumuls);
  void EvaluerRessource(TEvalRess& eval, const TypeDomaineHebdomadaire& semaines, const TypePoidsValeurPlace& poids,
                        uint32_t duree);

  int32_t Valeur(uint32_t place, int semaine) const;
  TypeEnsembleSymptomes SymptomesSemaine(uint32_t place, int semaine) const;
  TypeDomaineHebdomadaire SemainesReference;
  uint32_t NombrePlaces() const noexcept { return nombrePlaces_; }

 private:
  struct TypePlace {
    std::array<int32_t, 52> valeurs{};
    uint64_t impossibles = 0;
    std::array<TypeEnsembleSymptomes, 52> symptomes{};
    uint64_t possibles = 0;
    bool possible = false;
  };
  uint32_t nombrePlaces_;
  std::vector<TypePlace> places_;
};

class TCumulsPlaces {
 public:
  explicit TCumulsPlaces(uint32_t nombrePlaces);

  void Initialiser(uint8_t capacite);
  void DupliquerPremier();
  // The weeks that the amount saturates at the place.
  TypeDomaineHebdomadaire Consommer(uint32_t place, const TypeDomaineHebdomadaire& semaines, TypeSymptome symptome,
                                    uint8_t quantite);

  uint8_t Compteur(uint32_t place, int semaine) const;
  TypeDomaineHebdomadaire SemainesSaturees(uint32_t place) const;
  TypeEnsembleSymptomes SymptomesSemaine(uint32_t place, int semaine) const;
  uint32_t NombrePlaces() const noexcept { return nombrePlaces_; }

 private:
  friend class TValPlaces;
  struct TypePlace {
    std::array<uint8_t, 52> compteurs{};
    uint64_t saturees = 0;
    std::array<TypeEnsembleSymptomes, 52> symptomes{};
  };
  uint32_t nombrePlaces_;
  std::vector<TypePlace> places_;
};

// The date as "yyyymmdd".
std::string DateEnChaineCourte(double date);

class TStream;

// One value read or written with its 4-byte size before it; a stored size
// other than the expected one fails.
struct TQLStream {
  static bool LireDonnee(TStream* flux, void* tampon, int32_t taille);
  static bool EcrireDonnee(TStream* flux, const void* tampon, int32_t taille);
};

// The size classes of the main display: how many widths of 1, 640, 800, 1024,
// 1152, 1280, 1600 the client width reaches, and how many heights of 1, 480,
// 600, 768, 964, 1024, 1200 the height left by the tab rows, the header and 32
// pixels reaches. Recomputed only when a measure changed; the hook lays the
// main window out again when a class changed or when forced.
struct TypeMesuresAffichage {
  int32_t largeurClient = 0;
  int32_t hauteurClient = 0;
  int32_t lignesOnglets = 0;
  int32_t hauteurOnglet = 0;
  int32_t hauteurEntete = 0;
};
struct TypeClassesTaille {
  int32_t largeur = 1;
  int32_t hauteur = 1;
};
const TypeClassesTaille& ClassesTaille() noexcept;
void InstallerRedispositionAffichage(std::function<void()> redisposer);
// Answers whether the layout was asked again.
bool AjusterClassesTaille(const TypeMesuresAffichage& mesures, bool force);

}  // namespace vt
