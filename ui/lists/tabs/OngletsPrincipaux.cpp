/*
 * Builds the tabs of a work group and the displays inside them, mostly from a table of descriptors
 * that names each caption, icon, frame class and condition. Three tabs are filled first by
 * builders registered under their names, or get a bare list when none is registered; the table's
 * tabs follow. A descriptor's condition becomes an update handler holding its own copy of the
 * context, so visibility is decided at each refresh and not at creation. Builders must therefore
 * be registered before the tabs are created, and one refresh at the end applies the conditions for
 * the first time.
 */
#include "ui/lists/tabs/OngletsPrincipaux.h"

#include <map>
#include <vector>

#include "base/users/DroitsFonctionnels.h"
#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"

namespace vt {

// The captions' texts when the language module lacks them.
VT_TEXTE(SupConstDiplomes2, "Diplômes")
VT_TEXTE(SupConstGroupes1, "Regroupements")
VT_TEXTE(SupConstRegroupCourt, "Regr.")
VT_TEXTE(SupConstSalles1, "Salles")
VT_TEXTE(SupConstCours1, "Cours")
VT_TEXTE(SupConstDemandeReservation, "Demandes de réservation")
VT_TEXTE(SupConstModelesTypes, "Modèles types")
VT_TEXTE(SupConstListe, "Liste")
VT_TEXTE(EcrAffDonneeProfesseurHintGrilleOccProfs, "Grille d'occupation")
VT_TEXTE(SupConstLemploi_du_temps3, "Emploi du temps")
VT_TEXTE(EcrAffPlanningSalleHintEnListe, "Planning par jour")
VT_TEXTE(EcrAffPlanningClasseHintParSemaine, "Planning par semaine")
VT_TEXTE(EcrAffPlanningRessourceHintEnListe, "Planning par ressource")
VT_TEXTE(SupConstRecapitulatifCoursDiplome, "Cours du diplôme")
VT_TEXTE(SupConstRecapitulatifCoursEtudiant, "Cours de l'étudiant")
VT_TEXTE(SupConstRecapitulatifCoursGroupe, "Cours du regroupement")
VT_TEXTE(SupConstLesDecomptesHoraires, "Décomptes horaires")
VT_TEXTE(SupConstDebutDesCours, "Début des cours")
VT_TEXTE(EcrMenusLesIntervenants, "Intervenants")
VT_TEXTE(EcrMenusApports, "Apports")
VT_TEXTE(EcrAffPartiesPartiesDe, "Parties")
VT_TEXTE(EcrMenusEleves, "Étudiants")
VT_TEXTE(EcrAffDonneeSalleHintTauxOccupation, "Taux d'occupation")
VT_TEXTE(EcrAffDonneeProfesseurHintListeDomainesDePresence, "Semaines de présence")
VT_TEXTE(SupConstLes_liens_entre_parties4, "Liens entre parties")
VT_TEXTE(SupConstLibelleslongsMatieres, "Libellés longs des matières")
VT_TEXTE(SupConstOccupationMatiere, "Occupation des matières")
VT_TEXTE(EcrAffDonneeEleveHintIdentite, "Identité")
VT_TEXTE(SupConstLesPartiesEtLesRegroupements, "Parties et regroupements")
VT_TEXTE(SupConstListeArchiveCourrier, "Courriers envoyés")
VT_TEXTE(SupConstListeArchiveSMS, "SMS envoyés")
VT_TEXTE(SupConstLes_parties2, "Parties")
VT_TEXTE(EcrMenusGroupeSalle, "Groupes de salles")
VT_TEXTE(EcrAffDonneeSalleHintRechercheSalle, "Salles libres")
VT_TEXTE(EcrAffDonneeCoursPlanningGeneral, "Planning général")
VT_TEXTE(EcrAffDonneeCoursHintRechercheSalle, "Recherche de salles")
VT_TEXTE(SupOngletCourriersLettres, "Lettres types")
VT_TEXTE(SupOngletCourriersSMS, "SMS types")

// What each display's button says under the mouse.
VT_TEXTE(SupConstAfficherLaListe, "Afficher la liste")
VT_TEXTE(EcrMenusDecompteHoraire, "Afficher les décomptes horaires")
VT_TEXTE(EcrMenusLaGrille, "Afficher la grille d'occupation")
VT_TEXTE(EcrMenusLEmploiTemps, "Afficher l'emploi du temps")
VT_TEXTE(EcrMenusPlanningParSalle, "Afficher le planning par jour")
VT_TEXTE(EcrMenusPlanningHebdoParClasse, "Afficher le planning par semaine")
VT_TEXTE(EcrMenusPlanningParRessource, "Afficher le planning par ressource")
VT_TEXTE(EcrMenusPresents, "Afficher les semaines de présence")
VT_TEXTE(EcrAffDonneeClasseHintListeIntervenants, "Afficher les intervenants")
VT_TEXTE(EcrAffDonneeClasseHintEleves, "Afficher les étudiants")
VT_TEXTE(EcrMenusDebutDesCours, "Afficher le début des cours")
VT_TEXTE(SupConstLes_apports_matière4, "Afficher les apports matière")
VT_TEXTE(EcrAffDonneeClasseHintPartitions, "Afficher les parties")
VT_TEXTE(EcrMenusLiens, "Afficher les liens entre parties")
VT_TEXTE(SupOngletClassesDescriptionLibellelongMatiere, "Afficher les libellés longs des matières")
VT_TEXTE(SupOngletClassesDescriptionOccupationMatiere, "Afficher l'occupation des matières par semaine")
VT_TEXTE(EcrMenusEleveIdentite, "Afficher la fiche d'identité de l'étudiant")
VT_TEXTE(SupConstAfficherLesPartiesEtLesRegroupements, "Afficher les parties et les regroupements")
VT_TEXTE(EcrMenusArchiveCourriers, "Afficher les courriers envoyés")
VT_TEXTE(EcrMenusArchiveSMS, "Afficher les SMS envoyés")
VT_TEXTE(SupConstLes_composantes2, "Afficher les parties du regroupement")
VT_TEXTE(EcrAffDonneeClasseHintGroupeSalle, "Afficher les groupes de salles")
VT_TEXTE(EcrMenusSalleLibre, "Rechercher une salle libre")
VT_TEXTE(SupConstListeDesDemandes, "Afficher la liste des demandes")
VT_TEXTE(SupOngletCourriersAfficherLesLettresTypes, "Afficher les lettres types")
VT_TEXTE(SupOngletCourriersAfficherLesSMSTypes, "Afficher les SMS types")
VT_TEXTE(EcrMenusLesCoursDiplome, "Afficher les cours du diplôme")
VT_TEXTE(EcrMenusLesCoursEtudiant, "Afficher les cours de l'étudiant")
VT_TEXTE(EcrMenusLesCoursGroupe, "Afficher les cours du regroupement")

namespace {

using TCondition = std::function<bool(const TContexteOnglets&)>;

// Which mailing actions a display offers. aucune adds none; the other three name the letter and
// SMS action classes, and lettreSMS0 and lettreSMS1 also set the data handed to both actions, to 0
// and 1.
enum TActions { aucune, lettreSMS, lettreSMS0, lettreSMS1 };

// One display of a tab, filled by position in the table below, so a new field belongs at the end
// with a default. libelle and description are text keys translated when the display is created,
// not the texts themselves.
struct TDescAffichage {
  const char* nom;
  const char* libelle;
  const char* icone;
  const char* description;
  const char* fiche;
  TActions actions = aucune;
  // Null means no update handler at all: no refresh then touches Visible or Actif through a
  // condition.
  TCondition condition = nullptr;
  const char* liste = nullptr;  // nullptr: the tab's list frame; "" none
};

// One tab and its displays. liste is the list frame class that its displays inherit unless they
// name their own.
struct TDescOnglet {
  const char* nom;
  const char* libelle;
  const char* libelleCourt;
  const char* liste;
  TCondition condition;
  // Name of the display made current once all of them are added; it has to match the nom of one
  // entry in affichages.
  const char* courant;
  std::vector<TDescAffichage> affichages;
};

// Takes nothing from the context when called: the returned function reads it later, at each
// refresh, so the same condition serves both the student tab and a single display.
TCondition Eleves() {
  return [](const TContexteOnglets& c) { return c.GestionParEleves(); };
}
// The number is captured by value because the condition is kept in a handler and runs long after
// this call has returned.
TCondition Droit(int32_t n) {
  return [n](const TContexteOnglets& c) { return c.Droit(n); };
}

// Shared by several tabs: it names no list frame, so it shows the list of whichever tab it is put
// in, such as TFicheListeSalle under SALLES and TFicheListeGroupe under GROUPES.
const TDescAffichage Liste{"LISTE", "SupConstListe", "AffichageListe", "SupConstAfficherLaListe", FicheAffichageNulle};
const TDescAffichage GrilleIndispo{"GRILLEINDISPO", "EcrAffDonneeProfesseurHintGrilleOccProfs",
                                   "AffichageContrainteRessource", "EcrMenusLaGrille",
                                   "TFicheAffichageDonneeGrilleKvd"};
const TDescAffichage GrilleEdt{"GRILLEEDT", "SupConstLemploi_du_temps3", "AffichageEmploiDuTemps",
                               "EcrMenusLEmploiTemps", "TFicheAffichageGrilleZoom"};
const TDescAffichage PlanningJour{"PLANNINGJOUR", "EcrAffPlanningSalleHintEnListe", "AFFICHAGEPLANNING",
                                  "EcrMenusPlanningParSalle", "TFicheAffichagePlanning"};
const TDescAffichage PlanningHebdo{"PLANNINGHEBDO", "EcrAffPlanningClasseHintParSemaine",
                                   "AffichagePlanningHebdomadaire", "EcrMenusPlanningHebdoParClasse",
                                   "TFicheAffichagePlanningHebdomadaire"};
const TDescAffichage PlanningRess{"PLANNINGRESS", "EcrAffPlanningRessourceHintEnListe", "AffichagePlanningGeneral",
                                  "EcrMenusPlanningParRessource", "TFicheAffichagePlanningRessource"};
const TDescAffichage Presence{"PRESENCE", "EcrAffDonneeProfesseurHintListeDomainesDePresence",
                              "AffichageSemainePresence", "EcrMenusPresents", "TFicheAffichageDomaineDePresence"};
// lettreSMS1 gives both mailing actions the data 1, where the student list below gives them 0.
const TDescAffichage Intervenant{"INTERVENANT", "EcrMenusLesIntervenants", "AFFICHAGEEQUIPEPEDAGOGIQUE",
                                 "EcrAffDonneeClasseHintListeIntervenants", "TFicheAffEquipePedagogique",
                                 lettreSMS1};
// The reverse of most shared displays: the detail frame is the null one and the list is its own,
// replacing the tab's list both under CLASSES and under SALLES.
const TDescAffichage Occupation{"OCCUPATION", "EcrAffDonneeSalleHintTauxOccupation", "AffichageStatistiques",
                                "EcrMenusTauxOccupation", FicheAffichageNulle, aucune, nullptr,
                                "TFicheListeSallesTauxOccupation"};
const TDescAffichage ListeEleves{"LISTEELEVES", "EcrMenusEleves", "AFFICHAGEELEVE", "EcrAffDonneeClasseHintEleves",
                                 "TFicheAffEleves", lettreSMS0, Eleves()};
// Used whole by DEMANDE. COURS copies its fields one by one to add right 2 as a condition, so a
// field added to the descriptor must be carried over there too.
const TDescAffichage RechercheSalle{"RESERVATIONSALLE", "EcrAffDonneeCoursHintRechercheSalle",
                                    "AffichageRechercheSalle", "EcrMenusSalleLibreCours", "TFicRechercheSallesLibres"};
// The empty list is not the same as a null one: it suppresses the tab's list frame, leaving the
// hourly counts alone on screen. The right differs by tab, 10 for CLASSES and 11 for SALLES.
TDescAffichage Service(int32_t droit) {
  return {"SERVICE", "SupConstLesDecomptesHoraires", "AffichageDecompteHoraire", "EcrMenusDecompteHoraire",
          "TFicheAffichageServices", aucune, Droit(droit), ""};
}
// Three tabs use the same name COURSRESSOURCE, which is allowed because names need to be unique
// only within one tab's collection.
TDescAffichage CoursRessource(const char* libelle, const char* description) {
  return {"COURSRESSOURCE", libelle, "AffichageListeDesCoursDeRessource", description,
          "TFicheAffichageCoursDeRessource"};
}
// The descriptor is taken by value, so the shared constants passed in keep their own actions.
TDescAffichage AvecActions(TDescAffichage d, TActions a) {
  d.actions = a;
  return d;
}

// Makes a new table on each call. Tabs and displays are created in the order written here, and two
// displays of one tab may not share a name, even with different case, or the second is skipped.
std::vector<TDescOnglet> Descripteurs() {
  // Marks the student displays that offer mailing. The two archive entries are left unwrapped and
  // so get no actions.
  const auto e = [](const TDescAffichage& d) { return AvecActions(d, lettreSMS); };
  return {
      {"CLASSES", "SupConstDiplomes2", nullptr, "TFicheListeClasse", nullptr, "LISTE",
       {Liste, GrilleIndispo, GrilleEdt, PlanningJour, PlanningHebdo, PlanningRess,
        CoursRessource("SupConstRecapitulatifCoursDiplome", "EcrMenusLesCoursDiplome"), Service(10),
        {"DEBUTCOURS", "SupConstDebutDesCours", "AffichageDebutDesCours", "EcrMenusDebutDesCours",
         "TFicheAffichageDebutCours"},
        Intervenant,
        {"APPMATIERE", "EcrMenusApports", "AFFICHAGECURSUS", "SupConstLes_apports_matière4",
         "TFicheAffichageApportMatiere", aucune,
         [](const TContexteOnglets& c) { return c.ModulesEtCursusActives(); }},
        {"COMPOSANTE", "EcrAffPartiesPartiesDe", "AFFICHAGEPARTIES", "EcrAffDonneeClasseHintPartitions",
         "TFicheAffichageParties"},
        ListeEleves, Occupation, Presence,
        {"LIENS", "SupConstLes_liens_entre_parties4", "AffichageLienEntreParties", "EcrMenusLiens",
         "TFicheAffichageLiens"},
        {"MATIEREPERSO", "SupConstLibelleslongsMatieres", "AffichageMatieresPerso",
         "SupOngletClassesDescriptionLibellelongMatiere", "TFicheAffichageMatierePerso"},
        {"OCCUPATIONMATIERE", "SupConstOccupationMatiere", "AffichageVolumeHoraireMatiereSemaine",
         "SupOngletClassesDescriptionOccupationMatiere", "TFicheAffichageOccupationMatiere"}}},
      {"ETUDIANTS", "EcrOngletDonneeEleves", nullptr, "TFicheListeEtudiants", Eleves(), "LISTE",
       {e(Liste),
        e({"IDENTITE", "EcrAffDonneeEleveHintIdentite", "AffichageFiche", "EcrMenusEleveIdentite",
           "TFicheAffichageInfosEleve"}),
        e({"COMPOSANTE", "SupConstLesPartiesEtLesRegroupements", "AffichageParties",
           "SupConstAfficherLesPartiesEtLesRegroupements", "TFicheAffLstParties"}),
        e(GrilleEdt), e(CoursRessource("SupConstRecapitulatifCoursEtudiant", "EcrMenusLesCoursEtudiant")),
        e(Presence),
        {"ARCHIVELETTRETYPE", "SupConstListeArchiveCourrier", "AffichageCourriersEnvoyes", "EcrMenusArchiveCourriers",
         "TFicheAffichageArchiveCourrier", aucune,
         [](const TContexteOnglets& c) { return c.Droit(41) || c.Droit(37); }, "TFicheListeArchiveCourriers"},
        {"ARCHIVESMSTYPE", "SupConstListeArchiveSMS", "AffichageSmsEnvoyes", "EcrMenusArchiveSMS", FicheAffichageNulle,
         aucune, Droit(46), "TFicheListeArchiveSMS"}}},
      {"GROUPES", "SupConstGroupes1", "SupConstRegroupCourt", "TFicheListeGroupe", nullptr, "LISTE",
       {Liste, GrilleIndispo, GrilleEdt, CoursRessource("SupConstRecapitulatifCoursGroupe", "EcrMenusLesCoursGroupe"),
        {"COMPOSANTE", "SupConstLes_parties2", "AffichageParties", "SupConstLes_composantes2",
         "TFicheAffichageComposantes"},
        ListeEleves}},
      {"SALLES", "SupConstSalles1", nullptr, "TFicheListeSalle", nullptr, "LISTE",
       {Liste, GrilleIndispo, GrilleEdt, PlanningJour, PlanningHebdo, PlanningRess, Occupation, Intervenant,
        {"GROUPESALLE", "EcrMenusGroupeSalle", "AFFICHAGEGROUPE", "EcrAffDonneeClasseHintGroupeSalle",
         "TFicheGeneration"},
        {"RESERVATIONSALLE", "EcrAffDonneeSalleHintRechercheSalle", "AffichageRechercheSalle", "EcrMenusSalleLibre",
         "TFicRechercheSallesLibres"},
        Service(11)}},
      {"COURS", "SupConstCours1", nullptr, "TFicheListeCours2",
       [](const TContexteOnglets& c) { return c.DroitNonRestreint(7); }, "LISTE",
       {Liste, GrilleIndispo, GrilleEdt,
        {"PLANNINGRESS", "EcrAffDonneeCoursPlanningGeneral", "AffichagePlanningGeneral",
         "EcrMenusAfficherPlanningGeneral", "TFicheAffichagePlanningGeneral"},
        {RechercheSalle.nom, RechercheSalle.libelle, RechercheSalle.icone, RechercheSalle.description,
         RechercheSalle.fiche, aucune, Droit(2)}}},
      {"DEMANDE", "SupConstDemandeReservation", nullptr, "TFicheListeDemandeReservation",
       [](const TContexteOnglets&) { return true; }, "LISTE",
       {{"LISTE", "SupConstListe", "AffichageListe", "SupConstListeDesDemandes", FicheAffichageNulle},
        RechercheSalle, GrilleEdt}},
      {"COURRIERS", "SupConstModelesTypes", nullptr, "", nullptr, "LETTRETYPE",
       {{"LETTRETYPE", "SupOngletCourriersLettres", "AffichageLettreType",
         "SupOngletCourriersAfficherLesLettresTypes", "TFicheAffichageCourrier", aucune, nullptr,
         "TFicheListeCourriers"},
        {"SMSTYPE", "SupOngletCourriersSMS", "AffichageSMSType", "SupOngletCourriersAfficherLesSMSTypes",
         "TFicheAffichageSMS", aucune, nullptr, "TFicheListeSMS"}}},
  };
}

// Builders by tab name, matched with exact case.
VT_INSTANCE_STATIQUE(Fabriques, std::map<std::string, TFabriqueOnglet>)

// Shows and enables the object as the condition says; a change of Visible is
// what the strip must follow.
TObjetAffichage::TSurActualiser Actualiseur(TCondition condition, const TContexteOnglets& contexte) {
  // The context is copied into the handler, which lives as long as the object does and may outlast
  // the caller's context.
  return [condition = std::move(condition), contexte](int32_t, TObjetAffichage& o, bool& modifie) {
    const bool voir = condition(contexte);
    // Compared before Visible is overwritten, or no change would ever be seen. A visible object
    // whose condition turns false answers true once; the next refresh, with the condition still
    // false, answers false.
    modifie = o.Visible != voir;
    o.Visible = o.Actif = voir;
  };
}

// Creates one display from its descriptor and adds it to the tab. The answer is null when the tab
// already has a display of that name, and that display stays as it was.
TListeEtAffichageVT* AjouterAffichage(TOnglet& onglet, TGroupeDeTravailVT& groupe, const TDescAffichage& d,
                                      const char* listeOnglet, const TContexteOnglets& contexte) {
  auto* a = CreerDans<TListeEtAffichageVT>(onglet.Affichages(), d.nom);
  if (!a) return nullptr;
  a->Libelle = TraduireCle(d.libelle);
  a->SetImage(groupe.ImageParNom(d.icone));
  a->Description = TraduireCle(d.description);
  // Three cases: a null list takes the tab's, an empty one means no list, and a name replaces the
  // tab's. Under SALLES, LISTE gets TFicheListeSalle, SERVICE gets none and OCCUPATION gets
  // TFicheListeSallesTauxOccupation.
  a->ClasseListe = d.liste ? d.liste : listeOnglet;
  a->ClasseFiche = d.fiche;
  if (d.condition) a->SurActualiser = Actualiseur(d.condition, contexte);
  // Added displays are made current in turn before the guard is set, so
  // this only records them.
  a->Activer(false, 0);
  a->SurAvantActivation = AutoriserActivation;
  if (d.actions != aucune) {
    AjouterActionsPublipostage(*a);
    // Plain lettreSMS stops at the action classes and leaves both data fields as the display was
    // built with them.
    if (d.actions != lettreSMS) {
      a->DonneesActionCourrier = {d.actions == lettreSMS1 ? 1u : 0u};
      a->DonneesActionSMS = a->DonneesActionCourrier;
    }
  }
  return a;
}

}  // namespace

// The context tied to the program's own rights. Each function asks for the right when it is
// called, so a right that changes is seen at the next refresh; the remaining members keep their
// defaults.
TContexteOnglets ContexteOngletsProgramme() {
  TContexteOnglets c;
  c.Droit = [](int32_t n) { return DroitAccorde(n); };
  c.DroitNonRestreint = [](int32_t n) { return ::vt::DroitNonRestreint(n); };
  return c;
}

// The entry point for builders. The display gets no condition and no mailing actions, so the empty
// context passed along is never consulted; a builder wanting actions adds them to the answer,
// after checking it for null.
TListeEtAffichageVT* AjouterAffichageOnglet(TOnglet& onglet, TGroupeDeTravailVT& groupe, const char* nom,
                                           const char* libelle, const char* icone, const char* description,
                                           const char* fiche, const char* liste) {
  // The caller's list travels as the tab's list, with the descriptor's own left null. Here null
  // and "" therefore both give no list, unlike in the table.
  return AjouterAffichage(onglet, groupe, TDescAffichage{nom, libelle, icone, description, fiche, aucune, nullptr, nullptr},
                          liste ? liste : "", TContexteOnglets{});
}

// Sets the class names only; the data for the actions is the caller's to fill in.
void AjouterActionsPublipostage(TListeEtAffichageVT& affichage) {
  affichage.ClasseActionCourrier = "TQLActionPublipostageCourrierVT";
  affichage.ClasseActionSMS = "TQLActionPublipostageSMSVT";
}

// A second registration under the same name replaces the first. Only MATIERES, MODULESCURSUS and
// PROFESSEURS are looked up, and only while the tabs are being created, so a later registration
// does not alter existing tabs.
void EnregistrerFabriqueOnglet(const std::string& nom, TFabriqueOnglet fabrique) {
  Fabriques()[nom] = std::move(fabrique);
}

// The guard put on tabs and displays alike: it refuses the change while an in-place entry is open.
// Both branches write accepter, so the value it arrives with does not count.
void AutoriserActivation(TObjetAffichage&, int32_t, bool& accepter) {
  // The strip's buttons take no focus, so the open entry would otherwise stay
  // open with its cancel mark lost at its end: it is cancelled here.
  if (SaisieEnCours(true)) {
    accepter = false;
  } else {
    accepter = true;
  }
}

// Names already present in the group are skipped, so calling this again adds no second copy of a
// tab and does not refill the existing ones.
void CreerOngletsPrincipaux(TGroupeDeTravailVT& groupe, const TContexteOnglets& contexte) {
  for (const char* nom : {"MATIERES", "MODULESCURSUS", "PROFESSEURS"}) {
    auto* onglet = CreerDans<TOnglet>(groupe.Onglets(), nom);
    if (!onglet) continue;
    // The guard, and the rule for MODULESCURSUS, are set before the builder runs; set afterwards,
    // they would overwrite the builder's own.
    onglet->SurAvantActivation = AutoriserActivation;
    // Modules and cursus show only on a base that manages them; a builder may
    // set a rule of its own.
    if (std::string(nom) == "MODULESCURSUS")
      onglet->SurActualiser =
          Actualiseur([](const TContexteOnglets& c) { return c.ModulesEtCursusActives(); }, contexte);
    if (auto f = Fabriques().find(nom); f != Fabriques().end()) {
      // Nothing on this path sets a caption or adds a display: that is left to the builder.
      f->second(*onglet, groupe);
    } else {
      // Without a builder the tab shows its raw name as caption and a single LISTE display, with
      // no list frame since the tab's list is passed as "".
      onglet->Libelle = nom;
      AjouterAffichage(*onglet, groupe, Liste, "", contexte);
    }
  }
  for (const TDescOnglet& d : Descripteurs()) {
    // Tested once, at creation: without reservation requests the tab does not exist at all, and no
    // refresh can bring it back. The other conditional tabs are created anyway and merely hidden.
    if (std::string(d.nom) == "DEMANDE" && !contexte.DemandesReservation()) continue;
    auto* onglet = CreerDans<TOnglet>(groupe.Onglets(), d.nom);
    if (!onglet) continue;
    onglet->Libelle = TraduireCle(d.libelle);
    // In the table only GROUPES has a short caption.
    if (d.libelleCourt) onglet->LibelleCourt = TraduireCle(d.libelleCourt);
    if (d.condition) onglet->SurActualiser = Actualiseur(d.condition, contexte);
    onglet->SurAvantActivation = AutoriserActivation;
    for (const TDescAffichage& a : d.affichages) AjouterAffichage(*onglet, groupe, a, d.liste, contexte);
    // Each display became current as it was added, so the last would remain: SALLES would open on
    // SERVICE instead of LISTE. SetCourant puts this right without firing events or asking the
    // guard now installed.
    onglet->Affichages().SetCourant(onglet->Affichages().Rechercher(d.courant));
  }
  bool modifie = false;
  // First run of the conditions. It comes last because a current element that turns out unusable
  // has to give way to a sibling, which needs the full set and the chosen current one in place.
  // The change flag is not passed on.
  groupe.Onglets().Actualiser(0, modifie);
}

}  // namespace vt
