/*
 * Lays out and draws the labels of one or more elements in a cell, separated by commas, with a
 * small colour chip before each label that has a colour. Drawing first builds and measures all the
 * texts, then PlacerLibelles turns the widths into rectangles without touching a painter, and a
 * last loop paints them. Texts, colours, measures and places share the same index, but there may
 * be fewer places than elements when the cell is too narrow.
 */
#include "ui/lists/labels/DessinLibelles.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/lists/labels/LibellesElements.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {

namespace {

QRect VersQRect(const TRect& r) { return QRect(r.left, r.top, r.Largeur(), r.Hauteur()); }

// Black on light colours, white on dark ones, so that a chip stands out
// from whatever colour the subject has.
TCouleur CouleurContrastee(TCouleur c) {
  const TCouleur rgb = CouleurRGB(c);
  // Red is in the low byte. The weighted sum runs from 0 to 255: yellow gives 225 and gets black,
  // pure blue gives 29 and gets white.
  const int32_t r = rgb & 0xFF, v = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
  return (r * 299 + v * 587 + b * 114) / 1000 >= 128 ? clNoir : clBlanc;
}

// The painter's brush, when it has one, fills the rectangle (a painter
// without a brush leaves what lies beneath).
void Remplir(QPainter& p, const QRect& zone) {
  if (p.brush().style() != Qt::NoBrush) p.fillRect(zone, p.brush().color());
}

// The brush fills the rectangle, then the text goes in it moved down.
void Ecrire(QPainter& p, const TRect& r, const QString& texte, int drapeaux, int32_t descente) {
  const QRect zone = VersQRect(r);
  Remplir(p, zone);
  // Only the horizontal flags count. Flags of 0, passed for a text that does not fit, fall back to
  // the left.
  const Qt::Alignment alignement = Qt::Alignment(drapeaux) & Qt::AlignHorizontal_Mask;
  DessinerTexteAvecMarges(p, zone.translated(0, descente), texte, 0, 0,
                          alignement ? alignement : Qt::Alignment(Qt::AlignLeft));
}

}  // namespace

std::vector<TPlacementLibelle> PlacerLibelles(const TRect& R, const std::vector<TMesureLibelle>& libelles,
                                              int32_t largeurVirgule, bool italique, int32_t style) {
  std::vector<TPlacementLibelle> places;
  bool drapeaux = true;
  // With a cell from 0 to 60, style 0, upright texts of 30 and 40 without colour and a comma of 6:
  // the first text spans 3 to 33, the comma 34 to 40, and the second starts at 41 and is cut at
  // 58. A third label would stop the loop, as 58 reaches R.right - 2.
  int32_t finPrecedente = R.left;
  for (size_t i = 0; i < libelles.size(); ++i) {
    const TMesureLibelle& m = libelles[i];
    TPlacementLibelle place;
    TRect& t = place.texte;
    t = R;
    if (i > 0) {
      if (finPrecedente >= R.right - 2) break;
      place.virgule = {finPrecedente + 1, R.top, finPrecedente + 1 + largeurVirgule, R.bottom};
      // Leaving before the push drops this label with its comma, and the ones after it.
      if (place.virgule.right >= R.right - 1) break;
      t.left = place.virgule.right + 1;
    }
    // Room for the chip, which is placed further down by counting back from the text's left edge,
    // except in style 2.
    if (m.avecCouleur) t.left += 13;
    if (style == 1) t.left += m.avecCouleur ? 2 : 5;
    else if (i == 0) t.left += 3;
    if (libelles.size() > 1) {
      t.right = std::min(t.left + m.largeur + (italique ? 5 : 0), R.right - 2);
    } else {
      // A label alone gets the rest of the cell, so that the alignment flags have room to act; one
      // that would touch the right edge stops 2 pixels short.
      t.right = t.left + m.largeur >= R.right - 1 ? R.right - 2 : R.right;
    }
    // A text that does not fit is written from the left, and so are the
    // ones after it.
    if (m.largeur >= t.Largeur()) drapeaux = false;
    place.avecDrapeaux = drapeaux;
    if (m.avecCouleur) {
      TRect c;
      if (style == 2) {
        // Sets the chip just before a centred text. In a cell from 0 to 100, one label of 40 has
        // its text area from 16 to 100, so a centred text starts at 38 and the chip runs from 24
        // to 31.
        c.left = m.largeur < t.Largeur() - 3 ? R.left + t.Largeur() / 2 - m.largeur / 2 + 2 : R.left + 3;
        c.top = R.top + 1;
        c.right = std::min(c.left + 7, R.right - 2);
        c.bottom = R.bottom - 1;
      } else if (style == 1) {
        c = {t.left - 10, R.top + 2, t.left - 3, R.bottom - 1};
      } else {
        c = {t.left - 11, R.top + 3, std::min(t.left - 3, R.right - 2), 0};
        // Set apart because it depends on c.top: the chip is at most 13 high and stays 3 pixels
        // above the cell's bottom.
        c.bottom = std::min(R.bottom - 3, c.top + 13);
      }
      place.pastille = c;
    }
    finPrecedente = t.right;
    places.push_back(place);
  }
  return places;
}

void DessinerLibellesElements(QPainter& p, const QRect& cellule, TypeFormatAffichage format, int drapeaux,
                              int32_t style, bool extra, const std::vector<uint32_t>& elements, uint8_t disposition) {
  const QBrush brosse = p.brush();
  Remplir(p, cellule);
  const QFontMetrics fm = p.fontMetrics();
  std::vector<QString> textes;
  // Sized in advance, since the address of each entry is handed out below; an entry left empty
  // means no chip.
  std::vector<std::optional<uint32_t>> couleurs(elements.size());
  std::vector<TMesureLibelle> mesures;
  for (size_t i = 0; i < elements.size(); ++i) {
    std::string texte;
    ConstruireLibelleAffichage(format, disposition, elements[i], texte, extra, &couleurs[i]);
    textes.push_back(QString::fromStdString(texte));
    mesures.push_back({fm.horizontalAdvance(textes.back()), couleurs[i].has_value()});
  }
  // Right and bottom lie one past the last pixel, where QRect::right() would give one less: a cell
  // at 10, 100 wide, ends at 110.
  const TRect R{cellule.left(), cellule.top(), cellule.left() + cellule.width(), cellule.top() + cellule.height()};
  const QString virgule = QStringLiteral(", ");
  const std::vector<TPlacementLibelle> places =
      PlacerLibelles(R, mesures, fm.horizontalAdvance(virgule), p.font().italic(), style);
  const int32_t descente = style == 2 ? 0 : 2;
  for (size_t i = 0; i < places.size(); ++i) {
    const TPlacementLibelle& place = places[i];
    p.setBrush(brosse);
    // The comma belongs to the label before it and takes that label's alignment.
    if (i > 0) Ecrire(p, place.virgule, virgule, places[i - 1].avecDrapeaux ? drapeaux : 0, 2);
    // Near the right edge the chip's 13 pixels can push the left past the right; the text is then
    // skipped.
    if (place.texte.right >= place.texte.left)
      Ecrire(p, place.texte, textes[i], place.avecDrapeaux ? drapeaux : 0, descente);
    if (place.pastille) {
      // A filled rectangle in the contrasting colour, covered again one pixel further in, leaves a
      // thin border. The colour is present here, as a chip is placed only for a label that has
      // one.
      const QRect chip = VersQRect(*place.pastille);
      p.fillRect(chip, VersQColor(CouleurContrastee(*couleurs[i])));
      p.fillRect(chip.adjusted(1, 1, -1, -1), VersQColor(*couleurs[i]));
    }
  }
  p.setBrush(brosse);
}

void DessinerLibelleElement(QPainter& p, const QRect& cellule, TypeFormatAffichage format, int drapeaux,
                            int32_t style, bool extra, uint32_t element, uint8_t disposition) {
  // A list of one element takes the single-label path of the layout, which uses the whole cell.
  DessinerLibellesElements(p, cellule, format, drapeaux, style, extra, {element}, disposition);
}

}  // namespace vt
