#pragma once
// The service prints of rooms and diplomas without widgets: where a page
// breaks a group of the services table (the grouping cells written again on
// the new page), the rubric columns of the diploma services spread four to a
// page group, and the order of the pages: each block of lines once per page
// group, the last block padded with blank rows.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impservices {

// ---- Rooms ----
struct TLigneServiceSalle {
  int32_t Niveau = 0;
  int32_t Suite = 0;  // level-3 lines since the last level-2 line
  bool DernierDeLaPage = false, ReprisePage = false, DebutGroupe = false;
};
// One print row per services line (their levels in order).
std::vector<TLigneServiceSalle> LignesServiceSalle(const std::vector<int32_t>& niveaux, int32_t lignesParPage);

// Widths (tenths of a millimetre) of the printed room service columns: the
// label columns (the first five) share the room of all five.
struct TColonneServiceSalle {
  int32_t Numero = 0;   // 1..8
  int32_t Largeur = 0;  // stored width
};
std::vector<int32_t> LargeursServiceSalle(const std::vector<TColonneServiceSalle>& imprimees, int32_t largeurDixiemes);

// ---- Diplomas: the extra columns ----
struct TColonneSupplementaire {
  uint32_t Famille = 0;  // 0 for a column that is no rubric
  std::string Cle;       // "family/rubric", or the column's identifier
  int32_t Groupe = 0;    // page group, from 1
  int32_t Place = 0;     // 1 to 4 in the group
  int32_t Rang = 0;      // index inside its family on the page, from 0
};
struct TGroupesPages {
  std::vector<TColonneSupplementaire> Colonnes;
  std::vector<int32_t> Tailles;  // columns in each page group
  int32_t Nombre() const { return int32_t(Tailles.size()); }
};
// Spreads the extra columns (in table order) four to a page group.
TGroupesPages RepartirColonnes(std::vector<TColonneSupplementaire> colonnes);

// The print rows: each block of lines once per page group, blank rows
// completing the last block's pages.
struct TLigneServiceDiplome {
  int32_t Ligne = -1;  // services line (from 0); -1 a blank row
  int32_t Groupe = 1;
  bool DernierDuBloc = false;
  bool DebutPage = false;  // grouping cells written again on this page
  int32_t Compte = 0;      // detail lines since the group started
  int32_t Suite = 0;       // 1 when the group started on a previous page
};
std::vector<TLigneServiceDiplome> LignesServiceDiplome(const std::vector<int32_t>& niveaux, int32_t lignesParPage,
                                                       int32_t groupes);
// The page group printed on page p (from 1).
int32_t GroupeDeLaPage(int32_t page, int32_t groupes);

}  // namespace vt::impservices
