#pragma once
// The base of every wait screen: a message, an optional secondary line, a
// progress gauge or the endless gauge, the words "Veuillez patienter.", the
// logo and, when the work can be stopped, an interrupt button. It holds the
// logic (options, values, refresh throttling, layout, interruption); the
// kinds derived from it make the parts (CreerJauge and its siblings) and
// place them (DisposerControles). Callers drive it through IProgression; the
// screen frees itself when its last reference goes (a new screen starts at
// 0, so the first reference owns it).
//
// The parts are made when InitialiserPatience runs: the constructor of a
// kind that makes them calls it, so that the kind's own makers answer.

#include <QDialog>
#include <cstdint>

#include "foundation/services/Progression.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/Horloge.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QLabel;
class QProgressBar;
class QAbstractButton;

namespace vt {

class TQLGaugeInfinie;

VT_TEXTE(QLMerePatience_QLPatienceTraitementEnCours, "Traitement en cours ...")
VT_TEXTE(QLMerePatience_QLPatienceVeuillezPatienter, "Veuillez patienter.")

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

class TQLMerePatience : public QDialog, public IProgression {
  Q_OBJECT
 public:
  ~TQLMerePatience() override;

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

  QProgressBar* JaugeProgression() const { return jauge_; }
  TQLGaugeInfinie* JaugeInfinie() const { return jaugeInfinie_; }
  QAbstractButton* BoutonInterrompre() const { return bouton_; }
  QLabel* LibelleMessage() const { return message_; }
  // How many times the gauge took the values (for the refresh throttle).
  int32_t NombreActualisations() const noexcept { return actualisations_; }

 protected:
  // The bare form: nothing is made until InitialiserPatience.
  explicit TQLMerePatience(QWidget* parent, THorloge horloge = HorlogeSysteme());

  virtual QProgressBar* CreerJauge() = 0;
  virtual TQLGaugeInfinie* CreerJaugeInfinie() = 0;
  virtual QAbstractButton* CreerBoutonInterrompre() = 0;
  // The frame, outline and colours.
  virtual void CreerFormes() = 0;
  virtual void InitialiserPatience(const std::string& texte, TQLPatienceOptions options);
  virtual void AppliquerOptions();
  // Copies the values into the progress gauge.
  virtual void ActualiserProgression();
  virtual void DisposerControles() = 0;

  // Sizes the screen to its parts, then places them.
  void Dimensionner();
  // The time of this refresh, for the throttle.
  void NoterActualisation();
  // The figure the gauge shows: the value, or what remains.
  uint32_t ValeurMontree() const;
  // QProgressBar holds ints: the values are divided by this, together, when
  // the maximum does not fit, so that the bar keeps its proportions.
  uint32_t DiviseurJauge() const;
  QLabel* Logo() const { return logo_; }
  QLabel* LibelleSecondaire() const { return secondaire_; }
  QLabel* LibellePatientez() const { return patientez_; }

  VT_EVENEMENTS_QT(keyPress, mousePress, resize);

 private:
  void ActualiserSiDu();

  int32_t compte_ = 0;
  THorloge horloge_;
  QLabel* message_ = nullptr;
  QLabel* secondaire_ = nullptr;
  QLabel* patientez_ = nullptr;
  QLabel* logo_ = nullptr;
  QProgressBar* jauge_ = nullptr;
  TQLGaugeInfinie* jaugeInfinie_ = nullptr;
  QAbstractButton* bouton_ = nullptr;
  bool interrompu_ = false;
  TQLPatienceOptions options_ = 0;
  uint32_t valeurMin_ = 0, valeurMax_ = 100, valeur_ = 0;
  uint64_t derniereActualisation_ = 0;
  bool dejaActualise_ = false;
  int32_t actualisations_ = 0;
};

}  // namespace vt
