// The establishment's pages under their tab codes.

#include "screens/settings/establishment/CommunEtablissement.h"
#include "screens/settings/establishment/DisponibilitesStandard.h"
#include "screens/settings/establishment/EnteteEtablissement.h"
#include "screens/settings/establishment/FeriesEtablissement.h"
#include "screens/settings/establishment/HorairesEtablissement.h"
#include "screens/settings/establishment/IdentiteEtablissement.h"
#include "screens/settings/establishment/ListesParametresPages.h"
#include "screens/settings/establishment/PagesGenerales.h"
#include "screens/settings/establishment/PauseDejeuner.h"
#include "screens/settings/establishment/PausesIntercours.h"
#include "screens/settings/establishment/SMSEtEtudiants.h"
#include "screens/settings/establishment/SitesEtablissement.h"
#include "screens/settings/establishment/StatutsEnseignants.h"
#include "screens/settings/establishment/VerrouPeriode.h"
#include "screens/settings/pages/FicheOnglets.h"

namespace vt {

// Links each tab code to a function that builds its page. Registering creates no widget: a page
// comes into being when its function is called, and the parent given then owns it under Qt's
// rules. The lambdas capture nothing, so they stay valid however long they are kept, and the
// declared QWidget* return gives them one common signature although each builds a different class.
void EnregistrerPagesEtablissement() {
  EnregistrerPage("IDENTITE", [](QWidget* p) -> QWidget* { return new TFrameParametreEtablissementIdentite(p); });
  EnregistrerPage("ENTETE", [](QWidget* p) -> QWidget* { return new TFrameParametreEtablissementEntete(p); });
  EnregistrerPage("HORAIRES", [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementHoraires(p); });
  EnregistrerPage("FERIES", [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementFeries(p); });
  EnregistrerPage("MIJOURNEE", [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementPauseDejeuner(p); });
  EnregistrerPage("SECURITE", [](QWidget* p) -> QWidget* { return new TFicheParametresGenerauxSecurite(p); });
  // Building this page can already write to the base's settings: with an empty backup folder and a
  // modifiable establishment, it stores the base's own folder.
  EnregistrerPage("GENSAU", [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesGeneralesSauvegarde(p); });
  // Destroying this page asks for the clean-up of unneeded journals, so its lifetime matters
  // beyond the display.
  EnregistrerPage("GENJOU", [](QWidget* p) -> QWidget* { return new TFicheParametrePreferencesGeneralesJournal(p); });
  EnregistrerPage("SITE", [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementSites(p); });
  EnregistrerPage("INTERC", [](QWidget* p) -> QWidget* { return new TFicheParametresListeIntercours(p); });
  EnregistrerPage("PERIODES",
                  [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementVerrouPeriode(p); });
  // The consultation mode is read once, when the page is built; a page built before the mode
  // changes keeps the old one.
  EnregistrerPage("POND", [](QWidget* p) -> QWidget* { return new TFicheParametresListePonderations(p); });
  EnregistrerPage("TYPE", [](QWidget* p) -> QWidget* { return new TFicheParametresListeTypes(p); });
  EnregistrerPage("DISPO", [](QWidget* p) -> QWidget* { return new TFicheStandard(p); });
  EnregistrerPage("STATUT", [](QWidget* p) -> QWidget* { return new TFicheParametreCCCAStatutsEnseignants(p); });
  EnregistrerPage("COURRIER", [](QWidget* p) -> QWidget* { return new TFicheParametreCourriers(p); });
  EnregistrerPage("ETUDIANT", [](QWidget* p) -> QWidget* { return new TFicheParametreEtablissementEtudiants(p); });
}

}  // namespace vt
