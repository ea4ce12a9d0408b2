/*
 * Runs a frameless dialog that draws its own outline and title band and handles moving, resizing,
 * closing and maximising itself. Initialiser() builds the band through the virtual CreerTitre();
 * MettreEnPage() then derives the places of band, client widget and grip from the window size, the
 * border and the band height. The size setters therefore only resize the window, and resizeEvent()
 * brings the layout after it. Mouse input goes through TesterZone(), whose code chooses between a
 * system resize, a system move and ordinary handling. The skinned form adds colours, activation
 * and maximising by double click.
 */
#include "ui/toolkit/forms/FormeArrondie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <cmath>

#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinData.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

// The first match wins, so the grip beats the edges and the bottom and top beat the sides. With a
// visible 24-pixel title in a window 211 high, the bottom edge is |28 + y - 211| <= 7, that is y
// from 176 to 190, and the top edge is |32 + y| < 8, that is y from -39 to -25: negative, because
// y counts from the client area below the band.
int32_t ZoneRedimensionnement(int32_t x, int32_t y, int32_t largeurFenetre, int32_t hauteurFenetre,
                              bool titreVisible, int32_t hauteurTitre, const QRect& grip, int32_t precedente) {
  const int32_t t = titreVisible ? 1 : 0;
  if (grip.contains(x, y)) return ZF_CoinBasDroit;
  if (std::abs(t * (hauteurTitre + 4) + y - hauteurFenetre) <= 7) return ZF_BordBas;
  if (std::abs(x - largeurFenetre) <= 7) return ZF_BordDroit;
  if (std::abs(t * (hauteurTitre + 8) + y) < 8) return ZF_BordHaut;
  if (std::abs(x) < 8) return ZF_BordGauche;
  return precedente;
}

// The tie rule shows with a radius of 5: an outline of 1 gives 2.5 and returns 2, an outline of 2
// gives 3.5 and returns 4.
int32_t LargeurBordureMinimale(uint32_t bordureContour, int32_t rayon) {
  return int32_t(std::nearbyint(double(bordureContour) + rayon * 0.3));
}

// The title panel stays null until Initialiser() runs, because a virtual call from this
// constructor could not reach a derived CreerTitre(). This is why many methods test titre_ first.
TQLCustomFormArrondie::TQLCustomFormArrondie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  client_ = new QWidget(this);
  client_->setObjectName("Client");
}

TQLCustomFormArrondie::~TQLCustomFormArrondie() = default;

void TQLCustomFormArrondie::Initialiser() {
  // A second call would create another title panel and connect everything again.
  if (initialise_) return;
  initialise_ = true;
  const TJeuxCouleurs jeu = JeuCouleursDefaut();
  arrondi_.PreparerFenetre(jeu.Teinte(6));
  titre_ = CreerTitre();
  titre_->setParent(this);
  titre_->SetBoutonAide(false);
  titre_->SetBoutonFermer(true);
  titre_->SetBoutonMaximiser(false);
  titre_->SetBoutonConfiguration(false);
  titre_->OnAideClick = [this](QObject*) { ClicAide(); };
  titre_->OnFermerClick = [this](QObject*) { ClicFermer(); };
  titre_->OnMaximiserClick = [this](QObject*) { ClicMaximiser(); };
  titre_->OnConfigurationClick = [this](QObject*) { ClicConfiguration(); };
  titre_->SetVertAutoSize(true);
  titre_->SetVerticalAlignment(TAlignementVertical::Centre);
  titre_->SetBasculeCours(false);
  titre_->Arrondi().SetParentCoinsArrondis(false);
  titre_->Arrondi().SetParentRayonCourbure(false);
  // The window takes up the difference in title height, so the client area keeps its own: a title
  // going from 20 to 26 makes the window 6 pixels higher.
  titre_->SurHauteurChange = [this](TQLCustomPanelTitre*, int32_t ancienne, int32_t nouvelle) {
    arrondi_.SetRegionARecalculer(true);
    resize(width(), height() + nouvelle - ancienne);
  };
  // Presses on the panel go to the panel, not to the form; the filter lets eventFilter() turn them
  // into a window move.
  titre_->installEventFilter(this);
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  setPalette(p);
  setAutoFillBackground(true);
  // Without tracking, Qt sends moves only while a button is down, and the resize cursors would not
  // appear on hovering.
  setMouseTracking(true);
  resize(424, 211);
  // Qt holds back the resize event of a hidden widget until it is shown, so the first layout is
  // done here.
  MettreEnPage();
}

TQLCustomPanelTitre* TQLCustomFormArrondie::CreerTitre() {
  auto* titre = new TQLPanelTitre(this);
  QFont police = titre->font();
  police.setPointSize(9);
  police.setBold(true);
  titre->setFont(police);
  titre->SetCouleurTexte(0xFFFFFF);
  titre->SetColor(JeuCouleursDefaut().Teinte(6));
  return titre;
}

// The client size is read before bordure_ changes, since both getters depend on it. A client 416
// wide with a border going from 4 to 6 takes the window from 424 to 428. Values under the minimum
// are raised to it.
void TQLCustomFormArrondie::SetBorderWidth(int32_t valeur) {
  const int32_t minimum = LargeurBordureMinimale(arrondi_.LargeurBordure(), arrondi_.RayonCourbure());
  const int32_t ancienneHauteur = ClientHeight(), ancienneLargeur = ClientWidth();
  bordure_ = std::max(valeur, minimum);
  SetClientSize(ancienneLargeur, ancienneHauteur);
}

int32_t TQLCustomFormArrondie::HauteurBandeau() const {
  return titre_ && avecTitre_ ? titre_->height() + 4 : 0;
}
int32_t TQLCustomFormArrondie::ClientWidth() const { return width() - 2 * bordure_; }
int32_t TQLCustomFormArrondie::ClientHeight() const { return height() - 2 * bordure_ - HauteurBandeau(); }
void TQLCustomFormArrondie::SetClientWidth(int32_t valeur) { resize(valeur + 2 * bordure_, height()); }
void TQLCustomFormArrondie::SetClientHeight(int32_t valeur) {
  resize(width(), valeur + 2 * bordure_ + HauteurBandeau());
}
void TQLCustomFormArrondie::SetClientSize(int32_t largeur, int32_t hauteur) {
  resize(largeur + 2 * bordure_, hauteur + 2 * bordure_ + HauteurBandeau());
}

void TQLCustomFormArrondie::SetAvecTitre(bool valeur) {
  if (valeur == avecTitre_) return;
  // Must be read before avecTitre_ changes, because ClientHeight() subtracts the band.
  const int32_t hauteurClient = ClientHeight();
  avecTitre_ = valeur;
  if (titre_) titre_->setVisible(valeur);
  SetClientHeight(hauteurClient);
  update();
}

void TQLCustomFormArrondie::AjouterBoutonTitre(int32_t position, const std::string& nom) {
  if (titre_) titre_->AjouterBouton(position, nom);
  DemanderMiseEnPage();
}

void TQLCustomFormArrondie::RetirerBoutonTitre(const std::string& nom) {
  if (titre_) titre_->SupprimerBouton(nom);
  DemanderMiseEnPage();
}

// The help text is opened only when the panel has its help button and an identifier is set;
// otherwise the form's handler, if any, is called.
void TQLCustomFormArrondie::ClicAide() {
  if (titre_ && titre_->BoutonAideControle() && !IdentifiantAide.empty())
    ServicesApplicationToolkit().EditerTraduction(IdentifiantAide);
  else if (OnBoutonAideTitreClick)
    OnBoutonAideTitreClick(this);
  DemanderMiseEnPage();
}

void TQLCustomFormArrondie::ClicFermer() {
  // The handler runs first and must leave the form alive, since close() follows on the same
  // object.
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  close();
}

void TQLCustomFormArrondie::ClicMaximiser() {
  if (OnBoutonMaximiserTitreClick) OnBoutonMaximiserTitreClick(this);
  if (isMaximized() || isMinimized()) {
    // Read before showNormal(), which clears the maximised state.
    const bool etaitMaximisee = isMaximized();
    showNormal();
    if (titre_) titre_->AfficherMaximiser(etaitMaximisee);
  } else {
    showMaximized();
    if (titre_) titre_->AfficherMaximiser(false);
  }
}

void TQLCustomFormArrondie::ClicConfiguration() {
  if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  DemanderMiseEnPage();
}

// Many changes in a row ask for one relayout, done once the events in hand
// are through.
void TQLCustomFormArrondie::DemanderMiseEnPage() {
  if (miseEnPageDemandee_) return;
  miseEnPageDemandee_ = true;
  // With the form as context object, Qt drops the call if the form is destroyed before the timer
  // fires.
  QTimer::singleShot(0, this, [this] {
    // Cleared before the layout, so that a request made during it schedules a new pass instead of
    // being lost.
    miseEnPageDemandee_ = false;
    MettreEnPage();
    if (titre_ && avecTitre_) titre_->AfficherMaximiser(!isMaximized() && !isMinimized());
  });
}

// Places everything from the current window size. For a window of 424 x 211, a border of 4 and a
// title 20 high, the band takes 24, and the client widget lies at (4, 28) with a size of 416 x
// 179. Sizes are held at zero or more for windows smaller than their frame.
void TQLCustomFormArrondie::MettreEnPage() {
  arrondi_.SetRegionARecalculer(true);
  const int32_t bandeau = HauteurBandeau();
  if (titre_) {
    if (avecTitre_)
      titre_->setGeometry(4, 4, std::max(0, width() - 8), titre_->height());
    else
      titre_->setGeometry(0, 0, 0, titre_->height());
  }
  client_->setGeometry(bordure_, bandeau + bordure_, std::max(0, ClientWidth()), std::max(0, ClientHeight()));
  const int32_t r = ClientWidth() + 2 * bordure_, b = ClientHeight() + 2 * bordure_;
  const int32_t lg = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  // QRect built from two points includes both corners, hence the - 1. In the same example, with a
  // scroll bar extent of 16, the grip runs from (408, 171) to (423, 186) in client coordinates.
  grip_ = QRect(QPoint(r - lg, b - lg), QPoint(r - 1, b - 1));
  arrondi_.AppliquerRegion({0, 0, width(), height()});
}

void TQLCustomFormArrondie::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  MettreEnPage();
}

void TQLCustomFormArrondie::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
}

void TQLCustomFormArrondie::keyPressEvent(QKeyEvent* e) {
  // Escape closes the form as the title's button does, but without calling
  // OnBoutonFermerTitreClick.
  if (e->key() == Qt::Key_Escape) {
    close();
    return e->accept();
  }
  QDialog::keyPressEvent(e);
}

// Works from the general to the particular: inside or outside, then title or title button, then
// the resize edges, which replace the earlier code when they match. In a resizeable form with a
// border of 4 and its title shown, the top 8 rows thus resize the window even over the band.
int32_t TQLCustomFormArrondie::TesterZone(const QPoint& point) const {
  int32_t code = rect().contains(point) ? ZF_Client : ZF_Rien;
  if (titre_ && avecTitre_ && titre_->geometry().contains(point)) {
    QWidget* enfant = titre_->childAt(point - titre_->pos());
    auto* bouton = qobject_cast<TQLFlatBoutonImage*>(enfant);
    code = bouton && bouton->isVisible() ? ZF_BoutonTitre : ZF_Titre;
  }
  if (resizeable_) {
    // ZoneRedimensionnement() and grip_ count from the client area's corner, so the border and the
    // band are taken off.
    const QPoint c = point - QPoint(bordure_, bordure_ + HauteurBandeau());
    code = ZoneRedimensionnement(c.x(), c.y(), width(), height(), titre_ && titre_->isVisible(),
                                 titre_ ? titre_->height() : 0, grip_, code);
  }
  return code;
}

void TQLCustomFormArrondie::mousePressEvent(QMouseEvent* e) {
  // windowHandle() is null until the native window exists. A form that is not resizeable gets no
  // edge code from TesterZone(), so its presses reach QDialog.
  if (e->button() == Qt::LeftButton && windowHandle()) {
    switch (TesterZone(e->position().toPoint())) {
      case ZF_CoinBasDroit: windowHandle()->startSystemResize(Qt::BottomEdge | Qt::RightEdge); return;
      case ZF_BordBas: windowHandle()->startSystemResize(Qt::BottomEdge); return;
      case ZF_BordDroit: windowHandle()->startSystemResize(Qt::RightEdge); return;
      case ZF_BordHaut: windowHandle()->startSystemResize(Qt::TopEdge); return;
      case ZF_BordGauche: windowHandle()->startSystemResize(Qt::LeftEdge); return;
      default: break;
    }
  }
  QDialog::mousePressEvent(e);
}

void TQLCustomFormArrondie::mouseMoveEvent(QMouseEvent* e) {
  if (resizeable_) {
    switch (TesterZone(e->position().toPoint())) {
      case ZF_CoinBasDroit: setCursor(Qt::SizeFDiagCursor); break;
      case ZF_BordBas:
      case ZF_BordHaut: setCursor(Qt::SizeVerCursor); break;
      case ZF_BordDroit:
      case ZF_BordGauche: setCursor(Qt::SizeHorCursor); break;
      // Off the edges, the cursor set by an earlier move has to be given back.
      default: unsetCursor();
    }
  }
  QDialog::mouseMoveEvent(e);
}

// A press on the band outside its buttons drags the window; a double click
// reaches the title panel, which the skinned form uses for maximising.
bool TQLCustomFormArrondie::eventFilter(QObject* objet, QEvent* e) {
  if (objet == titre_ && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // The event's position is relative to the panel, while TesterZone() expects form coordinates.
    // Presses on a resize edge do not give ZF_Titre and are left alone.
    if (m->button() == Qt::LeftButton && TesterZone(titre_->mapTo(this, m->position().toPoint())) == ZF_Titre &&
        windowHandle()) {
      windowHandle()->startSystemMove();
      return true;
    }
  }
  return QDialog::eventFilter(objet, e);
}

bool TQLCustomFormArrondie::event(QEvent* e) {
  // Also catches state changes made by the window system, so the maximise button follows them.
  if (e->type() == QEvent::WindowStateChange) DemanderMiseEnPage();
  return QDialog::event(e);
}

// --- Skinned form ----------------------------------------------------------

TQLSkinFormArrondie::TQLSkinFormArrondie(QWidget* parent)
    : TQLCustomFormArrondie(parent), TSkinnableParCompagnon(this) {
  // Called here rather than in the base, so that CreerTitre() resolves to this class and makes the
  // skinned panel. A class derived from this one cannot replace the panel through CreerTitre(), as
  // its override is not yet active.
  Initialiser();
  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* s) { AppliquerSkin(s); });
  AppliquerSkin(nullptr);
}

TQLSkinFormArrondie::TQLSkinFormArrondie(QWidget* parent, const QString& caption, TQLbsSkinData* skin,
                                         const TGraphic* image)
    : TQLSkinFormArrondie(parent) {
  SetCaption(caption);
  if (image) titre_->SetImage(image);
  if (skin) SetQLSkinData(skin);
}

TQLCustomPanelTitre* TQLSkinFormArrondie::CreerTitre() {
  OnPostInitSkinData = nullptr;
  return new TQLSkinPanelTitreDlg(this);
}

// The cast relies on this class's CreerTitre() having made the panel.
TQLSkinPanelTitreDlg* TQLSkinFormArrondie::TitreDlg() const { return static_cast<TQLSkinPanelTitreDlg*>(titre_); }

QString TQLSkinFormArrondie::Caption() const { return titre_->Caption(); }
void TQLSkinFormArrondie::SetCaption(const QString& valeur) {
  titre_->SetCaption(valeur);
  // The band draws its own text; the window title is what the platform shows, for instance in a
  // task bar.
  setWindowTitle(valeur);
  DemanderMiseEnPage();
}
// The title band's buttons, shown or not; the form is laid out again.
#define VT_BOUTON_TITRE_(Nom)                          \
  void TQLSkinFormArrondie::Set##Nom(bool valeur) {    \
    titre_->SetBouton##Nom(valeur);                    \
    DemanderMiseEnPage();                              \
  }
VT_POUR_CHAQUE(VT_BOUTON_TITRE_, Aide, Configuration, Fermer, Maximiser)
#undef VT_BOUTON_TITRE_

void TQLSkinFormArrondie::SetIdentifiantAide(const std::string& valeur) {
  IdentifiantAide = valeur;
  // Stays empty without an identifier, which clears the previous hint.
  std::string titre;
  if (!valeur.empty()) ServicesApplicationToolkit().LireTitreFiche(valeur, titre);
  titre_->SetHintBoutonAide(QString::fromStdString(titre));
}

// A null skin means the default colours. The hook runs after the colours are set, so what a
// handler changes is kept; it may receive null too.
void TQLSkinFormArrondie::AppliquerSkin(TQLbsSkinData* skin) {
  const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  setPalette(p);
  arrondi_.CouleurBordure().SetCouleurActive(jeu.Teinte(6));
  if (OnPostInitSkinData) OnPostInitSkinData(skin);
  update();
}

void TQLSkinFormArrondie::MontrerActif(bool actif) {
  TQLSkinPanelTitreDlg* titre = TitreDlg();
  if (titre->Active() != actif) titre->SetActive(actif);
  update();
}

void TQLSkinFormArrondie::changeEvent(QEvent* e) {
  TQLCustomFormArrondie::changeEvent(e);
  if (e->type() == QEvent::ActivationChange) MontrerActif(isActiveWindow());
}

bool TQLSkinFormArrondie::DesactivationParClicAuDehors() {
  QWidget* active = QApplication::activeWindow();
  // No active window means that another program took the activation, which counts as a click
  // outside.
  if (!active || active->isVisible()) return true;
  // Deferred until the current activation change is through; the form may have been hidden by
  // then, hence the new test.
  QTimer::singleShot(0, this, [this] {
    if (isVisible()) activateWindow();
  });
  return false;
}

bool TQLSkinFormArrondie::eventFilter(QObject* objet, QEvent* e) {
  // Consumed here, so the panel does not handle the double click as well.
  if (objet == titre_ && e->type() == QEvent::MouseButtonDblClick && dblClickMaximiser_) {
    ClicMaximiser();
    return true;
  }
  return TQLCustomFormArrondie::eventFilter(objet, e);
}

}  // namespace vt
