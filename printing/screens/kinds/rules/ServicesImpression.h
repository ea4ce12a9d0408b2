#pragma once
// The teaching-services prints of the subjects and the teachers, without
// widgets: their columns kept in step with the services display's, the
// variable columns of the teachers' print spread five a page, the scale of
// the widths, and the order and marks of the printed rows.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::impservices {

// Column flags of the print's definitions.
inline constexpr uint32_t kOfferte = 1, kImprimee = 2, kDeplacable = 8;
// A family column made by the print: offered, bit 2, movable.
inline constexpr uint32_t kDrapeauxColonneFamille = 13;
inline constexpr int32_t kColonnesVariablesParPage = 5;
inline constexpr int32_t kLargeurColonneVariable = 120;
inline constexpr int32_t kNiveauTotaux = 200;

// One print column definition as the synchronisation sees it: its number in
// the service column table (0 for a family column), flags, order.
struct TDefinitionService {
  int32_t numero = 0;
  uint32_t drapeaux = 0;
  int32_t rang = 0;
  bool modifiee = false;
};

// The subjects' print: the flags of the kind-17 definitions fixed from the
// user's settings, the teacher and diploma columns ordered as in the display
// (rangProfesseurAffichage < rangDiplomeAffichage puts the teacher at 3),
// the column on public holidays after the one on working days. Returns the
// second grouping (3 teacher, 4 diploma) when the display has none yet.
int32_t SynchroniserServiceMatiere(std::vector<TDefinitionService>& definitions, bool avecMatiere, bool feries,
                                   int32_t rangProfesseurAffichage, int32_t rangDiplomeAffichage);

// The teachers' print: positions of columns 1 to 6 from the display's
// (rangsAffichage[numero], 0 when absent), flags from the holidays setting,
// subject and diploma at 3 and 4 by the display's second grouping
// (2 subject), and the holidays column and the totals after column 5.
void SynchroniserServiceEnseignant(std::vector<TDefinitionService>& definitions, bool feries,
                                   const std::vector<int32_t>& rangsAffichage, int32_t secondRegroupement);

// The diplomas' print (catalogue numbers 1 family, 2 diploma, 3 component,
// 4 subject, 5 teacher, 6 and 7 placed on working days and on holidays,
// 8 not placed, 9 total): the label and placed columns at the display's
// positions (rangsAffichage[numero], 0 when absent), offered and printed,
// the component's at 0 and never printed, the holidays' column offered and
// printed only when holidays are counted; subject and teacher at 3 and 4, the first
// grouping's column first; the not-placed and total columns at the
// display's positions again when found among the fixed ones or past the
// printed columns; with holidays counted, the columns after the placed one
// in that order.
void SynchroniserServiceDiplome(std::vector<TDefinitionService>& definitions, bool feries,
                                const std::vector<int32_t>& rangsAffichage, bool professeurDabord);

// What walks into the variable columns, in position order: a totals column
// (its identifier) or a family column with its sub-families (name order).
struct TSourceVariable {
  bool famille = false;
  uint32_t numeroFamille = 0;
  std::string identifiant{};  // the totals column's identifier or the family's name
  std::vector<std::pair<uint32_t, std::string>> sousFamilles{};
};
struct TColonneVariable {
  int32_t page = 1;      // column page, from 1
  int32_t position = 1;  // 1 to 5 within it
  int32_t suite = 0;     // the same family's columns just before it on the page
  uint32_t famille = 0, sousFamille = 0;
  std::string identifiant{};  // "family/sub-family" cut to 30 characters, or the totals column's
};
std::vector<TColonneVariable> ConstruireColonnesVariables(const std::vector<TSourceVariable>& sources);
int32_t NombrePagesColonnes(const std::vector<TColonneVariable>& colonnes);
int32_t NombreColonnesDeLaPage(const std::vector<TColonneVariable>& colonnes, int32_t page);
// The family and sub-family names of a family column's identifier.
std::string NomFamilleColonne(const std::string& identifiant);
std::string NomSousFamilleColonne(const std::string& identifiant);

// Tenths of a millimetre per width unit: the printable width over the widths
// given; 1 when they sum to nothing.
double FacteurLargeur(int32_t largeurUtileMm, int64_t sommeLargeurs);
// The teachers' print: the fixed columns plus 120 per variable column of the
// first column page, or 600 when there are several.
double FacteurServiceEnseignant(int32_t largeurUtileMm, int64_t largeursFixes, int32_t variablesPage1,
                                int32_t pagesColonnes);
// The subjects' print: the share of each printed label column (the labels
// together take the room of four) and the scale of all the printed columns.
struct TColonneLargeur {
  bool libelle = false;
  int32_t largeur = 0;
};
double PartLibelle(const std::vector<TColonneLargeur>& colonnes);
double FacteurServiceMatiere(int32_t largeurUtileMm, const std::vector<TColonneLargeur>& colonnes);

// One printed row: a row of the services table (ligne from 0), the totals
// line or a filler, with the marks of its group on the page.
struct TLigneService {
  int32_t ligne = -1;  // -1: totals or filler
  int32_t niveau = 0;  // the services row's, kNiveauTotaux for the totals
  bool vide = false;
  int32_t pageColonnes = 1;
  int32_t suite = 0;         // level-3 rows above it since the group (re)started
  bool dernierDePage = false;
  bool reprise = false;      // a group cut by the page starts again
};
// The teachers' print: for each page of L rows, each column page in turn;
// the last row page ends, per column page, with the totals and fillers.
std::vector<TLigneService> OrdonnerLignesServiceEnseignant(const std::vector<int32_t>& niveaux, int32_t lignesParPage,
                                                           int32_t pagesColonnes);
// The subjects' print: the rows in order, no totals.
std::vector<TLigneService> OrdonnerLignesServiceMatiere(const std::vector<int32_t>& niveaux, int32_t lignesParPage);

}  // namespace vt::impservices
