#pragma once
// How the catalogue declares a kind's columns from a table, shared by the
// sources of this folder that each hold the tables of some kinds.

#include <cstdint>
#include <vector>

#include "exchange/export/rules/LignesExport.h"
#include "exchange/files/ChampsImportExport.h"
#include "exchange/importchecks/ImportEnCours.h"

namespace vt::catalogue {

inline constexpr int32_t T = TCF_Texte, E = TCF_Entier, R = TCF_Reel, D = TCF_Date;
// Not in that direction.
inline constexpr int32_t __ = -1;

using L = TLigneImport;

// One column: the long name is the text of its key, or, for an occupation
// column, the texts of both keys joined by " - ". The width counts on export
// only; an import routine only for an imported column.
struct TColonneCatalogue {
  int32_t numero;
  const char* nom;
  const char* cleCourte;
  const char* cleLongue;
  int32_t type;
  int32_t largeur;
  int32_t positionImport;
  int32_t positionExport;
  TFonctionColonne import = {};
  const char* cleLongue2 = nullptr;
};

// Each column in both directions, import or export only, as its positions
// say; its export routine is the walk's value of its short-name key.
void Declarer(TDonneeImportExport& donnee, TypeDonneeExport genre, const std::vector<TColonneCatalogue>& colonnes);


}  // namespace vt::catalogue
