/*
 * Keeps the editing mode, the replaced resource and the extraction sheet in file-wide variables,
 * and answers the sheet the mode designates. A guard saves the first two when built and writes
 * them back when destroyed, so nested guards must end in reverse order.
 */
#include "screens/courses/creation/ContexteEdition.h"

#include <memory>

#include "domain/fiche/FicheCours.h"

namespace vt {

namespace {
TypeModeFiche mode = TypeModeFiche::Cours;
uint32_t remplacee = 0;
TypeFicheCours* extraction = nullptr;
}  // namespace

TypeModeFiche ModeFiche() noexcept { return mode; }

TGardeModeFiche::TGardeModeFiche(TypeModeFiche m) : avant_(mode), remplacee_(remplacee) {
  mode = m;
  // Under a new guard, editing starts as a plain addition.
  remplacee = 0;
}

TGardeModeFiche::~TGardeModeFiche() {
  mode = avant_;
  remplacee = remplacee_;
}

TypeFicheCours& FicheCreation() {
  static std::unique_ptr<TypeFicheCours> fiche = std::make_unique<TypeFicheCours>();
  return *fiche;
}

void InstallerFicheExtraction(TypeFicheCours* fiche) noexcept { extraction = fiche; }

TypeFicheCours& FicheDuMode() {
  if (mode == TypeModeFiche::Creation) return FicheCreation();
  if (mode == TypeModeFiche::Extraction && extraction) return *extraction;
  return FicheCours();
}

uint32_t RessourceRemplacee() noexcept { return remplacee; }
void SetRessourceRemplacee(uint32_t ressource) noexcept { remplacee = ressource; }

}  // namespace vt
