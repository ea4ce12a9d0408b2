#pragma once
// The subject contributions of a set of diplomas, TD and options as a tree:
// one leaf per contribution that applies to a resource (its own, else its
// cursus', else its cursus modules'), under up to three levels of group
// lines that total their leaves' minutes, in the grouping order the
// contributions display chooses. The display and the print both read it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(EcrAffApportMatiereHorsModule, "Hors module")

// Grouping kinds.
inline constexpr int32_t DimensionDiplome = 0;
inline constexpr int32_t DimensionMatiere = 1;
inline constexpr int32_t DimensionTypologie = 2;
inline constexpr int32_t DimensionModule = 3;

struct TOrdreCumulApports {
  int32_t Niveaux[3] = {DimensionDiplome, DimensionMatiere, DimensionTypologie};
  bool AvecModules = false;  // three group levels, else two
};
// The grouping of a view mode (0 by subject, 1 by diploma, 2 by typology).
TOrdreCumulApports OrdreCumulApports(int32_t mode, bool modules);

// Owner kinds of a contribution.
inline constexpr uint8_t ProprietaireCursus = 0;
inline constexpr uint8_t ProprietaireRessource = 1;
inline constexpr uint8_t ProprietaireModule = 2;

struct TLigneApportDiplome {
  int64_t Cles[4] = {};  // wider than the ranks: a line without module ranks last
  uint8_t GenreProprietaire = ProprietaireRessource;
  int32_t Niveau = 3;  // 0 to 2 group lines, 3 a contribution
  uint32_t Cursus = 0, Ressource = 0, Module = 0, Typologie = 0, Apport = 0, Matiere = 0;
  int32_t Duree = 0;  // minutes
  bool Incompatible = false;
  bool Visible = false;
};

// The rank of an element in its table's name order.
struct TRangsApports {
  std::function<int32_t(uint32_t ressource)> Diplome;
  std::function<int32_t(uint32_t matiere)> Matiere;
  std::function<int32_t(uint32_t typologie)> Typologie;
  std::function<int32_t(uint32_t module)> Module;
};

struct TReglagesApports {
  TOrdreCumulApports Ordre;
  int32_t Profondeur = 3;  // deepest level shown
  bool CompatiblesSeulement = false;
};

// The lines in key order (a group before what it totals) from the leaves;
// an incompatible leaf counts in no total when only compatible ones are
// asked for, and a group all of whose leaves are incompatible stays marked.
std::vector<TLigneApportDiplome> ConstruireTableApports(std::vector<TLigneApportDiplome> feuilles,
                                                       const TReglagesApports& reglages, const TRangsApports& rangs);
// Shown: level up to the depth, an incompatible line hidden when only
// compatible ones are asked for.
void RecalculerVisibles(std::vector<TLigneApportDiplome>& lignes, int32_t profondeur, bool compatiblesSeulement);

// A group row's children shown or hidden (a cell of a grouping column):
// direct children take the opposite of the first one's state; folding
// hides every deeper row. False when the row has no child.
bool BasculerDeploiement(std::vector<TLigneApportDiplome>& lignes, size_t ligne, bool avecModules);

// Over the TD or options of a diploma: their common period name, "XXX" when
// two differ or some have none, " " when none has one, empty without part.
std::string PeriodeCumulee(const std::vector<std::optional<std::string>>& periodes);
// "COCHE_VERTE" every part ticked, "COCHE_GRISE" some, " " none, empty without part.
std::string CocheCumulee(const std::vector<bool>& coches);

// ---- From the base -------------------------------------------------------------------

// The leaves of the resources given, in their order: the resource's own
// contributions, then those of its cursus and of its cursus' named modules
// for a subject and typology it has none of its own for.
std::vector<TLigneApportDiplome> FeuillesApportsDesRessources(const std::vector<uint32_t>& ressources);
TRangsApports RangsApportsDesTables();

// The view mode (0 by subject, 1 by diploma, 2 by type) and the module
// switch the user chose for the contributions.
int32_t ModeApportsUtilisateur();
bool ModulesApportsUtilisateur();

// The texts of a line as the display and the print show them: the diploma
// with its cursus in brackets, the subject, the typology, the module (or
// "outside modules" at and under the module level).
std::string TexteDiplomeApport(const TLigneApportDiplome& l, const TOrdreCumulApports& ordre);
std::string TexteMatiereApport(const TLigneApportDiplome& l);
std::string TexteTypologieApport(const TLigneApportDiplome& l);
std::string TexteModuleApport(const TLigneApportDiplome& l, const TOrdreCumulApports& ordre);
// The name of the period a resource gives a contribution, and its tick.
std::optional<std::string> PeriodeApport(uint32_t ressource, uint32_t apport);
bool CocheApport(uint32_t ressource, uint32_t apport);
// The structure a contribution's typology is meant for; none reads as the
// whole diploma's.
TypeStructureTypologie StructureApport(uint32_t typologie);
// A diploma's grouped period and tick for a contribution meant for its TD
// groups (ST_Td) or options (ST_Option): PeriodeCumulee and CocheCumulee
// over those parts; both empty for any other structure.
std::pair<std::string, std::string> PeriodeEtCocheDesParties(uint32_t diplome, uint32_t apport,
                                                             TypeStructureTypologie structure);

// What the contributions display shows of a contribution row in its period
// and tick columns: the period's name, "XXX" when the TD groups or options
// of a diploma differ; the tick's picture, "COCHE_VERTE" (every one, or a
// contribution the diploma takes whole) or "COCHE_GRISE" (some of the
// diploma's parts), empty for none. Both empty on a group row.
inline const std::string CocheVerte = "COCHE_VERTE";
inline const std::string CocheGrise = "COCHE_GRISE";
struct TPeriodeEtCocheApport {
  std::string Periode;
  std::string Coche;
};
TPeriodeEtCocheApport PeriodeEtCocheDeLigne(const TLigneApportDiplome& l);

}  // namespace vt
