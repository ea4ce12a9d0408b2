/*
 * Builds a title band whose geometry is recomputed as a whole by Disposer, which setters that
 * alter its buttons, caption, icon or height rules call, as does a resize. Two free functions work
 * out the positions from plain numbers, and Disposer applies them to the widgets. Button pointers
 * are null while a button is absent, so the code tests them before use. Hover tracking runs apart
 * from layout: the event filter on the buttons, or the owning form, feeds SuivreSouris, which
 * starts a timer that ends in MontrerBulle, and a second timer removes the balloon.
 */
#include "ui/toolkit/skin/PanelTitre.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/ModificateursControles.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {

namespace {
// A button is 18 pixels wide but takes a 26-pixel step, which leaves 8 pixels between neighbours.
constexpr int32_t CoteBouton = 18;
constexpr int32_t PasBouton = 26;

// Compares without regard to letter case, so a button added as "Print" is also found as "PRINT".
bool MemeNom(const std::string& a, const std::string& b) {
  return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

// Buttons are placed leftwards from the right edge and the caption takes what remains. For a width
// of 200, two buttons and an icon, the buttons start at 174 and 148, the caption at 34, and its
// width is 148 - 26 - 8 = 114. When the buttons leave no room the caption width is 0, but button
// positions may go negative.
TDispositionTitre DisposerTitre(int32_t largeur, int32_t nombreBoutons, bool avecIcone) {
  TDispositionTitre d;
  int32_t x = largeur;
  for (int32_t i = 0; i < nombreBoutons; ++i) {
    x -= PasBouton;
    d.gauchesBoutons.push_back(x);
  }
  const int32_t c = avecIcone ? PasBouton : 0;
  d.gaucheLibelle = c + 8;
  d.largeurLibelle = std::max(0, x - c - 8);
  return d;
}

// The first value is for the caption, the second for the buttons and icon. With h = 40 and a
// caption 14 high, Bas gives 22 and 20, so 4 pixels stay under the caption and 2 under an 18-pixel
// button; the centred case gives 13 and 11. The centred caption top becomes negative when the
// caption is taller than the band.
std::pair<int32_t, int32_t> HautsTitre(TAlignementVertical alignement, int32_t h, int32_t hauteurLibelle) {
  switch (alignement) {
    case TAlignementVertical::Haut: return {std::min(h, 4), std::min(h, 2)};
    case TAlignementVertical::Bas: return {std::max(0, h - hauteurLibelle - 4), std::max(0, h - 20)};
    default: return {(h - hauteurLibelle) / 2, (h - CoteBouton) / 2};
  }
}

int32_t DelaiMasquageBulles(int32_t delaiPlateforme) { return std::min(delaiPlateforme, 2500); }

TQLCustomPanelTitre::TQLCustomPanelTitre(QWidget* parent)
    : TQLCustomPanelArrondi(parent), relais_(this), classeBulle_(&TQLHintBulle::staticMetaObject) {
  Arrondi().SetLargeurBordure(0);
  // The label must exist before the colour setter below, which writes to its palette.
  libelle_ = new QLabel(this);
  libelle_->setWordWrap(true);
  libelle_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  libelle_->setTextFormat(Qt::PlainText);
  // The mouse passes through the label to the panel, and childAt skips it, so the caption never
  // counts as a hovered child.
  libelle_->setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(PoliceQt("Arial", 8, fsGras));
  SetCouleurTexte(clBlanc);
  SetColor(JeuCouleursDefaut().Teinte(6));
  minuterieAffichage_.setSingleShot(true);
  minuterieAffichage_.setInterval(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay));
  // The platform keeps a tooltip ten seconds; balloons go sooner.
  minuterieMasquage_.setSingleShot(true);
  // 10000 ms is cut to 2500 ms here.
  minuterieMasquage_.setInterval(DelaiMasquageBulles(10000));
  connect(&minuterieAffichage_, &QTimer::timeout, this, [this] { MontrerBulle(); });
  connect(&minuterieMasquage_, &QTimer::timeout, this, [this] {
    minuterieMasquage_.stop();
    LibererBulle();
  });
  setMouseTracking(true);
  Disposer();
}

// The balloon is created without a parent and holds a pointer to proprietesBulles_, so it has to
// be deleted before the panel's members go.
TQLCustomPanelTitre::~TQLCustomPanelTitre() {
  minuterieAffichage_.stop();
  minuterieMasquage_.stop();
  LibererBulle();
}

// Returns null when the picture cannot be loaded, and the half-built button is deleted so that no
// blank child stays in the band. The panel is the parent and owns the button; its event filter is
// what makes the button's hint appear.
TQLFlatBoutonImage* TQLCustomPanelTitre::CreerBouton(const char* image, std::function<void()> clic) {
  auto* bouton = new TQLFlatBoutonImage(this);
  bouton->SetTransparent(true);
  if (!bouton->ChargerPNG(image)) {
    delete bouton;
    return nullptr;
  }
  bouton->resize(CoteBouton, CoteBouton);
  bouton->OnClick = std::move(clic);
  bouton->installEventFilter(this);
  bouton->show();
  return bouton;
}

// The old button goes even when one is wanted again, so a hint or enabled state set directly on it
// is lost. The pointer is cleared before the new creation, which may itself give null.
void TQLCustomPanelTitre::RemplacerBouton(TQLFlatBoutonImage*& bouton, bool voulu, const char* image,
                                          std::function<void()> clic) {
  delete bouton;
  bouton = nullptr;
  if (voulu) bouton = CreerBouton(image, std::move(clic));
}

// The handler comes by const reference because both faces receive a copy of it. If only one
// picture loads, that face is deleted too, so callers may test a single result or pointer pair.
bool TQLCustomPanelTitre::RemplacerDeuxFaces(TQLFlatBoutonImage*& premiere, TQLFlatBoutonImage*& seconde,
                                             bool voulues, const char* imagePremiere, const char* imageSeconde,
                                             const std::function<void()>& clic) {
  delete premiere;
  delete seconde;
  premiere = seconde = nullptr;
  if (!voulues) return false;
  premiere = CreerBouton(imagePremiere, clic);
  seconde = CreerBouton(imageSeconde, clic);
  if (premiere && seconde) return true;
  delete premiere;
  delete seconde;
  premiere = seconde = nullptr;
  return false;
}

void TQLCustomPanelTitre::SetBoutonFermer(bool valeur) {
  RemplacerBouton(fermer_, valeur, "CroixPourFermetureFenetre", [this] {
    if (OnFermerClick) OnFermerClick(this);
  });
  Disposer();
}

void TQLCustomPanelTitre::SetBoutonMaximiser(bool valeur) {
  RemplacerDeuxFaces(maximiser_, restaurer_, valeur, "FenetreTailleMaximiser", "FenetreTaillePersonnalisee", [this] {
    if (OnMaximiserClick) OnMaximiserClick(this);
  });
  // A new pair starts on the maximise face; this call also lays the band out, so no separate
  // Disposer is needed.
  AfficherMaximiser(true);
}

// True shows the maximise face, false the restore face. Only one is visible at a time, and both
// answer to the same OnMaximiserClick.
void TQLCustomPanelTitre::AfficherMaximiser(bool valeur) {
  if (maximiser_) maximiser_->setVisible(valeur);
  if (restaurer_) restaurer_->setVisible(!valeur);
  Disposer();
}

void TQLCustomPanelTitre::SetBoutonConfiguration(bool valeur) {
  RemplacerBouton(configuration_, valeur, "OutilsPourBandeauTitre", [this] {
    if (OnConfigurationClick) OnConfigurationClick(this);
  });
  Disposer();
}

bool TQLCustomPanelTitre::BoutonConfigurationEnabled() const { return configuration_ && configuration_->isEnabled(); }

void TQLCustomPanelTitre::SetBoutonConfigurationEnabled(bool valeur) {
  if (configuration_) configuration_->setEnabled(valeur);
}

// The text is put on the existing button and not stored, so the button has to be created first.
void TQLCustomPanelTitre::SetHintIcone(const QString& texte) {
  if (configuration_) configuration_->setToolTip(texte);
}

void TQLCustomPanelTitre::SetBoutonAide(bool valeur) {
  RemplacerBouton(aide_, valeur, "MonsieurFiche", [this] { ClicAide(); });
  // The hint is kept in hintBoutonAide_, so it survives the removal and return of the button.
  if (aide_) aide_->setToolTip(hintBoutonAide_);
  Disposer();
}

// A help identifier takes precedence: OnAideClick is called only when none is set.
void TQLCustomPanelTitre::ClicAide() {
  if (!identifiantAide_.empty())
    ServicesApplicationToolkit().EditerTraduction(identifiantAide_);
  else if (OnAideClick)
    OnAideClick(this);
}

// An empty identifier skips the lookup and leaves the title empty, which clears the help button's
// hint.
void TQLCustomPanelTitre::SetIdentifiantAide(const std::string& identifiant) {
  identifiantAide_ = identifiant;
  std::string titre;
  if (!identifiant.empty()) ServicesApplicationToolkit().LireTitreFiche(identifiant, titre);
  SetHintBoutonAide(QString::fromStdString(titre));
}

void TQLCustomPanelTitre::SetHintBoutonAide(const QString& texte) {
  hintBoutonAide_ = texte;
  if (aide_) aide_->setToolTip(texte);
}

void TQLCustomPanelTitre::SetBasculeCours(bool valeur) {
  // basculeCours_ is true only when both faces exist, which lets the other methods use the two
  // pointers without testing them.
  basculeCours_ = RemplacerDeuxFaces(basculeSelection_, basculeTous_, valeur, "AfficherCoursSelection",
                                     "AfficherCoursTous", [this] { ClicBascule(); });
  if (basculeCours_) {
    basculeSelection_->setVisible(afficherCoursSelection_);
    basculeTous_->setVisible(!afficherCoursSelection_);
  }
  Disposer();
}

// The choice is stored even while the toggle is absent, and SetBasculeCours shows the matching
// face later.
void TQLCustomPanelTitre::SetAfficherCoursSelection(bool valeur) {
  if (!ChangerSiDifferent(afficherCoursSelection_, valeur)) return;
  if (basculeCours_) {
    basculeSelection_->setVisible(valeur);
    basculeTous_->setVisible(!valeur);
    Disposer();
  }
}

// The state changes before the notification, so the handler reads the new value from
// AfficherCoursSelection.
void TQLCustomPanelTitre::ClicBascule() {
  SetAfficherCoursSelection(!afficherCoursSelection_);
  if (OnBasculeCoursClick) OnBasculeCoursClick(this);
}

TQLFlatBoutonImage* TQLCustomPanelTitre::BoutonBasculeVisible() const {
  if (!basculeCours_) return nullptr;
  return afficherCoursSelection_ ? basculeSelection_ : basculeTous_;
}

// The text goes to the face now shown; the other face keeps its own hint.
void TQLCustomPanelTitre::SetHintBascule(const QString& texte) {
  if (TQLFlatBoutonImage* b = BoutonBasculeVisible()) b->setToolTip(texte);
}

QString TQLCustomPanelTitre::Caption() const { return libelle_->text(); }

void TQLCustomPanelTitre::SetCaption(const QString& texte) {
  libelle_->setText(texte);
  Disposer();
}

Qt::Alignment TQLCustomPanelTitre::Alignment() const {
  return libelle_ ? (libelle_->alignment() & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
}

// Only the horizontal part is taken. The label's text stays at its top because HautsTitre places
// the label itself vertically.
void TQLCustomPanelTitre::SetAlignment(Qt::Alignment alignement) {
  libelle_->setAlignment((alignement & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// These two change positions or height and need a new layout, while the gradient setters after
// them need only a repaint.
VT_MODIFIER_PUIS(TQLCustomPanelTitre, Disposer(), (SetVerticalAlignment, TAlignementVertical, alignementVertical_),
                 (SetVertAutoSize, bool, vertAutoSize_))

VT_MODIFIER_PUIS(TQLCustomPanelTitre, update(), (SetDegrade, bool, degrade_),
                 (SetCouleurDebutDegrade, TCouleur, debutDegrade_),
                 (SetCouleurFinDegrade, TCouleur, finDegrade_))

void TQLCustomPanelTitre::SetCouleurTexte(TCouleur c) {
  QPalette palette = libelle_->palette();
  palette.setColor(QPalette::WindowText, VersQColor(c));
  libelle_->setPalette(palette);
}

// A null or empty picture removes the icon and gives its space back to the caption. Otherwise the
// picture is turned into a bitmap owned by the panel, with couleurTransparenteImage_ as its
// transparent colour, and the same label is reused for later pictures.
void TQLCustomPanelTitre::SetImage(const TGraphic* image) {
  if (!image || image->Vide()) {
    image_.reset();
    delete icone_;
    icone_ = nullptr;
    Disposer();
    return;
  }
  // The previous bitmap is freed here while the argument is still to be read, so image must not
  // point to image_ itself.
  image_ = std::make_unique<TBitmap>();
  if (image->Classe() == TClasseImage::Png) {
    ConvertirEnBitmap(*image, *image_, couleurTransparenteImage_);
  } else {
    image_->SetImage(image->Image());
    image_->transparent = true;
    image_->couleurTransparente = couleurTransparenteImage_;
  }
  if (!icone_) {
    auto* icone = new QLabel(this);
    icone->setAttribute(Qt::WA_TransparentForMouseEvents);
    icone->show();
    icone_ = icone;
  }
  static_cast<QLabel*>(icone_)->setPixmap(QPixmap::fromImage(image_->ImageVisible()));
  icone_->resize(CoteBouton, CoteBouton);
  Disposer();
}

void TQLCustomPanelTitre::SetImageTransparentColor(TCouleur c) {
  couleurTransparenteImage_ = c;
  if (image_) {
    image_->couleurTransparente = c;
    // SetImage replaces image_, so it is given a copy that outlives the replacement.
    const TBitmap copie = *image_;
    SetImage(&copie);
  }
}

// Position 0 is the place nearest the fixed buttons, and higher ones lie further left; a negative
// or too large position appends. The returned button has no picture or click handler yet and
// belongs to the panel. Names are not checked for duplicates: lookup and removal take the first
// match.
TQLFlatBoutonImage* TQLCustomPanelTitre::AjouterBouton(int32_t position, const std::string& nom) {
  auto* bouton = new TQLFlatBoutonImage(this);
  bouton->installEventFilter(this);
  bouton->show();
  if (!boutons_) boutons_ = std::make_unique<std::vector<std::pair<std::string, TQLFlatBoutonImage*>>>();
  if (position < 0 || position > static_cast<int32_t>(boutons_->size()))
    boutons_->emplace_back(nom, bouton);
  else
    boutons_->insert(boutons_->begin() + position, {nom, bouton});
  Disposer();
  return bouton;
}

void TQLCustomPanelTitre::SupprimerBouton(const std::string& nom) {
  if (!boutons_) return;
  auto trouve = std::find_if(boutons_->begin(), boutons_->end(), [&](const auto& b) { return MemeNom(b.first, nom); });
  if (trouve == boutons_->end()) return;
  delete trouve->second;
  boutons_->erase(trouve);
  // The list exists only while it holds a button, so a null boutons_ means there are no extra
  // buttons.
  if (boutons_->empty()) boutons_.reset();
  Disposer();
}

TQLFlatBoutonImage* TQLCustomPanelTitre::Bouton(const std::string& nom) const {
  if (!boutons_) return nullptr;
  for (const auto& [n, b] : *boutons_)
    if (MemeNom(n, nom)) return b;
  return nullptr;
}

// Lays out in a fixed order: button slots, caption width, caption height for that width, band
// height, then final positions. The height must come after the width because the caption wraps.
void TQLCustomPanelTitre::Disposer() {
  // The resize below comes back here through resizeEvent, and the flag stops that recursion. The
  // label test covers calls made before the label is created.
  if (enDisposition_ || !libelle_) return;
  enDisposition_ = true;
  std::vector<QWidget*> ordre;
  auto ajouter = [&ordre](QWidget* b) {
    if (b) ordre.push_back(b);
  };
  // The order here is the order from the right edge. A null button takes no slot, so the others
  // close up.
  ajouter(fermer_);
  ajouter(maximiser_);
  ajouter(configuration_);
  ajouter(aide_);
  ajouter(BoutonBasculeVisible());
  // A hidden extra button takes no slot, and its name and place in the list are kept.
  if (boutons_)
    for (const auto& [nom, b] : *boutons_)
      if (!b->isHidden()) ordre.push_back(b);
  const TDispositionTitre d = DisposerTitre(width(), static_cast<int32_t>(ordre.size()), icone_ != nullptr);

  libelle_->setFixedWidth(d.largeurLibelle);
  const int32_t hauteurLibelle = d.largeurLibelle > 0 ? libelle_->heightForWidth(d.largeurLibelle)
                                                      : libelle_->fontMetrics().height();
  if (vertAutoSize_) {
    // A caption 28 pixels high gives a band of 36; a 12-pixel one gives the minimum of 22, which
    // holds an 18-pixel button with 2 pixels above and below.
    const int32_t nouvelle = std::max(22, hauteurLibelle + 8);
    const int32_t ancienne = height();
    if (nouvelle != ancienne) {
      resize(width(), nouvelle);
      // The callback runs while enDisposition_ is set, so a setter called from it changes its
      // value without a nested layout. The height is read again below and includes any change it
      // made.
      if (SurHauteurChange) SurHauteurChange(this, ancienne, nouvelle);
    }
  }
  const auto [hautLibelle, hautBoutons] = HautsTitre(alignementVertical_, height(), hauteurLibelle);
  libelle_->setGeometry(d.gaucheLibelle, hautLibelle, d.largeurLibelle, hauteurLibelle);
  for (size_t i = 0; i < ordre.size(); ++i) ordre[i]->setGeometry(d.gauchesBoutons[i], hautBoutons, CoteBouton, CoteBouton);
  // The restore button shares the maximise button's place.
  if (restaurer_ && maximiser_) restaurer_->setGeometry(maximiser_->geometry());
  if (icone_) icone_->setGeometry(8, hautBoutons, CoteBouton, CoteBouton);
  enDisposition_ = false;
  update();
}

void TQLCustomPanelTitre::resizeEvent(QResizeEvent* e) {
  TQLCustomPanelArrondi::resizeEvent(e);
  Disposer();
}

void TQLCustomPanelTitre::PeindreFond(QPainter& p) {
  if (!degrade_) {
    p.fillRect(rect(), VersQColor(Color()));
    return;
  }
  // Only the low 24 bits of the two colours are kept before the conversion.
  const TCouleur couleurs[2] = {debutDegrade_ & 0xFFFFFFu, finDegrade_ & 0xFFFFFFu};
  const TCouleur rgb[2] = {CouleurRGB(couleurs[0]), CouleurRGB(couleurs[1])};
  TQLDessinerObjet::DessinerDegrade(p, {0, 0, width(), height()}, 1, rgb, true);
}

// The base paints its face first and the gradient covers it; without a gradient the base's face is
// left as it is.
void TQLCustomPanelTitre::PeindrePanel(QPainter& p) {
  TQLCustomPanelArrondi::PeindrePanel(p);
  if (degrade_) PeindreFond(p);
}

void TQLCustomPanelTitre::SetEnabled(bool valeur) { setEnabled(valeur); }

void TQLCustomPanelTitre::changeEvent(QEvent* e) {
  // The relay hangs on the Qt event and not on SetEnabled, so a direct setEnabled also reaches the
  // children.
  if (e->type() == QEvent::EnabledChange) relais_.TransmettreActivation(isEnabled());
  TQLCustomPanelArrondi::changeEvent(e);
}

// Returns true when the hovered direct child changes. Moving from one button to another stops both
// timers, removes the balloon and restarts the display delay; moving within the same button
// changes nothing, so the delay is not restarted.
bool TQLCustomPanelTitre::SuivreSouris(int32_t x, int32_t y) {
  QWidget* enfant = childAt(x, y);
  while (enfant && enfant->parentWidget() != this) enfant = enfant->parentWidget();
  sousSouris_ = enfant;
  if (enfant == survole_.data()) return false;
  if (survole_) {
    minuterieAffichage_.stop();
    minuterieMasquage_.stop();
    LibererBulle();
  }
  survole_ = enfant;
  if (enfant) minuterieAffichage_.start();
  return true;
}

// Runs when the display delay ends. sousSouris_ becomes null if the child was deleted meanwhile,
// and a hidden child or an empty hint shows nothing.
void TQLCustomPanelTitre::MontrerBulle() {
  minuterieAffichage_.stop();
  QWidget* controle = sousSouris_;
  if (!controle || controle->isHidden() || controle->toolTip().isEmpty()) return;
  minuterieMasquage_.start();
  LibererBulle();
  bulle_ = CreerBulle(classeBulle_);
  if (!bulle_) return;
  auto donnees = std::make_unique<TQLHintData>();
  donnees->proprietes = &proprietesBulles_;
  donnees->controle = controle;
  QRect rect = bulle_->CalcHintRect(250, controle->toolTip(), donnees.get());
  // Only the size of the computed rectangle is kept; its corner moves to the cursor.
  rect.moveTopLeft(QCursor::pos());
  bulle_->ActivateHintData(rect, controle->toolTip(), std::move(donnees));
}

// The guarded pointer is already null if the balloon was destroyed elsewhere, so a repeated call
// does nothing.
void TQLCustomPanelTitre::LibererBulle() {
  delete bulle_.data();
  bulle_ = nullptr;
}

bool TQLCustomPanelTitre::eventFilter(QObject* objet, QEvent* e) {
  auto* enfant = qobject_cast<QWidget*>(objet);
  if (enfant && enfant->parentWidget() == this) {
    switch (e->type()) {
      case QEvent::Enter: {
        // The child's centre stands for the mouse position, since SuivreSouris only needs a point
        // inside it.
        const QPoint centre = enfant->geometry().center();
        SuivreSouris(centre.x(), centre.y());
        break;
      }
      case QEvent::Leave:
        // A point outside the panel has no child, so this ends the hover.
        SuivreSouris(-1, -1);
        break;
      case QEvent::ToolTip:
        return true;  // the panel shows its own balloons
      default:
        break;
    }
  }
  return TQLCustomPanelArrondi::eventFilter(objet, e);
}

}  // namespace vt
