/*
 * Compares two courses field by field under a bit mask of criteria, recomputes the potential weeks
 * of a father's sons, and submits the father courses for compaction. The comparison and the
 * propagation both read through the shared course table, so each saves the table's position on
 * entry. The three entry points do not call one another: the comparison only reads, the
 * propagation writes sons directly, and the last one delegates its work to a service.
 */
#include "domain/acces/CompactageCours.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "data/relations/RelationsCours.h"
#include "data/ressources/Curseurs.h"
#include "foundation/services/Resultat.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/services/TraitementsCours.h"

namespace vt {

namespace {

// The size test comes first because std::equal takes its length from a alone and would read past a
// shorter b. The casts keep negative char values out of std::tolower, where they are undefined.
bool EgauxSansCasse(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool EstPlaceEtat(uint8_t e) {
  return TypeEtatCours(e) == TypeEtatCours::Impose || TypeEtatCours(e) == TypeEtatCours::Pose;
}
bool EstNonPlaceEtat(uint8_t e) {
  return TypeEtatCours(e) == TypeEtatCours::EnEchec || TypeEtatCours(e) == TypeEtatCours::APoser;
}

// Every relation of A has one of B on the same resource with the same weeks,
// and both have as many.
bool MemesRelations(uint32_t a, uint32_t b) {
  TCardinalDynArray ra, rb;
  TRelationCours::RelationsDuCours(a, ra);
  TRelationCours::RelationsDuCours(b, rb);
  // With equal counts required, an extra relation on b cannot go unnoticed by the loop, which only
  // walks those of a.
  if (ra.size() != rb.size()) return false;
  std::vector<TypeRelationCoursXi> lb(rb.size());
  for (std::size_t i = 0; i < rb.size(); ++i) TRelationCours::Lire(rb[i], lb[i]);
  for (uint32_t n : ra) {
    TypeRelationCoursXi r{};
    if (!TRelationCours::Lire(n, r)) return false;
    const bool trouvee = std::any_of(lb.begin(), lb.end(), [&](const TypeRelationCoursXi& x) {
      return x.ressource == r.ressource &&
             (x.semaines & MasqueSemainesRelation) == (r.semaines & MasqueSemainesRelation);
    });
    if (!trouvee) return false;
  }
  return true;
}

}  // namespace

uint8_t ComparerCoursCompactables(uint32_t a, uint32_t b, uint16_t criteres) {
  // Callers keep the course table on their own course, whatever is read here.
  TPositionSauvee position(XiCours);
  TypeCoursXi ca{}, cb{};
  if (!TCours::Lire(a, ca)) return 0;
  const std::string memoA = TexteMemoCours(a, 0);
  if (!TCours::Lire(b, cb)) return 0;
  // Bit n of criteres switches criterion n on: 0x0101 compares only the duration (bit 0) and the
  // state (bit 8).
  auto bit = [criteres](int n) { return (criteres >> n) & 1; };
  uint8_t r = 0;
  // The first difference found settles the result, as each later test needs r still at 0; the
  // order of the tests therefore decides which code is returned.
  if (!r && bit(0) && ca.duree != cb.duree) r = 6;
  if (!r && bit(1) && ca.matiere != cb.matiere) r = 6;
  if (!r && bit(2) && ca.typologie != cb.typologie) r = 2;
  if (!r && bit(3) && ca.ponderation != cb.ponderation) r = 2;
  if (!r && bit(4) && ca.ponderationT2 != cb.ponderationT2) r = 2;
  if (!r && bit(5) && ca.protection != cb.protection) r = 2;
  if (!r && bit(6) && !TypeReferenceUtilisateur::Egal(ca.proprietaire, cb.proprietaire)) r = 2;
  if (!r && bit(7) && !EgauxSansCasse(memoA, TexteMemoCours(b, 0))) r = 2;
  if (!r && bit(14) && ca.site != cb.site) r = 2;
  if (!r && bit(9) && ca.coursMobile != cb.coursMobile) r = 2;
  if (!r && bit(10) && ca.fractionnement != cb.fractionnement) r = 2;
  // Differing states still match inside one group: EnEchec with APoser passes, while Pose with
  // APoser gives 1.
  if (!r && bit(8) && ca.etat != cb.etat && !(EstNonPlaceEtat(ca.etat) && EstNonPlaceEtat(cb.etat)) &&
      !(EstPlaceEtat(ca.etat) && EstPlaceEtat(cb.etat)))
    r = 1;
  if (!r && EstPlaceEtat(cb.etat)) {
    if (bit(11) && ca.place != cb.place) r = 1;
    // One shared week is enough: masks 0110 and 0011 meet in 0010, so r becomes 1.
    if (!r && bit(12) &&
        (ca.domaineCours.semaines.Semaines() & cb.domaineCours.semaines.Semaines()) != 0)
      r = 1;
  }
  // Unlike the tests above, this one also runs after a difference and adds to it: 1 becomes 7 and
  // 2 becomes 6. It is skipped once bit 4 is set, which spares reading the relations.
  if (bit(13) && !(r & 4) && cb.coursMobile && !MemesRelations(a, b)) r |= 6;
  return r;
}

void PropagerDomaineAuxCoursFils(uint32_t cours) {
  TPositionSauvee position(XiCours);
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c) || !c.coursMobile) return;
  uint32_t pere = cours;
  if (Parente(c) == TypeParenteCours::CoursFils) {
    pere = TCours::NumeroPere(cours);
    // Reuses c for the father's record, so that the potential weeks taken below are the father's
    // even when the call named a son.
    if (!pere || !TCours::Lire(pere, c)) return;
  }
  TNetCours* table = TableCours(BaseCourante());
  if (!table) return;
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  const uint64_t potentielPere = c.domainePotentiel.semaines.Semaines();
  for (uint32_t f : fils) {
    TypeCoursXi cf{};
    if (!TCours::Lire(f, cf)) continue;
    // The son's former potential weeks are not part of the union, so weeks can also disappear. Son
    // 0011 with father 0110 gives 0111, whatever was stored before.
    const uint64_t v = (cf.domaineCours.semaines.Semaines() | potentielPere) & TypeDomaineHebdomadaire::MasqueSemaines;
    if (v == cf.domainePotentiel.semaines.Semaines()) continue;
    cf.domainePotentiel.semaines = TypeDomaineHebdomadaire::DepuisEntier64(v);
    // A refused write stops the propagation with the refusal.
    if (IPtr<IResultat> e = table->ModifierArticle(f, &cf); e && e->EstErreur())
      if (auto* t = dynamic_cast<TResultat*>(e.get())) t->Lever();
  }
}

void CompacterCoursPeres() {
  std::set<uint32_t> peres;
  const TypeCoursXi* sansCle = nullptr;
  ParcourirIndex(XiCours, 1, sansCle, [&](const TypeCoursXi& c, uint32_t n) {
    if (Parente(c) == TypeParenteCours::CoursPere) peres.insert(n);
    return true;
  });
  // The service is called only once the index walk is over, with distinct numbers in ascending
  // order from the set.
  TCardinalDynArray liste(peres.begin(), peres.end()), resultat;
  CompacterTableauParService(liste, resultat);
}

}  // namespace vt
