#pragma once
// The drawing primitives with which printables draw on a page: texts fitted,
// truncated, wrapped and aligned in device pixels, borders, fills and
// hatching. A page's painter works in the target's device pixels; font
// heights are pixel sizes.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "printing/rules/Blocs.h"

namespace vt {

// Alignments: vertical 0 top, 1 bottom, 2 centre; horizontal 0 left, 1 right, 2 centre.
inline constexpr int32_t kAlignHaut = 0, kAlignBas = 1, kAlignCentre = 2;
inline constexpr int32_t kAlignGauche = 0, kAlignDroite = 1;

QRect VersQRect(const TRectImp& r);
TRectImp VersRectImp(const QRect& r);

// A colour written $BBGGRR, red in the low byte; a system colour (high byte
// FF) through the program's table, as the screens show it.
QColor CouleurImp(uint32_t bbggrr);

class TDessinImp {
 public:
  static void DessinerBordures(QPainter& p, const TRectImp& r, int32_t cotes);
  static void RemplirRectangle(QPainter& p, const TRectImp& r, uint32_t couleur);
  static void RemplirRectangleElargi(QPainter& p, const TRectImp& r, int32_t n, uint32_t couleur);
  static void DessinerSegment(QPainter& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  static void Hachurer(QPainter& p, const TRectImp& r, int32_t decalage, int32_t epaisseur, uint32_t couleur,
                       int32_t periode);
  // Black on light colours, white on dark ones.
  static uint32_t CouleurTexteContrastee(uint32_t couleur);

  // A text at its baseline origin; a recorded page keeps it to be laid out
  // once, when it is replayed.
  static void EcrireA(QPainter& p, const QPointF& origine, const QString& texte);
  static int32_t HauteurTexte(const QPainter& p);
  static int32_t LargeurTexte(const QPainter& p, const QString& texte);
  // The text when it fits; else shortened from its end, followed by the suffix.
  static QString TronquerTexte(const QPainter& p, int32_t largeur, const QString& suffixe, const QString& texte);
  static void EcrireTexte(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer, int32_t vertical,
                          int32_t horizontal, const QString& texte);
  // The font height (pixels) at which the text fits the rectangle.
  static int32_t HauteurPoliceAjustee(QPainter& p, const TRectImp& r, const QString& texte);
  static int32_t HauteurPoliceAjusteeSens(QPainter& p, const TRectImp& r, bool vertical, const QString& texte);
  static void EcrireTexteLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                int32_t vertical, int32_t horizontal, int32_t minimum, const QString& texte);
  static void EcrireTexteVertical(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                  int32_t vertical, int32_t horizontal, const QString& texte);
  static void EcrireTexteVerticalLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                        int32_t vertical, int32_t horizontal, int32_t minimum,
                                        const QString& texte);
  // A left and a right text on one line, the font shrunk (not below the
  // minimum) when both do not fit.
  static void EcrireDeuxTextes(QPainter& p, const TRectImp& r, int32_t vertical, int32_t minimum,
                               const QString& gauche, const QString& droite);
  // Wrapped lines; false when nothing was written or a word had to be cut.
  static bool EcrireTexteMultiligne(QPainter& p, const TRectImp& r, const QString& suffixe, const QString& joint,
                                    int32_t espacement, int32_t vertical, int32_t horizontal, const QString& texte);
  static bool DecouperParagraphe(const QPainter& p, const QString& texte, QStringList& lignes,
                                 const QString& separateurs, int32_t largeur);
  static bool DecouperTexte(const QPainter& p, const QString& texte, QStringList& lignes,
                            const QString& separateurs, int32_t largeur);
  // The font's name and its pixel height from points, through the run's converter.
  static void AppliquerPolice(QFont& police, const QString& nom, int32_t points);
  static void CarreCentre(const TRectImp& r, TRectImp& carre, double fraction);
  // The font takes the resolution; true when it changed.
  static bool AdapterResolutionPolice(int32_t dpi, QFont& police, int32_t& dpiPolice);
  // Texts turned by an angle (degrees, counter-clockwise).
  static int32_t HauteurPoliceInclinee(QPainter& p, const TRectImp& r, double angle, const QString& texte);
  static void EcrireTexteIncline(QPainter& p, const TRectImp& r, double angle, const QString& texte);
  static void EcrireTexteOblique(QPainter& p, const TRectImp& r, int32_t position, double angle,
                                 const QString& texte);
  // A slanted band of a bar chart: level n of the rectangle's height.
  static void DessinerBande(QPainter& p, const TRectImp& r, uint32_t couleur, double niveau, double angle);
  // A picture on its background colour, grey when asked; nothing without one.
  static void DessinerImage(QPainter& p, const TRectImp& r, const QColor& fond, bool gris, const QImage& image);
};

// A page's painter as the print block sees it.
class TSurfacePeintre : public ISurfaceImpression {
 public:
  explicit TSurfacePeintre(QPainter& p) : p_(p) {}
  void DessinerBordures(const TRectImp& r, int32_t cotes) override { TDessinImp::DessinerBordures(p_, r, cotes); }
  QPainter& Peintre() { return p_; }

 private:
  QPainter& p_;
};

}  // namespace vt
