#pragma once
// The owner-drawn list on which every list of the program stands. It holds
// no row: it knows how many rows there are, their heights, the column widths
// and which data rows are selected. To paint, it walks the screen's own data
// in a fixed order (save the cursors, go to the first row, advance to each
// next one, restore the cursors) and each cell is drawn from the record the
// screen made current. Only the rows that meet the paint region are walked.
//
// Rows: grid row r (0-based, fixed rows counted) holds data row
// r - FixedRows + 1; selections and searches speak in data rows, and the
// creation row, when there is one, is data row 0 (the last fixed row).

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <functional>

#include "foundation/object/Ensemble.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Liste.h"
#include "ui/lists/core/GeometrieListe.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"

class QPainter;
class QTimer;

namespace vt {

VT_EXCEPTION(EInvalidListOperation, Exception)

VT_TEXTE(Liste_RS_IndiceGrille, "Indice de grille hors limites")
VT_TEXTE(Liste_RS_ColonnesFixes, "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes")
VT_TEXTE(Liste_RS_LignesFixes, "Le nombre de lignes fixes doit être inférieur au nombre de lignes")
VT_TEXTE(Liste_RS_GrilleTropGrande, "Grille trop grande pour l'opération")

enum class TListOption : uint8_t {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goThumbTracking,
};
using TListOptions = TEnsemble<TListOption, 12>;

enum class TKvdOption : uint8_t {
  AvecMultiSelec,
  AvecCreation,
  AvecSuppression,
  AvecModification,
  SansSelection,
  AvecToggle,
  AvecDeplacement,
};
using TKvdOptions = TEnsemble<TKvdOption, 7>;

enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };
enum class TBorderStyle : uint8_t { bsNone, bsSingle };
enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

// What the user is doing with the list; column routines read it.
enum class TModeInteraction : uint8_t {
  Aucun = 0,
  SaisieCreation = 2,
  GlissementSuppression = 4,
  SaisieModification = 8,
  GlissementDeplacement = 64,
};

enum class TEtatSouris : uint8_t { Normal = 0, TailleColonne = 3, DeplacementLigne = 4, DeplacementColonne = 5 };

class TKvdCustomAbstractList : public QAbstractScrollArea {
  Q_OBJECT
 public:
  using TSelectEvent = std::function<void(TKvdCustomAbstractList*)>;
  using TRequeteEvent = std::function<bool(TKvdCustomAbstractList*, TListCoord)>;
  using TSizeEvent = std::function<void(TKvdCustomAbstractList*, int32_t)>;
  using TDeplacementEvent =
      std::function<void(TKvdCustomAbstractList*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t)>;
  using TChaineEvent = std::function<QString(TKvdCustomAbstractList*, int32_t, int32_t)>;
  using TColorEvent = std::function<void(TKvdCustomAbstractList*, TCouleur&, TCouleur&)>;
  using TParseurEvent = std::function<int32_t(TKvdCustomAbstractList*, const QString&)>;
  using TCreationEvent = std::function<bool(TKvdCustomAbstractList*)>;
  using TContinuerEditionProc =
      std::function<void(TKvdCustomAbstractList*, TListCoord, TypeToucheDeValidation, TListCoord&)>;
  using TTerminerEditionProc = std::function<void(TKvdCustomAbstractList*)>;
  using TTerminerCreationProc = std::function<bool(TKvdCustomAbstractList*)>;

  explicit TKvdCustomAbstractList(QWidget* parent = nullptr);
  ~TKvdCustomAbstractList() override;

  // ---- Properties -----------------------------------------------------------------
  // The list's measures, kept in its geometry.
#define VT_PROPRIETE_GEOMETRIE_(Nom)                  \
  int32_t Nom() const noexcept { return g_.Nom; } \
  void Set##Nom(int32_t valeur);
  VT_POUR_CHAQUE(VT_PROPRIETE_GEOMETRIE_, ColCount, RowCount, FixedCols, RightFixedCols, FixedRows, DefaultColWidth,
                 DefaultMinColWidth, DefaultRowHeight, ListLineWidth)
#undef VT_PROPRIETE_GEOMETRIE_
  TListOptions Options() const noexcept { return options_; }
  void SetOptions(TListOptions valeur);
  TKvdOptions KvdOptions() const noexcept { return kvdOptions_; }
  void SetKvdOptions(TKvdOptions valeur);
  TCouleur Color() const noexcept { return color_; }
  void SetColor(TCouleur valeur);
  TCouleur FixedColor() const noexcept { return fixedColor_; }
  void SetFixedColor(TCouleur valeur);
  TCouleur CreateColor() const noexcept { return createColor_; }
  void SetCreateColor(TCouleur valeur);
  TCreateBitmap CreateBitmap() const noexcept { return createBitmap_; }
  void SetCreateBitmap(TCreateBitmap valeur);
  TBorderStyle BorderStyle() const noexcept { return borderStyle_; }
  void SetBorderStyle(TBorderStyle valeur);
  TScrollStyle ScrollBars() const noexcept { return scrollBars_; }
  void SetScrollBars(TScrollStyle valeur);
  bool DefaulTKvdDrawing = true;
  bool Editable = true;
  bool ShowKvdHint = false;
  bool ShowKvdLigne = false;
  bool Ctl3D = true;
  int32_t VisibleColCount() const;
  int32_t VisibleRowCount() const;
  QString LibelleCreationCourt;
  QString LibelleCreationLong;

  // ---- Events (a request event not assigned allows) -------------------------------
  TSelectEvent SurSauverPointeurs;
  TRequeteEvent SurAccederAuPremier;
  TRequeteEvent SurAvancer;
  TSelectEvent SurRestaurerPointeurs;
  TSelectEvent SurAfficherInfos;
  TRequeteEvent SurRequeteSelection;
  TRequeteEvent SurRequeteSuppression;
  TRequeteEvent SurRequeteModification;
  TRequeteEvent SurRequeteCreation;
  TRequeteEvent SurRequeteDeplacement;
  TSelectEvent SurSuppression;
  // Published for screens; the list itself never raises it.
  TCreationEvent SurCreation;
  TSelectEvent SurModification;
  TDeplacementEvent SurDeplacement;
  TSelectEvent SurSelection;
  TChaineEvent SurAccederInfoFantome;
  TColorEvent SurAccederCouleursFantome;
  TParseurEvent SurParseur;
  TContinuerEditionProc SurContinuerEdition;
  TTerminerEditionProc SurTerminerEdition;
  TTerminerCreationProc SurTerminerCreation;
  TSelectEvent OnColWidthsChanged;
  TSelectEvent OnRowHeightsChanged;
  TSizeEvent SurTailleColonneChangee;
  TChaineEvent OnKvdHint;
  TSelectEvent OnClick;
  TSelectEvent OnDblClick;
  TSelectEvent OnMouseEnter;
  TSelectEvent OnMouseLeave;
  // Raised whenever the pixel offset of a one-column list changes.
  std::function<void(TKvdCustomAbstractList*, int32_t)> SurDecalageColonne;

  // ---- Geometry -------------------------------------------------------------------
  TInfosDessinListe CalculerInfosDessin() const;
  TListCoord CelluleSousPoint(int32_t x, int32_t y, const TInfosDessinListe& infos) const;
  TListCoord SourisVersCellule(int32_t x, int32_t y) const;
  void PointVersCellule(int32_t x, int32_t y, int32_t& aCol, int32_t& aRow) const;
  QRect RectangleCellules(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, bool avecTraits = true) const;
  QRect RectangleCellule(int32_t aCol, int32_t aRow) const;
  QRect RectangleCelluleEcran(int32_t aCol, int32_t aRow) const;
  int32_t LargeurColonneAffichee(int32_t i) const { return g_.LargeurColonne(i); }
  int32_t HauteurLigne(int32_t i) const { return g_.HauteurLigne(i); }
  void SetLargeurColonneAffichee(int32_t i, int32_t largeur);
  void SetHauteurLigne(int32_t i, int32_t hauteur);
  const TGeometrieListe& Geometrie() const noexcept { return g_; }
  // The picture of the creation row for a kind (cbIndicators: the left arrow;
  // droite: the right one), drawn once; a null image for cbNone and for a
  // custom picture the owner has not given.
  QImage ImageCreation(bool droite = false) const;
  // The width the creation row needs to show its short caption whole, with
  // its margins and the creation pictures.
  int32_t LargeurLibelleCreation() const;
  QImage ImagePersonnalisee;
  // The painter of the paint in progress (null outside a paint): cell routines draw with it.
  QPainter* Canvas() const noexcept { return canvas_; }

  // ---- Invalidation ---------------------------------------------------------------
  void InvaliderRectangle(int32_t gauche, int32_t haut, int32_t droite, int32_t bas);
  void InvaliderCellule(int32_t aCol, int32_t aRow);
  void InvaliderLigne(int32_t aRow);
  void InvaliderColonne(int32_t aCol);
  void InvaliderListe();

  // ---- Selection (data-row numbers) ----------------------------------------------
  int32_t NombreSelections() const noexcept { return selection_.Count(); }
  uint32_t LigneSelectionnee(int32_t i) const;
  bool EstSelectionnee(uint32_t n) const { return selection_.Contains(n); }
  bool AjouterSelection(uint32_t n) { return selection_.Add(n); }
  bool RetirerSelection(uint32_t n) { return selection_.Remove(n); }
  void ViderSelection() { selection_.Clear(); }
  const TEnsembleCardinal& Selection() const noexcept { return selection_; }
  void AppliquerSelection(const TEnsembleCardinal& nouvelle);
  void NotifierSelection();
  void SelectionnerLigne(TListCoord cellule);
  void ViderSelectionEtNotifier();
  void AfficherSelection();

  // ---- Current cell ---------------------------------------------------------------
  TListCoord Courante() const noexcept { return courante_; }
  TListCoord Ancre() const noexcept { return ancre_; }
  void DeplacerCourante(int32_t aCol, int32_t aRow, bool deplacerAncre);
  void FocaliserCellule(int32_t aCol, int32_t aRow, bool deplacerAncre);

  // ---- Skin colours (stored and answered only while skinned) --------------------
  bool Skinnee() const noexcept { return skinnee_; }
  void SetSkinnee(bool valeur);
  TCouleur CouleurSelection() const;
  void SetCouleurSelection(TCouleur c);
  TCouleur CouleurFondListe() const;
  void SetCouleurFondListe(TCouleur c);
  TCouleur CouleurTraits() const;
  void SetCouleurTraits(TCouleur c);
  TCouleur CouleurTraitsFixes() const;
  void SetCouleurTraitsFixes(TCouleur c);
  TCouleur CouleurTexteFixe() const;
  void SetCouleurTexteFixe(TCouleur c);
  TCouleur CouleurTexteCreation() const;
  void SetCouleurTexteCreation(TCouleur c);

  void ActiverBulles(bool actif);

  // ---- State read by column routines and owners ----------------------------------
  TModeInteraction ModeInteraction() const noexcept { return mode_; }
  bool PremiereSaisie() const noexcept { return premiereSaisie_; }
  bool SuppressionParClavier() const noexcept { return suppressionParClavier_; }
  // The Delete key's deletion of the selected rows, for a command that stands
  // for the key; false when no row is selected or the list deletes none there.
  bool SupprimerCommeAuClavier();
  TEtatSouris EtatSouris() const noexcept { return etatSouris_; }
  int32_t ColonneGauche() const noexcept { return g_.ColonneGauche; }
  int32_t LigneHaut() const noexcept { return g_.LigneHaut; }
  int32_t ColonneDecalage() const noexcept { return g_.ColonneDecalage; }
  QString TexteRecherche() const { return texteRecherche_; }
  // The clock of the type-ahead search, in milliseconds (a monotonic one by default).
  std::function<int64_t()> Horloge;

  // ---- Scrolling ------------------------------------------------------------------
  void DeplacerHautGauche(int32_t aCol, int32_t aRow);
  void SetColonneGauche(int32_t aCol);
  void SetLigneHaut(int32_t aRow);
  void AmenerEnVue(TListCoord cellule);
  TListCoord CalculerHautGaucheMax(TListCoord cellule, const TInfosDessinListe& infos) const {
    return g_.CalculerHautGaucheMax(cellule, infos);
  }
  void MettreAJourAscenseurs();
  void MettreAJourPositionAscenseurs();
  bool AscenseurVisible(bool vertical) const;
  void SetColonneDecalage(int32_t d);
  // A scroll-bar request on one axis (what the bars' actions come down to).
  void MessageDefilement(bool vertical, TMessageDefilement message, int32_t position = 0);

  // ---- Overridable operations -----------------------------------------------------
  virtual bool EstEditable() const;
  virtual bool PeutSelectionner(TListCoord cellule);
  virtual bool PeutSupprimer(TListCoord cellule);
  virtual bool PeutDeplacer(TListCoord cellule);
  virtual bool PeutModifier(TListCoord cellule);
  virtual bool PeutCreer(TListCoord cellule);
  virtual bool DeclencherCreation();
  virtual void DeclencherModification();
  virtual void DeclencherSuppression();
  virtual void DeclencherDeplacement(Qt::MouseButton bouton, Qt::KeyboardModifiers etat, int32_t x, int32_t y);
  virtual bool AccepteTouche(int key, Qt::KeyboardModifiers etat) { return true; }
  virtual void ContinuerEdition(TListCoord cellule, TypeToucheDeValidation toucheFinale, TListCoord& offset) = 0;
  virtual void TerminerEdition() = 0;
  virtual bool TerminerCreation() = 0;
  virtual void EditerCellule(TInfoColonne* colonne, int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale,
                             bool& continuer) = 0;
  void ContinuerEditionParDefaut(TListCoord cellule, TypeToucheDeValidation toucheFinale, TListCoord& offset) const;

 protected:
  virtual void DrawCell(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) = 0;
  // A title that spans every title row of the column (drawn with the last
  // one): no line is drawn between its rows.
  virtual bool TitreSurLignesFixes(int32_t aCol) const { return false; }
  virtual bool SelectCell(int32_t aCol, int32_t aRow) { return true; }
  virtual void ColWidthsChanged();
  virtual void RowHeightsChanged();
  virtual void PreTopLeftChanged(TListCoord ancien, TListCoord nouveau) {}
  virtual void TopLeftChanged() {}
  virtual void ColumnMoved(int32_t de, int32_t vers) = 0;
  virtual void RowMoved(int32_t de, int32_t vers) {}
  virtual void RowCountChanged() = 0;
  virtual void SizeChanged(int32_t ancienColCount, int32_t ancienRowCount) {}

  // Qt.
  bool event(QEvent* e) override;
  VT_EVENEMENTS_QT(paint, resize);
  void scrollContentsBy(int dx, int dy) override {}
  VT_EVENEMENTS_QT(wheel, keyPress, focusIn, focusOut, enter, leave);
  bool viewportEvent(QEvent* e) override;

  void RedimensionnerMatrice(int32_t colCount, int32_t rowCount);
  void ReinitialiserPosition();
  void FaireDefilerFenetre(TListCoord ancien, TListCoord nouveau);
  void TraiterTouche(QKeyEvent* e);
  void TraiterCaractere(const QString& texte);
  // The walk of the list after a keyboard move (steps shared by keys and type-ahead).
  void TerminerDeplacementClavier(int32_t nouvelleLigne, TListCoord nouveauHautGauche, TListCoord nouvelleCourante,
                                  bool deplacement, bool viderRecherche, bool ancreToujours,
                                  Qt::KeyboardModifiers etat);
  int32_t LigneDepart() const;
  // Column sizing and row or column moving with the mouse.
  bool TestTailleColonne(int32_t x, int32_t y, const TInfosDessinListe& infos);
  void DebuterDeplacement(TListCoord cellule, const TInfosDessinListe& infos);
  void SuivreSouris(int32_t x, int32_t y);
  void TerminerSouris(int32_t x, int32_t y);
  // Where the line of a row or column move is drawn (5 pixels across).
  QRect RectangleLigneDeplacement(const TInfosDessinListe& infos) const;
  void DessinerLibelleCreation(QPainter& p, const TInfosDessinListe& infos);

  TGeometrieListe g_;
  TListOptions options_;
  TKvdOptions kvdOptions_;
  TCouleur color_ = 0xFF000005;
  TCouleur fixedColor_ = 0xFF00000F;
  TCouleur createColor_ = 0x00FFFF80;
  TCreateBitmap createBitmap_ = TCreateBitmap::cbIndicators;
  TBorderStyle borderStyle_ = TBorderStyle::bsSingle;
  TScrollStyle scrollBars_ = TScrollStyle::ssBoth;
  TEnsembleCardinal selection_;
  TListCoord courante_;
  TListCoord ancre_;
  TModeInteraction mode_ = TModeInteraction::Aucun;
  bool premiereSaisie_ = false;
  bool suppressionParClavier_ = false;
  bool appelEditeur_ = false;
  TEtatSouris etatSouris_ = TEtatSouris::Normal;
  int32_t indexTaille_ = 0;
  int32_t positionTaille_ = 0;
  int32_t decalageTaille_ = 0;
  int32_t indexDeplacement_ = 0;
  int32_t positionDeplacement_ = 0;
  bool ligneTailleVisible_ = false;
  bool ligneDeplacementVisible_ = false;
  bool enMiseAJourAscenseurs_ = false;
  // The ghost window shown by this list (drag) and the title bubble.
  bool fantomeVisible_ = false;
  bool bulleOuverte_ = false;
  // The cell an entry is about to open on, painted white.
  TListCoord celluleBlanche_{-1, -1};
  QString texteRecherche_;
  int64_t instantTouche_ = 0;
  bool skinnee_ = false;
  TCouleur coulSelection_ = 0xFF00000D;
  TCouleur coulFond_ = 0xFF000005;
  TCouleur coulTraits_ = 0xC0C0C0;
  TCouleur coulTraitsFixes_ = 0;
  TCouleur coulTexteFixe_ = 0;
  TCouleur coulTexteCreation_ = 0;
  bool bullesSuspendues_ = false;
  bool showHintMemorise_ = false;
  QPainter* canvas_ = nullptr;
  QElapsedTimer chrono_;
};

}  // namespace vt
