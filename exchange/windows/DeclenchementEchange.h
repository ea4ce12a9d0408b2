#pragma once
// The trigger controls that every automatic exchange's settings window
// shows: the activation box, the four triggers (on closing, on saving, at a
// fixed hour, at regular intervals) of which only the first two are
// offered, the hour and the interval of the two others kept hidden.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "services/contrats/TypesTaches.h"
#include "exchange/files/EchangesAutomatiques.h"
#include "foundation/calendar/Dates.h"

class QBoxLayout;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace vt {

class TQLSkinFormArrondie;
class TQLbsSkinButton;

struct TTextesDeclenchement {
  QString activer, fermeture, enregistrement, heureFixe, intervalle;
};

class TDeclenchementEchange : public QWidget {
  Q_OBJECT
 public:
  TDeclenchementEchange(QWidget* parent, const TTextesDeclenchement& textes);

  QCheckBox* CheckBoxActiver = nullptr;
  QRadioButton* RadioFermeture = nullptr;
  QRadioButton* RadioSave = nullptr;
  QRadioButton* RadioHeureFixe = nullptr;
  QRadioButton* RadioIntervalleHeures = nullptr;
  QLineEdit* PanelHeureExport = nullptr;
  QComboBox* CBFrequence = nullptr;
  // The window's own controls that follow the activation.
  std::function<void(bool actif)> SurActivation;

  // The box, the trigger, the hour as "hh:nn", the interval's item (minus
  // 2); on closing when nothing is on and neither offered trigger is.
  void Charger(bool actif, TypeFrequenceImportExport frequence, TDateTime heure, int32_t intervalle);
  void MettreAJourActivation();

  bool Actif() const;
  // The first checked trigger; on closing when none is.
  TypeFrequenceImportExport Frequence() const;
  // Read back from the hidden hour field.
  TDateTime Heure() const;
  // The interval list's item plus 2.
  int32_t Intervalle() const;

 private:
  QButtonGroup* groupe_ = nullptr;
};

// The trigger's fields of a settings record (VT_CHAMPS_PLANIFICATION) onto
// the trigger controls, and back.
template <class Parametres>
void ChargerDeclenchement(TDeclenchementEchange& declenchement, const Parametres& p) {
  declenchement.Charger(p.Actif, p.Frequence, p.Heure, p.Intervalle);
}
template <class Parametres>
void LireDeclenchement(const TDeclenchementEchange& declenchement, Parametres& p) {
  p.Actif = declenchement.Actif();
  p.Frequence = declenchement.Frequence();
  p.Heure = declenchement.Heure();
  p.Intervalle = declenchement.Intervalle();
}

// The window's validating and closing buttons at the foot of its layout
// ("BtnValider", "BtnFermer"): the first runs `surValider`, the second
// rejects the window.
void PiedValiderFermer(TQLSkinFormArrondie& fiche, QBoxLayout* pile, TQLbsSkinButton*& valider,
                       TQLbsSkinButton*& fermer, const QString& texteValider, const QString& texteFermer,
                       const std::function<void()>& surValider);

// Grows the window so that its client area holds what its layout asks, and
// at least `minimum`: the skinned frame does not follow its layout.
void DonnerPlaceAuContenu(TQLSkinFormArrondie& fiche, QSize minimum = {});

// A framed group of an automatic exchange's window, its title between
// blanks, and a button; both named for the tests.
QGroupBox* GroupeEchange(QWidget* parent, const QString& titre, const char* nom);
QPushButton* BoutonEchange(QWidget* parent, const QString& texte, const char* nom);
// The dialog of an automatic exchange's format file (extension "FEX" or
// "FIM", filter "libelle (*.FEX)"), to save or to open, from the folder of
// `initial`; false on cancel. Replacing another file is asked by the window.
bool ChoisirFichierFormatEchange(bool enregistrer, const std::string& initial, const QString& libelle,
                                 const char* extension, std::string& choisi);

// "hh:nn" of a time of day, and back (0 for a text that does not read).
QString TexteHeure(TDateTime heure);
TDateTime HeureDepuisTexte(const QString& texte);

// Fills an exchange's wait ports with the skinned wait screen of the print
// runs, its progress counted in figures. One screen at a time.
void InstallerAttenteSkinnee(TAttenteEchange& attente);

}  // namespace vt
