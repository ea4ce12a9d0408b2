/*
 * Keeps a window's columns in a vector in declaration order and moves their order number,
 * visibility and width to and from a property set keyed by identifier. Positions handed out are
 * vector indexes plus one, so 0 can mean absent. Loading goes through the columns already held and
 * looks each one up, so the window has to declare its columns before it reads saved values.
 */
#include "screens/courses/detail/Colonnes.h"

#include <algorithm>

#include "foundation/serialisation/Proprietes.h"

namespace vt {

bool TColonnes::Ajouter(const std::string& identifiant, const std::string& titre, const std::string& titreCourt,
                        uint32_t rang, bool visible, uint32_t largeur) {
  // The identifier is the lookup key and the name of the saved child, so the first declaration
  // wins over a duplicate.
  if (Position(identifiant)) return false;
  colonnes_.push_back({identifiant, titre, titreCourt, rang, visible, largeur});
  return true;
}

size_t TColonnes::Position(const std::string& identifiant) const {
  for (size_t i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i].identifiant == identifiant) return i + 1;
  return 0;
}

void TColonnes::Sauver(TProprietes& proprietes) const {
  proprietes.Vider();
  for (const TColonneFenetre& c : colonnes_) {
    auto* enfant = Nouveau<TProprietes>();
    enfant->AjouterValeur("Rang", ValeurPropDepuisCardinal(c.rang));
    enfant->AjouterValeur("Visible", ValeurPropDepuisBoolean(c.visible));
    enfant->AjouterValeur("Largeur", ValeurPropDepuisCardinal(c.largeur));
    proprietes.Placer(c.identifiant, new TProprietes::TValeurProp(ValeurPropDepuisProprietes(enfant)), true);
  }
}

void TColonnes::Charger(const TProprietes& proprietes) {
  for (TColonneFenetre& c : colonnes_) {
    TypeValeurProp entree;
    // A column with no saved child keeps its declared values and does not stop the others from
    // loading.
    if (!proprietes.Chercher(c.identifiant, entree) || entree.genre != tvProprietes || !entree.proprietes) continue;
    const TProprietes& enfant = *entree.proprietes;
    // A value of another kind (a damaged or foreign file) leaves the column as declared.
    auto lire = [&enfant](const char* cle, TypeGenreValeurProp genre, auto&& affecter) {
      TypeValeurProp v;
      if (enfant.Chercher(cle, v) && v.genre == genre) affecter(v.entier);
    };
    lire("Rang", tvCardinal, [&c](int64_t v) { c.rang = uint32_t(v); });
    lire("Visible", tvBoolean, [&c](int64_t v) { c.visible = v != 0; });
    lire("Largeur", tvCardinal, [&c](int64_t v) { c.largeur = uint32_t(v); });
  }
}

// Three shown columns with order numbers 3, 1 and 3 give the positions 2, 1, 3.
std::vector<size_t> TColonnes::PositionsAffichees() const {
  std::vector<size_t> positions;
  for (size_t i = 0; i < colonnes_.size(); ++i)
    if (colonnes_[i].visible) positions.push_back(i + 1);
  // Equal order numbers keep both columns, the first declared first.
  std::stable_sort(positions.begin(), positions.end(),
                   [this](size_t a, size_t b) { return colonnes_[a - 1].rang < colonnes_[b - 1].rang; });
  return positions;
}

// Hidden columns stay in declaration order; their order number plays no part here but is kept.
std::vector<size_t> TColonnes::PositionsDisponibles() const {
  std::vector<size_t> positions;
  for (size_t i = 0; i < colonnes_.size(); ++i)
    if (!colonnes_[i].visible) positions.push_back(i + 1);
  return positions;
}

}  // namespace vt
