/*
 * Walks base files, window sizes, selection modes and displays as four nested loops unrolled into
 * ticks: each call of Etape shows at most one display, then returns. The position lives in
 * fichier_, taille_, mode_ and affichage_, where -1 means "not begun". The options become lists of
 * sizes and modes at construction, and Demarrer must give the files before the first Etape.
 * PreparerFichier then fills sequence_, which Etape feeds to EtapeAffichage, where the pilots act
 * and the traces are written. An unset sequence_ is what sends Etape on to the next file.
 */
#include "diagnostics/selftests/rules/RobotAffichages.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "foundation/serialisation/EntitesSgml.h"
#include "foundation/services/IdentiteProduit.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

std::string Majuscules(std::string texte) {
  // The cast matters: toupper is undefined for a negative char, which an accented byte can be.
  for (char& c : texte) c = char(std::toupper(static_cast<unsigned char>(c)));
  return texte;
}

// A display's name as a part of a file name: a separator would name a folder.
std::string PourFichier(std::string nom) {
  std::replace(nom.begin(), nom.end(), '/', '_');
  return nom;
}

}  // namespace

std::string LibelleTailleEcran(int32_t code) {
  switch (code) {
    case TailleEcran1024: return "1024";
    case TailleEcran1280: return "1280";
    case TailleEcran1600: return "1600";
    default: return "";
  }
}

void DimensionsTailleEcran(int32_t code, int32_t& largeur, int32_t& hauteur) {
  switch (code) {
    case TailleEcran1024: largeur = 1024; break;
    case TailleEcran1280: largeur = 1280; break;
    case TailleEcran1600: largeur = 1600; break;
    default: largeur = hauteur = 0; return;
  }
  // Subtracting 256 gives 768 for 1024 and 1024 for 1280; 1600 would give 1344, hence its own
  // case. The default case has already returned with 0 x 0.
  hauteur = code == TailleEcran1600 ? 1200 : largeur - 256;
}

std::string LibelleModeSelection(int32_t code) {
  switch (code) {
    case ModeMonoSelection: return "ET_MONOSELECTION";
    case ModeMultiSelection: return "ET_MULTISELECTION";
    default: return "ET_NOSELECTION";
  }
}

std::vector<int32_t> TaillesChoisies(const TOptionsRobot& o) {
  std::vector<int32_t> tailles;
  if (o.taille1024) tailles.push_back(TailleEcran1024);
  if (o.taille1600) tailles.push_back(TailleEcran1600);
  if (o.pleinEcran) tailles.push_back(TailleEcranPleine);
  // The list is never empty: with no size at all, Etape would drop each file's sequence before
  // showing anything. Choosing 1024 and 1280 gives 1280, then 1024.
  if (o.taille1280 || tailles.empty()) tailles.insert(tailles.begin(), TailleEcran1280);
  return tailles;
}

std::vector<int32_t> ModesChoisis(const TOptionsRobot& o) {
  std::vector<int32_t> modes;
  if (o.monoSelection) modes.push_back(ModeMonoSelection);
  if (o.multiSelection) modes.push_back(ModeMultiSelection);
  if (o.sansSelection || modes.empty()) modes.insert(modes.begin(), ModeSansSelection);
  return modes;
}

// A pair is noted in both directions once travelled, so the later display does not repeat the
// round trip. A, B, C give A B A C A B C B C: n distinct displays make n x n steps.
std::vector<std::string> SequenceAffichages(const std::vector<std::string>& affichages, bool permutations) {
  if (!permutations) return affichages;
  std::vector<std::string> sequence;
  std::set<std::string> paires;
  for (const std::string& i : affichages) {
    sequence.push_back(i);
    for (const std::string& j : affichages) {
      if (j == i || paires.count(i + "-" + j)) continue;
      sequence.push_back(j);
      sequence.push_back(i);
      paires.insert(i + "-" + j);
      paires.insert(j + "-" + i);
    }
  }
  return sequence;
}

int32_t TrouverFichiers(const std::string& dossier, bool copier, const std::string& dossierSortie,
                        std::vector<std::string>& fichiers) {
  int32_t ajoutes = 0;
  std::error_code e;
  std::vector<fs::path> entrees;
  // The error code replaces exceptions: a folder that cannot be opened gives no entry, and a
  // failure midway keeps those already read.
  for (fs::directory_iterator it(dossier, e), fin; !e && it != fin; it.increment(e)) entrees.push_back(it->path());
  // Directory order is unspecified; sorting keeps the run order, and so the file numbers,
  // repeatable.
  std::sort(entrees.begin(), entrees.end());
  for (const fs::path& entree : entrees) {
    std::error_code ee;
    // symlink_status looks at the link itself, so a link to a folder is not entered and circular
    // links cannot recurse for ever.
    if (fs::is_directory(fs::symlink_status(entree, ee))) {
      ajoutes += TrouverFichiers(entree.string(), copier, dossierSortie, fichiers);
      continue;
    }
    const std::string extension = Majuscules(entree.extension().string());
    if (extension != ".VLT" && extension != ".ZIP") continue;
    std::string liste = entree.string();
    if (copier) {
      // The list is shared by the whole recursion, so its size keeps copies of equal names apart:
      // with two files listed, "base.vlt" becomes "2-base.vlt". If the copy fails, the original
      // path is listed.
      const fs::path copie = fs::path(dossierSortie) / (std::to_string(fichiers.size()) + "-" + entree.filename().string());
      if (fs::copy_file(entree, copie, fs::copy_options::overwrite_existing, ee)) liste = copie.string();
    }
    fichiers.push_back(liste);
    ++ajoutes;
  }
  return ajoutes;
}

TRobotAffichages::TRobotAffichages(const TOptionsRobot& options, std::string dossierSortie, TPilotesRobot pilotes)
    : options_(options),
      dossier_(std::move(dossierSortie)),
      pilotes_(std::move(pilotes)),
      tailles_(TaillesChoisies(options)),
      modes_(ModesChoisis(options)) {}

// Defined here because the header only declares pugi::xml_document, and unique_ptr needs the
// complete type to delete it.
TRobotAffichages::~TRobotAffichages() = default;

void TRobotAffichages::Demarrer(std::vector<std::string> fichiers) {
  fichiers_ = std::move(fichiers);
  if (options_.mode == TModeRobot::OuvertureBases) InitialiserRapport();
}

void TRobotAffichages::Tracer(const std::string& ligne, bool aLaListe) {
  // Flushed line by line, so that the trace is complete up to the last action if the program dies.
  // Before the first file is begun no stream is open, and the line can only reach the on-screen
  // list.
  if (sortie_.is_open()) sortie_ << ligne << '\n' << std::flush;
  if (aLaListe && pilotes_.Liste) pilotes_.Liste(ligne);
}

void TRobotAffichages::TracerMenus(const std::string& ligne) {
  if (menus_.is_open()) menus_ << ligne << '\n' << std::flush;
}

void TRobotAffichages::SauverRapport() {
  if (!rapport_) return;
  const std::string fichier = dossier_ + "Rapport_Test" + std::to_string(numeroRapport_) + ".xml";
  if (!rapport_->save_file(fichier.c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
    Tracer("!! Rapport non écrit : " + fichier, true);
}

// The old report is saved before the number changes, so it keeps its own. TUtilitaireXML's answers
// are read as true on failure; in that case rapport_ stays null and SauverRapport does nothing,
// though the number is used up.
void TRobotAffichages::InitialiserRapport() {
  SauverRapport();
  ++numeroRapport_;
  rapport_.reset();
  std::unique_ptr<pugi::xml_document> document;
  pugi::xml_node racine, logiciel, tests;
  if (TUtilitaireXML::CreerDocument(document) ||
      TUtilitaireXML::InitialiserDocument(*document, "RAPPORT_BASES", racine) ||
      TUtilitaireXML::AjouterNoeud(racine, "LOGICIEL", logiciel))
    return;
  const TypeVersion identite = IdentiteProduit();
  TUtilitaireXML::AjouterElement(logiciel, "NOM", identite.Nom.Texte());
  const char* noms[4] = {"VERSION", "SOUSVERSION", "RELEASE", "SOUSRELEASE"};
  for (int i = 0; i < 4; ++i) TUtilitaireXML::AjouterElement(logiciel, noms[i], std::to_string(identite.Composantes[i]));
  TUtilitaireXML::AjouterNoeud(racine, "TESTS", tests);
  rapport_ = std::move(document);
}

void TRobotAffichages::PreparerFichier(const std::string& fichier) {
  const fs::path chemin(fichier);
  if (Majuscules(chemin.extension().string()) != ".ZIP" && pilotes_.PreparerEnregistrement)
    pilotes_.PreparerEnregistrement(dossier_ + std::to_string(fichier_) + "--" + chemin.filename().string());
  try {
    if (pilotes_.VerifierBase) pilotes_.VerifierBase();
  } catch (...) {
    // sequence_ stays unset, so the next tick goes on to the following file.
    return;
  }
  const std::vector<std::string> affichages = pilotes_.Affichages ? pilotes_.Affichages() : std::vector<std::string>{};
  Tracer("AFFICHAGES NOMBRE " + std::to_string(affichages.size()), true);
  sequence_ = SequenceAffichages(affichages, options_.mode == TModeRobot::ToutesPermutations);
}

bool TRobotAffichages::Etape() {
  if (fini_) return false;
  if (arret_) {
    // fini_ is set along with the save, so later ticks answer false without writing the report
    // again.
    SauverRapport();
    fini_ = true;
    return false;
  }
  if (!sequence_ && nomCourant_.empty()) {
    ++fichier_;
    const bool boucle = options_.mode == TModeRobot::BoucleAffichageCourant;
    // The loop mode passes this test because it works on the current display and needs no file.
    if (fichier_ >= int32_t(fichiers_.size()) && !boucle) {
      SauverRapport();
      fini_ = true;
      return false;
    }
    // Opening a stream that is already open fails, so both are closed first; menus_ then stays
    // closed when its option is off, which silences TracerMenus.
    sortie_.close();
    menus_.close();
    sortie_.open(dossier_ + "SortieFichier" + std::to_string(fichier_) + ".txt", std::ios::trunc);
    if (options_.traceMenus) menus_.open(dossier_ + "TraceMenus" + std::to_string(fichier_) + ".txt", std::ios::trunc);
    const std::string fichier = fichier_ < int32_t(fichiers_.size()) ? fichiers_[size_t(fichier_)] : std::string();
    Tracer("Test de la base " + fichier, true);
    if (boucle) {
      // The kept display is walked at every size and mode, again and again,
      // until the run is stopped.
      nomCourant_ = pilotes_.AffichageCourant ? pilotes_.AffichageCourant() : std::string();
      sequence_ = std::vector<std::string>{nomCourant_};
    } else {
      PreparerFichier(fichier);
    }
    // This counts steps, not displays: with all permutations, 3 displays are announced as 9.
    if (sequence_) Tracer("AFFICHAGES NOMBRE NAVIGATION " + std::to_string(sequence_->size()), true);
    taille_ = mode_ = affichage_ = -1;
    compteur_ = 0;
    if (fichier_ > 0 && fichier_ % 50 == 0) InitialiserRapport();
    return true;
  }
  const int32_t nombreTailles = int32_t(tailles_.size()), nombreModes = int32_t(modes_.size());
  while (taille_ < nombreTailles) {
    if (mode_ == -1 && affichage_ == -1) {
      // The last size is finished. Dropping sequence_ makes the next tick take the next file; the
      // loop mode keeps it and starts again at the first size.
      if (taille_ == nombreTailles - 1) {
        taille_ = -1;
        compteur_ = 0;
        if (options_.mode != TModeRobot::BoucleAffichageCourant) sequence_.reset();
        return true;
      }
      tailleCourante_ = tailles_[size_t(++taille_)];
      if (pilotes_.AppliquerTaille) pilotes_.AppliquerTaille(tailleCourante_);
      Tracer(LibelleTailleEcran(tailleCourante_), true);
    }
    if (mode_ >= nombreModes) return true;
    if (affichage_ == -1) {
      compteur_ = 0;
      if (mode_ == nombreModes - 1) {
        mode_ = -1;
        return true;
      }
      modeCourant_ = modes_[size_t(++mode_)];
      Tracer(LibelleModeSelection(modeCourant_), true);
    }
    // The size is made signed before the comparison, so that -1 works and an empty sequence passes
    // straight to the next mode.
    if (sequence_ && affichage_ < int32_t(sequence_->size()) - 1) {
      // compteur_ starts at 1 and EtapeAffichage raises it after each showing. With 2 repetitions
      // it goes 1, 2, 3, and 3 moves on. The last display is shown once, since the test above
      // already fails on its index.
      if (affichage_ == -1 || options_.repetitions <= 0 || compteur_ > options_.repetitions) {
        ++affichage_;
        compteur_ = 1;
      }
      EtapeAffichage((*sequence_)[size_t(affichage_)]);
      return true;
    }
    affichage_ = -1;
  }
  if (options_.mode == TModeRobot::BoucleAffichageCourant) taille_ = -1;
  return true;
}

// For example "A/B" at 1280 in multiple selection gives "1280-ET_MULTISELECTION-A_B.BMP". The
// maximised size has an empty label, so the name then begins with the dash.
std::string TRobotAffichages::NomCapture(const std::string& prefixe, const std::string& nom) const {
  return dossier_ + prefixe + LibelleTailleEcran(tailleCourante_) + "-" + LibelleModeSelection(modeCourant_) + "-" +
         PourFichier(nom) + ".BMP";
}

void TRobotAffichages::EtapeAffichage(const std::string& nom) {
  // An exception from a pilot ends this showing with a trace line instead of leaving Etape and
  // reaching the timer.
  try {
    Tracer("AFFICHAGE " + nom, false);
    if (pilotes_.Afficher) pilotes_.Afficher(nom);
    Tracer("--- Avant Traitement étape", false);
    if (pilotes_.EtapeListes)
      pilotes_.EtapeListes(modeCourant_, [this](const std::string& ligne) { Tracer(ligne, false); });
    Tracer("--- Après Traitement étape", false);
    if (options_.traceMenus && pilotes_.EtatMenus)
      for (const std::string& ligne : pilotes_.EtatMenus(nom + "\\" + LibelleModeSelection(modeCourant_)))
        TracerMenus(ligne);
    if (options_.photo && pilotes_.CaptureFenetre) {
      const std::string fichier = NomCapture("", nom);
      std::error_code e;
      // A sequence with permutations returns to the same display; the first capture under a name
      // is kept.
      if (!fs::exists(fichier, e)) pilotes_.CaptureFenetre(fichier);
    }
    // The order of the tests counts: compteur_ must rise even without a CaptureBureau pilot, as
    // Etape relies on it to advance. The desktop is captured only on the final repetition.
    if (options_.repetitions > 0 && ++compteur_ > options_.repetitions && pilotes_.CaptureBureau &&
        !pilotes_.CaptureBureau(NomCapture("TOUT_", nom)))
      Tracer("!! Capture du bureau refusée, fenêtre principale à sa place", false);
  } catch (...) {
    Tracer("!! EXCEPTION AFFICHAGE " + nom, true);
  }
}

}  // namespace vt
