#pragma once
// The column class the teacher, diploma, group and room lists share: its
// plain methods are the cell drawings and in-place edits more than one of
// those lists uses (code, name, headcount, owner, family, visibility,
// publication, long label, maximum hours), with the diploma and room ones.
// A list's own column class derives from it and picks, by column number,
// which routine its slots call:
//
//   void ModifierCellule(TInfoModificationCellule& m) override {
//     switch (NumeroColonne) { case 2: ModifierCode(m); break; case 3: ModifierNom(m); break; ... }
//   }
//
// Every routine works on the current row: the list has positioned the row's
// display link and its resource, and RessourceEnSaisie holds the resource's
// values, or those typed so far on the creation line.

#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ressources/TableRessources.h"
#include "foundation/text/Textes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

class TFicheListeRessource;
class TKvdCustomAbstractList;
class TQLSkinListe;

// A cell of the list's viewport in screen coordinates, where the pickers
// and entries opened over it are placed.
QRect CelluleEcran(TKvdCustomAbstractList* liste, const QRect& cellule);

// How the list asks a column to change a cell, copied back after the routine.
struct TInfoModificationCellule {
  int32_t Colonne = 0;  // display position
  int32_t Ligne = 0;    // list row
  // In true: go on to the next column of the edit order; a routine sets it
  // false to keep the cell in edition, true when the value changed.
  bool Avancer = true;
  // The chain goes on to the next cell.
  bool Continuer = true;
  // The column is the list's sort column: sorted again when the chain ends.
  bool Retrier = false;
  // In: the key that ended the entry before; out: the key that ended this
  // cell's entry, which the list's walk steps by. An entry routine that
  // left it as it came in left the refusal's "no key" of the cell before
  // to the next one, and the walk reopened the same cell after every key.
  TypeToucheDeValidation Touche = TypeToucheDeValidation::tvRetour;
};

class TInfoColonneVTListeRessource : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTListeRessource(const TypeChaineCourte30& identifiant, int32_t largeur, const QString& libelle,
                               uint8_t numero, TFicheListeRessource* fiche);
  // The column of place `numero` in the identifier table of the list's kind
  // (the fiche's Sorte), changed in place when `modifiable`.
  TInfoColonneVTListeRessource(TFicheListeRessource* fiche, uint8_t numero, int32_t largeur, const QString& hint,
                               bool modifiable);
  ~TInfoColonneVTListeRessource() override;

  // The list's call turned into a TInfoModificationCellule for
  // ModifierCellule; the re-sort when the chain stops on the sort column.
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;
  bool EstModifiable() const override { return Modifiable && ModifiableParColonne; }

  // The index of the column's identifier in its list kind's table.
  uint8_t NumeroColonne = 0;
  // The column's catalogue entry as it was at declaration.
  TypeDefinitionColonne Definition{};
  bool ModifiableParColonne = true;
  TFicheListeRessource* Fiche = nullptr;

 private:
  // False once the column is destroyed: an entry's loop may see a command
  // declare the list's columns again (the settings window reloads the
  // current list as it closes), and the change then reads nothing of it.
  std::shared_ptr<bool> vivante_ = std::make_shared<bool>(true);

 public:

  // ---- Shared modifications ---------------------------------------------------------
  // On the creation line the code only goes to the record being entered.
  void ModifierCode(TInfoModificationCellule& m);
  void ModifierNom(TInfoModificationCellule& m);
  void ModifierEffectif(TInfoModificationCellule& m);
  void ModifierProprietaire(TInfoModificationCellule& m);
  void ModifierFamille(TInfoModificationCellule& m);
  void BasculerVisibilite(TInfoModificationCellule& m);
  void BasculerPublication(TInfoModificationCellule& m);
  void ModifierLibelleLong(TInfoModificationCellule& m);
  void ModifierMaxHeures(TInfoModificationCellule& m, bool parJour);
  // Diplomas.
  void BasculerHorsEnseignement(TInfoModificationCellule& m);
  void BasculerLiensSelonEleves(TInfoModificationCellule& m);
  // A diploma's calendar (asked first when it has contributions by period)
  // and its cursus, picked in the selection dialog.
  void ModifierCalendrier(TInfoModificationCellule& m);
  void ModifierCursus(TInfoModificationCellule& m);
  // Rooms.
  void ModifierProtection(TInfoModificationCellule& m);
  void ModifierSite(TInfoModificationCellule& m);
  void ModifierNombreSalles(TInfoModificationCellule& m);
  void ModifierEmailResponsable(TInfoModificationCellule& m);

  // ---- Shared drawings --------------------------------------------------------------
  // The name and the code typed so far on the creation line.
  void DessinerNomLigneCreation(const QRect& rect);
  void DessinerCodeLigneCreation(const QRect& rect);
  // The creation line of the lists that take a code (column 1) and a name
  // (column 2) on it; a list whose line takes more draws its own.
  void DessinerLigneCreation(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  // The code; a TD or option in italics, moved right, with its partition's
  // colour square.
  void DessinerCode(const QRect& rect, TListKvdDrawState etat);
  // The resource's pending occupation values computed first.
  void DessinerTexteRessource(const QRect& rect, TListKvdDrawState etat, const QString& texte,
                              Qt::Alignment alignement = Qt::AlignLeft);
  void DessinerHorsEnseignement(const QRect& rect, TListKvdDrawState etat);
  // The weeks of presence of the row's resource: a week editor of the
  // presence display's pool laid over the cell, for the first visible rows.
  void DessinerPresence(int32_t aRow, const QRect& rect);
  // The months and weeks over the presence column (a title row's cell).
  void DessinerEntetePresence(const QRect& rect);
  // The title in bold: the catalogue's long title when it fits, else the short.
  void DessinerTitreColonne(const QRect& rect);
  // A title with a button of the frame on its last title row.
  void DessinerTitreAvecBouton(int32_t aRow, const QRect& rect, uint8_t bouton);
  // The family column's title beside the frame's family button.
  void DessinerTitreFamilleAvecBouton(const QRect& rect, uint8_t genreFamille, Qt::Alignment alignement = Qt::AlignLeft);
  // Whether the point (list coordinates) lies in the 15 leftmost pixels of the cell.
  static bool ClicDansZoneDeploiement(const QRect& cellule, const QPoint& point);
  // The mark drawn in that zone of a row that can show what it holds: open
  // while it shows it.
  void DessinerMarqueDeploiement(const QRect& cellule, bool ouvert);
  // The press that started the edit fell in the deploy zone of a row's cell
  // (not on the creation line): the chain ends there and `basculer` shows or
  // hides what the row's resource holds; when it did, the list sorted again
  // by `trier` unless its sort `tri` is the display order, and refreshed.
  // False, nothing done, for a press elsewhere.
  bool BasculerSiZoneDeploiement(TInfoModificationCellule& m, bool (*basculer)(uint32_t), TypeListeTriee tri,
                                 void (*trier)(uint8_t, bool, bool));

 protected:
  // Chooses the routine by column number.
  virtual void ModifierCellule(TInfoModificationCellule&) {}
  // The entry is on the creation line.
  bool EnCreation() const;
  // The current resource is closed to the user: Continuer false, and the
  // message, with a warning box, on the first cell of the chain.
  bool RefuserSiProtegee(TInfoModificationCellule& m);
  // The cell's rectangle in the list.
  QRect Cellule(const TInfoModificationCellule& m) const;
  // The maximum-hours picker over the cell, for a resource or a subject
  // alike: the places the chosen row stores; none without a choice (closed
  // without one, Continuer is false).
  std::optional<uint32_t> ChoisirMaxHeures(TInfoModificationCellule& m, bool parJour);
  // After a change accepted by the service.
  void Reussir(TInfoModificationCellule& m, bool actualiser);
  // A code or name the service refused: silent for lack of rights, else
  // the message and the cell stays in edition.
  void RefuserSaisie(TInfoModificationCellule& m, const std::string& message);
  // An inline text; false when the entry was cancelled (Continuer then false).
  bool SaisirTexte(TInfoModificationCellule& m, QString& texte, int32_t longueur);
  // Any entry over the cell, run in its own loop: what `saisie` gives
  // (whether the entry is kept), or false with Continuer false when the
  // column went meanwhile with its list; the change must then read nothing
  // of the column and return.
  bool SaisirDansCellule(TInfoModificationCellule& m, const std::function<bool()>& saisie);
  // The number typed in a number cell (spaces removed, an empty cell 0); a
  // text that is not one is refused in words giving the numbers from
  // `minimum` to `maximum`, a number above `maximum` with the maximum, and
  // the cell stays in edition. The caller checks the minimum.
  std::optional<uint32_t> LireNombreCellule(TInfoModificationCellule& m, const QString& texte, uint32_t minimum,
                                            uint32_t maximum);
};

// Beeps (the toolkit's beep).
void BipListeRessource();

// The resource of the row a list column is drawing or changing (the resource
// table's current record, 0 none), and its record (zeroed without one).
uint32_t RessourceLigneListe();
TypeRessourceXi LireRessourceLigneListe();
// The identifier of column `numero` of the list sort `sorte`; empty beyond it.
QString IdentifiantColonneDeLaSorte(uint8_t sorte, uint8_t numero);
// The family the lists show for the kind (a `TypeGenreFamilles`; its place
// among the kind's families from 1, 0 none).
uint32_t FamilleAfficheeListes(uint8_t genreFamille);
// The family cell's text: the current item's rubrics in that family, empty
// when the lists show none for the kind.
QString TexteFamilleAfficheeListes(uint8_t genreFamille);
// The name of the display the main window shows, empty until the shell
// answers: a list beside the timetable or a components display behaves
// otherwise.
std::string NomAffichageListes();
// The identifier column's hint, "Identifiant unique de l'<genre>": every
// resource list words it alike but for the name of its kind.
QString HintIdentifiantUnique(const std::string& genre);
// Whether the group's row shows one of `membres` under it (the group's link
// to it unfolded); the group's own link, to itself, is none of them.
bool MembreDuGroupeDeploye(uint32_t groupe, const std::vector<uint32_t>& membres);
// The rows given (data rows from 1; 0 or less is none) selected alone in the
// list, as a list frame selects the rows its genre kept.
void SelectionnerSeulesLignes(TQLSkinListe& liste, const std::vector<int32_t>& lignes);
// The key button of a list's title bar opens the column editor on the
// list's kind `sorte` (not while a row is being entered); `apres` once it
// closes, for the list to take its columns again. Its hint:
inline const TChaineRessource ListeRessource_PersonnaliserColonnes{"SupConstPersonnaliserLesColonnesDeLaListe",
                                                                  "Personnaliser les colonnes de la liste"};
void BrancherEditeurColonnes(TQLSkinListe& liste, uint8_t sorte, std::function<void()> apres);
// The last title row of a list, above its creation line when it has one: a
// title spread over the title rows is drawn there alone.
int32_t DerniereLigneDeTitre(const TKvdCustomAbstractList& liste);

// A TD group or option as the lists show a part under its diploma or group:
// its partition's colour square at `carre` (none without a partition), then
// `texte` in italics from `retrait` pixels into the cell, ended by "…" where
// the cell is too narrow for it.
void DessinerPartieEnRetrait(QPainter& p, const QRect& rect, const TypeRessourceXi& r, const QRect& carre,
                             int32_t retrait, const QString& texte);
// What of `texte` a part set `retrait` pixels into a cell `largeur` wide
// shows in the list's font `police`: the whole text, or its start ended by "…".
QString TexteDePartieEnRetrait(const QFont& police, int32_t largeur, int32_t retrait, const QString& texte);

// The family column's title: the name of the family the lists show for the
// kind (`genreFamille`, a `TypeGenreFamilles`), "Famille" when none is, in bold.
void DessinerTitreFamille(QPainter& p, const QRect& zone, uint32_t familleAffichee, uint8_t genreFamille,
                          Qt::Alignment alignement = Qt::AlignLeft);

}  // namespace vt
