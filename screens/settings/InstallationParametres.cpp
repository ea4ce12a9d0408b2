#include "screens/settings/InstallationParametres.h"

#include "base/parametres/FluxParametresUtilisateur.h"
#include "printing/dialogs/PresentationGrille.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "services/impl/ServiceRessource.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "screens/settings/preferences/PreferencesGenerales.h"

namespace vt {

void InstallerEcransParametres() {
  EnregistrerPagesEtablissement();
  EnregistrerPagesPreferences();
  // Generated and checked passwords of the resources follow the length set
  // on the security page.
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    if (!ports.LongueurMotDePasse) ports.LongueurMotDePasse = LongueurMotDePasseEspaces;
  });
  TPortsChoixFamille& familles = PortsChoixFamille();
  // The family choice's edit button: the settings window on its families tab.
  if (!familles.EditerFamilles) familles.EditerFamilles = [] { OuvrirFicheParametres(false, "AUT", "FAMILLE"); };
  // The grid print dialogs' hours button: the settings window on a page.
  TPortsPresentationGrille& presentation = PortsPresentationGrille();
  if (!presentation.OuvrirFicheParametres)
    presentation.OuvrirFicheParametres = [](const std::string& groupe, const std::string& onglet) {
      OuvrirFicheParametres(false, groupe, onglet);
    };
  // The family each kind's lists show is the user's, kept with his screen
  // states (its place among the kind's families, from 1).
  if (!familles.FamilleAffichee)
    familles.FamilleAffichee = [](TypeGenreFamilles genre) -> uint32_t {
      const auto& affichees = EtatsEcransParametres().FamillesAffichees;
      return size_t(genre) < affichees.size() ? affichees[size_t(genre)] : 0;
    };
}

}  // namespace vt
