#include "database/formats/GestionnaireListeClasses.h"

#include <vector>

#include "database/formats/FormateursBase.h"

namespace vt {

namespace {
std::vector<TClasseFormatteur>& Liste() {
  static std::vector<TClasseFormatteur> classes;
  return classes;
}
// The formats of base files come first, as registered when the program starts.
std::vector<TClasseFormatteur>& Classes() {
  static bool formatsBase = false;
  if (!formatsBase) {
    formatsBase = true;
    EnregistrerFormatsBase();
  }
  return Liste();
}
}  // namespace

void TGestionnaireListeClasses::Enregistrer(TClasseFormatteur classe) {
  std::vector<TClasseFormatteur>& classes = Classes();
  if (classes.empty()) EnregistrerFinalisation(ReferenceClasse());
  classes.push_back(classe);
}

int32_t TGestionnaireListeClasses::Nombre() { return int32_t(Classes().size()); }

TClasseFormatteur TGestionnaireListeClasses::Classe(int32_t position) {
  return position >= 0 && position < Nombre() ? Classes()[size_t(position)] : nullptr;
}

TClasseFormatteur TGestionnaireListeClasses::ClasseLecture(TStream* flux, const std::string& nomFichier) {
  uint16_t numero = 0;
  if (flux && flux->Size() > 1) {
    int64_t position = flux->Position();
    flux->SetPosition(0);
    if (flux->Read(&numero, 2) != 2) numero = 0;
    flux->SetPosition(position);
  }
  for (TClasseFormatteur classe : Classes())
    if (classe->PeutLire(numero, nomFichier, flux)) return classe;
  return nullptr;
}

TClasseFormatteur TGestionnaireListeClasses::ClasseEcriture(INetFichier* fichier) {
  for (TClasseFormatteur classe : Classes())
    if (classe->PeutEcrire(fichier)) return classe;
  return nullptr;
}

void TGestionnaireListeClasses::Finaliser() { Liste().clear(); }

}  // namespace vt
