#pragma once
// The start of a session of the program, once the application object runs:
// the screen's size, the users file, the server profile, the login (nobody
// connected stops the program), the main window, then the base named on the
// command line. Also the file manager's ports over the main window, and the
// main window's menus.

#include <QSize>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

class TApplicationVT;
class TPasswordDlgSkinee;
struct TContexteOnglets;

VT_TEXTE(ApplicationVT_RS_MauvaiseResolution,
         "Mauvaise résolution : l'écran doit mesurer au moins 1024 × 768 points.")
VT_TEXTE(EcranSupPasConnection, "Aucun utilisateur n'est connecté : le programme s'arrête.")
VT_TEXTE(ApplicationVT_RS_DossierUtilisateurs, "Impossible de créer le dossier du fichier des utilisateurs %s.")

inline constexpr int32_t LargeurEcranMinimale = 1024;
inline constexpr int32_t HauteurEcranMinimale = 768;

struct TCrochetsLancement {
  // The size of the screen; the primary screen's by default.
  std::function<QSize()> TailleEcran;
  // Called on the login dialog before it first shows.
  std::function<void(TPasswordDlgSkinee&)> PreparerConnexion;
};

// Runs after TApplicationVT::Demarrer. Answers -1 when the program goes on
// into its loop (the main window shown, the base opened or not), otherwise
// the status the program ends with: the message was shown.
int32_t LancerSession(TApplicationVT& application, const std::string& base, const TCrochetsLancement& crochets);

// The login dialog answered from the standard input: the code on the first
// line, the password on the second; at the end of the input it is cancelled.
void RepondreConnexionDepuisEntree(TPasswordDlgSkinee& dialogue);

// The file manager's ports over the application's base 0 and main window.
void InstallerGestionnaireFichierProgramme();
// The save dialog of base files: title, proposed name and folder; the chosen
// full name (".vlt" added to a name typed without it), false when cancelled.
// It does not ask about replacing a file: its callers do.
bool DialogueEnregistrementBase(const std::string& titre, const std::string& nom, const std::string& dossier,
                                std::string& choisi);

// The main window's context over the open base's settings and the connected
// user's rights.
TContexteOnglets ContexteOngletsDeLaBase();

}  // namespace vt

namespace vt {

VT_TEXTE(EcrMenusFichier, "&Fichier")
VT_TEXTE(EcrMenusNouvelleBase, "&Nouvelle base...")
VT_TEXTE(EcrMenusOuvrirBase, "&Ouvrir une base...")
VT_TEXTE(EcrMenusEnregistrer, "&Enregistrer")
VT_TEXTE(EcrMenusQuitter, "&Quitter")
inline const TChaineRessource SupConstVoulezVousVraimentQuitter{"SupConstVoulez-vous_vraiment_quitter_?6",
                                                             "Voulez-vous vraiment quitter ?"};
VT_TEXTE(EcrMenusUtilisateur, "&Utilisateur")
VT_TEXTE(EcrMenusChangerConnexion, "Changer de &connexion...")
VT_TEXTE(EcrMenusChangerMotDePasse, "Changer son &mot de passe...")
VT_TEXTE(EcrMenusCours, "&Cours")
VT_TEXTE(EcrMenusFicheCours, "&Fiche cours")
VT_TEXTE(EcrMenusListeCours, "&Liste des cours")
VT_TEXTE(EcrMenusEmploiDuTempsZoom, "&Emploi du temps")
VT_TEXTE(EcrMenusModifierEtatCours, "Modifier l'é&tat des cours sélectionnés...")
VT_TEXTE(EcrMenusDepositionnerSelection, "&Dépositionner les cours sélectionnés")
VT_TEXTE(EcrMenusVerrouillerSelection, "&Verrouiller les cours sélectionnés")
VT_TEXTE(EcrMenusDeverrouillerSelection, "Dé&verrouiller les cours sélectionnés")
VT_TEXTE(EcrMenusSupprimerCours, "&Supprimer les cours sélectionnés")
VT_TEXTE(EcrMenusSupprimerSeances, "Supprimer des séances")
VT_TEXTE(EcrMenusNouveauCours, "&Nouveau cours...")
VT_TEXTE(EcrMenusAfficherPlanningGeneral, "Afficher le planning général")
VT_TEXTE(EcrMenusSalleLibreCours, "Rechercher une salle libre pour le cours")
VT_TEXTE(EcrMenusCalculateur, "Calculateur...")
VT_TEXTE(EcrMenusRechercheSolutionEchecs, "Recherche de solution des échecs...")
VT_TEXTE(EcrMenusParametres, "&Paramètres")
VT_TEXTE(EcrMenusInterne, "Interne")
VT_TEXTE(EcrMenusTestsServices, "Tests des services")
VT_TEXTE(EcrMenusTestsCalcul, "Tests du calculateur")
VT_TEXTE(EcrMenusParametresBase, "ParametresBase")
VT_TEXTE(EcrMenusLancerFenetreTest, "Lancer fenêtre de tests")
VT_TEXTE(EcrMenusStopperTests, "Stopper les tests")
VT_TEXTE(EcrMenusOptionsDebug, "Options VT Debug ...")
VT_TEXTE(EcrMenusOptionsLibrairies, "Options librairies ...")
VT_TEXTE(EcrMenusInfoInvocationServices, "Info invocation services ...")
VT_TEXTE(EcrMenusTraceSansBase, "Aucune base n'est ouverte.")
VT_TEXTE(EcrMenusTraceInvocationImpossible, "La trace des services n'a pas pu être écrite : %s")
VT_TEXTE(EcrMenusPreferences, "P&références")
VT_TEXTE(EcrMenusLangue, "&Langue")
VT_TEXTE(EcrMenusEchecChangementDeLangue, "Le changement de langue a échoué : le module de cette langue est absent ou illisible.")

class TEcranPrincipal;

// The menus of the main window (MenusProgramme.cpp).
void InstallerMenusPrincipaux(TEcranPrincipal& ecran);
// Each entry whose state follows the base or the user takes it again, as
// when its menu opens: after a base was opened, created or saved.
void ActualiserMenusPrincipaux();
// Leaving the program with a base open: a base with changes is offered for
// saving when the window closes; one with nothing to save (or only consulted)
// asks first whether to leave, "Non" pressed by Enter. True to go on closing.
bool QuitterConfirme();
// The internal menu's trace of the services' proxies of base 0 is written to
// "TraceInvocationServices.xml" in the current folder, then handed to this
// (the desktop's viewer by default; tests look at the file instead).
std::function<void(const std::string& fichier)>& OuvertureTraceInvocation();
// Closes the base, logs the user out and runs the login again; when nobody
// logs in the program stops.
void ChangerConnexion(TEcranPrincipal& ecran, const TCrochetsLancement& crochets = {});
// At the end of the run: the base is freed and the user logged out.
void TerminerSession();

}  // namespace vt
