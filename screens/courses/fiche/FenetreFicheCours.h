#pragma once
// The course sheet window: a small frameless window, always on top, that
// shows the courses of the program's sheet record (FicheCours) with a head
// and one list per rubric kind (the subject row, teachers, groupings,
// diplomas, TD groups, options, rooms). It follows the record and never
// chooses courses itself. One instance, made on first show and hidden, never
// freed, until the program stops.
//
// Rows are removed by dragging them out of the window (or with Delete); a
// row let go over a zoomed timetable or a weekly planning is shown there
// instead. The extended view adds one week editor per row; while a block is
// dragged on a grid each row shows why the candidate place is a problem.

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "screens/courses/rules/EditionLignesFiche.h"
#include "screens/courses/rules/EnteteFiche.h"
#include "screens/courses/rules/MarquesDiagnostic.h"
#include "screens/courses/rules/RetraitRessourcesCours.h"
#include "ui/lists/labels/LibellesRessources.h"

class QLabel;
class QToolButton;

namespace vt {

inline const TChaineRessource FicheCours_SupConstMatieres2{"SupConstMatières2", "Matières"};
inline const TChaineRessource FicheCours_SupConstEnseignants1{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource FicheCours_SupConstRegroupements1{"SupConstRegroupements1", "Regroupements"};
inline const TChaineRessource FicheCours_SupConstDiplomes2{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource& FicheCours_SupConstTd2 = SupConstTd2;
inline const TChaineRessource FicheCours_SupConstOptions1{"SupConstOptions1", "Options"};
inline const TChaineRessource FicheCours_SupConstSalles1{"SupConstSalles1", "Salles"};
// The names of the sheet's seven lists, by rubric kind.
inline const TChaineRessource* const NomsListesFiche[7] = {
    &FicheCours_SupConstMatieres2, &FicheCours_SupConstEnseignants1, &FicheCours_SupConstRegroupements1,
    &FicheCours_SupConstDiplomes2, &FicheCours_SupConstTd2,          &FicheCours_SupConstOptions1,
    &FicheCours_SupConstSalles1};
VT_TEXTE(EcrFicheCoursModificationImpossible, "Modification impossible")
VT_TEXTE(EcrFicheCoursHintDemandeReservation, "Une demande de réservation de salle est associée à ce cours")
VT_TEXTE(EcrFicheCoursModificationImposs, "Modification impossible")
// The key of the grids' refusal (ui/grid/week/PlacementGrille.h), with the sheet's own default.
inline const TChaineRessource FenetreFicheCours_SupRessourceSuppressionImpossibleDroitUtilisateur{
    "SupRessourceSuppressionImpossibleDroitUtilisateur", "Vous n'avez pas le droit de retirer cette ressource du cours."};
VT_TEXTE(EcrFicheCoursAucuneSemaineATraiter,
         "Les cours sélectionnés n'ont aucune semaine autorisée parmi les semaines à traiter : leurs ressources "
         "ne se modifient que sur ces semaines. Donnez d'abord ses semaines au cours (un cours dont les semaines "
         "sont à renseigner n'en a aucune), ou changez les semaines à traiter.")
VT_TEXTE(EcrFicheCoursModificationDroitUtilisateur,
         "Vous n'avez pas le droit de modifier les cours : seules leurs salles peuvent être changées.")
VT_TEXTE(EcrFicheCoursSallesCoursProtegesDroitUtilisateur,
         "Vous n'avez pas le droit de gérer les salles des cours protégés.")
VT_TEXTE(EcrFicheCoursEnvoyerMessageAlerte, "Envoyer un message d'alerte")
VT_TEXTE(SupConstEnvoyerUnSMS, "Envoyer un SMS")
VT_TEXTE(EcrFicheCoursMemoPostit, "Mémo du cours")
VT_TEXTE(SupConstEtendre_la_fiche3, "Étendre la fiche")
VT_TEXTE(EcrFicheCoursReduireFiche, "Réduire la fiche")
VT_TEXTE(EcrFicheCoursHintMontrerLegende, "Montrer la légende")
VT_TEXTE(EcrFicheCoursHintMasquerLegende, "Masquer la légende")

class TBlocDeplacement;
class TQLSkinCustomDomaine;
class TRubrique;
class TQLPopupMenu;
class TMenuContextuel;
class TQLMListe;
class TQLMultiListes;

// The legend window that explains the sheet's colours and signs belongs to
// the resource screens: shown beside the sheet's bounds (screen
// coordinates) and hidden through this port; empty, the button only toggles.
struct TypePortLegendeFicheCours {
  std::function<void(const QRect& fiche)> Afficher;
  std::function<void()> Masquer;
};
TypePortLegendeFicheCours& PortLegendeFicheCours();

// The messages to the people of the sheet's courses belong to the mail layer:
// the alert mail of the ✉ button and the text message of the SMS button.
struct TypePortMessagesFicheCours {
  std::function<void()> Alerte;
  std::function<void()> SMS;
};
TypePortMessagesFicheCours& PortMessagesFicheCours();

class TFicheCours : public QWidget {
  Q_OBJECT
 public:
  static constexpr int NombreListes = 7;
  static constexpr int Marge = 14;

  // The one window; nullptr before the first show unless creer.
  static TFicheCours* Instance(bool creer);
  // Made a tool window of the main window: above it, and below the dialogs
  // it opens. Before, the sheet stayed above every window and covered a
  // dialog's buttons (the calculator's "Lancer le calcul"), which the
  // dialog's modality then kept it from being moved off. Its place and
  // shown state are kept.
  void Rattacher(QWidget* fenetrePrincipale);

  // Head and lists from the sheet record.
  void Charger();
  // The block dragged on a grid (none: nullptr); the rows' markers follow it.
  void SetBlocDeplacement(std::unique_ptr<TypeDeplacementFiche> deplacement);
  const TypeDeplacementFiche* Deplacement() const noexcept { return deplacement_.get(); }
  bool Etendue() const noexcept { return etendue_; }
  void BasculerEtendue();

  QLabel* Titre() const noexcept { return titre_; }
  QLabel* Periode() const noexcept { return periode_; }
  QLabel* Placement() const noexcept { return placement_; }
  // One list per rubric kind in one panel; row 0 of each is its creation row.
  TQLMultiListes* MultiListes() const noexcept { return multi_; }
  TQLMListe* Liste(int kind) const;
  // The text of row `ligne` of a kind (2 for the first rubric).
  QString TexteLigne(int kind, int ligne) const;
  // The week editor of row `ligne` of a kind (2 for the first rubric) in
  // the extended view; nullptr otherwise.
  TQLSkinCustomDomaine* EditeurLigne(int kind, int ligne) const;
  QToolButton* BoutonFermer() const noexcept { return boutonFermer_; }
  // Its cross and Escape: hidden, and kept hidden at the next selections.
  void FermerParLePlanificateur();
  QToolButton* BoutonEtendre() const noexcept { return boutonEtendre_; }
  QToolButton* BoutonMemo() const noexcept { return boutonMemo_; }
  QToolButton* BoutonLegende() const noexcept { return boutonLegende_; }
  // The mark of a room request attached to the single course shown.
  QLabel* MarqueReservation() const noexcept { return reservation_; }
  bool LegendeAffichee() const noexcept { return legende_; }
  void BasculerLegende();
  // The block commands of the main menu, taken once from the shared
  // catalogue on the first right click; nullptr before it.
  TQLPopupMenu* Menu() const noexcept { return menu_; }
  const TypeEnteteFiche& Entete() const noexcept { return entete_; }
  // The markers shown on row `ligne` (1 for the first rubric) of a kind.
  std::vector<TypeMarqueFiche> MarquesLigne(int kind, int ligne) const;

  // The selected rows of a kind as ranks in that kind (the creation row left out).
  std::vector<uint32_t> RangsSelectionnes(int kind) const;
  // Removal of the selected rows of a kind: through the course editing
  // unless the user may not; a drag that ends on the sheet removes nothing.
  // A drag that ends over a zoomed timetable's or weekly planning's grid is
  // theirs first: they show the row `ligne` (1 for the first rubric).
  void RetirerSelection(int kind, bool parGlisser, const QPoint& finGlisser, int ligne = 0);
  // A row being dragged out (kind and row, 1 for the first rubric); -1 none.
  int GenreGlisse() const noexcept { return glisse_ ? listeGlisser_ : -1; }
  // Where a dragged row is, and the ghost's text colour there.
  TZoneGlisserFiche ZoneGlisser(const QPoint& ecran) const;
  uint32_t CouleurFantome(const QPoint& ecran) const;
  // Whether the rows of a kind may be changed now (display, rights, weeks);
  // a double click on row `ligne` of it (0 the creation row) changes it.
  RefusLigneFiche RefusLigne(int kind) const;
  void ModifierLigne(int kind, int ligne);
  // The one selected resource row of the sheet; nullptr when none or several.
  const TRubrique* RubriqueSelectionnee() const;
  // Every selected resource row of the sheet, list by list.
  std::vector<const TRubrique*> RubriquesSelectionnees() const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  explicit TFicheCours(QWidget* parent = nullptr);
  ~TFicheCours() override;
  friend void LibererFicheCours();
  void RemplirListe(int kind);
  // A block replacing a resource leaves the sheet's people and memo alone.
  void ActualiserRemplacement();
  void RemplirListes();
  // The selected rows kept across a reload: by their resource when some
  // selected row has one, else by their place in their list.
  struct TSelectionFiche {
    std::vector<uint32_t> ressources;
    std::vector<std::pair<int, int>> lignes;
  };
  TSelectionFiche SelectionCourante() const;
  void RetablirSelection(const TSelectionFiche& selection);
  void RemplirEditeurs(int kind);
  void PlacerEditeurs(int kind);
  // A row's hint (`ligne` 1 for the first rubric): its name and what the
  // candidate place does to it, or its markers' meanings.
  QString HintLigne(int kind, uint32_t colonne, uint32_t ligne, QString& nomCol) const;
  void CommencerGlisser(int kind, const QPoint& ecran);
  void SuivreGlisser(const QPoint& ecran);
  bool DeposerSurGrilles(int kind, int ligne, const QPoint& ecran) const;
  void AjusterTaille();
  void SelectionnerSeule(int kind, int ligne);
  void ModifierSemainesLigne(int kind, int ligne, const TQLSkinCustomDomaine& editeur);

  QLabel* titre_ = nullptr;
  QLabel* etat_ = nullptr;
  QLabel* protection_ = nullptr;
  QLabel* reservation_ = nullptr;
  QLabel* periode_ = nullptr;
  QLabel* placement_ = nullptr;
  QToolButton* boutonFermer_ = nullptr;
  QToolButton* boutonEtendre_ = nullptr;
  QToolButton* boutonMemo_ = nullptr;
  QToolButton* boutonMail_ = nullptr;
  QToolButton* boutonSMS_ = nullptr;
  QToolButton* boutonLegende_ = nullptr;
  TQLPopupMenu* menu_ = nullptr;
  std::unique_ptr<TMenuContextuel> menuContextuel_;
  bool legende_ = false;
  TQLMultiListes* multi_ = nullptr;
  // The resource of each rubric row as last loaded, for the selection kept
  // across a reload.
  std::array<std::vector<uint32_t>, NombreListes> ressourcesLignes_{};
  TypeEnteteFiche entete_;
  std::unique_ptr<TypeDeplacementFiche> deplacement_;
  bool etendue_ = false;
  QPoint origineDeplacement_;
  QPoint debutGlisser_;
  int listeGlisser_ = -1;
  // The row pressed (1 for the first rubric), and whether it is being dragged.
  int ligneGlisser_ = 0;
  bool glisse_ = false;
  // A change of weeks asks questions; the editors' notifications during it are ignored.
  bool modificationSemaines_ = false;
};

// The window shown for the sheet: hidden instead when the sheet holds no
// course and masquerSiVide; moved off `zone` (screen coordinates) when it
// covers it, beside `grille` (the zone's timetable) where the screen leaves
// room, else beside the zone. A hidden window stays hidden once the planner
// closed it, and while another window holds him (a modal one, the
// failures' search).
void AfficherFicheCoursHorsZone(bool masquerSiVide, const QRect& zone, const QRect& grille = QRect());
void AfficherFicheCours(bool masquerSiVide);
// The courses menu's entry: the planner asks for the sheet, closed or not.
void RouvrirFicheCours();
void MasquerFicheCours();
// Reloaded when it exists; a hidden window stays hidden.
void ActualiserFicheCours();
// After a modal window closed: shown again when the sheet holds courses, the
// window is enabled and the current display works with the sheet.
void ReafficherFicheCours();
// The window freed, as the application stops: it lives outside any parent,
// and a refresh after the application is gone must find none to draw.
void LibererFicheCours();
// What the sheet reads of a grid's moving block at its candidate place.
TypeDeplacementFiche DeplacementDuBloc(const TBlocDeplacement& bloc);
// What stands in the way of the course at the block's candidate place, as
// the sheet's rows tell it (their markers' and labels' hints), each once:
// what the question before a forced placement names.
std::vector<std::string> RaisonsDuBloc(const TBlocDeplacement& bloc);
// The grid's notice: the block shown or moved, or none any more. The sheet
// keeps no block: what it reads of the candidate is taken at each notice,
// the diagnosis when its rows ask.
void SuivreBlocDeplacement(TBlocDeplacement* bloc);

}  // namespace vt
