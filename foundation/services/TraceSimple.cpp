/*
 * Appends text lines to a log file under the control of a level. Messages enter through Tracer,
 * which filters them, and EcrireLigne builds and writes those that pass. The constructor and
 * destructor keep a file-local list of live objects up to date, and that list destroys whatever it
 * still holds when it goes away itself.
 */
#include "foundation/services/TraceSimple.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/object/InstanceStatique.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The traces alive; the ones left at program end are freed with the list.
struct ListeTraces {
  std::vector<TTraceSimple*> traces;
  // The destructor of a trace erases its own entry, so the loop rereads the back instead of
  // iterating, and ends because the list shrinks.
  ~ListeTraces() {
    while (!traces.empty()) Detruire(traces.back());
  }
};

VT_INSTANCE_STATIQUE(Traces, ListeTraces)

}  // namespace

TTraceSimple::TTraceSimple(std::string nom, std::string chemin, bool horodater, int32_t valeur, bool actif)
    : nom_(std::move(nom)), chemin_(std::move(chemin)), valeur_(valeur), horodater_(horodater), actif_(actif) {
  Traces().traces.push_back(this);
}

TTraceSimple::~TTraceSimple() {
  // An exception leaving a destructor would end the program, and the removal from the list below
  // must happen even if the last message fails.
  try {
    Desactiver();
  } catch (...) {
  }
  auto& traces = Traces().traces;
  traces.erase(std::remove(traces.begin(), traces.end(), this), traces.end());
}

void TTraceSimple::Activer(int32_t niveau) {
  if (niveau == niveau_) return;
  niveau_ = niveau;
  // The level is stored first because Tracer filters on it: going from 0 to 3 passes the minimum
  // of 1.
  Tracer(Format("Trace activée (%d).", {niveau}), actif_, 1);
}

void TTraceSimple::Desactiver() {
  if (niveau_ == 0) return;
  // Here the message comes before the reset, since at level 0 it would fail its own minimum of 1.
  Tracer("Trace désactivée.", actif_, 1);
  niveau_ = 0;
}

void TTraceSimple::Tracer(std::string_view message, bool drapeau, int32_t niveauMinimum) {
  if (drapeau && niveau_ >= niveauMinimum) EcrireLigne(message);
}

void TTraceSimple::EcrireLigne(std::string_view message) {
  namespace fs = std::filesystem;
  std::error_code erreur;
  fs::path chemin(chemin_);
  if (!fs::exists(chemin, erreur)) {
    if (chemin.has_parent_path() && !fs::exists(chemin.parent_path(), erreur)) {
      fs::create_directories(chemin.parent_path(), erreur);
      if (erreur) return;
    }
  }
  std::ofstream fichier(chemin, std::ios::binary | std::ios::app);
  if (!fichier) return;
  std::string ligne;
  if (horodater_) {
    std::time_t maintenant = std::time(nullptr);
    std::tm local{};
    localtime_r(&maintenant, &local);
    char date[32];
    std::strftime(date, sizeof date, "%d/%m/%Y %H:%M:%S", &local);
    ligne = date;
    ligne += " : ";
  }
  // A negative indentation converted to size_t would become a huge count, hence the floor at 0.
  ligne.append(size_t(std::max(indentation_, 0)), ' ');
  ligne.append(message);
  ligne += "\r\n";
  fichier.write(ligne.data(), std::streamsize(ligne.size()));
}

}  // namespace vt
