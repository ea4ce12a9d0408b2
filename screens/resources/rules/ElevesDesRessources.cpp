/*
 * Lists the students of the selected elements, tells which may join a resource, and turns the
 * changed rows of the tick window into ordered steps. A group is always resolved through its
 * components, both when listing its students and when testing whether one belongs to it.
 * ElevesDesRessources joins the two: it lists by the selected resources, then tests each student
 * against the retained ones. EtapesCocheEleves only plans; its caller carries out the steps in the
 * order given.
 */
#include "screens/resources/rules/ElevesDesRessources.h"

#include <algorithm>
#include <map>

#include "data/eleves/SupEleve.h"
#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

bool EstGroupe(uint32_t ressource) { return TRessource::Genre(ressource) == G::Groupe; }

bool EleveVisible(uint32_t eleve) {
  if (!XiEleve) return false;
  // The visibility test works on the current student record, so the record is read first and the
  // shared cursor is put back afterwards.
  TPositionXi position(XiEleve);
  return XiLire(XiEleve, eleve) && EleveCourantVisible();
}

}  // namespace

TCardinalDynArray ElevesDeLElement(uint32_t ressource) {
  if (!EstGroupe(ressource)) return ElevesDeLaRessource(ressource);
  TCardinalDynArray composantes, eleves;
  ComposantesDuGroupe(ressource, composantes);
  // A student in two components appears twice here; ElevesDesRessources removes the repeats.
  for (uint32_t c : composantes)
    for (uint32_t e : ElevesDeLaRessource(c)) eleves.push_back(e);
  return eleves;
}

bool EleveDansElement(uint32_t eleve, uint32_t ressource) {
  if (!EstGroupe(ressource)) return AppartenanceDeLEleveALaRessource(ressource, eleve) != 0;
  TCardinalDynArray composantes;
  ComposantesDuGroupe(ressource, composantes);
  return std::any_of(composantes.begin(), composantes.end(),
                     [eleve](uint32_t c) { return AppartenanceDeLEleveALaRessource(c, eleve) != 0; });
}

std::vector<TEleveAffiche> ElevesDesRessources(const std::vector<uint32_t>& ressources,
                                               const std::vector<uint32_t>& retenues) {
  std::map<uint32_t, bool> vus;
  for (uint32_t r : ressources)
    for (uint32_t e : ElevesDeLElement(r)) {
      if (vus.count(e) || !EleveVisible(e)) continue;
      // The map keeps each student once and sorts them by number. With no retained resource the
      // test holds for everyone, so all are marked.
      vus[e] = std::all_of(retenues.begin(), retenues.end(), [e](uint32_t x) { return EleveDansElement(e, x); });
    }
  std::vector<TEleveAffiche> r;
  r.reserve(vus.size());
  for (const auto& [e, toutes] : vus) r.push_back({e, toutes});
  return r;
}

bool FiltrerElevesAffectables(TCardinalDynArray& eleves, uint32_t ressource) {
  if (eleves.empty()) return false;
  const size_t avant = eleves.size();
  eleves.erase(std::remove_if(eleves.begin(), eleves.end(),
                              [ressource](uint32_t e) {
                                TCardinalDynArray aLier;
                                // The list filled by the check is dropped: only its verdict
                                // matters here, and nothing is linked.
                                return !ControlerInsertionEleve(e, ressource, aLier);
                              }),
               eleves.end());
  // True means that nobody was taken out, not merely that some students are left.
  return eleves.size() == avant;
}

std::string TexteAffectationImpossible(uint32_t nombre) {
  std::string t = ElevesRes_AffectationImpossible.Texte();
  const size_t p = t.find("%d");
  // A text without the "%d" mark is returned as it stands, without the number.
  return p == std::string::npos ? t : t.replace(p, 2, std::to_string(nombre));
}

std::vector<TEtapeCocheEleves> EtapesCocheEleves(const std::vector<TRangeeCocheEleves>& rangees) {
  std::vector<TEtapeCocheEleves> etapes;
  // Unticked rows go first. Moving students from one TD group to another thus removes them from
  // the old one before inserting them in the new one, whatever the order of the rows.
  for (bool coches : {false, true})
    for (const TRangeeCocheEleves& r : rangees) {
      if (!r.Modifie || r.Coche != coches) continue;
      if (r.Partie != 0) {
        // Students are filtered for a TD group but not for an option.
        if (r.Coche) etapes.push_back({TActionCocheEleves::InsererDansPartie, r.Partie, !r.Option});
        else etapes.push_back({TActionCocheEleves::RetirerDeLaPartie, r.Partie, false});
      } else if (r.Coche) {
        etapes.push_back({TActionCocheEleves::ModifierDiplome, r.Diplome, true});
      } else if (!r.Partiel) {
        etapes.push_back({TActionCocheEleves::RetirerDuDiplome, r.Diplome, false});
      }
    }
  return etapes;
}

}  // namespace vt
