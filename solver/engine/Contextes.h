#pragma once
// The frame of one evaluation run (master context), the competing courses of
// the evaluated course (cousinages), the manager that sorts them for the
// constraints, and their lists by day.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/users/Utilisateurs.h"
#include "data/cours/EnregistrementCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"
#include "solver/engine/Allocateurs.h"
#include "solver/engine/Diagnostics.h"
#include "solver/engine/Places.h"
#include "domain/placement/Semaines64.h"

namespace vt {

inline constexpr int32_t NombreParametresEvaluation = 9;
using TypeParametresEvaluation = std::array<int32_t, NombreParametresEvaluation>;
// The process defaults that a new master context copies.
TypeParametresEvaluation& ParametresEvaluationParDefaut();

// ---- Temporary placements ---------------------------------------------------------------------

// Per course: weeks by place number, -1 standing for "removed from its place".
class TPlacementsTemporaires {
 public:
  using TypeParPlace = std::map<int32_t, uint64_t>;
  void Retirer(uint32_t cours, uint64_t semaines);
  const TypeParPlace* DuCours(uint32_t cours) const;

 private:
  std::map<uint32_t, TypeParPlace> parCours_;
};

// ---- Master context ---------------------------------------------------------------------------

class TContexteMaster : public TObjetEvaluation {
 public:
  virtual ~TContexteMaster() = default;
  TContexteMaster(const TContexteMaster&) = delete;
  TContexteMaster& operator=(const TContexteMaster&) = delete;

  const TypeZonePlaces& ZoneGrille() const noexcept { return grille_; }
  const TypeZonePlaces& ZoneEvaluation() const noexcept { return evaluation_; }
  const TypeDomaineHebdomadaire& Semaines() const noexcept { return semaines_; }
  int32_t NombrePlacesGrille() const noexcept { return grille_.nombreJours * grille_.nombrePlaces; }

  void RestreindreAPlace(int32_t numero);
  void FixerZone(const TypeZonePlaces& zone) { evaluation_ = zone; }
  // For an evaluation that reads nothing but the courses met in its zone
  // (the occupants of one place): the cousins whose places meet no start of
  // the zone are left out from the discovery on, as the occupation would
  // leave them out.
  void LimiterCousinsALaZone() noexcept { cousinsDeLaZone_ = true; }
  bool CousinsDeLaZoneSeulement() const noexcept { return cousinsDeLaZone_; }
  // Inline: every cousin of every evaluation asks it.
  TypePointPlace PointDePlace(int64_t numero) const noexcept {
    const int64_t s = grille_.nombrePlaces;
    if (numero < 0 || s <= 0) return PointHorsGrille();
    const int64_t jour = numero / s;
    if (jour >= grille_.nombreJours) return PointHorsGrille();
    return Point(int32_t(jour), int32_t(numero % s));
  }
  int32_t NumeroDePlace(const TypePointPlace& p) const noexcept;
  // The weeks among w on which the course's record itself places it (none
  // for a course waiting, failed or not placeable), less the temporaires.
  static uint64_t SemainesDuRecord(const TypeCoursXi& c, uint64_t w, uint64_t temporaires) noexcept {
    switch (Etat(c)) {
      case TypeEtatCours::EnEchec:
      case TypeEtatCours::APoser:
      case TypeEtatCours::NonPlacable:
        return 0;
      default:
        return Masque64(c.domaineCours.semaines) & ~temporaires & w;
    }
  }
  // The starting places of the evaluation zone at which a course of that
  // duration ends within the day.
  TypeZonePlaces ZoneDebuts(int32_t duree) const noexcept;
  void AjouterPlacementsTemporaires(const std::vector<uint32_t>& cours, const TypeDomaineHebdomadaire& semaines);
  const TPlacementsTemporaires* PlacementsTemporaires() const noexcept { return temporaires_.get(); }

  // The occurrences of a course on the weeks as this run sees them: (place
  // number, weeks, 0) entries and the weeks it is not placed on. A caller
  // that has just read the course's record gives it (lu), so that it is not
  // read again.
  void Placements(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TypeNumerosEtDomaines& liste,
                  TypeDomaineHebdomadaire& nonPlacees, const TypeCoursXi* lu = nullptr) const {
    // Inline when the record is given and nothing is placed for the time of
    // the run: the discovery of cousins asks it for every neighbour.
    if (lu && !temporaires_) {
      // Emptied, not freed: the array's length is only its capacity.
      liste.nombre = 0;
      Occurrences(*lu, Masque64(semaines), 0, 0, liste, nonPlacees);
      return;
    }
    PlacementsAvecTemporaires(cours, semaines, liste, nonPlacees, lu);
  }

 protected:
  // Refused (TResultatBaseContexteIncorrect raised) without a day or a place per day.
  TContexteMaster(int32_t jours, const TypeDomaineHebdomadaire& semaines, int32_t placesParJour);
  TypeZonePlaces grille_;
  bool avecParametres_ = false;
  std::unique_ptr<TPlacementsTemporaires> temporaires_;

 private:
  void PlacementsAvecTemporaires(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TypeNumerosEtDomaines& liste,
                                 TypeDomaineHebdomadaire& nonPlacees, const TypeCoursXi* lu) const;
  // The record's own occurrence added to the list, less the weeks placed
  // elsewhere or removed for the time of the run (temporaires, retirees).
  static void Occurrences(const TypeCoursXi& c, uint64_t w, uint64_t temporaires, uint64_t retirees,
                          TypeNumerosEtDomaines& liste, TypeDomaineHebdomadaire& nonPlacees) {
    switch (Etat(c)) {
      case TypeEtatCours::EnEchec:
      case TypeEtatCours::APoser:
      case TypeEtatCours::NonPlacable:
        nonPlacees = Domaine64(w & Masque64(c.domainePotentiel.semaines));
        return;
      default:
        break;
    }
    nonPlacees = Domaine64(w & retirees);
    const uint64_t reelles = SemainesDuRecord(c, w, temporaires);
    if (!reelles) return;
    // Most calls add this one entry to a list that has room for it.
    if (std::size_t(liste.nombre) < liste.elements.size())
      liste.elements[std::size_t(liste.nombre++)] = {c.place, Domaine64(reelles), 0};
    else
      liste.Ajouter(c.place, Domaine64(reelles), 0);
  }

 protected:
  TypeDomaineHebdomadaire semaines_;
  TypeZonePlaces evaluation_;
  bool cousinsDeLaZone_ = false;
};

class TContexteMasterVT : public TContexteMaster {
 public:
  TContexteMasterVT(int32_t jours, const TypeDomaineHebdomadaire& semaines, int32_t placesParJour);
  void FixerParametres(const TypeParametresEvaluation& p) {
    parametres_ = p;
    avecParametres_ = true;
  }
  const TypeParametresEvaluation& Parametres() const noexcept { return parametres_; }
  bool AvecParametres() const noexcept { return avecParametres_; }

 private:
  TypeParametresEvaluation parametres_;
};

// ---- Cousinages -------------------------------------------------------------------------------

struct TRelationCoursVT;
struct TRessourceVT;

// One occurrence of a course that competes with the evaluated one for a
// resource. Families: 1 same resource, 2 shared room group, 4 not placed.
struct TCousinageVT {
  uint32_t relation;        // of the evaluated course
  uint32_t relationCousin;
  uint32_t coursCousin;
  TypeDomaineHebdomadaire semaines;
  int32_t duree;
  TypePointPlace point;
  const TRelationCoursVT* relationEvaluee;
  const TRelationCoursVT* relationDuCousin;
  const TRessourceVT* groupeSalles;
  TypeEtatCours etat;
  bool protege;
  bool memeRessource;

  uint32_t Familles() const noexcept {
    return (memeRessource ? 1u : 0u) | (groupeSalles ? 2u : 0u) |
           (etat != TypeEtatCours::Impose && etat != TypeEtatCours::Pose ? 4u : 0u);
  }
};
static_assert(std::is_trivially_destructible_v<TCousinageVT>);

// Group 0: other courses on the evaluated weeks; 1: the evaluated course's
// own relations reached through the expansion; 2: other courses outside the
// evaluated weeks. Family 0 same resource, 1 room group.
class TGestionCousinages {
 public:
  using TypeListe = std::vector<const TCousinageVT*>;
  TGestionCousinages() = default;
  TGestionCousinages(const TGestionCousinages&) = delete;
  TGestionCousinages& operator=(const TGestionCousinages&) = delete;
  // The lengths reached are remembered for the thread's next managers.
  ~TGestionCousinages();
  // Emptied, each list given at once the room its kind took in the thread
  // so far: every evaluation makes a manager anew, and its lists grew again
  // step by step, copied at each step.
  void Vider() noexcept;
  // Inline, forced: called for every cousin of every evaluation, and the
  // call cost as much as the rest.
  [[gnu::always_inline]] void Enregistrer(const TCousinageVT* c, int groupe) {
    if (!c || groupe < 0 || groupe > 2) return;
    if (groupe != 2 && Masque64(c->semaines) == 0) return;
    const uint32_t f = c->Familles();
    // Only the course's own relations may be unplaced.
    if (groupe != 1 && (f & 4)) return;
    ++nombre_;
    if (f & 1) listes_[std::size_t(groupe)][0].push_back(c);
    if (f & 2) listes_[std::size_t(groupe)][1].push_back(c);
  }
  // A neighbour's cousinage, kept as Enregistrer keeps it: its families are
  // those of its neighbour's model, worked out once for all its occurrences
  // (never "not placed"), and the caller has left out an empty group 0.
  [[gnu::always_inline]] void EnregistrerDuModele(const TCousinageVT* c, int groupe, uint32_t familles) {
    ++nombre_;
    if (familles & 1) listes_[std::size_t(groupe)][0].push_back(c);
    if (familles & 2) listes_[std::size_t(groupe)][1].push_back(c);
  }
  int32_t Nombre() const noexcept { return nombre_; }
  const TypeListe& Liste(int groupe, int famille) const { return listes_[std::size_t(groupe)][std::size_t(famille)]; }

 private:
  int32_t nombre_ = 0;
  std::array<std::array<TypeListe, 2>, 3> listes_;
};

// A record of the evaluated course's symptom that names a cousin as obstructing
// course: on the cousinage's weeks, or on the given ones.
int32_t SignalerCousinGenant(TDiagnosticPlace& d, TypeSymptome symptome, const TCousinageVT& c);
int32_t SignalerCousinGenantSurSemaines(TDiagnosticPlace& d, TypeSymptome symptome, const TCousinageVT& c,
                                        const TypeDomaineHebdomadaire& semaines);

// ---- Cousinages by day ------------------------------------------------------------------------

struct TCousinageParJour {
  TCousinageParJour* precedent;
  TCousinageParJour* suivant;
  const TCousinageVT* cousinage;
  TypeDomaineHebdomadaire semaines;
};

class TCousinagesParJour {
 public:
  explicit TCousinagesParJour(const TypeZonePlaces& zone);
  // Ordered by start slot, after the nodes of an equal one.
  void Ajouter(const TCousinageVT* cousinage, const TypeDomaineHebdomadaire& semaines);
  int32_t Nombre(int32_t jour) const noexcept;
  const TCousinageParJour* Premier(int32_t jour) const noexcept;
  void Vider() noexcept;

 private:
  struct Jour {
    TCousinageParJour* premier = nullptr;
    int32_t nombre = 0;
  };
  TypeZonePlaces zone_;
  TAllocateurRawObjects<TCousinageParJour> noeuds_{20};
  std::vector<Jour> jours_;
};

}  // namespace vt
