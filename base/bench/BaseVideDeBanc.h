#pragma once
// An empty base of class B in a folder of its own, the application's base
// while it lives: what a benchmark's fixture fills through `base`. The folder
// goes with it, once the base has left the running program's registries.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "database/bases/NetBaseApplication.h"
#include "database/model/Possede.h"
#include "foundation/object/Classe.h"

namespace vt::banc {

template <class B>
struct TBaseVideDe {
  explicit TBaseVideDe(const std::string& nomFichier) {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-banc-XXXXXX").string();
    dossier = ::mkdtemp(modele.data());
    fichier = dossier + "/" + nomFichier;
    base.reset(Nouveau<B>());
    DefinirNetBaseApplication(0, base.get());
    base->CreerVide(fichier, {}, nullptr, nullptr);
  }
  ~TBaseVideDe() {
    DefinirNetBaseApplication(0, nullptr);
    base.reset();
    std::filesystem::remove_all(dossier);
  }
  TBaseVideDe(const TBaseVideDe&) = delete;
  TBaseVideDe& operator=(const TBaseVideDe&) = delete;

  std::string dossier, fichier;
  TPossede<B> base;
};

}  // namespace vt::banc
