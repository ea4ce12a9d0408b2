#pragma once
// The sorted list of the older control layer: a list with declared columns
// under a thin sort bar on which up to two sort cursors are dragged over the
// columns. Its sort rules are the skinned list's (TPorteurTris); only its
// layout and its bar differ. The list-edition and trace windows use it with
// no cursor.

#include <QPointer>

#include "ui/lists/skin/CurseurTri.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/RelaisListe.h"

namespace vt {

class TKvdSortedStringList : public QWidget, public TPorteurTris, public TEvenementsListe<TKvdSortedStringList> {
  Q_OBJECT
 public:
  using TTrisChangesEvent = std::function<void(TKvdSortedStringList*, TypeTrisChanges)>;
  static constexpr int32_t HauteurBarre = 20;

  explicit TKvdSortedStringList(QWidget* parent = nullptr);
  ~TKvdSortedStringList() override;

  TKvdStringList* Liste() const noexcept { return liste_; }
  QWidget* BarreTris() const noexcept { return barre_; }
  int32_t NombreTris() const override { return nombreTris_; }
  void SetNombreTris(int32_t n);
  TCurseurTri* Curseur(int32_t i) const { return CurseurExistant(i); }
  void Disposer();
  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;

  // What the relays and the cursors call back.
  void AvantRelais(TRelais r);
  void ApresRelais(TRelais) {}
  void CouleursFantome(TCouleur& fond, TCouleur& texte) const { liste_->CouleursFantomeParDefaut(fond, texte); }
  TKvdStringList* ListeTriee() const override { return liste_; }
  TCurseurTri* CurseurExistant(int32_t i) const override;
  int32_t AbscisseEcran(int32_t x) const override;
  int32_t AbscisseVirtuelle(int32_t x) const override;
  int32_t LargeurBande() const override { return barre_->width(); }
  void DefilerUneColonne(bool versLaFin) override;
  void SignalerTri(bool inverser, TypeTrisChanges tris) override;
  void ApresNotification() override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Inside the fixed columns a strip x and an unscrolled x are the same.
  int32_t DecalageDefilement() const;
  TKvdStringList* liste_;
  QWidget* barre_;
  QPointer<TCurseurTri> curseurs_[2];
  int32_t nombreTris_ = 2;
};

}  // namespace vt
