/*
 * Stacks several skinned lists in one frame and shares the frame's height between them, in whole
 * rows. Columns, options and hints set on the panel are passed on to every list, and a selection
 * in one list clears the others. The same list pointers are held twice: listes_ gives the order on
 * screen and the numbers from 1, distribution_ the order in which rows are shared out. A new row
 * count therefore goes through TrierListes first and Disposer next, which stores each list's share
 * in its inner list and then places the lists from top to bottom.
 */
#include "ui/lists/multi/MultiListes.h"

#include <QKeyEvent>
#include <QPainter>

#include "ui/lists/multi/RepartitionLignes.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

VT_TEXTE(SupMultiListeFantome, "Sélection")

// ---- TMListe -------------------------------------------------------------------------------

TMListe::TMListe(QWidget* parent) : TKvdStringList(parent) {}

TMListe::~TMListe() {
  // The objects belong to the list. One already destroyed elsewhere reads as null through its
  // QPointer, so it is not deleted twice.
  for (QPointer<QObject>& o : objets_) delete o.data();
}

void TMListe::keyPressEvent(QKeyEvent* e) {
  TKvdStringList::keyPressEvent(e);
  // The base handles the key first, so ApresSuppression runs once the list has had its chance to
  // delete rows. Ctrl+Delete is left out.
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ControlModifier)) ApresSuppression();
}

namespace {

// The panel a skinned list of a panel lies in.
TQLMultiListes* PanneauDe(QWidget* liste) {
  return liste ? qobject_cast<TQLMultiListes*>(liste->parentWidget()) : nullptr;
}

TMListeForQLSkinListe& SousListeDe(const TQLSkinListe& liste) {
  // A list of another kind here is the caller's fault.
  auto* s = dynamic_cast<TMListeForQLSkinListe*>(liste.Liste());
  if (!s) throw std::bad_cast();
  return *s;
}

}  // namespace

// The layout is redone because the number of rows may have changed. Disposer hides and shows the
// lists again, which can take the keyboard focus away, so the focus is set last, and only when the
// list is on screen.
void TMListeForQLSkinListe::ApresSuppression() {
  ViderSelection();
  TQLSkinListe* skinnee = TQLSkinListe::ListeSkinneeDe(this);
  if (TQLMultiListes* p = PanneauDe(skinnee)) p->Disposer();
  if (isVisible() && window() && window()->isVisible()) setFocus();
}

// ---- TQLMListe -----------------------------------------------------------------------------

TQLMListe::TQLMListe(QWidget* parent) : TQLSkinListe(parent, new TMListeForQLSkinListe(nullptr)) {
  TQLMultiListes* panneau = qobject_cast<TQLMultiListes*>(parent);
  if (panneau) ShowHint = panneau->ShowHint();
  // The list stays hidden, and parked above the panel by the move below, until Disposer gives it a
  // geometry and shows it.
  hide();
  TKvdStringList* l = Liste();
  l->SetCreateColor(0x00808080);
  l->SetCreateBitmap(TCreateBitmap::cbNone);
  TKvdOptions k = l->KvdOptions();
  k.Inclure(TKvdOption::AvecCreation).Inclure(TKvdOption::AvecSuppression).Inclure(TKvdOption::AvecModification);
  l->SetKvdOptions(k);
  TListOptions o = l->Options();
  o.Exclure(TListOption::goHorzLine);
  l->SetOptions(o);
  l->SetFixedRows(1);
  l->SetFixedCols(0);
  // The panel's defaults are read here, so lists created later by SetListCount start with the
  // widths and heights already set on it.
  if (panneau) {
    l->SetDefaultColWidth(panneau->DefaultColWidth());
    l->SetDefaultRowHeight(panneau->DefaultRowHeight());
  }
  move(0, -100);
  SetScrollBars(TScrollStyle::ssNone);
  LibelleSelection().SetVisible(false);
  LibelleExtraction().SetVisible(false);
  l->SetBorderStyle(TBorderStyle::bsNone);
}

// The static cast relies on the constructor, which hands the base an inner list of exactly this
// type.
TMListeForQLSkinListe* TQLMListe::SousListe() const { return static_cast<TMListeForQLSkinListe*>(Liste()); }

TCouleur TQLMListe::CouleurLigneCreation() const {
  const TQLbsSkinData* s = GetQLSkinData();
  return s ? s->SkinJeuxCouleurs().Teinte(2) : clBlanc;
}

TCouleur TQLMListe::CouleurTexteListe() const {
  const TQLbsSkinData* s = GetQLSkinData();
  return s ? s->SkinJeuxCouleurs().Teinte(6) : TQLSkinListe::CouleurTexteListe();
}

// Same follow-up as ApresSuppression, for a key that reaches the outer list instead of the inner
// one.
void TQLMListe::keyPressEvent(QKeyEvent* e) {
  TQLSkinListe::keyPressEvent(e);
  if (e->key() == Qt::Key_Delete && !(e->modifiers() & Qt::ControlModifier)) {
    ViderSelection();
    if (TQLMultiListes* p = PanneauDe(this)) p->Disposer();
    setFocus();
  }
}

// ---- Unit operations -------------------------------------------------------------------------

int32_t NombreLignesAllouees(const TQLSkinListe& liste) { return SousListeDe(liste).NombreLignesAllouees; }
void SetNombreLignesAllouees(TQLSkinListe& liste, int32_t n) { SousListeDe(liste).NombreLignesAllouees = n; }
std::vector<QPointer<QObject>>& ObjetsSousListe(TQLSkinListe& liste) { return SousListeDe(liste).Objets(); }

void SetNombreLignesSousListe(TQLSkinListe& liste, int32_t n) {
  // Called only for its check: it throws std::bad_cast before anything is changed when the inner
  // list is of another kind.
  SousListeDe(liste);
  liste.InitialiserNombreLignes(n, 0, 0);
  liste.SetScrollBars(n <= 2 ? TScrollStyle::ssNone : TScrollStyle::ssVertical);
}

// The number counts from 1. It is 0, with a null result, when the list is in no panel or is not
// yet registered in it, as while it is being built.
TQLMultiListes* PanneauDeListe(const TKvdCustomAbstractList* liste, int32_t& numero) {
  TQLSkinListe* s = liste ? TQLSkinListe::ListeSkinneeDe(liste) : nullptr;
  TQLMultiListes* panneau = PanneauDe(s);
  numero = panneau ? panneau->IndiceListe(s) : 0;
  return numero ? panneau : nullptr;
}

// ---- TQLMultiListes --------------------------------------------------------------------------

TQLMultiListes::TQLMultiListes(QWidget* parent) : QFrame(parent), TSkinnableParCompagnon(this) {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* s) { ChangementSkin(s); });
  SetListCount(1);
}

TQLMultiListes::~TQLMultiListes() {
  // The lists are deleted here, while the panel's members still exist; left to Qt, child widgets
  // would go only in the base destructor, after those members. The second set of pointers is
  // dropped first so that it never holds dead lists.
  distribution_.clear();
  for (TQLMListe* l : listes_) delete l;
  listes_.clear();
}

TQLMListe* TQLMultiListes::Liste(int32_t numero) const {
  return numero >= 1 && numero <= ListCount() ? listes_[size_t(numero - 1)] : nullptr;
}

// Accepts either the outer skinned list or the inner one, which is first mapped to its outer list.
// Returns 0 when the control is not one of the panel's lists.
int32_t TQLMultiListes::IndiceListe(const QWidget* controle) const {
  const QWidget* c = controle;
  if (auto* interne = dynamic_cast<const TKvdCustomAbstractList*>(controle)) c = TQLSkinListe::ListeSkinneeDe(interne);
  for (size_t i = 0; i < listes_.size(); ++i)
    if (listes_[i] == c) return int32_t(i + 1);
  return 0;
}

// Fixed rows are not counted: 6 rows with the single title row give 5. An unknown number gives 0.
int32_t TQLMultiListes::NombreLignes(int32_t numero) const {
  const TQLMListe* l = Liste(numero);
  return l ? l->Liste()->RowCount() - l->Liste()->FixedRows() : 0;
}

void TQLMultiListes::SetNombreLignes(int32_t numero, int32_t n) {
  TQLMListe* l = Liste(numero);
  if (!l) return;
  SetNombreLignesSousListe(*l, n);
  if (l->Liste()->LigneHaut() != l->Liste()->FixedRows()) l->Liste()->SetLigneHaut(l->Liste()->FixedRows());
  // The handler sees the new row count, but the sharing order and the geometry are still the old
  // ones.
  if (SurNombreLignesChange) SurNombreLignesChange(this, numero, n);
  TrierListes();
  Disposer();
}

int32_t TQLMultiListes::NombreSelectionnes() const {
  int32_t n = 0;
  for (const TQLMListe* l : listes_) n += l->NombreSelections();
  return n;
}

void TQLMultiListes::Deselectionner() {
  for (TQLMListe* l : listes_) l->ViderSelection();
}

void TQLMultiListes::Invalider() {
  for (TQLMListe* l : listes_) {
    l->update();
    l->Liste()->viewport()->update();
  }
}

void TQLMultiListes::SetListCount(int32_t n) {
  n = std::max(n, 0);
  // Asking for the current count keeps the lists. Any other count destroys them all, with their
  // rows and columns, and builds new ones, so pointers obtained from Liste before the call are no
  // longer valid.
  if (n == ListCount() && !listes_.empty()) return;
  distribution_.clear();
  for (TQLMListe* l : listes_) delete l;
  listes_.clear();
  for (int32_t i = 0; i < n; ++i) {
    auto* l = new TQLMListe(this);
    Relier(l);
    listes_.push_back(l);
  }
  distribution_ = listes_;
  TrierListes();
  Disposer();
}

// Each lambda looks up the panel's handler when the event fires, so handlers may be assigned after
// the lists exist. The ghost colours are the exception: the handler is copied into the list, which
// is why its setter has to copy it again into each one.
void TQLMultiListes::Relier(TQLMListe* l) {
  l->SurAccederHint = [this](TQLSkinListe* s, uint32_t c, uint32_t r, QString& nomCol, int32_t& sup) {
    const int32_t i = IndiceListe(s);
    if (i == 0 || !SurListeAccederHint) return QString();
    // Hints count the lists from 0, every other event from 1.
    return SurListeAccederHint(s, i - 1, c, r, nomCol, sup);
  };
  l->SurSelection = [this](TQLSkinListe* s) { ListeSurSelection(s); };
  l->SurSuppression = [this](TQLSkinListe* s) {
    if (SurSuppression) SurSuppression(s);
  };
  l->SurRequeteSuppression = [this](TQLSkinListe* s, TListCoord c) {
    // Without a handler, deletion is accepted.
    return SurRequeteSuppression ? SurRequeteSuppression(s, c) : true;
  };
  l->SurSauverPointeurs = [this](TQLSkinListe* s) {
    if (SurSauverPointeurs) SurSauverPointeurs(s);
  };
  l->SurRestaurerPointeurs = [this](TQLSkinListe* s) {
    if (SurRestaurerPointeurs) SurRestaurerPointeurs(s);
  };
  l->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t c, int32_t r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(s, c, r) : QString::fromStdString(SupMultiListeFantome.Texte());
  };
  l->SurAccederCouleursFantome = couleursFantome_;
  l->OnTopLeftChanged = [this](TQLSkinListe* s) {
    if (SurTopLeftChange) SurTopLeftChange(s, IndiceListe(s));
  };
}

void TQLMultiListes::ListeSurSelection(TQLSkinListe* l) {
  // The other lists are cleared before the handler is called, so that NombreSelectionnes then
  // counts only the list just selected.
  for (TQLMListe* autre : listes_)
    if (autre != l && autre->NombreSelections() > 0) {
      autre->ViderSelection();
      autre->Liste()->viewport()->update();
    }
  if (SurSelection) SurSelection(l);
}

void TQLMultiListes::SetSurAccederCouleursFantome(TColorEvent e) {
  couleursFantome_ = std::move(e);
  for (TQLMListe* l : listes_) l->SurAccederCouleursFantome = couleursFantome_;
}

// OrdreDeRepartition returns positions in the row counts it is given, which run parallel to
// distribution_. If distribution_ holds lists 1, 2, 3 and the result is 2, 0, 1, it becomes 3, 1,
// 2. The order on screen does not move.
void TQLMultiListes::TrierListes() {
  std::vector<int32_t> lignes;
  for (TQLMListe* l : distribution_) lignes.push_back(NombreLignes(IndiceListe(l)));
  std::vector<TQLMListe*> ordre;
  for (size_t i : OrdreDeRepartition(lignes)) ordre.push_back(distribution_[i]);
  distribution_ = std::move(ordre);
}

std::vector<int32_t> TQLMultiListes::OrdreDistribution() const {
  std::vector<int32_t> v;
  for (TQLMListe* l : distribution_) v.push_back(IndiceListe(l));
  return v;
}

// Valid only once Disposer has stored the shares. A list with more rows than its share is cut to
// it: 5 rows of height 17 take 5 * 18 = 90 pixels plus the border. Otherwise the list takes its
// full height.
int32_t TQLMultiListes::HauteurSousListe(TQLMListe* l) const {
  const int32_t alloues = l->SousListe()->NombreLignesAllouees;
  if (NombreLignes(IndiceListe(l)) > alloues)
    return alloues * (l->Liste()->DefaultRowHeight() + 1) + TQLSkinListe::LargeurBordure;
  return l->HauteurTotale();
}

void TQLMultiListes::Disposer() {
  if (listes_.empty()) return;
  const bool visible = !isHidden();
  setUpdatesEnabled(false);
  // Whole rows only, each one pixel taller than the default height: 200 pixels with a row height
  // of 17 give 200 / 18 = 11 rows, and 2 pixels are left over.
  const int32_t aPartager = height() / (listes_.front()->Liste()->DefaultRowHeight() + 1);
  std::vector<int32_t> lignes;
  for (TQLMListe* l : distribution_) lignes.push_back(NombreLignes(IndiceListe(l)));
  const std::vector<int32_t> allouees = RepartirLignes(aPartager, lignes);
  // The shares come back in the order of distribution_, so they must be stored through it and not
  // through listes_.
  for (size_t p = 0; p < distribution_.size(); ++p) distribution_[p]->SousListe()->NombreLignesAllouees = allouees[p];
  int32_t haut = 0;
  // Placement follows the screen order, and each top is read from the geometry of the list before,
  // which must already be set.
  for (size_t i = 0; i < listes_.size(); ++i) {
    TQLMListe* l = listes_[i];
    l->hide();
    // Neighbours share their border line.
    if (i > 0) haut = listes_[i - 1]->y() + listes_[i - 1]->height() - TQLSkinListe::LargeurBordure;
    l->setGeometry(0, haut, width(), HauteurSousListe(l));
    // Brings the first row under the title back into view, so a layout, even one caused by a
    // resize, does not keep the scroll position. The test makes sure that row 1 exists.
    if (l->Liste()->RowCount() > 1) l->Liste()->AmenerEnVue({0, 1});
    l->show();
  }
  setUpdatesEnabled(true);
  if (!visible) hide();
}

void TQLMultiListes::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Disposer();
}

void TQLMultiListes::paintEvent(QPaintEvent* e) {
  // A panel still without a skin takes its parent's just before its first painting.
  if (!skinnable_.EstSkinne()) skinnable_.ReprendreSkinParent();
  QFrame::paintEvent(e);
}

// Replaces all columns by n plain ones named "1" to "n". AjouterColonne already counts them; the
// last assignment also turns a negative n into 0.
void TQLMultiListes::SetColCount(int32_t n) {
  if (n == colCount_) return;
  SupprimerColonnes();
  for (int32_t i = 1; i <= n; ++i) AjouterColonne(QString::number(i), defaultColWidth_);
  colCount_ = std::max(n, 0);
  Disposer();
}

void TQLMultiListes::SetDefaultColWidth(int32_t l) {
  defaultColWidth_ = l;
  for (TQLMListe* liste : listes_) liste->Liste()->SetDefaultColWidth(l);
}

void TQLMultiListes::SetDefaultRowHeight(int32_t h) {
  defaultRowHeight_ = h;
  for (TQLMListe* l : listes_) {
    l->hide();
    l->Liste()->SetDefaultRowHeight(h);
  }
  Disposer();
}

// Adds the column to every list, under at most the first 30 characters of its identifier. The
// result comes from the last list, or is -1 when there are none.
int32_t TQLMultiListes::AjouterColonne(const QString& identifiant, int32_t largeur,
                                       TInfoColonneCallbacks::TProcModifier modifier,
                                       TInfoColonneCallbacks::TProcDessin dessinerCellule,
                                       TInfoColonneCallbacks::TProcDessin dessinerLigneCreation,
                                       TInfoColonneCallbacks::TProcDessin dessinerTitre) {
  int32_t n = -1;
  for (TQLMListe* l : listes_)
    n = l->AjouterColonne(identifiant.left(30), largeur, QString(), modifier, dessinerCellule, dessinerLigneCreation,
                          dessinerTitre);
  ++colCount_;
  return n;
}

void TQLMultiListes::SupprimerColonnes() {
  for (TQLMListe* l : listes_) l->SupprimerColonnes();
  colCount_ = 0;
}

void TQLMultiListes::AfficherColonne(const QString& identifiant, bool visible) {
  for (TQLMListe* l : listes_) l->SetColonneVisible(identifiant, visible);
}

// The first list answers for all, since widths are set on every list together.
int32_t TQLMultiListes::LargeurColonne(int32_t n) const { return listes_.empty() ? 0 : listes_[0]->LargeurColonne(n); }

void TQLMultiListes::SetLargeurColonne(int32_t n, int32_t largeur) {
  for (size_t i = 0; i < listes_.size(); ++i) {
    listes_[i]->SetLargeurColonne(n, largeur);
    // Raised once per list, when the lists further down still have their old width.
    if (SurRetaillerColonne) SurRetaillerColonne(this, int32_t(i + 1), n);
  }
}

TListOptions TQLMultiListes::Options() const { return listes_.empty() ? TListOptions{} : listes_[0]->Liste()->Options(); }
void TQLMultiListes::SetOptions(TListOptions o) {
  for (TQLMListe* l : listes_) l->Liste()->SetOptions(o);
}
TKvdOptions TQLMultiListes::KvdOptions() const {
  return listes_.empty() ? TKvdOptions{} : listes_[0]->Liste()->KvdOptions();
}
void TQLMultiListes::SetKvdOptions(TKvdOptions o) {
  for (TQLMListe* l : listes_) l->Liste()->SetKvdOptions(o);
}

void TQLMultiListes::SetShowHint(bool v) {
  showHint_ = v;
  for (TQLMListe* l : listes_) l->ShowHint = v;
}

void TQLMultiListes::SetPourFicheT(bool v) {
  pourFicheT_ = v;
  // Repaints the background at once if a skin is present; otherwise the flag is read when one
  // arrives.
  if (skinnable_.EstSkinne() && skinnable_.GetQLSkinData()) ChangementSkin(skinnable_.GetQLSkinData());
}

void TQLMultiListes::ChangementSkin(TQLbsSkinData* skin) {
  if (!skin) return;
  const TCouleur c = skin->SkinJeuxCouleurs().Teinte(pourFicheT_ ? 2 : 1);
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(c));
  setPalette(p);
  // Without this, Qt would not fill the panel with the palette's window colour.
  setAutoFillBackground(true);
}

}  // namespace vt
