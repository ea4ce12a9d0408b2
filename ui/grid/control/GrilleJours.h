#pragma once
// The day grid of the dialogs that paint places (the course creation's
// constraints, the resource extraction's occupation): one column per working
// day, one row per place of a day, every cell in view, the days' names above
// and the hours beside, lines in light grey whatever the skin, no selection.

#include <QStringList>
#include <algorithm>
#include <cstdint>

namespace vt {

class TQLCustomGrille;

struct TypeMesuresGrilleJours {
  // The smallest cell: the grid scrolls its places when it is lower.
  int32_t largeurCellule = 78, hauteurCellule = 20;
  int32_t epaisseurTitreColonnes = 20, epaisseurTitreLignes = 45;
  // The places of an hour: each hour's title stands on the line where its
  // first place starts, the lines within an hour drawn short.
  int32_t placesParHeure = 1;
};

// The rows are the hours' titles, one per place (empty between the hours),
// each drawn astride the line above its place.
void InitialiserGrilleJours(TQLCustomGrille& g, const QStringList& jours, const QStringList& heures,
                            const TypeMesuresGrilleJours& mesures = {});

// The width the grid asks to show every day at its smallest cell, its bar
// included.
int32_t LargeurGrilleJours(const TQLCustomGrille& g, const TypeMesuresGrilleJours& mesures = {});

}  // namespace vt
