#pragma once
// The program's command line, read before anything else starts: a wrong
// option must end the program with a clear line and status 2 before a window
// (or the connection to a display) is opened, and --help or --version must
// answer on a machine without a display.
//
// Options of the program are long ("--name", "--name VALUE" or
// "--name=VALUE"). Qt's own options ("-platform offscreen", "-style fusion",
// ...) are recognised and handed to the application object as they stand,
// with their value. One argument that is not an option names the base opened
// once a user is connected; it must be a file that can be read, or the
// program ends before anything starts.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(LigneCommande_RS_UsageBase, "Usage : %s [options] [BASE]")
VT_TEXTE(LigneCommande_RS_Presentation, "Construit et tient l'emploi du temps des cours d'un établissement.")
VT_TEXTE(LigneCommande_RS_Options, "Options :")
VT_TEXTE(LigneCommande_RS_AideAide, "affiche cette aide et s'arrête")
VT_TEXTE(LigneCommande_RS_AideVersion, "affiche la version du programme et s'arrête")
VT_TEXTE(LigneCommande_RS_AideFermerFenetres,
         "ferme, toutes les MS millisecondes (entier de 0 à 2147483647), la fenêtre du dessus (un dialogue, sinon "
         "la fenêtre principale), pour un lancement sans personne devant l'écran")
VT_TEXTE(LigneCommande_RS_AideQt,
         "Les options de Qt (-platform NOM, -style NOM, -display AFFICHAGE, ...) sont transmises à Qt.")
VT_TEXTE(LigneCommande_RS_AideConnexionSurEntree,
         "lit le code puis le mot de passe sur l'entrée standard, une ligne chacun, et les donne à la fenêtre de "
         "connexion (lancements automatiques ; le mot de passe est vérifié comme s'il était tapé)")
VT_TEXTE(LigneCommande_RS_AideDebug, "active le mode de debug (accès aux menus + infos détaillées)")
VT_TEXTE(LigneCommande_RS_AideBase, "BASE : le fichier de base ouvert une fois l'utilisateur connecté.")
VT_TEXTE(LigneCommande_RS_OptionInconnue_SS, "%s : option inconnue « %s » (voir %s --help)")
VT_TEXTE(LigneCommande_RS_ValeurManquante_SSS, "%s : l'option %s attend %s")
VT_TEXTE(LigneCommande_RS_ValeurInvalide_SSSS, "%s : l'option %s attend %s, pas « %s »")
VT_TEXTE(LigneCommande_RS_SansValeur_SS, "%s : l'option %s ne prend pas de valeur")
VT_TEXTE(LigneCommande_RS_SecondeBase_SS, "%s : argument inattendu « %s » : une seule base peut être nommée")
VT_TEXTE(LigneCommande_RS_BaseAbsente_SS, "%s : la base « %s » n'existe pas")
VT_TEXTE(LigneCommande_RS_BasePasFichier_SS, "%s : la base « %s » n'est pas un fichier")
VT_TEXTE(LigneCommande_RS_BaseIllisible_SS, "%s : la base « %s » ne peut pas être lue")
VT_TEXTE(LigneCommande_RS_AttenteMillisecondes, "un nombre de millisecondes (entier de 0 à 2147483647)")
VT_TEXTE(LigneCommande_RS_AttenteValeur, "une valeur")

// What the command line asks for.
struct TOptionsLigneCommande {
  // Milliseconds after which the main window closes; -1: it stays open.
  int32_t FermerApres = -1;
  // Qt's options with their values, in their order, for the application object.
  std::vector<std::string> OptionsQt;
  // The base to open; empty: none.
  std::string Base;
  // The login dialog is answered from the standard input.
  bool ConnexionSurEntree = false;
  // The libraries' debug option: the internal menu is shown.
  bool Debug = false;
};

struct TLectureLigneCommande {
  // -1: the program goes on with Options; otherwise it ends at once with this
  // status after writing Texte (0: on the standard output, 2: the error line
  // on the error output).
  int Statut = -1;
  std::string Texte;
  TOptionsLigneCommande Options;
};

// Reads the arguments that follow the program's name; `programme` names the
// program in the texts.
TLectureLigneCommande LireLigneCommande(std::span<const std::string> arguments, const std::string& programme);

// The text of --help and of --version, each ending with a line feed.
std::string TexteAideLigneCommande(const std::string& programme);
std::string TexteVersionProgramme();

}  // namespace vt
