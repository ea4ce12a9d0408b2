/*
 * Turns a timetabling instance read from XML into a base of this application, keeping the
 * constraints the base can express. Trier sorts the constraints and derives what the kept ones
 * mean: merged groups, spacings, disjoint sets, barred hours and required rooms. Convertir builds
 * the base from the instance and that sort, EcrireInstanceAllegee writes the instance without what
 * was dropped, and ConvertirInstance runs the whole chain. Flags are matched to constraints by
 * position, so a TTri is valid only with the instance it was made from. TConvertisseur owns the
 * open base, which is also registered application-wide until the destructor.
 */
#include "tools/fet/ConversionFet.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <fstream>
#include <iterator>
#include <list>
#include <numeric>
#include <set>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/creation/ParametrageCreation.h"
#include "base/product/RegistresProduit.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Grille.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/matieres/SupRelationMatieres.h"
#include "data/ressources/AccesRessources.h"
#include "database/stores/FluxSerialisable.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Ressource.h"

namespace vt::fet {

namespace {

using TD = TypeDomaineHebdomadaire;
// The conversion lays courses and unavailabilities on this single week, so each of them is stated
// once and holds for the whole timetable.
const TD Semaine1 = TD::Plage(1, 1);
// The working days of a new base: Monday to Saturday.
constexpr int32_t JoursDeLaGrille = 6;

// Labels a constraint for the messages: its tag name, then the first non-empty field in the order
// listed, as in "ConstraintTeacherMaxDaysPerWeek (Teacher_Name T1)". With none of the fields
// filled, the tag name stands alone.
std::string Cite(const pugi::xml_node& c) {
  std::string quoi;
  for (const char* champ : {"Teacher_Name", "Teacher", "Students", "Activity_Id", "Subject_Name"}) {
    const std::string t = Texte(c, champ);
    if (!t.empty()) {
      quoi = std::string(champ) + " " + t;
      break;
    }
  }
  return std::string(c.name()) + (quoi.empty() ? "" : " (" + quoi + ")");
}

// Union of the activities into groups.
struct TUnion {
  // An activity without an entry is its own root, so activities that are not merged need no
  // preparation.
  std::map<int32_t, int32_t> pere;
  int32_t Racine(int32_t x) {
    auto it = pere.find(x);
    if (it == pere.end() || it->second == x) return x;
    // The root found is stored back, which shortens the next search from x. The test above also
    // stops on an entry pointing to itself, which Joindre(a, a) can create; without it this would
    // recurse without end.
    return it->second = Racine(it->second);
  }
  // The root of a stays the root of the joined set, and b's whole group goes under it.
  void Joindre(int32_t a, int32_t b) { pere[Racine(b)] = Racine(a); }
};

// The hours whose unavailability bars exactly the starts that are not
// allowed: an unavailable hour bars every start of a course of that
// duration that would cover it. False when a start cannot be barred without
// barring an allowed one too.
bool HeuresABarrer(int32_t jours, int32_t H, int32_t duree, const std::vector<int32_t>& permis,
                   std::vector<int32_t>& heures) {
  // The allowed starts by day * H + hour, looked up once for each start of each day.
  std::vector<char> depart(size_t(std::max(0, jours * H)), 0);
  // Starts outside the grid are ignored rather than written past the table.
  for (int32_t p : permis)
    if (p >= 0 && p < jours * H) depart[size_t(p)] = 1;
  // Days are worked out separately, since a course does not run over from one day to the next.
  // Example with one day of 4 hours and a duration of 2: with only start 2 allowed, starts 0 and 1
  // must be barred, and hours 0 and 1 do it. With starts 0 and 2 allowed, start 1 covers hours 1
  // and 2, which the allowed starts need too, so the answer is false.
  for (int32_t j = 0; j < jours; ++j) {
    std::vector<bool> barre(size_t(H), false), couvert(size_t(H), false);
    // Starts too late for the duration to fit in the day stay false: they are impossible anyway
    // and need no hour to bar them.
    for (int32_t s = 0; s + duree <= H; ++s) barre[size_t(s)] = !depart[size_t(j * H + s)];
    for (int32_t x = 0; x < H; ++x) {
      // The starts whose course would cover hour x, cut to those that fit in the day. With 4 hours
      // and a duration of 2, hour 3 is covered by start 2 alone.
      const int32_t premier = std::max(0, x - duree + 1), dernier = std::min(x, H - duree);
      // Happens when the duration is longer than the day: no start is possible, so nothing has to
      // be barred.
      if (premier > dernier) continue;
      bool tous = true;
      // Hour x may be made unavailable only if each start covering it is forbidden; a single
      // allowed one among them would be lost.
      for (int32_t s = premier; s <= dernier && tous; ++s) tous = barre[size_t(s)];
      if (!tous) continue;
      heures.push_back(j * H + x);  // in increasing order
      for (int32_t s = premier; s <= dernier; ++s) couvert[size_t(s)] = true;
    }
    // A forbidden start that no usable hour covers would remain open. On this early return the
    // hours already pushed stay in the list, so the caller must not use them.
    for (int32_t s = 0; s < H; ++s)
      if (barre[size_t(s)] && !couvert[size_t(s)]) return false;
  }
  return true;
}

}  // namespace

// Each constraint is counted twice, under its tag name and under the empty name, which thus holds
// the total of the list. Bilan relies on that key.
std::map<std::string, TCompteGenre> CompterParGenre(const TInstance& i, const TTri& tri, bool espace) {
  std::map<std::string, TCompteGenre> r;
  const std::vector<pugi::xml_node>& liste = espace ? i.contraintesEspace : i.contraintesTemps;
  for (size_t k = 0; k < liste.size(); ++k) {
    // Hard means a weight of at least 100, the same limit Trier uses to drop preferences.
    const bool dure = Poids(liste[k]) >= 100.0;
    const std::vector<bool>& gardees = espace ? tri.gardeesEspace : tri.gardees;
    // A constraint without a flag counts as dropped, so a sort that is shorter than the list does
    // not read past its end.
    const bool gardee = k < gardees.size() && gardees[k];
    for (const std::string& cle : {std::string(liste[k].name()), std::string()}) {
      TCompteGenre& c = r[cle];
      (gardee ? (dure ? c.gardeesDures : c.gardeesSouples) : (dure ? c.abandonneesDures : c.abandonneesSouples))++;
    }
  }
  return r;
}

// An empty answer means the instance fits. Fewer days than the grid are accepted: Convertir makes
// the days in excess unavailable for each course, places 40 to 47 for an instance of 5 days of 8
// hours.
std::string RefusGrille(const TInstance& i) {
  if (int32_t(i.jours.size()) > JoursDeLaGrille)
    return std::to_string(i.jours.size()) + " days, more than the " + std::to_string(JoursDeLaGrille) +
           " working days of our grid";
  if (i.heures.size() > PlacesParJourMaximum)
    return std::to_string(i.heures.size()) + " hours a day, more than the " + std::to_string(PlacesParJourMaximum) +
           " places a day of our grid";
  return {};
}

// Works in passes whose order matters. The first settles the time constraints that can be judged
// alone and gathers the merges; the disjoint sets and spacings follow, because they are judged on
// the final merged groups; space comes last and uses those groups too. Where two constraints
// compete for the same activity, the first in the list wins. A constraint that is not kept leaves
// a message in abandonnees and a count in motifs.
TTri Trier(const TInstance& i) {
  TTri t;
  t.gardees.assign(i.contraintesTemps.size(), false);
  // The flag is already false, so dropping only records why. Counts are grouped on the exact text
  // of the reason: putting an id or a name in it would split them.
  auto abandon = [&](size_t k, const std::string& pourquoi) {
    t.abandonnees.push_back(Cite(i.contraintesTemps[k]) + ": " + pourquoi);
    ++t.motifs[{i.contraintesTemps[k].name(), pourquoi}];
  };
  // An empty list counts as unknown. That is what allows ids[0] to be read further down, and the
  // first activity of each spacing in Convertir.
  auto activitesConnues = [&](const std::vector<int32_t>& ids) {
    return !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return i.Activite(id) != nullptr; });
  };
  auto professeurConnu = [&](const std::string& p) {
    return std::find(i.professeurs.begin(), i.professeurs.end(), p) != i.professeurs.end();
  };

  // Merges first: the spacing constraints are judged on merged courses.
  TUnion fusion;
  // Positions set aside until the loop has seen every same-start constraint, since one further
  // down the list can still merge their activities.
  std::vector<size_t> espacements, disjoints;
  for (size_t k = 0; k < i.contraintesTemps.size(); ++k) {
    const pugi::xml_node& c = i.contraintesTemps[k];
    const std::string genre = c.name();
    if (!EstActive(c)) {
      abandon(k, "inactive");
      continue;
    }
    if (Poids(c) < 100.0) {
      abandon(k, "weight below 100% (a preference)");
      continue;
    }
    if (genre == "ConstraintBasicCompulsoryTime") {
      t.gardees[k] = true;
    } else if (genre == "ConstraintTeacherNotAvailableTimes") {
      if (professeurConnu(Texte(c, "Teacher")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown teacher");
    } else if (genre == "ConstraintStudentsSetNotAvailableTimes") {
      if (i.atomiques.count(Texte(c, "Students")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown students set");
    } else if (genre == "ConstraintBreakTimes") {
      t.gardees[k] = true;
    } else if (genre == "ConstraintActivityPreferredStartingTime" &&
               i.Jour(Texte(c, "Preferred_Day")) >= 0 && i.Heure(Texte(c, "Preferred_Hour")) >= 0) {
      // One place: the course is imposed there.
      if (i.Activite(int32_t(std::atol(Texte(c, "Activity_Id").c_str()))))
        t.gardees[k] = true;
      else
        abandon(k, "unknown or inactive activity");
    } else if (std::map<int32_t, std::vector<int32_t>> departs; DepartsPermis(i, c, departs)) {
      // The prefix matches the singular names alone: "ConstraintActivities..." does not begin with
      // it. A kind outside the prefix that selects no activity goes on and is kept, with nothing
      // to bar.
      if (departs.empty() && genre.rfind("ConstraintActivity", 0) == 0) {
        abandon(k, "unknown or inactive activity");
        continue;
      }
      // The hours to bar follow from the duration and the allowed starts
      // alone: worked out once for each such pair, a constraint taking
      // hundreds of activities of a few durations.
      struct TBarrees {
        // Points into departs, which lives until the end of this branch and is not changed
        // meanwhile.
        const std::vector<int32_t>* permis;
        bool exprimable;
        std::vector<int32_t> heures;
      };
      std::list<TBarrees> barrees;  // kept in place: the activities point to theirs
      // The latest result for each duration. Two activities of the same duration with different
      // allowed starts replace each other here, but the older result stays in the list, where
      // earlier activities still point to it.
      std::map<int32_t, TBarrees*> parDuree;
      std::vector<std::pair<int32_t, const std::vector<int32_t>*>> heures;
      bool exprimable = true;
      for (const auto& [id, permis] : departs) {
        // Relies on DepartsPermis giving only activities the instance knows.
        const int32_t duree = i.Activite(id)->duree;
        TBarrees*& b = parDuree[duree];
        if (!b || *b->permis != permis) {
          b = &barrees.emplace_back(TBarrees{&permis, false, {}});
          b->exprimable = HeuresABarrer(int32_t(i.jours.size()), int32_t(i.heures.size()), duree, permis, b->heures);
        }
        // One activity that cannot be expressed drops the whole constraint. Results wait in heures
        // until each activity has passed, so a dropped constraint leaves no trace in
        // heuresInterdites.
        if (!(exprimable = b->exprimable)) break;
        heures.emplace_back(id, &b->heures);
      }
      if (!exprimable) {
        abandon(k, "starting times of a longer activity that unavailable hours cannot bar alone");
        continue;
      }
      t.gardees[k] = true;
      // Several constraints may bear on the same activity, and their barred hours add up: {0, 1}
      // and {1, 5} give {0, 1, 5}. set_union needs both lists sorted, which holds because
      // HeuresABarrer pushes in increasing order and the union keeps that order.
      for (auto& [id, h] : heures) {
        std::vector<int32_t>& v = t.heuresInterdites[id];
        if (v.empty()) {
          v = *h;
        } else {
          std::vector<int32_t> u;
          u.reserve(v.size() + h->size());
          std::set_union(v.begin(), v.end(), h->begin(), h->end(), std::back_inserter(u));
          v = std::move(u);
        }
      }
    } else if (genre == "ConstraintActivitiesSameStartingTime") {
      const std::vector<int32_t> ids = IdsActivites(c);
      if (!activitesConnues(ids)) {
        abandon(k, "unknown or inactive activity");
        continue;
      }
      // The group becomes one course, and a course has a single duration.
      const int32_t duree = i.Activite(ids[0])->duree;
      if (!std::all_of(ids.begin(), ids.end(), [&](int32_t id) { return i.Activite(id)->duree == duree; })) {
        abandon(k, "durations differ: no single course");
        continue;
      }
      t.gardees[k] = true;
      // Groups grow across constraints: if 1 starts with 2 and another constraint has 2 start with
      // 3, the three become one course.
      for (int32_t id : ids) fusion.Joindre(ids[0], id);
    } else if (genre == "ConstraintMinDaysBetweenActivities") {
      // Neither kept nor dropped yet: the flag is set in the spacing pass below.
      espacements.push_back(k);
    } else if (genre == "ConstraintActivitiesNotOverlapping") {
      if (activitesConnues(IdsActivites(c)))
        disjoints.push_back(k);
      else
        abandon(k, "unknown or inactive activity");
    } else if (genre == "ConstraintTeacherMaxDaysPerWeek" || genre == "ConstraintTeacherMaxHoursDaily") {
      if (professeurConnu(Texte(c, "Teacher_Name")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown teacher");
    } else if (genre == "ConstraintTeachersMaxDaysPerWeek" || genre == "ConstraintTeachersMaxHoursDaily" ||
               genre == "ConstraintStudentsMaxDaysPerWeek" || genre == "ConstraintStudentsMaxHoursDaily") {
      t.gardees[k] = true;
    } else if (genre == "ConstraintStudentsSetMaxDaysPerWeek" || genre == "ConstraintStudentsSetMaxHoursDaily") {
      if (i.atomiques.count(Texte(c, "Students")))
        t.gardees[k] = true;
      else
        abandon(k, "unknown students set");
    } else {
      // A kind not named above is dropped, so supporting a new one takes a branch here and, unless
      // the sort carries its effect, another in Convertir.
      abandon(k, "no counterpart");
    }
  }

  // The merged groups, by first activity in the instance's order.
  std::map<int32_t, std::vector<int32_t>> groupes;
  // Going through the activities in the instance's order puts the earliest first in its group, and
  // Convertir takes the course's subject and duration from that one. The groups themselves are
  // ordered by root id.
  for (const TActivite& a : i.activites) groupes[fusion.Racine(a.id)].push_back(a.id);
  for (auto& [racine, ids] : groupes)
    if (ids.size() > 1) t.fusions.push_back(ids);

  // Activities that may not overlap share a class of their own, unless two
  // of them start together.
  for (size_t k : disjoints) {
    std::vector<int32_t> ids = IdsActivites(i.contraintesTemps[k]);
    // Distinct roots are compared with distinct ids: fewer roots mean that two activities are in
    // one merged course. With 4, 7 and 9 where 7 and 9 start together, there are 3 ids but 2
    // roots, and the constraint is dropped.
    std::set<int32_t> racines;
    for (int32_t id : ids) racines.insert(fusion.Racine(id));
    std::sort(ids.begin(), ids.end());
    if (racines.size() < size_t(std::unique(ids.begin(), ids.end()) - ids.begin())) {
      abandon(k, "two of its activities start together");
      continue;
    }
    t.gardees[k] = true;
    t.disjointes.push_back(ids);
  }

  // A spacing of one day is a subject of its own, incompatible with itself:
  // one course of it a day per class. That holds the constraint when every
  // two of its courses share a class (else a class of its own is added to
  // them), and a course has one subject.
  std::set<int32_t> espaces;  // merged groups already given a subject
  for (size_t k : espacements) {
    const pugi::xml_node& c = i.contraintesTemps[k];
    const std::vector<int32_t> ids = IdsActivites(c);
    // Incompatibility of a subject with itself separates courses by one day and no more, so other
    // values cannot be expressed. Text that is not a number reads as 0 and is dropped here too.
    if (std::atol(Texte(c, "MinDays").c_str()) != 1) {
      abandon(k, "more than one day apart");
      continue;
    }
    if (!activitesConnues(ids)) {
      abandon(k, "unknown or inactive activity");
      continue;
    }
    // Asks for a common class pair by pair, not for one class common to all. Activities with
    // classes {A, B}, {B, C} and {A, C} pass, through B, A and C in turn. An activity without a
    // class fails against any other, and a lone activity passes.
    bool partagent = true;
    for (size_t a = 0; a < ids.size() && partagent; ++a)
      for (size_t b = a + 1; b < ids.size() && partagent; ++b) {
        const std::vector<std::string> ca = i.ClassesDe(*i.Activite(ids[a])), cb = i.ClassesDe(*i.Activite(ids[b]));
        partagent = std::any_of(ca.begin(), ca.end(),
                                [&](const std::string& x) { return std::count(cb.begin(), cb.end(), x) > 0; });
      }
    std::set<int32_t> racines;
    for (int32_t id : ids) racines.insert(fusion.Racine(id));
    // A course has one subject, so a merged group can serve only one spacing. Comparing roots
    // rather than ids also catches an activity whose merged partner was already spaced.
    if (std::any_of(racines.begin(), racines.end(), [&](int32_t r) { return espaces.count(r) > 0; })) {
      abandon(k, "an activity already spaced by another constraint");
      continue;
    }
    espaces.insert(racines.begin(), racines.end());
    t.gardees[k] = true;
    // Stores the index the spacing is about to take, so it must come before the push_back.
    if (!partagent) t.espacementsSansClasseCommune.insert(t.espacements.size());
    t.espacements.push_back(ids);
  }

  // Space: the basic rule (the other program refuses to run without it),
  // one room required of activities (a resource of their courses) and when
  // a room is not available (its unavailabilities). A room must hold the
  // activity's students, which the other program checks and our placement
  // does not weigh: a room too small is not required.
  t.gardeesEspace.assign(i.contraintesEspace.size(), false);
  auto abandonEspace = [&](size_t k, const std::string& pourquoi) {
    t.abandonnees.push_back(Cite(i.contraintesEspace[k]) + ": " + pourquoi);
    ++t.motifs[{i.contraintesEspace[k].name(), pourquoi}];
  };
  // (merged group, room) -> the activity of the group in it.
  std::map<std::pair<int32_t, std::string>, int32_t> ensemble, ensembleGarde;
  // Later steps read the room's capacity and create it in the base without looking for a null
  // pointer, and count on this test having been made.
  auto salleReelle = [&](const std::string& nom) {
    const TSalle* s = i.Salle(nom);
    return s && !s->virtuelle;
  };
  for (size_t k = 0; k < i.contraintesEspace.size(); ++k) {
    const pugi::xml_node& c = i.contraintesEspace[k];
    const std::string genre = c.name();
    std::map<int32_t, std::string> salles;
    // Tested ahead of the active flag and the weight, so that it is kept whatever they say.
    if (genre == "ConstraintBasicCompulsorySpace") {
      t.gardeesEspace[k] = true;
    } else if (!EstActive(c)) {
      abandonEspace(k, "inactive");
    } else if (Poids(c) < 100.0) {
      abandonEspace(k, "weight below 100% (a preference)");
    } else if (genre == "ConstraintRoomNotAvailableTimes") {
      if (salleReelle(Texte(c, "Room")))
        t.gardeesEspace[k] = true;
      else
        abandonEspace(k, "unknown or virtual room");
    } else if (SallesImposees(i, c, salles)) {
      if (genre == "ConstraintActivityPreferredRoom" && salles.empty()) {
        abandonEspace(k, "unknown or inactive activity");
        continue;
      }
      // The name is checked once for the constraint, before the loop reads the capacity of the
      // room of each activity.
      const std::string nom = Texte(c, "Room");
      if (!salleReelle(nom)) {
        abandonEspace(k, "unknown or virtual room");
        continue;
      }
      std::string pourquoi;
      // Tests run in order and stop at the first refusal. The last enters (group, room) in
      // ensemble: if 4 and 7 start together and both ask for R1, 4 takes the entry and 7 finds 4
      // there, so the constraint is dropped. The same activity asking again for the same room
      // finds itself and passes.
      for (const auto& [id, salle] : salles) {
        auto deja = t.salles.find(id);
        if (deja != t.salles.end() && deja->second != salle)
          pourquoi = "another room is already required of one of its activities";
        else if (i.Activite(id)->effectif > i.Salle(salle)->capacite)
          pourquoi = "the room is smaller than the students of one of its activities";
        else if (auto [it, nouveau] = ensemble.try_emplace({fusion.Racine(id), salle}, id); !nouveau && it->second != id)
          pourquoi = "two activities starting together in the room";
        if (!pourquoi.empty()) break;
      }
      if (!pourquoi.empty()) {
        // Undoes the entries made by the activities that passed before the refusal. Left in place,
        // they would make later constraints fail because of one that is not kept.
        ensemble = ensembleGarde;
        abandonEspace(k, pourquoi);
        continue;
      }
      t.gardeesEspace[k] = true;
      // insert leaves existing entries alone, which is right here: an activity already present was
      // checked to have the same room.
      t.salles.insert(salles.begin(), salles.end());
      ensembleGarde = ensemble;
    } else {
      abandonEspace(k, "no counterpart");
    }
  }
  return t;
}

bool EcrireInstanceAllegee(const TInstance& i, const TTri& tri, const std::string& chemin, std::string& erreur) {
  pugi::xml_document d;
  // Works on a deep copy, so the nodes held by the instance keep pointing to an unchanged
  // document.
  d.reset(i.document);
  pugi::xml_node racine = d.child("fet");
  pugi::xml_node temps = racine.child("Time_Constraints_List");
  // Nodes are gathered first and removed afterwards, because removing the current child would
  // break the iteration.
  std::vector<pugi::xml_node> aRetirer;
  size_t k = 0;
  // Flags are taken by position, which requires i.contraintesTemps to follow the children of this
  // list one for one. Children beyond the last flag are left in the file.
  for (pugi::xml_node c : temps.children())
    if (k < tri.gardees.size() && !tri.gardees[k++]) aRetirer.push_back(c);
  for (pugi::xml_node c : aRetirer) temps.remove_child(c);
  pugi::xml_node espace = racine.child("Space_Constraints_List");
  aRetirer.clear();
  k = 0;
  for (pugi::xml_node c : espace.children())
    if (k < tri.gardeesEspace.size() && !tri.gardeesEspace[k++]) aRetirer.push_back(c);
  for (pugi::xml_node c : aRetirer) espace.remove_child(c);
  return EnregistrerDocument(d, chemin, erreur);
}

// ---- The base -------------------------------------------------------------------------------

struct TConvertisseur::TEtat {
  // Null until Ouvrir or Convertir creates it; the destructor and Enregistrer test it.
  TPossede<TSupNetBaseMonoposte> base;
  uint32_t heures = 0;
  // Empty means that the default users are made in memory and not written to disk.
  std::string fichierUtilisateurs;
};

namespace {
// Raises a refusal answered by a service, so that a failed step is never
// taken for a done one.
// The step under way, named in the error of a refusal raised by a service.
thread_local std::string etapeEnCours;
// A null result counts as success. The service call is an argument, so it has already run when the
// step is recorded: if the service itself throws, etapeEnCours still names the step before. That
// is why the last handler of Convertir writes "after".
void Verifier(const IPtr<IResultat>& r, const std::string& etape) {
  etapeEnCours = etape;
  if (r && r->EstErreur()) throw std::runtime_error(etape + ": " + r->Message());
}
}  // namespace

TConvertisseur::TConvertisseur() : etat_(new TEtat) {
  // A static local, so the units are registered once per process, by the first converter built.
  static const bool enregistre = [] {
    EnregistrerUnitesMoteur();
    return true;
  }();
  (void)enregistre;
}

TConvertisseur::~TConvertisseur() {
  // The application-wide pointer is cleared before the base is destroyed, so that nothing reaches
  // it through that pointer afterwards.
  if (etat_->base) {
    TerminerUtilisateurs();
    DefinirNetBaseApplication(0, nullptr);
    etat_->base.reset();
  }
  delete etat_;
}

// The supervisor of the default users: every right.
void TConvertisseur::GarderUtilisateurs(const std::string& chemin) { etat_->fichierUtilisateurs = chemin; }

// Called once the base has been read or created. Users come from the file when it has content;
// otherwise defaults are made and written there for the next run.
void TConvertisseur::OuvrirSession() {
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  const std::string& fichier = etat_->fichierUtilisateurs;
  std::string octets;
  if (!fichier.empty()) {
    // A file that cannot be opened gives an empty string, the same as a new one, and leads to the
    // default users.
    std::ifstream f(fichier, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  }
  try {
    LireBaseUtilisateurs(octets, MettreAJourDroitsGroupe, "fet");
  } catch (const std::exception&) {
    // A damaged file is made again.
    octets.clear();
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "fet");
  }
  if (!fichier.empty() && octets.empty()) {
    const std::string ecrits = EcrireBaseUtilisateurs();
    // Written aside, flushed to disk, then renamed, so the real name holds either the old content
    // or the complete new one. The file is created readable by its owner alone. If a step fails,
    // the temporary file is removed and the session goes on with the users in memory, without an
    // error.
    const std::string temporaire = fichier + ".tmp";
    const int d = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (d >= 0) {
      const bool ecrit = ::write(d, ecrits.data(), ecrits.size()) == ssize_t(ecrits.size()) && ::fsync(d) == 0;
      ::close(d);
      if (!ecrit || std::rename(temporaire.c_str(), fichier.c_str()) != 0) std::remove(temporaire.c_str());
    }
  }
  // The search is made for its effect on the current record: XiProfilsServeurs is read right after
  // it.
  if (ChercherProfilServeurParNom(NomProfilServeurParDefaut)) DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
  DefinirLoginCourant("SPR");
}

// Opens a base already on disk, for instance to read a placement from it. A failure can come as an
// error result or as an exception, and both end as false with the text in erreur.
bool TConvertisseur::Ouvrir(const std::string& cheminBase, std::string& erreur) {
  etat_->base.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                                  &TSupNetControleBaseAvecParametres::ReferenceClasse()));
  DefinirNetBaseApplication(0, etat_->base.get());
  try {
    IPtr<IResultat> r = etat_->base->Lire(cheminBase, {}, nullptr);
    if (r && r->EstErreur()) {
      erreur = r->Message();
      return false;
    }
  } catch (const std::exception& e) {
    erreur = e.what();
    DefinirNetBaseApplication(0, nullptr);
    etat_->base.reset();
    return false;
  }
  OuvrirSession();
  // The working selection is not kept with a base: every course is taken
  // again, as the conversion left them.
  std::vector<uint32_t> tous;
  XiEmpiler(XiCours);
  for (bool trouve = XiPremier(XiCours, 1); trouve; trouve = XiSuivant(XiCours, 1))
    tous.push_back(XiArticleCourant(XiCours));
  XiDepiler(XiCours);
  for (uint32_t n : tous) {
    TypeCoursXi x{};
    if (!TCours::Lire(n, x)) continue;
    x.extraction = 1;
    x.filtre = 1;
    XiModifierArticle(XiCours, n, &x);
  }
  return true;
}

// Builds in an order set by record numbers: teachers, classes, rooms and subjects first, then the
// courses that use them, then the constraints that bear on both. tri must come from Trier on this
// same instance, since many lookups here rely on its checks. On failure the base stays half built;
// nothing here saves it, which is left to Enregistrer.
bool TConvertisseur::Convertir(const TInstance& i, const TTri& tri, const std::string& cheminBase,
                               TBaseConvertie& resultat, std::string& erreur) {
  erreur = RefusGrille(i);
  if (!erreur.empty()) return false;
  const uint32_t H = uint32_t(i.heures.size()), D = uint32_t(i.jours.size());
  etat_->heures = H;
  resultat = {};
  resultat.heuresParJour = H;

  etat_->base.reset(Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                                  &TSupNetControleBaseAvecParametres::ReferenceClasse()));
  TSupNetBaseMonoposte* base = etat_->base.get();
  DefinirNetBaseApplication(0, base);
  TSupParametrageCreationBase creation;
  // One place per hour makes a place equal to day * H + hour everywhere below: with 8 hours a day,
  // day 2 at hour 3 is place 19.
  creation.PlacesParHeure = 1;
  creation.HeuresParJour = H;
  creation.NomFichier = cheminBase;
  base->CreerVide(cheminBase, {}, nullptr, &creation);
  OuvrirSession();

  TListeProxiesServicesInvocables* liste = base->ListeProxiesServices();
  IPtr<IServiceRessource> ressources = ServiceRessourceDeListe(liste);
  IPtr<IServiceClasse> classes = ServiceClasseDeListe(liste);
  IPtr<IServiceMatiere> matieres = ServiceMatiereDeListe(liste);
  IPtr<IServiceIncompatibiliteMatieres> incompatibilites = ServiceIncompatibiliteMatieresDeListe(liste);
  IPtr<IServiceCours> cours = ServiceCoursDeListe(liste);
  if (!ressources || !classes || !matieres || !incompatibilites || !cours) {
    erreur = "a service is not registered";
    return false;
  }

  try {
    // Names to record numbers, filled as the records are created. Codes come from the position,
    // not the name.
    std::map<std::string, uint32_t> profs, cls, mats;
    for (size_t k = 0; k < i.professeurs.size(); ++k) {
      uint32_t n = 0;
      Verifier(ressources->CreerRessource(TypeGenreRessource::Professeur, "P" + std::to_string(k + 1),
                                          i.professeurs[k], "", 0, false, 0, n),
               "teacher " + i.professeurs[k]);
      profs[i.professeurs[k]] = n;
    }
    for (size_t k = 0; k < i.classes.size(); ++k) {
      uint32_t n = 0;
      Verifier(classes->Creer("C" + std::to_string(k + 1), i.classes[k], 0, n), "students set " + i.classes[k]);
      cls[i.classes[k]] = n;
    }
    // The rooms that kept constraints name, with their capacities.
    std::map<std::string, uint32_t> salles;
    // Creates the room on its first request and gives the same number afterwards. The name must be
    // that of a known room, which Trier checked.
    auto salle = [&](const std::string& nom) {
      auto it = salles.find(nom);
      if (it != salles.end()) return it->second;
      uint32_t n = 0;
      Verifier(ressources->CreerRessource(TypeGenreRessource::Salle, "R" + std::to_string(salles.size() + 1), nom, "",
                                          0, false, uint32_t(std::max(0, i.Salle(nom)->capacite)), n),
               "room " + nom);
      return salles[nom] = n;
    };
    for (const TSalle& r : i.salles) {
      // A room is needed if an activity requires it or if any kept space constraint names it. The
      // second case covers a room with unavailabilities but no activity, which is looked up with
      // at() further down.
      bool nommee = std::any_of(tri.salles.begin(), tri.salles.end(), [&](const auto& x) { return x.second == r.nom; });
      for (size_t k = 0; k < i.contraintesEspace.size() && !nommee; ++k)
        nommee = tri.gardeesEspace[k] && Texte(i.contraintesEspace[k], "Room") == r.nom;
      if (nommee) salle(r.nom);
    }
    // A new subject is incompatible with itself (one course a day per
    // class): only the spacing subjects keep it.
    auto matiere = [&](const std::string& nom, bool espacee) {
      auto it = mats.find(nom);
      if (it != mats.end()) return it->second;
      uint32_t n = 0;
      Verifier(matieres->Creer("M" + std::to_string(mats.size() + 1), nom, n), "subject " + nom);
      if (!espacee && MatieresIncompatibles(n, n))
        Verifier(incompatibilites->RendreCompatible(n, n), "subject " + nom + " compatible with itself");
      if (espacee && !MatieresIncompatibles(n, n)) {
        uint32_t relation = 0;
        Verifier(incompatibilites->Creer(n, n, relation), "subject " + nom + " incompatible with itself");
      }
      return mats[nom] = n;
    };

    // One course per merged group or lone activity.
    std::map<int32_t, size_t> groupeDe;
    std::vector<std::vector<int32_t>> groupes = tri.fusions;
    for (size_t g = 0; g < groupes.size(); ++g)
      for (int32_t id : groupes[g]) groupeDe[id] = g;
    for (const TActivite& a : i.activites)
      if (!groupeDe.count(a.id)) {
        groupeDe[a.id] = groupes.size();
        groupes.push_back({a.id});
      }
    std::map<size_t, uint32_t> matiereDuGroupe;
    // Each spacing gets its own subject, named after its first activity: the second spacing,
    // starting with a "Maths" activity, gives "Maths #2". The subject goes to the whole merged
    // group, and Trier made sure that no group receives two.
    for (size_t e = 0; e < tri.espacements.size(); ++e) {
      const TActivite* a = i.Activite(tri.espacements[e][0]);
      const uint32_t m = matiere(a->matiere + " #" + std::to_string(e + 1), true);
      for (int32_t id : tri.espacements[e]) matiereDuGroupe[groupeDe[id]] = m;
    }
    // activity -> the classes of its own it is given
    std::map<int32_t, std::vector<uint32_t>> classesPropres;
    // Codes CE and CD cannot collide with those of the students sets, which are C followed
    // directly by a number.
    auto classePropre = [&](const std::string& code, const std::vector<int32_t>& ids) {
      uint32_t n = 0;
      Verifier(classes->Creer(code, "#" + code, 0, n), "class " + code);
      for (int32_t id : ids) classesPropres[id].push_back(n);
    };
    for (size_t e : tri.espacementsSansClasseCommune) classePropre("CE" + std::to_string(e + 1), tri.espacements[e]);
    for (size_t e = 0; e < tri.disjointes.size(); ++e) classePropre("CD" + std::to_string(e + 1), tri.disjointes[e]);
    // Activities left without a course have no entry, hence the count tests before the lookups
    // below.
    std::map<int32_t, uint32_t> coursDe;
    for (size_t g = 0; g < groupes.size(); ++g) {
      // The course takes the resources of all its activities together.
      TCardinalDynArray rs;
      for (int32_t id : groupes[g]) {
        if (classesPropres.count(id)) rs.insert(rs.end(), classesPropres[id].begin(), classesPropres[id].end());
        if (tri.salles.count(id)) rs.push_back(salles.at(tri.salles.at(id)));
        const TActivite& a = *i.Activite(id);
        for (const std::string& p : a.professeurs)
          if (auto it = profs.find(p); it != profs.end()) rs.push_back(it->second);
        for (const std::string& c : i.ClassesDe(a)) rs.push_back(cls[c]);
      }
      // Merged activities often share a teacher or a class, and each resource must appear once in
      // the course.
      std::sort(rs.begin(), rs.end());
      rs.erase(std::unique(rs.begin(), rs.end()), rs.end());
      // A course needs at least one resource; these activities are reported to the caller instead.
      if (rs.empty()) {
        for (int32_t id : groupes[g]) resultat.sansRessource.push_back(id);
        continue;
      }
      const TActivite& a = *i.Activite(groupes[g][0]);
      // The spacing subject comes before the activity's own, and an empty subject becomes "-".
      const uint32_t m = matiereDuGroupe.count(g) ? matiereDuGroupe[g] : matiere(a.matiere.empty() ? "-" : a.matiere, false);
      uint32_t n = 0;
      // One domain per resource, in the order of rs. The duration of the first activity holds for
      // the group, since Trier merges equal durations only.
      Verifier(cours->Creer(m, uint32_t(a.duree), rs, TDomaineDynArray(rs.size(), Semaine1), false, Semaine1,
                            Semaine1, 1, false, false, n),
               "activity " + std::to_string(a.id));
      resultat.activitesDuCours[n] = groupes[g];
      for (int32_t id : groupes[g]) coursDe[id] = n;
      // The days of our grid beyond the instance's.
      if (D < uint32_t(JoursDeLaGrille))
        Verifier(cours->AjouterDisponibilite(n, D * H, uint32_t(JoursDeLaGrille) * H - 1, Semaine1,
                                             TypeGenreDisponibilite::GRDisponibilite),
                 "days beyond the instance's");
    }

    // Each slot is one unavailability whose first and last places are the same, the bounds being
    // inclusive.
    auto indisponible = [&](uint32_t ressource, const std::vector<std::pair<int32_t, int32_t>>& creneaux) {
      for (auto [j, h] : creneaux) {
        const uint32_t place = uint32_t(j) * H + uint32_t(h);
        Verifier(ressources->AjouterDisponibilite(ressource, place, place, Semaine1,
                                                  TypeGenreDisponibilite::GRDisponibilite),
                 "unavailability");
      }
    };
    // Teachers and classes share these maps, as both are resources to the service that receives
    // the limits.
    std::map<uint32_t, int32_t> maxJours, maxHeures;
    // Keeps the strictest of several limits, whatever their order: 5 days for all teachers and 4
    // for one of them give 4 for that one.
    auto auPlus = [](std::map<uint32_t, int32_t>& m, uint32_t r, int32_t v) {
      auto [it, nouveau] = m.try_emplace(r, v);
      if (!nouveau) it->second = std::min(it->second, v);
    };
    std::vector<std::pair<uint32_t, uint32_t>> imposes;
    for (size_t k = 0; k < i.contraintesTemps.size(); ++k) {
      // Some kept constraints match no branch below, and that is expected: same starts, spacings
      // and disjoint sets were already carried out through the courses, and preferred times come
      // after the loop.
      if (!tri.gardees[k]) continue;
      const pugi::xml_node& c = i.contraintesTemps[k];
      const std::string genre = c.name();
      if (genre == "ConstraintTeacherNotAvailableTimes") {
        // The bracket lookup would add a teacher numbered 0 if the name were missing; Trier keeps
        // this constraint only for a known teacher.
        indisponible(profs[Texte(c, "Teacher")], Creneaux(i, c, "Not_Available_Time"));
      } else if (genre == "ConstraintStudentsSetNotAvailableTimes") {
        const auto creneaux = Creneaux(i, c, "Not_Available_Time");
        for (const std::string& cl : i.atomiques.at(Texte(c, "Students"))) indisponible(cls[cl], creneaux);
      } else if (genre == "ConstraintBreakTimes") {
        // The same hours for every teacher and class: read once.
        const auto creneaux = Creneaux(i, c, "Break_Time");
        for (auto& [nom, n] : profs) indisponible(n, creneaux);
        for (auto& [nom, n] : cls) indisponible(n, creneaux);
      } else if (genre == "ConstraintActivityPreferredStartingTime" && i.Jour(Texte(c, "Preferred_Day")) >= 0 &&
                 i.Heure(Texte(c, "Preferred_Hour")) >= 0) {
        const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
        // The activity may have been left out for want of resources, in which case there is no
        // course to place.
        if (coursDe.count(id))
          imposes.emplace_back(coursDe[id], uint32_t(i.Jour(Texte(c, "Preferred_Day"))) * H +
                                                uint32_t(i.Heure(Texte(c, "Preferred_Hour"))));
      } else if (genre == "ConstraintTeacherMaxDaysPerWeek") {
        auPlus(maxJours, profs[Texte(c, "Teacher_Name")], int32_t(std::atol(Texte(c, "Max_Days_Per_Week").c_str())));
      } else if (genre == "ConstraintTeachersMaxDaysPerWeek") {
        for (auto& [nom, n] : profs)
          auPlus(maxJours, n, int32_t(std::atol(Texte(c, "Max_Days_Per_Week").c_str())));
      } else if (genre == "ConstraintTeacherMaxHoursDaily") {
        auPlus(maxHeures, profs[Texte(c, "Teacher_Name")],
               int32_t(std::atol(Texte(c, "Maximum_Hours_Daily").c_str())));
      } else if (genre == "ConstraintTeachersMaxHoursDaily") {
        for (auto& [nom, n] : profs)
          auPlus(maxHeures, n, int32_t(std::atol(Texte(c, "Maximum_Hours_Daily").c_str())));
      } else if (genre == "ConstraintStudentsSetMaxDaysPerWeek" || genre == "ConstraintStudentsSetMaxHoursDaily" ||
                 genre == "ConstraintStudentsMaxDaysPerWeek" || genre == "ConstraintStudentsMaxHoursDaily") {
        // A students set's maximum holds for each of its atomic sets, our classes.
        const bool jours = genre.find("MaxDaysPerWeek") != std::string::npos;
        const int32_t v = int32_t(std::atol(Texte(c, jours ? "Max_Days_Per_Week" : "Maximum_Hours_Daily").c_str()));
        // Either the atomic sets of the one named, or every class of the instance when the
        // constraint is for all students.
        const std::vector<std::string> noms =
            genre.find("StudentsSet") != std::string::npos ? i.atomiques.at(Texte(c, "Students")) : i.classes;
        for (const std::string& nom : noms) auPlus(jours ? maxJours : maxHeures, cls[nom], v);
      }
    }
    // A course covers no hour its activities' preferred times forbid; each
    // run of following hours is one unavailability.
    std::map<uint32_t, std::set<int32_t>> interditesDuCours;
    // A merged course takes the barred hours of each of its activities, and the set removes
    // repeats and sorts them, which the search for runs needs.
    for (const auto& [id, heures] : tri.heuresInterdites)
      if (coursDe.count(id)) interditesDuCours[coursDe[id]].insert(heures.begin(), heures.end());
    for (const auto& [c, heures] : interditesDuCours)
      for (auto it = heures.begin(); it != heures.end();) {
        // Hours {3, 4, 5, 9} give two unavailabilities, 3 to 5 and 9 to 9. Places follow on from
        // one day to the next, so a run may join the last hour of a day to the first of the
        // following one.
        const int32_t debut = *it;
        int32_t fin = debut;
        while (++it != heures.end() && *it == fin + 1) ++fin;
        Verifier(cours->AjouterDisponibilite(c, uint32_t(debut), uint32_t(fin), Semaine1,
                                             TypeGenreDisponibilite::GRDisponibilite),
                 "preferred times");
      }
    for (size_t k = 0; k < i.contraintesEspace.size(); ++k)
      if (tri.gardeesEspace[k] && std::string(i.contraintesEspace[k].name()) == "ConstraintRoomNotAvailableTimes")
        indisponible(salles.at(Texte(i.contraintesEspace[k], "Room")), Creneaux(i, i.contraintesEspace[k], "Not_Available_Time"));
    for (auto [r, v] : maxHeures) Verifier(ressources->ModifierMaxHeuresJour(r, uint32_t(std::max(v, 0))), "max hours");
    for (auto [r, v] : maxJours) {
      // The record is read whole, changed in one field and handed back whole, so that its other
      // values are kept.
      TypeRessourceXi x{};
      if (!TRessource::Lire(r, x)) continue;
      x.joursParSemaineMaximum = v;
      TPossede<TObjetNetArticle> objet(Nouveau<TObjetNetArticle>(std::string("RESSOURCE"), &x));
      objet->SetCollecte(false);
      Verifier(ressources->Modifier(r, objet.get()), "max days");
    }
    // Imposed places last: the course is put there whatever stands, then locked.
    for (auto [c, place] : imposes) {
      // The lock is laid on dest, the variable handed to the move, and not on c.
      uint32_t dest = c;
      Verifier(cours->ModifierPlaceSurDomaine(c, dest, place, TypeEtatCours::Pose, Semaine1, true, true, true, {},
                                              Semaine1),
               "imposed place");
      Verifier(cours->VerrouillerTableau({dest}, OOT_ContinuerSiErreur), "imposed place");
    }
  } catch (const std::runtime_error& e) {
    // Must stand before the general handler, as runtime_error is an exception too. The message
    // from Verifier already names its step.
    erreur = e.what();
    return false;
  } catch (const std::exception& e) {
    erreur = "after " + etapeEnCours + ": " + e.what();
    return false;
  }
  return true;
}

void TConvertisseur::Enregistrer() {
  if (etat_->base) etat_->base->Enregistrer(nullptr);
}

// Gives the day and hour of each placed activity, dividing places by the hours per day: with 6
// hours, place 20 is day 3, hour 2. Activities of a merged course receive the same slot; those of
// an unplaced or unreadable course are simply absent. An hour count of 0 gives an empty result
// instead of a division by zero.
TPlacement TConvertisseur::Placement(const TBaseConvertie& base) const {
  TPlacement p;
  const uint32_t H = base.heuresParJour;
  for (const auto& [c, ids] : base.activitesDuCours) {
    TypeCoursXi x{};
    if (!H || !TCours::Lire(c, x) || !EstPlace(x.etat)) continue;
    for (int32_t id : ids) p[id] = {int32_t(x.place / H), int32_t(x.place % H)};
  }
  return p;
}

namespace {
void Bilan(const TInstance& i, const TTri& tri, std::ostream& sortie) {
  char ligne[160];
  for (const bool espace : {false, true}) {
    const auto comptes = CompterParGenre(i, tri, espace);
    // The empty name carries the totals; it is missing when the list has no constraint, and zeros
    // are printed then.
    const TCompteGenre total = comptes.count("") ? comptes.at("") : TCompteGenre{};
    std::snprintf(ligne, sizeof ligne, "%s constraints: kept %d hard, %d soft; dropped %d hard, %d soft\n",
                  espace ? "space" : "time", total.gardeesDures, total.gardeesSouples, total.abandonneesDures,
                  total.abandonneesSouples);
    sortie << ligne;
    for (const auto& [genre, c] : comptes)
      if (!genre.empty()) {
        std::snprintf(ligne, sizeof ligne, "  %-48s kept %4d hard %4d soft; dropped %4d hard %4d soft\n",
                      genre.c_str(), c.gardeesDures, c.gardeesSouples, c.abandonneesDures, c.abandonneesSouples);
        sortie << ligne;
      }
  }
  sortie << "dropped, by kind and why:\n";
  for (const auto& [motif, n] : tri.motifs) {
    // Only the number goes through the fixed buffer; the reason is streamed, so its length does
    // not matter.
    std::snprintf(ligne, sizeof ligne, "  %5d  ", n);
    sortie << ligne << motif.first << ": " << motif.second << "\n";
  }
}
}  // namespace

// Returns 0 on success, 1 when a file cannot be read or written, and 3 when the instance cannot be
// converted.
int ConvertirInstance(const std::string& source, const std::string& cheminBase, const std::string& allegee,
                      const std::string& fichierUtilisateurs, std::ostream& sortie, std::ostream& erreurs) {
  TInstance i;
  std::string erreur;
  if (!i.Lire(source, erreur)) {
    erreurs << "cannot read " << erreur << "\n";
    return 1;
  }
  const TTri tri = Trier(i);
  Bilan(i, tri, sortie);
  sortie << "dropped constraints: " << tri.abandonnees.size() << "\n";
  for (const std::string& a : tri.abandonnees) sortie << "  " << a << "\n";
  namespace fs = std::filesystem;
  // Noted before the conversion, which may create both files: after a failure, a file that was
  // already there is not deleted.
  const bool avaitBase = fs::exists(cheminBase), avaitUtilisateurs = fs::exists(fichierUtilisateurs);
  TBaseConvertie base;
  int code = 0;
  {
    // The inner block ends the converter's life, and so closes the base, before the files are
    // removed below.
    TConvertisseur conversion;
    conversion.GarderUtilisateurs(fichierUtilisateurs);
    // The base is saved last, once the lightened instance has been written, so a failure in either
    // step leaves the base unsaved.
    if (!conversion.Convertir(i, tri, cheminBase, base, erreur))
      code = 3;
    else if (!EcrireInstanceAllegee(i, tri, allegee, erreur))
      code = 1;
    else
      conversion.Enregistrer();
  }
  if (code) {
    // Receives removal errors so that they do not throw: a file that was never created is not a
    // problem here.
    std::error_code ignoree;
    if (!avaitBase) fs::remove(cheminBase, ignoree);
    if (!avaitUtilisateurs) fs::remove(fichierUtilisateurs, ignoree);
    fs::remove(allegee, ignoree);
    erreurs << (code == 3 ? "cannot be converted: " : "") << erreur << "\n";
    return code;
  }
  sortie << "activities: " << i.activites.size() << ", courses: " << base.activitesDuCours.size()
         << ", merged groups: " << tri.fusions.size() << ", spacing subjects: " << tri.espacements.size()
         << ", activities without teacher or students (left out): " << base.sansRessource.size() << "\n";
  return 0;
}

}  // namespace vt::fet
