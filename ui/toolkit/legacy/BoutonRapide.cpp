/*
 * Implements a painted push button that can also stay down as one of a group. Mouse, keyboard and
 * group messages change its state; painting then lays out glyph and caption, fetches the glyph
 * image for that state and draws the frame. etat_ is the look shown, enfonce_ whether the button
 * is down in its group. Glyph images are made on demand and kept in lists shared by size through
 * one cache, so a change of source image, glyph count or palette must release them.
 */
#include "ui/toolkit/legacy/BoutonRapide.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/toolkit/legacy/Panneau.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

using L = TKvdButtonLayout;
using A = TKvdButtonAlign;

// ---- Layout -------------------------------------------------------------------------

namespace {

// Along one axis: the glyph and the caption side by side with the gap
// between them, centred together, the glyph first or last.
void CentrerGlypheEtLegende(int etendue, int glyphe, int ecart, int legende, bool glypheDAbord, int& g, int& c) {
  // With 100 to fill, a glyph of 16, a gap of 4 and a caption of 30, the margin is 25: glyph first
  // gives g = 25 and c = 45, glyph last g = 59 and c = 25. An odd remainder puts the spare pixel
  // on the glyph's side.
  const int marge = (etendue - (glyphe + ecart + legende) + 1) / 2;
  if (glypheDAbord) {
    g = marge;
    c = marge + glyphe + ecart;
  } else {
    g = etendue - marge - glyphe;
    c = g - ecart - legende;
  }
}

}  // namespace

// Works in three steps: mirror the layout for right-to-left, find the room left for the caption
// and measure it there, then place both elements. With equal alignments glyph and caption are laid
// out as one group; otherwise each follows its own alignment. origine is added only at the end, so
// everything before counts from 0.
TDispositionBouton DisposerGlypheEtLegende(const TParametresDisposition& p) {
  L disposition = p.disposition;
  if (p.droiteAGauche) {
    if (disposition == L::blGlyphLeft)
      disposition = L::blGlyphRight;
    else if (disposition == L::blGlyphRight)
      disposition = L::blGlyphLeft;
  }
  const int W = p.largeur, H = p.hauteur, GW = p.glyphe.width(), GH = p.glyphe.height();
  const int CHM = p.margeHLegende, CVM = p.margeVLegende, GHM = p.margeHGlyphe, GVM = p.margeVGlyphe;
  const bool glyphe = GW > 0 && GH > 0;
  const bool horizontal = disposition == L::blGlyphLeft || disposition == L::blGlyphRight;
  const bool vertical = disposition == L::blGlyphTop || disposition == L::blGlyphBottom;
  const bool memeAlignement = p.alignGlyphe == p.alignLegende;
  // -1 stands for the caption margin along the layout's axis; another value is the gap itself.
  const int ecart = p.espacement == -1 ? (horizontal ? CHM : CVM) : p.espacement;

  // The caption's area, and the caption's size within it.
  int zl = CHM, zt = CVM, zr = W - CHM, zb = H - CVM;
  int TW = 0, TH = 0;
  if (p.avecLegende) {
    int dispoL = zr - zl, dispoH = zb - zt;
    // A grouped glyph takes room along the layout's axis only: width 100, both margins 4, gap 4
    // and glyph 16 leave the caption 72.
    if (glyphe && memeAlignement) {
      if (horizontal) dispoL = W - CHM - GHM - ecart - GW;
      if (vertical) dispoH = H - CVM - GVM - ecart - GH;
    } else if (glyphe) {
      // The glyph takes a strip on its own side and the caption keeps the rest; a centred glyph
      // reserves nothing, so the two may overlap.
      switch (p.alignGlyphe) {
        case A::baLeft: zl = GHM + ecart + GW; break;
        case A::baRight: zr = W - GHM - ecart - GW; break;
        case A::baTop: zt = GVM + ecart + GH; break;
        case A::baBottom: zb = H - GVM - ecart - GH; break;
        case A::baCenter: break;
      }
      dispoL = zr - zl;
      dispoH = zb - zt;
    }
    dispoL = std::max(dispoL, 0);
    dispoH = std::max(dispoH, 0);
    QSize s = p.mesurer ? p.mesurer(dispoL) : QSize();
    TW = std::min(s.width(), dispoL);
    TH = std::min(s.height(), dispoH);
  }

  int gx = (W - GW + 1) / 2, gy = (H - GH + 1) / 2, cx = (W - TW + 1) / 2, cy = (H - TH + 1) / 2;
  QRect legende;
  if (memeAlignement) {
    // The gap counts only between two elements; a caption or glyph alone is centred without it.
    const int sp = p.avecLegende && glyphe ? ecart : 0;
    if (horizontal)
      CentrerGlypheEtLegende(W, GW, sp, TW, disposition == L::blGlyphLeft, gx, cx);
    else if (vertical)
      CentrerGlypheEtLegende(H, GH, sp, TH, disposition == L::blGlyphTop, gy, cy);
    // Aligned on one side: the group moves to the margin of the element
    // nearest that side (the larger margin when both reach it).
    auto cible = [&](int g, int c, int mg, int mc, bool plusPetit, int& bord) {
      if (glyphe && p.avecLegende) {
        if (g == c) {
          bord = g;
          return std::max(mg, mc);
        }
        bool glypheGagne = plusPetit ? g < c : g > c;
        bord = glypheGagne ? g : c;
        return glypheGagne ? mg : mc;
      }
      bord = glyphe ? g : c;
      return glyphe ? mg : mc;
    };
    int bord = 0, d = 0;
    switch (p.alignGlyphe) {
      case A::baLeft: d = cible(gx, cx, GHM, CHM, true, bord) - bord; gx += d; cx += d; break;
      case A::baRight: d = W - cible(gx + GW, cx + TW, GHM, CHM, false, bord) - bord; gx += d; cx += d; break;
      case A::baTop: d = cible(gy, cy, GVM, CVM, true, bord) - bord; gy += d; cy += d; break;
      case A::baBottom: d = H - cible(gy + GH, cy + TH, GVM, CVM, false, bord) - bord; gy += d; cy += d; break;
      case A::baCenter: break;
    }
    legende = QRect(cx, cy, TW, TH);
  } else {
    switch (p.alignLegende) {
      case A::baLeft: cx = CHM; break;
      case A::baRight: cx = W - CHM - TW; break;
      case A::baTop: cy = CVM; break;
      case A::baBottom: cy = H - CVM - TH; break;
      case A::baCenter: break;
    }
    switch (p.alignGlyphe) {
      case A::baLeft: gx = GHM; break;
      case A::baRight: gx = W - GHM - GW; break;
      case A::baTop: gy = GVM; break;
      case A::baBottom: gy = H - GVM - GH; break;
      case A::baCenter: break;
    }
    // The rectangle spans the caption's whole area, not just its text, and the drawing flags align
    // the text inside it. With a left glyph of 16 and margins and gap of 4 in a width of 100, it
    // starts at 24 and is 72 wide.
    legende = QRect(zl, cy, zr - zl, TH);
  }
  return {QPoint(gx, gy) + p.origine, legende.translated(p.origine)};
}

// ---- Glyph lists and cache ----------------------------------------------------------

int TGlyphList::AllouerIndex() {
  // Freed slots are reused and none is ever moved, so indexes held by other glyphs stay valid.
  // images_ and utilises_ must keep the same length.
  for (size_t i = 0; i < utilises_.size(); ++i)
    if (!utilises_[i]) {
      utilises_[i] = true;
      return int(i);
    }
  images_.emplace_back();
  utilises_.push_back(true);
  return int(images_.size() - 1);
}

int TGlyphList::AjouterMasque(const QImage& image, const QColor& couleurMasque) {
  int index = AllouerIndex();
  QImage masquee = image.convertToFormat(QImage::Format_ARGB32);
  // Alpha is forced on both sides, so only the colour is compared; matching pixels become fully
  // transparent.
  const QRgb masque = couleurMasque.rgb() | 0xFF000000u;
  for (int y = 0; y < masquee.height(); ++y) {
    auto* ligne = reinterpret_cast<QRgb*>(masquee.scanLine(y));
    for (int x = 0; x < masquee.width(); ++x)
      if ((ligne[x] | 0xFF000000u) == masque) ligne[x] = 0;
  }
  images_[size_t(index)] = QPixmap::fromImage(masquee);
  ++nombre_;
  return index;
}

void TGlyphList::Supprimer(int index) {
  // Ignoring a slot already free keeps nombre_ exact, and the cache relies on it to drop the list.
  // The pixmap stays until the slot is reused.
  if (index < 0 || size_t(index) >= utilises_.size() || !utilises_[size_t(index)]) return;
  utilises_[size_t(index)] = false;
  --nombre_;
}

TGlyphCache& TGlyphCache::Cache() {
  static TGlyphCache cache;
  return cache;
}

// Glyphs of the same size share one list; the cache owns it and callers hold a plain pointer.
TGlyphList* TGlyphCache::ObtenirListe(int largeur, int hauteur) {
  for (auto it = listes_.rbegin(); it != listes_.rend(); ++it)
    if ((*it)->Largeur() == largeur && (*it)->Hauteur() == hauteur) return it->get();
  listes_.push_back(std::make_unique<TGlyphList>(largeur, hauteur));
  return listes_.back().get();
}

void TGlyphCache::RendreListe(TGlyphList* liste) {
  // A list that still holds images stays; an empty one is destroyed, so the caller must forget its
  // pointer.
  if (!liste || liste->Nombre() != 0) return;
  std::erase_if(listes_, [&](const auto& l) { return l.get() == liste; });
}

// ---- Glyph of a button --------------------------------------------------------------

void TButtonGlyph::SetGlyph(const QImage& image) {
  Liberer();
  source_ = image;
  // A strip of square pictures gives its own count: 64 by 16 is 4, while 80 by 16 would be 5 and
  // counts as 1. A width that is no multiple of the height leaves the count as it was.
  if (source_.height() > 0 && source_.width() % source_.height() == 0) {
    int n = source_.width() / source_.height();
    nombre_ = n >= 5 ? 1 : std::max(n, 1);
  }
  if (SurChangement) SurChangement();
}

void TButtonGlyph::SetNumGlyphs(int n) {
  // 0 is refused because Taille divides by the count.
  if (n == nombre_ || n == 0) return;
  Liberer();
  nombre_ = n;
  if (SurChangement) SurChangement();
}

void TButtonGlyph::SetTransparentColor(const QColor& c) {
  // The mask colour is part of the finished images, so SetGlyph runs again to release them; it
  // also derives the count anew.
  if (ChangerSiDifferent(transparent_, c)) SetGlyph(QImage(source_));
}

QSize TButtonGlyph::Taille() const {
  if (source_.isNull()) return {};
  return {source_.width() / nombre_, source_.height()};
}

// Slots are given back before the list, since the cache destroys only a list with no images left.
// CreerImage then starts afresh at the next paint.
void TButtonGlyph::Liberer() {
  for (int& index : index_) {
    if (index != -1 && liste_) liste_->Supprimer(index);
    index = -1;
  }
  if (liste_) TGlyphCache::Cache().RendreListe(liste_);
  liste_ = nullptr;
}

// Makes the image for a state on first use and remembers its index until Liberer. The strip is cut
// at the state's number, or at its first picture when it has too few. A pressed state with fewer
// than 3 pictures shares the raised one. Returns -1 without a source.
int TButtonGlyph::CreerImage(TEtatBouton etat, const QPalette& palette) {
  if (etat == ebEnfonce && nombre_ < 3) etat = ebHaut;
  if (index_[etat] != -1) return index_[etat];
  if (source_.isNull()) return -1;
  const QSize t = Taille();
  if (!liste_) liste_ = TGlyphCache::Cache().ObtenirListe(t.width(), t.height());
  const QColor face = palette.color(QPalette::Button);
  const QColor clair = palette.color(QPalette::Light), ombre = palette.color(QPalette::Dark);
  const int tranche = int(etat) < nombre_ ? int(etat) : 0;
  QImage morceau = source_.copy(tranche * t.width(), 0, t.width(), t.height()).convertToFormat(QImage::Format_RGB32);
  const QRgb transparente = transparent_.rgb() | 0xFF000000u;
  if (etat == ebInactif && nombre_ == 1) {
    // Embossed: what is drawn of the glyph, once in the highlight colour one
    // pixel down and right, then in the shadow colour in place.
    QImage image(t, QImage::Format_RGB32);
    image.fill(face);
    // Ink is a pixel that is not the mask colour and whose grey level is below 192.
    auto encre = [&](int x, int y) {
      QRgb c = morceau.pixel(x, y) | 0xFF000000u;
      return c != transparente && qGray(c) < 192;
    };
    for (int pass = 0; pass < 2; ++pass)
      for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
          if (encre(x, y)) {
            int xx = pass == 0 ? x + 1 : x, yy = pass == 0 ? y + 1 : y;
            if (xx < t.width() && yy < t.height()) image.setPixel(xx, yy, (pass == 0 ? clair : ombre).rgb());
          }
    // Masking by the face colour turns the untouched background transparent.
    index_[etat] = liste_->AjouterMasque(image, face);
  } else if (etat == ebInactif) {
    // A picture supplied for the disabled state is recoloured to the palette: white to highlight,
    // mid-grey to shadow, and the mask colour to face, which the masking then clears.
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        QRgb c = morceau.pixel(x, y) | 0xFF000000u;
        if (c == 0xFFFFFFFFu)
          morceau.setPixel(x, y, clair.rgb());
        else if (c == 0xFF808080u)
          morceau.setPixel(x, y, ombre.rgb());
        else if (c == transparente)
          morceau.setPixel(x, y, face.rgb());
      }
    index_[etat] = liste_->AjouterMasque(morceau, face);
  } else {
    index_[etat] = liste_->AjouterMasque(morceau, transparent_);
  }
  return index_[etat];
}

// ---- The button ---------------------------------------------------------------------

TKvdSpeedButton::TKvdSpeedButton(QWidget* parent) : QWidget(parent) {
  setGeometry(0, 0, 23, 22);
  for (QColor& c : couleurs_) c = palette().color(QPalette::Button);
  glyphe_.SurChangement = [this] { update(); };
}

void TKvdSpeedButton::SetCaption(const QString& legende) { if (ChangerSiDifferent(legende_, legende)) update(); }

// Without a group, a request to go down becomes one to rise. A button that is down is not raised
// through here unless tousRelevables_ allows it; otherwise it rises when a sibling goes down, by
// way of NotifierGroupe.
void TKvdSpeedButton::SetDown(bool valeur) {
  if (groupe_ == 0) valeur = false;
  if (valeur == enfonce_) return;
  if (enfonce_ && !tousRelevables_) return;
  enfonce_ = valeur;
  if (valeur) {
    if (etat_ == ebHaut) update();
    etat_ = ebExclusif;
    NotifierGroupe();
  } else {
    etat_ = ebHaut;
    repaint();
  }
}

void TKvdSpeedButton::SetGroupIndex(int groupe) { if (ChangerSiDifferent(groupe_, groupe)) NotifierGroupe(); }

void TKvdSpeedButton::SetAllowAllUp(bool valeur) { if (ChangerSiDifferent(tousRelevables_, valeur)) NotifierGroupe(); }

VT_MODIFIER_PUIS(TKvdSpeedButton, update(), (SetDefault, bool, defaut_), (SetFlat, bool, plat_),
                 (SetLayout, TKvdButtonLayout, disposition_), (SetGlyphAlign, TKvdButtonAlign, alignGlyphe_),
                 (SetCaptionAlign, TKvdButtonAlign, alignLegende_),
                 (SetCaptionAlignment, Qt::Alignment, alignementLegende_), (SetSpacing, int, espacement_),
                 (SetWordWrap, bool, retourALaLigne_), (SetWithFontDisabled, bool, policeInactive_),
                 (SetBorderSingle, bool, bordSimple_))

void TKvdSpeedButton::SetTransparent(bool valeur) {
  if (!ChangerSiDifferent(transparent_, valeur)) return;
  setAttribute(Qt::WA_OpaquePaintEvent, !valeur);
  update();
}

void TKvdSpeedButton::SetGlyph(const QImage& image) { glyphe_.SetGlyph(image); }

void TKvdSpeedButton::SetNumGlyphs(int n) {
  n = std::clamp(n, 1, 4);
  if (n == glyphe_.NumGlyphs()) return;
  glyphe_.SetNumGlyphs(n);
  update();
}

void TKvdSpeedButton::SetGlyphTransparentColor(const QColor& c) { glyphe_.SetTransparentColor(c); }
void TKvdSpeedButton::SetMargins(int legendeH, int legendeV, int glypheH, int glypheV) {
  // Margins below -1 mean nothing: they are refused one by one.
  if (legendeH >= -1) margeHLegende_ = legendeH;
  if (legendeV >= -1) margeVLegende_ = legendeV;
  if (glypheH >= -1) margeHGlyphe_ = glypheH;
  if (glypheV >= -1) margeVGlyphe_ = glypheV;
  update();
}
void TKvdSpeedButton::SetBevelWidths(int exterieur, int interieur) {
  biseauExterieur_ = exterieur;
  biseauInterieur_ = interieur;
  update();
}
void TKvdSpeedButton::SetColorBtn(TEtatBouton etat, const QColor& c) {
  couleurs_[etat] = c;
  update();
}

void TKvdSpeedButton::Click() {
  // The dialog is closed with its result before OnClick runs; in a window that is no QDialog the
  // result has no effect.
  if (resultatModal_ != 0)
    if (auto* dialogue = qobject_cast<QDialog*>(window())) dialogue->done(resultatModal_);
  if (OnClick) OnClick();
}

void TKvdSpeedButton::NotifierGroupe() {
  if (groupe_ == 0 || !parentWidget()) return;
  // Direct children only: buttons in another panel form a separate group even with the same index.
  for (auto* autre : parentWidget()->findChildren<TKvdSpeedButton*>(Qt::FindDirectChildrenOnly))
    if (autre != this) autre->RecevoirGroupe(this);
}

void TKvdSpeedButton::RecevoirGroupe(TKvdSpeedButton* emetteur) {
  if (emetteur->groupe_ != groupe_) return;
  // The field is cleared directly, since SetDown would refuse to raise the button when
  // tousRelevables_ is false.
  if (emetteur->enfonce_ && enfonce_) {
    enfonce_ = false;
    etat_ = ebHaut;
    update();
  }
  tousRelevables_ = emetteur->tousRelevables_;
}

bool TKvdSpeedButton::Dedans(const QPoint& p) const {
  return p.x() >= 0 && p.x() < width() && p.y() >= 0 && p.y() <= height();
}

TDispositionBouton TKvdSpeedButton::Disposer(const QRect& r, int decalage) const {
  TParametresDisposition p;
  p.largeur = r.width();
  p.hauteur = r.height();
  p.glyphe = glyphe_.Taille();
  p.avecLegende = !legende_.isEmpty();
  const QFontMetrics fm(font());
  const int drapeaux = int(alignementLegende_) | (retourALaLigne_ ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
  // The height is far more than a caption needs, so only the width makes it wrap;
  // DisposerGlypheEtLegende cuts the result to the room there is.
  p.mesurer = [&](int largeurMax) {
    return fm.boundingRect(QRect(0, 0, std::max(largeurMax, 1), 10000), drapeaux, legende_).size();
  };
  p.margeHLegende = margeHLegende_;
  p.margeVLegende = margeVLegende_;
  p.margeHGlyphe = margeHGlyphe_;
  p.margeVGlyphe = margeVGlyphe_;
  p.espacement = espacement_;
  p.disposition = disposition_;
  p.alignGlyphe = alignGlyphe_;
  p.alignLegende = alignLegende_;
  p.droiteAGauche = layoutDirection() == Qt::RightToLeft;
  p.origine = r.topLeft() + QPoint(decalage, decalage);
  return DisposerGlypheEtLegende(p);
}

void TKvdSpeedButton::paintEvent(QPaintEvent*) {
  // The shown state follows isEnabled() here, at paint time. etaitInactif_ remembers the last
  // paint, so the first one after enabling restores the down or raised look from enfonce_.
  if (!isEnabled()) {
    etat_ = ebInactif;
    sourisTenue_ = false;
  } else if (etaitInactif_) {
    etat_ = enfonce_ && groupe_ != 0 ? ebExclusif : ebHaut;
  }
  etaitInactif_ = !isEnabled();
  QPainter p(this);
  p.setFont(font());
  QRect r = rect();
  if (!transparent_) p.fillRect(r, couleurs_[etat_]);
  if (plat_) r.adjust(1, 1, -1, -1);
  const bool bas = etat_ == ebEnfonce || etat_ == ebExclusif;
  // A button that is down shifts its contents by both bevel widths: 1 and 1 move them 2 pixels
  // right and down.
  const TDispositionBouton d = Disposer(r, bas ? biseauInterieur_ + biseauExterieur_ : 0);
  const QPalette& pal = palette();

  int index = glyphe_.Taille().isEmpty() ? -1 : const_cast<TButtonGlyph&>(glyphe_).CreerImage(etat_, pal);
  if (index != -1) {
    const QPixmap& image = glyphe_.Liste()->Image(index);
    p.drawPixmap(d.glyphe, image);
    if (legende_.isEmpty() && defaut_) {
      p.setPen(QPen(pal.color(QPalette::WindowText), 1, Qt::DotLine));
      p.drawRect(QRect(d.glyphe, image.size()).adjusted(-1, -1, 0, 0));
    }
  }
  if (!legende_.isEmpty()) {
    const int drapeaux = int(alignementLegende_ & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter |
                         (retourALaLigne_ ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic;
    if (etat_ == ebInactif && policeInactive_) {
      // The light copy goes first, one pixel off, so that the dark one drawn over it stays
      // readable and looks engraved.
      p.setPen(pal.color(QPalette::Light));
      p.drawText(d.legende.translated(1, 1), drapeaux, legende_);
      p.setPen(pal.color(QPalette::Dark));
      p.drawText(d.legende, drapeaux, legende_);
    } else {
      p.setPen(pal.color(QPalette::ButtonText));
      p.drawText(d.legende, drapeaux, legende_);
      if (defaut_) {
        p.setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(d.legende.adjusted(-1, 0, 0, -1));
      }
    }
  }

  // A flat button has a frame only when down, or under the mouse while enabled. Swapping light and
  // shadow below makes it look sunk.
  const bool cadre = !plat_ || bas || (sourisDedans_ && etat_ != ebInactif);
  if (!cadre) return;
  QRect c = rect();
  const QColor clair = pal.color(QPalette::Light), ombre = pal.color(QPalette::Dark);
  if (bordSimple_) Cadre3D(p, c, bas ? Qt::black : Qt::white, bas ? Qt::white : Qt::black, 1);
  Cadre3D(p, c, bas ? ombre : clair, bas ? clair : ombre, biseauExterieur_);
  Cadre3D(p, c, bas ? ombre : clair, bas ? clair : ombre, biseauInterieur_);
}

void TKvdSpeedButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !isEnabled()) return QWidget::mousePressEvent(e);
  if (!enfonce_) {
    etat_ = ebEnfonce;
    repaint();
  }
  sourisTenue_ = true;
}

void TKvdSpeedButton::mouseMoveEvent(QMouseEvent* e) {
  if (!sourisTenue_) return;
  // Dragging off raises the look and coming back presses it again, so the user sees whether a
  // release would click.
  TEtatBouton nouvel = enfonce_ ? ebExclusif : (Dedans(e->position().toPoint()) ? ebEnfonce : ebHaut);
  if (nouvel != etat_) {
    etat_ = nouvel;
    update();
  }
}

void TKvdSpeedButton::mouseReleaseEvent(QMouseEvent* e) {
  if (!sourisTenue_ || e->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(e);
  sourisTenue_ = false;
  const bool dedans = Dedans(e->position().toPoint());
  if (groupe_ == 0) {
    etat_ = ebHaut;
    // Cleared so that a flat button repaints without its frame; the last line sets it again from
    // where the mouse really is.
    sourisDedans_ = false;
    if (dedans) repaint();
  } else if (dedans) {
    // SetDown may refuse to raise the button, yet Click still runs.
    SetDown(!enfonce_);
    if (enfonce_) repaint();
  } else {
    if (enfonce_) etat_ = ebExclusif;
    repaint();
  }
  if (dedans) Click();
  sourisDedans_ = plat_ && underMouse();
}

void TKvdSpeedButton::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends the second press of a double click here instead of to mousePressEvent, so it is
  // passed on and its release clicks as usual. OnDblClick runs only when the button is down in its
  // group.
  mousePressEvent(e);
  if (enfonce_ && OnDblClick) OnDblClick();
}

void TKvdSpeedButton::enterEvent(QEnterEvent*) {
  if (plat_ && isEnabled() && !sourisTenue_) {
    sourisDedans_ = true;
    update();
  }
}

void TKvdSpeedButton::leaveEvent(QEvent*) {
  if (plat_ && sourisDedans_) {
    sourisDedans_ = false;
    update();
  }
}

void TKvdSpeedButton::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The finished images contain palette colours, so they are released and made again at the next
  // paint.
  if (e->type() == QEvent::PaletteChange) glyphe_.Liberer();
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
    update();
}

void TKvdSpeedButton::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Enter, Escape and the caption's accelerator reach the window, not the
  // button, which never takes the focus: the button listens at the window.
  QWidget* fenetre = window();
  // Checked at each show because the button may have moved to another window; the old filter goes,
  // so that window's keys no longer click it.
  if (fenetre != fenetreFiltree_ && fenetre != this) {
    if (fenetreFiltree_) fenetreFiltree_->removeEventFilter(this);
    fenetre->installEventFilter(this);
    fenetreFiltree_ = fenetre;
  }
}

bool TKvdSpeedButton::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() != QEvent::KeyPress || !isVisible() || !isEnabled()) return false;
  auto* touche = static_cast<QKeyEvent*>(e);
  // The keypad flag is dropped so that the keypad's Enter counts as a plain key.
  const auto modificateurs = touche->modifiers() & ~Qt::KeypadModifier;
  bool clic = false;
  if (modificateurs == Qt::NoModifier &&
      (((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) && defaut_) ||
       (touche->key() == Qt::Key_Escape && annulation_)))
    clic = true;
  if (!clic && !(modificateurs & Qt::ControlModifier) && !touche->text().isEmpty()) {
    // "&&" is a literal ampersand and is stepped over: in "A && &B" the search passes position 2,
    // finds 5 and compares the key with B. Alt is not required, and Ctrl rules the accelerator
    // out.
    int et = legende_.indexOf('&');
    while (et != -1 && et + 1 < legende_.size() && legende_[et + 1] == '&') et = legende_.indexOf('&', et + 2);
    if (et != -1 && et + 1 < legende_.size() &&
        legende_.mid(et + 1, 1).compare(touche->text(), Qt::CaseInsensitive) == 0)
      clic = true;
  }
  if (!clic) return false;
  Click();
  // Returning true stops the key here, so neither the window nor a filter installed earlier
  // answers it as well.
  return true;
}

}  // namespace vt
