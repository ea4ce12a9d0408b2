/*
 * Scroll strips set beside a skinned list, each holding a scroll bar and the buttons or labels
 * that share its space. The bar counts in pixels from 1, while the inner list scrolls by whole
 * rows or columns, so the code converts both ways. Clicks on the bar become scroll requests to the
 * inner list, drags set its first visible row or column directly, and the thumb is then placed
 * from the list's own state. The range must be computed before the position, which reuses the
 * stored maximum and page. Whatever changes what a strip carries must lay it out again.
 */
#include "ui/lists/skin/AscenseursListe.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/ModificateursControles.h"

namespace vt {

namespace {

// Widths (heights) of the scrollable columns (rows) of the inner list, each
// followed by one grid line.
struct Axe {
  const TKvdStringList* l;
  bool vertical;
  int32_t Premier() const { return vertical ? l->FixedRows() : l->FixedCols(); }
  int32_t Nombre() const { return vertical ? l->RowCount() : l->ColCount(); }
  int32_t Taille(int32_t i) const { return vertical ? l->HauteurLigne(i) : l->LargeurColonneAffichee(i); }
  int32_t Trait(const TInfosDessinListe& in) const { return vertical ? in.LargeurTraitH : in.LargeurTraitV; }
  int32_t Debut() const { return vertical ? l->LigneHaut() : l->ColonneGauche(); }
  // The inner list has no bar of its own: its client is its contents rectangle,
  // known at once, before its viewport follows a resize.
  int32_t Client() const { return vertical ? l->contentsRect().height() : l->contentsRect().width(); }
};

}  // namespace

TPolice PoliceBouton(int32_t taille) {
  TPolice p;
  p.police = QFont(QStringLiteral("arial"));
  p.police.setPointSize(taille);
  p.police.setBold(true);
  p.couleur = clNoir;
  return p;
}

TQLAscenseurListe::TQLAscenseurListe(TQLSkinListe* liste, Qt::Orientation orientation)
    : QWidget(liste), liste_(liste), orientation_(orientation) {
  barre_ = new TQLbsSkinScrollBar(orientation, this);
  barre_->setFocusPolicy(Qt::NoFocus);
  // Qt moves the thumb itself on a zone click: the move is taken back and
  // turned into the inner list's request, which then sets the thumb.
  connect(barre_, &QAbstractSlider::actionTriggered, this, [this](int action) {
    int32_t code = -1;
    switch (action) {
      case QAbstractSlider::SliderSingleStepSub: code = 0; break;
      case QAbstractSlider::SliderSingleStepAdd: code = 1; break;
      case QAbstractSlider::SliderPageStepSub: code = 2; break;
      case QAbstractSlider::SliderPageStepAdd: code = 3; break;
      default: return;
    }
    // While this signal is handled, Qt has moved the slider position but not yet the value, so
    // value() is still the old place.
    const int32_t position = barre_->value();
    barre_->setSliderPosition(position);
    // ActualiserPosition does nothing while this is set, and the thumb must follow the request
    // about to be made.
    pouce_ = false;
    Defiler(code);
  });
  connect(barre_, &QAbstractSlider::sliderPressed, this, [this] { pouce_ = true; });
  connect(barre_, &QAbstractSlider::sliderReleased, this, [this] {
    pouce_ = false;
    // The list moved by whole rows or columns during the drag, so on release the thumb settles on
    // the exact start of the first visible one.
    ActualiserPosition();
  });
  connect(barre_, &QAbstractSlider::sliderMoved, this, [this](int position) {
    if (pouce_) SuivrePouce(position);
  });
}

TQLAscenseurListe::~TQLAscenseurListe() = default;

TKvdStringList* TQLAscenseurListe::ListeInterne() const { return liste_->Liste(); }

int32_t TQLAscenseurListe::Position() const { return barre_->value(); }

VT_MODIFIER_PUIS(TQLAscenseurListe, update(), (SetCouleur, TCouleur, couleur_))

void TQLAscenseurListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(couleur_));
}

void TQLAscenseurListe::resizeEvent(QResizeEvent*) { Disposer(); }

// `code` indexes the table of messages below: 0 and 1 step back and forward by a line, 2 and 3 by
// a page.
void TQLAscenseurListe::Defiler(int32_t code) {
  // Nothing to scroll; this also keeps the division below from dividing by zero.
  if (page_ >= maximum_) return;
  const int32_t position = barre_->value();
  // Forward requests stop at the last position: with a maximum of 500 and a page of 100 that is
  // 401, since 401 + 100 - 1 reaches 500.
  if ((code == 1 || code == 3) && position + page_ - 1 >= maximum_) return;
  const TMessageDefilement m[] = {TMessageDefilement::LigneMoins, TMessageDefilement::LignePlus,
                                  TMessageDefilement::PageMoins, TMessageDefilement::PagePlus};
  // Positions start at 1, so the last one, 401 of 400 in that case, would pass the end of the
  // scale without the minimum.
  const int64_t echelle = std::min<int64_t>(
      EchelleDefilement, std::llround(double(position) * EchelleDefilement / double(maximum_ - page_)));
  // A single column scrolls by pixels, so its position is sent as it is, not scaled.
  const bool brut = !Vertical() && ListeInterne()->ColCount() == 1;
  ListeInterne()->MessageDefilement(Vertical(), m[code], brut ? position : int32_t(echelle));
}

// Recomputes the bar's maximum and page from the sizes of the cells, and keeps its position within
// the new range. To be called when row counts, sizes or the client area change.
void TQLAscenseurListe::ActualiserPlage() {
  TKvdStringList* l = ListeInterne();
  const Axe a{l, Vertical()};
  const TInfosDessinListe in = l->CalculerInfosDessin();
  // A list grown larger than what is left after its first visible column
  // (row) scrolls back, so that it stays filled.
  const TListCoord m = l->Geometrie().HautGaucheMax(in);
  if (Vertical() ? m.Y < l->LigneHaut() : m.X < l->ColonneGauche())
    l->DeplacerHautGauche(std::min(l->ColonneGauche(), m.X), std::min(l->LigneHaut(), m.Y));
  int64_t total = 0;
  // A line is counted between cells but not after the last: three rows of 24 with lines of 1 give
  // 74.
  for (int32_t i = a.Premier(); i < a.Nombre(); ++i) total += a.Taille(i) + (i + 1 < a.Nombre() ? a.Trait(in) : 0);
  int64_t fixes = 0;
  for (int32_t i = 0; i < a.Premier(); ++i) fixes += a.Taille(i) + a.Trait(in);
  // Fixed cells do not scroll, so they and their lines come off the client. With a client of 60
  // and one fixed row of 24 plus its line, 35 is left as the page.
  int64_t visible = std::max<int64_t>(0, a.Client() - fixes);
  // Kept from 1 up to the int32_t limit, so an empty list still has a valid range and the page
  // never exceeds the total.
  total = std::clamp<int64_t>(total, 1, INT32_MAX);
  visible = std::clamp<int64_t>(visible, 1, total);
  maximum_ = int32_t(total);
  page_ = int32_t(visible);
  // The last position puts the end of the page on the maximum: 74 - 35 + 1 = 40.
  const int32_t position = std::clamp(barre_->value(), 1, std::max(1, maximum_ - page_ + 1));
  barre_->AffecterPlage(1, maximum_, page_, position);
  barre_->setEnabled(maximum_ - 1 >= page_);
}

// The position is 1 plus the sizes of the cells scrolled out of sight: with rows of 24 and lines
// of 1, a list starting at its third data row gives 51. Nothing is done during a drag, or the
// thumb would jump away from the mouse.
void TQLAscenseurListe::ActualiserPosition() {
  if (pouce_) return;
  TKvdStringList* l = ListeInterne();
  const Axe a{l, Vertical()};
  const TInfosDessinListe in = l->CalculerInfosDessin();
  int64_t position = 1;
  for (int32_t i = a.Premier(); i < a.Debut() && i < a.Nombre(); ++i) position += a.Taille(i) + a.Trait(in);
  barre_->AffecterPlage(1, maximum_, page_, int32_t(std::min<int64_t>(position, INT32_MAX)));
}

// Finds the cell that the thumb's pixel position falls in and makes it the first visible one. With
// rows of 24 and lines of 1 the ends reached are 26, 51 and 76, so position 30 gives the second
// data row.
void TQLAscenseurListe::SuivrePouce(int32_t position) {
  TKvdStringList* l = ListeInterne();
  const Axe a{l, Vertical()};
  const TInfosDessinListe in = l->CalculerInfosDessin();
  int32_t premier = a.Nombre();
  int64_t fin = 1;
  for (int32_t i = a.Premier(); i < a.Nombre(); ++i) {
    fin += a.Taille(i) + a.Trait(in);
    if (fin >= position) {
      // At the very end of the range the next cell is taken, so that the last one comes fully into
      // view. With a maximum of 74 and a page of 35, position 40 falls in the second row and the
      // list starts at the third.
      premier = position == maximum_ - page_ + 1 ? i + 1 : i;
      break;
    }
  }
  if (Vertical()) l->SetLigneHaut(premier);
  else l->SetColonneGauche(premier);
}

// To be called after a button, a level, a label or the bar is shown or hidden. The strip's own
// visibility is settled before the list arranges its corner and its elements around it.
void TQLAscenseurListe::ActualiserVisibilite() {
  setVisible(PorteQuelqueChose());
  Disposer();
  liste_->ArrondirCoin();
  liste_->DisposerElements();
}

// A negative position, or one past the end, appends. The strip is the button's parent and deletes
// it with itself, unless RetirerBouton does so earlier.
TQLFlatBoutonImage* TQLAscenseurListe::AjouterBouton(int32_t position) {
  auto* b = new TQLFlatBoutonImage(this);
  b->show();
  if (position < 0 || position > int32_t(boutons_.size())) boutons_.push_back(b);
  else boutons_.insert(boutons_.begin() + position, b);
  Disposer();
  return b;
}

void TQLAscenseurListe::RetirerBouton(TQLFlatBoutonImage* bouton) {
  const auto it = std::find(boutons_.begin(), boutons_.end(), bouton);
  // A button that AjouterBouton did not put here is left alone, not deleted.
  if (it == boutons_.end()) return;
  boutons_.erase(it);
  delete bouton;
  Disposer();
}

// ---- Horizontal ---------------------------------------------------------------------

TQLAscenseurHListe::TQLAscenseurHListe(TQLSkinListe* liste) : TQLAscenseurListe(liste, Qt::Horizontal) {
  barre_->setObjectName(QStringLiteral("hscrollbar"));
  const auto libelle = [this](int32_t largeur) {
    auto* l = new QLabel(this);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->resize(largeur, 15);
    return l;
  };
  libelle1_ = libelle(50);
  libelle2_ = libelle(20);
}

bool TQLAscenseurHListe::PorteQuelqueChose() const {
  // isHidden reads each child's own state. isVisible would be false for them all while the strip
  // itself is hidden, and the strip could then never be shown again.
  return !barre_->isHidden() || !libelle1_->isHidden() || !libelle2_->isHidden();
}

void TQLAscenseurHListe::Disposer() {
  const int32_t h = height();
  int32_t x = 1;
  // Laid out from the left: the second label, the first, the added buttons as squares, then the
  // bar in what remains. With a width of 200 and just the 20-pixel label shown, x reaches 22 and
  // the bar spans 21 to 199.
  for (QLabel* l : {libelle2_, libelle1_}) {
    if (l->isHidden()) continue;
    l->setGeometry(x, 1, l->width(), h - 2);
    x += l->width() + 1;
  }
  for (TQLFlatBoutonImage* b : boutons_) {
    b->setGeometry(x, 1, h - 2, h - 2);
    x += b->width() + 1;
  }
  if (!barre_->isHidden()) barre_->setGeometry(x - 1, 0, width() - x, h - 1);
}

void TQLAscenseurHListe::Defiler(int32_t code) { TQLAscenseurListe::Defiler(code); }

void TQLAscenseurHListe::ActualiserPosition() {
  // A single column scrolls by pixels: its bar follows the column's offset.
  if (ListeInterne()->ColCount() == 1) return;
  TQLAscenseurListe::ActualiserPosition();
}

// ---- Vertical -----------------------------------------------------------------------

TQLAscenseurVListe::TQLAscenseurVListe(TQLSkinListe* liste) : TQLAscenseurListe(liste, Qt::Vertical) {
  barre_->setObjectName(QStringLiteral("vscrollbar"));
}

bool TQLAscenseurVListe::PorteQuelqueChose() const {
  // Levels alone are enough to keep the strip shown, even without a bar.
  if (!barre_->isHidden() || liste_->NombreNiveaux() > 0) return true;
  return std::any_of(boutonsListe_.begin(), boutonsListe_.end(), [](const auto& b) { return b && !b->isHidden(); });
}

TQLFlatBoutonImage* TQLAscenseurVListe::CreerBouton(const char* image) {
  auto* b = new TQLFlatBoutonImage(this);
  b->ChargerPNG(image);
  b->setProperty("vt_image", QString::fromLatin1(image));
  b->show();
  return b;
}

void TQLAscenseurVListe::SetBouton(TBoutonListe quel, bool avec) {
  // Indexed by the value of TBoutonListe, so the order of the names must follow that of the
  // enumeration.
  static const char* const images[] = {"ClefPourListe", "CrayonPourListe", "PoubellePourListe", "DeployerPourListe",
                                       "BtnListeVide"};
  auto& b = boutonsListe_[size_t(quel)];
  if (!avec) {
    // Deleting is harmless when the button was never created.
    delete b.data();
  } else if (b) {
    b->show();
  } else {
    b = CreerBouton(images[size_t(quel)]);
    TQLFlatBoutonImage* bouton = b;
    bouton->OnClick = [this, quel] { liste_->CliquerBouton(quel); };
    if (quel == TBoutonListe::Deploiement || quel == TBoutonListe::Stat) {
      // These two stay down when clicked. Each has its own group number, and allowing all up lets
      // a second click release it.
      bouton->SetGroupIndex(quel == TBoutonListe::Deploiement ? 2 : 3);
      bouton->SetAllowAllUp(true);
    }
    if (quel == TBoutonListe::Stat) bouton->SetCaption(QStringLiteral("%"));
    if (quel == TBoutonListe::Stat) bouton->SetPolice(PoliceBouton(9));
  }
  ActualiserVisibilite();
}

// Returns the existing button when there is one, so repeated calls create no duplicate. `i`
// indexes the six images, from 0 to 5. Neither this nor LibererNiveau lays out the strip again:
// the caller must do so.
TQLFlatBoutonImage* TQLAscenseurVListe::CreerNiveau(int32_t i) {
  static const char* const images[] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre", "CumulSans"};
  auto& b = niveaux_[size_t(i)];
  if (!b) {
    b = CreerBouton(images[size_t(i)]);
    b->resize(15, 15);
    b->setProperty("vt_tag", i);
    TQLFlatBoutonImage* bouton = b;
    bouton->OnClick = [this, i] { liste_->CliquerNiveau(i); };
  }
  return b;
}

void TQLAscenseurVListe::LibererNiveau(int32_t i) { delete niveaux_[size_t(i)].data(); }

// Lists the fixed buttons, then the levels, hidden ones included; those added through
// AjouterBouton are left out.
std::vector<TQLFlatBoutonImage*> TQLAscenseurVListe::BoutonsImages() const {
  std::vector<TQLFlatBoutonImage*> tous;
  for (const auto& b : boutonsListe_)
    if (b) tous.push_back(b);
  for (const auto& b : niveaux_)
    if (b) tous.push_back(b);
  return tous;
}

void TQLAscenseurVListe::Disposer() {
  // Each button is a square as wide as the strip less one pixel on each side, whatever size it was
  // created with.
  const int32_t b = width() - 2;
  int32_t y = 1;
  for (const auto& bouton : boutonsListe_) {
    if (!bouton || bouton->isHidden()) continue;
    bouton->setGeometry(1, y, b, b);
    y += bouton->height() + 4;
  }
  bool niveau = false;
  // Runs downwards, so the highest level is at the top and level 0 at the bottom.
  for (int32_t i = NombreNiveauxMax; i >= 0; --i) {
    const auto& bouton = niveaux_[size_t(i)];
    if (!bouton || bouton->isHidden()) continue;
    bouton->setGeometry(1, y, b, b);
    y += bouton->height() + 1;
    niveau = true;
  }
  // With the 1 already added after the last level, this makes the same gap of 4 as after a fixed
  // button.
  if (niveau) y += 3;
  for (TQLFlatBoutonImage* bouton : boutons_) {
    bouton->setGeometry(1, y, b, b);
    y += bouton->height() + 1;
  }
  // The bar takes the height left under the buttons, so it must be placed last.
  if (!barre_->isHidden()) barre_->setGeometry(0, y - 1, width() - 1, height() - y);
}

}  // namespace vt
