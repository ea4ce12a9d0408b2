/*
 * Builds the teachers' tab from one constant table, in which each row gives a display's code name,
 * texts, icon, frames and the condition for showing it. CreerOngletProfesseurs walks the table and
 * attaches to each conditional display a function that works out its visibility again at every
 * update. ConditionsOngletProfesseursProgramme gathers the user's rights for it, and Remplie turns
 * them into a yes or no. AffichageProfesseursDisponible applies the same rule to conditions given
 * by its caller, so menus and queries cannot disagree on what a condition means.
 */
#include "screens/resources/lists/OngletProfesseurs.h"

#include "base/users/DroitsFonctionnels.h"
#include "foundation/text/Textes.h"
#include "screens/resources/lists/ListeProfesseur.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/lists/tabs/OngletsPrincipaux.h"

namespace vt {

namespace {

// The captions' texts when the language module lacks them.
const TChaineRessource OngletProf_Titre{"SupConstEnseignants1", "Enseignants"};
const TChaineRessource OngletProf_Textes[] = {
    {"EcrAffDonneeProfesseurHintIdentite", "Identité"},
    {"SupConstServicesParEnseignants", "Services de l'enseignant"},
    {"SupConstProgramme", "Programme"},
    {"SupConstBase_annuelle_statutaire3", "Base annuelle statutaire"},
    {"SupConstSuivi_par_semaine3", "Suivi par semaine"},
    {"EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA", "Supervision des écarts T3"},
    {"SupConstRécapitulatif_annuel3", "Récapitulatif annuel"},
};
// What the teachers' own displays' buttons say under the mouse (the tab
// strip's shared displays have theirs with the other tabs).
const TChaineRessource OngletProf_Bulles[] = {
    {"EcrMenusFicheEnseignant", "Afficher la fiche de l'enseignant"},
    {"EcrMenusLesCoursEnseignant", "Afficher les services de l'enseignant"},
    {"SupConstAfficherBaseAnnuelleStatutaire", "Afficher la base annuelle statutaire"},
    {"EcrMenusAfficherEcartT3", "Afficher la supervision des écarts T3"},
    {"SupConstAfficherRecapitulatifAnnuel", "Afficher le récapitulatif annuel"},
};

// What a display needs in order to be shown. A new value needs its case in Remplie; without one
// its displays stay hidden.
enum class TCondition : uint8_t { Toujours, Services, Occupation, Archive, SMS, CFA };

// The names of the frames are plain text, looked up among the registered frames, so this table
// needs no header of the displays it lists.
struct TDescAffichageProfesseur {
  const char* nom;
  const char* libelle;
  const char* icone;
  const char* description;
  const char* liste;  // "" none
  const char* fiche;
  bool publipostage;
  TCondition condition;
};

constexpr const char* Liste = "TFicheListeProfesseur";
constexpr const char* ListeCFA = "TFicheListeProfesseursCFA";

// The displays in the order of the tab's menu.
constexpr TDescAffichageProfesseur Affichages[] = {
    {"LISTE", "SupConstListe", "AffichageListe", "SupConstAfficherLaListe", Liste, "TFicheAffichageNulle", true,
     TCondition::Toujours},
    {"IDENTITE", "EcrAffDonneeProfesseurHintIdentite", "AffichageFiche", "EcrMenusFicheEnseignant", Liste,
     "TFicheAffichageInfosProfIdent", true, TCondition::Toujours},
    {"GRILLEINDISPO", "EcrAffDonneeProfesseurHintGrilleOccProfs", "AffichageContrainteRessource", "EcrMenusLaGrille",
     Liste, "TFicheAffichageDonneeGrilleKvd", true, TCondition::Toujours},
    // The timetable keeps the code name the program's menus and the other
    // tabs give it.
    {"GRILLEEDT", "SupConstLemploi_du_temps3", "AffichageEmploiDuTemps", "EcrMenusLEmploiTemps", Liste,
     "TFicheAffichageGrilleZoom", true, TCondition::Toujours},
    {"PLANNINGJOUR", "EcrAffPlanningSalleHintEnListe", "AFFICHAGEPLANNING", "EcrMenusPlanningParSalle", Liste,
     "TFicheAffichagePlanning", true, TCondition::Toujours},
    {"PLANNINGHEBDO", "EcrAffPlanningClasseHintParSemaine", "AffichagePlanningHebdomadaire",
     "EcrMenusPlanningHebdoParClasse", Liste, "TFicheAffichagePlanningHebdomadaire", true, TCondition::Toujours},
    {"PLANNINGRESS", "EcrAffPlanningRessourceHintEnListe", "AffichagePlanningGeneral", "EcrMenusPlanningParRessource",
     Liste, "TFicheAffichagePlanningRessource", true, TCondition::Toujours},
    {"COURSRESSOURCE", "SupConstServicesParEnseignants", "AffichageListeDesCoursDeRessource",
     "EcrMenusLesCoursEnseignant", Liste, "TFicheAffichageCoursDeRessource", true, TCondition::Toujours},
    {"SERVICE", "SupConstLesDecomptesHoraires", "AffichageDecompteHoraire", "EcrMenusDecompteHoraire", "",
     "TFicheAffichageServices", false, TCondition::Services},
    {"DEBUTCOURS", "SupConstDebutDesCours", "AffichageDebutDesCours", "EcrMenusDebutDesCours", Liste,
     "TFicheAffichageDebutCours", true, TCondition::Toujours},
    {"OCCUPATION", "EcrAffDonneeSalleHintTauxOccupation", "AffichageStatistiques", "EcrMenusTauxOccupation",
     "TFicheListeSallesTauxOccupation", "TFicheAffichageNulle", false, TCondition::Occupation},
    {"PRESENCE", "EcrAffDonneeProfesseurHintListeDomainesDePresence", "AffichageSemainePresence", "EcrMenusPresents",
     Liste, "TFicheAffichageDomaineDePresence", true, TCondition::Toujours},
    {"PROGRAMME", "SupConstProgramme", "AffichageContenus", "EcrMenusProgramme", Liste, "TFicheAffichageProgramme",
     true, TCondition::Toujours},
    {"ARCHIVELETTRETYPE", "SupConstListeArchiveCourrier", "AffichageCourriersEnvoyes", "EcrMenusArchiveCourriers",
     "TFicheListeArchiveCourriers", "TFicheAffichageArchiveCourrier", false, TCondition::Archive},
    {"ARCHIVESMSTYPE", "SupConstListeArchiveSMS", "AffichageSmsEnvoyes", "EcrMenusArchiveSMS", "TFicheListeArchiveSMS",
     "TFicheAffichageNulle", false, TCondition::SMS},
    {"CFABASESTATUTAIRE", "SupConstBase_annuelle_statutaire3", "AffichageListeCCCA",
     "SupConstAfficherBaseAnnuelleStatutaire", ListeCFA, "TFicheAffichageNulle", false, TCondition::CFA},
    {"CFASUIVIHEBDO", "SupConstSuivi_par_semaine3", "AffichageRealiseParSemaine", "SupConstAfficherSuiviParSemaine",
     ListeCFA, "TFicheSuiviHebdomadaireCFA", true, TCondition::CFA},
    {"CFAECARTST3", "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA", "AffichageTempsNonUtilise",
     "EcrMenusAfficherEcartT3", "TFicheListeEcartsT3ProfesseursCFA", "TFicheAffichageNulle", true, TCondition::CFA},
    {"CFARECAPANNUEL", "SupConstRécapitulatif_annuel3", "AffichageTableau", "SupConstAfficherRecapitulatifAnnuel",
     ListeCFA, "TFicheAffichageNulle", true, TCondition::CFA},
};

// Tells whether the condition holds for the rights in c, without reading any right itself.
bool Remplie(TCondition condition, const TConditionsOngletProfesseurs& c) {
  switch (condition) {
    case TCondition::Toujours: return true;
    case TCondition::Services: return c.servicesEnseignants;
    case TCondition::Occupation: return c.occupationEnseignants;
    case TCondition::Archive: return c.archiveCourriers;
    case TCondition::SMS: return c.envoiSMS;
    // Needs both flags: with the tracking active but no right to consult the teachers' occupation,
    // these displays stay hidden.
    case TCondition::CFA: return c.suiviCFA && c.occupationEnseignants;
  }
  // The switch has no default, so a compiler can warn about a forgotten value; one that still gets
  // here counts as not met.
  return false;
}

// Shows and enables the display as its condition says, read at each update.
TObjetAffichage::TSurActualiser Actualiseur(TCondition condition) {
  // The condition is captured by value because the function outlives the loop that makes it. The
  // rights are read inside, at each call, so a change of rights shows at the next update.
  return [condition](int32_t, TObjetAffichage& o, bool& modifie) {
    const bool voir = Remplie(condition, ConditionsOngletProfesseursProgramme());
    // Must come before the assignment below, which would make both sides equal. A display that was
    // visible and no longer may be gives true, and one already hidden gives false. Activity always
    // follows visibility.
    modifie = o.Visible != voir;
    o.Visible = o.Actif = voir;
  };
}

}  // namespace

// Nothing is kept between calls: each one asks for the rights again, so the result is a snapshot
// to use at once.
TConditionsOngletProfesseurs ConditionsOngletProfesseursProgramme() {
  TConditionsOngletProfesseurs c;
  c.consulterEnseignants = DroitConsulterEnseignants();
  c.servicesEnseignants = DroitServicesEnseignants();
  c.occupationEnseignants = DroitConsulterOccupationEnseignants();
  // Letters can leave by print or by mail, so either right opens their archive.
  c.archiveCourriers = DroitImpression() || DroitEnvoiMails();
  c.envoiSMS = DroitEnvoiSMS();
  const auto& cfa = PortsSuiviCFAProfesseurs().Actif;
  // An unset port means no tracking. It is tested first because an empty function must not be
  // called.
  c.suiviCFA = cfa && cfa();
  return c;
}

// An empty name asks about the tab itself; an unknown name answers false. The tab's right is not
// checked for a named display: "LISTE" answers true even when consulterEnseignants is false.
bool AffichageProfesseursDisponible(const std::string& nom, const TConditionsOngletProfesseurs& c) {
  if (nom.empty()) return c.consulterEnseignants;
  for (const TDescAffichageProfesseur& d : Affichages)
    if (nom == d.nom) return Remplie(d.condition, c);
  return false;
}

void CreerOngletProfesseurs(TOnglet& onglet, TGroupeDeTravailVT& groupe) {
  onglet.Libelle = OngletProf_Titre.Texte();
  // The tab carries the right to consult teachers for all its displays, whose own conditions do
  // not repeat it.
  onglet.SurActualiser = [](int32_t, TObjetAffichage& o, bool& modifie) {
    const bool voir = ConditionsOngletProfesseursProgramme().consulterEnseignants;
    modifie = o.Visible != voir;
    o.Visible = o.Actif = voir;
  };
  for (const TDescAffichageProfesseur& d : Affichages) {
    // The apprenticeship-centre lists stand in the teacher list's place
    // while the program registers none of theirs.
    const bool cfa = d.condition == TCondition::CFA && !CadreEnregistre(d.liste);
    // The substitution is decided once, here, so a frame must be registered before the tab is
    // created to be used in it. Without TFicheListeProfesseursCFA, "CFASUIVIHEBDO" gets
    // TFicheListeProfesseur as its list and keeps its own right-hand frame.
    TListeEtAffichageVT* a = AjouterAffichageOnglet(onglet, groupe, d.nom, d.libelle, d.icone, d.description, d.fiche,
                                                    cfa ? Liste : d.liste);
    // A display that could not be added is skipped and the following ones are still created.
    if (!a) continue;
    // Displays without a condition keep the update function they were created with, if there is
    // one.
    if (d.condition != TCondition::Toujours) a->SurActualiser = Actualiseur(d.condition);
    if (d.publipostage) AjouterActionsPublipostage(*a);
  }
  // Looks the display up by name, so it has to follow the loop that adds it; the table's order can
  // then change without changing which display opens first.
  onglet.Affichages().SetCourant(onglet.Affichages().Rechercher("LISTE"));
}

}  // namespace vt
