#include "foundation/services/InstanceUnique.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {

constexpr std::size_t LongueurNomMax = 254;

VT_INSTANCE_STATIQUE(Activation, TActivationAutreInstance)

// The marks this process holds, open until it ends.
VT_INSTANCE_STATIQUE(MarquesTenues, std::vector<int>)

std::string NomExecutable() {
  std::error_code e;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", e);
  return e ? std::string("veltaro") : chemin.stem().string();
}

// A name that stays one file name inside the folder, whatever it was given.
std::string NomDeFichier(std::string nom) {
  if (nom.size() > LongueurNomMax) nom.resize(LongueurNomMax);
  for (char& c : nom)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) c = '_';
  if (nom.empty() || nom == "." || nom == "..") nom = "_" + nom;
  return nom;
}

}  // namespace

TActivationAutreInstance InstallerActivationAutreInstance(TActivationAutreInstance activation) {
  return std::exchange(Activation(), std::move(activation));
}

std::string DossierMarquesInstance() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg) {
    std::error_code e;
    if (std::filesystem::is_directory(xdg, e)) return xdg;
  }
  std::error_code e;
  auto dossier = std::filesystem::temp_directory_path(e);
  if (e) dossier = "/tmp";
  dossier /= "veltaro-" + std::to_string(::getuid());
  // Made for this user alone; one that another user made is refused below
  // when the mark cannot be opened.
  ::mkdir(dossier.c_str(), 0700);
  return dossier.string();
}

bool AutreInstanceActive(const std::string& nomSemaphore, const std::string& nomClasse) {
  const std::string programme = NomExecutable();
  const std::string nom = NomDeFichier(nomSemaphore.empty() ? programme : nomSemaphore);
  const std::string classe = nomClasse.empty() ? std::string("TApplication") : nomClasse.substr(0, LongueurNomMax);
  const std::string titre = nomClasse.empty() ? programme.substr(0, LongueurNomMax + 1) : std::string();

  const std::string chemin = (std::filesystem::path(DossierMarquesInstance()) / (nom + ".instance")).string();
  const int fd = ::open(chemin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // Another user's mark, or a folder we may not write: treated as taken,
  // without activating anything.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int erreur = errno;
    ::close(fd);
    if (erreur == EWOULDBLOCK && Activation()) Activation()(classe, titre);
    return true;
  }
  MarquesTenues().push_back(fd);
  return false;
}

}  // namespace vt
