// Writes real object streams into a folder, as the starting corpus of the
// object reader's fuzz target.

#include <cstdio>
#include <fstream>
#include <string>

#include "ClassesFuzz.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

using namespace vt;

namespace {

void Ecrire(const std::string& dossier, int numero, uint8_t mode, TObject* objet) {
  TBinaryFormatter* f = (mode & 1) ? Nouveau<TBinaryFormatterWithSize>() : Nouveau<TBinaryFormatter>();
  f->EcrireInstance(objet, (mode & 4) ? ClasseFormat<TFSElements>() : ClasseFormat<TFSComplet>());
  std::ofstream sortie(dossier + "/graine" + std::to_string(numero), std::ios::binary);
  sortie.put(char(mode));
  const std::string octets = static_cast<TMemoryStream*>(f->TCustomFormatter::Flux())->Octets();
  sortie.write(octets.data(), std::streamsize(octets.size()));
  Detruire(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s dossier\n", argv[0]);
    return 2;
  }
  fuzz::EnregistrerClasses();
  auto* tout = Nouveau<fuzz::TToutesProprietes>();
  tout->SetString(0, "Été");
  tout->SetInteger(1, -7);
  auto* objets = TArrayOfObject::CreateAvecTaille(0, 10);
  objets->LibererElements = true;
  objets->Ajouter(TParametreString::CreateNomme("p", false));
  auto* numeros = TArrayOfNumero::Create(false, true);
  numeros->AjouterTableauNatif({3, 1, 2});
  objets->Ajouter(numeros);
  auto* indices = Nouveau<TTableauIndices>(16);
  indices->Ajouter(4);
  objets->Ajouter(indices);
  tout->SetObjet(9, objets);
  auto* textes = TArrayOfString::CreateAvecTaille(0, 4);
  for (const char* t : {"b", "a"}) textes->Ajouter(t);
  EExceptionSerialisable exception("message");
  auto* dictionnaire = Nouveau<TDictionnaireFlux>();
  dictionnaire->Association().Definir("document.txt", new TMemoryStream("contenu"));
  dictionnaire->Association().Definir("vide", new TMemoryStream());
  int numero = 0;
  for (uint8_t mode = 0; mode < 8; ++mode) {
    Ecrire(argv[1], numero++, mode, tout);
    Ecrire(argv[1], numero++, mode, textes);
    Ecrire(argv[1], numero++, mode, &exception);
    Ecrire(argv[1], numero++, mode, dictionnaire);
  }
  Detruire(dictionnaire);
  Detruire(textes);
  Detruire(objets);
  Detruire(tout);
  return 0;
}
