#include "app/SerieModifications.h"

#include <cstdint>
#include <utility>

#include "data/commun/TableEntite.h"
#include "data/ressources/VisibiliteCours.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "foundation/values/Indices.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {
namespace {

// Whether the course refreshed last belongs to the sheet: only that answer
// decides whether the sheet is shown again at the close.
bool& DernierCoursDansLaFiche() {
  static bool dansLaFiche = false;
  return dansLaFiche;
}

bool LireCoursCourant(uint32_t cours) { return XiCours && cours != 0 && XiLire(XiCours, cours); }

// One changed course, the course table's position kept. `famille` is off
// for a son whose father is listed too: the father's refresh carries the
// family's extraction mark.
void ActualiserCoursDeLaSerie(uint32_t cours, bool famille) {
  TPositionXi position(XiCours);
  // Its blocks are taken out of the shown grids and put back as it now is.
  ActualiserCoursDansGrilles(cours, false);
  ActualiserCoursDansGrilles(cours, true);
  if (famille) CocherCours(cours, CoursExtrait(cours), true);
  if (LireCoursCourant(cours)) MettreAJourVisibiliteCoursEtFils();
  if (const auto& trier = PortAffichagesCours().ActualiserClesTriCours) trier(cours);
  if (LireCoursCourant(cours)) ActualiserVisibiliteCoursCourant();
  DernierCoursDansLaFiche() = ContientIndice(FicheCours().Cours, cours);
}

// Once per series: the displays of the sheet's courses, then the sheet.
void ActualiserAffichagesDeLaSerie() {
  TCardinalDynArray cours;
  IndicesVersTableau(FicheCours().Cours, cours);
  ActualiserAffichagesCours(cours, false);
  if (DernierCoursDansLaFiche()) ReafficherFicheCours();
  DernierCoursDansLaFiche() = false;
}

}  // namespace

void DebuterSerieModifications() { ViderCoursModifies(); }

void TerminerSerieModifications() { ActualiserCoursModifies(); }

void InstallerSerieModifications() {
  TypePortOccupation port = PortOccupation();
  if (!port.ActualiserCours) port.ActualiserCours = ActualiserCoursDeLaSerie;
  if (!port.ActualiserAffichages) port.ActualiserAffichages = ActualiserAffichagesDeLaSerie;
  InstallerPortOccupation(std::move(port));
}

}  // namespace vt
