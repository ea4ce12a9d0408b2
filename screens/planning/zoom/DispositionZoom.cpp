/*
 * Computes where the zoomed timetable's grids, message and choice control go, decides which choice
 * a narrow monitor refuses, and maps grid codes to filters. The geometry depends on its arguments
 * alone, while EtatZoom is the one shared state here. TestFiltre reads through FiltreDuCode, so
 * both agree on the codes.
 */
#include "foundation/object/InstanceStatique.h"
#include "screens/planning/zoom/DispositionZoom.h"
#include "ui/lists/tabs/ClassesLargeur.h"

#include <algorithm>

namespace vt {

int32_t LargeurAffichageZoom(int32_t classe) { return LargeurFicheSelonClasse(classe); }

TDispositionZoom DisposerZoom(QSize panneau, QSize choix, int32_t nombre) {
  // Any count is brought into 1 to 4 first, so the switch and the loop below stay inside the
  // four-element arrays.
  nombre = std::clamp(nombre, 1, 4);
  TDispositionZoom d;
  const int32_t l = panneau.width(), h = panneau.height();
  d.Choix = QPoint(l - choix.width() - 10, h - choix.height() - 1);
  // With an 800 x 600 panel, a 200 x 25 choice and four grids, 570 pixels stay free: each grid is
  // 397 x 285, the second column starts at 399 and the second row at 287.
  const int32_t hauteurLibre = h - choix.height() - 5;
  const int32_t w = nombre == 1 ? l - 3 : l / 2 - 3;
  const int32_t hg = nombre == 4 ? hauteurLibre / 2 : hauteurLibre;
  const int32_t largeurMessage = nombre == 1 ? l - 4 : (l - 4) / 2;
  const int32_t hauteurMessage = 60;
  const int32_t hautMessage = nombre == 4 ? (hauteurLibre - hauteurMessage) / 4 : (hauteurLibre - hauteurMessage) / 2;
  d.Message = QRect(2, std::max(0, hautMessage), std::max(0, largeurMessage), hauteurMessage);
  d.Grilles[0] = QRect(0, 0, std::max(0, w), std::max(0, hg));
  d.Visibles[0] = true;
  switch (nombre) {
    case 2:
      d.Grilles[1] = QRect(w + 2, 0, w, hg);
      break;
    case 3:
      // The left grid keeps the full height while the two on the right share it.
      d.Grilles[1] = QRect(w + 2, 0, w, hg / 2);
      d.Grilles[2] = QRect(w + 2, hg / 2 + 2, w, hg / 2);
      break;
    case 4:
      d.Grilles[1] = QRect(w + 2, 0, w, hg);
      d.Grilles[2] = QRect(0, hg + 2, w, hg);
      d.Grilles[3] = QRect(w + 2, hg + 2, w, hg);
      break;
    default: break;
  }
  for (int32_t i = 1; i < nombre; ++i) d.Visibles[size_t(i)] = true;
  return d;
}

std::string RefusChoixZoom(int32_t largeurEcran, int32_t choix) {
  if (largeurEcran <= 640) {
    if (choix == 1) return EcrAffGrilleZoomAffichageAccessibleEn800600.Texte();
    if (choix >= 2) return EcrAffGrilleZoomAffichageAccessibleEn1024768.Texte();
  } else if (largeurEcran <= 800 && choix >= 2) {
    return EcrAffGrilleZoomAffichageAccessibleEn1024768.Texte();
  }
  return {};
}

VT_INSTANCE_STATIQUE(EtatZoom, TEtatZoom)

bool* FiltreDuCode(TFiltresZoom& f, uint8_t code) {
  switch (code) {
    case 2: return &f.Composantes;
    case 3: return &f.Parties;
    case 4: return &f.Classes;
    default: return nullptr;
  }
}

bool TestFiltre(const TFiltresZoom& f, uint8_t code) {
  // The cast only lets the lookup be shared: nothing is written, and a code without a filter
  // answers false.
  const bool* b = FiltreDuCode(const_cast<TFiltresZoom&>(f), code);
  return b && *b;
}

}  // namespace vt
