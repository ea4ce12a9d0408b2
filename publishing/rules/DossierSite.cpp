/*
 * Recognises, renames and copies site folders with the error-code forms of std::filesystem, so
 * that a missing folder gives a plain negative answer and no exception. The setting aside first
 * goes through the recognition test, which looks for the band script, then for a kind folder.
 * CopierSite hands what it reads to one replacement set and lets that set replace the targets at
 * the end; failures to read and failures to write meet in the list it returns.
 */
#include "publishing/rules/DossierSite.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/text/Fichiers.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/rules/ProducteurSite.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

// The unsigned char parameter matters: toupper has undefined behaviour on the negative values a
// plain char can hold for accented bytes.
std::string Majuscules(std::string t) {
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return t;
}

// Compares in capitals but gives back the kind table's own spelling, so a folder found under other
// capitals is copied to the expected name. On false, `dossier` is left as it was.
bool EstDossierGenre(const std::string& nom, std::string& dossier) {
  const std::string m = Majuscules(nom);
  for (auto g : GenresAvecPage)
    if (m == Majuscules(GenreSite(g)->dossier)) {
      dossier = GenreSite(g)->dossier;
      return true;
    }
  return false;
}

// A file that cannot be read does not stop the others; it is kept for the
// list the caller shows. The copy is written beside its target, which is
// replaced whole with the others at the end, never rewritten in place: a
// copy cut short leaves no torn page. A copy not written is among the
// set's failures.
void Copier(const fs::path& source, const fs::path& cible, TRemplacementsFichiers& copies,
            std::vector<std::string>& manques) {
  std::string octets;
  if (LireFichierEntier(source.string(), octets))
    copies.Ecrire(cible.string(), octets);
  else
    manques.push_back(cible.string());
}

}  // namespace

bool SiteExiste(std::string_view dossier) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(std::string(dossier)) / "_bandeau.js", ec);
}

bool DossierDeSite(std::string_view dossier) {
  if (SiteExiste(dossier)) return true;
  std::error_code ec;
  for (auto g : GenresAvecPage)
    if (fs::is_directory(fs::path(std::string(dossier)) / GenreSite(g)->dossier, ec)) return true;
  return false;
}

std::optional<std::string> LireVersionPages(std::string_view cheminIndex) {
  std::error_code ec;
  if (!fs::is_regular_file(std::string(cheminIndex), ec)) return std::nullopt;
  std::ifstream f{std::string(cheminIndex), std::ios::binary};
  const std::string texte{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  return ExtraireVersionPages(texte);
}

bool VersionObsolete(std::string_view version) {
  while (!version.empty() && std::isspace(static_cast<unsigned char>(version.front()))) version.remove_prefix(1);
  // Leading blanks are gone by now, so a version made only of spaces counts as empty.
  if (version.empty()) return true;
  return std::isdigit(static_cast<unsigned char>(version.front())) && version.front() < '6';
}

bool MettreSiteDeCote(std::string_view dossierSite, std::string& nouveauNom) {
  std::string dossier(dossierSite);
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  // The final slashes had to go first: "/www/site/" must give "/www/site_ancien", a neighbour, and
  // not a name inside the folder itself. The name is set even when the result is false.
  nouveauNom = dossier + "_ancien";
  std::error_code ec;
  // Tested before the renaming because on POSIX a rename silently replaces an existing empty
  // directory.
  if (fs::exists(nouveauNom, ec) || !DossierDeSite(dossier)) return false;
  fs::rename(dossier, nouveauNom, ec);
  return !ec;
}

std::vector<std::string> CopierSite(std::string_view ancienIndex, std::string_view nouvelIndex) {
  const fs::path ancien{std::string(ancienIndex)};
  const fs::path nouveau{std::string(nouvelIndex)};
  std::vector<std::string> manques;
  TRemplacementsFichiers copies;
  std::error_code ec;
  fs::create_directories(nouveau.parent_path(), ec);
  Copier(ancien, nouveau, copies, manques);
  const fs::path source = ancien.parent_path();
  const fs::path cible = nouveau.parent_path();
  for (fs::directory_iterator it(source, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path& p = it->path();
    const std::string base = p.stem().string();
    if (base.empty()) continue;
    const std::string ext = Majuscules(p.extension().string());
    std::string dossierGenre;
    // Separate from `ec`, which the outer loop tests: trouble in one sub-folder must not end the
    // walk over the others.
    std::error_code ec2;
    if (it->is_directory(ec2)) {
      if (!EstDossierGenre(p.filename().string(), dossierGenre)) continue;
      const fs::path sousCible = cible / dossierGenre;
      fs::create_directories(sousCible, ec2);
      for (fs::directory_iterator f(p, ec2), fin2; !ec2 && f != fin2; f.increment(ec2)) {
        std::error_code ec3;
        if (!f->is_regular_file(ec3)) continue;
        const std::string e = Majuscules(f->path().extension().string());
        // The last test is a prefix test, so both ".htm" and ".html" pass.
        if (e == ".XML" || e == ".GIF" || e == ".PNG" || e.rfind(".HTM", 0) == 0)
          Copier(f->path(), sousCible / f->path().filename(), copies, manques);
      }
    } else if (it->is_regular_file(ec2)) {
      // Pages at the root are taken by stem, whatever their extension; other pages there are left
      // behind.
      if (ext == ".JS" || ext == ".CSS" || EstDossierGenre(base, dossierGenre))
        Copier(p, cible / p.filename(), copies, manques);
    }
  }
  if (!copies.Terminer())
    for (const TRemplacementsFichiers::TEchec& e : copies.Echecs()) manques.push_back(e.fichier);
  return manques;
}

}  // namespace vt
