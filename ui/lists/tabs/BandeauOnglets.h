#pragma once
// The painted tab strip over one collection of display objects, and the main
// window's variant that widens the current tab with one button per display.
// Tabs overlap, take short captions when room lacks and open a menu of their
// children on a long hover, which a stock tab bar does not do: each tab is a
// child widget whose one QPainterPath serves painting, mask and hit test.

#include <QFont>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <vector>

#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QMenu;

namespace vt {

class TQLControleCollectionAffichage;
class TQLFlatBoutonImage;

// True while display buttons are being placed: activations wait for the end.
bool& PositionnementEnCours();

class TGraphicTab : public QWidget {
  Q_OBJECT
 public:
  TGraphicTab(TQLControleCollectionAffichage* controle, TObjetAffichage* objet);
  TObjetAffichage* Objet() const noexcept { return objet_; }
  TQLControleCollectionAffichage* Controle() const noexcept { return controle_; }
  const QString& Texte() const noexcept { return texte_; }
  bool Survol() const noexcept { return survol_; }
  bool Enfonce() const noexcept { return enfonce_; }
  void SetLibelle(const QString& texte);
  virtual int LargeurLibelle(int mode) const;
  virtual bool ContientPoint(const QPoint& point) const;
  virtual bool DansZoneMenu(const QPoint& global) const;
  virtual QPoint PositionMenu() const;
  virtual void Cliquer();
  // Builds the menu of the object's children; the caller shows it.
  QMenu* CreerMenu();
  // Opens the menu when the point (in the tab) lies in the tab's shape.
  bool AfficherMenu(const QPoint& point);
  void Entrer();
  void Quitter();
  bool EstCourant() const;
  bool Utilisable() const;

 protected:
  virtual QPainterPath Forme() const;
  virtual QColor CouleurSurvol() const;
  virtual QPoint PositionTexte(const QFontMetrics& fm) const;
  QFont PoliceEtat() const;
  VT_EVENEMENTS_QT(paint, resize, mousePress, mouseRelease, enter, leave, contextMenu);
  void MenuFerme();

  TQLControleCollectionAffichage* controle_;
  TObjetAffichage* objet_;
  QString texte_;
  bool enfonce_ = false;
  bool survol_ = false;
};

// The program-wide follower of the hovered tab: ticks of 100 ms, the menu
// after 1500 ms of hovering, at once when another tab's menu closed less
// than 1500 ms ago. Tests drive Tic() and the clock themselves.
class TUTabTimer : public QObject {
  Q_OBJECT
 public:
  static TUTabTimer& Instance();
  using THorloge = std::function<std::chrono::milliseconds()>;
  void SetHorloge(THorloge horloge) { horloge_ = std::move(horloge); }
  // The cursor's position and whether a menu is open; the real ones by default.
  std::function<QPoint()> PositionCurseur;
  // Whether the program is the active application; a menu never opens over
  // another program's window.
  std::function<bool()> ApplicationActive;
  void Suivre(TGraphicTab* onglet);
  void Arreter();
  void Tic();
  void NoterFermeture() { derniereFermeture_ = horloge_(); }
  TGraphicTab* Onglet() const { return onglet_; }
  QTimer& Minuterie() { return minuterie_; }
  static constexpr int Intervalle = 100;
  static constexpr int Delai = 1500;

 private:
  TUTabTimer();
  QTimer minuterie_;
  QPointer<TGraphicTab> onglet_;
  THorloge horloge_;
  std::chrono::milliseconds derniereFermeture_{-1};
  int cumul_ = 0;
};

class TQLControleCollectionAffichage : public QWidget {
  Q_OBJECT
 public:
  explicit TQLControleCollectionAffichage(QWidget* parent = nullptr);
  ~TQLControleCollectionAffichage() override;

  void SetCollection(TCollectionAffichage* collection);
  TCollectionAffichage* Collection() const noexcept { return collection_; }
  virtual void Actualiser(bool sansReconstruction);
  void Disposer();
  TGraphicTab* OngletDe(const TObjetAffichage* objet) const;
  // In reverse collection order, as they were made.
  const std::vector<TGraphicTab*>& OngletsGraphiques() const noexcept { return onglets_; }
  int ModeLibelle() const noexcept { return modeLibelle_; }

  int Chevauchement = 5;
  int MargeTexte = 10;
  int RayonCourbure = 13;
  bool AlignementDroite = false;
  bool CocheSurMenuObjetCourant = false;
  QColor CouleurNonSelectionne{0xC0, 0xC0, 0xC0};
  QFont PoliceCourant, PoliceInactif, PoliceSurvol;
  int HauteurOnglet() const noexcept { return hauteurOnglet_; }
  virtual void SetHauteurOnglet(int hauteur);

  std::function<void(TQLControleCollectionAffichage*, TObjetAffichage*, bool& activer)> OnQueryPageActivate;
  std::function<void(TQLControleCollectionAffichage*, TObjetAffichage*)> OnPageActivate;
  std::function<void(TQLControleCollectionAffichage*, TObjetAffichage*)> OnPageEnter;
  std::function<void(TQLControleCollectionAffichage*, TObjetAffichage*)> OnPageLeave;

  virtual bool PeutActiver(TGraphicTab* onglet);
  virtual void OngletActive(TGraphicTab* onglet, bool sansAnimation);
  virtual void OrdonnerOnglets();

 protected:
  virtual TGraphicTab* CreerOnglet(TObjetAffichage* objet);
  virtual void ViderOnglets();
  virtual void ApresChangementMode() {}
  virtual void InitialiserCouleursPolices();
  VT_EVENEMENTS_QT(resize, change);
  virtual void ApresChangementActivation();

  TCollectionAffichage* collection_ = nullptr;
  std::vector<TGraphicTab*> onglets_;
  int modeLibelle_ = 0;
  int hauteurOnglet_ = 20;
};

// The main window's strip: a work group's tabs; the current one carries a
// button per visible display.
class TQLControleOngletsEtAffichages : public TQLControleCollectionAffichage {
  Q_OBJECT
 public:
  explicit TQLControleOngletsEtAffichages(QWidget* parent = nullptr);
  ~TQLControleOngletsEtAffichages() override;
  void SetOnglets(TOnglets* onglets);
  TOnglets* Onglets() const { return static_cast<TOnglets*>(collection_); }
  TGroupeDeTravail* GroupeDeTravail() const noexcept { return groupe_; }
  void Actualiser(bool sansReconstruction) override;
  void SetHauteurOnglet(int hauteur) override;
  void OngletActive(TGraphicTab* onglet, bool sansAnimation) override;
  void OrdonnerOnglets() override;
  void RecreerBoutons(TGraphicTab* onglet, bool sansAnimation);
  void PlacerBoutons(TGraphicTab* onglet, bool sansAnimation);
  TQLFlatBoutonImage* BoutonEnfonce() const;
  TQLFlatBoutonImage* BoutonDe(const TAffichage* affichage) const;
  const std::vector<TQLFlatBoutonImage*>& Boutons() const noexcept { return boutons_; }
  bool EnTransition() const noexcept { return enTransition_; }
  TQLFlatBoutonImage* BoutonSurvole() const noexcept { return survole_; }
  // Tests place buttons at once.
  bool SansAnimation = false;
  std::function<void(TQLControleOngletsEtAffichages*, TAffichage*)> OnAffichageActivate;

  QColor Couleur(int n) const;
  int NombreVisibles(const TGraphicTab* onglet) const;

 protected:
  TGraphicTab* CreerOnglet(TObjetAffichage* objet) override;
  void ViderOnglets() override;
  void ApresChangementMode() override;
  void InitialiserCouleursPolices() override;
  void ApresChangementActivation() override;
  void paintEvent(QPaintEvent*) override;

 private:
  void LibererBoutons();
  void PlacerSuivant(QPointer<TGraphicTab> onglet, size_t i, int x, bool sansAnimation);
  void BoutonCliquer(TQLFlatBoutonImage* b);
  void Triangle(QPainter& p, const QWidget* b) const;
  TGroupeDeTravail* groupe_ = nullptr;
  std::vector<TQLFlatBoutonImage*> boutons_;
  bool enTransition_ = false;
  TQLFlatBoutonImage* survole_ = nullptr;
  int generation_ = 0;
  bool placement_ = false;
};

}  // namespace vt
