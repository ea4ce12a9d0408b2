#include "screens/planning/occupation/TexteOccupationSalle.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ReglagesOccupation.h"

namespace vt {

std::string TexteOccupationSalle(uint32_t salle) {
  TypeReglagesOccupation reglages = ReglagesOccupationCourants();
  // The list shows the weeks being worked on, not those of the rates display.
  reglages.semaines = ParametresTraitement().DomaineTraitement(true);
  TypePortTauxOccupation port = PortTauxOccupationDeLaBase(reglages);
  if (!port.Ressources) return {};
  // Only this room is computed: the walk of the courses stays the same,
  // the other rooms cost nothing.
  auto toutes = std::move(port.Ressources);
  port.Ressources = [&toutes, salle](uint8_t genre) {
    std::vector<TypeRessourceOccupation> r;
    for (TypeRessourceOccupation& x : toutes(genre))
      if (x.numero == salle) r.push_back(std::move(x));
    return r;
  };
  TTableOccupation table;
  if (table.Calculer(port, reglages, GenreListeSalles) != TypeIssueCalcul::Complet || !table.Occupation(salle))
    return {};
  return table.CelluleTotal(salle).texte;
}

}  // namespace vt
