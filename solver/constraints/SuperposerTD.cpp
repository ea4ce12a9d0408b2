/*
 * Counts, for each place and week, the courses of the same duration that other tutorial groups of
 * the partition have there, and adds these counts to the value of the place. Preparer finds the
 * groups and their relations, Compter filters each relation and records its placements in
 * comptes_, and ValeursSemaines reads the result. Preparer must have returned true before
 * ValeursSemaines is called, since comptes_ may not be laid out otherwise.
 */
#include "solver/constraints/SuperposerTD.h"

#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "solver/constraints/OutilsContraintes.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
}  // namespace

namespace {
// Never defined: they serve only as tags that make two distinct reserves of the same element type.
struct EtiquetteRessources;
struct EtiquetteRelations;
}  // namespace

// The vectors are emptied before they go back to the reserves Preparer took them from, each under
// its own tag.
TContrainteSuperposerTD::~TContrainteSuperposerTD() {
  ressources_.clear();
  relations_.clear();
  TReserveFil<uint32_t, EtiquetteRessources>::Rendre(ressources_);
  TReserveFil<uint32_t, EtiquetteRelations>::Rendre(relations_);
}

bool TContrainteSuperposerTD::Preparer(TContexteEvalCours& contexte) {
  TContrainteEval::Preparer(contexte);
  TReserveFil<uint32_t, EtiquetteRessources>::Prendre(ressources_);
  TReserveFil<uint32_t, EtiquetteRelations>::Prendre(relations_);
  const auto* m = dynamic_cast<const TContexteMasterVT*>(&contexte.Master());
  if (!m || !m->AvecParametres()) return false;
  // The counts are laid out at the first other group found: a course with
  // none keeps no constraint, and nothing reads them.
  bool trouve = false;
  for (const TRelationCoursVT* r : contexte.Relations()) {
    if (r->relation.genre != G::TD || !r->ressource) continue;
    const uint32_t partition = r->ressource->ressource.identPartition;
    if (partition == 0) continue;
    RessourcesDeLaPartition(partition, ressources_);
    for (uint32_t td : ressources_) {
      // The group being evaluated is skipped, as are members of the partition that are not
      // tutorial groups.
      if (td == r->ressource->numero || TRessource::Genre(td) != G::TD) continue;
      TRelationCours::RelationsDeLaRessourceSurDomaine(td, contexte.Semaines().Semaines(), relations_);
      for (uint32_t n : relations_)
        if (n != r->numero) {
          if (!trouve) RenouvelerComptes(comptes_, contexte.ZoneEvaluation());
          trouve = true;
          Compter(*r, n);
        }
    }
  }
  return trouve;
}

// Leaves out the evaluated course itself, father courses and other durations.
void TContrainteSuperposerTD::Compter(const TRelationCoursVT& evaluee, uint32_t relation) {
  TypeRelationCoursXi r{};
  TypeCoursXi c{};
  if (!TRelationCours::Lire(relation, r) || r.cours == Contexte().Cours() || !TCours::Lire(r.cours, c)) return;
  if (c.parente == uint8_t(TypeParenteCours::CoursPere) || int64_t(c.duree) != Contexte().Duree()) return;
  const uint64_t a = r.semaines, b = evaluee.relation.semaines;
  // Only weeks shared by both relations and the run count: weeks 1-10, 5-20 and 1-8 leave 5-8.
  const D semaines = D::DepuisEntier64(a & b & Contexte().Semaines().Semaines() & D::MasqueSemaines);
  if (semaines.EstVide()) return;
  D nonPlacees;
  Contexte().Master().Placements(r.cours, semaines, placements_, nonPlacees);
  // Each placement adds 1 at its start on its own weeks; the weeks returned as unplaced are
  // ignored.
  for (int32_t i = 0; i < placements_.nombre; ++i) {
    const TypeNumeroEtDomaine& e = placements_.elements[std::size_t(i)];
    comptes_->Ajouter(Contexte().Master().PointDePlace(e.numero), e.domaine, 1);
  }
}

void TContrainteSuperposerTD::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  AjouterComptesALaLigne(valeur, LVSuperposerTD, comptes_.get(), p, Contexte().Semaines());
}

}  // namespace vt
