#pragma once
// The skinned list that every list screen of the main window shows: a
// rounded panel holding the list with declared columns, a strip of sort
// cursors along the top, a vertical panel on the right (bar and small
// buttons) and a horizontal one along the bottom (bar and count labels).
// Screens speak to it only: its operations go to the inner list, and it
// raises the inner list's events with itself as sender.

#include <QPointer>
#include <vector>

class QMimeData;

#include "ui/lists/skin/AscenseursListe.h"
#include "ui/lists/skin/CurseurTri.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/RelaisListe.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/Skinnable.h"

namespace vt {

class TMenuContextuel;

class TQLSkinListe : public TQLPanelArrondi, public TSkinnableParCompagnon, public TPorteurTris,
                     public TEvenementsListe<TQLSkinListe> {
  Q_OBJECT
 public:
  using TTrisChangesEvent = std::function<void(TQLSkinListe*, TypeTrisChanges)>;
  using TBoutonEvent = std::function<void(TQLSkinListe*)>;
  using TSurAccederHintEvent = std::function<QString(TQLSkinListe*, uint32_t colonne, uint32_t ligne, QString& nomCol,
                                                     int32_t& largeurSup)>;
  using TSurAutoriserHintEvent = std::function<bool(TQLSkinListe*, uint32_t ligne, const QString& nomCol)>;

  static constexpr int32_t LargeurAscenseur = 17;
  static constexpr int32_t HauteurAscenseur = 17;
  static constexpr int32_t LargeurBordure = 1;
  static constexpr int32_t HauteurBandeTris = 13;

  explicit TQLSkinListe(QWidget* parent = nullptr);
  ~TQLSkinListe() override;

  // The inner list: for the cell routines of columns and for tests.
  TKvdStringList* Liste() const noexcept { return liste_; }
  TQLAscenseurVListe* AscenseurV() const noexcept { return ascV_; }
  TQLAscenseurHListe* AscenseurH() const noexcept { return ascH_; }
  QWidget* BandeTris() const noexcept { return bande_; }

  // ---- Columns (forwarded; the range of the horizontal bar follows) ------------------
  int32_t AjouterColonne(const QString& identifiant, int32_t largeur, const QString& libelle,
                         TInfoColonneCallbacks::TProcModifier modifier = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerCellule = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerLigneCreation = nullptr,
                         TInfoColonneCallbacks::TProcDessin dessinerTitre = nullptr);
  int32_t AjouterColonneEtendue(const QString& identifiant, int32_t largeur, const QString& libelle,
                                TInfoColonneCallbacks::TProcModifier modifier,
                                TInfoColonneCallbacks::TProcDessin dessinerCellule,
                                TInfoColonneCallbacks::TProcDessin dessinerLigneCreation,
                                TInfoColonneCallbacks::TProcDessin dessinerTitre, int32_t valeur);
  int32_t AjouterInfoColonne(TInfoColonne* colonne);
  void SupprimerColonnes() { liste_->SupprimerColonnes(); }
  int32_t NombreColonnes() const { return liste_->NombreColonnes(); }
  int32_t IndiceColonne(const QString& id) const { return liste_->IndiceColonne(id); }
  QString IdentifiantColonne(int32_t n) const { return liste_->IdentifiantColonne(n); }
  int32_t ColonneAffichee(int32_t p) const { return liste_->ColonneAffichee(p); }
  QString IdentifiantColonneAffichee(int32_t p) const { return liste_->IdentifiantColonneAffichee(p); }
  int32_t ColonneDeRang(int32_t r) const { return liste_->ColonneRang(r); }
  std::vector<int32_t> ColonnesAfficheesParRang() const { return liste_->NumerosAffichesParRang(); }
  int32_t RangColonne(int32_t n) const { return liste_->Rang(n); }
  int32_t RangColonneNommee(const QString& id) const { return liste_->RangColonne(id); }
  int32_t PositionAffichageColonne(int32_t n) const { return liste_->PositionAffichage(n); }
  void DeplacerColonne(const QString& id, int32_t rang) { liste_->DeplacerColonne(id, rang); }
  int32_t LargeurColonne(int32_t n) const { return liste_->LargeurColonne(n); }
  void SetLargeurColonne(int32_t n, int32_t l) { liste_->SetLargeurColonne(n, l); }
  int32_t LargeurColonneNommee(const QString& id) const { return liste_->LargeurColonneNommee(id); }
  void SetLargeurColonneNommee(const QString& id, int32_t l) { liste_->SetLargeurColonneNommee(id, l); }
  int32_t ValeurColonne(int32_t n) const { return liste_->ValeurColonne(n); }
  void SetValeurColonne(int32_t n, int32_t v) { liste_->SetValeurColonne(n, v); }
  bool EstColonneVisible(const QString& id) const { return liste_->EstColonneVisible(id); }
  void SetColonneVisible(const QString& id, bool v) { liste_->SetColonneVisible(id, v); }
  bool EstColonneAffichee(int32_t n) const { return liste_->EstColonneVisibleNumero(n); }
  bool EstColonneAffichable(int32_t n) const { return liste_->EstColonneAffichable(n); }
  void SetColonneAffichable(const QString& id, bool a) { liste_->SetColonneAffichable(id, a); }
  void SetColonneModifiable(const QString& id, bool m) { liste_->SetColonneModifiable(id, m); }
  void SetOrdreEdition(int32_t n, int32_t place) { liste_->SetOrdreEdition(n, place); }
  void SetTitreColonneAffichee(int32_t p, const QString& t) { liste_->SetLibelleAffiche(p, t); }
  QString ColonneSousAbscisse(int32_t x) const { return liste_->ColonneSousX(x); }
  int32_t AbscisseColonne(const QString& id) const { return liste_->PositionColonne(id); }
  int32_t AbscisseVirtuelle(int32_t x) const override;
  int32_t AbscisseEcran(int32_t x) const override;

  // ---- Rows and selection (forwarded) ------------------------------------------------
  void InitialiserNombreLignes(int32_t n, int32_t mode, int32_t haut) { liste_->InitialiserNombreLignes(n, mode, haut); }
  int32_t NombreSelections() const { return liste_->NombreSelections(); }
  uint32_t LigneSelectionnee(int32_t i) const { return liste_->LigneSelectionnee(i); }
  void AjouterSelection(uint32_t n) { liste_->AjouterSelection(n); }
  void RetirerSelection(uint32_t n) { liste_->RetirerSelection(n); }
  void ViderSelection() { liste_->ViderSelection(); }
  void MontrerSelection() { liste_->AfficherSelection(); }
  QPainter* Canevas() const { return liste_->Canvas(); }
  bool SuppressionParClavier() const { return liste_->SuppressionParClavier(); }

  // Clicks on data rows as the user would make them (the display self-tests):
  // nothing for a row out of view; several rows are clicked with Ctrl held.
  void CliquerLigne(uint32_t ligne);
  void CliquerLignes(const std::vector<uint32_t>& lignes);

  // Width (height) needed to show every column (row) with the panels.
  int32_t LargeurTotale() const;
  int32_t HauteurTotale() const;
  int32_t LargeurSansColonnes() const;
  int32_t LargeurDisponibleColonne(int32_t n) const;

  // ---- Bars ---------------------------------------------------------------------------
  TScrollStyle ScrollBars() const;
  void SetScrollBars(TScrollStyle s);
  void DisposerElements();
  // Rounds the bottom-right corner only when both panels show, or always
  // for a list whose screen keeps it round.
  void ArrondirCoin();
  void SetCoinArrondiFixe(bool v);

  // ---- Decorations --------------------------------------------------------------------
  TInfosLibelle& LibelleExtraction() { return *libelleExtraction_; }
  TInfosLibelle& LibelleSelection() { return *libelleSelection_; }
  bool AvecBouton(TBoutonListe b) const;
  void SetAvecBouton(TBoutonListe b, bool avec);
  bool EstDeployee() const;
  void SetEstDeployee(bool v);
  bool EstStatistique() const;
  void SetEstStatistique(bool v);
  int32_t NombreNiveaux() const noexcept { return nombreNiveaux_; }
  void SetNombreNiveaux(int32_t n);
  int32_t NiveauCourant() const noexcept { return niveauCourant_; }
  void SetNiveauCourant(int32_t n);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool v);
  TQLFlatBoutonImage* AjouterBoutonAscenseur(bool vertical, int32_t position);
  void RetirerBoutonAscenseur(bool vertical, TQLFlatBoutonImage* bouton);
  void SetHintBoutonCle(const QString& t);
  void SetHintBoutonDeploiement(const QString& t);
  void SetHintNiveau(int32_t niveau, const QString& t);
  TBoutonEvent OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick,
      OnBoutonStatClick, OnBoutonNiveauClick;
  // A button's click, raised with the list as sender.
  void CliquerBouton(TBoutonListe b);
  void CliquerNiveau(int32_t tag);

  // The skinned list that holds an inner list (its skinned flag set), or null.
  static TQLSkinListe* ListeSkinneeDe(const TKvdCustomAbstractList* liste);
  static TQLSkinListe* SkinListeDuControle(QWidget* controle);
  static TCouleur CouleurFond(const TKvdCustomAbstractList* liste);
  static TCouleur CouleurNiveau(const TKvdCustomAbstractList* liste, int32_t niveau, int32_t nombreNiveaux = -1);
  static void CouleursListe(const TKvdCustomAbstractList* liste, TJeuxCouleurs& jeu);
  void AppliquerSkin(TQLbsSkinData* skin);
  bool EstSkinnee() const { return skinnable_.GetQLSkinData() != nullptr; }

  // ---- Sort cursors ------------------------------------------------------------------
  int32_t NombreTris() const override { return nombreTris_; }
  void SetNombreTris(int32_t n);
  TCurseurTri* CurseurTri(int32_t i);
  TCurseurTri* CurseurExistant(int32_t i) const override;
  QString GetColonneTri(int32_t i) const;
  void SetColonneTri(int32_t i, const QString& identifiant);
  QString GetLibelleTri(int32_t i) const;
  void SetLibelleTri(int32_t i, const QString& texte);
  TQLPopupMenu* MenuTris() const { return menuTris_; }
  TTrisChangesEvent SurTrierColonnes;
  TTrisChangesEvent SurInverserTri;

  // ---- Menus and hints ---------------------------------------------------------------
  TQLSkinPopupMenu* PopupMenuListe();
  void SetPopupMenuListe(TQLSkinPopupMenu* menu) { menuListe_ = menu; }
  TMenuContextuel* MenuContextuel();
  // Cell hints are offered only when set.
  bool ShowHint = false;
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;
  QString LibelleCreationCourt() const { return liste_->LibelleCreationCourt; }
  void SetLibelleCreationCourt(const QString& t) { liste_->LibelleCreationCourt = t; }
  QString LibelleCreationLong() const { return liste_->LibelleCreationLong; }
  void SetLibelleCreationLong(const QString& t) { liste_->LibelleCreationLong = t; }

  // ---- Rows dragged between lists -----------------------------------------------------
  // The private type under which a list hands its selected rows to another.
  static const char* const TypeMimeLignes;
  // source: the skinned list the rows come from (nil when they come from
  // elsewhere); point: in the inner list's coordinates.
  using TGlisserSurEvent = std::function<bool(TQLSkinListe* cible, TQLSkinListe* source, QPoint point)>;
  using TDeposerEvent = std::function<void(TQLSkinListe* cible, TQLSkinListe* source, QPoint point)>;
  using TFinGlisserEvent = std::function<void(TQLSkinListe* source, TQLSkinListe* cible, bool depose)>;
  // Drags the selected data rows; returns once they were dropped or let go.
  Qt::DropAction GlisserLignes(Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction);
  // The data rows a drag carries; none for data of another kind.
  static std::vector<uint32_t> LignesGlissees(const QMimeData* donnees);
  // What a drag of the selected data rows carries (the caller owns it).
  QMimeData* DonneesLignesSelectionnees() const;
  // Unset, rows are refused.
  TGlisserSurEvent OnDragOver;
  TDeposerEvent OnDragDrop;
  TFinGlisserEvent OnEndDrag;
  // Qt paints every widget through its backing store, so the flag changes no
  // drawing; screens that clear it keep their intent.
  bool DoubleBuffered() const noexcept { return doubleTampon_; }
  void SetDoubleBuffered(bool actif) noexcept { doubleTampon_ = actif; }

  // ---- What the relays and the cursors call back --------------------------------------
  void AvantRelais(TRelais r);
  void ApresRelais(TRelais r);
  void CouleursFantome(TCouleur& fond, TCouleur& texte) const;
  TKvdStringList* ListeTriee() const override { return liste_; }
  int32_t LargeurBande() const override { return bande_->width(); }
  void DefilerUneColonne(bool versLaFin) override;
  void SignalerTri(bool inverser, TypeTrisChanges tris) override;
  void ApresNotification() override;

 protected:
  // For lists that hold another kind of inner list.
  TQLSkinListe(QWidget* parent, TKvdStringList* liste);
  VT_EVENEMENTS_QT(resize, paint);
  bool eventFilter(QObject* objet, QEvent* e) override;
  virtual TCouleur CouleurLigneCreation() const { return clBlanc; }
  virtual TCouleur CouleurTexteListe() const { return liste_->CouleurTexteCreation(); }

 private:
  void Construire();
  void AppliquerCouleurs(const TJeuxCouleurs& jeu, TCouleur creation);
  void RecolorerDecorations(const TJeuxCouleurs& vers);
  void ActualiserCompteurs();
  void ActualiserBulle(QMouseEvent* e);
  void OublierBulle();
  bool MenuContextuelDemande(QContextMenuEvent* e);
  bool GlisserDeposer(QEvent* e);
  void ReconstruireMenuTris();
  void Cliquer(uint32_t ligne, Qt::KeyboardModifiers mods);
  void CliquerBande(int32_t x);
  QImage ImageRecoloree(const char* nom) const;

  TKvdStringList* liste_ = nullptr;
  QWidget* bande_ = nullptr;
  TQLAscenseurVListe* ascV_ = nullptr;
  TQLAscenseurHListe* ascH_ = nullptr;
  std::unique_ptr<TInfosLibelle> libelleExtraction_;
  std::unique_ptr<TInfosLibelle> libelleSelection_;
  QPointer<TCurseurTri> curseurs_[2];
  QPointer<TQLPopupMenu> menuTris_;
  QPointer<TQLSkinPopupMenu> menuListe_;
  std::unique_ptr<TMenuContextuel> menuContextuel_;
  int32_t nombreTris_ = 2;
  int32_t nombreNiveaux_ = 0;
  int32_t niveauCourant_ = 0;
  QString colonneCliquee_;
  TListCoord derniereBulle_{0, 0};
  bool enDestruction_ = false;
  bool doubleTampon_ = true;
  bool coinArrondiFixe_ = false;
  TJeuxCouleurs jeuImages_;
};

}  // namespace vt
