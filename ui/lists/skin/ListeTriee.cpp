/*
 * Shows a list beneath a strip holding up to two sort cursors. Resizing, a change in the number of
 * cursors, and column moves, width changes or scrolling in the inner list all end in the same
 * layout routine, which sizes the strip, cursors and list, then repositions the cursors. Two
 * inverse conversions relate abscissas on screen to those in the unscrolled row of columns.
 */
#include "ui/lists/skin/ListeTriee.h"

#include <QFrame>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Images.h"

namespace vt {

TKvdSortedStringList::TKvdSortedStringList(QWidget* parent) : QWidget(parent) {
  auto* barre = new QFrame(this);
  barre->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  barre_ = barre;
  for (int32_t i = 1; i <= 2; ++i) {
    const std::string nom = "CURSEURTRI" + std::to_string(i);
    auto* c = new TCurseurTri(this, i, ChargerImageRessource(TClasseImage::Png, nom)->Image(), barre_);
    c->setGeometry(0, 1, c->width(), HauteurBarre - 2);
    curseurs_[i - 1] = c;
  }
  liste_ = new TKvdStringList(this);
  // Comes after the list is created, since the layout this can trigger sets the list's geometry.
  SetNombreTris(0);
  resize(liste_->ColCount() * liste_->DefaultColWidth(), liste_->RowCount() * liste_->DefaultRowHeight());
  Relayer(liste_, this);
}

TKvdSortedStringList::~TKvdSortedStringList() {
  // The inner list's relays point here: they go first.
  delete liste_;
}

TCurseurTri* TKvdSortedStringList::CurseurExistant(int32_t i) const {
  // Cursors are numbered from 1; other numbers give null.
  return i == 1 || i == 2 ? curseurs_[i - 1].data() : nullptr;
}

void TKvdSortedStringList::SetNombreTris(int32_t n) {
  n = std::clamp(n, 0, 2);
  if (!ChangerSiDifferent(nombreTris_, n)) return;
  for (int32_t i = 1; i <= 2; ++i) curseurs_[i - 1]->setVisible(n >= i);
  // Set before the layout, which reads the strip's hidden state to choose its height.
  barre_->setVisible(n > 0);
  Disposer();
}

void TKvdSortedStringList::Disposer() {
  // isHidden, unlike isVisible, does not depend on the parent being shown, so the height is right
  // before first display.
  const int32_t h = barre_->isHidden() ? 0 : HauteurBarre;
  barre_->setGeometry(0, 0, width(), h);
  for (const auto& c : curseurs_) c->resize(c->width(), std::max(1, h - 2));
  liste_->setGeometry(0, h, width(), height() - h);
  RepositionnerCurseurs();
}

void TKvdSortedStringList::resizeEvent(QResizeEvent*) { Disposer(); }

void TKvdSortedStringList::AvantRelais(TRelais r) {
  switch (r) {
    case TRelais::ColonneDeplacee:
    case TRelais::LargeursColonnes:
    case TRelais::HautGauche: Disposer(); break;
    default: break;
  }
}

int32_t TKvdSortedStringList::DecalageDefilement() const {
  // Difference between the first scrolling column in view and the first one after the fixed
  // columns: positions 120 and 40 give 80.
  return liste_->PositionColonne(liste_->IdentifiantColonneAffichee(liste_->ColonneGauche() + 1)) -
         liste_->PositionColonne(liste_->IdentifiantColonneAffichee(liste_->FixedCols() + 1));
}

int32_t TKvdSortedStringList::AbscisseEcran(int32_t x) const {
  const int32_t fixes = liste_->PositionColonne(liste_->IdentifiantColonneAffichee(liste_->FixedCols() + 1));
  // With fixed columns ending at 40 and an offset of 80, 150 becomes 70 while 30 stays.
  return x < fixes ? x : x - DecalageDefilement();
}

int32_t TKvdSortedStringList::AbscisseVirtuelle(int32_t x) const {
  const int32_t fixes = liste_->PositionColonne(liste_->IdentifiantColonneAffichee(liste_->FixedCols() + 1));
  return x < fixes ? x : x + DecalageDefilement();
}

void TKvdSortedStringList::DefilerUneColonne(bool versLaFin) {
  if (liste_->ScrollBars() == TScrollStyle::ssHorizontal || liste_->ScrollBars() == TScrollStyle::ssBoth)
    liste_->MessageDefilement(false, versLaFin ? TMessageDefilement::LignePlus : TMessageDefilement::LigneMoins);
}

void TKvdSortedStringList::SignalerTri(bool inverser, TypeTrisChanges tris) {
  const TTrisChangesEvent& e = inverser ? SurInverserTri : SurTrierColonnes;
  if (e) e(this, tris);
}

void TKvdSortedStringList::ApresNotification() {
  barre_->update();
  update();
  liste_->AfficherSelection();
}

}  // namespace vt
