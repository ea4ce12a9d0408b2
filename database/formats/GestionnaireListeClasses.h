#pragma once
// TGestionnaireListeClasses: the registry that picks the format that reads a
// file (by the 16-bit number at its start) or writes it. The network layer
// completes it (versions read before opening a file).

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
  static void Finaliser();
};

}  // namespace vt
