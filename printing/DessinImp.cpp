/*
 * Draws texts, borders, fills, hatching and pictures through the caller's painter, which carries
 * all the state: nothing is kept between calls. The writing methods measure with the painter's
 * current font, place the text, and end in EcrireA, which chooses between a recorded page and
 * direct drawing. The Limite variants first choose a font height, then call the plain method and
 * put the font back. Wrapped text goes from DecouperTexte to DecouperParagraphe, then comes back
 * as one EcrireTexte per line band.
 */
#include "printing/DessinImp.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/drawing/CouleursSysteme.h"
#include "printing/PageEnregistree.h"
#include "printing/rules/ExceptionsImpression.h"
#include "printing/rules/Unites.h"

namespace vt {

namespace {

// A font set in points reports a pixel size of -1, so its real height is then asked of QFontInfo.
int32_t HauteurPolice(const QFont& f) {
  if (f.pixelSize() > 0) return f.pixelSize();
  return QFontInfo(f).pixelSize();
}

// Qt refuses pixel sizes of zero or less, hence the floor of 1.
void FixerHauteurPolice(QPainter& p, int32_t h) {
  QFont f = p.font();
  f.setPixelSize(std::max(h, 1));
  p.setFont(f);
}

// Puts the painter's font back however the drawing ends.
class TPoliceGardee {
 public:
  // Holds the painter by reference, so it must not outlive it. Create it before the first font
  // change, since the font in force at construction is the one restored.
  explicit TPoliceGardee(QPainter& p) : p_(p), police_(p.font()) {}
  ~TPoliceGardee() { p_.setFont(police_); }

 private:
  QPainter& p_;
  QFont police_;
};

QString Rogner(const QString& s) { return s.trimmed(); }

}  // namespace

QRect VersQRect(const TRectImp& r) { return QRect(r.Gauche, r.Haut, r.Largeur(), r.Hauteur()); }
// Right and bottom are computed from the size because QRect::right() and bottom() give the last
// pixel inside, one less than the exclusive edges used here.
TRectImp VersRectImp(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QColor CouleurImp(uint32_t couleur) {
  // A stored system colour prints as the screen shows it.
  const uint32_t c = CouleurRGB(couleur);
  // The low byte is red, the reverse of Qt's own packing: c = 0x00FF8000 gives red 0, green 128,
  // blue 255.
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void TDessinImp::DessinerBordures(QPainter& p, const TRectImp& r, int32_t cotes) {
  // The frame flag replaces whatever sides were asked for with all four, which leads to the closed
  // line below.
  if (cotes & kBordCadre) cotes = kBordHaut | kBordDroit | kBordBas | kBordGauche;
  // The right and bottom sides are the last pixels inside the rectangle.
  int32_t d = r.Droite - 1, b = r.Bas - 1;
  if (cotes == (kBordHaut | kBordDroit | kBordBas | kBordGauche)) {
    // One closed line: a page records it once instead of four times.
    const QPoint coins[5] = {{r.Gauche, r.Haut}, {d, r.Haut}, {d, b}, {r.Gauche, b}, {r.Gauche, r.Haut}};
    p.drawPolyline(coins, 5);
    return;
  }
  if (cotes & kBordHaut) p.drawLine(r.Gauche, r.Haut, d, r.Haut);
  if (cotes & kBordDroit) p.drawLine(d, r.Haut, d, b);
  if (cotes & kBordBas) p.drawLine(r.Gauche, b, d, b);
  if (cotes & kBordGauche) p.drawLine(r.Gauche, r.Haut, r.Gauche, b);
}

void TDessinImp::RemplirRectangle(QPainter& p, const TRectImp& r, uint32_t couleur) {
  p.fillRect(VersQRect(r), CouleurImp(couleur));
}

void TDessinImp::RemplirRectangleElargi(QPainter& p, const TRectImp& r, int32_t n, uint32_t couleur) {
  // Only the right and bottom edges move by n; the top left corner stays where it is.
  RemplirRectangle(p, {r.Gauche, r.Haut, r.Droite + n, r.Bas + n}, couleur);
}

void TDessinImp::DessinerSegment(QPainter& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  p.drawLine(x1, y1, x2, y2);
}

// Draws 45 degree stripes, epaisseur diagonals out of every periode, shifted by decalage. With
// periode 8, epaisseur 3 and decalage 2, diagonals 2, 3 and 4 are drawn, then 10, 11 and 12. The
// period is checked before the empty rectangle, so a period of zero or less throws even when there
// is nothing to fill.
void TDessinImp::Hachurer(QPainter& p, const TRectImp& r, int32_t decalage, int32_t epaisseur, uint32_t couleur,
                          int32_t periode) {
  if (periode <= 0) throw EExceptionImpression("Période de hachure nulle");
  if (r.EstVide() || epaisseur <= 0) return;
  p.save();
  // The lines below overrun the rectangle on purpose; this clip trims them, and intersecting keeps
  // any clip the caller had set.
  p.setClipRect(VersQRect(r), Qt::IntersectClip);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(CouleurImp(couleur));
  // Width 0 is a cosmetic pen, one pixel wide under any transformation, so neighbouring diagonals
  // stay distinct units of thickness.
  pen.setWidth(0);
  p.setPen(pen);
  // Line c joins the pixels with x + y = left + top + c.
  int32_t n = r.Largeur() + r.Hauteur() - 1;
  for (int32_t c = 0; c < n; ++c) {
    // The remainder in C++ keeps the sign of its left side, so the period is added and the
    // remainder taken again: c = 0 with decalage 2 and periode 8 gives -2, then 6.
    int32_t k = ((c - decalage) % periode + periode) % periode;
    if (k >= epaisseur) continue;
    int32_t x0 = r.Gauche + c, y0 = r.Haut;
    p.drawLine(x0, y0, x0 - n, y0 + n);
  }
  p.restore();
}

uint32_t TDessinImp::CouleurTexteContrastee(uint32_t c) { return CouleurTexteContrasteeImp(c); }

void TDessinImp::EcrireA(QPainter& p, const QPointF& origine, const QString& texte) {
  auto* page = dynamic_cast<TPageEnregistree*>(p.device());
  // AjouterTexte declines underlined, overlined or struck-out fonts and opaque backgrounds; such
  // texts take the painter's ordinary path, even on a recorded page.
  if (!page || !page->AjouterTexte(p, origine, texte)) p.drawText(origine, texte);
}

int32_t TDessinImp::HauteurTexte(const QPainter& p) { return QFontMetrics(p.font()).height(); }

int32_t TDessinImp::LargeurTexte(const QPainter& p, const QString& texte) {
  return QFontMetrics(p.font()).horizontalAdvance(texte);
}

namespace {
// The text shortened to the width, with the width it takes: measuring a
// text lays it out, which a page of texts would otherwise pay twice.
QString Tronquer(const QFontMetrics& m, int32_t largeur, const QString& suffixe, const QString& texte,
                 int32_t& largeurTexte) {
  // Takes one character at a time off the end and measures again with the suffix. When not even
  // the suffix fits, it is returned alone and may be wider than largeur; largeurTexte then holds
  // its real width.
  largeurTexte = m.horizontalAdvance(texte);
  if (largeurTexte <= largeur) return texte;
  QString court = texte;
  while (!court.isEmpty()) {
    court.chop(1);
    largeurTexte = m.horizontalAdvance(court + suffixe);
    if (largeurTexte <= largeur) return court + suffixe;
  }
  largeurTexte = m.horizontalAdvance(suffixe);
  return suffixe;
}
}  // namespace

QString TDessinImp::TronquerTexte(const QPainter& p, int32_t largeur, const QString& suffixe, const QString& texte) {
  int32_t l = 0;
  return Tronquer(QFontMetrics(p.font()), largeur, suffixe, texte, l);
}

// Aligns the text's box in the rectangle, without clipping: an untruncated text may run past the
// edges. Alignment values other than the two sides mean centred. With top 10, bottom 50 and a text
// 20 high, the centred box starts at 20.
void TDessinImp::EcrireTexte(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer, int32_t vertical,
                             int32_t horizontal, const QString& texte) {
  QFontMetrics m(p.font());
  int32_t l = 0;
  QString t = tronquer ? Tronquer(m, r.Largeur(), suffixe, texte, l) : texte;
  if (!tronquer) l = m.horizontalAdvance(t);
  const int32_t h = m.height();
  int32_t y = vertical == kAlignHaut ? r.Haut : vertical == kAlignBas ? r.Bas - h : (r.Haut + r.Bas - h) / 2;
  int32_t x = horizontal == kAlignGauche ? r.Gauche : horizontal == kAlignDroite ? r.Droite - l
                                                                                  : (r.Gauche + r.Droite - l) / 2;
  // drawText expects the baseline, which lies one ascent below the top of the box.
  EcrireA(p, QPointF(x, y + m.ascent()), t);
}

int32_t TDessinImp::HauteurPoliceAjustee(QPainter& p, const TRectImp& r, const QString& texte) {
  return HauteurPoliceAjusteeSens(p, r, false, texte);
}

// Returns a height without leaving it on the painter, and never more than the current one. An
// empty rectangle gives 0.
int32_t TDessinImp::HauteurPoliceAjusteeSens(QPainter& p, const TRectImp& r, bool vertical, const QString& texte) {
  if (r.EstVide()) return 0;
  TPoliceGardee garde(p);
  // A vertical text is as thick as the rectangle is wide and runs along its height.
  int32_t epaisseur = vertical ? r.Largeur() : r.Hauteur();
  int32_t longueur = vertical ? r.Hauteur() : r.Largeur();
  int32_t h = std::min(HauteurPolice(p.font()), epaisseur);
  FixerHauteurPolice(p, h);
  int32_t l = LargeurTexte(p, texte);
  if (l <= longueur) return h;
  // Shrinks in proportion: a text 150 wide at height 20 in a length of 100 gives 13. Glyph widths
  // do not scale exactly, so the result is measured again and loses one pixel if still too long.
  int32_t h2 = std::max(int32_t(std::floor(double(longueur) / l * h)), 1);
  FixerHauteurPolice(p, h2);
  if (LargeurTexte(p, texte) > longueur) return std::max(h2 - 1, 1);
  return h2;
}

void TDessinImp::EcrireTexteLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                   int32_t vertical, int32_t horizontal, int32_t minimum, const QString& texte) {
  TPoliceGardee garde(p);
  // The minimum wins over the fit, leaving truncation to deal with the excess; a minimum above the
  // current height enlarges the font. Zero or less keeps the font as it is.
  if (minimum > 0) FixerHauteurPolice(p, std::max(HauteurPoliceAjustee(p, r, texte), minimum));
  EcrireTexte(p, r, suffixe, tronquer, vertical, horizontal, texte);
}

void TDessinImp::EcrireTexteVertical(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                     int32_t vertical, int32_t horizontal, const QString& texte) {
  QString t = tronquer ? TronquerTexte(p, r.Hauteur(), suffixe, texte) : texte;
  QFontMetrics m(p.font());
  int32_t w = m.horizontalAdvance(t), h = m.height();
  // The text runs upwards, so y is its lower end: aligned to the top, it starts its own length w
  // below the top edge.
  int32_t y = vertical == kAlignHaut ? r.Haut + w : vertical == kAlignBas ? r.Bas : (r.Haut + r.Bas) / 2 + w / 2;
  int32_t x = horizontal == kAlignGauche ? r.Gauche : horizontal == kAlignDroite ? r.Droite - h
                                                                                  : (r.Gauche + r.Droite) / 2 - h / 2;
  // Turned a quarter turn: the text reads upwards from (x, y).
  p.save();
  p.translate(x, y);
  p.rotate(-90);
  // After the quarter turn the local vertical axis points right, so the ascent moves the baseline
  // rightwards from x.
  EcrireA(p, QPointF(0, m.ascent()), t);
  p.restore();
}

void TDessinImp::EcrireTexteVerticalLimite(QPainter& p, const TRectImp& r, const QString& suffixe, bool tronquer,
                                           int32_t vertical, int32_t horizontal, int32_t minimum,
                                           const QString& texte) {
  TPoliceGardee garde(p);
  if (minimum > 0) {
    // Same rectangle with its sides exchanged, since the text runs along the height. Only its size
    // is used for measuring, so its origin does not matter.
    TRectImp tourne{0, 0, r.Hauteur(), r.Largeur()};
    FixerHauteurPolice(p, std::max(HauteurPoliceAjustee(p, tourne, texte), minimum));
  }
  EcrireTexteVertical(p, r, suffixe, tronquer, vertical, horizontal, texte);
}

void TDessinImp::EcrireDeuxTextes(QPainter& p, const TRectImp& r, int32_t vertical, int32_t minimum,
                                  const QString& gauche, const QString& droite) {
  if (r.Largeur() <= 0) return;
  TPoliceGardee garde(p);
  double rapport =
      double(LargeurTexte(p, gauche) + LargeurTexte(p, droite) + LargeurTexte(p, " ")) / double(r.Largeur());
  // Texts of 120 and 70 with a blank of 10 in a width of 100 give a ratio of 2, and a font of 20
  // drops to 10. The minimum may come in as a negative height, hence the absolute value.
  if (rapport > 0.999)
    FixerHauteurPolice(p, std::max(int32_t(std::floor(HauteurPolice(p.font()) / rapport)), std::abs(minimum)));
  if (!gauche.isEmpty()) {
    TRectImp g = r;
    // The right text has priority: the left one is truncated to what remains after it and a blank,
    // and is dropped when nothing remains.
    g.Droite -= LargeurTexte(p, droite) + LargeurTexte(p, " ");
    if (g.Droite > g.Gauche) EcrireTexte(p, g, ".", true, vertical, kAlignGauche, gauche);
  }
  if (!droite.isEmpty()) EcrireTexte(p, r, ".", true, vertical, kAlignDroite, droite);
}

// Appends the lines of one paragraph to lignes, false when a word had to be cut. Words are peeled
// off the end until the head fits, then the work resumes on what was peeled. With room for four
// characters, "aa bb cc" gives "aa", "bb", "cc"; "ab cdefgh" gives "ab", "cdef", "gh" and false.
bool TDessinImp::DecouperParagraphe(const QPainter& p, const QString& texteInitial, QStringList& lignes,
                                    const QString& separateurs, int32_t largeur) {
  QString texte = Rogner(texteInitial);
  if (texte.isEmpty()) {
    lignes << QString();
    return true;
  }
  bool resultat = true;
  // What has been peeled off, in reading order. It is empty each time texte fits at the top of the
  // loop, so returning there loses nothing.
  QString report;
  auto tient = [&](const QString& t) { return LargeurTexte(p, t) <= largeur; };
  // Each turn places a line or makes the text shorter; the bound only guards
  // against a font whose measures are not monotonic.
  for (int garde = 0; garde < 100000; ++garde) {
    if (tient(texte)) {
      lignes << texte;
      return resultat;
    }
    // The last separator; one in last place does not count unless it is alone.
    int32_t fin = texte.size() > 1 ? int32_t(texte.size()) - 1 : int32_t(texte.size());
    int32_t pos = 0;
    for (int32_t i = fin; i >= 1; --i)
      if (separateurs.contains(texte[i - 1])) {
        pos = i;
        break;
      }
    // Without a separator the whole text becomes the tail and the head is empty, which leads to
    // the cutting below.
    QString queue = pos == 0 ? texte : Rogner(texte.mid(pos));
    QString tete = pos == 0 ? QString() : Rogner(texte.left(pos));
    if (queue.isEmpty()) return false;
    if (!tient(queue) && tient(tete)) {
      // A word too long for a line is cut: pieces come off the whole text's
      // end, after its last blank, one character when no blank is left.
      tete = texte;
      queue.clear();
      bool espace = false;  // a blank separates the head from the tail
      while (!tete.isEmpty() && !tient(tete)) {
        int32_t blanc = int32_t(tete.lastIndexOf(' '));
        QString morceau;
        if (blanc > 0) {
          morceau = tete.mid(blanc + 1);
          tete = Rogner(tete.left(blanc));
        } else {
          morceau = tete.right(1);
          tete.chop(1);
        }
        // Here espace still tells how the previous piece was cut, so a blank goes back only where
        // one was removed; it must be updated after this line.
        queue = morceau + (espace && !queue.isEmpty() ? " " : "") + queue;
        espace = blanc > 0;
      }
      resultat = false;
      if (tete.isEmpty()) {
        // Not even one character fits: the text stands on its own line.
        lignes << texte;
        return false;
      }
    }
    // Peeling goes backwards, so each new tail goes in front of the earlier ones.
    report = queue + (report.isEmpty() ? "" : " ") + report;
    texte = tete;
    if (!texte.isEmpty() && tient(texte)) {
      lignes << texte;
      texte = report;
      report.clear();
    }
    if (texte.isEmpty()) return resultat;
  }
  return false;
}

bool TDessinImp::DecouperTexte(const QPainter& p, const QString& texte, QStringList& lignes,
                               const QString& separateurs, int32_t largeur) {
  // Trimming first drops line breaks at both ends; empty paragraphs in between still give an empty
  // line each. Lines are appended, so lignes must come in empty if only this text is wanted.
  QString t = Rogner(texte);
  t.replace("\r\n", "\n");
  const QStringList paragraphes = t.split('\n');
  bool resultat = true;
  for (const QString& paragraphe : paragraphes)
    if (!DecouperParagraphe(p, paragraphe, lignes, separateurs, largeur)) resultat = false;
  return resultat;
}

// Writes as many lines as the height holds: 100 pixels with a font of 16 and a spacing of 4 give
// 5. The characters of joint serve both as the places where lines may break and as the text put
// between two joined lines.
bool TDessinImp::EcrireTexteMultiligne(QPainter& p, const TRectImp& r, const QString& suffixe, const QString& joint,
                                       int32_t espacement, int32_t vertical, int32_t horizontal,
                                       const QString& texte) {
  int32_t hauteurLigne = std::abs(HauteurPolice(p.font())) + espacement;
  if (hauteurLigne <= 0) throw EExceptionImpression("Hauteur de ligne nulle");
  int32_t n = r.Hauteur() / hauteurLigne;
  if (n <= 0 || texte.trimmed().isEmpty()) return false;
  QStringList lignes;
  // When a word had to be cut, the wrapped lines are discarded and the whole text goes on a single
  // truncated line at the asked alignment.
  if (!DecouperTexte(p, texte, lignes, joint, r.Largeur())) {
    TRectImp bande = r;
    if (vertical == kAlignHaut) bande.Bas = std::min(r.Haut + hauteurLigne, r.Bas);
    else if (vertical == kAlignBas) bande.Haut = std::max(r.Bas - hauteurLigne, r.Haut);
    EcrireTexte(p, bande, suffixe, true, kAlignCentre, horizontal, texte.simplified());
    return false;
  }
  if (lignes.size() > n) {
    // What does not fit is joined to the last line; its truncation shows the cut.
    lignes[n - 1] = lignes[n - 1] + joint + lignes[n];
    // Only the first excess line was joined: with 5 places for 8 lines, the fifth takes the sixth
    // and the last two are dropped.
    lignes = lignes.mid(0, n);
  }
  TRectImp zone = r;
  int32_t total = int32_t(lignes.size()) * hauteurLigne;
  if (vertical == kAlignCentre) {
    // At most n lines remain, so the total never exceeds the height and the offset is not
    // negative. Three lines of 20 in 100 start 20 below the top.
    zone.Haut = r.Haut + (r.Hauteur() - total) / 2;
    zone.Bas = zone.Haut + total;
  }
  for (int32_t i = 0; i < lignes.size(); ++i) {
    TRectImp bande = zone;
    if (vertical == kAlignBas) {
      // Counted from the bottom, so that the last line has rank 0 and touches the lower edge.
      int32_t rang = int32_t(lignes.size()) - 1 - i;
      bande.Bas = zone.Bas - rang * hauteurLigne;
      bande.Haut = std::max(bande.Bas - hauteurLigne, zone.Haut);
    } else {
      bande.Haut = zone.Haut + i * hauteurLigne;
      bande.Bas = std::min(zone.Haut + (i + 1) * hauteurLigne, zone.Bas);
    }
    EcrireTexte(p, bande, suffixe, true, kAlignCentre, horizontal, lignes[i]);
  }
  return true;
}

void TDessinImp::AppliquerPolice(QFont& police, const QString& nom, int32_t points) {
  police.setFamily(nom);
  police.setPixelSize(std::max(ConvertisseurRequis().PointsVersPixels(points), 1));
}

// Half of a 100 by 60 rectangle gives a side of 30, placed 35 from the left and 15 from the top. A
// side larger than the rectangle starts at its edge and overruns right or down.
void TDessinImp::CarreCentre(const TRectImp& r, TRectImp& carre, double fraction) {
  int32_t cote = std::min(ArrondiImp(fraction * r.Hauteur()), ArrondiImp(fraction * r.Largeur()));
  carre.Gauche = cote < r.Largeur() ? r.Gauche + (r.Largeur() - cote) / 2 : r.Gauche;
  carre.Haut = cote < r.Hauteur() ? r.Haut + (r.Hauteur() - cote) / 2 : r.Haut;
  carre.Droite = carre.Gauche + cote;
  carre.Bas = carre.Haut + cote;
}

}  // namespace vt

namespace vt {

bool TDessinImp::AdapterResolutionPolice(int32_t dpi, QFont& police, int32_t& dpiPolice) {
  // Fonts here are pixel sized: a change of resolution keeps their point size.
  if (dpiPolice == dpi || dpi <= 0 || dpiPolice <= 0) return false;
  int32_t pixels = HauteurPolice(police);
  // 16 pixels at 96 dpi become 50 at 300. The font and dpiPolice must change together, or the next
  // call would scale again.
  police.setPixelSize(std::max(MulDivImp(pixels, dpi, dpiPolice), 1));
  dpiPolice = dpi;
  return true;
}

// Starts from the height that fits unturned and goes down a pixel at a time until the turned text
// is no higher than the rectangle. The result is negative, or 0 for an empty rectangle: take its
// absolute value before using it as a pixel size.
int32_t TDessinImp::HauteurPoliceInclinee(QPainter& p, const TRectImp& r, double angle, const QString& texte) {
  if (r.EstVide()) return 0;
  TPoliceGardee garde(p);
  int32_t h = HauteurPoliceAjustee(p, r, texte);
  const double radians = angle * M_PI / 180.0;
  for (;;) {
    FixerHauteurPolice(p, h);
    QFontMetrics m(p.font());
    double l = std::max(m.horizontalAdvance(texte), 1), ht = m.height();
    double diagonale = std::hypot(l, ht);
    // Height of the turned box, length times sine plus thickness times cosine: 80 by 20 at 30
    // degrees gives 57.
    int32_t hauteur = int32_t(std::lround(std::sin(std::atan(ht / l) + radians) * diagonale));
    if (hauteur <= r.Hauteur() || h <= 1) break;
    --h;
  }
  return -h;
}

void TDessinImp::EcrireTexteIncline(QPainter& p, const TRectImp& r, double angle, const QString& texte) {
  p.save();
  p.setClipRect(VersQRect(r), Qt::IntersectClip);
  int32_t h = std::abs(HauteurPolice(p.font()));
  p.translate(r.Gauche, r.Bas - h);
  // Qt turns clockwise for positive angles, hence the sign. The pivot is the text's top left
  // corner, one font height above the rectangle's bottom left.
  p.rotate(-angle);
  EcrireA(p, QPointF(0, QFontMetrics(p.font()).ascent()), texte);
  p.restore();
}

void TDessinImp::EcrireTexteOblique(QPainter& p, const TRectImp& r, int32_t position, double angle,
                                    const QString& texte) {
  const int32_t t = QFontMetrics(p.font()).height() / 2;
  // With a width of 100 and t = 10, the baseline starts 10 from the left, 15 before the right
  // edge, or 45 from the left when centred.
  int32_t x = position == 0 ? r.Gauche + t : position == 1 ? r.Droite - (3 * t) / 2 : r.Gauche + (r.Largeur() - t) / 2;
  p.save();
  p.translate(x, r.Bas - t);
  // The angle is rounded up to a tenth of a degree: 12.34 becomes 12.4.
  p.rotate(-std::ceil(angle * 10) / 10);
  EcrireA(p, QPointF(0, 0), texte);
  p.restore();
}

// Level 1 stands on the rectangle's bottom and is as high as it; level 2 stands on level 1, moved
// sideways by the slope. One level's top and the next one's bottom use the same rounded formula,
// so stacked bands meet exactly. The outline uses the painter's current pen.
void TDessinImp::DessinerBande(QPainter& p, const TRectImp& r, uint32_t couleur, double niveau, double angle) {
  const double h = r.Hauteur(), s = std::tan(angle * M_PI / 180.0);
  QPointF a(r.Gauche + std::ceil(s * (niveau - 1) * h), r.Bas - std::ceil((niveau - 1) * h));
  QPointF b(r.Gauche + std::ceil(s * niveau * h), r.Bas - std::ceil(niveau * h));
  QPolygonF figure{a, b, b + QPointF(r.Largeur(), 0), a + QPointF(r.Largeur(), 0)};
  p.save();
  p.setBrush(CouleurImp(couleur));
  p.drawPolygon(figure);
  p.restore();
}

void TDessinImp::DessinerImage(QPainter& p, const TRectImp& r, const QColor& fond, bool gris, const QImage& image) {
  if (image.isNull() || r.EstVide()) return;
  // The picture is composed over its background first, so that it survives
  // on devices without transparency.
  QImage compose(image.size(), QImage::Format_RGB32);
  // Without a valid background, the colour of the painter's brush shows through the transparent
  // parts.
  compose.fill(fond.isValid() ? fond : p.brush().color());
  {
    // The inner block ends this painter before the pixels are changed directly below.
    QPainter c(&compose);
    c.drawImage(0, 0, image);
  }
  if (gris) {
    for (int y = 0; y < compose.height(); ++y) {
      auto* ligne = reinterpret_cast<QRgb*>(compose.scanLine(y));
      for (int x = 0; x < compose.width(); ++x) {
        // The weights add up to 1, so white stays white; pure green of 255 becomes 150.
        int g = int(std::lround(0.3 * qRed(ligne[x]) + 0.59 * qGreen(ligne[x]) + 0.11 * qBlue(ligne[x])));
        ligne[x] = qRgb(g, g, g);
      }
    }
  }
  // The picture is stretched to fill the rectangle, whatever its proportions.
  p.drawImage(VersQRect(r), compose);
}

}  // namespace vt
