/*
 * Finds a short and a long title for a column definition from its identifier and writes both into
 * the definition. Two constant tables drive this: one holds literal titles, the other maps a pair
 * of translation keys to the identifiers that share it, and PaireDe turns the latter into an index
 * by identifier. Titrer tries the course number titles, then the literal ones, then the keyed
 * ones, and keeps the translated pairs in its object. AffecterLibellesColonnes runs one such
 * object over the whole column table and writes back the definitions whose bytes changed. The
 * cached translations are tied to the addresses of the table's rows, so those rows must stay in
 * place once built.
 */
#include "ui/lists/columns/TitresColonnes.h"

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "database/xi/Xi.h"
#include "foundation/text/Textes.h"
#include "ui/lists/columns/CatalogueColonnes.h"

namespace vt {

namespace {

// The title keys with their French texts.
const TChaineRessource ClesTitres[] = {
    {"SupColonCouleurCourt", "Coul."},
    {"SupConstCouleur1", "Couleur"},
    {"SupColonIdentifiantCourt", "Ident."},
    {"SupConstIdentifiant", "Identifiant"},
    {"SupConstCode1", "Code"},
    {"SupColonLibelleCourt", "Libellé"},
    {"SupConstLibellé2", "Libellé"},
    {"SupConstFam.2", "Fam."},
    {"SupConstFamille1", "Famille"},
    {"SupColonImpCourt", "Imp."},
    {"SupColonImpLong", "Imprimable"},
    {"SupConstCoeff.2", "Coeff."},
    {"SupConstCoefficient1", "Coefficient"},
    {"SupConstMhj3", "Mhj"},
    {"SupConstMax_hor._jour4", "Max hor. jour"},
    {"SupConstMhh3", "Mhh"},
    {"SupColonMHHLong", "Max hor. hebdo"},
    {"SupColonLibelleLongCourt", "Lib. long"},
    {"SupConstLibellé_long3", "Libellé long"},
    {"SupColonProprioCourt", "Propr."},
    {"SupConstProprioLong", "Propriétaire"},
    {"SupColonProfilCourt", "Profil"},
    {"SupConstProfilLong", "Profil du propriétaire"},
    {"SupColonVis", "Vis."},
    {"SupColonVisible", "Visible"},
    {"SupColonPubliableCourt", "Pub."},
    {"SupColonPubliableLong", "Publiable"},
    {"SupConstNom", "Nom"},
    {"SupConstDurée", "Durée"},
    {"SupConstLibelle", "Libellé"},
    {"SupColonCategorieCourt", "Catég."},
    {"SupConstCategorie", "Catégorie"},
    {"SupConstDéfaut2", "Défaut"},
    {"SupConstClasse", "Classe"},
    {"SupColonDestinataireCourt", "Dest."},
    {"SupColonDestinataireLong", "Destinataire"},
    {"SupConstDate1", "Date"},
    {"SupColonDateEnvoiLong", "Date d'envoi"},
    {"SupConstModele", "Modèle"},
    {"SupColonCumul", "Cumul"},
    {"SupColonDateEtHeureEnvoi", "Date et heure d'envoi"},
    {"SupConstModeleEtMessage", "Modèle et message"},
    {"SupColonTel", "Tél."},
    {"SupColonTelephone", "Téléphone"},
    {"SupConstEtat", "Etat"},
    {"SupConstNb1", "Nb"},
    {"SupConstNombre1", "Nombre"},
    {"SupColonCout", "Coût"},
    {"SupConstCiv.2", "Civ."},
    {"SupConstCivilité2", "Civilité"},
    {"SupColonJoursParAnMaximum", "J/an"},
    {"SupColonJoursParAnMaximumLong", "Jours par an maximum"},
    {"SupColonJoursParSemaineMaximum", "J/sem"},
    {"SupColonJoursParSemaineMaximumLong", "Jours par semaine maximum"},
    {"SupColonDemiJoursParSemaineMaximum", "1/2 J/sem"},
    {"SupColonDemiJoursParSemaineMaximumLong", "Demi-journées par semaine maximum"},
    {"SupConstNom1", "Nom"},
    {"SupConstPrénom2", "Prénom"},
    {"SupColonEmailCourt", "E-mail"},
    {"SupConstAdresse_mail2", "Adresse e-mail"},
    {"SupColonApportAnnuelCourt", "Apport"},
    {"SupConstApport_annuel2", "Apport annuel"},
    {"SupColonOccAnnuelCourt", "Occ. an"},
    {"SupColonOccAnnuelLong", "Occupation annuelle"},
    {"SupColonPondCourt", "Pond."},
    {"SupColonPondLong", "Pondération"},
    {"SupColonOccPondCourt", "Occ. pd"},
    {"SupColonOccPondLong", "Occupation pondérée"},
    {"SupConstEcart1", "Ecart"},
    {"SupConstEcart_annuel2", "Ecart annuel"},
    {"SupColonOccPeriodeCourt", "Occ. pér"},
    {"SupConstOcc._période4", "Occ. période"},
    {"SupColonNbJoursPresentCourt", "Nb j."},
    {"SupConstNombre_de_jours_de_présence6", "Nombre de jours de présence"},
    {"SupColonPresentsCourt", "Présence"},
    {"SupConstSemaines_de_présence4", "Semaines de présence"},
    {"SupColonMotDePasseCourt", "MdP"},
    {"SupConstMot_de_passe3", "Mot de passe"},
    {"SupColonMatiereCourt", "Mat."},
    {"SupConstMatieres1", "Matières"},
    {"SupConstNb_mois2", "Nb mois"},
    {"EcrProfesseurQuotiteMensuelle", "Quot. m."},
    {"EcrProfesseurQuotiteMensuelleLong", "Quotité mensuelle"},
    {"SupConstMod.2", "Mod."},
    {"SupConstMode1", "Mode"},
    {"SupConstStatut1", "Statut"},
    {"SupConstT1mx/s4", "T1mx/s"},
    {"EcrApporT1MaxParSemaine", "T1 maximum par semaine"},
    {"SupConstT1mx/c4", "T1mx/c"},
    {"EcrApporT1MaxParCycle", "T1 maximum par cycle"},
    {"SupColonClasseCourt", "Dipl."},
    {"SupConstDiplomes2", "Diplômes"},
    {"SupConstSMS", "SMS"},
    {"SupConstReceptionSMS", "Réception des SMS"},
    {"SupColonCursusCourt", "Cursus"},
    {"SupConstCursus1", "Cursus"},
    {"SupConstEff.2", "Eff."},
    {"SupConstEffectif1", "Effectif"},
    {"SupColonEffSaisiCourt", "Eff. s."},
    {"SupColonEffSaisiLong", "Effectif saisi"},
    {"SupColonEffEleveCourt", "Eff. él."},
    {"SupColonEffEleveLong", "Effectif en élèves"},
    {"SupColonCalendrierCourt", "Cal."},
    {"SupConstCalendrier1", "Calendrier"},
    {"SupColonHSCourt", "HE"},
    {"SupColonHSLong", "Heures élèves"},
    {"SupColonLiens", "Liens"},
    {"SupColonEffCalculeCourt", "Eff. c."},
    {"SupColonEffCalculeLong", "Effectif calculé"},
    {"SupColonNomCourt", "Nom"},
    {"SupColonNomLong", "Nom de l'élève"},
    {"SupColonPrenomCourt", "Prénom"},
    {"SupColonPrenomLong", "Prénom de l'élève"},
    {"SupColonNaissanceCourt", "Né(e) le"},
    {"SupColonNaissanceLong", "Date de naissance"},
    {"SupColonSexeCourt", "Sexe"},
    {"SupColonSexeLong", "Sexe"},
    {"SupConstTd2", "TD"},
    {"SupConstOptionCourt", "Opt."},
    {"SupConstOptions1", "Options"},
    {"SupColonMajeurCourt", "Maj."},
    {"SupColonMajeurLong", "Majeur"},
    {"SupColonNoNationCourt", "N° nat."},
    {"SupColonNoNationLong", "Numéro national"},
    {"SupColonGroupesCourt", "Grp."},
    {"SupColonGroupesLong", "Groupes"},
    {"SupColonSiteCourt", "Site"},
    {"SupColonSiteLong", "Site"},
    {"SupConstCap.2", "Cap."},
    {"SupConstCapacité2", "Capacité"},
    {"SupConstAccès2", "Accès"},
    {"SupColonEmailResponsable", "E-mail du responsable"},
    {"SupColonEtiquetteRaccourci", "Etiq."},
    {"SupColonEtiquette", "Etiquette"},
    {"SupConstDurée2", "Durée"},
    {"SupConstDu-au3", "Du - au"},
    {"SupConstPlace1", "Place"},
    {"SupConstType1", "Type"},
    {"SupConstEtat1", "Etat"},
    {"SupConstMb.2", "Mb."},
    {"SupColonMobileLong", "Mobile"},
    {"EcrListeCoursTitreNbSeance", "Nb séances"},
    {"SupConstMat.2", "Mat."},
    {"SupConstMatière2", "Matière"},
    {"SupConstEns.2", "Ens."},
    {"SupConstEnseignant1", "Enseignant"},
    {"SupConstDiplome2", "Diplôme"},
    {"SupConstSalle1", "Salle"},
    {"SupConstSp.3", "Sp."},
    {"SupColonMaxHebdoLong", "Maximum hebdomadaire"},
    {"SupConstPond.2", "Pond."},
    {"SupConstPondération2", "Pondération"},
    {"SupColonPondT2Court", "Pond. T2"},
    {"SupColonPondT2Long", "Pondération T2"},
    {"SupColonDureeAnnuelleCourt", "Durée an"},
    {"SupColonDureeAnuelleLong", "Durée annuelle"},
    {"SupColonDureeSurPeriodeCourt", "Durée pér"},
    {"SupColonDureeSurPeriodeLong", "Durée placée sur la période"},
    {"SupConstMémo2", "Mémo"},
    {"SupConstModifiant1", "Modifiant"},
    {"SupCoursDateModifCourt", "Modifié"},
    {"SupCoursDateModifLong", "Date de modification"},
    {"SupConstModif.2", "Modif."},
    {"SupCoursDerniereModifLong", "Dernière modification"},
    {"SupConstPauses", "Pauses"},
    {"SupColonCoursDemandeReservationCourt", "Demande"},
    {"SupColonCoursDemandeReservationLong", "Demande de réservation"},
    {"SupColonCoursStatusExportVerdaneCourt", "Export"},
    {"SupConstPlacés2", "Placés"},
    {"SupColonSurFeriesC", "Fériés"},
    {"SupColonSurFeriesL", "Sur jours fériés"},
    {"SupColonNonPlacesC", "Non pl."},
    {"SupConstNon_placés3", "Non placés"},
    {"SupColonPonderationEcart", "Ecart de pondération"},
    {"SupConstTotal1", "Total"},
    {"SupColonApportDureeC", "Apport"},
    {"SupColonApportDureeL", "Apport en durée"},
    {"SupColonApportEcartC", "Ecart"},
    {"SupColonApportEcartL", "Ecart à l'apport"},
    {"SupColonPartieC", "Partie"},
    {"SupConstTd/option4", "TD/option"},
    {"SupColonDateLong", "Date de la demande"},
    {"SupConstSem.2", "Sem."},
    {"SupConstSemaine", "Semaine"},
    {"SupColonCreneauCourt", "Créneau"},
    {"SupConstTypologie1", "Typologie"},
    {"SupColonCompareSalleDRCourt", "Comp."},
    {"SupColonCompareSalleDRLong", "Comparaison des salles"},
    {"SupColonSalleAffectees", "Salles affectées"},
    {"SupConstCours1", "Cours"},
    {"SupColonCoursAssocie", "Cours associé"},
    {"SupColonTraiteeLe", "Traitée le"},
    {"SupConstTraiteePar", "Traitée par"},
    {"SupConstDebut", "Début"},
    {"SupConstFin", "Fin"},
    {"SupConstPériode2", "Période"},
    {"SupConstNbSeance", "Nb séances"},
};

// One row of the keyed titles: the key of the short title, the key of the long one, and the
// columns that bear them. The two keys may be equal, as with SupConstCode1, and the column then
// has the same text at both widths. The views own nothing, so a row has to be filled from string
// literals or other text that lives as long as the table. The long key ends in an underscore
// because long is a reserved word.
struct TypePaireTitres {
  std::string_view court, long_;
  // An identifier belongs in one row. Listed in two, it would take the titles of the first row,
  // since PaireDe's index ignores later insertions of the same name.
  std::vector<std::string_view> identifiants;
};

// Gives the keyed titles grouped by pair, which is convenient to maintain but slow to search by
// column; PaireDe holds the reverse index. A key may serve several rows: SupConstDate1 is the
// short title in three of them, each with its own long title, because the same short word stands
// for different dates.
const std::vector<TypePaireTitres>& PairesTitres() {
  // Built at the first call and kept until the program ends. Being const, the vector never grows
  // or reallocates, so a pointer to one of its rows stays valid; PaireDe and the translation cache
  // both depend on this.
  static const std::vector<TypePaireTitres> paires{
      {"SupColonCouleurCourt", "SupConstCouleur1", {"ColMatiereCouleur", "ColCoursCouleur"}},
      {"SupColonIdentifiantCourt", "SupConstIdentifiant",
       {"ColMatiereIdentifiant", "ColProfIdentifiant", "ColClasseIdentifiant", "ColGroupeIdentifiant",
        "ColEleveIdentifiant", "ColSalleIdentifiant"}},
      {"SupConstCode1", "SupConstCode1",
       {"ColMatiereCode", "ColModuleCode", "ColProfCode", "ColClasseCode", "ColGroupeCode", "ColSalleCode"}},
      {"SupColonLibelleCourt", "SupConstLibellé2", {"ColMatiereLibelle"}},
      {"SupConstFam.2", "SupConstFamille1",
       {"ColMatiereFamille", "ColModuleFamille", "ColProfFamille", "ColClasseFamille", "ColEleveFamille",
        "ColSalleFamille", "ColFamilleSM", "ColFamilleSP", "ColFamilleSC", "ColFamilleSS", "ColFamilleDR"}},
      {"SupColonImpCourt", "SupColonImpLong", {"ColMatiereImprimable"}},
      {"SupConstCoeff.2", "SupConstCoefficient1", {"ColMatiereCoeff", "ColProfCoefficient"}},
      {"SupConstMhj3", "SupConstMax_hor._jour4", {"ColMatiereMHJ", "ColProfMHJ", "ColClasseMHJ"}},
      {"SupConstMhh3", "SupColonMHHLong", {"ColMatiereMHH", "ColProfMHH", "ColClasseMHH"}},
      {"SupColonLibelleLongCourt", "SupConstLibellé_long3",
       {"ColMatiereLibelleLong", "ColClasseLibelleLong", "ColSalleLibelleLong"}},
      {"SupColonProprioCourt", "SupConstProprioLong",
       {"ColMatiereProprietaire", "ColProfProprietaire", "ColClasseProprietaire", "ColGroupeProprietaire",
        "ColEleveProprietaire"}},
      {"SupColonProfilCourt", "SupConstProfilLong",
       {"ColMatiereProfil", "ColProfProfil", "ColClasseProfil", "ColGroupeProfil", "ColEleveProfil",
        "ColSalleProfil", "ColCoursProfil"}},
      {"SupColonVis", "SupColonVisible",
       {"ColMatiereVisible", "ColProfVisible", "ColClasseVisible", "ColGroupeVisible", "ColEleveVisible",
        "ColSalleVisible"}},
      {"SupColonPubliableCourt", "SupColonPubliableLong",
       {"ColMatierePubliable", "ColProfPubliable", "ColClassePubliable", "ColElevePubliable", "ColSallePubliable"}},
      {"SupConstNom", "SupConstNom",
       {"ColModuleLibelle", "ColClasseNom", "ColClasseNomComplet", "ColGroupeNom", "ColSalleNom",
        "ColSalleNomComplet"}},
      {"SupConstDurée", "SupConstDurée", {"ColModuleDuree", "ColDureeDR"}},
      {"SupColonLibelleCourt", "SupConstLibelle", {"ColCourrierLibelle"}},
      {"SupColonCategorieCourt", "SupConstCategorie", {"ColCourrierCategorie", "ColArcCourrierCategorie"}},
      {"SupConstDéfaut2", "SupConstDéfaut2", {"ColCourrierDefaut"}},
      {"SupConstClasse", "SupConstClasse", {"ColArcCourrierClasse", "ColArcSMSClasse"}},
      {"SupColonDestinataireCourt", "SupColonDestinataireLong",
       {"ColArcCourrierDestinataire", "ColArcSMSDestinataire", "ColDestinataireDR"}},
      {"SupConstDate1", "SupColonDateEnvoiLong", {"ColArcCourrierDate"}},
      {"SupConstModele", "SupConstModele", {"ColArcCourrierModele"}},
      {"SupColonCumul", "SupColonCumul", {"ColArcCourrierCumul"}},
      {"SupConstDate1", "SupColonDateEtHeureEnvoi", {"ColArcSMSDate"}},
      {"SupConstModele", "SupConstModeleEtMessage", {"ColArcSMSModele"}},
      {"SupColonTel", "SupColonTelephone", {"ColArcSMSTelephone"}},
      {"SupConstEtat", "SupConstEtat", {"ColArcSMSEtat", "ColEtatDR"}},
      {"SupConstNb1", "SupConstNombre1", {"ColArcSMSNombre", "ColSalleNb"}},
      {"SupColonCout", "SupColonCout", {"ColArcSMSCout"}},
      {"SupConstCiv.2", "SupConstCivilité2", {"ColProfCivilite", "ColEleveCivilite"}},
      {"SupColonJoursParAnMaximum", "SupColonJoursParAnMaximumLong", {"ColProfJoursParAnMaximum"}},
      {"SupColonJoursParSemaineMaximum", "SupColonJoursParSemaineMaximumLong", {"ColProfJoursParSemaineMaximum"}},
      {"SupColonDemiJoursParSemaineMaximum", "SupColonDemiJoursParSemaineMaximumLong",
       {"ColProfDemiJoursParSemaineMaxi"}},
      {"SupConstNom1", "SupConstNom1", {"ColProfNom", "ColProfNomComplet"}},
      {"SupConstPrénom2", "SupConstPrénom2", {"ColProfPrenom"}},
      {"SupColonEmailCourt", "SupConstAdresse_mail2", {"ColProfEmail", "ColEleveEmail"}},
      {"SupColonApportAnnuelCourt", "SupConstApport_annuel2", {"ColProfApportAnnuel"}},
      {"SupColonOccAnnuelCourt", "SupColonOccAnnuelLong",
       {"ColProfOccAnnuel", "ColClasseOccAnnuel", "ColGroupeOccAnnuelle", "ColSalleOccAnnuelle"}},
      {"SupColonPondCourt", "SupColonPondLong", {"ColProfPond"}},
      {"SupColonOccPondCourt", "SupColonOccPondLong", {"ColProfOccPond"}},
      {"SupConstEcart1", "SupConstEcart_annuel2", {"ColProfEcartAnnuel"}},
      {"SupColonOccPeriodeCourt", "SupConstOcc._période4",
       {"ColProfOccPeriode", "ColClasseOccPeriode", "ColGroupeOccPeriode", "ColSalleOccPeriode"}},
      {"SupColonNbJoursPresentCourt", "SupConstNombre_de_jours_de_présence6",
       {"ColProfNbJoursPresent", "ColClasseNbJoursPresent", "ColEleveNbJoursPresent"}},
      {"SupColonPresentsCourt", "SupConstSemaines_de_présence4",
       {"ColProfPresents", "ColClassePresents", "ColElevePresents"}},
      {"SupColonMotDePasseCourt", "SupConstMot_de_passe3", {"ColProfMotDePasse"}},
      {"SupColonMatiereCourt", "SupConstMatieres1", {"ColProfMatiere"}},
      {"SupConstNb_mois2", "SupConstNb_mois2", {"ColProfNbMois"}},
      {"EcrProfesseurQuotiteMensuelle", "EcrProfesseurQuotiteMensuelleLong", {"ColProfQuotiteMensuelle"}},
      {"SupConstMod.2", "SupConstMode1", {"ColProfModeCalcul"}},
      {"SupConstStatut1", "SupConstStatut1", {"ColProfStatut"}},
      {"SupConstT1mx/s4", "EcrApporT1MaxParSemaine", {"ColProfT1MaxHebdo"}},
      {"SupConstT1mx/c4", "EcrApporT1MaxParCycle", {"ColProfT1MaxCycle"}},
      {"SupColonClasseCourt", "SupConstDiplomes2", {"ColProfDiplomes", "ColEleveClasse"}},
      {"SupConstSMS", "SupConstReceptionSMS", {"ColProfSMS", "ColEleveSMS"}},
      {"SupColonCursusCourt", "SupConstCursus1", {"ColClasseCursus"}},
      {"SupConstEff.2", "SupConstEffectif1", {"ColClasseEffectif"}},
      {"SupColonEffSaisiCourt", "SupColonEffSaisiLong", {"ColClasseEffSaisi", "ColGroupeEffSaisi", "ColCoursEff"}},
      {"SupColonEffEleveCourt", "SupColonEffEleveLong", {"ColClasseEffCalcule"}},
      {"SupColonCalendrierCourt", "SupConstCalendrier1", {"ColClasseCalendrier"}},
      {"SupColonHSCourt", "SupColonHSLong", {"ColClasseHE"}},
      {"SupColonLiens", "SupColonLiens", {"ColClasseLiensEleve"}},
      {"SupColonEffCalculeCourt", "SupColonEffCalculeLong", {"ColGroupeEffCalcule", "ColCoursEffCalcule"}},
      {"SupColonNomCourt", "SupColonNomLong", {"ColEleveNom"}},
      {"SupColonPrenomCourt", "SupColonPrenomLong", {"ColElevePrenom"}},
      {"SupColonNaissanceCourt", "SupColonNaissanceLong", {"ColEleveNaissance"}},
      {"SupColonSexeCourt", "SupColonSexeLong", {"ColEleveSexe"}},
      {"SupConstTd2", "SupConstTd2", {"ColEleveTD"}},
      {"SupConstOptionCourt", "SupConstOptions1", {"ColEleveOption"}},
      {"SupColonMajeurCourt", "SupColonMajeurLong", {"ColEleveMajeur"}},
      {"SupColonNoNationCourt", "SupColonNoNationLong", {"ColEleveNoNation"}},
      {"SupColonGroupesCourt", "SupColonGroupesLong", {"ColEleveGroupes"}},
      {"SupColonSiteCourt", "SupColonSiteLong", {"ColSalleSite", "ColCoursSite", "ColSiteDR"}},
      {"SupConstCap.2", "SupConstCapacité2", {"ColSalleEff", "ColCapaciteDR"}},
      {"SupConstAccès2", "SupConstAccès2", {"ColSalleAcces", "ColCoursProprietaire"}},
      {"SupColonEmailCourt", "SupColonEmailResponsable", {"ColSalleEmailResp"}},
      {"SupColonEtiquetteRaccourci", "SupColonEtiquette", {"ColCoursRegroupement"}},
      {"SupConstDurée2", "SupConstDurée2", {"ColCoursDuree", "ColDureeDC"}},
      {"SupConstDu-au3", "SupConstDu-au3", {"ColCoursPeriode"}},
      {"SupConstPlace1", "SupConstPlace1", {"ColCoursJourHeure"}},
      {"SupConstType1", "SupConstType1", {"ColCoursTypologie"}},
      {"SupConstEtat1", "SupConstEtat1", {"ColCoursEtat"}},
      {"SupConstMb.2", "SupColonMobileLong", {"ColCoursMobile"}},
      {"EcrListeCoursTitreNbSeance", "EcrListeCoursTitreNbSeance", {"ColCoursNbSeance"}},
      {"SupConstMat.2", "SupConstMatière2",
       {"ColCoursMatiere", "ColMatiereSM", "ColMatiereSP", "ColMatiereSC", "ColMatiereSS", "ColMatiereDR",
        "ColMatiereDC"}},
      {"SupConstEns.2", "SupConstEnseignant1",
       {"ColCoursProf", "ColProfesseurSM", "ColProfesseurSP", "ColProfesseurSC", "ColProfesseurSS",
        "ColEnseignantDR"}},
      {"SupColonClasseCourt", "SupConstDiplome2",
       {"ColCoursClasse", "ColDiplomeSM", "ColDiplomeSP", "ColDiplomeSC", "ColDiplomeSS", "ColDiplomeDR"}},
      {"SupConstSalle1", "SupConstSalle1", {"ColCoursSalle", "ColSalleSS", "ColSalleDR"}},
      {"SupConstSp.3", "SupColonMaxHebdoLong", {"ColCoursFractionnement"}},
      {"SupConstPond.2", "SupConstPondération2", {"ColCoursPond"}},
      {"SupColonPondT2Court", "SupColonPondT2Long", {"ColCoursPondT2"}},
      {"SupColonDureeAnnuelleCourt", "SupColonDureeAnuelleLong", {"ColCoursDureeAnnuelle"}},
      {"SupColonDureeSurPeriodeCourt", "SupColonDureeSurPeriodeLong", {"ColCoursDureePlaceeSurPeriode"}},
      {"SupConstMémo2", "SupConstMémo2", {"ColCoursMemo"}},
      {"SupConstMod.2", "SupConstModifiant1", {"ColCoursDernierModifiant"}},
      {"SupCoursDateModifCourt", "SupCoursDateModifLong", {"ColCoursDateModif"}},
      {"SupConstModif.2", "SupCoursDerniereModifLong", {"ColCoursDerniereModif"}},
      {"SupConstPauses", "SupConstPauses", {"ColCoursRespecterPause"}},
      {"SupColonCoursDemandeReservationCourt", "SupColonCoursDemandeReservationLong", {"ColCoursDemandeReservation"}},
      {"SupColonCoursStatusExportVerdaneCourt", "SupColonCoursStatusExportVerdaneCourt",
       {"ColCoursStatusExportVerdane"}},
      {"SupConstPlacés2", "SupConstPlacés2",
       {"ColDureeEnseigneeSM", "ColDureeEnseigneeSP", "ColDureeEnseigneeSC", "ColDureeEnseigneeSS"}},
      {"SupColonSurFeriesC", "SupColonSurFeriesL", {"ColDureeSurFeriesSM", "ColDureeSurFeriesSP", "ColDureeSurFeriesSC"}},
      {"SupColonNonPlacesC", "SupConstNon_placés3",
       {"ColDureeNonPlacesSM", "ColDureeNonPlacesSP", "ColDureeNonPlacesSC", "ColNonPlacesSS"}},
      {"SupConstPond.2", "SupColonPonderationEcart", {"ColDureePondereeSM", "ColDureePondereeSP"}},
      {"SupConstTotal1", "SupConstTotal1", {"ColDureeTotaleSM", "ColDureeTotaleSP", "ColDureeTotaleSC", "ColDureeTotaleSS"}},
      {"SupColonApportDureeC", "SupColonApportDureeL", {"ColApportSP"}},
      {"SupColonApportEcartC", "SupColonApportEcartL", {"ColEcartApportSP"}},
      {"SupColonPartieC", "SupConstTd/option4", {"ColComposanteSC"}},
      {"SupConstDate1", "SupColonDateLong", {"ColDateDR"}},
      {"SupConstSem.2", "SupConstSemaine", {"ColSemaineDR"}},
      {"SupColonCreneauCourt", "SupColonCreneauCourt", {"ColPlaceDR"}},
      {"SupConstTypologie1", "SupConstTypologie1", {"ColTypologieDR"}},
      {"SupColonCompareSalleDRCourt", "SupColonCompareSalleDRLong", {"ColCompareSalleDR"}},
      {"SupColonSalleAffectees", "SupColonSalleAffectees", {"ColSalleAffecteesDR"}},
      {"SupConstCours1", "SupColonCoursAssocie", {"ColCoursAssocieDR"}},
      {"SupColonTraiteeLe", "SupColonTraiteeLe", {"ColDateTraitement"}},
      {"SupConstTraiteePar", "SupConstTraiteePar", {"ColTraiterPar"}},
      {"SupColonClasseCourt", "SupConstClasse", {"ColPromoDC"}},
      {"SupConstDebut", "SupConstDebut", {"ColDebutDC"}},
      {"SupConstFin", "SupConstFin", {"ColFinDC"}},
      {"SupConstPériode2", "SupConstPériode2", {"ColPeriodeDC"}},
      {"SupConstNbSeance", "SupConstNbSeance", {"ColNbSeanceDC"}},
  };
  // Returned by reference on purpose: a copy would have rows at other addresses, and the pointers
  // taken from it by PaireDe would dangle as soon as the copy was destroyed.
  return paires;
}

// Titles that are the same in every language.
const std::map<std::string_view, std::pair<std::string_view, std::string_view>>& TitresFixes() {
  // In each value the first text is the short title and the second the long one. ColProfT2Th, for
  // instance, gives "T2 cv" and "T2 conv.". A column and its Periode counterpart bear the same
  // texts here, so the title alone does not tell them apart. None of these identifiers appears in
  // PairesTitres, so the order in which Titrer consults the two tables has no effect on them.
  static const std::map<std::string_view, std::pair<std::string_view, std::string_view>> fixes{
      {"ColProfT1", {"T1", "T1"}},
      {"ColProfT1Periode", {"T1", "T1"}},
      {"ColProfT2Th", {"T2 cv", "T2 conv."}},
      {"ColProfT2ThPeriode", {"T2 cv", "T2 conv."}},
      {"ColProfT2ThRealise", {"T2 r", "T2 réal."}},
      {"ColProfT2ThRealisePeriode", {"T2 r", "T2 réal."}},
      {"ColProfT3", {"T3", "T3"}},
      {"ColProfT3Realise", {"T3", "T3"}},
      {"ColProfT3RealisePeriode", {"T3", "T3"}},
  };
  // The reference matters to Titrer, which calls this function twice in one condition and compares
  // the iterator found by the first call with the end() of the second. Both must come from the
  // same map for that comparison to have a meaning.
  return fixes;
}

// The identifier's two keys, or nothing for a column without keyed titles.
const TypePaireTitres* PaireDe(std::string_view identifiant) {
  // The index is filled once, by the lambda, at the first call. It holds pointers into the vector
  // of PairesTitres rather than copies of the rows, so that all the identifiers of a row lead to
  // one address, which Titrer then uses as its cache key.
  static const std::map<std::string_view, const TypePaireTitres*> parIdentifiant = [] {
    // The keys compare by content, with case and to the last character: ColProfT1MaxHebdo and
    // ColProfT1MaxCycle are separate entries, and a column whose identifier is spelt differently
    // in the catalogue is simply not found.
    std::map<std::string_view, const TypePaireTitres*> m;
    // The loop variable has to stay a reference. Taken by value, p would be a local copy, and the
    // address stored for its identifiers would be that of a variable gone after the iteration.
    for (const TypePaireTitres& p : PairesTitres())
      for (std::string_view id : p.identifiants) m.emplace(id, &p);
    // Moving the map out of the lambda is harmless to its contents: the keys view string literals
    // and the values point to the static rows, so neither refers to anything local to the lambda.
    return m;
  }();
  // The argument is viewed for the length of the search and not stored, so the caller may pass a
  // temporary or a local string, as Titrer does.
  const auto it = parIdentifiant.find(identifiant);
  // A null result is an ordinary answer, met for an empty or unlisted identifier; Titrer turns it
  // into its false return. Otherwise the pointer belongs to the static table and must not be
  // freed.
  return it == parIdentifiant.end() ? nullptr : it->second;
}

}  // namespace

// The port is a function that may not be set, hence the test before the call; unset, it counts as
// false and the two course columns keep their keyed titles. The answer is stored, so all the
// columns titled by one object follow the same choice even if the option changes meanwhile. No
// translation is fetched here: that happens in Titrer, at the first column of each pair.
TTitresColonnes::TTitresColonnes()
    : numeros_(PortsCatalogueColonnes().NumeroCoursDansColonne && PortsCatalogueColonnes().NumeroCoursDansColonne()) {}

// The title is chosen first, into two local strings, and the definition is written only after a
// source has been found. The object must not be const, because a call may add a translated pair to
// the cache. To take up another language, make a new object: the pairs already translated in this
// one are reused as they are.
bool TTitresColonnes::Titrer(TypeDefinitionColonne& d) {
  (void)ClesTitres;
  // A string of its own, so that the comparisons and searches below do not depend on the
  // definition, which is modified at the end.
  const std::string id = d.Identifiant.Texte();
  std::string court, long_;
  // These two tests must come before the table look-ups. ColCoursDureeAnnuelle and
  // ColCoursDureePlaceeSurPeriode also have rows in PairesTitres, which would otherwise win. With
  // the option off, both conditions fail and the columns reach those rows, whose titles are about
  // durations.
  if (numeros_ && id == "ColCoursDureeAnnuelle") {
    // The text is literal, not a key: it bypasses TraduireCle and stays the same whatever the
    // language.
    court = "Ident", long_ = "Ident article";
  } else if (numeros_ && id == "ColCoursDureePlaceeSurPeriode") {
    // Here too the titles are literal. This column shows "#" when narrow and "No article" when
    // wide, in place of its duration titles.
    court = "#", long_ = "No article";
  } else if (const auto fixe = TitresFixes().find(id); fixe != TitresFixes().end()) {
    // The views are copied into the local strings, so from here on all the branches hand over the
    // same kind of value.
    court = fixe->second.first, long_ = fixe->second.second;
  } else if (const TypePaireTitres* p = PaireDe(id)) {
    // The cache is keyed by the address of the row, not by its texts. The header declares the key
    // as a plain const void* since the row type is private to this source file. try_emplace does
    // the search and the insertion in one step: nouvelle is true when the row was not there yet,
    // and the entry then holds two empty strings to be filled at once.
    auto [it, nouvelle] = traduites_.try_emplace(p);
    // The saving grows with the number of columns in the row. The row of SupConstCode1 names six:
    // titling them all with one object takes two look-ups, at the first column met, instead of
    // twelve. The cache works by row, so a key present in two rows, such as SupColonLibelleCourt,
    // is still looked up once for each.
    if (nouvelle) it->second = {TraduireCle(p->court), TraduireCle(p->long_)};
    // Copied, not moved: the entry has to keep its texts for the other columns of the same row.
    court = it->second.first, long_ = it->second.second;
  } else {
    // Leaving here, ahead of the two writes below, is what keeps the definition untouched for a
    // column that no source knows.
    return false;
  }
  // The short title goes in the first slot and the long one in the second; every branch above that
  // reaches this point has set both strings.
  ModifierLibelleCourtColonne(d, court);
  ModifierLibelleLongColonne(d, long_);
  // True says that titles were found and written, not that they differ from the former ones. A
  // caller that wants to know whether anything changed has to compare, as AffecterLibellesColonnes
  // does.
  return true;
}

// Uses a single TTitresColonnes for the whole run, so that the columns sharing a pair of keys also
// share its translation, and drops it at the end so that the next run translates afresh. A second
// run with the same language and option finds the same titles and normally writes nothing.
void AffecterLibellesColonnes() {
  TTitresColonnes titres;
  // Definitions that Titrer does not know are passed over and keep the titles they have.
  for (const TypeDefinitionColonne& d : DefinitionsColonnes()) {
    // The work is done on a copy, which leaves d as the reference for the comparison. That
    // comparison covers every byte of the definition: equal bytes prove there is nothing to write,
    // while a difference outside the titles, in padding for example, costs no more than a needless
    // rewrite. It assumes a definition that holds its texts in itself and not through pointers.
    TypeDefinitionColonne titree = d;
    // Titled again in the same language, a definition is rewritten for
    // nothing: the table is asked for its defaults at every base read.
    if (!titres.Titrer(titree) || std::memcmp(&titree, &d, sizeof d) == 0) continue;
    // Called while the loop is still walking the sequence given by DefinitionsColonnes(), so it
    // must replace a definition without invalidating that walk. The copy carries all the other
    // fields unchanged, and its identifier is still the one it had in the table.
    ModifierDefinitionColonne(titree);
  }
}

}  // namespace vt
