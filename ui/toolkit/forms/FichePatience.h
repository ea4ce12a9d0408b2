#pragma once
// The skinned wait screen: a message, an optional secondary line, a progress
// gauge or the endless gauge, the words "Veuillez patienter.", the logo and,
// when the work can be stopped, an interrupt button. Callers drive it through
// IProgression; the screen frees itself when its last reference goes (a new
// screen starts at 0, so the first reference owns it).
//
// The same unit gives the handlers that the application installs into the
// wait hooks at start, and PatienceCourante: the screen of the interruptible
// task in progress, through which long loops learn that the user asked to
// stop (after each unit of work: pump the events, then stop when
// PatienceCourante() answers Interrompu()).

#include <QDialog>
#include <cstdint>

#include "foundation/services/Progression.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/Horloge.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Skinnable.h"

class QLabel;

namespace vt {

class TQLbsSkinGauge;
class TQLGaugeInfinie;
class TQLbsSkinButton;
class TQLbsSkinData;

VT_TEXTE(QLMerePatience_QLPatienceTraitementEnCours, "Traitement en cours ...")
VT_TEXTE(QLMerePatience_QLPatienceVeuillezPatienter, "Veuillez patienter.")
VT_TEXTE(QLConstDialogue_QLConstDialogueImterrompre, "&Interrompre")

using TQLPatienceOptions = uint16_t;
enum TQLPatienceOption : uint16_t {
  QLPOAvecInterruption = 1 << 0,
  QLPOInfinie = 1 << 1,
  QLPODecroissant = 1 << 2,
  QLPOInfoSecondaire = 1 << 3,
  QLPOActualisationSurTimer = 1 << 4,
  QLPOProgressionSouple = 1 << 5,
  QLPOPourcentageProgression = 1 << 6,
  QLPOChiffreProgression = 1 << 7,
  QLPOAfficherRestant = 1 << 8,
};

// Least time between two gauge refreshes with QLPOActualisationSurTimer.
inline constexpr uint64_t IntervalleActualisationPatience = 500;

class TQLSkinPatience : public QDialog, public IProgression, public IArrondissable, public ISkinnable {
  Q_OBJECT
 public:
  TQLSkinPatience(QWidget* parent, const std::string& texte, TQLPatienceOptions options, TQLbsSkinData* skin,
                  THorloge horloge = HorlogeSysteme());
  ~TQLSkinPatience() override;

  // IInterface
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  int32_t _AddRef() override { return ++compte_; }
  int32_t _Release() override;
  // IProgression
  bool Interrompu() override { return interrompu_; }
  void SetMessage(const std::string& texte) override;
  void SetTexteInfoProgression(const std::string& texte) override;
  void SetValeur(uint32_t v) override;
  void SetValeurMin(uint32_t v) override;
  void SetValeurMax(uint32_t v) override;
  void Avancer(uint32_t pas) override;
  void Afficher() override;
  void Masquer() override;

  void Interrompre() { interrompu_ = true; }
  TQLPatienceOptions Options() const noexcept { return options_; }
  void SetOptions(TQLPatienceOptions valeur);
  uint32_t Valeur() const noexcept { return valeur_; }
  uint32_t ValeurMin() const noexcept { return valeurMin_; }
  uint32_t ValeurMax() const noexcept { return valeurMax_; }
  QString Caption() const;
  void SetCaption(const QString& texte);

  TQLbsSkinGauge* Jauge() const { return jauge_; }
  TQLGaugeInfinie* JaugeInfinie() const { return jaugeInfinie_; }
  TQLbsSkinButton* BoutonInterrompre() const { return bouton_; }
  QLabel* LibelleMessage() const { return message_; }
  // How many times the gauge took the values (for the refresh throttle).
  int32_t NombreActualisations() const noexcept { return actualisations_; }

  TQLCustomArrondi& Arrondi() override { return arrondi_; }
  TQLbsSkinData* GetQLSkinData() const override { return skinnable_.GetQLSkinData(); }
  void SetQLSkinData(TQLbsSkinData* valeur) override { skinnable_.SetQLSkinData(valeur); }
  bool EstSkinne() const override { return skinnable_.EstSkinne(); }
  TSurChangementSkin GetSurChangementSkin() const override { return skinnable_.GetSurChangementSkin(); }
  void SetSurChangementSkin(TSurChangementSkin g) override { skinnable_.SetSurChangementSkin(std::move(g)); }
  bool GetUseSkinFont() const override { return skinnable_.GetUseSkinFont(); }
  void SetUseSkinFont(bool valeur) override { skinnable_.SetUseSkinFont(valeur); }
  void RetirerSkinData(bool appliquer) override { skinnable_.RetirerSkinData(appliquer); }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void AppliquerOptions();
  void ActualiserSiDu();
  void ActualiserProgression();
  void Dimensionner();
  void DisposerControles();
  void AppliquerSkin(TQLbsSkinData* skin);

  int32_t compte_ = 0;
  THorloge horloge_;
  TQLCustomArrondi arrondi_{this};
  QRegion region_;
  TQLCustomSkinnable skinnable_{this};
  QLabel* message_ = nullptr;
  QLabel* secondaire_ = nullptr;
  QLabel* patientez_ = nullptr;
  QLabel* logo_ = nullptr;
  TQLbsSkinGauge* jauge_ = nullptr;
  TQLGaugeInfinie* jaugeInfinie_ = nullptr;
  TQLbsSkinButton* bouton_ = nullptr;
  bool interrompu_ = false;
  TQLPatienceOptions options_ = 0;
  uint32_t valeurMin_ = 0, valeurMax_ = 100, valeur_ = 0;
  uint64_t derniereActualisation_ = 0;
  bool dejaActualise_ = false;
  int32_t actualisations_ = 0;
};

// A new skinned wait screen with the application as owner and skin data
// number 1 of the application.
IPtr<IProgression> CreerPatienceSkinnee(const std::string& texte, TQLPatienceOptions options);

// PatienceCourante and TPatienceCouranteEnCours are the foundation's
// (foundation/services/Progression.h): code below the screens asks them.

// Installs the skinned handlers into the wait hooks.
void InstallerPatiencesSkinnees();

// The counting handler's loop, apart from its window: the routine runs
// `nombre` times; before the call for n (from nombre down to 1) the screen
// shows n when n is a multiple of 10.
void CompterAvecPatience(IProgression& patience, uint32_t nombre, const std::function<void()>& routine);

}  // namespace vt
