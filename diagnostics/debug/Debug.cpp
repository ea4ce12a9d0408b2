/*
 * Resolves code addresses to file, line and routine, captures call stacks as text, and routes
 * exceptions to a report procedure. Infos does the lookups behind the address functions and the
 * formatting; without libbacktrace it returns empty details, so stacks still show addresses but no
 * names. BaseDuCode gives the lower bound that an address must exceed before a lookup is tried.
 * TErreurDExecution is separate from the stacks: while active it takes the place of the installed
 * exception handler, and it puts that one back when deactivated.
 */
#include "diagnostics/debug/Debug.h"

#include <cxxabi.h>
#include <link.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/object/Exceptions.h"

#if defined(VT_AVEC_LIBBACKTRACE)
#include <backtrace.h>
#else
#include <execinfo.h>
#endif

namespace vt {

namespace {

// Held in a function-local static, so it exists on first use whatever the order of static
// initialisation.
std::function<bool()>& FermetureEnCours() {
  static std::function<bool()> enCours;
  return enCours;
}

// The executable part of the program's own image, which comes first in the
// list of loaded objects.
int PremierObjet(dl_phdr_info* info, size_t, void* donnees) {
  auto* base = static_cast<uintptr_t*>(donnees);
  // UINTPTR_MAX means no executable segment was seen, and the load address then serves alone. With
  // a load address of 0x10000 and executable segments at 0x3000 and 0x1000, the base is 0x11000.
  uintptr_t plusBas = UINTPTR_MAX;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) plusBas = std::min(plusBas, uintptr_t(segment.p_vaddr));
  }
  *base = plusBas == UINTPTR_MAX ? uintptr_t(info->dlpi_addr) : uintptr_t(info->dlpi_addr) + plusBas;
  // A nonzero return ends the iteration, so later shared objects cannot overwrite the base.
  return 1;
}

// A name that does not demangle, such as a plain C function, comes back unchanged; null gives an
// empty string. The demangler allocates with malloc, hence std::free as the deleter.
std::string Lisible(const char* nom) {
  if (!nom) return {};
  int etat = 0;
  std::unique_ptr<char, void (*)(void*)> clair(abi::__cxa_demangle(nom, nullptr, nullptr, &etat), std::free);
  return etat == 0 && clair ? std::string(clair.get()) : std::string(nom);
}

// The format must take an int width, through *, and then a string. Results longer than 599
// characters are cut.
std::string Formate(const char* format, int largeur, const std::string& texte) {
  char tampon[600];
  std::snprintf(tampon, sizeof tampon, format, largeur, texte.c_str());
  return tampon;
}

struct TInfosAdresse {
  std::string fichier, routine;
  int ligne = 0;
};

#if defined(VT_AVEC_LIBBACKTRACE)

void IgnorerErreur(void*, const char*, int) {}

backtrace_state* Etat() {
  // Made once for the run; the library keeps what it read of the program.
  static backtrace_state* etat = backtrace_create_state(nullptr, 0, IgnorerErreur, nullptr);
  return etat;
}

TInfosAdresse Infos(uintptr_t adresse) {
  TInfosAdresse infos;
  if (adresse <= BaseDuCode() || !Etat()) return infos;
  // The innermost frame of an inlined chain comes first: it is the line
  // written at that address.
  backtrace_pcinfo(
      Etat(), adresse,
      [](void* donnees, uintptr_t, const char* fichier, int ligne, const char* fonction) -> int {
        auto* i = static_cast<TInfosAdresse*>(donnees);
        // Returning 0 moves on to the next frame when this one has neither file nor function;
        // returning 1 below stops at the first useful one.
        if (!fichier && !fonction) return 0;
        if (fichier) i->fichier = std::filesystem::path(fichier).filename().string();
        i->ligne = ligne;
        if (fonction) i->routine = Lisible(fonction);
        return 1;
      },
      IgnorerErreur, &infos);
  // The symbol table can still name a routine when the debug data does not; file and line keep
  // what was found above.
  if (infos.routine.empty())
    backtrace_syminfo(
        Etat(), adresse,
        [](void* donnees, uintptr_t, const char* symbole, uintptr_t, uintptr_t) {
          if (symbole) static_cast<TInfosAdresse*>(donnees)->routine = Lisible(symbole);
        },
        IgnorerErreur, &infos);
  return infos;
}

#else

TInfosAdresse Infos(uintptr_t) { return {}; }

#endif

}  // namespace

uintptr_t BaseDuCode() {
  static const uintptr_t base = [] {
    uintptr_t b = 0;
    dl_iterate_phdr(PremierObjet, &b);
    return b;
  }();
  return base;
}

bool InfosDebugDisponibles() {
#if defined(VT_AVEC_LIBBACKTRACE)
  return Etat() != nullptr;
#else
  return false;
#endif
}

std::string NomUniteAdresse(uintptr_t adresse) { return Infos(adresse).fichier; }

std::string LigneAdresse(uintptr_t adresse) {
  const TInfosAdresse infos = Infos(adresse);
  return infos.fichier.empty() || infos.ligne <= 0 ? std::string() : std::to_string(infos.ligne);
}

std::string RoutineAdresse(uintptr_t adresse) { return Infos(adresse).routine; }

void InstallerFermetureEnCours(std::function<bool()> enCours) { FermetureEnCours() = std::move(enCours); }

std::string TAppel::Formater(int largeurModule, int largeurLigne) const {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "@%.8lX", static_cast<unsigned long>(Adresse));
  std::string texte = tampon;
  if (Adresse <= BaseDuCode()) return texte;
  const TInfosAdresse infos = Infos(Adresse);
  const bool unite = !infos.fichier.empty();
  // The blank variants are as wide as the filled ones, so columns stay aligned: " Module " is
  // eight characters, like the eight spaces. A width of 0 drops the column.
  if (largeurModule > 0)
    texte += unite ? Formate(" Module %-*s", largeurModule, infos.fichier) : Formate("        %-*s", largeurModule, "");
  if (largeurLigne > 0)
    texte += unite ? Formate(" (%*s)", largeurLigne, LigneAdresse(Adresse)) : Formate("  %*s ", largeurLigne, "");
  texte += infos.routine.empty() ? std::string(" (pas d'info de debug)") : " Routine " + infos.routine;
  return texte;
}

// Must not be inlined: the skip count below assumes that this constructor has a frame of its own.
// While the installed closing test returns true, the stack stays empty.
__attribute__((noinline)) TPileDAppel::TPileDAppel(int aSauter) {
  if (FermetureEnCours() && FermetureEnCours()()) return;
  // The constructor's own frame is left out too.
  const int sauter = std::max(aSauter, 0) + 1;
#if defined(VT_AVEC_LIBBACKTRACE)
  if (!Etat()) return;
  struct TCollecte {
    std::vector<TAppel>* appels;
    int sauter;
  } collecte{&appels_, sauter};
  backtrace_simple(
      Etat(), 0,
      [](void* donnees, uintptr_t pc) -> int {
        auto* c = static_cast<TCollecte*>(donnees);
        if (c->sauter > 0) {
          --c->sauter;
          return 0;
        }
        c->appels->push_back(TAppel{pc});
        // A nonzero return stops the walk once MaxAppels calls are kept; skipped frames do not
        // count.
        return int(c->appels->size()) >= MaxAppels ? 1 : 0;
      },
      IgnorerErreur, &collecte);
#else
  // The 64 extra slots leave room for skipped frames, so skipping up to that many does not shorten
  // the kept stack.
  void* adresses[MaxAppels + 64];
  const int nombre = backtrace(adresses, MaxAppels + 64);
  // backtrace() lists itself not: the first is in this constructor. Return
  // addresses, less one, so that each lies inside its call.
  for (int i = sauter; i < nombre && int(appels_.size()) < MaxAppels; ++i)
    appels_.push_back(TAppel{reinterpret_cast<uintptr_t>(adresses[i]) - 1});
#endif
}

// Takes the addresses as given: no frame is skipped, none is reduced by one, and MaxAppels is not
// applied.
TPileDAppel TPileDAppel::DesAdresses(const std::vector<uintptr_t>& adresses) {
  TPileDAppel pile(0, true);
  for (uintptr_t a : adresses) pile.appels_.push_back(TAppel{a});
  return pile;
}

// Works in two passes: the first finds the widest file name and line number, the second formats
// each call to those widths. An empty stack gives just the leading line break.
std::string TPileDAppel::Formater() const {
  int largeurModule = 0, largeurLigne = 0;
  for (const TAppel& appel : appels_) {
    const TInfosAdresse infos = appel.Adresse > BaseDuCode() ? Infos(appel.Adresse) : TInfosAdresse{};
    largeurModule = std::max(largeurModule, int(infos.fichier.size()));
    if (!infos.fichier.empty()) largeurLigne = std::max(largeurLigne, int(LigneAdresse(appel.Adresse).size()));
  }
  std::string texte = "\r\n";
  for (size_t i = 0; i < appels_.size(); ++i) {
    char numero[16];
    std::snprintf(numero, sizeof numero, "%2d", int(i + 1));
    texte += std::string(numero) + " : " + appels_[i].Formater(largeurModule, largeurLigne) + "\r\n";
  }
  return texte;
}

TErreurDExecution::TErreurDExecution(TProcedureRapport procedure) : procedure_(std::move(procedure)) {}

// The installed handler captures this, so it must be removed before the object goes away.
TErreurDExecution::~TErreurDExecution() { Activer(false); }

void TErreurDExecution::Activer(bool actif) {
  // Without this test, a second activation would save our own handler as the previous one, and
  // forwarding to it would recurse.
  if (actif == actif_) return;
  actif_ = actif;
  if (actif) {
    precedent_ = EvenementException();
    InstallerEvenementException([this](void* emetteur, std::exception_ptr e) { TraiterException(emetteur, e); });
  } else {
    InstallerEvenementException(std::move(precedent_));
    precedent_ = nullptr;
  }
}

// Rethrows the exception only to learn its type: EAbort is dropped silently, while anything else,
// a null pointer included, goes to the procedure. When inactive or without a procedure, it falls
// back to the previous handler, then to the application's default display.
void TErreurDExecution::TraiterException(void* emetteur, std::exception_ptr exception) {
  if (actif_ && procedure_) {
    try {
      if (exception) std::rethrow_exception(exception);
    } catch (const EAbort&) {
      return;
    } catch (...) {
    }
    procedure_(emetteur, exception);
    return;
  }
  if (precedent_)
    precedent_(emetteur, exception);
  else
    AfficherExceptionApplication(emetteur, exception);
}

void InstallerGestionErreurs(TProcedureRapport) {}

}  // namespace vt
