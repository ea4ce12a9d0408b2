/*
 * Prints a weekly grid of states in place of courses. ImprimerBloc prepares the grid data, then
 * draws title, grid, days and foot in that order, while DessinerDisponibilites turns each cell of
 * the availability matrix into fills, stripes and a short text. The choice of marks is left to the
 * rules in the occupation namespace; this code only paints their answer.
 */
#include "printing/screens/grids/ImprimableOccupation.h"

#include <algorithm>

#include "printing/DessinImp.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"

namespace vt {

namespace {
constexpr uint32_t kRouge = 0x0000FF, kVert = 0x008000;  // $BBGGRR
}

TImprimableOccupation::TImprimableOccupation(TRapport& rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableEmploi(rapport, std::move(source)) {}

bool TImprimableOccupation::ImprimerBloc(TBlocImpression& bloc, bool) {
  auto& o = OptionsEmploi();
  QPainter& p = PeintreDuBloc(bloc);
  std::unique_ptr<TCoursDansGrille> cours = Sources().CreerCoursDansGrille(o);
  // The grid is filled, then calculated, and only then are its coordinates taken for the drawing
  // below.
  cours->Remplir(o, false);
  cours->Calculer(o);
  TCoordsUtilesGrille& c = cours->Coordonnees();
  bloc.Reinitialiser();
  TDessinImp::RemplirRectangleElargi(p, bloc.Rect(), 10, 0xFFFFFF);
  AppliquerPolice(bloc);
  ImprimerTitreGrille(bloc);
  const bool pied = !o.PiedGrilles.empty();
  // Room for one foot line must be reserved before the grid is drawn. It is set back to 0 after
  // the foot, so the reserve does not linger in the block.
  if (pied) bloc.HauteurReservee = HauteurLignesCommentaire(1);
  DessinerGrille(bloc, c);
  DessinerJours(bloc, c);
  if (pied) {
    bloc.PasserZoneReservee();
    ImprimerPied(bloc, *cours);
    bloc.HauteurReservee = 0;
  }
  Sources().NoterPage(Rapport().NombrePages());
  Rapport().AvancerProgression(1);
  return true;
}

void TImprimableOccupation::DessinerDisponibilites(bool horairesEnLignes, bool premierPassage,
                                                   TMatriceDisponibilites* matrice, TBlocImpression& bloc) {
  if (!matrice || !premierPassage) return;
  QPainter& p = PeintreDuBloc(bloc);
  // The size of this one cell serves to work out the stripes of the whole matrix. Index 1 skips
  // the header place, as the + 1 does below.
  const TRectImp premiere = bloc.RectCellule(0, 1);
  const int32_t w = premiere.Largeur(), h = premiere.Hauteur();
  const uint8_t disponibilites = OptionsEmploi().RenduGrille.Disponibilites;
  for (int32_t r = 0; r < matrice->NombreLignes(); ++r)
    for (int32_t i = 0; i < matrice->NombreColonnes(); ++i) {
      const auto* cellule = dynamic_cast<const TDisponibilitesImp*>(&matrice->Cellule(r, i));
      if (!cellule) continue;
      occupation::TypeCelluleOccupation etat{cellule->Present(0), cellule->Complet(0), cellule->Present(1),
                                             cellule->Complet(1)};
      // Only cells of this more specific type carry a count; for the others both fields keep their
      // initial values.
      if (const auto* occupee = dynamic_cast<const TDisponibilitesOccupationImp*>(cellule)) {
        etat.Nombre = occupee->Nombre;
        etat.Plusieurs = occupee->Plusieurs;
      }
      const occupation::TypeRayures rayures = occupation::Rayures(w, h, horairesEnLignes, r, i);
      const occupation::TypeMarqueCellule m = occupation::Marque(etat, disponibilites, rayures);
      // Matrix indices swap when the hours run along the lines: r = 2, i = 5 gives RectCellule(5,
      // 3), otherwise RectCellule(2, 6).
      const TRectImp rect = horairesEnLignes ? bloc.RectCellule(i, r + 1) : bloc.RectCellule(r, i + 1);
      // Kind 1 fills the cell, kind 2 stripes it, and any other value draws nothing.
      auto marquer = [&](uint8_t genre, int32_t phase, uint32_t couleur) {
        if (genre == 1)
          TDessinImp::RemplirRectangle(p, rect, couleur);
        else if (genre == 2)
          TDessinImp::Hachurer(p, rect, phase, rayures.Epaisseur, couleur, rayures.Periode);
      };
      // The wish is painted second, so where both marks cover the same pixels the green lies over
      // the red.
      marquer(m.Indisponibilite, m.PhaseIndisponibilite, kRouge);
      marquer(m.Voeu, m.PhaseVoeu, kVert);
      if (m.Texte.empty()) continue;
      p.save();
      QFont f = p.font();
      if (!Options().Police.Nom.empty()) f.setFamily(QString::fromStdString(Options().Police.Nom));
      // Qt needs a pixel size above zero, hence the floor of 1.
      f.setPixelSize(std::max(Options().Police.TailleSouhaiteePixels(), 1));
      f.setBold(m.Gras);
      f.setItalic(false);
      p.setFont(f);
      p.setPen(Qt::black);
      TDessinImp::EcrireTexteLimite(p, rect, ".", true, kAlignCentre, kAlignCentre, 20,
                                    QString::fromStdString(m.Texte));
      // Gives the painter back its font and pen, so that one cell's bold text does not affect
      // later drawing.
      p.restore();
    }
}

}  // namespace vt
