#pragma once
// The older wait windows, shown by the default handlers of the wait hooks
// (foundation/services/Patience.h) until the application installs its
// skinned wait screens: a picture with a text, a blue band with a text, the
// same band counting down, and a window with an optional gauge and interrupt
// button. Each window blocks the program's other windows while it is shown
// and lives exactly as long as its task.

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <cstdint>
#include <functional>

#include "foundation/services/Patience.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/legacy/Panneau.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

namespace vt {

VT_TEXTE(PatieImpInterrompre, "Interrompre")
VT_TEXTE(patieimpG, "Génération")
VT_TEXTE(PatieImpVraimentInterrompre, "Voulez-vous vraiment interrompre le traitement en cours ?")

// A panel that tells when it has painted, so that its owner can draw on it.
class TGraphicPanel : public TKvdPanel {
  Q_OBJECT
 public:
  using TKvdPanel::TKvdPanel;
  std::function<void(TGraphicPanel*)> OnPaint;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// A bar between two numbers, with the start, end, progress and remaining
// numbers as optional labels.
class TJauge : public QWidget {
  Q_OBJECT
 public:
  explicit TJauge(QWidget* parent = nullptr);

  uint32_t Depart() const { return depart_; }
  uint32_t Arrive() const { return arrive_; }
  uint32_t Progress() const { return progress_; }
  // Ignored outside [Depart, Arrive].
  void SetProgress(uint32_t v);
  // Only below Arrive; a progress below it is raised to it.
  void SetDepart(uint32_t v);
  // Only above Depart; a progress above it is lowered to it.
  void SetArrive(uint32_t v);
  void SetDepartVisible(bool v);
  void SetArriveVisible(bool v);
  // Hiding the progress also hides the remaining number.
  void SetProgressVisible(bool v);
  bool ProgressVisible() const { return progressVisible_; }
  // Only while the progress is visible.
  void SetResteVisible(bool v);
  bool ResteVisible() const { return resteVisible_; }
  void SetCouleurGauche(const QColor& c);
  void SetCouleurDroite(const QColor& c);
  void SetCouleurFond(const QColor& c);

  TKvdPanel* Cadre() const { return cadre_; }
  TKvdPanel* BarreGauche() const { return gauche_; }
  TKvdPanel* BarreDroite() const { return droite_; }
  TKvdPanel* Marqueur() const { return marqueur_; }
  QLabel* LabelProgress() const { return labelProgress_; }
  QLabel* LabelReste() const { return labelReste_; }

  // Places the parts from the numbers; run before every paint.
  void Disposer();

 protected:
  VT_EVENEMENTS_QT(paint, resize);

 private:
  void Repeindre();
  uint32_t depart_ = 0, arrive_ = 10, progress_ = 0;
  bool departVisible_ = false, arriveVisible_ = false, progressVisible_ = false, resteVisible_ = false;
  TKvdPanel* cadre_;
  TKvdPanel* gauche_;
  TKvdPanel* droite_;
  TKvdPanel* marqueur_;
  QLabel* labelDepart_;
  QLabel* labelArrive_;
  QLabel* labelProgress_;
  QLabel* labelReste_;
};

// Base of the older wait windows: frameless, blocking the other windows.
class TFenetrePatience : public QDialog {
  Q_OBJECT
 public:
  explicit TFenetrePatience(QWidget* parent = nullptr);
  void Montrer();
};

class TPatienter : public TFenetrePatience {
  Q_OBJECT
 public:
  explicit TPatienter(const QString& texte);
  TGraphicPanel* Texte() const { return texte_; }
  QLabel* Image1() const { return image_; }

 private:
  TGraphicPanel* texte_;
  QLabel* image_;
};

class TPatience2 : public TFenetrePatience {
  Q_OBJECT
 public:
  explicit TPatience2(const QString& texte, int largeurLabel = 160, int largeur = 218);
  QLabel* Texte() const { return texte_; }

 protected:
  TKvdPanel* panneau_;
  QLabel* texte_;
};

class TPatienceCompteur : public TPatience2 {
  Q_OBJECT
 public:
  explicit TPatienceCompteur(const QString& texte);
  QLabel* Compteur() const { return compteur_; }

 private:
  QLabel* compteur_;
};

class TPatienterImp : public TFenetrePatience {
  Q_OBJECT
 public:
  TPatienterImp(const QString& texte, TSurInterruption surInterruption);
  // Asks for confirmation, once: a confirmed interruption sets the flag and
  // tells the task.
  void InterrompreClick();
  bool Interrompu() const { return interrompu_; }
  void AfficherJauge(bool avecInterruption);

  TGraphicPanel* Texte() const { return texte_; }
  QPushButton* Interrompre() const { return interrompre_; }
  QWidget* PanelJauge() const { return panelJauge_; }
  TJauge* Jauge() const { return jauge_; }

 private:
  TSurInterruption surInterruption_;
  bool interrompu_ = false;
  TGraphicPanel* texte_;
  QPushButton* interrompre_;
  QWidget* panelJauge_;
  QLabel* labelGeneration_;
  TJauge* jauge_;
};

// Runs the task while the window is shown; the window is hidden and freed
// when the task ends, also when it raises.
void PatienterParDefaut(const std::string& texte, const TRoutinePatience& routine);
void Patienter2ParDefaut(const std::string& texte, const TRoutinePatience& routine);
void Patienter2ParametreParDefaut(const std::string& texte, const TRoutinePatienceParametre& routine, void* p);
void PatienterCompteurParDefaut(const std::string& texte, const TRoutinePatience& routine, uint32_t nombre);
void PatienterImpParDefaut(const std::string& texte, const TRoutinePatience& routine, bool avecJauge,
                           bool avecInterruption, const TSurInterruption& surInterruption);
// Fills every wait hook with the older windows.
void InstallerPatiencesParDefaut();

}  // namespace vt
