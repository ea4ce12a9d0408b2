#pragma once
// The week-domain editor: one line with a label (and the count of chosen
// weeks), an optional value field, the row of week cells with the marks its
// host asks for, the months under it and, in the period modes, the period
// markers above it; a button with a menu and a lock button on the right.
// The rules (selection, layout, months, markers) are domain/weeks'; the
// widgets here paint them and turn mouse events into them.
//
// Pointer capture is Qt's own during a press; the confinement of a drag is a
// clamp of the position read from the events; a hidden pointer is the blank
// cursor. The ghost window's timer runs on the clock it is given.

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "domain/weeks/GeometrieSemaines.h"
#include "domain/weeks/SelectionSemaines.h"
#include "ui/toolkit/forms/Horloge.h"
#include "ui/toolkit/legacy/FormesPatience.h"
#include "ui/toolkit/legacy/Panneau.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/Skinnable.h"

class QLineEdit;

namespace vt {

class TQLSkinCustomDomaine;
class TQLFlatBoutonImage;
class TQLPopupMenu;

enum TOptionCustomDomaine : uint8_t { Ocd_Nombres = 1, Ocd_Rect3d = 2, Ocd_Textes = 4 };
using TypeOptionCustomDomaine = uint8_t;
enum TTraitementCouleur : uint8_t { Tc_Originale, Tc_Contrastee, Tc_Correspondante };

using TNotificationDomaine = std::function<void(QObject* sender)>;
using TCelluleMouseMoveEvent = std::function<void(QObject* sender, int32_t cellule)>;
using TChaineEvent = std::function<std::string(QObject* sender, int32_t cellule)>;
using TColorCellEvent = std::function<TCouleur(QObject* sender, int32_t cellule)>;
using TRequetePeriodeDomaineEvent = std::function<bool(QObject* sender, int32_t semaine)>;
using TPeriodeDomaineEvent = std::function<void(QObject* sender, int32_t semaine)>;
using TModificationPeriodeDomaineEvent = std::function<void(QObject* sender, int32_t avant, int32_t apres)>;
using TSuppressionPeriodeDomaineEvent = std::function<void(QObject* sender, int32_t semaine, bool agrandirPrecedent)>;

// A timer that asks a clock whether its interval has run: the widget's own
// timer polls it, and tests move the clock and call Verifier.
class TMinuterieHorloge : public QObject {
  Q_OBJECT
 public:
  TMinuterieHorloge(QObject* parent, THorloge horloge);
  void Demarrer(uint64_t intervalleMs);
  void Arreter();
  bool Actif() const noexcept { return actif_; }
  // Fires when the interval has run since the start or the last firing.
  void Verifier();
  std::function<void()> SurTic;

 private:
  THorloge horloge_;
  QTimer minuterie_;
  uint64_t depart_ = 0, intervalle_ = 0;
  bool actif_ = false;
};

// The row of week cells.
class TQLSkinCustomPanelDomaine : public TKvdPanel {
  Q_OBJECT
 public:
  explicit TQLSkinCustomPanelDomaine(TQLSkinCustomDomaine* editeur);
  TCellulesSemaines Cellules() const;
  int32_t CelluleDeX(int32_t x) const { return Cellules().CelluleDeX(x); }
  QRect RectCellule(int32_t s) const;
  int32_t CelluleSurvolee() const noexcept { return survolee_; }
  const TSelectionSemaines& Selection() const noexcept { return selection_; }
  // The confinement of the drag in progress (empty when none).
  QRect Confinement() const noexcept { return confinement_; }

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease, mouseDoubleClick, leave);

 private:
  void PeindreCellule(QPainter& p, int32_t i);
  void PeindreSurlignage(QPainter& p, int32_t i);
  QPoint Confiner(QPoint p) const;
  void Survoler(int32_t s);
  TQLSkinCustomDomaine* editeur_;
  TSelectionSemaines selection_;
  int32_t survolee_ = -1;
  QRect confinement_;
};

// The months under the row.
class TQLSkinMoisDomaine : public TKvdPanel {
  Q_OBJECT
 public:
  explicit TQLSkinMoisDomaine(TQLSkinCustomDomaine* editeur);
  TGeometrieMois Geometrie() const;

 protected:
  VT_EVENEMENTS_QT(paint, mousePress, mouseMove, mouseRelease);

 private:
  TQLSkinCustomDomaine* editeur_;
  TSelectionMois selection_;
  QRect confinement_;
};

// A period marker: a triangle above the week where a period starts.
class TQLSkinPeriodeDomaine : public QWidget {
  Q_OBJECT
 public:
  TQLSkinPeriodeDomaine(QWidget* parent, int32_t numero, TQLSkinCustomDomaine* editeur);
  int32_t Numero() const noexcept { return numero_; }
  int32_t Semaine() const noexcept { return semaine_; }
  void SetSemaine(int32_t s);
  void Placer();
  int32_t Largeur() const noexcept { return largeur_; }
  void SetLargeur(int32_t l) { largeur_ = l; }
  int32_t DecalageSaisie = 0;
  int32_t SemaineInitiale = 0;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  TQLSkinCustomDomaine* editeur_;
  int32_t numero_;
  int32_t semaine_ = 0;
  int32_t largeur_ = 0;
};

// A skin gives the month colour, the unselected colour and the period
// button's picture; without one of its own the editor takes its nearest
// skinned parent's before it first paints.
class TQLSkinCustomDomaine : public QWidget, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinCustomDomaine(QWidget* parent = nullptr, THorloge horloge = HorlogeSysteme());
  ~TQLSkinCustomDomaine() override;

  TQLFlatBoutonImage* BoutonPeriode() const noexcept { return bouton_; }

  // ---- Properties ----
  TypeModeEditionCustomDomaine ModeEdition() const noexcept { return mode_; }
  void SetModeEdition(TypeModeEditionCustomDomaine mode);
  bool AfficherTotal() const noexcept { return afficherTotal_; }
  void SetAfficherTotal(bool b);
  bool CellHint() const noexcept { return cellHint_; }
  void SetCellHint(bool b) { cellHint_ = b; }
  const std::string& Libelle() const noexcept { return libelle_; }
  void SetLibelle(const std::string& texte);
  bool LibelleEditable() const noexcept { return libelleEditable_; }
  void SetLibelleEditable(bool b);
  int32_t LongueurMaxLibelle() const noexcept { return longueurMaxLibelle_; }
  void SetLongueurMaxLibelle(int32_t n);
  int32_t NombreSemaines() const noexcept { return nombre_; }
  void SetNombreSemaines(int32_t n);
  TDateTime DatePremierJour() const noexcept { return premierJour_; }
  TDateTime DateDernierJour() const noexcept { return dernierJour_; }
  // Short dates (dd/mm/yyyy); an empty text means today, respectively the
  // first day + 7N - 1.
  void SetPremierJour(const std::string& texte);
  void SetDernierJour(const std::string& texte);
  void SetDatePremierJour(TDateTime date);
  bool InfosMois() const noexcept { return infosMois_; }
  void SetInfosMois(bool b);
  bool InfosSemaines() const noexcept { return infosSemaines_; }
  void SetInfosSemaines(bool b);
  bool InfosPeriodes() const noexcept { return infosPeriodes_; }
  void SetInfosPeriodes(bool b);
  bool SemainesCalendaires() const noexcept { return semainesCalendaires_; }
  void SetSemainesCalendaires(bool b);
  bool SeparateursMois() const noexcept { return separateursMois_; }
  void SetSeparateursMois(bool b);
  bool EditionDomaine() const noexcept { return editionDomaine_; }
  void SetEditionDomaine(bool b);
  bool EditionValeur() const noexcept { return editionValeur_; }
  void SetEditionValeur(bool b);
  int32_t Valeur() const noexcept { return valeur_; }
  void SetValeur(int32_t n);
  int32_t ValeurMinimale() const noexcept { return valeurMin_; }
  void SetValeurMinimale(int32_t n);
  int32_t ValeurMaximale() const noexcept { return valeurMax_; }
  void SetValeurMaximale(int32_t n);
  bool ValeurEditable() const noexcept { return vt::ValeurEditable(valeurMin_, valeurMax_); }
  const std::string& Caption() const noexcept { return caption_; }
  TypeOptionCustomDomaine Options() const noexcept { return options_; }
  void SetOptions(TypeOptionCustomDomaine o);
  bool Sur1Chiffre() const noexcept { return sur1Chiffre_; }
  void SetSur1Chiffre(bool b);
  const std::string& TexteDomaine() const noexcept { return texteDomaine_; }
  void SetTexteDomaine(const std::string& t);
  int32_t LeftDomaine() const noexcept { return leftDomaine_; }
  void SetLeftDomaine(int32_t l);
  bool WithDrag() const noexcept { return withDrag_; }
  void SetWithDrag(bool b) { withDrag_ = b; }
  bool GriserSiInerte() const noexcept { return griserSiInerte_; }
  void SetGriserSiInerte(bool b);
  bool FeriesSurCroixSouples() const noexcept { return feriesSurCroixSouples_; }
  void SetFeriesSurCroixSouples(bool b);
  bool AvecCouleursParametrables() const noexcept { return couleursParametrables_; }
  void SetAvecCouleursParametrables(bool b);
  bool AvecSuppressionPeriodeSurDblClick() const noexcept { return suppressionSurDblClick_; }
  void SetAvecSuppressionPeriodeSurDblClick(bool b) { suppressionSurDblClick_ = b; }
  bool EncadreNombreSemaines() const noexcept { return encadre_; }
  void SetEncadreNombreSemaines(bool b) { encadre_ = b; }
  // The panel's two bevels, none at creation, drawn at the editor's edge.
  TBiseau BevelInner() const noexcept { return biseauInterieur_; }
  void SetBevelInner(TBiseau b);
  TBiseau BevelOuter() const noexcept { return biseauExterieur_; }
  void SetBevelOuter(TBiseau b);
  bool AffectationEnCours() const noexcept { return affectation_; }
  void SetAffectationEnCours(bool b) { affectation_ = b; }
  Qt::Alignment Alignment() const noexcept { return alignement_; }
  void SetAlignment(Qt::Alignment a);
  // Lock pictures are drawn in the row, unless the host gives the colours.
  virtual bool VerrousVisibles() const { return !couleursParametrables_; }

  uint16_t StylePoliceFerie() const noexcept { return stylePoliceFerie_; }
  void SetStylePoliceFerie(uint16_t s);
  TCouleur CouleurPoliceFerie() const noexcept { return couleurPoliceFerie_; }
  void SetCouleurPoliceFerie(TCouleur c);
  TTraitementCouleur TraitementCouleurPoliceFerie() const noexcept { return traitementFerie_; }
  void SetTraitementCouleurPoliceFerie(TTraitementCouleur t);
  TCouleur CouleurFondMois() const noexcept { return couleurFondMois_; }
  void SetCouleurFondMois(TCouleur c);
  TCouleur CouleurMoisSelection() const noexcept { return couleurMoisSelection_; }
  void SetCouleurMoisSelection(TCouleur c);
  TCouleur CouleurFond() const noexcept { return couleurFond_; }
  void SetCouleurFond(TCouleur c);
  TCouleur CouleurInerte() const noexcept { return couleurInerte_; }
  void SetCouleurInerte(TCouleur c) { couleurInerte_ = c; }
  TCouleur CouleurSelection() const noexcept { return couleurSelection_; }
  void SetCouleurSelection(TCouleur c);
  TCouleur CouleurNonSelection() const noexcept { return couleurNonSelection_; }
  void SetCouleurNonSelection(TCouleur c);
  // The platform colour: the two cell colours follow it until set on their own.
  TCouleur Color() const noexcept { return couleur_; }
  void SetColor(TCouleur c);

  QFont FontLibelle, FontValeur, FontInfosPeriodes, FontNombres;
  const QFont& FontInfosMois() const noexcept { return fontInfosMois_; }
  void SetFontInfosMois(const QFont& f);

  // ---- Week sets (weeks 1 to 52) ----
  const TypeDomaineHebdomadaire& Domaine() const noexcept { return domaine_; }
  void SetDomaine(const TypeDomaineHebdomadaire& d);
  void SetDomaineRestreint(const TypeDomaineHebdomadaire& d);
  TypeDomaineHebdomadaire DomaineEffectif() const noexcept;
  const TypeDomaineHebdomadaire& DomaineActif() const noexcept { return actif_; }
  void SetDomaineActif(const TypeDomaineHebdomadaire& d);
  TypeEnsembleMois MoisSelectionnes() const noexcept { return moisSelectionnes_; }
  void SetMoisSelectionnes(TypeEnsembleMois m);
  const TypeDomaineHebdomadaire& DomainePeriodes() const noexcept { return periodes_; }
  void SetDomainePeriodes(const TypeDomaineHebdomadaire& d);
#define VT_ENSEMBLE_MARQUE(Nom, membre)                                                     \
  const TypeDomaineHebdomadaire& Nom() const noexcept { return membre; }                    \
  void Set##Nom(const TypeDomaineHebdomadaire& d) { ChangerMarque(membre, d); }
  VT_ENSEMBLE_MARQUE(DomaineSecondaire, secondaire_)
  VT_ENSEMBLE_MARQUE(DomaineFond, fond_)
  VT_ENSEMBLE_MARQUE(DomaineNumerote, numerote_)
  VT_ENSEMBLE_MARQUE(DomaineCroix, croix_)
  VT_ENSEMBLE_MARQUE(DomaineCroixSouple, croixSouple_)
  VT_ENSEMBLE_MARQUE(DomaineFerie, ferie_)
  VT_ENSEMBLE_MARQUE(DomaineVerrouille, verrouille_)
  VT_ENSEMBLE_MARQUE(DomaineMarque, marque_)
  VT_ENSEMBLE_MARQUE(DomaineMarqueS, marqueS_)
  // Weeks a screen points at for a moment (framed in the highlight colour
  // over whatever else the cell shows), chosen or not.
  VT_ENSEMBLE_MARQUE(DomaineSurligne, surligne_)
#undef VT_ENSEMBLE_MARQUE

  // ---- Current editor of a stack, button and lock ----
  bool EstCourant() const noexcept { return courant_; }
  void SetCourant(bool b);
  bool BoutonLarge() const noexcept { return static_cast<bool>(SurAccederTexteBouton); }
  void SetFournisseurTexteBouton(std::function<void(QObject*)> fournisseur);
  void SetSurClickBouton(std::function<void(QObject*)> f);
  void SetSurClickVerrou(std::function<void(QObject*)> f);
  std::string TexteBouton();
  std::string TexteBoutonCourant;
  TQLPopupMenu* MenuBouton() const noexcept { return menu_; }
  void ClickBouton();
  void ClickVerrou();

  // ---- Periods ----
  // The list position of the period holding week s (0 for the first).
  int32_t PeriodeDeSemaine(int32_t s) const;
  const std::vector<TQLSkinPeriodeDomaine*>& Marqueurs() const noexcept { return marqueurs_; }
  TCouleur CouleurPeriodeSemaine(int32_t s) const;
  void DoubleClicPeriode(int32_t semaine, bool surMarqueur, int32_t numeroMarqueur);

  // ---- Value ----
  // The value entry as the value field confirms it: OnClick and the
  // pre-modification event have run when the field took the focus.
  void ConfirmerSaisieValeur(const std::string& texte);
  // Opens the value entry on the current value, wholly selected, as a
  // click in the field, Tab into it or a key typed in it once an entry is
  // over does.
  void OuvrirSaisieValeur();
  // The value entry left open in an editor, confirmed with its text as a
  // Return would; false when none is open. A press elsewhere on the week
  // editors (a row, a month strip, a row's button) ends it so, rather than
  // leaving it open behind the change it starts, which would then show the
  // old value over the typed one.
  static bool TerminerSaisieValeurOuverte();
  QLineEdit* ChampValeur() const noexcept { return champValeur_; }
  QLineEdit* ChampLibelle() const noexcept { return champLibelle_; }

  // ---- Layout and parts ----
  int32_t HauteurMois() const;
  void Disposer();
  const TDispositionEditeur& Disposition() const noexcept { return disposition_; }
  TQLSkinCustomPanelDomaine* Rangee() const noexcept { return rangee_; }
  TQLSkinMoisDomaine* BandeMois() const noexcept { return mois_; }
  TGraphicPanel* PanneauLibelle() const noexcept { return panneauLibelle_; }
  TGraphicPanel* PanneauBouton() const noexcept { return panneauBouton_; }
  TGraphicPanel* PanneauVerrou() const noexcept { return panneauVerrou_; }
  TGraphicPanel* BandePeriodes() const noexcept { return bandePeriodes_; }
  // The week label: its calendar number with SemainesCalendaires, else s.
  std::string LibelleSemaine(int32_t s) const;
  void Invalider();

  // The ghost window over a week, shown when its timer has run.
  void MontrerFantome(int32_t s, QPoint ecran);
  void CacherFantome();
  TMinuterieHorloge& MinuterieFantome() noexcept { return *minuterieFantome_; }

  // ---- Events ----
  std::function<void(QObject*)> OnClick;
  TNotificationDomaine SurPreModificationDomaine, SurPostModificationDomaine, SurModificationLibelle,
      SurSaisieValeurHorsInterval;
  TCelluleMouseMoveEvent SurCelluleMouseMove, OnDblClick;
  TChaineEvent SurAccederInfoFantome, SurAccederValeurCellule;
  TColorCellEvent SurCouleurCelluleInerte, SurCouleurCelluleActive;
  std::function<TCouleur(QObject*, int32_t)> SurAccederCouleurPeriode;
  std::function<std::string(QObject*, int32_t)> SurAccederNomPeriode, SurAccederAbreviationPeriode;
  TRequetePeriodeDomaineEvent SurRequeteCreationPeriode, SurRequeteModificationPeriode,
      SurRequeteSuppressionPeriode;
  TPeriodeDomaineEvent SurCreationPeriode, SurSelectionPeriode;
  TModificationPeriodeDomaineEvent SurModificationPeriode;
  TSuppressionPeriodeDomaineEvent SurSuppressionPeriode;
  std::function<void(QObject*)> SurAccederTexteBouton, SurClickBouton, SurClickVerrou;

 protected:
  VT_EVENEMENTS_QT(resize, change, paint);
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  friend class TQLSkinCustomPanelDomaine;
  void AppliquerSkin(TQLbsSkinData* skin);
  friend class TQLSkinMoisDomaine;
  void ChangerMarque(TypeDomaineHebdomadaire& membre, const TypeDomaineHebdomadaire& d);
  // Sets the chosen weeks from a gesture, without events.
  void AppliquerDomaine(const TypeDomaineHebdomadaire& d);
  void RecalculerMois();
  void ReconstruireMarqueurs();
  void PeindreLibelle(TGraphicPanel* p);
  void PeindreBouton(TGraphicPanel* p);
  void PeindreBandePeriodes(TGraphicPanel* p);
  void PeindreNumeros(TGraphicPanel* p);
  void Notifier(const TNotificationDomaine& e) {
    if (e) e(this);
  }
  void SupprimerPeriode(int32_t semaine, bool agrandirPrecedent);
  void CreerPeriode(int32_t semaine);
  bool Requete(const TRequetePeriodeDomaineEvent& e, int32_t semaine) { return !e || e(this, semaine); }
  void GlisserMarqueur(QMouseEvent* e, int32_t etape);

  TypeModeEditionCustomDomaine mode_ = meDomaine;
  bool afficherTotal_ = false, cellHint_ = false, libelleEditable_ = false;
  std::string libelle_, caption_, texteDomaine_;
  int32_t longueurMaxLibelle_ = 15;
  int32_t nombre_ = 52;
  TDateTime premierJour_ = 0, dernierJour_ = 0;
  bool infosMois_ = false, infosSemaines_ = true, infosPeriodes_ = true, semainesCalendaires_ = false;
  bool separateursMois_ = false, editionDomaine_ = true, editionValeur_ = false;
  int32_t valeur_ = 0, valeurMin_ = 1, valeurMax_ = 52;
  TypeOptionCustomDomaine options_ = Ocd_Rect3d;
  bool sur1Chiffre_ = false;
  int32_t leftDomaine_ = -1;
  bool withDrag_ = true, griserSiInerte_ = true, feriesSurCroixSouples_ = true, couleursParametrables_ = false;
  bool suppressionSurDblClick_ = false, encadre_ = false, affectation_ = false, courant_ = false;
  TBiseau biseauInterieur_ = TBiseau::Aucun, biseauExterieur_ = TBiseau::Aucun;
  Qt::Alignment alignement_ = Qt::AlignHCenter;
  uint16_t stylePoliceFerie_ = 5;
  TCouleur couleurPoliceFerie_ = clRouge;
  TTraitementCouleur traitementFerie_ = Tc_Contrastee;
  TCouleur couleurFondMois_ = clBtnFace, couleurMoisSelection_ = clBtnFace, couleurFond_ = clBtnFace,
           couleurInerte_ = clBtnFace, couleurSelection_ = clBtnFace, couleurNonSelection_ = clBtnFace,
           couleur_ = clBtnFace;
  bool selectionExplicite_ = false, nonSelectionExplicite_ = false;
  QFont fontInfosMois_;

  TypeDomaineHebdomadaire domaine_, actif_ = DomainePlein, periodes_;
  TypeDomaineHebdomadaire secondaire_, fond_, numerote_, croix_, croixSouple_, ferie_, verrouille_, marque_, marqueS_;
  TypeDomaineHebdomadaire surligne_;
  TypeEnsembleMois moisSelectionnes_ = 0;

  TDispositionEditeur disposition_;
  TGraphicPanel* panneauLibelle_ = nullptr;
  QLineEdit* champLibelle_ = nullptr;
  QLineEdit* champValeur_ = nullptr;
  TQLSkinCustomPanelDomaine* rangee_ = nullptr;
  TQLSkinMoisDomaine* mois_ = nullptr;
  TGraphicPanel* bandePeriodes_ = nullptr;
  TGraphicPanel* bandeNumeros_ = nullptr;
  TGraphicPanel* panneauBouton_ = nullptr;
  TQLFlatBoutonImage* bouton_ = nullptr;
  TGraphicPanel* panneauVerrou_ = nullptr;
  TQLFlatBoutonImage* boutonVerrou_ = nullptr;
  TQLPopupMenu* menu_ = nullptr;
  std::vector<TQLSkinPeriodeDomaine*> marqueurs_;
  std::vector<TKvdPanel*> nomsPeriodes_;
  TQLSkinPeriodeDomaine* marqueurSaisi_ = nullptr;
  QRect confinementMarqueur_;
  TMinuterieHorloge* minuterieFantome_ = nullptr;
  bool enDisposition_ = false;
  // The button that opened the value entry is still down.
  bool pressionOuverture_ = false;
};

// The editor that owns the ghost window now, if any.
TQLSkinCustomDomaine* EditeurDuFantome();

}  // namespace vt
