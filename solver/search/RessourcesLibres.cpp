/*
 * Finds which resources are free at each place of the grid by trying a temporary course that holds
 * them and reading what blocks it. SimulerRessources runs one trial for the plain resources and
 * one for the room groups, then SimulerSites may try the rooms that have a site on a real course.
 * They all add to one table of blocked weeks per place and resource, and RessourcesLibresParPlace
 * lists what the table leaves free in one week. The site step reads what the first two trials
 * wrote, so it must come last. The courses are changed inside transactions that are rolled back.
 */
#include "solver/search/RessourcesLibres.h"

#include <map>
#include <set>

#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/acces/GardeCalcul.h"
#include "domain/sites/SingletonSites.h"
#include "solver/engine/CoursTemporaires.h"
#include "solver/engine/Evaluateur.h"
#include "solver/engine/Places.h"
#include "solver/search/MondeRechercheBase.h"

namespace vt {

namespace {

struct TypeGrilleSimulation {
  int32_t jours, placesParJour;
  // Both corners belong to the zone: 5 days of 10 places run from (0, 0) to (4, 9).
  TypeZonePlaces Zone() const { return ZoneCoins(Point(0, 0), Point(jours - 1, placesParJour - 1)); }
};

// The grid the search places on.
TypeGrilleSimulation GrilleSimulation() {
  TMondeRechercheBase monde;
  const int32_t parJour = int32_t(monde.PlacesParJour());
  // 50 places at 10 per day make 5 days. With no place per day the test avoids a division by zero
  // and the grid has 0 days.
  return {parJour > 0 ? int32_t(monde.NombrePlaces()) / parJour : 0, parJour};
}

// Evaluates a local course holding the resources and charges the weeks of
// each blocking record to the resources the charge function names.
template <class Imputer>
void SimulerCours(const std::vector<uint32_t>& ressources, const TypeGrilleSimulation& grille, uint32_t duree,
                  const TypeDomaineHebdomadaire& semaines, std::initializer_list<TypeGenreContrainte> genres,
                  Imputer imputer) {
  if (ressources.empty()) return;
  uint32_t cours = 0;
  // The first resource is needed to create the course, hence the early return on an empty list.
  // The others are added one by one until one of them fails.
  bool cree = CreerCoursTemporaire(1, duree, semaines, cours, ressources.front());
  for (std::size_t i = 1; cree && i < ressources.size(); ++i)
    cree = AjouterRessourceTemporaire(cours, ressources[i], semaines);
  // The caller's transaction takes the course away too; deleting it here
  // keeps a world without transactions clean as well.
  struct Fin {
    uint32_t& c;
    ~Fin() { SupprimerCoursTemporaire(c); }
  } fin{cours};
  // The guard above already exists at this point, so a course that received only part of its
  // resources is deleted as well.
  if (!cree) throw EErreurDansSimulationLocale();

  TypeClassesContraintes classes;
  for (TypeGenreContrainte g : genres) classes.push_back(&ClasseContrainte(g));
  const TypeZonePlaces zone = grille.Zone();
  std::unique_ptr<TEvaluation> evaluation = EvaluerCoursSurZone(cours, semaines, &classes, zone,
                                                                 grille.jours * grille.placesParJour, grille.placesParJour);
  // Without an evaluation nothing is charged and the table stays as it was.
  if (!evaluation) return;
  TDiagnosticPlaceCours diagnostic(semaines);
  TypeParcoursZone parcours;
  DebuterParcours(parcours, zone);
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    // Only the uses of the resources block them: a place where a course of
    // that duration cannot start at all says nothing about them.
    if (!evaluation->EvaluerPlace(p, diagnostic)) continue;
    for (int32_t i = 0; i < diagnostic.Nombre(); ++i) {
      const TypeDiagnostic& d = diagnostic.Diagnostic(i);
      // A record without weeks, or whose symptom SymptomesUtilisables accepts, does not take the
      // resource away.
      if (d.semaines.EstVide() || SymptomesUtilisables(Symptome(d.symptome))) continue;
      TypeRelationCoursXi r{};
      // A record without a relation, or whose relation cannot be read, is passed on with resource
      // 0, which the charge functions do not write into the table.
      const uint32_t ressource = d.relation != 0 && TRelationCours::Lire(d.relation, r) ? uint32_t{r.ressource} : 0u;
      imputer(p, ressource, d.semaines);
    }
  }
}

}  // namespace

// Adds the weeks on which its site keeps a room from this course. The table must already hold the
// other blocked weeks, because a room is tried only on those still free. The trials are made on
// the course itself, not on a temporary one; if it cannot be read, nothing is added.
void SimulerSites(const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines,
                  TDomaineParIdParPlace& table, uint32_t cours) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c)) return;
  const bool place = EstPlace(c.etat);
  const TypeGrilleSimulation grille = GrilleSimulation();
  TMondeRechercheBase monde;
  using G = TypeGenreContrainte;
  TypeClassesContraintes classes;
  for (G g : {G::SuperpositionCours, G::SiteTrajet, G::SitePauses, G::SiteNbChangements})
    classes.push_back(&ClasseContrainte(g));
  constexpr TypeSymptomes Sites = Symptome(DSitesHeureTransition) | Symptome(DSitesDureeTrajet) |
                                  Symptome(DSitesNbTransitions) | Symptome(DSitesInterdiction) |
                                  Symptome(DSitesIncoherence);
  std::vector<uint32_t> avecSite;
  for (uint32_t r : ressources) {
    TypeRessourceXi x{};
    if (TRessource::Lire(r, x) && x.genre == TypeGenreRessource::Salle && x.salle.site != 0) avecSite.push_back(r);
  }
  TypeParcoursZone parcours;
  DebuterParcours(parcours, table.Zone());
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    for (uint32_t r : avecSite) {
      // Weeks 1 to 4 asked with week 2 already blocked leave weeks 1, 3 and 4. A room with none
      // left needs no trial.
      const TypeDomaineHebdomadaire libres =
          TypeDomaineHebdomadaire::DepuisEntier64(semaines.Semaines() & ~table.Semaines(p, r).Semaines());
      if (libres.EstVide()) continue;
      // Each trial is its own transaction, rolled back when it goes: the
      // course comes back to its place and loses the candidate.
      std::unique_ptr<ITransactionRecherche> essai = monde.DebuterTransaction();
      // A placed course is first taken off all its weeks, so that its present place does not weigh
      // on its own evaluation.
      if (place) {
        TypeDomaineHebdomadaire deposees;
        monde.DeposerCours(cours, DomainePlein, false, deposees);
      }
      if (!AjouterRessourceTemporaire(cours, r, libres)) continue;
      const TypeZonePlaces une = ZoneCoins(p, p);
      std::unique_ptr<TEvaluation> evaluation = EvaluerCoursSurZone(cours, libres, &classes, une,
                                                                     grille.jours * grille.placesParJour,
                                                                     grille.placesParJour);
      if (!evaluation) continue;
      TDiagnosticPlaceCours diagnostic(libres);
      if (!evaluation->EvaluerPlace(p, diagnostic)) continue;
      uint64_t bloquees = 0;
      for (int32_t i = 0; i < diagnostic.Nombre(); ++i) {
        const TypeDiagnostic& d = diagnostic.Diagnostic(i);
        // Only the five site symptoms are charged here; a record with another symptom is passed
        // over even though it comes from the same evaluation.
        if (Symptome(d.symptome) & Sites) bloquees |= d.semaines.Semaines();
      }
      if (bloquees) table.AjouterOuUnir(p, r, TypeDomaineHebdomadaire::DepuisEntier64(bloquees));
    }
  }
}

// Sorts the resources into two trials: the plain ones, rooms included, then the groups, both those
// asked for and those that hold a room asked for. When room A of group G is asked for alone, A is
// tried by itself, then G, and the weeks where G is blocked are charged to A.
void SimulerRessources(const std::vector<uint32_t>& ressources, uint32_t duree, TDomaineParIdParPlace& table,
                       const TypeDomaineHebdomadaire& semaines, uint32_t cours) {
  std::vector<uint32_t> simples;
  std::map<uint32_t, std::vector<uint32_t>> groupes;  // room group -> its candidate rooms
  std::set<uint32_t> groupesDemandes;                  // the groups searched for themselves
  for (uint32_t r : ressources) {
    if (TSalle::EstGroupeDeSalles(r)) {
      // Creates the entry without any room, so that the group is tried even when none of its rooms
      // is searched.
      groupes[r];
      groupesDemandes.insert(r);
      continue;
    }
    simples.push_back(r);
    if (TRessource::Genre(r) == TypeGenreRessource::Salle)
      if (const uint32_t g = GroupeDeSallesDeLaRessource(r); g != 0 && g != r) groupes[g].push_back(r);
  }

  const TypeGrilleSimulation grille = GrilleSimulation();
  TMondeRechercheBase monde;
  // Declared before the transaction, hence released only after the rollback.
  TGardeCalcul calcul;
  // Dropped without being validated: rolled back on every way out.
  std::unique_ptr<ITransactionRecherche> transaction = monde.DebuterTransaction();

  using G = TypeGenreContrainte;
  SimulerCours(simples, grille, duree, semaines, {G::SuperpositionCours, G::Indispo},
               [&](const TypePointPlace& p, uint32_t r, const TypeDomaineHebdomadaire& w) {
                 if (r != 0) table.AjouterOuUnir(p, r, w);
               });
  std::vector<uint32_t> listeGroupes;
  for (const auto& [g, salles] : groupes) listeGroupes.push_back(g);
  SimulerCours(listeGroupes, grille, duree, semaines, {G::SuperpositionCours, G::PicOccupation, G::Indispo},
               [&](const TypePointPlace& p, uint32_t r, const TypeDomaineHebdomadaire& w) {
                 // A group taken takes its searched rooms with it, and
                 // itself when it was searched too.
                 auto i = groupes.find(r);
                 // A group brought in only by its rooms is not written itself: with G blocked in
                 // week 3, rooms A and B searched and G not asked for, A and B get week 3 and G
                 // nothing.
                 if (r != 0 && (i == groupes.end() || i->second.empty() || groupesDemandes.count(r)))
                   table.AjouterOuUnir(p, r, w);
                 if (i != groupes.end())
                   for (uint32_t salle : i->second) table.AjouterOuUnir(p, salle, w);
               });
  // Runs inside the transaction still open here, once both trials have filled the table it reads.
  if (cours != 0 && Sites().GestionSitesActive()) SimulerSites(ressources, semaines, table, cours);
}

void RessourcesLibresParPlace(const std::vector<uint32_t>& ressources, uint32_t duree, TypeListeParPlace& liste,
                              int32_t semaine) {
  // Cleared before anything can return or throw: with a duration of 0, or when the simulation
  // fails, the caller gets a list of size 0 and not one empty entry per place.
  liste.clear();
  if (duree == 0) return;
  const TypeGrilleSimulation grille = GrilleSimulation();
  const TypeZonePlaces zone = grille.Zone();
  TDomaineParIdParPlace table(zone);
  const TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(semaine, semaine);
  SimulerRessources(ressources, duree, table, semaines);
  liste.resize(std::size_t(grille.jours * grille.placesParJour));
  TypeParcoursZone parcours;
  DebuterParcours(parcours, zone);
  while (PointSuivant(parcours)) {
    const TypePointPlace p = parcours.point;
    // The entries follow the days, then the places of the day: with 10 places per day, day 2 and
    // place 3 give index 23. Within an entry the resources keep the order in which they were asked
    // for.
    TCardinalDynArray& libres = liste[std::size_t(p.jour * grille.placesParJour + p.place)];
    for (uint32_t r : ressources)
      if (IntersectionDomaines(table.Semaines(p, r), semaines).EstVide()) libres.push_back(r);
  }
}

}  // namespace vt
