/*
 * Works on week masks, one bit per week, to tell where a resource can join a course, what it
 * already holds there and whether it can leave. For the first question TCalcul takes the examined
 * courses in turn, starts each with all the weeks asked, and lets EtapeRessource and
 * EtapeGroupeDeSalles clear bits of one mask passed by reference; they never set any, so the order
 * of the resources does not change the result. Calculer then merges the courses' masks.
 * SemainesRessourceDansCours and RessourceRetirableDuCours read the course's relations directly,
 * without TCalcul.
 */
#include "screens/courses/creation/SemainesLibres.h"

#include <algorithm>

#include "data/cours/EnregistrementCours.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/TypeDomaine.h"
#include "screens/courses/creation/OutilsRubriques.h"

namespace vt {

using G = TypeGenreRessource;
using D = TypeDomaineHebdomadaire;

using namespace rubriques;

namespace {

bool Place(const TypeCoursXi& c) { return EstPlace(c.etat); }

// The ends are exclusive: a course at place 10 lasting 4 fills 10 to 13, so one starting at 14
// does not overlap it.
bool Chevauchent(uint32_t debutA, uint32_t dureeA, uint32_t debutB, uint32_t dureeB) {
  return debutA < debutB + dureeB && debutB < debutA + dureeA;
}

// The sons of a father course, or the course itself.
TCardinalDynArray CoursExamines(uint32_t cours, const TypeCoursXi& c) {
  TCardinalDynArray r;
  if (c.parente != uint8_t(TypeParenteCours::CoursPere) || !XiCours) return {cours};
  // The callback reads the current record of XiCours, so the walk stays between XiEmpiler and
  // XiDepiler, which must remain paired. If the father cannot be read the list is empty, and
  // Calculer then answers all the weeks asked.
  XiEmpiler(XiCours);
  if (XiLire(XiCours, cours))
    ParcourirCoursFils(
        [&r](void*) {
          r.push_back(XiArticleCourant(XiCours));
          return false;
        },
        nullptr, false);
  XiDepiler(XiCours);
  return r;
}

class TCalcul {
 public:
  explicit TCalcul(const TypeDemandeSemainesLibres& d) : d_(d) {}

  uint64_t Calculer() {
    const uint64_t w = d_.Semaines & D::MasqueSemaines;
    TypeCoursXi c{};
    if (!TCours::Lire(d_.Cours, c)) return w;
    // libres gathers the weeks found free on a placed course's own weeks; reste keeps those that
    // no placed course covers and no examined course refuses.
    uint64_t libres = 0, reste = w;
    for (uint32_t n : CoursExamines(d_.Cours, c)) {
      TypeCoursXi cc{};
      if (!TCours::Lire(n, cc)) continue;
      uint64_t f = w;
      TCardinalDynArray ressources;
      RessourcesAssociees(d_.Ressource, AssocieesLiees | AssocieesParties, ressources);
      // std::unique only drops neighbours, hence the sort; each related resource is then examined
      // once.
      std::sort(ressources.begin(), ressources.end());
      ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
      for (uint32_t q : ressources) EtapeRessource(q, n, cc, w, f);
      // Asked weeks 1 to 4, with a son placed on 1 and 2 and the resource taken in 1: libres gets
      // 2, reste keeps 3 and 4, and the answer is 2 to 4. As libres is a union, a week refused by
      // one son stays if another son placed in it is free.
      if (Place(cc)) {
        libres |= f & cc.domaineCours.semaines.Semaines();
        reste &= ~cc.domaineCours.semaines.Semaines();
      }
      reste &= ~(w & ~f);
    }
    return (libres | reste) & D::MasqueSemaines;
  }

 private:
  // The weeks the relations of the course hold for resource q.
  uint64_t Tenues(uint32_t q, uint32_t cours) const {
    uint64_t h = 0;
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    for (uint32_t r : relations) {
      TypeRelationCoursXi x{};
      if (d_.RelationsExclues.count(r) || !TRelationCours::Lire(r, x) || x.ressource != q) continue;
      h |= uint64_t{x.semaines};
    }
    return h & D::MasqueSemaines;
  }

  // Clears from f the weeks where q cannot take part in the course: first those it already holds
  // there, then, for a placed course, its unavailabilities and the other courses at the same
  // places.
  void EtapeRessource(uint32_t q, uint32_t cours, const TypeCoursXi& c, uint64_t w, uint64_t& f) const {
    if (TRessource::Genre(q) == G::Salle) {
      // A room is free only where its reference room is too. The test against q itself keeps a
      // room that is its own reference from recursing without end.
      const uint32_t reference = TRessource::RessourceDeReference(q);
      if (reference && reference != q) EtapeRessource(reference, cours, c, w, f);
    }
    // A room group is judged by a count of rooms, so one busy room must not close the week as it
    // would below.
    if (EstGroupeDeSalles(q)) {
      EtapeGroupeDeSalles(q, cours, c, w, f);
      return;
    }
    // Weeks held by a related resource are taken; the asked resource's own
    // link (or a component's, for a grouping) is the one being widened.
    uint64_t h = Tenues(q, cours);
    const bool demandee = q == d_.Ressource;
    const bool composante =
        TRessource::Genre(d_.Ressource) == G::Groupe && [&] {
          TCardinalDynArray composantes;
          ComposantesDuGroupe(d_.Ressource, composantes);
          return std::find(composantes.begin(), composantes.end(), q) != composantes.end();
        }();
    if (demandee || composante) h = 0;
    f &= ~h;
    // Without a place there is nothing to collide with, so only the held weeks count.
    if (!Place(c)) return;
    // Conflicts are sought only in the weeks where the course takes place; other asked weeks stay
    // in f untouched.
    const uint64_t fenetre = w & c.domaineCours.semaines.Semaines();
    if (!fenetre) return;
    if (d_.Mode != 0) {
      for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(q, fenetre)) {
        TypeDisponibiliteXi x{};
        if (!XiLireDans(XiDisponibiliteRessource, n, &x) || x.Genre != GRDisponibilite) continue;
        // PlaceFin is inclusive, unlike the end of the course. For a course on places 10 to 13, an
        // unavailability ending at 10 counts and one starting at 14 does not.
        if (x.PlaceDebut < c.place + c.duree && x.PlaceFin >= c.place) f &= ~(uint64_t{x.Domaine} & fenetre);
      }
    }
    // A grouping's own links to other courses take no week from it.
    if (!f || TRessource::Genre(q) == G::Groupe) return;
    TCardinalDynArray relations;
    TRelationCours::RelationsDeLaRessource(q, relations);
    for (uint32_t r : relations) {
      if (!f) break;
      TypeRelationCoursXi x{};
      if (d_.RelationsExclues.count(r) || !TRelationCours::Lire(r, x) || x.cours == cours) continue;
      TypeCoursXi autre{};
      if (!TCours::Lire(x.cours, autre) || !Place(autre)) continue;
      // A week is lost only if the link holds it, the other course takes place in it and this
      // course does too.
      const uint64_t communes = uint64_t{x.semaines} & autre.domaineCours.semaines.Semaines() & fenetre;
      if (communes && Chevauchent(autre.place, autre.duree, c.place, c.duree)) f &= ~communes;
    }
  }

  // A room group: a week stays while enough of its rooms remain, the rooms
  // the course itself holds and the rooms other courses hold at the same
  // places counted.
  void EtapeGroupeDeSalles(uint32_t groupe, uint32_t cours, const TypeCoursXi& c, uint64_t w, uint64_t& f) const {
    TCardinalDynArray salles;
    TSalle::SallesDuGroupe(groupe, salles);
    // Added so that a link naming the group itself counts as one room, like a link to one of its
    // rooms.
    salles.push_back(groupe);
    auto duGroupe = [&](uint32_t q) { return std::find(salles.begin(), salles.end(), q) != salles.end(); };
    TCardinalDynArray relations;
    TRelationCours::RelationsDuCours(cours, relations);
    std::vector<TypeRelationCoursXi> propres;
    for (uint32_t r : relations) {
      TypeRelationCoursXi x{};
      if (!d_.RelationsExclues.count(r) && TRelationCours::Lire(r, x) && duGroupe(x.ressource)) propres.push_back(x);
    }
    std::vector<TypeRelationCoursXi> autres;
    if (Place(c))
      for (uint32_t q : salles) {
        TCardinalDynArray rs;
        TRelationCours::RelationsDeLaRessource(q, rs);
        for (uint32_t r : rs) {
          TypeRelationCoursXi x{};
          TypeCoursXi autre{};
          if (d_.RelationsExclues.count(r) || !TRelationCours::Lire(r, x) || x.cours == cours ||
              !TCours::Lire(x.cours, autre) || !Place(autre) || !Chevauchent(autre.place, autre.duree, c.place, c.duree))
            continue;
          // Cut to the weeks the other course really takes place, so the loop below has a single
          // mask to test.
          x.semaines &= autre.domaineCours.semaines.Semaines();
          autres.push_back(x);
        }
      }
    for (int s = 1; s <= 52; ++s) {
      if (!(w & Bit(s))) continue;
      int64_t k = TSalle::NombreSalles(groupe);
      if (d_.Occurrences) {
        int64_t dansLeCours = 0;
        for (const auto& x : propres)
          if (x.semaines & Bit(s)) ++dansLeCours;
        // The rooms asked come on top of those the course already holds in that week: with 5
        // rooms, 2 asked and 4 held, 5 is below 6 and the week goes.
        if (k < int64_t(d_.Occurrences) + dansLeCours) {
          f &= ~Bit(s);
          continue;
        }
        k -= d_.Occurrences;
      }
      if (!Place(c) || !(c.domaineCours.semaines.Semaines() & Bit(s))) continue;
      int64_t prises = 0;
      for (const auto& x : autres)
        if (x.semaines & Bit(s)) ++prises;
      // k is what the group can leave to other courses. With 5 rooms, 2 asked and none held by the
      // course, k is 3: 3 taken elsewhere keep the week, 4 clear it.
      if (prises > k) f &= ~Bit(s);
    }
  }

  const TypeDemandeSemainesLibres& d_;
};

}  // namespace

uint64_t SemainesLibresRessourceCours(const TypeDemandeSemainesLibres& demande) { return TCalcul(demande).Calculer(); }

bool RessourceLibrePourCours(uint32_t ressource, uint32_t cours, uint64_t semaines) {
  TypeDemandeSemainesLibres d;
  d.Ressource = ressource;
  d.Cours = cours;
  d.Semaines = semaines & D::MasqueSemaines;
  // The whole mask is compared, so a single week missing answers false.
  return (SemainesLibresRessourceCours(d) & d.Semaines) == d.Semaines;
}

uint64_t SemainesRessourceDansCours(uint32_t ressource, uint32_t cours, const std::set<uint32_t>& exclues) {
  if (EstGroupeDeSalles(ressource)) return 0;
  TCardinalDynArray liees;
  RessourcesAssociees(ressource, AssocieesParties, liees);
  // A resource without parts stands for itself; without this nothing would match.
  if (liees.empty()) liees.push_back(ressource);
  uint64_t h = 0;
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  for (uint32_t r : relations) {
    TypeRelationCoursXi x{};
    if (exclues.count(r) || !TRelationCours::Lire(r, x)) continue;
    if (std::find(liees.begin(), liees.end(), x.ressource) != liees.end()) h |= uint64_t{x.semaines};
  }
  return h & D::MasqueSemaines;
}

bool RessourceRetirableDuCours(uint32_t ressource, uint32_t cours, uint64_t semaines) {
  TCardinalDynArray relations;
  TRelationCours::RelationsDuCours(cours, relations);
  std::vector<TypeRelationCoursXi> liens;
  for (uint32_t r : relations) {
    TypeRelationCoursXi x{};
    if (TRelationCours::Lire(r, x)) liens.push_back(x);
  }
  // The links naming the grouping itself are skipped. If it leaves over weeks 1 to 10 while a
  // component is linked over 1 to 12, weeks 11 and 12 remain and it may go; with no other link it
  // may not.
  if (TRessource::Genre(ressource) == G::Groupe) {
    TCardinalDynArray composantes;
    ComposantesDuGroupe(ressource, composantes);
    for (const TypeRelationCoursXi& x : liens) {
      if (x.ressource == ressource) continue;
      const bool composante = std::find(composantes.begin(), composantes.end(), x.ressource) != composantes.end();
      if (!composante || (uint64_t{x.semaines} & ~semaines & D::MasqueSemaines)) return true;
    }
    return false;
  }
  bool participe = false;
  std::set<uint32_t> ressources;
  for (const TypeRelationCoursXi& x : liens) {
    ressources.insert(x.ressource);
    if (x.ressource == ressource && (uint64_t{x.semaines} & semaines & D::MasqueSemaines)) participe = true;
  }
  // A resource absent from those weeks takes nothing away by leaving. The set keeps two links of
  // the same resource from passing for two resources.
  return !participe || ressources.size() >= 2;
}

}  // namespace vt
