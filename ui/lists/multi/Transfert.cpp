/*
 * Moves element numbers between two vectors, each shown by a list whose data row n stands for
 * entry n - 1. A button's action runs between the two position callbacks, reads the selected rows,
 * asks the owner's permission, changes the vectors, then has both lists take their counts again.
 * That refresh clears both selections, so the selected rows must be read before it and any
 * selection to keep must be set again after it. The owner is notified last, when vectors and lists
 * agree.
 */
#include "ui/lists/multi/Transfert.h"

#include <QPainter>
#include <algorithm>

#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

namespace {

constexpr int32_t LargeurBoutons = 56, HauteurBouton = 22, EcartBoutons = 6;

// The selected data rows of a list, in ascending order.
std::vector<int32_t> LignesChoisies(const TQLSkinListe* liste) {
  std::vector<int32_t> lignes;
  for (int32_t i = 1; i <= liste->NombreSelections(); ++i) lignes.push_back(int32_t(liste->LigneSelectionnee(i)));
  // Deplacer looks rows up in this result by binary search, which needs them sorted.
  std::sort(lignes.begin(), lignes.end());
  return lignes;
}

}  // namespace

TQLSkinTransfert::TQLSkinTransfert(QWidget* parent) : QWidget(parent) {
  for (TQLSkinListe** l : {&origine_, &destination_}) {
    *l = new TQLSkinListe(this);
    (*l)->Liste()->SetKvdOptions(TKvdOptions{TKvdOption::AvecMultiSelec});
    (*l)->SetScrollBars(TScrollStyle::ssVertical);
    (*l)->Liste()->SetFixedRows(1);
    // Every row shows an element: the walk only checks the row is one.
    (*l)->SurAccederAuPremier = [this](TQLSkinListe* s, TListCoord c) {
      // Turns a grid row into a data row numbered from 1: with one fixed row, grid row 1 is data
      // row 1. The 0 returned past the last element is what ends the walk, so an element numbered
      // 0 would end it too.
      return ElementDe(s, c.Y - s->Liste()->FixedRows() + 1) != 0;
    };
    (*l)->SurAvancer = (*l)->SurAccederAuPremier;
  }
  const auto bouton = [this](const QString& texte, std::function<void()> action) {
    auto* b = new TQLbsSkinButton(this);
    b->SetCaption(texte);
    b->OnClick = [action](QObject*) { action(); };
    return b;
  };
  passer_ = bouton(">>", [this] { Passer(); });
  rendre_ = bouton("<<", [this] { Rendre(); });
  tous_ = bouton("Tous >", [this] { Tous(); });
  aucun_ = bouton("< Aucun", [this] { Aucun(); });
  haut_ = bouton(QString::fromUtf8("\u25B2"), [this] { Monter(); });
  bas_ = bouton(QString::fromUtf8("\u25BC"), [this] { Descendre(); });
  haut_->setToolTip(QString::fromStdString(SupMonterElement.Texte()));
  bas_->setToolTip(QString::fromStdString(SupDescendreElement.Texte()));
  Actualiser();
}

// A list other than the origin is looked up in the destination's elements. Rows start at 1, and
// one outside the vector gives 0.
uint32_t TQLSkinTransfert::ElementDe(const TQLSkinListe* liste, int32_t ligne) const {
  const std::vector<uint32_t>& v = liste == origine_ ? elementsOrigine_ : elementsDestination_;
  return ligne >= 1 && size_t(ligne) <= v.size() ? v[size_t(ligne - 1)] : 0;
}

// Must follow each change made to the vectors from outside, since the lists learn their row counts
// only here.
void TQLSkinTransfert::Actualiser() {
  origine_->ViderSelection();
  destination_->ViderSelection();
  origine_->InitialiserNombreLignes(int32_t(elementsOrigine_.size()), 0, 0);
  destination_->InitialiserNombreLignes(int32_t(elementsDestination_.size()), 0, 0);
  origine_->Liste()->viewport()->update();
  destination_->Liste()->viewport()->update();
}

VT_MODIFIER_PUIS(TQLSkinTransfert, Disposer(), (SetLargeurOrigine, int32_t, largeurOrigine_))

void TQLSkinTransfert::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Disposer();
}

// Places the origin, the button column and the destination from left to right. With the default
// origin width of 188, the buttons start at 196 and the destination at 260; it gets what is left,
// never a negative width.
void TQLSkinTransfert::Disposer() {
  origine_->setGeometry(0, 0, largeurOrigine_, height());
  const int32_t x = largeurOrigine_ + (EcartBoutons + 2);
  const int32_t droite = x + LargeurBoutons + EcartBoutons + 2;
  destination_->setGeometry(droite, 0, std::max(0, width() - droite), height());
  int32_t y = 40;
  for (TQLbsSkinButton* b : {passer_, rendre_, tous_, aucun_}) {
    b->setGeometry(x, y, LargeurBoutons, HauteurBouton);
    y += HauteurBouton + EcartBoutons;
  }
  // The four transfer buttons end the loop at y = 152, so the half-width up and down buttons land
  // at 164 and 192.
  y += 2 * EcartBoutons;
  haut_->setGeometry(x + LargeurBoutons / 4, y, LargeurBoutons / 2, HauteurBouton);
  bas_->setGeometry(x + LargeurBoutons / 4, y + HauteurBouton + EcartBoutons, LargeurBoutons / 2, HauteurBouton);
}

// Splits `de` in one pass: accepted elements go to the end of `vers` in their present order, and
// the refused or unselected ones stay in theirs. With 7, 8, 9 and rows 1 and 3 selected, `vers`
// gains 7 then 9 and `de` keeps 8.
void TQLSkinTransfert::Deplacer(std::vector<uint32_t>& de, std::vector<uint32_t>& vers, TQLSkinListe* liste,
                                bool tout) {
  std::vector<uint32_t> restent;
  const std::vector<int32_t> lignes = tout ? std::vector<int32_t>{} : LignesChoisies(liste);
  bool change = false;
  for (size_t i = 0; i < de.size(); ++i) {
    const bool choisi = tout || std::binary_search(lignes.begin(), lignes.end(), int32_t(i + 1));
    if (choisi && (!SurRequetePassage || SurRequetePassage(de[i]))) {
      vers.push_back(de[i]);
      change = true;
    } else {
      restent.push_back(de[i]);
    }
  }
  de = std::move(restent);
  Actualiser();
  // Not raised when nothing was selected or every element was refused.
  if (change && SurChange) SurChange();
}

// The restore callback also runs when the operation did nothing, so each save is paired with a
// restore. The result is the operation's own.
bool TQLSkinTransfert::Autour(const TQLSkinListe* liste, const std::function<bool()>& operation) {
  if (SurSauverPosition) SurSauverPosition(liste);
  const bool fait = operation();
  if (SurRestaurerPosition) SurRestaurerPosition(liste);
  return fait;
}

void TQLSkinTransfert::Passer() {
  // Deplacer returns nothing; the comma gives Autour the bool it expects.
  Autour(origine_, [this] { return Deplacer(elementsOrigine_, elementsDestination_, origine_, false), true; });
}
void TQLSkinTransfert::Rendre() {
  Autour(destination_, [this] { return Deplacer(elementsDestination_, elementsOrigine_, destination_, false), true; });
}
void TQLSkinTransfert::Tous() {
  Autour(origine_, [this] { return Deplacer(elementsOrigine_, elementsDestination_, origine_, true), true; });
}
void TQLSkinTransfert::Aucun() {
  Autour(destination_, [this] { return Deplacer(elementsDestination_, elementsOrigine_, destination_, true), true; });
}

// Swaps the one selected element with its neighbour. It returns false, with nothing changed, when
// the selection is not exactly one row, when the element is already at that end, or when the owner
// refuses.
bool TQLSkinTransfert::Bouger(bool versLeHaut) {
  const std::vector<int32_t> lignes = LignesChoisies(destination_);
  if (lignes.size() != 1) return false;
  const size_t i = size_t(lignes[0] - 1);
  // At i = 0 going up, the unsigned subtraction wraps round; the next test rejects that case
  // before j is used as an index.
  const size_t j = versLeHaut ? i - 1 : i + 1;
  if ((versLeHaut && i == 0) || j >= elementsDestination_.size()) return false;
  const uint32_t element = elementsDestination_[i];
  if (SurRequeteDeplacement && !SurRequeteDeplacement(element, versLeHaut)) return false;
  std::swap(elementsDestination_[i], elementsDestination_[j]);
  const uint32_t dessus = elementsDestination_[std::min(i, j)], dessous = elementsDestination_[std::max(i, j)];
  Actualiser();
  // Actualiser has just cleared the selection; selecting the element at its new row lets repeated
  // clicks keep moving it.
  destination_->AjouterSelection(uint32_t(j + 1));
  if (versLeHaut && SurClicUp) SurClicUp(dessus, dessous);
  if (!versLeHaut && SurClicDown) SurClicDown(dessus, dessous);
  return true;
}

bool TQLSkinTransfert::Monter() {
  return Autour(destination_, [this] { return Bouger(true); });
}
bool TQLSkinTransfert::Descendre() {
  return Autour(destination_, [this] { return Bouger(false); });
}

void DessinerTitreSurDeuxCellules(QPainter& p, const QRect& cellule, int32_t autre, bool premiere,
                                  const QString& titre) {
  // Both cells compute the same rectangle, counting one pixel for the line between them, and the
  // clip keeps each to its own part. For cells 100 and 60 wide starting at 0 and 101, both get a
  // rectangle from 0 that is 161 wide, so the two halves of the title meet.
  const QRect ensemble = premiere ? cellule.adjusted(0, 0, autre + 1, 0) : cellule.adjusted(-autre - 1, 0, 0, 0);
  p.save();
  p.setClipRect(cellule);
  QFont police = p.font();
  police.setBold(true);
  p.setFont(police);
  p.drawText(ensemble, Qt::AlignCenter, titre);
  p.restore();
}

}  // namespace vt
