#include "screens/planning/occupation/TexteOccupationSalle.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ReglagesOccupation.h"

namespace vt {

std::string TexteOccupationSalle(uint32_t salle) {
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  // The list shows the weeks being worked on, not those of the rates display.
  reglages.semaines = ParametresTraitement().DomaineTraitement(true);
  return TexteOccupationRessource(salle, GenreListeSalles, reglages);
}

std::string TexteOccupationRessource(uint32_t ressource, uint8_t genreListe, const TypeReglagesOccupation& reglages) {
  return OccupationRessource(ressource, genreListe, reglages).Texte;
}

TypeOccupationRessource OccupationRessource(uint32_t ressource, uint8_t genreListe,
                                            const TypeReglagesOccupation& reglages) {
  TypePortTauxOccupation port = PortTauxOccupationDeLaBase(reglages);
  if (!port.Ressources) return {};
  // Only this resource is computed: the walk of the courses stays the same,
  // the others cost nothing.
  auto toutes = std::move(port.Ressources);
  port.Ressources = [&toutes, ressource](uint8_t genre) {
    std::vector<TypeRessourceOccupation> r;
    for (TypeRessourceOccupation& x : toutes(genre))
      if (x.numero == ressource) r.push_back(std::move(x));
    return r;
  };
  TTableOccupation table;
  if (table.Calculer(port, reglages, genreListe) != TypeIssueCalcul::Complet) return {};
  const TAffichageOccupation* o = table.Occupation(ressource);
  if (!o) return {};
  return {table.CelluleTotal(ressource).texte, o->total};
}

}  // namespace vt
