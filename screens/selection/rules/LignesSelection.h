#pragma once
// The rows of the selection dialog: one record per listed article or
// heading, shown in the order visible rows first, then by sort key, then by
// number. Folding a group rewrites only the visibility of its rows; the rows
// are never sorted again by the list, which reads them by position.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vt {

// The span of one group of keys: a heading's key is a multiple of it (or 1
// for the rows outside every sub-family) and its rows follow it.
inline constexpr int64_t EtendueRubrique = 100000;
inline constexpr int32_t NombreRubriquesLettres = 37;

struct TLigneSelection {
  uint8_t EstRubrique = 0;
  uint8_t Selectionnable = 0;
  uint8_t SelectionnableCourant = 0;
  uint8_t AvecParties = 0;
  uint8_t PartiesDepliees = 0;
  uint8_t Visible = 0;
  uint8_t EstPartition = 0;
  uint8_t GenreLigne = 0;
  uint32_t Numero = 0;
  int32_t CapaciteAdequate = 0;
  // 64 bits: a position × the span of a group does not fit 32 bits on a
  // large base.
  int64_t Cle = 0;
  uint32_t DeLaFiche = 0;
  uint32_t Proprietaire = 0;
  uint8_t SiteIncompatible = 0;
};

// The letter group of a name's first character: '0'-'9' 1 to 10, 'A'-'Z'
// (either case, an accented letter with its plain one) 11 to 36, anything
// else and an empty name 0.
int32_t RubriqueLettreMatiere(const std::string& nom);
// The character a letter group stands for ('0'-'9', 'A'-'Z'), 0 for group 0
// and past 36.
char CaractereRubriqueLettre(int32_t groupe);

class TLignesSelection {
 public:
  void Vider();
  // False when a row with the same key and number is already listed (a
  // diploma or a partition is listed once however many members bring it).
  bool Ajouter(const TLigneSelection& ligne);
  int32_t Nombre() const { return int32_t(lignes_.size()); }
  // Rows shown: those whose Visible is set.
  int32_t NombreLignesVisibles() const;
  // The row at a position of the display order (visible rows first, by key
  // then number), from 0; nullptr past the end.
  const TLigneSelection* Ligne(int32_t rang) const;
  TLigneSelection* Ligne(int32_t rang);
  // The display position of an article's row, -1 when it has none.
  int32_t RangDeNumero(uint32_t numero, bool partition = false) const;
  // The display position of the row with that key and number, -1 if none.
  int32_t RangDeCle(int64_t cle, uint32_t numero) const;
  // Smallest key of the data rows (not headings), 0 when there are none.
  int64_t PlusPetiteCle() const;

  // Headings of the letter groups that hold rows.
  void AjouterRubriquesLettres();
  // Headings of a family sort: a heading keyed 1 for the rows outside every
  // sub-family, then one per sub-family (in the family's order) that holds
  // a selectable row.
  void AjouterRubriquesFamille(const std::vector<uint32_t>& sousFamilles);

  // Folds or unfolds the group of the heading at that display position:
  // every row of the group takes the inverse of its first row's Visible.
  // False when the row is not a heading.
  bool BasculerRubrique(int32_t rang);
  // Folds or unfolds what lies under a diploma row with parts (its
  // partitions; folding hides their members too) or under a partition row
  // (its members); false for any other row.
  bool BasculerParties(int32_t rang);
  // The open groups as they stand: a heading's group is open when the row
  // that follows it is a visible row that is not a heading. Letter groups
  // are entered as key / span, family groups as sub-family + 1 (1 for the
  // rows outside every sub-family).
  std::set<uint32_t> RubriquesOuvertes(bool triFamille) const;
  // The entry of a heading in the set of open groups.
  static uint32_t EntreeRubrique(const TLigneSelection& rubrique, bool triFamille);

 private:
  void Ordonner() const;
  std::vector<TLigneSelection> lignes_;
  std::set<std::pair<int64_t, uint32_t>> cles_;
  // Display order, rebuilt when a row comes or a group is folded.
  mutable std::vector<int32_t> ordre_;
  mutable int32_t visibles_ = 0;
  mutable bool aJour_ = true;
};

}  // namespace vt
