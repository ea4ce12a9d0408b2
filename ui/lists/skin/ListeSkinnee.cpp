/*
 * Wraps an inner column list in a skinned frame: two scroll bars with buttons and count labels,
 * and an optional strip of sort cursors above the titles. Construire builds the parts once.
 * Afterwards the inner list reports its changes to AvantRelais and ApresRelais, which lay the
 * parts out again or refresh the bars, while an event filter handles hints, context menus and
 * drops. Colours come from the application's set until a skin arrives; jeuImages_ remembers the
 * set in use, so that pictures created later match. Click handlers and sort events hand the user's
 * choices on to the screen.
 */
#include "ui/lists/skin/ListeSkinnee.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPainter>
#include <QTextDocument>

#include "foundation/text/Textes.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/skin/Hint.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/Recoloration.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

// The sort strip's menu entry of a cursor without a caption of its own.
VT_TEXTE(SupListeCurseurTriSansLibelle, "Trier")

namespace {

// The sort strip: a plain panel whose releases outside the cursors send a cursor there.
class TBandeTris : public QWidget {
 public:
  TBandeTris(QWidget* parent, std::function<void(int32_t)> clic) : QWidget(parent), clic_(std::move(clic)) {}
  TCouleur couleur = clBtnFace;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur));
  }
  // The strip passes on the x of the release in its own coordinates, unscrolled; CliquerBande
  // turns it into a column.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) clic_(int32_t(e->position().x()));
  }
  // The cursors keep one pixel free above and below, in keeping with the y of 1 that CurseurTri
  // gives them.
  void resizeEvent(QResizeEvent*) override {
    for (QObject* o : children())
      if (auto* c = qobject_cast<TCurseurTri*>(o)) c->resize(c->width(), height() - 2);
  }

 private:
  std::function<void(int32_t)> clic_;
};

TJeuxCouleurs JeuEcrans() { return ServicesApplicationToolkit().GetJeuxCouleurs(); }

// The set the list's pictures are drawn in (see images/dessiner.py).
constexpr int32_t JeuDesImages = 3;

}  // namespace

TQLSkinListe::TQLSkinListe(QWidget* parent) : TQLSkinListe(parent, nullptr) {}

// The list given is adopted: it is reparented here and deleted by the destructor, so the caller
// must not delete it. With a null list a plain one is made. liste_ must be set before Construire,
// which uses it from its first steps.
TQLSkinListe::TQLSkinListe(QWidget* parent, TKvdStringList* liste)
    : TQLPanelArrondi(parent), TSkinnableParCompagnon(this) {
  liste_ = liste ? liste : new TKvdStringList(this);
  liste_->setParent(this);
  Construire();
}

TQLSkinListe::~TQLSkinListe() {
  enDestruction_ = true;
  // The context menu was built over menuListe_, a child widget that the base destructor deletes
  // after this body; it is released while that menu still exists.
  menuContextuel_.reset();
  // The inner list's relays point here: they go before the list does. Its
  // filters go first: while it is deleted it raises events, and the filter
  // would ask a half-destroyed list for its viewport.
  if (liste_) {
    liste_->viewport()->removeEventFilter(this);
    liste_->removeEventFilter(this);
  }
  // The list is deleted by hand, ahead of the other children, and the pointer is cleared because
  // eventFilter tests it.
  delete liste_;
  liste_ = nullptr;
}

// The order matters: the count labels live in the horizontal bar, the layout needs both bars, and
// the relays use the bars without testing them, so Relayer comes after their creation.
void TQLSkinListe::Construire() {
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* skin) { AppliquerSkin(skin); });
  Arrondi().SetCoinsArrondis(akBasDroit);
  Arrondi().SetRayonCourbure(8);
  bande_ = new TBandeTris(this, [this](int32_t x) { CliquerBande(x); });

  liste_->SetScrollBars(TScrollStyle::ssNone);
  liste_->SetSkinnee(true);
  liste_->SetCreateBitmap(TCreateBitmap::cbNone);
  liste_->SetBorderStyle(TBorderStyle::bsNone);
  liste_->setFocusPolicy(Qt::ClickFocus);
  liste_->installEventFilter(this);
  liste_->viewport()->installEventFilter(this);
  liste_->viewport()->setAcceptDrops(true);
  liste_->show();

  ascV_ = new TQLAscenseurVListe(this);
  ascH_ = new TQLAscenseurHListe(this);
  const auto disposerH = [this] { ascH_->ActualiserVisibilite(); };
  libelleExtraction_ = std::make_unique<TInfosLibelle>(disposerH, ascH_->Libelle1());
  libelleSelection_ = std::make_unique<TInfosLibelle>(disposerH, ascH_->Libelle2());
  // The lists' counts ("diplomas - parts / ...") outgrow the labels' widths.
  libelleExtraction_->Elargissable = true;
  libelleSelection_->Elargissable = true;

  SetScrollBars(TScrollStyle::ssBoth);
  SetNombreTris(0);

  resize(liste_->ColCount() * liste_->DefaultColWidth(), liste_->RowCount() * liste_->DefaultRowHeight());
  liste_->SetDefaultMinColWidth(5);
  liste_->SetOptions(liste_->Options() + TListOptions{TListOption::goThumbTracking});
  liste_->HintCursor = CurseurApplication(CurseurClicDroit);
  Relayer(liste_, this);
  // The list's horizontal offset is copied to the bar, except while the user holds the thumb: the
  // bar is then the one leading, and setting it would work against the drag.
  liste_->SurDecalageColonne = [this](TKvdCustomAbstractList*, int32_t d) {
    if (!ascH_->PouceTenu()) ascH_->Barre()->AffecterPlage(1, ascH_->Maximum(), ascH_->Page(), d);
  };
  // A white creation row and the application's colours serve until AppliquerSkin runs.
  // AppliquerCouleurs leaves the pictures alone, hence the separate recolouring.
  AppliquerCouleurs(JeuEcrans(), clBlanc);
  jeuImages_ = JeuEcrans();
  RecolorerDecorations(jeuImages_);
}

// ---- Columns ------------------------------------------------------------------------

int32_t TQLSkinListe::AjouterColonne(const QString& identifiant, int32_t largeur, const QString& libelle,
                                     TInfoColonneCallbacks::TProcModifier modifier,
                                     TInfoColonneCallbacks::TProcDessin dessinerCellule,
                                     TInfoColonneCallbacks::TProcDessin dessinerLigneCreation,
                                     TInfoColonneCallbacks::TProcDessin dessinerTitre) {
  return AjouterColonneEtendue(identifiant, largeur, libelle, modifier, dessinerCellule, dessinerLigneCreation,
                               dessinerTitre, 0);
}

int32_t TQLSkinListe::AjouterColonneEtendue(const QString& identifiant, int32_t largeur, const QString& libelle,
                                            TInfoColonneCallbacks::TProcModifier modifier,
                                            TInfoColonneCallbacks::TProcDessin dessinerCellule,
                                            TInfoColonneCallbacks::TProcDessin dessinerLigneCreation,
                                            TInfoColonneCallbacks::TProcDessin dessinerTitre, int32_t valeur) {
  const int32_t n = liste_->AjouterColonneValeur(identifiant, largeur, libelle, modifier, dessinerCellule,
                                                 dessinerLigneCreation, dessinerTitre, valeur);
  // A new column widens the content, so the horizontal bar's range is computed again.
  ascH_->ActualiserPlage();
  return n;
}

int32_t TQLSkinListe::AjouterInfoColonne(TInfoColonne* colonne) { return liste_->AjouterInfoColonne(colonne); }

// Turns an x on screen into an x among the columns as if nothing were scrolled. Fixed columns do
// not scroll, so an x over them is unchanged. If the first scrolling column starts at 50 and the
// leftmost one now visible at 210, then 30 stays 30 and 60 becomes 60 + 210 - 50 = 220.
int32_t TQLSkinListe::AbscisseVirtuelle(int32_t x) const {
  const int32_t fixes = AbscisseColonne(IdentifiantColonneAffichee(liste_->FixedCols() + 1));
  if (x < fixes) return x;
  return x + AbscisseColonne(IdentifiantColonneAffichee(liste_->ColonneGauche() + 1)) - fixes;
}

// The inverse of AbscisseVirtuelle: with the same 50 and 210, 220 gives back 60. A column scrolled
// out of view gets an x left of the scrolling area, possibly negative: 100 gives -60.
int32_t TQLSkinListe::AbscisseEcran(int32_t x) const {
  const int32_t fixes = AbscisseColonne(IdentifiantColonneAffichee(liste_->FixedCols() + 1));
  if (x < fixes) return x;
  return x - AbscisseColonne(IdentifiantColonneAffichee(liste_->ColonneGauche() + 1)) + fixes;
}

// The width at which every column shows in full. One pixel of frame is counted on the left, and on
// the right either the bar or one pixel. Three columns of 100 with lines of 1 and no bar make 1 +
// 300 + 2 + 1 = 304. The sum runs in 64 bits and is capped, so very wide columns cannot overflow
// it.
int32_t TQLSkinListe::LargeurTotale() const {
  const TInfosDessinListe in = liste_->CalculerInfosDessin();
  int64_t l = 1;
  for (int32_t i = 0; i < liste_->ColCount(); ++i) l += liste_->LargeurColonneAffichee(i) + (i > 0 ? in.LargeurTraitV : 0);
  l += ascV_->isHidden() ? 1 : ascV_->width();
  if (liste_->BorderStyle() == TBorderStyle::bsSingle) l += 4;
  return int32_t(std::min<int64_t>(l, INT32_MAX));
}

// Same reckoning as LargeurTotale, by rows: lines count only between rows, and a shown sort strip
// adds its height plus the pixel that separates it from the list.
int32_t TQLSkinListe::HauteurTotale() const {
  const TInfosDessinListe in = liste_->CalculerInfosDessin();
  int64_t h = 1;
  for (int32_t i = 0; i < liste_->RowCount(); ++i) h += liste_->HauteurLigne(i) + (i > 0 ? in.LargeurTraitH : 0);
  if (!bande_->isHidden()) h += bande_->height() + 1;
  h += ascH_->isHidden() ? 1 : ascH_->height();
  if (liste_->BorderStyle() == TBorderStyle::bsSingle) h += 4;
  return int32_t(std::min<int64_t>(h, INT32_MAX));
}

int32_t TQLSkinListe::LargeurSansColonnes() const {
  int64_t l = LargeurTotale();
  for (int32_t i = 0; i < liste_->ColCount(); ++i) l -= liste_->LargeurColonneAffichee(i);
  return int32_t(l);
}

// The width column n would need for the whole to fill the control exactly. In a control of 500
// with a total of 304, a column of 100 may grow to 500 + 100 - 304 = 296. The answer is negative
// when the other columns already take more than the control.
int32_t TQLSkinListe::LargeurDisponibleColonne(int32_t n) const {
  return width() + LargeurColonne(n) - LargeurTotale();
}

void TQLSkinListe::Cliquer(uint32_t ligne, Qt::KeyboardModifiers mods) {
  // Rows are numbered from 1 below the titles: with two title rows, row 1 is grid row 2. The sum
  // is made in 64 bits so that a large number does not wrap round. A row out of view is ignored,
  // not scrolled to.
  const int64_t r = int64_t(ligne) + liste_->FixedRows() - 1;
  const TInfosDessinListe in = liste_->CalculerInfosDessin();
  if (r >= liste_->RowCount() || r < liste_->LigneHaut() || r > in.DerniereLigneVisible ||
      liste_->ColonneGauche() > in.DerniereColonneVisible)
    return;
  QWidget* v = liste_->viewport();
  const QPoint p = liste_->RectangleCellule(liste_->ColonneGauche(), int32_t(r)).center();
  // The real pointer moves too, so that code reading QCursor::pos() during the click, as
  // CouleursFantome does, finds the same place as the events.
  QCursor::setPos(v->mapToGlobal(p));
  for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    // The release reports no button held, as Qt does for a real one. sendEvent is synchronous:
    // both events have been handled when the loop ends.
    QMouseEvent e(t, QPointF(p), QPointF(v->mapToGlobal(p)), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, mods);
    QApplication::sendEvent(v, &e);
  }
}

void TQLSkinListe::CliquerLigne(uint32_t ligne) { Cliquer(ligne, Qt::NoModifier); }

void TQLSkinListe::CliquerLignes(const std::vector<uint32_t>& lignes) {
  // A lone row is clicked plainly. From two rows on, each click, the first included, carries
  // Control, the usual key for adding to a selection.
  for (uint32_t l : lignes) Cliquer(l, lignes.size() > 1 ? Qt::ControlModifier : Qt::NoModifier);
}

// ---- Layout -------------------------------------------------------------------------

TScrollStyle TQLSkinListe::ScrollBars() const {
  // isHidden is asked rather than isVisible, which also answers false while a parent is not yet
  // shown; the setting can thus be read before the screen opens.
  const bool v = !ascV_->Barre()->isHidden(), h = !ascH_->Barre()->isHidden();
  return v && h ? TScrollStyle::ssBoth : v ? TScrollStyle::ssVertical : h ? TScrollStyle::ssHorizontal : TScrollStyle::ssNone;
}

// A bar and the holder around it are hidden separately. The bars are set first, then each holder
// works out its own visibility from the new state.
void TQLSkinListe::SetScrollBars(TScrollStyle s) {
  ascV_->Barre()->setVisible(s == TScrollStyle::ssVertical || s == TScrollStyle::ssBoth);
  ascH_->Barre()->setVisible(s == TScrollStyle::ssHorizontal || s == TScrollStyle::ssBoth);
  ascV_->ActualiserVisibilite();
  ascH_->ActualiserVisibilite();
}

void TQLSkinListe::ArrondirCoin() {
  if (!ascV_ || !ascH_) return;
  // The bottom right corner is rounded where the two bars meet, or at all times when the screen
  // has fixed it so.
  const bool rond = coinArrondiFixe_ || (!ascV_->isHidden() && !ascH_->isHidden());
  Arrondi().SetCoinsArrondis(rond ? akBasDroit : 0);
  Arrondi().SetRayonCourbure(rond ? 8 : 0);
}

void TQLSkinListe::SetCoinArrondiFixe(bool v) {
  coinArrondiFixe_ = v;
  ArrondirCoin();
}

void TQLSkinListe::DisposerElements() {
  if (!ascV_ || !ascH_ || !liste_) return;
  const int32_t w = width(), h = height();
  const bool bande = !bande_->isHidden();
  // s and p are both 0 without the strip, so the same formulas serve both cases; p is the pixel
  // between the strip and what lies below.
  const int32_t s = bande ? HauteurBandeTris : 0, p = bande ? 1 : 0;
  const bool avecV = !ascV_->isHidden(), avecH = !ascH_->isHidden();
  const int32_t v = avecV ? LargeurAscenseur : 0, hh = avecH ? HauteurAscenseur : 0;
  bande_->setGeometry(1, 1, w - 2, s);
  // The bar starts under the strip and stops where the horizontal bar begins; what is added to its
  // top is taken off its height.
  ascV_->setGeometry(w - v, s + p, v, h - hh - p * (s + 1));
  ascH_->setGeometry(0, h - hh, w - v, hh);
  // In a control 300 wide the list is 282 wide beside a vertical bar and 298 without. The 18 and
  // 17 are written out and do not follow the bar constants, so a change to those must be carried
  // over here.
  liste_->setGeometry(1, s + p + 1, avecV ? w - 18 : w - 2, h - (s + p + 1) - (avecH ? 17 : 1));
  RepositionnerCurseurs();
}

void TQLSkinListe::resizeEvent(QResizeEvent* e) {
  TQLPanelArrondi::resizeEvent(e);
  // The layout comes before the ranges, since how much a bar's page covers depends on the list's
  // new size.
  DisposerElements();
  ascV_->ActualiserPlage();
  ascH_->ActualiserPlage();
}

void TQLSkinListe::paintEvent(QPaintEvent* e) {
  // A skin is looked for among the parents before the first paint.
  skinnable_.VerifierSkin();
  TQLPanelArrondi::paintEvent(e);
}

// ---- Relays -------------------------------------------------------------------------

void TQLSkinListe::AvantRelais(TRelais r) {
  switch (r) {
    case TRelais::SourisDeplacee: break;  // the hint is followed from the event filter
    case TRelais::SourisEntree: break;
    // Scrolling changes no range, only the thumbs' positions. DisposerElements is called here for
    // its last step, which places the sort cursors again.
    case TRelais::HautGauche:
      liste_->InvaliderListe();
      DisposerElements();
      ascV_->ActualiserPosition();
      ascH_->ActualiserPosition();
      break;
    case TRelais::ColonneDeplacee: DisposerElements(); break;
    // Widths change both where the sort cursors stand and how far the list can scroll sideways.
    case TRelais::LargeursColonnes:
      DisposerElements();
      ascH_->ActualiserPlage();
      break;
    case TRelais::NombreLignes: ascV_->ActualiserPlage(); break;
    case TRelais::HauteursLignes:
      DisposerElements();
      ascV_->ActualiserPlage();
      break;
    case TRelais::AfficherInfos: ActualiserCompteurs(); break;
  }
}

void TQLSkinListe::ApresRelais(TRelais r) {
  // Forgetting the last cell on entry lets the bubble come back even when the mouse returns to the
  // cell it left.
  if (r == TRelais::SourisEntree) OublierBulle();
}

void TQLSkinListe::ActualiserCompteurs() {
  // A label whose Automatique is off keeps the caption the screen gave it. The first count leaves
  // out the fixed rows: 12 rows with 2 fixed read 10.
  if (libelleExtraction_->Visible() && libelleExtraction_->Automatique)
    libelleExtraction_->SetCaption(QString::number(liste_->RowCount() - liste_->FixedRows()));
  if (libelleSelection_->Visible() && libelleSelection_->Automatique)
    libelleSelection_->SetCaption(QString::number(liste_->NombreSelections()));
}

void TQLSkinListe::CouleursFantome(TCouleur& fond, TCouleur& texte) const {
  texte = clBlanc;
  // The pointer is read from the system, not from an event, because a dragged item may be outside
  // the list. Over the list the ghost takes the selection colour; elsewhere its colour tells a
  // deleting drag from the others.
  const QPoint souris = liste_->viewport()->mapFromGlobal(QCursor::pos());
  if (liste_->viewport()->rect().contains(souris)) fond = liste_->CouleurSelection();
  else fond = liste_->ModeInteraction() == TModeInteraction::GlissementSuppression ? TCouleur(0x0000FF) : TCouleur(0x008000);
}

void TQLSkinListe::OublierBulle() {
  liste_->setToolTip(QString());
  AfficherBulleControle(liste_, QPoint(), QString());
  // Cells are numbered from 1 in derniereBulle_, so {0, 0} matches no cell and the next move asks
  // for a hint again.
  derniereBulle_ = {0, 0};
}

void TQLSkinListe::ActualiserBulle(QMouseEvent* e) {
  const QPoint p = e->position().toPoint();
  const TListCoord c = liste_->SourisVersCellule(p.x(), p.y());
  // Both numbers start at 1 and the row leaves out the titles: with two title rows, grid row 1
  // gives 0 and so no hint, grid row 2 gives 1.
  const int32_t colonne = c.X + 1, ligne = c.Y - liste_->FixedRows() + 1;
  if (!ShowHint || colonne < 1 || ligne < 1) {
    OublierBulle();
    return;
  }
  // Moving within a cell whose bubble is up asks the screen nothing. A cell whose text fits is not
  // remembered, so it is asked again at each move.
  if (derniereBulle_ == TListCoord{colonne, ligne}) return;
  QString nomCol;
  int32_t largeurSup = 0;
  // The screen answers the text and fills in the column whose width counts and any extra width the
  // cell uses beside its text; both are needed by the test below.
  QString texte = SurAccederHint ? SurAccederHint(this, uint32_t(colonne), uint32_t(ligne), nomCol, largeurSup) : QString();
  // A cell's text is shown as it stands: a name that looks like markup would
  // be read as rich text by the bubble and shown empty. A bubble styled on
  // purpose opens with "<qt>" and has escaped its own texts.
  const bool voulue = texte.startsWith(QLatin1String("<qt>"));
  const QString bulle =
      !voulue && Qt::mightBeRichText(texte) ? Qt::convertFromPlainText(texte, Qt::WhiteSpaceNormal) : texte;
  liste_->setToolTip(bulle);
  const bool autorise = SurAutoriserHint && SurAutoriserHint(this, uint32_t(ligne), nomCol);
  // Unless the screen insists, a bubble appears only for text that is cut off. A column of 100
  // leaves 96: a text of 90 fits, but with 8 of extra width it makes 98 and is shown.
  if (!autorise && LargeurColonneNommee(nomCol) - 4 >= liste_->fontMetrics().horizontalAdvance(texte) + largeurSup) {
    OublierBulle();
    return;
  }
  AfficherBulleControle(liste_, e->globalPosition().toPoint(), texte);
  derniereBulle_ = {colonne, ligne};
}

bool TQLSkinListe::eventFilter(QObject* objet, QEvent* e) {
  // The move is only observed: it goes on to the list, which needs it for its own work.
  if (liste_ && objet == liste_->viewport() && e->type() == QEvent::MouseMove)
    ActualiserBulle(static_cast<QMouseEvent*>(e));
  // The cell hints follow the mouse from cell to cell: the platform's own
  // hint of the list, coming later, would show the same text a second time.
  if (liste_ && objet == liste_->viewport() && e->type() == QEvent::ToolTip && ShowHint) return true;
  if (liste_ && (objet == liste_ || objet == liste_->viewport()) && e->type() == QEvent::ContextMenu)
    return MenuContextuelDemande(static_cast<QContextMenuEvent*>(e));
  // Drag events are consumed only when GlisserDeposer takes them; otherwise they follow the normal
  // path.
  if (liste_ && objet == liste_->viewport() && GlisserDeposer(e)) return true;
  return TQLPanelArrondi::eventFilter(objet, e);
}

bool TQLSkinListe::MenuContextuelDemande(QContextMenuEvent* e) {
  // A right click opens the menu over a selected row only; the keyboard
  // opens it at the list's corner. Either way the request stops here.
  TQLSkinPopupMenu* menu = menuListe_;
  // Without a menu the request is still consumed, so that Qt does not offer it to the parent
  // widgets.
  if (!menu) return true;
  const bool clavier = e->reason() == QContextMenuEvent::Keyboard;
  QPoint ecran = mapToGlobal(QPoint(0, 0));
  if (!clavier) {
    // The event may come from the list or its viewport; going through the global position gives
    // viewport coordinates in both cases, as SourisVersCellule receives them in ActualiserBulle.
    const QPoint p = liste_->viewport()->mapFrom(liste_, liste_->mapFromGlobal(e->globalPos()));
    const TListCoord c = liste_->SourisVersCellule(p.x(), p.y());
    if (c.Y < liste_->FixedRows() || !liste_->EstSelectionnee(uint32_t(c.Y - liste_->FixedRows() + 1))) return true;
    ecran = e->globalPos();
  }
  menu->PopupComponent = this;
  menu->Popup(ecran);
  return true;
}

// ---- Decorations --------------------------------------------------------------------

bool TQLSkinListe::AvecBouton(TBoutonListe b) const { return ascV_->Bouton(b) && !ascV_->Bouton(b)->isHidden(); }

void TQLSkinListe::SetAvecBouton(TBoutonListe b, bool avec) {
  ascV_->SetBouton(b, avec);
  // A button just created bears no recoloured picture yet, so the pictures are made again for the
  // set in use.
  if (avec) RecolorerDecorations(jeuImages_);
}

// The pressed state lives in the button alone: without the button the answer is false and the
// setter does nothing. The statistics pair below works the same way.
bool TQLSkinListe::EstDeployee() const {
  return ascV_->Bouton(TBoutonListe::Deploiement) && ascV_->Bouton(TBoutonListe::Deploiement)->GetEnfonce();
}
void TQLSkinListe::SetEstDeployee(bool v) {
  if (auto* b = ascV_->Bouton(TBoutonListe::Deploiement)) b->SetEnfonce(v);
}
bool TQLSkinListe::EstStatistique() const {
  return ascV_->Bouton(TBoutonListe::Stat) && ascV_->Bouton(TBoutonListe::Stat)->GetEnfonce();
}
void TQLSkinListe::SetEstStatistique(bool v) {
  if (auto* b = ascV_->Bouton(TBoutonListe::Stat)) b->SetEnfonce(v);
}

bool TQLSkinListe::AvecBoutonSansCumul() const { return ascV_->Niveau(5) && !ascV_->Niveau(5)->isHidden(); }

void TQLSkinListe::SetAvecBoutonSansCumul(bool v) {
  // Slot 5 holds the button for level 0, which has a place only beside numbered levels;
  // SetNombreNiveaux(0) frees it.
  if (v && nombreNiveaux_ == 0) return;
  if (TQLFlatBoutonImage* b = ascV_->Niveau(5)) b->setVisible(v);
  else if (v) ascV_->CreerNiveau(5)->show();
  RecolorerDecorations(jeuImages_);
  ascV_->ActualiserVisibilite();
}

void TQLSkinListe::SetNombreNiveaux(int32_t n) {
  if (n < 0 || n > NombreNiveauxMax || n == nombreNiveaux_) return;
  for (int32_t i = 0; i < NombreNiveauxMax; ++i) ascV_->LibererNiveau(i);
  nombreNiveaux_ = n;
  if (n == 0) {
    ascV_->LibererNiveau(5);
  } else {
    for (int32_t i = 0; i < n; ++i) {
      TQLFlatBoutonImage* b = ascV_->CreerNiveau(i);
      // Slots run from the highest level down: with three levels, slots 0, 1 and 2 read 3, 2 and
      // 1.
      b->SetCaption(QString::number(n - i));
      b->SetPolice(PoliceBouton(8));
    }
    RecolorerDecorations(jeuImages_);
  }
  ascV_->ActualiserVisibilite();
  SetNiveauCourant(std::min(n, 1));
}

void TQLSkinListe::SetNiveauCourant(int32_t n) {
  // Level 0 can be chosen only while its button in slot 5 is shown. A refused level leaves the
  // current one in place.
  if (n < 0 || n > nombreNiveaux_ || (n == 0 && !AvecBoutonSansCumul()) || n == niveauCourant_) return;
  niveauCourant_ = n;
}

void TQLSkinListe::CliquerBouton(TBoutonListe b) {
  // The table is indexed by the enumerator's value, so its order must follow that of TBoutonListe.
  const TBoutonEvent* e[] = {&OnBoutonCleClick, &OnBoutonCrayonClick, &OnBoutonPoubelleClick,
                             &OnBoutonDeploiementClick, &OnBoutonStatClick};
  if (*e[size_t(b)]) (*e[size_t(b)])(this);
}

void TQLSkinListe::CliquerNiveau(int32_t tag) {
  // Turns a slot back into its level: with three levels, slot 0 is level 3 and slot 2 is level 1.
  // The screen is told even when the level was already current.
  SetNiveauCourant(tag == 5 ? 0 : nombreNiveaux_ - tag);
  if (OnBoutonNiveauClick) OnBoutonNiveauClick(this);
}

TQLFlatBoutonImage* TQLSkinListe::AjouterBoutonAscenseur(bool vertical, int32_t position) {
  // The two bars are of different classes; the cast gives both branches of the condition their
  // common base.
  return (vertical ? static_cast<TQLAscenseurListe*>(ascV_) : ascH_)->AjouterBouton(position);
}

void TQLSkinListe::RetirerBoutonAscenseur(bool vertical, TQLFlatBoutonImage* bouton) {
  (vertical ? static_cast<TQLAscenseurListe*>(ascV_) : ascH_)->RetirerBouton(bouton);
}

void TQLSkinListe::SetHintBoutonCle(const QString& t) {
  if (auto* b = ascV_->Bouton(TBoutonListe::Cle)) b->setToolTip(t);
}
void TQLSkinListe::SetHintBoutonDeploiement(const QString& t) {
  if (auto* b = ascV_->Bouton(TBoutonListe::Deploiement)) b->setToolTip(t);
}
void TQLSkinListe::SetHintNiveau(int32_t niveau, const QString& t) {
  if (niveau >= 1 && niveau <= nombreNiveaux_) {
    // The same reversal as in SetNombreNiveaux: level 3 of 3 sits in slot 0.
    if (auto* b = ascV_->Niveau(nombreNiveaux_ - niveau)) b->setToolTip(t);
  } else if (niveau == 0) {
    if (auto* b = ascV_->Niveau(5)) b->setToolTip(t);
  }
}

// ---- Colours ------------------------------------------------------------------------

TQLSkinListe* TQLSkinListe::ListeSkinneeDe(const TKvdCustomAbstractList* liste) {
  // Only the direct parent is looked at, which is where the constructor puts the inner list.
  // SkinListeDuControle climbs through all the ancestors instead, beginning with the control
  // itself.
  if (!liste || !liste->Skinnee()) return nullptr;
  return qobject_cast<TQLSkinListe*>(liste->parentWidget());
}

TQLSkinListe* TQLSkinListe::SkinListeDuControle(QWidget* controle) {
  for (QWidget* w = controle; w; w = w->parentWidget())
    if (auto* l = qobject_cast<TQLSkinListe*>(w)) return l;
  return nullptr;
}

TCouleur TQLSkinListe::CouleurFond(const TKvdCustomAbstractList* liste) {
  const TQLSkinListe* l = ListeSkinneeDe(liste);
  if (!l) return clBlanc;
  const TQLbsSkinData* skin = l->GetQLSkinData();
  // White answers for a list outside any skinned frame, this grey for one inside a frame that has
  // no skin yet.
  return skin ? skin->SkinJeuxCouleurs().Teinte(2) : TCouleur(0x808080);
}

TCouleur TQLSkinListe::CouleurNiveau(const TKvdCustomAbstractList* liste, int32_t niveau, int32_t nombreNiveaux) {
  const TQLSkinListe* l = ListeSkinneeDe(liste);
  const TQLbsSkinData* skin = l ? l->GetQLSkinData() : nullptr;
  if (!skin) return clBlanc;
  if (nombreNiveaux == -1) nombreNiveaux = l->NombreNiveaux();
  // The shade depends on the distance from the deepest level, not on the level itself: of three
  // levels, level 3 takes shade 1 and level 1 shade 5. One step past the deepest shares its shade,
  // and distances above 4 give white.
  switch (nombreNiveaux - niveau) {
    case -1:
    case 0: return skin->SkinJeuxCouleurs().Teinte(1);
    case 1: return skin->SkinJeuxCouleurs().Teinte(3);
    case 2: return skin->SkinJeuxCouleurs().Teinte(5);
    case 3: return skin->SkinJeuxCouleurs().Teinte(6);
    case 4: return skin->SkinJeuxCouleurs().Teinte(7);
    default: return clBlanc;
  }
}

void TQLSkinListe::CouleursListe(const TKvdCustomAbstractList* liste, TJeuxCouleurs& jeu) {
  const TQLSkinListe* l = ListeSkinneeDe(liste);
  const TQLbsSkinData* skin = l ? l->GetQLSkinData() : nullptr;
  jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleurs(0);
}

void TQLSkinListe::AppliquerCouleurs(const TJeuxCouleurs& s, TCouleur creation) {
  SetColor(s.Teinte(4));
  liste_->SetFixedColor(s.Teinte(1));
  liste_->SetCouleurTexteFixe(s.Teinte(6));
  liste_->SetColor(clBlanc);
  liste_->SetCouleurSelection(TCouleur(0xFF00000D));
  liste_->SetCouleurFondListe(s.Teinte(1));
  liste_->SetCouleurTraits(s.Teinte(4));
  liste_->SetCouleurTraitsFixes(s.Teinte(4));
  liste_->SetCreateColor(creation);
  liste_->SetCouleurTexteCreation(CouleurTexteListe());
  ascV_->SetCouleur(s.Teinte(4));
  ascH_->SetCouleur(s.Teinte(4));
  const auto peindre = [](QLabel* l, TCouleur fond) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, VersQColor(fond));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
  };
  peindre(ascH_->Libelle1(), s.Teinte(6));
  peindre(ascH_->Libelle2(), TCouleur(0x808080));
  // The cast holds because Construire always makes bande_ a TBandeTris.
  static_cast<TBandeTris*>(bande_)->couleur = s.Teinte(1);
  bande_->update();
  // The menu exists only once two cursors have been asked for. ReconstruireMenuTris gives a new
  // menu these same colours, so the two places must change together.
  if (menuTris_) {
    menuTris_->Color = menuTris_->BarColor = s.Teinte(4);
    menuTris_->SelectedColor = s.Teinte(6);
    menuTris_->SelectedBorderColor = s.Teinte(4);
  }
}

void TQLSkinListe::AppliquerSkin(TQLbsSkinData* skin) {
  // Without a skin the colours already applied stay.
  if (!skin) return;
  const TJeuxCouleurs& s = skin->SkinJeuxCouleurs();
  AppliquerCouleurs(s, CouleurLigneCreation());
  RecolorerDecorations(s);
  update();
}

QImage TQLSkinListe::ImageRecoloree(const char* nom) const {
  QImage image = ChargerImageRessource(TClasseImage::Png, nom)->Image();
  // The picture starts from the set it was drawn in and goes to jeuImages_, which must therefore
  // be up to date before the call.
  vt::RecolorerImages({&image}, JeuCouleurs(JeuDesImages), false, jeuImages_);
  return image;
}

void TQLSkinListe::RecolorerDecorations(const TJeuxCouleurs& vers) {
  // Every picture is taken again as drawn, then recoloured to the set in use.
  jeuImages_ = vers;
  for (TQLFlatBoutonImage* b : ascV_->BoutonsImages()) {
    TBitmap bande;
    // Each button carries the name of its picture in a property, which allows the picture to be
    // loaded afresh.
    bande.SetImage(ImageRecoloree(b->property("vt_image").toString().toLatin1().constData()));
    b->SetImage(&bande);
  }
  for (const auto& c : curseurs_)
    if (c) c->SetImage(ImageRecoloree("TriCurseur"));
}

// ---- Sort cursors -------------------------------------------------------------------

TCurseurTri* TQLSkinListe::CurseurExistant(int32_t i) const {
  // Answers null for a cursor not yet made, so that the const readers create nothing; CurseurTri
  // makes it on demand.
  return i == 1 || i == 2 ? curseurs_[i - 1].data() : nullptr;
}

TCurseurTri* TQLSkinListe::CurseurTri(int32_t i) {
  if (i != 1 && i != 2) return nullptr;
  if (!curseurs_[i - 1]) {
    auto* c = new TCurseurTri(this, i, ImageRecoloree("TriCurseur"), bande_);
    // The strip may have no height yet when a cursor is made, hence the minimum of 1; the strip's
    // resizeEvent sets the height later.
    c->setGeometry(0, 1, c->width(), std::max(1, bande_->height() - 2));
    curseurs_[i - 1] = c;
  }
  return curseurs_[i - 1];
}

void TQLSkinListe::SetNombreTris(int32_t n) {
  n = std::clamp(n, 0, 2);
  if (n != nombreTris_) {
    nombreTris_ = n;
    for (int32_t i = 1; i <= 2; ++i) {
      if (i > n) {
        // A surplus cursor is hidden, not deleted: it keeps its column and caption should the
        // number of sorts rise again.
        if (TCurseurTri* c = CurseurExistant(i)) c->hide();
      } else {
        CurseurTri(i)->show();
      }
    }
    // The strip's visibility is settled first, since DisposerElements reads it to reserve the
    // height.
    bande_->setVisible(n > 0);
    DisposerElements();
  }
  ReconstruireMenuTris();
}

QString TQLSkinListe::GetColonneTri(int32_t i) const {
  const TCurseurTri* c = CurseurExistant(i);
  return c && c->Colonne() > 0 ? c->Identifiant() : QString();
}

void TQLSkinListe::SetColonneTri(int32_t i, const QString& identifiant) {
  // The cursor is made if need be, so a screen may choose its column before showing it with
  // SetNombreTris.
  if (i == 1 || i == 2) CurseurTri(i)->ChoisirColonneParIdentifiant(identifiant);
}

QString TQLSkinListe::GetLibelleTri(int32_t i) const {
  const TCurseurTri* c = CurseurExistant(i);
  return c ? c->GetLibelle() : QString();
}

void TQLSkinListe::SetLibelleTri(int32_t i, const QString& texte) {
  if (i != 1 && i != 2) return;
  CurseurTri(i)->SetLibelle(texte);
  ReconstruireMenuTris();
}

void TQLSkinListe::ReconstruireMenuTris() {
  // One cursor needs no menu, as a click on the strip moves it directly. Once made, the menu is
  // kept and its entries are refilled at each call.
  if (!menuTris_ && nombreTris_ == 2) {
    menuTris_ = new TQLPopupMenu(this);
    menuTris_->Degrade = false;
    menuTris_->BarWidth = 10;
    const TJeuxCouleurs s = EstSkinnee() ? GetQLSkinData()->SkinJeuxCouleurs() : JeuEcrans();
    menuTris_->Color = menuTris_->BarColor = s.Teinte(4);
    menuTris_->SelectedColor = s.Teinte(6);
    menuTris_->SelectedBorderColor = s.Teinte(4);
  }
  if (!menuTris_) return;
  menuTris_->clear();
  for (int32_t i = 1; i <= nombreTris_; ++i) {
    const QString libelle = GetLibelleTri(i);
    const QString entree = libelle.isEmpty() ? QString::fromStdString(SupListeCurseurTriSansLibelle.Texte()) : libelle;
    // The entry looks up its cursor and the clicked column when it is chosen, not when it is
    // built; CliquerBande has stored that column just before opening the menu.
    QAction* a = menuTris_->Entree(entree, [this, i] {
      if (TCurseurTri* c = CurseurExistant(i)) {
        // Lacher is raised only around the choice, as in CliquerBande, and must come down again
        // before anything else moves a cursor.
        Lacher = true;
        c->ChoisirColonneParIdentifiant(colonneCliquee_);
        Lacher = false;
      }
    });
    a->setData(i);
  }
}

void TQLSkinListe::CliquerBande(int32_t x) {
  // The strip and the list start at the same x in the frame, so only the horizontal scroll has to
  // be made up for. The column is kept in colonneCliquee_ for the menu entries.
  colonneCliquee_ = ColonneSousAbscisse(AbscisseVirtuelle(x));
  if (nombreTris_ == 1) {
    Lacher = true;
    CurseurTri(1)->ChoisirColonneParIdentifiant(colonneCliquee_);
    Lacher = false;
  } else if (nombreTris_ == 2 && menuTris_) {
    menuTris_->Popup(bande_->mapToGlobal(QPoint(x, 0)));
  }
}

void TQLSkinListe::DefilerUneColonne(bool versLaFin) {
  if (!ascH_->Barre()->isHidden()) ascH_->Defiler(versLaFin ? 1 : 0);
}

void TQLSkinListe::SignalerTri(bool inverser, TypeTrisChanges tris) {
  const TTrisChangesEvent& e = inverser ? SurInverserTri : SurTrierColonnes;
  if (e) e(this, tris);
}

void TQLSkinListe::ApresNotification() {
  update();
  liste_->InvaliderListe();
  MontrerSelection();
}

// ---- Menus --------------------------------------------------------------------------

TQLSkinPopupMenu* TQLSkinListe::PopupMenuListe() {
  // Made on first request and owned by this widget. Until then MenuContextuelDemande finds no menu
  // and right clicks open nothing.
  if (!menuListe_) menuListe_ = new TQLSkinPopupMenu(this);
  return menuListe_;
}

TMenuContextuel* TQLSkinListe::MenuContextuel() {
  if (!menuContextuel_) menuContextuel_ = std::make_unique<TMenuContextuel>(PopupMenuListe());
  return menuContextuel_.get();
}

}  // namespace vt
