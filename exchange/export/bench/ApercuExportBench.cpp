// The export screen's preview of the courses of a base of 3,000 placed
// courses, detailed by teaching session and deployed (one teacher, class and
// room a line), rebuilt each time an option changes as the user ticks it.
// Good: median under 100 ms.
//
// Run it in a build of RelWithDebInfo or Release:
//   QT_QPA_PLATFORM=offscreen build/exchange/export/bench_exchange_export

#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <string>
#include <vector>

#include "base/parametres/EnregistrementParametres.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/RegistresProduit.h"
#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "data/commun/EnregistrementTables.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "data/cours/SupRelationParenteCours.h"
#include "data/matieres/SupMatiere.h"
#include "data/relations/RelationsCours.h"
#include "data/relations/bench/CoursDeBanc.h"
#include "data/ressources/EnregistrementRessources.h"
#include "database/xi/Xi.h"
#include "domain/cours/Cours.h"
#include "domain/relations/SupRelationCours.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/export/FicheExport.h"
#include "foundation/calendar/Dates.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"
#include "ui/lists/tabs/InfosListes.h"

using namespace vt;
using G = TypeGenreRessource;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  banc::EnregistrerTablesCoursDeBanc();
  EnregistrerParametresBaseProduit();
  {
    banc::TBaseGrillesDeBanc banc("Apercu.vlt");
    const auto [profs, classes, salles, matieres] = banc::PeuplerBaseDeBanc(banc, 3000);
    // Every course in the course list, as the program's period filter leaves it.
    TypeCoursXi c{};
    for (uint32_t rang = 1, n = XiNombre(XiCours); rang <= n; ++rang) {
      const uint32_t numero = XiLireRang(XiCours, 0, rang, &c);
      c.periode = 1;
      XiModifierArticle(XiCours, numero, &c);
    }
    ParametresUtilisateur().DefinirSemainesSelectionnees(DomainePlein);
    PortAffichageCourant().NomOngletCourant = [] { return std::string("COURS"); };

    TListeDonneesImportExportVT& liste = ListeDonneesImportExport();
    liste.OptionsParDefaut();
    liste.TypeFormat = 2;
    liste.Separateur = ';';
    liste.CoursParSeance = true;
    liste.CoursDeployes = true;
    TFicheExport fiche;
    fiche.InitialiserExport(0);
    fiche.show();
    QApplication::processEvents();
    auto* decimales = fiche.findChild<QCheckBox*>("CBDureeEnDecimales");
    const double apercu = banc::Mediane(21, [&] { decimales->click(); });
    const std::vector<std::string>& lignes = fiche.Apercu().Lignes();
    std::printf("%zu preview lines of %d courses; the last:\n%s\n", lignes.size(), 3000,
                lignes.empty() ? "" : lignes.back().c_str());
    std::printf("preview rebuilt on an option change: median %.1f ms (good under 100 ms)\n", apercu);
    fiche.hide();
  }
  return 0;
}
