#pragma once
// The documents of the owners of some programme contents, as the attached
// documents window lists them (each document once, with the content it was
// first met for and whether it is attached to it, sorted by name), and the
// rules of its entries: names kept to a plain file name, renaming that keeps
// the extension, sizes in kilobytes, files read once within the size limit
// and retrieved files written beside their target, never executable.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstKo1, "Ko")

inline constexpr int64_t TailleMaximaleDocument = 10'000'000;

struct TypeAffichageDocumentJoint {
  uint32_t contenu = 0;
  uint32_t document = 0;
  std::string nom;
  std::string chemin;  // where it came from on the user's machine
  uint32_t proprietaire = 0;
  bool attache = false;
  int64_t taille = 0;
};

// What the list reads of the base; each member defaults to the tables.
struct TypePortDocumentsJoints {
  std::function<uint32_t(uint32_t contenu)> ProfesseurDuContenu;
  std::function<std::vector<uint32_t>(uint32_t professeur)> DocumentsDuProfesseur;
  std::function<bool(uint32_t document, TypeAffichageDocumentJoint& ligne)> LireDocument;
  std::function<bool(uint32_t document, uint32_t contenu)> Attache;
};
TypePortDocumentsJoints PortDocumentsJointsDeLaBase();

std::vector<TypeAffichageDocumentJoint> ListerDocumentsJoints(const std::vector<uint32_t>& contenus,
                                                              const TypePortDocumentsJoints& port);

// "12 Ko" from a size in bytes (whole kilobytes, truncated).
std::string TexteTailleKo(int64_t taille);
// The name a new document keeps: the last part of the path, refused (empty)
// when it is empty, ".", "..", or holds a drive prefix or a control character.
std::string NomDocumentSur(const std::string& chemin);
// The new name of a renamed document: the typed text (trailing blanks
// removed) followed by the old extension; nothing when the text is blank,
// the name unchanged, or the result is not a plain file name.
std::optional<std::string> NomRenomme(const std::string& ancien, const std::string& saisie);

enum class TypeLectureDocument : uint8_t { Lu, TropGrand, Illisible };
// Reads the whole file once; the limit holds on the bytes actually read, so
// a file that grew after it was chosen is refused too.
TypeLectureDocument LireDocumentBorne(const std::string& chemin, std::string& octets,
                                      int64_t limite = TailleMaximaleDocument);
// Writes beside the target and renames it into place; the file is readable
// and writable, never executable. False when it could not be written.
bool EcrireDocumentRecupere(const std::string& chemin, const std::string& octets);

}  // namespace vt
