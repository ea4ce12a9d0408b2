#pragma once
// The context of one course's evaluation: the master context of the run, a
// private copy of the course, its relations and their resources, and its
// cousinages (the occurrences of the courses that compete with it for its
// resources). Copies come from block allocators and go with the context.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/TableRessources.h"
#include "solver/engine/Contextes.h"
#include "solver/engine/ParPlace.h"

namespace vt {

struct TRessourceVT {
  uint32_t numero;
  TypeRessourceXi ressource;
  // The room group: itself for a group of rooms, its group for a room of one.
  const TRessourceVT* groupeSalles;
};
static_assert(std::is_trivially_destructible_v<TRessourceVT>);

struct TRelationCoursVT {
  uint32_t numero;
  TypeRelationCoursXi relation;
  const TRessourceVT* ressource;
  // The evaluated course's copy, or a neighbour's record as kept between
  // evaluations (CoursGardes.h), unchanged while the context lives.
  const TypeCoursXi* cours;
  // Set by the constraints that must see every cousin, on every week.
  bool besoinTous;
};
static_assert(std::is_trivially_destructible_v<TRelationCoursVT>);

// Whether a course with its protection flag set is protected against the
// current user; the flag alone decides while none is installed.
using TypePortCoursProtege = std::function<bool(uint32_t cours)>;
void InstallerPortCoursProtege(TypePortCoursProtege port);
const TypePortCoursProtege& PortCoursProtege();

class TContexteEvalCours : public TObjetEvaluation {
 public:
  // The last occupation a course was entered with in the thread's contexts,
  // and the context that entered it.
  struct TOccupationFaite {
    uint64_t contexte = 0;
    TypeZonePlaces zone;
    uint64_t semaines = 0;
  };

  // Owns the master. The evaluation zone: the master's starting places for
  // the course's duration.
  TContexteEvalCours(std::unique_ptr<TContexteMaster> master, int32_t duree, uint32_t cours);
  ~TContexteEvalCours();

  uint32_t Cours() const noexcept { return cours_; }
  const TypeZonePlaces& ZoneEvaluation() const noexcept { return zone_; }
  const TypeZonePlaces& ZoneGrille() const noexcept { return master_->ZoneGrille(); }
  TContexteMaster& Master() noexcept { return *master_; }
  const TypeDomaineHebdomadaire& Semaines() const noexcept { return semaines_; }
  int32_t Duree() const noexcept { return duree_; }
  const TypeCoursXi& CopieCours() const noexcept { return copieCours_; }
  const std::vector<TRelationCoursVT*>& Relations() const noexcept { return relations_; }
  TGestionCousinages& Cousinages() noexcept { return cousinages_; }

  // Copied once per context; nil when the resource cannot be read.
  const TRessourceVT* Ressource(uint32_t numero);
  // The relation points at c, which outlives the context.
  TRelationCoursVT* CreerRelation(uint32_t numero, const TypeRelationCoursXi& r, const TypeCoursXi& c);
  const TCousinageVT* CreerCousinage(const TRelationCoursVT& evaluee, const TRelationCoursVT& cousin, bool protege,
                                     TypeEtatCours etat, int32_t place, const TypeDomaineHebdomadaire& semaines);
  // The course is in the way at every place of z (within the evaluation zone).
  // Inline: the occupation only grows, and a course already entered by this
  // context at every place of z on all of these weeks (the same occupant met
  // again through another relation it shares with the course, most calls)
  // leaves it as it is.
  void EnregistrerOccupation(const TypeZonePlaces& z, uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    // The weeks made a mask once, for the check and the table alike.
    const uint64_t m = Masque64(semaines);
    if (cours < occupationsFaites_->size()) {
      const TOccupationFaite& f = (*occupationsFaites_)[cours];
      if (f.contexte == identite_ && f.zone.premierJour <= z.premierJour && z.dernierJour <= f.zone.dernierJour &&
          f.zone.premierePlace <= z.premierePlace && z.dernierePlace <= f.zone.dernierePlace &&
          (m & ~f.semaines) == 0)
        return;
    }
    EntrerOccupation(z, cours, m);
  }
  const TDomaineParIdParPlace* Occupation() const noexcept { return occupation_.get(); }
  // Weeks of the run outside the course's potential weeks or in X.
  TypeDomaineHebdomadaire SemainesUtiles(const TypeDomaineHebdomadaire& x) const noexcept;

  // Fills the manager from the relations of the course (the manager emptied
  // first); run after the constraints marked the relations they need whole.
  void DecouvrirCousins();
  // Whether a constraint will read the cousins outside the evaluated weeks
  // (group 2), as the kinds answered when they registered their needs: a
  // relation marked whole by a kind that turns out not to apply made, on
  // every neighbour, a cousinage nobody read. Still found whole, the marked
  // relations' other groups stay as they are.
  void LireAutresSemaines(bool lues) noexcept { autresSemainesLues_ = lues; }

 private:
  uint32_t cours_;
  bool autresSemainesLues_ = true;
  TypeZonePlaces zone_;
  std::unique_ptr<TContexteMaster> master_;
  TypeDomaineHebdomadaire semaines_;
  int32_t duree_;
  // Unique in the thread: marks the occupations this context entered.
  uint64_t identite_;
  std::vector<TOccupationFaite>* occupationsFaites_;
  // The weeks as a mask.
  void EntrerOccupation(const TypeZonePlaces& z, uint32_t cours, uint64_t semaines);
  TGestionCousinages cousinages_;
  std::unique_ptr<TDomaineParIdParPlace> occupation_;
  TAllocateurRawObjects<TRessourceVT> ressources_{50};
  TAllocateurRawObjects<TRelationCoursVT> copiesRelations_{50};
  TAllocateurRawObjects<TCousinageVT> copiesCousinages_{50};
  // By number, sorted: a few tens per context, found by halving; a map made
  // and freed a node at a time per context cost more than the copies.
  std::vector<std::pair<uint32_t, const TRessourceVT*>> parRessource_;
  const TRessourceVT* derniere_ = nullptr;
  TypeCoursXi copieCours_{};
  std::vector<TRelationCoursVT*> relations_;
  // A cousinage's members but its place and weeks, and a copy of it with them.
  TCousinageVT ModeleCousinage(const TRelationCoursVT& evaluee, const TRelationCoursVT& cousin, bool protege,
                               TypeEtatCours etat) const;
  const TCousinageVT* CopierCousinage(const TCousinageVT& modele, const TypePointPlace& point,
                                      const TypeDomaineHebdomadaire& semaines);
  // Scratch of the discovery, kept between runs.
  TypeNumerosEtDomaines placements_;
};

}  // namespace vt
