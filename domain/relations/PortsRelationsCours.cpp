// The answers the resource units ask of the course relations, given to their
// ports once the relations exist. This unit stays apart from the course
// record's header: the course visibility declares its own family kinds.
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/VisibiliteCours.h"
#include "database/xi/Xi.h"
#include "domain/relations/PortsRelationsCours.h"

namespace vt {

bool SansCoursCommun(uint32_t a, uint32_t b, bool aussiRessourcesDeReference);
bool CoursDeLaRelationExiste(uint32_t relation);

namespace {

// Whether some relation of the resource meeting the weeks leads to a course.
bool AvecCours(uint32_t ressource, uint64_t semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, semaines, relations);
  for (uint32_t n : relations)
    if (CoursDeLaRelationExiste(n)) return true;
  return false;
}

}  // namespace

void InstallerPortsRelationsCours() {
  TypePortAccesRessources acces = PortAccesRessources();
  acces.RessourceAvecCours = [](uint32_t r) { return AvecCours(r, MasqueSemainesRelation); };
  acces.RessourceAvecCoursSurDomaine = [](uint32_t r, const TypeDomaineHebdomadaire& d) {
    return AvecCours(r, d.Semaines());
  };
  acces.NombreCoursDeLaSalle = [](uint32_t salle) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessourceSurDomaine(salle, MasqueSemainesRelation, relations);
    return uint32_t(relations.size());
  };
  InstallerPortAccesRessources(std::move(acces));

  TypePortRelations relations = PortRelations();
  relations.CoursCommun = [](uint32_t a, uint32_t b) { return !SansCoursCommun(a, b, false); };
  InstallerPortRelations(std::move(relations));

  TypePortCoursVisibilite visibilite = PortCoursVisibilite();
  visibilite.ParcourirRessourcesDuGenreDuCours = [](TypeGenreRessource genre, const TypeDomaineHebdomadaire& d,
                                                    const std::function<bool()>& appel) {
    return ParcourirRessourcesDuGenreDuCours(genre, appel, d.Semaines(), false);
  };
  InstallerPortCoursVisibilite(std::move(visibilite));
}

}  // namespace vt
