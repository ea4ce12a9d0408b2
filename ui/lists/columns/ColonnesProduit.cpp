/*
 * Gives list columns their shared drawing tools: small pictures, titles, ticks, durations and
 * text. Pictures come from a port if one supplies them, then from the program's resources, and are
 * otherwise drawn here; the last two are cached. The drawing methods work on the list's own
 * painter and mostly fill with its current brush, so the brush and pen set before a call matter.
 * The same column object also carries the record of the cell being drawn and that of the cell
 * being edited, which derived columns fill before their work.
 */
#include "ui/lists/columns/ColonnesProduit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <map>

#include "foundation/object/InstanceStatique.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

namespace {

// The coordinates in Dessiner are fixed numbers made for this 14-pixel square, so changing the
// size alone would not scale the pictures.
constexpr int32_t TaillePicto = 14;

QImage Vierge() {
  QImage image(TaillePicto, TaillePicto, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it must be cleared before anything is painted on it.
  image.fill(Qt::transparent);
  return image;
}

// The columns' own pictures, drawn once.
// The adding picture of the lists' creation rows: a green cross in a box.
QImage DessinerAjoutItem() {
  QImage image(11, 11, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setPen(QColor(90, 90, 90));
  p.setBrush(Qt::white);
  // An outline drawn with a 1-pixel pen covers one pixel more than the size given: 10 by 10 fills
  // the whole 11-pixel image.
  p.drawRect(0, 0, 10, 10);
  p.setPen(QPen(QColor(0, 110, 0), 2));
  p.drawLine(5, 2, 5, 8);
  p.drawLine(2, 5, 8, 5);
  return image;
}

// An unknown name gives a fully transparent 14-pixel picture, not a null one. Callers then show
// nothing but still count its width.
QImage Dessiner(const std::string& nom) {
  if (nom == NomImageAjoutItem) return DessinerAjoutItem();
  QImage image = Vierge();
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (nom == "Oeil" || nom == "OeilBarre") {
    QPainterPath oeil;
    // Two curves between the corners (1, 7) and (13, 7), one bending up and one down, form the
    // outline of the eye.
    oeil.moveTo(1, 7);
    oeil.quadTo(7, 0, 13, 7);
    oeil.quadTo(7, 14, 1, 7);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(Qt::white);
    p.drawPath(oeil);
    p.setBrush(QColor(30, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(7, 7), 2.6, 2.6);
    // The bar comes last so that it crosses over the pupil.
    if (nom == "OeilBarre") {
      p.setPen(QPen(QColor(200, 0, 0), 1.8));
      p.drawLine(QPointF(2, 12), QPointF(12, 2));
    }
  } else if (nom == "CocheVerte" || nom == "CocheGrise") {
    // Grey: some of the elements concerned, not all.
    p.setPen(QPen(nom == "CocheVerte" ? QColor(0, 150, 40) : QColor(150, 150, 150), 2.4, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(2, 7), QPointF(6, 11), QPointF(12, 3)}));
  } else if (nom == "Publiable") {
    p.setPen(QPen(QColor(30, 90, 170), 1.2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(QPointF(7, 7), 6, 6);
    p.drawLine(QPointF(1, 7), QPointF(13, 7));
    p.drawEllipse(QPointF(7, 7), 2.5, 6);
  } else if (nom == "PaletteDesCouleurs") {
    const QColor couleurs[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 90, 210), QColor(240, 200, 40)};
    // The remainder gives the column and the quotient the row: squares 0 to 3 start at (1, 1), (7,
    // 1), (1, 7) and (7, 7).
    for (int i = 0; i < 4; ++i) p.fillRect(QRect(1 + (i % 2) * 6, 1 + (i / 2) * 6, 6, 6), couleurs[i]);
    p.setPen(QColor(60, 60, 60));
    // No brush has been set on this painter, so only the outline is drawn and the four colours
    // stay visible.
    p.drawRect(QRect(1, 1, 12, 12));
  } else if (nom == "FicheCours") {
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 9, 11));
    for (int y = 4; y <= 10; y += 3) p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
  } else if (nom == "DeployerDetailLigneOuvert" || nom == "DeployerDetailLigneFerme") {
    // Smoothing is turned off so that the 1-pixel lines of the box stay sharp.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(Qt::white);
    p.drawRect(QRect(2, 2, 8, 8));
    p.drawLine(4, 6, 8, 6);
    // The horizontal bar alone reads as a minus, for an open row; this vertical one turns it into
    // a plus, for a closed row.
    if (nom == "DeployerDetailLigneFerme") p.drawLine(6, 4, 6, 8);
  } else if (nom == "Trombone") {
    p.setPen(QPen(QColor(90, 90, 100), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 1, 6, 12), 3, 3);
    p.drawRoundedRect(QRectF(5.5, 3, 3, 7), 1.5, 1.5);
  }
  return image;
}

}  // namespace

// Its Image, ImageSkin and NomAffichageCourant entries may each be unset; the code below tests
// them before calling.
VT_INSTANCE_STATIQUE(PortsColonnesProduit, TPortsColonnesProduit)

QImage ImageColonne(const std::string& nom) {
  // The port is asked at each call and its answer is not cached, so it may change from one paint
  // to the next. A null picture falls through to the cache.
  if (const auto& port = PortsColonnesProduit().Image) {
    QImage image = port(nom);
    if (!image.isNull()) return image;
  }
  // The program's pictures of that name come before the columns' own; each
  // is read once per colour mode, since cells are painted many times a second.
  static std::map<std::pair<bool, std::string>, QImage> lues;
  // The colour mode is part of the key, so switching it reads the other set of pictures without
  // emptying the cache.
  const std::pair<bool, std::string> cle{ModeDaltonien(), nom};
  auto it = lues.find(cle);
  if (it == lues.end()) {
    bool charge = false;
    QImage image = ChargerImageRessource(TClasseImage::Png, nom, &charge)->Image();
    // A picture missing from the resources is replaced by the drawn one, which is cached too. The
    // failed read is therefore not repeated at each paint.
    it = lues.emplace(cle, charge ? image : Dessiner(nom)).first;
  }
  return it->second;
}

// Shows hundredths as a decimal number without trailing zeros: 150 gives "1.5", 200 gives "2" and
// 0 gives a dash.
QString TexteCentiemes(uint32_t valeur) {
  return valeur == 0 ? QStringLiteral("-") : QString::number(double(valeur) / 100.0, 'g', 15);
}

// The measure must carry the font the title will be drawn with. The short label is not measured,
// so it is returned even if it is also too wide.
QString TitreSelonLargeur(const QFontMetrics& mesure, int32_t largeur, const TypeDefinitionColonne& definition) {
  const QString long_ = QString::fromStdString(LibelleLongColonne(definition));
  return mesure.horizontalAdvance(long_) <= largeur ? long_ : QString::fromStdString(LibelleCourtColonne(definition));
}

// Of the drawing state, only whether the cell is selected is kept.
void TQLInfoColonneClientGraphique::PreparerDessinCellule(int32_t aCol, int32_t aRow, const QRect& rect,
                                                          TListKvdDrawState etat) {
  dessin_ = {aCol, aRow, rect, etat.Contient(TListKvdDrawStateItem::gdSelected)};
}

// Opens an edit: the caller's key and flag are copied, so changes to the record stay unseen by the
// caller until RendreInfoCellule.
void TQLInfoColonneClientGraphique::PreparerInfoCellule(int32_t aCol, int32_t aRow, TypeToucheDeValidation toucheFinale,
                                                        bool continuer, bool colonneDeTri) {
  info_ = {aCol, aRow, toucheFinale, continuer, colonneDeTri};
}

void TQLInfoColonneClientGraphique::RendreInfoCellule(TypeToucheDeValidation& toucheFinale, bool& continuer) const {
  toucheFinale = info_.ToucheFinale;
  continuer = info_.Continuer;
}

// A column not yet attached to a list falls back on the base class's background.
TCouleur TQLInfoColonneSkinnee::CouleurFond() const {
  return Liste ? TQLSkinListe::CouleurFond(Liste) : TQLInfoColonneClientGraphique::CouleurFond();
}

// Null when the column has no list. The drawing methods test this result first, and a non-null
// painter also proves that Liste can be used.
QPainter* TInfoColonneVTClientGraphique::Peintre() const { return Liste ? Liste->Canvas() : nullptr; }

// Uses whatever brush the painter holds at that moment, so the caller or the list must have set
// the cell's background beforehand.
void TInfoColonneVTClientGraphique::Remplir(const QRect& rect) {
  if (QPainter* p = Peintre()) p->fillRect(rect, p->brush());
}

// A 14-pixel picture in a cell 20 pixels wide starts 3 pixels from the left. One larger than the
// cell overflows on both sides, as nothing is clipped here.
void TInfoColonneVTClientGraphique::DessinerCentree(const QRect& rect, const QImage& image) {
  QPainter* p = Peintre();
  if (!p || image.isNull()) return;
  p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2, rect.top() + (rect.height() - image.height()) / 2),
               image);
}

// Draws the bold title in one row, or this row's slice of a title spread over all of them. The
// rectangle is taken by value because the spread case stretches it.
void TInfoColonneVTClientGraphique::DessinerTitreTexte(int32_t aRow, QRect rect,
                                                       const TypeDefinitionColonne& definition) {
  QPainter* p = Peintre();
  if (!p) return;
  const auto& nom = PortsColonnesProduit().NomAffichageCourant;
  // Worked out again at each title drawn, so the member follows a change of display or of the
  // number of title rows.
  titreEtendu_ = nom && nom() == "PRESENCE" && Liste->FixedRows() > 1;
  p->save();
  if (titreEtendu_) {
    // The presence display spreads one title over all the title rows: each
    // row draws its own share of the text, the line below it included, so
    // that no line crosses the text (the list leaves out the top edge of
    // the rows below the first).
    const int32_t derniere = Liste->FixedRows() - 1;
    // Column 0 serves only for the vertical limits of the rows; the horizontal ones stay those of
    // the title's own cell.
    const QRect haut = Liste->RectangleCellule(0, 0), bas = Liste->RectangleCellule(0, derniere);
    QRect part = rect;
    if (aRow < derniere) {
      // If this row ends at 19 and the next starts at 21, the share ends at 20, and the fill below
      // covers just that line. Starting at left + 1 spares the column's left edge.
      part.setBottom(Liste->RectangleCellule(0, aRow + 1).top() - 1);
      p->fillRect(QRect(QPoint(rect.left() + 1, rect.bottom() + 1), part.bottomRight()), p->brush());
    }
    // Intersecting keeps the clip already set by the list; replacing it could let the title paint
    // outside the area being redrawn.
    p->setClipRect(part, Qt::IntersectClip);
    // Each row centres the same text in the full title height, and the clip lets through only its
    // own slice, so the slices join up.
    rect.setTop(haut.top());
    rect.setBottom(bas.bottom());
  }
  QFont police = p->font();
  police.setBold(true);
  p->setFont(police);
  // Measured after the bold font is set, because bold text is wider and the choice of label would
  // otherwise be wrong.
  const QString texte = TitreSelonLargeur(p->fontMetrics(), rect.width(), definition);
  if (Liste->isEnabled()) {
    // Embossed: a light copy one pixel down and right, under the text.
    const QPen plume = p->pen();
    p->setPen(Qt::white);
    p->drawText(rect.translated(1, 1), Qt::AlignCenter | Qt::TextSingleLine, texte);
    p->setPen(plume);
  }
  p->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, texte);
  p->restore();
}

// Unlike the eye title, this one does not fill the cell first, so the picture lies on the
// background already painted.
void TInfoColonneVTClientGraphique::DessinerTitrePalette(int32_t aRow, const QRect& rect) {
  if (aRow == 0) DessinerCentree(rect, ImageColonne("PaletteDesCouleurs"));
}

void TInfoColonneVTClientGraphique::DessinerTitreOeil(int32_t aRow, const QRect& rect) {
  if (aRow != 0) return;
  Remplir(rect);
  DessinerCentree(rect, ImageColonne("Oeil"));
}

// The reverse of the eye title: the first title row is left untouched and the picture goes on each
// row below it.
void TInfoColonneVTClientGraphique::DessinerTitreFicheCours(int32_t aRow, const QRect& rect) {
  if (aRow == 0) return;
  Remplir(rect);
  DessinerCentree(rect, ImageColonne("FicheCours"));
}

// The cell is filled even when there is no picture to show, and the rectangle then stays as it
// was, so text that follows starts at the cell's edge.
void TInfoColonneVTClientGraphique::DessinerDeploiement(QRect& rect, bool affiche, int32_t skin, bool ouvert) {
  Remplir(rect);
  if (!affiche) return;
  const std::string nom = ouvert ? "DeployerDetailLigneOuvert" : "DeployerDetailLigneFerme";
  const auto& port = PortsColonnesProduit().ImageSkin;
  QImage image = port ? port(skin, nom) : QImage();
  // Reached when there is no skin port or when it has no such picture.
  if (image.isNull()) image = ImageColonne(nom);
  DessinerCentree(rect, image);
  // What follows in the cell starts after the picture.
  rect.setLeft(rect.left() + image.width() + 2);
}

void TInfoColonneVTClientGraphique::DessinerTitreCoche(int32_t aRow, const QRect& rect) {
  if (aRow > 0) return;
  Remplir(rect);
  DessinerCentree(rect, ImageColonne("CocheVerte"));
}

// The text is centred alone and the paper clip is set 5 pixels before it. In a cell 100 pixels
// wide, a 40-pixel text starts at 30 and a 14-pixel clip at 11. Rows after the second are left
// untouched.
void TInfoColonneVTClientGraphique::DessinerTitreTrombone(int32_t aRow, const QRect& rect, const QString& texte) {
  QPainter* p = Peintre();
  if (!p || aRow > 1) return;
  p->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, texte);
  const QImage trombone = ImageColonne("Trombone");
  const int32_t debutTexte = rect.left() + (rect.width() - p->fontMetrics().horizontalAdvance(texte)) / 2;
  p->drawImage(QPoint(debutTexte - 5 - trombone.width(), rect.top() + (rect.height() - trombone.height()) / 2),
               trombone);
}

void TInfoColonneVTClientGraphique::DessinerOeil(const QRect& rect, bool visible) {
  Remplir(rect);
  DessinerCentree(rect, ImageColonne(visible ? "Oeil" : "OeilBarre"));
}

void TInfoColonneVTClientGraphique::DessinerPubliable(const QRect& rect, bool publiable) {
  // Filling first clears the cell when there is nothing to show.
  Remplir(rect);
  if (publiable) DessinerCentree(rect, ImageColonne("Publiable"));
}

void TInfoColonneVTClientGraphique::DessinerCoche(const QRect& rect, bool coche) {
  Remplir(rect);
  if (!coche) return;
  const QImage image = ImageColonne("CocheVerte");
  // Centred across but aligned with the top of the cell, hence not drawn through DessinerCentree.
  if (QPainter* p = Peintre()) p->drawImage(QPoint(rect.left() + (rect.width() - image.width()) / 2, rect.top()), image);
}

void TInfoColonneVTClientGraphique::DessinerCentiemes(const QRect& rect, uint32_t valeur, Qt::Alignment alignement) {
  QPainter* p = Peintre();
  if (!p) return;
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), TexteCentiemes(valeur), 3, 3,
                          valeur == 0 ? Qt::AlignRight : alignement);
}

void TInfoColonneVTClientGraphique::DessinerTexte(const QRect& rect, TListKvdDrawState etat, bool fondSkin,
                                                  Qt::Alignment alignement, const QString& texte) {
  // The colour 0 is a filler: with avecCouleur false it is not read.
  DessinerTexteCouleur(rect, etat, fondSkin, alignement, texte, false, 0);
}

void TInfoColonneVTClientGraphique::DessinerTexteCouleur(const QRect& rect, TListKvdDrawState etat, bool fondSkin,
                                                         Qt::Alignment alignement, const QString& texte,
                                                         bool avecCouleur, TCouleur couleur) {
  QPainter* p = Peintre();
  if (!p) return;
  // A selected row keeps the list's own background. Otherwise the skin brush stays on the painter
  // after the call, so a later Remplir in the same cell uses it as well.
  if (fondSkin && !etat.Contient(TListKvdDrawStateItem::gdSelected)) {
    p->setBrush(VersQColor(TQLSkinListe::CouleurFond(Liste)));
    p->fillRect(rect, p->brush());
  }
  // The pen is not put back afterwards, so what is drawn next in the cell has this colour unless a
  // pen is set again.
  if (avecCouleur) p->setPen(VersQColor(couleur));
  DessinerTexteAvecMarges(*p, rect.adjusted(0, 2, 0, 0), texte, 3, 3, alignement);
}

// Lets several texts follow one another in a cell: each call moves the rectangle's left edge past
// the text it drew. That position assumes a left-aligned text.
void TInfoColonneVTClientGraphique::DessinerTexteEtAvancer(QRect& rect, TListKvdDrawState etat, bool fondSkin,
                                                           Qt::Alignment alignement, const QString& texte,
                                                           bool avecCouleur, TCouleur couleur) {
  DessinerTexteCouleur(rect, etat, fondSkin, alignement, texte, avecCouleur, couleur);
  QPainter* p = Peintre();
  if (!p) return;
  // The two 3s are the margins given to DessinerTexteAvecMargins: from 100, a 40-pixel text leads
  // to 146.
  const int32_t apres = rect.left() + 3 + p->fontMetrics().horizontalAdvance(texte) + 3;
  // Capped at the right edge, so a text that is too long leaves a strip one pixel wide and not a
  // rectangle of negative width.
  rect.setLeft(apres < rect.right() ? apres : rect.right());
}

}  // namespace vt
