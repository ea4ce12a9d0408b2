/*
 * Frames a letter as a fixed binary header followed by the document bytes, and takes such a stream
 * apart again. The title sits in the header as a length byte and Windows-1252 characters, so it is
 * converted on each passage to or from UTF-8. Small helpers for category labels, blanks and
 * archive file names complete the framing.
 */
#include "messaging/rules/CourrierStructure.h"

#include <algorithm>
#include <cstring>

#include "foundation/serialisation/IdentificationReseau.h"
#include "foundation/text/Cp1252.h"

namespace vt {

TypeEnteteCourrier EnteteCourrierVide() {
  TypeEnteteCourrier e;
  std::memset(&e, 0, sizeof e);
  return e;
}

std::string LibelleEntete(const TypeEnteteCourrier& entete) {
  // The bound keeps a length byte above 40, which a damaged header could hold, from reading past
  // the field.
  const size_t n = std::min<size_t>(entete.Libelle[0], 40);
  return Cp1252VersUtf8(std::string_view(reinterpret_cast<const char*>(entete.Libelle + 1), n));
}

void ModifierLibelleEntete(TypeEnteteCourrier& entete, std::string_view libelle) {
  std::string octets = Utf8VersCp1252(libelle);
  // The cut follows the conversion, where one byte is one character, so it can't split one. "Été"
  // takes 5 bytes in UTF-8 but is stored with length 3.
  if (octets.size() > 40) octets.resize(40);
  // Clearing the field first leaves no tail of a longer former title in the stream.
  std::memset(entete.Libelle, 0, sizeof entete.Libelle);
  entete.Libelle[0] = uint8_t(octets.size());
  std::memcpy(entete.Libelle + 1, octets.data(), octets.size());
}

std::string EcrireFluxCourrier(TypeEnteteCourrier entete, std::string_view document) {
  // The header is taken by value, so the caller's copy keeps its own version and reserved word.
  entete.Version = VersionCourrierCourante;
  entete.Reserve = 0;
  std::string flux(reinterpret_cast<const char*>(&entete), sizeof entete);
  flux.append(document);
  return flux;
}

bool LireFluxCourrier(std::string_view flux, TypeEnteteCourrier& entete, std::string& document) {
  if (flux.size() < sizeof(TypeEnteteCourrier)) return false;
  uint32_t version;
  // Copied rather than read through a cast pointer, as the view may start at an unaligned address.
  std::memcpy(&version, flux.data(), 4);
  // No reader of an older version exists: the version table holds the
  // current one only.
  if (version != VersionCourrierCourante) return false;
  std::memcpy(&entete, flux.data(), sizeof entete);
  document.assign(flux.substr(sizeof entete));
  return true;
}

std::string LibelleCategorieCourrier(int32_t categorie) {
  switch (categorie) {
    case CategorieCourrierDivers: return SupCourrierModeleDivers;
    case CategorieCourrierMotDePasse: return SupCourrierModeleMotDePasse;
    default: return {};
  }
}

std::string RognerEspaces(std::string_view t) {
  const size_t d = t.find_first_not_of(' ');
  if (d == std::string_view::npos) return {};
  // For "  ab " the first kept index is 2 and the last 3, so 2 characters are taken. Tabs are not
  // trimmed.
  return std::string(t.substr(d, t.find_last_not_of(' ') - d + 1));
}

std::string RognerEspacesADroite(std::string_view t) {
  const size_t f = t.find_last_not_of(' ');
  return f == std::string_view::npos ? std::string() : std::string(t.substr(0, f + 1));
}

std::string ExtensionArchiveCourrier(int32_t destinataire) { return destinataire == 1 ? ".ACO" : ".ACP"; }

std::string NomFichierArchiveCourrier(int32_t destinataire) {
  return NouveauGuid().EnTexte() + ExtensionArchiveCourrier(destinataire);
}

}  // namespace vt
