#pragma once
// What the zoomed timetable decides without widgets: its width by size
// class, where its one to four grids go, which zoom choice the monitor
// refuses, and the state kept from one opening to the next.

#include <QRect>
#include <QSize>
#include <array>
#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrAffGrilleZoomAffichageAccessibleEn800600,
         "Cet affichage n'est accessible qu'avec une résolution d'écran d'au moins 800 x 600.")
VT_TEXTE(EcrAffGrilleZoomAffichageAccessibleEn1024768,
         "Cet affichage n'est accessible qu'avec une résolution d'écran d'au moins 1024 x 768.")

// The preferred width of the display by size class 1..7 (out of range:
// the nearest class).
int32_t LargeurAffichageZoom(int32_t classe);

// Where the grids, the message and the zoom choice go in the panel.
struct TDispositionZoom {
  std::array<QRect, 4> Grilles{};
  std::array<bool, 4> Visibles{};
  QRect Message;
  QPoint Choix;
};
// nombre: 1 to 4 grids (clamped).
TDispositionZoom DisposerZoom(QSize panneau, QSize choix, int32_t nombre);

// The message key that refuses zoom choice `choix` (0..3 for 1..4 grids)
// on a monitor `largeur` pixels wide; empty when allowed.
std::string RefusChoixZoom(int32_t largeurEcran, int32_t choix);

// What a grid showed: its grid code (0 none, 1 teacher, 2 group, 3 diploma,
// 4 TD or option, 5 room, 6 student) and its resource or student.
struct TContenuGrilleZoom {
  uint8_t Code = 0;
  uint32_t Ressource = 0;
  friend bool operator==(const TContenuGrilleZoom&, const TContenuGrilleZoom&) = default;
};

// Kept until the program stops: the zoom choice and what each grid showed
// when the display was last closed.
struct TEtatZoom {
  int32_t Choix = 0;
  std::array<TContenuGrilleZoom, 4> Grilles{};
};
TEtatZoom& EtatZoom();

// The three filters of related courses: true leaves the related resources'
// courses out (a TD or option and its diploma; a diploma and its parts; a
// group and its components).
struct TFiltresZoom {
  bool Classes = false;
  bool Parties = false;
  bool Composantes = false;
  friend bool operator==(const TFiltresZoom&, const TFiltresZoom&) = default;
};
// The filter a grid code flips: 2 components, 3 parts, 4 classes; null for
// other codes.
bool* FiltreDuCode(TFiltresZoom& filtres, uint8_t code);
bool TestFiltre(const TFiltresZoom& filtres, uint8_t code);

}  // namespace vt
