#pragma once
// What the supervision of the published timetables decides without its
// screen: the grid files a regeneration takes, and the filter of its list.

#include <cstdint>
#include <string>
#include <vector>

#include "publishing/rules/ProducteurSite.h"

namespace vt {

// One grid file to print again.
struct TFichierARegenerer {
  TypeGenreRessource genre = TypeGenreRessource::Professeur;
  uint32_t ressource = 0;
  TypeDomaineHebdomadaire semaines{};
  uint16_t mois = 0;
  std::string nom;
};

// What became of one grid file printed again: done, or why not. A file
// left out is named to the planner, who asked for it.
enum class TypeRegenerationGrille { Faite, FichierIllisible, RessourceAbsente };

// The grid files one regeneration left out, by cause, each on a line of its
// own (a line break before each) under the name the planner knows it by.
struct TGrillesNonRegenerees {
  std::string disparues, illisibles, sansRessource;
  // A file done is not noted.
  void Noter(TypeRegenerationGrille resultat, const std::string& designation);
  bool Vide() const { return disparues.empty() && illisibles.empty() && sansRessource.empty(); }
};

// A grid file as the planner knows it: its resource's label, or the file's
// name when the resource has none (it left the base).
std::string DesignationGrille(const TypeSourceSite& source, TypeGenreRessource genre, uint32_t ressource,
                              const std::string& nom);

// The chosen records of the grid index, and for each of their resources
// every other grid file whose weeks meet the weeks taken so far, until none
// is added: a timetable printed over weeks that overlap is printed again
// with them.
std::vector<TFichierARegenerer> FichiersARegenerer(const std::vector<TypeFichierWeb>& index,
                                                   const std::vector<size_t>& choisis, const TypeSourceSite& source);
// Every modified record of the index.
std::vector<TFichierARegenerer> FichiersModifies(const std::vector<TypeFichierWeb>& index);

// The list's two filters: unchecking one while the other is unchecked
// checks the other again, so that the list never shows nothing by choice.
struct TFiltreSupervision {
  bool modifies = true;
  bool aJour = true;
  void Basculer(bool surModifies) {
    bool& coche = surModifies ? modifies : aJour;
    coche = !coche;
    if (!modifies && !aJour) (surModifies ? aJour : modifies) = true;
  }
  bool Montre(const TypeFichierWeb& f) const { return f.modifie ? modifies : aJour; }
};

}  // namespace vt
