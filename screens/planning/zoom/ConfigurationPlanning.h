#pragma once
// The days a user's timetables show (first and last working day, written at
// once into the user's parameters) and the planning configuration dialog
// that holds them beside the contents of the course blocks.

#include <QDialog>
#include <QWidget>
#include <functional>

#include "foundation/text/Textes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace vt {

VT_TEXTE(EcrCfgPlJoursAAfficher, "Jours à afficher")
VT_TEXTE(SupConstDu1, "du")
VT_TEXTE(SupConstAu, "au")
VT_TEXTE(EcrChoixAffichagePlanningTitreFenetre, "Configuration de l'emploi du temps")
VT_TEXTE(EcrConfigurationPlanning, "Grille")
VT_TEXTE(EcrConfigurationContenuCours, "Contenu des cours")

// Item i of both lists is the i-th working day. When one list passes the
// other, the other follows: `premierChange` tells which list moved. Answers
// the two indices to keep.
struct TBornesJours {
  int32_t Premier = 0;
  int32_t Dernier = 0;
  friend bool operator==(const TBornesJours&, const TBornesJours&) = default;
};
TBornesJours AccorderBornesJours(TBornesJours bornes, bool premierChange);

class TFicheParametresGrilleJours : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheParametresGrilleJours(QWidget* parent = nullptr);
  QWidget* PanelParent() { return this; }
  QGroupBox* PanelJourAAfficher() const { return groupe_; }
  QComboBox* PremierJour() const { return premier_; }
  QComboBox* DernierJour() const { return dernier_; }
  void PremierJourChange();
  void DernierJourChange();

 private:
  void BorneChange(bool premier);
  void Ecrire();
  QGroupBox* groupe_;
  QLabel* du_;
  QLabel* au_;
  QComboBox* premier_;
  QComboBox* dernier_;
  bool enCours_ = false;
};

// What the dialog asks of the block display choices, built elsewhere: the
// frame of the contents of course blocks for a kind of timetable. Unset:
// no such tab.
using TFabriqueOngletCours = std::function<QWidget*(QWidget* parent, int32_t genreRessource)>;
TFabriqueOngletCours& FabriqueOngletCoursPlanning();
// The same for the frame of the grid options: unset, the days alone.
using TFabriqueOngletGrille =
    std::function<QWidget*(QWidget* parent, bool jours, bool nombreJours)>;
TFabriqueOngletGrille& FabriqueOngletGrillePlanning();

class TFicheConfigurationPlanning : public QDialog {
  Q_OBJECT
 public:
  explicit TFicheConfigurationPlanning(QWidget* parent = nullptr);
  bool OngletGrille = true;
  bool OngletCours = true;
  void SetGenreRessource(int32_t genre) { genre_ = genre; }
  void SetJoursVisible(bool v) { joursVisible_ = v; }
  void SetNombreJoursVisible(bool v) { nombreJoursVisible_ = v; }
  QTabWidget* Onglets() const { return onglets_; }
  QPushButton* BtnFermer() const { return fermer_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Construire();
  QTabWidget* onglets_;
  QPushButton* fermer_;
  int32_t genre_ = 0;
  bool joursVisible_ = true;
  bool nombreJoursVisible_ = true;
  bool construit_ = false;
};

// Opens the dialog as a grid of display kind `genreAffichage` asks (0 week
// timetable, 1 plannings by day, 2 weekly planning, 3 general planning and
// planning of one resource, 4 the grid's data panel); answers whether it
// was closed by its button (the opener then marks the base modified and
// refreshes its display).
bool ConfigurerPlanning(QWidget* parent, int32_t genreRessource, int32_t genreAffichage);
// The tab and box settings of each display kind.
struct TReglagesConfiguration {
  bool Grille = true, Cours = true, Jours = false, NombreJours = false;
  friend bool operator==(const TReglagesConfiguration&, const TReglagesConfiguration&) = default;
};
TReglagesConfiguration ReglagesConfiguration(int32_t genreAffichage);

}  // namespace vt
