#pragma once
// Footnotes drawn on a page: on one line (under a grid) or wrapped in the
// text column of a two-column block (numbers in column 0).

#include <QPainter>

#include "printing/Rapport.h"
#include "printing/rules/grille/Renvois.h"

namespace vt {

// The footnote font (name and wanted size), regular, black.
void PoliceRenvois(QPainter& p, const TPoliceImpression& police);
// One-line width of footnote n.
int32_t LargeurRenvoi(const TRenvoisCoursGrille& g, uint32_t n, QPainter& p, const TPoliceImpression& police);
void DessinerRenvoiSurLigne(const TRenvoisCoursGrille& g, uint32_t n, QPainter& p, const TPoliceImpression& police,
                            TRectImp r);
// Draws (or, with mesure, only counts) footnote n from line ligne, clipped
// to the block; ligne ends on its last line.
void DessinerRenvoi(const TRenvoisCoursGrille& g, uint32_t n, TBlocImpression& bloc, const TPoliceImpression& police,
                    int32_t& ligne, bool mesure);
// The lines footnote n takes from line ligne.
int32_t NombreLignesRenvoi(const TRenvoisCoursGrille& g, uint32_t n, TBlocImpression& bloc,
                           const TPoliceImpression& police, int32_t ligne);
// The group's title in bold (with the "suite" mention when it resumes), cut
// into lines at the block's width; each line is written vertically centred
// in the two lines that start at its own, so that a title of t lines stands
// over t + 1 lines. ligne moves on by t; with mesure nothing is drawn.
void TitreRenvois(const TRenvoisCoursGrille& g, TBlocImpression& bloc, int32_t& ligne, bool suite, bool mesure);
// The number of lines t of the title.
int32_t LignesTitreRenvois(const TRenvoisCoursGrille& g, TBlocImpression& bloc, bool suite);

}  // namespace vt
