#pragma once
// Where the selection dialog opens and how big it is: next to the control
// that asked, kept inside the main window, as tall as its rows allow.
// Rectangles are screen pixels (right and bottom exclusive).

#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "screens/selection/rules/GenresSelection.h"

namespace vt {

// The top once the dialog's height is known (step by step: 12 pixels above
// the control, never above the main window, moved to a third of the main
// window when it would pass its bottom). `hautActuel` is kept when the
// control's top is not above 0.
int32_t HautSelection(const TRect& controle, const TRect& principale, int32_t hauteur, int32_t hautActuel);
// The left: right of the control, else left of it, else 50 pixels inside
// the main window.
int32_t GaucheSelection(const TRect& controle, const TRect& principale, int32_t largeur);

struct TMesuresSelection {
  int32_t NombreLignes = 0;      // the list's row count
  int32_t HauteurLigne = 17;     // default row height
  int32_t PartieFixe = 0;        // filter panel + sort bar + "Nouveau" + bottom bar + 1
  int32_t HautDialogue = 0;      // screen top of the dialog
  TRect Principale;              // the main window
};

// Rows counted: at least 8, so that a short list keeps a usable height.
inline constexpr int32_t LignesMinimalesSelection = 8;
// Three rows plus the fixed part: the dialog never gets shorter.
int32_t HauteurMinimaleSelection(const TMesuresSelection& m);
// The client height wanted with adjustment.
int32_t HauteurClienteSelection(const TMesuresSelection& m);
// The form's width for these column widths: one pixel per column more, at
// least 200 when `auMoins200`, a vertical bar, two frames and 4.
int32_t LargeurSelection(const std::vector<int32_t>& colonnes, bool auMoins200, int32_t barre, int32_t cadre);

// The subject tick picker's height. `PartieFixe` is everything but the rows:
// two frames, the filter box's top and height, the sort bar, the buttons,
// the band and 8.
struct TMesuresSelectionMatieres {
  int32_t PartieFixe = 0;
  int32_t HauteurLigne = 17;
  int32_t NombreLignes = 0;
  int32_t HautFiche = 0;
  TRect Principale;
};
// Five rows: the user may not make it lower.
int32_t HauteurMinimaleMatieres(const TMesuresSelectionMatieres& m);
// The rows (at least five); past two thirds of the main window and its
// bottom, two thirds when that fits below the form's top, else down to 10
// above the main window's bottom when that leaves more than 150, else the
// minimum.
int32_t HauteurSelectionMatieres(const TMesuresSelectionMatieres& m);
// The first column's width once the columns (each + 1) are widened to 200:
// unchanged when they already reach it.
int32_t LargeurPremiereColonneMatieres(const std::vector<int32_t>& colonnes);

// The filter panel of a genre as laid out for an initialisation.
enum TypeCaseFiltre : uint8_t {
  CF_Cursus,
  CF_Capacite,
  CF_SiteCompatible,
  CF_Intervenant,
  CF_NonIntervenant,
  CF_ProfDeLaMatiere,
  CF_TypeAdequat,
};
struct TDispositionFiltres {
  bool Extrait = false;
  bool Separateur1 = false;
  bool Libre = false;
  bool Separateur2 = false;
  bool Uniquement = false;  // the label and the boxes below it
  std::vector<TypeCaseFiltre> Cases;
  bool Familles = false;
  int32_t Hauteur = 0;
  int32_t HauteurTri = 0;
  int32_t HauteurNouveau = 0;
};
inline constexpr int32_t HauteurCaseFiltre = 17;
inline constexpr int32_t HauteurSeparateurFiltre = 5;
TDispositionFiltres DisposerFiltres(const TypeSelectionDuGenre& options, bool avecNouveau, bool pourFicheCours,
                                    bool famillesExistent);

}  // namespace vt
