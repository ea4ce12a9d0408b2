#pragma once
// The preview of an import: the program's skinned list under a title row,
// the first lines of the source as the reader cut them, one column per field
// of the file, each title naming the field it feeds; a cell shows its text in
// black, in italic red when the field's check changed or refused it, in bold
// red when the whole line is refused, on the list's own background when no
// field takes its column. Hovering a marked cell shows its hint: the title in
// bold, the reason below. A click on a title opens the menu of the kind's
// fields.
//
// The manual import screen and the automatic teacher import window share
// these three parts:
//
//   TGrilleApercuImport grille;
//   grille.Definir(&run.Cellules, lignes, colonnes, [&](int32_t p) { return donnee->ChercherChampParPosition(GIE_Import, 0, p); });
//   TMenuChoixColonne menu(liste);           // every importable kind's fields
//   menu.MontrerDonnee(donnee->Type);
//   RelierMenuAuxTitres(grille, menu, [&](int32_t colonne, int32_t numero) { ... });

#include <QColor>
#include <QFont>
#include <QMenu>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "exchange/files/ChampsImportExport.h"
#include "exchange/importchecks/ImportEnCours.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {

VT_TEXTE(SupImportExportChampIgnore, "Ne pas importer")

// The grid's hint: a title in bold and, after the first line break, a body
// in the normal font, each wrapped within the widest a hint may be.
class TBulleErreurImport : public QWidget {
  Q_OBJECT
 public:
  explicit TBulleErreurImport(QWidget* parent = nullptr);
  // The text split at its first CR LF (or LF): without one, all of it is the title.
  void DefinirTexte(const QString& texte);
  const QString& Titre() const noexcept { return titre_; }
  const QString& Corps() const noexcept { return corps_; }
  // The rectangle the two texts need within that width: the wider plus 6
  // pixels, both heights plus 4.
  QSize TailleTexte(int32_t largeurMax) const;
  static constexpr int32_t LargeurMax = 300;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString titre_, corps_;
};

// What the preview's cells show, lines and columns from 0: the cells
// themselves stay in the run that read them.
class TContenuApercuImport {
 public:
  using TChampDePosition = std::function<const TChampImportExport*(int32_t position)>;

  void Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes, TChampDePosition champ);
  int32_t NombreLignes() const noexcept { return lignes_; }
  int32_t NombreColonnes() const noexcept { return colonnes_; }

  // What a cell shows: the cell stored, or an empty one; "not imported"
  // from the mapping when nothing was stored.
  TEntreeJournalImport Cellule(int32_t ligne, int32_t colonne) const;
  bool ColonneImportee(int32_t colonne) const;
  // The title's text: the field's label ("* " before a mandatory one), or
  // the text of a column no field takes.
  QString Titre(int32_t colonne) const;
  // A password column is shown masked, its hint reduced to the check's reason.
  bool ColonneMasquee(int32_t colonne) const;
  QString Bulle(int32_t ligne, int32_t colonne) const;
  // The text drawn, its ink and its font (the list's font made bold or
  // italic); a cell not imported lies on the list's background.
  QString Texte(int32_t ligne, int32_t colonne) const;
  QColor Encre(int32_t ligne, int32_t colonne) const;
  QFont Police(int32_t ligne, int32_t colonne, QFont base = QFont()) const;
  bool SurFondListe(int32_t ligne, int32_t colonne) const { return Cellule(ligne, colonne).Genre == 1; }

 private:
  const TCellulesImport* cellules_ = nullptr;
  int32_t lignes_ = 0, colonnes_ = 0;
  TChampDePosition champ_;
};

class TGrilleApercuImport : public TQLSkinListe {
  Q_OBJECT
 public:
  explicit TGrilleApercuImport(QWidget* parent = nullptr);
  // The grid rebuilt: lines from 1, columns from 1 (position in the file).
  void Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
               TContenuApercuImport::TChampDePosition champ);
  const TContenuApercuImport& Contenu() const noexcept { return contenu_; }
  TBulleErreurImport* BulleErreur() const noexcept { return bulle_; }
  // The background of a cell as drawn: the list's for a column not imported.
  QColor Fond(int32_t ligne, int32_t colonne) const;
  // The rectangle of a cell (line and column from 0) or, for line -1, of a
  // column's title, in the inner list's viewport.
  QRect RectangleCellule(int32_t ligne, int32_t colonne) const;
  // The hint of the cell at a point of the inner list's viewport, shown or hidden.
  void MontrerBulle(const QPoint& pointViewport);
  // The point of the screen just below the title of a column (from 1): the
  // top-left corner of its cell in the first line in view.
  QPoint SousLeTitre(int32_t colonne) const;
  // The column whose menu was opened (from 1), 0 when none; the next click
  // on any title opens the menu again.
  int32_t PrendreTitreOuvert();
  // The first column and line in view, kept across a new preview.
  QPoint HautGauche() const;
  void SetHautGauche(QPoint hautGauche);

 signals:
  // A click on the title of a column (from 1): not the end of a resize, nor
  // a second click on the title whose menu was just open.
  void TitreClique(int32_t colonne);

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void DessinerCellule(int32_t colonne, int32_t ligne, const QRect& rect);
  void DessinerTitre(int32_t colonne, const QRect& rect);
  void OublierBulle();

  TContenuApercuImport contenu_;
  TBulleErreurImport* bulle_;
  QPoint derniereCellule_{-1, -1};
  // The column whose menu is open or was just chosen from (from 1); 0 at
  // rest; -1 between a column resize and the next click.
  int32_t titreOuvert_ = 0;
};

// The menu of a column: "do not import", then the fields of the kind shown,
// "* " before the mandatory ones. An item's number is the kind times 256
// plus the field's identifier (0 for "do not import"). The program's skinned
// menu, in the colours of the skin the grid wears.
class TMenuChoixColonne : public TQLSkinPopupMenu {
  Q_OBJECT
 public:
  explicit TMenuChoixColonne(TListeDonneesImportExport& liste, QWidget* parent = nullptr);
  void MontrerDonnee(int32_t type);
  // The action of an item number, nullptr when none.
  QAction* Action(int32_t numero) const;

 signals:
  void ChampChoisi(int32_t numero);

 private:
  TListeDonneesImportExport& liste_;
};

// The menu opened just under the title clicked, in the colours of the grid's
// skin (when peutOuvrir, if given, allows it); the field chosen there goes to
// the column it was opened for through choisir(colonne from 1, item number).
void RelierMenuAuxTitres(TGrilleApercuImport& grille, TMenuChoixColonne& menu,
                         std::function<void(int32_t colonne, int32_t numero)> choisir,
                         std::function<bool()> peutOuvrir = nullptr);

}  // namespace vt
