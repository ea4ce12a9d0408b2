/*
 * Checks a timetable against the hard constraints of its instance, and reads and writes such
 * timetables as XML. Verifier first gathers the rooms that constraints impose, then Occuper
 * spreads every placed activity over occupation maps per teacher, atomic students set and room;
 * the constraint checks and the count of gaps read those maps, so they must come after it.
 * Findings gather in one report: violations as text, the kinds of constraint left unchecked, and
 * the totals. An activity without a position is counted but causes no violation.
 */
#include "tools/fet/VerificationFet.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "foundation/text/Fichiers.h"

namespace vt::fet {

namespace {

std::string Nom(const TActivite& a) { return "activity " + std::to_string(a.id); }

// Who holds each slot: resource name -> per slot (day * hours + hour), the
// activities there.
using TOccupation = std::map<std::string, std::map<int32_t, std::vector<int32_t>>>;

// Holds references to the instance and the placement, so both must outlive it. The three
// occupation maps stay empty until Occuper has run, and a check made before that would find
// nothing wrong.
struct TVerificateur {
  const TInstance& i;
  const TPlacement& p;
  TRapport r;
  TOccupation professeurs, classes, salles;
  // Activity id -> the room a hard constraint requires. Verifier fills it before Occuper, which
  // needs it both to compare rooms and to fill the rooms' occupation.
  std::map<int32_t, std::string> sallesRequises;
  // Hours per day, the base of slot numbers: slot / H gives the day back and slot % H the hour.
  int32_t H;

  TVerificateur(const TInstance& instance, const TPlacement& placement)
      : i(instance), p(placement), H(int32_t(instance.heures.size())) {}

  // Null means unplaced: either the placement has no entry for the id, or its day or hour is
  // negative. Callers skip such activities instead of reporting them.
  const TPosition* Position(int32_t id) const {
    auto it = p.find(id);
    if (it == p.end() || it->second.jour < 0 || it->second.heure < 0) return nullptr;
    return &it->second;
  }
  // The slots the activity occupies.
  std::vector<int32_t> Creneaux(const TActivite& a) const {
    // One slot per hour of the duration: with H = 6, an activity of 2 hours on day 2 at hour 1
    // gives 13 and 14. An unplaced activity gives an empty list, so loops over its slots do
    // nothing.
    std::vector<int32_t> s;
    if (const TPosition* x = Position(a.id))
      for (int32_t k = 0; k < a.duree; ++k) s.push_back(x->jour * H + x->heure + k);
    return s;
  }

  // To be called once, since a second call would add each activity again to its slots and make it
  // clash with itself.
  void Occuper() {
    for (const TActivite& a : i.activites) {
      ++r.activites;
      const TPosition* x = Position(a.id);
      if (!x) continue;
      ++r.placees;
      auto requise = sallesRequises.find(a.id);
      // A placement without a room passes, as EcrirePlacement leaves the room element empty. Only
      // a room that is named and differs from the required one is a violation.
      if (requise != sallesRequises.end() && !x->salle.empty() && x->salle != requise->second)
        r.violations.push_back(Nom(a) + " is in room " + x->salle + ", not in " + requise->second);
      // The start plus the duration may equal H but not exceed it: with H = 6, two hours from hour
      // 4 fit, and from hour 5 they do not.
      if (x->jour >= int32_t(i.jours.size()) || x->heure + a.duree > H)
        r.violations.push_back(Nom(a) + " runs past the end of the day");
      for (int32_t s : Creneaux(a)) {
        for (const std::string& t : a.professeurs) professeurs[t][s].push_back(a.id);
        // ClassesDe gives the atomic sets without repeats; otherwise an activity naming both a
        // year and one of its groups would seem to overlap itself.
        for (const std::string& c : i.ClassesDe(a)) classes[c][s].push_back(a.id);
        // The room counted as busy is the required one, not the one in the placement, so clashes
        // are found even when the placement names no room. Activities without a required room are
        // absent from this map.
        if (requise != sallesRequises.end()) salles[requise->second][s].push_back(a.id);
      }
    }
    // Reports once per shared slot, not per pair of activities: two activities of 2 hours at the
    // same time give two violations for their teacher.
    auto chevauchements = [&](const TOccupation& o, const char* genre) {
      for (const auto& [nom, creneaux] : o)
        for (const auto& [s, ids] : creneaux)
          if (ids.size() > 1)
            r.violations.push_back(std::string(genre) + " " + nom + " has " + std::to_string(ids.size()) +
                                   " activities at day " + std::to_string(s / H) + " hour " + std::to_string(s % H));
    };
    chevauchements(professeurs, "teacher");
    chevauchements(classes, "students set");
    chevauchements(salles, "room");
  }

  void Indisponible(const std::string& genre, const std::string& nom, const std::map<int32_t, std::vector<int32_t>>& o,
                    const std::vector<std::pair<int32_t, int32_t>>& creneaux) {
    // Each listed slot found busy is a violation of its own, so one activity of 2 hours over two
    // unavailable hours is reported twice.
    for (auto [j, h] : creneaux) {
      auto it = o.find(j * H + h);
      if (it != o.end())
        r.violations.push_back(genre + " " + nom + " is busy at a time it is not available (day " + std::to_string(j) +
                               " hour " + std::to_string(h) + ")");
    }
  }

  // Per day, the hours a teacher or a students set is busy.
  static std::map<int32_t, int32_t> HeuresParJour(const std::map<int32_t, std::vector<int32_t>>& o, int32_t H) {
    std::map<int32_t, int32_t> n;
    // Counts the slots, not the activities in them, so an overlap still makes one hour. With H =
    // 6, slots 0, 1 and 7 give 2 hours on day 0 and 1 on day 1; days without activities have no
    // entry.
    for (const auto& [s, ids] : o) ++n[s / H];
    return n;
  }
  void MaxJours(const char* genre, const std::string& nom, const std::map<int32_t, std::vector<int32_t>>& o,
                int32_t maximum) {
    // The map has one entry per day with at least one busy hour, so its size is the number of days
    // worked.
    const size_t jours = HeuresParJour(o, H).size();
    if (int32_t(jours) > maximum)
      r.violations.push_back(std::string(genre) + " " + nom + " works " + std::to_string(jours) + " days, more than " +
                             std::to_string(maximum));
  }
  void MaxHeures(const char* genre, const std::string& nom, const std::map<int32_t, std::vector<int32_t>>& o,
                 int32_t maximum) {
    for (auto [jour, heures] : HeuresParJour(o, H))
      if (heures > maximum)
        r.violations.push_back(std::string(genre) + " " + nom + " works " + std::to_string(heures) + " hours on day " +
                               std::to_string(jour) + ", more than " + std::to_string(maximum));
  }
  // A maximum of teachers or students sets: the one named, or all of them.
  void Maximum(const pugi::xml_node& c, bool eleves, const char* champNom, const char* champMaximum, bool jours) {
    const int32_t maximum = int32_t(std::atol(Texte(c, champMaximum).c_str()));
    TOccupation& o = eleves ? classes : professeurs;
    const char* genre = eleves ? "students set" : "teacher";
    std::vector<std::string> noms;
    // A null field name means the constraint applies to everyone. A named students set is replaced
    // by its atomic sets, and the maximum then holds for each of them separately, not for their
    // union.
    if (!champNom)
      noms = eleves ? i.classes : i.professeurs;
    else if (!eleves)
      noms = {Texte(c, champNom)};
    else if (auto it = i.atomiques.find(Texte(c, champNom)); it != i.atomiques.end())
      noms = it->second;
    // o[n] adds an empty entry for a name that has no placed activity. It counts as zero days and
    // hours here and adds no gap in Trous.
    for (const std::string& n : noms)
      if (jours)
        MaxJours(genre, n, o[n], maximum);
      else
        MaxHeures(genre, n, o[n], maximum);
  }

  void Contrainte(const pugi::xml_node& c) {
    const std::string genre = c.name();
    // Only active constraints of full weight are checked; below 100 they are preferences, whose
    // breach is not a violation and whose kind is not listed as unchecked either.
    if (!EstActive(c) || Poids(c) < 100.0) return;
    if (genre == "ConstraintBasicCompulsoryTime") return;  // checked for every placement
    if (genre == "ConstraintTeacherNotAvailableTimes") {
      const std::string t = Texte(c, "Teacher");
      // The fet:: prefix is needed: inside this struct, Creneaux alone names the member that takes
      // an activity and hides the reader of constraint nodes.
      Indisponible("teacher", t, professeurs[t], fet::Creneaux(i, c, "Not_Available_Time"));
    } else if (genre == "ConstraintStudentsSetNotAvailableTimes") {
      auto it = i.atomiques.find(Texte(c, "Students"));
      if (it != i.atomiques.end())
        for (const std::string& cl : it->second)
          Indisponible("students set", cl, classes[cl], fet::Creneaux(i, c, "Not_Available_Time"));
    } else if (genre == "ConstraintBreakTimes") {
      const auto creneaux = fet::Creneaux(i, c, "Break_Time");
      // Breaks concern every activity, whoever attends, so this goes through the activities and
      // not the occupation maps. Each hour over a break is reported.
      for (const TActivite& a : i.activites)
        for (int32_t s : Creneaux(a))
          if (std::count(creneaux.begin(), creneaux.end(), std::pair(s / H, s % H)))
            r.violations.push_back(Nom(a) + " is placed over a break");
    } else if (genre == "ConstraintMinDaysBetweenActivities") {
      const int32_t minimum = int32_t(std::atol(Texte(c, "MinDays").c_str()));
      const std::vector<int32_t> ids = IdsActivites(c);
      for (size_t a = 0; a < ids.size(); ++a)
        for (size_t b = a + 1; b < ids.size(); ++b) {
          const TPosition *x = Position(ids[a]), *y = Position(ids[b]);
          // Compares every pair, in days and in either direction: with a minimum of 2, days 1 and
          // 2 are too close, days 1 and 3 are not. Pairs with an unplaced activity are passed
          // over.
          if (x && y && std::abs(x->jour - y->jour) < minimum)
            r.violations.push_back("activities " + std::to_string(ids[a]) + " and " + std::to_string(ids[b]) +
                                   " are less than " + std::to_string(minimum) + " days apart");
        }
    } else if (genre == "ConstraintActivitiesNotOverlapping") {
      const std::vector<int32_t> ids = IdsActivites(c);
      for (size_t a = 0; a < ids.size(); ++a)
        for (size_t b = a + 1; b < ids.size(); ++b) {
          const TActivite *x = i.Activite(ids[a]), *y = i.Activite(ids[b]);
          if (!x || !y) continue;
          const std::vector<int32_t> cx = Creneaux(*x), cy = Creneaux(*y);
          // One common slot is enough: slots 12, 13 and slots 13, 14 meet at 13. An unplaced
          // activity has no slots and so overlaps nothing.
          if (std::any_of(cx.begin(), cx.end(), [&](int32_t s) { return std::count(cy.begin(), cy.end(), s) > 0; }))
            r.violations.push_back("activities " + std::to_string(ids[a]) + " and " + std::to_string(ids[b]) +
                                   " overlap");
        }
    } else if (genre == "ConstraintActivityPreferredStartingTime") {
      const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
      const int32_t j = i.Jour(Texte(c, "Preferred_Day")), h = i.Heure(Texte(c, "Preferred_Hour"));
      const TPosition* x = Position(id);
      // A negative day or hour stands for one the constraint leaves open, and just the other is
      // compared. A constraint on the day alone thus accepts any hour of that day.
      if (x && ((j >= 0 && x->jour != j) || (h >= 0 && x->heure != h)))
        r.violations.push_back("activity " + std::to_string(id) + " is not at its imposed time");
    } else if (std::map<int32_t, std::vector<int32_t>> departs; DepartsPermis(i, c, departs)) {
      for (const auto& [id, permis] : departs)
        if (const TPosition* x = Position(id);
            x && !std::binary_search(permis.begin(), permis.end(), x->jour * H + x->heure))
          r.violations.push_back("activity " + std::to_string(id) + " is outside its preferred times");
    } else if (genre == "ConstraintActivitiesSameStartingTime") {
      // The first placed activity of the list sets the time the others must share. If it is the
      // odd one out, it is the others that are reported.
      const TPosition* premiere = nullptr;
      for (int32_t id : IdsActivites(c))
        if (const TPosition* x = Position(id)) {
          if (!premiere)
            premiere = x;
          else if (x->jour != premiere->jour || x->heure != premiere->heure) {
            r.violations.push_back("activity " + std::to_string(id) + " does not start with the others of its set");
          }
        }
    } else if (genre == "ConstraintTeacherMaxDaysPerWeek") {
      Maximum(c, false, "Teacher_Name", "Max_Days_Per_Week", true);
    } else if (genre == "ConstraintTeachersMaxDaysPerWeek") {
      Maximum(c, false, nullptr, "Max_Days_Per_Week", true);
    } else if (genre == "ConstraintTeacherMaxHoursDaily") {
      Maximum(c, false, "Teacher_Name", "Maximum_Hours_Daily", false);
    } else if (genre == "ConstraintTeachersMaxHoursDaily") {
      Maximum(c, false, nullptr, "Maximum_Hours_Daily", false);
    } else if (genre == "ConstraintStudentsSetMaxDaysPerWeek") {
      Maximum(c, true, "Students", "Max_Days_Per_Week", true);
    } else if (genre == "ConstraintStudentsMaxDaysPerWeek") {
      Maximum(c, true, nullptr, "Max_Days_Per_Week", true);
    } else if (genre == "ConstraintStudentsSetMaxHoursDaily") {
      Maximum(c, true, "Students", "Maximum_Hours_Daily", false);
    } else if (genre == "ConstraintStudentsMaxHoursDaily") {
      Maximum(c, true, nullptr, "Maximum_Hours_Daily", false);
    } else {
      // Recorded so that a report without violations is not taken for a full check when hard
      // constraints of other kinds exist.
      r.nonVerifiees.insert(genre);
    }
  }

  void ContrainteEspace(const pugi::xml_node& c) {
    const std::string genre = c.name();
    std::map<int32_t, std::string> requises;
    // Imposed rooms need nothing more here: Verifier gathered them beforehand and Occuper compared
    // them. SallesImposees is called just to recognise the kind, and its result is dropped.
    if (!EstActive(c) || Poids(c) < 100.0 || genre == "ConstraintBasicCompulsorySpace" ||
        SallesImposees(i, c, requises))
      return;
    if (genre == "ConstraintRoomNotAvailableTimes") {
      const std::string nom = Texte(c, "Room");
      Indisponible("room", nom, salles[nom], fet::Creneaux(i, c, "Not_Available_Time"));
    } else {
      r.nonVerifiees.insert(genre);
    }
  }

  // Gaps are the free hours between the first and last busy hour of a day, added up over all days
  // and names. A gap common to two atomic sets counts twice.
  static int32_t Trous(const TOccupation& o, int32_t H) {
    int32_t trous = 0;
    for (const auto& [nom, creneaux] : o) {
      std::map<int32_t, std::pair<int32_t, int32_t>> bornes;  // day -> first, last hour
      std::map<int32_t, int32_t> occupees;
      for (const auto& [s, ids] : creneaux) {
        // The first slot met on a day sets both bounds; later ones widen them.
        auto [it, nouveau] = bornes.try_emplace(s / H, s % H, s % H);
        if (!nouveau) it->second = {std::min(it->second.first, s % H), std::max(it->second.second, s % H)};
        ++occupees[s / H];
      }
      // Busy hours 1, 2 and 5 span 5 - 1 + 1 = 5 hours, of which 3 are occupied, which leaves 2
      // gaps.
      for (auto [jour, b] : bornes) trous += (b.second - b.first + 1) - occupees[jour];
    }
    return trous;
  }
};

}  // namespace

bool LirePlacement(const std::string& chemin, const TInstance& instance, TPlacement& placement, std::string& erreur) {
  pugi::xml_document d;
  const pugi::xml_parse_result r = d.load_file(chemin.c_str());
  if (!r) {
    erreur = chemin + ": " + r.description();
    return false;
  }
  const pugi::xml_node racine = d.child("Activities_Timetable");
  if (!racine) {
    erreur = chemin + ": no <Activities_Timetable> element";
    return false;
  }
  // Cleared only once the file has proved readable, so a failure leaves the caller's placement as
  // it was.
  placement.clear();
  for (pugi::xml_node a : racine.children("Activity")) {
    const int32_t id = int32_t(std::atol(Texte(a, "Id").c_str()));
    const int32_t j = instance.Jour(Texte(a, "Day")), h = instance.Heure(Texte(a, "Hour"));
    // An entry whose day or hour is not found in the instance is left out, which makes the
    // activity unplaced for the checks. If an id appears twice, the later entry replaces the
    // earlier.
    if (j >= 0 && h >= 0) placement[id] = {j, h, Texte(a, "Room")};
  }
  return true;
}

namespace {
// Whether the XML writer would put the name as it is between its tags: no
// character it writes as a reference.
bool EcritTelQuel(const std::string& nom) {
  return std::none_of(nom.begin(), nom.end(), [](char c) {
    // The cast matters where char is signed: the bytes of accented letters in UTF-8 would be
    // negative, hence below 32, and send ordinary names to the slower path.
    return c == '&' || c == '<' || c == '>' || static_cast<unsigned char>(c) < 32;
  });
}
}  // namespace

bool EcrirePlacement(const std::string& chemin, const TInstance& instance, const TPlacement& placement,
                     std::string& erreur) {
  // The text the XML writer makes of the document below (tab indents, an
  // empty element closed in its tag), written straight out: building the
  // document node by node cost more than the whole file. Names it would
  // write otherwise go through it.
  if (std::all_of(instance.jours.begin(), instance.jours.end(), EcritTelQuel) &&
      std::all_of(instance.heures.begin(), instance.heures.end(), EcritTelQuel)) {
    std::string texte = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    if (instance.activites.empty()) {
      texte += "<Activities_Timetable />\n";
    } else {
      // An estimate that spares reallocations: tags and indents take 78 bytes per activity,
      // leaving 18 for the id and the two names. Longer names merely make the string grow.
      texte.reserve(texte.size() + instance.activites.size() * 96);
      texte += "<Activities_Timetable>\n";
      for (const TActivite& a : instance.activites) {
        auto it = placement.find(a.id);
        // Guards the two lookups below against positions outside the instance. An activity that
        // fails it is still written, with an empty day and hour, so the file lists every activity.
        const bool place = it != placement.end() && it->second.jour >= 0 &&
                           it->second.jour < int32_t(instance.jours.size()) && it->second.heure >= 0 &&
                           it->second.heure < int32_t(instance.heures.size());
        texte += "\t<Activity>\n\t\t<Id>";
        texte += std::to_string(a.id);
        texte += "</Id>\n\t\t<Day>";
        if (place) texte += instance.jours[size_t(it->second.jour)];
        texte += "</Day>\n\t\t<Hour>";
        if (place) texte += instance.heures[size_t(it->second.heure)];
        texte += "</Hour>\n\t\t<Room />\n\t</Activity>\n";
      }
      texte += "</Activities_Timetable>\n";
    }
    if (vt::TFile::EcrireEnRemplacant(chemin, texte)) return true;
    erreur = "cannot write " + chemin;
    return false;
  }
  // Must give the same elements in the same order as the text above; a change to one path has to
  // be made in the other.
  pugi::xml_document d;
  pugi::xml_node decl = d.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  pugi::xml_node racine = d.append_child("Activities_Timetable");
  for (const TActivite& a : instance.activites) {
    pugi::xml_node n = racine.append_child("Activity");
    n.append_child("Id").text().set(a.id);
    auto it = placement.find(a.id);
    const bool place = it != placement.end() && it->second.jour >= 0 &&
                       it->second.jour < int32_t(instance.jours.size()) && it->second.heure >= 0 &&
                       it->second.heure < int32_t(instance.heures.size());
    n.append_child("Day").text().set(place ? instance.jours[size_t(it->second.jour)].c_str() : "");
    n.append_child("Hour").text().set(place ? instance.heures[size_t(it->second.heure)].c_str() : "");
    n.append_child("Room");
  }
  return EnregistrerDocument(d, chemin, erreur);
}

TRapport Verifier(const TInstance& instance, const TPlacement& placement) {
  TVerificateur v(instance, placement);
  // This pass has to precede Occuper, which would otherwise compare no room and leave the rooms'
  // occupation empty, hiding their clashes.
  for (const pugi::xml_node& c : instance.contraintesEspace) {
    std::map<int32_t, std::string> requises;
    if (EstActive(c) && Poids(c) >= 100.0 && SallesImposees(instance, c, requises))
      for (auto& [id, salle] : requises) v.sallesRequises[id] = salle;
  }
  v.Occuper();
  for (const pugi::xml_node& c : instance.contraintesTemps) v.Contrainte(c);
  for (const pugi::xml_node& c : instance.contraintesEspace) v.ContrainteEspace(c);
  v.r.trousEleves = TVerificateur::Trous(v.classes, v.H);
  v.r.trousProfesseurs = TVerificateur::Trous(v.professeurs, v.H);
  return v.r;
}

}  // namespace vt::fet
