#pragma once
// The base of the product's list columns: drawing routines shared by every
// column class of the list screens (titles that shorten to fit, the small
// pictures of flags, texts on the skin's background, hundredths). Each
// routine draws on the painter of the list that holds the column, for the
// row its screen made current.

#include <QImage>
#include <QRect>
#include <QString>
#include <functional>
#include <string>

#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/toolkit/skin/Couleurs.h"

class QPainter;

namespace vt {

// What the columns ask of the application.
struct TPortsColonnesProduit {
  // The code name of the main window's current display.
  std::function<std::string()> NomAffichageCourant;
  // A picture of the application's set by name (null when it has none: the
  // columns then draw their own).
  std::function<QImage(const std::string& nom)> Image;
  // A picture of one of the application's skin data (the detail buttons);
  // null when it has none.
  std::function<QImage(int32_t skin, const std::string& nom)> ImageSkin;
};
TPortsColonnesProduit& PortsColonnesProduit();

// The picture of that name: the application's, else the program's picture
// of that name, else the columns' own
// ("Oeil", "OeilBarre", "CocheVerte", "Publiable", "PaletteDesCouleurs",
// "Trombone", "FicheCours", "DeployerDetailLigneOuvert", "DeployerDetailLigneFerme",
// and the skin's "+AjoutItem" of the creation rows).
QImage ImageColonne(const std::string& nom);
// The picture drawn before a list's creation row.
inline constexpr const char* NomImageAjoutItem = "+AjoutItem";

// A column of the graphical client: the arguments of a drawing operation
// and of an in-place edit kept in one record each, for the routines that
// work on them, and the colour of its cells' background.
class TQLInfoColonneClientGraphique : public TInfoColonne {
 public:
  using TInfoColonne::TInfoColonne;
  struct TypeDessinCellule {
    int32_t Col = 0, Row = 0;
    QRect Rectangle;
    bool Selectionnee = false;
  };
  struct TypeInfoCellule {
    int32_t Col = 0, Row = 0;
    TypeToucheDeValidation ToucheFinale{};
    bool Continuer = true;
    bool ColonneDeTri = false;
  };
  virtual TCouleur CouleurFond() const { return 0x00808080; }
  void PreparerDessinCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat);
  QRect GetRectangleDessin() const { return dessin_.Rectangle; }
  const TypeDessinCellule& DessinCellule() const { return dessin_; }
  void PreparerInfoCellule(int32_t aCol, int32_t aRow, TypeToucheDeValidation toucheFinale, bool continuer,
                           bool colonneDeTri);
  TypeInfoCellule& InfoCellule() { return info_; }
  // The final key and the continuation handed back to the list.
  void RendreInfoCellule(TypeToucheDeValidation& toucheFinale, bool& continuer) const;

 private:
  TypeDessinCellule dessin_;
  TypeInfoCellule info_;
};

// Its background from the skin of the list that holds it.
class TQLInfoColonneSkinnee : public TQLInfoColonneClientGraphique {
 public:
  using TQLInfoColonneClientGraphique::TQLInfoColonneClientGraphique;
  TCouleur CouleurFond() const override;
};

class TInfoColonneVTClientGraphique : public TQLInfoColonneSkinnee {
 public:
  using TQLInfoColonneSkinnee::TQLInfoColonneSkinnee;

  // Titles (aRow: the title row, 0 first). In the presence display the
  // text spans the title rows, drawn once with the last row.
  void DessinerTitreTexte(int32_t aRow, QRect rect, const TypeDefinitionColonne& definition);
  bool TitreSurLignesFixes() const override { return titreEtendu_; }
  void DessinerTitrePalette(int32_t aRow, const QRect& rect);
  void DessinerTitreOeil(int32_t aRow, const QRect& rect);
  void DessinerTitreCoche(int32_t aRow, const QRect& rect);
  // The course sheet's picture on the title rows below the first.
  void DessinerTitreFicheCours(int32_t aRow, const QRect& rect);
  void DessinerTitreTrombone(int32_t aRow, const QRect& rect, const QString& texte);

  // Cells.
  void DessinerOeil(const QRect& rect, bool visible);
  void DessinerPubliable(const QRect& rect, bool publiable);
  void DessinerCoche(const QRect& rect, bool coche);
  // The open or closed detail button of a row, when shown; the rectangle's
  // left edge then moves past it.
  void DessinerDeploiement(QRect& rect, bool affiche, int32_t skin, bool ouvert);
  // A value in hundredths, as a decimal number; "-" for 0.
  void DessinerCentiemes(const QRect& rect, uint32_t valeur, Qt::Alignment alignement);
  void DessinerTexte(const QRect& rect, TListKvdDrawState etat, bool fondSkin, Qt::Alignment alignement,
                     const QString& texte);
  void DessinerTexteCouleur(const QRect& rect, TListKvdDrawState etat, bool fondSkin, Qt::Alignment alignement,
                            const QString& texte, bool avecCouleur, TCouleur couleur);
  // Draws, then moves the rectangle's left edge past the text (3 pixels on),
  // or to its right edge when the text does not leave room: several texts
  // follow one another in one cell.
  void DessinerTexteEtAvancer(QRect& rect, TListKvdDrawState etat, bool fondSkin, Qt::Alignment alignement,
                              const QString& texte, bool avecCouleur = false, TCouleur couleur = 0);

 private:
  bool titreEtendu_ = false;

 public:

 protected:
  QPainter* Peintre() const;
  void Remplir(const QRect& rect);
  void DessinerCentree(const QRect& rect, const QImage& image);
};

// A value in hundredths as the cells show it: "-" for 0.
QString TexteCentiemes(uint32_t valeur);
// The text of the long title when it fits the width, else the short one.
QString TitreSelonLargeur(const QFontMetrics& mesure, int32_t largeur, const TypeDefinitionColonne& definition);

}  // namespace vt
