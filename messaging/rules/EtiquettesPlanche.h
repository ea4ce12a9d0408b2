#pragma once
// The arithmetic of the label set-up screen along one direction of a sheet
// (across or down), all lengths in tenths of a millimetre: whether the
// labels fit, the label size from a count, the count from a size, a typed
// size or margin held within its bounds. Sizes are never below 10 mm.

#include <cstdint>
#include <string>

namespace vt::etiquettes {

inline constexpr int32_t TailleMinimale = 100;

struct TypeAxe {
  int32_t Page = 0, Marge1 = 0, Marge2 = 0, Gouttiere = 0, Nombre = 1, Taille = TailleMinimale;
  // The page less the two margins.
  int32_t EspaceTotal() const { return Page - Marge1 - Marge2; }
  // What the labels themselves have: the gutters between them taken out.
  int32_t Espace() const { return EspaceTotal() - Gouttiere * (Nombre - 1); }
};

// The labels fit when the space holds them, 1 % more counting as fitting.
bool Tiennent(const TypeAxe& axe);

// The largest count (at least 1) whose labels and gutters stay within the
// whole space plus 1 %; it grows no further once they fill it within 1 %.
int32_t NombreDepuisTaille(const TypeAxe& axe);

struct TypeAjustement {
  int32_t Taille = 0, Nombre = 0;
  // The size hit a bound: the planner is told.
  bool Limite = false;
};
// After the count changed: the size is the space over the count; below
// 10 mm it becomes 10 mm (Limite) and the count follows the size.
TypeAjustement TailleDepuisNombre(const TypeAxe& axe);
// A typed size held between 10 mm and the whole space (Limite when it was
// outside); when the labels then no longer fit, the count follows.
TypeAjustement TailleSaisie(const TypeAxe& axe, int32_t saisie);

// A typed margin held so that it and the opposite one stay within two
// thirds of the page's shorter side; never negative.
int32_t MargeLimitee(int32_t saisie, int32_t opposee, int32_t cotePlusCourt);

// A count typed as 0 or less counts as 1 (the space is divided by it).
inline int32_t NombreSaisi(int32_t n) { return n < 1 ? 1 : n; }

// "soit une seule étiquette" or "soit un total de %d étiquettes".
std::string TexteTotal(int32_t nombreX, int32_t nombreY);

// Tenths of a millimetre shown in millimetres with one decimal ("##00.0").
std::string EnMillimetres(int32_t dixiemes);
// Millimetres typed (a comma or a point for the decimals) in tenths,
// rounded; false when the text is not a number.
bool LireMillimetres(const std::string& texte, int32_t& dixiemes);

}  // namespace vt::etiquettes
