#pragma once
// Several skinned lists stacked in one panel (the course sheet, the course
// creation and extraction panels): they share their columns, row height and
// options, each keeps its own rows, the panel's height is shared by their
// row counts, and only one of them holds a selection at a time. Every event
// of a list reaches the screen as the panel's, with the list as sender.

#include <QFrame>
#include <QPointer>
#include <functional>
#include <vector>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLMultiListes;

// The inner list of a list of the panel: the rows the panel gave it at its
// last layout, objects the screen keeps per row (controls shown over rows),
// and the panel laid out again after the Delete key.
class TMListe : public TKvdStringList {
  Q_OBJECT
 public:
  explicit TMListe(QWidget* parent = nullptr);
  ~TMListe() override;
  int32_t NombreLignesAllouees = 0;
  // Owned: deleted with the list when still alive.
  std::vector<QPointer<QObject>>& Objets() { return objets_; }

 protected:
  virtual void ApresSuppression() = 0;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  std::vector<QPointer<QObject>> objets_;
};

class TMListeForQLSkinListe : public TMListe {
  Q_OBJECT
 public:
  using TMListe::TMListe;

 protected:
  void ApresSuppression() override;
};

// A list of the panel, set up for life inside it.
class TQLMListe : public TQLSkinListe {
  Q_OBJECT
 public:
  explicit TQLMListe(QWidget* parent);
  TMListeForQLSkinListe* SousListe() const;

 protected:
  TCouleur CouleurLigneCreation() const override;
  TCouleur CouleurTexteListe() const override;
  void keyPressEvent(QKeyEvent* e) override;
};

class TQLMultiListes : public QFrame, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  using TSelectEvent = std::function<void(TQLSkinListe*)>;
  using TRequeteEvent = std::function<bool(TQLSkinListe*, TListCoord)>;
  using TChaineEvent = std::function<QString(TQLSkinListe*, int32_t, int32_t)>;
  using TColorEvent = std::function<void(TQLSkinListe*, TCouleur&, TCouleur&)>;
  using THintEvent = std::function<QString(QObject* sender, int32_t noListe, uint32_t colonne, uint32_t ligne,
                                           QString& nomCol, int32_t& largeurSup)>;
  using TRowEvent = std::function<void(QObject* sender, int32_t index, int32_t valeur)>;
  using TColSizeEvent = std::function<void(QObject* sender, int32_t index, int32_t numCol)>;
  using TNotifyEvent = std::function<void(QObject* sender, int32_t index)>;

  explicit TQLMultiListes(QWidget* parent = nullptr);
  ~TQLMultiListes() override;

  // ---- Lists (numbered from 1 in creation order; out of range: none) -----------------
  int32_t ListCount() const { return int32_t(listes_.size()); }
  void SetListCount(int32_t n);
  TQLMListe* Liste(int32_t numero) const;
  // A list's number (an inner list counts as its skinned list); 0 when absent.
  int32_t IndiceListe(const QWidget* controle) const;
  int32_t NombreLignes(int32_t numero) const;
  void SetNombreLignes(int32_t numero, int32_t n);
  int32_t NombreSelectionnes() const;
  void Deselectionner();
  void Invalider();
  void Disposer();
  int32_t LargeurAscenseur() const { return listes_.empty() ? 0 : TQLSkinListe::LargeurAscenseur; }

  // ---- Columns and rows shared by every list -----------------------------------------
  int32_t ColCount() const { return colCount_; }
  void SetColCount(int32_t n);
  int32_t DefaultColWidth() const { return defaultColWidth_; }
  void SetDefaultColWidth(int32_t l);
  int32_t DefaultRowHeight() const { return defaultRowHeight_; }
  void SetDefaultRowHeight(int32_t h);
  int32_t AjouterColonne(const QString& identifiant, int32_t largeur,
                         TInfoColonneCallbacks::TProcModifier modifier = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerCellule = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerLigneCreation = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerTitre = nullptr);
  void SupprimerColonnes();
  void AfficherColonne(const QString& identifiant, bool visible);
  int32_t LargeurColonne(int32_t n) const;
  void SetLargeurColonne(int32_t n, int32_t largeur);
  TListOptions Options() const;
  void SetOptions(TListOptions o);
  TKvdOptions KvdOptions() const;
  void SetKvdOptions(TKvdOptions o);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool v);
  bool PourFicheT() const { return pourFicheT_; }
  void SetPourFicheT(bool v);

  // ---- Events raised for the lists ---------------------------------------------------
  THintEvent SurListeAccederHint;
  TSelectEvent SurSelection, SurSuppression, SurSauverPointeurs, SurRestaurerPointeurs;
  TRequeteEvent SurRequeteSuppression;
  TChaineEvent SurAccederInfoFantome;
  TRowEvent SurNombreLignesChange;
  TColSizeEvent SurRetaillerColonne;
  TNotifyEvent SurTopLeftChange;
  // Set on every list too.
  void SetSurAccederCouleursFantome(TColorEvent e);

  // ---- Skin ----------------------------------------------------------------------------
  void ChangementSkin(TQLbsSkinData* skin);

  // The serving order of the lists (numbers from 1), for the screens' tests.
  std::vector<int32_t> OrdreDistribution() const;

 protected:
  VT_EVENEMENTS_QT(resize, paint);

 private:
  void Relier(TQLMListe* l);
  void TrierListes();
  void ListeSurSelection(TQLSkinListe* l);
  int32_t HauteurSousListe(TQLMListe* l) const;

  std::vector<TQLMListe*> listes_;        // creation order
  std::vector<TQLMListe*> distribution_;  // serving order
  int32_t colCount_ = 2;
  int32_t defaultColWidth_ = 64;
  int32_t defaultRowHeight_ = 24;
  bool showHint_ = false;
  bool pourFicheT_ = false;
  TColorEvent couleursFantome_;
};

// The lists of a panel: their allotted rows, per-row objects and row counts
// (no bar up to two rows, a vertical one from three).
int32_t NombreLignesAllouees(const TQLSkinListe& liste);
void SetNombreLignesAllouees(TQLSkinListe& liste, int32_t n);
std::vector<QPointer<QObject>>& ObjetsSousListe(TQLSkinListe& liste);
void SetNombreLignesSousListe(TQLSkinListe& liste, int32_t n);

// The panel an inner list of a cell routine lies in, with the list's number
// there (0 and nullptr when it lies in none); the window of class F that
// holds the panel, for routines that are plain functions.
TQLMultiListes* PanneauDeListe(const TKvdCustomAbstractList* liste, int32_t& numero);
template <class F>
F* FenetreDuPanneau(const TKvdCustomAbstractList* liste, int32_t& numero) {
  for (QWidget* w = PanneauDeListe(liste, numero); w; w = w->parentWidget())
    if (auto* f = qobject_cast<F*>(w)) return f;
  return nullptr;
}

}  // namespace vt
