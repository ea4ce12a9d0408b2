/*
 * Puts its own write, fsync, ftruncate and rename ahead of the system's, so that a chosen call can
 * be made to fail. While armed, each one works out the path concerned and asks Echoue, which
 * counts the call and decides; otherwise the call goes through. All share the single Etat behind
 * E(), which is armed first, then disarmed, then read for its results.
 */
#include "Defaillances.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>

namespace vt::essai {
namespace {

struct Etat {
  std::atomic<bool> arme{false};
  std::string dossier;
  Defaillance defaillance;
  // Indexed by the value of TypeAppel, so a new kind of call needs one more slot.
  std::array<int, 5> comptes{};
  bool survenue = false;
  bool refuserSuivante = false;  // the write after a partial one fails
};

Etat& E() {
  static Etat etat;
  return etat;
}

bool SousDossier(const std::string& chemin) {
  const std::string& d = E().dossier;
  return chemin.compare(0, d.size(), d) == 0;
}

std::string CheminDe(int fd) {
  char lien[64];
  std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", fd);
  char chemin[4096];
  const ssize_t n = ::readlink(lien, chemin, sizeof chemin - 1);
  // readlink adds no terminator, hence the length; a failure gives an empty path, which lies
  // outside any non-empty folder.
  return n > 0 ? std::string(chemin, size_t(n)) : std::string();
}

// Whether this call, on a file below the folder, is the one to fail.
bool Echoue(TypeAppel appel, const std::string& chemin) {
  Etat& e = E();
  if (!e.arme.load() || !SousDossier(chemin)) return false;
  // Counted before the kind is compared, so AppelsComptes reports every kind, not just the armed
  // one.
  const int rang = ++e.comptes[size_t(appel)];
  if (appel != e.defaillance.appel) return false;
  const bool frappe = rang == e.defaillance.rang || (e.defaillance.persistante && rang > e.defaillance.rang);
  if (frappe) e.survenue = true;
  return frappe;
}

template <class F>
F Systeme(const char* nom) {
  // RTLD_NEXT skips the definitions below; a plain lookup could find them and recurse without end.
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, nom));
}

}  // namespace

void ArmerDefaillance(const std::string& dossier, Defaillance defaillance) {
  Etat& e = E();
  e.dossier = dossier;
  e.defaillance = defaillance;
  e.comptes = {};
  e.survenue = false;
  e.refuserSuivante = false;
  // Set last, once the counters and flags are reset.
  e.arme = true;
}

void DesarmerDefaillance() { E().arme = false; }
bool DefaillanceSurvenue() { return E().survenue; }
int AppelsComptes(TypeAppel appel) { return E().comptes[size_t(appel)]; }

}  // namespace vt::essai

using vt::essai::Echoue;
using vt::essai::TypeAppel;

extern "C" {

ssize_t write(int fd, const void* tampon, size_t n) {
  static auto systeme = vt::essai::Systeme<ssize_t (*)(int, const void*, size_t)>("write");
  auto& e = vt::essai::E();
  if (e.arme.load()) {
    const bool refusee = e.refuserSuivante && vt::essai::SousDossier(vt::essai::CheminDe(fd));
    if (refusee) e.refuserSuivante = false;
    // Echoue stands first so that a refused follow-up write is counted too.
    if (Echoue(TypeAppel::Ecriture, vt::essai::CheminDe(fd)) || refusee) {
      // A full disk takes part of a large write, then refuses the rest.
      if (n > 1 && !refusee) {
        // Of 100 bytes, 50 are passed on; the next write in the folder then gets the error.
        e.refuserSuivante = true;
        return systeme(fd, tampon, n / 2);
      }
      errno = e.defaillance.erreur;
      return -1;
    }
  }
  return systeme(fd, tampon, n);
}

int fsync(int fd) {
  static auto systeme = vt::essai::Systeme<int (*)(int)>("fsync");
  if (vt::essai::E().arme.load()) {
    struct stat etat {};
    const bool dossier = ::fstat(fd, &etat) == 0 && S_ISDIR(etat.st_mode);
    if (Echoue(dossier ? TypeAppel::VidageDossier : TypeAppel::Vidage, vt::essai::CheminDe(fd))) {
      errno = vt::essai::E().defaillance.erreur;
      return -1;
    }
  }
  return systeme(fd);
}

int ftruncate(int fd, off_t taille) {
  static auto systeme = vt::essai::Systeme<int (*)(int, off_t)>("ftruncate");
  if (vt::essai::E().arme.load() && Echoue(TypeAppel::Troncature, vt::essai::CheminDe(fd))) {
    errno = vt::essai::E().defaillance.erreur;
    return -1;
  }
  return systeme(fd, taille);
}

int rename(const char* ancien, const char* nouveau) {
  static auto systeme = vt::essai::Systeme<int (*)(const char*, const char*)>("rename");
  // Only the new name is matched against the folder, not the old one.
  if (vt::essai::E().arme.load() && Echoue(TypeAppel::Renommage, nouveau)) {
    errno = vt::essai::E().defaillance.erreur;
    return -1;
  }
  return systeme(ancien, nouveau);
}

}  // extern "C"
