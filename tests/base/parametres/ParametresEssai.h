#pragma once
// A base of the tests with the parameter sets of the product that these
// tests need, on a grid given per test (the default one is put back).

#include <string>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/temps/Grille.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "tests/database/BaseEssai.h"

namespace vt::essai {

struct BaseParametres {
  BaseParametres() {
    TTempsVT::InstallerContexte(&jours, 0, 0, 0);
    InitialiserGrille();
    libelles = Nouveau<TParametresLibelleHeure>(b.base);
    demiPension = Nouveau<TParametresDemiPension>(b.base);
    configuration = Nouveau<TParametresConfiguration>(b.base);
    for (TParametresBase* p : {static_cast<TParametresBase*>(libelles), static_cast<TParametresBase*>(demiPension),
                               static_cast<TParametresBase*>(configuration)})
      b.base->DictionnaireParametres()->Ajouter(p);
    Version(7, 0, 7);
  }
  ~BaseParametres() {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    InitialiserGrille();
  }
  void Version(uint32_t a, uint32_t b_, uint32_t c) { b.base->DefinirVersionFichier(TypeVersion::De("", a, b_, c, 0), true); }

  // What the set writes, then read back into it.
  static std::string Ecrire(TParametresBase* p) {
    TBinaryFormatter f;
    p->EcrireNom(&f);
    return static_cast<TMemoryStream*>(f.Flux())->Octets();
  }
  static void Lire(TParametresBase* p, const std::string& octets) {
    TBinaryFormatter f;
    f.Flux()->Write(octets.data(), int32_t(octets.size()));
    f.Flux()->SetPosition(0);
    p->LireNom(&f);
  }

  BaseEssai b;
  TJoursOuvres jours;
  TParametresLibelleHeure* libelles;
  TParametresDemiPension* demiPension;
  TParametresConfiguration* configuration;
};

}  // namespace vt::essai
