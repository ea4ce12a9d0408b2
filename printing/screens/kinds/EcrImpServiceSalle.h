#pragma once
// The teaching-services tables as the services displays of the tabs computed
// them, for the service prints (ImpressionServices.h): they reach the prints
// through `PortServicesImprimes`, which the services displays fill; while it
// gives no line the prints refuse to open, telling there is nothing to print.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImpServiceSalleTitreFenetre, "Impression du service des salles")
VT_TEXTE(EcrImpServiceSalleTitrePage, "Service des salles")

// One line of a services table: its level (0 to 3) and its cell texts by
// column identifier.
struct TLigneServiceImprimee {
  int32_t Niveau = 0;
  std::map<std::string, std::string> Textes;
};
// A family whose sub-families the teachers' services show as columns.
struct TFamilleServiceImprimee {
  uint32_t Numero = 0;
  std::string Nom;
  std::vector<std::pair<uint32_t, std::string>> SousFamilles;  // in name order
};
struct TTableServicesImprimee {
  std::string Debut, Fin;  // the period shown by the services display
  std::vector<TLigneServiceImprimee> Lignes;
  // The totals line's texts by column identifier (the teachers' services).
  std::map<std::string, std::string> Totaux{};
  // The column of the second grouping: for the teachers 2 the subject, 4 the
  // diploma; for the subjects 3 the teacher, 4 the diploma (0: the first
  // named).
  int32_t SecondRegroupement = 0;
  bool AvecMatiere = true;     // the subjects' table has a subject level
  bool Ponderations = false;   // the weighting column shows weightings, not gaps
  std::vector<TFamilleServiceImprimee> Familles{};  // the teachers' family columns
};
struct TPortServicesImprimes {
  // By resource genre (teachers, rooms, diplomas); nothing while no display
  // filled it.
  std::function<TTableServicesImprimee(TypeGenreRessource genre)> Table;
  // The subjects' table.
  std::function<TTableServicesImprimee()> Matieres;
};
TPortServicesImprimes& PortServicesImprimes();
// The lines of the table the port gives for the genre (none without port).
TTableServicesImprimee TableServicesImprimee(TypeGenreRessource genre);
TTableServicesImprimee TableServicesMatieresImprimee();

}  // namespace vt
