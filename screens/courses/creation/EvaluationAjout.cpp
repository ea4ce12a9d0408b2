/*
 * Sorts the courses asked into those a resource can join wholly or in part, and combines the weeks
 * it is free. Fathers are first replaced by their sons; each course then has its weeks limited to
 * those asked, its link to a replaced resource set aside, and its remaining weeks checked by
 * SemainesLibresRessourceCours.
 */
#include "screens/courses/creation/EvaluationAjout.h"

#include <algorithm>
#include <set>

#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "screens/courses/creation/OutilsRubriques.h"
#include "screens/courses/creation/SemainesLibres.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"

namespace vt {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

namespace {

// A mobile son is placed within its father's potential weeks.
uint64_t Potentielles(uint32_t cours, const TypeCoursXi& c) {
  if (c.coursMobile && TCours::EstFils(cours)) {
    TypeCoursXi pere{};
    if (TCours::Lire(TCours::NumeroPere(cours), pere)) return pere.domainePotentiel.semaines.Semaines();
  }
  return c.domainePotentiel.semaines.Semaines();
}

// The course's links to the replaced resource: false when it has none. A
// grouping's link hands over its parts' links too; another link limits the
// weeks to its own.
bool ExclureRemplacee(uint32_t cours, uint32_t remplacee, std::set<uint32_t>& exclues, uint64_t& semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  TCardinalDynArray liees;
  const bool groupe = TRessource::Genre(remplacee) == G::Groupe;
  // The links of a grouping's parts are released with its own, or they would still make those
  // weeks look occupied.
  if (groupe) RessourcesAssociees(remplacee, AssocieesLiees | AssocieesParties, liees);
  liees.push_back(remplacee);
  bool trouvee = false;
  uint64_t siennes = 0;
  for (uint32_t r : relations) {
    TypeRelationCoursXi x{};
    if (!TRelationCours::Lire(r, x)) continue;
    if (x.ressource == remplacee) {
      trouvee = true;
      siennes |= uint64_t{x.semaines};
      exclues.insert(r);
    } else if (groupe && std::find(liees.begin(), liees.end(), x.ressource) != liees.end()) {
      exclues.insert(r);
    }
  }
  if (trouvee && !groupe) semaines &= siennes;
  return trouvee;
}

}  // namespace

TypeEvaluationAjout EvaluerAjoutRessourceCours(const TypeDemandeAjoutRessource& d) {
  TypeEvaluationAjout e;
  const uint64_t w = d.Semaines & D::MasqueSemaines;
  // Narrowing starts from all the weeks asked, gathering from none; the last line of the loop
  // combines accordingly.
  e.Semaines = d.Restreindre ? w : 0;
  TCardinalDynArray cours = d.Cours;
  RemplacerPeresParFils(cours, false);
  const bool groupeDeSalles = rubriques::EstGroupeDeSalles(d.Ressource);
  for (uint32_t n : cours) {
    TypeCoursXi c{};
    if (!TCours::Lire(n, c)) continue;
    if (d.VerifierDroits && AjoutRessourceCoursRefuse(n, d.Ressource)) continue;
    uint64_t aConsiderer = w & Potentielles(n, c);
    std::set<uint32_t> exclues;
    if (d.Remplacee && !ExclureRemplacee(n, d.Remplacee, exclues, aConsiderer)) continue;
    e.Restants.push_back(n);
    const uint64_t duCours = EstPlace(c.etat) ? c.domaineCours.semaines.Semaines() : Potentielles(n, c);
    const uint64_t h = SemainesRessourceDansCours(d.Ressource, n, exclues) & aConsiderer;
    const bool horsDuCours = !(h & duCours);
    // The resource already covers all the weeks considered: the course stays in Restants but does
    // not narrow the result. A room group can still add another room.
    if (!horsDuCours && h == aConsiderer && !groupeDeSalles) continue;
    TypeDemandeSemainesLibres libres;
    libres.Ressource = d.Ressource;
    libres.Cours = n;
    libres.Mode = d.Mode;
    libres.Semaines = aConsiderer & ~h;
    libres.Occurrences = 1;
    libres.RelationsExclues = exclues;
    const uint64_t f = SemainesLibresRessourceCours(libres);
    if (horsDuCours) {
      // For a course on weeks 1-4, a resource free on 1-4 joins wholly, on 1-2 in part, and on
      // none of them goes in neither list. Nothing left to fill in the course's own weeks counts
      // as wholly.
      const uint64_t reste = libres.Semaines & duCours;
      if (!reste || !(reste & ~f)) e.EnTotalite.push_back(n);
      else if (reste & f) e.EnPartie.push_back(n);
    } else if (f & duCours) {
      // The resource is already there on some course weeks, so what is free can only complete it.
      e.EnPartie.push_back(n);
    }
    e.Semaines = d.Restreindre ? e.Semaines & f : e.Semaines | f;
  }
  return e;
}

}  // namespace vt
