#pragma once
// The toolkit's window without platform frame: a rounded outline, a title
// band drawn by the toolkit above the client area, and moving, resizing,
// closing and maximising done by the window itself. TQLSkinFormArrondie adds
// the skin and is the base of every dialog and screen of the program.
//
// Layout, from the top: the band (title height + 4 when AvecTitre), then the
// client widget (Client()) framed by BorderWidth on every side. Children of a
// screen go into Client().

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "ui/toolkit/skin/Arrondi.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TQLCustomPanelTitre;
class TQLSkinPanelTitreDlg;
class TGraphic;
class TQLbsSkinData;

// Codes of a point of the window, as the platform's hit test names them.
enum TZoneFenetre : int32_t {
  ZF_Rien = 0,
  ZF_Client = 1,
  ZF_BordGauche = 10,
  ZF_BordDroit = 11,
  ZF_BordHaut = 12,
  ZF_BordBas = 15,
  ZF_CoinBasDroit = 17,
  ZF_BoutonTitre = 18,
  ZF_Titre = 19,
};

// The resize zone of a point (x, y relative to the client area's top-left)
// of a resizeable window, or `precedente` when the point is on no edge.
// titreVisible / hauteurTitre describe the band; grip is the bottom-right
// square in client coordinates.
int32_t ZoneRedimensionnement(int32_t x, int32_t y, int32_t largeurFenetre, int32_t hauteurFenetre,
                              bool titreVisible, int32_t hauteurTitre, const QRect& grip, int32_t precedente);

// The least border width a form allows: outline border + radius x 0.3,
// rounded to nearest with ties to even.
int32_t LargeurBordureMinimale(uint32_t bordureContour, int32_t rayon);

class TQLCustomFormArrondie : public QDialog, public IArrondissable {
  Q_OBJECT
 public:
  using TNotification = std::function<void(QObject*)>;

  explicit TQLCustomFormArrondie(QWidget* parent = nullptr);
  ~TQLCustomFormArrondie() override;

  TQLCustomArrondi& Arrondi() override { return arrondi_; }
  TQLCustomPanelTitre* PanelTitre() const { return titre_; }
  // Where the screen's controls go.
  QWidget* Client() const { return client_; }

  bool AvecTitre() const noexcept { return avecTitre_; }
  // Keeps the client height: the window grows or shrinks by the band.
  void SetAvecTitre(bool valeur);
  bool Resizeable() const noexcept { return resizeable_; }
  void SetResizeable(bool valeur) { resizeable_ = valeur; }
  int32_t BorderWidth() const noexcept { return bordure_; }
  void SetBorderWidth(int32_t valeur);
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;
  void SetClientWidth(int32_t valeur);
  void SetClientHeight(int32_t valeur);
  void SetClientSize(int32_t largeur, int32_t hauteur);
  // Height of the band above the client area (0 without title).
  int32_t HauteurBandeau() const;
  // The grip square at the bottom-right, in client coordinates.
  QRect Grip() const { return grip_; }
  // The code of a point given in the form's own coordinates.
  int32_t TesterZone(const QPoint& point) const;

  std::string IdentifiantAide;
  TNotification OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigutationTitreClick;

  void AjouterBoutonTitre(int32_t position, const std::string& nom);
  void RetirerBoutonTitre(const std::string& nom);

  // The title buttons' handlers, also reachable by the screens.
  void ClicAide();
  void ClicFermer();
  void ClicMaximiser();
  void ClicConfiguration();
  // Relayout of the band, asked after every change of the title.
  void DemanderMiseEnPage();

 protected:
  // Call once from the most derived constructor's start (the title panel
  // class depends on the derived class).
  void Initialiser();
  virtual TQLCustomPanelTitre* CreerTitre();
  void MettreEnPage();

  VT_EVENEMENTS_QT(resize, paint, keyPress, mousePress, mouseMove);
  bool eventFilter(QObject* objet, QEvent* e) override;
  bool event(QEvent* e) override;

  TQLCustomArrondi arrondi_{this};
  QRegion region_;
  TQLCustomPanelTitre* titre_ = nullptr;
  QWidget* client_ = nullptr;
  bool avecTitre_ = true;
  bool resizeable_ = false;
  int32_t bordure_ = 4;
  QRect grip_;
  bool miseEnPageDemandee_ = false;
  bool initialise_ = false;
};

VT_TEXTE(QLFormArrondie_Initialisation, "Initialisation du module QLFormArrondie.")

// The skinned form: skin information, a skinned dialog title panel and a
// title that follows the window's activation.
class TQLSkinFormArrondie : public TQLCustomFormArrondie, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinFormArrondie(QWidget* parent = nullptr);
  // A form without stored description: caption, picture and skin at once.
  TQLSkinFormArrondie(QWidget* parent, const QString& caption, TQLbsSkinData* skin,
                      const TGraphic* image = nullptr);

  QString Caption() const;
  void SetCaption(const QString& valeur);
  void SetAide(bool valeur);
  void SetConfiguration(bool valeur);
  void SetFermer(bool valeur);
  void SetMaximiser(bool valeur);
  bool DblClickTitreMaximiser() const { return dblClickMaximiser_; }
  void SetDblClickTitreMaximiser(bool valeur) { dblClickMaximiser_ = valeur; }
  void SetIdentifiantAide(const std::string& valeur);
  TQLSkinPanelTitreDlg* TitreDlg() const;

  std::function<void(TQLbsSkinData*)> OnPostInitSkinData;

 protected:
  TQLCustomPanelTitre* CreerTitre() override;
  void changeEvent(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void AppliquerSkin(TQLbsSkinData* skin);
  void MontrerActif(bool actif);
  // For a form that closes when the planner clicks outside it: whether the
  // activation it has just lost went to a window that is still shown (or
  // to another program). The window system can hand it late to a window
  // already closed, such as the menu whose entry opened this form; that is
  // no click outside, and the form takes the activation back.
  bool DesactivationParClicAuDehors();

  bool dblClickMaximiser_ = false;
};

}  // namespace vt
