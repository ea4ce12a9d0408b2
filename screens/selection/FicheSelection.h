#pragma once
// The one pop-up list through which every screen lets the user pick:
// subjects, resources of one kind, typologies and the small reference lists.
// One form lives from the first use to the end of the program; each use
// initialises it for a genre, lets the caller declare the columns, then shows
// it modally next to the control that asked:
//
//   auto& f = TFicheSelection::Instance();
//   f.InitialiserSelection(GS_Salles, false, false, false, 0, false);
//   f.SetCaption("...");
//   f.ListeSelection()->SupprimerColonnes();
//   f.ListeSelection()->AjouterColonne("1", 140, "", TFicheSelection::ModifierCellule, MaCellule);
//   if (f.AfficherSelection(rect, f.Lignes().NombreLignesVisibles(), {}, {}, false, false) == 1) ...
//
// After a result of 1 the caller reads the selected list rows (data rows
// numbered from 1, LigneSelectionnee(1) the first) and, for genres 1 to 12,
// the rows store at those positions less one (Ligne(ligne - 1)).

#include <QPointer>
#include <QRect>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "screens/selection/rules/GenresSelection.h"
#include "screens/selection/rules/GeometrieSelection.h"
#include "screens/selection/rules/LignesSelection.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/core/ListeAbstraite.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QAction;
class QLabel;
class QMouseEvent;
class QPainter;
class QToolButton;

namespace vt {

class TQLSkinListe;
class TQLSkinCheckBox;
class TQLbsSkinButton;
class TQLPopupMenu;
class TQLSkinGroupBox;
class TQLSkinTreeControl;

// The toolkit's radio button in the colours of its skin.
class TQLSkinRadioButton : public TQLCustomRadioButton, public ISkinnable {
  Q_OBJECT
 public:
  explicit TQLSkinRadioButton(QWidget* parent = nullptr);
  void AppliquerSkin(TQLbsSkinData* skin);
  VT_ISKINNABLE_PAR(skinnable_)

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TQLCustomSkinnable skinnable_{this};
};

// What the dialog asks of the screens above it; every member has a safe
// default (the screen's available area, editors that change nothing).
struct TPortsDialogues {
  // The main window's screen rectangle.
  std::function<QRect()> FenetrePrincipale;
  // "Nouveau": opens the editor of that kind (1 typologies, 2 weightings, 3
  // civilities, 5 calendars, 6 statuses, 7 sites, 8 establishment kinds) and
  // answers the row count afterwards, or -1 when nothing was opened.
  std::function<int32_t(uint8_t genreNouveau)> Nouveau;
  // The editing context is the course creation or extraction screen.
  std::function<bool()> ContexteCreationOuExtraction;
};
TPortsDialogues& PortsDialogues();

class TFicheSelection : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  using TRoutineValidation = std::function<bool()>;
  using TRoutineRecherche = std::function<int32_t(const QString&)>;

  // The long-lived form, created at its first use.
  static TFicheSelection& Instance();
  // Frees it (the program's end, tests).
  static void Liberer();
  // Hides it when it was made; a dialog that closes takes it away with it.
  static void Masquer();
  // The form that owns a list control (its inner list or the skinned list).
  static TFicheSelection* FicheDeLaListe(const QObject* liste);
  static std::vector<uint32_t>* DonneesDeLaListe(const QObject* liste);
  // The modification callback columns declare: runs Valider.
  static void ModifierCellule(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow,
                              TypeToucheDeValidation& toucheFinale, bool& continuer);

  void InitialiserSelection(uint8_t genre, bool avecAucun, bool avecNouveau, bool pourFicheCours,
                            int32_t lignesFixes, bool filtresDeFiche);
  // 1 validated, 2 cancelled or closed, 0 refused before showing (nothing
  // to choose). `rect` is the screen rectangle of the control that asked.
  int32_t AfficherSelection(const QRect& rect, int32_t nombre, TRoutineValidation validation,
                            TRoutineRecherche recherche, bool forcer, bool lectureSeule);
  // Re-counts the rows while the dialog is open (after "Nouveau").
  void ActualiserNombreLignes(int32_t nombre, int32_t mode);
  // The size from the list's rows and columns; with adjustment the height
  // follows the rows.
  void CalculTailleFenetre(bool ajuster);

  TQLSkinListe* ListeSelection() const { return liste_; }
  TLignesSelection& Lignes() { return lignes_; }
  uint8_t Genre() const noexcept { return genre_; }
  uint8_t GenreNouveau = 0;
  bool LectureSeule() const noexcept { return lectureSeule_; }
  std::vector<uint32_t>& Donnees() { return donnees_; }
  // The open groups kept across uses; emptied when the extracted-only
  // filter is toggled.
  std::set<uint32_t>& RubriquesOuvertes() { return ouvertes_; }
  static bool CtrlALaDesactivation();

  // The parts, for the screens' tests.
  TQLSkinCheckBox* CaseExtrait() const { return extrait_; }
  TQLSkinCheckBox* CaseFiltre(TypeCaseFiltre c) const { return cases_[c]; }
  TQLSkinRadioButton* BtnTotalementLibre() const { return totalementLibre_; }
  TQLSkinRadioButton* BtnPartiellementLibre() const { return partiellementLibre_; }
  QLabel* LabelMenu() const { return labelMenu_; }
  QLabel* LabelUniquement() const { return labelUniquement_; }
  QWidget* PanelTri() const { return panelTri_; }
  // The families box of a course sheet's rooms: all the ticked sub-families
  // or at least one, and the tree of the kind's families.
  TQLSkinGroupBox* GroupBoxFamilles() const { return familles_; }
  TQLSkinRadioButton* RbToutesLesRubriques() const { return toutes_; }
  TQLSkinRadioButton* RbAuMoinsUne() const { return auMoinsUne_; }
  TQLSkinTreeControl* TreeCtrlChoixRubrique() const { return arbre_; }
  // The ticked sub-families of the tree become the genre's and the rows are
  // built again (what a click on the tree does).
  void FamillesCochees();
  QWidget* PanelCheckBox() const { return panelFiltres_; }
  TQLbsSkinButton* PanelNouveau() const { return nouveau_; }
  TQLbsSkinButton* BoutonValider() const { return valider_; }
  TQLbsSkinButton* BoutonAnnuler() const { return annuler_; }
  // The sort menu as the sort bar opens it (built afresh at each use).
  TQLPopupMenu* ConstruireMenuTri();
  // A sort menu entry's tag: 0 name, -1 code or capacity, -2 occupation,
  // -3 site, a family's position from 1.
  void ChangerLeTriDeLaSelection(int32_t tag);
  const TDispositionFiltres& Disposition() const { return disposition_; }
  // The occupation menu a click on the first column's title opens: the
  // teachers' occupation, or the hour volume of diplomas, TD and options;
  // null for the other genres.
  TQLPopupMenu* ConstruireMenuOccupation();
  // The 17 x 17 choice button that opens that menu, put one pixel inside
  // the corner of a title cell (list viewport coordinates) by the title's
  // drawing; hidden whenever the dialog is set up again. Null until placed.
  void PlacerBoutonOccupation(const QRect& cellule);
  QToolButton* BoutonOccupation() const { return boutonOccupation_; }
  // A menu entry's tag: -1 over the period, any other annual.
  void ChangerLeModeDeCalculDeOccupation(int32_t tag);
  void ChangerLeModeDeCalculDuVolumeHoraire(int32_t tag);

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objet, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  explicit TFicheSelection(QWidget* parent = nullptr);
  void Reinitialiser();
  void DisposerFiltres();
  void DisposerControles();
  void FiltreChange(TypeCaseFiltre c, bool coche);
  void ListeClic();
  void MettreAJourValider();
  // A selected data row (from 1) that may be validated.
  bool LigneChoisissable(int32_t ligne) const;
  void ValiderClic();
  void AnnulerClic();
  void NouveauClic();
  void LibelleTri();
  void ListeSourisRelachee(QMouseEvent* e);
  void ModeDeCalculChange();

  TLignesSelection lignes_;
  std::set<uint32_t> ouvertes_;
  std::vector<uint32_t> donnees_;
  TRoutineValidation validation_;
  TRoutineRecherche recherche_;
  TDispositionFiltres disposition_;
  uint8_t genre_ = 0;
  bool avecAucun_ = false, avecNouveau_ = false, pourFicheCours_ = false, filtresDeFiche_ = false;
  // The editor "Nouveau" opened takes the activation without closing the
  // dialog.
  bool nouveauEnCours_ = false;
  bool lectureSeule_ = false;
  int32_t lignesFixes_ = 0;
  bool avecRechercheGenre_ = false;

  QWidget* panelFiltres_ = nullptr;
  TQLSkinCheckBox* extrait_ = nullptr;
  QWidget* separateur1_ = nullptr;
  QWidget* separateur2_ = nullptr;
  TQLSkinRadioButton* totalementLibre_ = nullptr;
  TQLSkinRadioButton* partiellementLibre_ = nullptr;
  QLabel* labelUniquement_ = nullptr;
  TQLSkinCheckBox* cases_[CF_TypeAdequat + 1] = {};
  QWidget* panelTri_ = nullptr;
  QLabel* labelMenu_ = nullptr;
  QLabel* imageMenu_ = nullptr;
  TQLbsSkinButton* nouveau_ = nullptr;
  TQLSkinGroupBox* familles_ = nullptr;
  TQLSkinRadioButton* toutes_ = nullptr;
  TQLSkinRadioButton* auMoinsUne_ = nullptr;
  TQLSkinTreeControl* arbre_ = nullptr;
  void RemplirArbreFamilles();
  TQLSkinListe* liste_ = nullptr;
  QWidget* panelBoutons_ = nullptr;
  TQLbsSkinButton* valider_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
  TQLPopupMenu* menuTri_ = nullptr;
  TQLPopupMenu* menuOccupation_ = nullptr;
  QToolButton* boutonOccupation_ = nullptr;
  bool largeurForcee_ = false;
};

// The user's choice, read by the columns that show them: teachers'
// occupation and the hour volume of diplomas, TD and options, annual or over
// the period.
bool OccupationAnnuelle();
bool VolumeHoraireAnnuel();

// An entry of a menu of orders or modes: " " and the text, ticked when its
// tag is the current one, handing its tag over when chosen.
QAction* AjouterEntreeCochable(TQLPopupMenu* menu, const QString& texte, int32_t tag, bool coche,
                               const std::function<void(int32_t tag)>& choisir);
// A sort menu made anew in place of the one held (deleted), and the adder
// of its entries: each ticked when its tag is the current sort, sorting by
// its tag when chosen.
std::function<void(const QString& texte, int32_t tag)> NouveauMenuTri(TQLPopupMenu*& menu, QWidget* parent,
                                                                     int32_t courant,
                                                                     std::function<void(int32_t tag)> trier);

// The tick of the tick pickers, at the left of a cell: green (2) when every
// item holds the row, grey (1) when some do, nothing (0).
void DessinerCoche(QPainter& p, const QRect& cellule, uint8_t etat);

// A title cell of the pickers: the text in bold, centred.
void DessinerTitreGras(QPainter& p, const QRect& rect, const QString& texte);
// The title routine of a column whose title is its declared label.
void DessinerTitreLibelle(TKvdCustomAbstractList* liste, int32_t aCol, int32_t aRow, const QRect& rect,
                          TListKvdDrawState etat);

// A ready-made use of the dialog: one column, the rows of `genre` drawn by
// `cellule` (DessinerLigneSelection with the caller's names), shown next to
// `ancre` (screen coordinates). Answers the numbers of the chosen rows in
// selection order, headings and rows that cannot be chosen left out; empty
// when cancelled or when there was nothing to choose (the user is told).
struct TChoixDansSelection {
  uint8_t genre = 0;
  QString titre;
  QString fermer;  // the cancel button's caption; empty keeps the dialog's
  int32_t largeur = 220;
  TInfoColonneCallbacks::TProcDessin cellule = nullptr;
  bool multi = true;
  bool pourFicheCours = false;
};
std::vector<uint32_t> ChoisirDansSelection(const TChoixDansSelection& choix, const QRect& ancre);

// Draws a row of genres 1 to 7 in a cell: the heading's text in bold, or the
// article's name as `libelle` gives it, greyed when it cannot be chosen.
void DessinerLigneSelection(TKvdCustomAbstractList* liste, int32_t aRow, const QRect& rect,
                            const std::function<QString(uint32_t numero)>& libelle);

}  // namespace vt
