#pragma once
// What the columns drawn by their screen share: a column whose title comes
// from the column catalogue and whose cells a routine of the screen draws
// (the archives' lists), and the bold title of the columns that a screen
// declares by routines.

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"

class QPainter;

namespace vt {

class TColonneCatalogueDessinee : public TInfoColonneVTClientGraphique {
 public:
  using TDessin = std::function<void(int32_t aRow, const QRect& rect, bool selectionnee)>;
  // sorte: the catalogue's list kind; largeur: the width when the catalogue
  // gives the column none.
  TColonneCatalogueDessinee(uint8_t sorte, std::string_view identifiant, int32_t largeur, TDessin dessin);
  void DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) override;
  void DessinerCellule(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;

 private:
  TDessin dessin_;
  TypeDefinitionColonne definition_{};
};

// A title cell's text in bold, on the left, 3 pixels in.
void DessinerTitreGrasAGauche(QPainter& p, const QRect& rect, const QString& titre);

}  // namespace vt
