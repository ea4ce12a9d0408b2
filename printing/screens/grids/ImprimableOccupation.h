#pragma once
// The occupation print: a resource's weekly grid with no course, whose
// cells show its unavailabilities (red), its wishes (green), solid when they
// cover every printed week and striped otherwise, and the places where it
// is occupied (a room group's count of occupations, else a bold "T").

#include <memory>

#include "printing/product/ImprimableEmploi.h"

namespace vt {

class TImprimableOccupation : public TImprimableEmploi {
 public:
  TImprimableOccupation(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source);

  // Title, frame, marks and foot; never a course, never a footnote, and an
  // empty grid is printed too.
  bool ImprimerBloc(TBlocImpression& bloc, bool debutPage) override;
  void DessinerCours(TCoursDansGrille&, QPainter&, const TRectImp&) override {}
  void DessinerDisponibilites(bool horairesEnLignes, bool premierPassage, TMatriceDisponibilites* matrice,
                              TBlocImpression& bloc) override;
  void DimensionnerComplement(TBlocImpression&, int32_t& hauteur, int32_t& nombre) override {
    hauteur = 0;
    nombre = 0;
  }
};

}  // namespace vt
