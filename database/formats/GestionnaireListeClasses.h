#pragma once
// TGestionnaireListeClasses: the registry that picks the format that reads a
// file (by the 16-bit number at its start) or writes it, and reads the
// version record of a file before it is opened.

#include <cstdint>
#include <string>

#include "database/formats/NetFormatter.h"

namespace vt {

class TGestionnaireListeClasses : public TClasseFinalisable {
  VT_CLASSE(TGestionnaireListeClasses, TClasseFinalisable)
 public:
  // Registration order is the order of preference.
  static void Enregistrer(TClasseFormatteur classe);
  static int32_t Nombre();
  // Nil past the end.
  static TClasseFormatteur Classe(int32_t position);
  // The first class that reads the stream, from the 16-bit number at its start
  // (0 for a stream of 1 byte or less); the position is kept. Nil when none.
  static TClasseFormatteur ClasseLecture(TStream* flux, const std::string& nomFichier);
  // The first class that writes the file; nil when none.
  static TClasseFormatteur ClasseEcriture(INetFichier* fichier);

  // The version record of a file and the class that reads it. The answer:
  // -3 the file is missing, -2 it cannot be opened (in use, no rights),
  // -1 its header cannot be read; 1 with a class: the record was read; 1
  // without a class: no format recognises the file. Never raises.
  static int32_t LireVersionFichier(const std::string& nomFichier, TClasseFormatteur& classe, TypeVersion& version);
  // The same over the stream of a formatter, whose position is kept; a
  // failure of the reader raises.
  static int32_t LireVersionFlux(IFormatter* formateur, const std::string& nomFichier, TypeVersion& version,
                                 TClasseFormatteur& classe);
  static void Finaliser();
};

}  // namespace vt
