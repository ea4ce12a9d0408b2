#pragma once
// The title band of every toolkit form, frame and dialog: a rounded panel
// with an icon on the left, a word-wrapped caption, and on the right a row of
// 18 x 18 picture buttons (close, maximise/restore, configuration, help, the
// course-display toggle and named extra buttons). It grows with its caption,
// paints a horizontal two-colour gradient, shows balloons for its buttons and
// passes its enabled state down to its children.

#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/Hint.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/TransmetteurActivation.h"
#include "ui/toolkit/skin/UtilitairesAffichage.h"

class QLabel;

namespace vt {

enum class TAlignementVertical : uint8_t { Haut, Bas, Centre };

// The placement of the band's parts for a width, computed before any widget
// moves: each button's left in layout order, the caption's left and width.
struct TDispositionTitre {
  std::vector<int32_t> gauchesBoutons;
  int32_t gaucheLibelle = 0;
  int32_t largeurLibelle = 0;
};
TDispositionTitre DisposerTitre(int32_t largeur, int32_t nombreBoutons, bool avecIcone);
// Tops of the caption and of the buttons and icon in a band of height h.
std::pair<int32_t, int32_t> HautsTitre(TAlignementVertical alignement, int32_t h, int32_t hauteurLibelle);
// The hide delay of the balloons: the platform's, never above 2500 ms.
int32_t DelaiMasquageBulles(int32_t delaiPlateforme);

class TQLCustomPanelTitre : public TQLCustomPanelArrondi, public ITransmetteurActivation, public IFondPeignable {
  Q_OBJECT
 public:
  using TChangementHauteur = std::function<void(TQLCustomPanelTitre*, int32_t ancienne, int32_t nouvelle)>;
  using TNotification = std::function<void(QObject*)>;

  explicit TQLCustomPanelTitre(QWidget* parent = nullptr);
  ~TQLCustomPanelTitre() override;

  bool BoutonFermer() const { return fermer_ != nullptr; }
  void SetBoutonFermer(bool valeur);
  bool BoutonMaximiser() const { return maximiser_ && restaurer_; }
  void SetBoutonMaximiser(bool valeur);
  void AfficherMaximiser(bool valeur);
  bool BoutonConfiguration() const { return configuration_ != nullptr; }
  void SetBoutonConfiguration(bool valeur);
  bool BoutonConfigurationEnabled() const;
  void SetBoutonConfigurationEnabled(bool valeur);
  void SetHintIcone(const QString& texte);
  bool BoutonAide() const { return aide_ != nullptr; }
  void SetBoutonAide(bool valeur);
  bool BasculeCours() const { return basculeCours_; }
  void SetBasculeCours(bool valeur);
  bool AfficherCoursSelection() const { return afficherCoursSelection_; }
  void SetAfficherCoursSelection(bool valeur);
  void SetHintBascule(const QString& texte);

  const std::string& IdentifiantAide() const { return identifiantAide_; }
  void SetIdentifiantAide(const std::string& identifiant);
  const QString& HintBoutonAide() const { return hintBoutonAide_; }
  void SetHintBoutonAide(const QString& texte);

  QString Caption() const;
  void SetCaption(const QString& texte);
  Qt::Alignment Alignment() const;
  void SetAlignment(Qt::Alignment alignement);
  TAlignementVertical VerticalAlignment() const { return alignementVertical_; }
  void SetVerticalAlignment(TAlignementVertical valeur);
  bool VertAutoSize() const { return vertAutoSize_; }
  void SetVertAutoSize(bool valeur);
  bool Degrade() const { return degrade_; }
  void SetDegrade(bool valeur);
  TCouleur CouleurDebutDegrade() const { return debutDegrade_; }
  void SetCouleurDebutDegrade(TCouleur c);
  TCouleur CouleurFinDegrade() const { return finDegrade_; }
  void SetCouleurFinDegrade(TCouleur c);
  // The text colour of the caption.
  void SetCouleurTexte(TCouleur c);

  // The icon's picture; an empty one removes the icon.
  void SetImage(const TGraphic* image);
  TCouleur ImageTransparentColor() const { return couleurTransparenteImage_; }
  void SetImageTransparentColor(TCouleur c);
  QWidget* Icone() const { return icone_; }

  // Extra buttons, by name (any letter case), in display order from the right.
  TQLFlatBoutonImage* AjouterBouton(int32_t position, const std::string& nom);
  void SupprimerBouton(const std::string& nom);
  TQLFlatBoutonImage* Bouton(const std::string& nom) const;

  TQLFlatBoutonImage* BoutonFermerControle() const { return fermer_; }
  TQLFlatBoutonImage* BoutonMaximiserControle() const { return maximiser_; }
  TQLFlatBoutonImage* BoutonRestaurerControle() const { return restaurer_; }
  TQLFlatBoutonImage* BoutonConfigurationControle() const { return configuration_; }
  TQLFlatBoutonImage* BoutonAideControle() const { return aide_; }
  TQLFlatBoutonImage* BoutonBasculeVisible() const;
  QLabel* Libelle() const { return libelle_; }

  // Hint tracking: the owning form gives the mouse position in the panel.
  bool SuivreSouris(int32_t x, int32_t y);
  const QMetaObject* ClasseBulle() const { return classeBulle_; }
  void SetClasseBulle(const QMetaObject* classe) { classeBulle_ = classe; }
  TQLHint* Bulle() const { return bulle_; }
  QTimer& MinuterieAffichage() { return minuterieAffichage_; }
  QTimer& MinuterieMasquage() { return minuterieMasquage_; }
  TQLHintProprietes& ProprietesBulles() { return proprietesBulles_; }

  // The panel is enabled or disabled with its children.
  void SetEnabled(bool valeur);

  // ITransmetteurActivation
  TSurActivation GetSurActivation() const override { return relais_.GetSurActivation(); }
  void SetSurActivation(TSurActivation evenement) override { relais_.SetSurActivation(std::move(evenement)); }
  void TransmettreActivation(bool actif) override { relais_.TransmettreActivation(actif); }
  // IFondPeignable
  void PeindreFond(QPainter& p) override;

  // Lays the band out again.
  void Disposer();

  TNotification OnMaximiserClick, OnFermerClick, OnConfigurationClick, OnAideClick, OnBasculeCoursClick;
  TChangementHauteur SurHauteurChange;
  // For the owner's use.
  QObject* Information = nullptr;

 protected:
  void PeindrePanel(QPainter& p) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  TQLFlatBoutonImage* CreerBouton(const char* image, std::function<void()> clic);
  // Each button of the bar is set again this way: none when not wanted or
  // when its image is missing.
  void RemplacerBouton(TQLFlatBoutonImage*& bouton, bool voulu, const char* image, std::function<void()> clic);
  // The two faces of a toggling button come together or not at all; true
  // when both are there.
  bool RemplacerDeuxFaces(TQLFlatBoutonImage*& premiere, TQLFlatBoutonImage*& seconde, bool voulues,
                          const char* imagePremiere, const char* imageSeconde, const std::function<void()>& clic);
  void ClicAide();
  void ClicBascule();
  void MontrerBulle();
  void LibererBulle();

  TQLTransmetteurActivation relais_;
  std::unique_ptr<TBitmap> image_;
  QWidget* icone_ = nullptr;
  TBitmap imageIcone_;
  TCouleur couleurTransparenteImage_ = clMagenta;
  QLabel* libelle_ = nullptr;
  TQLFlatBoutonImage* maximiser_ = nullptr;
  TQLFlatBoutonImage* restaurer_ = nullptr;
  TQLFlatBoutonImage* configuration_ = nullptr;
  TQLFlatBoutonImage* aide_ = nullptr;
  TQLFlatBoutonImage* fermer_ = nullptr;
  TQLFlatBoutonImage* basculeSelection_ = nullptr;
  TQLFlatBoutonImage* basculeTous_ = nullptr;
  bool basculeCours_ = false;
  bool afficherCoursSelection_ = true;
  std::unique_ptr<std::vector<std::pair<std::string, TQLFlatBoutonImage*>>> boutons_;
  std::string identifiantAide_;
  QString hintBoutonAide_;
  bool vertAutoSize_ = true;
  TAlignementVertical alignementVertical_ = TAlignementVertical::Haut;
  QPointer<QWidget> sousSouris_;
  QPointer<QWidget> survole_;
  bool degrade_ = true;
  TCouleur debutDegrade_ = clRouge;
  TCouleur finDegrade_ = clVert;
  QTimer minuterieAffichage_;
  QTimer minuterieMasquage_;
  const QMetaObject* classeBulle_;
  QPointer<TQLHint> bulle_;
  TQLHintProprietes proprietesBulles_;
  bool enDisposition_ = false;
};

class TQLPanelTitre : public TQLCustomPanelTitre {
  Q_OBJECT
 public:
  explicit TQLPanelTitre(QWidget* parent = nullptr) : TQLCustomPanelTitre(parent) {}
};

}  // namespace vt
