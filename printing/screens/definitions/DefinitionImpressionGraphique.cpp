/*
 * Chooses the print screen that suits the current tab and display, and opens it. A constant table
 * ties print keys to screen classes and property sets, and Declarer loads it into the definitions.
 * CleCourante builds a key from the tab, the display and a few settings; the key's definition then
 * leads to a maker registered under the class name, and without such a maker nothing is offered or
 * printed. InstallerDefinitionsImpressionGraphiques has to run before the prints are asked for,
 * since it declares the table and installs the object.
 */
#include "printing/screens/definitions/DefinitionImpressionGraphique.h"

#include <QApplication>

#include "foundation/object/InstanceStatique.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/product/rules/GenresImpression.h"
#include "printing/rules/ClesImpression.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"

namespace vt {

// Holds optional callbacks into the display; the code below tests each one before calling it and
// has an answer for when it is not set.
VT_INSTANCE_STATIQUE(PortsDefinitionImpression, TPortsDefinitionImpression)

namespace {

// One print: the screen to open and the settings it uses, under a key. A class may serve several
// keys, as TFicheImpressionOccupation does, so the key and not the class identifies the print.
struct TLigneDefinition {
  const char* Classe;  // null: a property set with no print key
  // Parts joined by dots, cut by DecouperCle: tab, display and, for some, a variant, as in
  // CLASSES.GRILLEINDISPO.INDISPOSPLANNING.
  const char* Cle;
  const char* Proprietes;
  // True when the print can also be sent by mail; Declarer then declares the key for sending as
  // well.
  bool Envoi;
};

// By kind: subjects, teachers, modules and cursus, diplomas, students,
// groups, rooms, courses, then the web publications, the special prints and
// the calendar exports, the manual export's settings, the reservation
// requests.
constexpr TLigneDefinition kTable[] = {
      {"TFicheImpMatiereListe", "MATIERES.LISTE", "ImpListeMatiere", false},
      {"TFicheimpServiceMatiere", "MATIERES.SERVICE", "ImpServiceMatiere", false},
      {"TFicheImpEnseignantListe", "PROFESSEURS.LISTE", "ImpEnseignantListe", false},
      {"TFicheImpEnseignantFicheIdent", "PROFESSEURS.IDENTITE", "ImpEnseignantFicheIdent", false},
      {"TFicheImpTauxOccupation", "PROFESSEURS.OCCUPATION", "ImpEnseignantTauxOccupation", false},
      {"TFicheImpEnseignantRealiseParSemaine", "PROFESSEURS.CFASUIVIHEBDO", "ImpEnseignantRealiseParSemaine", false},
      {"TFicheImpEnseignantBaseAnnuStat", "PROFESSEURS.CFABASESTATUTAIRE", "ImpEnseignantBaseAnnuStat", false},
      {"TFicheImpEnseignantVisualisationTempsNonUtilise", "PROFESSEURS.CFAECARTST3", "ImpEnseignantVisualisationTempsNonUtilise", false},
      {"TFicheImpEnseignantRecapitulatifAnnuel", "PROFESSEURS.CFARECAPANNUEL", "ImpEnseignantRecapitulatifAnnuel", false},
      {"TFicheImpEnseignantDomaineDePresence", "PROFESSEURS.PRESENCE", "ImpEnseignantDomaineDePresence", false},
      {"TFicheimpServiceEnseignant", "PROFESSEURS.SERVICE", "ImpServiceEnseignant", false},
      {"TFicheImpChoixRessourceCours", "PROFESSEURS.COURSRESSOURCE", "ImpAucunePropriete", true},
      {"TFicheImpCoursDeRessource", "PROFESSEURS.COURSRESSOURCE.IMPCOURSDERESSOURCE", "ImpEnseignantCoursDeRess", false},
      {"TFicheImpressionEmploi", "PROFESSEURS.GRILLEKVD", "ImpEnseignantKVD", true},
      {"TFicheImpressionOccupation", "PROFESSEURS.GRILLEINDISPO", "ImpEnseignantIndisponibilite", false},
      {"TFicheImpressionOccupation", "PROFESSEURS.GRILLEINDISPO.INDISPOSPLANNING", "ImpEnseignantIndisponibilitePlanning", false},
      {"TFicheImpressionPlanningJour", "PROFESSEURS.PLANNINGJOUR", "ImpEnseignantPlanningJour", false},
      {"TFicheImpressionPlanningSemaine", "PROFESSEURS.PLANNINGHEBDO", "ImpEnseignantPlanningParSemaine", true},
      {"TFicheImpressionPlanningGeneral", "PROFESSEURS.PLANNINGRESS", "ImpEnseignantPlanningGeneral", false},
      {"TFicheImpProgramme", "PROFESSEURS.PROGRAMME", "ImpEnseignantProgramme", false},
      {"TFicheImpDebutCours", "PROFESSEURS.DEBUTCOURS", "ImpEnseignantDebutCours", false},
      {"TFicheImpCursus", "MODULESCURSUS.CURSUS", "ImpCursus", false},
      {"TFicheImpModule", "MODULESCURSUS.MODULES", "ImpModule", false},
      {"TFicheImpDiplomeListe", "CLASSES.LISTE", "ImpDiplomeListe", false},
      {"TFicheImpEquipePedagogique", "CLASSES.INTERVENANT", "ImpEquipePedagogique", false},
      {"TFicheImpDiplomeDomaineDePresence", "CLASSES.PRESENCE", "ImpDiplomeDomaineDePresence", false},
      {"TFicheImpDiplomeEleve", "CLASSES.LISTEELEVES", "ImpDiplomeEleve", false},
      {"TFicheImpTauxOccupation", "CLASSES.OCCUPATION", "ImpDiplomeTauxOccupation", false},
      {"TFicheImpDiplomeCursus", "CLASSES.APPMATIERE", "ImpDiplomeCursus", false},
      {"TFicheImpDiplomeLiens", "CLASSES.LIENS", "ImpDiplomeLiens", false},
      {"TFicheimpServiceDiplome", "CLASSES.SERVICE", "ImpServiceDiplome", false},
      {"TFicheImpChoixRessourceCours", "CLASSES.COURSRESSOURCE", "ImpAucunePropriete", true},
      {"TFicheImpCoursDeRessource", "CLASSES.COURSRESSOURCE.IMPCOURSDERESSOURCE", "ImpDiplomeCoursDeRess", false},
      {"TFicheImpressionEmploi", "CLASSES.GRILLEKVD", "ImpDiplomeKVD", true},
      {"TFicheImpressionOccupation", "CLASSES.GRILLEINDISPO", "ImpDiplomeIndisponibilite", false},
      {"TFicheImpressionOccupation", "CLASSES.GRILLEINDISPO.INDISPOSPLANNING", "ImpDiplomeIndisponibilitePlanning", false},
      {"TFicheImpressionPlanningJour", "CLASSES.PLANNINGJOUR", "ImpDiplomePlanningJour", false},
      {"TFicheImpressionPlanningSemaine", "CLASSES.PLANNINGHEBDO", "ImpDiplomePlanningParSemaine", true},
      {"TFicheImpressionPlanningGeneral", "CLASSES.PLANNINGRESS", "ImpDiplomePlanningGeneral", false},
      {"TFicheImpMatierePerso", "CLASSES.MATIEREPERSO", "ImpMatierePerso", false},
      {"TFicheImpOccupationMatiere", "CLASSES.OCCUPATIONMATIERE", "ImpOccupationMatiere", false},
      {"TFicheImpDebutCours", "CLASSES.DEBUTCOURS", "ImpDiplomeDebutCours", false},
      {"TFicheImpEleveListe", "ETUDIANTS.LISTE", "ImpEleveListe", false},
      {"TFicheImpEleveFicheIdent", "ETUDIANTS.IDENTITE", "ImpEleveFicheIdent", false},
      {"TFicheImpChoixRessourceCours", "ETUDIANTS.COURSRESSOURCE", "ImpAucunePropriete", true},
      {"TFicheImpCoursDeRessource", "ETUDIANTS.COURSRESSOURCE.IMPCOURSDERESSOURCE", "ImpEtudiantCoursDeRess", false},
      {"TFicheImpEleveDomaineDePresence", "ETUDIANTS.PRESENCE", "ImpEtudiantDomaineDePresence", false},
      {"TFicheImpressionEmploi", "ETUDIANTS.GRILLEKVD", "ImpEtudiantKVD", true},
      {"TFicheImpGroupeListe", "GROUPES.LISTE", "ImpGroupeListe", false},
      {"TFicheImpGroupeEleve", "GROUPES.LISTEELEVES", "ImpGroupeEleve", false},
      {"TFicheImpChoixRessourceCours", "GROUPES.COURSRESSOURCE", "ImpAucunePropriete", false},
      {"TFicheImpCoursDeRessource", "GROUPES.COURSRESSOURCE.IMPCOURSDERESSOURCE", "ImpGroupeCoursDeRess", false},
      {"TFicheImpGroupeParties", "GROUPES.COMPOSANTE", "ImpGroupeParties", false},
      {"TFicheImpressionOccupation", "GROUPES.GRILLEINDISPO", "ImpGroupeIndisponibilite", false},
      {"TFicheImpressionOccupation", "GROUPES.GRILLEINDISPO.INDISPOSPLANNING", "ImpGroupeIndisponibilitePlanning", false},
      {"TFicheImpressionEmploi", "GROUPES.GRILLEKVD", "ImpGroupeKVD", true},
      {"TFicheImpSalleListe", "SALLES.LISTE", "ImpSalleListe", false},
      {"TFicheImpEquipePedagogique", "SALLES.INTERVENANT", "ImpSalleIntervenant", false},
      {"TFicheImpTauxOccupation", "SALLES.OCCUPATION", "ImpSalleTauxOccupation", false},
      {"TFicheimpServiceSalle", "SALLES.SERVICE", "ImpServiceSalle", false},
      {"TFicheImpressionEmploi", "SALLES.GRILLEKVD", "ImpSalleKVD", true},
      {"TFicheImpressionPlanningJour", "SALLES.PLANNINGJOUR", "ImpSallePlanningJour", false},
      {"TFicheImpressionPlanningSemaine", "SALLES.PLANNINGHEBDO", "ImpSallePlanningParSemaine", true},
      {"TFicheImpressionPlanningGeneral", "SALLES.PLANNINGRESS", "ImpSallePlanningGeneral", false},
      {"TFicheImpressionOccupation", "SALLES.GRILLEINDISPO", "ImpSalleIndisponibilite", false},
      {"TFicheImpressionOccupation", "SALLES.GRILLEINDISPO.INDISPOSPLANNING", "ImpSalleIndisponibilitePlanning", false},
      {"TFicheImpCoursListe", "COURS.LISTE", "ImpCoursListe", false},
      {"TFicheImpressionEmploi", "COURS.GRILLEKVD", "ImpAucunePropriete", true},
      {"TFicheImpressionPlanningGeneral", "COURS.PLANNINGRESS", "ImpCoursPlanningGeneral", false},
      {"TFicheImpressionEmploi", "PROFESSEURS.GRILLEKVD.PUBLIHTML", "ImpEnseignantKVDHTML", false},
      {"TFicheImpressionEmploi", "CLASSES.GRILLEKVD.PUBLIHTML", "ImpDiplomeKVDHTML", false},
      {"TFicheImpressionEmploi", "SALLES.GRILLEKVD.PUBLIHTML", "ImpSalleKVDHTML", false},
      {"TFicheImpCalendrier", "SPECIAL.CALENDRIER", "ImpCalendrier", false},
      {"TFicheImpEtatsParticuliers", "SPECIAL.ETATSPARTICULIERS", "ImpEtatsParticuliers", false},
      {"TFicheImpFeuillePresence", "SPECIAL.FEUILLEPRESENCE", "ImpFeuillePresence", false},
      {"TFicheImpressionEtiquette", "SPECIAL.ETIQUETTE", "EtiquettesPublipostage", false},
      {"TFicheExportICAL", "PROFESSEURS.EXPORTICAL", "ImpExportICALEnseignant", false},
      {"TFicheExportICAL", "CLASSES.EXPORTICAL", "ImpExportICALClasse", false},
      {"TFicheExportICAL", "ETUDIANTS.EXPORTICAL", "ImpExportICALEtudiant", false},
      {"TFicheExportICAL", "SALLES.EXPORTICAL", "ImpExportICALSalle", false},
      {nullptr, "", kImpExportManuel, false},
      {"TFicheImpDemandeReservationListe", "DEMANDE.LISTE", "ImpDemandeReservationListe", false},
};

// An unset std::function throws when called; here it yields an empty string instead, so the key is
// built without that name.
std::string Appel(const std::function<std::string()>& f) { return f ? f() : std::string(); }

// The maker of a row's print screen; nothing while no library registered one
// (the row keeps its settings but cannot be printed).
const TFabriqueFicheImpression* Fabrique(const TDefFormImpression* definition) {
  // Accepts null so that callers can pass the result of ChercherDefinition without testing it.
  if (!definition) return nullptr;
  // Looked up at each call and not stored, so a maker registered after the definitions were
  // declared is still found.
  const auto f = FabriquesFichesImpression().find(definition->ClasseFiche);
  // An entry with an empty function counts as no maker. The pointer returned is to the registry's
  // own entry, so callers do not own it.
  return f != FabriquesFichesImpression().end() && f->second ? &f->second : nullptr;
}

}  // namespace

void TDefinitionImpressionClientGraphique::Declarer() {
  // The row without a class only adds its property set, so no print key leads to it.
  for (const TLigneDefinition& l : kTable) {
    if (l.Classe)
      DeclarerFiche(l.Classe, DecouperCle(l.Cle), l.Proprietes);
    else
      DeclarerProprietes(l.Proprietes);
  }
  // A second pass, so that each key is already declared as a print before it is declared for
  // sending.
  for (const TLigneDefinition& l : kTable)
    if (l.Envoi) DeclarerEnvoi(DecouperCle(l.Cle));
}

// Joins the tab and display names, after adjustments for three displays. For the tab CLASSES and
// the display GRILLEEDT, the name becomes GRILLEKVD and the key CLASSES.GRILLEKVD. A pair the
// table does not hold still gives a key; Fabrique then finds no maker and the callers refuse it.
std::string TDefinitionImpressionClientGraphique::CleCourante() const {
  const std::string onglet = Appel(PortAffichageCourant().NomOngletCourant);
  std::string affichage = Appel(PortsColonnesProduit().NomAffichageCourant);
  // The tabs' timetable display is printed under the print keys' own name.
  if (affichage == "GRILLEEDT") affichage = "GRILLEKVD";
  if (affichage == "COURSRESSOURCE") {
    // The choice window is a setting by print kind, hence the conversion from tab name to list
    // kind to print kind. With the window off, ETUDIANTS gives
    // ETUDIANTS.COURSRESSOURCE.IMPCOURSDERESSOURCE; with it on, the two-part key leads to
    // TFicheImpChoixRessourceCours.
    const uint8_t genre = TConvertisseurGenreImp::GenreImpressionDeListe(
        TConvertisseurGenreImp::GenreListeDeDefinition(onglet), 0);
    // Without the choice window, the print of the courses opens directly.
    if (!OptionsCommunes().ChoixRessourceCours(genre))
      return ConstruireCle({onglet, affichage, "IMPCOURSDERESSOURCE"});
  } else if (affichage == "GRILLEINDISPO") {
    // When the callback is unset or answers false, the key keeps its two parts and leads to the
    // grid's own print settings.
    const auto& enPlanning = PortsDefinitionImpression().IndisponibilitesEnPlanning;
    if (enPlanning && enPlanning()) return ConstruireCle({onglet, affichage, "INDISPOSPLANNING"});
  }
  return ConstruireCle({onglet, affichage});
}

bool TDefinitionImpressionClientGraphique::ImpressionPossible() {
  const std::vector<std::string> parties = DecouperCle(CleCourante());
  // The size test also guarantees that parties[1] exists below. A key may hold more than two
  // parts, so it is rebuilt whole for the search.
  if (parties.size() < 2 || !Fabrique(ChercherDefinition(ConstruireCle(parties)))) return false;
  // The timetable of the courses tab has one more condition: the callback must be set and answer
  // yes. Unset, it means no.
  if (parties[0] == "COURS" && parties[1] == "GRILLEKVD") {
    const auto& avecElement = PortsDefinitionImpression().GrilleZoomAvecElement;
    return avecElement && avecElement();
  }
  return true;
}

// Mailing goes through the print screen: without one, nothing to offer.
bool TDefinitionImpressionClientGraphique::EnvoiPossible() {
  const std::string cle = CleCourante();
  return EstEnvoi(cle) && Fabrique(ChercherDefinition(cle));
}

bool TDefinitionImpressionClientGraphique::Imprimer() {
  if (!ImpressionPossible()) return false;
  OuvrirFiche(CleCourante(), nullptr);
  return true;
}

bool TDefinitionImpressionClientGraphique::ImprimerDefinition(const std::vector<std::string>& parties,
                                                              const void* parametreOuverture) {
  const std::string cle = ConstruireCle(parties);
  // The key comes from the caller, so the current display is not consulted and the extra condition
  // on the courses timetable does not apply; only a registered maker is required.
  if (!Fabrique(ChercherDefinition(cle))) return false;
  OuvrirFiche(cle, parametreOuverture);
  return true;
}

bool TDefinitionImpressionClientGraphique::OuvrirFiche(const std::string& cle, const void* parametreOuverture) {
  // No print screen opens without a printer, whatever its outputs.
  if (!ImprimanteDisponibleSinonMessage()) return false;
  // The definition may be null here; it can be dereferenced further down only because Fabrique
  // gives no maker for a null one.
  const TDefFormImpression* definition = ChercherDefinition(cle);
  const TFabriqueFicheImpression* fabrique = Fabrique(definition);
  if (!fabrique) return false;
  // The active window is handed to the maker, and the unique_ptr owns the screen it returns. A
  // maker may give back nothing, which counts as a refusal.
  std::unique_ptr<TQLSkinFormImpression> ecran = (*fabrique)(QApplication::activeWindow());
  if (!ecran) return false;
  // The qualification is needed: inside the class, the name alone would find the member function
  // and not the namespace's. The call gives the screen its key, its property set and the opening
  // parameter, passed on as received.
  vt::OuvrirFiche(*ecran, cle, ProprietesImpression(definition->IdentifiantProprietes), parametreOuverture);
  // Read now, as the screen is destroyed on the next line. Both must hold: pages were published
  // and the key is one of the web publications.
  const bool publiee = ecran->PagesPubliees && ecran->ContientCle("PUBLIHTML");
  ecran.reset();
  if (publiee) {
    if (const auto& pages = PortsDefinitionImpression().AfficherPagesPubliees) pages();
  }
  return true;
}

void InstallerDefinitionsImpressionGraphiques() {
  auto definition = std::make_unique<TDefinitionImpressionClientGraphique>();
  // Declared before the object is handed over, so the application does not receive a definition
  // without its prints. Ownership passes with the move, and the local pointer is null afterwards.
  definition->Declarer();
  FixerDefinitionImpressionApplication(std::move(definition));
  InstallerDefinitionImpression();
}

}  // namespace vt
