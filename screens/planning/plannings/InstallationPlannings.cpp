#include "screens/planning/plannings/InstallationPlannings.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/SupNetBase.h"
#include "base/temps/Jours.h"
#include "domain/fiche/FicheCours.h"
#include "printing/product/PortsImpression.h"
#include "screens/planning/calendriers/CalendriersObjet.h"
#include "screens/planning/domaines/BoutonCalendriers.h"
#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/week/GrilleCours.h"

namespace vt {

namespace {
// The list genre current when a display opens decides its messages and mode.
int32_t GenreListeCourant() { return AffichageListeCourant() ? AffichageListeCourant()->GenreListe() : 0; }
}  // namespace

void InstallerEcransPlannings() {
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    // The general planning's rows are links of the base they were chosen
    // in: the next base's links of the same numbers are other resources.
    AbonnerEtapeBase(TypeEtapeBase::ApresViderClient,
                     [](TSupNetBase&) { TFicheAffichagePlanningGeneral::ViderRessources(); });
  }
  // The prints of courses print the rows of the general planning when it is open.
  PortsImpression().RessourcesPlanningGeneral = [](TCardinalDynArray& liens) {
    const TFicheAffichagePlanningGeneral* planning = TFicheAffichagePlanningGeneral::Instance();
    if (!planning) return false;
    const std::vector<uint32_t> lignes = planning->LiensAffiches();
    liens.assign(lignes.begin(), lignes.end());
    return true;
  };
  // The timetable print of the courses' tab prints the resource the
  // timetable grids show first.
  PortsImpression().RessourceGrilleEmploi = []() -> uint32_t {
    const TFicheAffichageGrilleZoom* zoom = TFicheAffichageGrilleZoom::Instance();
    if (!zoom) return 0;
    for (int32_t i = 1; i <= 4; ++i)
      if (const TGrilleZoomAvecLabel* g = zoom->Grille(i); g && g->Ressource()) return g->Ressource();
    return 0;
  };
  // The print screens' week editors offer the calendars as the main
  // window's bar does, the calendars button included.
  PortsImpression().CalendriersDomaine = [](TQLSkinObjetDomaine& objet) {
    ParametrerCalendriersObjet(objet);
    BrancherBoutonCalendriers(objet, true);
  };
  EnregistrerCadre("TFicheAffichagePlanningHebdomadaire", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanningHebdomadaire(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichagePlanningGeneral",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichagePlanningGeneral(parent); });
  EnregistrerCadre("TFicheAffichagePlanning", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanning(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichagePlanningRessource", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanningRessource(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichageDomaineDePresence", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageDomaineDePresence(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicRechercheSallesLibres", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicRechercheSallesLibres(parent, GenreListeCourant());
  });

  // A course changed on the sheet and still to place: the weekly planning
  // brings the day of its best place into view.
  TypeEcransFicheCours ecrans = EcransFicheCours();
  ecrans.PlanningAllerAuJour = [](uint32_t jour) {
    TFicheAffichagePlanningHebdomadaire* planning = TFicheAffichagePlanningHebdomadaire::Instance();
    if (!planning || !planning->Grille()) return;
    const TJoursOuvres& ouvres = TTempsVT::JoursOuvres();
    const int32_t rang = int32_t(jour) - ouvres.RangJourOuvre(ParametresUtilisateur().PremierJourAffiche(),
                                                              ouvres.PremierJour());
    const TDimensionsPlanningHebdo& d = planning->Dimensions();
    if (rang < 0 || rang >= d.jours) return;
    const int32_t place = rang * d.placesParJour;
    planning->Grille()->RendreCelluleVisible(planning->SemainesEnColonnes() ? TCoordonneeGrille{0, place}
                                                                            : TCoordonneeGrille{place, 0});
  };
  InstallerEcransFicheCours(std::move(ecrans));
}

}  // namespace vt
