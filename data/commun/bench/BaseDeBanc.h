#pragma once
// An empty base in a folder of its own, the application's base while it
// lives: what every benchmark over the tables starts from. A benchmark's
// fixture derives from it and fills the tables through `base`.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "database/bases/NetBaseApplication.h"

namespace vt::banc {

class TBaseBanc : public TSupNetBaseMonoposte {
  VT_CLASSE(TBaseBanc, TSupNetBaseMonoposte)
 public:
  TBaseBanc()
      : TSupNetBaseMonoposte(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                             &TSupNetControleBaseAvecParametres::ReferenceClasse()) {}
};

struct TBaseVideDeBanc {
  explicit TBaseVideDeBanc(const std::string& nomFichier) {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-banc-XXXXXX").string();
    dossier = ::mkdtemp(modele.data());
    fichier = dossier + "/" + nomFichier;
    base.reset(Nouveau<TBaseBanc>());
    DefinirNetBaseApplication(0, base.get());
    base->CreerVide(fichier, {}, nullptr, nullptr);
  }
  ~TBaseVideDeBanc() {
    DefinirNetBaseApplication(0, nullptr);
    base.reset();
    std::filesystem::remove_all(dossier);
  }
  TBaseVideDeBanc(const TBaseVideDeBanc&) = delete;
  TBaseVideDeBanc& operator=(const TBaseVideDeBanc&) = delete;

  std::string dossier, fichier;
  TPossede<TBaseBanc> base;
};

}  // namespace vt::banc
