/*
 * Loads a timetabling instance from XML into TInstance and turns its constraint nodes into ids,
 * slots and rooms. Lire and LireTexte fill the document, then Analyser builds the name lists, the
 * students sets and the active activities with their index by id. The free functions that take an
 * instance look names and ids up in those tables, so they need one already analysed. The
 * constraints are kept as handles into the instance's document and are usable only while it lives.
 * Names are compared exactly after trimming, and an unknown one gives -1, null or no entry, not an
 * error.
 */
#include "tools/fet/InstanceFet.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "foundation/text/Fichiers.h"
#include "foundation/text/Nombres.h"

namespace vt::fet {

namespace {
// Trimmed in place, so that the one string made is the result.
std::string_view VueNettoyee(std::string_view s) {
  // The result points into the caller's characters and must not outlive them. A blank string has
  // to leave early: substr throws when its start is npos.
  const auto debut = s.find_first_not_of(" \t\r\n");
  if (debut == std::string_view::npos) return {};
  const auto fin = s.find_last_not_of(" \t\r\n");
  return s.substr(debut, fin - debut + 1);
}
std::string Nettoye(std::string_view s) { return std::string(VueNettoyee(s)); }

// The rank of a name among the names, -1 when absent.
int32_t Rang(const std::vector<std::string>& noms, std::string_view nom) {
  // A linear search, in which the first of two equal names gives the rank.
  auto it = std::find(noms.begin(), noms.end(), nom);
  return it == noms.end() ? -1 : int32_t(it - noms.begin());
}

// Keeps the order of first appearance, which a set would lose.
void AjouterSiAbsent(std::vector<std::string>& v, const std::string& s) {
  if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
}
}  // namespace

// A missing child reads as an empty string, so callers cannot tell an absent element from an empty
// one.
std::string Texte(const pugi::xml_node& n, const char* enfant) { return Nettoye(n.child(enfant).text().as_string()); }

// An absent or empty weight counts as 100, a hard constraint; one that is not a number counts as
// 0.
double Poids(const pugi::xml_node& c) {
  const std::string t = Texte(c, "Weight_Percentage");
  // The file's numbers have a "." whatever the machine's locale.
  double poids = 100.0;
  if (!t.empty() && !LireNombreDecimal(t, poids)) poids = 0;
  return poids;
}

namespace {
// An absent or empty element means active; any text other than exactly "true" or "1" means
// inactive.
bool TexteActif(const std::string& t) { return t.empty() || t == "true" || t == "1"; }
}  // namespace

bool EstActive(const pugi::xml_node& c) { return TexteActif(Texte(c, "Active")); }

std::vector<std::pair<int32_t, int32_t>> Creneaux(const TInstance& i, const pugi::xml_node& c, const char* element,
                                                   const char* jour, const char* heure) {
  std::vector<std::pair<int32_t, int32_t>> r;
  for (pugi::xml_node e : c.children(element)) {
    // Read in place, since the slots of a constraint are counted by the hundred.
    const int32_t j = i.Jour(VueNettoyee(e.child(jour).text().as_string()));
    const int32_t h = i.Heure(VueNettoyee(e.child(heure).text().as_string()));
    // A pair with an unknown day or hour is dropped, so the result may be shorter than the list of
    // elements, or empty. Repeated pairs are kept.
    if (j >= 0 && h >= 0) r.emplace_back(j, h);
  }
  return r;
}

// The ids are not checked against the instance: one may belong to no active activity, and text
// that is not a number gives 0.
std::vector<int32_t> IdsActivites(const pugi::xml_node& c) {
  std::vector<int32_t> ids;
  for (pugi::xml_node e : c.children("Activity_Id")) ids.push_back(int32_t(std::atol(e.text().as_string())));
  return ids;
}

// An empty filter accepts everything, so a constraint with no filter takes all the activities.
// Students sets are compared by the name written in the activity: a filter on a year does not take
// an activity given only to one of its groups.
std::vector<int32_t> ActivitesFiltrees(const TInstance& i, const pugi::xml_node& c) {
  const std::string prof = Texte(c, "Teacher_Name"), eleves = Texte(c, "Students_Name"),
                    matiere = Texte(c, "Subject_Name"), etiquette = Texte(c, "Activity_Tag_Name");
  // An absent duration reads as 0, which the test below takes as any duration.
  const int32_t duree = int32_t(std::atol(Texte(c, "Duration").c_str()));
  auto contient = [](const std::vector<std::string>& v, const std::string& s) {
    return s.empty() || std::find(v.begin(), v.end(), s) != v.end();
  };
  std::vector<int32_t> ids;
  // The single values first: a filter often names a subject with a
  // students set or a teacher, and most activities fail on the subject
  // without their lists being searched.
  for (const TActivite& a : i.activites)
    if ((duree <= 0 || a.duree == duree) && (matiere.empty() || a.matiere == matiere) &&
        contient(a.professeurs, prof) && contient(a.eleves, eleves) && contient(a.etiquettes, etiquette))
      ids.push_back(a.id);
  return ids;
}

// Gives the allowed starts of each activity the constraint takes, as day * H + hour in increasing
// order. Neither the weight nor the active flag is looked at, which is left to the caller.
bool DepartsPermis(const TInstance& i, const pugi::xml_node& c, std::map<int32_t, std::vector<int32_t>>& departs) {
  const std::string genre = c.name();
  const int32_t H = int32_t(i.heures.size()), D = int32_t(i.jours.size());
  // The kinds first: the activities are not looked for when the kind is another.
  const bool unDepart = genre == "ConstraintActivityPreferredStartingTime",
             desDeparts = genre == "ConstraintActivityPreferredStartingTimes" ||
                          genre == "ConstraintActivitiesPreferredStartingTimes",
             desCreneaux = genre == "ConstraintActivityPreferredTimeSlots" ||
                           genre == "ConstraintActivitiesPreferredTimeSlots";
  // On this return `departs` keeps what it held; it is cleared only for the kinds handled.
  if (!unDepart && !desDeparts && !desCreneaux) return false;
  // The plural kinds begin with "ConstraintActivities", which differs from this prefix at its last
  // letter, so they go to the filters.
  const bool uneActivite = genre.rfind("ConstraintActivity", 0) == 0;
  std::vector<int32_t> ids;
  if (uneActivite) {
    // An id that is not an active activity is left out here, because the loop over `ids`
    // dereferences Activite(id) without a test.
    if (i.Activite(int32_t(std::atol(Texte(c, "Activity_Id").c_str()))))
      ids.push_back(int32_t(std::atol(Texte(c, "Activity_Id").c_str())));
  } else {
    ids = ActivitesFiltrees(i, c);
  }
  // Starts, or hours covered for the time slots, by day * hours + hour:
  // looked up for every start of every activity taken.
  std::vector<char> permis(size_t(D) * size_t(H), 0);
  bool creneaux = false;
  if (unDepart) {
    // A -1 leaves that axis free. With 5 days of 6 hours, hour 2 and no day, the starts marked are
    // 2, 8, 14, 20 and 26.
    const int32_t j = i.Jour(Texte(c, "Preferred_Day")), h = i.Heure(Texte(c, "Preferred_Hour"));
    for (int32_t x = 0; x < D; ++x)
      for (int32_t y = 0; y < H; ++y)
        if ((j < 0 || x == j) && (h < 0 || y == h)) permis[size_t(x * H + y)] = 1;
  } else if (desDeparts) {
    for (auto [j, h] : Creneaux(i, c, "Preferred_Starting_Time", "Preferred_Starting_Day", "Preferred_Starting_Hour"))
      permis[size_t(j * H + h)] = 1;
  } else {
    for (auto [j, h] : Creneaux(i, c, "Preferred_Time_Slot", "Preferred_Day", "Preferred_Hour"))
      permis[size_t(j * H + h)] = 1;
    // Tells the loop below that the marks are hours to be covered, not starts.
    creneaux = true;
  }
  departs.clear();
  // An activity's starts depend on its duration alone: worked out once for
  // each duration, the filters taking hundreds of activities at a time.
  std::map<int32_t, std::vector<int32_t>> parDuree;
  for (int32_t id : ids) {
    const int32_t d = i.Activite(id)->duree;
    auto [it, nouvelle] = parDuree.try_emplace(d);
    if (nouvelle)
      for (int32_t j = 0; j < D; ++j)
        for (int32_t h = 0; h + d <= H; ++h) {
          // With H = 6 and marks on 8, 9 and 10, a duration of 2 may start at 8 or 9 when the
          // marks are time slots, since 10 would also cover 11. When they are starts, 10 is
          // allowed too. The bound h + d <= H keeps the activity within its day, so a duration
          // above H has no start.
          bool libre = true;
          for (int32_t k = 0; k < (creneaux ? d : 1) && libre; ++k) libre = permis[size_t(j * H + h + k)] != 0;
          if (libre) it->second.push_back(j * H + h);
        }
    // Written even when the list is empty: an activity with no possible start differs from one the
    // constraint does not take.
    departs[id] = it->second;
  }
  return true;
}

// Unlike DepartsPermis, this clears the map even when it returns false. The room's name is passed
// on without being looked up among the rooms.
bool SallesImposees(const TInstance& i, const pugi::xml_node& c, std::map<int32_t, std::string>& salles) {
  const std::string genre = c.name();
  salles.clear();
  if (genre == "ConstraintActivityPreferredRoom") {
    const int32_t id = int32_t(std::atol(Texte(c, "Activity_Id").c_str()));
    if (i.Activite(id)) salles[id] = Texte(c, "Room");
    return true;
  }
  // Each kind fills only the filters it uses; one left empty, or read from an empty element,
  // matches every activity.
  std::string etiquette, matiere;
  if (genre == "ConstraintActivityTagPreferredRoom")
    etiquette = Texte(c, "Activity_Tag");
  else if (genre == "ConstraintSubjectPreferredRoom")
    matiere = Texte(c, "Subject");
  else if (genre == "ConstraintSubjectActivityTagPreferredRoom")
    matiere = Texte(c, "Subject"), etiquette = Texte(c, "Activity_Tag");
  else
    return false;
  for (const TActivite& a : i.activites)
    if ((matiere.empty() || a.matiere == matiere) &&
        (etiquette.empty() || std::find(a.etiquettes.begin(), a.etiquettes.end(), etiquette) != a.etiquettes.end()))
      salles[a.id] = Texte(c, "Room");
  return true;
}

// The text is built in memory first, so the file is handed over whole in a single write.
bool EnregistrerDocument(const pugi::xml_document& d, const std::string& chemin, std::string& erreur) {
  std::ostringstream texte;
  d.save(texte, "\t");
  if (vt::TFile::EcrireEnRemplacant(chemin, texte.str())) return true;
  erreur = "cannot write " + chemin;
  return false;
}

int32_t TInstance::Jour(std::string_view nom) const { return Rang(jours, nom); }

int32_t TInstance::Heure(std::string_view nom) const { return Rang(heures, nom); }

// The pointer goes into the `salles` vector and holds only until that vector changes.
const TSalle* TInstance::Salle(const std::string& nom) const {
  auto it = std::find_if(salles.begin(), salles.end(), [&](const TSalle& x) { return x.nom == nom; });
  return it == salles.end() ? nullptr : &*it;
}

// The index holds positions rather than addresses, so it stays right while `activites` grows
// during the reading. An inactive activity gives null, like an unknown id.
const TActivite* TInstance::Activite(int32_t id) const {
  auto it = indexActivite.find(id);
  return it == indexActivite.end() ? nullptr : &activites[it->second];
}

// The union of the atomic sets behind the activity's students, each once: two groups {S1, S2} and
// {S2, S3} give S1, S2, S3. A set that is not in the students list adds nothing.
std::vector<std::string> TInstance::ClassesDe(const TActivite& a) const {
  std::vector<std::string> r;
  for (const std::string& e : a.eleves) {
    auto it = atomiques.find(e);
    if (it != atomiques.end())
      for (const std::string& c : it->second) AjouterSiAbsent(r, c);
  }
  return r;
}

bool TInstance::Lire(const std::string& chemin, std::string& erreur) {
  const pugi::xml_parse_result r = document.load_file(chemin.c_str());
  if (!r) {
    erreur = chemin + ": " + r.description();
    return false;
  }
  return Analyser(erreur);
}

bool TInstance::LireTexte(const std::string& texte, std::string& erreur) {
  const pugi::xml_parse_result r = document.load_string(texte.c_str());
  if (!r) {
    erreur = r.description();
    return false;
  }
  return Analyser(erreur);
}

// Expects a fresh instance, since the lists are appended to and not cleared; after a failure they
// may be partly filled. The students come before the activities, whose head counts may be summed
// from them.
bool TInstance::Analyser(std::string& erreur) {
  const pugi::xml_node racine = document.child("fet");
  if (!racine) {
    erreur = "no <fet> element";
    return false;
  }
  for (pugi::xml_node d : racine.child("Days_List").children("Day")) jours.push_back(Texte(d, "Name"));
  for (pugi::xml_node h : racine.child("Hours_List").children("Hour")) heures.push_back(Texte(h, "Name"));
  if (jours.empty() || heures.empty()) {
    erreur = "no days or no hours";
    return false;
  }
  for (pugi::xml_node t : racine.child("Teachers_List").children("Teacher")) professeurs.push_back(Texte(t, "Name"));
  for (pugi::xml_node s : racine.child("Subjects_List").children("Subject")) matieres.push_back(Texte(s, "Name"));

  for (pugi::xml_node r : racine.child("Rooms_List").children("Room"))
    salles.push_back({Texte(r, "Name"), int32_t(std::atol(Texte(r, "Capacity").c_str())), Texte(r, "Virtual") == "true"});

  // A subgroup may sit in several groups under one name: it is one set.
  std::map<std::string, int32_t> effectifs;
  // A first pass for the sizes alone; for a name met several times, the last size read stands.
  for (pugi::xml_node annee : racine.child("Students_List").children("Year")) {
    effectifs[Texte(annee, "Name")] = int32_t(std::atol(Texte(annee, "Number_of_Students").c_str()));
    for (pugi::xml_node groupe : annee.children("Group")) {
      effectifs[Texte(groupe, "Name")] = int32_t(std::atol(Texte(groupe, "Number_of_Students").c_str()));
      for (pugi::xml_node sg : groupe.children("Subgroup"))
        effectifs[Texte(sg, "Name")] = int32_t(std::atol(Texte(sg, "Number_of_Students").c_str()));
    }
  }
  // A year Y with a group G1 {S1, S2} and a group G2 without subgroups gives the classes S1, S2
  // and G2; Y maps to all three, G1 to S1 and S2, and G2 to itself.
  for (pugi::xml_node annee : racine.child("Students_List").children("Year")) {
    const std::string nomAnnee = Texte(annee, "Name");
    // This reference stays valid while the loop adds other names, as a std::map does not move its
    // elements.
    std::vector<std::string>& deLAnnee = atomiques[nomAnnee];
    bool aDesGroupes = false;
    for (pugi::xml_node groupe : annee.children("Group")) {
      aDesGroupes = true;
      const std::string nomGroupe = Texte(groupe, "Name");
      std::vector<std::string> duGroupe;
      for (pugi::xml_node sg : groupe.children("Subgroup")) AjouterSiAbsent(duGroupe, Texte(sg, "Name"));
      if (duGroupe.empty()) duGroupe.push_back(nomGroupe);
      for (const std::string& c : duGroupe) {
        AjouterSiAbsent(classes, c);
        AjouterSiAbsent(deLAnnee, c);
        // A subgroup maps to itself, so that an activity naming it directly finds its class.
        if (c != nomGroupe) AjouterSiAbsent(atomiques[c], c);
      }
      for (const std::string& c : duGroupe) AjouterSiAbsent(atomiques[nomGroupe], c);
    }
    // A year without groups is itself atomic.
    if (!aDesGroupes) {
      AjouterSiAbsent(classes, nomAnnee);
      AjouterSiAbsent(deLAnnee, nomAnnee);
    }
  }

  for (pugi::xml_node a : racine.child("Activities_List").children("Activity")) {
    TActivite x;
    // The activity's fields in one pass over its children, rather than one
    // search by name for each: the lists in their order, the single fields
    // from their first element, as a search by name finds them.
    pugi::xml_node id, matiere, duree, active, effectif;
    for (pugi::xml_node e = a.first_child(); e; e = e.next_sibling()) {
      const std::string_view nom = e.name();
      if (nom == "Teacher")
        x.professeurs.push_back(Nettoye(e.text().as_string()));
      else if (nom == "Students")
        x.eleves.push_back(Nettoye(e.text().as_string()));
      else if (nom == "Activity_Tag")
        x.etiquettes.push_back(Nettoye(e.text().as_string()));
      else if (nom == "Id" && !id)
        id = e;
      else if (nom == "Subject" && !matiere)
        matiere = e;
      else if (nom == "Duration" && !duree)
        duree = e;
      else if (nom == "Active" && !active)
        active = e;
      else if (nom == "Number_Of_Students" && !effectif)
        effectif = e;
    }
    // A handle left null reads as an empty string: a missing id becomes 0, and a missing Active
    // means active.
    auto texte = [](const pugi::xml_node& e) { return Nettoye(e.text().as_string()); };
    x.id = int32_t(std::atol(texte(id).c_str()));
    x.matiere = texte(matiere);
    // A missing, zero or negative duration becomes 1, so an activity covers at least one hour.
    x.duree = std::max(1, int32_t(std::atol(texte(duree).c_str())));
    x.active = TexteActif(texte(active));
    // A count that is given wins, even 0; otherwise the sizes of the sets are added, 24 and 26
    // making 50, and an unknown set counts 0.
    if (effectif)
      x.effectif = int32_t(std::atol(texte(effectif).c_str()));
    else
      for (const std::string& e : x.eleves) x.effectif += effectifs.count(e) ? effectifs[e] : 0;
    // Skipped before the duplicate test, so an inactive activity may share its id with an active
    // one.
    if (!x.active) continue;
    if (indexActivite.count(x.id)) {
      erreur = "activity " + std::to_string(x.id) + " is given twice";
      return false;
    }
    // The position is taken before the push, when the size is the index the activity is about to
    // get.
    indexActivite[x.id] = activites.size();
    activites.push_back(std::move(x));
  }
  // Inactive constraints are kept too, in document order; EstActive tells them apart.
  for (pugi::xml_node c : racine.child("Time_Constraints_List").children()) contraintesTemps.push_back(c);
  for (pugi::xml_node c : racine.child("Space_Constraints_List").children()) contraintesEspace.push_back(c);
  return true;
}

}  // namespace vt::fet
