#include "screens/resources/rules/ComposantesGroupe.h"

#include <set>
#include <vector>

#include "data/disponibilites/SupDisponibilite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/OutilsDomaine.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

namespace {

struct TCoursPose {
  uint32_t numero;
  uint32_t place;
  uint32_t duree;
  uint64_t semaines;
};

// The placed courses of the resource over the year, each once, a father
// taken by its sons.
std::vector<TCoursPose> CoursPoses(uint32_t ressource) {
  TCardinalDynArray liste;
  CoursDeLaRessource(ressource, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, liste);
  std::vector<TCoursPose> poses;
  std::set<uint32_t> vus;
  for (uint32_t n : liste) {
    TypeCoursXi c{};
    if (!vus.insert(n).second || !TCours::Lire(n, c) || outils_domaine::EstPere(c) || !EstPlace(c.etat)) continue;
    const uint64_t semaines = c.domaineCours.semaines.Semaines();
    if (semaines) poses.push_back({n, c.place, std::max<uint32_t>(c.duree, 1), semaines});
  }
  return poses;
}

}  // namespace

TypeConflitComposante ConflitAjoutComposante(uint32_t composante, uint32_t groupe) {
  if (!TRessource::Existe(composante) || !TRessource::Existe(groupe)) return TypeConflitComposante::Aucun;
  const std::vector<TCoursPose> duGroupe = CoursPoses(groupe);
  if (duGroupe.empty()) return TypeConflitComposante::Aucun;
  std::set<uint32_t> communs;
  for (const TCoursPose& g : duGroupe) communs.insert(g.numero);
  for (const TCoursPose& c : CoursPoses(composante)) {
    if (communs.count(c.numero)) continue;
    for (const TCoursPose& g : duGroupe)
      if ((c.semaines & g.semaines) && outils_domaine::Chevauchent(c.place, c.duree, g.place, g.duree))
        return TypeConflitComposante::Cours;
  }
  // A TD group or option is unavailable when its diploma is.
  std::vector<uint32_t> proprietaires{composante};
  if (const uint32_t diplome = RessourcePrincipale(composante); diplome && diplome != composante)
    proprietaires.push_back(diplome);
  for (uint32_t proprietaire : proprietaires)
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(proprietaire, TypeDomaineHebdomadaire::MasqueSemaines)) {
      TypeDisponibiliteXi d{};
      if (!XiLireDans(XiDisponibiliteRessource, n, &d) || d.Genre != GRDisponibilite || d.PlaceFin < d.PlaceDebut)
        continue;
      for (const TCoursPose& g : duGroupe)
        if ((d.Domaine & g.semaines) &&
            outils_domaine::Chevauchent(d.PlaceDebut, d.PlaceFin - d.PlaceDebut + 1, g.place, g.duree))
          return TypeConflitComposante::Indisponibilite;
    }
  return TypeConflitComposante::Aucun;
}

uint32_t NombreCoursProtegesDuGroupe(uint32_t groupe) {
  TCardinalDynArray liste;
  CoursDeLaRessource(groupe, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, liste);
  std::set<uint32_t> vus;
  uint32_t nombre = 0;
  for (uint32_t n : liste) {
    TypeCoursXi c{};
    if (!vus.insert(n).second || !TCours::Lire(n, c) || outils_domaine::EstPere(c)) continue;
    if (CoursProtege(n)) ++nombre;
  }
  return nombre;
}

}  // namespace vt
