/*
 * Keeps language files loaded in memory under handles, counted by reference, and answers the
 * resources of the program or of a loaded file. What changes at run time sits in one registry
 * behind one lock. A language is put in place by loading its file, then passing the handle to
 * DefinirModuleRessources; ModuleRessources then gives that handle for the program, and
 * LireRessource reads the text with it.
 */
#include "foundation/text/ModulesRessources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "foundation/text/Textes.h"

namespace vt {

namespace {

constexpr TypeHandleModule HandleProgramme = 1;
// A language module is a text; a larger file is not one.
constexpr std::uintmax_t TailleMaximaleModule = 256u << 20;

struct TModuleCharge {
  std::string chemin;
  std::string contenu;
  int32_t references = 0;
};

struct TRegistreModules {
  std::mutex verrou;
  std::map<TypeHandleModule, TModuleCharge> modules;
  // Handles only go up, so a released one is not given to another file; 0 stays free to mean
  // failure.
  TypeHandleModule prochain = HandleProgramme + 1;
  TypeHandleModule ressourcesProgramme = HandleProgramme;
};

TRegistreModules& Registre() {
  static auto* r = new TRegistreModules();  // modules are released up to the very end
  return *r;
}

}  // namespace

TypeHandleModule ModuleProgramme() noexcept { return HandleProgramme; }

TypeHandleModule ChargerModuleDonnees(const std::string& chemin) {
  std::error_code erreur;
  // The canonical path is the identity of a module, so a link or a relative spelling of a loaded
  // file finds the same entry.
  std::filesystem::path complet = std::filesystem::weakly_canonical(chemin, erreur);
  if (erreur) return 0;
  auto& r = Registre();
  {
    std::lock_guard verrou(r.verrou);
    for (auto& [handle, m] : r.modules)
      if (m.chemin == complet.string()) {
        ++m.references;
        return handle;
      }
  }
  std::uintmax_t taille = std::filesystem::file_size(complet, erreur);
  if (erreur || taille > TailleMaximaleModule) return 0;
  std::ifstream f(complet, std::ios::binary);
  std::string contenu(size_t(taille), '\0');
  // A file that shrank since its size was taken fails here rather than giving a text padded with
  // zeros.
  if (!f.read(contenu.data(), std::streamsize(taille))) return 0;
  std::lock_guard verrou(r.verrou);
  TypeHandleModule h = r.prochain++;
  r.modules[h] = TModuleCharge{complet.string(), std::move(contenu), 1};
  return h;
}

void LibererModule(TypeHandleModule module) noexcept {
  auto& r = Registre();
  std::lock_guard verrou(r.verrou);
  auto it = r.modules.find(module);
  // The last reference frees the content; 0, the program's handle and unknown handles have no
  // entry and change nothing.
  if (it != r.modules.end() && --it->second.references <= 0) r.modules.erase(it);
}

std::string CheminModule(TypeHandleModule module) {
  auto& r = Registre();
  std::lock_guard verrou(r.verrou);
  auto it = r.modules.find(module);
  return it == r.modules.end() ? std::string() : it->second.chemin;
}

std::optional<std::string> LireRessource(TypeHandleModule module, std::string_view nom) {
  if (module == HandleProgramme) {
    if (nom == "DRC") return TexteDRCProgramme();
    return std::nullopt;
  }
  auto& r = Registre();
  std::lock_guard verrou(r.verrou);
  auto it = r.modules.find(module);
  if (it == r.modules.end() || nom != "CHAINES") return std::nullopt;
  // A copy, so the caller's text stays valid after the module is released.
  return it->second.contenu;
}

TypeHandleModule ModuleRessources(TypeHandleModule module) noexcept {
  if (module != HandleProgramme) return module;
  auto& r = Registre();
  std::lock_guard verrou(r.verrou);
  return r.ressourcesProgramme;
}

void DefinirModuleRessources(TypeHandleModule module, TypeHandleModule ressources) noexcept {
  if (module != HandleProgramme) return;
  auto& r = Registre();
  std::lock_guard verrou(r.verrou);
  r.ressourcesProgramme = ressources;
}

std::string CheminProgramme() {
  std::error_code erreur;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", erreur);
  if (erreur) return "./";
  std::string dossier = exe.parent_path().string();
  if (dossier.empty() || dossier.back() != '/') dossier += '/';
  return dossier;
}

}  // namespace vt
