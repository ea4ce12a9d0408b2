#pragma once
// The merged contents of the selected modules: one line per subject (or per
// course type) and one per subject with its type, each keeping the set of
// the selected modules that hold it. A line held by fewer modules than are
// selected is drawn grey; a detail line whose modules give it different
// durations carries DureeDifferente, shown "XXh00", and so does its group.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vt {

inline constexpr int32_t DureeDifferente = 2147483647;

struct TLigneContenuModules {
  std::vector<uint32_t> Modules;  // in the order they brought the line
  uint32_t Typologie = 0;         // 0 on a subject group line
  uint32_t Matiere = 0;           // 0 on a type group line
  uint32_t Apport = 0;            // a detail line's contribution (the first module's)
  int32_t Duree = 0;              // hundredths of an hour
  bool Visible = false;
  std::string Libelle1, Libelle2;
  int32_t Niveau = 0;             // 1 group, 2 detail
};

// A contribution of a module as read from its table.
struct TApportContenu {
  uint32_t Apport, Matiere, Typologie;
  int32_t Duree;
};
struct TModuleContenu {
  uint32_t Module;
  std::string Libelle;
  std::vector<TApportContenu> Apports;
};

struct TTextesContenu {
  std::function<std::string(uint32_t matiere)> Matiere;
  std::function<std::string(uint32_t typologie)> Typologie;
};

// What the merged lines of the contents and of the cursus' modules share:
// an element added to a line's set once; two durations summed, the
// disagreement mark (or a sum past what a line holds) kept; a text through
// its reader, the number itself without one.
void AjouterElementContenu(std::vector<uint32_t>& elements, uint32_t element);
int32_t SommerDureesContenu(int32_t a, int32_t b);
std::string TexteSelonContenu(const std::function<std::string(uint32_t)>& texte, uint32_t numero);

// Each group line followed by its own details (the lines' order otherwise
// kept), whatever their visibility: the order in which a group folds.
void GrouperLignesContenu(std::vector<TLigneContenuModules>& lignes);
// Every line shown from its level up to `niveau` (the level buttons).
void AppliquerNiveauContenu(std::vector<TLigneContenuModules>& lignes, int32_t niveau);

// The hint of a detail line the selected modules disagree on: one line per
// module, its text, " :  " and its duration, right-aligned by blanks (six
// below 1000 hundredths, four up to 9999, two up to 99999), joined by CR LF.
std::string HintDureesContenu(const std::vector<std::pair<std::string, int32_t>>& durees);
// The same, the durations read from each module's contribution.
std::string HintDureesContenuModules(const TLigneContenuModules& ligne);

// The lines in display order (shown first, then by their two labels, case
// ignored; a group before its details). Grouped by subject, or by type;
// groups show from level 1 of the user's deployment, details from level 2.
// A module with an empty label brings nothing.
std::vector<TLigneContenuModules> LignesContenuModules(const std::vector<TModuleContenu>& modules, bool parMatiere,
                                                       int32_t niveau, const TTextesContenu& textes);

// The duration of a line: empty on a group line and "XXh00" on a detail
// line when the modules disagree, else hours and minutes.
std::string TexteDureeContenuModule(int32_t duree, int32_t niveau);

// The contents of the modules as their contribution table holds them, and
// the texts of the lists (the subject in the user's list format, the
// typology's display name).
std::vector<TModuleContenu> ContenuDesModules(const std::vector<uint32_t>& modules);
// The same for cursus: their own contributions, outside their modules.
// Minutes typed for a contribution, in hundredths: nothing when they pass
// what a contribution holds (2^31 - 1 hundredths, or the disagreement mark).
std::optional<int32_t> CentiemesDeMinutesSaisies(int64_t minutes);

// What an edit of a detail line did over the elements that hold it.
struct TBilanEditionContenu {
  int32_t Faits = 0, Echecs = 0;
};
// The line's duration set to `centiemes` for each element that holds it
// (only where the contribution differs); `modifier` answers success.
TBilanEditionContenu ModifierDureeLigneContenu(
    const TLigneContenuModules& ligne, bool cursus, int32_t centiemes,
    const std::function<bool(uint32_t apport, int32_t centiemes)>& modifier);
// The line's course type changed for each element that holds it.
TBilanEditionContenu ModifierTypeLigneContenu(const TLigneContenuModules& ligne, bool cursus, uint32_t typologie,
                                              const std::function<bool(uint32_t apport, uint32_t typologie)>& modifier);

// A subject in the user's list format, or its label when that gives nothing.
std::string TexteMatiereContenu(uint32_t matiere);
std::vector<TModuleContenu> ContenuDesCursusHorsModules(const std::vector<uint32_t>& cursus);
TTextesContenu TextesContenuDesTables();

}  // namespace vt
