#include "ui/grid/control/GrilleJours.h"

#include <QColor>

#include "ui/grid/control/GrilleSkinnee.h"

namespace vt {

void InitialiserGrilleJours(TQLCustomGrille& g, const QStringList& jours, const QStringList& heures,
                            const TypeMesuresGrilleJours& m) {
  g.SetGrilleOption(go_NoSelection);
  g.SetEpaisseurTitreColonnes(m.epaisseurTitreColonnes);
  g.SetEpaisseurTitreLignes(m.epaisseurTitreLignes);
  // The painted colours read against a light grey, not the skin's lines.
  g.SetLinesColor(QColor(192, 192, 192));
  g.SetForceLinesColor(true);
  const auto nombreJours = int32_t(jours.size()), places = int32_t(heures.size());
  g.SetColCount(nombreJours);
  g.SetRowCount(places);
  g.SetVisibleCol(std::max(nombreJours, 1));
  g.SetVisibleRow(std::max(places, 1));
  g.SetMinColWidth(m.largeurCellule);
  g.SetMinRowHeight(m.hauteurCellule);
  g.SetTitreColonnes(jours);
  g.SetTitreLignes(heures);
  // A title under its line would name the place below the one it times.
  g.SetTitreLignesTransparent(true);
  g.SetVertCadreAdjust(caRight);
  g.SetCellulesParLigne(std::max(m.placesParHeure, 1));
}

int32_t LargeurGrilleJours(const TQLCustomGrille& g, const TypeMesuresGrilleJours& m) {
  return m.epaisseurTitreLignes + m.largeurCellule * g.ColCount() + 4 + g.LargeurAscenseurVertical();
}

}  // namespace vt
