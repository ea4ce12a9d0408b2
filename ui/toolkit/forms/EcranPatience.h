#pragma once
// The trace and progress window: a text line, an optional percentage gauge,
// an optional trace area that grows as work goes on, and one button that
// interrupts while the work runs and closes once it is over.

#include <QPlainTextEdit>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QLabel;
class QEventLoop;

namespace vt {

class TQLbsSkinGauge;
class TQLbsSkinButton;

VT_TEXTE(QLEcranPatience_Patientez, "Patientez")
VT_TEXTE(QLEcranPatience_Chargement, "Chargement...")
VT_TEXTE(QLEcranPatience_Fermer, "&Fermer")
VT_TEXTE(QLEcranPatience_FinDeTraitement, "Fin de traitement")

class TFichePatience : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFichePatience(QWidget* parent = nullptr);

  void SetTexte(const QString& texte);
  // Nothing when the maximum is 0; the percentage is value x 100 / maximum.
  void SetValeur(int32_t v);
  void SetMaximum(int32_t m) { maximum_ = m; }
  // Clamped to [0, 100]; a change lets pending events through.
  void SetPourcentage(int32_t p);
  void AjouterTrace(const QString& texte);
  // Turns the button into "Fermer" and returns once it is pressed or the
  // window is hidden, keeping the window responsive meanwhile.
  void AttendreFermeture();

  bool Interrompu() const noexcept { return interrompu_; }
  bool Fini() const noexcept { return fini_; }
  bool AjoutEnTete = false;
  QPlainTextEdit* Memo() const { return memo_; }
  TQLbsSkinGauge* Jauge() const { return jauge_; }
  TQLbsSkinButton* Bouton() const { return bouton_; }
  QWidget* PanelGauge() const { return panelGauge_; }
  QWidget* PanelTrace() const { return panelTrace_; }
  QWidget* PanelBouton() const { return panelBouton_; }
  int32_t NombrePompages() const noexcept { return pompages_; }

  friend TFichePatience* CreerFichePatience(TQLbsSkinData*, const QString&, const QString&, bool, bool, bool, bool);

 protected:
  VT_EVENEMENTS_QT(show, hide);
  void InterrompreClick();

 private:
  void Ajuster();

  QLabel* texte_;
  QWidget* panelTrace_;
  QPlainTextEdit* memo_;
  QWidget* panelGauge_;
  TQLbsSkinGauge* jauge_;
  QLabel* pourcent_;
  QWidget* panelBouton_;
  TQLbsSkinButton* bouton_;
  bool interrompu_ = false, fini_ = false;
  int32_t valeur_ = 0, maximum_ = 100;
  int32_t pompages_ = 0;
  QEventLoop* boucle_ = nullptr;
};

// The window, not yet shown; the caller frees it.
TFichePatience* CreerFichePatience(TQLbsSkinData* skin, const QString& titre, const QString& texte, bool avecJauge,
                                   bool avecInterruption, bool avecTrace, bool ajoutEnTete);

}  // namespace vt
