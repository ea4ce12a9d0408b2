/*
 * Holds the French texts of the users administration pages as named constants, so that the screens
 * refer to a name and not to a literal. Code reads them through Texte() or Q(), and the rights
 * tables keep their addresses, so a constant must remain a lasting object. Several constants carry
 * the same wording under different names, one for each place that shows it, and can be changed
 * separately. Some are pieces of longer messages: spacing, quotes and final punctuation are then
 * added by the caller, and one contains a %s that must survive any rewording.
 */
#pragma once
// The texts of the users administration window and of its three pages.

#include "foundation/text/Textes.h"
#include "screens/selection/TextesSelection.h"

namespace vt {

// ---- The window ------------------------------------------------------------------------
VT_TEXTE(SupConstGestion_des_utilisateurs3, "Gestion des utilisateurs")
VT_TEXTE(EslPrincipalAfficherListeUtilisateurs, "Liste des utilisateurs")
VT_TEXTE(SupConstProfils_dutilisation2, "Profils d'utilisation")
VT_TEXTE(AdministrationUtilisateursEcrAdminUtilisateursAffectationUtilisateursProfils, "Affectation des utilisateurs")
VT_TEXTE(EcrMenusAdministrationUtilisateurs, "Administration des utilisateurs...")
VT_TEXTE(EslPrincipalAfficherLaListeUtilisateurs, "Afficher la liste des utilisateurs")
VT_TEXTE(SupConstAfficherProfilsUtilisation, "Afficher les profils d'utilisation et leurs droits")
VT_TEXTE(SupConstAfficherLAffectation, "Afficher l'affectation des utilisateurs aux profils")

// ---- Users list ------------------------------------------------------------------------
VT_TEXTE(EcrListeUtilisateursCode, "Code")
VT_TEXTE(ListeUtilisateursSupConstNom, "Nom")
VT_TEXTE(ListeUtilisateursSupConstAdministrateurs, "Adm.")
VT_TEXTE(ListeUtilisateursAutorisesAdministrateurs, "Utilisateurs autorisés à être administrateurs")
VT_TEXTE(EcrListeUtilisateursMotDePasse, "Mot de passe")
VT_TEXTE(EcrListeUtilisateursV, "V")
VT_TEXTE(EcrListeUtilisateursHintVerrouillageMotDePasse,
         "Verrouillé : l'utilisateur ne peut pas changer son mot de passe")
VT_TEXTE(EcrListeUtilisateursCliquez, "Cliquez ici pour créer un utilisateur")
VT_TEXTE(ListeUtilisateursRecupererUtilisateursVT70, "Récupérer les utilisateurs de la version 2009")
VT_TEXTE(ListeUtilisateursRecupererUtilisateursVT60, "Récupérer les utilisateurs de la version 2008")
VT_TEXTE(ListeUtilisateursRecupererUtilisateursVT50, "Récupérer les utilisateurs de la version 2007")
VT_TEXTE(ListeUtilisateursRecupererUtilisateursVT40, "Récupérer les utilisateurs de la version 2006")
VT_TEXTE(ListeUtilisateursEcrAdminModifCodeUtilImpossible, "Impossible de modifier le code de l'utilisateur")
VT_TEXTE(ListeUtilisateursEcrAdminLoginDejaExistant, "Ce code est déjà utilisé par un autre utilisateur.")
VT_TEXTE(ListeUtilisateursEcrAdminCodeVide, "Le code d'un utilisateur ne peut pas être fait que d'espaces.")
VT_TEXTE(ListeUtilisateursEcrAdminModifNomUtilImpossible, "Impossible de modifier le nom de l'utilisateur")
VT_TEXTE(ListeUtilisateursEcrAdminLeSPREstToujoursAdministrateurs, "Le superviseur est toujours administrateur.")
VT_TEXTE(ListeUtilisateursEcrAdminSeulSPRPeutAffecterAdminPotentiel,
         "Seul le superviseur peut autoriser un utilisateur à être administrateur.")
VT_TEXTE(ListeUtilisateursEcrAdminUtilisateurEstAdministrateurDAuMoinsUnServeur,
         "Cet utilisateur est administrateur d'au moins une configuration.")
VT_TEXTE(ListeUtilisateursModificationImpossible, "Modification impossible")
VT_TEXTE(ListeUtilisateursEcrAdminModifMotPasseImpossible, "Impossible de modifier le mot de passe de l'utilisateur")
VT_TEXTE(ListeUtilisateursEcrAdminModifMDPModifiableUtilImpossible,
         "Impossible de modifier le verrouillage du mot de passe de l'utilisateur")
VT_TEXTE(ListeUtilisateursImpossibleSupprimerSPR, "Le superviseur ne peut pas être supprimé.")
VT_TEXTE(ListeUtilisateursConfirmerSuppression, "Voulez-vous supprimer l'utilisateur")
VT_TEXTE(ListeUtilisateursImpossibleSupprimerUtilisateurAffecte,
         "Seul le superviseur peut supprimer un utilisateur affecté à un profil.")
VT_TEXTE(ListeUtilisateursRestaurationDroitsUtilisateur, "Restauration des droits des utilisateurs")
VT_TEXTE(EcrListeUtilisateursFormatEcraserConfigActuelle,
         "Les utilisateurs et les profils actuels seront remplacés par ceux du fichier %s.")
VT_TEXTE(ListeUtilisateursConfirmez, "Confirmez-vous ?")
VT_TEXTE(ListeUtilisateursFiltreFichiers, "Fichier utilisateurs (*.Prs *.Profils)")

// ---- Profiles and rights ------------------------------------------------------------------
inline const TChaineRessource TextesAdministration_SupConstNom{"SupConstNom", "Nom"};
// Written out in full because the C++ name carries a prefix that the key, "SupConstType1", does
// not have. The text serves twice in the profiles page: as the heading of the type column and
// inside the title of the rights panel. For a modification profile named Accueil that title reads:
// Autorisations du profil "Accueil" - Type Modif. A longer word here therefore lengthens the title
// as well as the heading, whose column is created with a width of 60.
inline const TChaineRessource TextesAdministration_SupConstType1{"SupConstType1", "Type"};
// These three short labels are chosen by TexteGenre and appear in the narrow type column and the
// panel title. Further down, the deletion texts are joined by Supprimer, so the first two end
// without punctuation. An unused profile gives: Voulez-vous supprimer le profil 'Accueil'? A used
// one gives: Des utilisateurs sont affectés au profil 'Accueil'. followed on a new line by the
// third text, which carries its own question mark. The two "Autorisations du profil" texts are
// equal, but one stands alone without a selection and the other is followed by the profile's name.
VT_TEXTE(ListeProfilsUtilisateursAdmin, "Admin.")
VT_TEXTE(ListeProfilsUtilisateursModif, "Modif.")
VT_TEXTE(ListeProfilsUtilisateursCons, "Cons.")
VT_TEXTE(EcrListeProfilsUtilisateursCliquez, "Cliquez ici pour créer un profil")
VT_TEXTE(EcrProfilsUtilisateursAutorisationsProfil, "Autorisations du profil")
VT_TEXTE(EcrProfilsUtilisateursAutorisationsDuProfil, "Autorisations du profil")
VT_TEXTE(SupConstCategorie, "Catégorie")
VT_TEXTE(SupConstGeneralites, "Généralités")
VT_TEXTE(SupConstDiplomespartiesétudiants, "Diplômes et étudiants")
VT_TEXTE(SupConstCursusModules, "Cursus et modules")
VT_TEXTE(EcrAdminGroupeDejaExistant, "Un profil porte déjà ce nom.")
VT_TEXTE(EcrAdminGroupeNomVide, "Le nom d'un profil ne peut pas être fait que d'espaces.")
VT_TEXTE(EcrListeProfilsUtilisateursConfirmerModification, "Voulez-vous changer le type de ce profil ?")
VT_TEXTE(ListeProfilsUtilisateursConfirmerSuppression, "Voulez-vous supprimer le profil")
VT_TEXTE(ListeProfilsUtilisateursConfirmerSuppression2, "Des utilisateurs sont affectés au profil")
VT_TEXTE(ListeProfilsUtilisateursConfirmerSuppression3, "Voulez-vous le supprimer avec ses affectations ?")
VT_TEXTE(ListeProfilsUtilisateursImpossibleModifierGroupeAministrateur,
         "Un profil d'administration ne peut pas être modifié.")
VT_TEXTE(ListeProfilsUtilisateursImpossibleModifierGroupeUtilise,
         "Seul le superviseur peut modifier un profil affecté à des utilisateurs.")

// Group captions.
VT_TEXTE(SupConstAutorisationsGeneral, "Autorisations générales")
VT_TEXTE(SupConstAutorisationsMatieres, "Autorisations sur les matières")
VT_TEXTE(SupConstAutorisationsMatiereModif, "Autorisations sur les matières")
VT_TEXTE(SupConstAutorisationsEnseignants, "Autorisations sur les enseignants")
VT_TEXTE(SupConstAutorisationsProfModif, "Autorisations sur les enseignants")
VT_TEXTE(SupConstAutorisationDiplomes, "Autorisations sur les diplômes")
VT_TEXTE(SupConstAutorisationsDiplomeModif, "Autorisations sur les diplômes et les étudiants")
VT_TEXTE(SupConstTDEtOptions, "TD et options")
VT_TEXTE(EcrLstSelectionEleves, "Étudiants")
VT_TEXTE(SupConstAutorisationsSalles, "Autorisations sur les salles")
VT_TEXTE(EcrListeProfilsUtilisateurGestionSallesCours, "Gestion des salles des cours")
VT_TEXTE(EcrListeProfilsUtilisateurExplication, "Ces droits valent pour les salles et pour les cours.")
VT_TEXTE(SupConstAutorisationsCours, "Autorisations sur les cours")
VT_TEXTE(SupConstAutorisationsCoursModif, "Autorisations sur les cours")
VT_TEXTE(SupConstAutorisationsCursusModif, "Autorisations sur les cursus et les modules")
VT_TEXTE(EcrListeProfilsUtilisateursTitreCalendriers, "Autorisations sur les calendriers")

// One text per right.
VT_TEXTE(SupConstActiverUsageExclusif, "Activer l'usage exclusif")
VT_TEXTE(SupConstReserverDesSallesEnCreantDesCours, "Réserver des salles en créant des cours")
VT_TEXTE(SupConstRechercherDesSallesPourLesCoursExistants, "Rechercher des salles pour les cours existants")
VT_TEXTE(SupConstGererLesSallesPourLesCoursProtégés, "Gérer les salles des cours protégés")
VT_TEXTE(SupConstConsulterLesEnseignants, "Consulter les enseignants")
VT_TEXTE(SupConstAccèderALeurOccupation, "Accéder à leur occupation")
VT_TEXTE(SupConstConsulterLesCours, "Consulter les cours")
VT_TEXTE(SupConstConsulterLesServicesDesMatieres, "Consulter les services des matières")
VT_TEXTE(SupConstConsulterServicesMatieres, "Consulter les services des matières")
VT_TEXTE(SupConstConsulterLesServicesDesEnseignants, "Consulter les services des enseignants")
VT_TEXTE(SupConstConsulterServicesenseignants, "Consulter les services des enseignants")
VT_TEXTE(SupConstConsulterLesServicesDesDiplômes, "Consulter les services des diplômes")
VT_TEXTE(SupConstConsulterServicesDesDiplomes, "Consulter les services des diplômes")
VT_TEXTE(SupConstConsulterLesServicesDesSalles, "Consulter les services des salles")
VT_TEXTE(SupConstCreerDesMatieres, "Créer des matières")
VT_TEXTE(SupConstSupprimerDesMatieres, "Supprimer des matières")
VT_TEXTE(SupConstModifierDesMatieres, "Modifier des matières")
VT_TEXTE(SupConstCreerDesEnseignants, "Créer des enseignants")
VT_TEXTE(SupConstSupprimerDesEnseignants, "Supprimer des enseignants")
VT_TEXTE(SupConstModifierDesEnseignants, "Modifier des enseignants")
VT_TEXTE(SupConstCreerDesDiplomes, "Créer des diplômes")
VT_TEXTE(SupConstSupprimerDesDiplomes, "Supprimer des diplômes")
VT_TEXTE(SupConstModifierDesDiplomes, "Modifier des diplômes")
VT_TEXTE(SupConstCreerDesTDEtOptions, "Créer des TD et options")
VT_TEXTE(SupConstSupprimerDesTDEtOptions, "Supprimer des TD et options")
VT_TEXTE(SupConstModifierDesTD, "Modifier des TD et options")
VT_TEXTE(SupConstCreerDesEtudiants, "Créer des étudiants")
VT_TEXTE(SupConstSupprimerDesEtudiants, "Supprimer des étudiants")
VT_TEXTE(SupConstModifierDesEtudiants, "Modifier des étudiants")
VT_TEXTE(SupconstCreerDesSalles, "Créer des salles")
VT_TEXTE(SupConstSupprimerDesSalles, "Supprimer des salles")
VT_TEXTE(SupConstModifierDesSalles, "Modifier des salles")
VT_TEXTE(SupConstCréerDesCours, "Créer des cours")
VT_TEXTE(SupConstSupprimerDesCours, "Supprimer des cours")
VT_TEXTE(SupConstModifierDesCours, "Modifier des cours")
VT_TEXTE(SupConstLancerPlacementAuto, "Lancer le placement automatique")
VT_TEXTE(EcrListeProfilsUtilisateursRepartirSalles, "Répartir les salles")
VT_TEXTE(SupConstActiverServiceWeb, "Activer le service web")
VT_TEXTE(SupConstVisualiserLaRéservationDesSalles, "Visualiser la réservation des salles")
VT_TEXTE(EcrListeProfilsUtilisateursEnvoiMails, "Envoyer des courriels")
VT_TEXTE(SupConstCréerDesCursusModules, "Créer des cursus et des modules")
VT_TEXTE(SupConstSupprimerDesCursusModules, "Supprimer des cursus et des modules")
VT_TEXTE(SupConstModifierDesCursusModules, "Modifier des cursus et des modules")
VT_TEXTE(EcrListeProfilsUtilisateursImpression, "Imprimer")
VT_TEXTE(EcrListeProfilsUtilisateursGenerationPDF, "Générer des PDF")
VT_TEXTE(EcrListeProfilsUtilisateursPDFImprimable, "PDF imprimables")
VT_TEXTE(EcrListeProfilsUtilisateursExportEdtICal, "Exporter les emplois du temps en iCal")
VT_TEXTE(EcrListeProfilsUtilisateursLettresEtSMSTypes, "Lettres et SMS types")
VT_TEXTE(EcrListeProfilsUtilisateursEnvoiSMS, "Envoyer des SMS")
VT_TEXTE(EcrListeProfilsUtilisateursGenerationPagesHTML, "Générer les pages HTML")
VT_TEXTE(EcrListeProfilsUtilisateursAutoriserEditionCalendriers, "Modifier les calendriers")

// ---- Assignment ------------------------------------------------------------------------
VT_TEXTE(ListesAffectationUtilisateursSupConstCode, "Code")
VT_TEXTE(ListesAffectationUtilisateursSupConstNom, "Nom")
VT_TEXTE(ListesAffectationUtilisateursAffectationUtilisateursDansLesProfils,
         "Affectation des utilisateurs dans les profils")
VT_TEXTE(ListesAffectationUtilisateursProfilNonSupprimable,
         "Un profil ne peut pas être supprimé ici : seule l'affectation d'un utilisateur se supprime dans cette liste. "
         "Supprimez le profil dans les profils d'utilisation.")
VT_TEXTE(ListesAffectationUtilisateursAdministrateurNonAutorise,
         "Cet utilisateur n'est pas autorisé à être administrateur (colonne « Adm. » de la liste des utilisateurs) : "
         "il ne peut pas être affecté à un profil d'administration.")
VT_TEXTE(ListesAffectationUtilisateursAffectationNonEnregistree,
         "L'affectation de cet utilisateur n'a pas pu être enregistrée : il garde son profil.")

}  // namespace vt
