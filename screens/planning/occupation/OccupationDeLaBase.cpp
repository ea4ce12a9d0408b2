/*
 * Connects the occupation computation to the open base through a port, a set of functions that
 * read resources, their list order, courses, minutes and week places on demand.
 * PortTauxOccupationDeLaBase fixes the settings and the holiday masks when it builds the port,
 * while records are read as the functions are called. A change of settings or holidays therefore
 * needs a new port. The place counts are remembered in a map shared by the copies of one port. The
 * course walk and the place count move the base's current record, which dictates the order of
 * their calls.
 */
#include "screens/planning/occupation/OccupationDeLaBase.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "base/temps/Grille.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Jours.h"
#include "database/bases/NetBaseApplication.h"
#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/joursferies/SupJourFerie.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/Curseurs.h"
#include "data/ressources/Partitions.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/occupation/Occupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "screens/planning/rules/JoursFeriesCours.h"

namespace vt {

namespace {

// At least 1, because DecalageJour divides by it even when the grid has no places per day.
uint32_t ParJour() { return PlacesParJour() ? PlacesParJour() : 1; }

// Offset, from the base's first date, of the day of a grid place.
int32_t DecalageJour(uint32_t place) {
  // Dividing the place by the places per day gives the rank of its working day, which JourDIndice
  // turns into a day of the week.
  const int32_t jour = TTempsVT::JoursOuvres().JourDIndice(place / ParJour());
  const int32_t depart = TJourVT::JourDeLaDate(TTempsVT::PremiereDate());
  // The second modulo keeps the result within 0..6, as it serves as a bit shift in the holiday
  // masks. With day 0 and a first date on day 3, -3 % 7 is -3, then -3 + 7 gives 4.
  return ((jour - depart) % 7 + 7) % 7;
}

// A resource that cannot be read comes back as a default record, its number never set.
TypeRessourceOccupation Decrire(uint32_t n) {
  TypeRessourceOccupation r;
  TypeRessourceXi x;
  if (!TRessource::Lire(n, x)) return r;
  r.numero = n;
  r.genre = uint8_t(x.genre);
  r.libelle = EnChaine(x.nom);
  if (x.genre == TypeGenreRessource::Professeur && !EnChaine(x.prenom).empty())
    r.libelle += " " + EnChaine(x.prenom);
  // The code stands in for an empty label, so this test must follow the addition of the first
  // name.
  if (r.libelle.empty()) r.libelle = EnChaine(x.code);
  r.groupeDeSalles = x.genre == TypeGenreRessource::Salle && TSalle::EstGroupeDeSalles(n);
  r.nombreSalles = r.groupeDeSalles ? TSalle::NombreSalles(n) : 0;
  r.maxPlacesJour = x.maxHeuresJour;
  r.maxPlacesSemaine = x.maxHeuresHebdo;
  // The colour keeps its default when the partition is not found.
  if (x.genre == TypeGenreRessource::TD || x.genre == TypeGenreRessource::Option) {
    TypePartitionXi p{};
    if (TPartition::LireParIdent(x.identPartition, p)) r.couleurPartition = uint32_t{p.couleurParties};
  }
  r.lienObligatoire =
      x.genre == TypeGenreRessource::Salle && !r.groupeDeSalles && RessourceAvecLienObligatoire(n);
  return r;
}

}  // namespace

bool PlacesDuCoursToutesNonComptees(const TypeCoursXi& c) {
  // Without this test a course of no duration would skip the loop and pass for wholly uncounted.
  if (c.duree == 0) return false;
  for (uint32_t p = c.place; p < c.place + c.duree; ++p)
    if (!PlaceNonComptabilisee(PlacesNonComptabilisees(), PlaceDeLaSemaine(p))) return false;
  return true;
}

// Places already uncounted are left out so that the caller, which adds them separately, does not
// count them twice. With a window of 4 to 8, a duration of 2 and places 4, 5 and 6 already
// uncounted, one place remains and the answer is 1, not 2.
int64_t PlacesDejeunerDuJour(uint32_t debut, uint32_t fin, uint32_t duree, uint32_t placesParJour,
                             const std::function<bool(uint32_t placeDuJour)>& dejaNonComptee) {
  fin = std::min(fin, placesParJour);
  if (debut >= fin || duree == 0) return 0;
  int64_t comptees = 0;
  // An empty function means that no place is uncounted yet, so the whole window counts.
  for (uint32_t p = debut; p < fin; ++p) comptees += dejaNonComptee && dejaNonComptee(p) ? 0 : 1;
  return std::min<int64_t>(duree, comptees);
}

namespace {

// The half-board settings of the open base when its lunch break applies.
const TParametresDemiPension* DemiPensionActive() {
  // Null covers three cases alike: no open base, no settings, or settings not activated.
  TNetBase* base = NetBaseApplication(0);
  const TParametresDemiPension* p = base ? ParametresDemiPensionDe(base) : nullptr;
  return p && p->Activation ? p : nullptr;
}

// Minutes of one course in one week under the display's settings: the
// occupation values' own count of a course.
int64_t MinutesCoursSemaine(const TypeCoursXi& c, int semaine, const TypeReglagesOccupation& reglages) {
  TypeOptionsOccupation options;
  options.joursFeries = reglages.joursFeries;
  options.coursNonPlaces = reglages.coursNonPlaces;
  options.surTotalite = reglages.totale;
  // The range from the week to itself limits the shared volume calculation to that single week.
  return VolumeOccupeCoursSurSemaines(c, TypeDomaineHebdomadaire::Plage(semaine, semaine), options);
}

}  // namespace

TypePortTauxOccupation PortTauxOccupationDeLaBase(const TypeReglagesOccupation& reglages) {
  // Shared ownership keeps the masks alive in the Places function after this builder has returned.
  auto feries = std::make_shared<TypeMasquesJoursFeries>();
  TypeDomaineHebdomadaire semainesFeriees;
  DomaineJoursFeriesAvecMasques(NombreJoursOuvres(), DomainePlein, feries.get(), semainesFeriees);

  TypePortTauxOccupation port;
  port.Ressources = [](uint8_t genre) {
    std::vector<TypeRessourceOccupation> resultat;
    if (!XiRessource) return resultat;  // no base open
    TCardinalDynArray ressources;
    RessourcesDuGenreHorsDefaut(TypeGenreRessource(genre), ressources);
    const bool salles = genre == uint8_t(TypeGenreRessource::Salle);
    std::set<uint32_t> groupes;
    // The groups are collected before any row is made, since a room may come ahead of its group in
    // the list.
    if (salles)
      for (uint32_t n : ressources)
        if (TSalle::EstGroupeDeSalles(n)) groupes.insert(n);
    for (uint32_t n : ressources) {
      // A room of a group is listed once, under its group.
      if (salles && groupes.count(TSalle::GroupeDeLaSalle(n))) continue;
      resultat.push_back(Decrire(n));
      // A diploma's TD groups and options, a room group's rooms follow it.
      TCardinalDynArray composantes;
      // The group test reads the row just added, so it must come before the components are
      // appended.
      if (genre == uint8_t(TypeGenreRessource::Classe))
        TClasse::TDEtOptionsDeLaClasse(n, composantes);
      else if (salles && resultat.back().groupeDeSalles)
        TSalle::SallesDuGroupe(n, composantes);
      for (uint32_t c : composantes) {
        resultat.push_back(Decrire(c));
        // The main row's number marks the row as a component; main rows keep the default.
        resultat.back().principale = n;
      }
    }
    return resultat;
  };
  // The list's rows are the composition links of the kind, in the order of
  // their sort keys; a resource comes at its first link (a room of a group
  // under its group, a TD group or option under its diploma).
  port.OrdreListe = [](uint8_t genre) {
    std::vector<uint32_t> ordre;
    if (!XiRelationRessources) return ordre;
    const TypeGenreRessource g = TypeGenreRessource(genre);
    TypeRelationRessourcesXi cle{};
    cle.genre1 = g;
    // The lowest sort keys start the walk at the first link of the kind, whatever its keys.
    cle.cleTri1 = cle.cleTri2 = cle.cleTri3 = cle.cleTri4 = INT32_MIN;
    std::set<uint32_t> vus;
    ParcourirIndex(XiRelationRessources, IRR_Tri, &cle, [&](const TypeRelationRessourcesXi& l, uint32_t) {
      // The index groups links by their first kind, so the first link of another kind ends the
      // walk.
      if (l.genre1 != g) return false;
      if (g == TypeGenreRessource::Professeur && l.genre2 != g) return true;
      // A packed record: its field is copied before being bound to a reference.
      const uint32_t ressource = l.ressource2;
      // The insertion succeeds once per resource, so later links to it do not change its rank.
      if (vus.insert(ressource).second) ordre.push_back(ressource);
      return true;
    });
    return ordre;
  };
  port.ParcourirCours = [](const std::function<bool(const TypeCoursOccupation&)>& visiter) {
    if (!XiCours) return;
    TPositionXi position(XiCours);
    // Numbers are gathered before any course is visited, because the reading below moves the
    // cursor this loop advances with.
    std::vector<uint32_t> numeros;
    for (bool encore = XiPremier(XiCours, 0); encore; encore = XiSuivant(XiCours, 0))
      numeros.push_back(XiArticleCourant(XiCours));
    for (uint32_t n : numeros) {
      TypeCoursXi c;
      if (!TCours::Lire(n, c)) continue;
      TypeCoursOccupation cours;
      cours.numero = n;
      cours.pere = c.parente == uint8_t(TypeParenteCours::CoursPere);
      cours.extrait = c.extraction != 0;
      // A placed course brings the weeks it is set in, an unplaced one the weeks it could take.
      cours.semaines = EstPlace(c.etat) ? c.domaineCours.semaines : c.domainePotentiel.semaines;
      // The relation walk takes no course number: it works from the current record, which must be
      // this course.
      XiLire(XiCours, n);
      ParcourirRessourcesDuCours(
          [&cours] {
            const TypeRelationCoursXi& r = RelationCoursCourante();
            cours.liens.push_back({r.ressource, uint8_t(r.genre), TypeDomaineHebdomadaire::DepuisEntier64(r.semaines)});
            return false;
          },
          false, TypeDomaineHebdomadaire::MasqueSemaines, true);
      // The visitor ends the walk by answering false.
      if (!visiter(cours)) return;
    }
  };
  // The link is ignored: the course's minutes are the same for each resource it holds. An
  // unreadable course gives 0.
  port.MinutesOccupees = [reglages](uint32_t cours, const TypeLienOccupation&, int semaine) -> int64_t {
    TypeCoursXi c;
    if (!TCours::Lire(cours, c)) return 0;
    return MinutesCoursSemaine(c, semaine, reglages);
  };
  // Counts, for each place of the week, the group's rooms in use and keeps the highest count. If
  // one room is used at places 10 and 11 and another at 11 and 12, the counts are 1, 2 and 1, so
  // the answer is 2; without courses it is 0.
  port.OccupationMaximaleParPlace = [](uint32_t groupe, int semaine) -> int64_t {
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(groupe, salles);
    std::map<uint32_t, int64_t> occupees;  // place → rooms in use
    for (uint32_t salle : salles) {
      TCardinalDynArray cours;
      CoursDeLaRessource(salle, false, false, false, TypeDomaineHebdomadaire::Plage(semaine, semaine).Semaines(), true,
                         cours);
      // A set, so that two courses sharing a place in one room count that room once.
      std::set<uint32_t> places;
      for (uint32_t n : cours) {
        TypeCoursXi c;
        if (!TCours::Lire(n, c) || !EstPlace(c.etat) || !c.domaineCours.semaines.Contient(semaine)) continue;
        for (uint32_t p = c.place; p < c.place + c.duree; ++p) places.insert(p);
      }
      for (uint32_t p : places) ++occupees[p];
    }
    int64_t maximum = 0;
    for (const auto& [p, n] : occupees) maximum = std::max(maximum, n);
    return maximum;
  };
  // P, X and U of a resource and week are asked by every cell, total and
  // extraction: each is computed once per computation.
  auto memoire = std::make_shared<std::map<std::pair<uint32_t, int>, TypePlacesSemaine>>();
  // The key holds no settings, which is enough because the map belongs to a port built for one set
  // of them.
  port.Places = [reglages, feries, memoire](uint32_t ressource, int semaine) {
    auto trouve = memoire->find({ressource, semaine});
    if (trouve != memoire->end()) return trouve->second;
    const uint32_t parJour = ParJour();
    const TJoursOuvres& jours = TTempsVT::JoursOuvres();
    TypePlacesSemaine p;
    // For example 10 places a day over 5 working days make 50.
    p.toutes = int64_t(parJour) * jours.Nombre();
    TypeRessourceXi x;
    const TParametresDemiPension* dp = DemiPensionActive();
    // From here a non-null pointer means that lunch applies to this resource's kind.
    if (dp && (!TRessource::Lire(ressource, x) || !dp->GenresRessources.Contient(x.genre))) dp = nullptr;
    // The resource's unavailable places of the week, read from its availability records.
    TTableauParPlace indispos(uint32_t(p.toutes));
    if (XiRessource && TRessource::Existe(ressource)) {
      // The current resource is saved, replaced for the availability calculation, then restored,
      // so that a caller walking the resources keeps its place.
      EmpilerPositionRessource();
      XiLire(XiRessource, ressource);
      CalculerDisponibilitesRessourceCourante(indispos, TypeDomaineHebdomadaire::Plage(semaine, semaine));
      DepilerPositionRessource();
    }
    for (int32_t rang = 0; rang < jours.Nombre(); ++rang) {
      // Weeks count from 1 and the masks from 0; each bit stands for a day's offset from the
      // base's first date.
      const bool ferie = ((*feries)[size_t(semaine - 1)] >> DecalageJour(uint32_t(rang) * parJour)) & 1u;
      // A day already left out whole has no lunch to take away.
      if (dp && !(ferie && !reglages.joursFeries && !reglages.totale))
        p.nonComptees += PlacesDejeunerDuJour(dp->Debut, dp->Fin, dp->Duree, parJour, [&](uint32_t place) {
          return PlaceNonComptabilisee(PlacesNonComptabilisees(), PlaceDeLaSemaine(uint32_t(rang) * parJour + place));
        });
      for (uint32_t place = 0; place < parJour; ++place) {
        const uint32_t p0 = uint32_t(rang) * parJour + place;
        const bool nonComptee = PlaceNonComptabilisee(PlacesNonComptabilisees(), PlaceDeLaSemaine(p0));
        // Under total occupation a holiday stays among the counted places, but the user's
        // uncounted places are still taken out.
        if (nonComptee || (ferie && !reglages.joursFeries && !reglages.totale)) ++p.nonComptees;
        // An uncounted place is never also unavailable. A holiday that does not count adds nothing
        // here even under total occupation: with 10 places that day, none of them in the uncounted
        // set, partial occupation adds 10 to the uncounted places and total occupation adds to
        // neither figure.
        if (!nonComptee && !(ferie && !reglages.joursFeries) && (indispos[p0] & BitIndispo)) ++p.indisponibles;
      }
    }
    memoire->emplace(std::make_pair(ressource, semaine), p);
    return p;
  };
  port.PlacesParHeure = [] { return PlacesParHeure(); };
  port.NombreJoursOuvres = [] { return uint32_t(NombreJoursOuvres()); };
  port.SemaineFeriee = [](int semaine) { return SemaineFeriee(semaine); };
  return port;
}

}  // namespace vt
