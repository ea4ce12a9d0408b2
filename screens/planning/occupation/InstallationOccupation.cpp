#include "screens/planning/occupation/InstallationOccupation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <string>

#include "base/temps/Jours.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "foundation/calendar/Dates.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/CrochetsEcrans.h"
#include "printing/DefinitionImpression.h"
#include "screens/planning/occupation/CalculTauxOccupation.h"
#include "screens/planning/occupation/ImprimableTauxOccupation.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/occupation/OccupationDeLaBase.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "screens/planning/occupation/ReglagesOccupation.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/lists/tabs/ObjetsAffichage.h"
#include "ui/toolkit/forms/PlacementFenetre.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

namespace {

TDateTime DebutSemaine(int semaine) { return TTempsVT::PremiereDate() + 7.0 * (semaine - 1); }

// The shown display of a kind, the one of the active window first.
TFicheListeSallesTauxOccupation* AffichageOuvert(uint8_t genreListe) {
  TFicheListeSallesTauxOccupation* trouve = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(w);
        fiche && fiche->isVisible() && fiche->GenreListe() == genreListe) {
      trouve = fiche;
      if (fiche->window() == QApplication::activeWindow()) break;
    }
  return trouve;
}

// What the print definitions open for an OCCUPATION key: the print screen
// needs the computed table of a display, which only the open display of the
// key's kind holds, so the form opens it once it knows its key.
class TFicheImpTauxOccupationDeDefinition : public TQLSkinFormImpression {
 public:
  using TQLSkinFormImpression::TQLSkinFormImpression;
  int exec() override {
    // The key's tab (PROFESSEURS, CLASSES, SALLES) gives the kind.
    const uint8_t genre = ClesDefinition.empty() ? 0 : GenreListeOccupationDeOnglet(ClesDefinition[0]);
    TFicheListeSallesTauxOccupation* affichage = genre ? AffichageOuvert(genre) : nullptr;
    if (!affichage) {
      AfficherBoiteDeDialogue(true, SupImpressionAucuneDonneeAImprimer.Texte(),
                              SupImpressionImpressionImpossible.Texte(), false, 0, 0, 0, nullptr, BD_OK,
                              GB_Information);
      return Rejected;
    }
    return affichage->OuvrirImpression(parentWidget()) ? Accepted : Rejected;
  }
};

}  // namespace

void EnregistrerImpressionOccupation() {
  EnregistrerFicheImpression("TFicheImpTauxOccupation", [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
    return std::make_unique<TFicheImpTauxOccupationDeDefinition>(parent);
  });
}

void InstallerEcransOccupation() {
  InstallerReglagesOccupation();
  EnregistrerImpressionOccupation();
  // After what was installed before (the resources' values, when the domain
  // registered first), every open rates display is computed again.
  const TCrochetEcran valeurs = InstallerCalculTauxOccupationRessources({});
  InstallerCalculTauxOccupationRessources([valeurs] {
    if (valeurs) valeurs();
    for (QWidget* w : QApplication::allWidgets())
      if (auto* liste = qobject_cast<TFicheListeSallesTauxOccupation*>(w)) liste->Actualiser(true);
  });
  // The OCCUPATION display of the teachers', diplomas' and rooms' tabs, of
  // the tab's kind, computed once shown with the kind's items selected.
  EnregistrerCadre("TFicheListeSallesTauxOccupation", [](QWidget* parent, TAffichage& affichage) -> QWidget* {
    const TOnglet* onglet = affichage.Onglet();
    uint8_t genre = onglet ? GenreListeOccupationDeOnglet(onglet->Nom()) : 0;
    if (genre == 0) genre = GenreListeSalles;
    auto* fiche = new TFicheListeSallesTauxOccupation(genre, parent);
    QTimer::singleShot(0, fiche, [fiche] { fiche->Actualiser(true); });
    return fiche;
  });
  // The resource lists sorted by occupation read the totals of the open displays.
  PortsTriRessources().AffichageOccupation = OccupationAffichee;
  PortsTriRessources().TauxOccupation = TotalOccupationAffiche;
  FabriquePortTauxOccupation() = [](const TypeReglagesOccupation& reglages) {
    return PortTauxOccupationDeLaBase(reglages);
  };
  TypePortAffichageOccupation& port = PortAffichageOccupation();
  port.DateSemaine = [](int semaine) {
    int32_t annee, mois, jour;
    DecoderDate(DebutSemaine(semaine), annee, mois, jour);
    char texte[16];
    std::snprintf(texte, sizeof texte, "%02d/%02d", int(jour), int(mois));
    return std::string(texte);
  };
  port.MoisSemaine = [](int semaine) {
    int32_t annee, mois, jour;
    DecoderDate(DebutSemaine(semaine), annee, mois, jour);
    return int(mois);
  };
  port.PremierJourSemaine = [](int semaine) {
    int32_t annee, mois, jour;
    DecoderDate(DebutSemaine(semaine), annee, mois, jour);
    return QDate(annee, mois, jour);
  };
  // The over-occupied resources become the extraction of the kind's list,
  // which shows them at once.
  port.Extraire = [](uint8_t genreListe, const std::vector<uint32_t>& ressources) {
    CocherRessourcesDuTableau(GenreRessourceDeListe(genreListe), ressources);
    ActualiserAffichageCourant(true, true, true, 0);
  };
  // The kind's list selects the link that shows a resource: its own for a
  // main row, the one from its diploma or room group for a component.
  port.LienDeRessource = [](uint32_t ressource, uint32_t principale) {
    uint32_t aller = 0, retour = 0;
    // Asked while a walk or the lists may stand on a link.
    TPositionXi position(XiRelationRessources);
    RelationsEntreRessources(principale ? principale : ressource, ressource, aller, retour);
    return aller;
  };
  port.RessourceDuLien = [](uint32_t lien) { return TRelationRessources::Ressource2(lien); };
  port.Parametrer = [](QWidget* parent) {
    TFicheAffichageParametreTauxOccupation dialogue(GrillePlacesCourante(), parent);
    QPointer<QWidget> affichage(parent);
    dialogue.Actualiser = [affichage] {
      if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(affichage.data())) fiche->Actualiser(true);
    };
    const bool valide = dialogue.exec() == QDialog::Accepted;
    // The boxes write at once even when the dialog is cancelled: the display follows them.
    if (!valide)
      if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(affichage.data())) fiche->Actualiser(true);
    return valide;
  };
}

void OuvrirAffichageOccupation(uint8_t genreListe, QWidget* parent) {
  auto* fiche = new TFicheListeSallesTauxOccupation(genreListe, parent);
  fiche->setWindowFlag(Qt::Window);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  // Titled as the menu's entry that opened it.
  const TChaineRessource& titre = genreListe == 3   ? EcrMenusTauxOccupationEnseignants
                                  : genreListe == 4 ? EcrMenusTauxOccupationDiplomes
                                                    : EcrMenusTauxOccupationSalles;
  fiche->setWindowTitle(Q(titre).remove('&'));
  // Where the planner left it last time, else centred on the main window.
  fiche->resize(900, 520);
  const std::string cle = ClePlacementFenetre("TFicheListeSallesTauxOccupation");
  if (!RestaurerPlacementFenetre(*fiche, cle)) CentrerFenetreSur(*fiche, parent);
  SuivrePlacementFenetre(*fiche, cle);
  fiche->show();
  fiche->Actualiser();
}

std::vector<uint32_t> ExtraireRessourcesSurOccupees() {
  TFicheListeSallesTauxOccupation* cible = nullptr;
  for (QWidget* w : QApplication::allWidgets())
    if (auto* fiche = qobject_cast<TFicheListeSallesTauxOccupation*>(w); fiche && fiche->isVisible()) {
      cible = fiche;
      if (fiche->window() == QApplication::activeWindow()) break;
    }
  if (!cible) {
    // The extraction reads the table of a display: without one the planner
    // is told which to show.
    AfficherBoiteDeDialogue(true, EcrOccupationExtractionSansAffichage.Texte(), std::string(), false, 0, 0, 0, nullptr,
                            BD_OK, GB_Information);
    return {};
  }
  return cible->ExtraireRessourcesSurOccupees();
}

}  // namespace vt
