#pragma once
// The windows that launch and follow the placement computations: the
// calculation window (automatic placement), the solver window (resolution of
// failures) and the progress window of place-and-arrange. They reach the
// solver and the course screens only through IPortCalculateur; time comes
// from an injectable clock.

#include <QCheckBox>
#include <QLabel>
#include <QTabBar>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>
#include <functional>

#include "solver/ports/PortsCalcul.h"
#include "ui/toolkit/forms/FormeArrondie.h"
#include "ui/toolkit/forms/Horloge.h"
#include "foundation/services/Progression.h"

class QAbstractButton;

namespace vt {

class TQLbsSkinGauge;
class TQLbsSkinButton;

// Time the solver may spend on one failed course before it stops by itself.
inline constexpr uint64_t BudgetSolutionneurCoursMs = 300000;
// The resolution gauge shows once this time has passed.
inline constexpr uint64_t DelaiAffichageResolutionMs = 1000;

// The elapsed-time text of the solver window after `ticks` ticks of 2 s:
// whole minutes, preceded by the hours and the separator from one hour on;
// empty until the first minute.
std::string TexteTempsEcoule(uint32_t ticks, const std::string& separateurHeures, const std::string& suffixeMinutes);

// A settings page that the calculation window shows in a tab before its own
// "Placement" tab: the pages belong to the settings screens, which the
// program hands over at start.
struct TOngletParametresCalcul {
  std::string cleTitre;  // translated when the window is made
  std::function<QWidget*(QWidget* parent)> creer;
};
void InstallerOngletsParametresCalcul(std::vector<TOngletParametresCalcul> onglets);
const std::vector<TOngletParametresCalcul>& OngletsParametresCalcul();

class TFicheCalcul : public TQLSkinFormArrondie, public IProgressionCalculCours {
  Q_OBJECT
 public:
  TFicheCalcul(IPortCalculateur& port, THorloge horloge = HorlogeSysteme(), QWidget* parent = nullptr);
  ~TFicheCalcul() override;

  // IProgressionCalculCours
  bool Interrompu() override;
  void AfficherPasse(uint32_t passe, uint32_t maximum) override;
  void AfficherEchecs(int64_t, int64_t, int64_t, int64_t, int64_t) override {}
  void TraiterMessages() override { AvancerCalcul(); }
  void Phase(int32_t genre, bool actif) override;
  void Actualiser() override;
  void AfficherNombre(uint32_t n) override;

  void LancerCalcul();
  void Abandonner();
  int32_t PhaseCourante() const noexcept { return phase_; }
  bool EnCours() const noexcept { return enCours_; }
  bool StopConfirme() const noexcept { return confirme_; }
  uint32_t CoursEnEchec() const noexcept { return coursEnEchec_; }
  // The wait screen of the improvement phase, or nil.
  IProgression* PatiencePhase() const { return patience_.get(); }

  QAbstractButton* BoutonLancerCalcul() const { return lancer_; }
  QAbstractButton* BoutonAbandonner() const { return abandonner_; }
  QAbstractButton* BoutonAnnuler() const { return annuler_; }
  QCheckBox* CheckInit() const { return checkInit_; }
  QLabel* CaptionAReclasser() const { return aReclasser_; }
  QLabel* Figure(int32_t etat, bool extraits) const { return figures_[etat][extraits ? 0 : 1]; }
  QLabel* TitreColonne(bool extraits) const { return titres_[extraits ? 0 : 1]; }
  TQLbsSkinGauge* GaugeCalculateur() const { return gaugeCalcul_; }
  TQLbsSkinGauge* JaugeResolution() const { return jaugeResolution_; }
  // The failed courses with why they failed, shown after a run and at show.
  QLabel* RaisonsEchecs() const { return raisons_; }
  // Beside "Lancer le calcul": the placed courses the run may move.
  QLabel* AvertissementDeplacements() const { return avertissement_; }
  // The embedded placement-preferences frame, or nullptr.
  QWidget* FramePreference() const { return preference_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void EntrerEnCours(bool valeur);
  void FinPhase();
  void AjusterALEcran(bool commeVoulue);

  IPortCalculateur& port_;
  THorloge horloge_;
  TypeDomaineHebdomadaire semaines_;
  int32_t phase_ = PC_Repos;
  bool interrompu_ = false, confirme_ = false, enCours_ = false;
  uint32_t coursEnEchec_ = 0;
  bool ficheCoursVisible_ = false;
  uint64_t debutSolutionneur_ = 0;
  IPtr<IProgression> patience_;
  QWidget* panelCriteres_;
  QTabBar* onglets_ = nullptr;
  QWidget* preference_ = nullptr;
  // The options of the "Placement" tab, and the page of another tab, made
  // when its tab is chosen and dropped when another is.
  QWidget* defilementPreference_ = nullptr;
  QWidget* page_ = nullptr;
  int ongletPlacement_ = -1, ongletCourant_ = -1;
  void ChoisirOnglet(int index);
  QLabel* figures_[4][2] = {};
  QLabel* titres_[2] = {};
  QLabel* coursReclasser_;
  QLabel* aReclasser_;
  QLabel* labelResolution_;
  QLabel* raisons_;
  QLabel* avertissement_;
  TQLbsSkinGauge* gaugeCalcul_;
  TQLbsSkinGauge* jaugeResolution_;
  QCheckBox* checkInit_;
  QAbstractButton* lancer_;
  QAbstractButton* abandonner_;
  QAbstractButton* annuler_;
};

class TFicheSolutioneur : public TQLSkinFormArrondie, public IProgressionSolutionneur {
  Q_OBJECT
 public:
  explicit TFicheSolutioneur(IPortCalculateur& port, QWidget* parent = nullptr);
  ~TFicheSolutioneur() override;
  // The open window, or nullptr.
  static TFicheSolutioneur* Ouverte();

  bool Interrompu() override { return interrompu_; }
  void AfficherPasse(uint32_t passe, uint32_t maximum) override;
  void AfficherEchecs(int64_t total, int64_t reste, int64_t jaugeMax, int64_t jaugePosition,
                      int64_t sansSolution) override;
  void TraiterMessages() override { AvancerCalcul(); }

  void Lancer();
  void DemanderInterruption();
  bool EnCours() const noexcept { return enCours_; }
  // One tick of the elapsed-time timer (every 2 s while the search runs).
  void Tic();

  QAbstractButton* BtnLancer() const { return lancer_; }
  QAbstractButton* BtnInterrompre() const { return interrompre_; }
  QAbstractButton* BtnFermer() const { return fermer_; }
  QCheckBox* CheckBoxFractionnerFixes() const { return fractionnerFixes_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* LabelTemps() const { return temps_; }
  QLabel* LabelPasse() const { return passe_; }
  TQLbsSkinGauge* Jauge() const { return jauge_; }
  // The failed courses with why they failed, as the search left them.
  QLabel* RaisonsEchecs() const { return raisons_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Takes the weeks and the failures again and shows them; the volume.
  int64_t Recompter();

  IPortCalculateur& port_;
  TypeDomaineHebdomadaire semaines_;
  bool interrompu_ = false, enCours_ = false;
  uint32_t ticks_ = 0;
  // The pass in hand and the most the search may make.
  uint32_t passeEnCours_ = 0, passesPrevues_ = 0;
  QLabel *label1_, *label2_, *temps_, *passe_, *echecs_, *sansSolution_, *solution_, *raisons_;
  TQLbsSkinGauge* jauge_;
  QCheckBox *fractionnerFixes_, *checkInit_;
  QTimer minuterie_;
  QAbstractButton *lancer_, *interrompre_, *fermer_;
};

class TFichePlacerEtAmenager : public TQLSkinFormArrondie, public IProgressionOptimiseur {
  Q_OBJECT
 public:
  explicit TFichePlacerEtAmenager(QWidget* parent = nullptr);

  bool Interrompu() override { return interrompu_; }
  void AfficherNiveau(const std::string& texte) override;
  void SetPosition(int32_t v) override;
  void SetMinimum(int32_t v) override;
  void SetMaximum(int32_t v) override;
  void Avancer(int32_t pas) override;
  void TraiterMessages() override { AvancerCalcul(); }
  TQLbsSkinGauge* Jauge() const { return jauge_; }
  QAbstractButton* BtnInterrompre() const { return interrompre_; }

 private:
  bool interrompu_ = false;
  QLabel* passe_;
  TQLbsSkinGauge* jauge_;
  QAbstractButton* interrompre_;
};

}  // namespace vt
