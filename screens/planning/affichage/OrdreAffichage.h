#pragma once
// What the course blocks of timetables show and in which order, per kind of
// timetable (teachers 0, groups 1, diplomas 2, rooms 5; TD and option
// timetables use the diplomas'): one 8-byte record per (kind, item) with
// whether the item is shown and its place among the items of its kind. The
// table belongs to the logged-in user's parameters and travels as one block
// of their stream. No widgets here: the order frame (ChoixAffichageCours.h)
// edits it and the block drawing walks it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/services/Version.h"

namespace vt {

class TStream;

// Items a course block can show.
enum ElementAffichageCours : uint8_t {
  EAC_Matiere = 0,
  EAC_Professeurs = 1,
  EAC_DiplomesTDOptions = 2,
  EAC_Salles = 3,
  EAC_Ponderation = 4,
  EAC_Memo = 5,
  EAC_Typologie = 6,
  EAC_Site = 7,
  NombreElementsAffichageCours = 8
};

#pragma pack(push, 1)
struct TypeOrdreAffichage {
  uint8_t Genre = 0;
  uint8_t Element = 0;
  uint8_t Affiche = 1;
  uint8_t Reserve = 0;
  int32_t Ordre = 0;
};
#pragma pack(pop)
static_assert(sizeof(TypeOrdreAffichage) == 8);

// The table: unique by (kind, item); walked by (kind, order).
class TTableOrdreAffichage {
 public:
  void Vider() { enregistrements_.clear(); }
  // False for a second record of the same kind and item.
  bool Inserer(const TypeOrdreAffichage& e);
  TypeOrdreAffichage* Chercher(uint8_t genre, uint8_t element);
  // Every record of the kind by order (then item), hidden site included.
  std::vector<TypeOrdreAffichage*> DuGenre(uint8_t genre);
  // Every record by (kind, order), as the stream holds them.
  std::vector<TypeOrdreAffichage> ParOrdre() const;
  size_t Nombre() const { return enregistrements_.size(); }

 private:
  std::vector<TypeOrdreAffichage> enregistrements_;
};

// The one table of the logged-in user.
TTableOrdreAffichage& OrdreAffichage();
void CreerOrdreAffichage();
void DetruireOrdreAffichage();
void OrdreAffichageParDefaut();

// The block of the per-user parameters stream: N, the record size (8),
// then N records. Reading bounds N by the bytes that remain; a short header
// or another record size answers false (the caller builds the defaults)
// with the stream past the block whenever its extent is known. The records
// of streams before 4.0.99 get the site item and the diplomas' item 2.
bool LireOrdreAffichage(TStream& flux, const TypeVersion& version);
bool EcrireOrdreAffichage(TStream& flux);

// Site management is active (the site item shows); answered by the sites.
std::function<bool()>& SitesGeres();
uint32_t SitesAffiches();

// The kinds of the order frame's combo, in order.
inline constexpr uint8_t GenresOrdreAffichage[4] = {0, 1, 2, 5};
// The combo's entry of a kind (TD and options: the diplomas').
int32_t PremierGenreRessourceParDefaut(uint8_t genre);
uint8_t GenreDeLEntree(int32_t entree);
std::string LibelleGenreOrdreAffichage(uint8_t genre);
std::string LibelleElementAffichageCours(uint8_t genre, uint8_t element);
// Item 2 of groups and diplomas stays first.
bool ElementDeplacable(uint8_t genre, uint8_t element);

// The items of the kind's visible rows in order (the hidden site left out).
std::vector<uint8_t> LignesOrdreAffichage(uint8_t genre);
// The items the block drawing writes for a kind, in order.
std::vector<uint8_t> ElementsAffiches(uint8_t genre);
// Row operations (rows from 1); false when nothing changed.
bool BasculerElementAffichage(uint8_t genre, int32_t ligne);
bool MonterElementAffichage(uint8_t genre, int32_t ligne);
bool DescendreElementAffichage(uint8_t genre, int32_t ligne);
// The arrows of a row: enabled or not.
bool FlecheHautActive(uint8_t genre, int32_t ligne);
bool FlecheBasActive(uint8_t genre, int32_t ligne);


}  // namespace vt
