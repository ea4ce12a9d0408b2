#pragma once
// The ready-made pickers of small reference lists, each built on the
// selection dialog: it opens next to the control given (or over the main
// window), and answers true with the chosen row when the user validated.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace vt {

class TKvdCustomAbstractList;

// The texts the pickers list, filled by the layers that own the tables;
// each answers nothing until then.
struct TPortsSelecteurs {
  // The five period names of the current calendar.
  std::function<std::vector<QString>()> NomsPeriodes;
  // The course groupings, in order.
  std::function<std::vector<QString>()> NomsRegroupements;
  // The sites, in order (without the undefined site).
  std::function<std::vector<QString>()> NomsSites;
  // The teacher statuses, in order.
  std::function<std::vector<QString>()> NomsStatuts;
  // The number of places in a day, and the text of a length in places.
  std::function<int32_t()> PlacesParJour;
  std::function<QString(int32_t places)> LibelleHeure;
};
TPortsSelecteurs& PortsSelecteurs();

// The screen rectangle of a control (its size at its own top-left corner),
// and that of the main window.
QRect RectangleControle(const QWidget* controle);
QRect RectangleFenetrePrincipale();

// Row 0 "none", rows 1 to 5 the periods of the current calendar.
bool SelectionnerPeriode(const QWidget* controle, int32_t& ligne);
// The same over the period names given (those of another calendar).
bool SelectionnerPeriodeParmi(const QWidget* controle, const std::vector<QString>& noms, int32_t& ligne);
// Row 0 "none", row r the grouping at position r.
bool SelectionnerRegroupement(const QWidget* champ, int32_t& ligne);
// Row r is a length of r + 1 places (the label is given 2r + 2 half places);
// over the main window without control.
bool SelectionnerDuree(const QWidget* controle, int32_t& ligne);
// Rows 0 to 3: none, diploma, parts, option.
bool SelectionnerStructure(const QWidget* controle, int32_t& ligne);
// With `avecAucun` row 0 is the undefined site and row r the site r.
bool SelectionnerSite(bool avecAucun, int32_t& ligne);
// Row r is the status at position r + 1; a list cell gives the rectangle.
bool SelectionnerStatut(const QRect& cellule, bool avecNouveau, int32_t& ligne);

// The course typologies, over the main window (all of them) or next to a
// control (those with a structure); "Nouveau" opens their editor.
bool SelectionnerTypologie(uint32_t& typologie);
bool SelectionnerTypologieUtilisable(const QWidget* controle, uint32_t& typologie);
// The letter categories, next to a control.
bool SelectionnerCategorie(const QWidget* controle, uint32_t& categorie);

// What every picker shares: the title, the rows' texts and where it opens.
// `marge` is the cell's left margin; the grid lines go both ways when asked.
struct TListeSelecteur {
  QString Titre;
  int32_t Nombre = 0;
  std::function<QString(int32_t ligne)> Texte;
  QRect Rectangle;
  bool AvecAucun = false;
  bool AvecNouveau = false;
  uint8_t GenreNouveau = 0;
  int32_t Marge = 8;
  bool LignesVerticales = false;
};
bool ChoisirDansListe(const TListeSelecteur& liste, int32_t& ligne);

}  // namespace vt
