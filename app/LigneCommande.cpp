/*
 * Turns the program's arguments into either options to go on with or a text and status to stop on.
 * One pass over the arguments sorts each into a base name, an option of the program or an option
 * for Qt, and an option that needs a value also consumes the argument after it. The first argument
 * refused ends the pass through Echec, so no partly read options leave with an error. The base
 * named is checked on disk only once the whole line has been accepted.
 */
#include "app/LigneCommande.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "foundation/services/IdentiteProduit.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Qt's own options (QGuiApplication, QApplication and the X11 platform),
// which Qt accepts after one dash or two; the first ones take the next
// argument as their value.
constexpr std::array<std::string_view, 17> OptionsQtAvecValeur{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle",
    "qwindowicon", "geometry", "title", "icon", "display", "name", "session", "style", "stylesheet",
    "visual", "ncols"};
// The list a name stands in decides how many arguments are consumed: an option with a value placed
// here would leave that value to be read as the base.
constexpr std::array<std::string_view, 7> OptionsQtSansValeur{"reverse", "widgetcount", "testability", "nograb",
                                                              "dograb", "sync", "cmap"};

bool Parmi(std::string_view nom, std::span<const std::string_view> liste) {
  for (std::string_view n : liste)
    if (n == nom) return true;
  return false;
}

// A count of milliseconds: decimal digits only, within a 32-bit int.
bool LireMillisecondes(std::string_view texte, int32_t& valeur) {
  // from_chars would accept a minus sign, so the first character must be a digit: "-5" is refused
  // here.
  if (texte.empty() || texte.front() < '0' || texte.front() > '9') return false;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // Both tests are needed: "2147483648" gives a range error, while "12ab" converts to 12 but stops
  // before the end of the text.
  return erreur == std::errc() && fin == texte.data() + texte.size();
}

// The named base must be a readable file: a wrong name ends the program at
// once rather than after the login.
std::string ControlerBase(const std::string& base, const std::string& programme) {
  // With an error code, status reports a failure through its result instead of throwing.
  std::error_code erreur;
  const std::filesystem::file_status etat = std::filesystem::status(base, erreur);
  if (!std::filesystem::exists(etat)) return Format(LigneCommande_RS_BaseAbsente_SS.Texte(), {programme, base});
  if (!std::filesystem::is_regular_file(etat))
    return Format(LigneCommande_RS_BasePasFichier_SS.Texte(), {programme, base});
  // Only opening the file shows that this user may read it; the stream closes again on return.
  std::ifstream essai(base, std::ios::binary);
  if (!essai) return Format(LigneCommande_RS_BaseIllisible_SS.Texte(), {programme, base});
  return {};
}

// Starts from a fresh reading, so the options gathered before the error are dropped.
TLectureLigneCommande Echec(std::string ligne) {
  TLectureLigneCommande lecture;
  lecture.Statut = 2;
  lecture.Texte = std::move(ligne) + '\n';
  return lecture;
}

}  // namespace

TLectureLigneCommande LireLigneCommande(std::span<const std::string> arguments, const std::string& programme) {
  TLectureLigneCommande lecture;
  bool finOptions = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // A lone "-" counts as a base name, and so does anything after "--", which lets a base's name
    // begin with a dash.
    if (finOptions || argument.empty() || argument[0] != '-' || argument == "-") {
      // An empty argument is refused even when it comes first, because an empty Base means that
      // none was named.
      if (!lecture.Options.Base.empty() || argument.empty())
        return Echec(Format(LigneCommande_RS_SecondeBase_SS.Texte(), {programme, argument}));
      lecture.Options.Base = argument;
      continue;
    }
    if (argument == "--") {
      finOptions = true;
      continue;
    }
    const bool long_ = argument.starts_with("--");
    // For "--fermer-apres=500", corps is "fermer-apres=500", egal is 12, nom is "fermer-apres" and
    // the joined value is "500". Without "=", substr takes everything up to the end.
    const std::string_view corps = std::string_view(argument).substr(long_ ? 2 : 1);
    const size_t egal = corps.find('=');
    const std::string_view nom = corps.substr(0, egal);
    const std::string option = (long_ ? "--" : "-") + std::string(nom);
    const bool valeurJointe = egal != std::string_view::npos;
    const std::string_view valeurJointeTexte = valeurJointe ? corps.substr(egal + 1) : std::string_view();

    // Answers at once: later arguments are not read and a base already named is not checked.
    if ((long_ && (nom == "help" || nom == "version")) || argument == "-h") {
      if (valeurJointe) return Echec(Format(LigneCommande_RS_SansValeur_SS.Texte(), {programme, option}));
      lecture.Statut = 0;
      lecture.Texte = nom == "version" ? TexteVersionProgramme() : TexteAideLigneCommande(programme);
      return lecture;
    }
    if (long_ && nom == "fermer-apres") {
      std::string_view valeur = valeurJointeTexte;
      if (!valeurJointe) {
        if (i + 1 >= arguments.size())
          return Echec(Format(LigneCommande_RS_ValeurManquante_SSS.Texte(),
                              {programme, option, LigneCommande_RS_AttenteMillisecondes.Texte()}));
        // The next argument is taken whatever it looks like: in "--fermer-apres --debug",
        // "--debug" is refused as a number, not read as an option.
        valeur = arguments[++i];
      }
      if (!LireMillisecondes(valeur, lecture.Options.FermerApres))
        return Echec(Format(LigneCommande_RS_ValeurInvalide_SSSS.Texte(),
                            {programme, option, LigneCommande_RS_AttenteMillisecondes.Texte(), valeur}));
      continue;
    }
    if (long_ && nom == "connexion-sur-entree") {
      if (valeurJointe) return Echec(Format(LigneCommande_RS_SansValeur_SS.Texte(), {programme, option}));
      lecture.Options.ConnexionSurEntree = true;
      continue;
    }
    if (long_ && nom == "debug") {
      if (valeurJointe) return Echec(Format(LigneCommande_RS_SansValeur_SS.Texte(), {programme, option}));
      lecture.Options.Debug = true;
      continue;
    }
    // With a joined value, as in "--sync=1", these names fall through to the unknown option error.
    if (Parmi(nom, OptionsQtSansValeur) && !valeurJointe) {
      lecture.Options.OptionsQt.push_back(argument);
      continue;
    }
    if (Parmi(nom, OptionsQtAvecValeur)) {
      // Qt reads "-style=NAME" by itself; the others take the next argument.
      lecture.Options.OptionsQt.push_back(argument);
      if (valeurJointe) continue;
      if (i + 1 >= arguments.size())
        return Echec(Format(LigneCommande_RS_ValeurManquante_SSS.Texte(),
                            {programme, option, LigneCommande_RS_AttenteValeur.Texte()}));
      // Advancing i keeps "offscreen" in "-platform offscreen" from being read as the base.
      lecture.Options.OptionsQt.push_back(arguments[++i]);
      continue;
    }
    return Echec(Format(LigneCommande_RS_OptionInconnue_SS.Texte(), {programme, option, programme}));
  }
  if (!lecture.Options.Base.empty()) {
    std::string erreur = ControlerBase(lecture.Options.Base, programme);
    if (!erreur.empty()) return Echec(std::move(erreur));
  }
  return lecture;
}

std::string TexteAideLigneCommande(const std::string& programme) {
  auto ligne = [](std::string_view option, const std::string& texte) {
    std::string l = "  " + std::string(option);
    // Texts line up at column 22, with at least one space: "  --version" (11 characters) is padded
    // to 22, while "  --connexion-sur-entree" (24) grows to 25.
    l.resize(std::max<size_t>(l.size() + 1, 22), ' ');
    return l + texte + '\n';
  };
  return Format(LigneCommande_RS_UsageBase.Texte(), {programme}) + '\n' + LigneCommande_RS_Presentation.Texte() +
         "\n\n" + LigneCommande_RS_Options.Texte() + '\n' + ligne("-h, --help", LigneCommande_RS_AideAide.Texte()) +
         ligne("--version", LigneCommande_RS_AideVersion.Texte()) +
         ligne("--fermer-apres MS", LigneCommande_RS_AideFermerFenetres.Texte()) +
         ligne("--connexion-sur-entree", LigneCommande_RS_AideConnexionSurEntree.Texte()) +
         ligne("--debug", LigneCommande_RS_AideDebug.Texte()) + '\n' +
         LigneCommande_RS_AideQt.Texte() + '\n' + LigneCommande_RS_AideBase.Texte() + '\n';
}

std::string TexteVersionProgramme() { return ConstruireTexteVersion(IdentiteProduit(), true, "", 4) + '\n'; }

}  // namespace vt
