#pragma once
// The detail of what the export to Verdane writes for one course: the course
// is cut week by week as the export cuts it, inside a transaction that is
// always rolled back, and each cut becomes one row with its date or weeks,
// duration, subject, classes, teachers and, when it does not go out, why.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(EcrAffCoursDetailExportVERDANENonExporteVERDANE, "Non exporté vers Verdane :")
VT_TEXTE(EcrListeCoursCoursNonPlacePasKVD, "cours non placé, pas d'emploi du temps")
VT_TEXTE(EcrListeCoursIlNeContientAucunEleve, "il ne contient aucun élève")
VT_TEXTE(EcrListeCoursIlNeContientAucunProfesseur, "il ne contient aucun professeur")
VT_TEXTE(EcrListeCoursCoursSeulementService, "Exporté pour les services uniquement :")

// One row: one cut of the course.
struct TypeAffichageDetailExportVerdane {
  uint32_t cours = 0;
  TDateTime date = 0;           // of the cut's first occurrence
  int32_t premiereSemaine = 0;
  std::string duree;
  std::string quand;            // weekday, date and start hour; the weeks when not placed
  std::string matiere;
  std::string classes;          // classes, TD groups and options
  std::string professeurs;
  std::string raisons;
  bool nonExporte = false;      // the diagnosis is blocking
  bool seulementService = false;  // not placed, exported for the services only
};

// The rows by number (from 1, freed numbers taken again), read in the order
// of date then first week.
class TAffichageDetailExportVerdane {
 public:
  uint32_t Ajouter(const TypeAffichageDetailExportVerdane& ligne);
  void Supprimer(uint32_t numero);
  void Vider();
  size_t Nombre() const noexcept { return ordre_.size(); }
  // The row of that rank (0-based) in the sorted order.
  const TypeAffichageDetailExportVerdane& Ligne(size_t rang) const { return lignes_[ordre_[rang] - 1]; }
  uint32_t Numero(size_t rang) const { return ordre_[rang]; }

 private:
  std::vector<TypeAffichageDetailExportVerdane> lignes_;
  std::vector<bool> libres_;
  std::vector<uint32_t> ordre_;
};

// The labels of the rows in the user's display formats; the windows fill
// them, the names stand in until then.
struct TypeLibellesDetailVerdane {
  std::function<std::string(uint32_t matiere)> Matiere;
  std::function<std::string(uint32_t ressource)> Ressource;
};
TypeLibellesDetailVerdane& LibellesDetailVerdane();

// Why a cut does not go out, from its diagnosis; empty when it does.
std::string RaisonsExportVerdane(uint16_t diagnostic);
// The row of an existing course, added to the rows; false for no course.
bool AjouterDetailExportVerdane(TAffichageDetailExportVerdane& lignes, uint32_t cours);

// The rows of a course's cuts; informationVisible as soon as one row is
// for the services only. False, with no row, when the course does not exist,
// is not exported or its diagnosis is blocking. The base is left as it was.
bool RemplirDetailExportVerdane(TAffichageDetailExportVerdane& lignes, uint32_t cours, bool& informationVisible);
// The rows of those courses (the information shown as soon as one of them
// is for the services only).
void AfficherCoursDetailExportVerdane(TAffichageDetailExportVerdane& lignes, const TCardinalDynArray& cours,
                                      bool& informationVisible);

}  // namespace vt
