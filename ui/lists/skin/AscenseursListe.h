#pragma once
// The two panels that stand in for the inner list's own scroll bars in a
// skinned list: the vertical one on the right carries the list's small
// buttons above its bar, the horizontal one along the bottom carries the two
// count labels and the screen's buttons before its bar. Their bars count in
// pixels from 1 (the scrollable columns' or rows' extent) and drive the
// inner list through its own scroll requests.

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {

class TQLSkinListe;
class TKvdStringList;

// The bold black "arial" the captions of the panel's buttons are written in.
TPolice PoliceBouton(int32_t taille);

class TQLAscenseurListe : public QWidget {
  Q_OBJECT
 public:
  TQLAscenseurListe(TQLSkinListe* liste, Qt::Orientation orientation);
  ~TQLAscenseurListe() override;

  TQLbsSkinScrollBar* Barre() const noexcept { return barre_; }
  bool Vertical() const noexcept { return orientation_ == Qt::Vertical; }
  // The bar's range as the list sets it: 1 .. Maximum, a page of Page.
  int32_t Maximum() const noexcept { return maximum_; }
  int32_t Page() const noexcept { return page_; }
  int32_t Position() const;
  bool PouceTenu() const noexcept { return pouce_; }

  // Places the parts.
  virtual void Disposer() = 0;
  // A click on a zone of the bar: 0 a line back, 1 a line forward, 2 a page
  // back, 3 a page forward.
  virtual void Defiler(int32_t code);
  virtual void ActualiserPlage();
  virtual void ActualiserPosition();
  // Shown while it still carries something; the list then lays itself out.
  void ActualiserVisibilite();
  virtual bool PorteQuelqueChose() const = 0;

  TQLFlatBoutonImage* AjouterBouton(int32_t position);
  void RetirerBouton(TQLFlatBoutonImage* bouton);
  const std::vector<TQLFlatBoutonImage*>& BoutonsSupplementaires() const noexcept { return boutons_; }

  TCouleur Couleur() const noexcept { return couleur_; }
  void SetCouleur(TCouleur c);

 protected:
  VT_EVENEMENTS_QT(paint, resize);
  TKvdStringList* ListeInterne() const;
  // The position the thumb was dragged to, turned into the first visible column (row).
  void SuivrePouce(int32_t position);

  TQLSkinListe* liste_;
  TQLbsSkinScrollBar* barre_;
  std::vector<TQLFlatBoutonImage*> boutons_;

 private:
  Qt::Orientation orientation_;
  int32_t maximum_ = 1;
  int32_t page_ = 1;
  bool pouce_ = false;
  TCouleur couleur_ = clBtnFace;
};

class TQLAscenseurHListe : public TQLAscenseurListe {
  Q_OBJECT
 public:
  explicit TQLAscenseurHListe(TQLSkinListe* liste);
  void Disposer() override;
  void Defiler(int32_t code) override;
  void ActualiserPosition() override;
  bool PorteQuelqueChose() const override;
  QLabel* Libelle1() const noexcept { return libelle1_; }
  QLabel* Libelle2() const noexcept { return libelle2_; }

 private:
  QLabel* libelle1_;
  QLabel* libelle2_;
};

// The buttons the vertical panel makes on demand.
enum class TBoutonListe : uint8_t { Cle, Crayon, Poubelle, Deploiement, Stat };
inline constexpr int32_t NombreBoutonsListe = 5;
inline constexpr int32_t NombreNiveauxMax = 5;

class TQLAscenseurVListe : public TQLAscenseurListe {
  Q_OBJECT
 public:
  explicit TQLAscenseurVListe(TQLSkinListe* liste);
  void Disposer() override;
  bool PorteQuelqueChose() const override;

  TQLFlatBoutonImage* Bouton(TBoutonListe b) const { return boutonsListe_[size_t(b)]; }
  // True makes the button when missing and shows it; false frees it.
  void SetBouton(TBoutonListe b, bool avec);
  // Slots 0..4: the level buttons; slot 5: the one without cumulation.
  TQLFlatBoutonImage* Niveau(int32_t i) const { return niveaux_[size_t(i)]; }
  void LibererNiveau(int32_t i);
  TQLFlatBoutonImage* CreerNiveau(int32_t i);
  // Every picture this panel shows, for recolouring.
  std::vector<TQLFlatBoutonImage*> BoutonsImages() const;

 private:
  TQLFlatBoutonImage* CreerBouton(const char* image);
  std::array<QPointer<TQLFlatBoutonImage>, NombreBoutonsListe> boutonsListe_{};
  std::array<QPointer<TQLFlatBoutonImage>, NombreNiveauxMax + 1> niveaux_{};
};

}  // namespace vt
