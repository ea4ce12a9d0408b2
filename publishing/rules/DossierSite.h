#pragma once
// The site folder on disk: whether it holds a site, the version its index
// page carries, setting aside a site of an older program, copying a site
// when the destination moves.
//
// Only a folder that holds a site ("_bandeau.js" or one of the kind
// folders) is ever renamed or emptied: a destination chosen by mistake on
// a folder of other pages keeps them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// "_bandeau.js" exists in the folder.
bool SiteExiste(std::string_view dossier);
// The folder holds a site: "_bandeau.js" or a kind folder.
bool DossierDeSite(std::string_view dossier);

// The index page's version; empty when the page has no version meta, none
// when the page does not exist.
std::optional<std::string> LireVersionPages(std::string_view cheminIndex);
// A version that asks for the conversion of the site: empty or below 6.
bool VersionObsolete(std::string_view version);

// Renames the site folder to "<folder>_ancien"; false when that name is
// taken, when the folder holds no site, or when the renaming fails. The
// new name is given back.
bool MettreSiteDeCote(std::string_view dossierSite, std::string& nouveauNom);

// Copies the site of the old index page beside the new one: the index page
// under its new name, the scripts and style sheets, the kind pages, and the
// kind folders' images, grid files and older pages. Sub-folders of kind
// folders are not copied; a file that cannot be copied does not stop the
// others. A file already in the new folder is replaced whole once every
// copy is written, never rewritten in place. The old site stays. Gives back
// the paths that were not written: a source that cannot be read, a target
// that cannot be written or replaced.
std::vector<std::string> CopierSite(std::string_view ancienIndex, std::string_view nouvelIndex);

}  // namespace vt
