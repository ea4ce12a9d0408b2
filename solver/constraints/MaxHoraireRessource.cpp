#include "solver/constraints/MaxHoraireRessource.h"

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

using G = TypeGenreRessource;

bool TContrainteMaxHoraireRessource::Concerne(TContexteEvalCours& contexte) {
  // Every cousin is found through a relation of the course, whose resource's
  // maximum CousinConcerne asks first: without one, the cousins are not
  // walked for nothing.
  for (const TRelationCoursVT* r : contexte.Relations())
    if (r->ressource && Maximum(*r->ressource) != 0) return true;
  return false;
}

void TContrainteMaxHoraireRessource::Initialiser() {
  TContrainteSeuilStd::Initialiser();
  maxima_.clear();
  dernier_ = 0;
}

bool TContrainteMaxHoraireRessource::CousinConcerne(const TCousinageVT& c) {
  // Most resources have no maximum: that answer is the cheapest, so it is
  // asked first (the other tests only read).
  const TRessourceVT* r = c.relationEvaluee ? c.relationEvaluee->ressource : nullptr;
  const uint32_t maximum = r ? Maximum(*r) : 0;
  if (maximum == 0) return false;
  if (!TContrainteSeuilStd::CousinConcerne(c)) return false;
  const G cousin = GenreDuCousin(c);
  if (cousin != G::Professeur && !EstGenreEleves(cousin)) return false;
  // A relation is entered once, and the cousins come in runs of one
  // relation: the one found last is asked first.
  if (dernier_ >= maxima_.size() || maxima_[dernier_].first != c.relation) {
    dernier_ = 0;
    while (dernier_ < maxima_.size() && maxima_[dernier_].first != c.relation) ++dernier_;
    if (dernier_ == maxima_.size()) maxima_.emplace_back(c.relation, maximum);
  }
  maxima_[dernier_].second = maximum;
  const G evalue = GenreEvalue(c);
  return evalue == G::Professeur || evalue == G::TD || evalue == G::Option || cousin == G::Classe;
}

int32_t TContrainteMaxHoraireRessource::Seuil(uint32_t ident, TContexteEvalCours& contexte) {
  for (const auto& m : maxima_)
    if (m.first == ident) return LimiteDuMaximum(m.second, contexte.Duree());
  return SansLimite;
}

}  // namespace vt
