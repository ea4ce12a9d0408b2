#pragma once
// The preview of an import: a grid of the first lines of the source as the
// reader cut them, one column per field of the file, each header naming the
// field it feeds; a cell shows its text in black, in italic red when the
// field's check changed or refused it, in bold red when the whole line is
// refused, on grey when no field takes its column. Hovering a marked cell
// shows its hint: the title in bold, the reason below. A click on a header
// opens the menu of the kind's fields.
//
// The manual import screen and the automatic teacher import window share
// these three parts:
//
//   TGrilleApercuImport grille;
//   grille.Definir(&run.Cellules, lignes, colonnes, [&](int32_t p) { return donnee->ChercherChampParPosition(GIE_Import, 0, p); });
//   TMenuChoixColonne menu(liste);           // every importable kind's fields
//   menu.MontrerDonnee(donnee->Type);
//   QObject::connect(&grille, &TGrilleApercuImport::TitreClique, ...);   // menu.Ouvrir(...)

#include <QMenu>
#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "exchange/files/ChampsImportExport.h"
#include "exchange/importchecks/ImportEnCours.h"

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

// The preview's cells as a table model: the cells themselves stay in the
// run that read them.
class TModeleApercuImport : public QAbstractTableModel {
  Q_OBJECT
 public:
  using TChampDePosition = std::function<const TChampImportExport*(int32_t position)>;
  explicit TModeleApercuImport(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  void Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes, TChampDePosition champ);
  int rowCount(const QModelIndex& = {}) const override { return lignes_; }
  int columnCount(const QModelIndex& = {}) const override { return colonnes_; }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // What a cell shows: the cell stored, or an empty one; "not imported"
  // from the mapping when nothing was stored.
  TEntreeJournalImport Cellule(int32_t ligne, int32_t colonne) const;
  bool ColonneImportee(int32_t colonne) const;
  // The header's text: the field's label ("* " before a mandatory one), or
  // the text of a column no field takes.
  QString Titre(int32_t colonne) const;
  // A password column is shown masked, its hint reduced to the check's reason.
  bool ColonneMasquee(int32_t colonne) const;
  QString Bulle(int32_t ligne, int32_t colonne) const;

 private:
  const TCellulesImport* cellules_ = nullptr;
  int32_t lignes_ = 0, colonnes_ = 0;
  TChampDePosition champ_;
};

class TGrilleApercuImport : public QTableView {
  Q_OBJECT
 public:
  explicit TGrilleApercuImport(QWidget* parent = nullptr);
  // The grid rebuilt: lines from 1, columns from 1 (position in the file).
  void Definir(const TCellulesImport* cellules, int32_t lignes, int32_t colonnes,
               TModeleApercuImport::TChampDePosition champ);
  TModeleApercuImport* Modele() const noexcept { return modele_; }
  TBulleErreurImport* BulleErreur() const noexcept { return bulle_; }
  // The hint of the cell at a point of the viewport, shown or hidden.
  void MontrerBulle(const QPoint& pointViewport);
  // The point of the screen just below the header of a column (from 1).
  QPoint SousLeTitre(int32_t colonne) const;

 signals:
  // A click on the header of a column (from 1), not the end of a resize.
  void TitreClique(int32_t colonne);

 protected:
  bool viewportEvent(QEvent* e) override;

 private:
  TModeleApercuImport* modele_;
  TBulleErreurImport* bulle_;
  QPoint derniereCellule_{-1, -1};
  bool redimensionne_ = false;
};

// The menu of a column: "do not import", then the fields of the kind shown,
// "* " before the mandatory ones. An item's number is the kind times 256
// plus the field's identifier (0 for "do not import").
class TMenuChoixColonne : public QMenu {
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

}  // namespace vt
