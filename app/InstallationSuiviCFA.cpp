#include "app/InstallationSuiviCFA.h"

#include "app/InstallationCoquille.h"
#include "data/ressources/AccesRessources.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/suivicfa/SuiviHebdomadaireCFA.h"
#include "exchange/export/rules/ColonnesExport.h"
#include "screens/resources/lists/ListeProfesseur.h"

namespace vt {

void InstallerSuiviCFAProgramme() {
  TPortsSuiviCFAProfesseurs& liste = PortsSuiviCFAProfesseurs();
  liste.Actif = [] { return SuiviCFAActif(); };
  // The hours of the weeks selected in the main window.
  liste.Heures = [](uint32_t professeur, uint8_t quoi) {
    static const CategorieCFA categories[] = {CategorieCFA::T1, CategorieCFA::T2Conventionnel,
                                              CategorieCFA::T2Realise, CategorieCFA::T3};
    if (quoi >= std::size(categories) || !XiRessource) return std::string();
    TPositionXi position(XiRessource);
    if (!XiLire(XiRessource, professeur)) return std::string();
    MettreAJourRessourceCouranteSiNecessaire();
    if (!CalculerSuiviHebdomadaireCFA(true)) return std::string();
    return TexteHeuresCFA(categories[quoi], ParametresUtilisateur().SemainesSelectionnees());
  };

  TPortsColonnesExport exportation = PortsColonnesExport();
  exportation.SuiviCFA = [](uint32_t professeur, std::string_view cle,
                            bool decimal) -> std::optional<std::string> {
    int64_t minutes = 0;
    bool toujours = false;
    if (!MinutesColonneExportCFA(professeur, std::string(cle), minutes, toujours)) return std::nullopt;
    if (minutes <= 0 && !toujours) return std::string();
    return TexteDureeExport(minutes * 60, decimal);
  };
  InstallerPortsColonnesExport(exportation);

  // After a read in apprenticeship-centre mode every teacher's service
  // agrees with its parts: a total below their sum is raised to it, a
  // larger one gives the difference to the last part.
  if (!PortsEtatTravail().ServicesEnseignantsCFA)
    PortsEtatTravail().ServicesEnseignantsCFA = [](TSupNetBase&) { EquilibrerQuotitesCFA(); };
}

}  // namespace vt
