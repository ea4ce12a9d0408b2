#pragma once
// The texts of one course in its block: the largest font height at which the
// items, grouped into lines, fit the block without touching the boxes already
// drawn in its corners. The grouping may be split or joined to gain size;
// below the minimum size the block shows a footnote number instead.
//
// Measuring and writing go through ITexteBloc, so that the search is the
// same on a page and in tests with fixed-width metrics.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "printing/rules/Blocs.h"
#include "printing/rules/grille/ContenuGrille.h"

namespace vt {

class ITexteBloc {
 public:
  virtual ~ITexteBloc() = default;
  // Extent of a text at a font height in pixels, in a style.
  virtual int32_t Largeur(const std::string& texte, uint8_t style, int32_t hauteur) = 0;
  virtual int32_t Hauteur(const std::string& texte, uint8_t style, int32_t hauteur) = 0;
  // Writes a text with its top-left corner at (x, y).
  virtual void Ecrire(const std::string& texte, uint8_t style, int32_t hauteur, int32_t x, int32_t y) = 0;
};

// The corner reservations of a course: (width, height) for 0 top-left,
// 1 top-right, 2 bottom-left, 3 bottom-right; (0, 0) is a free corner.
using TypeCoinsCours = std::array<std::pair<int32_t, int32_t>, 4>;

struct TypeSolutionFormatImp {
  int32_t Hauteur = 0;  // 0: no layout
  std::vector<std::pair<int32_t, int32_t>> Positions;
};

// Failure of one attempt.
inline constexpr int32_t kFormatReussi = 0, kFormatTropLarge = 1, kFormatTropHaut = 2, kFormatCoin = 3;

struct TParametresFormatage {
  TRectImp Rect;  // the course less the cell margins
  TypeCoinsCours Coins{};
  int32_t MargeHaut = 0, MargeBas = 0, MargeGauche = 0, MargeDroite = 0;
  int32_t MargeEtiquette = 1;
  bool InterligneReduit = true;
  int32_t HauteurSouhaitee = 1, HauteurMin = 1;
  int32_t HauteurMinRenvoi = 1;  // one point
};

class TFormatteurContenu {
 public:
  TFormatteurContenu(ITexteBloc& texte, TParametresFormatage p) : texte_(texte), p_(std::move(p)) {}

  struct Resultat {
    int32_t Echec = kFormatReussi;
    bool TropHaut = false, TropLarge = false;
  };
  // One attempt for a grouping: enchainements[i] is 3 when item i continues
  // its line.
  Resultat Disposer(const TypeInfosCours& infos, const std::vector<uint8_t>& enchainements,
                    TypeSolutionFormatImp& solution, int32_t hauteurMin, int32_t hauteur);
  void Ameliorer(const TypeInfosCours& infos, const std::vector<uint8_t>& enchainements,
                 TypeSolutionFormatImp& meilleure, bool decouper, int32_t hauteurMin);
  void Formater(const TypeInfosCours& infos, int32_t hauteurMin, TypeSolutionFormatImp& solution);
  bool DecouperLigne(const TypeInfosCours& infos, std::vector<uint8_t>& enchainements) const;
  bool JoindreLignes(const TypeInfosCours& infos, std::vector<uint8_t>& enchainements) const;
  void Dessiner(const TypeInfosCours& infos, const TypeSolutionFormatImp& solution);
  // Writes the items, or a footnote number asked of numeroRenvoi (0: "...").
  void Ecrire(const TypeInfosCours& infos, const std::function<uint32_t(const TypeInfosCours&)>& numeroRenvoi);
  void EcrireRenvoi(uint32_t numero);

 private:
  ITexteBloc& texte_;
  TParametresFormatage p_;
};

}  // namespace vt
