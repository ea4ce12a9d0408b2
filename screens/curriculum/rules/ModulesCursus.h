#pragma once
// The modules of the selected cursus, merged as their contents are: a line
// per module, under it a line per subject (or per type, by column order) and
// a line per subject with its type, each keeping the set of the cursus that
// hold it. The module choice of the cursus shows the candidate modules the
// same way, and offers only modules the selection does not hold yet.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/curriculum/rules/ContenuModules.h"

namespace vt {

struct TLigneModulesCursus {
  std::vector<uint32_t> Cursus;  // in the order they brought the line
  uint32_t Module = 0;
  uint32_t Matiere = 0;    // 0 on a module line and on a type line of level 2
  uint32_t Typologie = 0;  // 0 on a module line and on a subject line of level 2
  int32_t Duree = 0;       // hundredths; DureeDifferente when the cursus disagree
  bool Visible = false;
  std::string Libelle1, Libelle2, Libelle3;  // module; then subject and type in column order
  int32_t Niveau = 0;                        // 1 module, 2 module and subject (type), 3 both
  bool Coche = false;                        // the module choice's tick, module lines only
};

// What a cursus holds through its modules (each module with its contents).
struct TModulesDuCursus {
  uint32_t Cursus = 0;
  std::vector<TModuleContenu> Modules;
};

// The lines in display order: by module text, then the second and third
// labels, a line before the ones it groups (case ignored). Module lines show
// from level 1, level 2 lines above level 1, level 3 ones from level 3.
std::vector<TLigneModulesCursus> LignesModulesCursus(const std::vector<TModulesDuCursus>& cursus, bool parMatiere,
                                                     int32_t niveau, const TTextesContenu& textes);
// The duration of a line: "XXh00" on a level-3 line the cursus disagree on,
// nothing on other such lines, else hours and minutes.
std::string TexteDureeModulesCursus(int32_t duree, int32_t niveau);
// A click on a line of level 1 or 2: a module line unfolds its level-2 lines
// when they were hidden, else folds everything under it; a level-2 line
// shows or hides its level-3 lines.
void BasculerLigneModulesCursus(std::vector<TLigneModulesCursus>& lignes, size_t ligne);
// Every line shown from its level up to `niveau`.
void AppliquerNiveauModulesCursus(std::vector<TLigneModulesCursus>& lignes, int32_t niveau);

// Whether the module choice offers a module to `nombreCursus` selected
// cursus: not when every one of them holds it already, nor when one of its
// contributions repeats a subject and type that every one holds, directly
// (`horsModules`) or through a module (`modules`: both the level-2 lines,
// which carry one of the two, and the level-3 lines, which carry both).
bool ModuleOffertAuxCursus(const TModuleContenu& module, size_t nombreCursus,
                           const std::vector<TLigneContenuModules>& horsModules,
                           const std::vector<TLigneModulesCursus>& modules);

// The modules of the cursus as their tables hold them.
std::vector<TModulesDuCursus> ModulesDesCursus(const std::vector<uint32_t>& cursus);

}  // namespace vt
