#pragma once
// The letter stream: a fixed 344-byte header that records for whom and in
// which category a letter is written and how its first page is decorated,
// followed by the document as RTF. Letter models (".COU"), and sent letters
// (".ACP" for a teacher, ".ACO" for a student) are stored this way as
// external files of the base.
//
// Only the framing lives here; the document itself is read and written by
// the letters layer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/calendar/Dates.h"
#include "data/courrier/SupCourrier.h"
#include "foundation/text/Textes.h"

namespace vt {


inline constexpr uint32_t VersionCourrierCourante = 102;
inline constexpr size_t TailleEnteteCourrier = 344;
inline constexpr int32_t CategorieCourrierDivers = 0;
inline constexpr int32_t CategorieCourrierMotDePasse = 1;

#pragma pack(push, 1)
struct TypeEnteteCourrier {
  uint32_t Version;
  uint32_t Reserve;
  uint8_t Reserve2[264];  // kept as read
  uint8_t Libelle[41];    // length byte, then up to 40 Windows-1252 characters
  uint8_t Remplissage1[3];
  int32_t Destinataire;  // 0 teachers, 1 students
  int32_t Categorie;     // 0 miscellaneous, 1 password letter
  uint8_t AvecEntete;
  uint8_t AvecCadreAdresse;
  uint8_t Remplissage2[2];
  TDateTime DateCreation;
  uint8_t EstModifiable;
  uint8_t Remplissage3[7];
};
#pragma pack(pop)
static_assert(sizeof(TypeEnteteCourrier) == TailleEnteteCourrier);
static_assert(offsetof(TypeEnteteCourrier, Libelle) == 272 && offsetof(TypeEnteteCourrier, Destinataire) == 316 &&
              offsetof(TypeEnteteCourrier, Categorie) == 320 && offsetof(TypeEnteteCourrier, AvecEntete) == 324 &&
              offsetof(TypeEnteteCourrier, AvecCadreAdresse) == 325 &&
              offsetof(TypeEnteteCourrier, DateCreation) == 328 && offsetof(TypeEnteteCourrier, EstModifiable) == 336);

// A header of a new letter: every byte zero.
TypeEnteteCourrier EnteteCourrierVide();
// The title as UTF-8, and back (cut to 40 characters of the stored form).
std::string LibelleEntete(const TypeEnteteCourrier& entete);
void ModifierLibelleEntete(TypeEnteteCourrier& entete, std::string_view libelle);

// The stream of a letter: the header (version set to the current one, the
// reserved word to 0), then the document bytes.
std::string EcrireFluxCourrier(TypeEnteteCourrier entete, std::string_view document);

// Reading: the header and the bytes that follow it. A stream shorter than a
// header, or of another version than the current one, is refused (false)
// and leaves both outputs untouched.
bool LireFluxCourrier(std::string_view flux, TypeEnteteCourrier& entete, std::string& document);

std::string LibelleCategorieCourrier(int32_t categorie);
// Blanks removed at both ends, or at the right end only.
std::string RognerEspaces(std::string_view texte);
std::string RognerEspacesADroite(std::string_view texte);
inline bool CategorieCourrierValide(int32_t categorie) { return categorie == 0 || categorie == 1; }

// A sent letter's file: ".ACO" for a student, ".ACP" otherwise; a fresh name
// is a new GUID in its braced text followed by that extension.
std::string ExtensionArchiveCourrier(int32_t destinataire);
std::string NomFichierArchiveCourrier(int32_t destinataire);

}  // namespace vt
