#pragma once
// TLV property files: the compact binary form of a property tree (per-user
// parameters, display settings of lists). All integers little-endian:
//   "TLVtlv", entry count (int32), then per entry: name length (int32, >= 1)
//   and name bytes, kind (uint8), then, except for a sub-tree, the value
//   length (int32) and the value; a sub-tree is a complete nested stream.
// Names and texts are stored as Windows-1252 bytes.

#include <cstdint>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/Proprietes.h"

namespace vt {

VT_TEXTE(SauvegardeurTLV_RS_NomVide, "EcrireTLV : écriture d'une propriété de nom vide")
VT_TEXTE(SauvegardeurTLV_RS_TagInconnu_D, "Tag de type %d inconnu dans EcrireTLV")
VT_TEXTE(SauvegardeurTLV_RS_Header_SS, "Header \"%s\" non respecté, trouvé $%s")
VT_TEXTE(SauvegardeurTLV_RS_NombreCorrompu_D, "Corruption : header indique %d propriétés")
VT_TEXTE(SauvegardeurTLV_RS_NomCorrompu, "Corruption : nom de propriété vide")
VT_TEXTE(SauvegardeurTLV_RS_TailleCorrompue, "Corruption : taille de propriété vide")
VT_TEXTE(SauvegardeurTLV_RS_ImbricationCorrompue, "Corruption : imbrication des propriétés trop profonde")
VT_TEXTE(SauvegardeurTLV_RS_ErreurLecture, "Erreur de lecture du flux")
VT_TEXTE(SauvegardeurTLV_RS_TypeInconnu, "Unknown type")

VT_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionPropriete)

class TSauvegardeurTLV : public TClasseNonInstanciable {
  VT_CLASSE(TSauvegardeurTLV, TClasseNonInstanciable)
 public:
  // Nothing for a nil tree.
  static void EcrireTLV(const TProprietes* arbre, TStream& flux);
  // Empties the tree and fills it; answers the number of entries of unknown
  // kind that were skipped (nested ones included). A malformed stream raises
  // EExceptionSauvegardeurTLV, a short one EReadError; the entries read
  // before stay.
  static int32_t LireTLV(TProprietes& arbre, TStream& flux);
  // An enumeration value (one byte) or a set of one as names: "Nom" or
  // "[Premier, Troisieme]"; "Unknown type" for another type, "" without type.
  static void TexteValeurType(const void* adresse, const TInfoType* info, std::string& texte);
};

}  // namespace vt
