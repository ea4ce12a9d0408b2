/*
 * Decides whether a room can join a room group by laying the places taken by the room's courses
 * and unavailabilities over the number of courses the group runs at once. SalleCandidateDeLaBase
 * gathers the facts from the tables; EvaluerSalleCandidate turns them into a verdict without
 * reading the base. The maxima it receives must come from MaximaOccupationGroupe on the same grid
 * and processing weeks. RetirerOccupationCours changes its grid in place, so it has to run before
 * those maxima are taken.
 */
#include "screens/courses/detail/SallesCandidates.h"

#include <algorithm>

#include "data/commun/TableEntite.h"
#include "data/cours/EnregistrementCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "domain/acces/AccesCours.h"
#include "domain/relations/SupRelationCours.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

// A week or place outside the grid reads as 0, meaning no course of the group there, so callers
// may pass short grids and long ranges without checking them.
uint32_t Cellule(const TypeOccupationGroupe& o, size_t semaine, size_t place) {
  return semaine < o.size() && place < o[semaine].size() ? o[semaine][place] : 0;
}

}  // namespace

TypeMaximaGroupe MaximaOccupationGroupe(const TypeOccupationGroupe& premiereCopie,
                                        const TypeDomaineHebdomadaire& semainesTraitement) {
  TypeMaximaGroupe m;
  // Starts after row 0, the summary, which would distort the maxima; the second bound accepts a
  // grid with fewer rows than the year has weeks.
  for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee && size_t(s) < premiereCopie.size(); ++s)
    for (uint32_t n : premiereCopie[size_t(s)]) {
      // With 5 courses at once in a week outside the processing weeks and 3 inside them, annee
      // becomes 5 and traitement 3, so traitement never exceeds annee.
      m.annee = std::max(m.annee, n);
      if (semainesTraitement.Contient(s)) m.traitement = std::max(m.traitement, n);
    }
  return m;
}

uint8_t EvaluerSalleCandidate(const TypeSalleCandidate& salle, uint32_t capaciteGroupe, uint32_t nombreSalles,
                              const TypeOccupationGroupe& premiereCopie,
                              const TypeDomaineHebdomadaire& semainesTraitement, const TypeMaximaGroupe& maxima) {
  // Any one of these facts is enough to refuse the room. A capacity of 0 means none is set and
  // passes whatever the group's size, and membership of a group is forgiven only for a room
  // already chosen.
  if (salle.groupe || !salle.memeSite || (salle.capacite && salle.capacite < capaciteGroupe) ||
      (salle.dansUnGroupe && !salle.choisie) || salle.dansLeTableau || salle.indisponibiliteGenante)
    return SalleInapte;
  uint8_t resultat = SalleApte;
  for (const auto& [semaine, place] : salle.placesOccupees) {
    if (semaine < PremiereSemaineAnnee || semaine > DerniereSemaineAnnee) continue;
    const uint32_t n = Cellule(premiereCopie, size_t(semaine), place);
    // The group runs nothing at this place, so the room being busy there costs it nothing.
    if (n == 0) continue;
    // The group already fills all its rooms there: this room cannot take a share.
    if (n >= nombreSalles) return SalleInapte;
    const bool traitee = semainesTraitement.Contient(semaine);
    // The room is busy at a peak of the group, so it cannot relieve that peak. With 4 rooms and a
    // processing maximum of 3, a busy place with n = 3 gives a partial fit and n = 2 changes
    // nothing. The loop goes on because a later place may still make the room unfit.
    if ((traitee && n >= maxima.traitement) || (!traitee && n >= maxima.annee)) resultat = SalleApteEnPartie;
  }
  return resultat;
}

bool IndisponibiliteGenante(const std::vector<TypeIndisponibiliteSalle>& indisponibilites,
                            const TypeOccupationGroupe& occupation, uint32_t nombreSalles,
                            const TypeDomaineHebdomadaire& semainesTraitement) {
  const uint64_t traitement = semainesTraitement.Semaines();
  for (const TypeIndisponibiliteSalle& d : indisponibilites) {
    // Only the processing weeks count: an unavailability lying wholly outside them is skipped.
    const uint64_t semaines = d.semaines & traitement;
    if (semaines == 0) continue;
    // 64 bits: a range up to the last place stays exact.
    bool partielle = false;
    for (uint64_t p = d.placeDebut; p <= d.placeFin; ++p) {
      // The first pass reads summary row 0 alone; the weekly rows are looked at only if it finds a
      // place partly used and none full.
      const uint32_t n = Cellule(occupation, 0, static_cast<uint32_t>(p));
      if (n == 0) continue;
      if (n >= nombreSalles) return true;
      partielle = true;
    }
    if (!partielle) continue;
    // No processing week is left in which the room is free. With processing weeks 10 to 12 and an
    // unavailability over 9 to 12, nothing remains and the room is refused without looking at
    // single weeks.
    if ((traitement & ~d.semaines) == 0) return true;
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      if (!((semaines >> s) & 1u)) continue;
      for (uint64_t p = d.placeDebut; p <= d.placeFin; ++p)
        if (Cellule(occupation, size_t(s), static_cast<uint32_t>(p)) != 0) return true;
    }
  }
  return false;
}

std::vector<TypeIndisponibiliteSalle> IndisponibilitesDeLaSalle(uint32_t salle,
                                                                 const TypeDomaineHebdomadaire& semainesTraitement) {
  std::vector<TypeIndisponibiliteSalle> l;
  if (!XiDisponibiliteRessource) return l;
  TPositionXi position(XiDisponibiliteRessource);
  ParcourirDisponibilites(XiDisponibiliteRessource, salle, GRDisponibilite, false, semainesTraitement.Semaines(), [&] {
    // During the scan the table's pointer stands on the record being visited, so its fields are
    // copied out before moving on.
    const auto& d = *static_cast<const TypeDisponibiliteXi*>(XiDisponibiliteRessource);
    l.push_back({d.PlaceDebut, d.PlaceFin, d.Domaine});
    return false;
  });
  return l;
}

void RetirerOccupationCours(TypeOccupationGroupe& occupation, const std::vector<TypeCoursSalleChoisie>& cours,
                            const TypeDomaineHebdomadaire& semainesTraitement) {
  for (const TypeCoursSalleChoisie& c : cours)
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      // The weeks are filtered here because the courses may carry weeks outside the processing
      // weeks, and the grid may be short.
      if (!((c.semaines >> s) & 1u) || !semainesTraitement.Contient(s) || size_t(s) >= occupation.size()) continue;
      std::vector<uint32_t>& ligne = occupation[size_t(s)];
      // 64 bits: a place near the top plus its duration stays exact.
      const uint64_t fin = std::min<uint64_t>(uint64_t(c.place) + c.duree, ligne.size());
      for (uint64_t p = c.place; p < fin; ++p)
        if (ligne[size_t(p)]) --ligne[size_t(p)];
    }
}

uint64_t SemainesDuLien(uint32_t ressource, uint32_t cours) {
  uint64_t lien = 0;
  ParcourirRelationsRessourceCours(
      ressource, cours,
      [&] {
        // Links are merged bit by bit, so weeks shared by two links count once: links over weeks 3
        // to 4 and 4 to 5 give 3, 4 and 5.
        lien |= RelationCoursCourante().semaines;
        return false;
      },
      true);
  return lien;
}

std::vector<TypeCoursSalleChoisie> CoursDesSallesChoisies(const std::vector<uint32_t>& salles,
                                                           const TypeDomaineHebdomadaire& semainesTraitement) {
  std::vector<TypeCoursSalleChoisie> r;
  if (!XiCours || !XiRelationCours) return r;
  const uint64_t traitement = semainesTraitement.Semaines();
  for (uint32_t salle : salles) {
    TCardinalDynArray cours;
    TRelationCours::CoursDeLaRessourceSaufPeres(salle, cours);
    for (uint32_t n : cours) {
      TypeCoursXi c{};
      // A course that cannot be read or is not placed holds no room at a known place, so it is
      // left out.
      if (!TCours::Lire(n, c) || !EstPlace(c.etat)) continue;
      const uint64_t semaines = SemainesDuLien(salle, n) & c.domaineCours.semaines.Semaines();
      // The processing weeks decide whether the course is kept but do not trim the weeks stored
      // with it. A course over weeks 8 to 12 keeps all five even if only week 12 is processed, so
      // users of the list must filter again.
      if (semaines & traitement) r.push_back({semaines, c.place, c.duree});
    }
  }
  return r;
}

TypeSalleCandidate SalleCandidateDeLaBase(uint32_t salle, uint32_t groupe, const std::set<uint32_t>& choisies,
                                          const TTableauCardinaux& tableau, const TypeOccupationGroupe& occupationGroupe,
                                          uint32_t nombreSalles, const TypeDomaineHebdomadaire& semainesTraitement) {
  TypeSalleCandidate c;
  c.groupe = TSalle::EstGroupeDeSalles(salle);
  c.memeSite = SiteDeLaSalle(salle) == SiteDeLaSalle(groupe);
  c.capacite = EffectifRessource(salle);
  c.dansUnGroupe = TSalle::GroupeDeLaSalle(salle) != 0;
  c.choisie = choisies.count(salle) != 0;
  // Positions start at 1 and an absent value gives -1, hence the test above 0.
  c.dansLeTableau = tableau.IndiceDe(salle) > 0;
  c.indisponibiliteGenante = IndisponibiliteGenante(IndisponibilitesDeLaSalle(salle, semainesTraitement),
                                                    occupationGroupe, nombreSalles, semainesTraitement);
  // Over the whole year: a course outside the processing weeks may still make the room fit for part only.
  for (const TypeCoursSalleChoisie& k : CoursDesSallesChoisies({salle}, DomainePlein))
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s)
      if ((k.semaines >> s) & 1u)
        for (uint64_t p = k.place; p < uint64_t(k.place) + k.duree; ++p) c.placesOccupees.emplace_back(s, uint32_t(p));
  // One entry has been added per week and place: a course of duration 3 held in two weeks gives
  // six.
  return c;
}

}  // namespace vt
