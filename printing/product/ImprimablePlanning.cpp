/*
 * Draws the slanted grey background texts of planning grids, such as those of public holidays. The
 * grid calls in with a block and its useful coordinates; the code picks the cells of a day, asks
 * the source for that day's text and hands the rectangle to the stacking routine. That routine
 * fits the font once, then repeats the text over long rectangles at a step derived from its width.
 * Grids that chain several days and grids of one day follow separate paths.
 */
#include "printing/product/ImprimablePlanning.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <bit>

#include "base/temps/Grille.h"
#include "printing/product/EtatPeintre.h"

namespace vt {

// A null source falls back to the teachers' genre, so reading the genre does not dereference it.
TImprimablePlanning::TImprimablePlanning(TRapport& rapport, std::unique_ptr<TJoursGrilles> source)
    : TImprimablePlanning(rapport, std::move(source), source ? source->Genre : kPlanningEnseignants) {}

TImprimablePlanning::TImprimablePlanning(TRapport& rapport, std::unique_ptr<TJoursGrilles>&& source,
                                         uint8_t genre)
    // The genre is read before the source moves (a reference until here).
    : TImprimableGrilleVT(rapport, std::move(source), std::make_unique<TOptionsImprimablePlanning>(genre)) {}

// Changes the painter's font and pen without restoring them; the caller saves the state. An empty
// rectangle or text returns before the painter is touched.
std::vector<TRectImp> TImprimablePlanning::DessinerTexteEnPiles(QPainter& p, const TRectImp& r,
                                                                const TRectImp& ajustement,
                                                                const std::string& texte) {
  std::vector<TRectImp> dessines;
  if (r.EstVide() || texte.empty()) return dessines;
  const QString t = QString::fromStdString(texte);
  QFont f = p.font();
  f.setBold(true);
  f.setItalic(false);
  // 200 points at the device's resolution, lowered below to fit.
  const int32_t dpi = p.device() ? std::max(p.device()->logicalDpiY(), 1) : 96;
  // At 96 dpi this gives 266 pixels. The font has to be set on the painter before the fitting
  // below, which works from the painter.
  f.setPixelSize(200 * dpi / 72);
  p.setFont(f);
  p.setPen(CouleurImp(0xC0C0C0));
  // Qt refuses a pixel size of zero or less, hence the absolute value and the floor of one.
  f.setPixelSize(std::max(std::abs(TDessinImp::HauteurPoliceInclinee(p, ajustement, 45, t)), 1));
  p.setFont(f);
  auto ecrire = [&](const TRectImp& x) {
    TDessinImp::EcrireTexteIncline(p, x, 45, t);
    dessines.push_back(x);
  };
  ecrire(r);
  const int32_t w = TDessinImp::LargeurTexte(p, t);
  // The step is measured with the fitted font: the text's width plus a quarter as a gap, so 100
  // gives 125.
  const int32_t c = w + w / 4;
  if (c <= 0) return dessines;
  // Copies in bands of height c up a column, the band passing the top cut.
  auto pile = [&](int32_t gauche, int32_t droite) {
    if (r.Hauteur() <= c) return;
    // With a rectangle from 0 to 300 and a step of 125, the bands are 50 to 175, then 0 to 50, the
    // last one cut at the top.
    for (int32_t bas = r.Bas - c; bas > r.Haut; bas -= c) ecrire({gauche, std::max(bas - c, r.Haut), droite, bas});
  };
  if (r.Largeur() > c) {
    pile(r.Gauche, r.Droite);
    // For a width of 300 and a step of 125, further columns run from 125 to 250 and from 250 to
    // 300.
    for (int32_t e = 1; r.Gauche + e * c <= r.Droite; ++e) {
      const int32_t gauche = r.Gauche + e * c, droite = std::min(r.Gauche + (e + 1) * c, r.Droite);
      // When the width is an exact multiple of the step, the last column would start on the right
      // edge with no width.
      if (droite <= gauche) break;
      ecrire({gauche, r.Haut, droite, r.Bas});
      pile(gauche, droite);
    }
  } else {
    pile(r.Gauche, r.Droite);
  }
  return dessines;
}

void TImprimablePlanning::DessinerTextesFond(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& c) {
  QPainter& p = PeintreDuBloc(bloc);
  const TEtatPeintreSauve etat(p);
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  TJoursGrilles& source = SourcePlanning();
  const int32_t nt = c.NombreTranches(), nh = c.NombreHoraires();
  if (nt <= 0 || nh <= 0) return;
  auto rect = [&](int32_t premier, int32_t nombre) {
    // Turns a run of horaires into cells, as rows or as columns depending on the layout, across
    // the full set of tranches. The column index starts at 1 in both layouts.
    return horairesEnLignes ? bloc.RectCellules(premier, 1, nt, nombre) : bloc.RectCellules(0, premier + 1, nombre, nt);
  };
  if (!o.JoursEnchaines()) {
    const std::vector<uint32_t> jours = PositionsJoursOuvres(source.Jours());
    // Without chained days, a text is drawn only if the grid has exactly one open day and that day
    // is a holiday.
    if (jours.size() != 1 || !source.JourFerieDansLaGrille(jours.front())) return;
    const std::string texte = source.TexteFond(0, jours.front(), o);
    if (texte.empty()) return;
    const TRectImp r = rect(0, nh);
    TRectImp ajustement = r;
    // Only the font fitting uses this shorter box, at most a quarter of the block's height: 200
    // for a block of 800. The text is still stacked over the full rectangle.
    ajustement.Bas = ajustement.Haut + std::min(r.Hauteur(), bloc.Rect().Hauteur() / 4);
    DessinerTexteEnPiles(p, r, ajustement, texte);
    return;
  }
  c.ParJours(0, [&](int32_t debut, int32_t i) {
    const std::string texte = source.TexteFond(0, c.Jour(0, debut), o);
    if (!texte.empty()) {
      // Both bounds are inclusive: horaires 4 to 7 make 4 cells. The font is fitted to this day's
      // own rectangle, so its size may differ from one day to another.
      const TRectImp r = rect(debut, i - debut + 1);
      DessinerTexteEnPiles(p, r, r, texte);
    }
  });
}

}  // namespace vt
