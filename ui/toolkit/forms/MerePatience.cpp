/*
 * Runs an application-modal wait screen that a long computation drives from outside.
 * InitialiserPatience makes the parts through the derived kind's makers, then applies options,
 * values and size; most other methods use those parts, so it has to run first. Value setters push
 * the new figures to the gauge, some of them through a throttle, while text and option changes lay
 * the screen out again. Interruption is a flag set by the button, which the work has to poll.
 */
#include "ui/toolkit/forms/MerePatience.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QWindow>
#include <algorithm>

#include "ui/toolkit/forms/GaugeInfinie.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

namespace {
constexpr int largeurLibelles = 316;
}  // namespace

TQLMerePatience::TQLMerePatience(QWidget* parent, THorloge horloge)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), horloge_(std::move(horloge)) {
  // Closing must not delete the screen, whose life is ruled by the reference count in _Release.
  setAttribute(Qt::WA_DeleteOnClose, false);
}

// The parts are children of the form: Qt frees them with it.
TQLMerePatience::~TQLMerePatience() = default;

void TQLMerePatience::InitialiserPatience(const std::string& texte, TQLPatienceOptions options) {
  CreerFormes();
  QFont police("Arial");
  police.setPointSize(9);
  setFont(police);
  // Other windows stay disabled while the screen is shown.
  setWindowModality(Qt::ApplicationModal);
  interrompu_ = false;
  valeurMin_ = 0;
  valeurMax_ = 100;
  valeur_ = 0;
  derniereActualisation_ = 0;
  dejaActualise_ = false;
  options_ = options;

  auto libelle = [this](const QString& t, bool enveloppe) {
    auto* l = new QLabel(t, this);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(enveloppe);
    if (enveloppe) l->setFixedWidth(largeurLibelles);
    return l;
  };
  message_ = libelle(QString::fromStdString(texte), true);
  secondaire_ = libelle(QString(), true);
  patientez_ = libelle(QString::fromStdString(QLMerePatience_QLPatienceVeuillezPatienter.Texte()), false);
  patientez_->adjustSize();
  jauge_ = CreerJauge();
  jaugeInfinie_ = CreerJaugeInfinie();
  logo_ = new QLabel(this);
  logo_->setScaledContents(true);
  bouton_ = CreerBoutonInterrompre();
  connect(bouton_, &QAbstractButton::clicked, this, [this] { Interrompre(); });
  AppliquerOptions();
  ActualiserProgression();
  Dimensionner();
}

HRESULT TQLMerePatience::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IProgression::IID || iid == IInterface::IID) {
    *obj = static_cast<IProgression*>(this);
    _AddRef();
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

int32_t TQLMerePatience::_Release() {
  const int32_t reste = --compte_;
  if (reste == 0) delete this;
  return reste;
}

void TQLMerePatience::SetOptions(TQLPatienceOptions valeur) {
  options_ = valeur;
  AppliquerOptions();
  Dimensionner();
}

void TQLMerePatience::AppliquerOptions() {
  const bool infinie = options_ & QLPOInfinie;
  jaugeInfinie_->setVisible(infinie);
  jaugeInfinie_->SetStartAuto(infinie);
  jauge_->setVisible(!infinie);
  secondaire_->setVisible(options_ & QLPOInfoSecondaire);
  bouton_->setVisible(options_ & QLPOAvecInterruption);
}

QString TQLMerePatience::Caption() const { return message_->text(); }

void TQLMerePatience::SetCaption(const QString& texte) {
  message_->setText(texte);
  Dimensionner();
}

void TQLMerePatience::SetMessage(const std::string& texte) {
  SetCaption(QString::fromStdString(texte));
  // repaint draws at once, where update would wait for an event loop that the work may be holding
  // up.
  repaint();
}

void TQLMerePatience::SetTexteInfoProgression(const std::string& texte) {
  secondaire_->setText(QString::fromStdString(texte));
  Dimensionner();
  repaint();
}

void TQLMerePatience::SetValeur(uint32_t v) { if (ChangerSiDifferent(valeur_, v)) ActualiserSiDu(); }

void TQLMerePatience::SetValeurMin(uint32_t v) {
  valeurMin_ = v;
  // A rising count restarts from the new minimum; a countdown restarts from the new maximum, in
  // SetValeurMax.
  if (!(options_ & QLPODecroissant)) valeur_ = v;
  ActualiserProgression();
}

void TQLMerePatience::SetValeurMax(uint32_t v) {
  if (!ChangerSiDifferent(valeurMax_, v)) return;
  if (options_ & QLPODecroissant) valeur_ = v;
  ActualiserProgression();
}

void TQLMerePatience::Avancer(uint32_t pas) {
  // The step is capped at the value so that the unsigned subtraction cannot wrap: at 3, a step of
  // 5 gives 0, and then the limits apply.
  if (options_ & QLPODecroissant)
    valeur_ -= std::min(pas, valeur_);
  else
    valeur_ += pas;
  valeur_ = std::max(valeur_, valeurMin_);
  valeur_ = std::min(valeur_, valeurMax_);
  ActualiserSiDu();
}

void TQLMerePatience::ActualiserSiDu() {
  // After a refresh at 1000 ms, a call at 1499 is skipped and one at 1500 goes through. A skipped
  // value stays in valeur_ for the next refresh.
  if ((options_ & QLPOActualisationSurTimer) && dejaActualise_ &&
      horloge_() < derniereActualisation_ + IntervalleActualisationPatience)
    return;
  ActualiserProgression();
}

void TQLMerePatience::NoterActualisation() {
  derniereActualisation_ = horloge_();
  dejaActualise_ = true;
  ++actualisations_;
}

uint32_t TQLMerePatience::ValeurMontree() const {
  // With a maximum of 100 and a value of 30 this gives 70; a countdown's value is already what
  // remains.
  return (options_ & QLPOAfficherRestant) && !(options_ & QLPODecroissant) ? valeurMax_ - valeur_ : valeur_;
}

uint32_t TQLMerePatience::DiviseurJauge() const {
  // A maximum of 3000000000 exceeds the int range, so the divisor becomes 2 and the bar's maximum
  // 1500000000.
  uint32_t diviseur = 1;
  while (valeurMax_ / diviseur > 0x7FFFFFFFu) diviseur *= 2;
  return diviseur;
}

void TQLMerePatience::ActualiserProgression() {
  NoterActualisation();
  const uint32_t diviseur = DiviseurJauge();
  // The range goes first, since QProgressBar ignores a value outside its current range.
  jauge_->setRange(int32_t(valeurMin_ / diviseur), int32_t(valeurMax_ / diviseur));
  jauge_->setValue(int32_t(valeur_ / diviseur));
}

void TQLMerePatience::Afficher() {
  show();
  raise();
  repaint();
}

void TQLMerePatience::Masquer() { hide(); }

void TQLMerePatience::Dimensionner() {
  for (QLabel* l : {message_, secondaire_})
    l->setFixedHeight(l->text().isEmpty() ? 0 : std::max(0, l->heightForWidth(largeurLibelles)));
  int h = message_->height();
  // isHidden is asked rather than isVisible, which is false for each part until the screen itself
  // is shown.
  for (QWidget* w : std::initializer_list<QWidget*>{secondaire_, jaugeInfinie_, jauge_})
    if (!w->isHidden()) h += w->height() + 4;
  int b = patientez_->height();
  if (!bouton_->isHidden()) b = std::max(b, bouton_->height());
  int w = std::max(secondaire_->width(), message_->width());
  w = std::max(w, (bouton_->isHidden() ? 0 : bouton_->width() + 4) + patientez_->width());
  const int hauteur = std::max(h + b + 4, 80);
  // For h = 51 and b = 25 the height is 80; with w = 316 the width is 51 + 25 + 8 + 316 = 400.
  const int largeur = std::max(h + b + 4 + 4 + w, 400);
  const QMargins m = contentsMargins();
  resize(largeur + m.left() + m.right(), hauteur + m.top() + m.bottom());
  // Called directly as well, because a resize to the current size sends no resize event.
  DisposerControles();
}

void TQLMerePatience::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // A resize can come before the parts are made.
  if (jauge_) DisposerControles();
}

// Escape hides the screen without asking to stop the work.
void TQLMerePatience::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Returning here keeps Escape from QDialog, which would reject the dialog.
    hide();
    return e->accept();
  }
  QDialog::keyPressEvent(e);
}

// The screen has no frame: any point of it drags it.
void TQLMerePatience::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
  QDialog::mousePressEvent(e);
}

}  // namespace vt
