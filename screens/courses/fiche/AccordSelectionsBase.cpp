/*
 * Answers the questions that the selection-matching rules ask through their port, using the
 * resource, partition and link tables and the user's parameters. The two file-local helpers carry
 * the shared tests: one recognises a resource that belongs to a partition, the other reads a
 * resource's own display mark. The installer also gives the zoom port its refresh, which hands the
 * current course sheet to the same rules.
 */
#include "screens/courses/fiche/InstallationFicheCours.h"

#include <set>
#include <string>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "data/visibilite/BlocVisibilite.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"

namespace vt {

namespace {

using G = TypeGenreRessource;

// Also fills r, which callers may rely on only after a true answer. The partition identifier is
// then known to be non-zero.
bool PartieDeDiplome(uint32_t ressource, TypeRessourceXi& r) {
  if (!TRessource::Lire(ressource, r)) return false;
  const G g = TRessource::Genre(ressource);
  return (g == G::TD || g == G::Option) && r.identPartition != 0;
}

// The resource's own mark in the link table: its reflexive link, read with
// the links' cursor put back.
bool MarqueAffichageRessource(uint32_t ressource) {
  EmpilerPositionRelationRessources();
  // The link must be found first, because the visibility is then asked of the current relation.
  // The answer is held in a local so that the cursor is popped on every path.
  const bool affichee = ExisteRelationReflexive(ressource) && VisibiliteRelationCourante(GestionVisibiliteActive());
  DepilerPositionRelationRessources();
  return affichee;
}

}  // namespace

void InstallerAccordSelections() {
  TypePortAccordSelections& p = PortAccordSelections();
  p.PlanningAffiche = [] {
    const auto& a = PortAffichagesCours();
    // An open zoom counts as a planning whatever display is current. Port functions left unset are
    // skipped, and without a display name the answer is false.
    if (a.ZoomOuvert && a.ZoomOuvert()) return true;
    static const std::set<std::string> plannings{"GRILLEEDT", "PLANNINGJOUR", "PLANNINGHEBDO", "PLANNINGRESS"};
    return a.NomAffichageCourant && plannings.count(a.NomAffichageCourant()) > 0;
  };
  p.SemainesUtilisateur = [] { return ParametresUtilisateur().SemainesSelectionnees(); };
  p.RessourceAffichee = [](uint32_t ressource, bool reductionListe) {
    // The flag picks the rule: the user's display parameters when true, the resource's own link
    // mark when false.
    return reductionListe ? RessourceVisibleSelonParametres(ressource) : MarqueAffichageRessource(ressource);
  };
  p.RegroupementComposeDe = [](uint32_t regroupement, uint32_t partie) {
    // Anything but an existing Groupe is composed of nothing, so its components are not read.
    if (!TRessource::Existe(regroupement) || TRessource::Genre(regroupement) != G::Groupe) return false;
    TCardinalDynArray composantes;
    ComposantesDuGroupe(regroupement, composantes);
    for (uint32_t c : composantes)
      if (c == partie) return true;
    return false;
  };
  p.DiplomeDe = [](uint32_t tdOuOption) -> uint32_t {
    TypeRessourceXi r;
    TypePartitionXi partition{};
    // The order matters: the first test loads r, whose partition identifier the second one uses.
    // Either failure gives 0.
    if (!PartieDeDiplome(tdOuOption, r) || !TPartition::LireParIdent(r.identPartition, partition)) return 0;
    return partition.classe;
  };
  p.PartitionDe = [](uint32_t tdOuOption) -> uint32_t {
    TypeRessourceXi r;
    // 0 can only mean no partition here, since the helper refuses a zero identifier.
    return PartieDeDiplome(tdOuOption, r) ? r.identPartition : 0;
  };
  // The zoomed timetable's refresh keeps the other displays on resources
  // of the sheet's courses, every relation counting.
  PortZoom().AccorderSelections = [] { AccorderSelectionsAvecFiche(FicheCours(), false, false, false); };
}

}  // namespace vt
