#pragma once
// The frame every resource list of the main window is built on (teachers,
// diplomas, groups, rooms): a title panel over a skinned list whose rows are
// the display links of one resource kind in their display order, the
// creation line, the title buttons that sit over title cells (family,
// yearly and period occupation), the type-ahead search, rows dragged out to
// delete them, the columns' places and widths kept in the column table, and
// the list-frame interface the main window drives. A list declares its
// columns and answers its own events; the rest lies here.
//
//   class TFicheListeSalle : public TFicheListeRessource {
//     TFicheListeSalle(QWidget* p) : TFicheListeRessource(p, 7, TypeGenreRessource::Salle, 10, "FicheListeSalle") {}
//     void DeclarerColonnes() override { ... liste_->AjouterInfoColonne(new TInfoColonneVTListeSalle(...)); }
//   };

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/services/TypesNoyau.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QMouseEvent;
class QToolButton;

namespace vt {

class TChaineRessource;
class TQLSkinListe;
class TQLSkinPanelTitre;

// The small buttons a list puts over title cells.
enum class TBoutonTitre : uint8_t { Famille, OccupationAnnuelle, OccupationPeriode };
inline constexpr int32_t NombreBoutonsTitre = 3;
// The name the tabs give the timetable display (the zoomed grid beside a
// list): the lists change their deletion and students panel there.
inline constexpr const char* AffichageEmploiDuTemps = "GRILLEEDT";

class TFicheListeRessource : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  // genreListe: 3 teachers, 4 diplomas, 6 groups, 7 rooms; sorte: the list
  // kind of the column table (4, 8, 6, 10).
  TFicheListeRessource(QWidget* parent, uint8_t genreListe, TypeGenreRessource genreRessource, uint8_t sorte,
                       const char* nomObjet);
  ~TFicheListeRessource() override;

  TQLSkinListe* Liste() const noexcept { return liste_; }
  TQLSkinPanelTitre* PanelTitre() const noexcept { return titre_; }
  uint8_t Sorte() const noexcept { return sorte_; }
  TypeGenreRessource GenreRessource() const noexcept { return genreRessource_; }
  // The button of a title cell (made at once, hidden until a title places it).
  QToolButton* BoutonTitre(TBoutonTitre b) const { return boutons_[int(b)]; }
  void MasquerBoutonsTitre();
  // Puts the button in the title zone (the last title row of the cell, in
  // the list's viewport): 15 pixels below its top and 1 right of its left;
  // hidden when the column is narrower than the button. Answers the zone
  // left for the title, right of the button.
  QRect PlacerBoutonTitre(TBoutonTitre b, const QRect& zone);

  // IAffichageListe
  int32_t GenreListe() const override { return genreListe_; }
  // The display links of the selected rows.
  std::vector<uint32_t> LireSelection() const override;
  void SelectionnerElements(const std::vector<uint32_t>& liens) override;
  int32_t NombreLignesDonnees() const override;
  void SelectionnerLignes(const std::vector<int32_t>& lignes) override;
  // The row count taken again, the rows selected kept (or the retained ones
  // selected again while a refresh restores them), then SelectionChangee.
  void Actualiser(bool actualiserFiche) override;
  void Activer() override;
  void Masquer() override {}

  // The list's selection recorded for its genre, the current resource read
  // and copied into the record being entered; the sheet refreshed when asked.
  virtual void SelectionChangee(bool actualiserFiche);
  // The columns given the table's places, widths and states (unless garder),
  // the sort cursor put on the current criterion.
  virtual void InitialiserColonnes(bool garder);
  // The list's kind among the sorted lists.
  TypeListeTriee ListeTriee() const;
  // The display link of data row `ligne` (from 1) positioned with its
  // resource; false past the last row. A list of another table positions
  // its own row.
  virtual bool PositionnerLigne(int32_t ligne) const;
  // Before a cell of data row `ligne` (from 1) is changed: the row
  // positioned and the record being entered taken from its resource, so
  // that the change goes to the row's own record whatever the selection,
  // the last creation or the tables' cursors left current. False past the
  // last row.
  virtual bool PositionnerLigneModifiee(int32_t ligne);
  // The hint of a cell: the text `texte` gives for list row `ligne` (read
  // with the tables' current records kept), when it needs more than the
  // column's width (`marge` pixels of it taken by a picture) or `toujours`.
  QString HintCellule(TQLSkinListe* s, uint32_t colonne, uint32_t ligne, const std::function<QString()>& texte,
                      int32_t marge = 0, bool toujours = false) const;
  // The list set to the display size, the zone narrowed to its width.
  void Disposer(const TDimensionsListe& dimensions, QRect& zone);
  // The resource list shown by the main window, when it is of that genre.
  static TFicheListeRessource* Courante(uint8_t genreListe);
  // The occupation menu at `point` (screen); once the choice changed, the
  // list sorted again when it is sorted on an occupation column, and the
  // display refreshed.
  void OuvrirMenuOccupation(const QPoint& point);
  // A left release over the first title row of an occupation column opens
  // the occupation menu at the title cell's corner (`e` in the viewport).
  void RelacherSouris(const QMouseEvent* e);
  // After the creation line made resource `cree`: it is extracted, so that
  // the list shows it (a display state, set in the link table itself); the
  // list sorted again by `trier`, the base marked changed, the display
  // refreshed and the record being entered emptied.
  static void MontrerRessourceCreee(uint32_t cree, void (*trier)(uint8_t, bool, bool));

 protected:
  // Declares the columns (the list is emptied before).
  virtual void DeclarerColonnes() = 0;
  // The family kind whose menu the family title button opens under itself
  // (the list refreshed after a choice or not); none: the button does nothing.
  virtual std::optional<TypeGenreFamilles> GenreFamilles() const { return std::nullopt; }
  // The sort criterion of the column numbered `numero` (itself, unless a
  // list sorts a column by another's values).
  virtual uint8_t CritereDeColonne(uint8_t numero) const { return numero; }
  // The title button column `numero` (of the list kind's table) carries, if
  // any: the occupation columns' release on their title opens their menu.
  virtual std::optional<TBoutonTitre> BoutonDeColonne(uint8_t) const { return std::nullopt; }
  // The menu of a release on a title opens under the cell, or at its top.
  bool menuSousLeTitre_ = true;
  // Activates a list with multiple selection: creation and in-place change
  // with three title rows unless `lectureSeule` (then two), deletion by
  // dragging out when `suppression`; the creation line's edit chain then
  // runs through the columns `chaine` names, in that order.
  void ActiverAvecCreation(bool lectureSeule, bool suppression, const std::vector<QString>& chaine);
  // Beside the timetable, dragging out is on whatever the right: a row let
  // go on the grid goes there, elsewhere the deletion applies its own
  // checks. The main window names a new display only once its list is
  // activated, so the name is read again when the activation is over.
  void PermettreGlissementPresDeLaGrille();
  // What every list with a creation line sets first: the title panel and
  // the list named (`nomTitre`, `nomListe`), the creation line's short and
  // long texts, one sort criterion and the hints of the cells on.
  void PreparerListeAvecCreation(const char* nomTitre, const char* nomListe, const TChaineRessource& creationCourt,
                                 const TChaineRessource& creationLong);
  void resizeEvent(QResizeEvent* e) override;
  // The deploy button of the lists whose groups unfold (diplomas, groups,
  // rooms): shown unfolded when `deploye`, its hint what a press does.
  void MontrerBoutonDeploiement(bool deploye, const TChaineRessource& masquer, const TChaineRessource& afficher);
  // A press on it where each group unfolds on its own (groups, rooms):
  // refused while a row is being entered (the button shown again by
  // `montrerBouton`); otherwise `deploye` turned over and every group of the
  // list's kind (a resource `estGroupe` accepts, current in its table) whose
  // state `deplie` tells otherwise turned over by `basculer`; the list sorted
  // again, the button shown and the display refreshed.
  void DeployerChaqueGroupe(bool& deploye, bool (*estGroupe)(), bool (*deplie)(uint32_t), bool (*basculer)(uint32_t),
                            const std::function<void()>& montrerBouton);

  TQLSkinListe* liste_;
  TQLSkinPanelTitre* titre_;

 private:
  void TrierSelonCurseur();
  void CliquerBoutonFamille();
  uint8_t genreListe_;
  TypeGenreRessource genreRessource_;
  uint8_t sorte_;
  QToolButton* boutons_[NombreBoutonsTitre] = {};
};

// The hints of a resource list: the hovered column's identifier named, and
// over a column of the list's class `Colonne` the text `hint(liste, column,
// colonne, ligne)` answers (none over another column), `colonne` and `ligne`
// the cell's place in the grid. The list asks with its cells counted from 1:
// the column from the first one, the row from the first data row.
template <class Colonne, class Liste, class Hint>
void BrancherHints(Liste* liste, Hint hint) {
  liste->SurAccederHint = [hint](Liste* s, uint32_t colonneListe, uint32_t ligneListe, QString& nomCol,
                                 int32_t&) -> QString {
    if (colonneListe < 1 || ligneListe < 1) return QString();
    const uint32_t colonne = colonneListe - 1, ligne = ligneListe + uint32_t(s->Liste()->FixedRows()) - 1;
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    auto* c = dynamic_cast<Colonne*>(s->Liste()->ColonneALaPosition(int32_t(colonne)));
    return c ? hint(s, *c, colonne, ligne) : QString();
  };
  // The screen's hint already left out a text that fits, with the room its
  // pictures and indents take: measured again on the bare text, a name cut
  // by its indent, or a hint given whatever the width, was dropped.
  liste->SurAutoriserHint = [](Liste*, uint32_t, const QString&) { return true; };
  // A list given cell hints shows them: off, they were asked for and never shown.
  liste->ShowHint = true;
}

// The occupation menu of the lists' occupation titles: what the occupation
// columns show (hour volume over the time available, rate, occupied time
// alone), the current choice ticked. Opens at `point` (screen); true when the
// choice changed (kept in the user's parameters).
bool AfficherMenuOccupation(const QPoint& point);

// The current list of that genre re-sorted (each with its arguments 0, true,
// false) when `retrier`: after an edit chain that stopped on the sort column.
void FinModificationColonne(uint8_t genreListe, bool retrier);

// The names of the creation rights as the profiles window shows them.
inline const TChaineRessource DroitNomme_CreerDesMatieres{"SupConstCreerDesMatieres", "Créer des matières"};
inline const TChaineRessource DroitNomme_CreerDesEnseignants{"SupConstCreerDesEnseignants", "Créer des enseignants"};
inline const TChaineRessource DroitNomme_CreerDesDiplomes{"SupConstCreerDesDiplomes", "Créer des diplômes"};
inline const TChaineRessource DroitNomme_CreerDesEtudiants{"SupConstCreerDesEtudiants", "Créer des étudiants"};
inline const TChaineRessource DroitNomme_CreerDesSalles{"SupconstCreerDesSalles", "Créer des salles"};
VT_TEXTE(EcrListeRessourceCreationSansDroit, "Vous n'avez pas le droit « %s » : la création est refusée.")
// A list's creation row asked by a click or a key: true with the right;
// without it the planner is told which right he lacks (a consultation
// user's click did nothing).
bool CreationPermise(bool droit, const TChaineRessource& nomDuDroit);

}  // namespace vt
