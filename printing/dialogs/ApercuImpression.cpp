/*
 * Shows the recorded pages of a print run, lets the user browse and zoom them, and starts the
 * output. A report is handed over before the window is shown; showing it picks the size, the texts
 * and the first zoom. Buttons, keys, wheel and edits then end in FixerZoom or AllerPage, which
 * change the shared zoom_ or pageCourante_ and have AfficherPage redraw the picture and refresh
 * the controls. ConfigurerPages sets the page range that Sortir later gives to the report. Without
 * a report, the drawing, browsing and output methods return without effect.
 */
#include "printing/dialogs/ApercuImpression.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "printing/rules/ExceptionsImpression.h"
#include "ui/toolkit/forms/ConstructionDialogue.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Images.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {

// ---- Rules of the typed values --------------------------------------------------------------

int32_t ZoomPlus(int32_t zoom) { return zoom > kZoomMax - 20 ? kZoomMax : zoom + 20; }
// Tested before subtracting, so the result stays at or above kZoomMin: from kZoomMin + 19 the step
// stops at the bound, from kZoomMin + 20 it lands on it exactly.
int32_t ZoomMoins(int32_t zoom) { return zoom < kZoomMin + 20 ? kZoomMin : zoom - 20; }

// On refusal valeur is left untouched, so a caller that ignores a bad entry keeps its former
// number. Spaces around the number are accepted; an empty text or "12.5" is refused.
bool LireEntier32(const QString& texte, int32_t& valeur) {
  bool ok = false;
  const qlonglong v = texte.trimmed().toLongLong(&ok);
  // A number beyond 32 bits is no integer of this screen: refused rather
  // than cut to another value.
  if (!ok || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  valeur = int32_t(v);
  return true;
}

// What follows the first percent sign is ignored, and the sign may be missing: "150%" and "150"
// read alike. A number out of range is brought to the nearest bound, while a text that is no
// number is refused and leaves zoom unchanged.
bool LireZoom(const QString& texte, int32_t& zoom) {
  const int pourcent = texte.indexOf('%');
  int32_t v = 0;
  if (!LireEntier32(pourcent >= 0 ? texte.left(pourcent) : texte, v)) return false;
  zoom = std::clamp(v, kZoomMin, kZoomMax);
  return true;
}

// The page word shown in the edit may stay in front of the number or be deleted. Numbers outside
// the run are brought back: with 9 pages, 12 gives 9 and -3 gives 1.
bool LirePage(const QString& texte, int32_t nombre, int32_t& page) {
  const QString mot = Q(FicheImpressionApercuLibPage);
  const QString reste = texte.startsWith(mot) ? texte.mid(mot.size()) : texte;
  int32_t v = 0;
  if (!LireEntier32(reste, v)) return false;
  // The inner maximum keeps the answer at 1 when there are no pages.
  page = v <= 0 ? 1 : std::min(v, std::max(nombre, 1));
  return true;
}

// ---- The page and the thumbnails ------------------------------------------------------------

class TImageApercu : public QWidget {
 public:
  explicit TImageApercu(QWidget* parent) : QWidget(parent) {}
  QImage Image;
  // The widget takes the picture's exact size, which is what makes the surrounding scroll area
  // show or hide its bars. A null picture leaves one pixel and paints nothing.
  void Fixer(QImage image) {
    Image = std::move(image);
    setFixedSize(Image.isNull() ? QSize(1, 1) : Image.size());
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (Image.isNull()) return;
    QPainter p(this);
    p.drawImage(0, 0, Image);
  }
};

// One square cell per page, the current one marked; a click shows its page.
class TListeMiniatures : public QWidget {
 public:
  TListeMiniatures(TFicheApercuImp& fiche, QWidget* parent) : QWidget(parent), fiche_(fiche) {}
  static constexpr int32_t kLargeur = 167;
  // The height follows the number of cells: 4 pages make 668 pixels. It must be right before the
  // list is scrolled to a cell.
  void Remplir(int32_t nombre) {
    nombre_ = nombre;
    setFixedSize(kLargeur, std::max(nombre, 1) * kLargeur);
    update();
  }
  int32_t Nombre() const noexcept { return nombre_; }
  QRect Cellule(int32_t ligne) const { return QRect(0, ligne * kLargeur, kLargeur, kLargeur); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    const TJeuxCouleurs jeu = ServicesApplicationToolkit().GetJeuxCouleurs();
    const QColor fond = jeu.EstVide() ? palette().color(QPalette::Window) : CouleurImp(jeu.Teinte(1));
    p.fillRect(e->rect(), fond);
    TRapport* r = fiche_.Rapport();
    if (!r) return;
    // Replaying a page costs time, so the loop is limited to the cells the exposed area touches:
    // from 200 to 500 pixels, these are rows 1 and 2, that is pages 2 and 3.
    const int32_t premiere = std::max(e->rect().top() / kLargeur, 0);
    const int32_t derniere = std::min(e->rect().bottom() / kLargeur, nombre_ - 1);
    for (int32_t ligne = premiere; ligne <= derniere; ++ligne) Dessiner(p, *r, ligne, fond);
  }
  void mousePressEvent(QMouseEvent* e) override {
    const int32_t ligne = int32_t(e->position().y()) / kLargeur;
    // Rows count from 0 and pages from 1: a click at 400 is in row 2 and shows page 3. The false
    // keeps the list from being refilled and scrolled under the mouse.
    if (ligne >= 0 && ligne < nombre_) fiche_.AllerPage(ligne + 1, false);
  }

 private:
  // Replays one page reduced into its cell, below a strip of one text line for the page number. A
  // missing page or an empty recorded rectangle leaves the cell blank, which also avoids dividing
  // by zero.
  void Dessiner(QPainter& p, TRapport& r, int32_t ligne, const QColor& fond) {
    const TPageEnregistree* page = r.Page(ligne + 1);
    if (!page) return;
    const QRect cadre = page->boundingRect();
    if (cadre.width() <= 0 || cadre.height() <= 0) return;
    const QRect cellule = Cellule(ligne);
    const int32_t hauteurX = QFontMetrics(font()).height();
    const QRect interieur(cellule.left() + 5, cellule.top() + hauteurX, cellule.width() - 10,
                          cellule.height() - hauteurX - 5);
    // The tighter side rules, to keep the proportions. With a text height of 15 the room is 157 by
    // 147; a recorded page of 2480 by 3508 is scaled by 147 / 3508 and becomes 103 wide.
    const double echelle =
        std::min(double(interieur.width()) / cadre.width(), double(interieur.height()) / cadre.height());
    const int32_t l = int32_t(cadre.width() * echelle), h = int32_t(cadre.height() * echelle);
    const QRect feuille(interieur.left() + (interieur.width() - l) / 2, interieur.top() + (interieur.height() - h) / 2,
                        l, h);
    p.fillRect(feuille, Qt::white);
    p.save();
    // The clip is set in widget coordinates, before the painter is moved and scaled, and keeps
    // what a page records beyond its edge out of the neighbouring cells. The restore below ends
    // both before the outline and number are drawn.
    p.setClipRect(feuille);
    p.translate(feuille.topLeft());
    p.scale(echelle, echelle);
    RejouerPage(p, *page);
    p.restore();
    p.setPen(Qt::gray);
    // A drawn rectangle reaches one pixel beyond its width and height, so it is reduced to stay on
    // the white sheet.
    p.drawRect(feuille.adjusted(0, 0, -1, -1));
    const QString numero = QString::number(ligne + 1);
    const QRect etiquette(cellule.left() + 2, cellule.top(), QFontMetrics(font()).horizontalAdvance(numero) + 4,
                          hauteurX);
    p.fillRect(etiquette, ligne + 1 == fiche_.PageCourante() ? palette().color(QPalette::Highlight) : fond);
    p.setPen(ligne + 1 == fiche_.PageCourante() ? palette().color(QPalette::HighlightedText) : Qt::black);
    p.drawText(etiquette, Qt::AlignCenter, numero);
  }

  TFicheApercuImp& fiche_;
  int32_t nombre_ = 0;
};

// ---- The preview window ---------------------------------------------------------------------

std::function<void(QLineEdit&, const QString&)>& TFicheApercuImp::AfficherSaisieInvalide() {
  // This default blocks in a message box. The function returns a reference to it, so assigning
  // another handler once changes the behaviour of all preview windows.
  static std::function<void(QLineEdit&, const QString&)> afficher = [](QLineEdit& edit, const QString& message) {
    QMessageBox::warning(edit.window(), Q(ImpressionSaisieInvalide), edit.text() + " : " + message);
    edit.setFocus();
  };
  return afficher;
}

TFicheApercuImp::TFicheApercuImp(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(FicheImpressionApercuLibImpressionTitreFiche),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  setObjectName("FicheApercuImp");
  SetResizeable(true);
  SetMaximiser(true);
  Construire();
}

TFicheApercuImp::~TFicheApercuImp() = default;

// Looks up the object names given in Construire, such as "BoutonZoom100"; a name that matches no
// tool button gives null.
TQLFlatBoutonImage* TFicheApercuImp::Bouton(const char* nom) const {
  return findChild<TQLFlatBoutonImage*>(QString::fromLatin1(nom));
}
QWidget* TFicheApercuImp::Image() const { return image_; }
const QImage& TFicheApercuImp::ImagePage() const { return image_->Image; }

// Creates the controls that the other methods use without testing, so it must run before any of
// them; the constructor does that. It also installs this window as event filter on the edits and
// on both scrolled areas, where eventFilter takes their keys, wheel and mouse.
void TFicheApercuImp::Construire() {
  auto* pile = new QVBoxLayout(Client());
  pile->setContentsMargins(0, 0, 0, 0);
  // The tool bar.
  auto* outils = new QHBoxLayout;
  auto bouton = [&](TQLFlatBoutonImage*& b, const char* nom, const char* legende,
                    const TChaineRessource& bulle, std::function<void()> clic) {
    b = new TQLFlatBoutonImage(Client());
    b->setObjectName(nom);
    // The program holds no pictures of these buttons: a caption stands for
    // each, over a strip of the five states (a frame when hovered, pressed
    // or down) that the button cuts its face from.
    const int32_t l = std::max(28, QFontMetrics(font()).horizontalAdvance(QString::fromUtf8(legende)) + 12);
    TBitmap bande;
    bande.Dimensionner(5 * l, 24, 0xFFFFFF);
    // The strip needs an alpha channel for the transparent fill to show the button's background.
    bande.Image() = bande.Image().convertToFormat(QImage::Format_ARGB32);
    bande.Image().fill(Qt::transparent);
    {
      // The inner block ends the painter before the button is given the strip.
      QPainter peintre(&bande.Image());
      peintre.setPen(QColor(96, 96, 96));
      // Each state owns l pixels starting at etat * l; the size l - 1 by 23 puts the outline on
      // the outermost pixels of that face without touching the next one.
      for (int32_t etat : {EtatPresse, EtatEnfonce, EtatSurvole}) peintre.drawRect(etat * l, 0, l - 1, 23);
    }
    b->setFixedSize(l, 24);
    b->SetImage(&bande);
    b->setFixedSize(l, 24);
    b->SetCaption(QString::fromUtf8(legende));
    b->setToolTip(Q(bulle));
    b->OnClick = std::move(clic);
    outils->addWidget(b);
  };
  bouton(ajuste_, "BoutonZoomAjuste", "Page", FicheImpressionApercuLibBoutonZoomAjuste,
         [this] { FixerZoom(ZoomPageEntiere()); });
  bouton(zoom100_, "BoutonZoom100", "100%", FicheImpressionApercuLibBoutonZoom100, [this] { FixerZoom(100); });
  bouton(largeur_, "BoutonZoomLargeur", "Largeur", FicheImpressionApercuLibBoutonZoomLargeur,
         [this] { FixerZoom(ZoomLargeur()); });
  // The three fits share one group. AppliquerAjustement reads which of them is down to choose the
  // zoom again after a resize.
  for (TQLFlatBoutonImage* b : {ajuste_, zoom100_, largeur_}) b->SetGroupIndex(1);
  bouton(moins_, "BoutonZoomMoins", "-", FicheImpressionApercuLibBoutonZoomMoins,
         [this] { FixerZoom(ZoomMoins(zoom_)); });
  bouton(plus_, "BoutonZoomPlus", "+", FicheImpressionApercuLibBoutonZoomPlus,
         [this] { FixerZoom(ZoomPlus(zoom_)); });
  editZoom_ = new QLineEdit(Client());
  editZoom_->setObjectName("EditZoom");
  editZoom_->setFixedWidth(60);
  outils->addWidget(editZoom_);
  bouton(premiere_, "BoutonPremierePage", "|<", FicheImpressionApercuLibBoutonPremierePage,
         [this] { AllerPage(1); });
  bouton(precedente_, "BoutonPagePrec", "<", FicheImpressionApercuLibBoutonPagePrec,
         [this] { AllerPage(pageCourante_ - 1); });
  editPage_ = new QLineEdit(Client());
  editPage_->setObjectName("EditPage");
  editPage_->setFixedWidth(80);
  outils->addWidget(editPage_);
  bouton(suivante_, "BoutonPageSuiv", ">", FicheImpressionApercuLibBoutonPageSuiv,
         [this] { AllerPage(pageCourante_ + 1); });
  bouton(derniere_, "BoutonDernierePage", ">|", FicheImpressionApercuLibBoutonDernierePage,
         [this] { AllerPage(NombrePages()); });
  outils->addStretch(1);
  pile->addLayout(outils);

  // The thumbnails with the status on the left, the page on the right.
  auto* milieu = new QHBoxLayout;
  auto* gauche = new QVBoxLayout;
  auto* defilementMiniatures = new QScrollArea(Client());
  defilementMiniatures->setObjectName("ListeMiniatures");
  defilementMiniatures->setFixedWidth(185);
  miniatures_ = new TListeMiniatures(*this, defilementMiniatures);
  // setWidget makes the list a child of the area's viewport. AfficherPage climbs two parents to
  // reach the area, and eventFilter compares with the first parent, so both rely on this nesting.
  defilementMiniatures->setWidget(miniatures_);
  defilementMiniatures->viewport()->installEventFilter(this);
  gauche->addWidget(defilementMiniatures, 1);
  auto* statuts = new QHBoxLayout;
  panelZoom_ = new QLabel(Client());
  panelZoom_->setObjectName("PanelZoom");
  panelPage_ = new QLabel(Client());
  panelPage_->setObjectName("PanelPage");
  statuts->addWidget(panelZoom_);
  statuts->addWidget(panelPage_, 1);
  gauche->addLayout(statuts);
  milieu->addLayout(gauche);
  zone_ = new QScrollArea(Client());
  zone_->setObjectName("ScrollBox1");
  zone_->setAlignment(Qt::AlignCenter);
  image_ = new TImageApercu(zone_);
  image_->setObjectName("Image1");
  zone_->setWidget(image_);
  image_->installEventFilter(this);
  zone_->viewport()->installEventFilter(this);
  milieu->addWidget(zone_, 1);
  pile->addLayout(milieu, 1);

  // The output and close buttons.
  auto* bas = new QHBoxLayout;
  bas->addStretch(1);
  imprimer_ = AjouterBoutonSkinne(bas, Client(), Q(FicheImpressionApercuLibImprimer), QSize(150, 25), "BoutonImprimer");
  outil_ = AjouterBoutonSkinne(bas, Client(), "...", QSize(30, 25), "BoutonOutilImpression");
  outil_->setToolTip(Q(FicheImpressionApercuLibConfigurer));
  fermer_ = AjouterBoutonSkinne(bas, Client(), Q(FicheImpressionApercuLibFermer), TailleBoutonDialogue, "BoutonFermer");
  pile->addLayout(bas);
  connect(imprimer_, &QAbstractButton::clicked, this, [this] { Sortir(); });
  connect(outil_, &QAbstractButton::clicked, this, [this] { ConfigurerPages(); });
  connect(fermer_, &QAbstractButton::clicked, this, [this] { reject(); });
  for (QLineEdit* e : {editZoom_, editPage_}) e->installEventFilter(this);
  SetClientSize(800, 600);
}

// A report without pages is ignored. The window keeps a pointer and reads it until it closes, so
// the report must outlive it. The last page of the range starts at the end of the run, and
// ConfigurerPages may lower it.
void TFicheApercuImp::FixerRapport(TRapport& rapport) {
  if (rapport.NombrePages() <= 0) return;
  rapport_ = &rapport;
  dernierePage_ = rapport.NombrePages();
}

int32_t TFicheApercuImp::NombrePages() const { return rapport_ ? rapport_->NombrePages() : 0; }

// Gives the page size in millimetres, or an empty size when there is no page, which the zoom
// computations test.
QSizeF TFicheApercuImp::TaillePageMm() const {
  const TPageEnregistree* page = rapport_ ? rapport_->Page(pageCourante_) : nullptr;
  if (!page) return {};
  // The run's paper, turned as the recorded page is.
  QSizeF mm(rapport_->TaillePageDixiemesMm().width() / 10.0, rapport_->TaillePageDixiemesMm().height() / 10.0);
  const QRect cadre = page->boundingRect();
  // Without a paper size, the recorded pixels and their resolution give it: 2480 pixels at 300 per
  // inch are about 210 mm.
  if (mm.isEmpty()) {
    const double dpiX = std::max(page->logicalDpiX(), 1), dpiY = std::max(page->logicalDpiY(), 1);
    return QSizeF(cadre.width() * 25.4 / dpiX, cadre.height() * 25.4 / dpiY);
  }
  // The paper may be given upright while the page was recorded lying: 210 by 297 is turned to 297
  // by 210 for a recorded page wider than it is high.
  if ((cadre.width() > cadre.height()) != (mm.width() > mm.height())) mm.transpose();
  return mm;
}

double TFicheApercuImp::PixelsParMm() const { return std::max(logicalDpiX(), 1) / 25.4; }

// The device margins in screen pixels, left then top. They are not multiplied by the zoom, so the
// border they form round the page keeps its width when the page grows, and the fitting zooms
// subtract them before dividing.
QPointF TFicheApercuImp::MargesEcran() const {
  if (!rapport_ || !rapport_->Cible()) return {};
  const TMargesBase& m = rapport_->Cible()->Options().MargesPeripherique;
  return QPointF(m.ValeurEnMillimetres(0) * PixelsParMm(), m.ValeurEnMillimetres(1) * PixelsParMm());
}

// Finds the zoom at which the tighter side fills the view. At 96 pixels per inch, a view of 600 by
// 700 without margins has 158.5 by 184.9 mm of room; for 210 by 297 mm the height gives 0.622, so
// 62, less one for slack: 61. Without a page the present zoom is returned.
int32_t TFicheApercuImp::ZoomPageEntiere() const {
  const QSizeF mm = TaillePageMm();
  if (mm.isEmpty()) return zoom_;
  const QPointF d = MargesEcran();
  const double largeur = (zone_->viewport()->width() - 2 * d.x() - 1) / PixelsParMm();
  const double hauteur = (zone_->viewport()->height() - 2 * d.y() - 1) / PixelsParMm();
  const double rapport = std::min(largeur / mm.width(), hauteur / mm.height());
  return std::clamp(int32_t(std::floor(rapport * 100)) - 1, kZoomMin, kZoomMax);
}

// Fits the width alone, so the page may be higher than the view and scroll. The same view of 600
// pixels gives 158.5 / 210 = 0.754, hence 74.
int32_t TFicheApercuImp::ZoomLargeur() const {
  const QSizeF mm = TaillePageMm();
  if (mm.isEmpty()) return zoom_;
  const double largeur = (zone_->viewport()->width() - 2 * MargesEcran().x() - 1) / PixelsParMm();
  return std::clamp(int32_t(std::floor(largeur / mm.width() * 100)) - 1, kZoomMin, kZoomMax);
}

void TFicheApercuImp::FixerZoom(int32_t zoom) {
  zoom_ = std::clamp(zoom, kZoomMin, kZoomMax);
  AfficherPage(false);
}

// The clamp lets callers ask for one page before the first or after the last, as the keys and
// wheel do at either end. It needs at least one page, which FixerRapport checks when it takes the
// report.
void TFicheApercuImp::AllerPage(int32_t page, bool miniatures) {
  if (!rapport_) return;
  pageCourante_ = std::clamp(page, 1, NombrePages());
  AfficherPage(miniatures);
}

// Draws the current page at zoom_ into a new picture and brings the thumbnails, cursor and
// controls in line with it. With miniatures set, the list is also resized and scrolled to the
// page; otherwise it is just repainted.
void TFicheApercuImp::AfficherPage(bool miniatures) {
  if (!rapport_) return;
  const TPageEnregistree* page = rapport_->Page(pageCourante_);
  if (!page) return;
  const QSizeF mm = TaillePageMm();
  const QPointF d = MargesEcran();
  const int32_t dx = int32_t(std::lround(d.x())), dy = int32_t(std::lround(d.y()));
  QImage image;
  for (;;) {
    const int32_t l = int32_t(std::lround(mm.width() * zoom_ / 100.0 * PixelsParMm()));
    const int32_t h = int32_t(std::lround(mm.height() * zoom_ / 100.0 * PixelsParMm()));
    // The printed page starts ten pixels plus the device margin from the corner, and the sheet
    // adds that margin on all sides. At 96 pixels per inch and 100%, 210 by 297 mm without margins
    // is 794 by 1123 pixels, in a picture of 813 by 1142.
    rectPage_ = QRect(10 + dx, 10 + dy, std::max(l, 1), std::max(h, 1));
    const QRect feuille = rectPage_.adjusted(-dx, -dy, dx, dy);
    image = QImage(feuille.right() + 10, feuille.bottom() + 10, QImage::Format_RGB32);
    if (!image.isNull()) break;
    // Out of memory for that picture: a smaller zoom; at the smallest one
    // nothing is drawn rather than trying again for ever.
    if (zoom_ <= kZoomMin) break;
    // The reduced zoom is stored, so the loop computes a smaller picture and the controls later
    // show the zoom really used.
    zoom_ = std::max(zoom_ - 20, kZoomMin);
  }
  if (!image.isNull()) {
    const TJeuxCouleurs jeu = ServicesApplicationToolkit().GetJeuxCouleurs();
    image.fill(jeu.EstVide() ? palette().color(QPalette::Window) : CouleurImp(jeu.Teinte(1)));
    QPainter p(&image);
    const QRect feuille = rectPage_.adjusted(-dx, -dy, dx, dy);
    const bool cadres = rapport_->Options().TraceCadre;
    if (cadres) {
      p.setPen(CouleurImp(0xC0C0C0));
      p.drawRect(0, 0, feuille.right() + 9, feuille.bottom() + 9);
    }
    p.fillRect(feuille, palette().color(QPalette::Base));
    p.save();
    // Clips what the page draws outside its area, then maps recorded units to the page rectangle:
    // a recorded width of 2480 shown on 794 pixels is scaled by 0.32. The restore brings back
    // picture coordinates for the black frame.
    p.setClipRect(rectPage_);
    p.translate(rectPage_.topLeft());
    p.scale(double(rectPage_.width()) / std::max(page->boundingRect().width(), 1),
            double(rectPage_.height()) / std::max(page->boundingRect().height(), 1));
    RejouerPage(p, *page);
    p.restore();
    if (cadres) {
      p.setPen(Qt::black);
      p.drawRect(rectPage_);
    }
  }
  image_->Fixer(std::move(image));
  if (miniatures) {
    // The list gets its height first, since scrolling to a cell needs the final size. The margin
    // of half a cell round the cell's centre brings the whole thumbnail into view.
    miniatures_->Remplir(NombrePages());
    if (auto* zone = qobject_cast<QScrollArea*>(miniatures_->parentWidget()->parentWidget()))
      zone->ensureVisible(0, miniatures_->Cellule(pageCourante_ - 1).center().y(), 0, TListeMiniatures::kLargeur / 2);
  }
  // Needed without refilling too, because the mark of the current page may have moved.
  miniatures_->update();
  image_->setCursor(zone_->horizontalScrollBar()->isVisible() || zone_->verticalScrollBar()->isVisible()
                        ? Qt::SizeAllCursor
                        : Qt::ArrowCursor);
  // Comes last, as the drawing above may have lowered zoom_.
  ActualiserBoutons();
}

// Both edits are rewritten from the current state, so text still being typed is replaced whenever
// the page is redrawn.
void TFicheApercuImp::ActualiserBoutons() {
  const int32_t n = NombrePages();
  suivante_->setEnabled(pageCourante_ < n);
  derniere_->setEnabled(pageCourante_ < n);
  precedente_->setEnabled(pageCourante_ > 1);
  premiere_->setEnabled(pageCourante_ > 1);
  editZoom_->setText(QString::number(zoom_) + "%");
  editPage_->setText(Q(FicheImpressionApercuLibPage) + " " + QString::number(pageCourante_));
  panelZoom_->setText(" " + QString::number(zoom_) + "%");
  panelPage_->setText(" " + Q(FicheImpressionApercuLibPage) + " " + QString::number(pageCourante_) + " " +
                      Q(FicheImpressionApercuLibSur) + " " + QString::number(n));
  // The buttons go grey when a full step of 20 no longer fits. The wheel and the edit can still
  // reach the bounds themselves.
  plus_->setEnabled(zoom_ <= kZoomMax - 20);
  moins_->setEnabled(zoom_ >= kZoomMin + 20);
}

// A refused text stays in the edit with the zoom unchanged; an accepted one is rewritten by the
// redraw, showing the value after clamping.
void TFicheApercuImp::ValiderZoom() {
  int32_t zoom = zoom_;
  if (!LireZoom(editZoom_->text(), zoom)) {
    AfficherSaisieInvalide()(*editZoom_, Q(FicImpressionApercuLibNombreEntierAttendu));
    return;
  }
  FixerZoom(zoom);
}

void TFicheApercuImp::ValiderPage() {
  int32_t page = pageCourante_;
  if (!LirePage(editPage_->text(), NombrePages(), page)) {
    const QString ancien = Q(FicheImpressionApercuLibPage) + " " + QString::number(pageCourante_);
    AfficherSaisieInvalide()(*editPage_, Q(FicImpressionApercuLibNombreEntierAttendu));
    // Put back after the handler has run, because its message quotes the text that was refused.
    editPage_->setText(ancien);
    return;
  }
  AllerPage(page);
}

// Applies the target's settings, offers the optional form, then runs the output. Cancelling that
// form or a failed run returns false with the preview still open; success closes it as accepted,
// which callers of exec() take as printed.
bool TFicheApercuImp::Sortir() {
  if (!rapport_) return false;
  if (TCibleRapport* c = rapport_->Cible()) c->AppliquerReglages();
  if (FicheAvantSortie && FicheAvantSortie->exec() != QDialog::Accepted) return false;
  // The destructor hides the progress on each way out, be it an early return, a handled exception
  // or one thrown on.
  struct Progression {
    TRapport& r;
    ~Progression() { r.MasquerProgression(); }
  } progression{*rapport_};
  rapport_->AfficherProgression();
  try {
    // A mail or a publication builds its pages again for itself.
    if (CibleCourante == 2 || CibleCourante == 4)
      rapport_->LibererPages();
    else
      rapport_->FixerPlagePages(premierePage_, dernierePage_);
    if (!rapport_->Executer()) return false;
  } catch (const std::exception& e) {
    // Set before the exception is examined: one that Traiter does not take leaves by the throw,
    // without passing through reject().
    setResult(QDialog::Rejected);
    if (!TExceptionImpression::Traiter(e)) throw;
    reject();
    return false;
  }
  accept();
  return true;
}

// Document carries values both ways: the page count, current page and copies go in, the range and
// copies come back. The dialog writes to it as the user acts, so its result is not consulted.
void TFicheApercuImp::ConfigurerPages() {
  if (!rapport_) return;
  TFicheApercuImpConfiguration fiche(this);
  fiche.Document.NombrePages = NombrePages();
  fiche.Document.PageCourante = pageCourante_;
  // Copies exist for a printer target; another target shows 1, and a change made there is not
  // stored.
  auto* imprimante = rapport_->Cible() ? dynamic_cast<TOptionsCibleImprimante*>(&rapport_->Cible()->Options())
                                       : nullptr;
  fiche.Document.NombreCopies = imprimante ? imprimante->Copies : 1;
  // Must follow the filling of Document, from which it sets the controls and the starting range.
  // ChoisirPages, when set, then takes the place of the modal dialog.
  fiche.Preparer();
  if (ChoisirPages)
    ChoisirPages(fiche);
  else
    fiche.exec();
  premierePage_ = fiche.Document.PremierePage;
  dernierePage_ = fiche.Document.DernierePage;
  if (imprimante && fiche.Document.NombreCopies != imprimante->Copies) {
    imprimante->Copies = fiche.Document.NombreCopies;
    rapport_->Cible()->AppliquerReglages();
  }
}

// Upright and lying pages keep separate window placements. The text is a stored key, so changing
// it would lose the placements already saved.
std::string TFicheApercuImp::ClePlacement() const {
  const bool paysage = rapport_ && rapport_->Options().Orientation == 1;
  return std::string("Print/TFicheApercuImp") + (paysage ? "poLandscape" : "poPortrait");
}

// The order matters: the window gets its size first, then the saved placement if there is one, and
// the zoom is computed last from the view that results.
void TFicheApercuImp::showEvent(QShowEvent* e) {
  TQLSkinFormArrondie::showEvent(e);
  SetCaption(CibleCourante == 3 || CibleCourante == 4 ? Q(FicheImpressionApercuLibPublicationTitreFiche)
                                                       : Q(FicheImpressionApercuLibImpressionTitreFiche));
  const bool paysage = rapport_ && rapport_->Options().Orientation == 1;
  // Sized after the program's main window, whichever screen opened it.
  QSize principale;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) principale = w->size();
  if (principale.isEmpty() && QGuiApplication::primaryScreen())
    principale = QGuiApplication::primaryScreen()->availableSize();
  // A share of the main window, with a ceiling: for a lying page and a main window of 1400 by 900,
  // the shares are 1190 by 765 and the ceiling brings them to 1098 by 739.
  const double part = paysage ? 0.85 : 0.95;
  resize(std::min(int32_t(principale.width() * part), paysage ? 1098 : 839),
         std::min(int32_t(principale.height() * part), paysage ? 739 : 889));
  // Replaces the computed size; a stored placement without width or height is ignored.
  if (const auto p = TRegistre().LirePlacement(ClePlacement()); p && p->largeur > 0 && p->hauteur > 0)
    setGeometry(p->gauche, p->haut, p->largeur, p->hauteur);
  switch (CibleCourante) {
    case 1:
      imprimer_->setText(Q(FicheImpressionApercuLibImprimer));
      imprimer_->setToolTip(Q(FicheImpressionApercuLibBoutonImprimer));
      break;
    case 2: imprimer_->setText(Q(FicheImpressionApercuLibImprimerMailer)); break;
    case 3:
    case 4: imprimer_->setText(Q(FicheImpressionApercuLibPublier)); break;
    default: break;
  }
  const bool unParRessource = rapport_ && rapport_->Cible() && rapport_->Cible()->Options().UnDocumentParRessource;
  // Choosing pages is offered for target 1 alone, and not when each resource gets its own
  // document.
  outil_->setVisible(CibleCourante == 1 && !unParRessource);
  fermer_->setFocus();
  // With this button down, later resizes fit the whole page again.
  ajuste_->SetEnfonce(true);
  zoom_ = ZoomPageEntiere();
  AfficherPage(true);
}

// Keeps the chosen fit when the view changes size. With none of the three buttons down the zoom
// stays, and the page is merely redrawn.
void TFicheApercuImp::AppliquerAjustement() {
  if (!rapport_) return;
  if (ajuste_->GetEnfonce())
    zoom_ = ZoomPageEntiere();
  else if (zoom100_->GetEnfonce())
    zoom_ = 100;
  else if (largeur_->GetEnfonce())
    zoom_ = ZoomLargeur();
  AfficherPage(false);
}

void TFicheApercuImp::resizeEvent(QResizeEvent* e) {
  TQLSkinFormArrondie::resizeEvent(e);
  // Before the window is visible there is nothing to fit; showEvent computes the first zoom.
  if (isVisible()) AppliquerAjustement();
}

void TFicheApercuImp::SauverPlacement() {
  // Closing can pass through both closeEvent and done, so the first to come saves and the other
  // does nothing. The key depends on the report's orientation, so the report must still exist
  // here.
  if (placementSauve_) return;
  placementSauve_ = true;
  TRegistre().EcrirePlacement(ClePlacement(), {x(), y(), width(), height(), isMaximized()});
}

void TFicheApercuImp::closeEvent(QCloseEvent* e) {
  SauverPlacement();
  TQLSkinFormArrondie::closeEvent(e);
}

void TFicheApercuImp::done(int r) {
  SauverPlacement();
  TQLSkinFormArrondie::done(r);
}

namespace {
// The pages a navigation key moves by: one back, one on, none for another key.
int32_t PasDeLaTouche(int touche) {
  switch (touche) {
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Up: return -1;
    case Qt::Key_PageDown:
    case Qt::Key_Right:
    case Qt::Key_Down: return 1;
    default: return 0;
  }
}
}  // namespace

void TFicheApercuImp::keyPressEvent(QKeyEvent* e) {
  if (const int32_t pas = PasDeLaTouche(e->key())) AllerPage(pageCourante_ + pas);
  else TQLSkinFormArrondie::keyPressEvent(e);
}

// Handles three sources: keys and loss of focus in the two edits, the wheel over the thumbnails or
// the page, and dragging the page. Returning true keeps the event from its target.
bool TFicheApercuImp::eventFilter(QObject* objet, QEvent* e) {
  if (objet == editZoom_ || objet == editPage_) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      // The form sees the navigation keys first and lets the edit have them too.
      if (const int32_t pas = PasDeLaTouche(k->key())) {
        AllerPage(pageCourante_ + pas);
      } else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        if (objet == editZoom_)
          ValiderZoom();
        else
          ValiderPage();
        // Consumed, so that Return validates the edit without also pressing a default button of
        // the dialog.
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      if (objet == editZoom_)
        ValiderZoom();
      else
        ValiderPage();
    }
    return false;
  }
  if (e->type() == QEvent::Wheel) {
    const auto* w = static_cast<QWheelEvent*>(e);
    // Over the thumbnails, turning up goes back one page; over the page, it zooms out by one step.
    const bool haut = w->angleDelta().y() > 0;
    if (miniatures_ && objet == miniatures_->parentWidget())
      AllerPage(pageCourante_ + (haut ? -1 : 1));
    else
      FixerZoom(haut ? ZoomMoins(zoom_) : ZoomPlus(zoom_));
    return true;
  }
  if (objet == image_) {
    if (e->type() == QEvent::MouseButtonPress) {
      glisser_ = true;
      // Screen coordinates are used because the picture itself moves under the mouse while it
      // scrolls, which would distort positions relative to it.
      dernierePosition_ = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseButtonRelease) {
      glisser_ = false;
    } else if (e->type() == QEvent::MouseMove && glisser_) {
      const QPoint position = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      // The bars move by the old position minus the new one: dragging 15 pixels to the left raises
      // the horizontal bar by 15, so the picture follows the hand. The position is then renewed,
      // each move counting from the previous one.
      for (auto [barre, delta] : {std::pair{zone_->horizontalScrollBar(), dernierePosition_.x() - position.x()},
                                  {zone_->verticalScrollBar(), dernierePosition_.y() - position.y()}})
        barre->setValue(std::clamp(barre->value() + delta, 0, std::max(0, barre->maximum())));
      dernierePosition_ = position;
    }
  }
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

// ---- The page-range dialog ------------------------------------------------------------------

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(QWidget* parent)
    : TQLSkinFormArrondie(parent, Q(FicheImpressionApercuUtilLibPagesAImprimer),
                          ServicesApplicationToolkit().GetSkinData(1)) {
  PreparerFicheDialogue(*this, "FicheApercuImpConfiguration");
  auto* pile = new QVBoxLayout(Client());
  auto* groupe = new QGroupBox(Client());
  groupe->setObjectName("GroupBoxSelectionPage");
  groupe->setTitle(" " + Q(FicheImpressionApercuUtilLibSelectionDePage) + " ");
  auto* g = new QVBoxLayout(groupe);
  toutes_ = new QRadioButton(groupe);
  toutes_->setObjectName("RadioBoutonToutesLesPages");
  enCours_ = new QRadioButton(groupe);
  enCours_->setObjectName("RadioBoutonPageEnCours");
  choisies_ = new QRadioButton(groupe);
  choisies_->setObjectName("RadioBoutonPagesChoisies");
  premiere_ = new QLineEdit(groupe);
  premiere_->setObjectName("EditPremierePageImp");
  derniere_ = new QLineEdit(groupe);
  derniere_->setObjectName("EditDernierePageImp");
  for (QLineEdit* e : {premiere_, derniere_}) {
    e->setMaxLength(4);
    e->setFixedWidth(50);
    // Lets eventFilter check each bound when its edit loses the focus.
    e->installEventFilter(this);
  }
  a_ = new QLabel(groupe);
  g->addWidget(toutes_);
  g->addWidget(enCours_);
  auto* ligne = new QHBoxLayout;
  ligne->addWidget(choisies_);
  ligne->addWidget(premiere_);
  ligne->addWidget(a_);
  ligne->addWidget(derniere_);
  ligne->addStretch(1);
  g->addLayout(ligne);
  pile->addWidget(groupe);
  auto* copies = new QHBoxLayout;
  libelleCopies_ = new QLabel(Client());
  copies_ = new QLineEdit(Client());
  copies_->setObjectName("EditNombreCopies");
  copies_->setMaxLength(4);
  copies_->setFixedWidth(50);
  copies->addWidget(libelleCopies_);
  copies->addWidget(copies_);
  copies->addStretch(1);
  pile->addLayout(copies);
  pile->addLayout(LigneBoutonsSkinnes(Client(), {{fermer_, Q(FicheImpressionApercuLibFermer), "BoutonFermer"}}));
  // Closing accepts without collecting anything, because the handlers have already written their
  // values to Document.
  connect(fermer_, &QAbstractButton::clicked, this, [this] { accept(); });
  // Connected to clicked, which setChecked does not emit; that is why Preparer also calls click().
  // A run without pages gives the range 0 to 0.
  connect(toutes_, &QRadioButton::clicked, this, [this] {
    Document.PremierePage = Document.NombrePages > 0 ? 1 : 0;
    Document.DernierePage = Document.NombrePages;
  });
  connect(enCours_, &QRadioButton::clicked, this,
          [this] { Document.PremierePage = Document.DernierePage = Document.PageCourante; });
  // Takes the bounds from the edits; one that cannot be read leaves its bound as it was.
  connect(choisies_, &QRadioButton::clicked, this, [this] {
    int32_t a = 0, b = 0;
    if (LireEntier32(premiere_->text(), a)) Document.PremierePage = a;
    if (LireEntier32(derniere_->text(), b)) Document.DernierePage = b;
  });
  connect(copies_, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.isEmpty() || t == "0") {
      // Setting the text emits textChanged again, and that second call stores 1; hence the return
      // here.
      copies_->setText("1");
      return;
    }
    int32_t n = 0;
    if (LireEntier32(t, n)) Document.NombreCopies = n;
  });
  SetClientSize(320, 170);
}

// Expects the counts and current page in Document and starts from the whole run.
void TFicheApercuImpConfiguration::Preparer() {
  SetCaption(Q(FicheImpressionApercuUtilLibPagesAImprimer));
  toutes_->setText(Q(FicheImpressionApercuUtilLibToutes));
  enCours_->setText(Q(FicheImpressionApercuUtilLibPageEnCours) + " (" + Q(FicheImpressionApercuUtilLibPageEnCoursNo) +
                    QString::number(Document.PageCourante) + ")");
  choisies_->setText(Q(FicheImpressionApercuUtilLibPages) + " " + Q(FicheImpressionApercuUtilLibDe));
  a_->setText(Q(FicheImpressionApercuUtilLibA));
  libelleCopies_->setText(Q(FicheImpressionApercuUtilLibNbDeCopies));
  toutes_->setChecked(true);
  // Runs the handler that sets the range, so it must come before the two bounds are written into
  // the edits.
  toutes_->click();
  const bool plusieurs = Document.NombrePages > 1;
  for (QWidget* w : std::initializer_list<QWidget*>{enCours_, choisies_, premiere_, derniere_, a_})
    w->setEnabled(plusieurs);
  premiere_->setText(QString::number(Document.PremierePage));
  derniere_->setText(QString::number(Document.DernierePage));
  // Passes through the textChanged handler, so a count of 0 appears and is stored as 1.
  copies_->setText(QString::number(Document.NombreCopies));
}

void TFicheApercuImpConfiguration::showEvent(QShowEvent* e) { TQLSkinFormArrondie::showEvent(e); }

// The first page must lie between 1 and the present last page, otherwise the edit returns to the
// stored value: with 3 to 8 stored, 9 is refused and 3 comes back.
void TFicheApercuImpConfiguration::ValiderPremierePage() {
  int32_t v = 0;
  if (LireEntier32(premiere_->text(), v) && v >= 1 && v <= Document.DernierePage)
    Document.PremierePage = v;
  else
    premiere_->setText(QString::number(Document.PremierePage));
}

// Checked against the stored first page and the page count. To move a range of 1 to 3 up to 5 to
// 8, the last page therefore has to be entered first.
void TFicheApercuImpConfiguration::ValiderDernierePage() {
  int32_t v = 0;
  if (LireEntier32(derniere_->text(), v) && v >= Document.PremierePage && v <= Document.NombrePages)
    Document.DernierePage = v;
  else
    derniere_->setText(QString::number(Document.DernierePage));
}

bool TFicheApercuImpConfiguration::eventFilter(QObject* objet, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    if (objet == premiere_) ValiderPremierePage();
    if (objet == derniere_) ValiderDernierePage();
  }
  // The loss of focus is passed on, as the edit needs it too.
  return TQLSkinFormArrondie::eventFilter(objet, e);
}

}  // namespace vt
