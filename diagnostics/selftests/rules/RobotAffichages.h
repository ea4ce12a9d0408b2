#pragma once
// The display robot: for each chosen base file it asks the open base for a
// verification, then, for every chosen screen size and selection mode, shows
// every display of the main work group in turn, acts on the lists of the
// main window and records what happened: an output trace per file, a trace
// of the menu states, window and desktop captures and an XML report. It is
// driven by a timer, one step per tick; what it does to the window goes
// through its pilots, so that these rules hold no widget.

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
}

namespace vt {

// Screen sizes: 1024 x 768, 1280 x 1024, 1600 x 1200, maximised.
inline constexpr int32_t TailleEcran1024 = 0, TailleEcran1280 = 1, TailleEcran1600 = 2, TailleEcranPleine = 3;
// Selection modes: none, row 1 clicked, rows 1 and 2 clicked with Ctrl.
inline constexpr int32_t ModeSansSelection = 0, ModeMonoSelection = 1, ModeMultiSelection = 2;

// "1024", "1280", "1600", and empty for the maximised window.
std::string LibelleTailleEcran(int32_t code);
// Width and height of a size code (0 x 0 for the maximised window).
void DimensionsTailleEcran(int32_t code, int32_t& largeur, int32_t& hauteur);
// "ET_NOSELECTION", "ET_MONOSELECTION", "ET_MULTISELECTION".
std::string LibelleModeSelection(int32_t code);

enum class TModeRobot { ToutesPermutations, ParcoursSimple, OuvertureBases, BoucleAffichageCourant };

struct TOptionsRobot {
  bool taille1024 = false, taille1280 = true, taille1600 = false, pleinEcran = false;
  bool sansSelection = true, monoSelection = true, multiSelection = true;
  TModeRobot mode = TModeRobot::ToutesPermutations;
  bool photo = false, copierBase = false, traceMenus = false;
  // How many times each display but the last of a sequence is shown.
  int32_t repetitions = 0;
};

// The sizes in their running order: 1024, 1600, maximised, with 1280 first
// when chosen or when nothing else is.
std::vector<int32_t> TaillesChoisies(const TOptionsRobot& options);
// The modes in their running order: mono, multi, with "none" first when
// chosen or when nothing else is.
std::vector<int32_t> ModesChoisis(const TOptionsRobot& options);
// The displays in their order; with permutations, each display followed by
// every other one and back, so that every ordered pair of distinct displays
// is travelled at least once.
std::vector<std::string> SequenceAffichages(const std::vector<std::string>& affichages, bool permutations);
// The base files (".vlt" and ".zip", any case) of the folder tree, added to
// the list; with copier, each is first copied, overwriting, into the output
// folder as "<number already listed>-<name>", and the copy is listed.
// Answers the number of files added.
int32_t TrouverFichiers(const std::string& dossier, bool copier, const std::string& dossierSortie,
                        std::vector<std::string>& fichiers);

// What the robot asks of the main window and of the application.
struct TPilotesRobot {
  // Puts the main window at that size code.
  std::function<void(int32_t code)> AppliquerTaille;
  // The base's verification; raises when it fails.
  std::function<void()> VerifierBase;
  // The full names of the displays shown and enabled, in order.
  std::function<std::vector<std::string>()> Affichages;
  // The full name of the current display.
  std::function<std::string()> AffichageCourant;
  // Shows the display and lets the window settle.
  std::function<void(const std::string& nomComplet)> Afficher;
  // Applies the mode to every list of the window, tracing each list through
  // the function given.
  std::function<void(int32_t mode, const std::function<void(const std::string&)>& tracer)> EtapeListes;
  // The lines of the menu trace, each made with the prefix.
  std::function<std::vector<std::string>(const std::string& prefixe)> EtatMenus;
  // Captures of the window and of the desktop into bitmap files. False for
  // the desktop when it was refused and the window captured in its place.
  std::function<bool(const std::string& fichier)> CaptureFenetre;
  std::function<bool(const std::string& fichier)> CaptureBureau;
  // The answer that the mute save dialog gives next.
  std::function<void(const std::string& reponse)> PreparerEnregistrement;
  // A line of the on-screen list.
  std::function<void(const std::string& ligne)> Liste;
};

class TRobotAffichages {
 public:
  // The output folder ends with a separator.
  TRobotAffichages(const TOptionsRobot& options, std::string dossierSortie, TPilotesRobot pilotes);
  ~TRobotAffichages();

  // The run over those files; in mode "OuvertureBases" the first report is
  // started.
  void Demarrer(std::vector<std::string> fichiers);
  // One tick of the timer; false once the run is over (ended or stopped),
  // its report saved.
  bool Etape();
  // Asks the run to stop at the next tick.
  void Arreter() { arret_ = true; }
  // A message box answered during the run: a line of the output trace.
  void TracerBoite(const std::string& message) { Tracer(message, false); }

  // Saves the running report under its number and starts the next one.
  void InitialiserRapport();
  int32_t NumeroRapport() const noexcept { return numeroRapport_; }
  const std::vector<std::string>& Fichiers() const noexcept { return fichiers_; }

 private:
  void Tracer(const std::string& ligne, bool aLaListe);
  void TracerMenus(const std::string& ligne);
  void SauverRapport();
  void PreparerFichier(const std::string& fichier);
  void EtapeAffichage(const std::string& nom);
  std::string NomCapture(const std::string& prefixe, const std::string& nom) const;

  TOptionsRobot options_;
  std::string dossier_;
  TPilotesRobot pilotes_;
  std::vector<std::string> fichiers_;
  std::vector<int32_t> tailles_, modes_;
  std::optional<std::vector<std::string>> sequence_;
  std::string nomCourant_;
  int32_t fichier_ = -1, taille_ = -1, mode_ = -1, affichage_ = -1, compteur_ = 0;
  int32_t tailleCourante_ = TailleEcran1280, modeCourant_ = ModeSansSelection;
  bool arret_ = false, fini_ = false;
  std::ofstream sortie_, menus_;
  std::unique_ptr<pugi::xml_document> rapport_;
  int32_t numeroRapport_ = 0;
};

}  // namespace vt
