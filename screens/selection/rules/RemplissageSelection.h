#pragma once
// What the selection dialog lists for a genre, built into its rows: the
// articles of the genre come through a port that the data layer fills, so
// that the keys, headings and filters are decided here without Qt.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "screens/selection/rules/GenresSelection.h"
#include "screens/selection/rules/LignesSelection.h"

namespace vt {

// One article as the dialog needs it, in the table's name order.
struct TArticleSelection {
  uint32_t Numero = 0;
  std::string Nom;
  std::string Code;
  bool Utilisable = true;
  bool Extrait = true;
  bool Masque = false;
  // The user protecting a resource closed to the current user, 0 otherwise.
  uint32_t Proprietaire = 0;
  // Rooms: head count, occupation rate, rooms in the group, site position.
  int64_t Effectif = 0;
  int64_t TauxOccupation = 0;
  uint32_t NombreSalles = 0;
  uint32_t PositionSite = 0;
  // Rooms: the room group a single room is one room of (0 none); by name
  // the room follows its group.
  uint32_t GroupeSalles = 0;
  // Sub-families the article belongs to within the sort family.
  std::vector<uint32_t> SousFamilles;
  // Typologies: their structure (0 none, 1 diploma, 2 parts, 3 option) and
  // colour (0xBBGGRR).
  uint8_t Structure = 0;
  uint32_t Couleur = 0;
  // Tutorial groups and options: their diploma (0 unknown) and its name
  // position among the diplomas (from 1), their partition, its position
  // in the diploma (from 1) and name, and their rank among the partition's
  // members in name order (from 0).
  uint32_t Diplome = 0;
  int64_t PositionDiplome = 0;
  uint32_t Partition = 0;
  uint32_t PositionPartition = 0;
  std::string NomPartition;
  uint32_t RangDansLaPartition = 0;
};

// What the dialog asks of the tables. Every member may stay empty: the list
// is then empty and nothing else happens.
struct TPortsSelection {
  // The articles of a genre in name order, the none entry first.
  std::function<std::vector<TArticleSelection>(uint8_t genre, uint32_t familleTri)> Articles;
  // The sub-families of a family, in the family's order.
  std::function<std::vector<uint32_t>(uint32_t famille)> SousFamilles;
  // The families of a family kind, in order (the sort menu's families).
  std::function<std::vector<std::pair<uint32_t, std::string>>(TypeGenreFamilles)> Familles;
  // The user's option hiding masked resources.
  std::function<bool()> MasquesCaches;
  // Sites are managed.
  std::function<bool()> AvecSites;
};
TPortsSelection& PortsSelection();

// The base sort as it applies: rooms by site only while sites are managed.
uint32_t TriDeBase(uint8_t genre, const TypeSelectionDuGenre& options);

// Builds the rows of genres 1 to 7 with their headings, and those of the
// typologies (genre 10 only the structured ones) and letter categories, one
// row each in the port's order; `ouvertes` are the
// open groups kept across uses. Genre 0 has no rows of its own. For a
// course sheet the resources pass its free test and filters
// (LignesDeLaFiche.h); the cursus filters keep their subjects and typologies.
void RemplirSelection(TLignesSelection& lignes, uint8_t genre, const TypeSelectionDuGenre& options, bool avecAucun,
                      const std::set<uint32_t>& ouvertes, bool pourFicheCours = false);

// The name of a partition listed by the last build, empty when none.
std::string NomPartitionListee(uint32_t partition);

// The article of the last build with that number, null when none.
const TArticleSelection* ArticleListe(uint32_t numero);

// The row to go to for a typed text: the first article whose name (code
// with the code sort) is at or after the text in the case-blind order and has
// a row; its group is unfolded when hidden. The number of visible rows when
// none comes.
int32_t RechercherDansSelection(TLignesSelection& lignes, uint8_t genre, const TypeSelectionDuGenre& options,
                                const std::string& texte);

}  // namespace vt
