#include "ui/lists/columns/InstallationColonnes.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "data/civilites/SupCivilite.h"
#include "data/ressources/AccesRessources.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/xi/Xi.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/StockageColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt {

// The figures the resource sorts read from the tables this layer reaches:
// the user's visibility of a resource and a teacher's civility. The others
// (occupations, service figures, owners and profiles...) stay with the
// layers that compute them.
std::optional<int64_t> ValeurTriRessource(TypeGenreRessource, std::string_view colonne, uint32_t ressource) {
  if (colonne == "ColProfVisible" || colonne == "ColGroupeVisible" || colonne == "ColClasseVisible" ||
      colonne == "ColSalleVisible") {
    if (!XiVisibiliteRessource || !EstDansVisibiliteRessource(ressource)) return std::nullopt;
    return RessourceVisible(ressource) ? 1 : 0;
  }
  if (colonne == "ColProfCivilite") {
    TypeRessourceXi r{};
    if (!XiCivilite || !TRessource::Lire(ressource, r) || r.prof.civilite == 0) return std::nullopt;
    return int64_t(XiRangArticle(XiCivilite, r.prof.civilite, IndexCiviliteNom));
  }
  return std::nullopt;
}

void InstallerColonnesListes() {
  TPortsFluxParametresUtilisateur& ports = PortsFluxParametresUtilisateur();
  ports.ColonnesListes.Defaut = [] { ConstruireTableColonnes(false); };
  ports.ColonnesListes.Lire = [](TStream& flux, const TypeVersion& version) {
    // The stored choices are merged into the catalogue as built.
    ConstruireTableColonnes(false);
    return LireTableColonnes(flux, version);
  };
  ports.ColonnesListes.Ecrire = [](TStream& flux) { EcrireTableColonnes(flux); };
  ports.TriListes.Defaut = [] { InitialiserPreferencesTri(); };
  ports.TriListes.Lire = [](TStream& flux, const TypeVersion&) {
    InitialiserPreferencesTri();
    LirePreferencesTri(flux, nullptr);
    // The choices not read keep their defaults; the others are the user's.
    return true;
  };
  ports.TriListes.Ecrire = [](TStream& flux) { EcrirePreferencesTri(flux); };
  ports.ListesARetrier = [] { MarquerListesARetrier(); };
  ports.ColonnesServicesReconstruites = [] { ConstruireCriteresServices(); };
  if (!PortsTriRessources().Valeur) PortsTriRessources().Valeur = ValeurTriRessource;
  if (!TableColonnesExiste()) ConstruireTableColonnes(false);
}

}  // namespace vt
