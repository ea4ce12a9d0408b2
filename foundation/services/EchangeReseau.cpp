#include "foundation/services/EchangeReseau.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "foundation/services/AvancerPatience.h"
#include "foundation/services/Patience.h"
#include "foundation/services/Progression.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// Static data is made before main runs, on the thread the screens use.
const std::thread::id FilPrincipal = std::this_thread::get_id();

// An exchange over loopback or a fast network ends before a window would
// be seen: the window comes only after this moment.
constexpr std::chrono::milliseconds AvantFenetre{300};
constexpr std::chrono::milliseconds Pas{20};

struct TFin {
  std::mutex m;
  std::condition_variable cv;
  bool fini = false;
  std::exception_ptr erreur;

  bool Attendre(std::chrono::milliseconds duree) {
    std::unique_lock verrou(m);
    return cv.wait_for(verrou, duree, [this] { return fini; });
  }
};

}  // namespace

TIssueEchange ExecuterEchangeReseau(const std::string& texte, int32_t delaiSecondes, const TEchangeReseau& echange) {
  std::atomic<bool> arreter{false};
  if (std::this_thread::get_id() != FilPrincipal) {
    echange(arreter);
    return TIssueEchange::Termine;
  }
  TFin fin;
  std::thread fil([&] {
    try {
      echange(arreter);
    } catch (...) {
      fin.erreur = std::current_exception();
    }
    std::lock_guard verrou(fin.m);
    fin.fini = true;
    fin.cv.notify_all();
  });
  // However the wait ends (a handler run by the pump may raise), the
  // exchange is told to stop and has ended before its data goes.
  struct TJoindre {
    std::atomic<bool>& arreter;
    std::thread& fil;
    ~TJoindre() {
      if (fil.joinable()) {
        if (std::uncaught_exceptions() > 0) arreter = true;
        fil.join();
      }
    }
  } joindre{arreter, fil};

  const auto debut = std::chrono::steady_clock::now();
  std::atomic<TIssueEchange> issue{TIssueEchange::Termine};
  auto arreterPour = [&](TIssueEchange raison) {
    if (arreter.exchange(true)) return;
    issue = raison;
  };
  auto surveiller = [&] {
    if (delaiSecondes > 0 && std::chrono::steady_clock::now() - debut > std::chrono::seconds(delaiSecondes))
      arreterPour(TIssueEchange::DelaiDepasse);
  };
  if (!fin.Attendre(AvantFenetre)) {
    PatienterImp(
        texte,
        [&] {
          while (!fin.Attendre(Pas)) {
            AvancerPatience();
            if (IProgression* p = PatienceCourante(); p && p->Interrompu()) arreterPour(TIssueEchange::Interrompu);
            surveiller();
          }
        },
        /*avecJauge*/ false, /*avecInterruption*/ true, [&] { arreterPour(TIssueEchange::Interrompu); });
    // Without a wait window the task ran without pumping: nothing more to do.
  }
  fil.join();
  if (fin.erreur) std::rethrow_exception(fin.erreur);
  return issue;
}

std::string MessageIssueEchange(TIssueEchange issue, int32_t delaiSecondes) {
  switch (issue) {
    case TIssueEchange::Interrompu: return EchangeReseau_RS_Interrompu.Texte();
    case TIssueEchange::DelaiDepasse: return Format(EchangeReseau_RS_DelaiDepasse_D.Texte(), {delaiSecondes});
    case TIssueEchange::Termine: break;
  }
  return {};
}

}  // namespace vt
