#pragma once
// The print block: the rectangle of a page handed to a printable for one
// element, with a column layout and a vertical cursor counted in lines; the
// distribution of several copies on one sheet; the rectangles kept for the
// "n/m" page numbers written at the end of a run.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/rules/Options.h"

namespace vt {

VT_TEXTE(ImpressionBloc_RS_EspaceInsuffisant,
         "La zone d'impression déterminée par les paramètres d'impression (taille de police, marges ...) n'est "
         "pas suffisamment grande pour imprimer les grilles d'emplois du temps définies.")
VT_TEXTE(ImpressionBloc_RS_Page, "Page")

struct TRectImp {
  int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  int32_t Largeur() const noexcept { return Droite - Gauche; }
  int32_t Hauteur() const noexcept { return Bas - Haut; }
  bool EstVide() const noexcept { return Droite <= Gauche || Bas <= Haut; }
  bool operator==(const TRectImp&) const = default;
};

// Sides of a frame: 16 the closed frame, else 1 top, 8 right, 2 bottom, 4 left.
inline constexpr int32_t kBordHaut = 1, kBordBas = 2, kBordGauche = 4, kBordDroit = 8, kBordCadre = 16;

// What a block draws on: the page's (or the logical page's) drawing surface.
class ISurfaceImpression {
 public:
  virtual ~ISurfaceImpression() = default;
  virtual void DessinerBordures(const TRectImp& rect, int32_t cotes) = 0;
};

// The column layout of a block; grids and lists compute their own.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  virtual int32_t Nombre() const = 0;
  // Left offset from the block's left edge; Nombre() gives the right end.
  virtual int32_t Position(int32_t colonne) const = 0;
  virtual int32_t Largeur(int32_t colonne) const = 0;
  virtual void FixerLargeurTotale(int32_t largeur) { largeurTotale_ = largeur; }

 protected:
  int32_t largeurTotale_ = 0;
};

class TBlocImpression {
 public:
  void Initialiser(ISurfaceImpression* surface, const TRectImp& rect);
  void Reinitialiser();
  void FixerColonnes(TColonnesImprimable* colonnes);
  // -1: the height that remains.
  void FixerHauteurLigne(int32_t h);
  void RepartirHauteurLignes(int32_t n);
  int32_t NombreLignesRestantes() const;
  void AvancerLignes(int32_t n, bool compter);
  int32_t AvancerFraction(double x);
  // From now on lines are placed in the reserved area at the block's bottom.
  void PasserZoneReservee();
  // A negative column span reaches the block's right edge.
  TRectImp RectCellules(int32_t ligne, int32_t colonne, int32_t etendueColonnes, int32_t etendueLignes) const;
  TRectImp RectCellule(int32_t ligne, int32_t colonne) const { return RectCellules(ligne, colonne, 1, 1); }
  TRectImp RectPlage(int32_t premiereLigne, int32_t premiereColonne, int32_t derniereColonne,
                     int32_t derniereLigne) const {
    return RectCellules(premiereLigne, premiereColonne, derniereColonne - premiereColonne + 1,
                        derniereLigne - premiereLigne + 1);
  }
  TRectImp RectLignes(int32_t ligne, int32_t n) const { return RectCellules(ligne, 0, -1, n); }
  bool Contient(const TRectImp& r) const;
  // Draws the sides; a rectangle outside the block stops the run with a
  // message for the user.
  void Encadrer(const TRectImp& r, int32_t cotes);
  int32_t BasUtilise() const noexcept { return rect_.Haut + HauteurUtilisee; }

  ISurfaceImpression* Surface() const noexcept { return surface_; }
  const TRectImp& Rect() const noexcept { return rect_; }
  int32_t Largeur() const noexcept { return rect_.Largeur(); }
  int32_t Hauteur() const noexcept { return rect_.Hauteur(); }
  int32_t HauteurLigne() const noexcept { return hauteurLigne_; }
  int32_t NombreLignes() const noexcept { return nombreLignes_; }
  TColonnesImprimable* Colonnes() const noexcept { return colonnes_; }

  int32_t HauteurReservee = 0;
  int32_t HauteurUtilisee = 0;

 private:
  ISurfaceImpression* surface_ = nullptr;
  TRectImp rect_;
  int32_t hauteurLigne_ = 0;
  int32_t nombreLignes_ = 0;
  TColonnesImprimable* colonnes_ = nullptr;
};

// n copies on one sheet as a grid of cells.
class TRepartiteurBloc {
 public:
  // (columns, rows); any count outside 2..64 gives one cell.
  static std::pair<int32_t, int32_t> Repartir(int32_t n, bool paysage);
  // The counts that fill their grid exactly, offered by the print screens.
  static std::set<int32_t> NombresProposes();
};

class TReservationRectsNumeroPage {
 public:
  TPoliceImpression Police{8, 3, "Arial"};
  uint8_t Alignement = 1;  // 0 left, 1 right, 2 centre
  uint8_t StylePolice = 0;
  bool AvecLibelle = true;
  bool PourPageUnique = false;

  void Vider() { entrees_.clear(); }
  void Ajouter(int32_t page, const TRectImp& rect) { entrees_.push_back({page, rect}); }
  bool Chercher(int32_t page, int32_t& indice) const;
  TRectImp RectPage(int32_t page) const;
  static std::string Libelle() { return ImpressionBloc_RS_Page.Texte(); }
  int32_t Nombre() const noexcept { return int32_t(entrees_.size()); }

 private:
  std::vector<std::pair<int32_t, TRectImp>> entrees_;
};

}  // namespace vt
