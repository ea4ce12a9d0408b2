#pragma once
// The column catalogue: one definition per (list kind, column identifier),
// for every list of the program on screen and on paper. The table is a record
// store held in memory for the whole run; it is rebuilt from the catalogue
// below, changed by the screens and the column editor, and merged with the
// user's stored choices (StockageColonnes.h). No Qt here.
//
// Look-ups answer a copy of the definition found, or nothing: a definition
// that was not found is never written back by mistake.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/object/ChaineCourte.h"

namespace vt {

#pragma pack(push, 1)
// The same bytes in memory and in the user's stored parameters (where
// Famille holds the family's IDENT instead of its record number).
struct TypeDefinitionColonne {
  uint8_t Impression;  // 1 for a print list kind
  uint8_t Sorte;       // list kind, 0..29
  TypeChaineCourte30 Identifiant;
  uint8_t Indicateurs;
  TypeChaineCourte<8> LibelleCourt;
  TypeChaineCourte<40> LibelleLong;
  uint32_t Rang;     // 1-based position in its list; 0: none
  uint32_t Famille;  // record number of the family of a family column; 0 otherwise
  std::array<int32_t, 8> Largeurs;  // screen width per width class 0..6, then print width (1/100 cm)
};
static_assert(sizeof(TypeDefinitionColonne) == 124);
static_assert(offsetof(TypeDefinitionColonne, Indicateurs) == 33);
static_assert(offsetof(TypeDefinitionColonne, LibelleLong) == 43);
static_assert(offsetof(TypeDefinitionColonne, Rang) == 84);
static_assert(offsetof(TypeDefinitionColonne, Largeurs) == 92);
#pragma pack(pop)

// Flag bits of Indicateurs.
inline constexpr uint8_t ColonneDisponible = 0x01;
inline constexpr uint8_t ColonneAffichee = 0x02;
inline constexpr uint8_t ColonneModifiable = 0x04;
inline constexpr uint8_t ColonneOptionnelle = 0x08;

inline constexpr uint8_t NombreSortesColonnes = 30;
inline constexpr uint32_t IndexColonnesIdentifiant = 1;  // kind, identifier without case (unique)
inline constexpr uint32_t IndexColonnesRang = 2;         // kind, position
inline constexpr uint32_t IndexColonnesFamille = 3;      // kind, family

// The list kinds that have a number look-up (the others are named directly).
enum SorteListeColonnes : uint8_t {
  SLC_Matieres = 0,
  SLC_Modules = 2,
  SLC_Professeurs = 4,
  SLC_Groupes = 6,
  SLC_Classes = 8,
  SLC_Salles = 10,
  SLC_Eleves = 12,
  SLC_Cours = 14,
  SLC_ServicesMatiere = 16,
  SLC_ServicesProfesseur = 18,
  SLC_ServicesClasse = 20,
  SLC_ServicesSalle = 22,
  SLC_DemandesReservation = 24,
  SLC_Courriers = 26,
  SLC_ArchivesCourriers = 27,
  SLC_DebutsCours = 28,
  SLC_ArchivesSMS = 29,
};

// What the catalogue asks of the settings of the base and of the user.
struct TPortsCatalogueColonnes {
  // The user counts public holidays in the teaching services.
  std::function<bool()> CompterJoursFeries;
  // The apprenticeship-centre mode of the base.
  std::function<bool()> ActivationCFA;
  // The base manages sites.
  std::function<bool()> AvecSites;
  // The debugging option that shows article numbers in two course columns.
  std::function<bool()> NumeroCoursDansColonne;
  // The IDENT of a family from its record number, and back; 0 for none.
  std::function<uint32_t(uint32_t numero)> IdentFamille;
  std::function<uint32_t(uint32_t ident)> FamilleDeLIdent;
  // The user's teaching-services option that drops the subject column.
  std::function<bool()> SansColonneMatiere;
  // The genre of the main window's current list (7 rooms, 8 courses, 10
  // reservation requests...); nothing without one.
  std::function<std::optional<int32_t>()> GenreListeCourante;
  // The current list display activated and its columns applied again, then
  // the main window's display laid out again.
  std::function<void()> ReactiverListeCourante;
};
TPortsCatalogueColonnes& PortsCatalogueColonnes();

// Table life.
void CreerTableColonnes();
void DetruireTableColonnes();
bool TableColonnesExiste();
// Rebuilds the whole table from the catalogue (every user change is lost).
void ConstruireTableColonnes(bool sansRangs);
// The table as ConstruireTableColonnes(false) builds it: a table that no
// change reached since that build is kept, its titles given again. The
// store must be written through the routines of this header only.
void TableColonnesParDefaut();
uint32_t NombreDefinitionsColonnes();
// The store's handle (its current-record buffer); nullptr without a table.
TypeDefinitionColonne* TableColonnes();

// The table's position saved and restored around a nested walk.
void EmpilerPositionColonne();
void DepilerPositionColonne();

// Look-ups.
std::optional<TypeDefinitionColonne> RechercherDefinitionColonne(uint8_t sorte, std::string_view identifiant);
std::optional<TypeDefinitionColonne> RechercherColonneParRang(uint8_t sorte, uint32_t rang);
// A zeroed definition of that kind and identifier, for a caller that needs
// one where the table has none.
TypeDefinitionColonne DefinitionVide(uint8_t sorte, std::string_view identifiant);
bool EstColonneAffichee(uint8_t sorte, std::string_view identifiant);
// The definitions of a kind in index order (Rang; equal positions in the
// store's order).
std::vector<TypeDefinitionColonne> DefinitionsDeLaSorte(uint8_t sorte);
// Every definition, in creation order.
std::vector<TypeDefinitionColonne> DefinitionsColonnes();

// Changes: the definition of (Sorte, Identifiant) takes the one given;
// false when the table has none.
bool ModifierDefinitionColonne(const TypeDefinitionColonne& definition);
// A new definition; false when (kind, identifier) is already there.
bool AjouterDefinitionColonne(const TypeDefinitionColonne& definition);
// The definition leaves the table; false when the table has none.
bool SupprimerDefinitionColonne(uint8_t sorte, std::string_view identifiant);
void ModifierIndicateursColonne(uint8_t sorte, std::string_view identifiant, bool mettre, uint8_t masque);

// Titles of a definition (first 8 / 40 characters kept).
std::string LibelleCourtColonne(const TypeDefinitionColonne& definition);
std::string LibelleLongColonne(const TypeDefinitionColonne& definition);
void ModifierLibelleCourtColonne(TypeDefinitionColonne& definition, std::string_view texte);
void ModifierLibelleLongColonne(TypeDefinitionColonne& definition, std::string_view texte);
// The long title when its width (by the caller's measure) fits the width
// given, else the short one; empty without a definition.
std::string LibelleColonneSelonLargeur(const std::function<int32_t(const std::string&)>& largeurTexte,
                                       int32_t largeur, uint8_t sorte, std::string_view identifiant);

// Column numbers: the place of an identifier in its kind's catalogue list,
// by exact comparison; 0 when absent (as for the placeholder).
uint32_t NumeroColonne(uint8_t sorte, std::string_view identifiant);
uint32_t NumeroColonneMatiere(std::string_view identifiant);
uint32_t NumeroColonneProfesseur(std::string_view identifiant);
uint32_t NumeroColonneGroupe(std::string_view identifiant);
uint32_t NumeroColonneClasse(std::string_view identifiant);
uint32_t NumeroColonneSalle(std::string_view identifiant);
uint32_t NumeroColonneEleve(std::string_view identifiant);
uint32_t NumeroColonneCours(std::string_view identifiant);
uint32_t NumeroColonneServiceMatiere(std::string_view identifiant);
uint32_t NumeroColonneServiceProfesseur(std::string_view identifiant);
uint32_t NumeroColonneServiceClasse(std::string_view identifiant);
uint32_t NumeroColonneServiceSalle(std::string_view identifiant);
uint32_t NumeroColonneDemandeReservation(std::string_view identifiant);
uint32_t NumeroColonneDebutCours(std::string_view identifiant);
uint32_t NumeroColonneArchiveSMS(std::string_view identifiant);
// The identifiers of a kind's list, in catalogue order (empty for kinds 30 and above).
const std::vector<std::string_view>& IdentifiantsDeLaSorte(uint8_t sorte);

// Whether the identifier (placeholder included) is in the kind's list; the
// kind is taken modulo 128.
bool EstColonneDeLaSorte(uint8_t sorte, std::string_view identifiant);
bool EstColonneFictive(std::string_view identifiant);
// The catalogue print width of a print kind with a screen twin; the
// definition's own otherwise.
int32_t LargeurImpressionParDefaut(const TypeDefinitionColonne& definition);

// Positions: the definitions of a kind without position are put after the
// last one in a row from 1 (placeholders keep 0).
void RenumeroterColonnes(uint8_t sorte);
void RenumeroterToutesColonnes();
// The availability of the columns that the base's settings rule out.
void AjusterColonnesSelonConfiguration();
void AfficherColonneCursus(bool afficher);
// The site columns follow the base's sites; when the current list shows
// rooms, courses or reservation requests, it is activated and laid out
// again, and the answer is true.
bool AjusterColonnesSites();

// The grouping criterion of the first columns of the four teaching-service
// views (subject, teacher, diploma, room), five bytes each: 1 family,
// 2 subject, 3 teacher, 4 diploma, 5 room, 0 none; built from the catalogue
// positions of their columns.
std::array<uint8_t, 20>& CriteresServices();
void ConstruireCriteresServices();
// Whether the views by teacher and by diploma add a duration column per
// sub-family of a subject family (1) or of a diploma family (2); 0 none.
uint8_t& ChoixColonnesFamilles();

}  // namespace vt
