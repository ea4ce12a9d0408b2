/*
 * Draws a scaled sketch of a printed sheet from the panel's public properties. A paint goes
 * through Dessiner, which empties the rectangle lists, has DessinerFeuille fix the scale and the
 * rectangle inside the margins, then draws either label boxes or the header, the foot and one or
 * more grids. The later steps depend on the earlier ones: label sizes use the scale, and the
 * grid's height is what the header and foot leave free. The painter's font and pen are shared
 * state too, since the grids measure and draw with what PetitePolice last set.
 */
#include "printing/dialogs/ApercuFeuille.h"

#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "printing/DessinImp.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// A small font of that size: the platform's small raster font may be missing.
void PetitePolice(QPainter& p, int32_t taille, uint32_t couleur) {
  // The height is two pixels more than asked: 5 gives 7 pixels and 6 gives 8. The solid pen stays
  // on the painter and also serves the lines drawn next, which would otherwise keep the dotted
  // margin pen of DessinerFeuille.
  QFont f("Sans Serif");
  f.setPixelSize(std::max(taille + 2, 1));
  p.setFont(f);
  p.setPen(QPen(CouleurImp(couleur), 1, Qt::SolidLine));
}

// An empty list gives 0, so a legend without labels takes just its padding.
int32_t LargeurMax(const QFontMetrics& m, const QStringList& l) {
  int32_t w = 0;
  for (const QString& s : l) w = std::max(w, int32_t(m.horizontalAdvance(s)));
  return w;
}

}  // namespace

TQLSkinImpressionPrevi::TQLSkinImpressionPrevi(QWidget* parent) : TQLSkinPanel(parent) {
  LibellePiedDePage = Q(VclPreviPiedDePage);
  setFrameShadow(QFrame::Sunken);
}

// The strings are turned round in place, once per change, so the lists must be filled before the
// call; a list assigned later keeps its own order. Asking twice for the same value does not turn
// them back.
void TQLSkinImpressionPrevi::FixerSensLectureInverse(bool valeur) {
  if (valeur == sensInverse_) return;
  sensInverse_ = valeur;
  QStringList& l = Orientation == Ordonnee ? Items2 : Items1;
  std::reverse(l.begin(), l.end());
  update();
}

// The callback runs inside the paint, once the three rectangle lists are filled, so it can read
// where the grids, labels and courses were put.
void TQLSkinImpressionPrevi::paintEvent(QPaintEvent* e) {
  TQLSkinPanel::paintEvent(e);
  QPainter p(this);
  Dessiner(p);
  if (ApresDessin) ApresDessin(this);
}

// Sets echelle_, in pixels per unit of page length, and gives the rectangle inside the margins. A
// page without width or height returns false before any division, and Dessiner then draws nothing
// more.
bool TQLSkinImpressionPrevi::DessinerFeuille(QPainter& p, QRect& interieur) {
  if (LargeurPage == 0 || HauteurPage == 0) return false;
  int32_t l = 0, h = 0;
  // The sheet fills the height (or the width), then the other side when it
  // would not fit.
  auto parHauteur = [&] {
    h = height() - 6;
    echelle_ = double(h) / HauteurPage;
    l = int32_t(std::lround(LargeurPage * echelle_));
  };
  auto parLargeur = [&] {
    l = width() - 6;
    echelle_ = double(l) / LargeurPage;
    h = int32_t(std::lround(HauteurPage * echelle_));
  };
  // Six pixels are kept free, three on either side. For a page of 210 by 297 in a panel of 206 by
  // 303, the height gives scale 1 and a width of 210, but 216 would be needed; the width then
  // rules with 200 pixels, scale 0.952 and a height of 283.
  if (Format == Portrait) {
    parHauteur();
    if (width() < l + 6) parLargeur();
  } else {
    parLargeur();
    if (height() < h + 6) parHauteur();
  }
  const int32_t gauche = (width() - l) / 2, haut = (height() - h) / 2;
  feuille_ = QRect(gauche, haut, l, h);
  p.setPen(CouleurImp(CouleurFond));
  p.setBrush(CouleurImp(CouleurFond));
  p.drawRect(feuille_);
  // Without this the sheet's brush would fill the rounded label boxes and the time box of a sample
  // course, which are meant as outlines.
  p.setBrush(Qt::NoBrush);
  const int32_t x1 = gauche + int32_t(std::lround(MargeGauche * echelle_));
  const int32_t x2 = gauche + l - int32_t(std::lround(MargeDroite * echelle_));
  const int32_t y1 = haut + int32_t(std::lround(MargeHaut * echelle_));
  const int32_t y2 = haut + h - int32_t(std::lround(MargeBas * echelle_));
  // Built from two corners, both included: the width is x2 - x1 + 1, one more than the distance
  // between the margin lines.
  interieur = QRect(QPoint(x1, y1), QPoint(x2, y2));
  p.setPen(QPen(CouleurImp(CouleurMarge), 1, Qt::DotLine));
  p.drawLine(x2, haut, x2, haut + h);
  p.drawLine(gauche, y2, gauche + l, y2);
  p.drawLine(x1, haut, x1, haut + h);
  p.drawLine(gauche, y1, gauche + l, y1);
  return true;
}

// Gives back in haut and bas the vertical space left for the grids: seven pixels go to the header
// even when it has no text, and seven to the foot when PiedDePage is set. Text is placed by its
// baseline, hence the ascent added to each top.
void TQLSkinImpressionPrevi::DessinerEnteteEtPied(QPainter& p, const QRect& interieur, int32_t& haut, int32_t& bas) {
  haut = interieur.top() + 7;
  bas = interieur.bottom();
  PetitePolice(p, 5, CouleurFont);
  const QFontMetrics m(p.font());
  if (AfficheNomEtablissement) p.drawText(interieur.left(), interieur.top() + 1 + m.ascent(), Q(VclPreviEtablissement));
  QString droite;
  if (AfficheLaDate) droite += Q(VclPreviDate) + " ";
  if (AfficheLeNumeroPage) droite += Q(VclPreviPage) + " ";
  if (AfficheNomDeLabase) droite += Q(VclPreviBase) + " ";
  if (!droite.isEmpty())
    p.drawText(interieur.right() - m.horizontalAdvance(droite), interieur.top() + 1 + m.ascent(), droite);
  if (PiedDePage) {
    bas -= 7;
    // The text is shortened until it fits, and stays shortened.
    while (!LibellePiedDePage.isEmpty() && m.horizontalAdvance(LibellePiedDePage) > interieur.width() - 2)
      LibellePiedDePage.chop(1);
    // Centres the text in the band of seven pixels; a font taller than the band gives a negative
    // offset and sticks out on both sides.
    p.drawText(interieur.left() + 2, bas + (7 - m.height()) / 2 + m.ascent(), LibellePiedDePage);
  }
}

// The colouring choice decides whether the colour goes behind the text or into it; otherwise the
// text is black on the sheet. The fill comes first, then the time box, then the text, so that
// neither covers what follows. The painter's state is restored because the grid goes on with its
// own pen.
void TQLSkinImpressionPrevi::DessinerCours(QPainter& p, const QRect& r, uint32_t couleur) {
  p.save();
  uint32_t texte = 0;
  switch (CouleurCoursTemoin) {
    case PreviCouleurTexteSite:
    case PreviCouleurTexteMatiere: texte = couleur; break;
    case PreviCouleurFondSite:
    case PreviCouleurFondMatiere: p.fillRect(r, CouleurImp(couleur)); break;
    case PreviCouleurFondUni: p.fillRect(r, CouleurImp(CouleurFondUni)); break;
    default: break;
  }
  if (HorairesAffiches == PreviHorairesDansCours) {
    // A third of the course each way, in its upper left corner: 10 by 6 pixels for a course of 30
    // by 18, and at least one pixel for a tiny one.
    const QRect boite(r.left(), r.top(), std::max(r.width() / 3, 1), std::max(r.height() / 3, 1));
    p.fillRect(boite, Qt::white);
    p.setPen(CouleurImp(CouleurFont));
    p.drawRect(boite);
  }
  p.setPen(CouleurImp(texte));
  p.drawText(r, Qt::AlignCenter, "xx");
  p.restore();
  CoursTemoins.push_back(r);
}

// Draws title, legends, lines and sample courses inside the given rectangle, which is recorded
// before y moves down. Nine pixels go to the title and two stay free below.
void TQLSkinImpressionPrevi::DessinerGrille(QPainter& p, int32_t x, int32_t y, int32_t w, int32_t h) {
  Grilles.push_back(QRect(x, y, w, h));
  const QFontMetrics m(p.font());
  const QString titre = Q(VclPreviTitre) + " " + CommentaireTitre;
  p.save();
  p.setClipRect(QRect(QPoint(x + 2, y), QPoint(x + w - 2, y + h - 2)));
  p.drawText(x + (w - m.horizontalAdvance(titre)) / 2, y + m.ascent(), titre);
  p.restore();
  y += 9;
  const int32_t hg = h - 11;
  // Items1 are the days and Items2 the hours; the orientation decides which of them become
  // columns. The contour, legend and break settings below follow the days or hours, not the screen
  // direction.
  const bool abscisse = Orientation == Abscisse;
  const QStringList& colonnes = abscisse ? Items1 : Items2;
  const QStringList& lignes = abscisse ? Items2 : Items1;
  const int32_t L = LargeurMax(m, lignes) + 6, T = m.height() + 4;
  const int32_t cotes = int32_t(LegendeGauche) + int32_t(LegendeDroite);
  const int32_t hautBas = int32_t(LegendeHaut) + int32_t(LegendeBas);
  // Columns share the width left by the legends but never get narrower than their widest label
  // plus 6. With a width of 200, one legend of 30 and five columns, the share is 34; a label of 40
  // raises it to 46, and three whole columns are drawn. An empty list skips the division and its
  // loop.
  int32_t lc = colonnes.isEmpty() ? 0 : (w - cotes * L) / int32_t(colonnes.size());
  int32_t hl = lignes.isEmpty() ? 0 : (hg - hautBas * T) / int32_t(lignes.size());
  if (!colonnes.isEmpty()) lc = std::max(lc, LargeurMax(m, colonnes) + 6);
  if (!lignes.isEmpty()) hl = std::max(hl, int32_t(m.height()) + 4);
  const bool contourHautBas = abscisse ? AfficheContourJours : AfficheContourHoraires;
  const bool contourCotes = abscisse ? AfficheContourHoraires : AfficheContourJours;
  const int32_t gaucheCorps = x + (LegendeGauche ? L : 0), droiteCorps = x + w - (LegendeDroite ? L : 0);
  const int32_t hautCorps = y + (LegendeHaut ? T : 0), basCorps = y + hg - (LegendeBas ? T : 0);
  if (contourHautBas) {
    if (LegendeHaut) p.drawLine(gaucheCorps, y, droiteCorps, y);
    if (LegendeBas) p.drawLine(gaucheCorps, y + hg, droiteCorps, y + hg);
  }
  if (contourCotes) {
    if (LegendeGauche) p.drawLine(x, hautCorps, x, basCorps);
    if (LegendeDroite) p.drawLine(x + w, hautCorps, x + w, basCorps);
  }
  p.drawLine(x, basCorps, x + w, basCorps);
  p.drawLine(droiteCorps, y, droiteCorps, y + hg);
  p.drawLine(x, hautCorps, x + w, hautCorps);
  const bool accolees = TypeDessin == Planning && AvecGrillesAccolees;
  // Hour labels vanish when the times stand in the courses and become 1, 2, 3 in sequence mode;
  // day labels stay as given. The legend width is still measured on the full strings.
  auto libelle = [&](const QStringList& l, int32_t i, bool horaires) {
    if (horaires && HorairesAffiches == PreviHorairesDansCours) return QString();
    if (horaires && HorairesAffiches == PreviHorairesParSequence) return QString::number(i + 1);
    return l[i];
  };
  // Each rectangle is completed in two passes: the rows set top and bottom, the columns left and
  // right. A default QRect starts at 0 with right and bottom at -1, which is how the last loop
  // recognises one whose row or column was not drawn.
  QRect cours[4];
  // Rows.
  int32_t yl = hautCorps;
  for (int32_t i = 0; i < int32_t(lignes.size()) && yl < basCorps - 4 - m.height(); ++i, yl += hl) {
    if (i < 4) cours[i].setTop(yl + 1), cours[i].setBottom(yl + hl);
    const QString t = libelle(lignes, i, abscisse);
    if (LegendeGauche) p.drawText(QRect(x, yl, L, hl), Qt::AlignCenter, t);
    if (LegendeDroite) p.drawText(QRect(droiteCorps, yl, L, hl), Qt::AlignCenter, t);
    if (abscisse && !accolees) {
      p.save();
      if (AfficheDemiPension) {
        p.setPen(CouleurImp(CouleurDemiPension));
        if (i == 3) p.drawLine(gaucheCorps, yl + hl + 1, droiteCorps, yl + hl + 1);
        if (i == 5) p.drawLine(gaucheCorps, yl + hl - 1, droiteCorps, yl + hl - 1);
      }
      p.setPen(CouleurImp(0xFFFF));
      if ((i == 1 && AfficheRecreationMatin) || (i == 7 && AfficheRecreationSoir))
        p.drawLine(gaucheCorps, yl + hl + 1, droiteCorps, yl + hl + 1);
      p.restore();
    }
    // Lines between days are drawn regardless; those between hours need AfficheQuadrillage. The
    // column loop applies the same rule the other way round.
    if (AfficheQuadrillage || !abscisse) p.drawLine(x, yl + hl, x + w, yl + hl);
  }
  // Columns.
  int32_t xc = gaucheCorps;
  p.drawLine(xc, y, xc, y + hg);
  for (int32_t i = 0; i < int32_t(colonnes.size()) && xc + lc <= droiteCorps; ++i, xc += lc) {
    if (i == 0)
      for (int k = 0; k < 3; ++k) cours[k].setLeft(xc + 1), cours[k].setRight(xc + lc);
    if (i == 1) cours[3].setLeft(xc + 1), cours[3].setRight(xc + lc);
    const QString t = libelle(colonnes, i, !abscisse);
    if (LegendeHaut) p.drawText(QRect(xc, y, lc, T), Qt::AlignCenter, t);
    if (LegendeBas) p.drawText(QRect(xc, basCorps, lc, T), Qt::AlignCenter, t);
    if (!abscisse && !accolees) {
      p.save();
      if (AfficheDemiPension) {
        p.setPen(CouleurImp(CouleurDemiPension));
        if (i == 3) p.drawLine(xc + lc + 1, hautCorps, xc + lc + 1, basCorps);
        if (i == 5) p.drawLine(xc + lc - 1, hautCorps, xc + lc - 1, basCorps);
      }
      p.setPen(CouleurImp(0xFFFF));
      if ((i == 1 && AfficheRecreationMatin) || (i == 7 && AfficheRecreationSoir))
        p.drawLine(xc + lc - 1, hautCorps, xc + lc - 1, basCorps);
      p.restore();
    }
    if (AfficheQuadrillage || abscisse) p.drawLine(xc + lc, y, xc + lc, y + hg);
  }
  // Courses 1 to 3 in the first column over rows 1 to 3, course 4 in the
  // second column over row 4; one not fully given is not drawn.
  const uint32_t couleurs[4] = {255, 0xFF0000, 0x8000, 255};
  for (int k = 0; k < 4; ++k) {
    const QRect& r = cours[k];
    if (r.left() == 0 || r.top() == 0 || r.right() <= 0 || r.bottom() <= 0) continue;
    DessinerCours(p, r, couleurs[k]);
  }
}

// Labels are sized by the sheet's scale; when they do not fit, the labels shrink and the gutters
// keep their size. Three labels of 60 with gutters of 5 need 190 pixels; an interior of 174 leaves
// 170, so each becomes (174 - 10 - 4) / 3 = 53.
void TQLSkinImpressionPrevi::DessinerEtiquettes(QPainter& p, const QRect& interieur) {
  PetitePolice(p, 6, CouleurFont);
  int32_t l = int32_t(std::lround(LargeurEtiquette * echelle_)), gv = int32_t(std::lround(GouttiereVerticale * echelle_));
  if (NombreX * l + (NombreX - 1) * gv > interieur.width() - 4)
    l = int32_t((interieur.width() - gv * (NombreX - 1) - 4) / double(std::max(NombreX, 1)));
  int32_t h = int32_t(std::lround(HauteurEtiquette * echelle_)),
          gh = int32_t(std::lround(GouttiereHorizontale * echelle_));
  if (NombreY * h + (NombreY - 1) * gh > interieur.height() - 4)
    h = int32_t((interieur.height() - gh * (NombreY - 1) - 4) / double(std::max(NombreY, 1)));
  for (int32_t v = 0; v < NombreX; ++v)
    for (int32_t r = 0; r < NombreY; ++r) {
      const QRect e(interieur.left() + 2 + v * (l + gv), interieur.top() + 2 + r * (h + gh), l, h);
      p.drawRoundedRect(e, 5, 5);
      Etiquettes.push_back(e);
    }
}

void TQLSkinImpressionPrevi::Dessiner(QPainter& p) {
  // Emptied before the page size is tested, so a sheet that cannot be drawn leaves no rectangles
  // of an earlier paint.
  Grilles.clear();
  Etiquettes.clear();
  CoursTemoins.clear();
  QRect interieur;
  if (!DessinerFeuille(p, interieur)) return;
  if (TypeDessin == PlancheEtiquettes) {
    DessinerEtiquettes(p, interieur);
    return;
  }
  int32_t haut = 0, bas = 0;
  DessinerEnteteEtPied(p, interieur, haut, bas);
  PetitePolice(p, 6, CouleurFont);
  if (TypeDessin == Planning && AvecGrillesAccolees) {
    // Joined planning grids are drawn as one grid over the whole interior. The property itself is
    // changed, so the grid lines stay on afterwards.
    AfficheQuadrillage = true;
    DessinerGrille(p, interieur.left(), haut, interieur.width(), bas - haut);
    return;
  }
  // Each cell gives up one pixel, and its grid starts five pixels in. An interior of 201 with two
  // grids gives cells of 99 and grids 94 wide, at 5 and 104 from the left.
  const int32_t lc = (interieur.width() - NombreX) / std::max(NombreX, 1);
  const int32_t hc = (bas - haut - NombreY) / std::max(NombreY, 1);
  for (int32_t i = 0; i < NombreX; ++i)
    for (int32_t j = 0; j < NombreY; ++j)
      DessinerGrille(p, interieur.left() + i * lc + 5, haut + j * hc + 5, lc - 5, hc - 5);
}

}  // namespace vt
