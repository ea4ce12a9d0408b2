#pragma once
// Choice and loading of the language module. "Config.lng", beside the
// program, holds one setting a line, a name and a value joined by "=":
//   fr-FR=Francais.lng     the module of a language and country
//   fr=Francais.lng        the module of a language
//   Defaut=Francais.lng    the module of any other locale
//   CheminMiseAJour=http://serveur/langues/   where modules are refreshed from
//   MenuChangementDeLangue=Visible            shows the language menu
// The first line, in file order, naming any of the three candidates of a
// locale wins. The two settings are never read from the first line.
//
// Loading a module asks every registered listener first (the translation
// dictionary is one) and tells them after the module became the program's
// resource module; a refusal leaves everything as it was.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <string_view>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/text/ModulesRessources.h"

namespace vt {

struct INotifiableChangementDeLangue : IInterface {
  VT_INTERFACE(INotifiableChangementDeLangue, "{6A839580-0498-4E00-B216-1882F1485993}")
  // False refuses the change.
  virtual bool AvantChangementDeLangue(TypeHandleModule nouveauModule) = 0;
  virtual void ApresChangementDeLangue(TypeHandleModule nouveauModule) = 0;
};

// A module file and the handle of the loaded module, released with the object.
class TModuleDeRessources : public TObject {
  VT_CLASSE(TModuleDeRessources, TObject)
 public:
  explicit TModuleDeRessources(std::string chemin) : chemin_(std::move(chemin)) {}
  ~TModuleDeRessources() override { LibererModule(handle_); }
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  bool Charger() {
    if (!handle_) handle_ = ChargerModuleDonnees(chemin_);
    return handle_ != 0;
  }
  const std::string& Chemin() const noexcept { return chemin_; }
  TypeHandleModule Handle() const noexcept { return handle_; }

 private:
  std::string chemin_;
  TypeHandleModule handle_ = 0;
};

// A locale: "fr-FR", "fr_FR.UTF-8", "fr"; empty for the user's (from
// LC_ALL, LC_MESSAGES or LANG).
struct TLocale {
  std::string langue;  // ISO 639
  std::string pays;    // ISO 3166
  static TLocale Depuis(std::string_view texte);
  static TLocale Utilisateur();
};

// The transfer of a module from its update location. The network library it
// takes is loaded only by the program, which fills it at start
// (InstallerTelechargementHttp, foundation/telechargement); a tool that never
// refreshes a module leaves it empty and loads none of it.
struct TCrochetsChangementDeLangue {
  // True with the body of a whole answer (status 200, as long as announced);
  // false when the transfer failed or was cut short.
  std::function<bool(const std::string& url, std::string& octets)> Telecharger;
};

// Installs the transfer; answers the one installed before.
TCrochetsChangementDeLangue InstallerCrochetsChangementDeLangue(TCrochetsChangementDeLangue crochets);
TCrochetsChangementDeLangue CrochetsChangementDeLangue();

class TChangementDeLangue : public TClasseNonInstanciable {
  VT_CLASSE(TChangementDeLangue, TClasseNonInstanciable)
 public:
  // Finds the module of the locale, refreshes it when an update location is
  // set, loads it and installs it. False when none was installed.
  static bool Charger(std::string_view locale = {});
  static bool AjouterNotifiable(INotifiableChangementDeLangue* notifiable);
  // Removes every occurrence; true when one was removed.
  static bool RetirerNotifiable(INotifiableChangementDeLangue* notifiable);
  static bool MenuChangementDeLangueVisible();
  // The languages "Config.lng" names a module for (language, or language and
  // country), in file order: the entries of the language menu.
  static std::vector<std::string> Langues();
};

class TImplChangementDeLangue : public TClasseNonInstanciable {
  VT_CLASSE(TImplChangementDeLangue, TClasseNonInstanciable)
 public:
  // The text of "Config.lng" in the program's folder, read on the first call
  // only; empty when missing or unreadable.
  static const std::string& ContenuConfig();
  // The module path of a locale; empty when none.
  static std::string CheminModule(const TLocale& locale);
  static std::string CheminMiseAJour();
  // Refreshes the module from the update location when one is given (the
  // outcome does not matter), loads it and installs it.
  static bool ChargerModule(const std::string& chemin, const std::string& miseAJour);

  // The same rules over a given content of "Config.lng".
  static std::string ValeurModule(std::string_view contenu, const TLocale& locale);
  static std::string ValeurMiseAJour(std::string_view contenu);
  static bool MenuVisible(std::string_view contenu);
  static std::vector<std::string> LanguesDe(std::string_view contenu);

  // Downloads the module named like the file from the update location and
  // puts it in place of the file only when it is complete and well-formed.
  // The file must lie inside the program's folder. False when no transfer is
  // installed.
  static bool TelechargerModule(const std::string& chemin, const std::string& miseAJour);
  // Replaces the module file by the bytes when they hold a language module
  // (never an HTML page): written beside, flushed, then renamed.
  static bool RemplacerModule(const std::string& chemin, std::string_view octets);
};

}  // namespace vt
