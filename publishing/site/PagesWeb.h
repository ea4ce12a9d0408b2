#pragma once
// The main menu's web commands and what they ask of the open base: the site
// folder from the configuration, the resources' labels and modified weeks,
// the base calendar's months. The publication and the regeneration of a
// grid file belong to the print screens; they come in through
// `PortsPagesWeb()`.

#include <QDate>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"
#include "publishing/rules/ProducteurSite.h"
#include "publishing/rules/Supervision.h"

class QWidget;

namespace vt {

VT_TEXTE(EcrWebRegenerationIndisponible,
         "La régénération des emplois du temps publiés n'est pas disponible dans cette version.")
VT_TEXTE(EcrWebPublicationIndisponible, "La création des pages Web n'est pas disponible dans cette version.")

struct TPortsPagesWeb {
  // Switches the main window to the timetable print screen in publication
  // mode; false when it cannot be shown.
  std::function<bool()> AfficherPublication;
  // Prints a grid file again from its content; says when it could not
  // (the content does not read, the resource left the base); throws the
  // print's exceptions (an interruption, an announced error).
  std::function<TypeRegenerationGrille(const TFichierARegenerer& fichier, const std::string& contenu)>
      RegenererDepuisFichier;
  // Converts a site of an older program; true when it did something.
  std::function<bool()> ConvertirSiteObsolete;
  // The kind of the resource last shown in the timetable displays.
  std::function<TypeGenreRessource()> GenreDernierEmploiAffiche;
  // Opens a local file in the user's browser (the shell's open).
  std::function<void(const std::string& chemin)> Ouvrir;
};
TPortsPagesWeb& PortsPagesWeb();

// The root page of the site as the base's configuration names it; empty
// without a base.
std::string CheminIndexSite();
std::string DossierSitePublie();
// The configuration's switch that highlights modified timetables.
bool MiseEnEvidencePagesModifiees();

// What the open base gives the site files.
TypeSourceSite SourceSiteDeLaBase();
// The site's texts today, with the program's version.
TypeTextesSite TextesSiteDuJour();
// The date of a week's working day (1 Monday .. 7) in the open base.
QDate DateDuJourDeSemaine(int32_t semaine, int32_t jour);
// The first day of a month (1 to 12) within the base's school year.
QDate DateDuMois(int32_t mois);

// The three entries of the main menu.
void CommandeCreationPagesWeb();
void CommandeSupervisionPagesWeb(QWidget* parent);
void AfficherDossierDestination(QWidget* parent);

}  // namespace vt
