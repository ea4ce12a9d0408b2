#include "ui/toolkit/forms/FichePatience.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "foundation/services/Patience.h"
#include "ui/toolkit/forms/GaugeInfinie.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/ServicesApplication.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "ui/toolkit/skin/SkinData.h"

namespace vt {

namespace {

constexpr int largeurLibelles = 316;

// The program's mark at the left of the screen, drawn in the frame colour.
QPixmap Logo(int cote, const QColor& couleur) {
  QPixmap image(cote, cote);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(couleur);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(4, 4, cote - 8, cote - 8), 8, 8);
  QFont f("Arial");
  f.setBold(true);
  f.setPixelSize(std::max(8, cote / 3));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, "VT");
  return image;
}

}  // namespace

TQLSkinPatience::TQLSkinPatience(QWidget* parent, const std::string& texte, TQLPatienceOptions options,
                                 TQLbsSkinData* skin, THorloge horloge)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), horloge_(std::move(horloge)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  // The outline and colours.
  const TJeuxCouleurs jeu = JeuCouleursDefaut();
  arrondi_.SetRayonCourbure(8);
  arrondi_.SetParentRayonCourbure(false);
  arrondi_.SetParentCoinsArrondis(false);
  arrondi_.SetRegionARecalculer(true);
  arrondi_.SetBordure(true);
  arrondi_.SetLargeurBordure(2);
  arrondi_.CouleurBordure().SetCouleurActive(jeu.Teinte(6));
  setContentsMargins(8, 8, 8, 8);
  setMinimumSize(416, 96);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VersQColor(jeu.Teinte(3)));
  setPalette(pal);
  setAutoFillBackground(true);
  QFont police("Arial");
  police.setPointSize(9);
  setFont(police);
  // Other windows stay disabled while the screen is shown.
  setWindowModality(Qt::ApplicationModal);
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

  jauge_ = new TQLbsSkinGauge(this);
  jauge_->setFixedHeight(16);
  jauge_->SetQLCouleur(0x33FF33);
  jaugeInfinie_ = new TQLGaugeInfinie(this);
  jaugeInfinie_->setFixedHeight(16);
  jaugeInfinie_->SetStartAuto(false);
  jaugeInfinie_->SetNbImage(3);
  jaugeInfinie_->SetChangeCouleurPicture(true);
  jaugeInfinie_->SetCouleur(255);
  logo_ = new QLabel(this);
  logo_->setScaledContents(true);
  bouton_ = new TQLbsSkinButton(this);
  bouton_->setText(QString::fromStdString(QLConstDialogue_QLConstDialogueImterrompre.Texte()));
  bouton_->setFixedHeight(25);
  bouton_->resize(90, 25);
  connect(bouton_, &QAbstractButton::clicked, this, [this] { Interrompre(); });

  skinnable_.SetSurChangementSkin([this](TQLbsSkinData* s) { AppliquerSkin(s); });
  if (skin) SetQLSkinData(skin);
  AppliquerOptions();
  ActualiserProgression();
  Dimensionner();
}

TQLSkinPatience::~TQLSkinPatience() = default;

HRESULT TQLSkinPatience::QueryInterface(const TGUID& iid, void** obj) {
  if (iid == IProgression::IID || iid == IInterface::IID) {
    *obj = static_cast<IProgression*>(this);
    _AddRef();
    return S_OK;
  }
  *obj = nullptr;
  return E_NOINTERFACE;
}

int32_t TQLSkinPatience::_Release() {
  const int32_t reste = --compte_;
  if (reste == 0) delete this;
  return reste;
}

void TQLSkinPatience::AppliquerSkin(TQLbsSkinData* skin) {
  const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  setPalette(pal);
  arrondi_.CouleurBordure().SetCouleurActive(jeu.Teinte(6));
  arrondi_.SetRegionARecalculer(true);
  update();
}

void TQLSkinPatience::SetOptions(TQLPatienceOptions valeur) {
  options_ = valeur;
  AppliquerOptions();
  Dimensionner();
}

void TQLSkinPatience::AppliquerOptions() {
  const bool infinie = options_ & QLPOInfinie;
  jaugeInfinie_->setVisible(infinie);
  jaugeInfinie_->SetStartAuto(infinie);
  jauge_->setVisible(!infinie);
  secondaire_->setVisible(options_ & QLPOInfoSecondaire);
  bouton_->setVisible(options_ & QLPOAvecInterruption);
}

QString TQLSkinPatience::Caption() const { return message_->text(); }

void TQLSkinPatience::SetCaption(const QString& texte) {
  message_->setText(texte);
  Dimensionner();
}

void TQLSkinPatience::SetMessage(const std::string& texte) {
  SetCaption(QString::fromStdString(texte));
  repaint();
}

void TQLSkinPatience::SetTexteInfoProgression(const std::string& texte) {
  secondaire_->setText(QString::fromStdString(texte));
  Dimensionner();
  repaint();
}

void TQLSkinPatience::SetValeur(uint32_t v) {
  if (v == valeur_) return;
  valeur_ = v;
  ActualiserSiDu();
}

void TQLSkinPatience::SetValeurMin(uint32_t v) {
  valeurMin_ = v;
  if (!(options_ & QLPODecroissant)) valeur_ = v;
  ActualiserProgression();
}

void TQLSkinPatience::SetValeurMax(uint32_t v) {
  if (v == valeurMax_) return;
  valeurMax_ = v;
  if (options_ & QLPODecroissant) valeur_ = v;
  ActualiserProgression();
}

void TQLSkinPatience::Avancer(uint32_t pas) {
  if (options_ & QLPODecroissant)
    valeur_ -= std::min(pas, valeur_);
  else
    valeur_ += pas;
  valeur_ = std::max(valeur_, valeurMin_);
  valeur_ = std::min(valeur_, valeurMax_);
  ActualiserSiDu();
}

void TQLSkinPatience::ActualiserSiDu() {
  if ((options_ & QLPOActualisationSurTimer) && dejaActualise_ &&
      horloge_() < derniereActualisation_ + IntervalleActualisationPatience)
    return;
  ActualiserProgression();
}

void TQLSkinPatience::ActualiserProgression() {
  derniereActualisation_ = horloge_();
  dejaActualise_ = true;
  ++actualisations_;
  // QProgressBar holds ints: the values are scaled down together when the
  // maximum does not fit, so that the bar keeps its proportions.
  uint32_t diviseur = 1;
  while (valeurMax_ / diviseur > 0x7FFFFFFFu) diviseur *= 2;
  jauge_->AffecterBornesEtValeur(int32_t(valeurMin_ / diviseur), int32_t(valeurMax_ / diviseur),
                                 int32_t(valeur_ / diviseur));
  const uint32_t montre =
      (options_ & QLPOAfficherRestant) && !(options_ & QLPODecroissant) ? valeurMax_ - valeur_ : valeur_;
  // The skinned gauge draws its progress text when it has one.
  if (options_ & QLPOChiffreProgression)
    jauge_->ProgressText = QString::number(montre);
  else if ((options_ & QLPOPourcentageProgression) && valeurMax_ > valeurMin_)
    jauge_->ProgressText = QString::number(uint64_t(valeur_ - std::min(valeur_, valeurMin_)) * 100 /
                                           (valeurMax_ - valeurMin_)) + "%";
  else
    jauge_->ProgressText.clear();
  jauge_->update();
}

void TQLSkinPatience::Afficher() {
  show();
  raise();
  repaint();
}

void TQLSkinPatience::Masquer() { hide(); }

void TQLSkinPatience::Dimensionner() {
  for (QLabel* l : {message_, secondaire_})
    l->setFixedHeight(l->text().isEmpty() ? 0 : std::max(0, l->heightForWidth(largeurLibelles)));
  int h = message_->height();
  for (QWidget* w : std::initializer_list<QWidget*>{secondaire_, jaugeInfinie_, jauge_})
    if (!w->isHidden()) h += w->height() + 4;
  int b = patientez_->height();
  if (!bouton_->isHidden()) b = std::max(b, bouton_->height());
  int w = std::max(secondaire_->width(), message_->width());
  w = std::max(w, (bouton_->isHidden() ? 0 : bouton_->width() + 4) + patientez_->width());
  const int hauteur = std::max(h + b + 4, 80);
  const int largeur = std::max(h + b + 4 + 4 + w, 400);
  resize(largeur + 16, hauteur + 16);
  DisposerControles();
}

void TQLSkinPatience::DisposerControles() {
  arrondi_.SetRegionARecalculer(true);
  const QRect c = contentsRect();
  logo_->setGeometry(c.left(), c.top(), c.height(), c.height());
  logo_->setPixmap(Logo(c.height(), VersQColor(arrondi_.CouleurBordure().CouleurActive())));
  const int x0 = c.left() + logo_->width() + 4;
  message_->move(x0, c.top());
  int y = message_->geometry().bottom() + 1 + 4;
  if (!secondaire_->isHidden()) {
    secondaire_->move(x0, y);
    y += secondaire_->height() + 4;
  }
  for (QWidget* g : std::initializer_list<QWidget*>{jaugeInfinie_, jauge_}) {
    if (g->isHidden()) continue;
    g->setGeometry(x0, y, c.right() + 1 - x0, g->height());
    y += g->height() + 4;
  }
  patientez_->move(x0, y);
  bouton_->move(x0 + patientez_->width() + 4, y);
  arrondi_.AppliquerRegion({0, 0, width(), height()});
}

void TQLSkinPatience::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  DisposerControles();
}

void TQLSkinPatience::paintEvent(QPaintEvent* e) {
  QDialog::paintEvent(e);
  QPainter p(this);
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
}

// Escape hides the screen without asking to stop the work.
void TQLSkinPatience::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    hide();
    return e->accept();
  }
  QDialog::keyPressEvent(e);
}

// The screen has no frame: any point of it drags it.
void TQLSkinPatience::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && windowHandle()) windowHandle()->startSystemMove();
  QDialog::mousePressEvent(e);
}

// --- Handlers and PatienceCourante -----------------------------------------

namespace {
QWidget* Proprietaire() { return nullptr; }

// Shows a screen for the time of one task; hides it also when the task
// raises, and the last reference frees it.
template <class F>
void AvecEcran(const std::string& texte, TQLPatienceOptions options, bool courante, F&& tache) {
  IPtr<IProgression> ecran = CreerPatienceSkinnee(texte, options);
  ecran->Afficher();
  struct Fin {
    IProgression* e;
    bool courante;
    std::optional<TPatienceCouranteEnCours> marque;
    ~Fin() { e->Masquer(); }
  } fin{ecran.get(), courante, std::nullopt};
  if (courante) fin.marque.emplace(ecran.get());
  tache(*ecran);
}
}  // namespace

IPtr<IProgression> CreerPatienceSkinnee(const std::string& texte, TQLPatienceOptions options) {
  return IPtr<IProgression>(
      new TQLSkinPatience(Proprietaire(), texte, options, ServicesApplicationToolkit().GetSkinData(1)));
}

void CompterAvecPatience(IProgression& patience, uint32_t nombre, const std::function<void()>& routine) {
  patience.SetValeurMax(nombre);
  patience.Afficher();
  for (uint32_t n = nombre; n >= 1; --n) {
    if (n % 10 == 0) patience.SetValeur(n);
    routine();
  }
}

void InstallerPatiencesSkinnees() {
  TCrochetsPatience c;
  auto simple = [](const std::string& texte, const TRoutinePatience& routine) {
    AvecEcran(texte, QLPOInfinie, false, [&](IProgression&) { routine(); });
  };
  c.Patienter = simple;
  c.PatienterMethode = simple;
  c.Patienter2 = simple;
  c.Patienter2Methode = simple;
  c.Patienter2Parametre = [](const std::string& texte, const TRoutinePatienceParametre& routine, void* p) {
    AvecEcran(texte, QLPOInfinie, true, [&](IProgression&) { routine(p); });
  };
  c.PatienterCompteur = [](const std::string& texte, const TRoutinePatience& routine, uint32_t nombre) {
    AvecEcran(texte, QLPODecroissant | QLPOChiffreProgression, false,
              [&](IProgression& e) { CompterAvecPatience(e, nombre, routine); });
  };
  auto options = [](bool avecJauge, bool avecInterruption) {
    return TQLPatienceOptions((avecJauge ? 0 : QLPOInfinie) | (avecInterruption ? QLPOAvecInterruption : 0));
  };
  // The task learns of an interruption by asking PatienceCourante.
  c.PatienterImp = [options](const std::string& texte, const TRoutinePatience& routine, bool avecJauge,
                             bool avecInterruption, const TSurInterruption&) {
    AvecEcran(texte, options(avecJauge, avecInterruption), true, [&](IProgression&) { routine(); });
  };
  c.PatienterImpMethode = [options](const std::string& texte, bool avecJauge, bool avecInterruption,
                                    const TRoutinePatience& methode, const TSurInterruption&) {
    AvecEcran(texte, options(avecJauge, avecInterruption), true, [&](IProgression&) { methode(); });
  };
  InstallerCrochetsPatience(std::move(c));
}

}  // namespace vt
