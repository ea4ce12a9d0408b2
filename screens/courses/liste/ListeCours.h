#pragma once
// The course list of the "COURS" tab: one row per course that is visible,
// present on the displayed weeks and extracted, in the order of the course
// table's list index, written in the colour of its state. Selecting rows
// loads the course sheet.

#include <QWidget>
#include <set>

#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;

class TFicheListeCours2 : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  explicit TFicheListeCours2(QWidget* parent = nullptr);
  ~TFicheListeCours2() override;
  static TFicheListeCours2* Instance();

  TQLSkinListe* ListeCours() const { return liste_; }
  TQLSkinPanelTitre* PanelTitreCours() const { return titre_; }

  // IAffichageListe
  int32_t GenreListe() const override { return 8; }
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& cours) override;
  void Actualiser(bool garderSelection) override;
  void Activer() override;
  void Masquer() override {}

  void InitialiserListeCours();
  void AfficherInfosListeCours();
  // The rows selected by the user become the course sheet.
  void AppliquerSelectionListeCours();
  void ChargerFicheDepuisListeCours();
  // The course of data row r (1-based), 0 when none.
  static uint32_t CoursDeLaLigne(uint32_t ligne);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void Disposer();
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  bool ctrl_ = false;
};

// Registers the frame with the main window's displays and fills what the
// refresh of course displays asks of the course list.
void InstallerListeCours();

}  // namespace vt
