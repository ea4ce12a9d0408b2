#pragma once
// The load-test console of the internal menu: one list per group of tests
// (modification, exclusive mode, consultation) with each test's selection,
// description, state, start time and duration; the log of the selected test;
// the number of entities, the periodicity, and the buttons to start or stop,
// resume and hide. It stays on top and is made once; hiding it lets the
// tests and their schedule go on, closing it frees it.

#include <QWidget>
#include <array>
#include <memory>

#include "diagnostics/loadtests/rules/ConsoleTestsCharge.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vt {

class TQLSkinListe;

class TFicheTestsCharge : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheTestsCharge(QWidget* parent = nullptr);
  ~TFicheTestsCharge() override;

  TConsoleTestsCharge& Console() { return *console_; }
  TQLSkinListe* Liste(uint8_t groupe) const { return listes_[groupe]; }
  QPushButton* BoutonValider() const { return boutonValider_; }
  QPushButton* BoutonReprendre() const { return boutonReprendre_; }
  QPushButton* BoutonAnnuler() const { return boutonAnnuler_; }
  QComboBox* ComboBoxPeriodicite() const { return periodicite_; }
  QComboBox* ComboBoxNbreEntites() const { return nombre_; }
  QPlainTextEdit* Details() const { return details_; }
  // The console that exists, or nil.
  static TFicheTestsCharge* Instance();

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void DeclarerColonnes(uint8_t groupe);
  void ActualiserTout();
  void ActualiserBoutons(bool forcerEnCours, bool prochainRecalcule);
  void AfficherDetails(uint8_t groupe);
  void BasculerSelection(uint8_t groupe, int32_t x, int32_t y);
  std::unique_ptr<TConsoleTestsCharge> console_;
  std::array<TQLSkinListe*, NombreGroupesTestCharge> listes_{};
  QPushButton* boutonValider_;
  QPushButton* boutonReprendre_;
  QPushButton* boutonAnnuler_;
  QComboBox* periodicite_;
  QComboBox* nombre_;
  QPlainTextEdit* details_;
};

// Makes the console (cree true) or takes the one that exists (false), and
// gives it the manager and a new inactive task.
TFicheTestsCharge* AfficherFicheTestsCharge(bool& cree, const TGestionnaireTestsChargePtr& gestionnaire,
                                            QWidget* parent = nullptr);
// The internal menu's "Tests de charge": the console with every load test
// registered on its first opening, shown without waiting.
TFicheTestsCharge* CommandeTestsCharge(QWidget* parent = nullptr);
// The scheduled tasks' timers over Qt's.
void InstallerMinuteriesTachesQt();

}  // namespace vt
