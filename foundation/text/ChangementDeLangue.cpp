/*
 * Picks the language module that "Config.lng" names for a locale, refreshes its file when possible
 * and installs it as the program's resource module. Charger finds the value in the cached
 * settings, decides whether the file may be overwritten and hands over to ChargerModule, which
 * downloads, loads, asks the listeners, swaps the modules and notifies. The methods that parse the
 * settings take the content as an argument and touch no shared state. What is shared is the
 * listener list, the installed hooks and the settings text, read once per run.
 */
#include "foundation/text/ChangementDeLangue.h"

#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "foundation/object/CrochetsPartages.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Dictionnaire.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {

VT_INSTANCE_STATIQUE(Crochets, TCrochetsPartages<TCrochetsChangementDeLangue>)

std::vector<IPtr<INotifiableChangementDeLangue>>& Notifiables() {
  // Never destroyed: a listener may unregister itself at the very end.
  static auto* liste = new std::vector<IPtr<INotifiableChangementDeLangue>>();
  return *liste;
}

// The lines of "Config.lng": each ends at a line feed, a carriage return
// before it belonging to the break.
template <class F>
void ParcourirLignes(std::string_view contenu, F&& f) {
  // The callback stops the walk by returning true. A last line without a line feed is still
  // visited, while a final line feed adds no empty line.
  while (!contenu.empty()) {
    size_t fin = contenu.find('\n');
    std::string_view ligne = fin == std::string_view::npos ? contenu : contenu.substr(0, fin);
    if (!ligne.empty() && ligne.back() == '\r') ligne.remove_suffix(1);
    if (f(ligne)) return;
    if (fin == std::string_view::npos) return;
    contenu.remove_prefix(fin + 1);
  }
}

// A module path that stays inside the program's folder: relative, without "..".
bool CheminSur(std::string_view valeur) {
  if (valeur.empty()) return false;
  std::filesystem::path p(valeur);
  if (p.is_absolute() || p.has_root_name()) return false;
  // Parts are compared whole, so "a..b.lng" passes while "langues/../x.lng" is refused.
  for (const auto& partie : p)
    if (partie == "..") return false;
  return true;
}

}  // namespace

TLocale TLocale::Depuis(std::string_view texte) {
  TLocale l;
  size_t fin = texte.find_first_of(".@");
  // "fr_FR.UTF-8" is cut to "fr_FR", then split into "fr" and "FR"; when nothing is found, npos
  // makes substr keep the whole text. "C.UTF-8" ends as an empty locale, which leaves only
  // "Defaut" to look for.
  texte = texte.substr(0, fin);
  size_t sep = texte.find_first_of("-_");
  l.langue = texte.substr(0, sep);
  if (sep != std::string_view::npos) l.pays = texte.substr(sep + 1);
  if (l.langue == "C" || l.langue == "POSIX") l = TLocale();
  return l;
}

TLocale TLocale::Utilisateur() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(variable);
    // The first variable set and not empty decides, even when it holds "C": the later ones are not
    // tried.
    if (v && *v) return Depuis(v);
  }
  return {};
}

bool TChangementDeLangue::Charger(std::string_view locale) {
  TLocale l = locale.empty() ? TLocale::Utilisateur() : TLocale::Depuis(locale);
  std::string valeur = TImplChangementDeLangue::ValeurModule(TImplChangementDeLangue::ContenuConfig(), l);
  if (valeur.empty()) return false;
  // Only a module inside the program's folder is ever overwritten.
  std::string miseAJour = CheminSur(valeur) ? TImplChangementDeLangue::CheminMiseAJour() : std::string();
  return TImplChangementDeLangue::ChargerModule(CheminProgramme() + valeur, miseAJour);
}

bool TChangementDeLangue::AjouterNotifiable(INotifiableChangementDeLangue* notifiable) {
  Notifiables().emplace_back(notifiable);
  return true;
}

bool TChangementDeLangue::RetirerNotifiable(INotifiableChangementDeLangue* notifiable) {
  auto& liste = Notifiables();
  size_t avant = liste.size();
  std::erase_if(liste, [&](const auto& n) { return n.get() == notifiable; });
  // The list itself is never destroyed, so its buffer is offered back once the last listener has
  // left.
  if (liste.empty()) liste.shrink_to_fit();
  return liste.size() != avant;
}

bool TChangementDeLangue::MenuChangementDeLangueVisible() {
  return TImplChangementDeLangue::MenuVisible(TImplChangementDeLangue::ContenuConfig());
}

const std::string& TImplChangementDeLangue::ContenuConfig() {
  static const std::string contenu = [] {
    std::string chemin = CheminProgramme() + "Config.lng";
    std::error_code erreur;
    std::uintmax_t taille = std::filesystem::file_size(chemin, erreur);
    // A file above 1 MiB (1 << 20 bytes) counts as unreadable, as does one that yields fewer bytes
    // than its size.
    if (erreur || taille > (1u << 20)) return std::string();
    std::ifstream f(chemin, std::ios::binary);
    std::string t(size_t(taille), '\0');
    if (!f.read(t.data(), std::streamsize(taille))) return std::string();
    return t;
  }();
  return contenu;
}

std::string TImplChangementDeLangue::ValeurModule(std::string_view contenu, const TLocale& locale) {
  std::vector<std::string> noms;
  if (!locale.langue.empty()) {
    if (!locale.pays.empty()) noms.push_back(locale.langue + "-" + locale.pays);
    noms.push_back(locale.langue);
  }
  noms.push_back("Defaut");
  std::string valeur;
  ParcourirLignes(contenu, [&](std::string_view ligne) {
    size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) return false;
    // Lines are the outer loop, so file order beats precision: for fr-FR, "fr=A.lng" placed before
    // "fr-FR=B.lng" gives A.lng. Names must match exactly, case included.
    for (const auto& nom : noms)
      if (ligne.substr(0, egal) == nom) {
        valeur = ligne.substr(egal + 1);
        return true;
      }
    return false;
  });
  return valeur;
}

std::string TImplChangementDeLangue::CheminModule(const TLocale& locale) {
  std::string valeur = ValeurModule(ContenuConfig(), locale);
  return valeur.empty() ? std::string() : CheminProgramme() + valeur;
}

std::string TImplChangementDeLangue::ValeurMiseAJour(std::string_view contenu) {
  // The leading line feed ties the name to the start of a line, so the same words inside another
  // value are not taken for the setting.
  constexpr std::string_view Motif = "\nCheminMiseAJour=";
  size_t p = contenu.find(Motif);
  if (p == std::string_view::npos) return {};
  std::string_view valeur = contenu.substr(p + Motif.size());
  valeur = valeur.substr(0, valeur.find('\n'));
  if (!valeur.empty() && valeur.back() == '\r') valeur.remove_suffix(1);
  return std::string(valeur);
}

std::string TImplChangementDeLangue::CheminMiseAJour() { return ValeurMiseAJour(ContenuConfig()); }

std::vector<std::string> TChangementDeLangue::Langues() {
  return TImplChangementDeLangue::LanguesDe(TImplChangementDeLangue::ContenuConfig());
}

std::vector<std::string> TImplChangementDeLangue::LanguesDe(std::string_view contenu) {
  std::vector<std::string> langues;
  size_t debut = 0;
  while (debut < contenu.size()) {
    size_t fin = contenu.find('\n', debut);
    if (fin == std::string_view::npos) fin = contenu.size();
    std::string_view ligne = contenu.substr(debut, fin - debut);
    // Without a final line feed fin is the size, so debut lands one past it and the loop ends.
    debut = fin + 1;
    const size_t egal = ligne.find('=');
    if (egal == std::string_view::npos || egal == 0) continue;
    const std::string nom(ligne.substr(0, egal));
    // The other settings of the file, and the module for any other locale.
    if (nom == "Defaut" || nom == "CheminMiseAJour" || nom == "MenuChangementDeLangue") continue;
    if (std::find(langues.begin(), langues.end(), nom) == langues.end()) langues.push_back(nom);
  }
  return langues;
}

bool TImplChangementDeLangue::MenuVisible(std::string_view contenu) {
  return contenu.find("\nMenuChangementDeLangue=Visible") != std::string_view::npos;
}

bool TImplChangementDeLangue::ChargerModule(const std::string& chemin, const std::string& miseAJour) {
  // Only the path is kept here; Charger() opens the file below, once TelechargerModule has had its
  // chance to replace it. The destructor releases the handle on every return, a refusal included.
  TModuleDeRessources module(chemin);
  if (!miseAJour.empty()) TelechargerModule(chemin, miseAJour);
  if (!module.Charger()) return false;
  // A listener may unregister itself while it is called: walk a copy.
  auto notifiables = Notifiables();
  for (const auto& n : notifiables)
    if (!n->AvantChangementDeLangue(module.Handle())) return false;
  TypeHandleModule programme = ModuleProgramme();
  TypeHandleModule ancien = ModuleRessources(programme);
  // The program's own handle is excluded: only a separate resource module is released here.
  if (ancien != 0 && ancien != programme) LibererModule(ancien);
  // The program holds its own reference to the module.
  DefinirModuleRessources(programme, ChargerModuleDonnees(chemin));
  for (const auto& n : notifiables) n->ApresChangementDeLangue(module.Handle());
  return true;
}

bool TImplChangementDeLangue::RemplacerModule(const std::string& chemin, std::string_view octets) {
  if (octets.starts_with("<!DOCTYPE")) return false;
  // The strings are thrown away: the pass is run for its result alone, and 0 refuses the bytes
  // before the file is touched.
  if (TDictionnaire::ParcourirChaines(octets, [](std::string&&, std::string&&) {}) == 0) return false;
  return TFile::EcrireEnRemplacant(chemin, octets);
}

bool TImplChangementDeLangue::TelechargerModule(const std::string& chemin, const std::string& miseAJour) {
  const auto telecharger = Crochets().Lire(&TCrochetsChangementDeLangue::Telecharger);
  if (!telecharger) return false;
  std::string recu;
  // The file name is joined straight to the address, which must therefore end with its own "/".
  // Folders are dropped: "langues/Francais.lng" asks for "Francais.lng".
  if (!telecharger(miseAJour + std::filesystem::path(chemin).filename().string(), recu)) return false;
  return RemplacerModule(chemin, recu);
}

TCrochetsChangementDeLangue InstallerCrochetsChangementDeLangue(TCrochetsChangementDeLangue crochets) {
  return Crochets().Installer(std::move(crochets));
}

TCrochetsChangementDeLangue CrochetsChangementDeLangue() { return Crochets().Lire(); }

}  // namespace vt
