#pragma once
// The grid file of a printed timetable ("<grid name>.xml"): the base's
// working days and grid sizes, the print's three option sets, and the images
// of the print in page order with their footnotes. Written in ISO-8859-1,
// characters beyond it as character references, so that any browser or
// older reader takes it; read back with the fix-up that brings files of
// older programs to the current option names.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/serialisation/Proprietes.h"

namespace vt {

struct TypeBlocRenvois {
  std::string titre;
  std::string police;
  int32_t taille = 0;
  std::vector<std::string> lignes;  // numbered from 1
};

struct TypeImagePubliee {
  std::string nom;  // 25 characters, without extension
  std::vector<TypeBlocRenvois> renvois;
};

struct TypeFichierGrille {
  std::vector<int32_t> joursOuvres;  // 1 to 7, ascending
  int32_t placesParJour = 0;
  int32_t placesParHeure = 0;
  std::unique_ptr<TProprietes> rapport = std::make_unique<TProprietes>();
  std::unique_ptr<TProprietes> grille = std::make_unique<TProprietes>();
  std::unique_ptr<TProprietes> image = std::make_unique<TProprietes>();
  std::vector<TypeImagePubliee> images;
  // Images of older sites, only ever deleted.
  std::vector<std::string> imagesGif;
};

// The document's bytes.
std::string EcrireFichierGrille(const TypeFichierGrille& fichier);
// False when the bytes are not such a document; the option sets are fixed
// up as older programs wrote them. An absent "Image" set reads empty.
bool LireFichierGrille(std::string_view octets, TypeFichierGrille& fichier);

// "_infos.xml": the program's version record.
std::string EcrireInfos(std::string_view version, std::string_view copyright);

// UTF-8 text as ISO-8859-1 bytes, characters beyond it as "&#N;".
std::string Utf8VersLatin1AvecReferences(std::string_view utf8);

}  // namespace vt
