// Writes a default letter model shipped beside the program: an RTF source
// read through the letters' own reader (a source that does not parse is
// refused), written back by their writer and framed with the letter header.
//
//   veltaro-lettre-type SOURCE.rtf SORTIE.COU TITRE DESTINATAIRE CATEGORIE
//
// The model is not modifiable and prints the establishment header and the
// envelope window; its creation date is fixed, so that a build gives the
// same bytes every time.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/text/Fichiers.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/Rtf.h"

int main(int argc, char** argv) {
  using namespace vt;
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s SOURCE.rtf SORTIE.COU TITRE DESTINATAIRE CATEGORIE\n", argv[0]);
    return 2;
  }
  std::ifstream f(argv[1], std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  TDocumentRtf document;
  if (!f.good() && !f.eof()) {
    std::fprintf(stderr, "%s: lecture impossible\n", argv[1]);
    return 1;
  }
  if (!LireRtf(source, document)) {
    std::fprintf(stderr, "%s: pas un document RTF\n", argv[1]);
    return 1;
  }
  const int destinataire = std::atoi(argv[4]), categorie = std::atoi(argv[5]);
  if ((destinataire != 0 && destinataire != 1) || !CategorieCourrierValide(categorie)) {
    std::fprintf(stderr, "destinataire ou categorie inconnus\n");
    return 2;
  }
  TypeEnteteCourrier entete = EnteteCourrierVide();
  ModifierLibelleEntete(entete, argv[3]);
  entete.Destinataire = destinataire;
  entete.Categorie = categorie;
  entete.AvecEntete = 1;
  entete.AvecCadreAdresse = 1;
  entete.EstModifiable = 0;
  entete.DateCreation = 45658;  // 1 January 2025
  if (!TFile::EcrireEnRemplacant(argv[2], EcrireFluxCourrier(entete, EcrireRtf(document)))) {
    std::fprintf(stderr, "%s: ecriture impossible\n", argv[2]);
    return 1;
  }
  return 0;
}
