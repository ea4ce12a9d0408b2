#pragma once
// The painting of the skinned controls over the geometry that
// foundation/drawing computes: the parent's background under a control, a
// button's glyph and caption, the dotted focus frame, a control's window shape
// and the emptying of a menu.

#include <QRegion>
#include <QString>
#include <cstdint>

#include "foundation/drawing/DessinControles.h"
#include "ui/toolkit/skin/Couleurs.h"

class QMenu;
class QPainter;
class QWidget;

namespace vt {

class TBitmap;

// Paints, under the control, its parent's background; with envoyerPeinture
// also the parent's own painting.
void DessinerFondParent(QPainter& p, QWidget* controle, bool envoyerPeinture);
// The caption (in the painter's font, no background) and glyph number
// `numero` of a strip of `nombreGlyphes`, laid out in rect; a pressed button
// moves both one pixel right and down. The glyph's transparent colour is its
// cell's bottom-left pixel.
void DessinerLibelleEtGlyphe(QPainter& p, const TRect& rect, int32_t marge, int32_t espacement, uint8_t disposition,
                             const QString& libelle, const TBitmap* bande, int32_t nombreGlyphes, int32_t numero,
                             bool enfonce);
// One pixel in two along the rectangle's border, in the colour.
void DessinerCadrePointille(QPainter& p, const TRect& rect, TCouleur couleur, bool premierPointDessine);
// A control's window shape for its size: elliptic corners (0), cut corners (1)
// or the plain rectangle.
QRegion CreerRegionControle(int32_t largeur, int32_t hauteur, uint8_t genreCoins);
// The shape given to the control as its mask.
void AppliquerRegionControle(QWidget* controle, uint8_t genreCoins);
// Removes and frees every entry of the menu (and their sub-menus); the menu stays.
void ViderMenu(QMenu* menu);

}  // namespace vt
