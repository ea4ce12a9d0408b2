#pragma once
// The skinned tree of choices: check boxes, radio buttons and folders, each
// node carrying a value the screen reads back. A node is enabled only when
// its parent is checked (or is a folder) and is itself enabled, so that
// unchecking a node greys its branch; radio buttons exclude their radio
// siblings; the check boxes of a group keep one of them checked. Siblings
// that share an order can be reordered by drag and drop or by the up and
// down buttons (the print screens' choice and order of printed items).

#include <QTreeWidget>
#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/values/OrdresNoeuds.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLSkinTreeControl;

enum TGenreNoeud : uint8_t { GN_CocheGroupe = 0, GN_Coche = 1, GN_Radio = 2, GN_Dossier = 3 };

// The data of a node.
struct TQLSkinDataNoeud {
  QTreeWidgetItem* Parent = nullptr;
  TOrdresNodeTreeControl* Ordres = nullptr;  // not owned
  int32_t Cle = -1;
  uint8_t Genre = GN_Coche;
  int32_t Valeur = 0;
  bool Reductible = true;
  std::vector<QTreeWidgetItem*> Enfants;
  QString NomPolice = "Arial";
  bool Gras = false;
  bool Coche = false;
  bool Actif = true;
  TCouleur CouleurActif = 0x00000000;
  TCouleur CouleurInactif = 0xFF000011;  // clGrayText
  int32_t Position() const { return Ordres ? Ordres->Position(Cle) : -1; }
  QTreeWidgetItem* Enfant(int32_t i) const {
    return i >= 0 && size_t(i) < Enfants.size() ? Enfants[size_t(i)] : nullptr;
  }
};

// Where a point of a node's row falls.
enum class TZoneNoeud : uint8_t { Avant, Deploiement, Glisser, Coche };

// The tree inside the control.
class TQLSkinTreeControlFixe : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TQLSkinTreeControlFixe(TQLSkinTreeControl* controle);
  TZoneNoeud Zone(const QPoint& point) const;
  // The sibling of the dragged node that a drop on a node targets; null when refused.
  QTreeWidgetItem* CibleDeplacement(QTreeWidgetItem* glisse, QTreeWidgetItem* pointe) const;
  bool AvantMilieu(QTreeWidgetItem* cible, int32_t y) const;
  // A drop at a point of the viewport, with the node dragged.
  bool Deposer(QTreeWidgetItem* glisse, const QPoint& point);
  QTreeWidgetItem* NoeudGlisse() const { return glisse_; }
  bool Enfonce() const { return enfonce_; }
  // The node whose expand button lies under the pointer.
  QTreeWidgetItem* NoeudChaud() const { return chaud_; }
  // The insertion line a drag of that node over a point shows (none when the
  // drop would be refused), and where it is drawn.
  bool MontrerTraitInsertion(QTreeWidgetItem* glisse, const QPoint& point);
  void EffacerTraitInsertion();
  QTreeWidgetItem* CibleTrait() const { return cibleTrait_; }
  QRect RectangleTrait() const;
  TCouleur CouleurTraitInsertion = 0xFF00000D;  // clHighlight

 protected:
  VT_EVENEMENTS_QT(mousePress, mouseRelease, keyPress, keyRelease);
  void startDrag(Qt::DropActions actions) override;
  VT_EVENEMENTS_QT(dragMove, dragLeave, drop, focusOut, mouseMove, leave, paint);
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

 private:
  void DefinirChaud(QTreeWidgetItem* noeud);

  TQLSkinTreeControl* controle_;
  QTreeWidgetItem* glisse_ = nullptr;
  QTreeWidgetItem* presse_ = nullptr;
  QTreeWidgetItem* chaud_ = nullptr;
  QTreeWidgetItem* cibleTrait_ = nullptr;
  bool traitAvant_ = false;
  bool enfonce_ = false;
};

class TQLSkinTreeControl : public TQLPanelArrondi, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinTreeControl(QWidget* parent = nullptr);
  ~TQLSkinTreeControl() override;

  TQLSkinTreeControlFixe* Arbre() const { return arbre_; }
  QTreeWidgetItem* AjouterNoeud(QTreeWidgetItem* parent, uint8_t genre, bool coche, const QString& texte,
                                int32_t valeur, TOrdresNodeTreeControl* ordres = nullptr, int32_t cle = -1,
                                bool reductible = true);
  QTreeWidgetItem* AjouterNoeudDossier(QTreeWidgetItem* parent, const QString& texte,
                                       TOrdresNodeTreeControl* ordres = nullptr, int32_t cle = -1);
  void Vider();
  // Every node's value but folders', in the tree's order.
  std::vector<int32_t> Valeurs() const;
  bool ValeurNoeud(int32_t valeur) const;
  bool NoeudActif(int32_t valeur) const;
  void ModifierValeurNoeud(int32_t valeur, bool coche);
  TQLSkinDataNoeud* DonneesNoeud(int32_t valeur) const;
  QTreeWidgetItem* ChercherNoeud(int32_t valeur) const;
  TQLSkinDataNoeud* Donnees(const QTreeWidgetItem* noeud) const;
  void Selectionner(QTreeWidgetItem* noeud);
  void ToutDeployer() { arbre_->expandAll(); }
  void ToutReduire() { arbre_->collapseAll(); }
  bool Monter();
  bool Descendre();
  bool DeplacerNoeud(QTreeWidgetItem* noeud, QTreeWidgetItem* cible, bool avant);
  // A user's toggle of a node (nothing on a disabled one).
  void Basculer(QTreeWidgetItem* noeud);

  bool AvecGlisserDeplacer() const { return glisserDeplacer_; }
  void SetAvecGlisserDeplacer(bool v);
  // A horizontal bar may appear when the nodes are wider than the tree.
  bool AvecScrollBarHorizontal() const { return scrollBarHorizontal_; }
  void SetAvecScrollBarHorizontal(bool v);
  bool AvecChoixReduction() const { return choixReduction_; }
  void SetAvecChoixReduction(bool v);
  bool ToutDeploye = true;
  // A tree filled as its branches open (the folder tree): a node added
  // leaves the open branches, the current node and the siblings' order as
  // they are, where the choice trees open or close every branch and come
  // back to the first node.
  bool RemplissageProgressif = false;
  bool TraitInsertionSkin = true;
  int32_t Indent() const { return arbre_->indentation(); }
  void SetIndent(int32_t v) { arbre_->setIndentation(v); }

  // The pictures of the nodes, by the index a node's state gives.
  int32_t IndexImageNoeud(const QTreeWidgetItem* noeud) const;
  const std::array<QImage, 13>& ImagesNoeuds() const { return images_; }
  // The expand picture of a node, when the tree lets branches be reduced:
  // 1 without children, 2 collapsed, 3 expanded, 4 expanded and 5 collapsed
  // under the pointer; 0 for none.
  int32_t IndexImageEtat(const QTreeWidgetItem* noeud) const;
  const std::array<QImage, 6>& ImagesEtats() const { return etats_; }
  TCouleur CouleurTraitInsertion() const { return arbre_->CouleurTraitInsertion; }
  void SetCouleurTraitInsertion(TCouleur c) { arbre_->CouleurTraitInsertion = c; }
  void ChangementSkin(TQLbsSkinData* skin);
  // The frame's rounded corners that the shown bars call for: top-right
  // beside a vertical bar (not under the reordering buttons), bottom-left
  // under a horizontal one, bottom-right under either; square otherwise.
  TCoinsArrondis CoinsSelonBarres() const;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  // The corners follow the bars before the frame is drawn.
  void PeindrePanel(QPainter& p) override;

 private:
  friend class TQLSkinTreeControlFixe;
  void Cocher(TQLSkinDataNoeud& d, bool s);
  void CocherGroupe(QTreeWidgetItem* noeud, bool s);
  void SelectionnerRadio(QTreeWidgetItem* noeud);
  void ActualiserEtat(QTreeWidgetItem* noeud);
  void ActualiserBranche(QTreeWidgetItem* noeud);
  void Retrier(QTreeWidgetItem* parent);
  void MettreAJourBoutons();
  void Disposer();
  void DessinerImages(const TJeuxCouleurs& jeu);
  QTreeWidgetItem* FrereOrdonne(QTreeWidgetItem* noeud, int32_t sens) const;
  void Parcourir(const std::function<bool(QTreeWidgetItem*)>& f) const;

  TQLSkinTreeControlFixe* arbre_ = nullptr;
  QWidget* haut_ = nullptr;
  QWidget* bas_ = nullptr;
  std::unordered_map<const QTreeWidgetItem*, std::unique_ptr<TQLSkinDataNoeud>> donnees_;
  std::array<QImage, 13> images_;
  std::array<QImage, 6> etats_;
  bool glisserDeplacer_ = false;
  bool choixReduction_ = false;
  bool scrollBarHorizontal_ = false;
};

}  // namespace vt
