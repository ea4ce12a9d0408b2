/*
 * Shows a button cut from one strip of pictures, with flags set by the mouse, the enabled state
 * and the setters choosing the slice. A visible change goes through Actualiser, which drops the
 * cached picture, has ImageEtat compose it again and asks for a repaint; paintEvent then draws
 * that cache. Buttons with the same parent and the same nonzero group index tell one another of
 * changes through NotifierGroupe and RecevoirGroupe, so that one going down releases another.
 */
#include "ui/toolkit/skin/FlatBoutonImage.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

namespace vt {

int32_t IndexEtatBouton(bool desactive, bool enfonce, bool presse, bool survole) noexcept {
  if (desactive) return EtatDesactive;
  if (enfonce) return EtatEnfonce;
  if (presse) return EtatPresse;
  if (survole) return EtatSurvole;
  return EtatNormal;
}

TPoint TailleBoutonPourBande(int32_t largeurBande, int32_t hauteurBande) noexcept {
  // Whole division: a strip 103 wide and 20 high gives a 20 x 20 button.
  return {largeurBande / NombreEtatsBouton, hauteurBande};
}

TRect TrancheEtat(int32_t largeurBouton, int32_t hauteur, int32_t index) noexcept {
  return {index * largeurBouton, 0, (index + 1) * largeurBouton, hauteur};
}

TQLFlatBoutonImage::TQLFlatBoutonImage(QWidget* parent) : QWidget(parent) {
  police_.police = PoliceQt("Arial", 8);
  resize(20, 20);
}

TQLFlatBoutonImage::~TQLFlatBoutonImage() = default;

void TQLFlatBoutonImage::SetImage(const TGraphic* image) {
  if (image) {
    if (!bande_) bande_ = std::make_unique<TBitmap>();
    // The strip is prepared with the transparency flag and colour of this moment. Changing either
    // later drops only the composed state picture, not the strip.
    if (image->Classe() == TClasseImage::Png && transparent_) {
      ConvertirEnBitmap(*image, *bande_, couleurTransparente_);
    } else {
      bande_->SetImage(image->Image());
      if (const auto* b = dynamic_cast<const TBitmap*>(image)) {
        bande_->transparent = b->transparent;
        bande_->couleurTransparente = b->couleurTransparente;
      }
    }
    const TPoint taille = TailleBoutonPourBande(bande_->Largeur(), bande_->Hauteur());
    resize(taille.x, taille.y);
    etat_.reset();
  } else {
    bande_.reset();
    etat_.reset();
  }
  Actualiser();
}

bool TQLFlatBoutonImage::ChargerPNG(const std::string& nom) {
  bool charge = false;
  auto image = ChargerImageRessource(TClasseImage::Png, nom, &charge);
  SetImage(image.get());
  return charge;
}

void TQLFlatBoutonImage::ReappliquerImage() {
  if (!bande_) return;
  // SetImage writes into the strip while it reads its argument, so it must be given a copy and not
  // the strip itself.
  const TBitmap copie = *bande_;
  SetImage(&copie);
}

int32_t TQLFlatBoutonImage::IndexEtat() const noexcept {
  return IndexEtatBouton(desactive_, enfonce_, presse_, survole_);
}

const TBitmap& TQLFlatBoutonImage::ImageEtat() {
  if (!etat_) {
    etat_ = std::make_unique<TBitmap>();
    etat_->Dimensionner(width(), height(), couleurTransparente_);
    etat_->Image() = etat_->Image().convertToFormat(QImage::Format_ARGB32);
    etat_->transparent = transparent_;
    etat_->couleurTransparente = couleurTransparente_;
    // A button not laid out yet is 0 x 0: nothing to cut or paint until its
    // next refresh at its size.
    if (bande_ && !etat_->Image().isNull()) {
      // Slices are measured by the button's present size, so it must keep the size SetImage gave
      // it: at 20 pixels wide, state 3 is cut from 60 to 80.
      const TRect tranche = TrancheEtat(width(), height(), IndexEtat());
      const QImage source = bande_->Image().copy(tranche.left, tranche.top, tranche.Largeur(), tranche.Hauteur());
      // A plain copy, alpha included: the slice replaces what was there.
      QPainter p(&etat_->Image());
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(0, 0, source);
      if (!caption_.isEmpty()) {
        // Back to blending for the caption; in source mode the soft edges of its letters would
        // replace the picture's pixels instead of mixing with them.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        p.setFont(police_.police);
        p.setPen(VersQColor(police_.couleur));
        const bool avecRect = rectangleTexte_.Largeur() >= 1 && rectangleTexte_.Hauteur() >= 1;
        TQLEcrireTexte::EcrireTexte(p, avecRect ? rectangleTexte_ : TRect{0, 0, width(), height()},
                                    Qt::AlignHCenter | Qt::AlignVCenter, caption_);
      }
    }
  }
  return *etat_;
}

void TQLFlatBoutonImage::Actualiser() {
  if (!bande_) return;
  // The cache goes first, since ImageEtat would otherwise hand back the picture of the former
  // state.
  etat_.reset();
  ImageEtat();
  update();
}

void TQLFlatBoutonImage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  ImageEtat().Dessiner(p, 0, 0);
}

void TQLFlatBoutonImage::SetEnfonce(bool valeur) {
  if (valeur) {
    // A button outside any group cannot be held down, so the request is ignored there.
    if (groupIndex_ != 0 && !enfonce_) {
      enfonce_ = true;
      Actualiser();
      NotifierGroupe();
    }
  } else if (enfonce_) {
    enfonce_ = false;
    Actualiser();
  }
}

void TQLFlatBoutonImage::SetSurvole(bool valeur) {
  if (valeur) {
    if (!survole_) {
      survole_ = true;
      Actualiser();
      NotifierGroupe();
    }
  } else {
    survole_ = false;
    Actualiser();
  }
}

void TQLFlatBoutonImage::SetAllowAllUp(bool valeur) { if (ChangerSiDifferent(allowAllUp_, valeur)) NotifierGroupe(); }

void TQLFlatBoutonImage::SetTransparentColor(TCouleur valeur) {
  // Drops the cache without asking for a repaint; the new colour serves when the state picture is
  // next built.
  couleurTransparente_ = valeur;
  etat_.reset();
}

void TQLFlatBoutonImage::SetTransparent(bool valeur) { if (ChangerSiDifferent(transparent_, valeur)) etat_.reset(); }

void TQLFlatBoutonImage::SetCaption(const QString& valeur) { if (ChangerSiDifferent(caption_, valeur)) Actualiser(); }

void TQLFlatBoutonImage::NotifierGroupe() {
  if (groupIndex_ == 0 || !parentWidget()) return;
  for (QObject* o : parentWidget()->children())
    if (auto* autre = qobject_cast<TQLFlatBoutonImage*>(o); autre && autre != this) autre->RecevoirGroupe(this);
}

// The receiver changes itself and does not notify in turn, so a message cannot circle round the
// group. It rises only if the sender is down, but takes over the sender's allowAllUp_ in either
// case.
void TQLFlatBoutonImage::RecevoirGroupe(TQLFlatBoutonImage* emetteur) {
  if (emetteur->groupIndex_ != groupIndex_) return;
  if (emetteur->enfonce_ && enfonce_) {
    enfonce_ = false;
    Actualiser();
  }
  allowAllUp_ = emetteur->allowAllUp_;
}

// Without a group the button ends up. In a group an up button goes down, and a down one rises only
// if allowAllUp_ is set. OnClick runs last, when this button and its group have settled.
void TQLFlatBoutonImage::Click() {
  if (groupIndex_ == 0)
    enfonce_ = false;
  else if (!enfonce_)
    enfonce_ = true;
  else if (allowAllUp_)
    enfonce_ = false;
  Actualiser();
  NotifierGroupe();
  if (OnClick) OnClick();
}

void TQLFlatBoutonImage::mousePressEvent(QMouseEvent* e) {
  // Arming the click and showing the pressed picture are separate: a down button that may rise
  // arms the click but keeps its down look.
  if (e->button() == Qt::LeftButton && isEnabled() && (!enfonce_ || allowAllUp_)) clicEnCours_ = true;
  if (e->button() == Qt::LeftButton && isEnabled() && !enfonce_) {
    presse_ = true;
    survole_ = false;
    Actualiser();
    sourisTenue_ = true;
  }
  if (SurMouseDown) SurMouseDown(e->button(), e->modifiers(), e->position().toPoint().x(), e->position().toPoint().y());
}

void TQLFlatBoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  if (sourisTenue_) {
    sourisTenue_ = false;
    presse_ = false;
    Actualiser();
  }
  if (e->button() != Qt::LeftButton || !clicEnCours_) return;
  // Cleared before the position is tested, so a release outside the button cancels the click for
  // good.
  clicEnCours_ = false;
  if (rect().contains(e->position().toPoint())) Click();
}

void TQLFlatBoutonImage::enterEvent(QEnterEvent*) {
  survole_ = true;
  Actualiser();
  if (OnMouseEnter) OnMouseEnter();
}

void TQLFlatBoutonImage::leaveEvent(QEvent*) {
  survole_ = false;
  Actualiser();
  if (OnMouseLeave) OnMouseLeave();
}

void TQLFlatBoutonImage::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    // Read back from Qt because a button is also disabled through its parent, without a call on
    // the button itself.
    desactive_ = !isEnabled();
    Actualiser();
  }
  QWidget::changeEvent(e);
}

}  // namespace vt
