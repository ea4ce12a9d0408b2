/*
 * Brings each resource display's current resource in line with the sheet's rubrics.
 * AccorderSelectionsAvecFiche visits the display kinds other than the current one, keeps a current
 * resource that some rubric still stands for, and otherwise selects the first usable rubric's
 * resource or clears the display. RubriqueDesigneRessource decides the match. What is displayed
 * and how resources relate is asked through the port.
 */
#include "screens/courses/rules/AccordSelections.h"

#include <initializer_list>

#include "data/fiche/Rubriques.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/InstanceStatique.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/AppelPort.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;

// The values must stay consecutive and in this order, since RubriqueDesigneRessource tests them as
// a range from CategorieDiplome to CategorieOption.
constexpr uint8_t CategorieDiplome = 3, CategorieTd = 4, CategorieOption = 5;

struct Correspondance {
  int32_t genreListe;
  std::initializer_list<uint8_t> categories;
};
// Teachers, diplomas (with their TD groups and options), groups, rooms.
const Correspondance Correspondances[] = {
    {3, {1}}, {4, {CategorieDiplome, CategorieTd, CategorieOption}}, {6, {2}}, {7, {CategorieSalle}}};

bool PartieDeDiplome(const TRubrique& r) { return r.Categorie == CategorieTd || r.Categorie == CategorieOption; }

}  // namespace

VT_INSTANCE_STATIQUE(PortAccordSelections, TypePortAccordSelections)

bool RubriqueDesigneRessource(const TRubrique& r, uint32_t ressource, bool sansTdOption, bool sansRegroupement,
                              bool sansDiplome) {
  if (r.Element == ressource) return true;
  if (r.Categorie < CategorieDiplome || r.Categorie > CategorieOption) return false;
  const auto& port = PortAccordSelections();
  if (!sansRegroupement && AppelerPort(port.RegroupementComposeDe, ressource, r.Element)) return true;
  if (!PartieDeDiplome(r)) return false;
  if (!sansDiplome && ressource != 0 && AppelerPort(port.DiplomeDe, r.Element) == ressource) return true;
  if (!sansTdOption) {
    // 0 means no partition and is ruled out first; otherwise two resources without one would both
    // give 0 and match.
    const uint32_t partition = AppelerPort(port.PartitionDe, r.Element);
    if (partition != 0 && AppelerPort(port.PartitionDe, ressource) == partition) return true;
  }
  return false;
}

void AccorderSelectionsAvecFiche(const TypeFicheCours& fiche, bool sansTdOption, bool sansRegroupement,
                                 bool sansDiplome) {
  const auto& port = PortAccordSelections();
  // An empty sheet leaves the displays' current resources as they are rather than clearing them.
  if (!AppelerPort(port.PlanningAffiche) || fiche.Cours.Nombre == 0) return;
  const int32_t courant = AppelerPort(PortAffichagesCours().GenreListeCourant);
  const bool reduction = courant == GenreListeCours;
  // With no user weeks supplied, DomainePlein stands in for them in the intersection.
  const D utilisateur = port.SemainesUtilisateur ? port.SemainesUtilisateur() : DomainePlein;
  auto semainesCommunes = [&](const TRubrique& r) {
    return !IntersectionDomaines(r.SemainesRelation, utilisateur).EstVide();
  };
  auto affichee = [&](const TRubrique& r, bool parReduction) {
    return AppelerPort(port.RessourceAffichee, r.Element, parReduction);
  };
  for (const Correspondance& c : Correspondances) {
    if (c.genreListe == courant) continue;
    const uint32_t actuelle = AppelerPort(port.RessourceCourante, c.genreListe);
    bool garder = false;
    const TRubrique* premiere = nullptr;
    for (uint8_t categorie : c.categories)
      // Rank 1 is the kind's empty rubric: resources start at rank 2.
      for (size_t rang = 2; rang <= fiche.NombreRubriques(categorie); ++rang) {
        const TRubrique* r = fiche.RubriqueDeCategorie(rang, categorie);
        if (!r) continue;
        // The existing selection is tested under the list reduction, whereas the replacement below
        // uses the reduction only when the course list is current. A rubric may fail as a match
        // yet serve as the fallback, so both are sought in the same pass.
        if (actuelle != 0 && !garder &&
            RubriqueDesigneRessource(*r, actuelle, sansTdOption, sansRegroupement, sansDiplome) &&
            affichee(*r, true) && semainesCommunes(*r))
          garder = true;
        if (!premiere && affichee(*r, reduction) && semainesCommunes(*r)) premiere = r;
      }
    if (garder) continue;
    if (premiere) {
      AppelerPort(port.SelectionnerRessourceCourante, c.genreListe, premiere->Element);
    } else {
      AppelerPort(port.ViderRessourceCourante, c.genreListe);
    }
  }
}

}  // namespace vt
