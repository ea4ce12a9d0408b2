#pragma once
// The skinned wait screens: TQLCustomPatienceSkinnable gives the wait
// screen its skinned gauges and button, its rounded outline and its skin;
// TQLSkinPatience, the screen the program shows, follows the skin's colours.
//
// The same unit gives the handlers that the application installs into the
// wait hooks at start, and PatienceCourante: the screen of the interruptible
// task in progress, through which long loops learn that the user asked to
// stop (after each unit of work: pump the events, then stop when
// PatienceCourante() answers Interrompu()).

#include <cstdint>

#include "ui/toolkit/forms/MerePatience.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLbsSkinGauge;
class TQLbsSkinButton;
class TQLbsSkinData;

VT_TEXTE(QLConstDialogue_QLConstDialogueImterrompre, "&Interrompre")

class TQLCustomPatienceSkinnable : public TQLMerePatience, public IArrondissable, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  // Without text, "Traitement en cours ..."; without options, the endless
  // gauge alone.
  explicit TQLCustomPatienceSkinnable(QWidget* parent);
  TQLCustomPatienceSkinnable(QWidget* parent, const std::string& texte, TQLPatienceOptions options,
                             TQLbsSkinData* skin, THorloge horloge = HorlogeSysteme());

  TQLbsSkinGauge* Jauge() const;
  TQLbsSkinButton* BoutonInterrompre() const;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }

 protected:
  // Builds the screen, then hands the skin data, when given, to the skin
  // information, which passes it on to the skinned parts.
  virtual void InitialiserSkin(const std::string& texte, TQLPatienceOptions options, TQLbsSkinData* skin);
  QProgressBar* CreerJauge() override;
  TQLGaugeInfinie* CreerJaugeInfinie() override;
  QAbstractButton* CreerBoutonInterrompre() override;
  void CreerFormes() override;
  void ActualiserProgression() override;
  void DisposerControles() override;
  void paintEvent(QPaintEvent* e) override;
  TQLCustomSkinnable& InformationsSkin() { return skinnable_; }

 private:
  TQLCustomArrondi arrondi_{this};
  QRegion region_;
};

class TQLSkinPatience : public TQLCustomPatienceSkinnable {
  Q_OBJECT
 public:
  TQLSkinPatience(QWidget* parent, const std::string& texte, TQLPatienceOptions options, TQLbsSkinData* skin,
                  THorloge horloge = HorlogeSysteme());

 protected:
  void InitialiserSkin(const std::string& texte, TQLPatienceOptions options, TQLbsSkinData* skin) override;

 private:
  // A change of skin takes its colours from then on; given skin data, they
  // are taken at once.
  void SuivreSkin(TQLbsSkinData* skin);
  void AppliquerSkin(TQLbsSkinData* skin);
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
