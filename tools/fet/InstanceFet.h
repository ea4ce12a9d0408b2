#pragma once
// A timetable instance of the free timetabling program we compare against
// (its .fet XML), read into plain values: days, hours, teachers, subjects,
// the students sets reduced to their atomic sets, the activities, and the
// time and space constraints left as XML nodes for who reads them. Plain
// C++, pugixml and the foundation's file writing: the checker reads it
// without our placement rules.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace vt::fet {

struct TActivite {
  int32_t id = 0;
  std::vector<std::string> professeurs;
  std::string matiere;
  std::vector<std::string> eleves;  // the students sets named, as written
  std::vector<std::string> etiquettes;  // its activity tags
  int32_t duree = 1;
  bool active = true;
  int32_t effectif = 0;  // its students: given, else the sum of its students sets'
};

struct TSalle {
  std::string nom;
  int32_t capacite = 0;
  bool virtuelle = false;  // a set of real rooms, chosen among at placing
};

class TInstance {
 public:
  // Reads the file; false with the reason in `erreur`.
  bool Lire(const std::string& chemin, std::string& erreur);
  bool LireTexte(const std::string& texte, std::string& erreur);

  std::vector<std::string> jours, heures;
  std::vector<std::string> professeurs, matieres;
  // The atomic students sets (a subgroup, else a group without subgroups,
  // else a year without groups), in order of first appearance.
  std::vector<std::string> classes;
  // Every students set name -> the atomic sets it covers.
  std::map<std::string, std::vector<std::string>> atomiques;
  std::vector<TActivite> activites;  // active ones only
  std::vector<TSalle> salles;
  std::map<int32_t, size_t> indexActivite;
  std::vector<pugi::xml_node> contraintesTemps, contraintesEspace;
  pugi::xml_document document;

  int32_t Jour(std::string_view nom) const;
  int32_t Heure(std::string_view nom) const;
  const TActivite* Activite(int32_t id) const;
  const TSalle* Salle(const std::string& nom) const;
  // The atomic sets an activity covers, without repeats.
  std::vector<std::string> ClassesDe(const TActivite& a) const;

 private:
  bool Analyser(std::string& erreur);
};

// Small readers of a constraint's node.
std::string Texte(const pugi::xml_node& n, const char* enfant);
double Poids(const pugi::xml_node& contrainte);
bool EstActive(const pugi::xml_node& contrainte);
// The (day, hour) pairs listed under the children named `element`, each
// holding `jour` and `heure` children; pairs naming no known day or hour
// are left out.
std::vector<std::pair<int32_t, int32_t>> Creneaux(const TInstance& i, const pugi::xml_node& contrainte,
                                                   const char* element, const char* jour = "Day",
                                                   const char* heure = "Hour");
std::vector<int32_t> IdsActivites(const pugi::xml_node& contrainte);

// The activities a constraint on several activities takes by its filters
// (teacher, students set, subject, activity tag, duration; an empty filter
// takes every activity).
std::vector<int32_t> ActivitesFiltrees(const TInstance& i, const pugi::xml_node& contrainte);

// The starts (day * hours + hour) that a hard constraint on the times of
// activities leaves each activity it names: one preferred starting time
// (a day or an hour alone allows the whole day or that hour every day),
// preferred starting times, preferred time slots (every hour the activity
// covers must be one), for one activity or for those its filters take;
// each activity's in increasing order. False when the constraint is of
// another kind.
bool DepartsPermis(const TInstance& i, const pugi::xml_node& contrainte,
                   std::map<int32_t, std::vector<int32_t>>& departs);

// The room a hard constraint of preferred room requires of each activity it
// takes (one room for one activity, an activity tag, a subject, or both);
// false when the constraint is of another kind.
bool SallesImposees(const TInstance& i, const pugi::xml_node& contrainte, std::map<int32_t, std::string>& salles);

// Writes the document beside the file, flushed, then renamed over it.
bool EnregistrerDocument(const pugi::xml_document& document, const std::string& chemin, std::string& erreur);

}  // namespace vt::fet
