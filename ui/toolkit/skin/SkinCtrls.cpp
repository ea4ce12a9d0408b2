/*
 * Paints the skinned scroll bar, gauge and panels, sets up the scroll box and the list view, and
 * lays out a gauge between two labels. Tints come from the skin's colour set, with fixed colours
 * as a fallback when there is none. The scroll bar and the gauge each have a method that takes
 * range and value together and makes them consistent through a free function before Qt gets them.
 * In the labelled gauge, a label's change of width or visibility ends in Disposer, which gives the
 * gauge the room left over.
 */
#include "ui/toolkit/skin/SkinCtrls.h"

#include <algorithm>

#include <QPainter>

#include "ui/toolkit/skin/PeintureControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

TBornesJauge BornesEtValeur(int32_t min, int32_t max, int32_t valeur) {
  TBornesJauge b;
  b.min = min;
  b.max = std::max(min, max);
  // max is raised to min first, since std::clamp needs ordered bounds: 10, 5 and 7 give min 10,
  // max 10 and value 10.
  b.valeur = std::clamp(valeur, b.min, b.max);
  return b;
}

// Styles other than 0 and 1 get the whole contents area. Each setter moves one edge and so changes
// the size: in style 1, an area of 100 by 17 at (0, 0) becomes 97 by 16 at (2, 1).
void RectangleSaisieDansControle(const QWidget* controle, int32_t style, QRect& rect) {
  rect = controle->contentsRect();
  if (style == 0) {
    rect.setLeft(rect.left() + 2);
    rect.setTop(rect.top() + 2);
  } else if (style == 1) {
    rect.setLeft(rect.left() + 2);
    rect.setRight(rect.right() - 1);
    rect.setTop(rect.top() + 1);
  }
}

namespace {
TCouleur Teinte(const TbsControleSkinnable& c, int32_t n, TCouleur defaut) {
  const TQLbsSkinData* skin = c.SkinQL();
  return skin && !skin->SkinJeuxCouleurs().EstVide() ? skin->SkinJeuxCouleurs().Teinte(n) : defaut;
}
}  // namespace

// ---- Scroll box and bar -----------------------------------------------------------------

TQLbsSkinScrollBox::TQLbsSkinScrollBox(QWidget* parent) : QScrollArea(parent), TbsControleSkinnable(this) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) {
    QPalette p = palette();
    p.setColor(QPalette::Window, VersQColor(skin->SkinJeuxCouleurs().EstVide() ? clBtnFace
                                                                               : skin->SkinJeuxCouleurs().Teinte(1)));
    setPalette(p);
    viewport()->setAutoFillBackground(true);
  });
}

VT_PEINTURE_APRES_SKIN(TQLbsSkinScrollBox, QScrollArea)

TQLbsSkinScrollBar::TQLbsSkinScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent), TbsControleSkinnable(this) {}

TPlageBarre PlageBarreQt(int32_t minimum, int32_t maximum, int32_t page, int32_t position) {
  TPlageBarre p;
  p.minimum = minimum;
  p.page = std::max(page, 0);
  // Qt's maximum is the last position of the thumb, whereas the one passed in includes the page: 0
  // to 100 with a page of 10 gives 100 - 9 = 91, and position 95 becomes 91. For 0 to 5 with a
  // page of 10 the result would be -4 and is raised to the minimum. The 64-bit subtraction cannot
  // overflow.
  const int64_t dernier = std::max<int64_t>(minimum, int64_t(maximum) - (p.page > 0 ? p.page - 1 : 0));
  p.maximum = static_cast<int32_t>(dernier);
  p.position = static_cast<int32_t>(std::clamp<int64_t>(position, minimum, dernier));
  return p;
}

void TQLbsSkinScrollBar::AffecterPlage(int32_t minimum, int32_t maximum, int32_t page, int32_t position) {
  const TPlageBarre p = PlageBarreQt(minimum, maximum, page, position);
  // Listeners are not told of a range set by code. The range goes in before the value, which Qt
  // would otherwise clamp to the old one.
  const QSignalBlocker bloqueur(this);
  setRange(p.minimum, p.maximum);
  if (p.page > 0) setPageStep(p.page);
  setValue(p.position);
}

VT_SKIN_PUIS_FORME(TQLbsSkinScrollBar)
VT_FORME_APRES_TAILLE(TQLbsSkinScrollBar, QScrollBar)

void TQLbsSkinScrollBar::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  if (isEnabled() || IndexPartieSkin() == -1) return QScrollBar::paintEvent(e);
  // Disabled: only the bare track, stretched over the bar.
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Teinte(*this, 2, 0xE0E0E0)));
  p.setPen(VersQColor(Teinte(*this, 4, 0xB3B3B3)));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---- Gauge ------------------------------------------------------------------------------

TQLbsSkinGauge::TQLbsSkinGauge(QWidget* parent) : QProgressBar(parent), TbsControleSkinnable(this) {
  resize(width(), 17);
  setTextVisible(false);
}

void TQLbsSkinGauge::SetQLCouleur(TCouleur valeur) {
  if (valeur == qlCouleur_) return;
  TQLbsSkinData* skin = SkinQL();
  // qlCouleur_ is the colour the picture was last given, so it is passed as the one to replace and
  // overwritten only afterwards. With no picture yet, the new colour waits for ChargerSkin, which
  // applies it to its copy.
  if (skin && image_) skin->ChangerCouleur({image_.get()}, qlCouleur_, false, valeur);
  qlCouleur_ = valeur;
  update();
}

void TQLbsSkinGauge::AffecterBornesEtValeur(int32_t min, int32_t max, int32_t valeur) {
  const TBornesJauge b = BornesEtValeur(min, max, valeur);
  // Range before value: QProgressBar ignores a value outside its current range.
  setRange(b.min, b.max);
  setValue(b.valeur);
  update();
}

void TQLbsSkinGauge::ChargerSkin() {
  // Read before the base call, to know the state before this load. If a skin part was already in
  // place, the picture is left as it is.
  const bool premier = IndexPartieSkin() == -1;
  TbsControleSkinnable::ChargerSkin();
  AppliquerForme(0);
  TQLbsSkinData* skin = SkinQL();
  if (!premier || !skin) return;
  const TImageNommee* image = skin->ImageSkin(NomImageProgression);
  if (!image || image->image.Vide()) return;
  // Our own copy: recolouring the bar never touches the skin's picture.
  if (!image_) image_ = std::make_unique<QImage>(image->image.Image().convertToFormat(QImage::Format_RGB32));
  couleurBarre_ = TUtilitairesCouleur::CouleurDominante(*image_);
  if (qlCouleur_ != couleurBarre_) skin->ChangerCouleur({image_.get()}, couleurBarre_, false, qlCouleur_);
}

VT_FORME_APRES_TAILLE(TQLbsSkinGauge, QProgressBar)

void TQLbsSkinGauge::paintEvent(QPaintEvent*) {
  skinnable_.VerifierSkin();
  QPainter p(this);
  p.fillRect(rect(), VersQColor(Teinte(*this, 1, clBlanc)));
  const int32_t etendue = maximum() - minimum();
  // The product is taken in 64 bits, as a large range times the width can exceed 32. A gauge 102
  // wide, from 0 to 200 and at 50, gets 100 * 50 / 200 = 25 pixels. An empty range gives 0 and
  // avoids a division by zero.
  const int32_t largeur = etendue > 0 ? static_cast<int32_t>(int64_t(width() - 2) * (value() - minimum()) / etendue) : 0;
  const QRect barre(1, 1, largeur, height() - 2);
  if (image_)
    p.drawImage(barre, *image_);
  else
    p.fillRect(barre, VersQColor(qlCouleur_));
  p.setPen(VersQColor(Teinte(*this, 4, 0x999999)));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 2.5, 2.5);
  if (!ProgressText.isEmpty()) {
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, ProgressText);
  }
}

// ---- Panels and list view ---------------------------------------------------------------

TQLbsSkinPanel::TQLbsSkinPanel(QWidget* parent) : QFrame(parent), TbsControleSkinnable(this) {
  resize(width(), 17);
  setAutoFillBackground(true);
}

VT_FORME_APRES_TAILLE(TQLbsSkinPanel, QFrame)

void TQLbsSkinPanel::paintEvent(QPaintEvent* e) {
  skinnable_.VerifierSkin();
  QFrame::paintEvent(e);
  if (!Caption.isEmpty()) {
    QPainter p(this);
    p.drawText(contentsRect(), Qt::AlignCenter, Caption);
  }
}

TQLbsSkinPanelEdit::TQLbsSkinPanelEdit(QWidget* parent) : TQLbsSkinPanel(parent) {
  setFont(PoliceQt("Arial", 8, fsGras));
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
}

TQLbsSkinListView::TQLbsSkinListView(QWidget* parent) : QTreeView(parent), TbsControleSkinnable(this) {
  resize(width(), 17);
}

VT_PEINTURE_APRES_SKIN(TQLbsSkinListView, QTreeView)

// ---- Gauge between two labels -----------------------------------------------------------

TInfosLibelle::TInfosLibelle(TQLbsSkinGaugeLabels* proprietaire, QLabel* libelle)
    : disposer_([proprietaire] { proprietaire->Disposer(); }), libelle_(libelle) {}

// The width sought is the text's plus 10. With autosize_ the label follows it both ways; with
// Elargissable alone it only grows. For a text 30 wide, a label of 60 shrinks to 40 in the first
// case and stays at 60 in the second.
void TInfosLibelle::SetCaption(const QString& texte) {
  libelle_->setText(texte);
  const int32_t largeur = TQLRetaillageObjet::LargeurTexte(libelle_->font(), texte) + 10;
  if (autosize_ || (Elargissable && largeur > libelle_->width())) {
    libelle_->resize(largeur, libelle_->height());
    disposer_();
  }
}

void TInfosLibelle::SetWidth(int32_t valeur) {
  if (autosize_) return;
  libelle_->resize(valeur, libelle_->height());
  disposer_();
}

void TInfosLibelle::SetVisible(bool valeur) {
  libelle_->setVisible(valeur);
  disposer_();
}

void TInfosLibelle::SetAutosize(bool valeur) {
  autosize_ = valeur;
  if (valeur) libelle_->resize(TQLRetaillageObjet::LargeurTexte(libelle_->font(), libelle_->text()), libelle_->height());
  disposer_();
}

TQLbsSkinGaugeLabels::TQLbsSkinGaugeLabels(QWidget* parent)
    : QWidget(parent), TSkinnableParCompagnon(this) {
  gauge_ = new TQLbsSkinGauge(this);
  const auto libelle = [this](const QString& texte, Qt::Alignment alignement) {
    auto* l = new QLabel(texte, this);
    l->setAlignment(alignement | Qt::AlignVCenter);
    l->setFont(PoliceQt("Arial", 8, fsGras));
    l->resize(20, height());
    return l;
  };
  libelleMin_ = std::make_unique<TInfosLibelle>(this, libelle(QStringLiteral("0"), Qt::AlignLeft));
  libelleMax_ = std::make_unique<TInfosLibelle>(this, libelle(QStringLiteral("100"), Qt::AlignRight));
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) {
    if (!skin->SkinJeuxCouleurs().EstVide()) couleur_ = skin->SkinJeuxCouleurs().Teinte(1);
    // The gauge's skin picture gives the control its height.
    if (gauge_) {
      // The resize reaches Disposer through resizeEvent, so the labels and the gauge take the new
      // height too. An absent or empty picture leaves the height alone.
      const TImageNommee* image = skin->ImageSkin(NomImageProgression);
      if (image && !image->image.Vide()) resize(width(), image->image.Hauteur());
    }
    update();
  });
  Disposer();
}

TQLbsSkinGaugeLabels::~TQLbsSkinGaugeLabels() = default;

void TQLbsSkinGaugeLabels::SetMinValue(int32_t valeur) {
  if (!gauge_) return;
  gauge_->setMinimum(valeur);
  // The label follows the number only while it is visible and Automatique is set, so a text chosen
  // by the caller can be kept.
  if (libelleMin_->Visible() && libelleMin_->Automatique) libelleMin_->SetCaption(QString::number(valeur));
}

void TQLbsSkinGaugeLabels::SetMaxValue(int32_t valeur) {
  if (!gauge_) return;
  gauge_->setMaximum(valeur);
  if (libelleMax_->Visible() && libelleMax_->Automatique) libelleMax_->SetCaption(QString::number(valeur));
}

void TQLbsSkinGaugeLabels::SetValue(int32_t valeur) {
  if (!gauge_) return;
  gauge_->setValue(valeur);
  if (ProgressTextAutomatique) gauge_->ProgressText = QString::number(valeur);
  // ProgressText is a plain field, so a new text needs this explicit repaint.
  gauge_->update();
}

void TQLbsSkinGaugeLabels::RetirerGauge() {
  delete gauge_;
  Disposer();
}

void TQLbsSkinGaugeLabels::Disposer() {
  QLabel* min = libelleMin_ ? libelleMin_->Libelle() : nullptr;
  QLabel* max = libelleMax_ ? libelleMax_->Libelle() : nullptr;
  // isHidden() and not isVisible(): before the window is shown, isVisible() is false even for
  // labels that will take their place.
  const bool minVisible = min && !min->isHidden();
  const bool maxVisible = max && !max->isHidden();
  if (minVisible) min->setGeometry(0, 0, min->width(), height());
  if (maxVisible) max->setGeometry(width() - max->width(), 0, max->width(), height());
  if (gauge_) {
    const int32_t gauche = minVisible ? min->width() : 0;
    // The labels keep their widths and the gauge gets the rest: in 200 pixels, labels of 20 and 30
    // leave it 150 from x = 20. Labels wider than the control bring it down to 0.
    const int32_t largeur = width() - gauche - (maxVisible ? max->width() : 0);
    gauge_->setGeometry(gauche, 0, std::max(0, largeur), height());
  }
  update();
}

void TQLbsSkinGaugeLabels::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

void TQLbsSkinGaugeLabels::paintEvent(QPaintEvent*) {
  skinnable_.VerifierSkin();
  QPainter p(this);
  p.fillRect(rect(), VersQColor(couleur_));
}

}  // namespace vt
