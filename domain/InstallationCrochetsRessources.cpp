// What the timetable rules answer about a resource's courses, installed at
// start: the grids' walk of the courses and related resources of the
// current resource, the rooms and sites of the current course, the days a
// resource has courses, and what the course relations ask of the occupation
// and availability tables.

#include <algorithm>
#include <vector>

#include "data/disponibilites/SupDisponibilite.h"
#include "data/protection/SupProtectionCours.h"
#include "data/protection/SupProtectionRessource.h"
#include "data/relations/RelationsCours.h"
#include "data/cours/EnregistrementCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "data/ressources/TableRessources.h"
#include "base/temps/Grille.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/InstallationCrochets.h"
#include "domain/OutilsDomaine.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/CoursDeRessource.h"
#include "domain/occupation/Occupation.h"
#include "domain/occupation/OccupationSalles.h"
#include "domain/relations/SupRelationCours.h"
#include "domain/sites/SingletonSites.h"
#include "domain/textes/TextesCours.h"

namespace vt {

namespace {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

using outils_domaine::Courant;

using outils_domaine::Chevauchent;

// Each course relation of the resource meeting the weeks, with its course.
template <class F>
void PourChaqueCoursDe(uint32_t ressource, uint64_t semaines, F&& f) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDeLaRessourceSurDomaine(ressource, semaines, relations);
  for (uint32_t n : relations) {
    TypeRelationCoursXi r;
    TypeCoursXi c;
    if (TRelationCours::Lire(n, r) && TCours::Lire(r.cours, c)) f(n, r, c);
  }
}

// A placed course that takes places: fathers hold none of their own.
bool OccupeDesPlaces(const TypeCoursXi& c) {
  return EstPlace(c.etat) && Parente(c) != TypeParenteCours::CoursPere && c.duree > 0 && c.place < NombrePlaces();
}

// The weeks in which the relation's course takes its places.
uint64_t SemainesOccupees(const TypeRelationCoursXi& r, const TypeCoursXi& c) {
  return r.semaines & c.domaineCours.semaines.Semaines() & MasqueSemainesRelation;
}

// ---- The grids' walks on the current resource -----------------------------------------------

void InstallerOccupation() {
  TypePortOccupation& port = PortOccupation();
  port.EmpilerPositionRessource = [] { EmpilerPositionRessource(); };
  port.DepilerPositionRessource = [] { DepilerPositionRessource(); };
  port.AllerALaRessourcePrincipale = [] { AllerALaRessourcePrincipale(); };
  // Each course is current in the course table while the visitor sees it:
  // the room computations read its rooms there.
  port.CoursDeLaRessourceCourante = [](const D& semaines, bool groupeDeSalles,
                                       const std::function<void(const TypeCoursDeRessource&)>& visiter) {
    const uint32_t ressource = Courant(XiRessource);
    if (ressource == 0 || !XiCours) return;
    TCardinalDynArray ressources{ressource};
    if (groupeDeSalles) {
      TCardinalDynArray salles;
      TSalle::SallesDuGroupe(ressource, salles);
      ressources.insert(ressources.end(), salles.begin(), salles.end());
    }
    TPositionSauvee position(XiCours);
    for (uint32_t r : ressources) {
      PourChaqueCoursDe(r, semaines.Semaines(), [&](uint32_t, const TypeRelationCoursXi& relation,
                                                    const TypeCoursXi& c) {
        const TypeCoursDeRessource vu = CoursDeRessource(relation, c);
        XiLire(XiCours, relation.cours);
        visiter(vu);
      });
    }
  };
  port.RessourcesLiees = [](const std::function<void()>& visiter) {
    AppliquerAuxRessourcesLiees(
        false, false,
        [&](void*) {
          visiter();
          return false;
        },
        nullptr);
  };

  TypePortRelationsSalles salles = PortRelationsSalles();
  salles.RessourceCourante = [] { return Courant(XiRessource); };
  salles.SallesDuCoursCourant = [](const std::function<void(uint32_t, const D&)>& visiter) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCoursDuGenre(Courant(XiCours), G::Salle, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      if (TRelationCours::Lire(n, r)) visiter(r.ressource, DomaineDe(r.semaines));
    }
  };
  InstallerPortRelationsSalles(std::move(salles));
}

// ---- The rooms and sites of the current course ---------------------------------------------

void InstallerCoursSites() {
  TypePortCoursSites port = PortCoursSites();
  port.SiteCoursCourant = [] { return XiCours && Courant(XiCours) ? CoursCourant().site : 0u; };
  port.SallesDuCoursCourant = [](const D& semaines,
                                 const std::function<void(uint32_t, uint32_t, const D&)>& visiter) {
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCoursDuGenre(Courant(XiCours), G::Salle, relations);
    for (uint32_t n : relations) {
      TypeRelationCoursXi r;
      if (!TRelationCours::Lire(n, r)) continue;
      const uint64_t communes = r.semaines & semaines.Semaines();
      if (!SemainesVidesRelation(communes)) visiter(r.ressource, n, DomaineDe(r.semaines));
    }
  };
  port.DomaineCoursCourant = [](bool semainesPlacees) {
    if (!XiCours || !Courant(XiCours)) return DomaineVide;
    return semainesPlacees ? CoursCourant().domaineCours.semaines : CoursCourant().domainePotentiel.semaines;
  };
  port.AllerAuCours = [](uint32_t cours) { return XiCours && cours != 0 && XiLire(XiCours, cours); };
  port.EmpilerPositionCours = [] { EmpilerPositionCours(); };
  port.DepilerPositionCours = [] { DepilerPositionCours(); };
  port.SiteRessourceCourante = [] { return SiteDeLaSalleCourante(); };
  port.CoursDuSite = [](uint32_t site) {
    TCardinalDynArray cours;
    return CoursDuSite(site, cours) != 0;
  };
  port.RessourceCourante = [] { return Courant(XiRessource); };
  InstallerPortCoursSites(std::move(port));
  // A new course has no site of its own: it is on its rooms' sites.
  CrochetsCours().SiteParDefautCours = [] { return Sites().SiteParDefaut(1); };
}

// ---- What the resource tables ask of a resource's courses ------------------------------------

void InstallerCoursDesRessources() {
  TypePortAccesRessources port = PortAccesRessources();
  port.CoursPlacesDeLaRessource = [](uint32_t ressource, const D& semaines,
                                     const std::function<void(uint32_t, const D&)>& visiter) {
    const uint32_t parJour = PlacesParJour();
    if (parJour == 0) return;
    PourChaqueCoursDe(ressource, semaines.Semaines(), [&](uint32_t, const TypeRelationCoursXi& r,
                                                          const TypeCoursXi& c) {
      if (!OccupeDesPlaces(c)) return;
      const uint64_t communes = SemainesOccupees(r, c) & semaines.Semaines();
      if (communes) visiter(c.place / parJour, D::DepuisEntier64(communes));
    });
  };
  // Whether a room group may become a single room: two of its placed
  // courses sharing a place in a common week of their links forbid it.
  port.ChevauchementCoursDeLaSalle = [](uint32_t salle) {
    struct Occupant {
      uint32_t place, duree;
      uint64_t semaines;
    };
    std::vector<Occupant> occupants;
    bool chevauchement = false;
    PourChaqueCoursDe(salle, MasqueSemainesRelation, [&](uint32_t, const TypeRelationCoursXi& r,
                                                         const TypeCoursXi& c) {
      if (chevauchement || !OccupeDesPlaces(c)) return;
      const uint64_t semaines = SemainesOccupees(r, c);
      for (const Occupant& o : occupants)
        if ((o.semaines & semaines) && Chevauchent(c.place, c.duree, o.place, o.duree)) chevauchement = true;
      occupants.push_back({c.place, c.duree, semaines});
    });
    return chevauchement;
  };
  // Fewer rooms than the group's courses hold at once would leave some
  // course without its room.
  port.SallesNecessairesDuGroupe = [](uint32_t groupe) -> uint32_t {
    if (!XiRessource || !TRessource::Existe(groupe)) return 0;
    TPositionSauvee position(XiRessource);
    XiLire(XiRessource, groupe);
    return UtilisationMaxGroupeDeSallesCourant();
  };
  port.CoursSansSiteDeLaSalle = [](uint32_t salle) {
    TCardinalDynArray cours;
    PourChaqueCoursDe(salle, MasqueSemainesRelation, [&](uint32_t, const TypeRelationCoursXi& r,
                                                         const TypeCoursXi& c) {
      if (c.site == 0 && std::find(cours.begin(), cours.end(), uint32_t(r.cours)) == cours.end())
        cours.push_back(r.cours);
    });
    return cours;
  };
  // A course without a site of its own is on its rooms' site: each placed
  // one is rewritten through the course table, so that what depends on
  // the course (its stamp, the grids' and sites' hooks) follows the room.
  port.ActualiserSiteDesCours = [](const TCardinalDynArray& cours) {
    TNetCours* table = TableCours(BaseCourante());
    if (!table) return;
    for (uint32_t n : cours) {
      TypeCoursXi c;
      // A course the table refuses to rewrite keeps what it showed; the
      // room's own change stands.
      if (TCours::Lire(n, c) && EstPlace(c.etat)) table->ModifierArticle(n, &c);
    }
  };
  InstallerPortAccesRessources(std::move(port));

  TypePortRelationsCours relations = PortRelationsCours();
  relations.AppliquerAuxRessourcesLiees = [](uint32_t ressource, const std::function<bool(uint32_t)>& test) {
    if (!XiRessource || !TRessource::Existe(ressource)) return test(ressource);
    TPositionSauvee position(XiRessource);
    XiLire(XiRessource, ressource);
    return AppliquerAuxRessourcesLiees(
        false, false, [&](void*) { return test(Courant(XiRessource)); }, nullptr);
  };
  relations.RessourceOccupee = [](uint32_t ressource, uint64_t semaines, uint32_t debut, uint32_t fin) {
    return fin >= debut && SemainesRessourcePrise(ressource, debut, fin - debut + 1, semaines, 0) != 0;
  };
  relations.IndisponibilitesDeLaRessource =
      [](uint32_t ressource, const std::function<void(uint32_t, uint32_t, uint64_t)>& visiter) {
        if (!XiDisponibiliteRessource) return;
        TPositionSauvee position(XiDisponibiliteRessource);
        ParcourirDisponibilites(XiDisponibiliteRessource, ressource, uint8_t(TypeGenreDisponibilite::GRDisponibilite),
                                true, D::MasqueSemaines, [&] {
                                  const TypeDisponibiliteXi& d = DisponibiliteRessourceCourante();
                                  visiter(d.PlaceDebut, d.PlaceFin, d.Domaine);
                                  return false;
                                });
      };
  // Who may change what: the protection tables' own answers.
  relations.CoursCourantProtege = [] { return CoursCourantProtege(); };
  InstallerPortRelationsCours(std::move(relations));

  TypePortTextesCours textes = PortTextesCours();
  textes.RessourceProtegee = [](uint32_t ressource) { return RessourceProtegee(ressource); };
  // The computed headcount of the course the texts read (the current one).
  textes.EffectifCalcule = [](uint32_t cours) -> uint32_t {
    if (!XiCours || cours == 0) return 0;
    if (XiArticleCourant(XiCours) == cours) return EffectifCalcule();
    TPositionXi position(XiCours);
    return XiLire(XiCours, cours) ? EffectifCalcule() : 0;
  };
  InstallerPortTextesCours(std::move(textes));
}

}  // namespace

uint64_t SemainesRessourcePrise(uint32_t ressource, uint32_t place, uint32_t duree, uint64_t semaines,
                                uint32_t coursExclu) {
  uint64_t prises = 0;
  PourChaqueCoursDe(ressource, semaines, [&](uint32_t, const TypeRelationCoursXi& r, const TypeCoursXi& c) {
    if (r.cours != coursExclu && OccupeDesPlaces(c) && Chevauchent(place, duree, c.place, c.duree))
      prises |= SemainesOccupees(r, c) & semaines;
  });
  return prises;
}

void InstallerCrochetsRessourcesDuCours() {
  InstallerOccupation();
  InstallerCoursSites();
  InstallerCoursDesRessources();
}

}  // namespace vt
