/*
 * Makes sure the folder that holds a site's index page exists, creating it when needed, and deals
 * with pages whose version reads as blank. Both entry points work from the index page's path and
 * tell the user the outcome in a message box. The first returns whether the folder can be used;
 * the second returns nothing.
 */
#include "publishing/rules/CommandesDossierSite.h"

#include <filesystem>
#include <string>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Dictionnaire.h"
#include "publishing/rules/DossierSite.h"

namespace vt {

namespace fs = std::filesystem;

namespace {

void Informer(const std::string& texte, const std::string& titre, uint8_t genre) {
  AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, genre);
}

std::string Formater(const TChaineRessource& cle, const std::string& valeur) {
  return TraduireCleFormat(cle.Cle(), {valeur});
}

// "site/index.htm" gives "site"; a bare "index.htm" gives an empty text, which
// VerifierDossierPublication refuses.
std::string DossierDe(std::string_view cheminIndex) {
  return fs::path(std::string(cheminIndex)).parent_path().string();
}

}  // namespace

bool VerifierDossierPublication(std::string_view cheminIndex, bool gestion,
                                const std::function<void()>& choisirAutreDossier) {
  const std::string dossier = DossierDe(cheminIndex);
  std::error_code ec;
  if (!dossier.empty() && fs::is_directory(dossier, ec)) return true;
  // Missing parent folders are created as well. Errors come back through "ec" rather than as
  // exceptions, so they end in the message below.
  if (dossier.empty() || !fs::create_directories(dossier, ec) || ec) {
    Informer(Formater(GestionDossierHTML_RS_RepertoireIntrouvable_S, dossier),
             (gestion ? GestionDossierHTML_RS_GestionImpossible : GestionDossierHTML_RS_GenerationImpossible).Texte(),
             GB_Alerte);
    // The result stays false even after another folder was chosen: the check has to be called
    // again with the new path.
    if (!gestion && choisirAutreDossier) choisirAutreDossier();
    return false;
  }
  if (!fs::is_directory(dossier, ec)) {
    Informer(GestionDossierHTML_RS_EchecCreation.Texte(), GestionDossierHTML_RS_GenerationImpossible.Texte(), GB_Alerte);
    return false;
  }
  return true;
}

void ControlerPagesObsoletes(std::string_view cheminIndex, bool renommer) {
  const auto version = LireVersionPages(cheminIndex);
  if (!version) return;
  std::string v = *version;
  // For a version made of spaces, or empty, the search gives npos and the whole text is erased.
  // Anything left, such as "7" from " 7", means the pages are kept as they are.
  v.erase(0, v.find_first_not_of(' '));
  if (!v.empty()) return;
  const std::string titre = SupWebPageHTMLModifieTitre.Texte();
  if (!renommer) {
    Informer(SupWebPagesHtmlObsoletesSupervisees.Texte(), titre, GB_Information);
    return;
  }
  const std::string dossier = DossierDe(cheminIndex);
  std::string nouveau;
  // On success the message names the folder's new place, filled in by the call; on failure, the
  // folder that could not be moved.
  if (MettreSiteDeCote(dossier, nouveau))
    Informer(Formater(SupWebPagesHtmlReussiteRenomageRepertoirePagesObsoletes, nouveau), titre, GB_Information);
  else
    Informer(Formater(SupWebPagesHtmlEchecRenomageRepertoirePagesObsoletes, dossier), titre, GB_Alerte);
}

}  // namespace vt
