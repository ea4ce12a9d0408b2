#pragma once
// The editing context of the course sheets: which sheet the editing routines
// work on (the course sheet, the creation sheet while the creation dialog is
// open, the extraction sheet while the extraction dialog works) and the
// resource of the row being replaced. A dialog sets its mode through the
// guard, which puts the previous mode and replaced resource back on every way
// out (a throw or a nested dialog included), so that the course sheet's
// editing never stays pointed at another sheet.

#include <cstdint>

namespace vt {

class TypeFicheCours;

enum class TypeModeFiche : uint8_t { Cours = 0, Creation = 1, Extraction = 3 };

TypeModeFiche ModeFiche() noexcept;

class TGardeModeFiche {
 public:
  explicit TGardeModeFiche(TypeModeFiche mode);
  ~TGardeModeFiche();
  TGardeModeFiche(const TGardeModeFiche&) = delete;
  TGardeModeFiche& operator=(const TGardeModeFiche&) = delete;

 private:
  TypeModeFiche avant_;
  uint32_t remplacee_;
};

// The sheet of the creation dialog, made on first use, kept to the end.
TypeFicheCours& FicheCreation();
// The extraction screen hands its sheet over while it works; nullptr: none.
void InstallerFicheExtraction(TypeFicheCours* fiche) noexcept;
// The sheet of the mode (the course sheet when the extraction gave none).
TypeFicheCours& FicheDuMode();

// The resource of the row being replaced; 0 when adding.
uint32_t RessourceRemplacee() noexcept;
void SetRessourceRemplacee(uint32_t ressource) noexcept;

}  // namespace vt
