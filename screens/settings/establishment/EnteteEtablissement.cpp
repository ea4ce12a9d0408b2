/*
 * Edits the heading printed for the establishment: its logo and size, five lines of text, two
 * fonts, the alignment and the frame. Charger fills the controls from the stored settings; after
 * that, each user action writes through the service and asks the preview to repaint. The preview
 * draws the stored settings, not the controls, so it shows what was really accepted. Two flags
 * hold the flow together: charge_ blocks writing while the page fills, and dansBarre_ stops the
 * two size bars from driving each other.
 */
#include "screens/settings/establishment/EnteteEtablissement.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "database/bases/NetBaseApplication.h"
#include "database/stores/FluxSerialisable.h"
#include "domain/parametres/ParametresEtablissementEntete.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Format.h"
#include "printing/CanevasEntete.h"
#include "screens/selection/FicheSelection.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "screens/settings/rules/ReglesEtablissement.h"
#include "services/contrats/ServiceVT_ParametresEtablissementEntete.h"
#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

// May give null; the callers test it before use.
TParametresEtablissementEntete* Entete() { return ParametresEtablissementEnteteDe(BaseCourante()); }

// Runs one group of changes on the service. An exception ends that group at the call that threw,
// keeps quiet, and leaves later groups to run, so the way calls are grouped decides what a refusal
// skips.
template <class F>
void Modifier(F f) {
  AppelSilencieux([&] { f(*ServiceParametresEtablissementEntete()); });
}

double AspectDe(const std::string& bmp) {
  QImage image;
  if (bmp.empty() || !image.loadFromData(reinterpret_cast<const uchar*>(bmp.data()), int(bmp.size()), "BMP") ||
      image.height() == 0)
    return 1;  // an empty logo counts as square, so that the page loads
  // Width over height, computed as a double: a 200 by 100 logo gives 2, a 100 by 200 one gives
  // 0.5.
  return double(image.width()) / image.height();
}

}  // namespace

TApercuEntete::TApercuEntete(QWidget* parent) : QWidget(parent) {
  setObjectName("CadreCanvas");
  // The same 252 by 84 as the rectangle given to DessinerEntete; change both together, along with
  // the outline the page draws 2 pixels around it.
  setFixedSize(252, 84);
  // A double click here changes the logo: the cursor says so.
  ChargerCurseursApplication();
  setCursor(CurseurApplication(CurseurDoubleClic));
}

TApercuEntete::~TApercuEntete() { LibererCurseursApplication(); }

void TApercuEntete::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  // Without settings the preview stays a white rectangle.
  if (const TParametresEtablissementEntete* e = Entete()) {
    TCanevasEntetePeintre canevas(p);
    e->DessinerEntete(canevas, TRect{0, 0, 252, 84}, canevas.PixelsParPouce(), false);
  }
}

void TApercuEntete::mouseDoubleClickEvent(QMouseEvent*) {
  if (DoubleClic && isEnabled()) DoubleClic();
}

// One function shared by all the pages. When set, it replaces the file dialog and returns the
// path; an empty path means that no file was chosen.
std::function<std::string()>& TFrameParametreEtablissementEntete::ChoixFichier() {
  static std::function<std::string()> f;
  return f;
}

// Creates the controls, fills them, and only then connects their signals. The position of an item
// in its list carries meaning here: Charger and Enregistrer turn indexes straight into stored
// values.
TFrameParametreEtablissementEntete::TFrameParametreEtablissementEntete(QWidget* parent) : QWidget(parent) {
  setObjectName("FrameParametreEtablissementEntete");
  modifiable_ = EtablissementModifiable();
  TitrePage(this, Q(EcrEnteteTitre));
  logo_ = CaseACocher(Q(EcrEnteteAfficherLogo), this);
  logo_->setGeometry(8, 30, 220, 20);
  auto* redimensionner = new QLabel(Q(EcrEnteteRedimensionner), this);
  redimensionner->setGeometry(20, 52, 200, 18);
  auto* lh = new QLabel(Q(EcrEnteteTailleHorizontale), this);
  lh->setGeometry(20, 72, 120, 18);
  largeur_ = new QScrollBar(Qt::Horizontal, this);
  largeur_->setObjectName("ScrollHoriz");
  largeur_->setGeometry(140, 72, 160, 16);
  auto* lv = new QLabel(Q(EcrEnteteTailleVerticale), this);
  lv->setGeometry(20, 94, 120, 18);
  hauteur_ = new QScrollBar(Qt::Horizontal, this);
  hauteur_->setObjectName("ScrollVert");
  hauteur_->setGeometry(140, 94, 160, 16);
  proportion_ = CaseACocher(Q(EcrEnteteProportions), this);
  proportion_->setObjectName("Proportion");
  proportion_->setGeometry(20, 114, 220, 20);
  modifier_ = BoutonPage(Q(EcrEnteteModifier), this);
  modifier_->setObjectName("ButtonModifier");
  modifier_->setGeometry(310, 70, 90, 24);
  supprimer_ = BoutonPage(Q(EcrEnteteSupprimer), this);
  supprimer_->setObjectName("ButtonSupprimer");
  supprimer_->setGeometry(310, 98, 90, 24);

  texte_ = CaseACocher(Q(EcrEnteteAfficherTexte), this);
  texte_->setGeometry(8, 142, 220, 20);
  droite_ = BoutonRadio(Q(EcrEnteteTexteDroite), this);
  droite_->setGeometry(20, 164, 260, 20);
  dessous_ = BoutonRadio(Q(EcrEnteteTexteDessous), this);
  dessous_->setGeometry(290, 164, 260, 20);
  const QStringList familles = QFontDatabase::families();
  for (int32_t i = 0; i < 2; ++i) {
    polices_[i] = new TQLbsSkinComboBox(this);
    polices_[i]->addItems(familles);
    polices_[i]->setGeometry(480, 190 + 26 * i, 150, 22);
  }
  for (int32_t k = 0; k < 5; ++k) {
    auto* l = new QLabel(Q(EcrEnteteLigne) + QString(" %1 :").arg(k + 1), this);
    l->setGeometry(20, 190 + 26 * k, 60, 22);
    lignes_[k] = new TQLbsSkinEdit(this);
    lignes_[k]->setObjectName(QString("Ligne%1").arg(k + 1));
    lignes_[k]->setGeometry(80, 190 + 26 * k, 200, 22);
    tailles_[k] = new TQLbsSkinComboBox(this);
    tailles_[k]->setObjectName(QString("Taille%1").arg(k + 1));
    // The index is the size less 6, from 0 for size 6 to 8 for size 14; Charger and Enregistrer
    // count on this start.
    for (int s = 6; s <= 14; ++s) tailles_[k]->addItem(QString::number(s));
    tailles_[k]->setGeometry(285, 190 + 26 * k, 50, 22);
    styles_[k] = new TQLbsSkinComboBox(this);
    styles_[k]->setObjectName(QString("Style%1").arg(k + 1));
    // The order is that of the stored style, 0 to 3, and must not be changed or sorted.
    styles_[k]->addItems({Q(EcrEnteteNormal), Q(EcrEnteteItalique), Q(EcrEnteteGras), Q(EcrEnteteGrasItalique)});
    styles_[k]->setGeometry(340, 190 + 26 * k, 130, 22);
  }
  auto* groupe = new QButtonGroup(this);
  const char* alignes[3] = {"◧", "▣", "◨"};
  for (int32_t i = 0; i < 3; ++i) {
    alignements_[i] = new QPushButton(alignes[i], this);
    alignements_[i]->setCheckable(true);
    alignements_[i]->setGeometry(480 + 32 * i, 270, 28, 24);
    // The button's id is the alignment value handed to the service.
    groupe->addButton(alignements_[i], i);
  }
  cadre_ = CaseACocher(Q(EcrEnteteAfficherCadre), this);
  cadre_->setGeometry(8, 326, 220, 20);
  auto* apercu = new QLabel(Q(EcrEnteteApercu), this);
  apercu->setGeometry(8, 352, 100, 18);
  auto* contour = new QFrame(this);
  contour->setGeometry(18, 372, 256, 88);
  contour->setFrameShape(QFrame::Box);
  apercu_ = new TApercuEntete(this);
  apercu_->move(20, 374);

  Charger();

  for (TQLSkinCheckBox* c : {logo_, texte_, cadre_}) connect(c, &QCheckBox::clicked, this, [this] { Enregistrer(); });
  for (TQLSkinRadioButton* r : {droite_, dessous_}) connect(r, &QAbstractButton::clicked, this, [this] { Enregistrer(); });
  for (int32_t k = 0; k < 5; ++k) {
    connect(lignes_[k], &QLineEdit::editingFinished, this, [this] { Enregistrer(); });
    // Qt sends activated for a user's choice and not for setCurrentIndex, so filling the lists
    // again after a logo is removed saves nothing.
    connect(tailles_[k], &QComboBox::activated, this, [this] { Enregistrer(); });
    connect(styles_[k], &QComboBox::activated, this, [this] { Enregistrer(); });
  }
  for (QComboBox* p : polices_) connect(p, &QComboBox::activated, this, [this] { Enregistrer(); });
  // The alignment is written here by itself, as Enregistrer does not include it.
  connect(groupe, &QButtonGroup::idClicked, this, [this](int i) {
    Modifier([i](IServiceParametresEtablissementEntete& s) { s.ModifierAlignementTexte(TypeAlignementTexte(i)); });
    apercu_->update();
  });
  connect(proportion_, &QCheckBox::clicked, this, [this] { DeterminerLesMaximas(); });
  // Unlike the signals above, valueChanged also follows a setValue made in code; hence the signal
  // blockers and dansBarre_.
  connect(largeur_, &QScrollBar::valueChanged, this, [this] { ChangerTaille(false); });
  connect(hauteur_, &QScrollBar::valueChanged, this, [this] { ChangerTaille(true); });
  auto nouveau = [this] {
    const std::string fichier =
        ChoixFichier() ? ChoixFichier()()
                       : QFileDialog::getOpenFileName(this, QString(), QString(), "Bitmaps (*.bmp)").toStdString();
    if (!fichier.empty()) ChargerLogo(fichier);
  };
  connect(modifier_, &QAbstractButton::clicked, this, nouveau);
  apercu_->DoubleClic = nouveau;
  connect(supprimer_, &QAbstractButton::clicked, this, [this] {
    // An empty stream is stored in place of the logo. The page is then filled again, since the
    // aspect and so the ranges of the bars may change.
    TFluxSerialisable vide;
    Modifier([&](IServiceParametresEtablissementEntete& s) { s.ModifierBitmapLogo(&vide); });
    Charger();
  });

  // This comes after all the controls are made, so that none is missed; the preview's caption and
  // outline keep their look for a user who may not edit.
  for (QWidget* w : findChildren<QWidget*>())
    if (w != apercu && w != contour) w->setEnabled(modifiable_);
  apercu_->setEnabled(modifiable_);
}

double TFrameParametreEtablissementEntete::Aspect() const {
  const TParametresEtablissementEntete* e = Entete();
  // The stored logo is decoded at each call, so the result follows a change of logo without a
  // cached value to refresh.
  return e ? AspectDe(e->Logo) : 1;
}

void TFrameParametreEtablissementEntete::Charger() {
  // Stays false when there are no settings, so that a page which was not filled cannot save its
  // blank controls.
  charge_ = false;
  const TParametresEtablissementEntete* e = Entete();
  if (!e) return;
  logo_->SetCheckedSansNotification(e->AfficherLeLogo);
  texte_->SetCheckedSansNotification(e->AfficherLeTexte);
  cadre_->SetCheckedSansNotification(e->AffichageCadre);
  proportion_->SetCheckedSansNotification(e->Proportions);
  droite_->SetCheckedSansNotification(e->AffichageADroite);
  dessous_->SetCheckedSansNotification(!e->AffichageADroite);
  for (uint32_t k = 1; k <= 5; ++k) {
    lignes_[k - 1]->setText(Q(e->Texte(k)));
    // A size outside the list shows the nearest end: 10 gives index 4, 20 gives index 8, which
    // reads 14.
    tailles_[k - 1]->setCurrentIndex(std::clamp(int(e->Height(k)) - 6, 0, 8));
    styles_[k - 1]->setCurrentIndex(std::clamp(int(e->Style(k)), 0, 3));
  }
  for (uint32_t i = 1; i <= 2; ++i) {
    QComboBox* p = polices_[i - 1];
    const std::string nom = e->Police(i).empty() ? std::string("Arial") : e->Police(i);
    const int index = p->findText(Q(nom), Qt::MatchFixedString);
    // A font the machine lacks: the first one, with an empty text.
    p->setCurrentIndex(index >= 0 ? index : 0);
  }
  alignements_[std::clamp(int(e->AlignementTexte), 0, 2)]->setChecked(true);
  // The ranges must be set before the values, or a bar would cut a stored size to its old range.
  // As charge_ is still false, DeterminerLesMaximas writes nothing here.
  const uint32_t largeur = e->TailleHorizontale, hauteur = e->TailleVerticale;
  DeterminerLesMaximas();
  {
    const QSignalBlocker b1(largeur_), b2(hauteur_);
    largeur_->setValue(int(largeur));
    hauteur_->setValue(int(hauteur));
  }
  charge_ = true;
  apercu_->update();
}

// Writes the controls as a whole, whichever one changed, except the alignment, the proportions and
// the logo's size, which have their own paths.
void TFrameParametreEtablissementEntete::Enregistrer() {
  if (!charge_ || !modifiable_) return;
  const bool logo = logo_->isChecked(), droite = droite_->isChecked(), cadre = cadre_->isChecked(),
             texte = texte_->isChecked();
  Modifier([&](IServiceParametresEtablissementEntete& s) {
    s.ModifierAffichageDuLogo(logo);
    s.ModifierAffichageADroite(droite);
    s.ModifierAffichageCadre(cadre);
    s.ModifierAfficherLeTexte(texte);
  });
  for (uint32_t k = 1; k <= 5; ++k) {
    const std::string t = lignes_[k - 1]->text().toStdString();
    const uint16_t taille = uint16_t(tailles_[k - 1]->currentIndex() + 6);
    // An empty choice has index -1; it counts as 0, the normal style, instead of wrapping to a
    // large unsigned number.
    const uint16_t style = uint16_t(std::max(styles_[k - 1]->currentIndex(), 0));
    Modifier([&](IServiceParametresEtablissementEntete& s) {
      s.ModifierTexte(k, t);
      s.ModifierHeight(k, taille);
      s.ModifierStyle(k, style);
    });
    if (k <= 2) {
      const std::string police = polices_[k - 1]->currentText().toStdString();
      Modifier([&](IServiceParametresEtablissementEntete& s) { s.ModifierPolice(k, police); });
    }
  }
  apercu_->update();
}

// Recomputes the ranges of both bars from the logo's aspect and the proportions box. It runs when
// the page fills, when the box is clicked and when a new logo is stored.
void TFrameParametreEtablissementEntete::DeterminerLesMaximas() {
  const bool proportions = proportion_->isChecked();
  if (charge_ && modifiable_)
    Modifier([&](IServiceParametresEtablissementEntete& s) { s.ModifierProportions(proportions); });
  const TBornesLogo b = BornesLogo(Aspect(), proportions);
  {
    // A narrower range can move a bar's value, and the signal sent then would store a size halfway
    // through the change.
    const QSignalBlocker b1(largeur_), b2(hauteur_);
    largeur_->setRange(b.minLargeur, b.maxLargeur);
    hauteur_->setRange(b.minHauteur, b.maxHauteur);
  }
  // The height leads: it is stored again as the new range allows, and with proportions kept the
  // width follows from it.
  if (charge_) ChangerTaille(true);
}

// Stores the size shown by one bar and, with proportions kept, derives the other from it. The
// argument tells which bar leads: true for the height, false for the width.
void TFrameParametreEtablissementEntete::ChangerTaille(bool hauteur) {
  if (dansBarre_ || !charge_ || !modifiable_) return;
  // Moving the other bar below sends its own valueChanged, which comes back here; the flag ends
  // that second call at once.
  dansBarre_ = true;
  const uint32_t v = uint32_t((hauteur ? hauteur_ : largeur_)->value());
  Modifier([&](IServiceParametresEtablissementEntete& s) {
    hauteur ? s.ModifierTailleVerticale(v) : s.ModifierTailleHorizontale(v);
  });
  if (proportion_->isChecked()) {
    const double a = Aspect();
    // Fractions are cut off. With an aspect of 2, a height of 30 gives a width of 60, while a
    // width of 61 gives a height of 30.
    const uint32_t autre = hauteur ? uint32_t(v * a) : uint32_t(v / a);
    Modifier([&](IServiceParametresEtablissementEntete& s) {
      hauteur ? s.ModifierTailleHorizontale(autre) : s.ModifierTailleVerticale(autre);
    });
    // The bar takes the stored size and not the computed one, so it stays true to the base if the
    // service refused or adjusted the value.
    if (const TParametresEtablissementEntete* e = Entete())
      (hauteur ? largeur_ : hauteur_)->setValue(int(hauteur ? e->TailleHorizontale : e->TailleVerticale));
  }
  dansBarre_ = false;
  apercu_->update();
}

// Reads the file, checks that it decodes as a BMP, asks about a heavy one, then stores it. Each
// early return comes before the size bars are touched, so they still match the previous logo.
bool TFrameParametreEtablissementEntete::ChargerLogo(const std::string& fichier) {
  if (!modifiable_) return false;
  QFile f(Q(fichier));
  QByteArray octets;
  // A file that cannot be opened leaves the bytes empty and gets the same message as a picture
  // that cannot be decoded.
  if (f.open(QIODevice::ReadOnly)) octets = f.readAll();
  QImage image;
  if (octets.isEmpty() || !image.loadFromData(octets, "BMP")) {
    // An unreadable picture says so and saves nothing.
    AfficherBoiteDeDialogue(true, Format(EcrEnteteLogoIllisible.Texte(), {fichier}), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    return false;
  }
  // A size equal to the limit passes without a question; above it, anything but a yes gives up the
  // change.
  if (size_t(octets.size()) > TailleLogoSansQuestion &&
      AfficherBoiteDeDialogue(true, EcrEnteteLogoLourd.Texte(), "", false, 0, 0, 0, nullptr, 3, GB_Confirmation) !=
          BD_ReponseOui)
    return false;
  TFluxSerialisable flux;
  flux.Write(octets.constData(), octets.size());
  // Writing leaves the position at the end; it goes back to 0 so that reading starts at the first
  // byte.
  flux.SetPosition(0);
  // Called directly and not through Modifier, because the outcome is needed to warn the user.
  bool fait = AppelSilencieux([&] { ServiceParametresEtablissementEntete()->ModifierBitmapLogo(&flux); });
  if (!fait) {
    AfficherBoiteDeDialogue(true, Format(EcrEnteteLogoIllisible.Texte(), {fichier}), "", false, 0, 0, 0, nullptr, BD_OK,
                            GB_Alerte);
    return false;
  }
  // The new logo's aspect sets the ranges first; the width then goes to the new maximum, not the
  // old one.
  DeterminerLesMaximas();
  largeur_->setValue(largeur_->maximum());
  // A bar already at its maximum sends no signal, so the size is stored explicitly here.
  ChangerTaille(false);
  apercu_->update();
  return true;
}

}  // namespace vt
