#pragma once
// A list window's column set: each column's identifier, titles, display
// order, visibility and width, saved into a property set (one child per
// identifier with "Rang", "Visible", "Largeur") and read back onto the
// columns the window declared. Titles are never saved: they come from the
// window at each opening. No widgets.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

class TProprietes;

struct TColonneFenetre {
  std::string identifiant;
  std::string titre;
  std::string titreCourt;
  uint32_t rang = 0;
  bool visible = true;
  uint32_t largeur = 0;
};

class TColonnes {
 public:
  // False, and nothing added, when the identifier is already there.
  bool Ajouter(const std::string& identifiant, const std::string& titre, const std::string& titreCourt, uint32_t rang,
               bool visible, uint32_t largeur);
  size_t Nombre() const noexcept { return colonnes_.size(); }
  // 1-based; 0 when absent.
  size_t Position(const std::string& identifiant) const;
  TColonneFenetre& Colonne(size_t position) { return colonnes_.at(position - 1); }
  const TColonneFenetre& Colonne(size_t position) const { return colonnes_.at(position - 1); }
  const std::vector<TColonneFenetre>& Liste() const noexcept { return colonnes_; }
  void Vider() { colonnes_.clear(); }

  // Empties the target first.
  void Sauver(TProprietes& proprietes) const;
  // Only the declared columns named there change, and only by the values of
  // the right kind; anything else is ignored.
  void Charger(const TProprietes& proprietes);

  // Positions of the shown columns in display order (order number, then position).
  std::vector<size_t> PositionsAffichees() const;
  std::vector<size_t> PositionsDisponibles() const;

 private:
  std::vector<TColonneFenetre> colonnes_;
};

inline void CopierColonnes(const TColonnes& source, TColonnes& destination) { destination = source; }

}  // namespace vt
