/*
 * File and folder work on Linux: paths, whole-file writes, copies, deletions, counts and questions
 * about the volume. Writes go to a temporary file beside the target, which is flushed and renamed
 * into place, after which the folder is flushed; TFile does this for one file at a time,
 * TRemplacementsFichiers for a set, with Ecrire for each file and then Terminer. Folder walks
 * share Entrees, which gives a sorted snapshot, and EstDossier, which keeps them from following
 * links. Most failures come back as false, 0 or an empty text, while folder deletion answers a
 * TErreur with the system's message.
 */
#include "foundation/text/Fichiers.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "foundation/services/Progression.h"
#include "foundation/services/Resultat.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(QLDirectory_RS_SuppressionDossierImpossible, "Impossible de supprimer le dossier \"%s\" : %s.")
VT_TEXTE(QLDirectory_RS_SuppressionFichierImpossible,
         "Impossible de supprimer le fichier \"%0:s/%1:s\" (ATTR=%2:x) : %3:s.")

namespace fs = std::filesystem;

namespace {

fs::path Chemin(std::string_view texte) { return fs::path(std::string(texte)); }

bool EstMotif(std::string_view nom) { return nom.find_first_of("*?[") != std::string_view::npos; }

// With no flags, "*" also matches names that start with a point, so hidden files are included.
bool Correspond(const std::string& nom, std::string_view motif) {
  return fnmatch(std::string(motif).c_str(), nom.c_str(), 0) == 0;
}

// The entries of a folder in name order, so that every walk is repeatable.
std::vector<fs::directory_entry> Entrees(const fs::path& dossier) {
  // The whole list is taken before the caller acts on it, so ViderDossier can delete entries
  // without disturbing the walk. A folder that cannot be opened gives an empty list, and a read
  // error ends the list early; neither is reported.
  std::vector<fs::directory_entry> entrees;
  std::error_code ec;
  for (fs::directory_iterator it(dossier, ec), fin; !ec && it != fin; it.increment(ec)) entrees.push_back(*it);
  std::sort(entrees.begin(), entrees.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return entrees;
}

bool EstDossier(const fs::directory_entry& e) {
  // is_directory follows links, hence the second test: a link to a folder counts as a plain entry.
  // Recursive walks thus stay inside their tree, and a deletion removes the link and not what it
  // points to.
  std::error_code ec;
  return e.is_directory(ec) && !e.is_symlink(ec);
}

std::string MessageSysteme(const std::error_code& ec) { return ec.message(); }

bool CommenceParPoint(const fs::path& p) {
  std::string nom = p.filename().string();
  return !nom.empty() && nom[0] == '.';
}

// Days since 30/12/1899 at local midnight plus the fraction of the day.
double DateHeureLocale(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  // Rounded down, not towards zero, so that the fraction added below stays positive for instants
  // before 1970 as well.
  auto secondes = floor<seconds>(instant);
  std::time_t t = system_clock::to_time_t(secondes);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  // The local calendar date is counted as plain days, so hour changes in the time zone cannot
  // shift it. 1 January 1970 at 18:00 local time gives 25569 days plus 64800 / 86400, that is
  // 25569.75.
  auto jour = sys_days(year{local.tm_year + 1900} / month(unsigned(local.tm_mon + 1)) / day(unsigned(local.tm_mday)));
  double jours = double((jour - sys_days(year{1899} / December / 30)).count());
  double fraction = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                    duration<double>(instant - secondes).count();
  return jours + fraction / 86400.0;
}

// Flushes the folder that holds a file, so that a rename in it is on disk.
bool FlusherDossierDe(const std::string& fichier) {
  std::string dossier = fs::path(fichier).parent_path().string();
  // A bare file name has no parent path; its folder is the current one.
  if (dossier.empty()) dossier = ".";
  int fd = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // close stands first in the test so that it runs even after a failed flush; otherwise the
  // descriptor would leak.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// The temporary file must be in the target's folder, because rename does not cross file systems.
// TRemplacementsFichiers computes this name again instead of storing it, so it has to depend on
// nothing but the target and the process.
std::string FichierVoisin(const std::string& fichier) { return fichier + ".tmp" + std::to_string(::getpid()); }

// The file beside the target written whole and flushed (unless the caller
// flushes it later); removed again on a failure, whose cause errno keeps.
template <class Remplir>
bool EcrireVoisin(const std::string& temporaire, mode_t droits, Remplir remplir, bool flusher = true) {
  // The rights apply when the file is created, less the process's umask. A leftover of the same
  // name is emptied and used again.
  int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, droits);
  if (fd < 0) return false;
  bool ok = remplir(fd);
  if (flusher) ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    // unlink may change errno, which callers read to report the cause.
    const int cause = errno;
    ::unlink(temporaire.c_str());
    errno = cause;
  }
  return ok;
}

// Writes a whole file through a file beside it, flushed to disk and then
// renamed onto the target (or, when it must not replace one, put there only
// if none has appeared): a failure never leaves a half-written target.
template <class Remplir>
bool EcrireParFichierVoisin(const std::string& fichier, bool remplacer, mode_t droits, Remplir remplir) {
  if (fichier.empty()) return false;
  std::string temporaire = FichierVoisin(fichier);
  if (!EcrireVoisin(temporaire, droits, remplir)) return false;
  bool ok = true;
  if (remplacer) {
    // rename swaps the file in one step: a reader opens either the former content or the new one,
    // never a mixture.
    ok = ::rename(temporaire.c_str(), fichier.c_str()) == 0;
  } else {
    // RENAME_NOREPLACE makes the check and the rename a single step, so a file that appeared at
    // the target during the writing is kept and the call fails.
    ok = ::renameat2(AT_FDCWD, temporaire.c_str(), AT_FDCWD, fichier.c_str(), RENAME_NOREPLACE) == 0;
    // File systems that cannot refuse to replace: look first.
    if (!ok && errno == EINVAL && !TFile::Existe(fichier) && !TDirectory::Existe(fichier))
      ok = ::rename(temporaire.c_str(), fichier.c_str()) == 0;
  }
  if (!ok) {
    // The caller tells the planner why: the cause outlives the clean-up.
    const int cause = errno;
    ::unlink(temporaire.c_str());
    errno = cause;
    return false;
  }
  // The new name lives in the folder: until the folder reaches the disk, a
  // power cut can bring the former file back, so a failed flush is a failure.
  return FlusherDossierDe(fichier);
}

// Copies a file whole, never replacing a file already at the target.
bool CopierSansRemplacer(const fs::path& source, const fs::path& cible) {
  std::error_code ec;
  // The link itself is examined, so even a link that points nowhere counts as a file already
  // present.
  if (fs::exists(fs::symlink_status(cible, ec))) return false;
  int entree = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (entree < 0) return false;
  struct stat etat {};
  // The mask drops the file type and keeps the permission bits: mode 0100755 becomes 0755.
  mode_t droits = ::fstat(entree, &etat) == 0 ? (etat.st_mode & 07777) : 0644;
  bool ok = EcrireParFichierVoisin(cible.string(), false, droits, [&](int sortie) {
    char tampon[65536];
    for (;;) {
      ssize_t n = ::read(entree, tampon, sizeof tampon);
      // Zero is the end of the source. A short read is normal, and just the n bytes received are
      // written; a read interrupted by a signal is tried again.
      if (n == 0) return true;
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 || !EcrireTout(sortie, tampon, size_t(n))) return false;
    }
  });
  ::close(entree);
  return ok;
}

}  // namespace

// write may take fewer bytes than asked, so the loop goes on from what was accepted: of 100 bytes,
// 60 and then the remaining 40. An interruption by a signal is retried; a result of zero counts as
// a failure, which keeps the loop from turning forever. An empty content succeeds without a write.
bool EcrireTout(int fd, const char* octets, size_t taille) {
  for (size_t ecrit = 0; ecrit < taille;) {
    ssize_t n = ::write(fd, octets + ecrit, taille - ecrit);
    if (n > 0)
      ecrit += size_t(n);
    else if (!(n < 0 && errno == EINTR))
      return false;
  }
  return true;
}

// ---- TPath -----------------------------------------------------------------

std::string TPath::Combiner(std::string_view dossier, std::string_view nom) {
  // The parts are joined as text, so a name that starts with a separator does not replace the
  // folder: "/a" and "/b" give "/a/b" once normalised. An empty folder leaves the name relative to
  // the current directory.
  std::string texte(dossier);
  if (!texte.empty() && texte.back() != Separateur) texte += Separateur;
  texte += nom;
  return Developper(texte);
}

std::string TPath::Developper(std::string_view chemin) {
  if (chemin.empty()) return {};
  std::error_code ec;
  fs::path complet = fs::absolute(Chemin(chemin), ec);
  if (ec) return {};
  // Normalised as text, without looking at the disk: "/a/b/../c" becomes "/a/c" whether or not b
  // exists or is a link.
  return complet.lexically_normal().string();
}

bool TPath::Existe(std::string_view chemin) {
  std::error_code ec;
  return !chemin.empty() && fs::exists(Chemin(chemin), ec);
}

std::string TPath::DevelopperVariables(std::string_view texte) {
  std::string resultat;
  size_t i = 0;
  while (i < texte.size()) {
    size_t debut = texte.find('%', i);
    // Without this test, npos + 1 would wrap to 0 and the search could find a "%" already passed.
    // No first "%" and no second one thus both end in the branch below, which copies the rest as
    // it is.
    size_t fin = debut == std::string_view::npos ? debut : texte.find('%', debut + 1);
    if (fin == std::string_view::npos) {
      resultat += texte.substr(i);
      break;
    }
    resultat += texte.substr(i, debut - i);
    std::string nom(texte.substr(debut + 1, fin - debut - 1));
    // In "5% of %HOME%" the first name tried is " of ": unless such a variable exists, "% of " is
    // kept and the search resumes at the second "%", which opens HOME. An empty name is never
    // looked up, so "%%" stays "%%".
    const char* valeur = nom.empty() ? nullptr : std::getenv(nom.c_str());
    if (valeur) {
      // The value is added as it is: a "%" inside it is not expanded again. A variable set to an
      // empty text simply disappears.
      resultat += valeur;
      i = fin + 1;
    } else {
      // Not a variable: keep the first "%" and look again from the second,
      // which may open a variable of its own.
      resultat += texte.substr(debut, fin - debut);
      i = fin;
    }
  }
  return resultat;
}

// ---- TFile -----------------------------------------------------------------

bool TFile::Supprimer(std::string_view fichier) {
  std::error_code ec;
  fs::path p = Chemin(fichier);
  // A link to a folder is not refused here, and the link alone is removed. The answer is also
  // false when there was nothing to delete.
  if (fichier.empty() || fs::is_directory(fs::symlink_status(p, ec))) return false;
  return fs::remove(p, ec) && !ec;
}

bool TFile::Existe(std::string_view fichier) {
  std::error_code ec;
  return !fichier.empty() && fs::is_regular_file(Chemin(fichier), ec);
}

double TFile::DateModification(std::string_view fichier) {
  if (!Existe(fichier)) return 0;
  std::error_code ec;
  auto date = fs::last_write_time(Chemin(fichier), ec);
  if (ec) return 0;
  // File times have their own clock, with an epoch that may differ from the system's, hence the
  // conversion before the local date is made.
  return DateHeureLocale(std::chrono::file_clock::to_sys(date));
}

int64_t TFile::Taille(std::string_view cheminOuMotif) {
  if (cheminOuMotif.empty()) return 0;
  fs::path p = Chemin(cheminOuMotif);
  std::error_code ec;
  // Wildcards count in the last part of the path alone; the folder part is taken literally.
  if (!EstMotif(p.filename().string())) {
    if (!fs::is_regular_file(p, ec)) return 0;
    auto taille = fs::file_size(p, ec);
    return ec ? 0 : int64_t(taille);
  }
  fs::path dossier = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::string motif = p.filename().string();
  for (const auto& e : Entrees(dossier)) {
    if (!Correspond(e.path().filename().string(), motif)) continue;
    // The first match in name order decides: when it is not a regular file the answer is 0, and
    // later matches are not tried.
    if (!e.is_regular_file(ec)) return 0;
    auto taille = e.file_size(ec);
    return ec ? 0 : int64_t(taille);
  }
  return 0;
}

std::string TFile::CheminComplet(std::string_view fichier) {
  // A path with a separator comes back unchanged, even a relative one such as "a/b"; a bare name
  // alone is made absolute.
  if (fichier.find(TPath::Separateur) != std::string_view::npos) return std::string(fichier);
  return TPath::Developper(fichier);
}

bool TFile::EcrireEnRemplacant(std::string_view fichier, std::string_view contenu, uint32_t droits) {
  // The target becomes a new file, so it takes the rights given here and not those of the file it
  // replaces.
  return EcrireParFichierVoisin(std::string(fichier), true, mode_t(droits),
                                [&](int fd) { return EcrireTout(fd, contenu.data(), contenu.size()); });
}

// ---- TRemplacementsFichiers ------------------------------------------------

TRemplacementsFichiers::~TRemplacementsFichiers() {
  // Terminer empties this list, so what remains was never put in place: the temporary files go and
  // the targets stay as they were.
  for (const TEcrit& e : ecrits_) ::unlink(FichierVoisin(e.fichier).c_str());
}

bool TRemplacementsFichiers::Ecrire(std::string fichier, std::string_view contenu, uint32_t droits) {
  // Flushed by Terminer, once every file of the set is written: a journalled
  // file system then takes them to the disk in one commit or few, where a
  // flush after each file waited on the disk each time.
  auto remplir = [&](int fd) { return EcrireTout(fd, contenu.data(), contenu.size()); };
  const bool ok = !fichier.empty() && EcrireVoisin(FichierVoisin(fichier), mode_t(droits), remplir, false);
  // A failure is noted and the rest of the set can still be written; Terminer renames just the
  // files listed in ecrits_.
  if (ok) ecrits_.push_back({std::move(fichier)});
  else echecs_.push_back({std::move(fichier), errno});
  return ok;
}

bool TRemplacementsFichiers::Terminer() {
  // The folders of the files renamed, each flushed once after all of them.
  std::vector<std::pair<std::string, std::string>> dossiers;  // folder, its first file
  for (const TEcrit& e : ecrits_) {
    const std::string voisin = FichierVoisin(e.fichier);
    // fsync acts on the file, not on the descriptor that wrote it, so opening it again is enough.
    // It must come before the rename, or a power cut could leave the target's name on incomplete
    // data.
    const int fd = ::open(voisin.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(voisin.c_str(), e.fichier.c_str()) != 0) {
      const int cause = errno;
      ::unlink(voisin.c_str());
      // One failure does not stop the set: the other files are still renamed, and those already in
      // place are not put back.
      echecs_.push_back({e.fichier, cause});
      continue;
    }
    std::string dossier = fs::path(e.fichier).parent_path().string();
    // For "/d/a", "/d/b" and "/e/c" two folders are kept, each with its first file because
    // FlusherDossierDe takes a file's path.
    if (std::none_of(dossiers.begin(), dossiers.end(), [&](const auto& d) { return d.first == dossier; }))
      dossiers.emplace_back(std::move(dossier), e.fichier);
  }
  ecrits_.clear();
  for (const auto& [dossier, fichier] : dossiers)
    if (!FlusherDossierDe(fichier)) echecs_.push_back({fichier, errno});
  // Failures noted by Ecrire count here as well, so true means that the whole set is in place.
  return echecs_.empty();
}

// ---- TDirectory ------------------------------------------------------------

bool TDirectory::Creer(std::string_view dossier) {
  if (dossier.empty()) return false;
  std::error_code ec;
  fs::create_directories(Chemin(dossier), ec);
  // create_directories answers false for a folder that already exists, so its result is ignored
  // and the folder itself is checked.
  return !ec && Existe(dossier);
}

bool TDirectory::Existe(std::string_view dossier) {
  std::error_code ec;
  return !dossier.empty() && fs::is_directory(Chemin(dossier), ec);
}

void TDirectory::Copier(std::string_view source, std::string_view destination, IProgression* progression,
                        bool creerDossiers) {
  fs::path cible = Chemin(destination);
  for (const auto& e : Entrees(Chemin(source))) {
    std::error_code ec;
    if (EstDossier(e)) {
      // Folders whose name starts with a point are skipped with all they hold; files named that
      // way are copied.
      if (CommenceParPoint(e.path())) continue;
      fs::path sousDossier = cible / e.path().filename();
      // With creerDossiers, empty folders are reproduced too. Without it, a folder is created
      // below when its first file is met, so empty ones do not appear.
      if (creerDossiers) Creer(sousDossier.string());
      Copier(e.path().string(), sousDossier.string(), progression, creerDossiers);
    } else if (e.is_regular_file(ec)) {
      if (!Existe(destination)) Creer(destination);
      CopierSansRemplacer(e.path(), cible / e.path().filename());
      // Counts each regular file met, including one left alone because the target already had it.
      if (progression) progression->Avancer(1);
    }
  }
}

TErreur* TDirectory::Supprimer(std::string_view dossier, bool avecContenu) {
  TErreur* erreur = nullptr;
  if (avecContenu) erreur = ViderDossier(dossier);
  std::error_code ec;
  fs::path p = Chemin(dossier);
  // An empty name gets a status that counts as not existing. A link to a folder is not followed
  // and ends as "not a directory".
  auto etat = dossier.empty() ? fs::file_status() : fs::symlink_status(p, ec);
  if (!fs::exists(etat))
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  else if (!fs::is_directory(etat))
    ec = std::make_error_code(std::errc::not_a_directory);
  else if (!fs::remove(p, ec) && !ec)
    ec = std::make_error_code(std::errc::no_such_file_or_directory);
  if (!ec) return erreur;
  auto* echec = Nouveau<TErreur>(
      Format(QLDirectory_RS_SuppressionDossierImpossible.Texte(), {std::string(dossier), MessageSysteme(ec)}));
  if (!erreur) return echec;
  // When the contents could not all be deleted, the folder usually fails as well: the first error
  // is answered and carries the second.
  erreur->AjouterResultat(echec);
  return erreur;
}

TErreur* TDirectory::ViderDossier(std::string_view dossier, std::string_view motif) {
  for (const auto& e : Entrees(Chemin(dossier))) {
    std::string nom = e.path().filename().string();
    if (nom == "." || nom == ".." || !Correspond(nom, motif)) continue;
    if (EstDossier(e)) {
      // The pattern selects entries at this level and is not passed down to Supprimer. The first
      // failure ends the walk, with the entries earlier in name order already deleted.
      if (TErreur* erreur = Supprimer(e.path().string(), true)) return erreur;
      continue;
    }
    std::error_code ec;
    if (fs::remove(e.path(), ec) && !ec) continue;
    if (!ec) ec = std::make_error_code(std::errc::no_such_file_or_directory);
    struct stat etat {};
    // lstat reads the mode of the entry itself, even for a link. The mode includes the file type:
    // a regular file with rights 0644 has mode 0100644, which is 81A4 in hexadecimal.
    uint32_t attributs = ::lstat(e.path().c_str(), &etat) == 0 ? uint32_t(etat.st_mode) : 0;
    return Nouveau<TErreur>(Format(QLDirectory_RS_SuppressionFichierImpossible.Texte(),
                                   {std::string(dossier), nom, attributs, MessageSysteme(ec)}));
  }
  return nullptr;
}

std::vector<std::string> TDirectory::ListeFichiers(std::string_view dossier) {
  std::vector<std::string> noms;
  // Whatever is not a real folder is listed, links to folders included.
  for (const auto& e : Entrees(Chemin(dossier)))
    if (!EstDossier(e)) noms.push_back(e.path().filename().string());
  return noms;
}

int32_t TDirectory::NombreFichiers(std::string_view dossier) { return int32_t(ListeFichiers(dossier).size()); }

int32_t TDirectory::NombreFichiersRecursif(std::string_view dossier) {
  int32_t nombre = 0;
  for (const auto& e : Entrees(Chemin(dossier))) {
    // Hidden files count, but hidden folders are not entered. A link to a folder counts as one
    // entry, so a link back to a parent cannot make the recursion endless.
    if (!EstDossier(e))
      ++nombre;
    else if (!CommenceParPoint(e.path()))
      nombre += NombreFichiersRecursif(e.path().string());
  }
  return nombre;
}

// ---- TQLPartition ----------------------------------------------------------

namespace {
// Whether the block device that holds the path says it is removable. A path
// on no block device (memory or network file systems) counts as fixed.
bool SurPeripheriqueAmovible(const std::string& chemin, bool& accessible) {
  struct stat etat {};
  accessible = ::stat(chemin.c_str(), &etat) == 0;
  if (!accessible) return false;
  std::error_code ec;
  // The system has a link there for each block device, by its numbers: 8:1 leads to the folder of
  // that partition, whose parent is the whole disk. For a path on no block device the link is
  // missing and canonical fails.
  fs::path peripherique = fs::canonical(
      "/sys/dev/block/" + std::to_string(major(etat.st_dev)) + ":" + std::to_string(minor(etat.st_dev)), ec);
  if (ec) return false;
  // A partition has its "removable" flag on the whole disk, its parent.
  for (fs::path p : {peripherique, peripherique.parent_path()}) {
    std::ifstream f(p / "removable");
    char c = 0;
    // A "removable" file that is absent fails this read, and the loop goes on to the parent.
    if (f >> c) return c == '1';
  }
  return false;
}
}  // namespace

uint32_t TQLPartition::NumeroSerieVolume(std::string_view chemin) {
  if (chemin.empty()) return 0;
  std::string texte(chemin);
  bool accessible = false;
  // The call must stand first, as it fills accessible for the second test. Removable and
  // unreachable volumes both give 0.
  if (SurPeripheriqueAmovible(texte, accessible) || !accessible) return 0;
  struct statvfs infos {};
  if (::statvfs(texte.c_str(), &infos) != 0) return 0;
  // Keeps the low 32 bits of the file system's identifier.
  return uint32_t(infos.f_fsid);
}

bool TQLPartition::EstAmovible(std::string_view chemin) {
  if (chemin.empty()) return false;
  // Trailing separators are dropped, but never the last character, so that "/" stays the root:
  // "/media/x//" becomes "/media/x".
  std::string texte(chemin);
  while (texte.size() > 1 && texte.back() == TPath::Separateur) texte.pop_back();
  bool accessible = false;
  bool amovible = SurPeripheriqueAmovible(texte, accessible);
  // A path that cannot be reached counts as removable, as for a medium taken out, whereas an empty
  // path does not.
  return amovible || !accessible;
}

}  // namespace vt
