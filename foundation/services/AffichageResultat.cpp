#include "foundation/services/AffichageResultat.h"

#include "foundation/services/BoiteDeDialogue.h"

namespace vt {

std::string TexteResultat(IResultat* resultat) {
  if (!resultat) return {};
  std::string texte = resultat->Message();
  IResultats tous = resultat->TousLesResultats();
  if (tous.empty()) return texte;
  texte += "\r\n\r\n" + AffichageResultat_RS_Detail.Texte() + "\r\n";
  for (const auto& r : tous) texte += "\r\n" + r->Message();
  return texte;
}

int32_t AfficherResultat(IResultat* resultat, const std::string& titre, bool ignorerAnnulation) {
  // Nil is a success: there is nothing to show.
  if (!resultat || (ignorerAnnulation && resultat->EstAnnulation())) return BD_ReponseOK;
  uint8_t genre = resultat->EstErreur() ? GB_Information : GB_InformationSimple;
  return AfficherBoiteDeDialogue(true, TexteResultat(resultat), titre, true, 0, 0, 0, nullptr, BD_OK, genre);
}

int32_t AfficherResultatObjet(TResultat* resultat, const std::string& titre, bool ignorerAnnulation) {
  return AfficherResultat(resultat, titre, ignorerAnnulation);
}

}  // namespace vt
