/*
 * Builds and runs the progress window. While the work runs, its caller pushes texts, traces and
 * percentages, and can poll Interrompu, which the button or the hiding of the window sets.
 * AttendreFermeture then reuses the same flag and button to wait for the user to close.
 * CreerFichePatience chooses the visible panels before the window is shown, and its height is
 * worked out from them on show.
 */
#include "ui/toolkit/forms/EcranPatience.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {

TFichePatience::TFichePatience(QWidget* parent) : TQLSkinFormArrondie(parent) {
  SetCaption(QString::fromStdString(QLEcranPatience_Patientez.Texte()));
  SetResizeable(true);
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowModality(Qt::ApplicationModal);
  QFont police("Arial");
  police.setBold(true);
  police.setPixelSize(11);
  auto* pere = new QVBoxLayout(Client());
  pere->setContentsMargins(10, 10, 10, 10);
  pere->setSpacing(0);
  texte_ = new QLabel(QString::fromStdString(QLEcranPatience_Chargement.Texte()), Client());
  texte_->setFont(police);
  texte_->setFixedHeight(41);
  pere->addWidget(texte_);
  panelTrace_ = new QWidget(Client());
  auto* trace = new QVBoxLayout(panelTrace_);
  trace->setContentsMargins(4, 4, 4, 4);
  memo_ = new TQLSkinMemo(panelTrace_);
  memo_->setReadOnly(true);
  QFont policeMemo("Arial");
  policeMemo.setPixelSize(11);
  memo_->setFont(policeMemo);
  trace->addWidget(memo_);
  pere->addWidget(panelTrace_, 1);
  panelGauge_ = new QWidget(Client());
  panelGauge_->setFixedHeight(44);
  auto* gauge = new QVBoxLayout(panelGauge_);
  gauge->setContentsMargins(4, 4, 4, 4);
  jauge_ = new TQLbsSkinGauge(panelGauge_);
  jauge_->AffecterBornesEtValeur(0, 100, 0);
  pourcent_ = new QLabel("0%", panelGauge_);
  pourcent_->setAlignment(Qt::AlignCenter);
  gauge->addWidget(jauge_);
  gauge->addWidget(pourcent_);
  pere->addWidget(panelGauge_);
  panelBouton_ = new QWidget(Client());
  panelBouton_->setFixedHeight(45);
  auto* ligne = new QHBoxLayout(panelBouton_);
  bouton_ = new TQLbsSkinButton(panelBouton_);
  bouton_->setText(QString::fromStdString(QLConstDialogue_QLConstDialogueImterrompre.Texte()));
  bouton_->setFixedSize(100, 25);
  ligne->addStretch();
  ligne->addWidget(bouton_);
  ligne->addStretch();
  connect(bouton_, &QAbstractButton::clicked, this, [this] { InterrompreClick(); });
  pere->addWidget(panelBouton_);
}

void TFichePatience::SetTexte(const QString& texte) { texte_->setText(texte); }

// Shared by the button and hideEvent. During the work it only raises the flag; during
// AttendreFermeture it also ends the local loop.
void TFichePatience::InterrompreClick() {
  interrompu_ = true;
  if (boucle_) boucle_->quit();
}

void TFichePatience::SetValeur(int32_t v) {
  if (maximum_ == 0) return;
  valeur_ = std::clamp(v, 0, maximum_);
  // The product is made in 64 bits because it would overflow an int32_t for values above
  // 21,474,836. With a maximum of 250, a value of 50 gives 20.
  SetPourcentage(int32_t(int64_t(valeur_) * 100 / maximum_));
}

void TFichePatience::SetPourcentage(int32_t p) {
  p = std::clamp(p, 0, 100);
  // An unchanged percentage returns before events are processed, so a long loop pays for that only
  // when the displayed figure moves.
  if (p == jauge_->value()) return;
  jauge_->AffecterBornesEtValeur(0, 100, p);
  pourcent_->setText(QString::number(p) + "%");
  ++pompages_;
  // A click on the button is handled in here, so Interrompu may have become true when this
  // returns.
  QApplication::processEvents();
}

void TFichePatience::AjouterTrace(const QString& texte) {
  const QString ancien = memo_->toPlainText();
  // No line break is added: the caller's text must carry its own.
  memo_->setPlainText(AjoutEnTete ? texte + ancien : ancien + texte);
  memo_->repaint();
}

// Waits in a local event loop that ends when the button is pressed or the
// window hidden, instead of polling.
void TFichePatience::AttendreFermeture() {
  fini_ = true;
  // Cleared because an interruption made during the work would otherwise end the wait at once.
  interrompu_ = false;
  bouton_->setEnabled(true);
  bouton_->setText(QString::fromStdString(QLEcranPatience_Fermer.Texte()));
  AjouterTrace(QString::fromStdString(QLEcranPatience_FinDeTraitement.Texte()) + "\n");
  if (interrompu_) return;
  QEventLoop boucle;
  boucle_ = &boucle;
  QApplication::processEvents();
  // The events just processed may already have pressed the button. Calling quit on a loop that is
  // not yet running has no effect, so the flag must be tested before exec.
  if (!interrompu_) boucle.exec();
  // The loop lives on this stack frame; a later hide would otherwise call quit on a dead object.
  boucle_ = nullptr;
}

void TFichePatience::Ajuster() {
  int h = 51;
  if (bouton_->isEnabled()) h += 45;
  if (!panelGauge_->isHidden()) h += 44;
  if (!panelTrace_->isHidden()) h += 300;
  const int w = std::max(texte_->fontMetrics().horizontalAdvance(texte_->text()) + 2 * 10 + 10,
                         panelTrace_->isHidden() ? 250 : 590);
  SetClientSize(w, h);
}

void TFichePatience::showEvent(QShowEvent* e) {
  // Sized at each show, so a text or panel changed since creation counts.
  Ajuster();
  TQLSkinFormArrondie::showEvent(e);
}

void TFichePatience::hideEvent(QHideEvent* e) {
  TQLSkinFormArrondie::hideEvent(e);
  InterrompreClick();
}

TFichePatience* CreerFichePatience(TQLbsSkinData* skin, const QString& titre, const QString& texte, bool avecJauge,
                                   bool avecInterruption, bool avecTrace, bool ajoutEnTete) {
  auto* f = new TFichePatience(nullptr);
  if (skin) f->SetQLSkinData(skin);
  f->SetCaption(titre);
  f->SetTexte(texte);
  f->panelGauge_->setVisible(avecJauge);
  f->bouton_->setEnabled(avecInterruption);
  f->panelBouton_->setVisible(avecTrace || avecInterruption);
  // A window that cannot be interrupted starts as finished, with its button already reading
  // "Fermer" but disabled until AttendreFermeture enables it.
  f->fini_ = !avecInterruption;
  f->panelTrace_->setVisible(avecTrace);
  f->AjoutEnTete = ajoutEnTete;
  if (f->fini_) f->bouton_->setText(QString::fromStdString(QLEcranPatience_Fermer.Texte()));
  return f;
}

}  // namespace vt
