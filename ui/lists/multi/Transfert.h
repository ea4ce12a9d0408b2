#pragma once
// Two skinned lists side by side, the available elements on the left and
// the chosen ones on the right, with buttons that pass the selected elements
// across, all of them either way, and move a chosen element up or down. An
// element is a number the owner gives meaning to; each list shows its
// elements in order, one per row, drawn by the owner's column routines.

#include <QWidget>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {

// The hints of the up and down buttons of the panel and of the tree.
VT_TEXTE(SupMonterElement, "Monter l'élément sélectionné")
VT_TEXTE(SupDescendreElement, "Descendre l'élément sélectionné")

class TQLbsSkinButton;

class TQLSkinTransfert : public QWidget {
  Q_OBJECT
 public:
  explicit TQLSkinTransfert(QWidget* parent = nullptr);

  TQLSkinListe* Origine() const { return origine_; }
  TQLSkinListe* Destination() const { return destination_; }
  std::vector<uint32_t>& ElementsOrigine() { return elementsOrigine_; }
  std::vector<uint32_t>& ElementsDestination() { return elementsDestination_; }
  // The element of a data row of either list (0 when none).
  uint32_t ElementDe(const TQLSkinListe* liste, int32_t ligne) const;
  // The two lists take their element counts again.
  void Actualiser();
  int32_t LargeurOrigine() const { return largeurOrigine_; }
  void SetLargeurOrigine(int32_t l);

  // The buttons' work, also for the owner's tests.
  void Passer();    // the selected available elements become chosen
  void Rendre();    // the selected chosen elements become available
  void Tous();
  void Aucun();
  bool Monter();
  bool Descendre();
  TQLbsSkinButton* BoutonTous() const { return tous_; }
  TQLbsSkinButton* BoutonAucun() const { return aucun_; }

  // May an element pass from one list to the other (unset: yes).
  std::function<bool(uint32_t element)> SurRequetePassage;
  // May the selected chosen element move up (down); unset: yes.
  std::function<bool(uint32_t element, bool versLeHaut)> SurRequeteDeplacement;
  // After elements passed.
  std::function<void()> SurChange;
  // After a move: the element now above and the one now below.
  std::function<void(uint32_t dessus, uint32_t dessous)> SurClicUp, SurClicDown;
  // Before and after each operation, on the list it works from: the owner
  // keeps what its handlers may move (a table's current record).
  std::function<void(const TQLSkinListe* liste)> SurSauverPosition, SurRestaurerPosition;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Deplacer(std::vector<uint32_t>& de, std::vector<uint32_t>& vers, TQLSkinListe* liste, bool tout);
  void Disposer();
  bool Bouger(bool versLeHaut);
  bool Autour(const TQLSkinListe* liste, const std::function<bool()>& operation);

  TQLSkinListe* origine_ = nullptr;
  TQLSkinListe* destination_ = nullptr;
  std::vector<uint32_t> elementsOrigine_, elementsDestination_;
  TQLbsSkinButton *passer_ = nullptr, *rendre_ = nullptr, *tous_ = nullptr, *aucun_ = nullptr, *haut_ = nullptr,
                  *bas_ = nullptr;
  int32_t largeurOrigine_ = 188;
};

// One bold title centred over a list's two title cells, each cell drawing
// its part of it: `cellule` is the one being drawn, `autre` the width of
// the other, on its right when `premiere`, else on its left.
void DessinerTitreSurDeuxCellules(QPainter& p, const QRect& cellule, int32_t autre, bool premiere,
                                  const QString& titre);

}  // namespace vt
