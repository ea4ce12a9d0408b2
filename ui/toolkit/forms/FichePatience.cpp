/*
 * Supplies the skinned waiting screens and installs them behind the program's patience hooks.
 * TQLCustomPatienceSkinnable gives its base TQLMerePatience the window shape, gauges, button and
 * layout; TQLSkinPatience adds colours that follow the skin. Each hook runs its task synchronously
 * inside AvecEcran, which shows a new screen, calls the task and hides the screen again.
 * InstallerPatiencesSkinnees must run before those hooks lead here.
 */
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

// The program's mark at the left of the screen, drawn in the frame colour.
QPixmap LogoPatience(int cote, const QColor& couleur) {
  QPixmap image(cote, cote);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(couleur);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(4, 4, cote - 8, cote - 8), 8, 8);
  QFont f("Arial");
  f.setBold(true);
  // The letters take a third of the side, 26 pixels for a side of 80, and at least 8, as QFont
  // accepts no pixel size of zero.
  f.setPixelSize(std::max(8, cote / 3));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, cote, cote), Qt::AlignCenter, "VT");
  return image;
}

}  // namespace

TQLCustomPatienceSkinnable::TQLCustomPatienceSkinnable(QWidget* parent)
    : TQLCustomPatienceSkinnable(parent, QLMerePatience_QLPatienceTraitementEnCours.Texte(), QLPOInfinie, nullptr) {}

TQLCustomPatienceSkinnable::TQLCustomPatienceSkinnable(QWidget* parent, const std::string& texte,
                                                       TQLPatienceOptions options, TQLbsSkinData* skin,
                                                       THorloge horloge)
    : TQLMerePatience(parent, std::move(horloge)), TSkinnableParCompagnon(this) {
  // Inside this constructor the object is not yet a TQLSkinPatience, so that class's
  // InitialiserSkin cannot run from here; its own constructor calls SuivreSkin to make up for it.
  TQLCustomPatienceSkinnable::InitialiserSkin(texte, options, skin);
}

void TQLCustomPatienceSkinnable::InitialiserSkin(const std::string& texte, TQLPatienceOptions options,
                                                 TQLbsSkinData* skin) {
  InitialiserPatience(texte, options);
  if (skin) SetQLSkinData(skin);
}

void TQLCustomPatienceSkinnable::CreerFormes() {
  const TJeuxCouleurs jeu = JeuCouleursDefaut();
  arrondi_.PreparerFenetre(jeu.Teinte(6));
  // These margins keep the controls clear of the frame: DisposerControles works within
  // contentsRect, while the frame is drawn over the full window.
  setContentsMargins(8, 8, 8, 8);
  setMinimumSize(416, 96);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VersQColor(jeu.Teinte(3)));
  setPalette(pal);
  setAutoFillBackground(true);
}

QProgressBar* TQLCustomPatienceSkinnable::CreerJauge() {
  auto* jauge = new TQLbsSkinGauge(this);
  jauge->setFixedHeight(16);
  jauge->SetQLCouleur(0x33FF33);
  return jauge;
}

TQLGaugeInfinie* TQLCustomPatienceSkinnable::CreerJaugeInfinie() {
  auto* jauge = new TQLGaugeInfinie(this);
  jauge->setFixedHeight(16);
  jauge->SetStartAuto(false);
  jauge->SetNbImage(3);
  jauge->SetChangeCouleurPicture(true);
  jauge->SetCouleur(255);
  return jauge;
}

QAbstractButton* TQLCustomPatienceSkinnable::CreerBoutonInterrompre() {
  auto* bouton = new TQLbsSkinButton(this);
  bouton->setText(QString::fromStdString(QLConstDialogue_QLConstDialogueImterrompre.Texte()));
  bouton->setFixedHeight(25);
  bouton->resize(90, 25);
  return bouton;
}

// This cast and the one for the button rest on CreerJauge and CreerBoutonInterrompre making
// exactly these types. If either makes another class, its accessor must change with it.
TQLbsSkinGauge* TQLCustomPatienceSkinnable::Jauge() const { return static_cast<TQLbsSkinGauge*>(JaugeProgression()); }

TQLbsSkinButton* TQLCustomPatienceSkinnable::BoutonInterrompre() const {
  return static_cast<TQLbsSkinButton*>(TQLMerePatience::BoutonInterrompre());
}

void TQLCustomPatienceSkinnable::ActualiserProgression() {
  NoterActualisation();
  TQLbsSkinGauge* jauge = Jauge();
  // One divisor serves both bounds and the value, so the filled share stays the same apart from
  // rounding. The percentage text uses the undivided values: from 0 to 200, a value of 50 gives
  // 25%. A value below the minimum has itself subtracted and gives 0% instead of wrapping round,
  // the product is made in 64 bits, and equal bounds skip the division.
  const uint32_t diviseur = DiviseurJauge();
  jauge->AffecterBornesEtValeur(int32_t(ValeurMin() / diviseur), int32_t(ValeurMax() / diviseur),
                                int32_t(Valeur() / diviseur));
  // The skinned gauge draws its progress text when it has one.
  if (Options() & QLPOChiffreProgression)
    jauge->ProgressText = QString::number(ValeurMontree());
  else if ((Options() & QLPOPourcentageProgression) && ValeurMax() > ValeurMin())
    jauge->ProgressText =
        QString::number(uint64_t(Valeur() - std::min(Valeur(), ValeurMin())) * 100 / (ValeurMax() - ValeurMin())) + "%";
  else
    jauge->ProgressText.clear();
  jauge->update();
}

void TQLCustomPatienceSkinnable::DisposerControles() {
  // Marked before the layout so that AppliquerRegion, at the end, works the outline out again for
  // the present size.
  arrondi_.SetRegionARecalculer(true);
  const QRect c = contentsRect();
  QLabel* logo = Logo();
  logo->setGeometry(c.left(), c.top(), c.height(), c.height());
  logo->setPixmap(LogoPatience(c.height(), VersQColor(arrondi_.CouleurBordure().CouleurActive())));
  const int x0 = c.left() + logo->width() + 4;
  LibelleMessage()->move(x0, c.top());
  // `y` runs down the column: each visible control moves it by its height plus 4 pixels, and a
  // hidden one takes no room.
  int y = LibelleMessage()->geometry().bottom() + 1 + 4;
  if (!LibelleSecondaire()->isHidden()) {
    LibelleSecondaire()->move(x0, y);
    y += LibelleSecondaire()->height() + 4;
  }
  for (QWidget* g : std::initializer_list<QWidget*>{JaugeInfinie(), JaugeProgression()}) {
    if (g->isHidden()) continue;
    // QRect::right() is the last pixel inside, hence the + 1. In a window of 416 by 96 the logo is
    // 80 wide, `x0` is 8 + 80 + 4 = 92 and the gauge gets 407 + 1 - 92 = 316 pixels.
    g->setGeometry(x0, y, c.right() + 1 - x0, g->height());
    y += g->height() + 4;
  }
  LibellePatientez()->move(x0, y);
  TQLMerePatience::BoutonInterrompre()->move(x0 + LibellePatientez()->width() + 4, y);
  arrondi_.AppliquerRegion({0, 0, width(), height()});
}

void TQLCustomPatienceSkinnable::paintEvent(QPaintEvent* e) {
  TQLMerePatience::paintEvent(e);
  QPainter p(this);
  // Drawn after the base class has painted, so that the frame is not covered by it.
  arrondi_.Dessiner(true, &p, {0, 0, width(), height()}, region_);
}

TQLSkinPatience::TQLSkinPatience(QWidget* parent, const std::string& texte, TQLPatienceOptions options,
                                 TQLbsSkinData* skin, THorloge horloge)
    : TQLCustomPatienceSkinnable(parent, texte, options, skin, std::move(horloge)) {
  SuivreSkin(skin);
}

void TQLSkinPatience::InitialiserSkin(const std::string& texte, TQLPatienceOptions options, TQLbsSkinData* skin) {
  TQLCustomPatienceSkinnable::InitialiserSkin(texte, options, skin);
  SuivreSkin(skin);
}

void TQLSkinPatience::SuivreSkin(TQLbsSkinData* skin) {
  // The callback serves later skin changes and is set even when `skin` is null; a skin already
  // known is applied directly on the next line.
  InformationsSkin().SetSurChangementSkin([this](TQLbsSkinData* s) { AppliquerSkin(s); });
  if (skin) AppliquerSkin(skin);
}

void TQLSkinPatience::AppliquerSkin(TQLbsSkinData* skin) {
  // Without a skin the default colours are used, so the callback may be given null.
  const TJeuxCouleurs jeu = skin ? skin->SkinJeuxCouleurs() : JeuCouleursDefaut();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VersQColor(jeu.Teinte(1)));
  setPalette(pal);
  Arrondi().CouleurBordure().SetCouleurActive(jeu.Teinte(6));
  // The outline is marked for a new calculation along with the colour change, before the repaint
  // is requested.
  Arrondi().SetRegionARecalculer(true);
  update();
}

// --- Handlers and PatienceCourante -----------------------------------------

namespace {
// With no parent widget, the screen's life depends only on the IPtr that holds it; a parent would
// delete it too.
QWidget* Proprietaire() { return nullptr; }

// Shows a screen for the time of one task; hides it also when the task
// raises, and the last reference frees it.
template <class F>
void AvecEcran(const std::string& texte, TQLPatienceOptions options, bool courante, F&& tache) {
  IPtr<IProgression> ecran = CreerPatienceSkinnee(texte, options);
  ecran->Afficher();
  // The order of destruction matters: the destructor's body hides the screen, then `marque` is
  // destroyed, and `ecran`, declared earlier, is released last. The mark thus never outlives the
  // screen it was given, even when the task throws.
  struct Fin {
    IProgression* e;
    bool courante;
    std::optional<TPatienceCouranteEnCours> marque;
    ~Fin() { e->Masquer(); }
  } fin{ecran.get(), courante, std::nullopt};
  // Built inside `fin` so that it ends with it. Only the hooks that pass true for `courante` make
  // their screen the one a task can reach through PatienceCourante.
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
  // Counts down, with the value refreshed at multiples of ten only: for 25 the routine runs 25
  // times and the value is set at 20 and 10. Stopping at 1 keeps the unsigned counter from
  // wrapping, and a count of 0 runs nothing.
  for (uint32_t n = nombre; n >= 1; --n) {
    if (n % 10 == 0) patience.SetValeur(n);
    routine();
  }
}

void InstallerPatiencesSkinnees() {
  TCrochetsPatience c;
  // Shared by the four hooks that take just a text and a routine; their screen is not made the
  // current one.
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
    // The decreasing option goes with CompterAvecPatience, which sets falling values.
    AvecEcran(texte, QLPODecroissant | QLPOChiffreProgression, false,
              [&](IProgression& e) { CompterAvecPatience(e, nombre, routine); });
  };
  auto options = [](bool avecJauge, bool avecInterruption) {
    // The infinite gauge stands in when no measured one is asked for: (false, true) gives
    // QLPOInfinie | QLPOAvecInterruption, and (true, false) gives 0.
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
