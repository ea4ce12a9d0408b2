#pragma once
// What several constraint kinds read alike: the half-board settings of the
// open base, the kinds of resource on either side of a cousinage, the weeks
// of a relation as the run sees them, and the report of the cousins
// registered at a place with the cousin's course in the way.

#include "base/parametres/ParametresDemiPension.h"
#include "solver/engine/Contraintes.h"

namespace vt {

// Nil when the open base has no half-board settings.
const TParametresDemiPension* ParametresDemiPensionCourants();

// The kind of the cousin's resource, and of the evaluated course's resource
// through which it was found.
TypeGenreRessource GenreDuCousin(const TCousinageVT& c) noexcept;
TypeGenreRessource GenreEvalue(const TCousinageVT& c) noexcept;
constexpr bool EstGenreEleves(TypeGenreRessource g) noexcept {
  return g == TypeGenreRessource::Classe || g == TypeGenreRessource::TD || g == TypeGenreRessource::Option;
}

// The relation's weeks within the weeks of the run, the weeks outside the
// course's potential weeks counting as the relation's.
TypeDomaineHebdomadaire SemainesDeRelation(const TContexteEvalCours& contexte, const TRelationCoursVT& r) noexcept;

// One record per cousin registered at the place on the remaining weeks,
// naming the cousin's course as the course in the way.
void SignalerCousinsInscrits(const TContrainteCousins& contrainte, const TypePointPlace& p, TDiagnosticPlace& d,
                             TypeSymptome symptome);

// Per-week counts of a place for a row of the place value: the table reset
// when it fits the zone, made otherwise; its counts at the place added to
// the row on the weeks given.
void RenouvelerComptes(std::unique_ptr<TIntegerParSemaineParPlace>& comptes, const TypeZonePlaces& zone);
void AjouterComptesALaLigne(TValeurPlace& valeur, int32_t ligne, const TIntegerParSemaineParPlace* comptes,
                            const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines);

// Cousins registered at places on weeks of their own choosing, for the kinds
// whose weeks differ from place to place; reset for the next course.
class TInscriptionsCousins {
 public:
  void Vider(const TypeZonePlaces& zone);
  void Inscrire(const TypePointPlace& p, const TCousinageVT& c, const TypeDomaineHebdomadaire& semaines);
  // One record per cousin registered at the place, on its registered weeks
  // that remain, with the cousin's course in the way.
  void Signaler(const TypePointPlace& p, TDiagnosticPlace& d, TypeSymptome symptome) const;

 private:
  PtrInfosParPlace parPlace_;
  std::vector<const TCousinageVT*> cousins_;
};

}  // namespace vt
